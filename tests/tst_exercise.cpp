// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The four setting boxes as the learner meets them (reading, stepping,
// clamping, typing, pasting), making an exercise with "Başlat", and how the
// list's lines read back.
#include "testsupport.h"

#include "exercise/randomgenerator.h"
#include "exercise/textspinbox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTextEdit>

#include <algorithm>
#include <chrono>
#include <limits>

namespace {

constexpr qint64 kMin32 = std::numeric_limits<qint32>::min();
constexpr qint64 kMax32 = std::numeric_limits<qint32>::max();

// Two seeds handed out in turn, one per call, so that a start that takes no
// seed, or more than one, or keeps the state of the start before, shows.
constexpr std::uint32_t kSeedsInTurn[] = {4242u, 2024u};
int g_seedsTaken = 0;

std::uint32_t seedInTurn()
{
    return kSeedsInTurn[g_seedsTaken++ % 2];
}

// The low 32 bits of the monotonic counter the program seeds from, in its
// own ticks, which are finer than a millisecond on every system the program
// is built for.
std::uint32_t counterNow()
{
    return static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Whether some seed from..to (wrapping past 2^32 - 1) draws these lines from
// start..end, one number a line.
bool drawnFromASeedBetween(std::uint32_t from, std::uint32_t to, const QStringList &lines,
                           std::int32_t start, std::int32_t end)
{
    for (std::uint32_t seed = from;; ++seed) {
        zorvik::RandomGenerator generator;
        generator.seed(seed);
        const auto drawn = [&](const QString &line) {
            return QString::number(generator.between(start, end)) == line;
        };
        if (std::all_of(lines.begin(), lines.end(), drawn))
            return true;
        if (seed == to)
            return false;
    }
}

TTextSpinBox *box(const WindowFixture &f, const QString &name)
{
    auto *found = f.window->findChild<TTextSpinBox *>(name);
    if (!found)
        qFatal("no spin box named %s", qPrintable(name));
    return found;
}

// The box's own line edit, which holds its text and selection.
QLineEdit *editOf(const TTextSpinBox *b)
{
    return b->findChild<QLineEdit *>();
}

void focusOn(QWidget *w)
{
    w->setFocus(Qt::OtherFocusReason);
    QVERIFY(w->hasFocus());
}

// One key press and release on the real route, through the window's key
// preview. Named keys ("Backspace", "Ctrl+V") or one character; characters
// beyond Latin-1 are delivered as key events to the focus widget, since
// QTest cannot type them.
void press(TfrmMain *w, const QString &key)
{
    static const QHash<QString, QKeyCombination> named = {
        {QStringLiteral("Backspace"), QKeyCombination(Qt::Key_Backspace)},
        {QStringLiteral("Return"), QKeyCombination(Qt::Key_Return)},
        {QStringLiteral("Space"), QKeyCombination(Qt::Key_Space)},
        {QStringLiteral("Up"), QKeyCombination(Qt::Key_Up)},
        {QStringLiteral("Down"), QKeyCombination(Qt::Key_Down)},
        {QStringLiteral("Ctrl+Up"), QKeyCombination(Qt::ControlModifier, Qt::Key_Up)},
        {QStringLiteral("Ctrl+Down"), QKeyCombination(Qt::ControlModifier, Qt::Key_Down)},
        {QStringLiteral("PageUp"), QKeyCombination(Qt::Key_PageUp)},
        {QStringLiteral("PageDown"), QKeyCombination(Qt::Key_PageDown)},
        {QStringLiteral("Tab"), QKeyCombination(Qt::Key_Tab)},
        {QStringLiteral("Shift+Tab"), QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab)},
        {QStringLiteral("Ctrl+V"), QKeyCombination(Qt::ControlModifier, Qt::Key_V)},
        {QStringLiteral("Ctrl+X"), QKeyCombination(Qt::ControlModifier, Qt::Key_X)},
    };
    if (const auto it = named.constFind(key); it != named.constEnd()) {
        QTest::keyClick(w->windowHandle(), it->key(), it->keyboardModifiers());
        return;
    }
    const QChar c = key.at(0);
    if (c.unicode() < 0x100) {
        QTest::keyClick(w->windowHandle(), c.toLatin1());
        return;
    }
    QWidget *target = QApplication::focusWidget();
    QVERIFY(target);
    QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, key);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, key);
    QApplication::sendEvent(target, &down);
    QApplication::sendEvent(target, &up);
}

