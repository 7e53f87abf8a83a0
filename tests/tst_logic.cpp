// SPDX-FileCopyrightText: 2026 Zorvik Geliştiricileri
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules that need no widget: reading whole numbers, drawing random
// numbers, the list as the summation reads it, spin-box values, bead
// patterns, the readout digits, the typing filter and the error-box text.

#include "exercise/errortext.h"
#include "board/beadpattern.h"
#include "board/readout.h"
#include "exercise/numberlist.h"
#include "exercise/randomgenerator.h"
#include "exercise/spinvalue.h"
#include "exercise/wholenumber.h"
#include "input/typingfilter.h"

#include <QTest>

#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <string_view>

using namespace zorvik;

namespace {

// Both ends of the signed 32-bit range, used below as inputs and as expected results wherever
// wrapping, saturating or refusing an overflow has to be told apart.
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Seeds whose next state is 2^32 - 1 and 0: the draw after them is the
// largest and the smallest a range allows, so the ends of `between` can be
// reached on purpose instead of hoped for.
constexpr std::uint32_t kSeedDrawingTop = 1298181734u;
// With a next state of 0 the product range * 0 is 0, so `between` gives its lower bound. With 2^32
// - 1 the high half of range * state is range - 1 for a non-empty range, so it gives the last
// value below the upper bound. Both seeds depend on the multiplier and increment of the recurrence
// and must be recomputed if either changes.
constexpr std::uint32_t kSeedDrawingBottom = 649090867u;

// The result borrows the array's buffer and does not extend its life, so the array has to outlive
// the view. The tests pass named locals, which last until the comparison is done. The length is
// carried along explicitly instead of being found by a terminator.
std::string_view view(const QByteArray &bytes)
{
    return std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// Copies the characters, so the result stays valid after a temporary string passed in is gone. The
// explicit length matters because a string_view need not end in a null character. An empty view
// gives an array that compares equal to QByteArray("").
QByteArray bytes(std::string_view text)
{
    return QByteArray(text.data(), static_cast<qsizetype>(text.size()));
}

// Runs toWholeNumber and returns the message it failed with, or a null
// array when it did not fail.
QByteArray conversionFailure(const QByteArray &text)
{
    // The converted number is dropped on purpose, as callers here want the failure alone. Only
    // ConversionError is caught; another exception type would escape and not be mistaken for an
    // ordinary refusal.
    try {
        toWholeNumber(view(text));
    } catch (const ConversionError &error) {
        // Copied into an array of its own, because the text behind what() need not outlive the
        // exception object, which goes away when the handler ends.
        return QByteArray(error.what());
    }
    // A null array means no exception, which differs from an empty message. The two compare equal
    // with ==, so a caller that needs the difference has to ask isNull().
    return QByteArray();
}

char beadLetter(Bead bead)
{
    // There is no default branch, so a compiler that checks enum switches can point out an
    // enumerator added later. The '?' after the switch covers a value outside the three; it does
    // not occur in the digit table, so it shows up as a failed comparison.
    switch (bead) {
    case Bead::Active:
        return 'A';
    case Bead::Resting:
        return 'R';
    case Bead::Bare:
        return 'B';
    }
    return '?';
}

// Turns a rod into one letter per row, top row first, so that a mismatch prints as a readable
// string such as RBAABRR instead of a list of enum values.
QByteArray patternText(const std::array<Bead, kRows> &pattern)
{
    QByteArray text;
    for (Bead bead : pattern)
        text += beadLetter(bead);
    return text;
}

// The digit table of the board, row 0 to row 6.
const char *const kDigitRows[10] = {
    "RBBRRRR", "RBABRRR", "RBAABRR", "RBAAABR", "RBAAAAB",
    "BABRRRR", "BAABRRR", "BAAABRR", "BAAAABR", "BAAAAAB",
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is not a test itself: it fills the table for the slot with the same name before the suffix,
// which then runs once per row. Renaming one of a pair without the other leaves the test without
// its rows. No slot keeps state in the object, so each can be run alone.
class TestLogic : public QObject {
    Q_OBJECT

private slots:
    void wholeNumberText_data();
    void wholeNumberText();
    void conversionMessageQuotesTheWholeText_data();
    void conversionMessageQuotesTheWholeText();

    void generatorFollowsTheRecurrence();
    void drawOfAnEmptyRangeIsZeroAndStillAdvances();
    void betweenStaysInsideTheHalfOpenRange_data();
    void betweenStaysInsideTheHalfOpenRange();
    void betweenKnownSequence();
    void betweenReachesEveryValueOfASmallRange();

    void listLineCount_data();
    void listLineCount();
    void listReadsLinesByIndex();
    void lineNormalisation_data();
    void lineNormalisation();

    void spinValueReading_data();
    void spinValueReading();
    void spinStepping_data();
    void spinStepping();
    void spinTextOnLeaving_data();
    void spinTextOnLeaving();
    void filteredSpinTyping_data();
    void filteredSpinTyping();

    void restPatternOfARod();
    void digitPatternMatchesTheTable_data();
    void digitPatternMatchesTheTable();
    void rodChangesOnlyTheCellsThatMove_data();
    void rodChangesOnlyTheCellsThatMove();

    void readoutDigits_data();
    void readoutDigits();

    void typingFilters_data();
    void typingFilters();
    void typedCharacterFromKeyPress_data();
    void typedCharacterFromKeyPress();

    void errorBoxFullStop_data();
    void errorBoxFullStop();
};

// --- Whole-number text -----------------------------------------------------

void TestLogic::wholeNumberText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("converts");
    // Streamed values have to match the column types exactly and come in column order, as must the
    // types named in QFETCH. For rows that do not convert, the value 0 is a filler that the test
    // does not compare.
    QTest::addColumn<qint32>("value");

    QTest::newRow("007") << QByteArray("007") << true << 7;
    QTest::newRow("-0") << QByteArray("-0") << true << 0;
    QTest::newRow("+5") << QByteArray("+5") << true << 5;
    // The prefixes $, x and 0x all introduce hexadecimal, in either case: x1f is 1 * 16 + 15 = 31.
    QTest::newRow("x1f") << QByteArray("x1f") << true << 31;
    QTest::newRow("X1F") << QByteArray("X1F") << true << 31;
    QTest::newRow("0X10") << QByteArray("0X10") << true << 16;
    QTest::newRow("0xff") << QByteArray("0xff") << true << 255;
    QTest::newRow("-$10") << QByteArray("-$10") << true << -16;
    QTest::newRow("+$10") << QByteArray("+$10") << true << 16;
    // Hexadecimal names a 32-bit pattern, not a magnitude, so all ones reads as -1. A minus sign
    // then negates that: -$FFFFFFFF gives 1, and -$80000000 stays at the minimum because its
    // negation does not fit in 32 bits and wraps.
    QTest::newRow("$FFFFFFFF is -1") << QByteArray("$FFFFFFFF") << true << -1;
    QTest::newRow("-$FFFFFFFF is 1") << QByteArray("-$FFFFFFFF") << true << 1;
    QTest::newRow("$80000000") << QByteArray("$80000000") << true << kMin;
    QTest::newRow("-$80000000 wraps to itself") << QByteArray("-$80000000") << true << kMin;
    // Nine digits, yet accepted: leading zeros do not count towards the 32-bit limit. $100000000
    // further down also has nine digits but needs a 33rd bit, so it is refused.
    QTest::newRow("$000000001 leading zeros") << QByteArray("$000000001") << true << 1;
    QTest::newRow("decimal leading zeros") << QByteArray("0000000000002147483647") << true << kMax;
    QTest::newRow("2147483647") << QByteArray("2147483647") << true << kMax;
    // The decimal limits are lopsided: 2147483648 is accepted with a minus sign and refused
    // without one. A reader that builds the magnitude first and checks it against the positive
    // maximum would lose this value.
    QTest::newRow("-2147483648") << QByteArray("-2147483648") << true << kMin;
    // Spaces are accepted in front of the sign or the digits and nowhere else. The rows for a
    // trailing space, a space after the sign and a leading tab hold the other side of that rule.
    QTest::newRow("leading spaces") << QByteArray("  7") << true << 7;
    QTest::newRow("spaces before sign") << QByteArray("   -12") << true << -12;

    // An empty text is an error here, whereas the list turns an empty line into 0. That difference
    // comes from normaliseLine, not from the number reader.
    QTest::newRow("empty") << QByteArray("") << false << 0;
    QTest::newRow("spaces only") << QByteArray("   ") << false << 0;
    QTest::newRow("lone minus") << QByteArray("-") << false << 0;
    QTest::newRow("lone plus") << QByteArray("+") << false << 0;
    QTest::newRow("5-") << QByteArray("5-") << false << 0;
    QTest::newRow("1.5") << QByteArray("1.5") << false << 0;
    QTest::newRow("1,5") << QByteArray("1,5") << false << 0;
    QTest::newRow("lone $") << QByteArray("$") << false << 0;
    QTest::newRow("lone 0x") << QByteArray("0x") << false << 0;
    QTest::newRow("lone x") << QByteArray("x") << false << 0;
    QTest::newRow("-0x") << QByteArray("-0x") << false << 0;
    QTest::newRow("2147483648") << QByteArray("2147483648") << false << 0;
    QTest::newRow("-2147483649") << QByteArray("-2147483649") << false << 0;
    QTest::newRow("twenty digits") << QByteArray("99999999999999999999") << false << 0;
    QTest::newRow("$100000000") << QByteArray("$100000000") << false << 0;
    QTest::newRow("trailing space") << QByteArray("7 ") << false << 0;
    QTest::newRow("space after sign") << QByteArray("- 5") << false << 0;
    QTest::newRow("two signs") << QByteArray("+-1") << false << 0;
    QTest::newRow("sign after prefix") << QByteArray("$-1") << false << 0;
    QTest::newRow("leading tab") << QByteArray("\t5") << false << 0;
    QTest::newRow("trailing tab") << QByteArray("5\t") << false << 0;
    QTest::newRow("letters") << QByteArray("abc") << false << 0;
    QTest::newRow("hex digits without prefix") << QByteArray("1f") << false << 0;
    QTest::newRow("hex digit out of range") << QByteArray("$1G") << false << 0;
    // Lower case has its own bound, so each prefix is tried one letter past f.
    QTest::newRow("$1g") << QByteArray("$1g") << false << 0;
    QTest::newRow("x1g") << QByteArray("x1g") << false << 0;
    QTest::newRow("0x1g") << QByteArray("0x1g") << false << 0;
    QTest::newRow("exponent") << QByteArray("1e3") << false << 0;
    QTest::newRow("Turkish letter") << QByteArray("ş") << false << 0;
}

void TestLogic::wholeNumberText()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, converts);
    QFETCH(qint32, value);

