/*
 * Runs rtl::StrToInt and rtl::Copy over tables of inputs and compares each outcome with the
 * expected one. Qt Test calls a slot's _data partner first, then the slot once per row, where
 * QFETCH reads the columns. Accepted numbers are compared by value, rejected ones by the text of
 * the exception.
 */
#include "runtime/runtime.h"

#include <QtTest>

#include <cstdint>

class TestRuntime : public QObject {
    Q_OBJECT

private slots:
    void strToIntAccepts_data();
    void strToIntAccepts();
    void strToIntRejects_data();
    void strToIntRejects();
    void copyClamps_data();
    void copyClamps();
};

void TestRuntime::strToIntAccepts_data() {
    // A column's name and type must match the QFETCH that reads it.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("0") << QByteArray("0") << qint64{0};
    QTest::newRow("+7") << QByteArray("+7") << qint64{7};
    QTest::newRow("-0") << QByteArray("-0") << qint64{0};
    QTest::newRow("leading zeros") << QByteArray("007") << qint64{7};
    QTest::newRow("-42") << QByteArray("-42") << qint64{-42};
    QTest::newRow("highest") << QByteArray("2147483647") << qint64{2147483647};
    // The LL suffix matters on the digits: 2147483648 does not fit a 32-bit int before the minus
    // is applied.
    QTest::newRow("lowest") << QByteArray("-2147483648") << qint64{-2147483648LL};
}

void TestRuntime::strToIntAccepts() {
    QFETCH(QByteArray, text);
    QFETCH(qint64, expected);
    // The braces permit only a widening conversion, so no digits can be lost before the
    // comparison.
    QCOMPARE(qint64{rtl::StrToInt(text.toStdString())}, expected);
}

void TestRuntime::strToIntRejects_data() {
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("?") << QByteArray("?");
    QTest::newRow("leading blank") << QByteArray(" 7");
    QTest::newRow("trailing blank") << QByteArray("7 ");
    QTest::newRow("0x1A") << QByteArray("0x1A");
    QTest::newRow("$1A") << QByteArray("$1A");
    QTest::newRow("above highest") << QByteArray("2147483648");
    QTest::newRow("below lowest") << QByteArray("-2147483649");
    // Forty nines exceed 64 bits as well, so a wider intermediate type alone would not be enough
    // to detect the overflow.
    QTest::newRow("far too long") << QByteArray(40, '9');
    QTest::newRow("+") << QByteArray("+");
    QTest::newRow("-") << QByteArray("-");
    QTest::newRow("two signs") << QByteArray("+-1");
    QTest::newRow("1e3") << QByteArray("1e3");
}

void TestRuntime::strToIntRejects() {
    QFETCH(QByteArray, text);
    try {
        const std::int32_t value = rtl::StrToInt(text.toStdString());
        // Reached only if nothing was thrown; the row then fails and shows the number returned.
        QFAIL(qPrintable(QStringLiteral("accepted as %1").arg(value)));
    } catch (const rtl::ConvertError& error) {
        // The message quotes the input unchanged, so empty text gives '' at the front. \xFC is "ü"
        // as a single Windows-1252 byte, not UTF-8.
        QCOMPARE(QByteArray(error.what()), "'" + text + "' ist kein g\xFCltiger Integerwert");
    }
}

void TestRuntime::copyClamps_data() {
    QTest::addColumn<qint64>("start");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QByteArray>("expected");

    // Always taken from "ABCDE".
    QTest::newRow("middle") << qint64{2} << qint64{3} << QByteArray("BCD");
    QTest::newRow("whole") << qint64{1} << qint64{5} << QByteArray("ABCDE");
    QTest::newRow("start 0 counts from 1") << qint64{0} << qint64{2} << QByteArray("AB");
    // The start moves up to 1 but the count stays whole: -3 with count 2 gives "AB", not an empty
    // string.
    QTest::newRow("negative start") << qint64{-3} << qint64{2} << QByteArray("AB");
    // Only D and E remain from position 4, so a count of 10 is cut to 2.
    QTest::newRow("past the end") << qint64{4} << qint64{10} << QByteArray("DE");
    QTest::newRow("last character") << qint64{5} << qint64{1} << QByteArray("E");
    // Position 6 lies just past the five characters and gives an empty string, not an error.
    QTest::newRow("start beyond end") << qint64{6} << qint64{1} << QByteArray();
    QTest::newRow("count 0") << qint64{2} << qint64{0} << QByteArray();
    QTest::newRow("negative count") << qint64{2} << qint64{-1} << QByteArray();
}

void TestRuntime::copyClamps() {
    QFETCH(qint64, start);
    QFETCH(qint64, count);
    QFETCH(QByteArray, expected);
    QCOMPARE(QByteArray::fromStdString(rtl::Copy("ABCDE", start, count)), expected);
}

QTEST_APPLESS_MAIN(TestRuntime)
#include "test_runtime.moc"
