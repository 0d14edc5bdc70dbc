// "Sprache / Language" (ComboBox5) in the main window's "Ansicht" menu: three exclusive
// entries over the setting in the settings store, kept for the next start, and the
// menu bar in the language set. The settings are the tests' own (QStandardPaths' test
// mode), never the user's.
#include "gui_support.h"

#include "app/windows.h"
#include "platform/application/settings.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

using namespace testing;
using i18n::LanguageChoice;

namespace {

QAction* entry(const char* name) {
    return Form1->ComboBox5->findChild<QAction*>(QLatin1String(name));
}

// The entries' texts without the shortcuts shown beside them.
QStringList titles(const QList<QAction*>& actions) {
    QStringList texts;
    for (const QAction* action : actions)
        texts << action->text().section(QLatin1Char('\t'), 0, 0);
    return texts;
}

const QString Changes = QStringLiteral(
    "Die Sprache wechselt beim nächsten Start. / The language changes at the next start.");

} // namespace

class LanguageTest : public support::WindowTest {
    Q_OBJECT

private slots:
    void init() {
        ui::Settings().setLanguage(LanguageChoice::System);
        WindowTest::init();
    }
    // Back to German, as every test starts.
    void cleanup() {
        WindowTest::cleanup();
        i18n::setLanguage(i18n::Language::German);
        LoadQtTranslations();
    }

    void theSettingsAreTheTestsOwn() {
        const QString file = ui::Settings().fileName();
        QVERIFY2(file.startsWith(
                     QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)),
                 qPrintable(file));
        QVERIFY2(file.contains(QStringLiteral("qttest")), qPrintable(file));
    }

    void theMenuOffersThreeExclusiveEntries() {
        QMenu* menu = Form1->ComboBox5;
        QCOMPARE(menu->objectName(), QStringLiteral("ComboBox5"));
        QVERIFY(Form1->ViewMenu->actions().contains(menu->menuAction()));
        QCOMPARE(menu->title(), QStringLiteral("&Sprache / Language"));
        QCOMPARE(titles(menu->actions()), (QStringList{"&Deutsch", "&English", "&Systemsprache"}));
        for (QAction* action : menu->actions()) {
            QVERIFY(action->isCheckable());
            QVERIFY(action->actionGroup() != nullptr && action->actionGroup()->isExclusive());
        }
        // Without a setting the system's language.
        QVERIFY(entry("LanguageSystemAction")->isChecked());
    }

    // A choice is kept at once and takes effect at the next start; the box says so
    // only when the language shown changes (the tests run in German).
    void aChoiceIsKeptForTheNextStart() {
        entry("LanguageEnglishAction")->trigger();
        QCOMPARE(ui::Settings().language(), LanguageChoice::English);
        auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, QStringLiteral("Sprache / Language"));
        QCOMPARE(messages[0].text, Changes);
        QCOMPARE(Form1->FileMenu->title(), QStringLiteral("&Datei")); // until the next start

        entry("LanguageEnglishAction")->trigger(); // no change, no box
        QVERIFY(windows->noMessages());

        entry("LanguageGermanAction")->trigger(); // German is what is shown
        QCOMPARE(ui::Settings().language(), LanguageChoice::German);
        QVERIFY(windows->noMessages());
        QVERIFY(entry("LanguageGermanAction")->isChecked());
        QVERIFY(!entry("LanguageEnglishAction")->isChecked());
    }

    void theNextStartShowsTheChoice() {
        entry("LanguageEnglishAction")->trigger();
        windows.reset();
        windows = std::make_unique<Windows>();
        QVERIFY(entry("LanguageEnglishAction")->isChecked());
        QVERIFY(!entry("LanguageSystemAction")->isChecked());
    }

    // The program's start: the setting chosen, Qt's own texts German only for German.
    void theStartSetsTheChosenLanguage() {
        ui::Settings().setLanguage(LanguageChoice::English);
        UseInterfaceLanguage();
        QCOMPARE(i18n::language(), i18n::Language::English);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
        ui::Settings().setLanguage(LanguageChoice::German);
        UseInterfaceLanguage();
        QCOMPARE(i18n::language(), i18n::Language::German);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Abbrechen");
    }

    void theMenuBarSpeaksEnglish() {
        windows.reset();
        ui::Settings().setLanguage(LanguageChoice::English);
        UseInterfaceLanguage(); // as the program starts
        windows = std::make_unique<Windows>();
        QCOMPARE(titles(Form1->MainMenu->actions()),
                 (QStringList{"&File", "&Practice", "&View", "&Help"}));
        QCOMPARE(titles(Form1->FileMenu->actions()),
                 (QStringList{"&Open…", "&Save…", "&Title and task…", "", "&Print…",
                              "Save as P&DF…", "&Class set…", "", "&Quit"}));
        QCOMPARE(titles(Form1->PracticeMenu->actions()),
                 (QStringList{"Practice &mode: do it yourself", "&Check", "Show &solution",
                              "&Hint", "", "&Demonstrate", "Pla&y"}));
        QCOMPARE(titles(Form1->ViewMenu->actions()),
                 (QStringList{"Zoom &in", "Zoom &out", "&Actual size", "", "Pr&esentation view", "",
                              "&High contrast", "&Sprache / Language"}));
        QCOMPARE(titles(Form1->ComboBox5->actions()),
                 (QStringList{"&Deutsch", "&English", "&System language"}));
        QCOMPARE(titles(Form1->HelpMenu->actions()), (QStringList{"&Help"}));
    }
};

QTEST_MAIN(LanguageTest)
#include "test_language.moc"
