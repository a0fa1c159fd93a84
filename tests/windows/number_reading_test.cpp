// Reading a custom field box: the number the text begins with, rounded half to even, fitted to the
// types the game takes.

#include <QTest>
#include <limits>

#include "game_window/number_reading.h"

// The first table checks readNumber alone. The other two pass its result through roundToInt16 or
// roundToMineCount, so a reading error shows in their rows as well.
class NumberReadingTest : public QObject {
    Q_OBJECT
private slots:
    void readsTheNumberTheTextBeginsWith_data();
    void readsTheNumberTheTextBeginsWith();
    void roundsHalfToEvenIntoSixteenBits_data();
    void roundsHalfToEvenIntoSixteenBits();
    void mineCountsStayWithinEightBitsAndNegativesBecomeZero_data();
    void mineCountsStayWithinEightBitsAndNegativesBecomeZero();
};

void NumberReadingTest::readsTheNumberTheTextBeginsWith_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("digits") << "16" << 16.0;
    // Whitespace is skipped even between digits: " 1\t2\n" reads as 12, not 1.
    QTest::newRow("blanks, tabs and line feeds anywhere") << " 1\t2\n" << 12.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("minus sign") << "-9" << -9.0;
    QTest::newRow("sign after a blank") << " -3" << -3.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("point last") << "5." << 5.0;
    // Only one decimal point is taken: in "1.2.3" the second point stops the reading at 1.2.
    QTest::newRow("second point ends it") << "1.2.3" << 1.2;
    QTest::newRow("letter ends it") << "2x" << 2.0;
    QTest::newRow("letter first") << "x2" << 0.0;
    QTest::newRow("sign alone") << "-" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("two signs") << "--1" << 0.0;
    QTest::newRow("sign after digits ends it") << "5-" << 5.0;
    // Exponents are not read: in "1e3" the e ends the number at 1, not 1000.
    QTest::newRow("no exponent") << "1e3" << 1.0;
    // So many zeros after the point fall below the smallest double and give 0 instead of failing.
    QTest::newRow("too small for a double") << "0." + QString(330, QLatin1Char('0')) + "1" << 0.0;
    QTest::newRow("too small for a double, negative") << "-." + QString(330, QLatin1Char('0')) + "1" << 0.0;
    // 400 nines exceed the largest double, so the reading gives infinity rather than a finite
    // value or an error.
    QTest::newRow("too large for a double") << QString(400, QLatin1Char('9')) + ".5"
                                            << std::numeric_limits<double>::infinity();
    // A digit character outside ASCII does not count as a digit, so reading stops at once and
    // gives 0.
    QTest::newRow("not a digit of this alphabet") << QString::fromUtf8("\u0663") << 0.0;
}

void NumberReadingTest::readsTheNumberTheTextBeginsWith()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // toStdString hands the text over as UTF-8, so the non-ASCII row arrives as several bytes and
    // not as one character.
    QCOMPARE(readNumber(text.toStdString()), value);
}

void NumberReadingTest::roundsHalfToEvenIntoSixteenBits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("rows");
    // Halves go to the nearest even whole number: .5 gives 0, 1.5 gives 2 and 2.5 gives 2, while
    // 2.51 is past the half and gives 3.
    QTest::newRow(".5 gives 0") << ".5" << 0;
    QTest::newRow(".9 gives 1") << ".9" << 1;
    QTest::newRow("1.5 gives 2") << "1.5" << 2;
    QTest::newRow("2.5 gives 2") << "2.5" << 2;
    QTest::newRow("2.51 gives 3") << "2.51" << 3;
    QTest::newRow("-1.5 gives -2") << "-1.5" << -2;
    QTest::newRow("-.5 gives 0") << "-.5" << 0;
    QTest::newRow("-9 stays") << "-9" << -9;
    QTest::newRow("99 stays") << "99" << 99;
    // Values beyond the signed 16-bit range are clamped to 32767 or -32768 rather than wrapping
    // around.
    QTest::newRow("beyond 16 bits stops at the top") << "99999999" << 32767;
    QTest::newRow("beyond 16 bits stops at the bottom") << "-99999999" << -32768;
    // 400 nines read as infinity, which still clamps to 32767.
    QTest::newRow("more digits than a double holds") << QString(400, QLatin1Char('9')) << 32767;
}

void NumberReadingTest::roundsHalfToEvenIntoSixteenBits()
{
    QFETCH(QString, text);
    QFETCH(int, rows);
    // The 16-bit result is widened to int so that it compares with the int column.
    QCOMPARE(int(roundToInt16(readNumber(text.toStdString()))), rows);
}

void NumberReadingTest::mineCountsStayWithinEightBitsAndNegativesBecomeZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mines");
    QTest::newRow("empty") << "" << 0;
    QTest::newRow(".5") << ".5" << 0;
    QTest::newRow(".9") << ".9" << 1;
    QTest::newRow("99") << "99" << 99;
    // Negative readings give 0 mines rather than wrapping around the eight-bit range.
    QTest::newRow("-1") << "-1" << 0;
    QTest::newRow("-9") << "-9" << 0;
    QTest::newRow("-.4") << "-.4" << 0;
    QTest::newRow("255") << "255" << 255;
    QTest::newRow("256 stops at 255") << "256" << 255;
    // 255 is the ceiling, and 254.5 lies exactly halfway, so it goes to the even 254 rather than
    // 255.
    QTest::newRow("254.5 to even") << "254.5" << 254;
}

void NumberReadingTest::mineCountsStayWithinEightBitsAndNegativesBecomeZero()
{
    QFETCH(QString, text);
    QFETCH(int, mines);
    QCOMPARE(int(roundToMineCount(readNumber(text.toStdString()))), mines);
}

QTEST_MAIN(NumberReadingTest)
#include "number_reading_test.moc"
