// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The summation engine on its own, against a small fake of the window: the
// worked examples, the commands given during a playback pause, failing lines,
// totals past 32 bits, how deep summations may nest, and closing the window
// while a summation runs. Every expected value is written out by hand.

#include "app/texts.h"
#include "exercise/numberlist.h"
#include "exercise/summation.h"

#include <QStringList>
#include <QTest>

#include <functional>
#include <string>

using zorvik::Summation;

namespace {

// The window as the engine sees it. The board and the readout are each shown
// as the total they display, or "rest"; what the learner sees is written
// "readout" when both agree and "readout|board" when they do not.
class FakeWindow : public zorvik::SummationHost, public Pause {
public:
    std::string text;
    bool step = false;
    bool playback = false;
    std::string readout = "rest";
    std::string board = "rest";
    bool focusParked = false;
    int highestLineRead = -1;

    // Modal boxes, pauses and the close, in order, each with what was shown
    // at that moment: "pause 30", "step 5 hesaplandı. @5", "negative", ...
    QStringList log;
    int pauses = 0;
    std::function<void(int)> duringPause; // given the pause's number, from 0
    std::function<void()> duringStep;

    // A simulated clock for held keys: every pause lets time pass in steps of
    // the keyboard's repeat interval, and a held key acts at each step.
    qint64 now = 0;
    qint64 keyHeldUntil = -1;
    static constexpr int kRepeatMs = 33;
    std::function<void()> heldKey;
    int deepest = 0;
    Summation *engine = nullptr;

    QString seen() const
    {
        const QString r = QString::fromStdString(readout);
        return readout == board ? r : r + QLatin1Char('|') + QString::fromStdString(board);
    }

    // Split again only when a test has changed the text, as the window does
    // after an edit. A summation asks for the list once for its count, right
    // after resting the readout, and again for each line when its turn comes:
    // how often it asked since then tells how far it has read.
    const zorvik::NumberList &numberList() override
    {
        if (text != m_listText) {
            m_list = zorvik::NumberList(text);
            m_listText = text;
        }
        if (m_asksSinceRest >= 0)
            highestLineRead = std::max(highestLineRead, m_asksSinceRest++ - 1);
        return m_list;
    }
    bool stepMode() override { return step; }
    void setStepMode(bool ticked) override { step = ticked; }
    bool playbackFlag() override { return playback; }
    void setPlaybackFlag(bool set) override { playback = set; }
    void resetReadout() override
    {
        readout = "rest";
        m_asksSinceRest = 0;
    }
    void resetBoard() override { readout = board = "rest"; }
    void showTotal(std::int64_t total) override
    {
        if (total < 0) {
            log << QStringLiteral("negative");
            return;
        }
        readout = board = std::to_string(total);
    }
    void showStep(const std::string &line) override
    {
        log << QStringLiteral("step %1 @%2")
                   .arg(zorvik::stepMessage(QString::fromStdString(line)), seen());
        if (duringStep)
            duringStep();
    }
    void showError(const std::string &text) override
    {
        log << QStringLiteral("error ") + QString::fromStdString(text);
    }
    void wait(int units) override
    {
        if (engine)
            deepest = std::max(deepest, engine->depth());
        log << QStringLiteral("pause ") + seen();
        QCOMPARE(units, 200);
        const int index = pauses++;
        if (duringPause)
            duringPause(index);
        const qint64 start = now;
        while (now - start <= units * 10) {
            now += kRepeatMs;
            if (heldKey && now <= keyHeldUntil)
                heldKey();
        }
    }
    void parkFocus() override { focusParked = true; }
    void closeWindow() override { log << QStringLiteral("close"); }

private:
    zorvik::NumberList m_list;
    std::string m_listText;
    int m_asksSinceRest = -1; // none until a summation starts
};

enum class Command { Enter, ShowResult, Play };

void run(Summation &engine, Command command)
{
    switch (command) {
    case Command::Enter: engine.sum(); break;
    case Command::ShowResult: engine.showResult(); break;
    case Command::Play: engine.play(); break;
    }
}

struct Fixture {
    FakeWindow window;
    Summation engine{window, window};
    Fixture() { window.engine = &engine; }
};

QString pauses(std::initializer_list<const char *> shown)
{
    QStringList log;
    for (const char *s : shown)
        log << QStringLiteral("pause ") + QLatin1String(s);
    return log.join(QLatin1String("; "));
}

} // namespace

Q_DECLARE_METATYPE(Command)

