// The classroom strip's left part: exercise files (ui::tr("Öffnen…"), ui::tr("Speichern…")),
// worksheets (ui::tr("Drucken…"), ui::tr("Als PDF speichern…")) and the built-in examples.
// Opening sets the controls as a user would; saving and the sheets take the
// controls as they stand.
#include "main_window/Unit1.h"

#include "cipher/groups.h"
#include "common/exercise_files.h"
#include "common/warning.h"
#include "decoding_window/Unit3.h"
#include "main_window/SheetDialog.h"
#include "main_window/TitleDialog.h"
#include "platform/application/application.h"
#include "platform/application/texts.h"
#include "platform/look/icon_files.h"
#include "transposition_window/Unit2.h"
#include "worksheet/worksheet.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStyle>

using namespace ui;

namespace {

const QString ExamplesFolder = QStringLiteral(":/examples");

// A year as the year spinner writes it: within its range, without leading zeros.
std::optional<int> spinnerYear(const QString& text, int minimum, int maximum) {
    bool number = false;
    const int year = text.toInt(&number);
    if (!number || year < minimum || year > maximum || QString::number(year) != text)
        return std::nullopt;
    return year;
}

// An agent number of one or two digits.
std::optional<int> agentNumberOf(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,2}$"));
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return text.toInt();
}

bool lettersOnly(const QString& text) {
    static const QRegularExpression letters(QStringLiteral("^[A-Za-z]*$"));
    return letters.match(text).hasMatch();
}

// The control's text as typed: what was typed before a stage cleaned it while the
// control shows the stage's text (the cleaned text also in groups of five).
QString asTyped(const QString& shown, const std::string& shownAnsi,
                const TForm1::TypedText& stage) {
    const bool cleaned = !stage.cleaned.empty() && (shownAnsi == stage.cleaned ||
                                                    shownAnsi == cipher::FiveGroups(stage.cleaned));
    return cleaned ? stage.typed : shown;
}

QString suggestedName(const exercise::Exercise& prepared, const QString& file) {
    if (!file.isEmpty())
        return QFileInfo(file).completeBaseName();
    const QString title = QString::fromStdString(prepared.title).simplified();
    return title.isEmpty() ? ui::tr("Übung") : title.left(60);
}

// What a file dialog asks: opening takes an existing file; saving adds the suffix
// to a name typed without one.
struct FileQuestion {
    const char* name;
    QString caption;
    QString start; // the folder, or the file suggested
    QString filter;
    QFileDialog::AcceptMode mode;
    QString suffix; // saving only
};

