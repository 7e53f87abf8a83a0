// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard as the learner meets it: Space, Enter and Esc as commands
// whenever the number list does not hold the focus, the filter on what is
// typed into the list, the reset button, and where the focus goes after each
// command. Every key is sent to the window so that it takes the same route as
// a key from the keyboard, through the window's key preview.

#include "testsupport.h"

#include "exercise/textspinbox.h"

#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <QtTest>

namespace {

// Board pictures used as known states.
const QString kBoard42 =
    QStringLiteral("RBBRRRR RBBRRRR RBBRRRR RBBRRRR RBBRRRR RBAAAAB RBAABRR");
// Each group is one column, highest place first: two letters for the upper part, then five for the
// lower. A 0 reads RB BRRRR, a 1 RB ABRRR, a 7 BA AABRR and an 8 BA AAABR. So this picture is four
// zero columns followed by 0, 1, 8 and 7 minus the repeated zero: the last three groups spell 187.
const QString kBoard187 =
    QStringLiteral("RBBRRRR RBBRRRR RBBRRRR RBBRRRR RBABRRR BAAAABR BAAABRR");
const QString kBoard7 =
    QStringLiteral("RBBRRRR RBBRRRR RBBRRRR RBBRRRR RBBRRRR RBBRRRR BAAABRR");

// Sends press and release together and lets the test library pick the character that belongs to
// the key. Tests that need a particular character, or none, call sendKeyEvent themselves.
void press(const WindowFixture &f, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A widget has a window handle only once its native window exists, so the fixture must have
    // created the window before the first key is sent.
    QTest::keyClick(f->windowHandle(), key, modifiers);
}

// The key code a keyboard reports with a character: the upper-case letter, as
// the X server does (so the Turkish dotless ı comes with the code of I).
Qt::Key keyFor(QChar c)
{
    // Return and Backspace have key codes far outside the character range, so the cast at the end
    // would give a wrong code for these two.
    if (c == QLatin1Char('\r'))
        return Qt::Key_Return;
    if (c == QLatin1Char('\b'))
        return Qt::Key_Backspace;
    // For Latin-1 characters Qt's key codes equal the upper-case character code: 'a' (0x61)
    // becomes 0x41, which is Key_A. Digits and signs have no upper case and pass unchanged.
    return Qt::Key(c.toUpper().unicode());
}

// Types text one key at a time, each key carrying its character, whatever
// the script: keyClicks would drop what is not Latin-1.
void type(const WindowFixture &f, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, f->windowHandle(), keyFor(c), QString(c),
                            Qt::NoModifier);
}

// Ctrl+letter either as the test library sends it (the letter with the Ctrl
// modifier) or as a real keyboard does (the control character).
void ctrlKey(const WindowFixture &f, QChar letter, bool asControlCharacter)
{
    const Qt::Key key = keyFor(letter);
    // Keeping the low five bits turns a letter into its control character: 'A' is 0x41 and gives
    // 0x01, 'Z' is 0x5A and gives 0x1A. The key code and the modifier are the same in both forms;
    // only the text differs.
    if (asControlCharacter)
        QTest::sendKeyEvent(QTest::Click, f->windowHandle(), key,
                            QString(QChar(letter.toUpper().unicode() & 0x1F)),
                            Qt::ControlModifier);
    else
        QTest::keyClick(f->windowHandle(), key, Qt::ControlModifier);
}

// Puts text in directly, without any key event, so the filter on typed keys has no part in it.
// This also clears the undo history, so a later undo cannot reach back past this point.
void setList(const WindowFixture &f, const QString &text)
{
    f->lSayilar->setPlainText(text);
    // setPlainText leaves the cursor at the start. Typed characters and a typed Enter must land
    // after the existing text, as the expected texts assume.
    f->lSayilar->moveCursor(QTextCursor::End);
}

QStringList listLines(const WindowFixture &f)
{
    // Skipping empty parts makes the newline after the last number harmless: "57\n130\n" gives two
    // lines, not three.
    return f->lSayilar->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Whether every line of the list is a number from low to high.
bool linesWithin(const WindowFixture &f, int low, int high, int expectedCount)
{
    const QStringList lines = listLines(f);
    // The count is compared first because the loop below accepts an empty list without looking at
    // anything.
    if (lines.size() != expectedCount)
        return false;
    for (const QString &line : lines) {
        bool ok = false;
        const int value = line.toInt(&ok);
        // Both bounds are included. Text that is no number fails here too, which lets a test plant
        // a word and see whether it was replaced.
        if (!ok || value < low || value > high)
            return false;
    }
    return true;
}

QWidget *widgetNamed(const WindowFixture &f, const QString &name)
{
    // An empty name stands for no control at all and is answered without a search, since findChild
    // could match an unnamed child.
    return name.isEmpty() ? nullptr : f->findChild<QWidget *>(name);
}

// Records the key presses that reach one widget after the key preview.
class KeyWitness : public QObject {
public:
    // The witness works as an event filter on the watched object, so it sees an event only once
    // that event is delivered there. A key swallowed earlier leaves no trace in the list of keys.
    explicit KeyWitness(QObject *watched) : m_watched(watched) { watched->installEventFilter(this); }
    ~KeyWitness() override
    {
        if (m_watched)
            m_watched->removeEventFilter(this);
    }
    QList<int> keys;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // One key click also brings a release, and possibly a shortcut query beforehand. Counting
        // presses alone gives one entry for each press delivered.
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent *>(event)->key());
        // False lets the event go on to the control, so watching does not change what the control
        // does with the key.
        return false;
    }

