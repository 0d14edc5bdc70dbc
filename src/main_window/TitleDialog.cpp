#include "TitleDialog.h"

#include "main_window/DialogButtons.h"
#include "platform/application/texts.h"
#include "runtime/limits.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TTitleDialog::TTitleDialog(QWidget* parent, const QString& title, const QString& task)
    : QDialog(parent) {
    setObjectName(QStringLiteral("TitleDialog"));
    setWindowTitle(ui::tr("Titel und Aufgabe"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    Edit10 = new QLineEdit(title, this);
    Edit10->setObjectName(QStringLiteral("Edit10"));
    Edit10->setMaxLength(rtl::FieldCharacters);
    Edit10->setAccessibleName(ui::tr("Titel"));
    Edit11 = new QPlainTextEdit(task, this);
    Edit11->setObjectName(QStringLiteral("Edit11"));
    Edit11->setAccessibleName(ui::tr("Aufgabe"));
    Edit11->setTabChangesFocus(true);
    Edit11->setMinimumSize(460, 120);
    form->addRow(ui::tr("&Titel:"), Edit10);
    form->addRow(ui::tr("&Aufgabe:"), Edit11);
    layout->addLayout(form);
    addOkCancel(*this, *layout);
}

QString TTitleDialog::title() const {
    return Edit10->text();
}

QString TTitleDialog::task() const {
    return Edit11->toPlainText();
}
