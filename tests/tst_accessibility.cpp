// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader finds in the main window, read in process through
// QAccessible: the board and the total as one element each, the spin boxes'
// values, what the parked focus says after each command and which results
// the status bar's notice reads out. x11/orca_speech.py hears Orca say them.
#include "testsupport.h"

#include "access/screenreader.h"
#include "exercise/textspinbox.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

#include <limits>

namespace {

QString nameOf(QObject *object)
{
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(object);
    return element ? element->text(QAccessible::Name) : QStringLiteral("<no element>");
}

ScreenReaderAccess *accessOf(const WindowFixture &w)
{
    return ScreenReaderAccess::of(w.window.get());
}

// The soroban and the total are there for a reader's review from the start,
// whatever has been said yet.
void boardAndTotalAreShown(const WindowFixture &w)
{
    for (QObject *part : {accessOf(w)->boardElement(), accessOf(w)->readoutElement()}) {
        QAccessibleInterface *element = QAccessible::queryAccessibleInterface(part);
        QVERIFY2(element && !element->state().invisible, qPrintable(nameOf(part)));
    }
}

void press(const WindowFixture &w, Qt::Key key)
{
    QTest::keyClick(w->windowHandle(), key);
}

// The results the status bar's notice reads out, in order.
struct Notices : QStringList {
    explicit Notices(const WindowFixture &w)
    {
        QObject::connect(accessOf(w), &ScreenReaderAccess::noticeShown,
                         [this](const QString &text) { append(text); });
    }
};

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAllWindows(); }

    void boardAndTotalAreSaid_data();
    void boardAndTotalAreSaid();
    void boardIsReadFromItsBeads();
    void cellsAndDigitsGiveWayToTheirElements();
    void newExerciseIsSaid();
    void commandIsSaid_data();
    void commandIsSaid();
    void runningTotalsAreSaidOnce_data();
    void runningTotalsAreSaidOnce();
    void spinBoxesGiveTheirValues_data();
    void spinBoxesGiveTheirValues();
    void spinBoxesGiveTheirSelection_data();
    void spinBoxesGiveTheirSelection();
};

void TestAccessibility::boardAndTotalAreSaid_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QString>("readout");

    QTest::newRow("0") << qint64(0) << "Soroban: 0" << "Toplam: 0";
    QTest::newRow("187") << qint64(187) << "Soroban: 187" << "Toplam: 187";
    QTest::newRow("1 000") << qint64(1000) << "Soroban: 1000" << "Toplam: 1000";
    QTest::newRow("5 000 000") << qint64(5'000'000) << "Soroban: 5000000" << "Toplam: 5000000";
    // Too long for the rods: the board stays at rest, the digits show the end.
    QTest::newRow("10 000 000") << qint64(10'000'000) << "Soroban: 0"
                                << "Toplam yedi basamaktan uzun, son yedi basamak: 0000000";
    QTest::newRow("2 147 483 647") << qint64(2'147'483'647) << "Soroban: 0"
                                   << "Toplam yedi basamaktan uzun, son yedi basamak: 7483647";
    QTest::newRow("-4") << qint64(-4) << "Soroban: 0" << "Toplam gösterilmiyor";
    // Every other digit's beads on all seven rods at once (0 is read above),
    // so no bead picture and no rod is left that the read-back never meets.
    for (int digit = 1; digit <= 9; ++digit) {
        const QString seven(7, QChar(u'0' + digit));
        QTest::addRow("%s", qPrintable(seven))
            << seven.toLongLong() << "Soroban: " + seven << "Toplam: " + seven;
    }
}

void TestAccessibility::boardAndTotalAreSaid()
{
    QFETCH(qint64, total);
    QFETCH(QString, board);
    QFETCH(QString, readout);
    WindowFixture w;
    w->ZorvikSifirla();
    w->ToplamiYaz(total);
    QCOMPARE(nameOf(accessOf(w)->boardElement()), board);
    QCOMPARE(nameOf(accessOf(w)->readoutElement()), readout);
}

void TestAccessibility::boardIsReadFromItsBeads()
{
    // Enter on an empty list returns the digits to rest and leaves the beads.
    WindowFixture w;
    w->ZorvikSifirla();
    w->ToplamiYaz(187);
    w->Hesapla();
    QCOMPARE(nameOf(accessOf(w)->boardElement()), QStringLiteral("Soroban: 187"));
    QCOMPARE(nameOf(accessOf(w)->readoutElement()), QStringLiteral(u"Toplam gösterilmiyor"));
}

