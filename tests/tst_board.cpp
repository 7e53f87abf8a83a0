// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The bead board and the total readout: resting, setting rods, showing totals.
#include "testsupport.h"

#include "app/texts.h"

#include <QTest>

namespace {

// Counts the paint events of every board cell.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(const TfrmMain &w)
    {
        for (int rod = 1; rod <= 7; ++rod)
            for (int row = 0; row < 7; ++row)
                w.cell(rod, row)->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void flushPaints(QWidget *w)
{
    w->repaint(); // nothing repaints a cell unless its picture changed
    QCoreApplication::processEvents();
}

// The picture a rod shows, rows 0 to 6.
QString rodPicture(const TfrmMain &w, int rod)
{
    return boardPicture(w).split(QLatin1Char(' ')).at(7 - rod);
}

} // namespace

class TestBoard : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAllWindows(); }

    void boardIsAtRestAtStart();
    void resetOfBoardAtRestRepaintsNoCell();
    void resetReturnsEveryCellAndLabelToRest();
    void rodShowsDigit_data();
    void rodShowsDigit();
    void cellsShowThePictureOfTheirKind();
    void totalIsShown_data();
    void totalIsShown();
    void negativeTotalIsRefused();
};

void TestBoard::boardIsAtRestAtStart()
{
    WindowFixture w;
    QCOMPARE(boardPicture(*w.window), restBoard());
    QCOMPARE(readoutDigits(*w.window), QStringLiteral("0000000"));
    QCOMPARE(yellowLabels(*w.window), QString());
    QCOMPARE(litMarkers(*w.window), QString());
    for (int rod = 1; rod <= 7; ++rod)
        QVERIFY(w->findChild<QLabel *>(QStringLiteral("dugme%1%2").arg(rod).arg(3)));
}

void TestBoard::resetOfBoardAtRestRepaintsNoCell()
{
    WindowFixture w;
    QTest::qWait(20);
    // Readout away from rest, board at rest: the reset must still mend the
    // readout, and must leave every cell alone.
    w->s3->setText(QStringLiteral("5"));
    QPalette yellow = w->s3->palette();
    yellow.setColor(QPalette::WindowText, Qt::yellow);
    w->s3->setPalette(yellow);
    w->im1->setFillColor(Qt::yellow);
    w->im2->setFillColor(Qt::yellow);
    QCoreApplication::processEvents();

    PaintCounter counter(*w.window);
    w->ZorvikSifirla();
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);
    QCOMPARE(readoutDigits(*w.window), QStringLiteral("0000000"));
    QCOMPARE(yellowLabels(*w.window), QString());
    QCOMPARE(litMarkers(*w.window), QString());

    // The counter does see a cell that changes.
    w->ZorvikKolonDuzenle(5, 2);
    flushPaints(w.window.get());
    QVERIFY(counter.paints >= 2);
}

void TestBoard::resetReturnsEveryCellAndLabelToRest()
{
    WindowFixture w;
    w->ZorvikSifirla();
    w->ToplamiYaz(9'876'543);
    QVERIFY(boardPicture(*w.window) != restBoard());
    QCOMPARE(yellowLabels(*w.window), QStringLiteral("1234567"));

    w->ZorvikSifirla();
    QCOMPARE(boardPicture(*w.window), restBoard());
    QCOMPARE(readoutDigits(*w.window), QStringLiteral("0000000"));
    QCOMPARE(yellowLabels(*w.window), QString());
    QCOMPARE(litMarkers(*w.window), QString());
}

void TestBoard::rodShowsDigit_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<QString>("rows");
    const char *table[] = {"RBBRRRR", "RBABRRR", "RBAABRR", "RBAAABR", "RBAAAAB",
                           "BABRRRR", "BAABRRR", "BAAABRR", "BAAAABR", "BAAAAAB"};
    for (int digit = 0; digit <= 9; ++digit)
        QTest::addRow("%d", digit) << digit << QString::fromLatin1(table[digit]);
}

void TestBoard::rodShowsDigit()
{
    QFETCH(int, digit);
    QFETCH(QString, rows);
    WindowFixture w;
    for (int rod = 1; rod <= 7; ++rod) {
        w->ZorvikSifirla();
        w->ZorvikKolonDuzenle(digit, rod);
        QCOMPARE(rodPicture(*w.window, rod), rows);
        // No other rod moves.
        QString expected = restBoard();
        expected.replace((7 - rod) * 8, 7, rows);
        QCOMPARE(boardPicture(*w.window), expected);
    }
}

