// What the information window says, in plain C++: the memo's key table and
// notices, the keys beyond them, the boxes' titles and the button. The
// desktop's window (Unit3, MoreKeys, BestResults) and the page's
// (web/page/) show the same texts from here.
#pragma once

#include "text/Translatable.h"

namespace zardavi {

struct MemoLine {
    int blanks;
    const char* text;
};

// The key table and the notices, each line with its own indentation.
// The names stay as they are in every language.
inline constexpr MemoLine kMemoLines[] = {
    {77, "Zardavi"},
    {0, ""},
    {0, ""},
    {68, "MORVIK"},
    {0, ""},
    {0, ""},
    //: The keys under it stand 17 blanks in: the blanks after the colon put ' w ' above them.
    {0, ZARDAVI_TEXT("TForm3", "Irányítás:   ' w ' : Előre")},
    {17, ZARDAVI_TEXT("TForm3", "' a ' : Balra")},
    {17, ZARDAVI_TEXT("TForm3", "' s ' : Hátra")},
    {17, ZARDAVI_TEXT("TForm3", "' d ' : Jobra")},
    {17, ZARDAVI_TEXT("TForm3", "' q ' : Kilépés")},
    {17, ZARDAVI_TEXT("TForm3", "' i ' : Információ")},
    {17, ZARDAVI_TEXT("TForm3", "' f ' : Rakéta")},
    {0, ""},
    //: The liability notice, on one line of the memo where it fits.
    {25, ZARDAVI_TEXT("TForm3", "Morvik semmilyen felelőséget nem válal a játék álltal okozott bármely kárért!")},
    {0, ""},
    {49, ZARDAVI_TEXT("TForm3", "© Morvik. Minden jog fenntartva.")},
};
// The memo's lines that are names, not texts to translate.
inline constexpr const char* kMemoNames[] = {"Zardavi", "MORVIK", ""};

inline constexpr const char* kInfoButton = ZARDAVI_TEXT("TForm3", "Kilépés");

// The keys beyond the memo's seven, one line a key; a key the game gains is
// one more line here.
inline constexpr const char* kMoreKeysTitle = ZARDAVI_TEXT("MoreKeys", "További billentyűk:");
inline constexpr const char* kMoreKeys[] = {
    ZARDAVI_TEXT("MoreKeys", "' p ' : Szünet"),
    ZARDAVI_TEXT("MoreKeys", "' m ' : Hang ki / be"),
    ZARDAVI_TEXT("MoreKeys", "' v ' : A leggyorsabb győzelem visszajátszása"),
    ZARDAVI_TEXT("MoreKeys", "F2 : Új játék"),
    ZARDAVI_TEXT("MoreKeys", "F11 : Teljes képernyő"),
    ZARDAVI_TEXT("MoreKeys", "F3 : Beállítások"),
    ZARDAVI_TEXT("MoreKeys", "Nyilak : Irányítás"),
    ZARDAVI_TEXT("MoreKeys", "Szóköz : Rakéta"),
    ZARDAVI_TEXT("MoreKeys", "Játékvezérlő : D-pad, A : Rakéta, Start : Szünet"),
};
inline constexpr const char* kOwnKeysTitle = ZARDAVI_TEXT("MoreKeys", "Saját billentyűk:");
inline constexpr const char* kBestResultsTitle = ZARDAVI_TEXT("BestResults", "Legjobb eredmények:");

} // namespace zardavi
