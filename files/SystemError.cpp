/*
 * Looks the error up in a C locale made for the call, or gives its bare number without one.
 */
#include "files/SystemError.h"

#include <cstring>

#include <locale.h>

namespace zardavi {

std::string systemErrorText(int error)
{
    const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    if (c == static_cast<locale_t>(0))
        return "error " + std::to_string(error);
    // Copied before freelocale, which may invalidate the returned text.
    std::string text = strerror_l(error, c);
    freelocale(c);
    return text;
}

} // namespace zardavi
