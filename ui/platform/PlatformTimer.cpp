#include "ui/platform/PlatformTimer.h"

#include <QCoreApplication>
#include <QTimer>

#include <map>
#include <memory>

namespace platform {
namespace {

std::map<TimerId, std::unique_ptr<QTimer>>& timers() {
    static std::map<TimerId, std::unique_ptr<QTimer>> all;
    return all;
}

TimerId lastId = 0;

}  // namespace

TimerId startTimer(int milliseconds, std::function<void()> callback) {
    auto timer = std::make_unique<QTimer>();
    timer->setInterval(milliseconds < 0 ? 0 : milliseconds);
    QObject::connect(timer.get(), &QTimer::timeout, [callback = std::move(callback)] { callback(); });
    timer->start();
    const TimerId id = ++lastId;
    timers().emplace(id, std::move(timer));
    return id;
}

void stopTimer(TimerId timer) {
    auto found = timers().find(timer);
    if (found == timers().end()) return;
    found->second->stop();
    // The callback may be the one stopping itself: the timer goes once Qt is done with it.
    found->second.release()->deleteLater();
    timers().erase(found);
}

}  // namespace platform
