#include "app/windows.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    UseExactScreenScaling();
    QApplication qtApplication(argc, argv);
    // Ties the windows to the installed desktop entry and its icon.
    QApplication::setDesktopFileName(QStringLiteral("vic-code"));
    QApplication::setWindowIcon(ProgramIcon());
    WindowSet windows;
    return windows.application().Run();
}
