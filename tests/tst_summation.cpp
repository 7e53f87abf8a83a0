// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The summation as the window runs it: the list read from the editor, the
// readout and board it drives, the step window and error box, real commands
// and keys given inside a playback pause, and closing the window meanwhile.
// The rules themselves are tested on the engine alone (tst_summation_engine).
#include "testsupport.h"

#include "exercise/eventlooppause.h"
#include "exercise/textspinbox.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

// Expected caption of the error box that a line which cannot be read brings up. The u prefix makes
// the literal UTF-16, so the Turkish letters do not depend on how a narrow string would be
// decoded.
const QString kTitle = QStringLiteral(u"Zorvik - Toplama ve Çıkarma");

// The board and readout as one line, for comparing moments of a summation.
QString shown(const TfrmMain &w)
{
    // The three parts are readout digits, yellow labels and board, split by slashes. An empty
    // middle part means no label is yellow, so a reset window gives "0000000//" plus the resting
    // board, while a shown total of 0 gives "0000000/1/" plus the same board.
    return readoutDigits(w) + QLatin1Char('/') + yellowLabels(w) + QLatin1Char('/')
        + boardPicture(w);
}

// What the board and readout show for a total that is not negative, written
// out from the readout's rules and the table of digits on a rod: the seven
// lowest digits, the significant ones yellow and set on their rods, unless
// there are more than seven.
QString shownFor(qint64 total)
{
    // Indexed by digit, 0 to 9. Entry 0 is also the resting rod, so rods without a significant
    // digit need no entry of their own.
    static const char *const rods[] = {"RBBRRRR", "RBABRRR", "RBAABRR", "RBAAABR", "RBAAAAB",
                                       "BABRRRR", "BAABRRR", "BAAABRR", "BAAAABR", "BAAAAAB"};
    const QString digits = QString::number(total);
    // Seven zeros in front guarantee at least seven characters, so right(7) both pads short totals
    // and cuts long ones: 187 becomes "0000187" and 2147483648 becomes "7483648".
    const QString window = (QStringLiteral("0000000") + digits).right(7);
    QString yellow;
    QStringList board(7, QString::fromLatin1(rods[0]));
    if (digits.size() <= 7) {
        // Rod 1 is the units rod and stands last in the board list. For 187, rod 1 takes the 7
        // into board[6], rod 2 the 8 into board[5] and rod 3 the 1 into board[4], with "123"
        // yellow. A minus sign would break the lookup, because its digitValue() is -1.
        for (int rod = 1; rod <= digits.size(); ++rod) {
            yellow += QString::number(rod);
            board[7 - rod] = QString::fromLatin1(rods[digits.at(digits.size() - rod).digitValue()]);
        }
    }
    return window + QLatin1Char('/') + yellow + QLatin1Char('/') + board.join(QLatin1Char(' '));
}

// Sends the key to the native window rather than to a chosen widget, so Qt routes it through the
// focus as it does for a real key press.
void pressEnter(TfrmMain *w)
{
    QTest::keyClick(w->windowHandle(), Qt::Key_Return);
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a test once per row of the slot
// with the same name plus _data. Tests that need a window build their own fixture, so flags and
// lists do not carry over between them.
class TestSummation : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and after each data row, also when a check
    // failed and the test returned early.
    void cleanup() { closeAllWindows(); }

    void instantSum_data();
    void instantSum();
    void sumsPastThe32BitRangeKeepTheirSign_data();
    void sumsPastThe32BitRangeKeepTheirSign();
    void failingLineEndsTheCommand_data();
    void failingLineEndsTheCommand();
    void failingLineInPlaybackKeepsWhatWasShown();
    void stepModeShowsEachRunningTotal();
    void stepModeWithNegativeRunningTotal();
    void playbackHoldsEachRunningTotal();
    void commandDuringPause_data();
    void commandDuringPause();
    void failingNestedSummationEndsOnlyItself();
    void closingDuringPlaybackWaitsForItsEnd();
    void closingDuringPlaybackShowsALaterErrorFirst();
    void heldEnterDuringAPauseNestsNoDeeperThanTheBound();
    void realPauseProcessesEventsAndEndsAfterItsTime();
    void playbackOnTheRealPauseTakesEscDuringAPause();
};

