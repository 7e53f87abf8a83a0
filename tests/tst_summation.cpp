// Summing the list: instant, step and playback modes, failing lines, and the
// commands that can run inside a playback pause.
#include "testsupport.h"

#include "exercise/textspinbox.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>

namespace {

const QString kTitle = QStringLiteral(u"Zorvik - Toplama ve Çıkarma");

// The board and readout as one line, for comparing moments of a summation.
QString shown(const TfrmMain &w)
{
    return readoutDigits(w) + QLatin1Char('/') + yellowLabels(w) + QLatin1Char('/')
        + boardPicture(w);
}

// What the board and readout show for a total (not negative) on a board at
// rest.
QString shownFor(qint64 total)
{
    TfrmMain w;
    w.ToplamiYaz(total);
    return shown(w);
}

void pressEnter(TfrmMain *w)
{
    QTest::keyClick(w->windowHandle(), Qt::Key_Return);
}

} // namespace

class TestSummation : public QObject {
    Q_OBJECT

private slots:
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
    void playbackFlagAcrossCommands();
    void emptyList();
    void commandDuringPause_data();
    void commandDuringPause();
    void failingNestedSummationEndsOnlyItself();
    void closingDuringPlaybackWaitsForItsEnd();
    void realPauseProcessesEventsAndEndsAfterItsTime();
};

void TestSummation::instantSum_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<qint64>("total");
    QTest::newRow("two lines") << "57\n130\n" << qint64(187);
    QTest::newRow("empty line reads 0") << "5\n\n7" << qint64(12);
    QTest::newRow("spaces removed") << "1 250\n" << qint64(1250);
    QTest::newRow("space after sign") << "- 5\n10\n" << qint64(5);
    QTest::newRow("hexadecimal") << "$12" << qint64(18);
    QTest::newRow("only a line break") << "\n" << qint64(0);
    QTest::newRow("carriage returns") << "5\r\n7\r\n" << qint64(12);
}

void TestSummation::instantSum()
{
    QFETCH(QString, list);
    QFETCH(qint64, total);
    WindowFixture w;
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
    QTest::newRow("2^31 - 1 + 1") << "2147483647\n1" << false << "7483648";
    QTest::newRow("two large positives") << "2147483647\n2147483647" << false << "4967294";
    QTest::newRow("two large negatives") << "-2147483648\n-2147483648" << true << "0000000";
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
    QTest::newRow("spaced minus") << "3\n1 - 2\n4" << "'1-2' is not a valid integer value.";
    QTest::newRow("tab") << "3\n1\t2" << "'1\t2' is not a valid integer value.";
    QTest::newRow("decimal comma") << "1,5" << "'1,5' is not a valid integer value.";
    QTest::newRow("letters") << "abc" << "'abc' is not a valid integer value.";
    QTest::newRow("too large") << "2147483648" << "'2147483648' is not a valid integer value.";
    QTest::newRow("ends in a stop") << "5." << "'5.' is not a valid integer value.";
    const QString nul(QChar(0));
    QTest::newRow("pasted NUL") << QString("1" + nul + "2")
                                << QString("'1" + nul + "2' is not a valid integer value.");
}

void TestSummation::failingLineEndsTheCommand()
{
    QFETCH(QString, list);
    QFETCH(QString, message);
    WindowFixture w;
    w->ToplamiYaz(5);
    const QString boardBefore = boardPicture(*w.window);
    w->lSayilar->setPlainText(list);
    w->btSifirla->setFocus();
    w->btSonucGoster->click();

    QCOMPARE(w.presenter.shown.size(), std::size_t(1));
    QCOMPARE(w.presenter.shown[0].kind, ShownBox::Error);
    QCOMPARE(w.presenter.shown[0].caption, kTitle);
    QCOMPARE(w.presenter.shown[0].text, message);
    QCOMPARE(readoutDigits(*w.window), QStringLiteral("0000000"));
    QCOMPARE(litMarkers(*w.window), QString());
    QCOMPARE(boardPicture(*w.window), boardBefore);
    QVERIFY(w->btSifirla->hasFocus());
}

void TestSummation::failingLineInPlaybackKeepsWhatWasShown()
{
    WindowFixture w;
    FakePause pause;
    QString duringPause;
    pause.duringPause = [&](int) { duringPause = shown(*w.window); };
    w->lSayilar->setPlainText(QStringLiteral("3\n1 - 2\n4"));
    w->btOynat->click();

    QCOMPARE(pause.waits, std::vector<int>{200});
    QCOMPARE(duringPause, shownFor(3));
    QCOMPARE(shown(*w.window), shownFor(3));
    QCOMPARE(w.presenter.shown.size(), std::size_t(1));
    QCOMPARE(w.presenter.shown[0].text, QStringLiteral("'1-2' is not a valid integer value."));
    QVERIFY(w->chkBekle->isChecked());
}

