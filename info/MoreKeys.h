// The information window's list of the keys beyond the memo's seven, in a
// box of its own beside the memo, written as the memo writes its keys.
#pragma once

#include "text/Translatable.h"

#include <QColor>
#include <QLabel>
#include <QStringList>

namespace zardavi {

// The memo's background, which the boxes beside it take too, with their
// distance from it and the room inside them around their text.
inline const QColor kMoneyGreen(192, 220, 192);
inline constexpr int kBoxGap = 16;
inline constexpr int kBoxPadding = 6;

// Makes `box` one of the boxes beside the memo: plain text from its top
// left, framed, on the memo's green, never taking the focus.
void makeMemoBox(QLabel& box);

class MoreKeys final : public QLabel {
public:
    // Beside `memo` (its box in the window), at its top, on `window`.
    MoreKeys(const QRect& memo, QWidget* window);

    // The keys the player chose in place of the design's, one line an
    // action ("Balra : j, bal nyíl"), under a title of their own; none
    // takes the title away.
    void setOwnKeys(const QStringList& lines);

protected:
    void changeEvent(QEvent* event) override;

private:
    void layOut();

    QRect memo_;
    QStringList ownKeys_;
};

} // namespace zardavi