void TestBoard::cellsShowThePictureOfTheirKind()
{
    WindowFixture w;
    w->ZorvikSifirla();
    w->ToplamiYaz(98'765);
    const QImage active = w->imgSekil1->pixmap().toImage();
    const QImage resting = w->imgSekil2->pixmap().toImage();
    const QImage bare = w->imgSekil3->pixmap().toImage();
    QVERIFY(active != resting && resting != bare && active != bare);
    for (int rod = 1; rod <= 7; ++rod) {
        for (int row = 0; row < 7; ++row) {
            const TBeadCell *cell = w->cell(rod, row);
            const QImage &expected = cell->bead() == zorvik::Bead::Active    ? active
                                     : cell->bead() == zorvik::Bead::Resting ? resting
                                                                             : bare;
            QCOMPARE(cell->pixmap().toImage(), expected);
            QCOMPARE(cell->size(), QSize(74, 47));
        }
    }
    // What is on the screen: rod 1 shows 5, so its row 1 is an active bead,
    // whose upper cone is red-orange, and its row 0 bare rod.
    const QImage shot = w->grab().toImage();
    const QPoint cellTopLeft = w->cell(1, 1)->mapTo(w.window.get(), QPoint(0, 0));
    QCOMPARE(shot.pixelColor(cellTopLeft + QPoint(37, 12)), active.pixelColor(37, 12));
    const QPoint bareTopLeft = w->cell(1, 0)->mapTo(w.window.get(), QPoint(0, 0));
    QCOMPARE(shot.pixelColor(bareTopLeft + QPoint(5, 20)), QColor(Qt::black));
}

void TestBoard::totalIsShown_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("digits");  // s7 .. s1
    QTest::addColumn<QString>("yellow");  // rods whose label is yellow
    QTest::addColumn<QString>("markers"); // lit markers
    QTest::addColumn<QString>("board");   // rod 7 .. rod 1

    const QString rest = QStringLiteral("RBBRRRR");
    const auto board = [&](QStringList rodsFromSeven) { return rodsFromSeven.join(' '); };
    const QString nine = QStringLiteral("BAAAAAB");

    QTest::newRow("0") << qint64(0) << "0000000" << "1" << "" << restBoard();
    QTest::newRow("9") << qint64(9) << "0000009" << "1" << ""
                       << board({rest, rest, rest, rest, rest, rest, nine});
    QTest::newRow("10") << qint64(10) << "0000010" << "12" << ""
                        << board({rest, rest, rest, rest, rest, "RBABRRR", rest});
    QTest::newRow("187") << qint64(187) << "0000187" << "123" << ""
                         << board({rest, rest, rest, rest, "RBABRRR", "BAAAABR", "BAAABRR"});
    QTest::newRow("999") << qint64(999) << "0000999" << "123" << ""
                         << board({rest, rest, rest, rest, nine, nine, nine});
    QTest::newRow("1 000") << qint64(1000) << "0001000" << "1234" << "1"
                           << board({rest, rest, rest, "RBABRRR", rest, rest, rest});
    QTest::newRow("999 999") << qint64(999'999) << "0999999" << "123456" << "1"
                             << board({rest, nine, nine, nine, nine, nine, nine});
    QTest::newRow("1 000 000") << qint64(1'000'000) << "1000000" << "1234567" << "12"
                               << board({"RBABRRR", rest, rest, rest, rest, rest, rest});
    QTest::newRow("5 000 000") << qint64(5'000'000) << "5000000" << "1234567" << "12"
                               << board({"BABRRRR", rest, rest, rest, rest, rest, rest});
    QTest::newRow("9 999 999") << qint64(9'999'999) << "9999999" << "1234567" << "12"
                               << board({nine, nine, nine, nine, nine, nine, nine});
    QTest::newRow("10 000 000") << qint64(10'000'000) << "0000000" << "" << "12" << restBoard();
    QTest::newRow("12 345 678") << qint64(12'345'678) << "2345678" << "" << "12" << restBoard();
    QTest::newRow("2 147 483 647") << qint64(2'147'483'647) << "7483647" << "" << "12"
                                   << restBoard();
    // Sums of 32-bit lines are kept in 64 bits and may go past 2^31 - 1.
    QTest::newRow("2 147 483 648") << qint64(2'147'483'648) << "7483648" << "" << "12"
                                   << restBoard();
}

void TestBoard::totalIsShown()
{
    QFETCH(qint64, total);
    QFETCH(QString, digits);
    QFETCH(QString, yellow);
    QFETCH(QString, markers);
    QFETCH(QString, board);
    WindowFixture w;
    w->ZorvikSifirla();
    w->ToplamiYaz(total);
    QCOMPARE(readoutDigits(*w.window), digits);
    QCOMPARE(yellowLabels(*w.window), yellow);
    QCOMPARE(litMarkers(*w.window), markers);
    QCOMPARE(boardPicture(*w.window), board);
    QVERIFY(w.presenter.shown.empty());
}

void TestBoard::negativeTotalIsRefused()
{
    WindowFixture w;
    for (qint64 total : {qint64(-4), qint64(-1), qint64(-2'147'483'648), qint64(-5'000'000'000)}) {
        w.presenter.shown.clear();
        w->ZorvikSifirla();
        w->ToplamiYaz(total);
        QCOMPARE(w.presenter.shown.size(), std::size_t(1));
        const ShownBox &box = w.presenter.shown.front();
        QCOMPARE(box.kind, ShownBox::Message);
        QCOMPARE(box.caption, QStringLiteral(u"Zorvik - Toplama ve Çıkarma"));
        QCOMPARE(box.text,
                 QStringLiteral(u"Bu işlemin sonucu eksi(-) olduğundan hesaplama yapılmayacaktır"));
        QCOMPARE(boardPicture(*w.window), restBoard());
        QCOMPARE(readoutDigits(*w.window), QStringLiteral("0000000"));
        QCOMPARE(yellowLabels(*w.window), QString());
        QCOMPARE(litMarkers(*w.window), QString());
    }
}

QTEST_MAIN(TestBoard)
#include "tst_board.moc"