private:
    // Becomes null by itself if the watched object is destroyed first; the destructor relies on
    // this before it touches the object.
    QPointer<QObject> m_watched;
};

} // namespace


// Qt Test runs each private slot as a test and calls the slot of the same name ending in _data
// first to get its rows. Each test builds its own window fixture inside the function, so a row
// starts from a new window and not from what the row before it left behind.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void typingIntoTheListKeepsOnlyWhatANumberNeeds_data();
    void typingIntoTheListKeepsOnlyWhatANumberNeeds();
    void editorShortcutsWorkInTheList_data();
    void editorShortcutsWorkInTheList();

    void spaceOutsideTheListMakesANewExercise_data();
    void spaceOutsideTheListMakesANewExercise();
    void enterOutsideTheListSums_data();
    void enterOutsideTheListSums();
    void escOutsideTheListResets_data();
    void escOutsideTheListResets();
    void keysInTheListRunNoCommand_data();
    void keysInTheListRunNoCommand();

    void startButtonChecksTheRangeButSpaceDoesNot_data();
    void startButtonChecksTheRangeButSpaceDoesNot();
    void enterOnAnEmptyListRestsTheReadoutButTheButtonDoesNothing_data();
    void enterOnAnEmptyListRestsTheReadoutButTheButtonDoesNothing();
    void aFocusedButtonDoesNotAlsoActOnTheKey_data();
    void aFocusedButtonDoesNotAlsoActOnTheKey();
    void escClearsThePlaybackFlagAndResetButtonParksTheFocus_data();
    void escClearsThePlaybackFlagAndResetButtonParksTheFocus();

    void playbackFlagLivesUntilEscOrShowResult_data();
    void playbackFlagLivesUntilEscOrShowResult();
    void spaceHeldDownMakesAnExerciseAtEveryRepeat();
    void lettersTypedIntoTheParkingEditShowNowhere();
    void stepWindowBlocksTheShortcutKeys();
};

// Qt Test calls this after each row, including a row that ended early at a failed check.
void KeyboardTest::cleanup()
{
    closeAllWindows();
}

// --- Typing state ----------------------------------------------------------

void KeyboardTest::typingIntoTheListKeepsOnlyWhatANumberNeeds_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("listText");

    QTest::newRow("digits among a letter and a plus") << "12a+3b" << "123";
    QTest::newRow("minus sign") << "-45" << "-45";
    QTest::newRow("decimal comma") << "1,5" << "1,5";
    QTest::newRow("decimal point") << "1.5" << "1.5";
    QTest::newRow("upper-case ASCII letters")
        << "ABCDEFGHIJKLMNOPQRSTUVWXYZ" << "";
    QTest::newRow("lower-case ASCII letters")
        << "abcdefghijklmnopqrstuvwxyz" << "";
    // These five are dropped while the digits around them stay, so the digits close up to 123456.
    QTest::newRow("space, star, slash, question mark and plus")
        << "1 2*3/4?5+6" << "123456";
    // The filter goes by what it drops, not by what it admits. These signs are no part of a number
    // and still go in, as do the Turkish letters in the rows below.
    QTest::newRow("other signs") << "$%=#&()<>!;:_[]@'\"" << "$%=#&()<>!;:_[]@'\"";
    QTest::newRow("Enter starts a new line") << "1\r2" << "1\n2";
    // The text goes 1, 12, 1, 13: Backspace must pass the filter and reach the editor as an
    // editing key.
    QTest::newRow("Backspace deletes") << "12\b3" << "13";
    QTest::newRow("Turkish lower-case letters") << "çğıöşü" << "çğıöşü";
    QTest::newRow("Turkish upper-case letters") << "ÇĞİÖŞÜ" << "ÇĞİÖŞÜ";
    // ı comes with the key code of I: the character decides, not the code.
    QTest::newRow("dotted and dotless i") << "iıIİ" << "ıİ";
}