    // The optional and the throwing reader are checked on the same text, so that they cannot drift
    // apart on what counts as a number.
    const auto parsed = parseWholeNumber(view(text));
    QCOMPARE(parsed.has_value(), converts);
    const QByteArray failure = conversionFailure(text);
    if (converts) {
        QCOMPARE(*parsed, value);
        // isNull() is the right question here: an exception with an empty message would give an
        // empty but non-null array, and a plain comparison with an empty array would let it pass.
        QVERIFY2(failure.isNull(), failure.constData());
        QCOMPARE(toWholeNumber(view(text)), value);
    } else {
        // The quoted text is the input untouched, with its leading spaces or tabs, not the part
        // left after skipping them.
        QCOMPARE(failure, "'" + text + "' is not a valid integer value");
    }
}

void TestLogic::conversionMessageQuotesTheWholeText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("message");

    // Spelled out in full so that the wording itself is pinned down.
    QTest::newRow("spaces kept") << QByteArray("  1.5")
                                 << QByteArray("'  1.5' is not a valid integer value");
    QTest::newRow("empty") << QByteArray("") << QByteArray("'' is not a valid integer value");
    QTest::newRow("normalised line") << QByteArray("1-2")
                                     << QByteArray("'1-2' is not a valid integer value");
    QTest::newRow("Turkish letters kept") << QByteArray("çığ")
                                          << QByteArray("'çığ' is not a valid integer value");
}

