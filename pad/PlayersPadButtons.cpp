/*
 * Translates the button names in the settings into the PadSample members that PadControls tests.
 */
#include "pad/PlayersPadButtons.h"

#include <string_view>

namespace zardavi {

PadButtons padButtonsFor(const Settings& settings)
{
    auto buttons = [&](PadAction action) {
        std::vector<PadButtons::Button> found;
        for (const std::string& name : settings.buttonsOf(action)) {
            for (const auto& [known, button] : kPadButtonNames) {
                // Compared by text; a name not in the table adds nothing, so a list can end up
                // empty.
                if (name == std::string_view(known))
                    found.push_back(button);
            }
        }
        return found;
    };
    return {buttons(PadAction::Launch), buttons(PadAction::Pause), buttons(PadAction::Info)};
}

} // namespace zardavi
