#include "app/WaylandProbe.h"

#include "shell/SystemError.h"
#include "text/Translatable.h"
#include "text/Translation.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zardavi {
namespace {

// Why a compositor was not used, in the player's language.
constexpr const char* kNotWayland = ZARDAVI_TEXT("WaylandProbe", "nem beszél Wayland nyelven");
constexpr const char* kClosed = ZARDAVI_TEXT("WaylandProbe", "bontotta a kapcsolatot");

// The wire format: each message is its object's id, then its size in bytes
// (header included) in the upper 16 bits and its opcode in the lower, then
// its arguments, all in the machine's own byte order. A string is its length
// with the closing zero, then its bytes padded to whole words.
constexpr std::uint32_t kDisplay = 1;
constexpr std::uint32_t kRegistry = 2;
constexpr std::uint32_t kFirstCallback = 3;
constexpr std::uint32_t kFirstOutput = 4;
constexpr std::uint32_t kSyncRequest = 0;
constexpr std::uint32_t kGetRegistryRequest = 1;
constexpr std::uint32_t kBindRequest = 0;
constexpr std::uint32_t kDoneEvent = 0;
constexpr std::uint32_t kDeleteIdEvent = 1;
constexpr std::uint32_t kGlobalEvent = 0;
constexpr std::uint32_t kScaleEvent = 3;
constexpr std::uint32_t kLongestMessage = 4096;
// The first version of wl_output that tells its scale; asking for no later
// one keeps the compositor from sending what the game does not read.
constexpr std::uint32_t kOutputVersion = 2;
// A compositor with more outputs than this is no desktop the probe
// believes; the scales of the first are enough.
constexpr std::size_t kMostOutputs = 64;

class Socket {
public:
    Socket()
        : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0))
    {
    }
    ~Socket()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

std::uint32_t header(std::size_t words, std::uint32_t opcode)
{
    return std::uint32_t(words * 4) << 16 | opcode;
}

struct Message {
    std::uint32_t object;
    std::uint32_t opcode;
    // The arguments, whole words.
    std::vector<std::uint32_t> body;
};

// A string argument at word AT of BODY, or nothing when it does not fit.
std::optional<std::string> stringAt(const std::vector<std::uint32_t>& body, std::size_t at)
{
    if (at >= body.size())
        return std::nullopt;
    const std::size_t length = body[at];
    if (length == 0 || (length + 3) / 4 > body.size() - at - 1)
        return std::nullopt;
    std::string text(length - 1, '\0');
    std::memcpy(text.data(), &body[at + 1], length - 1);
    return text;
}

// Appends TEXT as a string argument.
template <std::size_t Size>
void appendString(std::vector<std::uint32_t>& words, const char (&text)[Size])
{
    std::uint32_t padded[(Size + 3) / 4] = {};
    std::memcpy(padded, text, Size);
    words.push_back(std::uint32_t(Size));
    words.insert(words.end(), std::begin(padded), std::end(padded));
}

struct Global {
    std::uint32_t name;
    std::uint32_t version;
};

class Conversation {
public:
    Conversation(int fd, std::chrono::steady_clock::time_point until)
        : fd_(fd), until_(until)
    {
    }

    bool send(const std::vector<std::uint32_t>& words)
    {
        const auto size = ssize_t(words.size() * sizeof(std::uint32_t));
        return ::send(fd_, words.data(), std::size_t(size), MSG_NOSIGNAL) == size;
    }

