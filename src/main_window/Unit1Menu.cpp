// The main window's menu bar: "Datei", "Übung", "Ansicht" and "Hilfe". Its commands
// are the window's own: an entry presses the button of the strip that carries the
// same command, or triggers the window's action (zoom, help), so that each command
// has one handler and one shortcut.
#include "main_window/Unit1.h"

#include "runtime/translate.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

using namespace ui;

namespace {

// A menu entry that presses `button`; the button's shortcut shows beside the entry but
// stays the button's, so that the key is not claimed twice.
QAction* pressing(QMenu* menu, const char* name, const QString& text, QAbstractButton* button) {
    QString shown = text;
    if (!button->shortcut().isEmpty())
        shown += QLatin1Char('\t') + button->shortcut().toString(QKeySequence::NativeText);
    QAction* action = menu->addAction(shown);
    action->setObjectName(QLatin1String(name));
    QObject::connect(action, &QAction::triggered, button, &QAbstractButton::click);
    // The entry is available when its button is.
    QObject::connect(menu, &QMenu::aboutToShow, action,
                     [action, button] { action->setEnabled(button->isEnabled()); });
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

} // namespace

void TForm1::buildMenuBar() {
    MainMenu = new QMenuBar;
    MainMenu->setObjectName(QStringLiteral("MainMenu"));

    FileMenu = MainMenu->addMenu(QStringLiteral("&Datei"));
    FileMenu->setObjectName(QStringLiteral("FileMenu"));
    pressing(FileMenu, "FileOpenAction", QStringLiteral("Ö&ffnen…"), BitBtn13);
    pressing(FileMenu, "FileSaveAction", QStringLiteral("&Speichern…"), BitBtn12);
    FileMenu->addSeparator();
    pressing(FileMenu, "FilePrintAction", QStringLiteral("&Drucken…"), BitBtn14);
    pressing(FileMenu, "FilePdfAction", QStringLiteral("Als &PDF speichern…"), BitBtn15);
    FileMenu->addSeparator();
    pressing(FileMenu, "FileCloseAction", QStringLiteral("&Beenden"), BitBtn1);

    PracticeMenu = MainMenu->addMenu(QStringLiteral("Ü&bung"));
    PracticeMenu->setObjectName(QStringLiteral("PracticeMenu"));
    QAction* mode = PracticeMenu->addAction(QStringLiteral("Ü&bungsmodus: selbst rechnen"));
    mode->setObjectName(QStringLiteral("PracticeModeAction"));
    mode->setCheckable(true);
    connect(PracticeMenu, &QMenu::aboutToShow, mode,
            [this, mode] { mode->setChecked(CheckBox2->isChecked()); });
    connect(mode, &QAction::triggered, CheckBox2, &QAbstractButton::click);
    pressing(PracticeMenu, "PracticeCheckAction", QStringLiteral("&Prüfen"), BitBtn10);
    pressing(PracticeMenu, "PracticeSolveAction", QStringLiteral("&Lösung zeigen"), BitBtn11);
    pressing(PracticeMenu, "PracticeHintAction", QString::fromUtf8(i18n::tr("&Tipp")), BitBtn16);

    ViewMenu = MainMenu->addMenu(QStringLiteral("&Ansicht"));
    ViewMenu->setObjectName(QStringLiteral("ViewMenu"));
    windowAction(ViewMenu, *this, "ZoomInAction", QStringLiteral("&Vergrößern"));
    windowAction(ViewMenu, *this, "ZoomOutAction", QStringLiteral("Ver&kleinern"));
    windowAction(ViewMenu, *this, "ZoomDesignAction", QStringLiteral("&Originalgröße"));

    HelpMenu = MainMenu->addMenu(QStringLiteral("&Hilfe"));
    HelpMenu->setObjectName(QStringLiteral("HelpMenu"));
    windowAction(HelpMenu, *this, "HelpAction", QStringLiteral("&Hilfe"));

    setMenuBar(MainMenu);
}