// The centre of a box's up or down arrow.
QPoint arrowCentre(TTextSpinBox *b, bool up)
{
    QStyleOptionSpinBox option;
    option.initFrom(b);
    option.frame = b->hasFrame();
    option.buttonSymbols = b->buttonSymbols();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    option.subControls = QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField
        | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
    return b->style()
        ->subControlRect(QStyle::CC_SpinBox, &option,
                         up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, b)
        .center();
}

QByteArray rowName(const char *first, const char *second)
{
    return QByteArray(first) + ", " + second;
}

// The list's font sizes below are fixed figures for a 96 DPI screen, where a
// point is 4/3 of a pixel, rounded to the nearest pixel.
bool at96Dpi(const TfrmMain &w)
{
    return w.logicalDpiY() == 96;
}

// The list as Baslat leaves it: every number in plain decimal, each
// followed by a line break, all within lowest..highest.
void verifyExercise(const TfrmMain &w, int lines, qint64 lowest, qint64 highest)
{
    const QString text = w.lSayilar->toPlainText();
    if (lines == 0) {
        QCOMPARE(text, QString());
        return;
    }
    QVERIFY2(text.endsWith(QLatin1Char('\n')), qPrintable(text.right(20)));
    const QStringList numbers = text.chopped(1).split(QLatin1Char('\n'));
    QCOMPARE(numbers.size(), lines);
    for (const QString &line : numbers) {
        bool ok = false;
        const qint64 value = line.toLongLong(&ok);
        QVERIFY2(ok, qPrintable(line));
        QCOMPARE(line, QString::number(value)); // no "+", no leading zeros, no grouping
        QVERIFY2(value >= lowest && value <= highest, qPrintable(line));
    }
}

// Where Baslat leaves the caret, the view and the focus.
void verifyListAtStart(const TfrmMain &w)
{
    QCOMPARE(w.lSayilar->textCursor().position(), 0);
    QVERIFY(!w.lSayilar->textCursor().hasSelection());
    QCOMPARE(w.lSayilar->verticalScrollBar()->value(), 0);
    QVERIFY(w.tFocus->hasFocus());
}

} // namespace

class TestExercise : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { closeAllWindows(); }

    void readingNeverClampsOrChangesTheText_data();
    void readingNeverClampsOrChangesTheText();
    void stepping_data();
    void stepping();
    void clampingWhenFocusLeaves_data();
    void clampingWhenFocusLeaves();
    void filteredTyping_data();
    void filteredTyping();
    void refusedTyping_data();
    void refusedTyping();
    void pasteAndCutInFilteredBoxes_data();
    void pasteAndCutInFilteredBoxes();
    void tabIntoABoxSelectsNothing();

    void baslat_data();
    void baslat();
    void baslatShowsTheFirstLineAgain();

    void listFontAtStartUp();
    void listFontFollowsSizeBox_data();
    void listFontFollowsSizeBox();
    void steppingSizeBoxResizesListAtOnce();
    void baslatSetsListFontFromBoxAgain();

    void badTextNeverCrashes_data();
    void badTextNeverCrashes();
    void largeCountTextIsHonoured();

    void blankCharactersInAListLine_data();
    void blankCharactersInAListLine();
};

// --- Reading ----------------------------------------------------------------

void TestExercise::readingNeverClampsOrChangesTheText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::newRow("hexadecimal") << "sBitis" << "$10" << 16;
    QTest::newRow("lone minus") << "sBitis" << "-" << 0;
    QTest::newRow("letters in range box") << "sBaslangic" << "abc" << 0;
    QTest::newRow("letters in count box") << "sToplanacakSayi" << "abc" << 1;
    QTest::newRow("letters in size box") << "sBoyut" << "abc" << 0;
    QTest::newRow("count above bounds") << "sToplanacakSayi" << "500" << 500;
    QTest::newRow("count below bounds") << "sToplanacakSayi" << "0" << 0;
    QTest::newRow("negative count") << "sToplanacakSayi" << "-3" << -3;
    QTest::newRow("leading spaces") << "sBaslangic" << "  7" << 7;
    QTest::newRow("trailing space") << "sBaslangic" << "7 " << 0;
    QTest::newRow("x prefix") << "sBoyut" << "x1f" << 31;
    QTest::newRow("decimal point") << "sBitis" << "1.5" << 0;
}

