/*
 * Builds the program's windows and runs them from start to exit. RunProgram sets the language
 * first, then constructs a WindowSet, whose constructor applies the stored contrast and creates
 * Form1 at once, while the other forms are handed over as builders to run later. Whatever needs
 * the finished windows, such as the icons and the start file, is queued with AfterStartup before
 * Run starts. The windows share state through the global Form1 and through the language held by
 * i18n.
 */
#include "windows.h"

#include "blank_window/Unit4.h"
#include "decoding_window/Unit3.h"
#include "main_window/Unit1.h"
#include "platform/application/settings.h"
#include "platform/look/contrast.h"
#include "platform/look/icon_files.h"
#include "transposition_window/Unit2.h"

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QTranslator>

void UseExactScreenScaling() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

QIcon ProgramIcon() {
    static const QIcon icon = [] {
        std::vector<std::pair<QSize, QString>> pictures;
        for (const int side : {16, 32, 48, 64, 128, 256})
            pictures.emplace_back(QSize(side, side),
                                  QStringLiteral(":/icons/vic-code-%1.png").arg(side));
        return ui::iconFromFiles(std::move(pictures));
    }();
    return icon;
}

void LoadQtTranslations() {
    // The translator is a child of the application object and dies with it; the QPointer then
    // turns null, so a later application loads its own.
    static QPointer<QTranslator> qtbase;
    const bool german = i18n::language() == i18n::Language::German;
    if (!german && qtbase != nullptr)
        delete qtbase; // removes it from the application
    // A second call in German stops here, so the translator is not installed twice.
    if (!german || qtbase != nullptr)
        return;
    qtbase = new QTranslator(QCoreApplication::instance());
    if (qtbase->load(QStringLiteral("qtbase_de"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtbase);
}

void SetInterfaceLanguage(std::optional<i18n::Language> chosen) {
    if (chosen)
        i18n::setLanguage(*chosen);
    else
        i18n::setLanguage(ui::Settings().language());
}

void UseInterfaceLanguage(std::optional<i18n::Language> chosen) {
    SetInterfaceLanguage(chosen);
    // Must come second: it reads the language just set to decide between loading and removing.
    LoadQtTranslations();
}

void UseStoredLook() {
    ui::setHighContrast(ui::Settings().highContrast());
}

// Once every window is built (opening may show the decoding window) and the event
// loop runs.
void OpenAtStart(const QString& path) {
    // The timer is bound to Form1, so the opening is dropped if that window is destroyed first.
    ui::Application::AfterStartup(
        [path] { QTimer::singleShot(0, Form1, [path] { Form1->OpenFile(path); }); });
}

void CreateWindows(ui::Application& application,
                   const std::function<void(const char* name)>& created) {
    // Holds its own copy of `created`, because the deferred builders run after this function has
    // returned and its reference may be gone.
    const auto report = [created](const char* name) {
        if (created)
            created(name);
    };
    UseStoredLook();
    application.CreateForm(Form1);
    // A window system takes the icon's pictures as the window is made: set at once,
    // they would be decoded before the first frame.
    ui::Application::AfterStartup([] { Form1->setWindowIcon(ProgramIcon()); });
    report("Form1");
    // The builders for Form2 and Form3 dereference Form1, so it has to be created before them.
    application.DeferForm(Form2, [report] {
        auto* form = new TForm2(*Form1);
        form->setWindowIcon(ProgramIcon());
        report("Form2");
        return form;
    });
    application.DeferForm(Form3, [report] {
        auto* form = new TForm3(*Form1);
        report("Form3");
        return form;
    });
    application.DeferForm(Form4, [report] {
        auto* form = new TForm4;
        report("Form4");
        return form;
    });
}

WindowSet::WindowSet()
    : application_(std::make_unique<ui::Application>(QString::fromLatin1(ApplicationTitle))) {
    CreateWindows(*application_);
}

WindowSet::~WindowSet() {
    // Form1 is cleared only after the application object is gone, so it keeps its value during the
    // teardown.
    application_.reset(); // clears Form2, Form3 and Form4 as well
    Form1 = nullptr;
}

int RunProgram(const QString& startFile, std::optional<i18n::Language> language) {
    // Ties the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("vic-code"));
    // Has to precede the WindowSet, since forms translate their captions while they are being
    // constructed.
    UseInterfaceLanguage(language);
    WindowSet windows;
    ui::Application::AfterStartup([] { QApplication::setWindowIcon(ProgramIcon()); });
    if (!startFile.isEmpty())
        OpenAtStart(startFile);
    return windows.application().Run();
}