void TestLogic::conversionMessageQuotesTheWholeText()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, message);

    QCOMPARE(conversionFailure(text), message);
    // The message builder is also called directly, so its wording is tied to what the exception
    // carries. It does not check the text itself; it only quotes it.
    QCOMPARE(bytes(notAWholeNumberMessage(view(text))), message);
}

// --- Random generator ------------------------------------------------------

void TestLogic::generatorFollowsTheRecurrence()
{
    // state := state * 134775813 + 1 (mod 2^32); draw = (range * state) >> 32,
    // worked out by hand from seed 0.
    RandomGenerator generator;
    generator.seed(0);
    // The state moves first and the draw uses the new state. From seed 0 the state becomes 1, and
    // 100 * 1 >> 32 is 0. The next state is 134775814, and 100 * 134775814 / 2^32 is about 3.14,
    // hence the 3 that opens the list below.
    QCOMPARE(generator.draw(100), 0u);
    QCOMPARE(generator.state(), 1u);

    const std::uint32_t states[] = {134775814u, 3698175007u, 870078620u, 1172187917u, 2884733762u};
    const std::uint32_t draws[] = {3u, 86u, 20u, 27u, 67u};
    for (int i = 0; i < 5; ++i) {
        QCOMPARE(generator.draw(100), draws[i]);
        // The state is compared as well as the draw, because many states give the same draw out of
        // 100; a slip in the recurrence could otherwise stay hidden for several steps.
        QCOMPARE(generator.state(), states[i]);
    }

    // The largest range keeps all 32 bits of the product's high half.
    generator.seed(1);
    // From seed 1 the state becomes s = 134775814. The high half of (2^32 - 1) * s is s - 1, so
    // the draw is one less than the state. The product needs 64 bits; in 32 bits its high half
    // would be lost.
    QCOMPARE(generator.draw(0xFFFFFFFFu), 134775813u);
}

void TestLogic::drawOfAnEmptyRangeIsZeroAndStillAdvances()
{
    RandomGenerator generator;
    generator.seed(kSeedDrawingTop);
    // The product with range 0 is 0 even at the largest state. The state still has to advance,
    // otherwise a draw over an empty range would shift each number that follows in a seeded
    // sequence.
    QCOMPARE(generator.draw(0), 0u);
    QCOMPARE(generator.state(), 0xFFFFFFFFu);

    // Equal bounds draw over an empty range: the bound itself, state moved on.
    generator.seed(0);
    QCOMPARE(generator.between(7, 7), 7);
    QCOMPARE(generator.state(), 1u);
    // At the extremes of the type a range computed as b - a is still 0, so the bound comes back
    // unchanged and nothing overflows on the way.
    QCOMPARE(generator.between(kMin, kMin), kMin);
    QCOMPARE(generator.between(kMax, kMax), kMax);
}

void TestLogic::betweenStaysInsideTheHalfOpenRange_data()
{
    QTest::addColumn<qint32>("a");
    QTest::addColumn<qint32>("b");

    QTest::newRow("1..200") << 1 << 200;
    QTest::newRow("0..1") << 0 << 1;
    // The bounds may come in either order. The smaller one is included and the larger one left
    // out, so 10 and 5 draw 5 to 9, just as 5 and 10 would.
    QTest::newRow("reversed 10..5") << 10 << 5;
    QTest::newRow("reversed 5..4") << 5 << 4;
    QTest::newRow("-10..10") << -10 << 10;
    QTest::newRow("reversed 10..-10") << 10 << -10;
    QTest::newRow("negative -50..-20") << -50 << -20;
    // The distance here is 2^32 - 1, which does not fit in a signed 32-bit integer. The range has
    // to be held unsigned, and adding the draw to the lower bound has to come out right across
    // zero.
    QTest::newRow("full range") << kMin << kMax;
    QTest::newRow("full range reversed") << kMax << kMin;
    QTest::newRow("lowest two") << kMin << kMin + 1;
    QTest::newRow("highest two") << kMax - 1 << kMax;
    QTest::newRow("-1..max") << -1 << kMax;
    QTest::newRow("min..1") << kMin << 1;
}

void TestLogic::betweenStaysInsideTheHalfOpenRange()
{
    QFETCH(qint32, a);
    QFETCH(qint32, b);
    const std::int32_t low = std::min(a, b);
    const std::int32_t high = std::max(a, b);

    RandomGenerator generator;
    // The draw after these seeds is the smallest and the largest possible.
    generator.seed(kSeedDrawingBottom);
    // These two checks reach both ends exactly; the random loop below might miss them, above all
    // on the full range, where 2000 draws cover a tiny part of the values.
    QCOMPARE(generator.between(a, b), low);
    generator.seed(kSeedDrawingTop);
    // For a range of width 1, such as 0 and 1, high - 1 equals low, so both seeds have to give the
    // same number.
    QCOMPARE(generator.between(a, b), high - 1);

    generator.seed(12345);
    for (int i = 0; i < 2000; ++i) {
        const std::int32_t value = generator.between(a, b);
        QVERIFY2(value >= low && value < high,
                 qPrintable(QStringLiteral("%1 outside %2..%3").arg(value).arg(low).arg(high)));
    }

    // Reversing the bounds draws the same numbers.
    RandomGenerator forward;
    RandomGenerator reversed;
    // Two generators with the same seed are stepped side by side. That shows that swapped bounds
    // give the same value at each step and use up the same number of state changes.
    forward.seed(777);
    reversed.seed(777);
    for (int i = 0; i < 20; ++i)
        QCOMPARE(reversed.between(b, a), forward.between(a, b));
}

