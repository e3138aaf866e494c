// The load gauge's look: a bordered bar filled in separate segments, as the
// desktop's standard progress bar is drawn (Qt's styles fill a determinate bar
// as one smooth block).
#pragma once

#include <QProxyStyle>

namespace zardavi {

class GaugeStyle final : public QProxyStyle {
public:
    GaugeStyle();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;

    // View pixels to a pixel of the gauge's own layout: the gauge of a
    // scene fitted to a full screen is drawn larger, in the same proportions.
    void setScale(double scale) { scale_ = scale; }

    // Segment geometry, in pixels.
    static constexpr int kSegmentWidth = 8;
    static constexpr int kSegmentGap = 2;
    static constexpr int kBorder = 2;

private:
    double scale_ = 1.0;
};

} // namespace zardavi
