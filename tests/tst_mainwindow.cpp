// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as laid out: every control's kind, place, texts, fonts and
// colours, the tab cycle, resizing, start-up placement, and the step message
// window with its modal show.
#include "testsupport.h"

#include "app/panel.h"
#include "app/pictures.h"
#include "app/platform.h"
#include "app/statusbar.h"
#include "exercise/textspinbox.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>

namespace {

// Expected as the caption of the error and notice boxes in boxShowsItsTextLiterally, and required
// to be absent from the main window's own title in captionsAndKeyLegend.
const QString kApplicationTitle = QStringLiteral(u"Zorvik - Toplama ve Çıkarma");
// The twelve letters all fit in one UTF-16 unit, so fontHasARealFaceWithTurkishLetters can walk
// the string one QChar at a time and ask the face for each.
const QString kTurkishLetters = QStringLiteral(u"çğıİöşüÇĞÖŞÜ");

// Rod lefts by rod number, row tops by row number.
constexpr int kRodLeft[] = {0, 468, 394, 320, 246, 172, 98, 24};
// Rods count from the right, 74 pixels apart, and the 0 at the head of kRodLeft is a filler so
// that rods 1 to 7 index it directly. Rows are 47 apart except between row 1 and row 2: row 1 ends
// at 70 + 47 = 117 and row 2 starts at 129, which leaves room for the beam Shape1 at 121 to 123.
constexpr int kRowTop[] = {23, 70, 129, 176, 223, 270, 317};

// The tab cycle of the window, starting at "Başlat".
const QStringList kTabCycle = {
    QStringLiteral("btBaslat"),        QStringLiteral("btSonucGoster"),
    QStringLiteral("lSayilar"),        QStringLiteral("btSifirla"),
    QStringLiteral("btOynat"),         QStringLiteral("chkSor"),
    QStringLiteral("tFocus"),          QStringLiteral("sToplanacakSayi"),
    QStringLiteral("sBaslangic"),      QStringLiteral("sBitis"),
    QStringLiteral("sBoyut"),          QStringLiteral("chkBekle"),
};

// The search goes through the whole child tree, so it also finds lMesaj and btDevam inside the
// message window, which is a child of the main window. A name that does not exist gives null, and
// the callers check for that before they use the result.
QWidget *control(const TfrmMain &w, const QString &name)
{
    return w.findChild<QWidget *>(name);
}

// The caption a label, button or panel shows.
// The style the face file names itself by: its name table's subfamily
// (name 2). QRawFont::styleName() is empty under Windows' own font engine,
// but every engine hands out the face's tables as they are.
QString faceStyle(const QRawFont &raw)
{
    // The engine's own answer is taken when there is one; the name table is parsed by hand only
    // when it is empty.
    if (!raw.styleName().isEmpty())
        return raw.styleName();
    // A face without this table gives an empty array. Then u16(2) is -1, the loop does not run and
    // the result is an empty string, which the caller reports as a failure.
    const QByteArray table = raw.fontTable("name");
    // Reads a big-endian 16-bit number: the bytes 01 02 give 1 << 8 | 2 = 258. The quint8 casts
    // matter because char may be signed, and a byte such as 0xE7 would otherwise turn negative and
    // spoil the upper bits. A position past the end gives -1 instead of reading outside the array.
    const auto u16 = [&table](int at) {
        return at + 2 <= table.size()
            ? int(quint8(table[at])) << 8 | quint8(table[at + 1]) : -1;
    };
    const int count = u16(2), strings = u16(4);
    for (int i = 0; i < count; ++i) {
        // The records follow a 6-byte header and take 12 bytes each, so record 2 starts at 6 + 24
        // = 30. The offset held in a record counts from the start of the string area, which is why
        // strings is added to it.
        const int record = 6 + 12 * i;
        const int platform = u16(record), nameId = u16(record + 6);
        const int length = u16(record + 8), offset = strings + u16(record + 10);
        // A record whose text would run past the end of the table is passed over as well, so mid()
        // below cannot return a shortened name.
        if (nameId != 2 || offset + length > table.size())
            continue;
        const QByteArray bytes = table.mid(offset, length);
        if (platform == 1) // Macintosh, Roman: the subfamily is ASCII
            return QString::fromLatin1(bytes);
        // The first subfamily record of a platform handled here decides the result; a record of
        // another platform falls through to the next turn of the loop.
        if (platform == 0 || platform == 3) { // Unicode, Windows: UTF-16BE
            QString text;
            // Two bytes make one character, high byte first. The bound c + 1 leaves out a stray
            // last byte if the length is odd.
            for (int c = 0; c + 1 < bytes.size(); c += 2)
                text += QChar(ushort(quint8(bytes[c]) << 8 | quint8(bytes[c + 1])));
            return text;
        }
    }
    return QString();
}

// Tries the widget kinds one after the other. An unknown kind gives a marker text rather than an
// empty string, because an empty caption is a valid expected value, for example for chkSor and
// pnlIslem, and the two cases must not look the same.
QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *panel = qobject_cast<const TPanel *>(widget))
        return panel->caption();
    return QStringLiteral("<no caption>");
}

// Building the colour from the plain pixel value makes it opaque, so it compares equal to expected
// colours written as three components. The point counts in image pixels and must lie inside the
// image.
QColor pixel(const QImage &image, QPoint at)
{
    return QColor(image.pixel(at));
}

// The face a family's text is drawn in: the family where it is installed,
// else its stand-in (Tahoma lacks only where Wine's faces are missing).
QString drawnFace(const QString &family)
{
    if (QFontDatabase::families().contains(family))
        return family;
    return family == QLatin1String("Tahoma") ? QStringLiteral("Carlito")
                                             : QStringLiteral("DejaVu Sans");
}

// What of a label's caption the screen does not show: the caption as a label
// of the test's own draws it, with room to spare, must be on the screen at
// the label's place pixel for pixel, and its ink within room (from the
// label's corner; a height of 0: any). Empty where it all is.
QString captionNotOnScreen(const TfrmMain &window, const QLabel *label, QSize room)
{
    const QImage shot = window.screen()->grabWindow(window.winId()).toImage()
                            .convertToFormat(QImage::Format_RGB32);
    const QPoint at = label->mapTo(&window, QPoint(0, 0));
    // The label lies on one fill; its corner is above the ink.
    const QRgb background = shot.pixel(at);

    QLabel alone(label->text());
    alone.setFont(label->font());
    alone.setPalette(label->palette());
    alone.setAlignment(label->alignment());
    alone.setWordWrap(label->wordWrap());
    // A wrapped caption takes its lines from its width; any other may run on.
    alone.resize(label->wordWrap() ? label->width() : label->width() + 200, label->height());
    QImage drawn(alone.size(), QImage::Format_RGB32);
    drawn.fill(background);
    alone.render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);

    QRect ink;
    int inked = 0;
    int missing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb want = drawn.pixel(x, y);
            if (want == background)
                continue;
            ink |= QRect(x, y, 1, 1);
            ++inked;
            const QPoint on = at + QPoint(x, y);
            if (!shot.rect().contains(on) || shot.pixel(on) != want)
                ++missing;
        }
    }
    if (ink.isEmpty())
        return QStringLiteral("no ink drawn");
    QString faults;
    if (missing > 0)
        faults += QStringLiteral("%1 of its %2 ink pixels are not on the screen; ")
                      .arg(missing).arg(inked);
    if (ink.right() >= room.width() || (room.height() > 0 && ink.bottom() >= room.height()))
        faults += QStringLiteral("its ink reaches %1,%2, the room %3x%4; ")
                      .arg(ink.right()).arg(ink.bottom()).arg(room.width()).arg(room.height());
    return faults.isEmpty() ? QString()
                            : faults + QStringLiteral("in ") + QFontInfo(label->font()).family();
}

// The centring rule of the first show: the outer rectangle in the middle of
// the desktop, each division rounding toward zero, never left of or above
// the desktop's corner.
QPoint centredOn(const QRect &desktop, const QSize &outer)
{
    // The two halves are divided separately, which is not the same as halving the difference. On a
    // desktop 800 wide starting at 0, a window 401 wide goes to 400 - 200 = 200, while (800 - 401)
    // / 2 would give 199. A window 1148 wide would go to 400 - 574 = -174 and is raised to 0.
    return QPoint(qMax(desktop.left(), desktop.left() + desktop.width() / 2 - outer.width() / 2),
                  qMax(desktop.top(), desktop.top() + desktop.height() / 2 - outer.height() / 2));
}