void TestLogic::betweenKnownSequence()
{
    // Worked out by hand: a + ((b - a) * state >> 32) after each step.
    RandomGenerator generator;
    generator.seed(12345);
    // Seed 12345 leads to state 1655067934, about 0.385 of 2^32. With the width 199 the draw is
    // 76, and 1 + 76 = 77. The upper bound 200 is itself out of reach, since 1 + 198 = 199 is the
    // most that can come out.
    const std::int32_t expected[] = {77, 58, 16, 111, 127};
    for (std::int32_t value : expected)
        QCOMPARE(generator.between(1, 200), value);
    QCOMPARE(generator.state(), 2721613530u);

    // Reseeding replays the same states over another range: 0.385 * 20 is about 7.7, the draw is
    // 7, and -10 + 7 = -3. The fraction is cut off before the lower bound is added, so negative
    // results are not rounded towards zero.
    generator.seed(12345);
    const std::int32_t signedExpected[] = {-3, -5, -9, 1, 2};
    for (std::int32_t value : signedExpected)
        QCOMPARE(generator.between(-10, 10), value);
}

void TestLogic::betweenReachesEveryValueOfASmallRange()
{
    RandomGenerator generator;
    // The fixed seed makes this repeatable: the same 1000 draws come out on each run, so the check
    // cannot fail by chance.
    generator.seed(42);
    std::set<std::int32_t> seen;
    for (int i = 0; i < 1000; ++i)
        seen.insert(generator.between(0, 5));
    // Comparing whole sets checks two things at once: each value from 0 to 4 turns up and 5 does
    // not. The extra parentheses are needed because the preprocessor would take the commas between
    // the braces for macro argument separators.
    QCOMPARE(seen, (std::set<std::int32_t>{0, 1, 2, 3, 4}));

    std::set<std::uint32_t> drawn;
    for (int i = 0; i < 1000; ++i)
        drawn.insert(generator.draw(6));
    // The argument of `draw` is a width, not a last value, so 6 gives 0 to 5.
    QCOMPARE(drawn, (std::set<std::uint32_t>{0, 1, 2, 3, 4, 5}));
}

// --- The list as read ------------------------------------------------------

void TestLogic::listLineCount_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("count");

    QTest::newRow("empty") << QByteArray("") << 0;
    // A line break ends a line; it does not start another one. So a lone break is one empty line,
    // and 5 counts the same with or without a break after it. Empty lines in between do count: 5,
    // empty, 7 makes three.
    QTest::newRow("only a line break") << QByteArray("\n") << 1;
    QTest::newRow("two line breaks") << QByteArray("\n\n") << 2;
    QTest::newRow("5") << QByteArray("5") << 1;
    QTest::newRow("5 then break") << QByteArray("5\n") << 1;
    QTest::newRow("5, empty, 7") << QByteArray("5\n\n7") << 3;
    QTest::newRow("5, empty, 7, break") << QByteArray("5\n\n7\n") << 3;
    QTest::newRow("CR LF lines") << QByteArray("57\r\n130\r\n") << 2;
    // CR LF is one break, not two. Were the two characters counted apart, this text would give
    // four lines instead of two.
    QTest::newRow("CR LF empty line kept") << QByteArray("5\r\n\r\n") << 2;
    QTest::newRow("only CR LF") << QByteArray("\r\n") << 1;
}

void TestLogic::listLineCount()
{
    QFETCH(QByteArray, text);
    QFETCH(int, count);
    QCOMPARE(NumberList(text.toStdString()).count(), count);
}

void TestLogic::listReadsLinesByIndex()
{
    // Mixes CR LF and plain LF, with an inner space and an empty line. The CR must not show up in
    // a line, while the space in 1 250 has to survive: taking spaces out is left to normaliseLine.
    const NumberList list("57\r\n1 250\r\n\r\n-8\n");
    QCOMPARE(list.count(), 4);
    QCOMPARE(bytes(list.line(0)), QByteArray("57"));
    QCOMPARE(bytes(list.line(1)), QByteArray("1 250"));
    QCOMPARE(bytes(list.line(2)), QByteArray(""));
    QCOMPARE(bytes(list.line(3)), QByteArray("-8"));
    // A summation that took its count earlier may read past a shortened list.
    QCOMPARE(bytes(list.line(4)), QByteArray(""));
    QCOMPARE(bytes(list.line(100)), QByteArray(""));
    QCOMPARE(bytes(NumberList().line(0)), QByteArray(""));
    // The first line of an empty list is already past its end, whether the list was built from an
    // empty text or from nothing at all. Both read as empty text.
    QCOMPARE(bytes(NumberList("").line(0)), QByteArray(""));
}

void TestLogic::lineNormalisation_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("normalised");
    QTest::addColumn<bool>("converts");
    QTest::addColumn<qint32>("value");

    QTest::newRow("57") << QByteArray("57") << QByteArray("57") << true << 57;
    QTest::newRow("1 250") << QByteArray("1 250") << QByteArray("1250") << true << 1250;
    // Spaces go wherever they stand, also between sign and digits. The number reader alone refuses
    // "- 5", so this line counts in the sum only because it is normalised first.
    QTest::newRow("- 5") << QByteArray("- 5") << QByteArray("-5") << true << -5;
    QTest::newRow("spaces round") << QByteArray("  7  ") << QByteArray("7") << true << 7;
    QTest::newRow("$12") << QByteArray("$12") << QByteArray("$12") << true << 18;
    // A line with nothing left after the spaces are removed becomes 0, so blank lines add nothing
    // to a sum instead of raising an error.
    QTest::newRow("empty") << QByteArray("") << QByteArray("0") << true << 0;
    QTest::newRow("spaces only") << QByteArray("   ") << QByteArray("0") << true << 0;
    // Removing spaces can join parts that do not form a number. The error then quotes 1-2, the
    // normalised line, and not what was typed.
    QTest::newRow("1 - 2") << QByteArray("1 - 2") << QByteArray("1-2") << false << 0;
    // Only spaces are removed. A tab stays in the line and makes the conversion fail, even when it
    // is the sole character, so a lone tab does not become 0.
    QTest::newRow("tab stays") << QByteArray("1\t") << QByteArray("1\t") << false << 0;
    QTest::newRow("lone tab stays") << QByteArray("\t") << QByteArray("\t") << false << 0;
}