void TestSummation::stepModeShowsEachRunningTotal()
{
    WindowFixture w;
    QStringList boardWhileShown;
    w.presenter.whileShown = [&](const ShownBox &) { boardWhileShown << shown(*w.window); };
    w->chkBekle->setChecked(true);
    w->chkSor->setChecked(true);
    w->lSayilar->setPlainText(QStringLiteral("5\n- 2\n130\n"));
    pressEnter(w.window.get());

    QCOMPARE(w.presenter.shown.size(), std::size_t(3));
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
    QCOMPARE(w->frmMesajBox->lMesaj->text(), messages[2]);
}

void TestSummation::stepModeWithNegativeRunningTotal()
{
    WindowFixture w;
    w->chkSor->setChecked(true);
    w->lSayilar->setPlainText(QStringLiteral("5\n-8"));
    w->btSonucGoster->click();

    QStringList order;
    for (const ShownBox &box : w.presenter.shown)
        order << (box.kind == ShownBox::StepWindow ? box.text : QStringLiteral("negative"));
    QCOMPARE(order, QStringList({QStringLiteral(u"5 hesaplandı."), QStringLiteral("negative"),
                                 QStringLiteral(u"-8 hesaplandı."), QStringLiteral("negative")}));
    QCOMPARE(shown(*w.window), shownFor(0).replace(QStringLiteral("/1/"), QStringLiteral("//")));
}

void TestSummation::playbackHoldsEachRunningTotal()
{
    WindowFixture w;
    FakePause pause;
    QStringList duringPauses;
    pause.duringPause = [&](int) { duringPauses << shown(*w.window); };
    w->chkSor->setChecked(true);
    w->lSayilar->setPlainText(QStringLiteral("57\n130\n13\n"));
    w->btOynat->click();

    QVERIFY(!w->chkSor->isChecked());
    QVERIFY(w->chkBekle->isChecked());
    QCOMPARE(pause.waits, std::vector<int>({200, 200, 200}));
    QCOMPARE(duringPauses, QStringList({shownFor(57), shownFor(187), shownFor(200)}));
    QCOMPARE(shown(*w.window), shownFor(200));
    QVERIFY(w->tFocus->hasFocus());
    QVERIFY(w.presenter.shown.empty());
}

void TestSummation::playbackFlagAcrossCommands()
{
    WindowFixture w;
    FakePause pause;
    w->lSayilar->setPlainText(QStringLiteral("1\n2\n"));
    w->btOynat->click();
    QCOMPARE(pause.waits.size(), std::size_t(2));

    pressEnter(w.window.get()); // plays back again
    QCOMPARE(pause.waits.size(), std::size_t(4));

    w->btSonucGoster->click(); // clears the flag
    QVERIFY(!w->chkBekle->isChecked());
    pressEnter(w.window.get());
    QCOMPARE(pause.waits.size(), std::size_t(4));
    QCOMPARE(shown(*w.window), shownFor(3));
}

void TestSummation::emptyList()
{
    WindowFixture w;
    FakePause pause;
    w->ToplamiYaz(25);
    const QString before = shown(*w.window);
    w->btSifirla->setFocus();

    w->btSonucGoster->click();
    w->btOynat->click();
    QCOMPARE(shown(*w.window), before);
    QVERIFY(!w->chkBekle->isChecked());
    QVERIFY(w->btSifirla->hasFocus());

    // Without the buttons' empty test, the readout alone goes to rest.
    const QString boardBefore = boardPicture(*w.window);
    w->Hesapla();
    QCOMPARE(readoutDigits(*w.window), QStringLiteral("0000000"));
    QCOMPARE(yellowLabels(*w.window), QString());
    QCOMPARE(boardPicture(*w.window), boardBefore);
    QVERIFY(w->btSifirla->hasFocus());
    QVERIFY(pause.waits.empty());
}