// Runs action once the modal show of the message window is under way, and
// reports what the window looked like at that moment. Should the action fail
// to close the window, it is closed anyway so that the test cannot hang.
struct ModalRun {
    // Turns true only inside the timer callback. Check it along with openAfterAction, which starts
    // as false and so reads the same whether the action closed the window or did not run.
    bool shownDuringRun = false;
    // The focus and modal widgets are recorded before the action runs, because closing the window
    // changes both.
    QWidget *focusDuringRun = nullptr;
    QWidget *modalDuringRun = nullptr;
    bool openAfterAction = false;
    // Holds what exec() returned. The start value -1 is neither Rejected (0) nor Accepted (1).
    int result = -1;

    // The constructor does the whole run and returns only after the window has closed, so the
    // fields can be read as soon as the object exists. The action runs inside the nested event
    // loop of exec(), which lets it refer to local variables of the test that is waiting here.
    ModalRun(TfrmMesajBox *box, const std::function<void()> &action)
    {
        // The timer has to be set before exec(), since nothing after that call runs until the
        // window is closed. With a zero interval it fires once the nested loop handles events.
        // Capturing this is valid because the constructor is still running at that point.
        QTimer::singleShot(0, box, [this, box, action] {
            QCoreApplication::processEvents(); // the activation of the shown window
            shownDuringRun = box->isVisible();
            focusDuringRun = QApplication::focusWidget();
            modalDuringRun = QApplication::activeModalWidget();
            action();
            // Read before the forced close below; afterwards the window would look closed whatever
            // the action had done.
            openAfterAction = box->isVisible();
            if (openAfterAction)
                box->done(QDialog::Rejected);
        });
        // Blocks here while the callback above fills the other fields.
        result = box->exec();
    }
};

// The ways of ending a modal show of the message window.
enum CloseWay { ClickDevam, PressEnter, PressKeypadEnter, PressSpace, CloseWindow };

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this after each test function and each data row, including those that failed.
    // A failing QVERIFY or QCOMPARE returns from the test at once, so a message window opened with
    // open() may not have reached its own done() call.
    void cleanup() { closeAllWindows(); }

    // Layout at the stored size
    void controlStandsInPlace_data();
    void controlStandsInPlace();
    void boardCellsStandOnTheGrid();
    void labelOfPlaybackBoxWrapsToThreeLines();
    void statusBarPanelsHaveFixedEdges();
    void listKeepsEachLineOnOneLine_data();
    void listKeepsEachLineOnOneLine();

    // Texts and start values
    void controlShowsItsText_data();
    void controlShowsItsText();
    void captionsAndKeyLegend();
    void controlsHoldTheirStartValues();

    // Fonts and colours
    void fontHasARealFaceWithTurkishLetters_data();
    void fontHasARealFaceWithTurkishLetters();
    void controlUsesItsFontAndColour_data();
    void controlUsesItsFontAndColour();
    void captionFitsItsControl_data();
    void captionFitsItsControl();
    void mainWindowFontsArePixelSized();
    void windowShowsItsColours_data();
    void windowShowsItsColours();

    // Keyboard
    void tabWalksTheCycle_data();
    void tabWalksTheCycle();

    // Resizing
    void widerWindowMovesOnlyTheWorkingPanel();
    void tallerWindowGrowsOnlyTheList();
    void narrowWindowLetsWorkingPanelCoverLeftColumn();
    void lastStatusPanelReachesRightEnd_data();
    void lastStatusPanelReachesRightEnd();

    // Start-up
    void messageWindowIsPlacedBeforeItIsShown();
    void messageWindowIsLaidOutOnlyAtItsFirstShow();
    void mainWindowIsCentredOnDesktop_data();
    void mainWindowIsCentredOnDesktop();
    void firstFocusIsOnBaslat();
    void windowHasProgramIcon();

    // Step message window
    void messageWindowIsLaidOut();
    void messageWindowScalesWithTextSize_data();
    void messageWindowScalesWithTextSize();
    void modalShowEnds_data();
    void modalShowEnds();
    void escapeLeavesMessageWindowOpen();
    void modalShowBlocksMainWindowAndRestoresFocus();
    void activationComesBackAfterStepsInARow();
    void messageWindowKeepsItsPlaceBetweenShows();

    // Message boxes, as the system shows them
    void boxShowsItsTextLiterally_data();
    void boxShowsItsTextLiterally();

    // Pictures
    void logoAndCellPicturesHaveTheirSizes();

    // The user's guide
    void guideQuotesOnlyTextsTheWindowsShow();
};

// --- Layout at the stored size -----------------------------------------------

void TestMainWindow::controlStandsInPlace_data()
{
    // The rectangles are relative to the parent named in the row, not to the window. They fit
    // together: 325 + 823 = 1148 and 509 + 19 = 528 give the window's size, 562 + 261 = 823 the
    // width of pnlIslem, and 29 + 480 = 509 the height of Panel1. A changed number usually needs
    // its partners changed too.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("rect");
    QTest::addColumn<bool>("autoSize"); // only the top-left corner is fixed
    QTest::addColumn<bool>("shown");

    // The control's name doubles as the row's name, so a failure says at once which control is out
    // of place. The defaults suit the common case of a fixed size and a shown control.
    const auto row = [](const char *name, const char *kind, const char *parent, QRect rect,
                        bool autoSize = false, bool shown = true) {
        QTest::newRow(name) << QString::fromLatin1(name) << QByteArray(kind)
                            << QString::fromLatin1(parent) << rect << autoSize << shown;
    };
    // Left column
    row("Shape2", "TShape", "frmMain", {6, 8, 319, 433});
    // The three picture holders are hidden but still have to keep their place and stay enabled.
    // Their rectangles overlap (482 + 47 = 529, while the next starts at 522), and the third lies
    // below the 528 pixels of the client area.
    row("imgSekil1", "TBeadCell", "frmMain", {8, 482, 74, 47}, false, false);
    row("imgSekil2", "TBeadCell", "frmMain", {8, 522, 74, 47}, false, false);
    row("imgSekil3", "TBeadCell", "frmMain", {8, 567, 74, 47}, false, false);
    row("Label5", "QLabel", "frmMain", {22, 232, 289, 33}, true);
    row("Label1", "QLabel", "frmMain", {14, 302, 149, 18}, true);
    row("Label2", "QLabel", "frmMain", {94, 339, 67, 18}, true);
    row("Label11", "QLabel", "frmMain", {82, 381, 80, 18}, true);
    row("Image1", "QLabel", "frmMain", {16, 19, 300, 207});
    row("pnlIslem", "TPanel", "frmMain", {325, 0, 823, 509});
    row("StatusBar1", "TStatusBar", "frmMain", {0, 509, 1148, 19});
    // Lies wholly left of the client area, as -60 + 41 = -19. It stays out of sight yet takes part
    // in the tab cycle, and so does chkBekle, whose right edge is at -35 + 19 = -16.
    row("tFocus", "QLineEdit", "frmMain", {-60, 445, 41, 21});
    row("sToplanacakSayi", "TTextSpinBox", "frmMain", {166, 295, 57, 29});
    row("sBaslangic", "TTextSpinBox", "frmMain", {166, 334, 68, 29});
    row("sBitis", "TTextSpinBox", "frmMain", {236, 334, 83, 29});
    row("sBoyut", "TTextSpinBox", "frmMain", {166, 374, 57, 29});
    row("chkBekle", "QCheckBox", "frmMain", {-35, 409, 19, 17});
    // Working panel
    row("Shape3", "TShape", "pnlIslem", {8, 8, 545, 433});
    // Apart from s5, the digits use the lefts of kRodLeft, so moving a rod means changing both
    // places. Their top edge touches the last bead row, which ends at 317 + 47 = 364.
    row("s4", "QLabel", "pnlIslem", {246, 364, 74, 68});
    row("s3", "QLabel", "pnlIslem", {320, 364, 74, 68});
    row("s2", "QLabel", "pnlIslem", {394, 364, 74, 68});
    row("s1", "QLabel", "pnlIslem", {468, 364, 74, 68});
    row("s5", "QLabel", "pnlIslem", {178, 364, 74, 68}); // not under rod 5 (172)
    row("s6", "QLabel", "pnlIslem", {98, 364, 74, 68});
    row("s7", "QLabel", "pnlIslem", {24, 364, 74, 68});
    row("Shape1", "TShape", "pnlIslem", {24, 121, 521, 3});
    // The markers are 7 pixels wide and sit across the left edges of s3 and s6: im1 is centred on
    // 321 next to 320, im2 on 98. That splits the readout into groups of three digits counted from
    // the right.
    row("im1", "TShape", "pnlIslem", {318, 412, 7, 7});
    row("im2", "TShape", "pnlIslem", {95, 412, 7, 7});
    row("Label3", "QLabel", "pnlIslem", {436, 463, 32, 39}, true);
    row("btSonucGoster", "QPushButton", "pnlIslem", {256, 449, 177, 54});
    row("btBaslat", "QPushButton", "pnlIslem", {8, 449, 153, 54});
    row("Panel1", "TPanel", "pnlIslem", {562, 0, 261, 509});
    row("btSifirla", "QPushButton", "pnlIslem", {170, 449, 80, 54});
    row("btOynat", "QPushButton", "pnlIslem", {477, 448, 77, 54}); // one pixel higher
    row("chkSor", "QCheckBox", "pnlIslem", {435, 447, 14, 17});
    // List panel
    row("Panel2", "TPanel", "Panel1", {0, 0, 261, 29});
    row("lSayilar", "QTextEdit", "Panel1", {0, 29, 261, 480});
}

