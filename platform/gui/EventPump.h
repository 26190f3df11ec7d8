// Waiting without blocking: the programs wait for other applications (a
// copy, a paste) by serving their own events meanwhile, never by sleeping on
// the user-interface thread. Code called from these waits may run nested
// event loops (modal dialogs); the wait goes on when they return.
#pragma once

#include <functional>

namespace scrivona::gui {

// Serves events until `done` holds or `ms` milliseconds have passed; answers
// whether `done` held. `done` is asked at least every 10 ms.
bool pumpEventsUntil(const std::function<bool()>& done, int ms);

// Serves events for `ms` milliseconds.
void pumpEvents(int ms);

}  // namespace scrivona::gui
