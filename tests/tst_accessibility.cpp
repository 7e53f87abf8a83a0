// What a screen reader finds in the main window, read in process through
// QAccessible: the board and the total as one element each, the spin boxes'
// values, and what the parked focus says after each command. The events that make a screen reader
// speak are sent only where a platform bridge is active: screenreader.py reads
// them, and the running program, through AT-SPI.
#include "testsupport.h"

#include "app/accessibility.h"
#include "app/texts.h"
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

void press(const WindowFixture &w, Qt::Key key)
{
    QTest::keyClick(w->windowHandle(), key);
}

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
    void stepWindowSaysItsMessage();
    void spinBoxesGiveTheirValues_data();
    void spinBoxesGiveTheirValues();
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
}

void TestAccessibility::commandIsSaid_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("said");

    QTest::newRow("Enter") << "57\n130\n" << "Enter" << "Toplam: 187";
    QTest::newRow("Sonuç Göster") << "57\n130\n" << "btSonucGoster" << "Toplam: 187";
    QTest::newRow("negative total") << "-5\n2\n" << "Enter" << zorvik::negativeTotalMessage();
    QTest::newRow("eight digits") << "99999999\n" << "Enter"
                                  << "Toplam yedi basamaktan uzun, son yedi basamak: 9999999";
    QTest::newRow("Esc") << "57\n130\n" << "Esc" << "Tahta ve liste sıfırlandı";
    QTest::newRow("Sıfırla") << "57\n130\n" << "btSifirla" << "Tahta ve liste sıfırlandı";
    QTest::newRow("Göster ve Bekle") << "" << "chkSor" << "Göster ve Bekle işaretli";
}

void TestAccessibility::commandIsSaid()
{
    QFETCH(QString, list);
    QFETCH(QString, command);
    QFETCH(QString, said);
    WindowFixture w;
    w->lSayilar->setPlainText(list);
    w->tFocus->setFocus();
    if (command == QLatin1String("Enter"))
        press(w, Qt::Key_Return);
    else if (command == QLatin1String("Esc"))
        press(w, Qt::Key_Escape);
    else
        w->findChild<QAbstractButton *>(command)->click();
    QVERIFY(w->tFocus->hasFocus());
    QCOMPARE(nameOf(w->tFocus), said);
}

void TestAccessibility::stepWindowSaysItsMessage()
{
    WindowFixture w;
    QStringList described;
    w.presenter.whileShown = [&](const ShownBox &) {
        QAccessibleInterface *box = QAccessible::queryAccessibleInterface(w->frmMesajBox);
        QCOMPARE(box->role(), QAccessible::AlertMessage);
        described.append(box->text(QAccessible::Description));
    };
    w->chkSor->setChecked(true);
    w->lSayilar->setPlainText(QStringLiteral("57\n130\n"));
    press(w, Qt::Key_Return);
    QCOMPARE(described, QStringList({QStringLiteral(u"57 hesaplandı."), QStringLiteral(u"130 hesaplandı.")}));
    QCOMPARE(nameOf(w->tFocus), QStringLiteral("Toplam: 187"));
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
    QAccessibleValueInterface *values = element->valueInterface();
    QVERIFY(values);
    QCOMPARE(values->currentValue().toInt(), value);
    QCOMPARE(values->minimumValue().toInt(), minimum);
    QCOMPARE(values->maximumValue().toInt(), maximum);
    QCOMPARE(values->minimumStepSize().toInt(), 1);
    // What is typed reads as text.
    QVERIFY(element->textInterface());
    QCOMPARE(element->textInterface()->text(0, element->textInterface()->characterCount()), text);
    // A step is a new value.
    spin->setFocus();
    press(w, Qt::Key_Up);
    QCOMPARE(values->currentValue().toInt(), spin->value());
    QCOMPARE(element->text(QAccessible::Value), spin->text());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
