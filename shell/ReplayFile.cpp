/*
 * Turns a recorded game into lines of text and parses such text back into a Replay. The writer
 * puts out a fixed sequence: the format line, the header lines, then events, readings and checks,
 * each block led by its count, and an end line. readReplay walks the same sequence through a
 * Reader, whose current line number goes into the refusals, so both functions have to change
 * together. Both directions share the tables of event letters and outcome names. Typed text passes
 * through utf8 and appendToken on the way out, and through token and fromUtf8 on the way back.
 */
#include "shell/ReplayFile.h"

#include "shell/LineProblem.h"
#include "text/Translatable.h"
#include "text/Translation.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>

namespace zardavi {

namespace {

using Kind = RecordedEvent::Kind;

// An event's letter in the file, by kind.
constexpr std::array<std::pair<Kind, char>, 9> kLetters{{
    {Kind::Shown, 's'},
    {Kind::Restored, 'r'},
    {Kind::Key, 'k'},
    {Kind::Typed, 't'},
    {Kind::InfoClosed, 'i'},
    {Kind::CloseRequested, 'x'},
    {Kind::Paused, 'p'},
    {Kind::Wake, 'w'},
    {Kind::CatchUp, 'c'},
}};

// Used in both directions. An outcome without a row here would make writeReplay put out no outcome
// line, and readReplay would refuse the file at that place.
constexpr std::array<std::pair<GameOutcome, std::string_view>, 5> kOutcomes{{
    {GameOutcome::Victory, "victory"},
    {GameOutcome::ShotDown, "shot-down"},
    {GameOutcome::CityTaken, "city-taken"},
    {GameOutcome::Quit, "quit"},
    {GameOutcome::Abandoned, "abandoned"},
}};

// Bounds of what a game can make: a day of game time, a few draws an event.
constexpr Micros kLongestGame = 86'400'000'000;
constexpr std::size_t kMostReadings = 4 * kMostRecordedEvents;
// Counted in decoded bytes. The written form may be up to 1 + 3 * 64 = 193 characters, the case
// where every byte is escaped.
constexpr std::size_t kLongestToken = 64;

// A key's name or a text as one token: ':' then the bytes, those outside
// the printable ASCII range (and '%') as %XX.
void appendToken(std::string& out, std::string_view bytes)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    // Even an empty text yields the one-character token ":", so the field is never empty and
    // token() can insist on the colon.
    out += ':';
    for (const char c : bytes) {
        // Where char is signed, a byte such as 0xC3 would be negative, and b >> 4 would then index
        // outside kHex.
        const auto b = static_cast<unsigned char>(c);
        if (b > 0x20 && b < 0x7F && b != '%') {
            out += c;
        } else {
            // A blank becomes %20, which keeps it from splitting the line into one field too many.
            // The two UTF-8 bytes of "é" become %C3%A9.
            out += '%';
            out += kHex[b >> 4];
            out += kHex[b & 0xF];
        }
    }
}

// Picks the length by the size of the code point, then cuts it into groups of six bits from the
// top. U+00E9 takes two bytes: 0xC0 | 3 = C3, then 0x80 | 0x29 = A9.
std::string utf8(std::u32string_view text)
{
    std::string out;
    for (const char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

// Strict UTF-8: none for anything malformed, overlong or out of range.
std::optional<std::u32string> fromUtf8(std::string_view bytes)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        // The high bits of the lead byte give the length. A continuation byte (0x80 to 0xBF)
        // standing where a lead is due gets 0 and is refused, as is a sequence that runs past the
        // end.
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + static_cast<std::size_t>(length) > bytes.size())
            return std::nullopt;
        // Masks off the length bits; each following byte then adds its low six bits below what is
        // there.
        char32_t code = length == 1 ? lead : length == 2 ? (lead & 0x1F) : length == 3 ? (lead & 0x0F) : (lead & 0x07);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by the length itself, so entry 0 is
        // never used. C0 80 decodes to 0, which is below 0x80, and is refused as overlong;
        // surrogates and codes above 0x10FFFF go the same way.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000))
            return std::nullopt;
        out.push_back(code);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Walks the text line by line without copying it. The fields are views into the caller's text, not
// into fields_, so a field taken earlier stays valid after next() as long as that text lives.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    // The next line, split at blanks; false at the end of the text, where
    // the line missing is the one a refusal names.
    bool next()
    {
        if (at_ >= text_.size()) {
            if (!ended_)
                ++line_;
            ended_ = true;
            fields_.clear();
            return false;
        }
        const std::size_t end = text_.find('\n', at_);
        const std::string_view line = text_.substr(at_, end == std::string_view::npos ? std::string_view::npos : end - at_);
        at_ = end == std::string_view::npos ? text_.size() : end + 1;
        ++line_;
        fields_.clear();
        std::size_t from = 0;
        // The <= lets an empty line give one empty field, and a trailing blank give an empty last
        // field, so stray blanks show up in count().
        while (from <= line.size()) {
            const std::size_t blank = line.find(' ', from);
            const std::size_t to = blank == std::string_view::npos ? line.size() : blank;
            fields_.push_back(line.substr(from, to - from));
            // Stops at nine fields, more than any line of the format has. The exact count checks
            // still refuse the line, and a line full of blanks can't grow the vector.
            if (fields_.size() > 8)
                break;
            from = to + 1;
        }
        return true;
    }
    int line() const { return line_; }
    std::size_t count() const { return fields_.size(); }
    // Past the last field this gives an empty view, so a caller may look at a field before it
    // checks count().
    std::string_view field(std::size_t n) const { return n < fields_.size() ? fields_[n] : std::string_view{}; }

private:
    std::string_view text_;
    std::size_t at_ = 0;
    int line_ = 0;
    bool ended_ = false;
    std::vector<std::string_view> fields_;
};

// Takes the whole text or nothing: "12x", " 12", "+12" and an overflowing number all give none.
// The upper bound is inclusive.
template <typename Number>
std::optional<Number> number(std::string_view text, Number most)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || text.empty() || value > most)
        return std::nullopt;
    // Compiled for signed types alone, since an unsigned value can't be below zero and from_chars
    // refuses a minus sign for it.
    if constexpr (std::is_signed_v<Number>)
        if (value < 0)
            return std::nullopt;
    return value;
}

