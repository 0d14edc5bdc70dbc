#include "stages.h"

#include "measure.h"
#include "session.h"

#include "cipher/groups.h"
#include "common/table_grid.h"
#include "decoding_window/Unit3.h"
#include "main_window/Unit1.h"
#include "platform/explain/demonstration.h"
#include "platform/practice/practice.h"
#include "support/stage_walk.h"
#include "support/window_harness.h"
#include "transposition_window/Unit2.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextCursor>
#include <QWindow>
#include <cstdio>
#include <memory>

namespace bench {

namespace {

// Capitals only, which cleaning keeps as they are and a keyword may hold.
QString capitals(int length) {
    const QString prose = QStringLiteral("DERKURIERTRAEGTEINENGRAUENMANTELUNDWARTETAMKIOSK");
    QString text;
    while (text.size() < length)
        text += prose;
    return text.left(length);
}

// A plain text that cleans to exactly the 625 characters the text board holds.
QString fullBoardText() {
    return capitals(625);
}

// A digit string of the given length.
std::string digits(int length) {
    std::string text;
    for (int i = 0; i < length; ++i)
        text += static_cast<char>('0' + (i * 7 + 3) % 10);
    return text;
}

void cleanFullBoard() {
    Form1->Memo1->setPlainText(fullBoardText());
    Form1->BitBtn2->click();
}
void deriveKeys() {
    Form1->BitBtn6->click();
}
void applyKeyword() {
    Form1->Button1->click();
}
void encode() {
    Form1->Button2->click();
}

void throughEncoding() {
    Form1->Memo1->setPlainText(fullBoardText());
    support::runMainStages();
}

// The transposition window open with keys of full width and a code text that
// fills all 2500 cells of the grid.
void fullGridKeysFetched() {
    Form1->Label4->setStr("50");
    Form1->Label6->setStr(digits(50));
    Form1->Label5->setStr("22");
    Form1->Label8->setStr(digits(22));
    Form1->CodeText = digits(2500);
    Form1->BitBtn7->setEnabled(true);
    Form1->BitBtn7->click();
    flushRepaint();
    Form2->BitBtn2->click();
}

// A 1,250-digit code text (the most 625 characters can give) laid out under a first
// key of 20 digits, the key derivation and the checkerboard from the start values.
void longCodeTextLaidOut() {
    Form1->BitBtn6->setEnabled(true);
    deriveKeys();
    applyKeyword();
    Form1->Label4->setStr("20");
    Form1->Label6->setStr(digits(20));
    Form1->Label5->setStr("22");
    Form1->Label8->setStr(digits(22));
    Form1->CodeText = digits(1250);
    Form1->BitBtn7->setEnabled(true);
    support::runTranspositionSteps(3);
}

// ---- Huge pasted texts

constexpr int KiB = 1024;

// German prose with digits, umlauts and line breaks, repeated to `length` characters.
QString proseText(int length) {
    const QString line =
        QStringLiteral("Der Kurier trägt am 7. März 2024 einen grauen Mantel, größer als "
                       "üblich, und wartet um 14.30 Uhr am Kiosk Nr. 9.\n");
    QString text;
    text.reserve(length);
    while (text.size() < length)
        text += line;
    text.truncate(length);
    return text;
}

// The input whose cleaned form is longest: every "7" becomes "SIEBEN".
QString sevens(int length) {
    return QString(length, QLatin1Char('7'));
}

// Ctrl+V into the focused control, as the keyboard sends it.
void pasteIntoFocus() {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr)
        target = Form1->Memo1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// Puts the text on the clipboard and the focus into the target.
void readyToPasteInto(QWidget* target, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    Form1->activateWindow();
    target->setFocus();
    flushRepaint();
}

// The same for the emptied Memo1.
void readyToPaste(const QString& text) {
    Form1->Memo1->clear();
    readyToPasteInto(Form1->Memo1, text);
}

// The same for an emptied combo box.
void readyToPasteInto(ui::ComboBox* box, const QString& text) {
    box->setStr({});
    readyToPasteInto(static_cast<QWidget*>(box), text);
}

void pastedInto(ui::ComboBox* box, const QString& text) {
    readyToPasteInto(box, text);
    pasteIntoFocus();
    flushRepaint();
}

void pasted(const QString& text) {
    readyToPaste(text);
    pasteIntoFocus();
    flushRepaint();
}

void pastedAndCleaned(const QString& text) {
    pasted(text);
    Form1->BitBtn2->click();
}

void pastedCleanedGrouped(const QString& text) {
    pastedAndCleaned(text);
    Form1->BitBtn4->click();
}

std::string sizeName(int length) {
    return length >= KiB * KiB ? std::to_string(length / (KiB * KiB)) + " MB"
                               : std::to_string(length / KiB) + " KB";
}

// The same with every line break a carriage return and a line feed, as text copied
// on Windows comes.
QString proseTextCrLf(int length) {
    QString text = proseText(length);
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    text.truncate(length);
    return text;
}

// Paste, cleaning and both five-group toggles of a pasted text of each size.
void addHugeTextStages(std::vector<Stage>& stages) {
    for (const int length : {100 * KiB, KiB * KiB, 10 * KiB * KiB}) {
        const std::string size = sizeName(length);
        stages.push_back({"paste " + size + " into Memo1 (Ctrl+V)",
                          [length] { readyToPaste(proseText(length)); }, pasteIntoFocus});
        stages.push_back({"Eingabetext bereinigen, " + size + " pasted",
                          [length] { pasted(proseText(length)); },
                          [] { Form1->BitBtn2->click(); }});
        stages.push_back({"Fuenfer-Gruppen schalten, " + size + " pasted",
                          [length] { pastedAndCleaned(proseText(length)); },
                          [] { Form1->BitBtn4->click(); }});
        stages.push_back({"Blocktext schalten, " + size + " pasted",
                          [length] { pastedCleanedGrouped(proseText(length)); },
                          [] { Form1->BitBtn4->click(); }});
    }
    // One-line fields keep what fits of a paste; the program writes the cleaned key
    // phrase back into its box, six times as long for a phrase of "7".
    for (const int length : {KiB * KiB, 10 * KiB * KiB})
        stages.push_back({"paste " + sizeName(length) + " into ComboBox3 (Ctrl+V)",
                          [length] { readyToPasteInto(Form1->ComboBox3, proseText(length)); },
                          pasteIntoFocus});
    stages.push_back({"Datum, Kennsatz ... gueltig?, phrase of 1 MB of \"7\"",
                      [] {
                          cleanFullBoard();
                          pastedInto(Form1->ComboBox3, sevens(KiB * KiB));
                      },
                      deriveKeys});
    stages.push_back({"Keyword anwenden, keyword of 1 MB pasted",
                      [] {
                          cleanFullBoard();
                          deriveKeys();
                          pastedInto(Form1->ComboBox1, capitals(KiB * KiB));
                      },
                      applyKeyword});
    // The longest cleaned text an input of 1 MB gives.
    stages.push_back({"Eingabetext bereinigen, 1 MB of \"7\" pasted",
                      [] { pasted(sevens(KiB * KiB)); }, [] { Form1->BitBtn2->click(); }});
    stages.push_back({"Fuenfer-Gruppen schalten, 1 MB of \"7\" pasted",
                      [] { pastedAndCleaned(sevens(KiB * KiB)); },
                      [] { Form1->BitBtn4->click(); }});
}

// The decoding window open on a received message of 251 groups (1,255 digits, the
// indicator among them) under the start values' key material, with the steps
// before `step` (1 to 6) already run.
void decodingBefore(int step) {
    Form1->BitBtn9->click();
    Form3->Memo1->setStr(cipher::FiveGroups(digits(1255)));
    flushRepaint();
    ui::BitButton* const steps[] = {Form3->BitBtn2, Form3->BitBtn3, Form3->BitBtn4, Form3->BitBtn5,
                                    Form3->BitBtn6};
    for (int before = 1; before < step; ++before)
        steps[before - 1]->click();
}

Stage decodingStep(int step, const char* name, ui::BitButton* TForm3::*button) {
    return {std::string(name) + ", 1255 Ziffern", [step] { decodingBefore(step); },
            [button] { (Form3->*button)->click(); }};
}

// ---- Practice mode: a stage that turns up to 1,250 cells and a long text into an
// exercise stays within one frame, and so do the check, the solution and a key press.

constexpr double OneFrameMs = 16;

void practising(const std::function<void()>& before) {
    ui::PracticeLayer::setOn(true);
    before();
}

// The second table's 1,250 cells as an exercise.
void secondTableAsExercise() {
    practising([] {
        longCodeTextLaidOut();
        Form2->BitBtn4->click();
        Form2->BitBtn5->click();
    });
}

// The same, every entry typed (all right but one).
void secondTableTypedIn() {
    secondTableAsExercise();
    ui::CellBoard* grid = Form2->TranspositionGrid;
    for (const int slot : grid->exerciseCells())
        grid->setEntry(slot, grid->text(slot));
    grid->setEntry(grid->exerciseCells().front(), "X");
}

void addPracticeStages(std::vector<Stage>& stages) {
    const auto practice = [&stages](std::string name, std::function<void()> before,
                                    std::function<void()> run) {
        stages.push_back({std::move(name) + ", Uebungsmodus",
                          [before = std::move(before)] { practising(before); }, std::move(run),
                          OneFrameMs});
    };
    practice(
        "ENCODING, 625 Zeichen",
        [] {
            cleanFullBoard();
            deriveKeys();
            applyKeyword();
        },
        encode);
    practice("Spalten-Transposition, 1250 Ziffern", longCodeTextLaidOut,
             [] { Form2->BitBtn4->click(); });
    practice(
        "Dreiecks-Spaltentausch, 1250 Ziffern",
        [] {
            longCodeTextLaidOut();
            Form2->BitBtn4->click();
        },
        [] { Form2->BitBtn5->click(); });
    practice(
        "Tausch 2 rueckgaengig, 1255 Ziffern", [] { decodingBefore(3); },
        [] { Form3->BitBtn4->click(); });
    practice(
        "Spalten-Transposition rueckgaengig, 1255 Ziffern", [] { decodingBefore(4); },
        [] { Form3->BitBtn5->click(); });
    stages.push_back({"Pruefen, 1250 Felder, Uebungsmodus", secondTableTypedIn,
                      [] { Form2->BitBtn8->click(); }, OneFrameMs});
    stages.push_back({"Loesung zeigen, 1250 Felder, Uebungsmodus", secondTableTypedIn,
                      [] { Form2->BitBtn9->click(); }, OneFrameMs});
    stages.push_back({"eine Ziffer getippt, 1250 Felder, Uebungsmodus",
                      [] {
                          secondTableAsExercise();
                          Form2->TranspositionGrid->focusExercise();
                      },
                      [] {
                          QKeyEvent press(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier,
                                          QStringLiteral("7"));
                          QApplication::sendEvent(Form2->TranspositionGrid, &press);
                      },
                      OneFrameMs});
}

// ---- Explanations: choosing a value shows its derivation and frames its operands
// within one frame, also in a table of 1,250 digits and in practice mode.

// A click on the cell, as the mouse gives it: to a board that takes input, else to
// the group box under it.
void clickCell(ui::CellBoard* board, int slot) {
    QWidget* target = board->takesInput() ? static_cast<QWidget*>(board) : board->parentWidget();
    const QPoint at = board->cellArea(slot).center() +
                      (board->takesInput() ? QPoint() : board->geometry().topLeft());
    QMouseEvent press(QEvent::MouseButtonPress, at, target->mapToGlobal(at), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

// The second table of 1,250 digits shown, the message below it.
void secondTableShown() {
    longCodeTextLaidOut();
    Form2->BitBtn4->click();
    Form2->BitBtn5->click();
    Form2->show();
}

void addExplanationStages(std::vector<Stage>& stages) {
    // A cell of the second table's last shown rows: its derivation finds its place in
    // the writing order of all 1,250 cells.
    stages.push_back({"Feld gewaehlt, Erklaerung und Rahmen, 1250 Ziffern", secondTableShown,
                      [] { clickCell(Form2->TranspositionGrid, common::gridSlot(49, 10)); },
                      OneFrameMs});
    // A digit of the message: its operands, a cell and its column's rank, are framed.
    stages.push_back({"Zeichen der Nachricht gewaehlt, 1250 Ziffern",
                      [] {
                          secondTableShown();
                          Form2->activateWindow();
                          Form2->Memo3->setFocus();
                          flushRepaint();
                      },
                      [] {
                          QTextCursor caret = Form2->Memo3->textCursor();
                          caret.setPosition(1000);
                          Form2->Memo3->setTextCursor(caret);
                      },
                      OneFrameMs});
    stages.push_back({"Feld gewaehlt, 1250 Felder, Uebungsmodus", secondTableAsExercise,
                      [] { clickCell(Form2->TranspositionGrid, common::gridSlot(49, 10)); },
                      OneFrameMs});
}

// ---- The demonstration: one value shown, with its frames and explanation, within one
// frame, in a table of 1,250 digits and in the presentation view.

// "Dreiecks-Spaltentausch" of 1,250 digits shown value by value, its first hundred
// values shown: the next ones are cells of the second table.
void secondTableDemonstrated() {
    longCodeTextLaidOut();
    Form2->BitBtn4->click();
    Form2->show();
    ui::Demonstration::setOn(true);
    Form2->BitBtn5->click();
    for (int shown = 0; shown < 100; ++shown)
        Form2->Demonstration->next();
}

// "ENCODING" of 625 characters shown value by value in the presentation view: each
// code frames its cells on the checkerboard beside the text board.
void encodingPresented() {
    cleanFullBoard();
    deriveKeys();
    applyKeyword();
    ui::Demonstration::setOn(true);
    encode();
    for (int shown = 0; shown < 100; ++shown)
        Form1->Demonstration->next();
    Form1->BitBtn18->click();
}

void addDemonstrationStages(std::vector<Stage>& stages) {
    stages.push_back({"Vorfuehren: ein Wert mit Rahmen und Erklaerung, 1250 Ziffern",
                      secondTableDemonstrated, [] { Form2->Demonstration->next(); }, OneFrameMs});
    stages.push_back({"Vorfuehren: ein Wert, Praesentationsansicht, 1250 Ziffern",
                      [] {
                          secondTableDemonstrated();
                          Form2->BitBtn12->click();
                      },
                      [] { Form2->Demonstration->next(); }, OneFrameMs});
    stages.push_back({"Vorfuehren: ein Code, Praesentationsansicht, 625 Zeichen", encodingPresented,
                      [] { Form1->Demonstration->next(); }, OneFrameMs});
}

// "  within 16 ms" or "  OVER 16 ms" for a stage with a budget.
std::string withinBudget(const Stage& stage, double ms) {
    if (stage.budgetMs <= 0)
        return {};
    char text[40];
    std::snprintf(text, sizeof text, "  %s %.0f ms", ms <= stage.budgetMs ? "within" : "OVER",
                  stage.budgetMs);
    return text;
}

} // namespace

std::vector<Stage> stageTable() {
    const auto nothing = [] {};
    std::vector<Stage> stages{
        {"Eingabetext bereinigen, 625 Zeichen", [] { Form1->Memo1->setPlainText(fullBoardText()); },
         [] { Form1->BitBtn2->click(); }},
        {"Datum, Kennsatz Zufallszahl gueltig?", cleanFullBoard, deriveKeys},
        {"Keyword anwenden",
         [] {
             cleanFullBoard();
             deriveKeys();
         },
         applyKeyword},
        {"ENCODING, 625 Zeichen",
         [] {
             cleanFullBoard();
             deriveKeys();
             applyKeyword();
         },
         encode},
        {"the chain from cleaning to ENCODING, 625 Zeichen",
         [] { Form1->Memo1->setPlainText(fullBoardText()); },
         [] {
             Form1->BitBtn2->click();
             deriveKeys();
             applyKeyword();
             encode();
         }},
        {"Wiederholen (reset) after a full run", throughEncoding, [] { Form1->BitBtn3->click(); }},
        {"Transpositionstabelle erstellen (show Form2)", throughEncoding,
         [] { Form1->BitBtn7->click(); }},
        {"Codesatz abholen, full grid of 2500", fullGridKeysFetched,
         [] { Form2->BitBtn3->click(); }},
        {"Spalten-Transposition, 1250 Ziffern", longCodeTextLaidOut,
         [] { Form2->BitBtn4->click(); }},
        {"Dreiecks-Spaltentausch, 1250 Ziffern",
         [] {
             longCodeTextLaidOut();
             Form2->BitBtn4->click();
         },
         [] { Form2->BitBtn5->click(); }},
        decodingStep(1, "Kenngruppe herausloesen", &TForm3::BitBtn2),
        decodingStep(2, "Schluessel ableiten", &TForm3::BitBtn3),
        decodingStep(3, "Tausch 2 rueckgaengig", &TForm3::BitBtn4),
        decodingStep(4, "Spalten-Transposition rueckgaengig", &TForm3::BitBtn5),
        decodingStep(5, "Tabelle rueckwaerts anwenden", &TForm3::BitBtn6),
        decodingStep(6, "Klartext", &TForm3::BitBtn7),
        {"the whole decoding, 1255 Ziffern", [] { decodingBefore(1); }, support::runDecodingSteps},
        {"repaint of the whole main window", nothing, [] { Form1->update(); }},
        {"repaint of the whole Form2",
         [] {
             Form2->show();
             flushRepaint();
         },
         [] { Form2->update(); }},
    };
    addPracticeStages(stages);
    addExplanationStages(stages);
    addHugeTextStages(stages);
    return stages;
}

std::vector<Stage> frameGoalStages() {
    const int length = 10 * KiB * KiB;
    std::vector<Stage> stages{
        {"paste 10 MB into Memo1 (Ctrl+V), LF", [length] { readyToPaste(proseText(length)); },
         pasteIntoFocus, OneFrameMs},
        {"paste 10 MB into Memo1 (Ctrl+V), CR LF",
         [length] { readyToPaste(proseTextCrLf(length)); }, pasteIntoFocus, OneFrameMs},
    };
    addDemonstrationStages(stages);
    return stages;
}

std::vector<double> timeStage(const Stage& stage, int repeats) {
    std::vector<double> times;
    for (int i = 0; i < repeats; ++i) {
        Session session;
        stage.prepare();
        flushRepaint();
        times.push_back(timeWithRepaint(stage.run).ms);
    }
    return times;
}

void reportStages(int repeats, const std::string& matching) {
    std::printf("\nStages, each with the repaint it causes (median of %d runs on fresh windows);\n"
                "handler: the same without the repaint\n",
                repeats);
    std::printf("  %-52s %10s %10s %10s %7s %6s\n", "", "median", "min", "handler", "paints",
                "boxes");
    for (const Stage& stage : stageTable()) {
        if (stage.name.find(matching) == std::string::npos)
            continue;
        std::vector<double> times;
        std::vector<double> handlerTimes;
        int paints = 0;
        int boxes = 0;
        for (int i = 0; i < repeats; ++i) {
            Session session;
            stage.prepare();
            flushRepaint();
            session.takeBoxes();
            const Timed timed = timeWithRepaint(stage.run);
            times.push_back(timed.ms);
            handlerTimes.push_back(timed.handlerMs);
            paints = timed.paints;
            boxes = session.takeBoxes();
        }
        std::printf("  %-52s %7.2f ms %7.2f ms %7.2f ms %7d %6d%s\n", stage.name.c_str(),
                    median(times), *std::min_element(times.begin(), times.end()),
                    median(handlerTimes), paints, boxes,
                    withinBudget(stage, median(times)).c_str());
        std::fflush(stdout); // rows of huge texts take a while
    }
}

} // namespace bench
