#include "app/windows.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication qtApplication(argc, argv);
    ui::Application application(QString::fromLatin1(ApplicationTitle));
    CreateWindows(application);
    return application.Run();
}
