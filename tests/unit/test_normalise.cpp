/*
 * Checks how NormaliseText turns typed text into capitals, with digits and umlauts spelled out as
 * words or letter pairs and other characters deleted. Its two variants differ in spaces, line
 * breaks and full stops: Input turns the first two into slashes and keeps the stops, while
 * KeyPhrase drops all three. Tables cover the shared and the separate rules, a loop tries every
 * byte value against hand-written character sets, and two long texts show that cleaning does not
 * stop early.
 */
#include "cipher/normalise.h"

#include <QtTest>

using cipher::NormaliseText;
using cipher::NormaliseVariant;

namespace {

// Texts are in a single-byte encoding, where an umlaut is one byte such as FC. The conversions
// pass the bytes on without recoding them.
QByteArray clean(const QByteArray& text, NormaliseVariant variant) {
    return QByteArray::fromStdString(NormaliseText(text.toStdString(), variant));
}

QByteArray cleanInput(const QByteArray& text) {
    return clean(text, NormaliseVariant::Input);
}
QByteArray cleanPhrase(const QByteArray& text) {
    return clean(text, NormaliseVariant::KeyPhrase);
}

// The characters that survive on their own (possibly as a word), listed by hand.
QByteArray upperAndLowerLetters() {
    return "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
}
QByteArray umlautsAndSharpS() {
    return "\xC4\xD6\xDC\xDF\xE4\xF6\xFC";
}
QByteArray phraseCharacters() {
    return "0123456789" + upperAndLowerLetters() + umlautsAndSharpS();
}
// Beyond the key phrase's characters the input keeps three more. The carriage return is among them
// but the line feed is not, so a line break yields one slash, not two.
QByteArray inputCharacters() {
    return "\r ." + phraseCharacters();
}

} // namespace

// The _data slots supply the rows for the slots of the same name. The other tests build their own
// texts.
class TestNormalise : public QObject {
    Q_OBJECT

private slots:
    void sameInBothVariants_data();
    void sameInBothVariants();
    void exactlyTheAllowedCharactersSurvive();
    void inputVariant_data();
    void inputVariant();
    void keyPhraseVariant_data();
    void keyPhraseVariant();
    void longPhraseIsCleanedWhole();
    void longInputIsCleanedWhole();
};

void TestNormalise::sameInBothVariants_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("0") << QByteArray("0") << QByteArray("NULL");
    QTest::newRow("1") << QByteArray("1") << QByteArray("EINS");
    QTest::newRow("2") << QByteArray("2") << QByteArray("ZWO");
    QTest::newRow("3") << QByteArray("3") << QByteArray("DREI");
    QTest::newRow("4") << QByteArray("4") << QByteArray("VIER");
    QTest::newRow("5") << QByteArray("5") << QByteArray("FUENF");
    QTest::newRow("6") << QByteArray("6") << QByteArray("SECHS");
    QTest::newRow("7") << QByteArray("7") << QByteArray("SIEBEN");
    QTest::newRow("8") << QByteArray("8") << QByteArray("ACHT");
    QTest::newRow("9") << QByteArray("9") << QByteArray("NEUN");
    QTest::newRow("A umlaut") << QByteArray("\xC4") << QByteArray("AE");
    QTest::newRow("a umlaut") << QByteArray("\xE4") << QByteArray("AE");
    QTest::newRow("O umlaut") << QByteArray("\xD6") << QByteArray("OE");
    QTest::newRow("o umlaut") << QByteArray("\xF6") << QByteArray("OE");
    QTest::newRow("U umlaut") << QByteArray("\xDC") << QByteArray("UE");
    QTest::newRow("u umlaut") << QByteArray("\xFC") << QByteArray("UE");
    QTest::newRow("sharp s") << QByteArray("\xDF") << QByteArray("SZ");
    QTest::newRow("a-z upper-cased")
        << QByteArray("abcdefghijklmnopqrstuvwxyz") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QTest::newRow("A-Z kept") << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ")
                              << QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Of the bytes above 127 only the seven for umlauts and sharp s are spelled out; other
    // accented letters are not reduced to their base letter.
    QTest::newRow("other accents deleted")
        << QByteArray("\xE9\xF1\xC9\xE0\xFF\x80") << QByteArray(); // é ñ É à ÿ €
    // A typed slash is dropped even in the input variant, where a slash in the result stands for a
    // space or a line break.
    QTest::newRow("typed slash deleted") << QByteArray("/") << QByteArray();
    QTest::newRow("two digits side by side") << QByteArray("12") << QByteArray("EINSZWO");
    QTest::newRow("letter after digit word") << QByteArray("7a") << QByteArray("SIEBENA");
    // The literal is split because b is a hexadecimal digit and would otherwise be read as part of
    // the escape.
    QTest::newRow("letter after umlaut word") << QByteArray("\xFC"
                                                            "b")
                                              << QByteArray("UEB");
    QTest::newRow("letters after deletions") << QByteArray(",-x\xE9y") << QByteArray("XY");
    QTest::newRow("word after deletion") << QByteArray("(9)") << QByteArray("NEUN");
    // No carriage return, space or full stop here: the input variant would keep them, and this row
    // must hold for both.
    QTest::newRow("only disallowed") << QByteArray("!?#/\t\n,;") << QByteArray();
}