// Undoes appendToken. The length is checked twice: on the encoded text before any decoding, and on
// the decoded bytes at the end, since 193 unescaped characters would pass the first check.
std::optional<std::string> token(std::string_view text)
{
    if (text.empty() || text[0] != ':' || text.size() > 1 + 3 * kLongestToken)
        return std::nullopt;
    std::string out;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both hex digits have to be there: in ":%4" the '%' is at 1 and the size is 3, so 1 + 2
        // >= 3 refuses it.
        if (i + 2 >= text.size())
            return std::nullopt;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(text.data() + i + 1, text.data() + i + 3, value, 16);
        // from_chars stops at the first character that isn't a hex digit, so "%4G" ends one short
        // and is refused.
        if (error != std::errc{} || end != text.data() + i + 3)
            return std::nullopt;
        out += static_cast<char>(value);
        // Steps over the two digits; the loop's own ++i steps over the '%'.
        i += 2;
    }
    if (out.size() > kLongestToken)
        return std::nullopt;
    return out;
}

// Blanks are refused along with control and non-ASCII bytes, and so is an empty text, which a
// doubled blank in the line would give.
bool printable(std::string_view text, std::size_t longest)
{
    if (text.empty() || text.size() > longest)
        return false;
    for (const char c : text)
        if (static_cast<unsigned char>(c) <= 0x20 || static_cast<unsigned char>(c) >= 0x7F)
            return false;
    return true;
}

struct Failure {
    std::string why;
};

} // namespace

