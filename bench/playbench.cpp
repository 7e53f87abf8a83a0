// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs a real three-line playback in the main window under the offscreen
// platform and reports the process CPU time spent while pausing and how long
// each pause really lasted.
#include "app/frmmain.h"
#include "app/platform.h"
#include "exercise/eventlooppause.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

#include <cstdio>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/resource.h>
#endif

namespace {

// User plus system time of the whole process, every thread, in milliseconds.
double processCpuMs()
{
#ifdef _WIN32
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto ms = [](const FILETIME &t) {
        return (ULONGLONG{t.dwHighDateTime} << 32 | t.dwLowDateTime) / 1e4; // 100 ns units
    };
    return ms(kernel) + ms(user);
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval &t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
#endif
}

// The real event-loop pause, timed from outside.
class TimedPause : public Pause {
public:
    void wait(int units) override
    {
        const double cpuBefore = processCpuMs();
        QElapsedTimer clock;
        clock.start();
        m_real.wait(units);
        waitsNs.push_back(clock.nsecsElapsed());
        cpuMs += processCpuMs() - cpuBefore;
    }

    std::vector<qint64> waitsNs;
    double cpuMs = 0;

private:
    EventLoopPause m_real;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    zorvik::switchOffDpiScaling();
    QApplication application(argc, argv);
    zorvik::paintOnOneThread();

    TfrmMain frmMain;
    frmMain.show();
    frmMain.lSayilar->setPlainText(QStringLiteral("1\n2\n3\n"));

    TimedPause pause;
    frmMain.setPause(&pause);
    int status = 0;
    // Started from the running event loop, as a click would be.
    QTimer::singleShot(0, &frmMain, [&] {
        const double cpuBefore = processCpuMs();
        QElapsedTimer clock;
        clock.start();
        frmMain.btOynat->click();
        const double wallMs = clock.nsecsElapsed() / 1e6;
        const double cpuMs = processCpuMs() - cpuBefore;

        double pausedMs = 0;
        for (qint64 ns : pause.waitsNs)
            pausedMs += ns / 1e6;
        std::printf("playback: %.1f ms wall, %.1f ms CPU (%.2f %% of one core)\n",
                    wallMs, cpuMs, 100 * cpuMs / wallMs);
        std::printf("pauses:   %.1f ms wall, %.1f ms CPU (%.2f %% of one core; target < 1 %%)\n",
                    pausedMs, pause.cpuMs, pausedMs > 0 ? 100 * pause.cpuMs / pausedMs : 0.0);
        bool inTarget = pause.waitsNs.size() == 3 && pause.cpuMs < pausedMs / 100;
        for (std::size_t i = 0; i < pause.waitsNs.size(); ++i) {
            const double ms = pause.waitsNs[i] / 1e6;
            const bool ok = ms > 2000 && ms <= 2030;
            inTarget = inTarget && ok;
            std::printf("pause %zu:  %.2f ms%s\n", i + 1, ms, ok ? "" : "  (outside 2000 < t <= 2030)");
        }
        std::printf("%s\n", inTarget ? "within target" : "OVER TARGET");
        status = inTarget ? 0 : 1;
        frmMain.setPause(nullptr);
        application.quit();
    });
    application.exec();
    return status;
}