void TestSummation::instantSum_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<qint64>("total");
    // The line break at the end adds no visible effect to the total, and the playback tests below
    // show that it brings no extra step or pause either.
    QTest::newRow("two lines") << "57\n130\n" << qint64(187);
    QTest::newRow("empty line reads 0") << "5\n\n7" << qint64(12);
    QTest::newRow("spaces removed") << "1 250\n" << qint64(1250);
    QTest::newRow("space after sign") << "- 5\n10\n" << qint64(5);
    QTest::newRow("hexadecimal") << "$12" << qint64(18);
    // The total is 0 but it is still written as a result, so the expected picture has label 1
    // yellow, unlike a reset window.
    QTest::newRow("only a line break") << "\n" << qint64(0);
    QTest::newRow("carriage returns") << "5\r\n7\r\n" << qint64(12);
}

void TestSummation::instantSum()
{
    QFETCH(QString, list);
    QFETCH(qint64, total);
    WindowFixture w;
    // The summation takes its input from the editor's text, so setting the text and clicking the
    // button covers the whole path from list to board.
    w->lSayilar->setPlainText(list);
    w->btSonucGoster->click();
    QCOMPARE(shown(*w.window), shownFor(total));
    QVERIFY(w->tFocus->hasFocus());
    QVERIFY(w.presenter.shown.empty());
}

void TestSummation::sumsPastThe32BitRangeKeepTheirSign_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<QString>("digits");
    // The sum is 2147483648, whose seven lowest digits are 7483648. Wrapped to 32 bits it would
    // turn negative and be refused instead.
    QTest::newRow("2^31 - 1 + 1") << "2147483647\n1" << false << "7483648";
    QTest::newRow("two large positives") << "2147483647\n2147483647" << false << "4967294";
    // The sum is -4294967296. In 32 bits it would wrap to 0 and pass as a valid total, so the
    // expected refusal proves that the sign comes from the wider sum.
    QTest::newRow("two large negatives") << "-2147483648\n-2147483648" << true << "0000000";
    // The total stands at -5 after the first line, yet no box is expected: an instant summation
    // judges the final total, here 2147483642, and not the ones on the way.
    QTest::newRow("back from below zero") << "-5\n2147483647" << false << "7483642";
}

void TestSummation::sumsPastThe32BitRangeKeepTheirSign()
{
    QFETCH(QString, list);
    QFETCH(bool, refused);
    QFETCH(QString, digits);
    WindowFixture w;
    w->lSayilar->setPlainText(list);
    w->btSonucGoster->click();
    // A refused total brings up exactly one box, and a total that is merely too long for the board
    // brings up none.
    QCOMPARE(w.presenter.shown.size(), std::size_t(refused ? 1 : 0));
    QCOMPARE(readoutDigits(*w.window), digits);
    // Ten digits: low digits in white, both markers lit, the board at rest.
    QCOMPARE(yellowLabels(*w.window), QString());
    QCOMPARE(litMarkers(*w.window), refused ? QString() : QStringLiteral("12"));
    QCOMPARE(boardPicture(*w.window), restBoard());
}

void TestSummation::failingLineEndsTheCommand_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("message");
    // Spaces are removed before the number is read, so the message quotes '1-2' and not the text
    // as typed. A tab is not removed, as the next row shows.
    QTest::newRow("spaced minus") << "3\n1 - 2\n4" << "'1-2' is not a valid integer value.";
    QTest::newRow("tab") << "3\n1\t2" << "'1\t2' is not a valid integer value.";
    QTest::newRow("decimal comma") << "1,5" << "'1,5' is not a valid integer value.";
    QTest::newRow("letters") << "abc" << "'abc' is not a valid integer value.";
    QTest::newRow("too large") << "2147483648" << "'2147483648' is not a valid integer value.";
    QTest::newRow("ends in a stop") << "5." << "'5.' is not a valid integer value.";
    // The NUL has to be joined in as a QString, because a plain C string literal would end at it
    // when converted and the row would test just "1".
    const QString nul(QChar(0));
    QTest::newRow("pasted NUL") << QString("1" + nul + "2")
                                << QString("'1" + nul + "2' is not a valid integer value.");
}

