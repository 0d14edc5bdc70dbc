/*
 * Builds the form for a class set and turns the state of its controls into the values the caller
 * asks for. The constructor creates the controls, sets the defaults and then connects the signals;
 * the const methods read the controls afresh at each call, so no second copy of the answers has to
 * be kept in step. Three pairs of radio buttons decide which input counts, and editing an input
 * can move the choice to it. OK accepts the dialog whatever the fields hold, so an empty seed,
 * folder or list of names reaches the caller as it is.
 */
#include "ClassSetDialog.h"

#include "classroom/students.h"
#include "common/class_set_files.h"
#include "common/warning.h"
#include "main_window/DialogButtons.h"
#include "platform/application/application.h"
#include "platform/application/texts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int DefaultCount = 30;

// Hands the control back with its own type, so that creating, naming and storing it fit in one
// expression.
template <class Control>
Control* named(Control* control, const char* name) {
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

QGroupBox* groupBox(QWidget* parent, const char* name, const QString& caption) {
    return named(new QGroupBox(caption, parent), name);
}

// A caption whose access key moves to the control.
QLabel* captionOf(const QString& text, QWidget* control) {
    // The control must already have its parent, which the label shares. QFormLayout sets a buddy
    // by itself for a row whose field is a widget; the rows made by besides are layouts, so their
    // captions need this.
    auto* label = new QLabel(text, control->parentWidget());
    label->setBuddy(control);
    return label;
}

// A line edit with a button beside it.
QHBoxLayout* besides(QWidget* edit, QWidget* button) {
    // The row has no parent until it is added to a form, which then owns it. The stretch of 1
    // gives spare width to the edit and leaves the button at its own size.
    auto* row = new QHBoxLayout;
    row->addWidget(edit, 1);
    row->addWidget(button);
    return row;
}

} // namespace

