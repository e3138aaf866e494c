#include "web/SceneLines.h"

namespace zardavi {

std::string componentLine(const Component& component)
{
    // order name visible left top width height, then the kind's own: a
    // picture's name; a gauge's position; a label's size in points, colour
    // and font, and its text last, after a tab to the end of the line (the
    // game's texts hold neither).
    std::string line = std::to_string(component.order()) + ' ' + component.name() + ' '
        + (component.visible() ? '1' : '0') + ' ' + std::to_string(component.left()) + ' '
        + std::to_string(component.top()) + ' ' + std::to_string(component.designBox().width) + ' '
        + std::to_string(component.designBox().height);
    switch (component.kind()) {
    case ComponentKind::Picture: {
        static constexpr const char* kNames[] = {"background", "player", "enemy",  "projectile", "blast1",
                                                 "blast2",     "blast3", "blast4", "blast5"};
        line += std::string(" picture ") + kNames[static_cast<int>(static_cast<const Picture&>(component).picture())];
        break;
    }
    case ComponentKind::Gauge:
        line += " gauge " + std::to_string(static_cast<const Gauge&>(component).position());
        break;
    case ComponentKind::Label: {
        const auto& label = static_cast<const Label&>(component);
        const Colour c = label.fontColour();
        line += " label " + std::to_string(label.fontSize()) + ' ' + std::to_string(c.red) + ' '
            + std::to_string(c.green) + ' ' + std::to_string(c.blue) + ' ' + label.fontName() + '\t' + label.text();
        break;
    }
    }
    return line + '\n';
}

std::string sceneLines(const Scene& scene)
{
    std::string out;
    for (const Component* component : scene.components())
        out += componentLine(*component);
    return out;
}

ChangedComponents::ChangedComponents(Scene& scene)
    : scene_(scene)
{
    scene_.setObserver(this);
}

ChangedComponents::~ChangedComponents()
{
    scene_.setObserver(nullptr);
}

std::string ChangedComponents::take()
{
    std::string out;
    for (const int order : changed_)
        out += componentLine(*scene_.components()[static_cast<std::size_t>(order)]);
    changed_.clear();
    return out;
}

} // namespace zardavi
