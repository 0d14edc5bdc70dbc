// "Klassensatz": what a class set is made of. The students (a count or a list of
// names), the kind of task, what is drawn for each student besides the date and the
// random number, the word lists, the seed, the Merkblatt and the folder the files go
// into. The dialog only asks; the main window makes and writes the set.
#pragma once

#include "classroom/class_set.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TClassSetDialog : public QDialog {
    Q_OBJECT
public:
    TClassSetDialog(QWidget* parent, classroom::Kind kind, const QString& seed,
                    const QString& folder);

    // The names of the list, or "Schüler 1" … for a count.
    [[nodiscard]] std::vector<std::string> students() const;
    [[nodiscard]] classroom::Kind kind() const;
    [[nodiscard]] classroom::Variation variation() const;
    // The folder of the teacher's own lists; empty for the built-in ones.
    [[nodiscard]] QString listsFolder() const;
    [[nodiscard]] QString seed() const;
    [[nodiscard]] bool rules() const;
    [[nodiscard]] QString folder() const;

    // "Schüler"
    QRadioButton* RadioButton1; // a count
    QSpinBox* SpinBox1;
    QRadioButton* RadioButton2; // a list of names
    QPlainTextEdit* Memo1;      // the names, one a line
    QPushButton* Button1;       // "Namen aus Datei…"
    // "Aufgabe"
    QRadioButton* RadioButton3; // "Verschlüsseln"
    QRadioButton* RadioButton4; // "Entschlüsseln"
    // "Für jeden Schüler gezogen"
    QCheckBox* CheckBox1;       // the keyword
    QCheckBox* CheckBox2;       // the key phrase
    QCheckBox* CheckBox3;       // the text
    QComboBox* ComboBox1;       // the blank positions: kept, drawn, automatic
    QRadioButton* RadioButton5; // the built-in lists
    QRadioButton* RadioButton6; // the teacher's own
    QLineEdit* Edit1;           // their folder
    QPushButton* Button2;       // "Wählen…"
    // The set
    QLineEdit* Edit2;     // the seed
    QPushButton* Button3; // "Neuer Startwert"
    QCheckBox* CheckBox4; // "Merkblatt beilegen"
    QLineEdit* Edit3;     // the folder the files go into
    QPushButton* Button4; // "Wählen…"

private:
    void Button1Click();
    void chooseFolder(QLineEdit* edit, const QString& caption);
};
