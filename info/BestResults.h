// The information window's block of best results, beside the memo on the
// other side from the further keys, written as the memo writes.
#pragma once

#include "text/Translatable.h"

#include <QLabel>
#include <QStringList>

namespace zardavi {

class BestResults final : public QLabel {
public:
    // Left of `memo` (its box in the window), at its top, on `window`.
    BestResults(const QRect& memo, QWidget* window);

    // The block's lines under its title, as the game has them now.
    void setLines(const QStringList& lines);


protected:
    void changeEvent(QEvent* event) override;

private:
    void layOut();

    QRect memo_;
    QStringList lines_;
};

} // namespace zardavi