void KeyboardTest::typingIntoTheListKeepsOnlyWhatANumberNeeds()
{
    QFETCH(QString, typed);
    QFETCH(QString, listText);

    WindowFixture f;
    setList(f, QString());
    f->lSayilar->setFocus();
    // Without the focus in the list the same keys would take the command route, and a typed space
    // would draw a new exercise.
    QVERIFY(f->listHoldsFocus());

    type(f, typed);

    QCOMPARE(f->lSayilar->toPlainText(), listText);
    QVERIFY(f->listHoldsFocus());
    // The board and the readout at rest show that nothing typed was also taken as a command.
    QCOMPARE(boardPicture(*f.window), restBoard());
    QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000000"));
}

void KeyboardTest::editorShortcutsWorkInTheList_data()
{
    QTest::addColumn<bool>("asControlCharacter");
    QTest::addColumn<QString>("clipboardBefore");
    QTest::addColumn<QString>("letters"); // each pressed with Ctrl
    QTest::addColumn<QString>("listText");
    QTest::addColumn<QString>("clipboardAfter");

    // Both ways of sending Ctrl+letter get the same five cases, ten rows in all, so the preview
    // may not depend on which text comes with the key.
    for (const bool control : {false, true}) {
        const char *form = control ? "control character" : "letter with Ctrl";
        // newRow returns a reference to row data that cannot be copied. A plain auto return type
        // would try to copy it, so the lambda hands back the address and the callers dereference
        // it.
        const auto row = [&](const char *name) {
            return &QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(name),
                                                                          QLatin1String(form))));
        };
        *row("select all, copy") << control << "7" << "AC" << "12" << "12";
        *row("select all, cut") << control << "7" << "AX" << "" << "12";
        *row("select all, paste") << control << "7" << "AV" << "7" << "7";
        *row("select all, cut, undo") << control << "7" << "AXZ" << "12" << "12";
        *row("pasted letters and space go in whole") << control << "abc 12" << "AV" << "abc 12"
                                                     << "abc 12";
    }
}

void KeyboardTest::editorShortcutsWorkInTheList()
{
    QFETCH(bool, asControlCharacter);
    QFETCH(QString, clipboardBefore);
    QFETCH(QString, letters);
    QFETCH(QString, listText);
    QFETCH(QString, clipboardAfter);

    WindowFixture f;
    setList(f, QString());
    f->lSayilar->setFocus();
    // Typed by key rather than set, so the text comes in by the learner's route and the shortcuts
    // work on an ordinary edit.
    type(f, QStringLiteral("12"));
    QCOMPARE(f->lSayilar->toPlainText(), QStringLiteral("12"));
    // Known text in the clipboard makes copy and cut visible: the clipboard must change from 7 to
    // 12. It is also what the paste rows insert.
    QApplication::clipboard()->setText(clipboardBefore);

    // The letters are pressed in turn. For AXZ the list goes from 12 to selected, to empty, and
    // back to 12 by undo, while the clipboard keeps the 12 that was cut. For AV the paste replaces
    // the selection, and pasted letters stay because only typed keys are filtered.
    for (const QChar letter : letters)
        ctrlKey(f, letter, asControlCharacter);

    QCOMPARE(f->lSayilar->toPlainText(), listText);
    QCOMPARE(QApplication::clipboard()->text(), clipboardAfter);
    QVERIFY(f->listHoldsFocus());
}

// --- Command state ---------------------------------------------------------

// Every shortcut test starts from the list 57 and 130, the board showing 42
// and the playback flag set, with the focus on the named control (none: the
// window itself), and presses the key there. A new exercise draws from 300 to
// 399, never the known list.
struct ShortcutPress {
    // Must stay above pause: members are built in the order of declaration, and pause is built
    // from this window. They are destroyed in reverse, so the window also outlives pause.
    WindowFixture f;
    FakePause pause{*f.window};
    QWidget *focusBefore = nullptr;
    QList<int> keysReachingFocus;

    // The constructor does the whole run, from the setup to the key press. A test then only reads
    // the result from the window, the recorded waits, focusBefore and keysReachingFocus.
    ShortcutPress(const QString &focusName, Qt::Key key, Qt::KeyboardModifiers modifiers)
    {
        // The end of the range is not drawn, so 300 and 400 give 300 to 399. Neither 57 nor 130
        // can come up, and a new list cannot be mistaken for the old one.
        f->sBaslangic->setText(QStringLiteral("300"));
        f->sBitis->setText(QStringLiteral("400"));
        setList(f, QStringLiteral("57\n130\n"));
        f->ToplamiYaz(42);
        f->chkBekle->setChecked(true);
        if (QWidget *target = widgetNamed(f, focusName))
            target->setFocus();
        else if (QWidget *focus = QApplication::focusWidget())
            focus->clearFocus();
        // Read back after the focus was placed, not assumed. In the rows for the window itself
        // this is null, and the later comparison then expects that no widget has the focus.
        focusBefore = QApplication::focusWidget();
        // With no focused widget the key goes to the window, so that is what gets watched. The
        // witness lives only until the end of the constructor, which is why its keys are copied
        // out below.
        KeyWitness witness(focusBefore ? static_cast<QObject *>(focusBefore) : f.window.get());
        press(f, key, modifiers);
        keysReachingFocus = witness.keys;
    }
};

