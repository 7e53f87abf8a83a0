// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows as an X11 window manager treats them. Each check starts its own
// X server (Xvfb, on a free display) with openbox, runs a program on it and
// reads what the window manager made of its windows with xprop and xwininfo.
// Where these tools are missing the checks are skipped.
#include "app/frmmain.h"
#include "app/frmmesajbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

const char kStepWindowMode[] = "--show-step-windows";
const char kScreenMode[] = "--print-screen";

// An X server of our own with openbox on it; both end with the object.
class PrivateDisplay {
public:
    PrivateDisplay()
    {
        for (const char *tool : {"Xvfb", "openbox", "xprop", "xwininfo"}) {
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                missing += QLatin1Char(' ') + QString::fromLatin1(tool);
        }
        if (!missing.isEmpty()) {
            missing = QStringLiteral("needs") + missing
                + QStringLiteral(" (Debian: xvfb openbox x11-utils)");
            return;
        }
        // The server writes the number of the display it found free.
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"),
                        QStringLiteral("-screen"), QStringLiteral("0"),
                        QStringLiteral("1600x1000x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        QDeadlineTimer deadline(20000);
        while (!m_server.canReadLine() && !deadline.hasExpired()
               && m_server.state() != QProcess::NotRunning)
            m_server.waitForReadyRead(200);
        const QByteArray number = m_server.readLine().trimmed();
        if (number.isEmpty()) {
            missing = QStringLiteral("Xvfb did not start");
            return;
        }
        name = QLatin1Char(':') + QString::fromLatin1(number);

        QProcessEnvironment env = environment();
        // No user settings of openbox: its own defaults.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path());
        m_manager.setProcessEnvironment(env);
        m_manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        deadline.setRemainingTime(20000);
        while (!run(QStringLiteral("xprop"),
                    {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")})
                    .contains("window id")) {
            if (deadline.hasExpired() || m_manager.state() == QProcess::NotRunning) {
                missing = QStringLiteral("openbox did not start");
                return;
            }
            QThread::msleep(100);
        }
    }

    ~PrivateDisplay()
    {
        for (QProcess *process : {&m_manager, &m_server}) {
            if (process->state() != QProcess::NotRunning) {
                process->terminate();
                if (!process->waitForFinished(5000)) {
                    process->kill();
                    process->waitForFinished(5000);
                }
            }
        }
    }

    // An environment for a Qt program on this display, with no scaling asked
    // for from outside.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *variable : {"WAYLAND_DISPLAY", "QT_ENABLE_HIGHDPI_SCALING",
                                     "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                                     "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"})
            env.remove(QString::fromLatin1(variable));
        env.insert(QStringLiteral("DISPLAY"), name);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return env;
    }

    // What an X tool prints.
    QByteArray run(const QString &tool, const QStringList &arguments) const
    {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(tool, arguments);
        process.waitForFinished(10000);
        return process.readAllStandardOutput();
    }

    QByteArray properties(const QByteArray &window, const QStringList &names) const
    {
        return run(QStringLiteral("xprop"),
                   QStringList{QStringLiteral("-id"), QString::fromLatin1(window)} + names);
    }

    QString missing; // why the display cannot be used
    QString name;    // ":N"

private:
    QProcess m_server;
    QProcess m_manager;
    QTemporaryDir m_home;
};

// A number after "label" in the output of xwininfo, or -1.
int field(const QByteArray &text, const char *label)
{
    const QRegularExpression pattern(QString::fromLatin1(label)
                                     + QStringLiteral(R"(:\s*(-?\d+))"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The numbers of a CARDINAL or hint property as xprop prints them.
QList<uint> numbers(const QByteArray &text, const char *property)
{
    QList<uint> values;
    for (const QByteArray &line : text.split('\n')) {
        if (!line.startsWith(property))
            continue;
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            break;
        for (const QByteArray &item : line.mid(equals + 1).split(','))
            values.append(item.trimmed().toUInt(nullptr, 0));
    }
    return values;
}

// Waits until the window manager has framed the window and it is on the
// screen.
bool waitUntilManaged(const PrivateDisplay &display, const QByteArray &window)
{
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        const QByteArray info =
            display.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::fromLatin1(window)});
        if (info.contains("IsViewable")
            && numbers(display.properties(window, {QStringLiteral("_NET_FRAME_EXTENTS")}),
                       "_NET_FRAME_EXTENTS")
                       .size() == 4)
            return true;
        QThread::msleep(100);
    }
    return false;
}

// The id of the top-level window with this title, once there is one.
QByteArray waitForWindow(const PrivateDisplay &display, const QString &title)
{
    const QRegularExpression pattern(QStringLiteral(R"(^\s*(0x[0-9a-f]+) ")")
                                     + QRegularExpression::escape(title) + QStringLiteral("\":"),
                                     QRegularExpression::MultilineOption);
    QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        const QString tree = QString::fromUtf8(display.run(
            QStringLiteral("xwininfo"), {QStringLiteral("-root"), QStringLiteral("-tree")}));
        const QRegularExpressionMatch match = pattern.match(tree);
        if (match.hasMatch() && waitUntilManaged(display, match.captured(1).toLatin1()))
            return match.captured(1).toLatin1();
        QThread::msleep(100);
    }
    return {};
}

void stopProcess(QProcess &process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

// Child mode: the real main window in step mode with two lines, so that the
// step window is shown twice. Each show prints the window's id; a file named
// "next" in the folder given presses "Devam".
int showStepWindows(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QDir folder(QString::fromLocal8Bit(argv[2]));
    TfrmMain window;
    window.show();
    TfrmMesajBox *box = window.frmMesajBox;

    struct ShowReporter : QObject {
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Show) {
                std::printf("shown 0x%llx\n",
                            static_cast<unsigned long long>(
                                static_cast<QWidget *>(watched)->winId()));
                std::fflush(stdout);
            }
            return false;
        }
    } reporter;
    box->installEventFilter(&reporter);

