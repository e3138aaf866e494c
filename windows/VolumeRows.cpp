/*
 * Pairs two percent sliders with labels for their name, value and meaning. A slider moved by the
 * player updates the value labels and then passes both volumes to the callback, so the listener
 * never has to remember the other one. show() sets the sliders with their signals blocked and
 * therefore refreshes the value labels itself. A language change rewrites the names and lines but
 * not the values.
 */
#include "windows/VolumeRows.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace zardavi {

namespace {

QString volumeWords(const char* source)
{
    return QCoreApplication::translate("VolumeRows", source);
}

QSlider* percentSlider()
{
    auto* slider = new QSlider(Qt::Horizontal);
    // The range also bounds what show() can set: QSlider turns 130 into 100 and -5 into 0.
    slider->setRange(0, 100);
    // The arrows move a percent at a time, Page Up and Down ten.
    slider->setSingleStep(1);
    slider->setPageStep(10);
    return slider;
}

QLabel* wrapped()
{
    auto* label = new QLabel;
    label->setWordWrap(true);
    return label;
}

} // namespace

// `changed` must be callable, since every move of a slider calls it without a check.
VolumeRows::VolumeRows(std::function<void(int, int)> changed, QWidget* parent)
    : QWidget(parent)
    , changed_(std::move(changed))
    , music_(percentSlider())
    , effects_(percentSlider())
    , musicName_(new QLabel)
    , effectsName_(new QLabel)
    , musicValue_(new QLabel)
    , effectsValue_(new QLabel)
    , musicLine_(wrapped())
    , effectsLine_(wrapped())
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Wide enough for "100 %", so the slider does not move as the value grows.
    const int valueWidth = musicValue_->fontMetrics().horizontalAdvance(QStringLiteral("100 %")) + 4;
    // Each volume takes two grid rows: controls in rows 0 and 2, and under them, in rows 1 and 3,
    // the explaining line across all three columns.
    int row = 0;
    for (auto [name, slider, value, line] : {std::tuple{musicName_, music_, musicValue_, musicLine_},
                                             std::tuple{effectsName_, effects_, effectsValue_, effectsLine_}}) {
        name->setBuddy(slider);
        value->setMinimumWidth(valueWidth);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(name, row, 0);
        grid->addWidget(slider, row, 1);
        grid->addWidget(value, row, 2);
        grid->addWidget(line, row + 1, 0, 1, 3);
        row += 2;
        connect(slider, &QSlider::valueChanged, this, [this] {
            showValues();
            changed_(music_->value(), effects_->value());
        });
    }
    // Only the slider's column takes up spare width; names and values keep to what they need.
    grid->setColumnStretch(1, 1);
    retranslate();
}

void VolumeRows::show(int music, int effects)
{
    // Without the blockers, setting the music would call changed_ with the new music and the old
    // effects. They end with the function, so the player's next move is heard again.
    const QSignalBlocker quietMusic(music_);
    const QSignalBlocker quietEffects(effects_);
    music_->setValue(music);
    effects_->setValue(effects);
    showValues();
}

void VolumeRows::showValues()
{
    musicValue_->setText(QStringLiteral("%1 %").arg(music_->value()));
    effectsValue_->setText(QStringLiteral("%1 %").arg(effects_->value()));
}

void VolumeRows::retranslate()
{
    musicName_->setText(volumeWords(ZARDAVI_TEXT("VolumeRows", "Zene")));
    effectsName_->setText(volumeWords(ZARDAVI_TEXT("VolumeRows", "Hangeffektusok")));
    musicLine_->setText(volumeWords(ZARDAVI_TEXT("VolumeRows",
                                          "A játék alatt szóló zene hangereje; 0 %-nál nem szól. A szünetben "
                                          "megáll, a játék végén elhalkul.")));
    effectsLine_->setText(volumeWords(ZARDAVI_TEXT("VolumeRows",
                                            "A kilövés, a találat, a robbanás és a többi hang ereje; amíg szólnak, "
                                            "a zene halkabb.")));
    // The sliders get fuller names for screen readers, which may read a control without the label
    // beside it.
    const QString music = volumeWords(ZARDAVI_TEXT("VolumeRows", "A zene hangereje"));
    const QString effects = volumeWords(ZARDAVI_TEXT("VolumeRows", "A hangeffektusok hangereje"));
    music_->setAccessibleName(music);
    effects_->setAccessibleName(effects);
}

void VolumeRows::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace zardavi
