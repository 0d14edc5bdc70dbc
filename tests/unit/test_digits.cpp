/*
 * Checks AddMod10 and SubMod10 on decimal texts, first for single digits, then for wider and
 * negative integers, where the result is no longer a plain modulo-10 value. The add and sub
 * helpers carry QByteArray values into the std::string functions and back, and the table tests,
 * the loop over digit pairs and the error test go through them. Texts that are not integers must
 * end in rtl::ConvertError with an exact message.
 */
#include "cipher/digits.h"
#include "runtime/runtime.h"

#include <QtTest>

using cipher::AddMod10;
using cipher::SubMod10;

namespace {

// The conversions copy the bytes unchanged, so a sign or a leading blank reaches AddMod10 just as
// the row gives it.
QByteArray add(const QByteArray& a, const QByteArray& b) {
    return QByteArray::fromStdString(AddMod10(a.toStdString(), b.toStdString()));
}

QByteArray sub(const QByteArray& a, const QByteArray& b) {
    return QByteArray::fromStdString(SubMod10(a.toStdString(), b.toStdString()));
}

QByteArray digitText(int digit) {
    return QByteArray::number(digit);
}

} // namespace

// Qt Test runs the private slots. One ending in _data fills the table for its namesake, which then
// runs once per row.
class TestDigits : public QObject {
    Q_OBJECT

private slots:
    void addMod10_data();
    void addMod10();
    void subMod10_data();
    void subMod10();
    void allDigitPairs();
    void conversionError_data();
    void conversionError();
};

void TestDigits::addMod10_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("9+9") << QByteArray("9") << QByteArray("9") << QByteArray("8");
    QTest::newRow("0+0") << QByteArray("0") << QByteArray("0") << QByteArray("0");
    // A sum of exactly 10 must already be reduced.
    QTest::newRow("5+5") << QByteArray("5") << QByteArray("5") << QByteArray("0");
    QTest::newRow("3+4") << QByteArray("3") << QByteArray("4") << QByteArray("7");
    // Wider integers: the low 8 bits of the sum, then at most one subtraction of 10.
    QTest::newRow("sum 25") << QByteArray("20") << QByteArray("5") << QByteArray("15");
    // 300 - 19 = 281, 281 - 256 = 25 and 25 - 10 = 15, the same result as in the row above.
    QTest::newRow("sum 281, low bits 25")
        << QByteArray("300") << QByteArray("-19") << QByteArray("15");
    QTest::newRow("sum 256 wraps to 0") << QByteArray("255") << QByteArray("1") << QByteArray("0");
    QTest::newRow("sum 255") << QByteArray("200") << QByteArray("55") << QByteArray("245");
    QTest::newRow("negative, sum 2") << QByteArray("-3") << QByteArray("5") << QByteArray("2");
    // The low 8 bits of -2 are 254, and 254 - 10 = 244.
    QTest::newRow("negative sum -2") << QByteArray("-5") << QByteArray("3") << QByteArray("244");
    QTest::newRow("signs") << QByteArray("+4") << QByteArray("-0") << QByteArray("4");
    // The true sum, 4294967294, does not fit a signed 32-bit integer. Its low 8 bits are 254,
    // hence 244 again.
    QTest::newRow("beyond 32 bits")
        << QByteArray("2147483647") << QByteArray("2147483647") << QByteArray("244");
    QTest::newRow("both lowest") << QByteArray("-2147483648") << QByteArray("-2147483648")
                                 << QByteArray("0");
}

void TestDigits::addMod10() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, expected);
    QCOMPARE(add(a, b), expected);
}