    QTimer next;
    QObject::connect(&next, &QTimer::timeout, [&] {
        if (folder.exists(QStringLiteral("next")) && box->isVisible()) {
            folder.remove(QStringLiteral("next"));
            box->btDevam->click();
        }
    });
    next.start(50);

    window.chkSor->setChecked(true);
    window.lSayilar->setPlainText(QStringLiteral("5\n7"));
    QTimer::singleShot(0, window.btSonucGoster, &QPushButton::click);
    return application.exec();
}

// Child mode: how the screen looks to a Qt program that leaves scaling on.
int printScreen(int argc, char *argv[])
{
    QApplication application(argc, argv);
    const QScreen *screen = QGuiApplication::primaryScreen();
    std::printf("%g\n", screen->devicePixelRatio());
    return 0;
}

} // namespace

class TestWindowManager : public QObject {
    Q_OBJECT

private slots:
    void stepWindowHasOnlyACloseButton();
    void mainWindowKeepsItsPixelsAt120Dpi();
};

void TestWindowManager::stepWindowHasOnlyACloseButton()
{
    PrivateDisplay display;
    if (!display.missing.isEmpty())
        QSKIP(qPrintable(display.missing));
    QTemporaryDir folder;
    QProcess program;
    program.setProcessEnvironment(display.environment());
    program.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kStepWindowMode), folder.path()});
    const auto stop = qScopeGuard([&] { stopProcess(program); });

    // The second show checks that the window keeps its kind when shown again.
    for (int show = 1; show <= 2; ++show) {
        QDeadlineTimer deadline(20000);
        while (!program.canReadLine() && !deadline.hasExpired())
            program.waitForReadyRead(200);
        const QByteArray line = program.readLine().trimmed();
        QVERIFY2(line.startsWith("shown "), line.constData());
        const QByteArray window = line.mid(6);
        QVERIFY2(waitUntilManaged(display, window), window.constData());

        const QByteArray hints = display.properties(
            window, {QStringLiteral("_NET_WM_ALLOWED_ACTIONS"), QStringLiteral("WM_NORMAL_HINTS"),
                     QStringLiteral("_MOTIF_WM_HINTS"), QStringLiteral("_NET_FRAME_EXTENTS")});
        // What the window manager lets the learner do with the window.
        QVERIFY2(hints.contains("_NET_WM_ACTION_CLOSE"), hints.constData());
        QVERIFY2(hints.contains("_NET_WM_ACTION_MOVE"), hints.constData());
        for (const char *action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                   "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE",
                                   "_NET_WM_ACTION_FULLSCREEN"})
            QVERIFY2(!hints.contains(action), action);
        // Not resizable: the smallest and the largest size are its size.
        QVERIFY2(hints.contains("program specified minimum size: 371 by 114"), hints.constData());
        QVERIFY2(hints.contains("program specified maximum size: 371 by 114"), hints.constData());
        // Motif hints, for window managers that go by them: no minimise or
        // maximise function or button.
        const QList<uint> motif = numbers(hints, "_MOTIF_WM_HINTS");
        QCOMPARE(motif.size(), 5);
        const uint flags = motif[0], functions = motif[1], decorations = motif[2];
        if (flags & 1u) {
            QCOMPARE(functions & 1u, 0u); // "all"
            QCOMPARE(functions & (8u | 16u), 0u);
            QVERIFY(functions & 32u); // close
        }
        if (flags & 2u) {
            QCOMPARE(decorations & 1u, 0u); // "all"
            QCOMPARE(decorations & (32u | 64u), 0u);
        }
        // Its outer top-left corner stays at (10, 10) on the screen.
        const QList<uint> frame = numbers(hints, "_NET_FRAME_EXTENTS"); // left right top bottom
        QCOMPARE(frame.size(), 4);
        const QByteArray info = display.run(QStringLiteral("xwininfo"),
                                            {QStringLiteral("-id"), QString::fromLatin1(window)});
        QCOMPARE(field(info, "Absolute upper-left X") - int(frame[0]), 10);
        QCOMPARE(field(info, "Absolute upper-left Y") - int(frame[2]), 10);

        QFile next(QDir(folder.path()).filePath(QStringLiteral("next")));
        QVERIFY(next.open(QIODevice::WriteOnly));
    }
}

