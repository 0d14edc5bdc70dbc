// Renders the main window, the transposition window and the decoding window to
// PNG files, after a complete run of every stage on the start values and the
// decoding of the message sent, and with them a tooltip over the key grid
// (tooltip.png), the main window's help dialog (help.png), the window
// "Berechnung der Fehlstellen" as ticking its check box after the run opens it
// (blank-window.png), the second page of the solution sheet of the example
// "kurze-nachricht.vic" (worksheet.png), a chosen value with its operands framed and
// its explanation (explanation.png), a checked exercise of practice mode
// (practice.png), the same window with "Hoher Kontrast" on (high-contrast.png), and of
// a class set of that example the first student's task sheet
// beside its Merkblatt (class-set-task.png) and the first page of the overview
// (class-set-overview.png).
//   vic-screenshots [output folder] [--no-run] [--scale FACTOR] [--screen WIDTHxHEIGHT]
//                   [--lang de|en]
// --lang renders the windows, the help and the sheets in that language (default German,
// whatever the environment says, so that the pictures do not depend on it).
// --scale renders as on a screen with that scale factor (1.5, 2, ...): the
// pictures then have that many device pixels per layout pixel. It sets
// QT_SCALE_FACTOR, which may be given in the environment instead.
// Offscreen the windows stand on a screen of 1920 x 1080, where they open as
// designed; --screen 1024x768 renders the three windows as they open on a screen
// of that size, zoomed out to fit, to main-window-1024x768.png and so on, and the
// presentation view there in the middle of a demonstration (presentation-1024x768.png).
#include "app/windows.h"
#include "blank_window/Unit4.h"
#include "classroom/class_set.h"
#include "classroom/students.h"
#include "common/exercise_files.h"
#include "decoding_window/Unit3.h"
#include "main_window/Unit1.h"
#include "main_window/key_grid.h"
#include "platform/application/offscreen.h"
#include "platform/controls/help.h"
#include "platform/look/contrast.h"
#include "support/stage_walk.h"
#include "support/window_harness.h"
#include "transposition_window/Unit2.h"
#include "worksheet/overview.h"
#include "worksheet/worksheet.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

bool savePicture(const QPixmap& picture, const QString& path) {
    const bool saved = picture.save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

bool save(QWidget* window, const QString& path) {
    window->show();
    QApplication::processEvents();
    return savePicture(window->grab(), path);
}

// The main window's "Ablaufsteuerung" with the tooltip that hovering the key grid
// shows. The tooltip is a window of its own, so it is drawn onto the picture where
// it stands on the screen.
bool saveToolTip(const QString& path) {
    QWidget* board = Form1->KeyWorkCells;
    const QPoint hovered = board->mapTo(Form1, board->rect().center());
    QWidget* under = Form1->childAt(hovered);
    if (under == nullptr)
        return false;
    QHelpEvent hover(QEvent::ToolTip, under->mapFrom(Form1, hovered), Form1->mapToGlobal(hovered));
    QApplication::sendEvent(under, &hover);
    QApplication::processEvents();
    QWidget* tip = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->inherits("QTipLabel") && window->isVisible())
            tip = window;
    if (tip == nullptr) {
        std::printf("could not write %s: no tooltip shown\n", qPrintable(path));
        return false;
    }
    const QRect tipArea(Form1->mapFromGlobal(tip->pos()), tip->size());
    const QRect area = QRect(Form1->GroupBox4->mapTo(Form1, QPoint()), Form1->GroupBox4->size())
                           .united(tipArea.adjusted(0, 0, 8, 8))
                           .intersected(Form1->rect());
    QPixmap picture = Form1->grab(area);
    QPainter painter(&picture);
    painter.drawPixmap(tipArea.topLeft() - area.topLeft(), tip->grab());
    painter.end();
    QToolTip::hideText();
    return savePicture(picture, path);
}