void TestDigits::subMod10_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("0-9") << QByteArray("0") << QByteArray("9") << QByteArray("1");
    QTest::newRow("9-0") << QByteArray("9") << QByteArray("0") << QByteArray("9");
    QTest::newRow("4-4") << QByteArray("4") << QByteArray("4") << QByteArray("0");
    // The first number is smaller, so 10 is added: 3 + 10 - 7 = 6. Otherwise the difference stands
    // unreduced, as in 25 - 3 = 22 below.
    QTest::newRow("3-7") << QByteArray("3") << QByteArray("7") << QByteArray("6");
    QTest::newRow("7-3") << QByteArray("7") << QByteArray("3") << QByteArray("4");
    // Wider integers: both reduced to their low 8 bits first.
    QTest::newRow("25-3") << QByteArray("25") << QByteArray("3") << QByteArray("22");
    QTest::newRow("300-10, 44-10") << QByteArray("300") << QByteArray("10") << QByteArray("34");
    QTest::newRow("256-1, 0-1") << QByteArray("256") << QByteArray("1") << QByteArray("9");
    // 0 + 10 - 255 = -245, which wraps in 8 bits to -245 + 256 = 11.
    QTest::newRow("0-255, wraps") << QByteArray("0") << QByteArray("255") << QByteArray("11");
    QTest::newRow("-1 is 255") << QByteArray("-1") << QByteArray("0") << QByteArray("255");
    QTest::newRow("-256 is 0") << QByteArray("-256") << QByteArray("3") << QByteArray("7");
}

void TestDigits::subMod10() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, expected);
    QCOMPARE(sub(a, b), expected);
}

// For digit texts both are the plain modulo-10 operations with a one-character result.
void TestDigits::allDigitPairs() {
    for (int a = 0; a <= 9; ++a) {
        for (int b = 0; b <= 9; ++b) {
            QCOMPARE(add(digitText(a), digitText(b)), digitText((a + b) % 10));
            QCOMPARE(add(digitText(b), digitText(a)), digitText((a + b) % 10));
            // Adding 10 keeps the left side of % from going negative: in C++ (3 - 7) % 10 is -4,
            // while (3 - 7 + 10) % 10 is 6.
            QCOMPARE(sub(digitText(a), digitText(b)), digitText((a - b + 10) % 10));
        }
    }
}

void TestDigits::conversionError_data() {
    QTest::addColumn<bool>("subtract");
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<QByteArray>("message");

    // The u umlaut is the single byte FC, so the same message in UTF-8 would not match.
    const QByteArray question("'?' ist kein g\xFCltiger Integerwert");
    const QByteArray empty("'' ist kein g\xFCltiger Integerwert");
    QTest::newRow("add ?,5") << false << QByteArray("?") << QByteArray("5") << question;
    QTest::newRow("add empty,5") << false << QByteArray() << QByteArray("5") << empty;
    QTest::newRow("add 5,?") << false << QByteArray("5") << QByteArray("?") << question;
    // With both texts invalid the message must quote the first one. The two texts differ, so the
    // message shows which was converted first.
    QTest::newRow("add ?,empty: A first") << false << QByteArray("?") << QByteArray() << question;
    QTest::newRow("add empty,?: A first") << false << QByteArray() << QByteArray("?") << empty;
    QTest::newRow("add blank") << false << QByteArray(" 5") << QByteArray("5")
                               << QByteArray("' 5' ist kein g\xFCltiger Integerwert");
    QTest::newRow("sub ?,5") << true << QByteArray("?") << QByteArray("5") << question;
    QTest::newRow("sub 5,empty") << true << QByteArray("5") << QByteArray() << empty;
    QTest::newRow("sub ?,empty: A first") << true << QByteArray("?") << QByteArray() << question;
    // One above the largest signed 32-bit integer: an input out of range is refused, not wrapped.
    QTest::newRow("sub out of range")
        << true << QByteArray("2147483648") << QByteArray("1")
        << QByteArray("'2147483648' ist kein g\xFCltiger Integerwert");
}

void TestDigits::conversionError() {
    QFETCH(bool, subtract);
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(QByteArray, message);
    try {
        const QByteArray result = subtract ? sub(a, b) : add(a, b);
        // Without this failure a call that returned normally would pass, as the message is
        // compared only in the catch block.
        QFAIL(qPrintable("no ConvertError, result " + result));
    } catch (const rtl::ConvertError& error) {
        QCOMPARE(QByteArray(error.what()), message);
    }
}

QTEST_APPLESS_MAIN(TestDigits)
#include "test_digits.moc"
