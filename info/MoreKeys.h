// The information window's list of the keys beyond the memo's seven, in a
// box of its own beside the memo, written as the memo writes its keys.
#pragma once

#include <QLabel>

namespace zardavi {

class MoreKeys final : public QLabel {
public:
    // Beside `memo` (its box in the window), at its top, on `window`.
    MoreKeys(const QRect& memo, QWidget* window);

    static constexpr const char* kTitle = "További billentyűk:";
};

} // namespace zardavi
