// An image for the big decoded background whose memory the kernel may back
// with huge pages. Touching 2.3 MB of fresh memory one 4 KiB page at a time
// took 9 ms here, most of the picture's share of start-up; in a huge page
// it takes 1 ms. Where the system gives no huge pages it is ordinary memory.
#pragma once

#include <QImage>

namespace zardavi {

// A null image when there is no memory for it.
QImage largePageImage(int width, int height, QImage::Format format);

} // namespace zardavi