// The main window in practice mode after "Prüfen": the key derivation computed by
// hand, the first lines right but for two digits, the extension right, the read-out
// wrong from one digit on, the rest not yet filled in. The picture shows the lower
// half of the window with the strips that hold the check's caption and the line that
// names the field to fill.
bool savePractice(const QString& path) {
    const std::string text = Form1->Memo1->str();
    Form1->BitBtn3->click(); // a new run on the same text
    Form1->Memo1->setStr(text);
    Form1->CheckBox2->setChecked(true);
    Form1->BitBtn2->click();
    Form1->BitBtn6->click();
    const auto wrong = [](const std::string& value) { return value == "7" ? "1" : "7"; };
    const auto fill = [&](ui::CellBoard* board, int cells, std::initializer_list<int> wrongOnes) {
        const std::vector<int>& exercise = board->exerciseCells();
        for (int i = 0; i < cells && i < static_cast<int>(exercise.size()); ++i) {
            const int slot = exercise[static_cast<std::size_t>(i)];
            const bool isWrong =
                std::find(wrongOnes.begin(), wrongOnes.end(), i) != wrongOnes.end();
            board->setEntry(slot, isWrong ? wrong(board->text(slot)) : board->text(slot));
        }
    };
    fill(Form1->DifferenceDigitCells, 5, {});
    fill(Form1->KeyWorkCells, 44, {23, 36});
    const auto type = [](QWidget* control, const QString& entry) {
        if (auto* edit = qobject_cast<QLineEdit*>(Form1->Practice->standIn(control)))
            edit->setText(entry);
        else if (auto* memo = qobject_cast<QPlainTextEdit*>(Form1->Practice->standIn(control)))
            memo->setPlainText(entry);
    };
    type(Form1->Edit6, Form1->Edit6->text());
    QString readOut = Form1->Memo2->toPlainText().left(20);
    readOut[12] = readOut[12] == QLatin1Char('7') ? QLatin1Char('1') : QLatin1Char('7');
    type(Form1->Memo2, readOut);
    Form1->BitBtn10->click();
    Form1->show();
    QApplication::processEvents();
    const QRect area =
        QRect(Form1->GroupBox4->mapTo(Form1, QPoint()), Form1->GroupBox4->size())
            .united(QRect(Form1->Panel3->mapTo(Form1, QPoint()), Form1->Panel3->size()));
    return savePicture(Form1->grab(area), path);
}

