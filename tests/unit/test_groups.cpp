/*
 * Checks that FiveGroups puts a space after every fifth character that has more text behind it,
 * from the empty text up to a string of 503 digits.
 */
#include "cipher/groups.h"

#include <QtTest>

using cipher::FiveGroups;

namespace {

QByteArray grouped(const QByteArray& text) {
    return QByteArray::fromStdString(FiveGroups(text.toStdString()));
}

} // namespace

class TestGroups : public QObject {
    Q_OBJECT

private slots:
    void fiveGroups_data();
    void fiveGroups();
    void longDigitString();
};

void TestGroups::fiveGroups_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("1") << QByteArray("A") << QByteArray("A");
    QTest::newRow("5") << QByteArray("ABCDE") << QByteArray("ABCDE");
    QTest::newRow("6") << QByteArray("ABCDEF") << QByteArray("ABCDE F");
    // The text ends on a group boundary, so no space may trail.
    QTest::newRow("10") << QByteArray("ABCDEFGHIJ") << QByteArray("ABCDE FGHIJ");
    QTest::newRow("11") << QByteArray("ABCDEFGHIJK") << QByteArray("ABCDE FGHIJ K");
    // Slashes and stops count towards the five like letters.
    QTest::newRow("slashes and stops") << QByteArray("AB/CD.EF/G") << QByteArray("AB/CD .EF/G");
}

void TestGroups::fiveGroups() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(grouped(text), expected);
}

// 503 digits: 100 full groups and a last group of three, grouped to the end.
void TestGroups::longDigitString() {
    QByteArray digits;
    for (int i = 0; i < 503; ++i)
        digits += static_cast<char>('0' + (i * 7) % 10);

    const QList<QByteArray> groups = grouped(digits).split(' ');
    // A trailing space would add an empty group and make this 102. The digits repeat every ten
    // places, so two neighbouring groups lost from the middle would show only in this count.
    QCOMPARE(groups.size(), 101);
    for (qsizetype i = 0; i < groups.size() - 1; ++i)
        QCOMPARE(groups.at(i), digits.mid(i * 5, 5));
    QCOMPARE(groups.last(), digits.right(3));
}

QTEST_APPLESS_MAIN(TestGroups)
#include "test_groups.moc"
