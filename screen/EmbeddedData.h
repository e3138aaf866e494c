// The bytes of a file embedded in the program (a Qt resource), read in place:
// stored uncompressed, they are the program's own mapped pages, and only
// what a decoder touches becomes resident.
#pragma once

#include <QByteArray>

namespace zardavi {

// Empty when the program has no such resource.
QByteArray embeddedBytes(const char* resource);

// Gives back to the system the memory of the program's pages that lie
// wholly within an embedded file, once it has been read: a picture decoded
// is not read again, and its compressed bytes need not stay resident beside
// it. Should they be read after all, they come again from the program's
// file, as on their first reading.
void letGoOfEmbedded(const char* resource);

} // namespace zardavi