void TestSummation::failingLineEndsTheCommand()
{
    QFETCH(QString, list);
    QFETCH(QString, message);
    WindowFixture w;
    // Puts 5 on the board first, so that a board left alone can be told from one that was reset.
    w->ToplamiYaz(5);
    const QString boardBefore = boardPicture(*w.window);
    w->lSayilar->setPlainText(list);
    // Focus is moved away from tFocus, where a successful summation puts it, so the last check can
    // show that a failing one ends before that step. click() itself does not move the focus.
    w->btSifirla->setFocus();
    w->btSonucGoster->click();

    QCOMPARE(w.presenter.shown.size(), std::size_t(1));
    QCOMPARE(w.presenter.shown[0].kind, ShownBox::Error);
    QCOMPARE(w.presenter.shown[0].caption, kTitle);
    QCOMPARE(w.presenter.shown[0].text, message);
    // The readout is already cleared when the bad line is met, while the board still holds the 5:
    // the failure leaves the window between those two states.
    QCOMPARE(readoutDigits(*w.window), QStringLiteral("0000000"));
    QCOMPARE(litMarkers(*w.window), QString());
    QCOMPARE(boardPicture(*w.window), boardBefore);
    QVERIFY(w->btSifirla->hasFocus());
}

void TestSummation::failingLineInPlaybackKeepsWhatWasShown()
{
    WindowFixture w;
    FakePause pause{*w.window};
    QString duringPause;
    pause.duringPause = [&](int) { duringPause = shown(*w.window); };
    w->lSayilar->setPlainText(QStringLiteral("3\n1 - 2\n4"));
    w->btOynat->click();

    // One pause, after the 3. The second line fails before it can be shown or waited for, and the
    // third is not reached. The wait is counted in hundredths of a second, so 200 is two seconds.
    QCOMPARE(pause.waits, std::vector<int>{200});
    QCOMPARE(duringPause, shownFor(3));
    QCOMPARE(shown(*w.window), shownFor(3));
    QCOMPARE(w.presenter.shown.size(), std::size_t(1));
    QCOMPARE(w.presenter.shown[0].text, QStringLiteral("'1-2' is not a valid integer value."));
    // The failure skips whatever would follow the loop, so the playback flag set by the button
    // stays on.
    QVERIFY(w->chkBekle->isChecked());
}

void TestSummation::stepModeShowsEachRunningTotal()
{
    WindowFixture w;
    QStringList boardWhileShown;
    // The callback runs while a box is up, which makes it possible to check that the board changes
    // before the step window asks the learner to go on.
    w.presenter.whileShown = [&](const ShownBox &) { boardWhileShown << shown(*w.window); };
    // Both flags are set on purpose: step mode has to win over playback and turn the playback flag
    // off.
    w->chkBekle->setChecked(true);
    w->chkSor->setChecked(true);
    w->lSayilar->setPlainText(QStringLiteral("5\n- 2\n130\n"));
    pressEnter(w.window.get());

    QCOMPARE(w.presenter.shown.size(), std::size_t(3));
    // The step window names the number just read, not the running total: the second message says
    // -2 while the board shows 3.
    const QStringList messages = {QStringLiteral(u"5 hesaplandı."),
                                  QStringLiteral(u"-2 hesaplandı."),
                                  QStringLiteral(u"130 hesaplandı.")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(w.presenter.shown[i].kind, ShownBox::StepWindow);
        QCOMPARE(w.presenter.shown[i].text, messages[i]);
    }
    QCOMPARE(boardWhileShown, QStringList({shownFor(5), shownFor(3), shownFor(133)}));
    // The step clears the playback flag; the final display shows the total.
    QVERIFY(!w->chkBekle->isChecked());
    QVERIFY(w->chkSor->isChecked());
    QCOMPARE(shown(*w.window), shownFor(133));
    QVERIFY(w->tFocus->hasFocus());
    // The label keeps the text of the last step after its window has gone.
    QCOMPARE(w->frmMesajBox->lMesaj->text(), messages[2]);
}

