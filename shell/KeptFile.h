// The files the game keeps between runs (the mute switch now; later the best
// results, the replays and the settings), read and written one way: nothing
// the player had is lost to a full disk or a crash, and nothing odd found
// where a file should be can hang the game or be destroyed by it.
//
// Reading takes only a regular file, after following symbolic links. A FIFO,
// a device, a socket, a folder or a loop of links is refused before it is
// ever opened (and what is opened is opened without blocking and looked at
// again), so a FIFO without a writer cannot hold the game at its start.
//
// Writing goes to a temporary file beside the file that it replaces, and
// only once every write, the fsync and the close have succeeded is it
// renamed over the old one: a full disk, a crash or a kill at any moment
// leaves either the old file whole or the new one whole. Only a regular
// file is ever replaced.
//
// A symbolic link to a regular file is kept as a link: the file it points at
// is the one replaced, in that file's own folder. Whoever linked the file
// into place (a dotfiles repository, say) linked it on purpose, and a save
// that silently put a copy in place of the link would cut it off from the
// file it was meant to be. A link to anything else, or to nothing, is
// refused and left as it is.
//
// A temporary file is named ".NAME.saving-XXXXXX" beside the file NAME. One
// left by a run that was killed before its rename is removed by the next
// read or save of NAME, once it is an hour old and no process holds it: a
// save in progress (in another instance of the game, say) holds a lock on
// its temporary file for as long as it writes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zardavi {

struct KeptContents {
    enum class Found {
        // No file there (nor a dangling link): nothing was ever kept.
        Nothing,
        // The whole file, in bytes.
        Contents,
        // Longer than the reader allows: not a file the game wrote.
        TooLong,
        // Not a regular file, or it cannot be read: see problem.
        Unreadable,
    };
    Found found = Found::Nothing;
    std::string bytes;
    // For TooLong and Unreadable: why, in a few words of the player's
    // language with the system's own reason.
    std::string problem;
};

// Reads the file at PATH if it holds at most MAX_BYTES.
KeptContents readKeptFile(const std::string& path, std::size_t maxBytes);

// Replaces the file at PATH with BYTES, making its folder if need be. Gives
// nothing on success; on failure why, in a few words of the player's
// language with the system's own reason, and the file stays as it was.
std::optional<std::string> keepFile(const std::string& path, std::string_view bytes);

// How old a temporary file must be before a later run takes it for one
// left behind, in seconds.
inline constexpr long kStaleTemporaryAge = 3600;

} // namespace zardavi