class TestSummationEngine : public QObject {
    Q_OBJECT

private slots:
    void sumsTheList_data();
    void sumsTheList();
    void commandDuringPause_data();
    void commandDuringPause();
    void failingCommandDuringPauseEndsOnlyItself();
    void heldEnterNestsNoDeeperThanTheBound_data();
    void heldEnterNestsNoDeeperThanTheBound();
    void commandsAtTheBoundAreIgnoredWhole();
    void commandsWhileTheStepWindowIsUpAreIgnored();
    void closeWaitsForTheLastSummation();
    void closeShowsTheErrorBoxFirst();
};

// Each row: the list, the two flags, the board's total before, the command;
// then the modal boxes and pauses in order, what the learner sees at the end,
// whether the focus was parked and the flags afterwards.
void TestSummationEngine::sumsTheList_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("stepBefore");
    QTest::addColumn<bool>("playbackBefore");
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<bool>("focusParked");
    QTest::addColumn<bool>("stepAfter");
    QTest::addColumn<bool>("playbackAfter");
    QTest::addColumn<int>("highestLineRead");

    const auto S = Command::ShowResult;
    const auto E = Command::Enter;
    const auto P = Command::Play;
    QTest::newRow("57, 130") << "57\n130\n" << false << false << S << "" << "187" << true << false
                             << false << 1;
    QTest::newRow("empty line reads 0") << "5\n\n7" << false << false << S << "" << "12" << true
                                        << false << false << 2;
    QTest::newRow("spaces removed") << "1 250" << false << false << S << "" << "1250" << true
                                    << false << false << 0;
    QTest::newRow("space after the sign") << "- 5\n10" << false << false << S << "" << "5"
                                          << true << false << false << 1;
    QTest::newRow("hexadecimal") << "$12" << false << false << S << "" << "18" << true << false
                                 << false << 0;
    QTest::newRow("only a line break") << "\n" << false << false << S << "" << "0" << true
                                       << false << false << 0;
    QTest::newRow("tab stays and fails")
        << "1\t2" << false << false << S << "error '1\t2' is not a valid integer value."
        << "rest|25"
        << false << false << false << 0;
    QTest::newRow("instant: failing line ends it")
        << "3\n1 - 2\n4" << false << false << S << "error '1-2' is not a valid integer value."
        << "rest|25" << false << false << false << 1;
    QTest::newRow("playback: failing line keeps what was shown")
        << "3\n1 - 2\n4" << false << false << P
        << "pause 3; error '1-2' is not a valid integer value." << "3" << false << false << true
        << 1;
    // Kept in 64 bits, so a sum past the 32-bit range keeps its sign.
    QTest::newRow("2^31 - 1 and 1") << "2147483647\n1" << false << false << S << ""
                                    << "2147483648" << true << false << false << 1;
    QTest::newRow("two lowest 32-bit numbers")
        << "-2147483648\n-2147483648" << false << false << S << "negative" << "rest" << true
        << false << false << 1;
    QTest::newRow("step mode, 5 and -8")
        << "5\n-8" << true << false << S
        << QString::fromUtf8("step 5 hesaplandı. @5; negative; step -8 hesaplandı. @rest; "
                             "negative")
        << "rest" << true << true << false << 1;
    QTest::newRow("step mode, three lines")
        << "5\n- 2\n130\n" << true << true << E
        << QString::fromUtf8("step 5 hesaplandı. @5; step -2 hesaplandı. @3; "
                             "step 130 hesaplandı. @133")
        << "133" << true << true << false << 2;
    QTest::newRow("playback of three lines")
        << "57\n130\n13\n" << false << false << P << pauses({"57", "187", "200"}) << "200"
        << true << false << true << 2;
    QTest::newRow("Oynat unticks Göster ve Bekle")
        << "1\n2" << true << false << P << pauses({"1", "3"}) << "3" << true << false << true << 1;
    QTest::newRow("Enter plays back again") << "1\n2" << false << true << E << pauses({"1", "3"})
                                            << "3" << true << false << true << 1;
    QTest::newRow("Sonuç Göster clears the flag") << "1\n2" << false << true << S << "" << "3"
                                                  << true << false << false << 1;
    QTest::newRow("Enter, box unticked, flag clear") << "1\n2" << false << false << E << ""
                                                     << "3" << true << false << false << 1;
    // Only the key reaches an empty list: the readout rests, the board keeps
    // what it showed, the focus stays.
    QTest::newRow("Enter, empty list") << "" << false << false << E << "" << "rest|25" << false
                                       << false << false << -1;
    QTest::newRow("Sonuç Göster, empty list") << "" << false << false << S << "" << "25" << false
                                              << false << false << -1;
    QTest::newRow("Oynat, empty list") << "" << true << false << P << "" << "25" << false << true
                                       << false << -1;
}

