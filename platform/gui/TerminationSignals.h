// Ends a Qt program in order when the session or the user sends SIGTERM,
// SIGHUP or SIGINT: the handler only writes to a pipe, and the event loop
// runs `onSignal` (which normally marks the program as closing and quits),
// so that windows save their settings and objects are destroyed as usual.
#pragma once

#include <functional>

class QObject;

namespace scrivona::gui {

// Installs the handlers once per process; `onSignal` runs on the thread of
// `context` (the user-interface thread) each time one of the signals arrives.
// Returns false when the handlers could not be installed.
bool handleTerminationSignals(QObject* context, std::function<void(int signal)> onSignal);

}  // namespace scrivona::gui
