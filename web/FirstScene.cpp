// Writes, as an ES module, the scene a game shows at its start, run by node
// when the page is built: the page draws it as its first frame while its
// WebAssembly still compiles and the kept files are read. The rules are
// the same C++ as the game's. Only the enemy's place (and its bullets',
// which wait on it) is drawn by lot at each start: they wait above the
// scene, showing at most a row of pixels, and the first frame leaves them
// out rather than show them where the game will not have them.
//   zardavi-first-scene OUTPUT.js
#include "web/PageGame.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

constexpr std::array kPlacedByLot{"Image3", "Image11", "Image12"};

// The scene's lines with those placed by lot hidden: a line is "ORDER NAME
// SHOWN ...".
std::string withoutWhatIsPlacedByLot(const std::string& lines)
{
    std::istringstream in(lines);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        const auto name = line.find(' ') + 1;
        const auto shown = line.find(' ', name) + 1;
        for (const std::string_view placed : kPlacedByLot) {
            if (line.compare(name, shown - 1 - name, placed) == 0)
                line[shown] = '0';
        }
        out += line + '\n';
    }
    return out;
}

std::string javaScriptString(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: zardavi-first-scene OUTPUT.js\n";
        return 2;
    }
    // A folder that holds nothing: a game on its defaults, kept nowhere.
    const zardavi::PageGame game(0, 1, "/zardavi-first-scene-keeps-nothing");
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// The scene at a game's start, made by zardavi-first-scene.\n"
        << "export const firstScene = " << javaScriptString(withoutWhatIsPlacedByLot(game.wholeScene())) << ";\n";
    out.close();
    if (!out) {
        std::cerr << argv[1] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
