// TForm3, the information window: the game's title, its key table and a
// liability notice over the whole screen, with the keys the memo leaves out
// in a box beside it. It is made once, hidden, and only ever shown and
// hidden again; the game runs on behind it.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QScreen;

namespace zardavi {

class BestResults;
class MoreKeys;

class TForm3 final : public QWidget {
public:
    // onHidden runs each time the window has been hidden by the player, after
    // the hiding, so the game window can take the activation back. Given the
    // game window as its owner, the window is that window's dialog: no task
    // bar entry of its own, and kept above it.
    explicit TForm3(std::function<void()> onHidden, QWidget* owner = nullptr);

    // Shows the window over the screen's whole work area, in front and
    // active, with the focus on Button1. Does nothing while it is shown.
    void showOn(QScreen* screen);

    void Button1Click();

    QPushButton* const Button1;
    QLabel* const StaticText1;
    QPlainTextEdit* const Memo1;

    // Not one of the design's controls: no tab stop, nothing to click.
    const MoreKeys* moreKeys() const { return moreKeys_; }
    // Nor this: the best results, as the game gives them before a showing.
    const BestResults* bestResults() const { return bestResults_; }
    // The lines in UTF-8, as the results are written.
    void setBestResults(const std::vector<std::string>& lines);
    MoreKeys* moreKeys() { return moreKeys_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void moveFocus(bool forward);

    std::function<void()> onHidden_;
    MoreKeys* moreKeys_ = nullptr;
    BestResults* bestResults_ = nullptr;
};

} // namespace zardavi
