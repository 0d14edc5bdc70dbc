// Every value explains itself: a chosen cell or the character at a caret shows the
// engine's derivation in the window's explanation line and frames exactly its
// operands' cells; the arrow keys move the choice; in practice mode no explanation,
// tooltip or description tells a value still to compute, a wrong entry is named,
// "Tipp" shows one value as shown, and without a choice the line names the field's
// rule and the step.
#include "gui_support.h"

#include "cipher/derivation.h"
#include "common/checkerboard_cells.h"
#include "common/table_grid.h"
#include "main_window/key_grid.h"
#include "platform/explain/explain.h"

#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <map>
#include <set>

using namespace testing;
using cipher::Quantity;
using cipher::Ref;
using key_grid::workSlot;

namespace {

// ---- Where each window shows the values the table below chooses, as designed.

using Cells = std::set<std::pair<QString, int>>; // board name, slot

Cells mainWindowCells(const Ref& ref) {
    using namespace key_grid;
    const int i = static_cast<int>(ref.index);
    switch (ref.quantity) {
    case Quantity::Date:
        return {{"DateDigitCells", i}};
    case Quantity::Random:
        return {{"RandomDigitCells", i}};
    case Quantity::Difference:
        return {{"DifferenceDigitCells", i}};
    case Quantity::Extension:
        return {{"KeyWorkCells", workSlot(Extension, i)}};
    case Quantity::FirstHalf:
        return {{"KeyWorkCells", workSlot(Phrase, i)}};
    case Quantity::SecondHalf:
        return {{"KeyWorkCells", workSlot(Phrase, SecondHalf + i)}};
    case Quantity::FirstOrder:
        return {{"KeyWorkCells", workSlot(Order, i)}};
    case Quantity::SecondOrder:
        return {{"KeyWorkCells", workSlot(Order, SecondHalf + i)}};
    case Quantity::IndexRow:
        return {{"KeyWorkCells", workSlot(Extension, SecondHalf + i)}};
    case Quantity::Sum:
        return {{"KeyWorkCells", workSlot(Sum, i)}};
    case Quantity::Substituted:
        return {{"KeyWorkCells", workSlot(Substituted, i)}};
    case Quantity::Order:
        return {{"KeyWorkCells", workSlot(Rank, i)}, {"KeyBlockCells", i}};
    case Quantity::Block:
        return {{"KeyBlockCells", 10 + i}};
    case Quantity::TopRow:
        return {{"CheckerboardCells", i}};
    case Quantity::RowLabels:
        return {{"CheckerboardCells", common::BoardRowLabelsSlot + i}};
    case Quantity::LowerRows:
        return {{"CheckerboardCells", common::BoardLowerRowsSlot + i}};
    case Quantity::ColumnDigits:
        return {{"BoardDigitHeads", i}};
    case Quantity::Codes:
        return {{"TextBoard", i}};
    default:
        return {};
    }
}

Cells transpositionWindowCells(const Ref& ref, int width) {
    const int i = static_cast<int>(ref.index);
    switch (ref.quantity) {
    case Quantity::SecondKey:
        return {{"TranspositionKeyRow", i}};
    case Quantity::SecondKeyRanks:
        return {{"TranspositionColumnHeads", i}};
    case Quantity::SecondTable:
        return {{"TranspositionGrid", common::gridSlot(i / width, i % width)}};
    default:
        return {};
    }
}

Cells decodingWindowCells(const Ref& ref, int width) {
    const int i = static_cast<int>(ref.index);
    switch (ref.quantity) {
    case Quantity::Indicator:
        return {{"IndicatorCells", i}};
    case Quantity::FirstKey:
        return {{"FirstKeyCells", i}, {"DecodeKeyRow", i}};
    case Quantity::FirstKeyRanks:
        return {{"FirstKeyCells", 50 + i}, {"DecodeRankRow", i}};
    case Quantity::SecondKey:
        return {{"SecondKeyCells", i}};
    case Quantity::SecondKeyRanks:
        return {{"SecondKeyCells", 50 + i}};
    case Quantity::FirstTable:
        return {{"DecodeGrid", common::gridSlot(i / width, i % width)}};
    case Quantity::TopRow:
        return {{"CheckerboardCells", i}};
    case Quantity::RowLabels:
        return {{"CheckerboardCells", common::BoardRowLabelsSlot + i}};
    case Quantity::LowerRows:
        return {{"CheckerboardCells", common::BoardLowerRowsSlot + i}};
    default:
        return {};
    }
}

QString named(const Cells& cells) {
    QStringList names;
    for (const auto& [board, slot] : cells)
        names << QStringLiteral("%1[%2]").arg(board).arg(slot);
    return names.join(' ');
}

// The window's cells framed now, board by board.
Cells framedCells(ui::Form* window) {
    Cells framed;
    for (const ui::CellBoard* board : window->findChildren<ui::CellBoard*>())
        for (const int slot : board->operandCells())
            framed.emplace(board->objectName(), slot);
    return framed;
}

ui::Label* lineOf(ui::Form* window) {
    if (window == Form1)
        return Form1->Label11;
    if (window == Form2)
        return Form2->Label10;
    return Form3->Label19;
}

ui::ExplainLayer* layerOf(ui::Form* window) {
    if (window == Form1)
        return Form1->Explanation;
    if (window == Form2)
        return Form2->Explanation;
    return Form3->Explanation;
}

void clickCell(ui::CellBoard* board, int slot) {
    QTest::mouseClick(board->parentWidget(), Qt::LeftButton, {},
                      board->geometry().topLeft() + board->cellArea(slot).center());
}

QString sentenceOf(const cipher::Explainer& explainer, const Ref& ref) {
    const auto found = explainer.derivation(ref);
    return found ? QString::fromStdString(found->sentence) : QStringLiteral("(keine)");
}

// A chosen value's explanation as practice mode must not say it: what its whole
// derivation says after its name.
QString tail(const QString& sentence) {
    return sentence.mid(sentence.indexOf(QStringLiteral(": ")) + 2);
}

class ExplanationTest : public support::WindowTest {
    Q_OBJECT

