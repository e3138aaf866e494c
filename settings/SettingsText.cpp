/*
 * Parses the text of zardavi.conf into Settings and writes Settings back as text. Reader cuts the
 * text into lines; line() follows the group headers and passes name and value to entry(), which
 * sets a field or records a problem. Key and button entries go through bindingEntry, which also
 * keeps the entry's text for settleShared. Clashes between actions can be judged once the last
 * line is in, so settleShared runs after the loop, and the problems are escaped after that. A
 * problem or a comment clears savedWhole, which tells a save that the file held more than
 * writeSettings would put back.
 */
#include "settings/SettingsText.h"

#include "settings/KeyNames.h"
#include "text/Utf8.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace zardavi {

namespace {

constexpr std::string_view kControls = "controls";
constexpr std::string_view kGame = "game";
constexpr std::string_view kSound = "sound";
constexpr std::string_view kPad = "pad";

std::string_view trimmed(std::string_view text)
{
    // The carriage return is among the blanks so that a file with CRLF line ends reads the same as
    // one with LF.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

// QSettings puts a value in quotes when it begins or ends with a space.
std::string_view unquoted(std::string_view value)
{
    // The size test keeps a lone quote mark from counting as both the opening and the closing one.
    // Blanks inside the quotes stay, so a quoted " 75" is refused as a speed.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

std::vector<std::string_view> words(std::string_view text)
{
    std::vector<std::string_view> found;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        // After the last word find_first_of gives npos, which min turns into the end of the text:
        // "W Up" gives "W", then "Up", and the loop ends.
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        found.push_back(text.substr(start, end - start));
        at = end;
    }
    return found;
}

// The keys of one [controls] entry (or the buttons of a [pad] one, named
// by `nameOf`), or why not.
template <typename NameOf>
std::optional<std::string> readKeys(std::string_view value, std::vector<std::string>& keys, const NameOf& nameOf)
{
    const std::vector<std::string_view> written = words(value);
    if (written.empty())
        return "no key";
    if (written.size() > kKeysPerAction)
        return "more than two keys";
    // A failure further down can leave keys half filled; bindingEntry passes a local list and
    // drops it then.
    keys.clear();
    for (std::string_view name : written) {
        const std::optional<std::string> key = nameOf(name);
        if (!key)
            return "no such " + std::string(nameOf.kind) + ": " + std::string(name);
        // Compared after nameOf has settled the spelling, so "x X" in a [pad] entry is caught as
        // the same button.
        if (std::find(keys.begin(), keys.end(), *key) != keys.end())
            return "a key twice";
        keys.push_back(*key);
    }
    return std::nullopt;
}

struct KeyNameOf {
    std::string_view kind = "key";
    std::optional<std::string> operator()(std::string_view name) const { return keyName(name); }
};

struct ButtonNameOf {
    std::string_view kind = "button";
    std::optional<std::string> operator()(std::string_view name) const
    {
        std::string button = padButtonName(name);
        // padButtonName says "none" with an empty string, where readKeys looks for nullopt.
        return button.empty() ? std::nullopt : std::optional<std::string>(std::move(button));
    }
};

// Whoever holds a key another action holds keeps its default, until no key
// is held twice; the defaults themselves never share one. `written` is each
// entry as the file has it, for the problem.
template <std::size_t N, typename Defaults>
void settleShared(std::array<std::vector<std::string>, N>& bound, const Defaults& defaults,
                  const std::array<std::string, N>& written, std::string_view group,
                  std::vector<std::string>& problems)
{
    auto shares = [&](std::size_t a, std::size_t b) {
        return std::any_of(bound[a].begin(), bound[a].end(), [&](const std::string& key) {
            return std::find(bound[b].begin(), bound[b].end(), key) != bound[b].end();
        });
    };
    // Giving an action its default back can take a key that another action was given, hence the
    // rounds. With left=D and right=W, right clashes with forward's default W and goes back to D
    // and Right; the next round finds left clashing on D and resets it to A and Left. A round that
    // finds a clash resets at least one changed action, and defaults are skipped, so the loop
    // ends.
    for (;;) {
        std::vector<std::size_t> sharing;
        for (std::size_t a = 0; a < N; ++a) {
            // An action on its default keeps it, so left=W gives way to forward's W.
            if (bound[a] == defaults(a))
                continue;
            for (std::size_t b = 0; b < N; ++b) {
                if (a != b && shares(a, b)) {
                    sharing.push_back(a);
                    break;
                }
            }
        }
        if (sharing.empty())
            return;
        // The resets wait until the search is complete, so left=J and right=J both fall back,
        // whichever comes first.
        for (std::size_t a : sharing) {
            bound[a] = defaults(a);
            problems.push_back(std::string(group) + "/" + written[a] + " (a key of another action)");
        }
    }
}

std::optional<bool> readBool(std::string_view value)
{
    if (value == "true")
        return true;
    if (value == "false")
        return false;
    return std::nullopt;
}

std::optional<int> readSpeed(std::string_view value)
{
    int speed = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), speed);
    // The whole value must be the number: from_chars stops at the sign in "75%", which leaves end
    // short and refuses it. A number too large for an int sets error.
    if (error != std::errc() || end != value.data() + value.size())
        return std::nullopt;
    if (std::find(kSpeeds.begin(), kSpeeds.end(), speed) == kSpeeds.end())
        return std::nullopt;
    return speed;
}

