#include "screen/SceneView.h"

#include "screen/GaugeStyle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>

#include <algorithm>
#include <utility>

namespace zardavi {

namespace {
int pixels(const QRect& r) { return r.width() * r.height(); }
} // namespace

SceneView::SceneView(Scene& scene, const PictureSet& pictures, QWidget* parent)
    : QWidget(parent)
    , scene_(scene)
    , pictures_(pictures)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(kSceneRect.size());
    frameEnd_.setSingleShot(true);
    frameEnd_.setTimerType(Qt::PreciseTimer);
    connect(&frameEnd_, &QTimer::timeout, this, &SceneView::paintPending);
    sinceLastPaint_.start();

    const Gauge& gauge = scene.ProgressBar1;
    gauge_ = new QProgressBar(this);
    gaugeStyle_ = new GaugeStyle;
    gaugeStyle_->setParent(gauge_);
    gauge_->setStyle(gaugeStyle_);
    gauge_->setFocusPolicy(Qt::NoFocus);
    gauge_->setTextVisible(false);
    gauge_->setRange(Gauge::kMinimum, Gauge::kMaximum);
    gauge_->setGeometry(gauge.left(), gauge.top(), gauge.designBox().width, gauge.designBox().height);

    for (const Component* component : scene.components())
        componentChanged(*component);
    scene.setObserver(this);
}

SceneView::~SceneView()
{
    scene_.setObserver(nullptr);
}

void SceneView::componentChanged(const Component& component)
{
    if (component.kind() == ComponentKind::Gauge) {
        const auto& gauge = static_cast<const Gauge&>(component);
        gauge_->setValue(gauge.position());
        gauge_->setVisible(gauge.visible());
        return;
    }
    if (component.kind() == ComponentKind::Label) {
        // Laid out once per change, not on every paint the label is part of.
        const auto& label = static_cast<const Label&>(component);
        QStaticText& text = texts_[static_cast<std::size_t>(component.order())];
        // The scene keeps the game's own texts; the player reads them in
        // the language chosen (a number has no translation and stays).
        text.setText(QCoreApplication::translate("Form1", label.text().c_str()));
        text.prepare(QTransform(), fonts_.get(label.fontName(), label.fontSize()).font);
    }

    QRect& rect = rects_[static_cast<std::size_t>(component.order())];
    markChanged(rect);
    rect = measure(component);
    markChanged(rect);
}

void SceneView::markChanged(const QRect& area)
{
    QRect changed = area & kSceneRect;
    if (changed.isEmpty())
        return;
    // Boxes near each other (a moved sprite's old and new place, the two
    // bullets of a volley) are painted as one rectangle: a few pixels more to
    // draw cost less than another request to the X server.
    for (auto it = pending_.begin(); it != pending_.end();) {
        const QRect both = *it | changed;
        if (pixels(both) <= pixels(*it) + pixels(changed) + kMergeSlack) {
            changed = both;
            pending_.erase(it);
            it = pending_.begin();
        } else {
            ++it;
        }
    }
    pending_.push_back(changed);
    if (!frameEnd_.isActive())
        frameEnd_.start(std::max<qint64>(0, kFrameMillis - sinceLastPaint_.elapsed()));
}

void SceneView::paintIfDue()
{
    if (!pending_.empty() && sinceLastPaint_.elapsed() >= kFrameMillis)
        paintPending();
}

void SceneView::paintPending()
{
    frameEnd_.stop();
    if (pending_.empty())
        return;
    QRegion changed;
    for (const QRect& r : pending_)
        changed += toView(r);
    pending_.clear();
    sinceLastPaint_.restart();
    if (!isVisible())
        return;
    if (present_)
        present_(changed.translated(pos()));
    else
        repaint(changed);
}

QRect SceneView::measure(const Component& component)
{
    if (!component.visible())
        return {};
    if (component.kind() == ComponentKind::Label) {
        const auto& label = static_cast<const Label&>(component);
        const QFontMetrics& metrics = fonts_.get(label.fontName(), label.fontSize()).metrics;
        const QString text = texts_[static_cast<std::size_t>(component.order())].text();
        // An empty label is as wide as one blank.
        const int width = metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text);
        return {label.left(), label.top(), width, metrics.height()};
    }
    const Box& box = component.designBox();
    return {component.left(), component.top(), box.width, box.height};
}

