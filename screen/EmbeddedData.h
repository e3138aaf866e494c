// The bytes of a file embedded in the program (a Qt resource), read in place:
// stored uncompressed, they are the program's own mapped pages, and only
// what a decoder touches becomes resident.
#pragma once

#include <QByteArray>

namespace zardavi {

// Empty when the program has no such resource.
QByteArray embeddedBytes(const char* resource);

} // namespace zardavi
