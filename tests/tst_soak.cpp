// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// A long random session at the real main window: keys, typing, pastes,
// clicks, spin steps, playbacks and step mode, with the modal boxes answered
// as they come up. After every command the board must be a digit on every
// rod, the readout and the board must agree, and the summations must stay
// within their nesting bound. At the end the window is closed, which must
// wait for the summations still running.
//
// The commands come from one seeded stream, and so do the ends of the
// playback pauses and the exercises drawn, so a seed replays exactly:
//   ZORVIK_SOAK_SEED=<seed> tests/tst_soak
// ZORVIK_SOAK_COMMANDS sets the length of the session.
#include "testsupport.h"

#include "exercise/randomgenerator.h"
#include "exercise/summation.h"
#include "exercise/textspinbox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTextEdit>

#include <random>

namespace {

constexpr int kDefaultCommands = 5000;

std::mt19937 *g_stream = nullptr;

// Every exercise drawn during the soak comes from the command stream.
std::uint32_t seedFromStream()
{
    return static_cast<std::uint32_t>((*g_stream)());
}

QtMessageHandler g_previousHandler = nullptr;
QString g_firstWarning; // a warning from Qt means the program misused it

// The offscreen platform says, every time a box comes up, that it cannot
// raise a window or pass on size hints; that alone is not held against the
// program.
void watchWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    if ((type == QtWarningMsg || type == QtCriticalMsg) && g_firstWarning.isEmpty())
        g_firstWarning = message;
    g_previousHandler(type, context, message);
}

// The playback pause: a nested event loop, as in the program, whose end is
// a command of the stream instead of a reading of the clock. Two seconds per
// step would make a session of thousands of commands take hours, and the
// clock would decide how many commands fall into a pause, so a seed would not
// replay.
class StreamPause : public Pause {
public:
    explicit StreamPause(TfrmMain &window) : m_window(window) { m_window.setPause(this); }
    ~StreamPause() override { m_window.setPause(nullptr); }

    bool open() const { return !m_loops.empty(); }
    // Ends the innermost pause; it returns once control comes back to it.
    void endInnermost() { m_loops.back()->quit(); }

    void wait(int) override
    {
        QEventLoop loop;
        m_loops.push_back(&loop);
        loop.exec();
        m_loops.pop_back();
    }

private:
    TfrmMain &m_window;
    std::vector<QEventLoop *> m_loops;
};

QString boardAndReadout(const TfrmMain &w)
{
    return boardPicture(w) + QStringLiteral(" | ") + readoutDigits(w)
        + QStringLiteral(" yellow:") + yellowLabels(w);
}

QString digitPatternText(int digit)
{
    QString text;
    for (zorvik::Bead bead : zorvik::digitPattern(digit))
        text += bead == zorvik::Bead::Active ? QLatin1Char('A')
              : bead == zorvik::Bead::Resting ? QLatin1Char('R') : QLatin1Char('B');
    return text;
}

