/*
 * Turns SIGTERM, SIGHUP and SIGINT into calls on the Qt event loop. The handler writes each signal
 * number as one byte into a non-blocking pipe, and a socket notifier on the pipe's read end passes
 * each byte to the callback.
 */
#include "TerminationSignals.h"

#include <QObject>
#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>
#include <csignal>

namespace scrivona::gui {

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int sig) {
    const unsigned char byte = static_cast<unsigned char>(sig);
    // errno is saved and restored so that code interrupted by the signal still sees its own error
    // value.
    const int saved = errno;
    [[maybe_unused]] const ssize_t n = ::write(signalPipe[1], &byte, 1);
    errno = saved;
}

}  // namespace

bool handleTerminationSignals(QObject* context, std::function<void(int)> onSignal) {
    // Only the first call creates the pipe and installs the handlers; each later call adds only a
    // notifier and callback.
    if (signalPipe[0] < 0) {
        if (::pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return false;
        struct sigaction sa {};
        sa.sa_handler = onTerminationSignal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        for (int sig : {SIGTERM, SIGHUP, SIGINT})
            if (::sigaction(sig, &sa, nullptr) != 0) return false;
    }
    auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
    QObject::connect(notifier, &QSocketNotifier::activated, context, [onSignal = std::move(onSignal)] {
        unsigned char byte = 0;
        while (::read(signalPipe[0], &byte, 1) == 1) onSignal(byte);
    });
    return true;
}

}  // namespace scrivona::gui