void TestMainWindow::controlStandsInPlace()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, kind);
    QFETCH(QString, parent);
    QFETCH(QRect, rect);
    QFETCH(bool, autoSize);
    QFETCH(bool, shown);

    WindowFixture w;
    // Checked first because the places of pnlIslem, Panel1, the list and the status bar follow
    // from the window's size. A wrong start size would otherwise show up as many misplaced
    // controls.
    QCOMPARE(w->size(), QSize(1148, 528));
    QWidget *widget = control(*w.window, name);
    QVERIFY2(widget, qPrintable(name));
    // inherits() compares class names along the chain of base classes, so a subclass of the
    // expected kind passes too. On failure the message names the class that was found.
    QVERIFY2(widget->inherits(kind), widget->metaObject()->className());
    QVERIFY(widget->parentWidget());
    QCOMPARE(widget->parentWidget()->objectName(), parent);
    // The size of a self-sizing label depends on the metrics of the font in use, so its width and
    // height in the table are not compared.
    if (autoSize)
        QCOMPARE(widget->pos(), rect.topLeft());
    else
        QCOMPARE(widget->geometry(), rect);
    // The controls outside the client area still count as visible and enabled:
    // they take the focus.
    QCOMPARE(widget->isVisibleTo(w.window.get()), shown);
    QVERIFY(widget->isEnabled());
}

void TestMainWindow::boardCellsStandOnTheGrid()
{
    WindowFixture w;
    for (int rod = 1; rod <= 7; ++rod) {
        for (int row = 0; row < 7; ++row) {
            // The object name is built from the rod and the row, so rod 3, row 0 is "dugme30".
            // Both numbers have one digit, which keeps the names unique.
            const QString name = QStringLiteral("dugme%1%2").arg(rod).arg(row);
            auto *cell = w->findChild<TBeadCell *>(name);
            QVERIFY2(cell, qPrintable(name));
            // Looking a cell up by name and asking for it by rod and row must lead to the same
            // object; otherwise the names and the window's own table of cells have drifted apart.
            QCOMPARE(cell, w->cell(rod, row));
            QCOMPARE(cell->parentWidget(), static_cast<QWidget *>(w->pnlIslem));
            QCOMPARE(cell->geometry(), QRect(kRodLeft[rod], kRowTop[row], 74, 47));
            QCOMPARE(cell->pixmap().size(), QSize(74, 47));
            QVERIFY(cell->isVisible());
        }
    }
}

void TestMainWindow::labelOfPlaybackBoxWrapsToThreeLines()
{
    // "Göster ve Bekle" keeps its width and takes the height of one word a line.
    WindowFixture w;
    QCOMPARE(w->Label3->width(), 32);
    QVERIFY(w->Label3->wordWrap());
    const QFontMetrics metrics(w->Label3->font());
    // Three lines are expected, but the exact height varies with the font metrics, so it is held
    // between the heights of two and four lines. With a height and line spacing of 13 the bounds
    // are 26 and 52, and three lines give 39.
    const int twoLines = metrics.height() + metrics.lineSpacing();
    const int fourLines = metrics.height() + 3 * metrics.lineSpacing();
    QVERIFY2(w->Label3->height() > twoLines && w->Label3->height() < fourLines,
             qPrintable(QString::number(w->Label3->height())));
}

void TestMainWindow::statusBarPanelsHaveFixedEdges()
{
    WindowFixture w;
    // The edges follow from the widths: 120, 120 + 150 = 270 and 270 + 140 = 410. The last figure
    // is the left edge of panel 3, which lastStatusPanelReachesRightEnd relies on.
    QCOMPARE(w->StatusBar1->panel(0)->geometry(), QRect(0, 0, 120, 19));
    QCOMPARE(w->StatusBar1->panel(1)->geometry(), QRect(120, 0, 150, 19));
    QCOMPARE(w->StatusBar1->panel(2)->geometry(), QRect(270, 0, 140, 19));
    QCOMPARE(w->StatusBar1->panel(3)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    // Only the horizontal part of the alignment is compared, so a change of the vertical alignment
    // does not fail here.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(w->StatusBar1->panel(i)->alignment() & Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);
}

void TestMainWindow::listKeepsEachLineOnOneLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("lines"); // as laid out, a final empty one included

    // The first row has spaces where a wrapping list could break the number; the second is one
    // long run of digits that could break only in the middle. Its text ends with a line feed, so
    // it counts 3 lines plus an empty one, which makes 4.
    QTest::newRow("grouped thousands") << QStringLiteral("1 250 000 000\n7") << 2;
    QTest::newRow("twenty digits") << QStringLiteral("12345678901234567890\n-5\n3\n") << 4;
}

void TestMainWindow::listKeepsEachLineOnOneLine()
{
    QFETCH(QString, text);
    QFETCH(int, lines);

    WindowFixture w;
    QTextEdit *list = w->lSayilar;
    list->setPlainText(text);
    // Lets pending layout and scroll bar updates happen first. A block that has not been laid out
    // reports no lines, and the sum below would be too small.
    QApplication::processEvents();
    QTextDocument *document = list->document();
    int laidOut = 0;
    // A block is one paragraph of the text and has more than one line only if it was wrapped. The
    // sum equals the number of paragraphs exactly when nothing wraps.
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        laidOut += block.layout()->lineCount();
    QCOMPARE(laidOut, lines);
    // The long first line scrolls sideways, and the short second line still
    // ends at the right edge of what is visible.
    QVERIFY(list->horizontalScrollBar()->maximum() > 0);
    // The picture shows just the visible part of the list, so x counts from its visible left edge.
    // The block's rectangle below is in document coordinates; using its y values on this picture
    // works while the list is not scrolled down.
    const QImage image = list->viewport()->grab().toImage();
    const QRectF second =
        document->documentLayout()->blockBoundingRect(document->begin().next());
    // Stays at -1 if no yellow pixel is found, which then fails the final check as well.
    int rightmost = -1;
    // Rounding the top up and the bottom down keeps the scan to pixel rows wholly inside the
    // second block, so glyphs of the first line cannot count. The image height limits it further
    // in case the block reaches below the visible part.
    for (int y = qCeil(second.top()); y < qMin(qFloor(second.bottom()), image.height()); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = pixel(image, {x, y});
            // Accepts shades around yellow instead of the exact colour, since smoothing blends
            // glyph edges with the black background. Black fails on red and green, white fails on
            // blue.
            if (c.red() > 128 && c.green() > 128 && c.blue() < 128)
                rightmost = qMax(rightmost, x);
        }
    }
    // The 16 pixels leave room for the document margin and the space beside the last glyph. In a
    // picture 240 wide the last yellow pixel must be at 224 or further right.
    QVERIFY2(rightmost >= image.width() - 16, qPrintable(QString::number(rightmost)));
}

// --- Texts and start values --------------------------------------------------

void TestMainWindow::controlShowsItsText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    const auto row = [](const char *name, const QString &text) {
        QTest::newRow(name) << QString::fromLatin1(name) << text;
    };
    row("Label5", QStringLiteral(u"TOPLAMA - ÇIKARMA"));
    row("Label1", QStringLiteral(u"Kaç Sayı Hesaplanacak"));
    row("Label2", QStringLiteral(u"Sayı Aralığı"));
    row("Label11", QStringLiteral(u"Font Boyutu"));
    row("Label3", QStringLiteral(u"Göster ve Bekle"));
    row("btBaslat", QStringLiteral(u"Başlat"));
    row("btSonucGoster", QStringLiteral(u"Sonuç Göster"));
    row("btSifirla", QStringLiteral(u"Sıfırla"));
    row("btOynat", QStringLiteral(u"Oynat"));
    // The check boxes have no caption of their own. The expected empty string differs from the
    // marker shownText returns for an unknown kind, so these rows also confirm that the control is
    // recognised as a button.
    row("chkSor", QString());
    row("chkBekle", QString());
    row("pnlIslem", QString());
    row("Panel1", QStringLiteral(u"Panel1"));
    row("Panel2", QStringLiteral(u"Hesaplanacak Sayılar"));
}

void TestMainWindow::controlShowsItsText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);

    // The window is not shown here, so the texts must be in place once the constructor is done.
    TfrmMain window;
    QWidget *widget = control(window, name);
    QVERIFY2(widget, qPrintable(name));
    QCOMPARE(shownText(widget), text);
}