// Each shortcut key outside the list, with and without modifiers, from each
// kind of control that can hold the focus.
void addShortcutRows(std::initializer_list<std::pair<const char *, Qt::KeyboardModifiers>> keys,
                     Qt::Key key)
{
    // Adds the columns as well as the rows, so a _data function calls it once and adds nothing of
    // its own. Three key forms give twelve rows, one for each of the four places the focus can be.
    QTest::addColumn<QString>("focusName");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    for (const char *focus : {"tFocus", "sBaslangic", "btSifirla", ""}) {
        for (const auto &[name, modifiers] : keys) {
            // The Enter key of the keypad has its own key code, Key_Enter, while the main one is
            // Key_Return. The keypad modifier alone would describe a key that keyboards do not
            // send.
            const Qt::Key sent = modifiers & Qt::KeypadModifier ? Qt::Key_Enter : key;
            QTest::addRow("%s on %s", name, *focus ? focus : "the window")
                << QString::fromLatin1(focus) << sent << modifiers;
        }
    }
}

void KeyboardTest::spaceOutsideTheListMakesANewExercise_data()
{
    addShortcutRows({{"Space", Qt::NoModifier},
                     {"Shift+Space", Qt::ShiftModifier},
                     {"Ctrl+Space", Qt::ControlModifier}},
                    Qt::Key_Space);
}

void KeyboardTest::spaceOutsideTheListMakesANewExercise()
{
    QFETCH(QString, focusName);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ShortcutPress run(focusName, key, modifiers);
    const WindowFixture &f = run.f;
    const FakePause &pause = run.pause;

    // The count of numbers is left at the window's starting value, which gives two. The draw is
    // random, so a failure prints the list.
    QVERIFY2(linesWithin(f, 300, 399, 2), qPrintable(f->lSayilar->toPlainText()));
    QCOMPARE(boardPicture(*f.window), restBoard());
    QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000000"));
    QVERIFY(f->chkBekle->isChecked());
    // Drawing an exercise does not play it back, even with the playback flag set.
    QVERIFY(pause.waits.empty());
    // Done in the preview: the focused control never also acts on the key.
    QVERIFY(!run.keysReachingFocus.contains(key));
    // The focus moves to the parking edit from whichever control had it, so the next Space or
    // Enter is again a command.
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->tFocus));
    QVERIFY(f.presenter.shown.empty());
}

void KeyboardTest::enterOutsideTheListSums_data()
{
    addShortcutRows({{"Enter", Qt::NoModifier},
                     {"Ctrl+Enter", Qt::ControlModifier},
                     {"keypad Enter", Qt::KeypadModifier}},
                    Qt::Key_Return);
}

void KeyboardTest::enterOutsideTheListSums()
{
    QFETCH(QString, focusName);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ShortcutPress run(focusName, key, modifiers);
    const WindowFixture &f = run.f;
    const FakePause &pause = run.pause;

    // The flag is set, so the summation is a playback, ending on the total.
    QCOMPARE(f->lSayilar->toPlainText(), QStringLiteral("57\n130\n"));
    // 57 + 130 = 187. The readout always has seven digits, filled with zeros on the left.
    QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000187"));
    QCOMPARE(boardPicture(*f.window), kBoard187);
    QVERIFY(f->chkBekle->isChecked());
    // One wait of 200 for each of the two numbers. Without the playback flag the same key sums
    // with no wait.
    QCOMPARE(pause.waits, (std::vector<int>{200, 200}));
    QVERIFY(!run.keysReachingFocus.contains(key));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->tFocus));
    QVERIFY(f.presenter.shown.empty());
}

void KeyboardTest::escOutsideTheListResets_data()
{
    addShortcutRows({{"Esc", Qt::NoModifier}, {"Shift+Esc", Qt::ShiftModifier}},
                    Qt::Key_Escape);
}

