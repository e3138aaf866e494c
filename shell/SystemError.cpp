/*
 * Turns an errno value into a phrase for the player. A table of common errors is searched first
 * and its words translated; an error it lacks gets a general sentence with the number and the C
 * library's description.
 */
#include "shell/SystemError.h"

#include "text/Translatable.h"
#include "text/Translation.h"

#include <cerrno>
#include <cstring>

#include <locale.h>

namespace zardavi {

namespace {

struct ErrorWords {
    int error;
    const char* words;
};

// Holds the untranslated texts, as the table is fixed at compile time; translation happens at each
// lookup, under the same "SystemError" context. On Linux EWOULDBLOCK equals EAGAIN, so that entry
// answers for both.
constexpr ErrorWords kWords[] = {
    {ENOENT, ZARDAVI_TEXT("SystemError", "nincs ilyen fájl vagy mappa")},
    {EACCES, ZARDAVI_TEXT("SystemError", "nincs hozzá jogosultság")},
    {EPERM, ZARDAVI_TEXT("SystemError", "a művelet nem engedélyezett")},
    {ENOSPC, ZARDAVI_TEXT("SystemError", "megtelt a lemez")},
    {EDQUOT, ZARDAVI_TEXT("SystemError", "elfogyott a lemezkvóta")},
    {EFBIG, ZARDAVI_TEXT("SystemError", "túl nagy a fájl")},
    {EROFS, ZARDAVI_TEXT("SystemError", "csak olvasható fájlrendszer")},
    {EISDIR, ZARDAVI_TEXT("SystemError", "mappa, nem fájl")},
    {ENOTDIR, ZARDAVI_TEXT("SystemError", "az útvonal egy része nem mappa")},
    {ELOOP, ZARDAVI_TEXT("SystemError", "túl sok szimbolikus link egymás után")},
    {ENAMETOOLONG, ZARDAVI_TEXT("SystemError", "túl hosszú név")},
    {EEXIST, ZARDAVI_TEXT("SystemError", "már létezik")},
    {EBUSY, ZARDAVI_TEXT("SystemError", "foglalt")},
    {EIO, ZARDAVI_TEXT("SystemError", "bemeneti-kimeneti hiba")},
    {EMFILE, ZARDAVI_TEXT("SystemError", "túl sok nyitott fájl")},
    {ENFILE, ZARDAVI_TEXT("SystemError", "túl sok nyitott fájl a rendszerben")},
    {ENOMEM, ZARDAVI_TEXT("SystemError", "elfogyott a memória")},
    {EAGAIN, ZARDAVI_TEXT("SystemError", "átmenetileg nem lehetséges")},
    {EINTR, ZARDAVI_TEXT("SystemError", "megszakítva")},
    {EINVAL, ZARDAVI_TEXT("SystemError", "érvénytelen érték")},
    {ECONNREFUSED, ZARDAVI_TEXT("SystemError", "a kapcsolatot visszautasították")},
    {ETIMEDOUT, ZARDAVI_TEXT("SystemError", "lejárt az idő")},
};

} // namespace

std::string systemErrorText(int error)
{
    for (const ErrorWords& known : kWords) {
        if (known.error == error)
            return translated("SystemError", known.words);
    }
    // A locale of its own keeps the description English without touching the program's locale.
    // strerror_l must not be given a null locale, so if none can be made the text stays empty. It
    // is copied into a string before freelocale, which may invalidate the pointer. On Linux EPIPE
    // gives 32 and "Broken pipe".
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    std::string text = c == static_cast<locale_t>(0) ? std::string() : strerror_l(error, c);
    if (c != static_cast<locale_t>(0))
        freelocale(c);
    return withArguments(translated("SystemError", "%1. rendszerhiba (%2)"), {std::to_string(error), text});
}

} // namespace zardavi
