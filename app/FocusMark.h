// A frame a player sees around the control that has the keyboard in a
// window of ours: the style's own focus frame is faint beside a default
// button's. It follows the focus, draws over nothing it does not surround
// and takes no input.
#pragma once

#include <QPointer>
#include <QWidget>

namespace zardavi {

class FocusMark final : public QWidget {
public:
    // Around whatever control of `window` has the focus.
    explicit FocusMark(QWidget* window);

    // The control it surrounds now; null when it is hidden.
    QWidget* marked() const { return marked_; }

    static constexpr int kWidth = 2;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow(QWidget* focus);
    void place();

    QPointer<QWidget> marked_;
};

} // namespace zardavi