void TestMainWindow::captionsAndKeyLegend()
{
    WindowFixture w;
    QCOMPARE(w->windowTitle(), QStringLiteral(u"Zorvik v1.0"));
    // The legend is compared character by character, including the runs of spaces and the blank
    // inside "[ Enter]". Tidying that spacing in the program breaks this check.
    QCOMPARE(w->StatusBar1->panel(3)->text(),
             QStringLiteral(u"  [Aralık Çubuğu] Başlat      "
                            u"[ Enter] Sonuç Göster     [Esc] Sıfırla"));
    // The application title is the error box's caption only: no window caption
    // or taskbar entry may carry it, and the display name would be appended to
    // window captions by some window systems.
    QVERIFY(!QGuiApplication::applicationDisplayName().contains(kApplicationTitle));
    QVERIFY(!w->windowTitle().contains(kApplicationTitle));
}

void TestMainWindow::controlsHoldTheirStartValues()
{
    WindowFixture w;
    // The spin boxes are compared by their text, which is what the user sees, and not by a numeric
    // value.
    QCOMPARE(w->sToplanacakSayi->text(), QStringLiteral("2"));
    QCOMPARE(w->sBaslangic->text(), QStringLiteral("1"));
    QCOMPARE(w->sBitis->text(), QStringLiteral("200"));
    QCOMPARE(w->sBoyut->text(), QStringLiteral("40"));
    QVERIFY(!w->chkSor->isChecked());
    QVERIFY(!w->chkBekle->isChecked());
    // The field's text is its own name. It goes unseen because the field stands outside the client
    // area.
    QCOMPARE(w->tFocus->text(), QStringLiteral("tFocus"));
    QVERIFY(w->lSayilar->document()->isEmpty());
    // At rest the readout has a zero for each of the seven rods, with no yellow digit and no lit
    // marker, and the beads match the rest picture.
    QCOMPARE(readoutDigits(*w.window), QStringLiteral("0000000"));
    QCOMPARE(yellowLabels(*w.window), QString());
    QCOMPARE(litMarkers(*w.window), QString());
    QCOMPARE(boardPicture(*w.window), restBoard());
}

// --- Fonts and colours -------------------------------------------------------

void TestMainWindow::fontHasARealFaceWithTurkishLetters_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("standIn"); // the face where the family is missing

    // Tahoma comes from Wine on Linux, where a release may lack it; Verdana
    // is a Windows font.
    const QString tahoma = QStringLiteral("Carlito");
    const QString verdana = QStringLiteral("DejaVu Sans");
    QTest::newRow("Tahoma 11") << "Tahoma" << 11 << false << tahoma;
    QTest::newRow("Tahoma 13") << "Tahoma" << 13 << false << tahoma;
    QTest::newRow("Tahoma 15") << "Tahoma" << 15 << false << tahoma;
    QTest::newRow("Tahoma 16 bold") << "Tahoma" << 16 << true << tahoma;
    QTest::newRow("Tahoma 19") << "Tahoma" << 19 << false << tahoma;
    QTest::newRow("Tahoma 21") << "Tahoma" << 21 << false << tahoma;
    QTest::newRow("Tahoma 27 bold") << "Tahoma" << 27 << true << tahoma;
    QTest::newRow("Tahoma 64 bold") << "Tahoma" << 64 << true << tahoma;
    QTest::newRow("Verdana 32 bold") << "Verdana" << 32 << true << verdana;
    QTest::newRow("Verdana 53 bold") << "Verdana" << 53 << true << verdana;
}

void TestMainWindow::fontHasARealFaceWithTurkishLetters()
{
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QString, standIn);

    TfrmMain window; // makes the stand-in faces known
    // Where the family is installed it must be the one drawn.
    const QString face = QFontDatabase::families().contains(family) ? family : standIn;
    QFont font(family);
    font.setPixelSize(pixels);
    font.setBold(bold);

    const QFontInfo info(font);
    QCOMPARE(info.family(), face);
    QCOMPARE(info.pixelSize(), pixels);

    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    QVERIFY2(raw.familyName().compare(face, Qt::CaseInsensitive) == 0,
             qPrintable(raw.familyName()));
    // A bold font must come from a bold face, not from a plain face made
    // thicker by the renderer.
    const QString style = faceStyle(raw);
    QVERIFY2(!style.isEmpty(), "the face names no style");
    QCOMPARE(style.contains(QStringLiteral("Bold"), Qt::CaseInsensitive), bold);
    for (const QChar letter : kTurkishLetters)
        QVERIFY2(raw.supportsCharacter(letter), qPrintable(QString(letter)));
}

void TestMainWindow::controlUsesItsFontAndColour_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    // Passed as int and turned back into a palette role in the test. It differs by kind of
    // control: labels use WindowText, the list and the spin boxes Text, and btDevam ButtonText.
    QTest::addColumn<int>("role");   // palette role of the text colour
    QTest::addColumn<QColor>("colour"); // invalid: the system's colour

    // With no colour given, the default QColor is invalid and the test skips the colour check. The
    // four buttons of the main window use this, as their text keeps the system's colour.
    const auto row = [](const char *name, const char *family, int pixels, bool bold,
                        QPalette::ColorRole role = QPalette::WindowText,
                        QColor colour = QColor()) {
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(family) << pixels
                            << bold << int(role) << colour;
    };
    const QColor caption(0xCE, 0xCE, 0xCE);
    row("Label5", "Tahoma", 27, true, QPalette::WindowText, QColor(0x80, 0xFF, 0x80));
    row("Label1", "Tahoma", 15, false, QPalette::WindowText, caption);
    row("Label2", "Tahoma", 15, false, QPalette::WindowText, caption);
    row("Label11", "Tahoma", 15, false, QPalette::WindowText, caption);
    row("Label3", "Tahoma", 11, false, QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
    for (const char *digit : {"s1", "s2", "s3", "s4", "s5", "s6", "s7"})
        row(digit, "Tahoma", 64, true, QPalette::WindowText, Qt::white);
    for (const char *button : {"btBaslat", "btSonucGoster", "btSifirla", "btOynat"})
        row(button, "Tahoma", 21, false);
    for (const char *spin : {"sToplanacakSayi", "sBaslangic", "sBitis", "sBoyut"})
        row(spin, "Tahoma", 16, true, QPalette::Text, QColor(0xFF, 0xFF, 0x80));
    row("chkBekle", "Tahoma", 19, false, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    row("Panel2", "Tahoma", 19, false, QPalette::WindowText, QColor(0x00, 0x00, 0x80));
    row("lSayilar", "Verdana", 53, true, QPalette::Text, Qt::yellow);
    // This control and btDevam belong to the message window. They are found through the main
    // window because the search goes down into child windows as well.
    row("lMesaj", "Verdana", 32, true, QPalette::WindowText, QColor(0x80, 0xFF, 0x80));
    row("btDevam", "Tahoma", 13, false, QPalette::ButtonText, QColor(0x00, 0xFF, 0xFF));
}

void TestMainWindow::controlUsesItsFontAndColour()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(int, role);
    QFETCH(QColor, colour);

    TfrmMain window;
    window.frmMesajBox->applyScale(1);
    QWidget *widget = control(window, name);
    QVERIFY2(widget, qPrintable(name));
    // The list takes its font once the window has been painted.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_VERIFY2(widget->font().family() == family
                     || widget->font().family() == zorvik::standInFamily(family),
                 qPrintable(widget->font().family()));
    const QFont font = widget->font();
    QCOMPARE(font.pixelSize(), pixels);
    QCOMPARE(font.bold(), bold);
    // The face it is drawn in, as the font engine finds it.
    QCOMPARE(QFontInfo(font).family(), drawnFace(family));
    const QRawFont raw = QRawFont::fromFont(font);
    QVERIFY(raw.isValid());
    QVERIFY2(raw.familyName().compare(drawnFace(family), Qt::CaseInsensitive) == 0,
             qPrintable(raw.familyName()));
    if (colour.isValid())
        QCOMPARE(widget->palette().color(QPalette::ColorRole(role)), colour);
}

// How a caption takes its room: as one line, one word a line, or as each
// digit's ink.
enum class Measure { Line, Words, Digits };