void TestExercise::readingNeverClampsOrChangesTheText()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(int, value);
    WindowFixture f;
    TTextSpinBox *b = box(f, name);
    focusOn(b);
    b->setText(text);
    QCOMPARE(b->value(), value);
    QCOMPARE(b->value(), value);
    QCOMPARE(b->text(), text);
    QVERIFY(f.presenter.shown.empty());
}

// --- Stepping ---------------------------------------------------------------

void TestExercise::stepping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QString>("expected");
    struct Case {
        const char *label, *name, *text;
        int steps;
        const char *expected;
    };
    const Case cases[] = {
        {"count at 1 down", "sToplanacakSayi", "1", -1, "1"},
        {"count at 100 up", "sToplanacakSayi", "100", +1, "100"},
        {"count up", "sToplanacakSayi", "50", +1, "51"},
        {"count down", "sToplanacakSayi", "50", -1, "49"},
        {"count above bounds up", "sToplanacakSayi", "500", +1, "100"},
        {"count below bounds down", "sToplanacakSayi", "-5", -1, "1"},
        {"count unreadable up", "sToplanacakSayi", "abc", +1, "2"},
        {"size below zero", "sBoyut", "0", -1, "-1"},
        {"size up", "sBoyut", "40", +1, "41"},
        {"size unreadable down", "sBoyut", "abc", -1, "-1"},
        {"start hexadecimal up", "sBaslangic", "$10", +1, "17"},
        {"start to zero", "sBaslangic", "-1", +1, "0"},
        {"end lone minus down", "sBitis", "-", -1, "-1"},
        {"end past 200", "sBitis", "200", +1, "201"},
    };
    // Every way Qt offers steps by one: the Up and Down keys, the page keys,
    // the arrows and the wheel, each also with Ctrl held.
    for (const char *method : {"key", "Ctrl+key", "page key", "stepBy", "arrow", "Ctrl+arrow",
                               "wheel", "Ctrl+wheel"}) {
        for (const Case &c : cases) {
            QTest::newRow(rowName(c.label, method))
                << c.name << c.text << method << c.steps << c.expected;
        }
    }
}

void TestExercise::stepping()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, method);
    QFETCH(int, steps);
    QFETCH(QString, expected);
    WindowFixture f;
    TTextSpinBox *b = box(f, name);
    focusOn(b);
    b->setText(text);
    const bool up = steps > 0;
    const Qt::KeyboardModifiers modifiers =
        method.startsWith(QLatin1String("Ctrl+")) ? Qt::ControlModifier : Qt::NoModifier;
    if (method.endsWith(QLatin1String("key"))) {
        QString key = method == QLatin1String("page key") ? (up ? "PageUp" : "PageDown")
                                                          : (up ? "Up" : "Down");
        if (modifiers)
            key.prepend(QStringLiteral("Ctrl+"));
        press(f.window.get(), key);
    } else if (method == QLatin1String("stepBy")) {
        b->stepBy(steps);
    } else if (method.endsWith(QLatin1String("arrow"))) {
        const QPoint at = arrowCentre(b, up);
        QTest::mousePress(b, Qt::LeftButton, modifiers, at);
        QTest::mouseRelease(b, Qt::LeftButton, modifiers, at);
    } else {
        const QPoint at = b->rect().center();
        QWheelEvent wheel(at, b->mapToGlobal(at), QPoint(), QPoint(0, up ? 120 : -120),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(b, &wheel);
    }
    QCOMPARE(b->text(), expected);
}

// --- Leaving a box -----------------------------------------------------------

void TestExercise::clampingWhenFocusLeaves_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("count above") << "sToplanacakSayi" << "500" << "100";
    QTest::newRow("count hexadecimal above") << "sToplanacakSayi" << "$FF" << "100";
    QTest::newRow("count zero") << "sToplanacakSayi" << "0" << "1";
    QTest::newRow("count negative") << "sToplanacakSayi" << "-7" << "1";
    QTest::newRow("count inside kept as written") << "sToplanacakSayi" << "$10" << "$10";
    QTest::newRow("count unreadable") << "sToplanacakSayi" << "abc" << "abc";
    QTest::newRow("start unbounded") << "sBaslangic" << "-99999" << "-99999";
    QTest::newRow("end unbounded") << "sBitis" << "500" << "500";
    QTest::newRow("end unreadable") << "sBitis" << "abc" << "abc";
    QTest::newRow("size unbounded") << "sBoyut" << "5000" << "5000";
}

