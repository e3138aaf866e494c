// Qt hands its X requests to the server when the event loop next waits. Work
// done between showing a window and that wait holds the window's map back by
// as long; sending the requests first lets the server map the window while
// the program is still busy.
#pragma once

namespace zardavi {

// Sends what Qt has queued for the X server now. Does nothing on any other
// platform.
void sendDisplayRequests();

} // namespace zardavi
