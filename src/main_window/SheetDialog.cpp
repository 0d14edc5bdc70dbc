#include "SheetDialog.h"

#include "main_window/DialogButtons.h"
#include "platform/application/texts.h"
#include "runtime/limits.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>

TSheetDialog::TSheetDialog(QWidget* parent, const QString& caption, const QString& title,
                           const QString& task)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SheetDialog"));
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);

    auto* choice = new QGroupBox(ui::tr("Blatt"), this);
    choice->setObjectName(QStringLiteral("GroupBox1"));
    auto* choiceLayout = new QVBoxLayout(choice);
    RadioButton1 =
        new QRadioButton(ui::tr("Aufgabenblatt: Schlüsselmaterial und leere Tabellen"), choice);
    RadioButton1->setObjectName(QStringLiteral("RadioButton1"));
    RadioButton2 = new QRadioButton(ui::tr("Lösungsblatt: jeder Wert des Durchlaufs"), choice);
    RadioButton2->setObjectName(QStringLiteral("RadioButton2"));
    RadioButton1->setChecked(true);
    CheckBox1 = new QCheckBox(ui::tr("&Merkblatt mit den Regeln beilegen"), choice);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    CheckBox1->setChecked(true);
    choiceLayout->addWidget(RadioButton1);
    choiceLayout->addWidget(CheckBox1);
    choiceLayout->addWidget(RadioButton2);
    // The Merkblatt belongs to the task sheet.
    connect(RadioButton1, &QRadioButton::toggled, CheckBox1, &QCheckBox::setEnabled);
    layout->addWidget(choice);

    auto* form = new QFormLayout;
    Edit1 = new QLineEdit(title, this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMaxLength(rtl::FieldCharacters);
    Memo1 = new QPlainTextEdit(task, this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setTabChangesFocus(true);
    Memo1->setMinimumSize(420, 90);
    form->addRow(ui::tr("&Titel:"), Edit1);
    form->addRow(ui::tr("&Aufgabe:"), Memo1);
    layout->addLayout(form);

    addOkCancel(*this, *layout);
}

worksheet::Sheet TSheetDialog::sheet() const {
    return RadioButton2->isChecked() ? worksheet::Sheet::Solution : worksheet::Sheet::Task;
}

void TSheetDialog::setSheet(worksheet::Sheet sheet) {
    (sheet == worksheet::Sheet::Solution ? RadioButton2 : RadioButton1)->setChecked(true);
}

worksheet::SheetOptions TSheetDialog::options() const {
    return {.rules = CheckBox1->isChecked()};
}

QString TSheetDialog::title() const {
    return Edit1->text();
}

QString TSheetDialog::task() const {
    return Memo1->toPlainText();
}