void TestExercise::clampingWhenFocusLeaves()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    // Each route away from the box: Tab to the next control, or a click
    // elsewhere moving the focus.
    for (const bool byTab : {true, false}) {
        WindowFixture f;
        TTextSpinBox *b = box(f, name);
        focusOn(b);
        b->setText(text);
        if (byTab)
            press(f.window.get(), QStringLiteral("Tab"));
        else
            f->btSifirla->setFocus(Qt::MouseFocusReason);
        QVERIFY(!b->hasFocus());
        QCOMPARE(b->text(), expected);
    }
}

// --- Typing -----------------------------------------------------------------

void TestExercise::filteredTyping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");
    const QString separator = QLocale().decimalPoint();
    struct Case {
        const char *label;
        QString key, expected;
    };
    const Case cases[] = {
        {"digit", QStringLiteral("7"), QStringLiteral("127")},
        {"plus", QStringLiteral("+"), QStringLiteral("12+")},
        {"minus", QStringLiteral("-"), QStringLiteral("12-")},
        {"decimal separator", separator, QStringLiteral("12") + separator},
        {"Backspace", QStringLiteral("Backspace"), QStringLiteral("1")},
        {"small letter", QStringLiteral("a"), QStringLiteral("12")},
        {"capital letter", QStringLiteral("Z"), QStringLiteral("12")},
        {"dollar", QStringLiteral("$"), QStringLiteral("12")},
        {"asterisk", QStringLiteral("*"), QStringLiteral("12")},
        {"Turkish letter", QStringLiteral(u"ş"), QStringLiteral("12")},
        {"Arabic-Indic digit", QStringLiteral(u"٣"), QStringLiteral("12")},
        {"Space", QStringLiteral("Space"), QStringLiteral("12")},
        {"Enter", QStringLiteral("Return"), QStringLiteral("12")},
    };
    for (const char *name : {"sBaslangic", "sBitis"}) {
        for (const Case &c : cases)
            QTest::newRow(rowName(name, c.label)) << name << c.key << c.expected;
    }
}

void TestExercise::filteredTyping()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    WindowFixture f;
    TTextSpinBox *b = box(f, name);
    focusOn(b);
    b->setText(QStringLiteral("12"));
    editOf(b)->end(false);
    press(f.window.get(), key);
    QCOMPARE(b->text(), expected);
}

void TestExercise::refusedTyping_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    for (const char *name : {"sToplanacakSayi", "sBoyut"}) {
        for (const char *key : {"5", "a", "-", "Backspace", "Ctrl+V", "Ctrl+X"})
            QTest::newRow(rowName(name, key)) << name << key;
    }
}

void TestExercise::refusedTyping()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    WindowFixture f;
    TTextSpinBox *b = box(f, name);
    focusOn(b);
    b->setText(QStringLiteral("42"));
    // With the whole text selected any key that got through would replace
    // or remove it.
    editOf(b)->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("77"));
    press(f.window.get(), key);
    QCOMPARE(b->text(), QStringLiteral("42"));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("77"));
}

void TestExercise::pasteAndCutInFilteredBoxes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("clipboardAfter");
    QTest::newRow("hexadecimal pasted") << "sBitis" << "Ctrl+V" << "$10" << "$10" << 16 << "$10";
    QTest::newRow("letters pasted") << "sBitis" << "Ctrl+V" << "abc" << "abc" << 0 << "abc";
    QTest::newRow("lone minus pasted") << "sBitis" << "Ctrl+V" << "-" << "-" << 0 << "-";
    QTest::newRow("inner space pasted") << "sBaslangic" << "Ctrl+V" << "1 2" << "1 2" << 0 << "1 2";
    QTest::newRow("x prefix pasted") << "sBaslangic" << "Ctrl+V" << "x1f" << "x1f" << 31 << "x1f";
    QTest::newRow("cut") << "sBitis" << "Ctrl+X" << "77" << "" << 0 << "200";
}

void TestExercise::pasteAndCutInFilteredBoxes()
{
    QFETCH(QString, name);
    QFETCH(QString, key);
    QFETCH(QString, clipboard);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, clipboardAfter);
    WindowFixture f;
    TTextSpinBox *b = box(f, name);
    focusOn(b);
    editOf(b)->selectAll();
    QApplication::clipboard()->setText(clipboard);
    press(f.window.get(), key);
    QCOMPARE(b->text(), text);
    QCOMPARE(b->value(), value);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    QVERIFY(f.presenter.shown.empty());
}

