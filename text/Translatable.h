// Marks a text the game shows as one to translate, where it is written as
// data (a table, a constant) rather than looked up at once: the game's own
// Hungarian stays the text itself, and Qt's lupdate, told that this is its
// QT_TRANSLATE_NOOP, lists it in the translations under `context`. Whoever
// shows the text looks it up in the player's language (translated(), or
// QCoreApplication::translate on the Qt side) under the same context.
#pragma once

#define ZARDAVI_TEXT(context, source) source