    // The encryption and its counter-check, all three windows through.
    void runEverything() {
        showActive(Form1);
        support::runEncryption();
        support::runCounterCheck();
    }

private slots:
    void init() { support::WindowTest::init(); }
    void cleanup() { support::WindowTest::cleanup(); }

    // ---- Choosing a value

    void aChosenCellExplainsItselfAndFramesExactlyItsOperands_data() {
        using namespace key_grid;
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("board");
        QTest::addColumn<int>("slot");
        QTest::addColumn<int>("quantity");
        QTest::addColumn<int>("index");
        const auto row = [](const char* name, const char* window, const char* board, int slot,
                            Quantity quantity, int index) {
            QTest::newRow(name) << window << board << slot << static_cast<int>(quantity) << index;
        };
        row("C", "Form1", "DifferenceDigitCells", 2, Quantity::Difference, 2);
        row("F1 by chain addition", "Form1", "KeyWorkCells", workSlot(Extension, 8),
            Quantity::Extension, 8);
        row("E1", "Form1", "KeyWorkCells", workSlot(Order, 2), Quantity::FirstOrder, 2);
        row("G", "Form1", "KeyWorkCells", workSlot(Sum, 5), Quantity::Sum, 5);
        row("H", "Form1", "KeyWorkCells", workSlot(Substituted, 4), Quantity::Substituted, 4);
        row("J over the block", "Form1", "KeyBlockCells", 3, Quantity::Order, 3);
        row("K", "Form1", "KeyBlockCells", 10 + 13, Quantity::Block, 13);
        row("the index row", "Form1", "KeyWorkCells", workSlot(Extension, SecondHalf + 2),
            Quantity::IndexRow, 2);
        row("a code", "Form1", "TextBoard", 3, Quantity::Codes, 3);
        row("a letter of the top row", "Form1", "CheckerboardCells", 2, Quantity::TopRow, 2);
        row("a rest letter", "Form1", "CheckerboardCells", common::BoardLowerRowsSlot + 3,
            Quantity::LowerRows, 3);
        row("the second table", "Form2", "TranspositionGrid", common::gridSlot(1, 4),
            Quantity::SecondTable, -1);
        row("a rank of the second key", "Form2", "TranspositionColumnHeads", 3,
            Quantity::SecondKeyRanks, 3);
        row("the indicator group", "Form3", "IndicatorCells", 2, Quantity::Indicator, 2);
        row("a rank of the first key", "Form3", "FirstKeyCells", 50 + 3, Quantity::FirstKeyRanks,
            3);
        row("the first table undone", "Form3", "DecodeGrid", common::gridSlot(1, 4),
            Quantity::FirstTable, -1);
        row("the decoding's board", "Form3", "CheckerboardCells", common::BoardLowerRowsSlot + 5,
            Quantity::LowerRows, 5);
    }
    void aChosenCellExplainsItselfAndFramesExactlyItsOperands() {
        QFETCH(QString, window);
        QFETCH(QString, board);
        QFETCH(int, slot);
        QFETCH(int, quantity);
        QFETCH(int, index);
        runEverything();
        const EngineRun run = engineRun();
        ui::Form* form = formNamed(window);
        auto* cells = form->findChild<ui::CellBoard*>(board);
        // The width of the table the window's grid shows.
        const auto tableWidth =
            static_cast<int>(window == "Form2" ? run.encryption.count(Quantity::SecondKey)
                                               : run.decryption.count(Quantity::FirstKey));
        const Ref ref{static_cast<Quantity>(quantity),
                      static_cast<std::size_t>(index >= 0 ? index : tableWidth + 4)};
        const cipher::Explainer& explainer = window == "Form3" ? run.decryption : run.encryption;
        form->show();
        clickCell(cells, slot);

        const QString sentence = sentenceOf(explainer, ref);
        QCOMPARE(lineOf(form)->text(), sentence);
        QCOMPARE(cells->explainedCell(), slot);
        Cells expected;
        const auto derivation = explainer.derivation(ref);
        QVERIFY(derivation.has_value());
        for (const cipher::Operand& operand : derivation->operands) {
            const Cells at = window == "Form1"   ? mainWindowCells(operand.ref)
                             : window == "Form2" ? transpositionWindowCells(operand.ref, tableWidth)
                                                 : decodingWindowCells(operand.ref, tableWidth);
            expected.insert(at.begin(), at.end());
        }
        QCOMPARE(named(framedCells(form)), named(expected));
        // The explanation is the chosen cell's description too.
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(cells);
        QVERIFY(table != nullptr);
        const QRect area = cells->cellArea(slot);
        QAccessibleInterface* cell = table->childAt(cells->mapToGlobal(area.center()).x(),
                                                    cells->mapToGlobal(area.center()).y());
        QVERIFY(cell != nullptr);
        QVERIFY(cell->text(QAccessible::Description).endsWith(sentence));
    }

