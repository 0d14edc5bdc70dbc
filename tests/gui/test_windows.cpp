// The window set as the program creates it.
#include "gui_support.h"

#include <QTest>

using namespace testing;

class WindowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> windows;

private slots:
    void init() { windows = std::make_unique<Windows>(); }
    void cleanup() { windows.reset(); }

    void createsFourNamedWindowsInOrder() {
        QCOMPARE(Form1->objectName(), QStringLiteral("Form1"));
        QCOMPARE(Form2->objectName(), QStringLiteral("Form2"));
        QCOMPARE(Form3->objectName(), QStringLiteral("Form3"));
        QCOMPARE(Form4->objectName(), QStringLiteral("Form4"));
    }

    void boardsHaveTheirCellCounts() {
        QCOMPARE(Form1->TextBoard->count(), 625);
        QCOMPARE(cellTexts(Form1->TextBoard).size(), 625);
        QCOMPARE(Form2->TranspositionGrid->count(), 2500);
        QCOMPARE(Form1->TextBoard->objectName(), QStringLiteral("TextBoard"));
    }
};

QTEST_MAIN(WindowsTest)
#include "test_windows.moc"