void TestMainWindow::captionFitsItsControl_data()
{
#ifdef Q_OS_WIN
    // Windows always has Tahoma, and the ink boxes of its own font engine
    // are wider than the ink (Tahoma's "Göster" gets 34 pixels, of which its
    // 32-pixel label shows all).
    QSKIP("Windows draws the captions in Tahoma");
#endif
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family"); // empty: the control's own font
    QTest::addColumn<QSize>("room");     // for the text; a height of 0: any
    QTest::addColumn<int>("measure");    // a Measure

    // Where Wine's Tahoma is missing Carlito draws these captions; both must
    // fit wherever the program runs. A label grows from its left edge: the
    // setting captions run up to the spin boxes at 166 and the heading to the
    // inner edge of the left column's frame (321), "Göster ve Bekle" must
    // keep its three lines above the status bar (509).
    const auto rows = [](const QString &family, const char *in) {
        const auto row = [&](const char *name, QSize room, Measure measure = Measure::Line) {
            QTest::addRow("%s, %s", name, in)
                << QString::fromLatin1(name) << family << room << int(measure);
        };
        row("Label5", {321 - 22, 0});
        row("Label1", {166 - 14, 0});
        row("Label2", {166 - 94, 0});
        row("Label11", {166 - 82, 0});
        row("Label3", {32, 509 - 463}, Measure::Words);
        row("Panel2", {261, 29});
        for (const char *digit : {"s1", "s2", "s3", "s4", "s5", "s6", "s7"})
            row(digit, {74, 68}, Measure::Digits);
        for (const char *button : {"btBaslat", "btSonucGoster", "btSifirla", "btOynat", "btDevam"})
            row(button, {-1, 0}); // the style's room for a button's text
    };
    rows(QString(), "own font");
    rows(QStringLiteral("Carlito"), "Carlito");
}

void TestMainWindow::captionFitsItsControl()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(QSize, room);
    QFETCH(int, measure);

    TfrmMain window;
    window.frmMesajBox->applyScale(1);
    QWidget *widget = name == QLatin1String("btDevam") ? window.frmMesajBox->btDevam
                                                       : control(window, name);
    QVERIFY2(widget, qPrintable(name));
    QFont font = widget->font();
    if (!family.isEmpty()) {
        QVERIFY2(QFontDatabase::families().contains(family),
                 qPrintable(family + QStringLiteral(" is not installed")));
        font.setFamily(family);
        QCOMPARE(QFontInfo(font).family(), family);
    }
    const QFontMetrics metrics(font);

    QStringList lines;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        lines = {label->text()};
    } else if (auto *panel = qobject_cast<TPanel *>(widget)) {
        lines = {panel->caption()};
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        lines = {button->text()};
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button)
                   .size();
        room.setHeight(0);
    }
    QVERIFY(!lines.isEmpty() && !lines.first().isEmpty());
    // A digit label shows every digit in its turn, centred.
    if (Measure(measure) == Measure::Digits)
        lines = QStringLiteral("0 1 2 3 4 5 6 7 8 9").split(QLatin1Char(' '));
    else if (Measure(measure) == Measure::Words)
        lines = lines.first().split(QLatin1Char(' '));

    for (const QString &line : lines) {
        // What is cut off is ink: a last letter's advance may reach past
        // the room by its right side bearing with every pixel inside.
        const QRect ink = metrics.tightBoundingRect(line);
        const int width = Measure(measure) == Measure::Digits ? ink.width()
                                                              : ink.x() + ink.width();
        QVERIFY2(width <= room.width(),
                 qPrintable(QStringLiteral("\"%1\" is %2 pixels wide in %3, the room %4")
                                .arg(line).arg(width).arg(QFontInfo(font).family())
                                .arg(room.width())));
    }
    if (room.height() > 0) {
        const int height = Measure(measure) == Measure::Digits
            ? metrics.tightBoundingRect(QStringLiteral("0123456789")).height()
            : metrics.height() + (lines.size() - 1) * metrics.lineSpacing();
        QVERIFY2(height <= room.height(),
                 qPrintable(QStringLiteral("%1 pixels high in %2, the room %3")
                                .arg(height).arg(QFontInfo(font).family()).arg(room.height())));
    }
    // And so the screen shows it, where a control beside a label covers
    // what runs into it.
    auto *label = qobject_cast<QLabel *>(widget);
    if (label && family.isEmpty() && Measure(measure) != Measure::Digits) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_COMPARE(captionNotOnScreen(window, label, room), QString());
    }
}

void TestMainWindow::mainWindowFontsArePixelSized()
{
    // Fonts in pixels, not points, so that text does not grow with the
    // screen's DPI. That the window as a whole keeps its pixels is checked by
    // starting the program on a 120 DPI screen (tst_windowmanager).
    TfrmMain window;
    for (QWidget *widget : window.findChildren<QWidget *>()) {
        // Leaves out the message window's children, whose fonts scale with the text size, and
        // widgets that were not given a font of their own and so inherit one.
        if (widget->window() != &window || !widget->testAttribute(Qt::WA_SetFont))
            continue;
        QVERIFY2(widget->font().pixelSize() > 0, qPrintable(widget->objectName()));
    }
}

void TestMainWindow::windowShowsItsColours_data()
{
    QTest::addColumn<QPoint>("at"); // in the window's client area
    QTest::addColumn<QColor>("colour");

    // Offsets that let the rows below use coordinates inside a panel. The second is 325 + 562 =
    // 887, the left of Panel1 within the window.
    const QPoint panel(325, 0);   // pnlIslem
    const QPoint list(887, 0);    // Panel1
    const QColor frameBorder(0x1F, 0x31, 0x45);
    const QColor frameFill(0x0C, 0x0C, 0x0C);
    const QColor window(0x0D, 0x0D, 0x0D);
    QTest::newRow("window below the left frame") << QPoint(5, 480) << window;
    // The point lies inside the holder's rectangle, which covers x 8 to 81 and y 482 to 528.
    // Seeing the window colour there means that the holder paints nothing.
    QTest::newRow("hidden holder imgSekil1") << QPoint(45, 495) << window;
    // The border points lie one pixel inside the frame's outer edge: Shape2 starts at x = 6 and is
    // probed at 7, and its last column is 324 and is probed at 323.
    QTest::newRow("Shape2 left border") << QPoint(7, 200) << frameBorder;
    QTest::newRow("Shape2 right border") << QPoint(323, 200) << frameBorder;
    QTest::newRow("Shape2 fill") << QPoint(12, 430) << frameFill;
    QTest::newRow("Shape3 left border") << panel + QPoint(9, 200) << frameBorder;
    QTest::newRow("Shape3 bottom border") << panel + QPoint(300, 439) << frameBorder;
    QTest::newRow("Shape3 fill") << panel + QPoint(14, 14) << frameFill;
    // The beam is three pixels high from y = 121, so 121 is its border and 122 the single row of
    // fill in between.
    QTest::newRow("beam fill") << panel + QPoint(300, 122) << QColor(0xA4, 0xA4, 0xA4);
    QTest::newRow("beam border") << panel + QPoint(300, 121) << QColor(Qt::black);
    // The middle of the 7 by 7 marker at (318, 412) is (321, 415). The colour expected there is
    // that of an unlit marker.
    QTest::newRow("marker im1") << panel + QPoint(321, 415) << QColor(0x4D, 0x4D, 0x4D);
    QTest::newRow("marker im2") << panel + QPoint(98, 415) << QColor(0x4D, 0x4D, 0x4D);
    QTest::newRow("marker border") << panel + QPoint(318, 412) << QColor(Qt::black);
    QTest::newRow("digit label s1 background") << panel + QPoint(470, 366) << window;
    QTest::newRow("Panel2 fill") << list + QPoint(3, 3) << QColor(0xA6, 0xCA, 0xF0);
    // Measured from the top of Panel1, y = 229 is 200 pixels into the list, which starts at 29.
    // The list is empty at this point, so no digit can cover the spot.
    QTest::newRow("lSayilar background") << list + QPoint(20, 229) << QColor(Qt::black);
}

void TestMainWindow::windowShowsItsColours()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);

    WindowFixture w;
    QVERIFY(w->imgSekil1->isHidden());
    QVERIFY(w->imgSekil2->isHidden());
    QVERIFY(w->imgSekil3->isHidden());
    const QImage image = w->grab().toImage();
    // The point is used directly as an image position, which is right only if one window unit is
    // one image pixel. On a scaled screen this comparison fails before the colour check can
    // mislead.
    QCOMPARE(image.size(), QSize(1148, 528));
    QCOMPARE(pixel(image, at), colour);
}

// --- Keyboard ----------------------------------------------------------------

void TestMainWindow::tabWalksTheCycle_data()
{
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("visited"); // after each of twelve presses

    QStringList forward;
    QStringList backward;
    // Press 1 forward gives index 1 and press 12 gives 12 % 12 = 0, back at the start. Backwards,
    // press 1 gives (12 - 1) % 12 = 11, which is chkBekle, and press 12 again gives 0.
    for (int press = 1; press <= kTabCycle.size(); ++press) {
        forward << kTabCycle.at(press % kTabCycle.size());
        backward << kTabCycle.at((kTabCycle.size() - press) % kTabCycle.size());
    }
    QTest::newRow("Tab") << false << forward;
    QTest::newRow("Shift+Tab") << true << backward;
}

