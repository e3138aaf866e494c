// What a test program holds from the C++ allocator, byte for byte: every
// operator new and delete of the program passes a count. Unlike the
// allocator's own figures (mallinfo2), which count the chunks its caches
// keep for reuse as in use, it depends on nothing but what the program
// holds, so the same play gives the same figure. Link it into one test
// program alone: it replaces the program's operator new.
#pragma once

#include <cstddef>

namespace zardavi::soak {

std::size_t heapInUse();

} // namespace zardavi::soak