void TestNormalise::sameInBothVariants() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(cleanInput(text), expected);
    QCOMPARE(cleanPhrase(text), expected);
}

// Every single byte is kept (or spelled out) exactly when it is in the variant's set.
void TestNormalise::exactlyTheAllowedCharactersSurvive() {
    for (int code = 0; code < 256; ++code) {
        // Length and value build the text, so code 0 also gives one byte. An empty text would
        // count as contained in any set.
        const QByteArray single(1, static_cast<char>(code));
        // The two sides must differ: an empty result belongs to a character outside the set, a
        // non-empty one to a character inside. What a character becomes is left to the tables.
        QVERIFY2(cleanInput(single).isEmpty() != inputCharacters().contains(single),
                 qPrintable(QStringLiteral("input, code %1").arg(code)));
        QVERIFY2(cleanPhrase(single).isEmpty() != phraseCharacters().contains(single),
                 qPrintable(QStringLiteral("key phrase, code %1").arg(code)));
    }
}

void TestNormalise::inputVariant_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("space") << QByteArray(" ") << QByteArray("/");
    QTest::newRow("line break") << QByteArray("\r\n") << QByteArray("/");
    QTest::newRow("words and line break") << QByteArray("ab\r\ncd") << QByteArray("AB/CD");
    // Separators are not merged: the space and the line break give a slash each.
    QTest::newRow("space before line break") << QByteArray("a \r\nb") << QByteArray("A//B");
    QTest::newRow("two spaces") << QByteArray("a  b") << QByteArray("A//B");
    QTest::newRow("two line breaks") << QByteArray("\r\n\r\n") << QByteArray("//");
    QTest::newRow("lone line feed deleted") << QByteArray("a\nb") << QByteArray("AB");
    // The comma vanishes without leaving a separator, so only the space counts.
    QTest::newRow("space after comma") << QByteArray("ja, nein") << QByteArray("JA/NEIN");
    QTest::newRow("line break after comma") << QByteArray("ja,\r\nnein") << QByteArray("JA/NEIN");
    QTest::newRow("space after digit") << QByteArray("3 x") << QByteArray("DREI/X");
    QTest::newRow("full stop kept") << QByteArray("Ende.") << QByteArray("ENDE.");
    QTest::newRow("slash between words") << QByteArray("a/b") << QByteArray("AB");
    // Numbers are spelled digit by digit, so 10 becomes EINSNULL, and the full stop stays in front
    // of the slash from the line break.
    QTest::newRow("sentence") << QByteArray("Gr\xFC\xDF"
                                            "e aus M\xFCnchen, 10 Uhr.\r\nEnde")
                              << QByteArray("GRUESZE/AUS/MUENCHEN/EINSNULL/UHR./ENDE");
}

void TestNormalise::inputVariant() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(cleanInput(text), expected);
}

void TestNormalise::keyPhraseVariant_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("space deleted") << QByteArray("a b") << QByteArray("AB");
    QTest::newRow("line break deleted") << QByteArray("a\r\nb") << QByteArray("AB");
    QTest::newRow("full stop deleted") << QByteArray("Ende.") << QByteArray("ENDE");
    // A phrase can clean to nothing although it was not empty.
    QTest::newRow("only spaces and stops") << QByteArray(" . \r\n.") << QByteArray();
    // The digit 2 becomes ZWO with nothing around it, since both the spaces and the stop are gone.
    QTest::newRow("sentence") << QByteArray("Der Fr\xFChling kommt am 2. M\xE4rz!")
                              << QByteArray("DERFRUEHLINGKOMMTAMZWOMAERZ");
}

void TestNormalise::keyPhraseVariant() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);
    QCOMPARE(cleanPhrase(text), expected);
}

// Far beyond 254 cleaned characters: every piece is cleaned the same way to the end.
void TestNormalise::longPhraseIsCleanedWhole() {
    QByteArray phrase;
    QByteArray expected;
    for (int i = 0; i < 40; ++i) {
        phrase += "F\xFCnf \xC4pfel, 7 Birnen. ";
        expected += "FUENFAEPFELSIEBENBIRNEN";
    }
    // Guards the test itself: 40 pieces of 23 characters make 920, and a shortened loop or piece
    // must not slip under the limit unnoticed.
    QVERIFY(expected.size() > 254);
    QCOMPARE(cleanPhrase(phrase), expected);
}

void TestNormalise::longInputIsCleanedWhole() {
    QByteArray text;
    QByteArray expected;
    // Each round adds 11 bytes and expects 13, so 220000 bytes grow to 260000. The comma before
    // the line break is deleted, leaving a single slash between the rounds.
    for (int i = 0; i < 20000; ++i) {
        text += "Stra\xDF"
                "e 9,\r\n";
        expected += "STRASZE/NEUN/";
    }
    QCOMPARE(cleanInput(text), expected);
}

// The tests call plain functions, so this main creates no application object.
QTEST_APPLESS_MAIN(TestNormalise)
#include "test_normalise.moc"
