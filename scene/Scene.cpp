/*
 * Ties the catalogue's entries to the components held in the scene's arrays, then gives them their
 * starting state. The constructor sets what stays fixed, such as name, kind and order, and leaves
 * the rest to restoreStart, which can be run again later.
 */
#include "scene/Scene.h"

#include <stdexcept>
#include <string>

namespace zardavi {

namespace {

// "Image7" -> 7: the number a component's name ends with.
std::size_t numberIn(std::string_view name)
{
    // A name without digits makes substr throw std::out_of_range, since npos lies past its end.
    const auto digits = name.find_first_of("0123456789");
    return static_cast<std::size_t>(std::stoi(std::string(name.substr(digits))));
}

} // namespace

Scene::Scene()
{
    for (int order = 0; order < kComponentCount; ++order) {
        const CatalogueEntry& entry = kCatalogue[static_cast<std::size_t>(order)];
        Component* component = nullptr;
        switch (entry.kind) {
        case ComponentKind::Picture: {
            // Names count from 1, slots from 0: "Image7" takes pictures_[6], the one the Image7
            // reference is bound to, whatever its place in the drawing order.
            Picture& picture = pictures_.at(numberIn(entry.name) - 1);
            picture.picture_ = entry.picture;
            component = &picture;
            break;
        }
        case ComponentKind::Label:
            component = &labels_.at(numberIn(entry.name) - 1);
            break;
        case ComponentKind::Gauge:
            component = &gauge_;
            break;
        }
        component->scene_ = this;
        component->name_ = entry.name;
        component->kind_ = entry.kind;
        component->order_ = order;
        component->designBox_ = entry.box;
        drawingOrder_[static_cast<std::size_t>(order)] = component;
    }
    restoreStart();
}

void Scene::restoreStart()
{
    for (Component* component : drawingOrder_) {
        const CatalogueEntry& entry = kCatalogue[static_cast<std::size_t>(component->order_)];
        // The fields are written directly, not through the setters, so the observer hears once of
        // each component, after its whole state is back.
        component->left_ = entry.box.left;
        component->top_ = entry.box.top;
        component->visible_ = true;
        if (component->kind_ == ComponentKind::Label) {
            auto& label = static_cast<Label&>(*component);
            label.text_ = entry.text;
            label.fontName_ = kWindowFontName;
            label.fontSize_ = kWindowFontSize;
            label.fontColour_ = kWindowText;
        } else if (component->kind_ == ComponentKind::Gauge) {
            gauge_.position_ = Gauge::kMinimum;
        }
        notifyChanged(*component);
    }
}

Component* Scene::find(std::string_view name) const
{
    for (Component* component : drawingOrder_)
        if (component->name() == name)
            return component;
    return nullptr;
}

} // namespace zardavi