// Writes the values as they are, without checking them against the bounds that readReplay applies.
std::string writeReplay(const Replay& replay)
{
    const GameRecord& r = replay.record;
    std::string out;
    // A rough guess at the size, to save reallocations; a wrong guess costs time and nothing else.
    out.reserve(64 + r.events.size() * 10 + r.readings.size() * 12 + r.checks.size() * 24);
    auto line = [&out](std::string_view text) {
        out += text;
        out += '\n';
    };
    line("zardavi-replay " + std::to_string(kReplayFormat));
    line("game " + replay.header.gameVersion);
    line("date " + replay.header.date);
    for (const auto& [outcome, name] : kOutcomes)
        if (outcome == r.outcome)
            line("outcome " + std::string(name));
    line("duration " + std::to_string(r.duration));
    line("recorded " + std::to_string(r.recorded));
    line("lives " + std::to_string(r.livesLeft));
    line("launches " + std::to_string(r.launches));
    line("events " + std::to_string(r.events.size()));
    for (const RecordedEvent& e : r.events) {
        for (const auto& [kind, letter] : kLetters)
            if (kind == e.kind)
                out += letter;
        out += ' ';
        out += std::to_string(e.at);
        // These three kinds carry a flag field, and the reader derives the number of fields from
        // the same kinds. A change here needs the same change to `flagged` in readReplay.
        if (e.kind == Kind::Shown || e.kind == Kind::Key || e.kind == Kind::Paused)
            out += e.flag ? " 1" : " 0";
        if (e.kind == Kind::Key || e.kind == Kind::Typed) {
            // Inputs have no block of their own: each is written within the event whose payload
            // points at it. Key comes out as time, flag, key name, text; Typed as time, text.
            const RecordedInput& input = r.inputs.at(e.payload);
            if (e.kind == Kind::Key) {
                out += ' ';
                appendToken(out, input.key);
            }
            out += ' ';
            appendToken(out, utf8(input.text));
        }
        out += '\n';
    }
    line("readings " + std::to_string(r.readings.size()));
    for (const std::uint64_t reading : r.readings)
        line(std::to_string(reading));
    line("checks " + std::to_string(r.checks.size()));
    static constexpr char kHex[] = "0123456789abcdef";
    for (const StateCheck& c : r.checks) {
        std::string hash(16, '0');
        // Fills from the last digit to the first, so the highest four bits stand first and leading
        // zeros stay. The reader insists on exactly 16 digits.
        for (int k = 0; k < 16; ++k)
            hash[static_cast<std::size_t>(15 - k)] = kHex[(c.hash >> (4 * k)) & 0xF];
        line(std::to_string(c.afterEvent) + ' ' + hash);
    }
    line("end");
    return out;
}