void TestAccessibility::cellsAndDigitsGiveWayToTheirElements()
{
    WindowFixture w;
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(w->pnlIslem);
    QList<QObject *> children;
    for (int i = 0; i < panel->childCount(); ++i)
        children.append(panel->child(i)->object());
    QCOMPARE(children.count(accessOf(w)->boardElement()), 1);
    QCOMPARE(children.count(accessOf(w)->readoutElement()), 1);
    for (int rod = 1; rod <= 7; ++rod) {
        QVERIFY(!children.contains(w->digitLabel(rod)));
        for (int row = 0; row < 7; ++row)
            QVERIFY(!children.contains(w->cell(rod, row)));
    }
    QVERIFY(children.contains(w->btBaslat));
    QVERIFY(children.contains(w->chkSor));
    boardAndTotalAreShown(w);
    // Found again from each element, as a screen reader walks the tree.
    for (int i = 0; i < panel->childCount(); ++i) {
        QCOMPARE(panel->child(i)->parent(), panel);
        QCOMPARE(panel->indexOfChild(panel->child(i)), i);
    }
}

void TestAccessibility::newExerciseIsSaid()
{
    WindowFixture w;
    press(w, Qt::Key_Space);
    QVERIFY(w->tFocus->hasFocus());
    QStringList lines = w->lSayilar->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    QCOMPARE(nameOf(w->tFocus), QStringLiteral(u"Yeni alıştırma, 2 sayı: ") + lines.join(", "));
    // What the edit holds is not said.
    QCOMPARE(w->tFocus->text(), QStringLiteral("tFocus"));
    boardAndTotalAreShown(w);
}

void TestAccessibility::commandIsSaid_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("focus");    // who holds the focus before
    QTest::addColumn<QString>("commands"); // keys, or buttons clicked
    QTest::addColumn<QString>("said");     // by the parked edit afterwards
    // What the notice says, before Qt 6.8 and from it on. From Qt 6.8 on,
    // AT-SPI passes a rename of the focused element on and Orca says it, so
    // the first result that renames the parked edit while it holds the focus
    // is said by the rename alone. UI Automation passes no rename on: under
    // it every Qt hears the first column.
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("noticesQt68");

    const QString total = QStringLiteral("Toplam: 187");
    const QString cleared = QStringLiteral(u"Tahta ve liste sıfırlandı");
    // Where the focus already rests, the notice says the result, each time;
    // where it comes to the parked edit, the edit says it.
    QTest::newRow("Enter twice") << "57\n130\n" << "tFocus" << "Enter Enter" << total
                                 << QStringList{total, total} << QStringList{total};
    QTest::newRow("Sonuç Göster") << "57\n130\n" << "btSonucGoster" << "btSonucGoster" << total
                                  << QStringList{} << QStringList{};
    QTest::newRow("Sonuç Göster, parked") << "57\n130\n" << "tFocus" << "btSonucGoster" << total
                                          << QStringList{total} << QStringList{};
    // The message box says the refusal.
    QTest::newRow("negative total") << "-5\n2\n" << "tFocus" << "Enter"
                                    << QStringLiteral(u"Toplam gösterilmiyor") << QStringList{}
                                    << QStringList{};
    // 0 is a total like any other, not a refused one.
    const QString zero = QStringLiteral("Toplam: 0");
    QTest::newRow("total of 0") << "5\n-5\n" << "tFocus" << "Enter" << zero << QStringList{zero}
                                << QStringList{};
    const QString long7 = QStringLiteral(u"Toplam yedi basamaktan uzun, son yedi basamak: 9999999");
    QTest::newRow("eight digits") << "99999999\n" << "tFocus" << "Enter" << long7
                                  << QStringList{long7} << QStringList{};
    QTest::newRow("Esc") << "57\n130\n" << "tFocus" << "Esc" << cleared << QStringList{cleared}
                         << QStringList{};
    // Esc leaves the focus where it is; the parked edit is renamed away from
    // the focus, which no reader says.
    QTest::newRow("Esc on a spin box") << "57\n130\n" << "sToplanacakSayi" << "Esc" << cleared
                                       << QStringList{cleared} << QStringList{cleared};
    QTest::newRow("Esc on a button") << "57\n130\n" << "btOynat" << "Esc" << cleared
                                     << QStringList{cleared} << QStringList{cleared};
    QTest::newRow("Sıfırla") << "57\n130\n" << "btSifirla" << "btSifirla" << cleared
                             << QStringList{} << QStringList{};
    QTest::newRow("Göster ve Bekle") << "" << "chkSor" << "chkSor"
                                     << QStringLiteral(u"Göster ve Bekle işaretli") << QStringList{}
                                     << QStringList{};
}

