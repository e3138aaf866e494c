/*
 * Looks texts up through one translator shared by the whole process, and fills numbered places in
 * them. setTranslator() moves a new function into the object translated() reads, with no lock
 * around either.
 */
#include "text/Translation.h"

#include <utility>

namespace zardavi {

namespace {
Translator& installed()
{
    static Translator translator;
    return translator;
}
} // namespace

std::string translated(const char* context, const char* source)
{
    if (const Translator& translator = installed()) {
        if (std::string text = translator(context, source); !text.empty())
            return text;
    }
    return source;
}

void setTranslator(Translator translator)
{
    installed() = std::move(translator);
}

std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[at + 1] - '1');
            if (index < arguments.size()) {
                // The argument goes straight to out and is not scanned again, so a %2 inside it
                // stays. Only one digit counts: %12 is %1 followed by a 2.
                out += *(arguments.begin() + index);
                ++at;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace zardavi