void TestExercise::tabIntoABoxSelectsNothing()
{
    WindowFixture f;
    focusOn(f->tFocus);
    for (TTextSpinBox *b : {f->sToplanacakSayi, f->sBaslangic, f->sBitis, f->sBoyut}) {
        press(f.window.get(), QStringLiteral("Tab"));
        QVERIFY2(b->hasFocus(), qPrintable(b->objectName()));
        QVERIFY2(!editOf(b)->hasSelectedText(), qPrintable(b->objectName()));
    }
    // And walking back.
    focusOn(f->chkBekle);
    press(f.window.get(), QStringLiteral("Shift+Tab"));
    QVERIFY(f->sBoyut->hasFocus());
    QVERIFY(!editOf(f->sBoyut)->hasSelectedText());
}

// --- Baslat -----------------------------------------------------------------

void TestExercise::baslat_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<QString>("via");
    QTest::addColumn<int>("lines");
    QTest::addColumn<qint64>("lowest");
    QTest::addColumn<qint64>("highest");
    QTest::addColumn<bool>("someNegative");
    // The exercise the first seed in turn gives, worked out from the
    // generator's recurrence outside the program; empty where not pinned down.
    QTest::addColumn<QString>("firstExercise");
    // No seed source installed: the program seeds from the clock.
    QTest::addColumn<bool>("ownSeed");
    const QString fromSeed4242 = QStringLiteral("23\n97\n");
    QTest::newRow("start values") << "2" << "1" << "200" << "button" << 2 << 1ll << 199ll << false
                                  << fromSeed4242 << false;
    QTest::newRow("start values, Space") << "2" << "1" << "200" << "space" << 2 << 1ll << 199ll << false
                                         << fromSeed4242 << false;
    QTest::newRow("start values, direct") << "2" << "1" << "200" << "direct" << 2 << 1ll << 199ll << false
                                          << fromSeed4242 << false;
    QTest::newRow("equal bounds") << "3" << "7" << "7" << "button" << 3 << 7ll << 7ll << false << QString()
                                  << false;
    QTest::newRow("negative range") << "100" << "-10" << "10" << "button" << 100 << -10ll << 9ll << true
                                    << QString() << false;
    QTest::newRow("count 100") << "100" << "1" << "200" << "button" << 100 << 1ll << 199ll << false
                               << QString() << false;
    QTest::newRow("full 32-bit range") << "100" << "-2147483648" << "2147483647" << "button" << 100
                                       << kMin32 << kMax32 - 1 << true << QString() << false;
    QTest::newRow("full range reversed, direct") << "100" << "2147483647" << "-2147483648" << "direct"
                                                 << 100 << kMin32 << kMax32 - 1 << true << QString()
                                                 << false;
    QTest::newRow("reversed, direct") << "100" << "10" << "5" << "direct" << 100 << 5ll << 9ll << false
                                      << QString() << false;
    QTest::newRow("reversed, Space") << "100" << "10" << "5" << "space" << 100 << 5ll << 9ll << false
                                     << QString() << false;
    QTest::newRow("reversed by one, direct") << "20" << "5" << "4" << "direct" << 20 << 4ll << 4ll << false
                                             << QString() << false;
    QTest::newRow("hexadecimal settings") << "$A" << "$10" << "x20" << "button" << 10 << 16ll << 31ll
                                          << false << QString() << false;
    // A hundred numbers of 199: two lists alike by chance are out of reach.
    QTest::newRow("the program's own seed") << "100" << "1" << "200" << "button" << 100 << 1ll << 199ll
                                            << false << QString() << true;
    QTest::newRow("count 0 draws nothing") << "0" << "1" << "200" << "direct" << 0 << 0ll << 0ll << false
                                           << QString() << false;
    QTest::newRow("negative count draws nothing") << "-3" << "1" << "200" << "direct" << 0 << 0ll << 0ll
                                                  << false << QString() << false;
}

