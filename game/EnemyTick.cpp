// The enemy tick: the heart of the game. It moves the enemy, runs its volleys,
// tests every collision, applies hits to both sides and decides the outcome.
// The steps run in a fixed order that the game's feel depends on, and a tick
// always runs to its end, even after the game has ended within it.
#include "game/Messages.h"
#include "game/Sprites.h"
#include "game/Unit1.h"

#include <initializer_list>
#include <string>

namespace zardavi {

namespace {

// How many enemy ticks a volley lasts.
constexpr int kVolleyTicks = 300;
// Below this the enemy is wholly out of the 768-pixel window.
constexpr int kWindowBottom = 768;

// Every ending stops the flight, the reload, the enemy and its explosion.
void stopGameTimers(TForm1& form)
{
    form.Timer1.setEnabled(false);
    form.Timer2.setEnabled(false);
    form.Timer3.setEnabled(false);
    form.Timer4.setEnabled(false);
}

// Both defeats: "GAME OVER" over their own message; the game stops and what
// took part in it disappears.
void endInDefeat(TForm1& form, const char* message, std::initializer_list<Picture*> hidden)
{
    form.Label5.setFontSize(kOutcomeSize);
    form.Label5.setText(kGameOver);
    form.Label8.setFontSize(kStatusSize);
    form.Label8.setText(message);
    stopGameTimers(form);
    for (Picture* p : hidden)
        p->hide();
}

} // namespace

void TForm1::Timer3Timer()
{
    random.restartFromCounter();

    Image3.setTop(Image3.top() + 1);

    // One of the rules' own mends (docs/rules.md): an enemy that slipped past
    // the city without firing there would sink for ever, beyond every ram,
    // missile and ending; it comes back as a new one.
    if (Image3.top() > kWindowBottom) {
        Image3.setTop(-72);
        Image3.setLeft(random.random(900) + 72);
    }

    if (state.EnemyFiring != 1) {
        Image11.setTop(Image3.top() + 32);
        Image11.setLeft(Image3.left() + 48);
        Image12.setTop(Image3.top() + 32);
        Image12.setLeft(Image3.left() + 10);
    }

    Timer3.setInterval(random.random(50) + 1);

    // The draw happens on every tick, firing or not, so that the random
    // stream does not depend on the volley state.
    const bool volleyStarts = random.random(100) == 0;
    if (volleyStarts || state.EnemyFiring == 1) {
        // A draw of 0 during a volley starts nothing new: no second shot.
        if (state.EnemyFiring != 1)
            cues_.cue(Cue::EnemyFired);
        state.EnemyFiring = 1;
        Image12.setTop(Image12.top() + 5);
        Image11.setTop(Image11.top() + 5);
        state.FireTicks += 1;

        if (cornerInHitBox(Image12, Image2))
            state.PlayerHit = 1;
        if (cornerInHitBox(Image11, Image2))
            state.PlayerHit = 1;

        // PlayerHit may also stand from a ram on an earlier tick.
        if (state.PlayerHit == 1) {
            place(Image17, Image2);
            state.Lives = state.Lives - 1;
            Label7.setText(std::to_string(state.Lives));
            state.PlayerHit = 0;
            park(Image12);
            park(Image11);
            Timer5.setEnabled(true);
            cues_.cue(Cue::PlayerHit);
        }

        // Both defeats may come on one tick; the city falls only once.
        bool defeated = false;
        if (state.Lives == 0) {
            endInDefeat(*this, kPlaneDestroyed, {&Image2, &Image3, &Image4, &Image5, &Image11, &Image12});
            defeated = true;
        }

        // The player's plane stays in view when the city falls.
        if (490 < Image3.top() && Image3.top() < 500) {
            endInDefeat(*this, kCityTaken, {&Image3, &Image4, &Image5, &Image11, &Image12});
            defeated = true;
        }
        if (defeated)
            cues_.cue(Cue::CityFallen);

        if (state.FireTicks == kVolleyTicks) {
            state.EnemyFiring = 0;
            state.FireTicks = 0;
        }
    }

    // A ram costs the player's life only on a later volley tick, through
    // PlayerHit, but destroys the enemy on this very tick.
    if (cornerInHitBox(Image2, Image3)) {
        state.EnemyHit = 1;
        state.PlayerHit = 1;
        state.Rammed = 1;
    }

    // Tested before this tick's hit is counted, so a tenth hit is noticed on
    // the next tick.
    if (state.Hits == 10) {
        Label12.setFontColour(kWhite);
        Label12.setText(kQuitHint);
        Label5.setFontSize(kOutcomeSize);
        Label5.setFontColour(kGreen);
        Label5.setText(kYouWon);
        Label8.setFontColour(kBlue);
        Label8.setFontSize(kStatusSize);
        Label8.setText(kCitySaved);
        stopGameTimers(*this);
        for (Component* c : std::initializer_list<Component*>{
                 &Image1, &Image2, &Image3, &Image4, &Image5, &Image6, &Image7, &Image8, &Image9,
                 &Image10, &Image11, &Image12, &Image13, &Image14, &Image15, &Image16, &Image17,
                 &Label1, &Label2, &Label3, &Label4, &Label6, &Label7, &Label9, &ProgressBar1})
            c->hide();
        cues_.cue(Cue::CitySaved);
    }

    // Missiles take part whether they fly or still hang under the wings.
    if (cornerInHitBox(Image4, Image3))
        state.EnemyHit = 1;
    if (cornerInHitBox(Image5, Image3))
        state.EnemyHit = 1;

    if (state.EnemyHit == 1) {
        place(Image10, Image3);
        state.EnemyBlastFrame = 0;
        Timer4.setEnabled(true);
        state.EnemyHit = 0;
        Timer1.setEnabled(false);
        if (state.Rammed == 0) {
            park(Image4);
            park(Image5);
        }
        Image3.setTop(-72);
        Image3.setLeft(random.random(900) + 72);
        state.Hits = state.Hits + 1;
        Label4.setText(std::to_string(state.Hits));
        if (state.Rammed == 1)
            state.Rammed = 0;
        cues_.cue(Cue::EnemyDestroyed);
    }
}

} // namespace zardavi
