// The key that opens the settings window, taken off the game window before
// the game hears of it: opening a window of the program's own is no event
// of the game, and none is recorded.
#pragma once

#include "settings/KeyMap.h"

#include <QObject>

#include <functional>

namespace zardavi {

class SettingsKey final : public QObject {
public:
    // On `window`, with the keys of `keyMap`, which must outlive it.
    SettingsKey(QObject& window, const KeyMap& keyMap, std::function<void()> open);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const KeyMap& keyMap_;
    std::function<void()> open_;
};

} // namespace zardavi
