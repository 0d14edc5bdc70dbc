// The program's window set, created in order: the main window first.
#pragma once

#include "platform/application/application.h"
#include "runtime/translate.h"

#include <QIcon>
#include <functional>
#include <memory>
#include <optional>

// The application's title, also the caption of the standard error box.
inline constexpr const char* ApplicationTitle = "VIC-Code";

// Lets the windows scale by the screen's exact factor (1.5 stays 1.5), so that
// the fixed layout grows as a whole. Call before the QApplication is created.
void UseExactScreenScaling();

// The program's icon in the sizes of the desktop themes, built into the program.
// One icon for the whole program: each size is decoded once, when first drawn.
[[nodiscard]] QIcon ProgramIcon();

// Loads Qt's German translations (context menus, file and print dialogs, standard
// buttons) into the application when the interface is German, and removes them when
// it is not: Qt's own texts are English. Call once the application object exists.
void LoadQtTranslations();

// Sets the interface language, `chosen` (vic-code --lang) or else the one that
// "Sprache / Language" keeps in the settings (the system's by default).
void SetInterfaceLanguage(std::optional<i18n::Language> chosen);

// Sets the interface language as SetInterfaceLanguage does and loads Qt's
// translations for it. Call once the application object exists: it sets the locale
// from the environment anew.
void UseInterfaceLanguage(std::optional<i18n::Language> chosen = std::nullopt);

// Shows the windows as the settings keep them: "Hoher Kontrast" on or off.
void UseStoredLook();

// Opens the exercise file in the main window once the event loop runs, as
// "Öffnen…" does; a file that is refused is told in the "Achtung" box.
void OpenAtStart(const QString& path);

// Creates Form1 and defers Form2, Form3 and Form4, in that order, until after the
// main window's first frame; the main window and the transposition window carry
// the program's icon, the main window from the end of the start-up. `created`, when given, is told
// each window's name as soon as that window exists (the benchmark's phases).
void CreateWindows(ui::Application& application,
                   const std::function<void(const char* name)>& created = {});

// The program's window set for as long as it lives: the application object with
// Form1 to Form4 created in order. On destruction the windows go and the global
// window references are cleared, so that a new set can follow (tests, benchmark).
class WindowSet {
public:
    WindowSet();
    ~WindowSet();
    WindowSet(const WindowSet&) = delete;
    WindowSet& operator=(const WindowSet&) = delete;

    [[nodiscard]] ui::Application& application() { return *application_; }

private:
    std::unique_ptr<ui::Application> application_;
};

// The program once its QApplication exists: sets the interface language (`language`, or
// else the setting's), ties the windows
// to the installed desktop entry and, once started, to its icon, creates the window set,
// opens `startFile` (when given) once every window is built, and runs until the main
// window has closed. Start-up work that needs every window is added before with
// ui::Application::AfterStartup.
int RunProgram(const QString& startFile = {},
               std::optional<i18n::Language> language = std::nullopt);