void TestWindowManager::mainWindowKeepsItsPixelsAt120Dpi()
{
    PrivateDisplay display;
    if (!display.missing.isEmpty())
        QSKIP(qPrintable(display.missing));
    // The screen's text size as desktops set it on X11.
    display.run(QStringLiteral("xprop"),
                {QStringLiteral("-root"), QStringLiteral("-f"), QStringLiteral("RESOURCE_MANAGER"),
                 QStringLiteral("8s"), QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                 QStringLiteral("Xft.dpi:\t120\n")});
    {
        // A Qt program that leaves scaling on sees the larger text size.
        QProcess probe;
        probe.setProcessEnvironment(display.environment());
        probe.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kScreenMode)});
        QVERIFY(probe.waitForFinished(20000));
        QCOMPARE(probe.readAllStandardOutput().trimmed(), QByteArray("1.25"));
    }

    // The program as it starts for the learner.
    QProcess program;
    program.setProcessEnvironment(display.environment());
    program.start(QStringLiteral(ZORVIK_PROGRAM), QStringList());
    const auto stop = qScopeGuard([&] { stopProcess(program); });
    const QByteArray window = waitForWindow(display, QStringLiteral("Zorvik v1.0"));
    QVERIFY2(!window.isEmpty(), "the main window did not appear");
    const QByteArray info =
        display.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), QString::fromLatin1(window)});
    QCOMPARE(field(info, "Width"), 1148);
    QCOMPARE(field(info, "Height"), 528);
}

int main(int argc, char *argv[])
{
    if (argc >= 3 && std::strcmp(argv[1], kStepWindowMode) == 0)
        return showStepWindows(argc, argv);
    if (argc >= 2 && std::strcmp(argv[1], kScreenMode) == 0)
        return printScreen(argc, argv);
    QCoreApplication application(argc, argv);
    TestWindowManager test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_windowmanager.moc"