void TestMainWindow::tabWalksTheCycle()
{
    QFETCH(bool, backwards);
    QFETCH(QStringList, visited);

    WindowFixture w;
    // The expected lists count from this control, so the walk has to start on it whatever had the
    // focus before.
    w->btBaslat->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->btBaslat));
    QStringList names;
    for (int press = 0; press < visited.size(); ++press) {
        // The key goes to the native window rather than to a chosen widget, so Qt passes it to
        // whichever control has the focus, as with real typing. The walk also crosses lSayilar: a
        // text edit takes Tab as input by default, and one that did so would stop the walk there
        // and leave a tab in its document.
        QTest::keyClick(w->windowHandle(), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget *focus = QApplication::focusWidget();
        // A placeholder is stored when nothing has the focus, so the final comparison shows at
        // which press it was lost instead of the test crashing on a null pointer.
        names << (focus ? focus->objectName() : QStringLiteral("<none>"));
    }
    QCOMPARE(names, visited);
    // Walking the cycle changes nothing else.
    QVERIFY(w->lSayilar->document()->isEmpty());
    QVERIFY(!w->chkSor->isChecked());
    QVERIFY(!w->chkBekle->isChecked());
}

// --- Resizing ----------------------------------------------------------------

void TestMainWindow::widerWindowMovesOnlyTheWorkingPanel()
{
    WindowFixture w;
    // These positions are noted before the resize and compared afterwards, so the test needs no
    // second copy of the numbers in controlStandsInPlace_data.
    const QList<QWidget *> leftColumn = {w->Shape2, w->Image1, w->Label5, w->Label1,
                                         w->Label2, w->Label11, w->sToplanacakSayi,
                                         w->sBaslangic, w->sBitis, w->sBoyut,
                                         w->tFocus, w->chkBekle};
    QList<QRect> before;
    for (QWidget *widget : leftColumn)
        before << widget->geometry();

    w->resize(1600, 528);
    // The panel keeps its width and sticks to the right edge: 1600 - 823 = 777. Its children are
    // placed relative to it, so Panel1 and the list keep their coordinates.
    QCOMPARE(w->pnlIslem->geometry(), QRect(777, 0, 823, 509));
    QCOMPARE(w->Panel1->geometry(), QRect(562, 0, 261, 509));
    QCOMPARE(w->lSayilar->geometry(), QRect(0, 29, 261, 480));
    QCOMPARE(w->StatusBar1->geometry(), QRect(0, 509, 1600, 19));
    for (qsizetype i = 0; i < leftColumn.size(); ++i)
        QCOMPARE(leftColumn[i]->geometry(), before[i]);
}

void TestMainWindow::tallerWindowGrowsOnlyTheList()
{
    WindowFixture w;
    w->resize(1148, 628);
    // Of the 100 extra pixels none go to the status bar, which moves down to 628 - 19 = 609. That
    // is the new height of the panel, and the list gets 609 - 29 = 580.
    QCOMPARE(w->StatusBar1->geometry(), QRect(0, 609, 1148, 19));
    QCOMPARE(w->pnlIslem->geometry(), QRect(325, 0, 823, 609));
    QCOMPARE(w->Panel2->geometry(), QRect(0, 0, 261, 29));
    QCOMPARE(w->lSayilar->geometry(), QRect(0, 29, 261, 580));
    // Board, readout and buttons keep their places inside the panel.
    for (int rod = 1; rod <= 7; ++rod) {
        for (int row = 0; row < 7; ++row)
            QCOMPARE(w->cell(rod, row)->geometry(),
                     QRect(kRodLeft[rod], kRowTop[row], 74, 47));
    }
    QCOMPARE(w->s5->geometry(), QRect(178, 364, 74, 68));
    QCOMPARE(w->btOynat->geometry(), QRect(477, 448, 77, 54));
    QCOMPARE(w->Shape3->geometry(), QRect(8, 8, 545, 433));
}

void TestMainWindow::narrowWindowLetsWorkingPanelCoverLeftColumn()
{
    WindowFixture w;
    w->resize(900, 528);
    // The left edge is 900 - 823 = 77, so the panel reaches over the left column, whose logo spans
    // x 16 to 315. The logo itself does not move or shrink.
    QCOMPARE(w->pnlIslem->geometry(), QRect(900 - 823, 0, 823, 509));
    QCOMPARE(w->Image1->geometry(), QRect(16, 19, 300, 207));
    // The working panel's frame lies over the logo.
    const QImage image = w->grab().toImage();
    // The point is the left border of Shape3, one pixel in from its edge at 77 + 8. It also lies
    // inside the logo's rectangle, so the frame colour there means that the panel is stacked above
    // it.
    QCOMPARE(pixel(image, QPoint(77 + 9, 100)), QColor(0x1F, 0x31, 0x45));
}

void TestMainWindow::lastStatusPanelReachesRightEnd_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("stored") << 1148;
    QTest::newRow("wide") << 1920;
    QTest::newRow("narrow") << 600;
}

void TestMainWindow::lastStatusPanelReachesRightEnd()
{
    QFETCH(int, width);
    WindowFixture w;
    w->resize(width, 528);
    QCOMPARE(w->StatusBar1->geometry(), QRect(0, 509, width, 19));
    QCOMPARE(w->StatusBar1->panel(3)->geometry(), QRect(410, 0, width - 410, 19));

    // Every panel looks as a label in Qt's own sunken frame does: the same
    // frame, the text at the same place.
    QWidget framed;
    framed.resize(w->StatusBar1->size());
    framed.setAutoFillBackground(true);
    for (int i = 0; i < 4; ++i) {
        const QLabel *panel = w->StatusBar1->panel(i);
        auto *label = new QLabel(panel->text(), &framed);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(panel->alignment());
        label->setGeometry(panel->geometry());
    }
    QImage painted = w->StatusBar1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected = framed.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The bar's size grip lies over the last panel's end.
    const auto *grip = w->StatusBar1->findChild<QSizeGrip *>();
    QVERIFY(grip);
    for (QImage *image : {&painted, &expected})
        QPainter(image).fillRect(grip->geometry(), Qt::magenta);
    QCOMPARE(painted, expected);
}

// --- Start-up ----------------------------------------------------------------

void TestMainWindow::messageWindowIsPlacedBeforeItIsShown()
{
    TfrmMain window;
    TfrmMesajBox *box = window.frmMesajBox;
    QVERIFY(box->isHidden());
    QVERIFY(!box->testAttribute(Qt::WA_WState_Visible));

    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Still hidden, yet its outer top-left corner is already at (10, 10).
    QVERIFY(box->isHidden());
    // For a top-level window pos() is the corner including the frame, so it has to agree with
    // frameGeometry() on the next line.
    QCOMPARE(box->pos(), QPoint(10, 10));
    QCOMPARE(box->frameGeometry().topLeft(), QPoint(10, 10));

    // Its first show is there.
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->frameGeometry().topLeft(), QPoint(10, 10));
    box->done(QDialog::Rejected);
}

void TestMainWindow::messageWindowIsLaidOutOnlyAtItsFirstShow()
{
    TfrmMain window;
    TfrmMesajBox *box = window.frmMesajBox;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Start-up gives the hidden window no fonts yet.
    QVERIFY(!box->lMesaj->testAttribute(Qt::WA_SetFont));
    QVERIFY(!box->btDevam->testAttribute(Qt::WA_SetFont));

    // The first show scales the window by this factor, so the pixel sizes below hold only at 1.0.
    // The other factors are covered by messageWindowScalesWithTextSize, which passes them in
    // itself.
    if (zorvik::textScaleFactor(box) != 1.0)
        QSKIP("the screen's text is not at 96 DPI");
    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->size(), QSize(371, 114));
    QCOMPARE(box->lMesaj->geometry(), QRect(8, 16, 355, 46));
    QCOMPARE(box->btDevam->geometry(), QRect(8, 72, 105, 34));
    QCOMPARE(box->lMesaj->font().pixelSize(), 32);
    QCOMPARE(box->btDevam->font().pixelSize(), 13);
    box->done(QDialog::Rejected);
}

void TestMainWindow::mainWindowIsCentredOnDesktop_data()
{
    QTest::addColumn<QSize>("client");
    // At the stored size the window is wider than the offscreen desktop, so
    // its left edge is raised to the desktop's.
    QTest::newRow("stored size") << QSize(1148, 528);
    QTest::newRow("small window") << QSize(400, 300);
}

void TestMainWindow::mainWindowIsCentredOnDesktop()
{
    QFETCH(QSize, client);

    TfrmMain window;
    // The resize has to come before show(), since the window is centred at its first show by the
    // size it has then.
    window.resize(client);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The virtual geometry spans all the screens of the desktop, so with two screens side by side
    // the middle lies between them.
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    const QRect outer = window.frameGeometry();
    QCOMPARE(window.size(), client);
    // The frame is known before the first show: the window is centred by
    // its real outer size, not by an estimate of it.
    QCOMPARE(outer.topLeft(), centredOn(desktop, outer.size()));
}