double SceneView::fit() const
{
    return std::min(width() / double(kSceneRect.width()), height() / double(kSceneRect.height()));
}

QPointF SceneView::offset() const
{
    return QPointF((width() - kSceneRect.width() * fit()) / 2, (height() - kSceneRect.height() * fit()) / 2);
}

QTransform SceneView::sceneToView() const
{
    const QPointF corner = offset();
    return QTransform::fromTranslate(corner.x(), corner.y()).scale(fit(), fit());
}

QRect SceneView::toView(const QRect& scene) const
{
    return sceneToView().mapRect(QRectF(scene)).toAlignedRect();
}

void SceneView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const Gauge& gauge = scene_.ProgressBar1;
    const QRect box(gauge.left(), gauge.top(), gauge.designBox().width, gauge.designBox().height);
    gaugeStyle_->setScale(fit());
    gauge_->setGeometry(sceneToView().mapRect(QRectF(box)).toRect());
    update();
}

void SceneView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    for (const Component* component : scene_.components()) {
        if (component->kind() == ComponentKind::Label)
            componentChanged(*component);
    }
}

void SceneView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QTransform toScene = sceneToView().inverted();
    const QRectF sceneInView = sceneToView().mapRect(QRectF(kSceneRect));
    // The device painted on: the window's, or an image the view is
    // rendered into.
    const double scale = painter.paintEngine()->paintDevice()->devicePixelRatio() * fit();
    const int density = pictures_.density(PictureSet::densityFor(scale));
    // Pictures drawn at another density than the screen's are scaled
    // smoothly (a screen at 1.5, or the scene fitted to a full screen).
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scale != density);
    // One rectangle of the changed area at a time, each clip a plain
    // rectangle: Qt's raster engine hands a blit through a clip region of
    // more than about a hundred rows to a thread pool and waits for it, which
    // costs more than the blit.
    for (const QRect& area : event->region()) {
        if (!sceneInView.contains(QRectF(area))) {
            painter.resetTransform();
            painter.setClipping(false);
            painter.fillRect(area, Qt::black);  // the bars beside a fitted scene
        }
        painter.setTransform(sceneToView());
        paintArea(painter, toScene.mapRect(QRectF(area)).toAlignedRect() & kSceneRect, scale, density);
    }
    if (afterFirstPaint_)
        QTimer::singleShot(0, this, std::exchange(afterFirstPaint_, nullptr));
}

void SceneView::paintArea(QPainter& painter, const QRect& area, double scale, int density)
{
    const QRect& backdrop = rects_[static_cast<std::size_t>(scene_.Image1.order())];
    // The clip is still the last box of the rectangle painted before.
    painter.setClipping(false);
    if (!backdrop.contains(area))
        painter.fillRect(area, Qt::black);

    for (const Component* component : scene_.components()) {
        const QRect box = rects_[static_cast<std::size_t>(component->order())] & area;
        if (box.isEmpty())
            continue;
        painter.setClipRect(box);
        if (component->kind() == ComponentKind::Picture) {
            const QRect& whole = rects_[static_cast<std::size_t>(component->order())];
            const PictureId id = static_cast<const Picture*>(component)->picture();
            // Only the part inside the box is drawn. Scaled smoothly, it
            // takes two more picture pixels each way, so that the edge of
            // the part never shows: each device pixel comes out the same
            // whichever area is painted.
            const QRect part = box.translated(-whole.topLeft());
            const int margin = scale == density ? 0 : 2;
            const QRect area = QRect(part.topLeft() * density, part.size() * density)
                                   .adjusted(-margin, -margin, margin, margin)
                & QRect(QPoint(0, 0), pictures_.size(id, density));
            pictures_.draw(painter, id, density, whole.topLeft(), area);
        } else if (component->kind() == ComponentKind::Label) {
            drawLabel(painter, static_cast<const Label&>(*component),
                      rects_[static_cast<std::size_t>(component->order())]);
        }
    }
}

void SceneView::drawLabel(QPainter& painter, const Label& label, const QRect& box)
{
    const QStaticText& text = texts_[static_cast<std::size_t>(label.order())];
    if (text.text().isEmpty())
        return;
    const Colour c = label.fontColour();
    painter.setFont(fonts_.get(label.fontName(), label.fontSize()).font);
    painter.setPen(QColor(c.red, c.green, c.blue));
    painter.drawStaticText(box.topLeft(), text);
}

} // namespace zardavi
