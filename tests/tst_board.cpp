// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The bead board and the total readout: resting, setting rods, showing totals.
#include "testsupport.h"

#include "app/colours.h"
#include "app/texts.h"

#include <QScreen>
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

// What the window last put on the screen, not a fresh painting of it: a
// control whose change asked for no repaint still shows its old look there.
QImage screenShot(const TfrmMain &w)
{
    return w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage partOf(const QImage &shot, const TfrmMain &w, const QWidget *part, const QRect &area)
{
    return shot.copy(area.translated(part->mapTo(&w, QPoint(0, 0))));
}

// The middle of a digit label, where its glyph lies: the labels overlap their
// neighbours and the thousands marker at the edges.
QRect glyphArea(const QLabel *label)
{
    return label->rect().adjusted(8, 0, -8, 0);
}

// A digit as a label of the readout draws it, in the given colour, drawn by a
// label of the test's own.
QImage drawnDigit(const QLabel *like, QChar digit, QColor colour)
{
    QLabel label(digit);
    label.setFont(like->font());
    label.setAlignment(like->alignment());
    label.resize(like->size());
    label.setAutoFillBackground(true);
    zorvik::setColours(&label, {{QPalette::Window, zorvik::kWindowColour},
                                {QPalette::WindowText, colour}});
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32).copy(glyphArea(like));
}

// The readout and the board as the screen shows them, in the letters of the
// tables: the digits s7 to s1, the rods whose digit is yellow, the lit
// markers, and the board (a "?" for anything that is none of the expected).
QString shownOnScreen(const TfrmMain &w)
{
    const QImage shot = screenShot(w);
    QString digits, yellow;
    for (int rod = 7; rod >= 1; --rod) {
        const QLabel *label = w.digitLabel(rod);
        const QImage shown = partOf(shot, w, label, glyphArea(label));
        QChar digit = QLatin1Char('?');
        for (char d = '0'; d <= '9' && digit == QLatin1Char('?'); ++d) {
            if (shown == drawnDigit(label, QLatin1Char(d), zorvik::kRestingDigit)) {
                digit = QLatin1Char(d);
            } else if (shown == drawnDigit(label, QLatin1Char(d), zorvik::kSignificantDigit)) {
                digit = QLatin1Char(d);
                yellow.prepend(QString::number(rod));
            }
        }
        digits += digit;
    }
    QString markers;
    for (const auto &[marker, name] : {std::pair{w.im1, '1'}, std::pair{w.im2, '2'}}) {
        const QColor middle =
            shot.pixelColor(marker->mapTo(&w, marker->rect().center()));
        if (middle == QColor(Qt::yellow))
            markers += QLatin1Char(name);
        else if (middle != zorvik::kMarkerUnlit)
            markers += QLatin1Char('?');
    }
    const std::pair<const TBeadCell *, char> pictures[] = {
        {w.imgSekil1, 'A'}, {w.imgSekil2, 'R'}, {w.imgSekil3, 'B'}};
    QString board;
    for (int rod = 7; rod >= 1; --rod) {
        if (!board.isEmpty())
            board += QLatin1Char(' ');
        for (int row = 0; row < 7; ++row) {
            const TBeadCell *cell = w.cell(rod, row);
            const QImage shown = partOf(shot, w, cell, cell->rect());
            char letter = '?';
            for (const auto &[holder, name] : pictures) {
                if (shown == holder->pixmap().toImage().convertToFormat(QImage::Format_RGB32))
                    letter = name;
            }
            board += QLatin1Char(letter);
        }
    }
    return digits + QLatin1Char('/') + yellow + QLatin1Char('/') + markers + QLatin1Char('/')
        + board;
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
        QVERIFY(w->findChild<TBeadCell *>(QStringLiteral("dugme%1%2").arg(rod).arg(3)));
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

    // And so the screen shows it once the window has painted, and the rest
    // again after a reset.
    QTRY_COMPARE(shownOnScreen(*w.window),
                 digits + QLatin1Char('/') + yellow + QLatin1Char('/') + markers
                     + QLatin1Char('/') + board);
    w->ZorvikSifirla();
    QTRY_COMPARE(shownOnScreen(*w.window), QStringLiteral("0000000///") + restBoard());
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
