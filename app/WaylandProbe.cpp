#include "app/WaylandProbe.h"

#include "shell/SystemError.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zardavi {
namespace {

// The wire format: each message is its object's id, then its size in bytes
// (header included) in the upper 16 bits and its opcode in the lower, then
// its arguments, all in the machine's own byte order.
constexpr std::uint32_t kDisplay = 1;
constexpr std::uint32_t kCallback = 2;
constexpr std::uint32_t kSyncRequest = 0;
constexpr std::uint32_t kDoneEvent = 0;
constexpr std::uint32_t kDeleteIdEvent = 1;
constexpr std::uint32_t kThreeWords = 12;
constexpr std::uint32_t kLongestMessage = 4096;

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

} // namespace

WaylandAnswer askWayland(const std::string& path, int timeoutMs)
{
    const auto failed = [&path](const std::string& why) { return WaylandAnswer{false, path + ": " + why}; };
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return failed("the name is too long for a socket");
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const Socket socket;
    if (socket.get() < 0)
        return failed(systemErrorText(errno));
    // Without blocking: a compositor whose queue of new connections is full
    // is one that does not answer.
    if (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
        return failed(errno == EAGAIN ? "takes no new connection" : systemErrorText(errno));

    const std::uint32_t sync[] = {kDisplay, kThreeWords << 16 | kSyncRequest, kCallback};
    if (::send(socket.get(), sync, sizeof sync, MSG_NOSIGNAL) != ssize_t(sizeof sync))
        return failed("closed the connection");

    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    std::vector<unsigned char> received;
    for (;;) {
        // Whole messages first: the callback's done is the answer; the
        // display's deletion of the callback's id may come with it.
        while (received.size() >= 8) {
            std::uint32_t header[2];
            std::memcpy(header, received.data(), sizeof header);
            const std::uint32_t size = header[1] >> 16;
            const std::uint32_t opcode = header[1] & 0xffff;
            if (size < 8 || size % 4 != 0 || size > kLongestMessage)
                return failed("does not speak Wayland");
            if (received.size() < size)
                break;
            if (header[0] == kCallback && opcode == kDoneEvent && size == kThreeWords)
                return {true, ""};
            if (!(header[0] == kDisplay && opcode == kDeleteIdEvent && size == kThreeWords))
                return failed("does not speak Wayland");
            received.erase(received.begin(), received.begin() + size);
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
        pollfd ready{socket.get(), POLLIN, 0};
        const int polled = left > 0 ? ::poll(&ready, 1, int(left)) : 0;
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return failed("did not answer within " + std::to_string(timeoutMs) + " ms");
        unsigned char buffer[256];
        const ssize_t n = ::recv(socket.get(), buffer, sizeof buffer, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n < 0)
            return failed(systemErrorText(errno));
        if (n == 0)
            return failed("closed the connection without answering");
        received.insert(received.end(), buffer, buffer + n);
    }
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