// A value chosen in the main window after the run: a digit of H clicked, its operands
// framed (the digit of G, the index digit and the digit of E2 above it) and its
// derivation in the explanation line. The picture shows the lower half of the window
// down to the strip with the line.
bool saveExplanation(const QString& path) {
    ui::CellBoard* board = Form1->KeyWorkCells;
    const QPoint cell = board->cellArea(key_grid::workSlot(key_grid::Substituted, 6)).center();
    QMouseEvent click(QEvent::MouseButtonPress, cell, board->mapToGlobal(cell), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(board, &click);
    Form1->show();
    QApplication::processEvents();
    const QRect area =
        QRect(Form1->GroupBox4->mapTo(Form1, QPoint()), Form1->GroupBox4->size())
            .united(QRect(Form1->Panel3->mapTo(Form1, QPoint()), Form1->Panel3->size()));
    const bool saved = savePicture(Form1->grab(area), path);
    Form1->Explanation->clear();
    return saved;
}

// The presentation view in the middle of a demonstration of "ENCODING", as a class on
// a beamer sees it: the text board filling the screen, its codes shown up to the
// 38th character, that one chosen with its operands framed on the checkerboard beside
// it, and its derivation in the explanation line.
bool savePresentation(const QString& path) {
    const std::string text = Form1->Memo1->str();
    Form1->BitBtn3->click(); // a new run on the same text
    Form1->Memo1->setStr(text);
    Form1->BitBtn2->click();
    Form1->BitBtn6->click();
    Form1->Button1->click();
    Form1->CheckBox3->setChecked(true);
    Form1->Button2->click();
    for (int step = 0; step < 38; ++step)
        Form1->Demonstration->next();
    Form1->BitBtn18->click();
    QApplication::processEvents();
    const bool saved = Form1->Form5 != nullptr && savePicture(Form1->Form5->grab(), path);
    if (Form1->Form5 != nullptr)
        Form1->Form5->leave();
    Form1->Demonstration->end();
    Form1->CheckBox3->setChecked(false);
    return saved;
}

// The main window with "Hoher Kontrast" on, as the checked exercise left it: every
// text at 7:1 or more, the checked cells with their ticks and crosses.
bool saveHighContrast(const QString& path) {
    ui::setHighContrast(true);
    const bool saved = save(Form1, path);
    ui::setHighContrast(false);
    return saved;
}

// The main window's help dialog as F1 opens it.
bool saveHelp(const QString& path) {
    if (auto* help = Form1->findChild<QAction*>(QStringLiteral("HelpAction")))
        help->trigger(); // what F1 triggers
    QWidget* dialog = ui::helpDialog(*Form1);
    return dialog != nullptr && save(dialog, path);
}

// "Fehlstellen automatisch berechnen" ticked after the run: the blank positions
// computed from the block's last row.
bool saveBlankWindow(const QString& path) {
    Form1->CheckBox1->click();
    return save(Form4, path);
}

// A page of a worksheet as it prints: the second page of the short example's
// solution sheet, with both tables.
bool saveWorksheet(const QString& path) {
    auto read = common::readExerciseFile(QStringLiteral(":/examples/kurze-nachricht.vic"));
    const auto* example = std::get_if<exercise::Exercise>(&read);
    if (example == nullptr)
        return false;
    auto run = worksheet::runOf(*example);
    const auto* sheet = std::get_if<worksheet::Run>(&run);
    if (sheet == nullptr)
        return false;
    const QImage page = worksheet::pageImage(*sheet, worksheet::Sheet::Solution, 1, 110);
    return savePicture(QPixmap::fromImage(page), path);
}

// A class set of the short example as the README shows it: 30 students, everything
// drawn that can be, seed 4711.
std::optional<classroom::ClassSet> exampleClassSet() {
    auto read = common::readExerciseFile(QStringLiteral(":/examples/kurze-nachricht.vic"));
    const auto* example = std::get_if<exercise::Exercise>(&read);
    if (example == nullptr)
        return std::nullopt;
    classroom::Request request;
    request.exercise = *example;
    request.students = classroom::numberedStudents(30);
    request.vary = {true, true, true, classroom::Blanks::Drawn};
    request.seed = 4711;
    auto set = classroom::makeClassSet(request);
    if (auto* made = std::get_if<classroom::ClassSet>(&set))
        return std::move(*made);
    return std::nullopt;
}

// The first student's task sheet: its first page beside its last, the Merkblatt.
bool saveClassSetTask(const classroom::ClassSet& set, const QString& path) {
    auto run = worksheet::runOf(set.students.front().exercise);
    const auto* sheet = std::get_if<worksheet::Run>(&run);
    if (sheet == nullptr)
        return false;
    constexpr int Dpi = 72;
    const int pages = static_cast<int>(worksheet::pagesOf(*sheet, worksheet::Sheet::Task).size());
    const QImage first = worksheet::pageImage(*sheet, worksheet::Sheet::Task, 0, Dpi);
    const QImage rules = worksheet::pageImage(*sheet, worksheet::Sheet::Task, pages - 1, Dpi);
    constexpr int Gap = 16;
    QPixmap picture(first.width() * 2 + 3 * Gap, first.height() + 2 * Gap);
    picture.fill(QColor(200, 200, 200));
    QPainter painter(&picture);
    painter.drawImage(Gap, Gap, first);
    painter.drawImage(first.width() + 2 * Gap, Gap, rules);
    painter.end();
    return savePicture(picture, path);
}

bool saveClassSet(const QString& folder) {
    const auto set = exampleClassSet();
    if (!set)
        return false;
    return saveClassSetTask(*set, folder + QStringLiteral("/class-set-task.png")) &&
           savePicture(QPixmap::fromImage(worksheet::overviewPageImage(*set, 0, 90)),
                       folder + QStringLiteral("/class-set-overview.png"));
}

const QSize DefaultScreen(1920, 1080);

// Takes --screen SIZE out of the arguments into the offscreen screen's size and
// --scale FACTOR into QT_SCALE_FACTOR; Qt reads both when the application object
// is created. Returns the screen's size.
QSize takeScreenOptions(int& argc, char* argv[]) {
    const QSize screen = ui::takeScreenOption(argc, argv, DefaultScreen);
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--scale") == 0 && i + 1 < argc)
            qputenv("QT_SCALE_FACTOR", argv[++i]);
        else
            argv[kept++] = argv[i];
    }
    argc = kept;
    if (screen.isValid())
        ui::useOffscreenScreen(screen);
    return screen;
}

} // namespace

