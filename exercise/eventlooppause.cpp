// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise/eventlooppause.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

void Bekle(int tenMillisecondUnits)
{
    // Sleeps in a nested event loop until a timer ends it: no busy waiting.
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