void TestSummation::stepModeWithNegativeRunningTotal()
{
    WindowFixture w;
    w->chkSor->setChecked(true);
    w->lSayilar->setPlainText(QStringLiteral("5\n-8"));
    w->btSonucGoster->click();

    QStringList order;
    // Just the kind and order of the boxes matter here, so a box that is not a step window is
    // recorded as "negative" without checking its text.
    for (const ShownBox &box : w.presenter.shown)
        order << (box.kind == ShownBox::StepWindow ? box.text : QStringLiteral("negative"));
    // After -8 the running total is -3, so the refusal comes up before the step window. Writing
    // the final total refuses the same -3 again, which makes the second "negative".
    QCOMPARE(order, QStringList({QStringLiteral(u"5 hesaplandı."), QStringLiteral("negative"),
                                 QStringLiteral(u"-8 hesaplandı."), QStringLiteral("negative")}));
    QCOMPARE(shown(*w.window), QStringLiteral("0000000//") + restBoard());
}

void TestSummation::playbackHoldsEachRunningTotal()
{
    WindowFixture w;
    FakePause pause{*w.window};
    QStringList duringPauses;
    pause.duringPause = [&](int) { duringPauses << shown(*w.window); };
    // Step mode is switched on beforehand to show that the playback button clears it; otherwise
    // step windows would appear instead of pauses.
    w->chkSor->setChecked(true);
    w->lSayilar->setPlainText(QStringLiteral("57\n130\n13\n"));
    w->btOynat->click();

    QVERIFY(!w->chkSor->isChecked());
    QVERIFY(w->chkBekle->isChecked());
    QCOMPARE(pause.waits, std::vector<int>({200, 200, 200}));
    // The running totals are 57, 57 + 130 = 187 and 187 + 13 = 200, each on the board before its
    // pause begins.
    QCOMPARE(duringPauses, QStringList({shownFor(57), shownFor(187), shownFor(200)}));
    QCOMPARE(shown(*w.window), shownFor(200));
    QVERIFY(w->tFocus->hasFocus());
    QVERIFY(w.presenter.shown.empty());
}

