// The small dialog before a sheet is printed or saved as PDF: which sheet, whether
// the task sheet ends with its Merkblatt, and the title and task the sheet carries
// (kept with the exercise for the next save).
#pragma once

#include "worksheet/worksheet.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;

class TSheetDialog : public QDialog {
    Q_OBJECT
public:
    TSheetDialog(QWidget* parent, const QString& caption, const QString& title,
                 const QString& task);

    [[nodiscard]] worksheet::Sheet sheet() const;
    void setSheet(worksheet::Sheet sheet);
    [[nodiscard]] worksheet::SheetOptions options() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString task() const;

    QRadioButton* RadioButton1; // "Aufgabenblatt"
    QRadioButton* RadioButton2; // "Lösungsblatt"
    QCheckBox* CheckBox1;       // "Merkblatt mit den Regeln beilegen", for the task sheet
    QLineEdit* Edit1;           // the title
    QPlainTextEdit* Memo1;      // the task
};
