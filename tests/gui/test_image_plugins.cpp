// The program's pictures are PNG files and are read as PNG: the windows, their menu
// bar, their glyphs and icons and the group box frame come up and paint without a
// single image plugin of the system being loaded to be asked about a file.
#include "gui_support.h"

#include "app/windows.h"

#include <QFile>
#include <QMenuBar>
#include <QTest>

using namespace testing;

namespace {

// The image plugins this process has loaded, as the system maps them.
QStringList loadedImagePlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return {QStringLiteral("(no /proc/self/maps)")};
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n'))
        if (line.contains("/imageformats/")) {
            const QString path = QString::fromLocal8Bit(line.mid(line.indexOf('/')));
            if (!plugins.contains(path))
                plugins << path;
        }
    return plugins;
}

} // namespace

class ImagePluginsTest : public QObject {
    Q_OBJECT

private slots:
    void theWindowsPaintWithoutProbingImagePlugins() {
        Windows windows;
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2),
                                static_cast<QWidget*>(Form3), static_cast<QWidget*>(Form4)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
            QVERIFY(!window->grab().isNull());
        }
        QVERIFY(!ProgramIcon().pixmap(QSize(32, 32)).isNull());
        Form1->menuBar()->resize(40, Form1->menuBar()->height()); // shows its extension button
        QVERIFY(!Form1->menuBar()->grab().isNull());
        QCOMPARE(loadedImagePlugins(), QStringList());
    }
};

QTEST_MAIN(ImagePluginsTest)
#include "test_image_plugins.moc"
