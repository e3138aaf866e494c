// The settings window's two volumes, the music's and the effects', each a
// slider from 0 to 100 % with its value beside it and a line saying what it
// sets. A widget of its own: it writes its texts again in a new language,
// and says when the player moves either.
#pragma once

#include "text/Translatable.h"

#include <QWidget>

#include <functional>

class QLabel;
class QSlider;

namespace zardavi {

class VolumeRows final : public QWidget {
public:
    // `changed` hears both volumes whenever the player moves one.
    explicit VolumeRows(std::function<void(int music, int effects)> changed, QWidget* parent = nullptr);

    // Shows the volumes given, without a word to `changed`.
    void show(int music, int effects);
    QSlider* musicSlider() const { return music_; }
    QSlider* effectsSlider() const { return effects_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void showValues();

    std::function<void(int, int)> changed_;
    QSlider* music_;
    QSlider* effects_;
    QLabel* musicName_;
    QLabel* effectsName_;
    QLabel* musicValue_;
    QLabel* effectsValue_;
    QLabel* musicLine_;
    QLabel* effectsLine_;
};

} // namespace zardavi