void TestLogic::lineNormalisation()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, normalised);
    QFETCH(bool, converts);
    QFETCH(qint32, value);

    const std::string result = normaliseLine(view(line));
    QCOMPARE(bytes(result), normalised);
    // Feeds the normalised text to the number reader, the same two steps the expected value
    // depends on: $12 keeps its prefix through the first and becomes 18 in the second.
    const auto parsed = parseWholeNumber(result);
    QCOMPARE(parsed.has_value(), converts);
    if (converts)
        QCOMPARE(*parsed, value);
}

// --- Spin boxes --------------------------------------------------------------

void TestLogic::spinValueReading_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint32>("minimum");
    QTest::addColumn<qint32>("maximum");
    QTest::addColumn<qint32>("value");

    QTest::newRow("count 2") << QByteArray("2") << 1 << 100 << 2;
    // Reading does not clamp: 500 stays 500 although the bounds are 1 and 100. Clamping belongs to
    // stepping and to leaving the box, so code that uses the value read must be ready for one
    // outside the bounds.
    QTest::newRow("count above bounds, not clamped") << QByteArray("500") << 1 << 100 << 500;
    QTest::newRow("count below bounds, not clamped") << QByteArray("0") << 1 << 100 << 0;
    // Text that is not a whole number reads as the minimum. With the bounds 0 and 0 that fallback
    // is 0.
    QTest::newRow("count letters read minimum") << QByteArray("abc") << 1 << 100 << 1;
    QTest::newRow("count empty reads minimum") << QByteArray("") << 1 << 100 << 1;
    // Equal bounds of 0 and 0 stand for no bounds at all, not for a box that can hold nothing but
    // 0; $10 reads as 16 here.
    QTest::newRow("range $10") << QByteArray("$10") << 0 << 0 << 16;
    QTest::newRow("range lone minus") << QByteArray("-") << 0 << 0 << 0;
    QTest::newRow("range letters") << QByteArray("abc") << 0 << 0 << 0;
    QTest::newRow("range negative") << QByteArray("-10") << 0 << 0 << -10;
    QTest::newRow("range 1.5") << QByteArray("1.5") << 0 << 0 << 0;
}

void TestLogic::spinValueReading()
{
    QFETCH(QByteArray, text);
    QFETCH(qint32, minimum);
    QFETCH(qint32, maximum);
    QFETCH(qint32, value);
    QCOMPARE(spinValue(view(text), SpinRange{minimum, maximum}), value);
}

void TestLogic::spinStepping_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint32>("minimum");
    QTest::addColumn<qint32>("maximum");
    QTest::addColumn<int>("steps");
    QTest::addColumn<QByteArray>("stepped");

    QTest::newRow("count up") << QByteArray("2") << 1 << 100 << 1 << QByteArray("3");
    QTest::newRow("count down") << QByteArray("2") << 1 << 100 << -1 << QByteArray("1");
    QTest::newRow("count stays at 1") << QByteArray("1") << 1 << 100 << -1 << QByteArray("1");
    QTest::newRow("count stays at 100") << QByteArray("100") << 1 << 100 << 1 << QByteArray("100");
    // The step is applied first and the result clamped after it: 500 + 1 = 501 becomes 100.
    // Likewise -7 - 1 = -8 becomes 1.
    QTest::newRow("count far above, clamped") << QByteArray("500") << 1 << 100 << 1
                                              << QByteArray("100");
    QTest::newRow("count far below, clamped") << QByteArray("-7") << 1 << 100 << -1
                                              << QByteArray("1");
    // Unreadable text steps from the value it reads as, here the minimum: 1 + 1 = 2.
    QTest::newRow("count letters step from minimum") << QByteArray("abc") << 1 << 100 << 1
                                                     << QByteArray("2");
    QTest::newRow("size up") << QByteArray("40") << 0 << 0 << 1 << QByteArray("41");
    QTest::newRow("size below zero") << QByteArray("0") << 0 << 0 << -1 << QByteArray("-1");
    QTest::newRow("size far up") << QByteArray("1000") << 0 << 0 << 1 << QByteArray("1001");
    QTest::newRow("hex written back in decimal") << QByteArray("$FF") << 0 << 0 << 1
                                                 << QByteArray("256");
    QTest::newRow("letters step from 0") << QByteArray("x") << 0 << 0 << -1 << QByteArray("-1");
    // Without bounds the limits of the 32-bit type still hold. The sum has to be formed in a wider
    // type or checked beforehand, since 2147483647 + 1 would overflow a signed 32-bit integer.
    QTest::newRow("saturates at the top") << QByteArray("2147483647") << 0 << 0 << 1
                                          << QByteArray("2147483647");
    QTest::newRow("saturates at the bottom") << QByteArray("-2147483648") << 0 << 0 << -1
                                             << QByteArray("-2147483648");
    QTest::newRow("leaves the top") << QByteArray("2147483647") << 0 << 0 << -1
                                    << QByteArray("2147483646");
}

void TestLogic::spinStepping()
{
    QFETCH(QByteArray, text);
    QFETCH(qint32, minimum);
    QFETCH(qint32, maximum);
    QFETCH(int, steps);
    QFETCH(QByteArray, stepped);
    QCOMPARE(bytes(steppedText(view(text), SpinRange{minimum, maximum}, steps)), stepped);
}