    // The arrow keys move the choice while the board has the focus; a value whose cell
    // no longer follows from its operands (written by hand) is not explained.
    void theArrowKeysMoveTheChoice() {
        runEverything();
        const EngineRun run = engineRun();
        ui::CellBoard* cells = Form1->KeyWorkCells;
        clickCell(cells, workSlot(key_grid::Sum, 2));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cells));
        QTest::keyClick(cells, Qt::Key_Right);
        QCOMPARE(Form1->Label11->text(), sentenceOf(run.encryption, {Quantity::Sum, 3}));
        QTest::keyClick(cells, Qt::Key_Down);
        QCOMPARE(Form1->Label11->text(), sentenceOf(run.encryption, {Quantity::Substituted, 3}));
        QTest::keyClick(cells, Qt::Key_Up);
        QTest::keyClick(cells, Qt::Key_Up);
        QCOMPARE(Form1->Label11->text(), sentenceOf(run.encryption, {Quantity::Extension, 3}));

        const std::string sum = cells->text(workSlot(key_grid::Sum, 4));
        cells->setText(workSlot(key_grid::Sum, 4), sum == "1" ? "2" : "1");
        clickCell(cells, workSlot(key_grid::Sum, 4));
        QVERIFY(Form1->Label11->text().startsWith(QStringLiteral("Ein berechnetes Feld")));
        QCOMPARE(cells->explainedCell(), -1);
    }

    // Tab reaches a board as one stop and chooses its cell: the one chosen last, the
    // first at the start; the window explains it and a screen reader hears it. Tab
    // leaves the board again. A value the window chose otherwise is where the arrow
    // keys go on from.
    void tabChoosesTheBoardsCellAndLeavesIt() {
        runEverything();
        showActive(Form1);
        const EngineRun run = engineRun();
        ui::CellBoard* cells = Form1->KeyWorkCells;
        std::vector<int> focused; // the cells reported as focused
        Form1->KeyHeadCells->setFocus(Qt::OtherFocusReason);
        ui::setCellChangeObserver([&focused, cells](QAccessibleEvent* event) {
            if (event->type() == QAccessible::Focus)
                if (QAccessibleInterface* cell = event->accessibleInterface();
                    cell && cell->parent()->object() == cells)
                    focused.push_back(cell->parent()->indexOfChild(cell));
        });
        QTest::keyClick(Form1->KeyHeadCells, Qt::Key_Tab);
        QCoreApplication::processEvents(); // the cell is reported after the board
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cells));
        QCOMPARE(cells->chosenCell(), 0);
        QCOMPARE(focused, std::vector<int>{0});
        QCOMPARE(Form1->Explanation->chosen(), (ui::Place{cells, 0}));
        QTest::keyClick(cells, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Form1->Edit4));

        Form1->Explanation->choose({cells, workSlot(key_grid::Sum, 2)});
        QCOMPARE(cells->chosenCell(), workSlot(key_grid::Sum, 2));
        QTest::keyClick(Form1->Edit4, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cells));
        QTest::keyClick(cells, Qt::Key_Right);
        QCOMPARE(Form1->Label11->text(), sentenceOf(run.encryption, {Quantity::Sum, 3}));
        ui::setCellChangeObserver({});
    }

    // The character at the caret of a result text explains itself; its operands'
    // cells are framed.
    void theCharacterAtTheCaretExplainsItself() {
        runEverything();
        const EngineRun run = engineRun();
        showActive(Form1);
        Form1->Memo2->setFocus();
        QTextCursor caret = Form1->Memo2->textCursor();
        caret.setPosition(16);
        Form1->Memo2->setTextCursor(caret);
        const Ref readOut{Quantity::ReadOut, 16};
        QCOMPARE(Form1->Label11->text(), sentenceOf(run.encryption, readOut));
        Cells expected;
        const auto derivation = run.encryption.derivation(readOut);
        QVERIFY(derivation.has_value());
        for (const cipher::Operand& operand : derivation->operands) {
            const Cells at = mainWindowCells(operand.ref);
            expected.insert(at.begin(), at.end());
        }
        QCOMPARE(named(framedCells(Form1)), named(expected));

        // The message's indicator group in the transposition window.
        const std::size_t indicator = Form2->FinishedGroups.indicator;
        showActive(Form2);
        Form2->Memo3->setFocus();
        QTextCursor inMessage = Form2->Memo3->textCursor();
        inMessage.setPosition(static_cast<int>(indicator * 6 + 2));
        Form2->Memo3->setTextCursor(inMessage);
        QVERIFY(Form2->Label10->text().contains(QStringLiteral("Kenngruppe an Stelle %1: die 6. "
                                                               "Ziffer des Datums ist 7")
                                                    .arg(indicator + 1)));
        // The code text as the transposition window fetched it.
        Form2->Memo1->setFocus();
        QTextCursor inCode = Form2->Memo1->textCursor();
        inCode.setPosition(3);
        Form2->Memo1->setTextCursor(inCode);
        QCOMPARE(Form2->Label10->text(), sentenceOf(run.encryption, {Quantity::CodeText, 3}));
        // A label's character: the first key's third digit.
        showActive(Form1);
        QTest::mouseClick(Form1->Label6, Qt::LeftButton, {},
                          QPoint(Form1->Label6->fontMetrics().horizontalAdvance("ab") + 2,
                                 Form1->Label6->height() / 2));
        QCOMPARE(Form1->Label11->text(), sentenceOf(run.encryption, {Quantity::FirstKey, 2}));
    }

    // ---- Practice mode

    // For every stage of the three windows: every exercise cell and character, chosen,
    // says neither in the line nor in its description nor in its tooltip what its
    // whole derivation says once "Lösung zeigen" has shown it.
    void noExplanationRevealsAnExercisesValue() {
        showActive(Form1);
        Form1->CheckBox2->setChecked(true);
        const std::vector<std::pair<ui::Form*, QAbstractButton*>> stages{
            {Form1, Form1->BitBtn2}, {Form1, Form1->BitBtn6}, {Form1, Form1->Button1},
            {Form1, Form1->Button2}, {Form1, Form1->BitBtn7}, {Form2, Form2->BitBtn2},
            {Form2, Form2->BitBtn3}, {Form2, Form2->BitBtn4}, {Form2, Form2->BitBtn5},
            {Form2, Form2->BitBtn7}, {Form3, Form3->BitBtn2}, {Form3, Form3->BitBtn3},
            {Form3, Form3->BitBtn4}, {Form3, Form3->BitBtn5}, {Form3, Form3->BitBtn6},
            {Form3, Form3->BitBtn7}};
        int exercises = 0;
        for (const auto& [form, stage] : stages) {
            stage->click();
            ui::PracticeLayer* practice = form == Form1   ? Form1->Practice
                                          : form == Form2 ? Form2->Practice
                                                          : Form3->Practice;
            if (!practice->isPending())
                continue;
            ++exercises;
            // The places of the exercise: a sample of each board's cells, the first
            // characters of each stand-in.
            std::vector<ui::Place> places;
            for (ui::CellBoard* board : form->findChildren<ui::CellBoard*>()) {
                const std::vector<int>& cells = board->exerciseCells();
                for (std::size_t i = 0; i < cells.size() && i < 60; ++i)
                    places.push_back({board, cells[i]});
            }
            // A stand-in's characters, typed wrong or right, are still to compute.
            for (QWidget* standIn : form->findChildren<QWidget*>()) {
                if (!standIn->objectName().endsWith(QStringLiteral("Exercise")) ||
                    !standIn->isVisible())
                    continue;
                typeInto(standIn, QString(12, QLatin1Char('0')));
                for (int i = 0; i < 12; ++i)
                    places.push_back({nullptr, -1, standIn, i});
            }
            QVERIFY(!places.empty());
            std::vector<std::tuple<QString, QString, QString>> hidden; // line, description, tip
            ui::ExplainLayer* layer = layerOf(form);
            for (const ui::Place& place : places) {
                layer->choose(place);
                QString description;
                QString tip;
                if (place.isCell()) {
                    description = place.board->cellExplanation(place.slot);
                    tip = place.board->shownToolTip(place.slot);
                    QVERIFY(!tip.contains(QStringLiteral(" → ")));
                }
                hidden.emplace_back(lineOf(form)->text(), description, tip);
            }
            (form == Form1   ? Form1->BitBtn11
             : form == Form2 ? Form2->BitBtn9
                             : Form3->BitBtn9)
                ->click();
            for (std::size_t i = 0; i < places.size(); ++i) {
                if (!places[i].isCell() && !places[i].text->isVisible())
                    continue;
                layer->choose(places[i]);
                const QString revealed = lineOf(form)->text();
                const auto& [line, description, tip] = hidden[i];
                if (revealed.startsWith(QStringLiteral("Ein berechnetes Feld")))
                    continue; // a character beyond the value's text
                QVERIFY2(!line.startsWith(QStringLiteral("Schritt ")), qPrintable(revealed));
                QVERIFY2(line != revealed, qPrintable(revealed));
                QVERIFY2(!line.contains(tail(revealed)), qPrintable(line + " / " + revealed));
                QVERIFY2(!description.contains(tail(revealed)), qPrintable(description));
                QVERIFY2(!tip.contains(tail(revealed)), qPrintable(tip));
            }
        }
        QCOMPARE(exercises, 12);
    }

    // Without a choice the line names the field being filled, its rule and the step
    // over all three windows; a wrong entry is named after "Prüfen".
    void theLineNamesTheFieldItsRuleAndTheStep() {
        showActive(Form1);
        Form1->CheckBox2->setChecked(true);
        Form1->BitBtn2->click();
        QVERIFY(Form1->Label11->text().startsWith(QStringLiteral("Schritt 1 von 12 – Bereinigter "
                                                                 "Text: ")));
        Form1->BitBtn11->click();
        Form1->BitBtn6->click();
        QCOMPARE(Form1->Label11->text(),
                 QStringLiteral("Schritt 2 von 12 – Zeile C: Zufallszahl minus Datum, Ziffer für "
                                "Ziffer, ohne Übertrag"));

        ui::CellBoard* c = Form1->DifferenceDigitCells;
        const std::string value = c->text(0);
        QTest::keyClicks(c, QString::fromStdString(value == "7" ? "1" : "7"));
        Form1->BitBtn10->click(); // "Prüfen"
        Form1->Explanation->choose({c, 0});
        QVERIFY2(Form1->Label11->text().startsWith(
                     QStringLiteral("Eingegeben: %1 – falsch. C, 1. Ziffer: Zufallszahl ")
                         .arg(value == "7" ? "1" : "7")),
                 qPrintable(Form1->Label11->text()));
        QVERIFY(Form1->Label11->text().endsWith(QStringLiteral(", ohne Übertrag")));

        Form1->BitBtn11->click();
        Form1->Button1->click();
        Form1->BitBtn11->click();
        Form1->Button2->click();
        Form1->BitBtn11->click();
        Form1->BitBtn7->click();
        Form2->BitBtn2->click();
        Form2->BitBtn3->click();
        Form2->BitBtn4->click();
        QVERIFY(Form2->Label10->text().startsWith(QStringLiteral("Schritt 5 von 12 – ")));
    }

    // "Tipp" fills the current exercise cell with its value, counted as shown, and
    // shows the whole derivation; in a text, the next character.
    void aHintShowsOneValueAndItsDerivation() {
        showActive(Form1);
        Form1->CheckBox2->setChecked(true);
        Form1->BitBtn2->click();
        Form1->BitBtn11->click();
        Form1->BitBtn6->click();
        QVERIFY(Form1->BitBtn16->isEnabled());
        ui::CellBoard* c = Form1->DifferenceDigitCells;
        Form1->BitBtn16->click();
        QCOMPARE(c->entry(0), c->text(0));
        QCOMPARE(c->mark(0), ui::CellMark::Shown);
        QCOMPARE(c->currentCell(), 1);
        const QString shown = Form1->Label11->text();
        QVERIFY2(
            shown.startsWith(QStringLiteral("C, 1. Ziffer: Zufallszahl ")) &&
                shown.contains(QStringLiteral(" = %1 (").arg(QString::fromStdString(c->text(0)))),
            qPrintable(shown));
        // Typing goes on in the next cell; "Prüfen" keeps the hinted cell as shown.
        QTest::keyClicks(c, QString::fromStdString(c->text(1)));
        Form1->BitBtn10->click();
        QCOMPARE(c->mark(0), ui::CellMark::Shown);
        QCOMPARE(c->mark(1), ui::CellMark::Right);

        // In a text the next character that is not right yet.
        auto* extension = qobject_cast<QLineEdit*>(Form1->Practice->standIn(Form1->Edit6));
        QVERIFY(extension != nullptr);
        typeInto(extension, Form1->Edit6->text().left(3));
        extension->setFocus();
        Form1->BitBtn16->click();
        QCOMPARE(extension->text(), Form1->Edit6->text().left(4));
        QVERIFY(Form1->Label11->text().startsWith(QStringLiteral("F1, 4. Ziffer: ")));
        // The menu entry presses the button.
        auto* action = Form1->findChild<QAction*>(QStringLiteral("PracticeHintAction"));
        QVERIFY(action != nullptr);
        action->trigger();
        QCOMPARE(extension->text(), Form1->Edit6->text().left(5));
    }
};

} // namespace

QTEST_MAIN(ExplanationTest)
#include "test_explanation.moc"