// A playback of 10, 20, 30 and 40; the command runs during the pause after
// the second line, while the board shows 30.
void TestSummation::commandDuringPause_data()
{
    using Command = std::function<void(TfrmMain *)>;
    // A row can carry a function because the column type is std::function. The test repeats the
    // same alias, since QFETCH needs exactly the type the column was added with.
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("listAfterCommand");
    QTest::addColumn<QString>("shownAfterCommand");
    QTest::addColumn<bool>("flagAfterCommand");
    QTest::addColumn<QStringList>("runningTotals"); // shown in each pause, in order
    QTest::addColumn<qint64>("finalTotal");
    QTest::addColumn<bool>("flagAfter");
    QTest::addColumn<int>("stepWindows");

    const auto totals = [](std::initializer_list<qint64> values) {
        QStringList shownTotals;
        for (qint64 v : values)
            shownTotals << shownFor(v);
        return shownTotals;
    };
    // The picture after a reset, with no yellow label. shownFor(0) would not match it, because it
    // marks label 1 as yellow.
    const QString rest = QStringLiteral("0000000//") + restBoard();
    const QString list = QStringLiteral("10\n20\n30\n40\n");

    // Esc also clears the playback flag, so the two lines left are read as 0 without pauses and
    // the paused summation still writes its own 30 at the end.
    QTest::newRow("Esc") << Command([](TfrmMain *w) {
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    }) << QString() << rest << false << totals({10, 30}) << qint64(30) << false << 0;
    // The list is emptied but the flag stays on. The playback keeps to the four lines it started
    // with, so lines three and four read 0 and are still shown and waited for, both at 30.
    QTest::newRow("Sıfırla") << Command([](TfrmMain *w) { w->btSifirla->click(); }) << QString()
                             << rest << true << totals({10, 30, 30, 30}) << qint64(30) << true
                             << 0;
    // The new list has three lines of 7. The paused playback goes on at line three, giving 30 + 7
    // = 37, and line four now reads 0.
    QTest::newRow("Başlat") << Command([](TfrmMain *w) {
        w->sToplanacakSayi->setText(QStringLiteral("3"));
        w->sBaslangic->setText(QStringLiteral("7"));
        w->sBitis->setText(QStringLiteral("7"));
        w->btBaslat->click();
    }) << QStringLiteral("7\n7\n7\n") << rest << true << totals({10, 30, 37, 37}) << qint64(37)
                            << true << 0;
    // The new list has a single line, so lines three and four both read 0 and the total stays at
    // 30.
    QTest::newRow("Space") << Command([](TfrmMain *w) {
        w->sToplanacakSayi->setText(QStringLiteral("1"));
        w->sBaslangic->setText(QStringLiteral("7"));
        w->sBitis->setText(QStringLiteral("7"));
        w->tFocus->setFocus();
        QTest::keyClick(w->windowHandle(), Qt::Key_Space);
    }) << QStringLiteral("7\n") << rest << true << totals({10, 30, 30, 30}) << qint64(30) << true
                           << 0;
    // The nested instant summation shows 100 and clears the flag. The outer one then adds 30 and
    // 40 to its own 30 with no more pauses, and also ends at 100.
    QTest::newRow("Sonuç Göster") << Command([](TfrmMain *w) { w->btSonucGoster->click(); })
                                  << list << shownFor(100) << false << totals({10, 30})
                                  << qint64(100) << false << 0;
    // The first two pauses belong to the outer playback, the next four to the nested one, which
    // starts again from 10, and the last two to the outer one carrying on from its own 30. Each
    // run therefore keeps its own total and position.
    QTest::newRow("Oynat") << Command([](TfrmMain *w) { w->btOynat->click(); }) << list
                           << shownFor(100) << true
                           << totals({10, 30, 10, 30, 60, 100, 60, 100}) << qint64(100) << true
                           << 0;
    // The playback flag is still on during the pause, so Enter starts a nested playback and gives
    // the same eight pauses as the button.
    QTest::newRow("Enter") << Command([](TfrmMain *w) {
        w->tFocus->setFocus();
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    }) << list << shownFor(100) << true << totals({10, 30, 10, 30, 60, 100, 60, 100})
                           << qint64(100) << true << 0;
    // The mode is looked up line by line: the lines after the pause bring up step windows, and the
    // first of them clears the playback flag.
    QTest::newRow("Göster ve Bekle") << Command([](TfrmMain *w) { w->chkSor->click(); }) << list
                                     << shownFor(30) << true << totals({10, 30}) << qint64(100)
                                     << false << 2;
    // Lines are read when they are reached. The 20 already added stays, and the third line counts
    // with its new value: 30 + 100 = 130, then 170.
    QTest::newRow("editing the list") << Command([](TfrmMain *w) {
        w->lSayilar->setPlainText(QStringLiteral("10\n20\n100\n40\n"));
    }) << QStringLiteral("10\n20\n100\n40\n") << shownFor(30) << true
                                      << totals({10, 30, 130, 170}) << qint64(170) << true << 0;
    QTest::newRow("font size") << Command([](TfrmMain *w) { w->sBoyut->stepBy(5); }) << list
                               << shownFor(30) << true << totals({10, 30, 60, 100}) << qint64(100)
                               << true << 0;
}