void TestLogic::spinTextOnLeaving_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint32>("minimum");
    QTest::addColumn<qint32>("maximum");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<QByteArray>("newText");

    // On leaving, a readable number outside the bounds is replaced by the nearest bound. $FF is
    // 255, so it too becomes 100, written in decimal.
    QTest::newRow("above, clamped") << QByteArray("500") << 1 << 100 << true << QByteArray("100");
    QTest::newRow("below, clamped") << QByteArray("0") << 1 << 100 << true << QByteArray("1");
    QTest::newRow("negative, clamped") << QByteArray("-7") << 1 << 100 << true << QByteArray("1");
    QTest::newRow("hex above, clamped") << QByteArray("$FF") << 1 << 100 << true
                                        << QByteArray("100");
    QTest::newRow("in range") << QByteArray("50") << 1 << 100 << false << QByteArray();
    QTest::newRow("at minimum") << QByteArray("1") << 1 << 100 << false << QByteArray();
    QTest::newRow("at maximum") << QByteArray("100") << 1 << 100 << false << QByteArray();
    // $10 is 16 and lies within 1 to 100, so no new text is returned and the typed form stays.
    // Returning the same value in decimal would change what the user sees.
    QTest::newRow("hex in range kept as typed") << QByteArray("$10") << 1 << 100 << false
                                                << QByteArray();
    // Unreadable text is left alone, even though spinValue reads it as the minimum. What the box
    // shows and what it is read as can therefore differ.
    QTest::newRow("not converting") << QByteArray("abc") << 1 << 100 << false << QByteArray();
    QTest::newRow("empty") << QByteArray("") << 1 << 100 << false << QByteArray();
    QTest::newRow("unbounded large") << QByteArray("500") << 0 << 0 << false << QByteArray();
    QTest::newRow("unbounded negative") << QByteArray("-500") << 0 << 0 << false << QByteArray();
    QTest::newRow("unbounded letters") << QByteArray("abc") << 0 << 0 << false << QByteArray();
}

void TestLogic::spinTextOnLeaving()
{
    QFETCH(QByteArray, text);
    QFETCH(qint32, minimum);
    QFETCH(qint32, maximum);
    QFETCH(bool, rewritten);
    QFETCH(QByteArray, newText);

    const auto result = textOnLeaving(view(text), SpinRange{minimum, maximum});
    // No value means leave the box as it is, which is not the same as an empty replacement text.
    // The new text is compared only when there is one.
    QCOMPARE(result.has_value(), rewritten);
    if (rewritten)
        QCOMPARE(bytes(*result), newText);
}

void TestLogic::filteredSpinTyping_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<uint>("separator");
    QTest::addColumn<bool>("accepted");

    const uint dot = '.';
    const uint comma = ',';
    QTest::newRow("0") << uint('0') << dot << true;
    QTest::newRow("9") << uint('9') << dot << true;
    // Signs are accepted one character at a time, wherever they stand. The filter does not look at
    // the text already typed, so something like 5- can still be entered and has to be dealt with
    // when the value is read.
    QTest::newRow("+") << uint('+') << dot << true;
    QTest::newRow("-") << uint('-') << dot << true;
    QTest::newRow("separator .") << dot << dot << true;
    QTest::newRow("separator ,") << comma << comma << true;
    // Only the separator handed in counts; the other one is refused. Accepting it does not make
    // 1.5 readable, as the number reader takes whole numbers alone.
    QTest::newRow(", when the separator is .") << comma << dot << false;
    QTest::newRow(". when the separator is ,") << dot << comma << false;
    // Backspace and the editing shortcuts arrive as control characters. Refusing them along with
    // the other non-digits would stop the user from deleting, copying or pasting, so they are let
    // through one by one, while enter is not.
    QTest::newRow("backspace") << uint('\b') << dot << true;
    QTest::newRow("ctrl+A") << 0x01u << dot << true;
    QTest::newRow("ctrl+C") << 0x03u << dot << true;
    QTest::newRow("ctrl+V") << 0x16u << dot << true;
    QTest::newRow("ctrl+X") << 0x18u << dot << true;
    QTest::newRow("ctrl+Z") << 0x1Au << dot << true;
    QTest::newRow("enter") << uint('\r') << dot << false;
    QTest::newRow("a") << uint('a') << dot << false;
    QTest::newRow("Z") << uint('Z') << dot << false;
    // Hexadecimal cannot be typed into this box, as both x and $ are refused, though the value
    // reader understands them in text that gets there another way.
    QTest::newRow("x of a hex prefix") << uint('x') << dot << false;
    QTest::newRow("$") << uint('$') << dot << false;
    QTest::newRow("space") << uint(' ') << dot << false;
    QTest::newRow("*") << uint('*') << dot << false;
    QTest::newRow("/") << uint('/') << dot << false;
    QTest::newRow("s-cedilla") << uint(U'ş') << dot << false;
    // A digit to Unicode, but not one from 0 to 9. A test such as QChar::isDigit would accept it,
    // and the number reader would then be given a character it has no use for.
    QTest::newRow("Arabic-Indic three") << 0x0663u << dot << false;
}

void TestLogic::filteredSpinTyping()
{
    QFETCH(uint, character);
    QFETCH(uint, separator);
    QFETCH(bool, accepted);
    QCOMPARE(filteredSpinAccepts(char32_t(character), char32_t(separator)), accepted);
}

// --- Bead board ------------------------------------------------------------

void TestLogic::restPatternOfARod()
{
    QByteArray rest;
    for (int row = 0; row < kRows; ++row)
        rest += beadLetter(restBead(row));
    // The same picture as digit 0 in the table, which is why the rod for 0 has no changes to
    // report below.
    QCOMPARE(rest, QByteArray("RBBRRRR"));
}

void TestLogic::digitPatternMatchesTheTable_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<QByteArray>("rows");
    // The rows come straight from the table, one for each digit and named after it, so a failure
    // names the digit that is wrong.
    for (int digit = 0; digit <= 9; ++digit)
        QTest::addRow("%d", digit) << digit << QByteArray(kDigitRows[digit]);
}

void TestLogic::digitPatternMatchesTheTable()
{
    QFETCH(int, digit);
    QFETCH(QByteArray, rows);
    QCOMPARE(patternText(digitPattern(digit)), rows);
}