// What the learner sees that cannot be right, or an empty text.
QString whatIsWrong(const TfrmMain &w)
{
    const QStringList rods = boardPicture(w).split(QLatin1Char(' ')); // rod 7 first
    QStringList patterns;
    for (int digit = 0; digit <= 9; ++digit)
        patterns << digitPatternText(digit);
    for (int rod = 1; rod <= 7; ++rod) {
        if (!patterns.contains(rods[7 - rod]))
            return QStringLiteral("rod %1 shows no digit").arg(rod);
        for (int row = 0; row < 7; ++row) {
            const TBeadCell *cell = w.cell(rod, row);
            const TBeadCell *holder = cell->bead() == zorvik::Bead::Active ? w.imgSekil1
                : cell->bead() == zorvik::Bead::Resting ? w.imgSekil2 : w.imgSekil3;
            if (cell->pixmap().cacheKey() != holder->pixmap().cacheKey())
                return QStringLiteral("cell of rod %1, row %2 shows another picture than it holds")
                    .arg(rod).arg(row);
        }
    }

    const QString digits = readoutDigits(w); // s7 first
    for (QChar c : digits) {
        if (!c.isDigit() || digits.size() != 7)
            return QStringLiteral("readout is not seven digits");
    }
    // Yellow digits mean a total of at most seven digits is shown: they run
    // from rod 1 up, and every rod shows the digit written under it.
    const QString yellow = yellowLabels(w);
    const QString lit = litMarkers(w);
    if (yellow.isEmpty()) {
        // Lit markers without yellow digits: a total too long for the rods,
        // which leaves the board at rest.
        if (!lit.isEmpty() && boardPicture(w) != restBoard())
            return QStringLiteral("a total of eight digits or more, but the board is not at rest");
        return {};
    }
    if (QStringLiteral("1234567").left(yellow.size()) != yellow)
        return QStringLiteral("yellow digits do not run from rod 1 up");
    const QString wantedLit = yellow.size() == 7 ? QStringLiteral("12")
                            : yellow.size() >= 4 ? QStringLiteral("1") : QString();
    if (lit != wantedLit)
        return QStringLiteral("markers %1 lit for a total of %2 digits").arg(lit).arg(yellow.size());
    for (int rod = 1; rod <= 7; ++rod) {
        const int digit = digits[7 - rod].digitValue();
        if (rods[7 - rod] != digitPatternText(digit))
            return QStringLiteral("rod %1 does not show the readout's %2").arg(rod).arg(digit);
    }
    return {};
}

// Text worth pasting: what learners paste, and what they should not.
QString pasteText(std::mt19937 &rng)
{
    const auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const QString blanks[] = {
        QStringLiteral("\t"), QStringLiteral(u"\u00A0"), QStringLiteral(u"\u2007"),
        QStringLiteral(u"\u202F"), QStringLiteral(u"\u3000"), QStringLiteral(u"\u2028"),
        QStringLiteral(u"\u2029"), QStringLiteral("\r"), QStringLiteral("\v"),
        QStringLiteral("\f"), QStringLiteral(" "), QStringLiteral("\r\n"),
    };
    const auto number = [&] {
        switch (pick(6)) {
        case 0: return QString::number(static_cast<qint32>(rng()));
        case 1: return QStringLiteral("$") + QString::number(rng(), 16).toUpper();
        case 2: return QStringLiteral("-") + QString::number(pick(1000));
        case 3: return QStringLiteral("2147483647");
        default: return QString::number(pick(500));
        }
    };
    QString text;
    switch (pick(12)) {
    case 0: { // thousands of lines (rarer: in step mode each is a box to answer)
        const int lines = 1000 + pick(1500);
        for (int i = 0; i < lines; ++i)
            text += number() + QLatin1Char('\n');
        break;
    }
    case 1: { // one very long line
        const int length = 10000 + pick(50000);
        while (text.size() < length)
            text += QString::number(pick(10));
        break;
    }
    case 2: case 7: // markup
        text = QStringLiteral("<b>%1</b><br>%2&nbsp;%3<table><tr><td>%4</td></tr></table>")
                   .arg(number(), number(), number(), number());
        break;
    case 3: case 8: // numbers with blanks other than spaces
        for (int i = 1 + pick(8); i > 0; --i)
            text += number() + blanks[pick(std::size(blanks))];
        break;
    case 4: case 9: // Turkish text, signs and stray characters
        for (int i = 1 + pick(40); i > 0; --i) {
            const QString pool = QStringLiteral(u"0123456789-+$xXçğıöşüÇĞİÖŞÜ.,;* ?/\u00AD\u200B\uFEFF\t");
            text += pool.at(pick(pool.size()));
        }
        break;
    default: // ordinary lines
        for (int i = 1 + pick(6); i > 0; --i)
            text += number() + QStringLiteral("\n");
    }
    return text;
}

class Soak : public QObject {
public:
    Soak(TfrmMain &window, std::uint32_t seed, int commands)
        : rng(seed), w(window), m_commands(commands)
    {
    }

    // Runs the whole session; returns once every summation has ended.
    void run()
    {
        QEventLoop outer;
        m_outer = &outer;
        post();
        outer.exec();
        m_outer = nullptr;
    }