std::optional<int> readPercent(std::string_view value)
{
    int percent = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), percent);
    // from_chars accepts a minus sign, so the range test is what refuses "-5".
    if (error != std::errc() || end != value.data() + value.size() || percent < 0 || percent > 100)
        return std::nullopt;
    return percent;
}

// "not hu or en", however many there are.
std::string notALanguage()
{
    std::string why = "not ";
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // " or " goes before the last code and a comma before those in between, so two languages
        // give "not hu or en".
        if (i > 0)
            why += i + 1 == kLanguages.size() ? " or " : ", ";
        why += kLanguages[i].code;
    }
    return why;
}

class Reader {
public:
    SettingsReading read(std::string_view text);

private:
    void line(std::string_view line);
    void entry(std::string_view name, std::string_view value);
    void problem(std::string_view name, std::string_view value, std::string_view why);
    template <typename Action, std::size_t N, typename NameOf>
    bool bindingEntry(std::string_view name, std::string_view value, const std::array<Action, N>& actions,
                      std::string_view (*entryOf)(Action),
                      const std::vector<std::string>& (*defaultsOf)(Action),
                      std::array<std::vector<std::string>, N>& bound, std::array<std::string, N>& written,
                      const NameOf& nameOf);

    std::string group_;
    SettingsReading reading_;
    // The accepted entries as "name=value", indexed like Settings::keys, for the clash messages. A
    // refused entry leaves its slot alone: its action is back on the default, which settleShared
    // skips.
    std::array<std::string, kActionCount> written_;
    std::array<std::string, kPadActionCount> writtenButtons_;
};

SettingsReading Reader::read(std::string_view text)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        text.remove_prefix(kByteOrderMark.size());
    std::size_t at = 0;
    // With <= the loop also takes the empty piece after a final newline, which line() ignores; at
    // then becomes size + 1 and ends it.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('\n', at), text.size());
        line(trimmed(text.substr(at, end - at)));
        at = end + 1;
    }
    // A key taken by one line may be given up by a later one, as when left=D comes before right=J,
    // so clashes are settled here and not line by line.
    Settings& settings = reading_.settings;
    settleShared(settings.keys, [](std::size_t a) -> const auto& { return defaultKeys(KeyAction(a)); }, written_,
                 kControls, reading_.problems);
    settleShared(settings.padButtons, [](std::size_t a) -> const auto& { return defaultPadButtons(PadAction(a)); },
                 writtenButtons_, kPad, reading_.problems);
    if (!reading_.problems.empty())
        reading_.savedWhole = false;
    // Done last, so that the problems settleShared added are escaped too.
    for (std::string& problem : reading_.problems)
        problem = shownInLine(problem);
    return std::move(reading_);
}

void Reader::line(std::string_view line)
{
    if (line.empty())
        return;
    // A comment is known by the first character of its line; a ";" after a value is part of that
    // value.
    if (line.front() == ';' || line.front() == '#') {
        reading_.savedWhole = false;
        return;
    }
    // One character cannot be both brackets, so the line has at least two here and the length
    // below does not wrap.
    if (line.front() == '[' && line.back() == ']') {
        group_ = trimmed(line.substr(1, line.size() - 2));
        return;
    }
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        reading_.problems.push_back(std::string(line) + " (no name=value)");
        return;
    }
    entry(trimmed(line.substr(0, equals)), unquoted(trimmed(line.substr(equals + 1))));
}

void Reader::problem(std::string_view name, std::string_view value, std::string_view why)
{
    reading_.problems.push_back(group_ + "/" + std::string(name) + "=" + std::string(value) + " ("
                                + std::string(why) + ")");
}

