#include "gui_support.h"

#include "app/windows.h"
#include "platform/ansi.h"

#include <QApplication>
#include <QTest>

namespace testing {

Windows::Windows() {
    ui::setMessageBoxObserver([this](const QString& caption, const QString& text, bool error) {
        messages_.push_back({caption, text, error});
    });
    windows_ = std::make_unique<WindowSet>();
}

Windows::~Windows() {
    windows_.reset();
    ui::setMessageBoxObserver({});
}

std::vector<ShownMessage> Windows::takeMessages() {
    std::vector<ShownMessage> taken;
    taken.swap(messages_);
    return taken;
}

QStringList cellTexts(const ui::CellBoard* board) {
    return board->property("cellTexts").toStringList();
}

QStringList cellTexts(const ui::CellBoard* board, int first, int count) {
    return cellTexts(board).mid(first, count);
}

QList<bool> enabledFlags(std::initializer_list<const QWidget*> controls) {
    QList<bool> flags;
    for (const QWidget* control : controls)
        flags << control->isEnabled();
    return flags;
}

void typeInto(QWidget* control, const QString& text) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(control, Qt::Key_Delete);
    QTest::keyClicks(control, text);
}

void runMainStages() {
    Form1->BitBtn2->click();
    Form1->BitBtn6->click();
    Form1->Button1->click();
    Form1->Button2->click();
}

QString conversionMessage(const QString& text) {
    return QStringLiteral("'%1' ist kein g\u00fcltiger Integerwert.").arg(text);
}

} // namespace testing

std::string ansi(const char* utf8) {
    return ui::toAnsi(QString::fromUtf8(utf8));
}