void KeyboardTest::escOutsideTheListResets()
{
    QFETCH(QString, focusName);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    ShortcutPress run(focusName, key, modifiers);
    const WindowFixture &f = run.f;
    const FakePause &pause = run.pause;

    QCOMPARE(f->lSayilar->toPlainText(), QString());
    QCOMPARE(boardPicture(*f.window), restBoard());
    QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000000"));
    QVERIFY(!f->chkBekle->isChecked());
    QVERIFY(pause.waits.empty());
    // Esc goes on to the control, which may have a use for it; the focus stays.
    QVERIFY(run.keysReachingFocus.contains(key));
    // Unlike Space and Enter, Esc does not park the focus. In the window rows both sides are null.
    QCOMPARE(QApplication::focusWidget(), run.focusBefore);
    QVERIFY(f.presenter.shown.empty());
}

void KeyboardTest::keysInTheListRunNoCommand_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    // Tells two kinds of keys apart: Space is swallowed even while the list has the focus, since a
    // space is never typed into it, whereas Enter and Esc get through to the editor.
    QTest::addColumn<bool>("reachesList");
    QTest::addColumn<QString>("listAfter");

    const QString list = QStringLiteral("57\n130\n");
    QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers() << false << list;
    QTest::newRow("Shift+Space") << Qt::Key_Space << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << false << list;
    // The extra newline comes at the very end because setList left the cursor there.
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers() << true << list + "\n";
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << true << list + "\n";
    QTest::newRow("Esc") << Qt::Key_Escape << Qt::KeyboardModifiers() << true << list;
}

void KeyboardTest::keysInTheListRunNoCommand()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, reachesList);
    QFETCH(QString, listAfter);
    ShortcutPress run(QStringLiteral("lSayilar"), key, modifiers);
    const WindowFixture &f = run.f;
    const FakePause &pause = run.pause;
    // A name that found no control would quietly test the window instead, so the focus is
    // confirmed before the results are read.
    QCOMPARE(run.focusBefore, static_cast<QWidget *>(f->lSayilar));

    QCOMPARE(f->lSayilar->toPlainText(), listAfter);
    // The known 42 rules out each command: a new exercise or a reset would rest the board, and a
    // sum would show 187.
    QCOMPARE(boardPicture(*f.window), kBoard42);
    QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000042"));
    QVERIFY(f->chkBekle->isChecked());
    QVERIFY(pause.waits.empty());
    QCOMPARE(run.keysReachingFocus.contains(key), reachesList);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->lSayilar));
}

// --- Keys and buttons compared ---------------------------------------------

void KeyboardTest::startButtonChecksTheRangeButSpaceDoesNot_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    QTest::addColumn<bool>("byButton");
    QTest::addColumn<bool>("drawn");
    QTest::addColumn<int>("low");
    QTest::addColumn<int>("high");

    // The button refuses an end below the start and leaves everything as it was. Equal values are
    // accepted.
    QTest::newRow("button, start 10 end 5") << "10" << "5" << true << false << 0 << 0;
    QTest::newRow("button, start 5 end 4") << "5" << "4" << true << false << 0 << 0;
    QTest::newRow("button, start 5 end 5") << "5" << "5" << true << true << 5 << 5;
    QTest::newRow("button, start 5 end 10") << "5" << "10" << true << true << 5 << 9;
    // Space draws from the two values in either order, with the smaller included and the larger
    // left out: 10 and 5 give 5 to 9, and 5 and 4 give only 4.
    QTest::newRow("Space, start 10 end 5") << "10" << "5" << false << true << 5 << 9;
    QTest::newRow("Space, start 5 end 4") << "5" << "4" << false << true << 4 << 4;
}

void KeyboardTest::startButtonChecksTheRangeButSpaceDoesNot()
{
    QFETCH(QString, start);
    QFETCH(QString, end);
    QFETCH(bool, byButton);
    QFETCH(bool, drawn);
    QFETCH(int, low);
    QFETCH(int, high);

    WindowFixture f;
    // With fifty numbers a bound that is off by one shows up. If 10 were drawn as often as each of
    // 5 to 9, it would be absent from all fifty about once in nine thousand runs.
    f->sToplanacakSayi->setText(QStringLiteral("50"));
    f->sBaslangic->setText(start);
    f->sBitis->setText(end);
    setList(f, QStringLiteral("57\n130\n"));
    f->ToplamiYaz(42);
    f->sBitis->setFocus(); // where the learner typed the range
    QWidget *focusBefore = QApplication::focusWidget();
    f->sBoyut->setText(QStringLiteral("20")); // Başlat would take the list's font from it
    const QFont fontBefore = f->lSayilar->font();

    if (byButton)
        f->btBaslat->click();
    else
        press(f, Qt::Key_Space);

    if (drawn) {
        QVERIFY2(linesWithin(f, low, high, 50), qPrintable(f->lSayilar->toPlainText()));
        QCOMPARE(boardPicture(*f.window), restBoard());
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->tFocus));
    } else {
        QCOMPARE(f->lSayilar->toPlainText(), QStringLiteral("57\n130\n"));
        // The font is the finest sign of a refusal: the range has to be checked before the size
        // typed above is applied to the list.
        QCOMPARE(f->lSayilar->font(), fontBefore);
        QCOMPARE(boardPicture(*f.window), kBoard42);
        QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000042"));
        QCOMPARE(yellowLabels(*f.window), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), focusBefore);
    }
    QVERIFY(f.presenter.shown.empty());
}

