// What a screen reader finds in the main window, read in process through
// QAccessible: the board and the total as one element each, and what the
// parked focus says after each command. The events that make a screen reader
// speak are sent only where a platform bridge is active: screenreader.py reads
// them, and the running program, through AT-SPI.
#include "testsupport.h"

#include "app/accessibility.h"
#include "app/texts.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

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

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