// A playback of 10, 20, 30 and 40; the command runs during the pause after
// the second line.
void TestSummation::commandDuringPause_data()
{
    using Command = std::function<void(TfrmMain *)>;
    QTest::addColumn<Command>("command");
    QTest::addColumn<QString>("listAfterCommand");
    QTest::addColumn<int>("pauses");
    QTest::addColumn<QStringList>("runningTotals"); // shown in each pause, in order
    QTest::addColumn<qint64>("finalTotal");
    QTest::addColumn<bool>("flagAfter");
    QTest::addColumn<int>("stepWindows");

    const QString list = QStringLiteral("10\n20\n30\n40\n");
    const auto totals = [](std::initializer_list<qint64> values) {
        QStringList shownTotals;
        for (qint64 v : values)
            shownTotals << shownFor(v);
        return shownTotals;
    };

    QTest::newRow("Esc") << Command([](TfrmMain *w) {
        QTest::keyClick(w->windowHandle(), Qt::Key_Escape);
    }) << QString() << 2 << totals({10, 30}) << qint64(30) << false << 0;
    QTest::newRow("Sıfırla") << Command([](TfrmMain *w) { w->btSifirla->click(); }) << QString()
                             << 4 << totals({10, 30, 30, 30}) << qint64(30) << true << 0;
    QTest::newRow("Başlat") << Command([](TfrmMain *w) {
        w->sToplanacakSayi->setText(QStringLiteral("3"));
        w->sBaslangic->setText(QStringLiteral("7"));
        w->sBitis->setText(QStringLiteral("7"));
        w->btBaslat->click();
    }) << QStringLiteral("7\n7\n7\n") << 4 << totals({10, 30, 37, 37}) << qint64(37) << true << 0;
    QTest::newRow("Space") << Command([](TfrmMain *w) {
        w->sToplanacakSayi->setText(QStringLiteral("1"));
        w->sBaslangic->setText(QStringLiteral("7"));
        w->sBitis->setText(QStringLiteral("7"));
        w->tFocus->setFocus();
        QTest::keyClick(w->windowHandle(), Qt::Key_Space);
    }) << QStringLiteral("7\n") << 4 << totals({10, 30, 30, 30}) << qint64(30) << true << 0;
    QTest::newRow("Sonuç Göster") << Command([](TfrmMain *w) { w->btSonucGoster->click(); })
                                  << QStringLiteral("10\n20\n30\n40\n") << 2 << totals({10, 30})
                                  << qint64(100) << false << 0;
    QTest::newRow("Oynat") << Command([](TfrmMain *w) { w->btOynat->click(); })
                           << QStringLiteral("10\n20\n30\n40\n") << 8
                           << totals({10, 30, 10, 30, 60, 100, 60, 100}) << qint64(100) << true
                           << 0;
    QTest::newRow("Enter") << Command([](TfrmMain *w) {
        w->tFocus->setFocus();
        QTest::keyClick(w->windowHandle(), Qt::Key_Return);
    }) << QStringLiteral("10\n20\n30\n40\n") << 8 << totals({10, 30, 10, 30, 60, 100, 60, 100})
                           << qint64(100) << true << 0;
    QTest::newRow("Göster ve Bekle") << Command([](TfrmMain *w) { w->chkSor->click(); })
                                     << QStringLiteral("10\n20\n30\n40\n") << 2
                                     << totals({10, 30}) << qint64(100) << false << 2;
    QTest::newRow("editing the list") << Command([](TfrmMain *w) {
        w->lSayilar->setPlainText(QStringLiteral("10\n20\n100\n40\n"));
    }) << QStringLiteral("10\n20\n100\n40\n") << 4 << totals({10, 30, 130, 170}) << qint64(170)
                                      << true << 0;
    QTest::newRow("font size") << Command([](TfrmMain *w) { w->sBoyut->stepBy(5); })
                               << QStringLiteral("10\n20\n30\n40\n") << 4
                               << totals({10, 30, 60, 100}) << qint64(100) << true << 0;
}

void TestSummation::commandDuringPause()
{
    using Command = std::function<void(TfrmMain *)>;
    QFETCH(Command, command);
    QFETCH(QString, listAfterCommand);
    QFETCH(int, pauses);
    QFETCH(QStringList, runningTotals);
    QFETCH(qint64, finalTotal);
    QFETCH(bool, flagAfter);
    QFETCH(int, stepWindows);

    WindowFixture w;
    FakePause pause;
    QStringList seen;
    QString rightAfterCommand;
    pause.duringPause = [&](int index) {
        seen << shown(*w.window);
        if (index == 1) {
            command(w.window.get());
            rightAfterCommand = w->lSayilar->toPlainText();
        }
    };
    w->lSayilar->setPlainText(QStringLiteral("10\n20\n30\n40\n"));
    w->btOynat->click();

    QCOMPARE(rightAfterCommand, listAfterCommand);
    QCOMPARE(int(pause.waits.size()), pauses);
    QCOMPARE(seen, runningTotals);
    QCOMPARE(shown(*w.window), shownFor(finalTotal));
    QCOMPARE(w->chkBekle->isChecked(), flagAfter);
    QCOMPARE(int(w.presenter.shown.size()), stepWindows);
}

void TestSummation::failingNestedSummationEndsOnlyItself()
{
    WindowFixture w;
    FakePause pause;
    pause.duringPause = [&](int index) {
        if (index == 1) {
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
    FakePause pause;
    bool visibleAfterClose = false;
    pause.duringPause = [&](int index) {
        if (index == 0) {
            w->close();
            visibleAfterClose = w->isVisible();
        }
    };
    w->lSayilar->setPlainText(QStringLiteral("1\n2\n3\n"));
    w->btOynat->click();

    QVERIFY(visibleAfterClose);
    QCOMPARE(pause.waits.size(), std::size_t(3));
    QTRY_VERIFY(!w->isVisible());
}

void TestSummation::realPauseProcessesEventsAndEndsAfterItsTime()
{
    bool timerRan = false;
    QTimer::singleShot(10, [&] { timerRan = true; });
    QElapsedTimer clock;
    clock.start();
    Bekle(10);
    const qint64 elapsed = clock.elapsed();
    QVERIFY(timerRan);
    QVERIFY2(elapsed > 100, qPrintable(QString::number(elapsed)));
    QVERIFY2(elapsed < 200, qPrintable(QString::number(elapsed)));
}

QTEST_MAIN(TestSummation)
#include "tst_summation.moc"