void TestLogic::rodChangesOnlyTheCellsThatMove_data()
{
    QTest::addColumn<int>("digit");
    QTest::addColumn<QByteArray>("changedRows");

    // Rows in the order they are assigned: upper deck first, then the lower
    // beads upwards from the beam, then the gap they leave.
    QTest::newRow("0 changes nothing") << 0 << QByteArray("");
    QTest::newRow("1") << 1 << QByteArray("23");
    QTest::newRow("2") << 2 << QByteArray("234");
    // For 3 the beads in rows 2, 3 and 4 become active and row 5 becomes the gap; row 6 keeps its
    // resting bead and is not listed.
    QTest::newRow("3") << 3 << QByteArray("2345");
    QTest::newRow("4 changes rows 2-6") << 4 << QByteArray("23456");
    // Five moves the upper bead alone: row 0 turns bare and row 1 active. The lower deck looks the
    // same as at rest, so none of its rows appear.
    QTest::newRow("5 changes rows 0 and 1") << 5 << QByteArray("01");
    QTest::newRow("6") << 6 << QByteArray("0123");
    QTest::newRow("7") << 7 << QByteArray("01234");
    QTest::newRow("8") << 8 << QByteArray("012345");
    QTest::newRow("9 changes all seven") << 9 << QByteArray("0123456");
}

void TestLogic::rodChangesOnlyTheCellsThatMove()
{
    QFETCH(int, digit);
    QFETCH(QByteArray, changedRows);

    QByteArray rows;
    for (const CellChange &change : rodChanges(digit)) {
        // Row numbers run from 0 to 6, so one character is enough for each. Joining them keeps the
        // order of the changes, which is part of what is compared.
        rows += char('0' + change.row);
        // Every change leaves the rest picture for the one the digit table asks for.
        QCOMPARE(beadLetter(change.bead), kDigitRows[digit][change.row]);
        // A change that repeats the rest picture would be needless work for whoever applies the
        // list. Together with the comparison of rows below, this shows that the list is neither
        // too long nor too short.
        QVERIFY(change.bead != restBead(change.row));
    }
    QCOMPARE(rows, changedRows);
}

// --- Readout -----------------------------------------------------------------

void TestLogic::readoutDigits_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<int>("significant");

    // Zero still has one significant digit, so a readout that shows just the significant ones does
    // not go blank.
    QTest::newRow("0") << qint64(0) << QByteArray("0000000") << 1;
    QTest::newRow("9") << qint64(9) << QByteArray("0000009") << 1;
    QTest::newRow("10") << qint64(10) << QByteArray("0000010") << 2;
    QTest::newRow("187") << qint64(187) << QByteArray("0000187") << 3;
    QTest::newRow("1000") << qint64(1000) << QByteArray("0001000") << 4;
    QTest::newRow("999999") << qint64(999999) << QByteArray("0999999") << 6;
    QTest::newRow("5000000") << qint64(5000000) << QByteArray("5000000") << 7;
    QTest::newRow("9999999") << qint64(9999999) << QByteArray("9999999") << 7;
    // The window keeps the lowest seven digits and pads with zeros, so 10000000 looks just like 0.
    // The count of significant digits is taken from the whole total, and 8 is the one sign that
    // something was cut off.
    QTest::newRow("10000000") << qint64(10000000) << QByteArray("0000000") << 8;
    QTest::newRow("12345678") << qint64(12345678) << QByteArray("2345678") << 8;
    QTest::newRow("2147483647") << qint64(2147483647) << QByteArray("7483647") << 10;
    // One more than a signed 32-bit integer holds: the total has to stay 64 bits wide all the way
    // into both functions.
    QTest::newRow("2147483648") << qint64(2147483648) << QByteArray("7483648") << 10;
}

void TestLogic::readoutDigits()
{
    QFETCH(qint64, total);
    QFETCH(QByteArray, window);
    QFETCH(int, significant);
    QCOMPARE(bytes(sevenDigitWindow(total)), window);
    QCOMPARE(significantDigits(total), significant);
}

// --- Typing filter -----------------------------------------------------------

void TestLogic::typingFilters_data()
{
    QTest::addColumn<uint>("character");
    QTest::addColumn<bool>("discardedWhileTyping");
    QTest::addColumn<bool>("discardedInCommandState");

    // Casting to uint gives the value the type of its column; char32_t is a type of its own and
    // would not match it.
    auto row = [](const char *name, char32_t c, bool typing, bool command) {
        QTest::newRow(name) << uint(c) << typing << command;
    };
    row("a", U'a', true, false);
    row("z", U'z', true, false);
    row("A", U'A', true, false);
    row("Z", U'Z', true, false);
    row("q", U'q', true, false);
    // The neighbours of the letter ranges are signs and pass.
    row("@ before A", U'@', false, false);
    row("[ after Z", U'[', false, false);
    row("` before a", U'`', false, false);
    row("{ after z", U'{', false, false);
    row("0", U'0', false, false);
    row("9", U'9', false, false);
    // Space is the one character in this table that both states discard.
    row("space", U' ', true, true);
    row("*", U'*', true, false);
    // Plus is discarded here although the filtered spin box accepts it, while minus passes in
    // both. The two filters follow separate rules and cannot be merged.
    row("+", U'+', true, false);
    row("/", U'/', true, false);
    row("?", U'?', true, false);
    row("-", U'-', false, false);
    row(".", U'.', false, false);
    row(",", U',', false, false);
    row("$", U'$', false, false);
    // The command state discards carriage return and space and nothing else in this table. Letters
    // pass there, the reverse of the typing state, which lets carriage return through but drops
    // the letters.
    row("carriage return", U'\r', false, true);
    row("line feed", U'\n', false, false);
    row("backspace", U'\b', false, false);
    row("tab", U'\t', false, false);
    row("ctrl+A", 0x01, false, false);
    row("ctrl+C", 0x03, false, false);
    row("ctrl+V", 0x16, false, false);
    row("ctrl+X", 0x18, false, false);
    row("ctrl+Z", 0x1A, false, false);
    // The letter rule covers a to z and A to Z only. Turkish letters lie outside both ranges and
    // pass, so a general test for letters in place of the ranges would change the result of these
    // rows.
    row("c-cedilla", U'ç', false, false);
    row("g-breve", U'ğ', false, false);
    row("dotless i", U'ı', false, false);
    row("o-umlaut", U'ö', false, false);
    row("s-cedilla", U'ş', false, false);
    row("u-umlaut", U'ü', false, false);
    row("C-cedilla", U'Ç', false, false);
    row("G-breve", U'Ğ', false, false);
    row("dotted I", U'İ', false, false);
    row("O-umlaut", U'Ö', false, false);
    row("S-cedilla", U'Ş', false, false);
    row("U-umlaut", U'Ü', false, false);
}