void TestSummation::commandDuringPause()
{
    using Command = std::function<void(TfrmMain *)>;
    QFETCH(Command, command);
    QFETCH(QString, listAfterCommand);
    QFETCH(QString, shownAfterCommand);
    QFETCH(bool, flagAfterCommand);
    QFETCH(QStringList, runningTotals);
    QFETCH(qint64, finalTotal);
    QFETCH(bool, flagAfter);
    QFETCH(int, stepWindows);

    WindowFixture w;
    FakePause pause{*w.window};
    QStringList seen;
    QString listRightAfter, shownRightAfter;
    bool flagRightAfter = false;
    // The index runs on through nested playbacks. Were it to start again in each, the Oynat and
    // Enter commands would start yet another run at every second pause.
    pause.duringPause = [&](int index) {
        // The picture is taken before the command runs, so the entry for the second pause is
        // always the 30 the playback had shown.
        seen << shown(*w.window);
        if (index == 1) {
            command(w.window.get());
            // The state right after the command has to be saved here, inside the pause, because
            // the outer playback overwrites the board as soon as it goes on.
            listRightAfter = w->lSayilar->toPlainText();
            shownRightAfter = shown(*w.window);
            flagRightAfter = w->chkBekle->isChecked();
        }
    };
    w->lSayilar->setPlainText(QStringLiteral("10\n20\n30\n40\n"));
    w->btOynat->click();

    QCOMPARE(listRightAfter, listAfterCommand);
    QCOMPARE(shownRightAfter, shownAfterCommand);
    QCOMPARE(flagRightAfter, flagAfterCommand);
    QCOMPARE(int(pause.waits.size()), runningTotals.size());
    QCOMPARE(seen, runningTotals);
    QCOMPARE(shown(*w.window), shownFor(finalTotal));
    QCOMPARE(w->chkBekle->isChecked(), flagAfter);
    QCOMPARE(int(w.presenter.shown.size()), stepWindows);
    // Each nested run has to give its level back on leaving, or later summations would count
    // against the nesting bound.
    QCOMPARE(w->summation().depth(), 0);
}

void TestSummation::failingNestedSummationEndsOnlyItself()
{
    WindowFixture w;
    FakePause pause{*w.window};
    pause.duringPause = [&](int index) {
        if (index == 1) {
            // The bad text replaces a line the outer playback has already read. Only the nested
            // run, starting from the top, meets it, hence a single error box.
            w->lSayilar->setPlainText(QStringLiteral("bad\n20\n30\n40\n"));
            w->btSonucGoster->click();
        }
    };
    w->lSayilar->setPlainText(QStringLiteral("10\n20\n30\n40\n"));
    w->btOynat->click();

    QCOMPARE(w.presenter.shown.size(), std::size_t(1));
    QCOMPARE(w.presenter.shown[0].text, QStringLiteral("'bad' is not a valid integer value."));
    // The paused playback went on with the lines after its own: 10+20+30+40.
    QCOMPARE(shown(*w.window), shownFor(100));
    QVERIFY(w->tFocus->hasFocus());
}

void TestSummation::closingDuringPlaybackWaitsForItsEnd()
{
    WindowFixture w;
    FakePause pause{*w.window};
    bool visibleAfterClose = false;
    pause.duringPause = [&](int index) {
        if (index == 0) {
            w->close();
            // Visibility is read inside the pause, right after close(), to prove that the request
            // was held back and not carried out at once.
            visibleAfterClose = w->isVisible();
        }
    };
    w->lSayilar->setPlainText(QStringLiteral("1\n2\n3\n"));
    w->btOynat->click();

    QVERIFY(visibleAfterClose);
    QCOMPARE(pause.waits.size(), std::size_t(3));
    // The check is repeated while events are processed, so the window may also hide a little after
    // the click has returned.
    QTRY_VERIFY(!w->isVisible());
}

