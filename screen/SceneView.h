// Draws the game screen: every visible component in drawing order, each
// clipped to its box, over the window's black. It repaints only the area a
// change touched (the old and the new box of what changed); there is no frame
// loop. Changes are gathered and painted together once the event that made
// them is over, at most once per frame of a 60 Hz display: the missiles move
// a hundred times a second, more often than any screen shows. The load gauge
// is a real progress bar laid over everything.
//
// The scene is 1024 × 768 of its own pixels. In a view of that size it fills
// the view; in a larger one (the full screen) it is scaled to fit, its shape
// kept, centred between black bars. Drawn on a screen of more than one
// device pixel to a scene pixel, or scaled up, it uses the pictures painted
// at twice the density, and Qt draws its text and gauge at the device's own
// resolution. Everything the game knows stays in scene pixels.
#pragma once

#include "screen/LabelFonts.h"
#include "screen/PictureSet.h"
#include "scene/Scene.h"

#include <QElapsedTimer>
#include <QRect>
#include <QRegion>
#include <QStaticText>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QProgressBar;

namespace zardavi {

class GaugeStyle;

class SceneView final : public QWidget, private SceneObserver {
public:
    SceneView(Scene& scene, const PictureSet& pictures, QWidget* parent = nullptr);
    ~SceneView() override;

    static constexpr QRect kSceneRect{0, 0, 1024, 768};

    // Where a component is drawn now (empty while it is hidden), in the
    // scene's pixels; a label's box follows its text in its current font.
    QRect drawnRect(const Component& component) const { return rects_[static_cast<std::size_t>(component.order())]; }
    QProgressBar* gauge() const { return gauge_; }
    // What a label says on screen: its text in the player's language.
    QString shownText(const Label& label) const { return texts_[static_cast<std::size_t>(label.order())].text(); }

    // To be called when an event that may have changed the scene is over:
    // paints what changed now when a frame's time has passed since the last
    // paint, and otherwise leaves it to the end of that frame.
    void paintIfDue();
    // Paints whatever changed, now.
    void paintPending();
    bool hasPendingChanges() const { return !pending_.empty(); }

    // Where the changed area goes instead of the view's own repaint: a window
    // that draws its frames itself (see desktop/WaylandFrames.h) renders it there.
    void setPresenter(std::function<void(const QRegion&)> present) { present_ = std::move(present); }

    // Runs once, from the event loop, after the first paint.
    void setAfterFirstPaint(std::function<void()> work) { afterFirstPaint_ = std::move(work); }

    // View pixels to a scene pixel, and where the scene's top-left lies in
    // the view: 1 and 0, 0 in a view of the scene's own size.
    double fit() const;
    QPointF offset() const;

    static constexpr int kFrameMillis = 16;
    // Extra pixels worth painting to join two changed boxes into one.
    static constexpr int kMergeSlack = 1024;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Another language chosen: every label is written and measured again.
    void changeEvent(QEvent* event) override;

private:
    void componentChanged(const Component& component) override;
    void markChanged(const QRect& area);
    QRect measure(const Component& component);
    // 'scale' device pixels to a scene pixel, pictures at 'density'.
    void paintArea(QPainter& painter, const QRect& area, double scale, int density);
    void drawLabel(QPainter& painter, const Label& label, const QRect& box);
    QTransform sceneToView() const;
    // The view's pixels that show a rectangle of the scene, whole pixels
    // covering all of it.
    QRect toView(const QRect& scene) const;

    Scene& scene_;
    const PictureSet& pictures_;
    LabelFonts fonts_;
    QProgressBar* gauge_ = nullptr;
    GaugeStyle* gaugeStyle_ = nullptr;
    std::array<QRect, kComponentCount> rects_{};
    std::array<QStaticText, kComponentCount> texts_{};
    std::vector<QRect> pending_;
    QTimer frameEnd_;
    QElapsedTimer sinceLastPaint_;
    std::function<void()> afterFirstPaint_;
    std::function<void(const QRegion&)> present_;
};

} // namespace zardavi
