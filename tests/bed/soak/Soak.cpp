/*
 * Plays randomly drawn games on the replay bed until a budget of enemy ticks is used up, and
 * checks the game's state after each event. soak() derives a key for every run; the Run draws its
 * style and its events from dice seeded by that key, so a key gives the same game again. Each
 * event goes through perform(), which records it and puts the Checker's beforeEvent() and
 * afterEvent() around it; the Checker compares the state with what earlier events left. The first
 * broken rule ends the soak, and the recorded events become a script of the failing run.
 */
#include "tests/bed/soak/Soak.h"

#include "game/Messages.h"
#include "tests/bed/rules/Pilot.h"

#include <initializer_list>
#include <iterator>
#include <sstream>

namespace zardavi::soak {

namespace {

// A reload takes ten periods of Timer2 from the launch; one more is margin
// for the phase of a reload timer that was already running.
constexpr Micros kReloadLimit = 11 * 1100 * 1000;

// order() serves as the bit position in these masks, so kComponentCount has to stay below 64.
constexpr std::uint64_t kAllComponents = (std::uint64_t{1} << kComponentCount) - 1;

std::uint64_t visibleMask(const TForm1& g)
{
    std::uint64_t mask = 0;
    for (const Component* c : g.components())
        if (c->visible())
            mask |= std::uint64_t{1} << c->order();
    return mask;
}

// The result of find() is used unchecked, so each name has to be that of a component on the form.
std::uint64_t maskOf(const TForm1& g, std::initializer_list<const char*> names)
{
    std::uint64_t mask = 0;
    for (const char* name : names)
        mask |= std::uint64_t{1} << g.find(name)->order();
    return mask;
}

std::string hex(char32_t c)
{
    std::ostringstream out;
    out << "U+" << std::hex << std::uppercase << static_cast<std::uint32_t>(c);
    return out.str();
}

std::string describe(const Event& e)
{
    switch (e.kind) {
    case Event::Kind::Type:
        return "typing " + hex(e.character);
    case Event::Kind::Advance:
        return "advancing " + std::to_string(e.ms) + " ms";
    case Event::Kind::CloseInfo:
        return "closing the information window";
    }
    return "?";
}

// The characters a player might produce, beyond the byte values and the
// random code points drawn directly.
constexpr char32_t kHungarian[] = {U'á', U'é', U'í', U'ó', U'ö', U'ő', U'ú', U'ü', U'ű',
                                   U'Á', U'É', U'Í', U'Ó', U'Ö', U'Ő', U'Ú', U'Ü', U'Ű'};
// The four values from 0xD800 to 0xDFFF are lone surrogates, code points that stand for no
// character by themselves.
constexpr char32_t kOtherBmp[] = {0x00A0, 0x00DF, 0x0301, 0x03BB, 0x0436, 0x05D0, 0x200B, 0x202E, 0x20AC,
                                  0x3000, 0x6F22, 0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xFEFF, 0xFFFD, 0xFFFE,
                                  0xFFFF};
constexpr char32_t kAstral[] = {0x10000, 0x10348, 0x1D538, 0x1F1ED, 0x1F600, 0x1F926, 0x20000, 0xE0001,
                                0x10FFFF};

// Of ten runs, three play wild, three aim, two mostly watch and two ram.
Run::Style styleFor(int tenth)
{
    return tenth < 3 ? Run::Style::Wild
        : tenth < 6  ? Run::Style::Marksman
        : tenth < 8  ? Run::Style::Drifter
                     : Run::Style::Rammer;
}

template <typename T, std::size_t N>
T pick(Dice& dice, const T (&from)[N])
{
    return from[dice.below(static_cast<int>(N))];
}

} // namespace

Checker::Checker(ReplayBed& bed)
    : bed_(bed)
{
    TForm1& g = bed_.game();
    // Hits is read before the game's own tick runs, because that tick may change it. The flag
    // stays set until afterEvent() clears it, so a tick early in a long advance is not forgotten.
    // The handler holds this, so the Checker must stay where it is for as long as the bed can
    // tick.
    g.Timer3.setHandler([this] {
        TForm1& game = bed_.game();
        const bool tenHits = game.state.Hits == 10;
        game.Timer3Timer();
        ++enemyTicks_;
        tenHitsTick_ = tenHitsTick_ || tenHits;
    });
    visible_ = visibleMask(g);
    gameOn_ = g.Timer3.enabled();
}

void Checker::beforeEvent(const Event& event)
{
    event_ = event;
    missilesBefore_ = bed_.game().state.MissilesLeft;
}

// Returns an empty string when every rule holds, otherwise all the broken ones in one text. It
// must follow each beforeEvent() once, since it also moves the remembered state on for the next
// comparison.
std::string Checker::afterEvent()
{
    const TForm1& g = bed_.game();
    const GameState& s = g.state;
    std::ostringstream why;

    // Only a typed small q may close the game. Once it is closed, none of the rules below is
    // checked.
    if (bed_.closed()) {
        if (event_.kind != Event::Kind::Type || event_.character != U'q')
            why << "the game closed on " << describe(event_);
        return why.str();
    }
    if (!bed_.failures().empty())
        return "a handler failed: " + bed_.failures().front();

    const int left = g.Image2.left(), top = g.Image2.top();
    // The plane moves in steps of five from its corner values, so the remainder is checked too: a
    // top of 472 passes (75 above 397), while 474 is inside the band but fails.
    if (left < 10 || left > 930 || left % 5 != 0 || top < 397 || top > 652 || (top - 397) % 5 != 0)
        why << "the plane left its band: (" << left << ", " << top << "); ";

    const std::pair<const Label*, int> shown[] = {
        {&g.Label1, s.MissilesLeft}, {&g.Label4, s.Hits}, {&g.Label7, s.Lives}};
    for (const auto& [label, value] : shown)
        if (label->text() != std::to_string(value))
            why << label->name() << " shows \"" << label->text() << "\" for " << value << "; ";

    if (s.Lives < 0 || s.Lives > 3)
        why << "Lives is " << s.Lives << "; ";
    if (s.MissilesLeft < 0 || s.MissilesLeft > 10)
        why << "MissilesLeft is " << s.MissilesLeft << "; ";
    // A tenth hit wins on the next enemy tick, which may still add one.
    if (s.Hits < 0 || s.Hits > 11)
        why << "Hits is " << s.Hits << "; ";
    if (s.LoadLevel < 0 || s.LoadLevel > 100 || s.LoadLevel % 10 != 0)
        why << "LoadLevel is " << s.LoadLevel << "; ";
    if (g.ProgressBar1.position() != s.LoadLevel)
        why << "the gauge shows " << g.ProgressBar1.position() << " for LoadLevel " << s.LoadLevel << "; ";

    const std::uint64_t visible = visibleMask(g);
    // Picks the bits that are set now and were clear before, so a component may vanish but not
    // return. With 011 before and 101 now, 100 remains and is reported.
    if ((visible & ~visible_) != 0)
        why << "a hidden component is shown again; ";
    visible_ = visible;

    const bool on = g.Timer3.enabled();
    if (on && !gameOn_)
        why << "Timer3 runs again after the game ended; ";
    // Timer3 going off is taken as the end of the game. gameOn_ is never set again, so
    // checkEnding() runs once at most; it reads visible_, which must therefore be brought up to
    // date first.
    if (!on && gameOn_) {
        gameOn_ = false;
        reloadDeadline_.reset();
        why << checkEnding();
    }
    if (tenHitsTick_) {
        tenHitsTick_ = false;
        if (on || g.Label5.text() != kYouWon)
            why << "an enemy tick with ten hits on the board did not win; ";
    }

    if (on) {
        if (visible != kAllComponents)
            why << "a component is hidden while the game is on; ";
        if (!g.Label8.text().empty())
            why << "Label8 shows \"" << g.Label8.text() << "\" while the game is on; ";
        if (g.Image3.top() < -72 || g.Image3.top() > 768 || g.Image3.left() < 72 || g.Image3.left() > 971)
            why << "the enemy is out of reach at (" << g.Image3.left() << ", " << g.Image3.top() << "); ";
    }

    // The reload of a launch that left missiles must end while the game is on.
    if (s.LoadLevel == 100)
        reloadDeadline_.reset();
    // A launch is recognised by its effect: a typed character after which exactly one missile
    // fewer is left. The last missile sets no deadline, as no reload is owed for it. A launch at
    // 5,000,000 microseconds gets the deadline 17,100,000.
    const bool launched = event_.kind == Event::Kind::Type && s.MissilesLeft == missilesBefore_ - 1;
    if (launched && on && s.MissilesLeft > 0)
        reloadDeadline_ = bed_.now() + kReloadLimit;
    // The flag from an earlier launch is judged here, before this event's own launch is added
    // below, so a launch is first judged on the following event. It is dropped uncounted once
    // MissilesAway is 1 or LoadLevel is 100; if Timer1 is found off before either, the launch
    // counts as stopped.
    if (onTheWings_ && (s.MissilesAway == 1 || s.LoadLevel == 100))
        onTheWings_ = false;
    if (onTheWings_ && !g.Timer1.enabled()) {
        onTheWings_ = false;
        ++stoppedOnTheWings_;
    }
    onTheWings_ = onTheWings_ || launched;
    if (reloadDeadline_ && bed_.now() >= *reloadDeadline_) {
        why << "LoadLevel is still " << s.LoadLevel << " eleven reload periods after the launch; ";
        reloadDeadline_.reset();
    }

    std::string broken = why.str();
    if (!broken.empty())
        broken += "after " + describe(event_);
    return broken;
}

// Names the ending by its label texts together with the exact set of hidden components. A right
// text with one component too many or too few hidden leaves ending_ at None, which is reported as
// a failure.
std::string Checker::checkEnding()
{
    const TForm1& g = bed_.game();
    const GameState& s = g.state;
    const std::uint64_t hidden = kAllComponents & ~visible_;
    const std::uint64_t shotDown = maskOf(g, {"Image2", "Image3", "Image4", "Image5", "Image11", "Image12"});
    const std::uint64_t cityTaken = maskOf(g, {"Image3", "Image4", "Image5", "Image11", "Image12"});
    const std::uint64_t victory = kAllComponents
        & ~maskOf(g, {"Label5", "Label8", "Label10", "Label11", "Label12", "Label13"});
    const std::string& l5 = g.Label5.text();
    const std::string& l8 = g.Label8.text();

    // The city can also be taken with no lives left, and then Image2 is hidden as well. The hidden
    // set is then the same as for ShotDown, and only the text of Label8 tells the two apart.
    if (l5 == kYouWon && l8 == kCitySaved && g.Label12.text() == kQuitHint && s.Hits >= 10 && hidden == victory)
        ending_ = Ending::Victory;
    else if (l5 == kGameOver && l8 == kPlaneDestroyed && s.Lives == 0 && hidden == shotDown)
        ending_ = Ending::ShotDown;
    else if (l5 == kGameOver && l8 == kCityTaken && (hidden == cityTaken || (s.Lives == 0 && hidden == shotDown)))
        ending_ = Ending::CityTaken;

    std::ostringstream why;
    if (ending_ == Ending::None)
        why << "the game ended in no designed way: Label5 \"" << l5 << "\", Label8 \"" << l8 << "\", Hits "
            << s.Hits << ", Lives " << s.Lives << ", hidden mask 0x" << std::hex << hidden << std::dec << "; ";
    if (g.Timer1.enabled() || g.Timer2.enabled())
        why << "the missile timers run on after the game ended; ";
    return why.str();
}

// The dice must be ready before style_ makes the first draw, and the bed before the Checker sets
// its handler on it. Members are initialised in the order the class declares them, not in the
// order of this list. The XOR gives the dice another seed than the bed's.
Run::Run(std::uint64_t runKey, long long tickBudget)
    : runKey_(runKey)
    , tickBudget_(tickBudget)
    , dice_(runKey ^ 0x7A617264617669ull)
    , style_(styleFor(dice_.below(10)))
    , bed_(runKey)
    , checker_(bed_)
{
}

char32_t Run::pickCharacter()
{
    // The focused button takes a space as a press.
    if (bed_.infoShown() && dice_.oneIn(8))
        return U' ';
    // A pilot plays whole games: it neither leaves nor looks at the
    // information window, so only the rarest i and q come its way.
    const bool pilot = style_ == Style::Marksman || style_ == Style::Rammer;
    if (dice_.oneIn(pilot ? 40000 : 300))
        return U'i';
    if (dice_.oneIn(pilot ? 400000 : 5000))
        return U'q';
    // In seven draws of ten a pilot types the first key its rule proposes. The other three, or an
    // empty proposal, fall through to the random characters below.
    if (pilot && dice_.below(10) < 7) {
        const TForm1& g = bed_.game();
        const std::string keys = style_ == Style::Marksman ? rules::marksman(g) : rules::sittingDuck(g);
        if (!keys.empty())
            return static_cast<char32_t>(keys.front());
    }
    // The ranges of r are shares in percent: 40 for the small flight keys, 25 for values below
    // 256, then 10, 5, 8, 7 and 5. A pilot draws again on a small i or q, which the wider ranges
    // can also produce, so that the rare odds above hold.
    for (;;) {
        const int r = dice_.below(100);
        char32_t c = 0;
        if (r < 40)
            c = static_cast<char32_t>("adwsf"[dice_.below(5)]);
        else if (r < 65)
            c = static_cast<char32_t>(dice_.below(256));
        else if (r < 75)
            c = pick(dice_, kHungarian);
        else if (r < 80)
            c = static_cast<char32_t>("ADWSFIQ"[dice_.below(7)]);
        else if (r < 88)
            c = pick(dice_, kOtherBmp);
        else if (r < 95)
            c = pick(dice_, kAstral);
        else
            c = static_cast<char32_t>(dice_.below(0x110000));
        if (!pilot || (c != U'i' && c != U'q'))
            return c;
    }
}

// The enemy's next tick rams the plane, and the pair is ready: a launch now,
// just before that tick, is stopped before its first flight tick, the case
// in which the reload must still come.
bool Run::aboutToRam() const
{
    // The rows must match exactly, and the plane's left edge must lie 0 to 72 to the right of the
    // enemy's. An enemy at (300, 399) and a plane at (350, 472) qualify; with the plane at 375
    // they do not.
    const TForm1& g = bed_.game();
    return style_ == Style::Rammer && g.state.LoadLevel == 100 && !bed_.infoShown() && g.Timer3.enabled()
        && g.Image3.top() + 73 == g.Image2.top() && g.Image3.left() <= g.Image2.left()
        && g.Image2.left() <= g.Image3.left() + 72;
}

// Returns false when the run must stop, on a broken rule or a closed game. The event is recorded
// before it is carried out, so the script includes the one that failed.
bool Run::perform(const Event& event, Outcome& outcome)
{
    events_.push_back(event);
    checker_.beforeEvent(event);
    switch (event.kind) {
    case Event::Kind::Type:
        bed_.type(event.character);
        ++outcome.typed;
        break;
    case Event::Kind::Advance:
        bed_.advance(event.ms);
        break;
    case Event::Kind::CloseInfo:
        bed_.closeInfo();
        break;
    }
    ++outcome.events;
    outcome.failure = checker_.afterEvent();
    // The failure is looked at before the closing, so a game that closed on the wrong event is not
    // counted as a quit.
    if (!outcome.failure.empty())
        return false;
    if (bed_.closed()) {
        outcome.quit = true;
        return false;
    }
    return true;
}

Run::Outcome Run::play()
{
    Outcome outcome;
    outcome.style = style_;
    // Characters per thousand events.
    const int typing = style_ == Style::Drifter ? 10 : style_ == Style::Wild ? 200 : 250;
    std::optional<Micros> stopAt;

    while (checker_.enemyTicks() < tickBudget_) {
        // After the ending the keys still act for a while; then the player
        // quits, or just walks away.
        if (checker_.ending() != Ending::None) {
            // Set once, on the first pass that sees an ending, to at most 2999 ms ahead. Until
            // then events go on as usual and are still checked.
            if (!stopAt)
                stopAt = bed_.now() + Micros{dice_.below(3000)} * 1000;
            if (bed_.now() >= *stopAt) {
                // The result can be ignored because the loop ends either way; a failure is still
                // kept in the outcome.
                if (dice_.oneIn(2))
                    perform({Event::Kind::Type, U'q', 0}, outcome);
                break;
            }
        }

        if (aboutToRam()) {
            const auto due = bed_.timers().nextDue();
            // The key has to fall one millisecond before the due tick. With 40 ms to go the run
            // advances 39 and then types f; with one or none left it types at once.
            const int gap = due ? static_cast<int>((*due - bed_.now()) / 1000) : 0;
            if (gap > 1 && !perform({Event::Kind::Advance, 0, gap - 1}, outcome))
                break;
            if (!perform({Event::Kind::Type, U'f', 0}, outcome))
                break;
            continue;
        }

        Event event;
        const bool infoShown = bed_.infoShown();
        if (infoShown && dice_.oneIn(30)) {
            event.kind = Event::Kind::CloseInfo;
            ++outcome.infoReturns;
        } else if (dice_.below(1000) < typing) {
            event.kind = Event::Kind::Type;
            event.character = pickCharacter();
            // Counted from the window's state before the event, since the space itself may close
            // it.
            if (infoShown && event.character == U' ')
                ++outcome.infoReturns;
        } else {
            // Up to the next tick, or now and then to a moment between ticks.
            event.kind = Event::Kind::Advance;
            const auto due = bed_.timers().nextDue();
            if (!due) {
                // With no tick due, time must still move on, or the wait for stopAt would never
                // end.
                event.ms = 1 + dice_.below(100);
            } else {
                const int gap = static_cast<int>((*due - bed_.now()) / 1000);
                // With a gap of 40 ms, five times in six the advance is the full 40 and lands on
                // the tick; otherwise it is 1 to 39. A gap of 0 or 1 is used as it is.
                event.ms = gap > 1 && dice_.oneIn(6) ? 1 + dice_.below(gap - 1) : gap;
            }
        }
        if (!perform(event, outcome))
            break;
    }
    outcome.ending = checker_.ending();
    outcome.enemyTicks = checker_.enemyTicks();
    outcome.stoppedOnTheWings = checker_.launchesStoppedOnTheWings();
    return outcome;
}

std::string Run::script() const
{
    std::string out = "# soak run " + std::to_string(runKey_) + ": the counter start is the run key\n";
    out += "start " + std::to_string(runKey_) + "\n";
    long long idle = 0;
    std::string typed;
    // At most one of idle and typed is pending at any time, because each kind of event flushes the
    // other first. Advances of 10 and 20, the keys a and w and an advance of 5 become "advance
    // 30", "type aw" and "advance 5".
    auto flush = [&] {
        if (idle > 0)
            out += "advance " + std::to_string(idle) + "\n";
        idle = 0;
        if (!typed.empty())
            out += "type " + typed + "\n";
        typed.clear();
    };
    for (const Event& e : events_) {
        switch (e.kind) {
        case Event::Kind::Advance:
            if (!typed.empty())
                flush();
            idle += e.ms;
            break;
        case Event::Kind::Type:
            if (idle > 0)
                flush();
            if (e.character == U'\n' || e.character == U'\r') {
                flush();
                out += "# " + hex(e.character) + " was typed here; no script line can hold it, and only"
                       " a space or the seven keys act\n";
            } else {
                typed += utf8(e.character);
            }
            break;
        case Event::Kind::CloseInfo:
            flush();
            out += "close-info\n";
            break;
        }
    }
    flush();
    out += "dump\n";
    return out;
}

std::uint64_t runKeyOf(std::uint64_t soakKey, long long n)
{
    // The product wraps modulo 2 to the 64th, and as the factor is odd, different n give different
    // seeds.
    Dice dice(soakKey + static_cast<std::uint64_t>(n) * 0xD1B54A32D192ED03ull);
    // Small enough for the replay tool's start line.
    return dice.next() >> 16;
}

Report soak(std::uint64_t soakKey, long long enemyTicks)
{
    Report report;
    for (long long n = 0; report.enemyTicks < enemyTicks; ++n) {
        // Each run gets only what is left of the budget, so the last one may be cut off in
        // mid-game. A budget of zero plays nothing.
        Run run(runKeyOf(soakKey, n), enemyTicks - report.enemyTicks);
        const Run::Outcome o = run.play();
        ++report.runs;
        report.enemyTicks += o.enemyTicks;
        report.events += o.events;
        report.typed += o.typed;
        report.infoReturns += o.infoReturns;
        report.quits += o.quit ? 1 : 0;
        report.stoppedOnTheWings += o.stoppedOnTheWings;
        report.endings[static_cast<int>(o.ending)] += 1;
        report.styles[static_cast<int>(o.style)] += 1;
        if (!o.failure.empty()) {
            report.failedRunKey = run.runKey();
            // The first number counts within this run, the second over the whole soak. After runs
            // of 500 and 300 events, a failure on the 20th event of the third gives 20 and 820.
            report.failedEvent = o.events;
            report.failedSoakEvent = report.events;
            report.failure = o.failure;
            report.script = run.script();
            break;
        }
        // Neither quit nor ended means that the tick budget ran out. A failed run has left the
        // loop before this and is not counted here.
        if (!o.quit && o.ending == Ending::None)
            ++report.unfinished;
    }
    return report;
}

std::string utf8(char32_t c)
{
    std::string out;
    const auto byte = [&](std::uint32_t b) { out.push_back(static_cast<char>(b)); };
    // The leading byte tells the length, and each further byte carries six bits. U+0151 takes the
    // two-byte branch: 0x151 >> 6 is 5, giving 0xC5, and the low six bits 0x11 give 0x91.
    const auto u = static_cast<std::uint32_t>(c);
    if (u < 0x80) {
        byte(u);
    } else if (u < 0x800) {
        byte(0xC0 | (u >> 6));
        byte(0x80 | (u & 0x3F));
    } else if (u < 0x10000) {
        byte(0xE0 | (u >> 12));
        byte(0x80 | ((u >> 6) & 0x3F));
        byte(0x80 | (u & 0x3F));
    } else {
        byte(0xF0 | (u >> 18));
        byte(0x80 | ((u >> 12) & 0x3F));
        byte(0x80 | ((u >> 6) & 0x3F));
        byte(0x80 | (u & 0x3F));
    }
    return out;
}

const char* endingName(Ending ending)
{
    // Without a default, a compiler that checks enum switches can point out an Ending that has no
    // name here.
    switch (ending) {
    case Ending::None:
        return "none";
    case Ending::ShotDown:
        return "shot down";
    case Ending::CityTaken:
        return "city taken";
    case Ending::Victory:
        return "victory";
    }
    return "?";
}

} // namespace zardavi::soak