void TestAccessibility::commandIsSaid()
{
    QFETCH(QString, list);
    QFETCH(QString, focus);
    QFETCH(QString, commands);
    QFETCH(QString, said);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_WIN)
    QFETCH(QStringList, noticesQt68);
    const QStringList notices = noticesQt68;
#else
    QFETCH(QStringList, notices);
#endif
    WindowFixture w;
    Notices noticed(w);
    w->lSayilar->setPlainText(list);
    auto *focused = w->findChild<QWidget *>(focus);
    focused->setFocus();
    QVERIFY(focused->hasFocus());
    for (const QString &command : commands.split(QLatin1Char(' '))) {
        if (command == QLatin1String("Enter"))
            press(w, Qt::Key_Return);
        else if (command == QLatin1String("Esc"))
            press(w, Qt::Key_Escape);
        else
            w->findChild<QAbstractButton *>(command)->click();
    }
    QVERIFY((commands == QLatin1String("Esc") ? focused : w->tFocus)->hasFocus());
    QCOMPARE(nameOf(w->tFocus), said);
    QCOMPARE(QStringList(noticed), notices);
}

void TestAccessibility::runningTotalsAreSaidOnce_data()
{
    QTest::addColumn<bool>("steps");
    QTest::addColumn<int>("rounds");          // Enter pressed, the focus resting in between
    QTest::addColumn<QStringList>("notices"); // of the last round

    // The first step's total is its message's number, and the last one is
    // said again by the focus coming back to the parked edit.
    QTest::newRow("steps") << true << 1 << QStringList{QStringLiteral("Toplam: 187")};
    QTest::newRow("playback") << false << 1
                              << QStringList{QStringLiteral("Toplam: 57"), QStringLiteral("Toplam: 187")};
    // Said as the first: the closed step windows of one round are no reason
    // for the next command to keep quiet or speak early.
    QTest::newRow("steps, twice") << true << 2 << QStringList{QStringLiteral("Toplam: 187")};
}

void TestAccessibility::runningTotalsAreSaidOnce()
{
    QFETCH(bool, steps);
    QFETCH(int, rounds);
    QFETCH(QStringList, notices);
    WindowFixture w;
    Notices noticed(w);
    RealBoxes boxes;
    QStringList shown;
    boxes.whileUp = [&](QWidget *box) {
        if (auto *step = qobject_cast<TfrmMesajBox *>(box)) {
            shown.append(step->lMesaj->text());
            // What the notice has said by the time the window is up.
            shown.append(noticed.join(QLatin1Char('|')));
        }
    };
    w->setPresenter(&boxes);
    FakePause pause{*w.window};
    pause.duringPause = [](int) { QCoreApplication::processEvents(); };
    w->lSayilar->setPlainText(QStringLiteral("57\n130\n"));
    (steps ? w->chkSor : w->chkBekle)->setChecked(true);
    w->tFocus->setFocus();
    for (int round = 0; round < rounds; ++round) {
        noticed.clear();
        shown.clear();
        press(w, Qt::Key_Return);
        QTRY_VERIFY(w->tFocus->hasFocus());
    }
    QCOMPARE(QStringList(noticed), notices);
    QCOMPARE(nameOf(w->tFocus), QStringLiteral("Toplam: 187"));
    if (steps) {
        // Each total is said before its window opens.
        QCOMPARE(shown, QStringList({QStringLiteral(u"57 hesaplandı."), QString(),
                                     QStringLiteral(u"130 hesaplandı."), QStringLiteral("Toplam: 187")}));
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(w->frmMesajBox);
        QCOMPARE(box->role(), QAccessible::AlertMessage);
        // The message is read from the label alone, not twice.
        QCOMPARE(box->text(QAccessible::Description), QString());
    }
    w->setPresenter(nullptr);
}