    std::mt19937 rng; // the one stream: commands, pause ends, exercises
    QString failure;  // the first thing found wrong, with the commands before it
    int done = 0;
    int maxNesting = 0;
    int maxSummationDepth = 0;
    int modalsAnswered = 0;
    int messageBoxes = 0;
    int pausesEnded = 0;
    bool closeWaited = false;

private:
    TfrmMain &w;
    int m_commands;
    QEventLoop *m_outer = nullptr;
    StreamPause m_pause{w};
    int m_nesting = 0;
    bool m_finished = false;
    bool m_closeAsked = false;
    int m_modalTicks = 0;
    int m_mouseTime = 0;
    QStringList m_recent;

    int pick(int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); }
    bool chance(int percent) { return pick(100) < percent; }

    void post() { QMetaObject::invokeMethod(this, &Soak::tick, Qt::QueuedConnection); }

    // One command per pass of whichever event loop runs: the outer one, a
    // playback pause or a modal box. Commands given inside a pause nest.
    void tick()
    {
        if (m_finished)
            return;
        post();
        ++m_nesting;
        maxNesting = qMax(maxNesting, m_nesting);
        if (done < m_commands && failure.isEmpty()) {
            ++done;
            command();
            check();
        } else {
            windDown();
        }
        --m_nesting;
    }

    void note(const QString &what)
    {
        m_recent << QStringLiteral("#%1 %2").arg(done).arg(what);
        if (m_recent.size() > 12)
            m_recent.removeFirst();
    }

    void check()
    {
        QString wrong = whatIsWrong(w);
        const int depth = w.summation().depth();
        maxSummationDepth = qMax(maxSummationDepth, depth);
        if (wrong.isEmpty() && depth > zorvik::Summation::kMaxDepth)
            wrong = QStringLiteral("%1 summations nested").arg(depth);
        if (wrong.isEmpty() && !g_firstWarning.isEmpty())
            wrong = QStringLiteral("Qt warned: ") + g_firstWarning;
        if (!wrong.isEmpty() && failure.isEmpty())
            failure = QStringLiteral("after command %1: %2\n  %3\n  last commands: %4")
                          .arg(done).arg(wrong, boardAndReadout(w), m_recent.join(QStringLiteral("; ")));
    }

    // Lets every summation end, then leaves the outer loop: no more steps
    // or pauses, boxes answered, pauses ended.
    void windDown()
    {
        if (!m_closeAsked) {
            // The learner closes the window: while summations run it must stay
            // until the last of them has ended.
            m_closeAsked = true;
            closeWaited = w.summation().depth() > 0;
            w.close();
            if (closeWaited && !w.isVisible() && failure.isEmpty())
                failure = QStringLiteral("the window closed while a summation ran");
        }
        w.chkSor->setChecked(false);
        w.chkBekle->setChecked(false);
        if (QApplication::activeModalWidget()) {
            answerModal();
            return;
        }
        if (m_pause.open()) {
            m_pause.endInnermost();
            return;
        }
        if (m_nesting == 1) {
            m_finished = true;
            m_outer->quit();
        }
    }

    QWindow *window() const { return w.windowHandle(); }

    // Input goes in as the window system delivers it, so a window that a
    // modal box blocks drops it. (The test library's own helpers would run
    // the event loop after every event, and with it the next command.)
    void key(Qt::Key code, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {},
             int repeats = 0)
    {
        QWidget *modal = QApplication::activeModalWidget();
        // Now and then meant for the main window while a box blocks it.
        const QPointer<QWindow> target = modal && chance(90) ? modal->windowHandle() : window();
        qt_handleKeyEvent(target, QEvent::KeyPress, code, modifiers, text);
        for (int i = 0; i < repeats && target; ++i)
            qt_handleKeyEvent(target, QEvent::KeyPress, code, modifiers, text, true);
        if (target)
            qt_handleKeyEvent(target, QEvent::KeyRelease, code, modifiers, text);
    }

    void click(QWidget *widget, QPoint at = {})
    {
        QWidget *top = widget->window();
        const QPointer<QWindow> handle = top->windowHandle();
        const QPointF local = widget->mapTo(top, at.isNull() ? widget->rect().center() : at);
        const QPointF global = handle->mapToGlobal(local);
        m_mouseTime += 1000; // no two clicks make a double click
        qt_handleMouseEvent(handle, local, global, Qt::LeftButton, Qt::LeftButton,
                            QEvent::MouseButtonPress, Qt::NoModifier, m_mouseTime);
        m_mouseTime += 50;
        if (handle)
            qt_handleMouseEvent(handle, local, global, Qt::NoButton, Qt::LeftButton,
                                QEvent::MouseButtonRelease, Qt::NoModifier, m_mouseTime);
    }

    void answerModal()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (++m_modalTicks > 200) {
            failure = QStringLiteral("a modal box could not be answered: %1").arg(modal->objectName());
            modal->close();
            return;
        }
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            ++messageBoxes;
            note(QStringLiteral("answer message box"));
            if (chance(50))
                click(box->button(QMessageBox::Ok));
            else
                key(chance(50) ? Qt::Key_Return : Qt::Key_Escape);
        } else if (auto *step = qobject_cast<TfrmMesajBox *>(modal)) {
            note(QStringLiteral("answer step window"));
            switch (pick(4)) {
            case 0: click(step->btDevam); break;
            case 1: key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")); break;
            case 2: key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")); break;
            default: step->close(); break;
            }
        } else {
            modal->close();
        }
        if (QApplication::activeModalWidget() != modal) {
            ++modalsAnswered;
            m_modalTicks = 0;
        }
    }

    void type(const QString &text)
    {
        for (QChar c : text) {
            Qt::Key code = Qt::Key(c.toUpper().unicode());
            if (c == QLatin1Char('\b'))
                code = Qt::Key_Backspace;
            key(code, Qt::NoModifier, QString(c));
        }
    }

    void paste(QWidget *into)
    {
        const QString text = pasteText(rng);
        auto *data = new QMimeData;
        data->setText(text);
        if (chance(30))
            data->setHtml(text);
        QApplication::clipboard()->setMimeData(data);
        note(QStringLiteral("paste %1 characters into %2").arg(text.size()).arg(into->objectName()));
        click(into);
        key(Qt::Key_V, Qt::ControlModifier);
    }

    void command()
    {
        if (QApplication::activeModalWidget()) {
            if (chance(85)) {
                answerModal();
                return;
            }
        } else {
            m_modalTicks = 0;
        }
        if (m_pause.open() && chance(25)) {
            note(QStringLiteral("pause ends"));
            m_pause.endInnermost();
            ++pausesEnded;
            return;
        }
        TTextSpinBox *const spins[] = {w.sToplanacakSayi, w.sBaslangic, w.sBitis, w.sBoyut};
        switch (pick(22)) {
        case 0: case 1:
            note(QStringLiteral("Space"));
            key(Qt::Key_Space, chance(10) ? Qt::ShiftModifier : Qt::NoModifier, QStringLiteral(" "),
                chance(10) ? 1 + pick(10) : 0);
            break;
        case 2: case 3:
            note(QStringLiteral("Enter"));
            key(chance(80) ? Qt::Key_Return : Qt::Key_Enter, Qt::NoModifier, QStringLiteral("\r"),
                chance(15) ? 1 + pick(10) : 0);
            break;
        case 4:
            note(QStringLiteral("Esc"));
            key(Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
            break;
        case 5:
            note(QStringLiteral("Tab"));
            key(Qt::Key_Tab, chance(30) ? Qt::ShiftModifier : Qt::NoModifier, QStringLiteral("\t"));
            break;
        case 6: case 7: {
            QString text;
            const QString pool = QStringLiteral(u"0123456789--$x abc+*/?.,çğıöşüİŞ\b");
            for (int i = 1 + pick(8); i > 0; --i)
                text += pool.at(pick(pool.size()));
            note(QStringLiteral("type \"%1\"").arg(text));
            type(text);
            break;
        }
        case 8: {
            const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown,
                                    Qt::Key_Home, Qt::Key_End, Qt::Key_Delete, Qt::Key_Backspace,
                                    Qt::Key_Left, Qt::Key_Right};
            const Qt::Key code = keys[pick(std::size(keys))];
            note(QStringLiteral("key %1").arg(int(code), 0, 16));
            key(code, chance(20) ? Qt::ShiftModifier : Qt::NoModifier);
            break;
        }
        case 9: {
            const Qt::Key keys[] = {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_Z, Qt::Key_Y};
            const Qt::Key code = keys[pick(std::size(keys))];
            // Qt::Key_A to Key_Z are the capital letters' code points.
            note(QStringLiteral("Ctrl+%1").arg(QChar(char16_t(code))));
            key(code, Qt::ControlModifier);
            break;
        }
        case 10:
            paste(chance(75) ? static_cast<QWidget *>(w.lSayilar->viewport())
                             : static_cast<QWidget *>(chance(50) ? w.sBaslangic : w.sBitis));
            break;
        case 11: note(QStringLiteral("click Başlat")); click(w.btBaslat); break;
        case 12: note(QStringLiteral("click Sonuç Göster")); click(w.btSonucGoster); break;
        case 13: case 14: note(QStringLiteral("click Oynat")); click(w.btOynat); break;
        case 15: note(QStringLiteral("click Sıfırla")); click(w.btSifirla); break;
        case 16:
            // Ticked more rarely than unticked: in step mode every line is a box
            // to answer, and those would crowd out every other command.
            if (w.chkSor->isChecked() || chance(30)) {
                note(QStringLiteral("click Göster ve Bekle"));
                click(w.chkSor);
                break;
            }
            Q_FALLTHROUGH();
        case 17: note(QStringLiteral("click into the list")); click(w.lSayilar->viewport()); break;
        case 18: case 19: {
            // A spin arrow: the upper or lower end of the button column.
            TTextSpinBox *spin = spins[pick(4)];
            const bool up = chance(50);
            note(QStringLiteral("%1 arrow of %2").arg(up ? "up" : "down", spin->objectName()));
            click(spin, QPoint(spin->width() - 4, up ? 3 : spin->height() - 3));
            break;
        }
        case 20: {
            TTextSpinBox *spin = spins[pick(4)];
            note(QStringLiteral("click into %1").arg(spin->objectName()));
            click(spin);
            break;
        }
        default:
            note(QStringLiteral("click the board"));
            click(w.cell(1 + pick(7), pick(7)));
            break;
        }
    }
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { g_previousHandler = qInstallMessageHandler(watchWarnings); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }
    void cleanup() { closeAllWindows(); }
    void randomSessionKeepsBoardReadoutAndNestingSound();
};