// The file the user chooses, or nothing when they cancel.
std::optional<QString> chosenFile(QWidget* parent, const FileQuestion& question) {
    QFileDialog dialog(parent, question.caption, question.start, question.filter);
    dialog.setObjectName(QString::fromLatin1(question.name));
    dialog.setAcceptMode(question.mode);
    if (question.mode == QFileDialog::AcceptOpen)
        dialog.setFileMode(QFileDialog::ExistingFile);
    else
        dialog.setDefaultSuffix(question.suffix);
    if (!ExecDialog(dialog) || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

void TForm1::buildClassroomStrip() {
    Panel2 = new Panel(this, "Panel2", {0, 867, 1425, 30});
    // A button of the strip with one of Qt's own glyphs.
    const auto button = [this](const char* name, int left, int width, const QString& caption,
                               const char* glyph, QStyle::StandardPixmap standard,
                               const QKeySequence& shortcut) {
        auto* made = new BitButton(Panel2, name, {left, 3, width, 24}, ButtonKind::Custom, caption);
        made->setIcon(styleGlyph(QString::fromLatin1(glyph), standard));
        made->setShortcut(shortcut);
        return made;
    };
    BitBtn13 = button("BitBtn13", 8, 96, ui::tr("Öffnen…"), "standardbutton-open",
                      QStyle::SP_DialogOpenButton, QKeySequence::Open);
    BitBtn12 = button("BitBtn12", 108, 106, ui::tr("Speichern…"), "standardbutton-save",
                      QStyle::SP_DialogSaveButton, QKeySequence::Save);
    BitBtn14 = button("BitBtn14", 218, 100, ui::tr("Drucken…"), "filecontents",
                      QStyle::SP_FileDialogContentsView, QKeySequence::Print);
    BitBtn15 =
        button("BitBtn15", 322, 146, ui::tr("Als PDF speichern…"), "file", QStyle::SP_FileIcon, {});
    // A drop-down list rather than a menu button: choosing an entry opens that example,
    // and the list shows ui::tr("Beispiele") again.
    ComboBox4 = new QComboBox(Panel2);
    ComboBox4->setObjectName(QStringLiteral("ComboBox4"));
    ComboBox4->setAccessibleName(ui::tr("Beispiele"));
    ComboBox4->setGeometry(472, 3, 100, 24);
    ComboBox4->setFont(windowFont());
    ComboBox4->setPlaceholderText(ui::tr("Beispiele"));
    QPalette palette = ComboBox4->palette(); // the caption in black: the list is there to use
    palette.setColor(QPalette::PlaceholderText, palette.color(QPalette::ButtonText));
    ComboBox4->setPalette(palette);
    ComboBox4->view()->setMinimumWidth(320);
    Label9 = new Label(Panel2, "Label9", QRect{580, 3, 120, 24}, {});
    Label9->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fillExampleList();
}

// One entry per built-in example, named by its title; none is chosen.
void TForm1::fillExampleList() {
    const QStringList files =
        QDir(ExamplesFolder)
            .entryList({QLatin1Char('*') + common::exerciseSuffix()}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        const QString path = ExamplesFolder + QLatin1Char('/') + file;
        auto read = common::readExerciseFile(path);
        const auto* example = std::get_if<exercise::Exercise>(&read);
        ComboBox4->addItem(
            example && !example->title.empty() ? QString::fromStdString(example->title) : file,
            path);
    }
    ComboBox4->setCurrentIndex(-1);
}

void TForm1::ComboBox4Select(int index) {
    const QString path = ComboBox4->itemData(index).toString();
    ComboBox4->setCurrentIndex(-1);
    if (!path.isEmpty())
        OpenExample(path);
}

// ---- Opening

// Where the file dialogs begin: beside the file opened or saved last.
QString TForm1::exerciseFolder() const {
    return ExerciseFile.isEmpty() ? QDir::homePath() : QFileInfo(ExerciseFile).absolutePath();
}

void TForm1::BitBtn13Click() {
    const auto path = chosenFile(this, {.name = "OpenDialog",
                                        .caption = ui::tr("Übungsdatei öffnen"),
                                        .start = exerciseFolder(),
                                        .filter = common::exerciseFileFilter(),
                                        .mode = QFileDialog::AcceptOpen,
                                        .suffix = {}});
    if (path)
        OpenFile(*path);
}

bool TForm1::OpenFile(const QString& path) {
    return openFrom(path, path);
}

void TForm1::OpenExample(const QString& resource) {
    openFrom(resource, QString());
}

// The exercise read from the path, remembered as the file given (empty for an example).
bool TForm1::openFrom(const QString& path, const QString& file) {
    auto read = common::readExerciseFile(path);
    if (const QString* refusal = std::get_if<QString>(&read)) {
        common::warn(*refusal);
        return false;
    }
    OpenExercise(std::get<exercise::Exercise>(read));
    ExerciseFile = file;
    showExerciseName(QFileInfo(path).fileName());
    return true;
}

// The state after the reset with nothing of an earlier run left in any window: the
// boards as created, no result, length or key, the transposition and decoding
// windows at their start, so that nothing stale stands beside the new key material
// or takes part in a stage (the blank positions computed from an old block, say).
void TForm1::startCleanExercise() {
    BitBtn3Click();
    for (const BoardAtCreation& created : BoardsAtCreation) {
        for (int slot = 0; slot < created.board->count(); ++slot) {
            const ui::Cell& cell = created.cells[static_cast<std::size_t>(slot)];
            created.board->setText(slot, cell.text);
            created.board->setColor(slot, cell.background);
            created.board->setFontColor(slot, cell.fontColor);
        }
    }
    for (ui::Label* length : {Label3, Label4, Label5})
        length->setCaption(QStringLiteral("??"));
    for (ui::Label* key : {Label6, Label8})
        key->setCaption(QStringLiteral("???"));
    Edit1->setText(QStringLiteral("???"));
    StatusBar1->setPanelText(1, {});
    for (ui::Edit* edit : {Edit4, Edit6})
        edit->clear();
    for (ui::Memo* memo : {Memo3, Memo4})
        memo->clear();
    BitBtn8->setText(ui::tr("Fünfer-Gruppen"));
    InputLength = 0;
    for (std::string* state : {&CleanText, &KeywordText, &CodeText, &EncodedCleanText, &CleanPhrase,
                               &KeywordLetters, &BoardSequence})
        state->clear();
    TypedInput = {};
    TypedPhrase = {};
    Form2->ResetToStart();
    Form3->StartAfresh();
}

// From a clean exercise, every control set as a user sets it: the boxes given their
// whole text, the spinners clicked to their positions (which writes their edits),
// the automatic blank positions ticked once the spinners stand.
void TForm1::OpenExercise(const exercise::Exercise& opened) {
    const exercise::KeyMaterial& key = opened.key;
    const cipher::KeyMaterial ansi = exercise::cipherKeyMaterial(key); // texts in code page 1252
    startCleanExercise();
    CheckBox1->setChecked(false);
    ComboBox1->setStr(ansi.keyword);
    UpDown1->stepTo(key.firstBlank);
    UpDown2->stepTo(key.secondBlank);
    RadioGroup1->setItemIndex(key.restOrder == cipher::RestOrder::Reversed ? 0 : 1);
    ComboBox3->setStr(ansi.phrase);
    UpDown3->stepTo(key.day);
    UpDown4->stepTo(key.month);
    UpDown5->stepTo(key.year);
    ComboBox2->setStr(ansi.random);
    if (key.agentNumber >= UpDown6->minimum() && key.agentNumber <= UpDown6->maximum())
        UpDown6->stepTo(key.agentNumber);
    else
        Edit5->setStr(ansi.agent);
    Memo1->setLines(QString::fromStdString(opened.plainText).split(QLatin1Char('\n')));
    if (key.automaticBlanks)
        CheckBox1->setChecked(true);
    Form3->Memo1->setLines(QString::fromStdString(opened.receivedMessage).split(QLatin1Char('\n')));
    if (opened.isDecodingTask())
        Form3->showInFront();
    Exercise = opened;
}

void TForm1::showExerciseName(const QString& name) {
    setWindowTitle(ui::tr("DER VIC-Code - Encoding - %1").arg(name));
    showExerciseTitle();
}

// The exercise's title beside the buttons, the task in its tooltip.
void TForm1::showExerciseTitle() {
    const QString title = QString::fromStdString(Exercise.title);
    const QString task = QString::fromStdString(Exercise.task);
    Label9->setText(Label9->fontMetrics().elidedText(title, Qt::ElideRight, Label9->width()));
    Label9->setToolTip(task.isEmpty() ? title : title + QStringLiteral("\n\n") + task);
}

// ---- Title and task

void TForm1::TitleActionClick() {
    TTitleDialog dialog(this, QString::fromStdString(Exercise.title),
                        QString::fromStdString(Exercise.task));
    if (!ExecDialog(dialog))
        return;
    Exercise.title = dialog.title().toStdString();
    Exercise.task = dialog.task().toStdString();
    showExerciseTitle();
}

// A new exercise starts without the last one's title and task, and without the name
// and the seed of a class set's file. The fields of the file opened last, unknown ones
// included, stay: they belong to the file.
void TForm1::forgetExercise() {
    Exercise.title.clear();
    Exercise.task.clear();
    Exercise.student.clear();
    Exercise.classSetSeed.clear();
    Exercise.dateNote.clear();
    showExerciseTitle();
}

// ---- Saving

// The exercise as the controls hold it now, with the title, the task and the
// unknown fields of the one opened last; or why the controls hold what no file takes.
std::variant<exercise::Exercise, QString> TForm1::CurrentExercise() const {
    exercise::Exercise current = Exercise;
    exercise::KeyMaterial& key = current.key;
    const QString keyword = ComboBox1->currentText();
    if (!lettersOnly(keyword))
        return ui::tr("Das Keyword \u201E%1\u201C enthält andere Zeichen als die "
                      "Buchstaben A bis Z.")
            .arg(keyword);
    const auto year = spinnerYear(Edit9->text(), UpDown5->minimum(), UpDown5->maximum());
    if (!year)
        return ui::tr("Das Jahr \u201E%1\u201C ist keine Zahl von %2 bis %3, wie sie "
                      "der Pfeil daneben schreibt.")
            .arg(Edit9->text(), QString::number(UpDown5->minimum()),
                 QString::number(UpDown5->maximum()));
    const auto agent = agentNumberOf(Edit5->text());
    if (!agent)
        return ui::tr("Die Agenten-Kennzahl \u201E%1\u201C ist keine ein- oder "
                      "zweistellige Zahl.")
            .arg(Edit5->text());
    key.keyword = keyword.toStdString();
    key.firstBlank = firstBlank();
    key.secondBlank = secondBlank();
    key.automaticBlanks = automaticBlanks();
    key.restOrder = restOrder();
    key.keyPhrase = asTyped(ComboBox3->currentText(), ComboBox3->str(), TypedPhrase).toStdString();
    key.day = UpDown3->position();
    key.month = UpDown4->position();
    key.year = *year;
    key.randomNumber = ComboBox2->currentText().toStdString();
    key.agentNumber = *agent;
    current.plainText = asTyped(Memo1->toPlainText(), Memo1->str(), TypedInput).toStdString();
    // The message the counter-check handed over is this run's own, not a received one.
    const std::string received = Form3->Memo1->str();
    const bool counterCheck = !Form2->FinishedMessage.empty() && received == Form2->FinishedMessage;
    current.receivedMessage =
        counterCheck ? std::string() : Form3->Memo1->toPlainText().toStdString();
    // What the file could not give back when opened again (a text too long, say).
    auto reread = exercise::parse(exercise::serialize(current));
    if (const auto* refusal = std::get_if<exercise::Refusal>(&reread))
        return QString::fromStdString(refusal->message);
    return current;
}

void TForm1::BitBtn12Click() {
    auto current = CurrentExercise();
    if (const QString* problem = std::get_if<QString>(&current)) {
        common::warn(ui::tr("Die Übung lässt sich nicht speichern: %1").arg(*problem));
        return;
    }
    const exercise::Exercise& prepared = std::get<exercise::Exercise>(current);
    const auto chosen =
        chosenFile(this, {.name = "SaveDialog",
                          .caption = ui::tr("Übungsdatei speichern"),
                          .start = exerciseFolder() + QLatin1Char('/') +
                                   suggestedName(prepared, ExerciseFile) + common::exerciseSuffix(),
                          .filter = common::exerciseFileFilter(),
                          .mode = QFileDialog::AcceptSave,
                          .suffix = common::exerciseSuffix().mid(1)});
    if (!chosen)
        return;
    const QString& path = *chosen;
    if (const auto problem = common::writeExerciseFile(path, prepared)) {
        common::warn(*problem);
        return;
    }
    Exercise = prepared;
    Exercise.original = exercise::serialize(prepared);
    ExerciseFile = path;
    showExerciseName(QFileInfo(path).fileName());
}

// ---- Worksheets

// The sheet the user chooses, of the exercise the controls hold, run by the engine;
// nothing when the user cancels or the run is refused (told in the "Achtung" box).
std::optional<TForm1::ChosenSheet> TForm1::chooseSheet(const QString& caption) {
    auto current = CurrentExercise();
    if (const QString* problem = std::get_if<QString>(&current)) {
        common::warn(ui::tr("Das Blatt lässt sich nicht erstellen: %1").arg(*problem));
        return std::nullopt;
    }
    exercise::Exercise prepared = std::get<exercise::Exercise>(current);
    TSheetDialog dialog(this, caption, QString::fromStdString(prepared.title),
                        QString::fromStdString(prepared.task));
    if (!ExecDialog(dialog))
        return std::nullopt;
    prepared.title = dialog.title().toStdString();
    prepared.task = dialog.task().toStdString();
    Exercise.title = prepared.title; // kept for the next save
    Exercise.task = prepared.task;
    showExerciseTitle();
    auto run = worksheet::runOf(prepared);
    if (const QString* refusal = std::get_if<QString>(&run)) {
        common::warn(ui::tr("Das %1 lässt sich nicht erstellen: %2")
                         .arg(worksheet::sheetName(dialog.sheet()), *refusal));
        return std::nullopt;
    }
    return ChosenSheet{std::get<worksheet::Run>(std::move(run)), dialog.sheet(), dialog.options()};
}

void TForm1::BitBtn14Click() {
    const auto chosen = chooseSheet(ui::tr("Drucken"));
    if (!chosen)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(worksheet::sheetName(chosen->sheet));
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog"));
    if (!ExecDialog(dialog))
        return;
    if (worksheet::paint(printer, chosen->run, chosen->sheet, chosen->options) == 0)
        common::warn(ui::tr("Das %1 kann nicht gedruckt werden: der Drucker nimmt "
                            "keine Seiten an.")
                         .arg(worksheet::sheetName(chosen->sheet)));
}

void TForm1::BitBtn15Click() {
    const auto chosen = chooseSheet(ui::tr("Als PDF speichern"));
    if (!chosen)
        return;
    const auto file = chosenFile(
        this, {.name = "PdfDialog",
               .caption = ui::tr("Als PDF speichern"),
               .start = exerciseFolder() + QLatin1Char('/') +
                        suggestedName(chosen->run.exercise, ExerciseFile) + QStringLiteral(" - ") +
                        worksheet::sheetName(chosen->sheet) + QStringLiteral(".pdf"),
               .filter = ui::tr("PDF-Dateien (*.pdf)"),
               .mode = QFileDialog::AcceptSave,
               .suffix = QStringLiteral("pdf")});
    if (!file)
        return;
    const QString& path = *file;
    if (const auto problem = worksheet::writePdf(path, chosen->run, chosen->sheet, chosen->options))
        common::warn(ui::tr("Die Datei \u201E%1\u201C kann nicht gespeichert werden: %2")
                         .arg(QFileInfo(path).fileName(), *problem));
}
