#include "screen/SceneView.h"

#include "screen/GaugeStyle.h"

#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>

namespace zardavi {

SceneView::SceneView(Scene& scene, const PictureSet& pictures, QWidget* parent)
    : QWidget(parent)
    , scene_(scene)
    , pictures_(pictures)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(1024, 768);
    frameEnd_.setSingleShot(true);
    frameEnd_.setTimerType(Qt::PreciseTimer);
    connect(&frameEnd_, &QTimer::timeout, this, &SceneView::paintPending);
    sinceLastPaint_.start();

    const Gauge& gauge = scene.ProgressBar1;
    gauge_ = new QProgressBar(this);
    auto* style = new GaugeStyle;
    style->setParent(gauge_);
    gauge_->setStyle(style);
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
    if (component.kind() == ComponentKind::Label)
        texts_[static_cast<std::size_t>(component.order())] =
            QString::fromStdString(static_cast<const Label&>(component).text());

    QRect& rect = rects_[static_cast<std::size_t>(component.order())];
    markChanged(rect);
    rect = measure(component);
    markChanged(rect);
}

void SceneView::markChanged(const QRect& area)
{
    const QRect visible = area & this->rect();
    if (visible.isEmpty())
        return;
    pending_ += visible;
    if (!frameEnd_.isActive())
        frameEnd_.start(std::max<qint64>(0, kFrameMillis - sinceLastPaint_.elapsed()));
}

void SceneView::paintIfDue()
{
    if (!pending_.isEmpty() && sinceLastPaint_.elapsed() >= kFrameMillis)
        paintPending();
}

void SceneView::paintPending()
{
    frameEnd_.stop();
    if (pending_.isEmpty())
        return;
    const QRegion area = pending_;
    pending_ = QRegion();
    sinceLastPaint_.restart();
    if (isVisible())
        repaint(area);
}

QRect SceneView::measure(const Component& component)
{
    if (!component.visible())
        return {};
    if (component.kind() == ComponentKind::Label) {
        const auto& label = static_cast<const Label&>(component);
        const QFontMetrics& metrics = fonts_.get(label.fontName(), label.fontSize()).metrics;
        const QString& text = texts_[static_cast<std::size_t>(component.order())];
        // An empty label is as wide as one blank.
        const int width = metrics.horizontalAdvance(text.isEmpty() ? QStringLiteral(" ") : text);
        return {label.left(), label.top(), width, metrics.height()};
    }
    const Box& box = component.designBox();
    return {component.left(), component.top(), box.width, box.height};
}

void SceneView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const QRect& backdrop = rects_[static_cast<std::size_t>(scene_.Image1.order())];
    if (!backdrop.contains(area))
        painter.fillRect(area, Qt::black);

    for (const Component* component : scene_.components()) {
        const QRect& box = rects_[static_cast<std::size_t>(component->order())];
        if (box.isEmpty() || !event->region().intersects(box))
            continue;
        painter.setClipRect(box);
        if (component->kind() == ComponentKind::Picture)
            painter.drawPixmap(box.topLeft(), pictures_.pixmap(static_cast<const Picture*>(component)->picture()));
        else if (component->kind() == ComponentKind::Label)
            drawLabel(painter, static_cast<const Label&>(*component), box);
    }
}

void SceneView::drawLabel(QPainter& painter, const Label& label, const QRect& box)
{
    const QString& text = texts_[static_cast<std::size_t>(label.order())];
    if (text.isEmpty())
        return;
    const auto& entry = fonts_.get(label.fontName(), label.fontSize());
    const Colour c = label.fontColour();
    painter.setFont(entry.font);
    painter.setPen(QColor(c.red, c.green, c.blue));
    painter.drawText(box.left(), box.top() + entry.metrics.ascent(), text);
}

} // namespace zardavi
