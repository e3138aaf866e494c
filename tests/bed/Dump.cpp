// The replay tool's dump: the time, the game's state (game/StateText) and
// the two windows.
#include "tests/bed/ReplayBed.h"

#include "game/StateText.h"

#include <sstream>

namespace zardavi {

std::string ReplayBed::dump() const
{
    std::ostringstream out;
    out << "@ " << clock_.now() / 1000 << '\n';
    out << stateText(game());
    out << "Form3 " << int{infoShown()} << '\n';
    out << "Closed " << int{closed()} << '\n';
    out << "end\n";
    return out.str();
}

} // namespace zardavi