// The deferred close must not take away an error box the learner is owed.
void TestSummation::closingDuringPlaybackShowsALaterErrorFirst()
{
    WindowFixture w;
    FakePause pause{*w.window};
    RealBoxes modal;
    // Real modal boxes take the place of the recording presenter, since the test is about a box
    // and the window being on screen together.
    w->setPresenter(&modal);
    QString boxText;
    bool windowUpWhileBoxUp = false;
    modal.whileUp = [&](QWidget *up) {
        if (auto *box = qobject_cast<QMessageBox *>(up))
            boxText = box->text();
        windowUpWhileBoxUp = w->isVisible();
    };
    // The close is asked for in the pause after the 1, before the bad line is read, so the error
    // arises with a close already waiting.
    pause.duringPause = [&](int) { w->close(); };
    w->lSayilar->setPlainText(QStringLiteral("1\nbad\n"));
    w->btOynat->click();

    QCOMPARE(boxText, QStringLiteral("'bad' is not a valid integer value."));
    QVERIFY(windowUpWhileBoxUp);
    QTRY_VERIFY(!w->isVisible());
}

// Enter held down through a playback: each key-down in a pause asks for a
// nested playback, but no more than three summations ever run at once.
void TestSummation::heldEnterDuringAPauseNestsNoDeeperThanTheBound()
{
    WindowFixture w;
    FakePause pause{*w.window};
    int deepest = 0;
    int keyDowns = 0;
    pause.duringPause = [&](int) {
        deepest = qMax(deepest, w->summation().depth());
        // The total of 1000 key-downs is shared by all pauses, nested ones included, so the test
        // ends even if the bound should fail to hold.
        for (int i = 0; i < 20 && keyDowns < 1000; ++i, ++keyDowns)
            QTest::simulateEvent(w->windowHandle(), true, Qt::Key_Return, Qt::NoModifier,
                                 QStringLiteral("\r"), true);
    };
    w->tFocus->setFocus();
    w->lSayilar->setPlainText(QStringLiteral("1\n2\n"));
    w->btOynat->click();

    // Three levels are the playback from the button and two nested in it. Reaching exactly 3 shows
    // that nesting is allowed up to the bound, not just limited by it.
    QCOMPARE(deepest, 3);
    QCOMPARE(w->summation().depth(), 0);
    QCOMPARE(shown(*w.window), shownFor(3));
}

void TestSummation::realPauseProcessesEventsAndEndsAfterItsTime()
{
    bool timerRan = false;
    // This timer can fire only if the pause runs the event loop; a plain sleep would leave
    // timerRan false.
    QTimer::singleShot(10, [&] { timerRan = true; });
    QElapsedTimer clock;
    clock.start();
    Bekle(10);
    const qint64 elapsed = clock.elapsed();
    QVERIFY(timerRan);
    // Bekle(10) stands for a tenth of a second. The upper limit leaves room for a slow machine,
    // and the measured time is printed on failure.
    QVERIFY2(elapsed > 100, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 200, qPrintable(QString::number(elapsed)));
}

// The one end-to-end run on the real event-loop pause: Esc, pressed during
// the first two-second pause, empties the list and rests the board at once;
// the playback then reads the rest as 0 without pausing again.
void TestSummation::playbackOnTheRealPauseTakesEscDuringAPause()
{
    WindowFixture w;
    QString shownAfterEsc;
    // click() below does not return until the playback is over, so Esc has to be scheduled
    // beforehand. 300 ms falls well inside the first pause.
    QTimer::singleShot(300, [&] {
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
        shownAfterEsc = shown(*w.window);
    });
    w->lSayilar->setPlainText(QStringLiteral("3\n4\n20\n"));
    QElapsedTimer clock;
    clock.start();
    w->btOynat->click();
    const qint64 elapsed = clock.elapsed();

    QCOMPARE(shownAfterEsc, QStringLiteral("0000000//") + restBoard());
    QCOMPARE(shown(*w.window), shownFor(3));
    // Esc does not cut the running pause short, so it lasts its full two seconds. A second pause
    // would take the time past four, well over the upper limit.
    QVERIFY2(elapsed > 2000 && elapsed < 3000, qPrintable(QString::number(elapsed)));
    QVERIFY(!w->chkBekle->isChecked());
    QVERIFY(w->lSayilar->toPlainText().isEmpty());
}

// Supplies main() with an application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_MAIN(TestSummation)
#include "tst_summation.moc"
