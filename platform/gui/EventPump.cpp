#include "EventPump.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>

namespace scrivona::gui {

bool pumpEventsUntil(const std::function<bool()>& done, int ms) {
    const QDeadlineTimer deadline(std::max(ms, 0));
    for (;;) {
        if (done && done()) return true;
        if (deadline.hasExpired()) return false;
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(std::clamp<qint64>(deadline.remainingTime(), 1, 10)), &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
}

void pumpEvents(int ms) { pumpEventsUntil(nullptr, ms); }

}  // namespace scrivona::gui
