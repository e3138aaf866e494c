/*
 * Both names are QKeySequence's portable text for the key and differ only in the held modifiers
 * they keep.
 */
#include "app/KeyName.h"

#include <QKeySequence>

namespace zardavi {

std::string keyEventName(const QKeyEvent& event)
{
    // The keypad flag is masked out too, so the keypad's 5 is "5" like the row's.
    const auto chord = event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    return QKeySequence(QKeyCombination(chord, Qt::Key(event.key())))
        .toString(QKeySequence::PortableText)
        .toStdString();
}

std::string bareKeyName(const QKeyEvent& event)
{
    return QKeySequence(QKeyCombination(Qt::Key(event.key()))).toString(QKeySequence::PortableText).toStdString();
}

} // namespace zardavi
