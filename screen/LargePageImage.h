// An image for the big decoded background whose memory the kernel may back
// with huge pages: touching that much fresh memory one 4 KiB page at a time
// is most of the picture's share of start-up, and a few huge pages take a
// fraction of it (docs/performance.md has the figures). Where the system
// gives no huge pages it is ordinary memory.
#pragma once

#include <QImage>

namespace zardavi {

// A null image when there is no memory for it.
QImage largePageImage(int width, int height, QImage::Format format);

} // namespace zardavi
