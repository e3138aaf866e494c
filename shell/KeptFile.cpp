#include "shell/KeptFile.h"

#include "shell/SystemError.h"
#include "text/Translatable.h"
#include "text/Translation.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <random>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zardavi {
namespace {

constexpr std::string_view kTemporaryMark = ".saving-";
constexpr std::size_t kTemporaryRandomLength = 6;

// Closed however the function that opened it ends; a close whose failure
// matters is made with close().
class Descriptor {
public:
    explicit Descriptor(int fd)
        : fd_(fd)
    {
    }
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Whether the close succeeded: on some file systems that is when a
    // write is found not to have fitted.
    bool close()
    {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// A text of this file's in the player's language, with its arguments.
std::string said(const char* source, std::initializer_list<std::string_view> arguments = {})
{
    return withArguments(translated("KeptFile", source), arguments);
}

std::string cannotFollow(int error)
{
    return said(ZARDAVI_TEXT("KeptFile", "a link nem követhető: %1"), {systemErrorText(error)});
}

std::string kindOf(mode_t mode)
{
    return said(S_ISDIR(mode)                     ? ZARDAVI_TEXT("KeptFile", "mappa")
                : S_ISFIFO(mode)                  ? ZARDAVI_TEXT("KeptFile", "FIFO")
                : S_ISCHR(mode) || S_ISBLK(mode) ? ZARDAVI_TEXT("KeptFile", "eszköz")
                : S_ISSOCK(mode)                  ? ZARDAVI_TEXT("KeptFile", "foglalat")
                                                  : ZARDAVI_TEXT("KeptFile", "valami más"));
}

std::string notRegular(mode_t mode)
{
    return said(ZARDAVI_TEXT("KeptFile", "nem közönséges fájl, hanem %1"), {kindOf(mode)});
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool isTemporaryOf(std::string_view entry, const std::string& name)
{
    const std::string prefix = "." + name + std::string(kTemporaryMark);
    if (entry.size() != prefix.size() + kTemporaryRandomLength || entry.substr(0, prefix.size()) != prefix)
        return false;
    for (const char c : entry.substr(prefix.size()))
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

std::string temporaryName(const std::string& name)
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // Only unlikely to repeat, not secret: the file is made with O_EXCL,
    // and a name that is taken is drawn again.
    thread_local std::minstd_rand draw(static_cast<unsigned>(std::time(nullptr)) ^ static_cast<unsigned>(::getpid()));
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string temporary = "." + name + std::string(kTemporaryMark);
    for (std::size_t i = 0; i < kTemporaryRandomLength; ++i)
        temporary += kAlphabet[pick(draw)];
    return temporary;
}

// Takes away a temporary file of ours that a killed run left: old, and held
// by no one. A save in progress holds its lock; the age covers the moment
// between its making the file and taking the lock.
void removeIfLeftBehind(int folder, const char* entry)
{
    // Looked at before it is opened, as anything of that name could be
    // there; and again once open, in case it was replaced meanwhile.
    struct stat named{};
    if (::fstatat(folder, entry, &named, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(named.st_mode)
        || named.st_uid != ::geteuid() || std::time(nullptr) - named.st_mtime < kStaleTemporaryAge)
        return;
    const Descriptor file(::openat(folder, entry, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat opened{};
    if (!file.valid() || ::fstat(file.get(), &opened) != 0 || opened.st_ino != named.st_ino
        || opened.st_dev != named.st_dev)
        return;
    if (::flock(file.get(), LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folder, entry, 0);
}

// Best effort, and silent: what is left is only litter.
void removeLeftTemporaries(const std::string& folder, const std::string& name)
{
    DIR* listing = ::opendir(folder.c_str());
    if (!listing)
        return;
    std::vector<std::string> found;
    while (const dirent* entry = ::readdir(listing))
        if (isTemporaryOf(entry->d_name, name))
            found.emplace_back(entry->d_name);
    for (const std::string& entry : found)
        removeIfLeftBehind(::dirfd(listing), entry.c_str());
    ::closedir(listing);
}

// Where saving PATH puts its file: PATH itself, or the regular file a link
// there points at. With the mode of the file it replaces, if there is one.
struct Place {
    std::string file;
    bool replaces = false;
    mode_t mode = 0;
    std::string problem;
};

Place placeOf(const std::string& path)
{
    Place place;
    place.file = path;
    struct stat status{};
    if (::lstat(path.c_str(), &status) != 0) {
        // No file yet; a folder on the way that is not one is told when the
        // folders are made.
        if (errno != ENOENT && errno != ENOTDIR)
            place.problem = said(ZARDAVI_TEXT("KeptFile", "nem nézhető meg: %1"), {systemErrorText(errno)});
        return place;
    }
    if (S_ISLNK(status.st_mode)) {
        if (::stat(path.c_str(), &status) != 0) {
            place.problem = errno == ENOENT ? said(ZARDAVI_TEXT("KeptFile", "semmire sem mutató szimbolikus link"))
                                            : cannotFollow(errno);
            return place;
        }
        if (!S_ISREG(status.st_mode)) {
            place.problem = said(ZARDAVI_TEXT("KeptFile", "a szimbolikus link nem közönséges fájlra mutat, hanem: %1"),
                                 {kindOf(status.st_mode)});
            return place;
        }
        char* resolved = ::realpath(path.c_str(), nullptr);
        if (!resolved) {
            place.problem = cannotFollow(errno);
            return place;
        }
        place.file = resolved;
        std::free(resolved);
    } else if (!S_ISREG(status.st_mode)) {
        place.problem = notRegular(status.st_mode);
        return place;
    }
    place.replaces = true;
    place.mode = status.st_mode & 07777;
    return place;
}

std::optional<std::string> makeFolders(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
        const std::string part = folder.substr(0, slash);
        if (::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST)
            return said(ZARDAVI_TEXT("KeptFile", "a(z) %1 mappa nem hozható létre: %2"), {part, systemErrorText(errno)});
        if (slash == std::string::npos)
            return std::nullopt;
    }
}

bool writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written == 0)
            errno = ENOSPC;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

KeptContents readKeptFile(const std::string& path, std::size_t maxBytes)
{
    KeptContents kept;
    if (const Place place = placeOf(path); place.problem.empty())
        removeLeftTemporaries(folderOf(place.file), nameOf(place.file));

    // Looked at before it is opened: opening a FIFO can block, and opening
    // a device can do something.
    struct stat status{};
    if (::stat(path.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            kept.found = KeptContents::Found::Unreadable;
            kept.problem = systemErrorText(errno);
        }
        return kept;
    }
    kept.found = KeptContents::Found::Unreadable;
    if (!S_ISREG(status.st_mode)) {
        kept.problem = notRegular(status.st_mode);
        return kept;
    }
    // It may have been replaced since: opened without blocking, and looked
    // at again.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.valid() || ::fstat(file.get(), &status) != 0) {
        kept.problem = systemErrorText(errno);
        return kept;
    }
    if (!S_ISREG(status.st_mode)) {
        kept.problem = notRegular(status.st_mode);
        return kept;
    }
    // One byte more than allowed tells a file that is too long.
    std::string bytes(maxBytes + 1, '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            kept.problem = systemErrorText(errno);
            return kept;
        }
        if (n == 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    if (got > maxBytes) {
        kept.found = KeptContents::Found::TooLong;
        kept.problem = said(ZARDAVI_TEXT("KeptFile", "hosszabb %1 bájtnál"), {std::to_string(maxBytes)});
        return kept;
    }
    bytes.resize(got);
    kept.found = KeptContents::Found::Contents;
    kept.bytes = std::move(bytes);
    return kept;
}

std::optional<std::string> keepFile(const std::string& path, std::string_view bytes)
{
    const Place place = placeOf(path);
    if (!place.problem.empty())
        return place.problem;
    const std::string folder = folderOf(place.file);
    const std::string name = nameOf(place.file);
    if (auto problem = makeFolders(folder))
        return problem;
    removeLeftTemporaries(folder, name);

    std::string temporary;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        temporary = folder + "/" + temporaryName(name);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && (errno != EEXIST || attempt == 100))
            return said(ZARDAVI_TEXT("KeptFile", "nem hozható létre új fájl itt: %1: %2"), {folder, systemErrorText(errno)});
    }
    Descriptor file(fd);
    // Held until the file is closed: tells a later run's clean-up that the
    // file is being written.
    ::flock(file.get(), LOCK_EX | LOCK_NB);
    // The file replaced keeps its permissions. Should they not take, the new
    // file has the usual ones: the setting is still saved.
    if (place.replaces)
        ::fchmod(file.get(), place.mode);

    auto failed = [&temporary](const char* step) {
        const std::string problem = said(step) + ": " + systemErrorText(errno);
        ::unlink(temporary.c_str());
        return problem;
    };
    if (!writeAll(file.get(), bytes))
        return failed(ZARDAVI_TEXT("KeptFile", "nem írható"));
    const char* const notOnDisk = ZARDAVI_TEXT("KeptFile", "nem írható ki a lemezre");
    if (::fsync(file.get()) != 0)
        return failed(notOnDisk);
    if (!file.close())
        return failed(notOnDisk);
    if (::rename(temporary.c_str(), place.file.c_str()) != 0)
        return failed(ZARDAVI_TEXT("KeptFile", "az új fájl nem tehető a helyére"));
    // The rename itself on the disk, as far as the file system allows.
    if (const Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); directory.valid())
        ::fsync(directory.get());
    return std::nullopt;
}

} // namespace zardavi