// Takes --lang CODE out of the arguments: the language it names, German without it,
// nothing for a code the program has no language for.
std::optional<i18n::Language> takeLanguage(QStringList& arguments) {
    const qsizetype at = arguments.indexOf(QStringLiteral("--lang"));
    if (at < 0)
        return i18n::Language::German;
    const QString code = arguments.value(at + 1);
    arguments.remove(at, std::min<qsizetype>(2, arguments.size() - at));
    return i18n::languageOfCode(code.toStdString());
}

int main(int argc, char* argv[]) {
    const QSize screen = takeScreenOptions(argc, argv);
    if (!screen.isValid()) {
        std::fprintf(stderr, "vic-screenshots: --screen takes a size such as 1024x768\n");
        return 2;
    }
    UseExactScreenScaling();
    QApplication qtApplication(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool run = !arguments.removeAll(QStringLiteral("--no-run"));
    const std::optional<i18n::Language> language = takeLanguage(arguments);
    if (!language) {
        std::fprintf(stderr, "vic-screenshots: --lang takes de or en\n");
        return 2;
    }
    UseInterfaceLanguage(language);
    const QString folder = arguments.value(0, QStringLiteral("screenshots"));
    QDir().mkpath(folder);

    // No box may wait for an answer here; a stage's message is printed instead.
    support::WindowHarness windows(support::WindowHarness::Boxes::Print);
    Form1->show();
    if (run) {
        support::runEncryption();
        support::runCounterCheck();
    }

    // Pictures of another screen's size carry it in their names.
    const QString suffix =
        screen == DefaultScreen
            ? QStringLiteral(".png")
            : QStringLiteral("-%1x%2.png").arg(screen.width()).arg(screen.height());
    const bool windowsSaved =
        save(Form1, folder + QStringLiteral("/main-window") + suffix) &&
        save(Form2, folder + QStringLiteral("/transposition-window") + suffix) &&
        save(Form3, folder + QStringLiteral("/decoding-window") + suffix);
    const bool ok =
        windowsSaved &&
        (screen != QSize(1024, 768) ||
         savePresentation(folder + QStringLiteral("/presentation-1024x768.png"))) &&
        (screen != DefaultScreen ||
         (saveToolTip(folder + QStringLiteral("/tooltip.png")) &&
          saveHelp(folder + QStringLiteral("/help.png")) &&
          saveBlankWindow(folder + QStringLiteral("/blank-window.png")) &&
          saveWorksheet(folder + QStringLiteral("/worksheet.png")) && saveClassSet(folder) &&
          saveExplanation(folder + QStringLiteral("/explanation.png")) &&
          savePractice(folder + QStringLiteral("/practice.png")) &&
          saveHighContrast(folder + QStringLiteral("/high-contrast.png"))));
    return ok ? 0 : 1;
}
