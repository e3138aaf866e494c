#include "desktop/EndingSignals.h"

#include <array>
#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace zardavi {

namespace {

constexpr std::array kEnding = {SIGTERM, SIGHUP, SIGINT};

// The pipe's two ends, for the handler, which can reach nothing else.
int signalPipe[2] = {-1, -1};

extern "C" void onEndingSignal(int number)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds a signal: the loop will end the game.
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

// Those ignored when the game started (nohup, a background job of a
// script) stay ignored: whoever started it asked for that.
std::array<bool, kEnding.size()> ignoredAtStart{};

void handleWith(void (*handler)(int))
{
    struct sigaction action{};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEnding.size(); ++i)
        if (!ignoredAtStart[i])
            ::sigaction(kEnding[i], &action, nullptr);
}

} // namespace

EndingSignals::EndingSignals(std::function<void()> end)
    : end_(std::move(end))
{
    std::signal(SIGXFSZ, SIG_IGN);
    if (::pipe2(signalPipe, O_NONBLOCK | O_CLOEXEC) != 0)
        return;
    for (std::size_t i = 0; i < kEnding.size(); ++i) {
        struct sigaction before{};
        ignoredAtStart[i] = ::sigaction(kEnding[i], nullptr, &before) == 0 && before.sa_handler == SIG_IGN;
    }
    notifier_ = std::make_unique<QSocketNotifier>(signalPipe[0], QSocketNotifier::Read);
    connect(notifier_.get(), &QSocketNotifier::activated, this, [this] { received(); });
    handleWith(onEndingSignal);
}

EndingSignals::~EndingSignals()
{
    if (!notifier_)
        return;
    handleWith(SIG_DFL);
    notifier_.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void EndingSignals::received()
{
    unsigned char bytes[16];
    while (::read(signalPipe[0], bytes, sizeof bytes) > 0) {
    }
    // Once is asked; should the closing hang, the next signal ends it.
    handleWith(SIG_DFL);
    notifier_->setEnabled(false);
    if (end_)
        end_();
}

} // namespace zardavi
