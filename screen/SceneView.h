// Draws the game screen: every visible component in drawing order, each
// clipped to its box, over the window's black. It repaints only the area a
// change touched (the old and the new box of what changed); there is no frame
// loop. The load gauge is a real progress bar laid over everything.
#pragma once

#include "screen/LabelFonts.h"
#include "screen/PictureSet.h"
#include "screen/Scene.h"

#include <QRect>
#include <QString>
#include <QWidget>

#include <array>

class QProgressBar;

namespace zardavi {

class SceneView final : public QWidget, private SceneObserver {
public:
    SceneView(Scene& scene, const PictureSet& pictures, QWidget* parent = nullptr);
    ~SceneView() override;

    // Where a component is drawn now (empty while it is hidden), in the
    // view's pixels; a label's box follows its text in its current font.
    QRect drawnRect(const Component& component) const { return rects_[static_cast<std::size_t>(component.order())]; }
    QProgressBar* gauge() const { return gauge_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void componentChanged(const Component& component) override;
    QRect measure(const Component& component);
    void drawLabel(QPainter& painter, const Label& label, const QRect& box);

    Scene& scene_;
    const PictureSet& pictures_;
    LabelFonts fonts_;
    QProgressBar* gauge_ = nullptr;
    std::array<QRect, kComponentCount> rects_{};
    std::array<QString, kComponentCount> texts_{};
};

} // namespace zardavi