void TestLogic::typingFilters()
{
    QFETCH(uint, character);
    QFETCH(bool, discardedWhileTyping);
    QFETCH(bool, discardedInCommandState);
    QCOMPARE(discardsCharacter(KeyboardState::Typing, char32_t(character)), discardedWhileTyping);
    QCOMPARE(discardsCharacter(KeyboardState::Command, char32_t(character)),
             discardedInCommandState);
}

void TestLogic::typedCharacterFromKeyPress_data()
{
    QTest::addColumn<uint>("text");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<uint>("typed");

    // With ctrl held, a letter turns into its control character, the low five bits of its code: c
    // is 0x63 and C is 0x43, and both give 0x03. This is the form in which the typing filters
    // expect ctrl+C.
    QTest::newRow("ctrl+c") << uint('c') << true << false << 0x03u;
    QTest::newRow("ctrl+C") << uint('C') << true << false << 0x03u;
    QTest::newRow("ctrl+a") << uint('a') << true << false << 0x01u;
    QTest::newRow("ctrl+v") << uint('v') << true << false << 0x16u;
    QTest::newRow("ctrl+x") << uint('x') << true << false << 0x18u;
    QTest::newRow("ctrl+z") << uint('z') << true << false << 0x1Au;
    // The key press may already carry the control character. It has to come through unchanged and
    // not be converted a second time.
    QTest::newRow("real keyboard ctrl+c") << 0x03u << true << false << 0x03u;
    // AltGr is reported as ctrl and alt together on some platforms. Treating it as ctrl would turn
    // AltGr+q, which types @ on a Turkish keyboard, into a control character, so alt switches the
    // conversion off.
    QTest::newRow("AltGr+q") << uint('q') << true << true << uint('q');
    QTest::newRow("AltGr @") << uint('@') << true << true << uint('@');
    QTest::newRow("plain c") << uint('c') << false << false << uint('c');
    QTest::newRow("plain C") << uint('C') << false << false << uint('C');
    QTest::newRow("alt+c") << uint('c') << false << true << uint('c');
    // Only the letters a to z have a control character here; a digit or a Turkish letter keeps its
    // own code even with ctrl held.
    QTest::newRow("ctrl+digit") << uint('5') << true << false << uint('5');
    QTest::newRow("ctrl+s-cedilla") << uint(U'ş') << true << false << uint(U'ş');
}

void TestLogic::typedCharacterFromKeyPress()
{
    QFETCH(uint, text);
    QFETCH(bool, ctrl);
    QFETCH(bool, alt);
    QFETCH(uint, typed);
    QCOMPARE(uint(typedCharacter(char32_t(text), ctrl, alt)), typed);
}

// --- Error box text ----------------------------------------------------------

void TestLogic::errorBoxFullStop_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("shown");

    QTest::newRow("letter") << QByteArray("abc") << QByteArray("abc.");
    QTest::newRow("digit") << QByteArray("x1") << QByteArray("x1.");
    QTest::newRow("conversion message")
        << QByteArray("'1-2' is not a valid integer value")
        << QByteArray("'1-2' is not a valid integer value.");
    // What counts is the order of the last character, not whether it is punctuation: one that
    // sorts after the full stop gets a full stop added, one that sorts before it or equals it does
    // not. Slash is 0x2F and the full stop 0x2E, so a/ becomes a/. while a comma, 0x2C, stays as
    // it is.
    QTest::newRow("slash sorts after .") << QByteArray("a/") << QByteArray("a/.");
    QTest::newRow("quote sorts before .") << QByteArray("'x'") << QByteArray("'x'");
    QTest::newRow("full stop") << QByteArray("done.") << QByteArray("done.");
    QTest::newRow("comma") << QByteArray("a,") << QByteArray("a,");
    QTest::newRow("minus") << QByteArray("a-") << QByteArray("a-");
    QTest::newRow("parenthesis") << QByteArray("a)") << QByteArray("a)");
    QTest::newRow("exclamation") << QByteArray("a!") << QByteArray("a!");
    QTest::newRow("space") << QByteArray("a ") << QByteArray("a ");
    // There is no last character to look at, so the text has to be tested for emptiness first; the
    // result stays empty.
    QTest::newRow("empty") << QByteArray("") << QByteArray("");
    // In UTF-8 the last byte of ş is 0x9F. Where char is signed that byte is negative and would
    // sort before the full stop, so the comparison has to be made on unsigned values for the stop
    // to be added.
    QTest::newRow("ends in s-cedilla") << QByteArray("Yanlış") << QByteArray("Yanlış.");
    QTest::newRow("ends in dotted I") << QByteArray("İ") << QByteArray("İ.");
    QTest::newRow("ends in g-breve") << QByteArray("dağ") << QByteArray("dağ.");
}

void TestLogic::errorBoxFullStop()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, shown);
    QCOMPARE(bytes(errorBoxText(message.toStdString())), shown);
}

// Starts the tests without creating an application object, which is enough as long as no test here
// needs an event loop or a widget. The moc file is included after it because the class with
// Q_OBJECT is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(TestLogic)
#include "tst_logic.moc"
