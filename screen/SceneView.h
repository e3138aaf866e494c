// Draws the game screen: every visible component in drawing order, each
// clipped to its box, over the window's black. It repaints only the area a
// change touched (the old and the new box of what changed); there is no frame
// loop. Changes are gathered and painted together once the event that made
// them is over, at most once per frame of a 60 Hz display: the missiles move
// a hundred times a second, more often than any screen shows. The load gauge
// is a real progress bar laid over everything.
#pragma once

#include "screen/LabelFonts.h"
#include "screen/PictureSet.h"
#include "screen/Scene.h"

#include <QElapsedTimer>
#include <QRect>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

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

    // To be called when an event that may have changed the scene is over:
    // paints what changed now when a frame's time has passed since the last
    // paint, and otherwise leaves it to the end of that frame.
    void paintIfDue();
    // Paints whatever changed, now.
    void paintPending();
    bool hasPendingChanges() const { return !pending_.empty(); }

    // Runs once, from the event loop, after the first paint.
    void setAfterFirstPaint(std::function<void()> work) { afterFirstPaint_ = std::move(work); }

    static constexpr int kFrameMillis = 16;
    // Extra pixels worth painting to join two changed boxes into one.
    static constexpr int kMergeSlack = 1024;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void componentChanged(const Component& component) override;
    void markChanged(const QRect& area);
    QRect measure(const Component& component);
    void paintArea(QPainter& painter, const QRect& area);
    void drawLabel(QPainter& painter, const Label& label, const QRect& box);

    Scene& scene_;
    const PictureSet& pictures_;
    LabelFonts fonts_;
    QProgressBar* gauge_ = nullptr;
    std::array<QRect, kComponentCount> rects_{};
    std::array<QStaticText, kComponentCount> texts_{};
    std::vector<QRect> pending_;
    QTimer frameEnd_;
    QElapsedTimer sinceLastPaint_;
    std::function<void()> afterFirstPaint_;
};

} // namespace zardavi