void KeyboardTest::enterOnAnEmptyListRestsTheReadoutButTheButtonDoesNothing_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Enter") << false;
    QTest::newRow("Sonuç Göster") << true;
}

void KeyboardTest::enterOnAnEmptyListRestsTheReadoutButTheButtonDoesNothing()
{
    QFETCH(bool, byButton);

    WindowFixture f;
    FakePause pause{*f.window};
    setList(f, QString());
    // Seven digits use all seven places, so each label is yellow and there are markers to be
    // cleared.
    f->ToplamiYaz(1234567);
    const QString board = boardPicture(*f.window);
    // Makes sure the markers are lit beforehand; otherwise finding none after Enter would prove
    // nothing.
    QCOMPARE(litMarkers(*f.window), QStringLiteral("12"));
    // A click gives the button the focus; the key comes from wherever it was.
    if (byButton)
        f->btSonucGoster->setFocus();
    else
        f->sBaslangic->setFocus();
    QWidget *focusBefore = QApplication::focusWidget();

    if (byButton)
        f->btSonucGoster->click();
    else
        press(f, Qt::Key_Return);

    if (byButton) {
        QCOMPARE(readoutDigits(*f.window), QStringLiteral("1234567"));
        QCOMPARE(yellowLabels(*f.window), QStringLiteral("1234567"));
        QCOMPARE(litMarkers(*f.window), QStringLiteral("12"));
    } else {
        QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000000"));
        QCOMPARE(yellowLabels(*f.window), QString());
        QCOMPARE(litMarkers(*f.window), QString());
    }
    // Holds for both ways: Enter rests the readout, the yellow labels and the markers, but the
    // beads stay where they were.
    QCOMPARE(boardPicture(*f.window), board);
    // With an empty list Enter does not park the focus either, although it does so after a real
    // sum.
    QCOMPARE(QApplication::focusWidget(), focusBefore);
    QCOMPARE(f->lSayilar->toPlainText(), QString());
    QVERIFY(pause.waits.empty());
    QVERIFY(f.presenter.shown.empty());
}

void KeyboardTest::aFocusedButtonDoesNotAlsoActOnTheKey_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("text");

    // Five controls with four key forms each make twenty rows. The last control is a check box,
    // which would react to the key by changing its mark.
    for (const char *control : {"btBaslat", "btSonucGoster", "btOynat", "btSifirla", "chkSor"}) {
        const QString name = QString::fromLatin1(control);
        QTest::addRow("Space on %s", control) << name << Qt::Key_Space << " ";
        QTest::addRow("Enter on %s", control) << name << Qt::Key_Return << "\r";
        // Some key combinations come without a character; the key alone
        // must be enough to keep it from the button.
        QTest::addRow("Space without character on %s", control)
            << name << Qt::Key_Space << QString();
        QTest::addRow("Enter without character on %s", control)
            << name << Qt::Key_Return << QString();
    }
}

void KeyboardTest::aFocusedButtonDoesNotAlsoActOnTheKey()
{
    QFETCH(QString, control);
    QFETCH(Qt::Key, key);
    QFETCH(QString, text);

    WindowFixture f;
    FakePause pause{*f.window};
    f->sBaslangic->setText(QStringLiteral("300"));
    f->sBitis->setText(QStringLiteral("400"));
    setList(f, QStringLiteral("5\n"));
    // The common base class lets one search find the push buttons and the check box alike.
    auto *button = f->findChild<QAbstractButton *>(control);
    QVERIFY(button);
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(button));
    // Both signals are needed: a button that gets a key press reports pressed at once, but clicked
    // only with the release.
    QSignalSpy clicks(button, &QAbstractButton::clicked);
    QSignalSpy presses(button, &QAbstractButton::pressed);
    KeyWitness witness(button);

    // The character comes from the row, where press() would always supply one. This is how a key
    // without a character is sent.
    QTest::sendKeyEvent(QTest::Click, f->windowHandle(), key, text, Qt::NoModifier);

    QCOMPARE(clicks.count(), 0);
    QCOMPARE(presses.count(), 0);
    QVERIFY(witness.keys.isEmpty());
    QVERIFY(!button->isDown());
    // The command itself must still have run: Space has replaced the 5 by two numbers from 300 to
    // 399, and Enter has summed the list to 5.
    if (key == Qt::Key_Space) {
        QVERIFY2(linesWithin(f, 300, 399, 2), qPrintable(f->lSayilar->toPlainText()));
        QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000000"));
    } else {
        QCOMPARE(f->lSayilar->toPlainText(), QStringLiteral("5\n"));
        QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000005"));
    }
    // A button that also acted would show here: btOynat sets the playback flag and causes waits,
    // and chkSor changes its own mark.
    QCOMPARE(f->chkBekle->isChecked(), false);
    QCOMPARE(f->chkSor->isChecked(), false);
    QVERIFY(pause.waits.empty());
    QVERIFY(f.presenter.shown.empty());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->tFocus));
}