void TestExercise::baslat()
{
    QFETCH(QString, count);
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(QString, via);
    QFETCH(int, lines);
    QFETCH(qint64, lowest);
    QFETCH(qint64, highest);
    QFETCH(bool, someNegative);
    QFETCH(QString, firstExercise);
    QFETCH(bool, ownSeed);
    g_seedsTaken = 0;
    const zorvik::SeedSource previous
        = zorvik::installSeedSource(ownSeed ? nullptr : seedInTurn);
    const auto restore = qScopeGuard([previous] { zorvik::installSeedSource(previous); });
    WindowFixture f;
    f->sToplanacakSayi->setText(count);
    f->sBaslangic->setText(start);
    f->sBitis->setText(end);
    f->lSayilar->setPlainText(QStringLiteral("old\nlines\n"));
    // Each start draws afresh from the next seed in turn; several rounds make
    // a number outside the range likely to show, and show each seed's
    // exercise coming back unchanged.
    bool negativeSeen = false;
    QStringList exercises;
    for (int round = 0; round < 10; ++round) {
        f->ToplamiYaz(187);
        focusOn(via == QLatin1String("space") ? static_cast<QWidget *>(f->tFocus) : f->btSifirla);
        const std::uint32_t before = counterNow();
        if (via == QLatin1String("button"))
            f->btBaslat->click();
        else if (via == QLatin1String("space"))
            press(f.window.get(), QStringLiteral("Space"));
        else
            f->Baslat();
        const std::uint32_t after = counterNow();
        verifyExercise(*f.window, lines, lowest, highest);
        verifyListAtStart(*f.window);
        exercises.append(f->lSayilar->toPlainText());
        if (ownSeed) {
            // Each start a moment after the one before draws afresh, from
            // the clock as it stood during the press.
            if (round >= 1)
                QVERIFY2(exercises.at(round) != exercises.at(round - 1), "the same list again");
            QVERIFY2(drawnFromASeedBetween(before, after, exercises.at(round).chopped(1).split('\n'),
                                           f->sBaslangic->value(), f->sBitis->value()),
                     qPrintable(QStringLiteral("no clock reading from %1 to %2 draws this list")
                                    .arg(before).arg(after)));
        } else {
            QCOMPARE(g_seedsTaken, round + 1);
            // The seed alone decides the exercise, whatever the start before
            // drew.
            if (round >= 2)
                QCOMPARE(exercises.at(round), exercises.at(round - 2));
        }
        if (QTest::currentTestFailed())
            return;
        negativeSeen = negativeSeen || f->lSayilar->toPlainText().startsWith(QLatin1Char('-'))
            || f->lSayilar->toPlainText().contains(QLatin1String("\n-"));
        if (via != QLatin1String("direct")) {
            QCOMPARE(boardPicture(*f.window), restBoard());
            QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000000"));
            QCOMPARE(litMarkers(*f.window), QString());
        }
    }
    if (someNegative)
        QVERIFY(negativeSeen);
    if (!firstExercise.isEmpty())
        QCOMPARE(exercises.first(), firstExercise);
    if (lines > 0 && lowest != highest)
        QVERIFY(exercises.at(0) != exercises.at(1));
    QCOMPARE(f->sToplanacakSayi->text(), count);
    QVERIFY(f.presenter.shown.empty());
}

void TestExercise::baslatShowsTheFirstLineAgain()
{
    WindowFixture f;
    f->sToplanacakSayi->setText(QStringLiteral("100"));
    f->Baslat();
    QScrollBar *bar = f->lSayilar->verticalScrollBar();
    QTRY_VERIFY(bar->maximum() > 0);
    // Leave the list scrolled to its end with the caret on the last line and
    // some text selected, as a learner might.
    QTextCursor cursor = f->lSayilar->textCursor();
    cursor.movePosition(QTextCursor::End);
    cursor.movePosition(QTextCursor::PreviousCharacter, QTextCursor::KeepAnchor, 3);
    f->lSayilar->setTextCursor(cursor);
    bar->setValue(bar->maximum());
    QVERIFY(bar->value() > 0);
    f->Baslat();
    verifyExercise(*f.window, 100, 1, 199);
    verifyListAtStart(*f.window);
}

// --- List font --------------------------------------------------------------

void TestExercise::listFontAtStartUp()
{
    WindowFixture f;
    QCOMPARE(f->sBoyut->text(), QStringLiteral("40"));
    if (!at96Dpi(*f.window))
        QSKIP("the expected sizes are those at 96 DPI");
    // Set once the window has been painted.
    QTRY_COMPARE(f->lSayilar->font().pixelSize(), 53);
}