    // Reads messages until CALLBACK's done, handing every other one to
    // EVENT, which says whether it is one a compositor may send. Empty when
    // the done came; else why not.
    template <class Event>
    std::string roundTrip(std::uint32_t callback, int timeoutMs, Event event)
    {
        for (;;) {
            while (received_.size() >= 8) {
                std::uint32_t head[2];
                std::memcpy(head, received_.data(), sizeof head);
                const std::uint32_t size = head[1] >> 16;
                if (size < 8 || size % 4 != 0 || size > kLongestMessage)
                    return translated("WaylandProbe", kNotWayland);
                if (received_.size() < size)
                    break;
                Message message{head[0], head[1] & 0xffff, std::vector<std::uint32_t>((size - 8) / 4)};
                // An empty body has no storage to copy to: memcpy takes no null.
                if (size > 8)
                    std::memcpy(message.body.data(), received_.data() + 8, size - 8);
                received_.erase(received_.begin(), received_.begin() + size);
                if (message.object == callback && message.opcode == kDoneEvent && message.body.size() == 1)
                    return "";
                const bool deleted = message.object == kDisplay && message.opcode == kDeleteIdEvent
                    && message.body.size() == 1;
                if (!deleted && !event(message))
                    return translated("WaylandProbe", kNotWayland);
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until_ - std::chrono::steady_clock::now())
                    .count();
            pollfd ready{fd_, POLLIN, 0};
            const int polled = left > 0 ? ::poll(&ready, 1, int(left)) : 0;
            if (polled < 0 && errno == EINTR)
                continue;
            if (polled <= 0)
                return withArguments(translated("WaylandProbe", "%1 ms alatt nem válaszolt"), {std::to_string(timeoutMs)});
            unsigned char buffer[1024];
            const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
            if (n < 0 && (errno == EINTR || errno == EAGAIN))
                continue;
            if (n < 0)
                return systemErrorText(errno);
            if (n == 0)
                return translated("WaylandProbe", "válasz nélkül bontotta a kapcsolatot");
            received_.insert(received_.end(), buffer, buffer + n);
        }
    }

private:
    int fd_;
    std::chrono::steady_clock::time_point until_;
    std::vector<unsigned char> received_;
};

} // namespace

WaylandAnswer askWayland(const std::string& path, int timeoutMs)
{
    const auto failed = [&path](const std::string& why) { return WaylandAnswer{false, path + ": " + why, 1}; };
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return failed(translated("WaylandProbe", "túl hosszú név egy foglalathoz"));
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const Socket socket;
    if (socket.get() < 0)
        return failed(systemErrorText(errno));
    // Without blocking: a compositor whose queue of new connections is full
    // is one that does not answer.
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return failed(errno == EAGAIN ? translated("WaylandProbe", "nem fogad új kapcsolatot") : systemErrorText(errno));
    Conversation conversation(socket.get(), std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs));

    // The globals, then a round trip: the compositor has announced them all
    // by its answer.
    if (!conversation.send({kDisplay, header(3, kGetRegistryRequest), kRegistry, kDisplay, header(3, kSyncRequest),
                            kFirstCallback}))
        return failed(translated("WaylandProbe", kClosed));
    std::vector<Global> outputs;
    const std::string listed = conversation.roundTrip(kFirstCallback, timeoutMs, [&outputs](const Message& m) {
        if (m.object != kRegistry)
            return false;
        if (m.opcode == kGlobalEvent) {
            const std::optional<std::string> interface = stringAt(m.body, 1);
            if (!interface)
                return false;
            if (*interface == "wl_output" && outputs.size() < kMostOutputs)
                outputs.push_back({m.body[0], m.body.back()});
        }
        return true;
    });
    if (!listed.empty())
        return failed(listed);
    if (outputs.empty())
        return {true, "", 1};

    // Each output bound sends its scale, if it has one other than 1, before
    // the answer to the round trip after the binding.
    std::vector<std::uint32_t> binds;
    std::uint32_t id = kFirstOutput;
    for (const Global& output : outputs) {
        // A bind is the global's name, then the interface, its version and
        // the new object's id; a version above the one announced is an
        // error that would end the connection.
        binds.insert(binds.end(), {kRegistry, header(9, kBindRequest), output.name});
        appendString(binds, "wl_output");
        binds.insert(binds.end(), {std::min(output.version, kOutputVersion), id++});
    }
    const std::uint32_t callback = id;
    binds.insert(binds.end(), {kDisplay, header(3, kSyncRequest), callback});
    if (!conversation.send(binds))
        return failed(translated("WaylandProbe", kClosed));
    int scale = 1;
    const std::string bound = conversation.roundTrip(callback, timeoutMs, [&scale, callback](const Message& m) {
        // A global added or removed meanwhile is no fault.
        if (m.object == kRegistry)
            return true;
        if (m.object < kFirstOutput || m.object >= callback)
            return false;
        if (m.opcode == kScaleEvent) {
            if (m.body.size() != 1)
                return false;
            scale = std::max(scale, int(std::int32_t(m.body[0])));
        }
        return true;
    });
    if (!bound.empty())
        return failed(bound);
    return {true, "", scale};
}

WaylandAnswer askSessionWayland()
{
    // As libwayland finds it.
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const std::string name = display && *display ? display : "wayland-0";
    if (name.front() == '/')
        return askWayland(name);
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime)
        return {false, name + ": XDG_RUNTIME_DIR is not set"};
    return askWayland(std::string(runtime) + "/" + name);
}

} // namespace zardavi