void Reader::entry(std::string_view name, std::string_view value)
{
    Settings& settings = reading_.settings;
    // A name that is no pad action falls past the other groups to the last statement and is
    // reported as no such entry.
    if (group_ == kPad
        && bindingEntry(name, value, allPadActions(), padActionEntry, defaultPadButtons, settings.padButtons,
                        writtenButtons_, ButtonNameOf{}))
        return;
    if (group_ == kControls) {
        if (bindingEntry(name, value, allActions(), actionEntry, defaultKeys, settings.keys, written_, KeyNameOf{}))
            return;
        if (name == "steering") {
            if (value == "desktop" || value == "steady")
                settings.steering = value == "steady" ? Steering::Steady : Steering::Desktop;
            else
                problem(name, value, "not desktop or steady");
            return;
        }
    } else if (group_ == kGame) {
        if (name == "speed") {
            if (const auto speed = readSpeed(value))
                settings.speed = *speed;
            else
                problem(name, value, "not 100, 75 or 50");
            return;
        }
        if (name == "language") {
            if (isGameLanguage(value))
                settings.language = std::string(value);
            else
                problem(name, value, notALanguage());
            return;
        }
        if (name == "pauseWhenInactive") {
            if (const auto pause = readBool(value))
                settings.pauseWhenInactive = *pause;
            else
                problem(name, value, "not true or false");
            return;
        }
    } else if (group_ == kSound && name == "muted") {
        if (const auto muted = readBool(value))
            settings.muted = *muted;
        else
            problem(name, value, "not true or false");
        return;
    } else if (group_ == kSound && (name == "music" || name == "effects")) {
        if (const auto percent = readPercent(value))
            (name == "music" ? settings.music : settings.effects) = *percent;
        else
            problem(name, value, "not a whole percent from 0 to 100");
        return;
    }
    problem(name, value, "no such entry");
}

template <typename Action, std::size_t N, typename NameOf>
bool Reader::bindingEntry(std::string_view name, std::string_view value, const std::array<Action, N>& actions,
                          std::string_view (*entryOf)(Action),
                          const std::vector<std::string>& (*defaultsOf)(Action),
                          std::array<std::vector<std::string>, N>& bound, std::array<std::string, N>& written,
                          const NameOf& nameOf)
{
    for (Action action : actions) {
        if (name != entryOf(action))
            continue;
        const auto at = static_cast<std::size_t>(action);
        std::vector<std::string> keys;
        // A refused entry puts the default back, even over an earlier good line for the same
        // action; a good one replaces what an earlier line bound.
        if (const auto why = readKeys(value, keys, nameOf)) {
            problem(name, value, *why);
            bound[at] = defaultsOf(action);
        } else {
            bound[at] = std::move(keys);
            written[at] = std::string(name) + "=" + std::string(value);
        }
        return true;
    }
    return false;
}

} // namespace

SettingsReading readSettings(std::string_view text)
{
    return Reader().read(text);
}

std::string keysText(const std::vector<std::string>& keys)
{
    std::string text;
    for (const std::string& key : keys)
        text += (text.empty() ? "" : " ") + key;
    return text;
}

std::string writeSettings(const Settings& settings)
{
    // The names written here have to match those entry() compares with. Reading back the same
    // settings also needs one or two keys for each action, none shared, and values the readers
    // accept: an action without keys would be written as "left=", which reads as "no key".
    std::string text = "[controls]\n";
    for (KeyAction action : allActions())
        text += std::string(actionEntry(action)) + "=" + keysText(settings.keysOf(action)) + "\n";
    text += std::string("steering=") + (settings.steering == Steering::Steady ? "steady" : "desktop") + "\n";
    text += "\n[game]\n";
    text += "speed=" + std::to_string(settings.speed) + "\n";
    text += std::string("pauseWhenInactive=") + (settings.pauseWhenInactive ? "true" : "false") + "\n";
    text += "language=" + settings.language + "\n";
    text += "\n[pad]\n";
    for (PadAction action : allPadActions())
        text += std::string(padActionEntry(action)) + "=" + keysText(settings.buttonsOf(action)) + "\n";
    text += "\n[sound]\n";
    text += std::string("muted=") + (settings.muted ? "true" : "false") + "\n";
    text += "music=" + std::to_string(settings.music) + "\n";
    text += "effects=" + std::to_string(settings.effects) + "\n";
    return text;
}

} // namespace zardavi
