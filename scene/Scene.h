// The game screen's model: the 31 components of the catalogue, addressed by
// their names, plus the drawing order. It knows nothing of how they are drawn;
// an observer (the view) hears of every change.
#pragma once

#include "scene/Catalogue.h"
#include "scene/Components.h"

#include <array>
#include <string_view>

namespace zardavi {

class SceneObserver {
public:
    virtual ~SceneObserver() = default;
    virtual void componentChanged(const Component& component) = 0;
};

class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // In drawing order.
    const std::array<Component*, kComponentCount>& components() const { return drawingOrder_; }
    // nullptr when no component has that name.
    Component* find(std::string_view name) const;

    // Puts every component back as the catalogue has it, as the scene was
    // made: design place, visible, design text in the window's font and
    // colour, the gauge empty. The observer hears of every component, since
    // all of the screen may have changed.
    void restoreStart();

    void setObserver(SceneObserver* observer) { observer_ = observer; }
    void notifyChanged(const Component& component) const
    {
        if (observer_)
            observer_->componentChanged(component);
    }

private:
    std::array<Picture, kPictureCount> pictures_;
    std::array<Label, kLabelCount> labels_;
    Gauge gauge_;
    std::array<Component*, kComponentCount> drawingOrder_{};
    SceneObserver* observer_ = nullptr;

public:
    Picture& Image1 = pictures_[0];
    Picture& Image2 = pictures_[1];
    Picture& Image3 = pictures_[2];
    Picture& Image4 = pictures_[3];
    Picture& Image5 = pictures_[4];
    Picture& Image6 = pictures_[5];
    Picture& Image7 = pictures_[6];
    Picture& Image8 = pictures_[7];
    Picture& Image9 = pictures_[8];
    Picture& Image10 = pictures_[9];
    Picture& Image11 = pictures_[10];
    Picture& Image12 = pictures_[11];
    Picture& Image13 = pictures_[12];
    Picture& Image14 = pictures_[13];
    Picture& Image15 = pictures_[14];
    Picture& Image16 = pictures_[15];
    Picture& Image17 = pictures_[16];
    Label& Label1 = labels_[0];
    Label& Label2 = labels_[1];
    Label& Label3 = labels_[2];
    Label& Label4 = labels_[3];
    Label& Label5 = labels_[4];
    Label& Label6 = labels_[5];
    Label& Label7 = labels_[6];
    Label& Label8 = labels_[7];
    Label& Label9 = labels_[8];
    Label& Label10 = labels_[9];
    Label& Label11 = labels_[10];
    Label& Label12 = labels_[11];
    Label& Label13 = labels_[12];
    Gauge& ProgressBar1 = gauge_;
};

} // namespace zardavi