void TestExercise::listFontFollowsSizeBox_data()
{
    QTest::addColumn<QString>("text");
    // exact: these pixels; drawable: any size of at least one pixel; large:
    // no smaller than these pixels (a 72-point font).
    QTest::addColumn<QString>("rule");
    QTest::addColumn<int>("pixelsAt96");
    QTest::newRow("40 pt") << "40" << "exact" << 53;
    QTest::newRow("12 pt") << "12" << "exact" << 16;
    QTest::newRow("72 pt") << "72" << "exact" << 96;
    QTest::newRow("1 pt") << "1" << "exact" << 1;
    QTest::newRow("1000 pt") << "1000" << "exact" << 1333;
    QTest::newRow("hexadecimal 48 pt") << "$30" << "exact" << 64;
    QTest::newRow("zero") << "0" << "drawable" << 0;
    QTest::newRow("negative") << "-5" << "drawable" << 0;
    QTest::newRow("lowest") << "-2147483648" << "drawable" << 0;
    QTest::newRow("unreadable") << "abc" << "drawable" << 0;
    QTest::newRow("highest") << "2147483647" << "large" << 96;
}

void TestExercise::listFontFollowsSizeBox()
{
    QFETCH(QString, text);
    QFETCH(QString, rule);
    QFETCH(int, pixelsAt96);
    WindowFixture f;
    if (!at96Dpi(*f.window))
        QSKIP("the expected sizes are those at 96 DPI");
    f->Baslat();
    f->sBoyut->setText(QStringLiteral("7"));
    f->sBoyut->setText(text);
    const int pixels = f->lSayilar->font().pixelSize();
    if (rule == QLatin1String("exact")) {
        QCOMPARE(pixels, pixelsAt96);
    } else if (rule == QLatin1String("large")) {
        QVERIFY2(pixels >= pixelsAt96, qPrintable(QString::number(pixels)));
    } else {
        QVERIFY2(pixels >= 1, qPrintable(QString::number(pixels)));
    }
    QVERIFY(!f->lSayilar->grab().isNull());
    // Baslat reads the same size again.
    f->Baslat();
    QCOMPARE(f->lSayilar->font().pixelSize(), pixels);
}

void TestExercise::steppingSizeBoxResizesListAtOnce()
{
    WindowFixture f;
    if (!at96Dpi(*f.window))
        QSKIP("the expected sizes are those at 96 DPI");
    focusOn(f->sBoyut);
    press(f.window.get(), QStringLiteral("Up"));
    QCOMPARE(f->sBoyut->text(), QStringLiteral("41"));
    QCOMPARE(f->lSayilar->font().pixelSize(), 55);
    press(f.window.get(), QStringLiteral("Down"));
    press(f.window.get(), QStringLiteral("Down"));
    QCOMPARE(f->lSayilar->font().pixelSize(), 52);
}

void TestExercise::baslatSetsListFontFromBoxAgain()
{
    WindowFixture f;
    if (!at96Dpi(*f.window))
        QSKIP("the expected sizes are those at 96 DPI");
    f->sBoyut->setText(QStringLiteral("30"));
    QFont font = f->lSayilar->font();
    font.setPixelSize(10);
    f->lSayilar->setFont(font);
    f->Baslat();
    QCOMPARE(f->lSayilar->font().pixelSize(), 40);
}

// --- Bad input --------------------------------------------------------------

void TestExercise::badTextNeverCrashes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<int>("converted");
    struct Case {
        const char *label;
        QString text;
        bool converts;
        int converted;
    };
    const Case cases[] = {
        {"empty", QString(), false, 0},
        {"spaces", QStringLiteral("   "), false, 0},
        {"tab before digit", QStringLiteral("\t5"), false, 0},
        {"two signs", QStringLiteral("--5"), false, 0},
        {"beyond 32 bits", QStringLiteral("9999999999999"), false, 0},
        {"hexadecimal beyond 32 bits", QStringLiteral("$FFFFFFFFF"), false, 0},
        {"Arabic-Indic digits", QStringLiteral(u"١٢٣"), false, 0},
        {"10000 digits", QString(10000, QLatin1Char('1')), false, 0},
        {"10000 letters", QString(10000, QLatin1Char('z')), false, 0},
        {"lone dollar", QStringLiteral("$"), false, 0},
        {"spaces and zeros", QStringLiteral("  -0012"), true, -12},
        {"lowest hexadecimal", QStringLiteral("-$80000000"), true, int(kMin32)},
        {"all bits set", QStringLiteral("$FFFFFFFF"), true, -1},
    };
    for (const char *name : {"sToplanacakSayi", "sBaslangic", "sBitis", "sBoyut"}) {
        for (const Case &c : cases)
            QTest::newRow(rowName(name, c.label)) << name << c.text << c.converts << c.converted;
    }
    // The largest value the count box can read; fine for the range and size
    // boxes, far too many lines for the count.
    for (const char *name : {"sBaslangic", "sBitis", "sBoyut"})
        QTest::newRow(rowName(name, "highest")) << name << "+$7FFFFFFF" << true << int(kMax32);
}

