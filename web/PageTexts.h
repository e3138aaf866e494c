// The texts only the page shows (its buttons, its lines about storage and
// replay files), marked here so that they are translated with the game's;
// the page looks each up by its name and shows it in the player's
// language from the translations (web/texts.py).
#pragma once

#include "text/Translatable.h"

namespace zardavi {

struct PageText {
    const char* name;
    const char* text;
};

inline constexpr PageText kPageTexts[] = {
    {"storage-refused", ZARDAVI_TEXT("Page", "A böngésző nem őrzi meg az eredményeket és a játékokat; a játék így is megy.")},
    {"replay-too-large", ZARDAVI_TEXT("Page", "túl nagy ahhoz, hogy visszajátszás legyen")},
    {"nothing-to-save", ZARDAVI_TEXT("Page", "Még nincs befejezett játék, amit menteni lehetne.")},
    {"open-replay", ZARDAVI_TEXT("Page", "Visszajátszás megnyitása")},
    {"save-last-game", ZARDAVI_TEXT("Page", "Az utolsó játék mentése")},
    {"full-screen", ZARDAVI_TEXT("Page", "Teljes képernyő")},
};

} // namespace zardavi
