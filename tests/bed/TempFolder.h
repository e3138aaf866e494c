// A folder of a test's own under /tmp, made afresh and removed with all it
// holds when the test is over.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include <stdlib.h>

namespace zardavi {

struct TempFolder {
    // `prefix`: the start of the folder's name, e.g. "zardavi-kept".
    explicit TempFolder(const std::string& prefix)
    {
        std::string name = "/tmp/" + prefix + ".XXXXXX";
        if (!::mkdtemp(name.data()))
            throw std::runtime_error("cannot make a folder for the test");
        path = name;
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string path;
};

} // namespace zardavi