void TestAccessibility::spinBoxesGiveTheirValues_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    constexpr int lowest = std::numeric_limits<int>::min();
    constexpr int highest = std::numeric_limits<int>::max();
    QTest::newRow("count") << "sToplanacakSayi" << "2" << 2 << 1 << 100;
    QTest::newRow("font size") << "sBoyut" << "40" << 40 << lowest << highest;
    QTest::newRow("hexadecimal") << "sBaslangic" << "$10" << 16 << lowest << highest;
    // Text that does not convert reads as the minimum, here 0.
    QTest::newRow("not a number") << "sBitis" << "1-" << 0 << lowest << highest;
}

void TestAccessibility::spinBoxesGiveTheirValues()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    WindowFixture w;
    auto *spin = w->findChild<TTextSpinBox *>(box);
    spin->setText(text);
    QAccessibleInterface *element = QAccessible::queryAccessibleInterface(spin);
    QCOMPARE(element->role(), QAccessible::SpinBox);
    // The arrows change what it shows: a reader that keeps the text of what
    // is not editable would read an old value after a quick step. It is one
    // a reader may move to (UI Automation's IsKeyboardFocusable).
    QVERIFY(element->state().editable);
    QVERIFY(element->state().focusable);
    QVERIFY(!element->state().focused);
    QVERIFY(!element->state().invisible);
    QAccessibleValueInterface *values = element->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toInt(), value);
    QCOMPARE(values->minimumValue().toInt(), minimum);
    QCOMPARE(values->maximumValue().toInt(), maximum);
    QCOMPARE(values->minimumStepSize().toInt(), 1);
    // What is typed reads as text.
    QVERIFY(element->textInterface());
    QCOMPARE(element->textInterface()->text(0, element->textInterface()->characterCount()), text);
    // Once the focus is there, the reader is told so (HasKeyboardFocus).
    spin->setFocus();
    QVERIFY(spin->hasFocus());
    QVERIFY(element->state().focused);
    QVERIFY(element->state().focusable);
    QVERIFY(element->state().editable);
    // A step is a new value.
    press(w, Qt::Key_Up);
    QCOMPARE(values->currentValue().toInt(), spin->value());
    QCOMPARE(element->text(QAccessible::Value), spin->text());
}

void TestAccessibility::spinBoxesGiveTheirSelection_data()
{
    QTest::addColumn<int>("from"); // where the edit's selection starts, and
    QTest::addColumn<int>("count"); // how far it goes (back, if negative)
    QTest::addColumn<int>("start"); // what a reader is told
    QTest::addColumn<int>("end");
    QTest::addColumn<QString>("selected");

    // The range's end shows "200".
    QTest::newRow("last digit") << 2 << 1 << 2 << 3 << "0";
    QTest::newRow("last digit, selected backwards") << 3 << -1 << 2 << 3 << "0";
    QTest::newRow("first digit") << 0 << 1 << 0 << 1 << "2";
    QTest::newRow("middle digit") << 1 << 1 << 1 << 2 << "0";
    QTest::newRow("first two") << 0 << 2 << 0 << 2 << "20";
    QTest::newRow("all") << 0 << 3 << 0 << 3 << "200";
}

void TestAccessibility::spinBoxesGiveTheirSelection()
{
    QFETCH(int, from);
    QFETCH(int, count);
    QFETCH(int, start);
    QFETCH(int, end);
    QFETCH(QString, selected);
    WindowFixture w;
    w->sBitis->setFocus();
    auto *edit = w->sBitis->findChild<QLineEdit *>();
    QVERIFY(edit);
    QCOMPARE(edit->text(), QStringLiteral("200"));
    edit->setSelection(from, count);
    QCOMPARE(edit->selectedText(), selected);

    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(w->sBitis)->textInterface();
    QVERIFY(text);
    QCOMPARE(text->selectionCount(), 1);
    int saidStart = -1;
    int saidEnd = -1;
    text->selection(0, &saidStart, &saidEnd);
    QCOMPARE(saidStart, start);
    QCOMPARE(saidEnd, end);
    // As the edit itself has it.
    QCOMPARE(saidStart, edit->selectionStart());
    QCOMPARE(text->text(saidStart, saidEnd), edit->selectedText());

    edit->deselect();
    QCOMPARE(text->selectionCount(), 0);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