void KeyboardTest::escClearsThePlaybackFlagAndResetButtonParksTheFocus_data()
{
    QTest::addColumn<bool>("byButton");
    QTest::newRow("Esc") << false;
    QTest::newRow("Sıfırla") << true;
}

void KeyboardTest::escClearsThePlaybackFlagAndResetButtonParksTheFocus()
{
    QFETCH(bool, byButton);

    WindowFixture f;
    setList(f, QStringLiteral("57\n130\n"));
    f->ToplamiYaz(187);
    f->chkBekle->setChecked(true);
    f->sBaslangic->setFocus();
    QWidget *focusBefore = QApplication::focusWidget();

    if (byButton)
        f->btSifirla->click();
    else
        press(f, Qt::Key_Escape);

    QCOMPARE(f->lSayilar->toPlainText(), QString());
    QCOMPARE(boardPicture(*f.window), restBoard());
    QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000000"));
    QCOMPARE(litMarkers(*f.window), QString());
    // Here the two ways differ: the button keeps the playback flag, Esc clears it. The expected
    // value is therefore byButton itself.
    QCOMPARE(f->chkBekle->isChecked(), byButton);
    QCOMPARE(QApplication::focusWidget(),
             byButton ? static_cast<QWidget *>(f->tFocus) : focusBefore);
}

// --- The playback flag -----------------------------------------------------

void KeyboardTest::playbackFlagLivesUntilEscOrShowResult_data()
{
    // Each entry is a label that the loop in the test turns into a key press or a button click; a
    // new label needs a branch there as well. The steps must leave the list at two sevens, which
    // is why Space follows a reset.
    QTest::addColumn<QStringList>("between"); // what happens between "Oynat" and Enter
    QTest::addColumn<bool>("playsBack");

    QTest::newRow("nothing") << QStringList() << true;
    QTest::newRow("Enter") << QStringList{"Enter"} << true;
    QTest::newRow("Sıfırla, Space") << QStringList{"Sıfırla", "Space"} << true;
    QTest::newRow("Başlat") << QStringList{"Başlat"} << true;
    QTest::newRow("Esc, Space") << QStringList{"Esc", "Space"} << false;
    QTest::newRow("Sonuç Göster") << QStringList{"Sonuç Göster"} << false;
    QTest::newRow("Enter in step mode")
        << QStringList{"Göster ve Bekle", "Enter", "Göster ve Bekle"} << false;
}

void KeyboardTest::playbackFlagLivesUntilEscOrShowResult()
{
    QFETCH(QStringList, between);
    QFETCH(bool, playsBack);

    WindowFixture f;
    FakePause pause{*f.window};
    // Every exercise is the same, so every total is 14.
    f->sBaslangic->setText(QStringLiteral("7"));
    f->sBitis->setText(QStringLiteral("7"));
    setList(f, QStringLiteral("7\n7\n"));
    // Enter is a command only outside the list, so the focus is put there before the first step.
    f->tFocus->setFocus();

    f->btOynat->click();
    QCOMPARE(pause.waits, (std::vector<int>{200, 200}));
    QVERIFY(f->chkBekle->isChecked());

    // The step-mode row uses its label twice, first to switch the mode on and then off again, so
    // the final Enter is an ordinary sum and only the flag can make a difference.
    for (const QString &step : between) {
        if (step == QStringLiteral("Enter"))
            press(f, Qt::Key_Return);
        else if (step == QStringLiteral("Space"))
            press(f, Qt::Key_Space);
        else if (step == QStringLiteral("Esc"))
            press(f, Qt::Key_Escape);
        else if (step == QStringLiteral("Sıfırla"))
            f->btSifirla->click();
        else if (step == QStringLiteral("Başlat"))
            f->btBaslat->click();
        else if (step == QStringLiteral("Sonuç Göster"))
            f->btSonucGoster->click();
        else if (step == QStringLiteral("Göster ve Bekle"))
            f->chkSor->click();
        else
            QFAIL(qPrintable(step));
        // If a step left the focus in the list, the next Enter would be typed as a new line
        // instead of summing.
        QVERIFY(!f->listHoldsFocus());
    }
    QCOMPARE(f->lSayilar->toPlainText(), QStringLiteral("7\n7\n"));
    // Playing at the start has already recorded two waits and a step may add more, so only the
    // growth during the last Enter is counted.
    const std::size_t waitsBefore = pause.waits.size();

    press(f, Qt::Key_Return);

    QCOMPARE(pause.waits.size() - waitsBefore, playsBack ? 2u : 0u);
    // The last Enter uses the flag without changing it, so a playback can be repeated.
    QCOMPARE(f->chkBekle->isChecked(), playsBack);
    QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000014"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->tFocus));
}