void TestSummationEngine::sumsTheList()
{
    QFETCH(QString, list);
    QFETCH(bool, stepBefore);
    QFETCH(bool, playbackBefore);
    QFETCH(Command, command);
    QFETCH(QString, log);
    QFETCH(QString, seen);
    QFETCH(bool, focusParked);
    QFETCH(bool, stepAfter);
    QFETCH(bool, playbackAfter);
    QFETCH(int, highestLineRead);

    Fixture f;
    f.window.text = list.toStdString();
    f.window.step = stepBefore;
    f.window.playback = playbackBefore;
    f.window.readout = f.window.board = "25";
    run(f.engine, command);

    QCOMPARE(f.window.log.join(QLatin1String("; ")), log);
    QCOMPARE(f.window.seen(), seen);
    QCOMPARE(f.window.focusParked, focusParked);
    QCOMPARE(f.window.step, stepAfter);
    QCOMPARE(f.window.playback, playbackAfter);
    QCOMPARE(f.window.highestLineRead, highestLineRead);
    QCOMPARE(f.engine.depth(), 0);
}

// A playback of 10, 20, 30 and 40 with a command given during the pause after
// its second line, when the board shows 30.
void TestSummationEngine::commandDuringPause_data()
{
    using Action = std::function<void(Fixture &)>;
    QTest::addColumn<Action>("command");
    QTest::addColumn<QString>("log");
    QTest::addColumn<QString>("seen");
    QTest::addColumn<bool>("playbackAfter");

    QTest::newRow("Esc") << Action([](Fixture &f) {
        f.window.playback = false;
        f.window.resetBoard();
        f.window.text.clear();
    }) << pauses({"10", "30"}) << "30" << false;
    QTest::newRow("Sıfırla") << Action([](Fixture &f) {
        f.window.resetBoard();
        f.window.text.clear();
    }) << pauses({"10", "30", "30", "30"}) << "30" << true;
    QTest::newRow("Başlat, three sevens") << Action([](Fixture &f) {
        f.window.resetBoard();
        f.window.text = "7\n7\n7\n";
    }) << pauses({"10", "30", "37", "37"}) << "37" << true;
    QTest::newRow("Başlat, one seven") << Action([](Fixture &f) {
        f.window.resetBoard();
        f.window.text = "7\n";
    }) << pauses({"10", "30", "30", "30"}) << "30" << true;
    QTest::newRow("Sonuç Göster") << Action([](Fixture &f) { f.engine.showResult(); })
                                  << pauses({"10", "30"}) << "100" << false;
    QTest::newRow("Oynat") << Action([](Fixture &f) { f.engine.play(); })
                           << pauses({"10", "30", "10", "30", "60", "100", "60", "100"}) << "100"
                           << true;
    QTest::newRow("Enter") << Action([](Fixture &f) { f.engine.sum(); })
                           << pauses({"10", "30", "10", "30", "60", "100", "60", "100"}) << "100"
                           << true;
    QTest::newRow("ticking Göster ve Bekle")
        << Action([](Fixture &f) { f.window.step = true; })
        << pauses({"10", "30"})
               + QString::fromUtf8("; step 30 hesaplandı. @60; step 40 hesaplandı. @100")
        << "100" << false;
    QTest::newRow("editing the list") << Action([](Fixture &f) {
        f.window.text = "10\n20\n100\n40\n";
    }) << pauses({"10", "30", "130", "170"}) << "170" << true;
}

void TestSummationEngine::commandDuringPause()
{
    using Action = std::function<void(Fixture &)>;
    QFETCH(Action, command);
    QFETCH(QString, log);
    QFETCH(QString, seen);
    QFETCH(bool, playbackAfter);

    Fixture f;
    f.window.text = "10\n20\n30\n40\n";
    f.window.duringPause = [&](int index) {
        if (index == 1)
            command(f);
    };
    f.engine.play();

    QCOMPARE(f.window.log.join(QLatin1String("; ")), log);
    QCOMPARE(f.window.seen(), seen);
    QCOMPARE(f.window.playback, playbackAfter);
    QVERIFY(f.window.focusParked);
    QCOMPARE(f.engine.depth(), 0);
}

void TestSummationEngine::failingCommandDuringPauseEndsOnlyItself()
{
    Fixture f;
    f.window.text = "10\n20\n30\n40\n";
    f.window.duringPause = [&](int index) {
        if (index == 1) {
            f.window.text = "bad\n20\n30\n40\n";
            f.engine.showResult();
        }
    };
    f.engine.play();
    // The nested summation failed on its first line, after clearing the
    // flag; the paused one read its own next lines without pausing and showed
    // 10 + 20 + 30 + 40.
    QCOMPARE(f.window.log.join(QLatin1String("; ")),
             pauses({"10", "30"}) + "; error 'bad' is not a valid integer value.");
    QCOMPARE(f.window.seen(), QStringLiteral("100"));
}