void TestMainWindow::firstFocusIsOnBaslat()
{
    WindowFixture w;
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->btBaslat));
}

void TestMainWindow::windowHasProgramIcon()
{
    TfrmMain window;
    const QIcon icon = window.windowIcon();
    QVERIFY(!icon.isNull());
    QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
}

// --- Step message window -----------------------------------------------------

void TestMainWindow::messageWindowIsLaidOut()
{
    WindowFixture w;
    TfrmMesajBox *box = w->frmMesajBox;
    // Lays the window out at the design size, which also sets its fonts before the checks below.
    box->applyScale(1);

    QCOMPARE(box->parentWidget(), static_cast<QWidget *>(w.window.get()));
    QCOMPARE(box->windowTitle(), QStringLiteral(u"Bilgi"));
    const Qt::WindowFlags flags = box->windowFlags();
    // The window type is a field of several bits, and Qt::Tool shares bits with other types. The
    // whole field is masked out and compared; testing single flags could accept a different type.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Tool);
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    QCOMPARE(box->lMesaj->text(), QString());
    QVERIFY(box->lMesaj->wordWrap());
    QCOMPARE(box->lMesaj->textFormat(), Qt::PlainText);
    QCOMPARE(box->lMesaj->alignment(), Qt::AlignLeft | Qt::AlignTop);
    QCOMPARE(box->btDevam->text(), QStringLiteral(u"Devam"));
    // The button is not marked as the default one, although modalShowEnds requires both Enter keys
    // to end the show.
    QVERIFY(!box->btDevam->isDefault());
    QCOMPARE(box->btDevam->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    QCOMPARE(box->lMesaj->focusPolicy(), Qt::NoFocus);

    box->open();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QCOMPARE(box->size(), QSize(371, 114));
    const QImage image = box->grab().toImage();
    // Both points miss the controls: y = 5 is above the label, which starts at 16, and (300, 90)
    // is below the label and to the right of the button, which ends at x = 112.
    QCOMPARE(pixel(image, QPoint(200, 5)), QColor(0x00, 0x35, 0x35));
    QCOMPARE(pixel(image, QPoint(300, 90)), QColor(0x00, 0x35, 0x35));
    box->done(QDialog::Rejected);
}

void TestMainWindow::messageWindowScalesWithTextSize_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("message");
    QTest::addColumn<QRect>("button");
    QTest::addColumn<int>("messagePixels");
    QTest::addColumn<int>("buttonPixels");

    QTest::newRow("96 DPI") << 1.0 << QSize(371, 114) << QRect(8, 16, 355, 46)
                            << QRect(8, 72, 105, 34) << 32 << 13;
    // Every measure is scaled from the design and rounded on its own, halves upwards: 371 * 1.25 =
    // 463.75 gives 464, 114 * 1.25 = 142.5 gives 143, and the button font 13 * 1.25 = 16.25 gives
    // 16.
    QTest::newRow("120 DPI") << 1.25 << QSize(464, 143) << QRect(10, 20, 444, 58)
                             << QRect(10, 90, 131, 43) << 40 << 16;
    QTest::newRow("144 DPI") << 1.5 << QSize(557, 171) << QRect(12, 24, 533, 69)
                             << QRect(12, 108, 158, 51) << 48 << 20;
}

void TestMainWindow::messageWindowScalesWithTextSize()
{
    QFETCH(double, factor);
    QFETCH(QSize, client);
    QFETCH(QRect, message);
    QFETCH(QRect, button);
    QFETCH(int, messagePixels);
    QFETCH(int, buttonPixels);

    TfrmMain window;
    TfrmMesajBox *box = window.frmMesajBox;
    box->applyScale(factor);
    // Equal minimum and maximum sizes are what keeps the window from being resized, and they can
    // be read without showing it.
    QCOMPARE(box->minimumSize(), client);
    QCOMPARE(box->maximumSize(), client);
    QCOMPARE(box->lMesaj->geometry(), message);
    QCOMPARE(box->btDevam->geometry(), button);
    QCOMPARE(box->lMesaj->font().pixelSize(), messagePixels);
    QVERIFY(box->lMesaj->font().bold());
    QCOMPARE(box->btDevam->font().pixelSize(), buttonPixels);
    QVERIFY(!box->btDevam->font().bold());

    // Back to the design.
    box->applyScale(1);
    QCOMPARE(box->minimumSize(), QSize(371, 114));
    QCOMPARE(box->maximumSize(), QSize(371, 114));
    QCOMPARE(box->lMesaj->geometry(), QRect(8, 16, 355, 46));
    QCOMPARE(box->btDevam->geometry(), QRect(8, 72, 105, 34));
    QCOMPARE(box->lMesaj->font().pixelSize(), 32);
    QCOMPARE(box->btDevam->font().pixelSize(), 13);
}

void TestMainWindow::modalShowEnds_data()
{
    QTest::addColumn<int>("way");
    QTest::newRow("Devam clicked") << int(ClickDevam);
    QTest::newRow("Enter") << int(PressEnter);
    QTest::newRow("keypad Enter") << int(PressKeypadEnter);
    QTest::newRow("Space") << int(PressSpace);
    QTest::newRow("window closed") << int(CloseWindow);
}

void TestMainWindow::modalShowEnds()
{
    QFETCH(int, way);

    WindowFixture w;
    TfrmMesajBox *box = w->frmMesajBox;
    box->lMesaj->setText(QStringLiteral(u"57 hesaplandı."));
    // The different ways have to go by different routes: the click is sent to the button, the keys
    // to the native window so that the focus decides who gets them, and the last case uses the
    // window's own close().
    const ModalRun run(box, [&] {
        switch (way) {
        case ClickDevam: QTest::mouseClick(box->btDevam, Qt::LeftButton); break;
        case PressEnter: QTest::keyClick(box->windowHandle(), Qt::Key_Return); break;
        case PressKeypadEnter:
            QTest::keyClick(box->windowHandle(), Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case PressSpace: QTest::keyClick(box->windowHandle(), Qt::Key_Space); break;
        case CloseWindow: box->close(); break;
        }
    });
    QVERIFY(run.shownDuringRun);
    // The keys in the action reach the button only because it has the focus when the window opens,
    // so this comparison helps to explain a failure of the next one.
    QCOMPARE(run.focusDuringRun, static_cast<QWidget *>(box->btDevam));
    QVERIFY2(!run.openAfterAction, "the window stayed open");
    // The result is the same for all five ways, so a caller cannot tell from it how the window was
    // closed.
    QCOMPARE(run.result, int(QDialog::Rejected));
    QVERIFY(box->isHidden());
    // Hidden, not destroyed; the message stays until a new one is set.
    QCOMPARE(box->lMesaj->text(), QStringLiteral(u"57 hesaplandı."));
    // Keys of the message window are not the main window's shortcuts.
    QVERIFY(w->lSayilar->document()->isEmpty());
}

void TestMainWindow::escapeLeavesMessageWindowOpen()
{
    WindowFixture w;
    TfrmMesajBox *box = w->frmMesajBox;
    bool openAfterEscape = false;
    const ModalRun run(box, [&] {
        // A QDialog closes on Escape by default, so the message window has to suppress that.
        QTest::keyClick(box->windowHandle(), Qt::Key_Escape);
        // Gives a close that was merely queued the chance to happen before the window's state is
        // read.
        QCoreApplication::processEvents();
        openAfterEscape = box->isVisible();
        // The action ends the show itself. Without this the helper would force it with done(),
        // which would hide whether the window can still be closed after an Escape.
        box->close();
    });
    QVERIFY(run.shownDuringRun);
    QVERIFY(openAfterEscape);
    QCOMPARE(run.result, int(QDialog::Rejected));
    QVERIFY(box->isHidden());
}

void TestMainWindow::modalShowBlocksMainWindowAndRestoresFocus()
{
    WindowFixture w;
    TfrmMesajBox *box = w->frmMesajBox;
    w->tFocus->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->tFocus));

    // The start value differs from the expected empty list, so the test cannot pass if the action
    // did not run.
    QString listWhileShown = QStringLiteral("<not run>");
    const ModalRun run(box, [&] {
        // Space or a click on "Başlat" would start an exercise: both blocked.
        QTest::keyClick(w->windowHandle(), Qt::Key_Space);
        // The click is sent to the main window's native window and not to the button, so that it
        // passes the point where Qt blocks input to windows behind a modal one. That needs the
        // button's centre in window coordinates.
        const QPoint baslat = w->btBaslat->mapTo(w.window.get(), w->btBaslat->rect().center());
        QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, baslat);
        listWhileShown = w->lSayilar->toPlainText();
        QTest::mouseClick(box->btDevam, Qt::LeftButton);
    });
    QCOMPARE(run.modalDuringRun, static_cast<QWidget *>(box));
    QCOMPARE(listWhileShown, QString());
    QVERIFY(!run.openAfterAction);

    // The activation arrives as a window-system event; it needs no real time.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(w.window.get()),
                              200);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->tFocus));
}

