#include "exercise/pause.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

namespace {

Pause *g_pause = nullptr;

} // namespace

void EventLoopPause::wait(int tenMillisecondUnits)
{
    const qint64 duration = qint64{tenMillisecondUnits} * 10;
    QElapsedTimer clock;
    clock.start();
    // A command run inside the pause may take longer than the pause itself;
    // the pause then ends as soon as control comes back to it.
    while (clock.elapsed() <= duration) {
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        timer.start(static_cast<int>(duration - clock.elapsed() + 1));
        // Once the application is quitting no loop runs any more; waiting on
        // would only spin.
        if (loop.exec() != 0)
            return;
    }
}

Pause *installPause(Pause *pause)
{
    Pause *previous = g_pause;
    g_pause = pause;
    return previous;
}

void Bekle(int tenMillisecondUnits)
{
    static EventLoopPause eventLoopPause;
    (g_pause ? g_pause : &eventLoopPause)->wait(tenMillisecondUnits);
}
