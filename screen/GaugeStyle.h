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

    // Segment geometry, in pixels.
    static constexpr int kSegmentWidth = 8;
    static constexpr int kSegmentGap = 2;
    static constexpr int kBorder = 2;
};

} // namespace zardavi
