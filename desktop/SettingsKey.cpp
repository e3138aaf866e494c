/*
 * Filters the window's events and, on the press of a key mapped to OpenSettings, calls the given
 * callback and swallows the press.
 */
#include "desktop/SettingsKey.h"

#include "desktop/KeyName.h"

#include <QKeyEvent>

namespace zardavi {

SettingsKey::SettingsKey(QObject& window, const KeyMap& keyMap, std::function<void()> open)
    : QObject(&window)
    , keyMap_(keyMap)
    , open_(std::move(open))
{
    window.installEventFilter(this);
}

bool SettingsKey::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (keyMap_.actionOf(keyEventName(*key)) != KeyAction::OpenSettings)
        return false;
    // A held key repeats its press: only the first opens, but the repeats are swallowed too.
    if (!key->isAutoRepeat())
        open_();
    return true;
}

} // namespace zardavi