void TestExercise::badTextNeverCrashes()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, converts);
    QFETCH(int, converted);
    WindowFixture f;
    TTextSpinBox *b = box(f, name);
    b->setText(text);
    const int expected = converts ? converted : b->range().minimum;
    QCOMPARE(b->value(), expected);
    QCOMPARE(b->text(), text);

    f->Baslat();
    const qint64 count = f->sToplanacakSayi->value();
    const qint64 start = f->sBaslangic->value();
    const qint64 end = f->sBitis->value();
    const qint64 lowest = qMin(start, end);
    const qint64 highest = start == end ? start : qMax(start, end) - 1;
    verifyExercise(*f.window, int(qMax<qint64>(count, 0)), lowest, highest);
    verifyListAtStart(*f.window);
    QVERIFY(f->lSayilar->font().pixelSize() >= 1);
    QVERIFY(!f->lSayilar->grab().isNull());
    QVERIFY(f.presenter.shown.empty());
}

void TestExercise::largeCountTextIsHonoured()
{
    // The count box is held to 1..100 only by stepping and leaving it; a text
    // put there directly is read as it stands.
    WindowFixture f;
    f->sToplanacakSayi->setText(QStringLiteral("5000"));
    QElapsedTimer timer;
    timer.start();
    f->Baslat();
    QVERIFY2(timer.elapsed() < 10000, qPrintable(QString::number(timer.elapsed())));
    verifyExercise(*f.window, 5000, 1, 199);
    verifyListAtStart(*f.window);
    QCOMPARE(f->sToplanacakSayi->text(), QStringLiteral("5000"));
}

// --- Reading the list back -----------------------------------------------------

void TestExercise::blankCharactersInAListLine_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("digits"); // the readout after "Sonuç Göster"
    QTest::addColumn<QString>("error");  // the error box's text, if any

    const QString notValid = QStringLiteral("'%1' is not a valid integer value.");
    // Only the space character is taken out of a line; every other blank
    // stays and makes the line fail.
    QTest::newRow("space") << QStringLiteral("1 250") << QStringLiteral("0001250") << QString();
    QTest::newRow("spaces around a sign")
        << QStringLiteral(" - 5 \n12") << QStringLiteral("0000007") << QString();
    QTest::newRow("no-break space")
        << QStringLiteral(u"1\u00A0250") << QStringLiteral("0000000")
        << notValid.arg(QStringLiteral(u"1\u00A0250"));
    QTest::newRow("leading no-break space")
        << QStringLiteral(u"3\n\u00A07") << QStringLiteral("0000000")
        << notValid.arg(QStringLiteral(u"\u00A07"));
    QTest::newRow("tab") << QStringLiteral("1\t250") << QStringLiteral("0000000")
                         << notValid.arg(QStringLiteral("1\t250"));
    QTest::newRow("ideographic space")
        << QStringLiteral(u"1\u3000250") << QStringLiteral("0000000")
        << notValid.arg(QStringLiteral(u"1\u3000250"));
    // Shift+Enter starts a new line on the screen, inside the same paragraph.
    QTest::newRow("line break inside a paragraph")
        << QStringLiteral(u"5\u20287") << QStringLiteral("0000012") << QString();
}

void TestExercise::blankCharactersInAListLine()
{
    QFETCH(QString, list);
    QFETCH(QString, digits);
    QFETCH(QString, error);

    WindowFixture f;
    f->lSayilar->setPlainText(list);
    QTest::mouseClick(f->btSonucGoster, Qt::LeftButton);
    QCOMPARE(readoutDigits(*f.window), digits);
    if (error.isEmpty()) {
        QVERIFY(f.presenter.shown.empty());
    } else {
        QCOMPARE(f.presenter.shown.size(), std::size_t(1));
        QCOMPARE(f.presenter.shown[0].kind, ShownBox::Error);
        QCOMPARE(f.presenter.shown[0].text, error);
    }
}

QTEST_MAIN(TestExercise)
#include "tst_exercise.moc"