// --- Odd ways to reach the keys --------------------------------------------

void KeyboardTest::spaceHeldDownMakesAnExerciseAtEveryRepeat()
{
    WindowFixture f;
    f->tFocus->setFocus();
    QWindow *window = f->windowHandle();

    // One real press and three repeats come without a release in between, as when a key is held.
    // Each one must give an exercise.
    for (int i = 0; i < 4; ++i) {
        // The word is no number, so the check below passes only if this very event replaced the
        // list.
        setList(f, QStringLiteral("marker\n"));
        f->ToplamiYaz(42);
        const bool repeated = i > 0;
        QTest::simulateEvent(window, true, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                             repeated);
        // No range is set here, so the window's starting values apply, giving two numbers from 1
        // to 199. The message names the repeat that failed.
        QVERIFY2(linesWithin(f, 1, 199, 2), qPrintable(QString::number(i)));
        QCOMPARE(boardPicture(*f.window), restBoard());
    }
    QTest::simulateEvent(window, false, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), false);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->tFocus));
}

void KeyboardTest::lettersTypedIntoTheParkingEditShowNowhere()
{
    WindowFixture f;
    setList(f, QStringLiteral("57\n130\n"));
    f->ToplamiYaz(42);
    f->tFocus->setFocus();

    // The plus, the question mark and the ASCII letters would be dropped in the list. Here they
    // reach the edit, so the filter belongs to the list alone.
    type(f, QStringLiteral("abcXYZ1+?çİ"));

    QCOMPARE(f->lSayilar->toPlainText(), QStringLiteral("57\n130\n"));
    QCOMPARE(boardPicture(*f.window), kBoard42);
    QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000042"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->tFocus));
    // Only Space and Enter are kept from it; the rest goes in unseen.
    QVERIFY2(f->tFocus->text().endsWith(QStringLiteral("abcXYZ1+?çİ")),
             qPrintable(f->tFocus->text()));
}

void KeyboardTest::stepWindowBlocksTheShortcutKeys()
{
    WindowFixture f;
    RealBoxes modal;
    f->setPresenter(&modal);
    setList(f, QStringLiteral("5\n"));
    f->chkSor->setChecked(true);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f->tFocus));

    QWidget *modalWidget = nullptr;
    QString listDuring, readoutDuring;
    int shows = 0;
    // Runs while the step window is up, with the keys still sent to the main window. A modal
    // window shuts out input to the others, so none of the three may have an effect.
    modal.whileUp = [&](QWidget *box) {
        // An Enter that got through would start another sum and open the step window again, making
        // this more than 1.
        ++shows;
        modalWidget = box;
        press(f, Qt::Key_Space);
        press(f, Qt::Key_Return);
        press(f, Qt::Key_Escape);
        // The state is only stored here and compared after the call, because a failed QCOMPARE in
        // the lambda would leave the lambda and not the test.
        listDuring = f->lSayilar->toPlainText();
        readoutDuring = readoutDigits(*f.window);
    };

    // Returns only after the step window has closed, so the stored values are ready for the checks
    // below.
    press(f, Qt::Key_Return);

    QCOMPARE(shows, 1);
    QCOMPARE(modalWidget, static_cast<QWidget *>(f->frmMesajBox));
    QCOMPARE(listDuring, QStringLiteral("5\n"));
    // The 5 is already on the readout while the step window waits. A Space or Esc that got through
    // would have rested it.
    QCOMPARE(readoutDuring, QStringLiteral("0000005"));
    // The same state again after closing shows that the blocked keys were dropped and not
    // delivered late.
    QCOMPARE(f->lSayilar->toPlainText(), QStringLiteral("5\n"));
    QCOMPARE(readoutDigits(*f.window), QStringLiteral("0000005"));
    QCOMPARE(f->chkSor->isChecked(), true);
    // The window's own focus; it comes back into effect when the window is
    // active again after the step window.
    QCOMPARE(f->focusWidget(), static_cast<QWidget *>(f->tFocus));
}

// Supplies main() with the application object that widgets, focus and clipboard need. The moc file
// is included after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
