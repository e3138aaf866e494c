// What each setting means, in the words the settings window says it in:
// the name of each, its choices and a line on what it does, and the
// window's answers while the player gives an action its keys. Any window
// that offers the settings says these, looked up under "SettingsWindow".
#pragma once

#include "text/Translatable.h"

namespace zardavi {

struct SettingsWords {
    // The window and its buttons.
    static constexpr const char* kTitle = ZARDAVI_TEXT("SettingsWindow", "Beállítások");
    static constexpr const char* kSave = ZARDAVI_TEXT("SettingsWindow", "Mentés");
    static constexpr const char* kCancel = ZARDAVI_TEXT("SettingsWindow", "Mégse");
    static constexpr const char* kDefaultKeys = ZARDAVI_TEXT("SettingsWindow", "Alapértelmezett billentyűk");
    static constexpr const char* kKeysDefault = ZARDAVI_TEXT("SettingsWindow", "Újra a játék eredeti billentyűi.");

    // The keys of each action, given by pressing them: how, and what the window answers a key pressed.
    static constexpr const char* kKeysHow = ZARDAVI_TEXT("SettingsWindow",
        "A billentyűk: nyomd meg egy művelet gombját, majd azt a billentyűt (vagy kettőt egymás után), "
        "amellyel ezentúl azt szeretnéd tenni. Esc: egy billentyű elég, vagy mégse.");
    static constexpr const char* kKeyAwaited = ZARDAVI_TEXT("SettingsWindow",
        "%1: nyomd meg az új billentyűt (Esc: mégse).");
    static constexpr const char* kSecondKey = ZARDAVI_TEXT("SettingsWindow",
        "%1: nyomd meg a második billentyűt is, vagy Esc, ha egy elég.");
    static constexpr const char* kKeyKept = ZARDAVI_TEXT("SettingsWindow", "Maradt a régi billentyű.");
    static constexpr const char* kNotAKey = ZARDAVI_TEXT("SettingsWindow",
        "Ez a billentyű nem választható; nyomj meg egy másikat.");
    static constexpr const char* kKeyTaken = ZARDAVI_TEXT("SettingsWindow",
        "A(z) %1 már foglalt: %2. Nyomj meg egy másikat.");

    // The pad's buttons likewise.
    static constexpr const char* kPadHow = ZARDAVI_TEXT("SettingsWindow",
        "A játékvezérlő gombjai: nyomd meg egy művelet gombját, majd a játékvezérlőn azt a gombot (vagy "
        "kettőt); ugyanaz a gomb újra: egy elég.");
    static constexpr const char* kPadRow = ZARDAVI_TEXT("SettingsWindow", "Játékvezérlő: %1");
    static constexpr const char* kButtonAwaited = ZARDAVI_TEXT("SettingsWindow",
        "%1: nyomd meg a játékvezérlő új gombját (Esc: mégse).");
    static constexpr const char* kSecondButton = ZARDAVI_TEXT("SettingsWindow",
        "%1: a második gomb is, vagy ugyanaz újra, ha egy elég.");
    static constexpr const char* kButtonKept = ZARDAVI_TEXT("SettingsWindow", "Maradt a régi gomb.");
    static constexpr const char* kButtonTaken = ZARDAVI_TEXT("SettingsWindow",
        "A(z) %1 gomb már foglalt: %2. Nyomj meg egy másikat.");

    // Each other setting: its name, its choices, and what it does.
    static constexpr const char* kLanguage = ZARDAVI_TEXT("SettingsWindow", "Nyelv");
    static constexpr const char* kLanguageMeans = ZARDAVI_TEXT("SettingsWindow",
        "A játék szövegeinek nyelve. A játék magyar; a választás azonnal látszik, és a Mentéssel marad "
        "meg.");
    static constexpr const char* kSteering = ZARDAVI_TEXT("SettingsWindow", "Kormányzás");
    static constexpr const char* kSteeringDesktop = ZARDAVI_TEXT("SettingsWindow", "az asztal ismétlése");
    static constexpr const char* kSteeringSteady = ZARDAVI_TEXT("SettingsWindow", "egyenletes");
    static constexpr const char* kSteeringMeans = ZARDAVI_TEXT("SettingsWindow",
        "Az asztal ismétlése: a lenyomva tartott billentyű egyet lép, kis szünet után ismétel. "
        "Egyenletes: azonnal és egyenletesen lép, amíg lenyomva tartod, és két billentyű együtt átlósan "
        "visz.");
    static constexpr const char* kSpeed = ZARDAVI_TEXT("SettingsWindow", "Sebesség");
    static constexpr const char* kSpeedMeans = ZARDAVI_TEXT("SettingsWindow",
        "Lassabban jár a játék minden órája: ugyanaz a játék, lassítva.");
    static constexpr const char* kPauseWhenAway = ZARDAVI_TEXT("SettingsWindow",
        "Szünet, ha másik program kapja a billentyűzetet");
    static constexpr const char* kPauseMeans = ZARDAVI_TEXT("SettingsWindow",
        "Ha másik programra váltasz, a játék megáll, és a p-ig áll.");
    static constexpr const char* kMuted = ZARDAVI_TEXT("SettingsWindow", "Hang kikapcsolva");
    static constexpr const char* kMutedMeans = ZARDAVI_TEXT("SettingsWindow",
        "A játék hangjai némák; az m billentyű is ki- és bekapcsolja.");
};

} // namespace zardavi