TClassSetDialog::TClassSetDialog(QWidget* parent, classroom::Kind kind, const QString& seed,
                                 const QString& folder)
    : QDialog(parent) {
    setObjectName(QStringLiteral("ClassSetDialog"));
    setWindowTitle(ui::tr("Klassensatz"));
    auto* layout = new QVBoxLayout(this);

    auto* students = groupBox(this, "GroupBox1", ui::tr("Schüler"));
    auto* studentsLayout = new QGridLayout(students);
    // Qt makes radio buttons with the same parent exclusive. Each pair therefore has its own group
    // box as parent; with the dialog as parent, all six would exclude one another.
    RadioButton1 = named(new QRadioButton(ui::tr("A&nzahl:"), students), "RadioButton1");
    SpinBox1 = named(new QSpinBox(students), "SpinBox1");
    SpinBox1->setRange(1, static_cast<int>(classroom::MostStudents));
    SpinBox1->setValue(DefaultCount);
    SpinBox1->setAccessibleName(ui::tr("Anzahl der Schüler"));
    RadioButton2 =
        named(new QRadioButton(ui::tr("Na&men, einer je Zeile:"), students), "RadioButton2");
    Memo1 = named(new QPlainTextEdit(students), "Memo1");
    Memo1->setAccessibleName(ui::tr("Namen der Schüler"));
    // Without this the Tab key would type a tab into the names and not move on to the next
    // control.
    Memo1->setTabChangesFocus(true);
    Memo1->setMinimumSize(320, 90);
    Button1 = named(new QPushButton(ui::tr("Namen aus &Datei…"), students), "Button1");
    RadioButton1->setChecked(true);
    studentsLayout->addWidget(RadioButton1, 0, 0);
    studentsLayout->addWidget(SpinBox1, 0, 1, Qt::AlignLeft);
    studentsLayout->addWidget(RadioButton2, 1, 0, Qt::AlignTop);
    studentsLayout->addWidget(Memo1, 1, 1);
    studentsLayout->addWidget(Button1, 2, 1, Qt::AlignLeft);
    layout->addWidget(students);

    auto* task = groupBox(this, "GroupBox2", ui::tr("Aufgabe"));
    auto* taskLayout = new QHBoxLayout(task);
    // The caller's kind decides which of these two starts checked; the user can still change it.
    RadioButton3 = named(new QRadioButton(ui::tr("&Verschlüsseln"), task), "RadioButton3");
    RadioButton4 = named(new QRadioButton(ui::tr("&Entschlüsseln: jeder bekommt die Nachricht "
                                                 "seines eigenen Textes"),
                                          task),
                         "RadioButton4");
    (kind == classroom::Kind::Decoding ? RadioButton4 : RadioButton3)->setChecked(true);
    taskLayout->addWidget(RadioButton3);
    taskLayout->addWidget(RadioButton4);
    taskLayout->addStretch();
    layout->addWidget(task);

    auto* drawn = groupBox(this, "GroupBox3", ui::tr("Für jeden Schüler gezogen"));
    auto* drawnLayout = new QFormLayout(drawn);
    drawnLayout->addRow(
        named(new QLabel(ui::tr("Datum und Zufallszahl immer, außerdem:"), drawn), "Label1"));
    auto* varied = new QHBoxLayout;
    // These three start unchecked and the box below starts at its first entry, so by default just
    // the date and the random number are drawn.
    CheckBox1 = named(new QCheckBox(ui::tr("&Keyword"), drawn), "CheckBox1");
    CheckBox2 = named(new QCheckBox(ui::tr("Kenn&satz"), drawn), "CheckBox2");
    CheckBox3 = named(new QCheckBox(ui::tr("&Text"), drawn), "CheckBox3");
    varied->addWidget(CheckBox1);
    varied->addWidget(CheckBox2);
    varied->addWidget(CheckBox3);
    varied->addStretch();
    drawnLayout->addRow(varied);
    ComboBox1 = named(new QComboBox(drawn), "ComboBox1");
    // The order is tied to the array in variation(), which turns the index into a
    // classroom::Blanks value. A new or moved entry has to change in both places.
    ComboBox1->addItems({ui::tr("beibehalten"), ui::tr("für jeden Schüler ziehen"),
                         ui::tr("automatisch berechnen")});
    drawnLayout->addRow(ui::tr("&Fehlstellen:"), ComboBox1);
    RadioButton5 = named(new QRadioButton(ui::tr("eingebaute &Listen"), drawn), "RadioButton5");
    RadioButton6 =
        named(new QRadioButton(ui::tr("eigene Listen im &Ordner:"), drawn), "RadioButton6");
    // Makes listsFolder() return an empty text until the user picks a folder of their own.
    RadioButton5->setChecked(true);
    Edit1 = named(new QLineEdit(drawn), "Edit1");
    Edit1->setAccessibleName(ui::tr("Ordner der eigenen Listen"));
    Edit1->setToolTip(ui::tr("Ein Ordner mit keywords.txt, phrases.txt und texts.txt, je ein "
                             "Eintrag je Zeile; eine Datei, die fehlt, wird durch die eingebaute "
                             "Liste ersetzt."));
    Button2 = named(new QPushButton(ui::tr("Wählen…"), drawn), "Button2");
    drawnLayout->addRow(RadioButton5);
    drawnLayout->addRow(RadioButton6, besides(Edit1, Button2));
    layout->addWidget(drawn);

    auto* set = groupBox(this, "GroupBox4", ui::tr("Klassensatz"));
    auto* setLayout = new QFormLayout(set);
    Edit2 = named(new QLineEdit(seed, set), "Edit2");
    Edit2->setAccessibleName(ui::tr("Startwert"));
    Edit2->setToolTip(ui::tr("Derselbe Startwert macht denselben Klassensatz wieder, Datei für "
                             "Datei. Er steht auf jedem Blatt."));
    Button3 = named(new QPushButton(ui::tr("&Neu"), set), "Button3");
    setLayout->addRow(captionOf(ui::tr("Start&wert:"), Edit2), besides(Edit2, Button3));
    CheckBox4 =
        named(new QCheckBox(ui::tr("Merk&blatt mit den Regeln zu jedem Aufgabenblatt"), set),
              "CheckBox4");
    CheckBox4->setChecked(true);
    setLayout->addRow(CheckBox4);
    Edit3 = named(new QLineEdit(folder, set), "Edit3");
    Edit3->setAccessibleName(ui::tr("Zielordner"));
    Edit3->setMinimumWidth(360);
    Button4 = named(new QPushButton(ui::tr("Wä&hlen…"), set), "Button4");
    setLayout->addRow(captionOf(ui::tr("&Zielordner:"), Edit3), besides(Edit3, Button4));
    setLayout->addRow(named(new QLabel(ui::tr("Dorthin kommen je Schüler eine Übungsdatei, "
                                              "Aufgaben.pdf, Loesungen.pdf und Uebersicht.pdf."),
                                       set),
                            "Label2"));
    layout->addWidget(set);

    // Only the caption changes. The button keeps its accept role, so the connections made in
    // addOkCancel still hold.
    addOkCancel(*this, *layout)->button(QDialogButtonBox::Ok)->setText(ui::tr("Erstellen"));

    // The signals are connected after the defaults are set, so that filling the controls above
    // does not move a radio button.
    ui::bind(Button1, &QPushButton::clicked, this, &TClassSetDialog::Button1Click);
    connect(Button2, &QPushButton::clicked, this,
            [this] { chooseFolder(Edit1, ui::tr("Ordner der eigenen Listen")); });
    // Replaces the seed in the field, including one typed by hand; the old one is not kept.
    connect(Button3, &QPushButton::clicked, this,
            [this] { Edit2->setText(QString::number(common::freshSeed())); });
    connect(Button4, &QPushButton::clicked, this,
            [this] { chooseFolder(Edit3, ui::tr("Zielordner des Klassensatzes")); });
    // Typing names or a lists folder chooses them.
    connect(Memo1, &QPlainTextEdit::textChanged, this,
            [this] { RadioButton2->setChecked(!Memo1->toPlainText().trimmed().isEmpty()); });
    // Also runs when chooseFolder sets the text, so picking a folder with Button2 chooses the
    // user's own lists as well.
    connect(Edit1, &QLineEdit::textChanged, this,
            [this](const QString& text) { RadioButton6->setChecked(!text.isEmpty()); });
    // Comes when the number really changes. A user who has chosen the names and then changes the
    // count from 30 to 25 is back at the count.
    connect(SpinBox1, &QSpinBox::valueChanged, this, [this] { RadioButton1->setChecked(true); });
}