void TestMainWindow::activationComesBackAfterStepsInARow()
{
    // In step mode the next window opens as the last one closes, before the
    // main window's activation, asked for by that close, has arrived.
    WindowFixture w;
    TfrmMesajBox *box = w->frmMesajBox;
    w->tFocus->setFocus();
    const ModalRun first(box, [&] { box->close(); });
    // No events are handled between the end of the first run and this second exec(), which
    // recreates the tight sequence of step mode. Processing events in between would make the test
    // pass without covering that case.
    const ModalRun second(box, [&] { box->close(); });
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), static_cast<QWidget *>(w.window.get()),
                              200);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w->tFocus));
}

void TestMainWindow::messageWindowKeepsItsPlaceBetweenShows()
{
    WindowFixture w;
    TfrmMesajBox *box = w->frmMesajBox;
    QPoint firstShow;
    QPoint secondShow;
    // Both runs look at the outer corner before doing anything else, so the values show where the
    // window opened and not where it was moved.
    const ModalRun first(box, [&] {
        firstShow = box->frameGeometry().topLeft();
        box->move(200, 150); // the learner drags it away
        box->close();
    });
    const ModalRun second(box, [&] {
        secondShow = box->frameGeometry().topLeft();
        box->close();
    });
    QCOMPARE(firstShow, QPoint(10, 10));
    // The start position applies to the first show only; a later show that placed the window again
    // would give (10, 10) here.
    QCOMPARE(secondShow, QPoint(200, 150));
}

// --- Message boxes -----------------------------------------------------------

void TestMainWindow::boxShowsItsTextLiterally_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");

    const int error = QMessageBox::Critical;
    // The text looks like HTML, which a box with automatic format detection would render as a
    // heading, losing the tags.
    QTest::newRow("heading markup")
        << QStringLiteral("<h1>12</h1>")
        << QStringLiteral("'<h1>12</h1>' is not a valid integer value.") << error;
    // The first line, 3, is a valid number, so the message has to quote just the second line. The
    // entity must stay as typed and not turn into a bracket.
    QTest::newRow("entity and line break")
        << QStringLiteral("3\n&lt;b&gt;<br>4")
        << QStringLiteral("'&lt;b&gt;<br>4' is not a valid integer value.") << error;
    // Spaces are taken out before the conversion, as grouped numbers such as 1 250 need. The
    // message therefore quotes the line without them.
    QTest::newRow("spaces removed") << QStringLiteral("1 - 2")
                                    << QStringLiteral("'1-2' is not a valid integer value.")
                                    << error;
    // Here both lines are valid, but the sum 5 - 8 = -3 is below zero. The notice comes without an
    // icon, unlike the conversion errors.
    QTest::newRow("negative total")
        << QStringLiteral("5\n-8")
        << QStringLiteral(u"Bu işlemin sonucu eksi(-) olduğundan hesaplama yapılmayacaktır")
        << int(QMessageBox::NoIcon);
}

void TestMainWindow::boxShowsItsTextLiterally()
{
    QFETCH(QString, list);
    QFETCH(QString, text);
    QFETCH(int, icon);

    WindowFixture w;
    w->setPresenter(nullptr); // the boxes the learner gets
    w->lSayilar->setPlainText(list);

    // A copy of what a box showed. The box is gone by the time the checks run, so nothing may be
    // read from it later.
    struct Seen {
        QString caption, text, heard;
        Qt::TextFormat format;
        QMessageBox::Icon icon;
        QList<QAbstractButton *> buttons;
        QMessageBox::StandardButtons standard;
    };
    QList<Seen> seen;
    // The click further down does not return while a box is open, so the box has to be read and
    // closed from a timer that runs in its nested event loop.
    QTimer watcher;
    watcher.setInterval(10);
    QObject::connect(&watcher, &QTimer::timeout, [&seen] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        // On a tick with no message box, or with one not yet on screen, nothing is done and the
        // next tick tries again.
        if (!box || !box->isVisible())
            return;
        // What a screen reader reads out is the text as the label lays it out.
        QString heard;
        // The box contains several labels, such as the one for the icon, so the right one is
        // picked by its text. If none matches, heard stays empty and the later comparison fails.
        for (QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() == box->text())
                heard = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        }
        seen.append({box->windowTitle(), box->text(), heard, box->textFormat(), box->icon(),
                     box->buttons(), box->standardButtons()});
        // Must follow the recording above. The click ends the box's event loop and so lets the
        // mouse click on btSonucGoster return.
        box->button(QMessageBox::Ok)->click();
    });
    watcher.start();
    // Returns only after the watcher has closed whatever box the click opened.
    QTest::mouseClick(w->btSonucGoster, Qt::LeftButton);
    watcher.stop();

    // A second box would have been recorded and closed in the same way, so the count catches a
    // message shown twice. It also guards the access to seen[0] below.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen[0].caption, kApplicationTitle);
    QCOMPARE(seen[0].text, text);
    QCOMPARE(seen[0].heard, text);
    QCOMPARE(seen[0].format, Qt::PlainText);
    QCOMPARE(int(seen[0].icon), icon);
    QCOMPARE(seen[0].buttons.size(), 1);
    QCOMPARE(seen[0].standard, QMessageBox::StandardButtons(QMessageBox::Ok));
}

// --- Pictures ----------------------------------------------------------------

void TestMainWindow::logoAndCellPicturesHaveTheirSizes()
{
    const struct {
        const char *path;
        QSize size;
    } pictures[] = {{":/assets/logo.rgb", {300, 207}},     {":/assets/bead_active.rgb", {74, 47}},
                    {":/assets/bead_resting.rgb", {74, 47}}, {":/assets/rod_bare.rgb", {74, 47}},
                    {":/assets/icon.rgb", {64, 64}}};
    for (const auto &picture : pictures) {
        const QPixmap pixmap = zorvik::loadPicture(QString::fromLatin1(picture.path));
        QVERIFY2(!pixmap.isNull(), picture.path);
        QCOMPARE(pixmap.size(), picture.size);
    }

    TfrmMain window;
    QCOMPARE(window.Image1->pixmap().size(), QSize(300, 207));
    for (TBeadCell *holder : {window.imgSekil1, window.imgSekil2, window.imgSekil3})
        QCOMPARE(holder->pixmap().size(), QSize(74, 47));
}

// --- The user's guide --------------------------------------------------------

namespace {

// What a window shows in writing: its title and the text of every label,
// button and panel in it.
void collectShownTexts(const QWidget *window, QSet<QString> &texts)
{
    texts.insert(window->windowTitle());
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        if (qobject_cast<const QLabel *>(widget) || qobject_cast<const QAbstractButton *>(widget)
            || qobject_cast<const TPanel *>(widget))
            texts.insert(shownText(widget));
    }
}

} // namespace

// The guide writes every text of the windows it quotes in bold and uses bold
// for nothing else. Each must be one the program really shows, so that a
// renamed button or a reworded message cannot leave the guide behind. The
// messages are those of the exercises the guide walks through.
void TestMainWindow::guideQuotesOnlyTextsTheWindowsShow()
{
    QFile file(QStringLiteral(":/docs/kullanim.md"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QStringList pieces = QString::fromUtf8(file.readAll()).split(QStringLiteral("**"));
    QVERIFY2(pieces.size() % 2 == 1, "a bold text in the guide is not closed");
    QStringList quoted;
    for (qsizetype i = 1; i < pieces.size(); i += 2)
        quoted.append(pieces[i].simplified()); // the guide wraps its lines anywhere
    QVERIFY(!quoted.isEmpty());

    WindowFixture w;
    RealBoxes boxes;
    w->setPresenter(&boxes);
    QSet<QString> shown;
    collectShownTexts(w.window.get(), shown);
    boxes.whileUp = [&shown](QWidget *box) {
        if (box)
            collectShownTexts(box, shown);
    };
    w->chkSor->setChecked(true);
    for (const QString &list : {QStringLiteral("57\n130"), QStringLiteral("1,5"),
                                QStringLiteral("5\n-8")}) {
        w->lSayilar->setPlainText(list);
        w->btSonucGoster->click();
    }
    QSet<QString> texts;
    for (const QString &text : std::as_const(shown))
        texts.insert(text.simplified());

    for (const QString &text : std::as_const(quoted))
        QVERIFY2(texts.contains(text),
                 qPrintable(QStringLiteral("the guide quotes \"%1\", which no window shows")
                                .arg(text)));
}

// Supplies main() with a QApplication, which the widgets need. The include after it is required
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
