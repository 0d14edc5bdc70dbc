// The cipher is the same in every interface language: the whole encryption through
// the main and the transposition window and the decoding in the decoding window,
// with the windows built in English, give the German run's cleaned text, digits,
// message and decoded text. The windows are driven through their controls, never
// by their captions, which differ between the languages. The help's table of every
// key names, in each language, the access keys those captions give.
#include "gui_support.h"

#include "app/windows.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>
#include <string>

using namespace testing;

namespace {

// What a run computes, from the cleaned input to the decoded text.
struct Outcome {
    std::string cleanText;
    std::string codeDigits;
    std::string message;
    std::string decodingDigits;
    std::string decoded;
    std::string readable;
    bool operator==(const Outcome&) const = default;
};

struct Keys {
    int order = -1; // "Reihenfolge" as it starts
    int firstBlank = -1;
    int secondBlank = -1;
};

// The input and the key material typed in, then the encryption and, on the message
// it sent, the decoding window's steps.
Outcome encryptAndDecode(const QString& text, const Keys& keys) {
    if (!text.isEmpty())
        Form1->Memo1->setPlainText(text);
    if (keys.order >= 0)
        Form1->RadioGroup1->setItemIndex(keys.order);
    if (keys.firstBlank >= 0) {
        // The second first, so that the two never stand on the same position.
        setPosition(Form1->UpDown2, keys.secondBlank);
        setPosition(Form1->UpDown1, keys.firstBlank);
        setPosition(Form1->UpDown2, keys.secondBlank);
    }
    support::runEncryption();
    support::runCounterCheck();
    return {Form1->CleanText,    Form1->CodeText,     Form2->FinishedMessage,
            Form3->Memo3->str(), Form3->Memo4->str(), Form3->Memo5->str()};
}

// The practice mode's "Prüfen" of the main window, a caption of the shared controls.
QString checkCaption() {
    const auto* button = Form1->findChild<QAbstractButton*>(QStringLiteral("BitBtn10"));
    return button == nullptr ? QString() : button->text();
}

// The access keys "Alt+…" the table of every key names, Alt+F4 aside.
QSet<QString> accessKeysOfTheKeyTable(const QString& page) {
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression alt(QStringLiteral("<b>(Alt\\+[A-Z0-9])</b>"));
    QSet<QString> keys;
    for (const auto& found : alt.globalMatch(QString::fromUtf8(file.readAll())))
        keys << found.captured(1);
    return keys;
}

// The access keys of the menu bar and of the buttons of the three windows.
QSet<QString> accessKeysOfTheWindows() {
    QSet<QString> keys;
    const auto add = [&keys](const QString& text) {
        if (const QString key = QKeySequence::mnemonic(text).toString(); !key.isEmpty())
            keys << key;
    };
    for (const QAction* menu : Form1->MainMenu->actions())
        add(menu->text());
    for (const char* name : {"Form1", "Form2", "Form3"})
        for (const QAbstractButton* button :
             formNamed(QLatin1String(name))->findChildren<QAbstractButton*>())
            add(button->text());
    return keys;
}

} // namespace

Q_DECLARE_METATYPE(Keys)

template <>
inline char* QTest::toString(const Outcome& outcome) {
    return qstrdup(("clean: " + outcome.cleanText + "\nmessage: " + outcome.message +
                    "\ndecoded: " + outcome.decoded)
                       .c_str());
}

class EnglishRunTest : public support::WindowTest {
    Q_OBJECT

private slots:
    void cleanup() {
        WindowTest::cleanup();
        i18n::setLanguage(i18n::Language::German);
        LoadQtTranslations();
    }

    void theEnglishInterfaceEncryptsAndDecodesAsTheGermanOne_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Keys>("keys");
        QTest::newRow("start values") << QString() << Keys{};
        // The cleaning keeps its German number words, umlauts and ß in English.
        QTest::newRow("umlauts, ß and numbers")
            << QStringLiteral("Treffen am 12. März um 8 Uhr an der Brücke, Große Straße 3!")
            << Keys{.order = 0, .firstBlank = 6, .secondBlank = 2};
    }
    void theEnglishInterfaceEncryptsAndDecodesAsTheGermanOne() {
        QFETCH(QString, text);
        QFETCH(Keys, keys);
        QCOMPARE(checkCaption(), QStringLiteral("&Prüfen"));
        const Outcome german = encryptAndDecode(text, keys);
        QVERIFY(windows->noMessages());
        QVERIFY(!german.message.empty());
        QVERIFY2(german.decoded.starts_with(german.cleanText), german.decoded.c_str());

        // The windows are built anew once the language is English, as at a start in English.
        windows.reset();
        const i18n::LanguageScope english(i18n::Language::English);
        LoadQtTranslations();
        windows = std::make_unique<support::WindowHarness>();
        QCOMPARE(checkCaption(), QStringLiteral("Ch&eck"));
        const Outcome inEnglish = encryptAndDecode(text, keys);
        QVERIFY(windows->noMessages());
        QCOMPARE(inEnglish, german);
    }

    // The help's table of every key names the access keys the windows have, in each
    // language.
    void theKeyTableNamesTheWindowsAccessKeys_data() {
        QTest::addColumn<i18n::Language>("language");
        QTest::addColumn<QString>("page");
        QTest::newRow("Deutsch") << i18n::Language::German << ":/help/Keys.html";
        QTest::newRow("English") << i18n::Language::English << ":/help/en/Keys.html";
    }
    void theKeyTableNamesTheWindowsAccessKeys() {
        QFETCH(i18n::Language, language);
        QFETCH(QString, page);
        windows.reset();
        const i18n::LanguageScope scope(language);
        windows = std::make_unique<support::WindowHarness>();
        QCOMPARE(accessKeysOfTheKeyTable(page), accessKeysOfTheWindows());
        windows.reset(); // before the language goes back
    }
};

QTEST_MAIN(EnglishRunTest)
#include "test_english_run.moc"