// Enter held from the first pause on: each key-down during a pause starts a
// nested playback until the bound is reached; deeper ones are ignored.
void TestSummationEngine::heldEnterNestsNoDeeperThanTheBound_data()
{
    QTest::addColumn<int>("heldMs");
    QTest::newRow("a tap") << 40;
    QTest::newRow("held for a second") << 1000;
    QTest::newRow("a thousand key-downs") << 1000 * FakeWindow::kRepeatMs;
}

void TestSummationEngine::heldEnterNestsNoDeeperThanTheBound()
{
    QFETCH(int, heldMs);
    Fixture f;
    f.window.text = "1\n2\n";
    f.window.keyHeldUntil = heldMs;
    int keyDowns = 0;
    f.window.heldKey = [&] {
        ++keyDowns;
        f.engine.sum();
    };
    f.engine.play();

    // Three levels: the playback, a command during its pause, and one more
    // during that one's.
    constexpr int kBound = 3;
    QVERIFY(keyDowns > 0);
    QVERIFY(f.window.deepest >= 2); // the first key-down did nest
    QVERIFY2(f.window.deepest <= kBound, qPrintable(QString::number(f.window.deepest)));
    QCOMPARE(f.engine.depth(), 0);
    // Once the key is let go, each level still open plays its two lines at
    // most, two seconds each, plus the clock's step.
    const qint64 afterRelease = f.window.now - heldMs;
    QVERIFY2(afterRelease <= kBound * 2 * (2000 + 2 * FakeWindow::kRepeatMs),
             qPrintable(QString::number(afterRelease)));
    QCOMPARE(f.window.seen(), QStringLiteral("3"));
}

void TestSummationEngine::commandsAtTheBoundAreIgnoredWhole()
{
    Fixture f;
    f.window.text = "1\n";
    bool checked = false;
    f.window.duringPause = [&](int) {
        if (f.engine.depth() < Summation::kMaxDepth) {
            f.engine.play();
            return;
        }
        // Neither the button's flag change nor a summation happens.
        const int pausesBefore = f.window.pauses;
        f.engine.showResult();
        f.engine.sum();
        QVERIFY(f.window.playback);
        QCOMPARE(f.window.pauses, pausesBefore);
        QCOMPARE(f.engine.depth(), Summation::kMaxDepth);
        checked = true;
    };
    f.engine.play();
    QVERIFY(checked);
    QCOMPARE(f.window.pauses, Summation::kMaxDepth);
}

// A key can reach the main window after the step window has closed but before
// its modal show has returned; it must not start a summation inside it.
void TestSummationEngine::commandsWhileTheStepWindowIsUpAreIgnored()
{
    Fixture f;
    f.window.text = "5\n7\n";
    f.window.step = true;
    f.window.duringStep = [&] {
        f.engine.sum();
        f.engine.showResult();
        f.engine.play();
    };
    f.engine.sum();
    QCOMPARE(f.window.log.join(QLatin1String("; ")),
             QString::fromUtf8("step 5 hesaplandı. @5; step 7 hesaplandı. @12"));
    QVERIFY(f.window.step);
    QVERIFY(!f.window.playback);
    QCOMPARE(f.window.seen(), QStringLiteral("12"));
}

void TestSummationEngine::closeWaitsForTheLastSummation()
{
    Fixture f;
    f.window.text = "1\n2\n3\n";
    f.window.duringPause = [&](int index) {
        if (index == 0) {
            QVERIFY(!f.engine.requestClose());
            // Once a close waits, no new summation starts.
            f.engine.sum();
            f.engine.play();
        }
    };
    QVERIFY(f.engine.requestClose()); // nothing runs yet
    f.engine.play();
    QCOMPARE(f.window.log.join(QLatin1String("; ")), pauses({"1", "3", "6"}) + "; close");
    QVERIFY(f.engine.requestClose());
}

void TestSummationEngine::closeShowsTheErrorBoxFirst()
{
    Fixture f;
    f.window.text = "1\nbad\n";
    f.window.duringPause = [&](int) { QVERIFY(!f.engine.requestClose()); };
    f.engine.play();
    QCOMPARE(f.window.log.join(QLatin1String("; ")),
             pauses({"1"}) + "; error 'bad' is not a valid integer value.; close");
}

QTEST_APPLESS_MAIN(TestSummationEngine)
#include "tst_summation_engine.moc"