void TestSoak::randomSessionKeepsBoardReadoutAndNestingSound()
{
    bool given = false;
    std::uint32_t seed = qEnvironmentVariable("ZORVIK_SOAK_SEED").toUInt(&given);
    if (!given)
        seed = QRandomGenerator::global()->generate();
    bool sized = false;
    int commands = qEnvironmentVariableIntValue("ZORVIK_SOAK_COMMANDS", &sized);
    if (!sized)
        commands = kDefaultCommands;
    qInfo("soak seed %u, %d commands (replay: ZORVIK_SOAK_SEED=%u)", seed, commands, seed);
    g_firstWarning.clear();

    TfrmMain window; // its boxes are the real ones, answered by the soak
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    Soak soak(window, seed, commands);
    g_stream = &soak.rng;
    const zorvik::SeedSource previous = zorvik::installSeedSource(seedFromStream);
    QElapsedTimer clock;
    clock.start();
    soak.run();
    zorvik::installSeedSource(previous);
    g_stream = nullptr;

    qInfo("soaked %d commands in %lld ms: %d boxes answered (message boxes tried %d), %d pauses ended, "
          "summations nested up to %d, event loops up to %d, close %s",
          soak.done, clock.elapsed(), soak.modalsAnswered, soak.messageBoxes, soak.pausesEnded,
          soak.maxSummationDepth, soak.maxNesting,
          soak.closeWaited ? "waited for the summations" : "at once");
    QVERIFY2(soak.failure.isEmpty(),
             qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(soak.failure)));
    QCOMPARE(soak.done, commands);
    QCOMPARE(window.summation().depth(), 0);
    QTRY_VERIFY2(!window.isVisible(), soak.closeWaited ? "a close that waited never came"
                                                       : "the window did not close");
}

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
