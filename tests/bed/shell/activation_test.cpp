// When the game window counts as activated.
#include "session/Activation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace zardavi {
namespace {

// The events are replayed on a fresh Activation, and activations is the total number of callback
// runs expected by the end, not the number caused by the last event.
struct ActivationCase {
    const char* name;
    std::function<void(Activation&)> events;
    int activations;
};

// The flag given to firstShown says whether the window started minimised. Then the first restore
// activates in place of the showing: firstShown(true) gives 0, the first restored() makes it 1,
// and a second leaves it at 1.
const ActivationCase kActivationCases[] = {
    {"FirstShowingActivates", [](Activation& a) { a.firstShown(false); }, 1},
    {"AnotherShowEventDoesNotActivateAgain",
     [](Activation& a) {
         a.firstShown(false);
         a.firstShown(false);
     },
     1},
    {"StartedMinimisedWaitsForTheFirstRestore", [](Activation& a) { a.firstShown(true); }, 0},
    {"StartedMinimisedActivatesOnFirstRestore",
     [](Activation& a) {
         a.firstShown(true);
         a.restored();
     },
     1},
    {"LaterRestoresDoNotActivate",
     [](Activation& a) {
         a.firstShown(true);
         a.restored();
         a.restored();
     },
     1},
    {"RestoringAfterANormalStartDoesNotActivate",
     [](Activation& a) {
         a.firstShown(false);
         a.restored();
     },
     1},
    {"EveryClosingOfTheInformationWindowActivates",
     [](Activation& a) {
         // One activation for the showing and one for each closing: 1 + 2 = 3.
         a.firstShown(false);
         a.infoWindowClosed();
         a.infoWindowClosed();
     },
     3},
};

class ActivationRules : public testing::TestWithParam<ActivationCase> {};

TEST_P(ActivationRules, RunFormActivateAsExpected)
{
    int runs = 0;
    // The callback counts into runs by reference, so runs is declared first and outlives the
    // activation.
    Activation activation([&] { ++runs; });
    GetParam().events(activation);
    EXPECT_EQ(runs, GetParam().activations);
}

INSTANTIATE_TEST_SUITE_P(Cases, ActivationRules, testing::ValuesIn(kActivationCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zardavi
