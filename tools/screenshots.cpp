// Renders the main window and the transposition window to PNG files, after a
// complete run of every stage on the start values.
//   vic-screenshots [output folder] [--no-run] [--scale FACTOR]
// --scale renders as on a screen with that scale factor (1.5, 2, ...): the
// pictures then have that many device pixels per layout pixel. It sets
// QT_SCALE_FACTOR, which may be given in the environment instead.
#include "main_window/Unit1.h"
#include "support/stage_walk.h"
#include "support/window_harness.h"
#include "transposition_window/Unit2.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <cstring>

namespace {

bool save(QWidget* window, const QString& path) {
    window->show();
    QApplication::processEvents();
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

// Takes --scale FACTOR out of the arguments into QT_SCALE_FACTOR; Qt reads it
// when the application object is created.
void takeScaleOption(int& argc, char* argv[]) {
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            qputenv("QT_SCALE_FACTOR", argv[++i]);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
}

} // namespace

int main(int argc, char* argv[]) {
    takeScaleOption(argc, argv);
    UseExactScreenScaling();
    QApplication qtApplication(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool run = !arguments.removeAll(QStringLiteral("--no-run"));
    const QString folder = arguments.value(0, QStringLiteral("screenshots"));
    QDir().mkpath(folder);

    // No box may wait for an answer here; a stage's message is printed instead.
    support::WindowHarness windows(support::WindowHarness::Boxes::Print);
    Form1->show();
    if (run)
        support::runEncryption();

    const bool ok = save(Form1, folder + QStringLiteral("/main-window.png")) &&
                    save(Form2, folder + QStringLiteral("/transposition-window.png"));
    return ok ? 0 : 1;
}
