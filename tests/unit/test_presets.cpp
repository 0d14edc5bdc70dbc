// Checks the key-material presets and start values against the forms the main window promises:
// list sizes, lengths in Windows-1252 characters, alphabets and the features the lists must show.

#include "main_window/presets.h"

#include <QString>
#include <QtTest>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

namespace {

// The byte length is passed along because a string_view need not end in a null. Lengths taken from
// the result count characters: "ü" is two bytes in UTF-8 but adds 1 to size().
QString decoded(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Printable characters of code page 1252: ASCII, the Latin-1 upper half and the 27 extra
// characters the code page puts at 0x80-0x9F.
bool isPrintableCp1252(QChar c) {
    // These are Unicode values, not code page bytes: the euro sign is looked up as 0x20AC, not as
    // 0x80.
    static const std::set<char16_t> extras{0x20AC, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                           0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x017D, 0x2018,
                                           0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x02DC,
                                           0x2122, 0x0161, 0x203A, 0x0153, 0x017E, 0x0178};
    const char16_t u = c.unicode();
    // Control characters fail, including 0x7F and 0x80-0x9F. So does U+FFFD, which fromUtf8 puts
    // in place of malformed bytes, so broken UTF-8 in a preset is caught here too.
    return (u >= 0x20 && u <= 0x7E) || (u >= 0xA0 && u <= 0xFF) || extras.contains(u);
}

// True for an empty text, so callers check lengths separately. Line breaks fail, which is why
// lines are tested before they are joined.
bool allPrintableCp1252(const QString& text) {
    return std::all_of(text.begin(), text.end(), isPrintableCp1252);
}

bool isCapital(char c) {
    return c >= 'A' && c <= 'Z';
}
// ASCII letters only; the bytes of an umlaut lie outside both ranges.
bool isPlainLetter(char c) {
    return isCapital(c) || (c >= 'a' && c <= 'z');
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool onlyCapitals(std::string_view text) {
    return std::all_of(text.begin(), text.end(), isCapital);
}

// Counts distinct bytes of whatever kind, so the result means letters only once onlyCapitals has
// passed. "BANANA" gives 3.
std::size_t distinctLetters(std::string_view text) {
    return std::set<char>(text.begin(), text.end()).size();
}

// Umlauts add nothing: "für" counts as 2.
std::size_t plainLetters(std::string_view text) {
    return std::size_t(std::count_if(text.begin(), text.end(), isPlainLetter));
}

template <typename List>
bool listed(const List& list, std::string_view item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// The search compares bytes, so a part with an umlaut is found only if its literal is encoded like
// the list. One matching entry is enough.
template <typename List>
bool anyContains(const List& list, std::string_view part) {
    return std::any_of(list.begin(), list.end(),
                       [part](std::string_view s) { return s.find(part) != s.npos; });
}

} // namespace

class TestPresets : public QObject {
    Q_OBJECT

private slots:
    void keywords();
    void randomNumbers();
    void keyPhrases();
    void sampleText();
    void dateAndAgentNumber();
};

void TestPresets::keywords() {
    using presets::Keywords;
    // Checked while compiling: a list of another length stops the build instead of failing a test.
    static_assert(Keywords.size() == 50);

    for (std::string_view keyword : Keywords) {
        // QVERIFY2 takes a null-terminated message, so the view is copied into a string that
        // outlives the checks.
        const std::string name(keyword);
        QVERIFY2(keyword.size() >= 8 && keyword.size() <= 31, name.c_str());
        QVERIFY2(onlyCapitals(keyword), name.c_str());
        QVERIFY2(distinctLetters(keyword) >= 8, name.c_str());
    }

    const std::set<std::string_view> distinct(Keywords.begin(), Keywords.end());
    // 49 distinct values among 50 entries means exactly one keyword stands in the list twice.
    // Removing that repeat or adding another fails here.
    QCOMPARE(distinct.size(), std::size_t(49));
    // Counts entries holding a J, not the letters themselves. As there is just one, the repeated
    // keyword cannot be it.
    QCOMPARE(std::count_if(Keywords.begin(), Keywords.end(),
                           [](std::string_view k) { return k.find('J') != k.npos; }),
             1);

    using presets::DefaultKeyword;
    QCOMPARE(DefaultKeyword.size(), std::size_t(10));
    QVERIFY(onlyCapitals(DefaultKeyword));
    QVERIFY(DefaultKeyword.find('J') == DefaultKeyword.npos);
    QVERIFY(distinctLetters(DefaultKeyword) >= 8);
    QVERIFY(!listed(Keywords, DefaultKeyword));
}

void TestPresets::randomNumbers() {
    using presets::RandomNumbers;
    static_assert(RandomNumbers.size() == 102);

    // Works on text, so leading zeros count as digits: "00042" passes and "42" does not.
    const auto fiveDigits = [](std::string_view s) {
        return s.size() == 5 && std::all_of(s.begin(), s.end(), isDigit);
    };
    for (std::string_view number : RandomNumbers)
        QVERIFY2(fiveDigits(number), std::string(number).c_str());

    const std::set<std::string_view> distinct(RandomNumbers.begin(), RandomNumbers.end());
    // Unlike the keywords, these must all differ: a single repeat makes the set smaller than the
    // list.
    QCOMPARE(distinct.size(), RandomNumbers.size());

    QVERIFY(fiveDigits(presets::DefaultRandomNumber));
    QVERIFY(!listed(RandomNumbers, presets::DefaultRandomNumber));
}

void TestPresets::keyPhrases() {
    using presets::KeyPhrases;
    static_assert(KeyPhrases.size() == 14);

    for (std::string_view phrase : KeyPhrases) {
        const QString text = decoded(phrase);
        const QByteArray name = text.toUtf8();
        QVERIFY2(text.size() >= 34 && text.size() <= 98, name.constData());
        QVERIFY2(allPrintableCp1252(text), name.constData());
        QVERIFY2(text.contains(' '), name.constData());
        // Requires mixed case: a phrase wholly in capitals equals its toUpper(), one wholly in
        // small letters its toLower().
        QVERIFY2(text != text.toUpper() && text != text.toLower(), name.constData());
        QVERIFY2(plainLetters(phrase) >= 20, name.constData());
    }
    // From here on the list is judged as a whole; each feature needs to appear in just one phrase.
    QVERIFY(anyContains(KeyPhrases, ","));
    QVERIFY(anyContains(KeyPhrases, "-"));
    QVERIFY(anyContains(KeyPhrases, "ü"));
    QVERIFY(std::any_of(KeyPhrases.begin(), KeyPhrases.end(), [](std::string_view s) {
        return std::any_of(s.begin(), s.end(), isDigit);
    }));
    // The blanks on both sides demand a separate word inside a phrase, so "Der" at the start does
    // not count.
    QVERIFY(anyContains(KeyPhrases, " der ") || anyContains(KeyPhrases, " die "));
    QVERIFY(anyContains(KeyPhrases, " the "));

    using presets::DefaultKeyPhrase;
    // This size is in bytes; it equals the number of characters because the next check admits only
    // ASCII letters and blanks.
    QCOMPARE(DefaultKeyPhrase.size(), std::size_t(70));
    QVERIFY(std::all_of(DefaultKeyPhrase.begin(), DefaultKeyPhrase.end(),
                        [](char c) { return isPlainLetter(c) || c == ' '; }));
    // Splitting on single spaces without skipping empty parts also rules out doubled,
    // leading and trailing spaces.
    const QStringList words = decoded(DefaultKeyPhrase).split(' ');
    // 13 words need 12 separating blanks, which leaves 70 - 12 = 58 letters.
    QCOMPARE(words.size(), 13);
    QVERIFY(!words.contains(QString()));
    QVERIFY(plainLetters(DefaultKeyPhrase) >= 20);
    QVERIFY(!listed(KeyPhrases, DefaultKeyPhrase));
}

void TestPresets::sampleText() {
    using presets::SampleLines;
    static_assert(SampleLines.size() == 6);

    QStringList lines;
    for (std::string_view line : SampleLines) {
        lines << decoded(line);
        QVERIFY2(allPrintableCp1252(lines.back()), qPrintable(lines.back()));
    }
    const QString text = lines.join(QStringLiteral("\r\n"));
    // The five CR LF pairs between six lines take 10 of these characters, so the lines themselves
    // hold 335.
    QCOMPARE(text.size(), 345);

    for (QChar c : {QChar(u'ü'), QChar(u'ö'), QChar(u'ß'), QChar('.')})
        QVERIFY2(text.contains(c), qPrintable(QString(c)));
    QVERIFY(std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); }));
    // Overlapping matches count, so three blanks in a row would give 2. A blank at a line's end is
    // followed by CR and forms no pair with the next line.
    QCOMPARE(text.count(QStringLiteral("  ")), 1);
    QVERIFY(!text.contains(QStringLiteral("   ")));

    const auto endsInSpace = [](const QString& line) { return line.endsWith(' '); };
    // With the last line excluded below, the five must be all the lines before it.
    QCOMPARE(std::count_if(lines.begin(), lines.end(), endsInSpace), 5);
    QVERIFY(!endsInSpace(lines.back()));
}

void TestPresets::dateAndAgentNumber() {
    QVERIFY(presets::DefaultDay >= 1 && presets::DefaultDay <= 31);
    QVERIFY(presets::DefaultMonth >= 1 && presets::DefaultMonth <= 12);
    QVERIFY(presets::DefaultYear >= 1000 && presets::DefaultYear <= 2030);
    QVERIFY(presets::DefaultAgentNumber >= 10 && presets::DefaultAgentNumber <= 25);
}

// Runs the slots without creating an application object, so the tests must not depend on one.
QTEST_APPLESS_MAIN(TestPresets)
#include "test_presets.moc"