std::variant<Replay, std::string> readReplay(std::string_view text)
{
    // Comes before any parsing, so this refusal has no line to name.
    if (text.size() > kMostReplayBytes)
        return translated("ReplayFile", kLongerThanAnyReplay);
    Reader in(text);
    Replay replay;
    GameRecord& r = replay.record;
    // Reports the line read last, so it has to be called before the next in.next().
    auto fail = [&in](const char* why, std::string_view argument = {}) {
        return lineProblem(in.line(), "ReplayFile", why, argument);
    };
    // Each header line: its name, then one value.
    auto header = [&](std::string_view name) -> std::optional<std::string_view> {
        if (!in.next() || in.field(0) != name || in.count() != 2)
            return std::nullopt;
        return in.field(1);
    };

    if (!in.next() || in.field(0) != "zardavi-replay" || in.count() != 2)
        return fail(ZARDAVI_TEXT("ReplayFile", "nem Zardavi-visszajátszás"));
    const auto format = number<int>(in.field(1), 1'000'000);
    if (!format || *format < 1)
        return fail(ZARDAVI_TEXT("ReplayFile", "nem Zardavi-visszajátszás"));
    // Decided before anything else is read, so that a newer format is named as such and not
    // reported as some missing line.
    if (*format > kReplayFormat)
        return fail(ZARDAVI_TEXT("ReplayFile", "a játék újabb változata írta (%1. formátum)"), std::to_string(*format));

    const auto game = header("game");
    if (!game || !printable(*game, 32))
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik a játék változata"));
    replay.header.gameVersion = std::string(*game);
    const auto date = header("date");
    if (!date || !printable(*date, 32))
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik a dátum"));
    replay.header.date = std::string(*date);
    const auto outcome = header("outcome");
    bool knownOutcome = false;
    for (const auto& [kind, name] : kOutcomes)
        if (outcome && *outcome == name) {
            r.outcome = kind;
            knownOutcome = true;
        }
    if (!knownOutcome)
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik, hogyan ért véget a játék"));
    const auto duration = header("duration");
    const auto durationValue = duration ? number<Micros>(*duration, kLongestGame) : std::nullopt;
    if (!durationValue)
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik a játék hossza"));
    r.duration = *durationValue;
    const auto recorded = header("recorded");
    const auto recordedValue = recorded ? number<Micros>(*recorded, kLongestGame) : std::nullopt;
    // Equal is allowed: the recording may stop at the very moment the game ends.
    if (!recordedValue || *recordedValue < r.duration)
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik, meddig tart a felvétel (a játéknál nem rövidebb)"));
    r.recorded = *recordedValue;
    const auto lives = header("lives");
    const auto livesValue = lives ? number<int>(*lives, 99) : std::nullopt;
    if (!livesValue)
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik a megmaradt életek száma"));
    r.livesLeft = *livesValue;
    const auto launches = header("launches");
    const auto launchesValue = launches ? number<int>(*launches, 1'000'000) : std::nullopt;
    if (!launchesValue)
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik a kilövések száma"));
    r.launches = *launchesValue;

    const auto events = header("events");
    // The count is bounded but not used to reserve memory, so a large count over a short file
    // costs no more than the lines really there.
    const auto eventCount = events ? number<std::size_t>(*events, kMostRecordedEvents) : std::nullopt;
    if (!eventCount)
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik az események száma (legfeljebb %1)"),
                    std::to_string(kMostRecordedEvents));
    Micros last = 0;
    for (std::size_t n = 0; n < *eventCount; ++n) {
        if (!in.next())
            return fail(ZARDAVI_TEXT("ReplayFile", "a visszajátszás előbb ér véget, mint az eseményei"));
        const std::string_view letter = in.field(0);
        std::optional<Kind> kind;
        for (const auto& [k, l] : kLetters)
            if (letter.size() == 1 && letter[0] == l)
                kind = k;
        if (!kind)
            return fail(ZARDAVI_TEXT("ReplayFile", "a játékban nincs ilyen esemény"));
        const auto at = number<Micros>(in.field(1), kLongestGame);
        if (!at)
            return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik az esemény ideje"));
        // Equal times are allowed, as several events may fall on the same microsecond.
        if (*at < last)
            return fail(ZARDAVI_TEXT("ReplayFile", "visszafelé halad az idő"));
        last = *at;
        RecordedEvent e{.at = *at, .kind = *kind};
        const bool flagged = *kind == Kind::Shown || *kind == Kind::Key || *kind == Kind::Paused;
        const bool input = *kind == Kind::Key || *kind == Kind::Typed;
        // Letter and time, then the flag, then the tokens: Key has 2 + 1 + 2 = 5 fields, Typed 2 +
        // 1 = 3, Shown 3 and Wake 2. Once the count matches, the field numbers used below all
        // exist.
        const std::size_t fields = 2 + (flagged ? 1 : 0) + (*kind == Kind::Key ? 2 : *kind == Kind::Typed ? 1 : 0);
        if (in.count() != fields)
            return fail(ZARDAVI_TEXT("ReplayFile", "rossz alakú esemény"));
        if (flagged) {
            if (in.field(2) != "0" && in.field(2) != "1")
                return fail(ZARDAVI_TEXT("ReplayFile", "rossz alakú esemény"));
            e.flag = in.field(2) == "1";
        }
        if (input) {
            RecordedInput entry;
            // The first token follows the flag if there is one: a key name is field 3 and its text
            // field 4, while the text of Typed is field 2.
            const std::size_t first = flagged ? 3 : 2;
            if (*kind == Kind::Key) {
                const auto key = token(in.field(first));
                if (!key)
                    return fail(ZARDAVI_TEXT("ReplayFile", "hibás billentyűnév"));
                entry.key = *key;
            }
            // Percent escapes are undone first, then the bytes are checked as UTF-8, so the limit
            // of 64 applies to bytes and not to characters.
            const auto bytes = token(in.field(*kind == Kind::Key ? first + 1 : first));
            const auto decoded = bytes ? fromUtf8(*bytes) : std::nullopt;
            if (!decoded)
                return fail(ZARDAVI_TEXT("ReplayFile", "hibás begépelt szöveg"));
            entry.text = *decoded;
            // Taken before the push, so it is the index the entry is about to get. Payloads are
            // thus numbered in the order of the events: 0, 1, 2.
            e.payload = static_cast<std::uint32_t>(r.inputs.size());
            r.inputs.push_back(std::move(entry));
        }
        r.events.push_back(e);
    }
    // Can be checked only once all events are read; `last` holds the latest time, or 0 without
    // events.
    if (r.recorded < last)
        return fail(ZARDAVI_TEXT("ReplayFile", "a felvétel rövidebb az eseményeinél"));

    const auto readings = header("readings");
    const auto readingCount = readings ? number<std::size_t>(*readings, kMostReadings) : std::nullopt;
    if (!readingCount)
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik a mérések száma (legfeljebb %1)"), std::to_string(kMostReadings));
    for (std::size_t n = 0; n < *readingCount; ++n) {
        if (!in.next() || in.count() != 1)
            return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik egy mérés"));
        // The full range is allowed, so only malformed or overflowing text is refused here.
        const auto value = number<std::uint64_t>(in.field(0), UINT64_MAX);
        if (!value)
            return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik egy mérés"));
        r.readings.push_back(*value);
    }

    const auto checks = header("checks");
    // With no events the count can only be 0. The loop then never runs, and its events.size() - 1
    // can't wrap around.
    const auto checkCount = checks ? number<std::size_t>(*checks, r.events.size()) : std::nullopt;
    if (!checkCount)
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik az ellenőrzések száma (eseményenként legfeljebb egy)"));
    for (std::size_t n = 0; n < *checkCount; ++n) {
        // The size test has to come first: the parse below reads exactly 16 characters from the
        // field.
        if (!in.next() || in.count() != 2 || in.field(1).size() != 16)
            return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik egy ellenőrzés"));
        const auto after = number<std::uint32_t>(in.field(0), static_cast<std::uint32_t>(r.events.size() - 1));
        std::uint64_t hash = 0;
        const auto [end, error] = std::from_chars(in.field(1).data(), in.field(1).data() + 16, hash, 16);
        if (!after || error != std::errc{} || end != in.field(1).data() + 16)
            return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik egy ellenőrzés"));
        // Strictly rising, so two checks after the same event are refused too.
        if (!r.checks.empty() && *after <= r.checks.back().afterEvent)
            return fail(ZARDAVI_TEXT("ReplayFile", "rossz sorrendben vannak az ellenőrzések"));
        r.checks.push_back({*after, hash});
    }
    if (!in.next() || in.field(0) != "end" || in.count() != 1)
        return fail(ZARDAVI_TEXT("ReplayFile", "hiányzik a visszajátszás vége"));
    // One empty line after the end is let through; any text, or a second empty line, is refused.
    if (in.next() && !(in.count() == 1 && in.field(0).empty() && !in.next()))
        return fail(ZARDAVI_TEXT("ReplayFile", "a visszajátszás vége után még van valami"));
    return replay;
}

} // namespace zardavi
