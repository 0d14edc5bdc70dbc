// The main window's menu bar: "Datei", "Übung", "Ansicht" and "Hilfe". Its commands
// are the window's own: an entry presses the button of the strip that carries the
// same command, or triggers the window's action (zoom, help), so that each command
// has one handler and one shortcut. The commands the full strip has no room for
// ("Titel und Aufgabe…", "Klassensatz…") are the menu's alone.
#include "main_window/Unit1.h"

#include "platform/application/application.h"
#include "platform/application/settings.h"
#include "platform/application/texts.h"
#include "platform/look/contrast.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <tuple>

using namespace ui;

namespace {

// A menu entry that presses `button`; the key that presses it (`key`, else the button's
// shortcut) shows beside the entry but stays the button's or the window's, so that the
// key is not claimed twice.
QAction* pressing(QMenu* menu, const char* name, const QString& text, QAbstractButton* button,
                  const QKeySequence& key = {}) {
    QString shown = text;
    if (const QKeySequence told = key.isEmpty() ? button->shortcut() : key; !told.isEmpty())
        shown += QLatin1Char('\t') + told.toString(QKeySequence::NativeText);
    QAction* action = menu->addAction(shown);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, button, &QAbstractButton::click);
    // The entry is available when its button is.
    QObject::connect(menu, &QMenu::aboutToShow, action,
                     [action, button] { action->setEnabled(button->isEnabled()); });
    return action;
}

// A check box of the window as a menu entry that ticks it.
QAction* ticking(QMenu* menu, const char* name, const QString& text, QCheckBox* box) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    action->setCheckable(true);
    QObject::connect(menu, &QMenu::aboutToShow, action,
                     [action, box] { action->setChecked(box->isChecked()); });
    QObject::connect(action, &QAction::triggered, box, &QAbstractButton::click);
    return action;
}

// A command of the menu alone, named `name`.
QAction* command(QMenu* menu, const char* name, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setObjectName(QLatin1String(name));
    return action;
}

// The window's own action (named `name`) as a menu entry with its shortcut.
QAction* windowAction(QMenu* menu, QWidget& window, const char* name, const QString& text) {
    auto* action = window.findChild<QAction*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (action == nullptr)
        return nullptr;
    action->setText(text);
    menu->addAction(action);
    return action;
}

// Keeps the choice for the next start; says so when it changes the language shown.
void chooseLanguage(i18n::LanguageChoice choice) {
    Settings settings;
    if (settings.language() == choice)
        return;
    settings.setLanguage(choice);
    if (i18n::languageOf(choice) != i18n::language())
        MessageBox(QStringLiteral("Die Sprache wechselt beim nächsten Start. / The language "
                                  "changes at the next start."),
                   QStringLiteral("Sprache / Language"));
}

// "Sprache / Language": the setting of the interface language, in both languages so
// that it is found in either; each language is named in its own.
QMenu* languageMenu(QMenu* view) {
    QMenu* menu = view->addMenu(QStringLiteral("&Sprache / Language"));
    menu->setObjectName(QStringLiteral("ComboBox5"));
    auto* group = new QActionGroup(menu);
    const i18n::LanguageChoice stored = Settings().language();
    const std::array<std::tuple<const char*, QString, i18n::LanguageChoice>, 3> entries{{
        {"LanguageGermanAction", QStringLiteral("&Deutsch"), i18n::LanguageChoice::German},
        {"LanguageEnglishAction", QStringLiteral("&English"), i18n::LanguageChoice::English},
        {"LanguageSystemAction", ui::tr("&Systemsprache"), i18n::LanguageChoice::System},
    }};
    for (const auto& [name, text, choice] : entries) {
        QAction* action = menu->addAction(text);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setChecked(choice == stored);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, menu,
                         [choice] { guarded([choice] { chooseLanguage(choice); }); });
    }
    return menu;
}

// "Hoher Kontrast": every window at once, kept for the next start.
QAction* highContrastEntry(QMenu* view) {
    QAction* entry = view->addAction(ui::tr("&Hoher Kontrast"));
    entry->setObjectName(QStringLiteral("CheckBox4"));
    entry->setCheckable(true);
    entry->setChecked(highContrast());
    QObject::connect(entry, &QAction::toggled, view, [](bool on) {
        guarded([on] {
            setHighContrast(on);
            Settings().setHighContrast(on);
        });
    });
    return entry;
}

} // namespace

void TForm1::buildMenuBar() {
    MainMenu = new QMenuBar;
    MainMenu->setObjectName(QStringLiteral("MainMenu"));

    FileMenu = MainMenu->addMenu(ui::tr("&Datei"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    pressing(FileMenu, "FileOpenAction", ui::tr("Ö&ffnen…"), BitBtn13);
    pressing(FileMenu, "FileSaveAction", ui::tr("&Speichern…"), BitBtn12);
    TitleAction = command(FileMenu, "TitleAction", ui::tr("&Titel und Aufgabe…"));
    bind(TitleAction, &QAction::triggered, this, &TForm1::TitleActionClick);
    FileMenu->addSeparator();
    pressing(FileMenu, "FilePrintAction", ui::tr("&Drucken…"), BitBtn14);
    pressing(FileMenu, "FilePdfAction", ui::tr("Als &PDF speichern…"), BitBtn15);
    BitBtn19 = command(FileMenu, "BitBtn19", ui::tr("&Klassensatz…"));
    bind(BitBtn19, &QAction::triggered, this, &TForm1::BitBtn19Click);
    FileMenu->addSeparator();
    pressing(FileMenu, "FileCloseAction", ui::tr("&Beenden"), BitBtn1);

    PracticeMenu = MainMenu->addMenu(ui::tr("Ü&bung"));
    PracticeMenu->setObjectName(QStringLiteral("PracticeMenu"));
    ticking(PracticeMenu, "PracticeModeAction", ui::tr("Ü&bungsmodus: selbst rechnen"), CheckBox2);
    pressing(PracticeMenu, "PracticeCheckAction", ui::tr("&Prüfen"), BitBtn10, checkKeys().front());
    pressing(PracticeMenu, "PracticeSolveAction", ui::tr("&Lösung zeigen"), BitBtn11,
             solutionKeys().front());
    pressing(PracticeMenu, "PracticeHintAction", ui::tr("&Tipp"), BitBtn16);
    PracticeMenu->addSeparator();
    ticking(PracticeMenu, "PracticeDemoAction", ui::tr("&Vorführen"), CheckBox3);
    pressing(PracticeMenu, "PracticePlayAction", ui::tr("Ab&spielen"), BitBtn17);

    ViewMenu = MainMenu->addMenu(ui::tr("&Ansicht"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    windowAction(ViewMenu, *this, "ZoomInAction", ui::tr("&Vergrößern"));
    windowAction(ViewMenu, *this, "ZoomOutAction", ui::tr("Ver&kleinern"));
    windowAction(ViewMenu, *this, "ZoomDesignAction", ui::tr("&Originalgröße"));
    ViewMenu->addSeparator();
    pressing(ViewMenu, "ViewPresentationAction", ui::tr("&Präsentationsansicht"), BitBtn18);
    ViewMenu->addSeparator();
    CheckBox4 = highContrastEntry(ViewMenu);
    ComboBox5 = languageMenu(ViewMenu);

    HelpMenu = MainMenu->addMenu(ui::tr("&Hilfe"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    windowAction(HelpMenu, *this, "HelpAction", ui::tr("&Hilfe"));

    setMenuBar(MainMenu);
}
