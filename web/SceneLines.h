// The scene as the page reads it: each component a line of text (its place
// in the drawing order, its name, whether shown, its box, then its kind's
// own), and the components that changed since the page last read them.
#pragma once

#include "scene/Scene.h"

#include <set>
#include <string>

namespace zardavi {

std::string componentLine(const Component& component);
// Every component, in drawing order.
std::string sceneLines(const Scene& scene);

// Hears of every change to a scene, and hands the lines of what changed on.
class ChangedComponents final : private SceneObserver {
public:
    explicit ChangedComponents(Scene& scene);
    ~ChangedComponents() override;
    ChangedComponents(const ChangedComponents&) = delete;
    ChangedComponents& operator=(const ChangedComponents&) = delete;

    // The lines of the components changed since the last call.
    std::string take();

private:
    void componentChanged(const Component& component) override { changed_.insert(component.order()); }

    Scene& scene_;
    std::set<int> changed_;
};

} // namespace zardavi