std::vector<std::string> TClassSetDialog::students() const {
    // The spin box starts at 1, so the cast never sees a negative number. Names typed earlier stay
    // in Memo1 but are ignored while the count is chosen.
    if (RadioButton1->isChecked())
        return classroom::numberedStudents(static_cast<std::size_t>(SpinBox1->value()));
    return classroom::namesOf(Memo1->toPlainText().toStdString());
}

classroom::Kind TClassSetDialog::kind() const {
    // One button is enough to ask, because the pair is exclusive and one of the two was checked at
    // the start.
    return RadioButton4->isChecked() ? classroom::Kind::Decoding : classroom::Kind::Encryption;
}

classroom::Variation TClassSetDialog::variation() const {
    // In the order of ComboBox1's entries: index 1, "für jeden Schüler ziehen", gives Drawn. Qt
    // reports -1 when nothing is selected; the clamp turns that into 0, Kept, and keeps the index
    // inside the array.
    constexpr classroom::Blanks blanks[] = {classroom::Blanks::Kept, classroom::Blanks::Drawn,
                                            classroom::Blanks::Automatic};
    return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked(),
            blanks[std::clamp(ComboBox1->currentIndex(), 0, 2)]};
}

QString TClassSetDialog::listsFolder() const {
    // A folder left in Edit1 has no effect once the built-in lists are chosen again.
    return RadioButton6->isChecked() ? Edit1->text() : QString();
}

QString TClassSetDialog::seed() const {
    // Spaces around a pasted seed are dropped, so they do not become part of it.
    return Edit2->text().trimmed();
}

bool TClassSetDialog::rules() const {
    return CheckBox4->isChecked();
}

QString TClassSetDialog::folder() const {
    return Edit3->text().trimmed();
}

// "Namen aus Datei…": the names of a text file, one a line, into the list.
void TClassSetDialog::Button1Click() {
    QFileDialog dialog(this, ui::tr("Namen aus Datei"), QString(),
                       ui::tr("Textdateien (*.txt);;Alle Dateien (*)"));
    dialog.setObjectName(QStringLiteral("NamesDialog"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Cancelling leaves the list as it was. The check for an empty selection has to come before
    // constFirst, which needs at least one element.
    if (!ui::ExecDialog(dialog) || dialog.selectedFiles().isEmpty())
        return;
    // Either the names or a message saying why there are none; after a message the names already
    // in the dialog stay.
    auto names = common::namesFrom(dialog.selectedFiles().constFirst());
    if (const QString* problem = std::get_if<QString>(&names)) {
        common::warn(*problem);
        return;
    }
    QStringList lines;
    for (const std::string& name : std::get<std::vector<std::string>>(names))
        lines << QString::fromStdString(name);
    // Replaces the whole list and does not add to it. Setting the text emits textChanged, which
    // checks RadioButton2 when there is at least one name, so students() then reads this list.
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}

// Serves both the lists folder and the target folder. The dialog opens at the folder already in
// the edit, and the edit changes only when a folder is confirmed. For Edit1 the new text also
// moves the choice to RadioButton6, through the connection in the constructor.
void TClassSetDialog::chooseFolder(QLineEdit* edit, const QString& caption) {
    QFileDialog dialog(this, caption, edit->text());
    dialog.setObjectName(QStringLiteral("FolderDialog"));
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    if (ui::ExecDialog(dialog) && !dialog.selectedFiles().isEmpty())
        edit->setText(dialog.selectedFiles().constFirst());
}
