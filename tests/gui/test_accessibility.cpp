// What assistive technology sees of the windows: every cell board a table named
// by what it shows, of its visible cells named by their texts and described by
// their colours' meaning, with its heads; reports of the cells a stage rewrote;
// memos, edits, combo boxes, spinners and status panels named by their captions.
#include "gui_support.h"

#include "cipher/ranking.h"
#include "cipher/transposition.h"
#include "platform/boards/cellboard.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace testing;

namespace {

QAccessibleInterface* accessible(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QAccessibleTableInterface* tableOf(ui::CellBoard* board) {
    QAccessibleInterface* table = accessible(board);
    return table ? table->tableInterface() : nullptr;
}

QString nameOf(const QAccessibleInterface* cell) {
    return cell ? cell->text(QAccessible::Name) : QStringLiteral("(none)");
}

ui::CellBoard* boardNamed(const QString& name) {
    for (ui::Form* form : std::initializer_list<ui::Form*>{Form1, Form2, Form3, Form4})
        if (auto* board = form->findChild<ui::CellBoard*>(name))
            return board;
    qFatal("no board %s", qPrintable(name));
}

// What the boards reported, copied while the event is alive.
struct Report {
    QAccessible::Event type;
    QObject* object;      // the board, for a table event
    QObject* tableObject; // the board, for a cell event
    QString name;         // the cell's name, for a cell event
    int row = -1;
    int column = -1;
};

std::vector<Report>& reports() {
    static std::vector<Report> value;
    return value;
}

void record(QAccessibleEvent* event) {
    Report report{event->type(), event->object(), nullptr, {}};
    if (QAccessibleInterface* target = event->accessibleInterface()) {
        if (QAccessibleTableCellInterface* cell = target->tableCellInterface()) {
            report.tableObject = cell->table()->object();
            report.name = target->text(QAccessible::Name);
            report.row = cell->rowIndex();
            report.column = cell->columnIndex();
        }
    }
    reports().push_back(report);
}

std::vector<Report> cellReportsOf(const ui::CellBoard* board) {
    std::vector<Report> found;
    for (const Report& report : reports())
        if (report.type == QAccessible::NameChanged && report.tableObject == board)
            found.push_back(report);
    return found;
}

bool tableReportedChanged(const ui::CellBoard* board) {
    return std::any_of(reports().begin(), reports().end(), [board](const Report& report) {
        return report.type == QAccessible::TableModelChanged && report.object == board;
    });
}

void runTranspositionKeys() {
    runMainStages();
    Form1->BitBtn7->click();
    Form2->BitBtn2->click();
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    std::unique_ptr<Windows> windows;

private slots:
    void init() {
        windows = std::make_unique<Windows>();
        reports().clear();
    }
    void cleanup() {
        ui::setCellChangeObserver({});
        windows.reset();
    }

    // Rows are the distinct tops of the cells, columns their distinct lefts.
    void everyBoardIsATableNamedByWhatItShows_data() {
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        const auto row = [](const char* board, const char* name, int rows, int columns) {
            QTest::newRow(board) << board << QString::fromUtf8(name) << rows << columns;
        };
        row("TextBoard", "Texttafel", 25, 25);
        row("TextBoardRowLabels", "Zeilennummern der Texttafel", 25, 1);
        row("TextBoardColumnHeads", "Spaltennummern der Texttafel", 1, 25);
        row("BoardDigitHeads", "Spaltenziffern der VIC-Code-Tabelle", 1, 10);
        // The top row, then the two row labels left of the two lower rows.
        row("CheckerboardCells", "VIC-Code-Tabelle", 3, 11);
        row("DateDigitCells", "Ziffern des Datums", 1, 6);
        row("KeyHeadCells", "Spaltenziffern des Schlüsselrasters", 1, 21);
        row("KeyWorkCells", "Schlüsselraster", 6, 21);
        row("KeyBlockCells", "Block aus 50 Ziffern", 6, 10);
        row("TranspositionGrid", "Transpositionstabelle", 50, 50);
        row("TranspositionRowHeads", "Zeilennummern der Tabelle", 50, 1);
        row("TranspositionKeyRow", "Schlüsselzeile", 1, 50);
        row("DecodeGrid", "Decodier-Tabelle", 50, 50);
        row("FirstKeyCells", "erster Transpositionsschlüssel mit Rangzahlen", 4, 25);
        row("BlankRankCells", "Letzte Blockzeile mit ihren Rangzahlen", 3, 10);
        row("BlankResultCells", "Die zwei Fehlstellen", 1, 2);
    }
    void everyBoardIsATableNamedByWhatItShows() {
        QFETCH(QString, board);
        QFETCH(QString, name);
        QFETCH(int, rows);
        QFETCH(int, columns);
        ui::CellBoard* cells = boardNamed(board);
        QAccessibleInterface* table = accessible(cells);
        QVERIFY(table);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), name);
        QVERIFY(table->tableInterface());
        QCOMPARE(table->tableInterface()->rowCount(), rows);
        QCOMPARE(table->tableInterface()->columnCount(), columns);
        QCOMPARE(table->childCount(), cells->count());
    }

    // A cell is read with its row's and its column's heads: "Zeile 3, Spalte 12
    // (Rang 7): 6"; heads that merely repeat the place add nothing.
    void cellsAreReadWithTheirHeads() {
        QAccessibleTableInterface* text = tableOf(Form1->TextBoard);
        QCOMPARE(text->rowDescription(2), QStringLiteral("Zeile 3"));
        QCOMPARE(text->columnDescription(11), QStringLiteral("Spalte 12"));
        QAccessibleTableCellInterface* cell = text->cellAt(2, 11)->tableCellInterface();
        QCOMPARE(cell->columnHeaderCells().size(), qsizetype{1});
        QCOMPARE(nameOf(cell->columnHeaderCells().front()), QStringLiteral("12"));
        QCOMPARE(nameOf(cell->rowHeaderCells().front()), QStringLiteral("3"));

        QAccessibleTableInterface* checkerboard = tableOf(Form1->CheckerboardCells);
        QCOMPARE(checkerboard->columnDescription(0), QStringLiteral("Ziffern der Fehlstellen"));
        QCOMPARE(checkerboard->columnDescription(1), QStringLiteral("Spalte 0"));
        QCOMPARE(checkerboard->rowDescription(2),
                 QStringLiteral("Zeile der 2. Fehlstelle, zweistellige Codes"));
        QCOMPARE(
            nameOf(checkerboard->cellAt(0, 1)->tableCellInterface()->columnHeaderCells().front()),
            QStringLiteral("0"));
        QCOMPARE(tableOf(Form1->KeyWorkCells)->columnDescription(11),
                 QStringLiteral("zweite Hälfte, Spalte 1"));

        // The transposition grid's columns under the first key and its ranks.
        runTranspositionKeys();
        Form2->BitBtn3->click();
        Form2->BitBtn4->click();
        const QString key = Form2->Edit1->text();
        const std::vector<int> ranks = cipher::rankKey(key.toStdString());
        QAccessibleTableInterface* grid = tableOf(Form2->TranspositionGrid);
        for (const int column : {0, 7, static_cast<int>(key.size()) - 1})
            QCOMPARE(grid->columnDescription(column),
                     QStringLiteral("Spalte %1 (Schlüsselziffer %2, Rang %3)")
                         .arg(column + 1)
                         .arg(key[column])
                         .arg(ranks[static_cast<std::size_t>(column)]));
        QCOMPARE(grid->rowDescription(2), QStringLiteral("Zeile 3"));
        QAccessibleTableCellInterface* gridCell = grid->cellAt(2, 7)->tableCellInterface();
        QStringList heads;
        for (QAccessibleInterface* head : gridCell->columnHeaderCells())
            heads << nameOf(head);
        QCOMPARE(heads, QStringList({QString(key[7]), QString::number(ranks[7])}));

        // A new table starts with plain numbers over its columns again.
        Form2->ResetToStart();
        QCOMPARE(grid->columnDescription(7), QStringLiteral("Spalte 8"));
    }

    // What the colours say is said in words.
    void aCellsDescriptionSaysWhatItsLookMeans() {
        runMainStages();
        // The first forty cells of the sample text hold one- and two-digit codes; the
        // tooltip and the description of each name the character it encodes.
        const std::string& clean = Form1->CleanText;
        QSet<QString> kinds;
        for (int k = 0; k < 40; ++k) {
            const QString character = QString(QLatin1Char(clean[static_cast<std::size_t>(k)]));
            const QString code = cellTexts(Form1->TextBoard).at(k);
            const QString kind =
                code.size() == 1 ? QStringLiteral("einstelliger") : QStringLiteral("zweistelliger");
            kinds.insert(kind);
            QCOMPARE(Form1->TextBoard->cellToolTip(k), character + QStringLiteral(" → ") + code);
            QCOMPARE(accessible(Form1->TextBoard)->child(k)->text(QAccessible::Description),
                     QStringLiteral("%1 Code für „%2“").arg(kind, character));
        }
        QCOMPARE(kinds.size(), qsizetype{2});
        // The blank columns of the checkerboard's top row (8 and 9 by default).
        QAccessibleTableInterface* checkerboard = tableOf(Form1->CheckerboardCells);
        QCOMPARE(checkerboard->cellAt(0, 9)->text(QAccessible::Description),
                 QStringLiteral("Fehlstelle: bleibt frei, die Ziffer 8 beginnt die Codes der "
                                "Zeile der 1. Fehlstelle"));
        QCOMPARE(checkerboard->cellAt(0, 1)->text(QAccessible::Description), QString());

        // A new text on the board takes the codes' descriptions with it.
        Form1->BitBtn5->click();
        Form1->Memo1->setPlainText(QStringLiteral("Neuer Text"));
        Form1->BitBtn2->click();
        QCOMPARE(cellTexts(Form1->TextBoard).at(0), QStringLiteral("N"));
        QCOMPARE(Form1->TextBoard->cellToolTip(0), QString());
        QCOMPARE(Form1->TextBoard->cellDescription(0), QString());
    }

    void gridCellsSayWhetherTheyAreFillOrTriangle() {
        Form1->Memo1->setPlainText(QStringLiteral("Treffen um 9 Uhr.")); // 28 code digits
        runMainStages();
        support::runTranspositionSteps(4); // up to "Spalten-Transposition": the fill
        const int placed = Form2->Label4->text().toInt();
        const int width = Form2->Label1->text().toInt();
        QAccessibleTableInterface* grid = tableOf(Form2->TranspositionGrid);
        const auto describe = [grid](int position, int columns) {
            return grid->cellAt(position / columns, position % columns)
                ->text(QAccessible::Description);
        };
        QCOMPARE(describe(placed, width), QStringLiteral("Füllziffer nach dem Codesatz"));
        QCOMPARE(describe(placed - 1, width), QString());

        Form2->BitBtn5->click(); // the second table with its triangles
        const int secondWidth = Form2->Label2->text().toInt();
        const cipher::DisruptedTable table =
            cipher::disruptedTable(Form2->TranspositionText.size(), Form2->Edit2->str());
        int triangles = 0;
        for (int cell = 0; cell < table.length; ++cell) {
            const bool inTriangle = table.triangle[static_cast<std::size_t>(cell)];
            triangles += inTriangle ? 1 : 0;
            QCOMPARE(describe(cell, secondWidth),
                     inTriangle ? QStringLiteral("Dreiecksfeld der zweiten Tabelle") : QString());
        }
        QVERIFY(triangles > 0);
    }

    void cellsAreNamedByTheirTextsAtTheirRowAndColumn() {
        QAccessibleTableInterface* board = tableOf(Form1->TextBoard);
        const QStringList letters = cellTexts(Form1->TextBoard);
        for (const auto& [row, column] : {std::pair{0, 0}, {0, 24}, {7, 3}, {24, 24}}) {
            QAccessibleInterface* cell = board->cellAt(row, column);
            QVERIFY(cell);
            QCOMPARE(nameOf(cell), letters.at(25 * row + column));
            QCOMPARE(cell->role(), QAccessible::Cell);
            QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
            QCOMPARE(cell->tableCellInterface()->columnIndex(), column);
            QCOMPARE(cell->parent(), accessible(Form1->TextBoard));
            QCOMPARE(cell->parent()->indexOfChild(cell), 25 * row + column);
            QCOMPARE(cell->parent()->child(25 * row + column), cell);
            QCOMPARE(cell->rect().size(), QSize(15, 15));
        }
        QVERIFY(!board->cellAt(25, 0));
        QVERIFY(!board->cellAt(0, -1));

        // No cell stands left of the top row, where the row labels stand below it.
        QAccessibleTableInterface* checkerboard = tableOf(Form1->CheckerboardCells);
        QVERIFY(!checkerboard->cellAt(0, 0));
        QCOMPARE(nameOf(checkerboard->cellAt(0, 1)), QStringLiteral("0"));
        QCOMPARE(nameOf(checkerboard->cellAt(1, 0)), QStringLiteral("10"));
        QCOMPARE(nameOf(checkerboard->cellAt(2, 10)), QStringLiteral("?"));
    }

    void aCellsNameIsItsTextAfterAStage() {
        Form1->BitBtn2->click(); // cleans the input onto the text board
        QAccessibleTableInterface* board = tableOf(Form1->TextBoard);
        const std::string& clean = Form1->CleanText;
        QVERIFY(clean.size() > 30 && clean.size() < 625);
        QCOMPARE(nameOf(board->cellAt(0, 0)), QString(QLatin1Char(clean[0])));
        QCOMPARE(nameOf(board->cellAt(1, 4)), QString(QLatin1Char(clean[29])));
        const int end = static_cast<int>(clean.size());
        QCOMPARE(nameOf(board->cellAt(end / 25, end % 25)), QStringLiteral("?"));

        runMainStages();
        QCOMPARE(nameOf(tableOf(Form1->KeyBlockCells)->cellAt(0, 0)),
                 QString::fromStdString(Form1->KeyBlockCells->text(0)));
    }

    // The table reports the rows and columns its visible cells use.
    void hiddenCellsAreNoPartOfTheTable() {
        runTranspositionKeys(); // hides the grid's columns beyond the first key
        const int width = Form2->Label1->text().toInt();
        QVERIFY(width > 0 && width < 50);
        QAccessibleInterface* grid = accessible(Form2->TranspositionGrid);
        QAccessibleTableInterface* table = grid->tableInterface();
        QCOMPARE(table->columnCount(), width);
        QCOMPARE(table->rowCount(), 50);
        QCOMPARE(grid->childCount(), 50 * width);
        QVERIFY(table->cellAt(0, width - 1));
        QVERIFY(!table->cellAt(0, width));
        QVERIFY(!table->cellAt(49, 49));
        // The children are the visible cells in slot order: row 1 starts after row 0's width.
        QAccessibleInterface* secondRow = grid->child(width);
        QVERIFY(secondRow);
        QCOMPARE(secondRow->tableCellInterface()->rowIndex(), 1);
        QCOMPARE(secondRow->tableCellInterface()->columnIndex(), 0);
        QCOMPARE(grid->indexOfChild(secondRow), width);
        QVERIFY(!grid->child(50 * width));
        QCOMPARE(accessible(Form2->TranspositionKeyRow)->childCount(), width);

        Form2->BitBtn3->click(); // the code text in rows of the first key's width
        const int rows = Form2->Label3->text().toInt();
        QVERIFY(rows > 1 && rows < 50);
        QCOMPARE(table->rowCount(), rows);
        QCOMPARE(table->columnCount(), width);
    }

    void aStageReportsEachRewrittenCellOnceWhenTheEventLoopRuns() {
        ui::setCellChangeObserver(record);
        Form1->BitBtn2->click();
        QVERIFY(cellReportsOf(Form1->TextBoard).empty()); // gathered, not sent one by one
        QCoreApplication::processEvents();
        const std::vector<Report> renamed = cellReportsOf(Form1->TextBoard);
        // Every cell now shows a cleaned character or "?"; those that kept their
        // random letter by chance are not reported.
        QVERIFY(renamed.size() > 500 && renamed.size() <= 625);
        QSet<int> seen;
        for (const Report& report : renamed) {
            const int slot = 25 * report.row + report.column;
            QVERIFY(!seen.contains(slot));
            seen.insert(slot);
            QCOMPARE(report.name, cellTexts(Form1->TextBoard).at(slot));
        }
        QVERIFY(!tableReportedChanged(Form1->TextBoard));

        reports().clear();
        runTranspositionKeys();
        QCoreApplication::processEvents();
        QVERIFY(tableReportedChanged(Form2->TranspositionGrid));
        QVERIFY(!cellReportsOf(Form1->KeyBlockCells).empty());
        // The encoding described every cell it coded.
        const auto described =
            std::count_if(reports().begin(), reports().end(), [](const Report& r) {
                return r.type == QAccessible::DescriptionChanged &&
                       r.tableObject == Form1->TextBoard;
            });
        QCOMPARE(described, static_cast<long>(Form1->CleanText.size()));
    }

    // Without an observer the reports go to Qt, and only while assistive technology
    // listens; the offscreen platform has none, so no change is even noted.
    void nothingIsNotedWhileNoAssistiveTechnologyListens() {
        QVERIFY(!QAccessible::isActive());
        runTranspositionKeys();
        ui::setCellChangeObserver(record);
        QCoreApplication::processEvents(); // the turn that would send the reports
        QVERIFY(reports().empty());
    }

    void memosAndEditsAreNamedByWhatTheyHold_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* window, const char* control, const char* name) {
            QTest::addRow("%s.%s", window, control) << window << control << QString::fromUtf8(name);
        };
        row("Form1", "Memo1", "Eingabetext / bereinigter Text");
        row("Form1", "Edit1", "Aktuelle Zeichenzahl");
        row("Form1", "Edit3", "2. Fehlstelle");
        row("Form1", "Edit4", "Keyword-Buchstaben der VIC-Code-Tabelle");
        row("Form1", "Memo3", "Platzierungsfolge der VIC-Code-Tabelle");
        row("Form1", "Memo2", "spaltenweise sortiert ausgelesene Ziffernfolge");
        row("Form1", "Memo4", "Ziffernfolge des codierten Textes");
        row("Form2", "Edit1", "erster Transpositionsschlüssel");
        row("Form2", "Memo1", "Basis-Codesatz");
    }
    void memosAndEditsAreNamedByWhatTheyHold() {
        QFETCH(QString, window);
        QFETCH(QString, control);
        QFETCH(QString, name);
        ui::Form* form = window == "Form1" ? static_cast<ui::Form*>(Form1) : Form2;
        QWidget* widget = form->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(accessible(widget)->text(QAccessible::Name), name);
    }

    // A combo box is named by its caption and gives its text as its value; a spinner
    // is a spin box named by its edit's caption, with its position as value.
    void keyControlsAreNamedByTheirCaption_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("keyword") << "ComboBox1"
                                 << "Keyword"
                                 << "STEINBRUCH";
        QTest::newRow("random number")
            << "ComboBox2" << QStringLiteral("fünfstellige Zufallszahl") << "31121";
        QTest::newRow("day") << "UpDown3"
                             << "Tag des Datums"
                             << "14";
        QTest::newRow("year") << "UpDown5"
                              << "Jahr des Datums"
                              << "1957";
        QTest::newRow("agent number") << "UpDown6"
                                      << "Agenten-Kennzahl"
                                      << "17";
        QTest::newRow("second blank") << "UpDown2"
                                      << "2. Fehlstelle"
                                      << "9";
    }
    void keyControlsAreNamedByTheirCaption() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QAccessibleInterface* view = accessible(Form1->findChild<QWidget*>(control));
        QCOMPARE(view->text(QAccessible::Name), name);
        QCOMPARE(view->text(QAccessible::Value), value);
    }

    void aSpinnerIsASpinBoxWithNamedArrows() {
        QAccessibleInterface* day = accessible(Form1->UpDown3);
        QCOMPARE(day->role(), QAccessible::SpinBox);
        QAccessibleValueInterface* value = day->valueInterface();
        QVERIFY(value);
        QCOMPARE(value->minimumValue().toInt(), 1);
        QCOMPARE(value->maximumValue().toInt(), 31);
        value->setCurrentValue(3); // steps down as the arrow would, the date follows
        QCOMPARE(Form1->Edit7->text(), QStringLiteral("03"));
        QCOMPARE(Form1->Label7->text(), QStringLiteral("381957"));
        QStringList arrows;
        for (int i = 0; i < day->childCount(); ++i)
            arrows << nameOf(day->child(i));
        QCOMPARE(arrows, QStringList({QStringLiteral("höher"), QStringLiteral("niedriger")}));

        QAccessibleInterface* keyword = accessible(Form1->ComboBox1);
        QCOMPARE(keyword->role(), QAccessible::ComboBox);
        QCOMPARE(keyword->childCount(), 2);
        QCOMPARE(keyword->child(1)->object(), Form1->ComboBox1->lineEdit());
    }

    // A status panel is read with the caption beside it.
    void statusPanelsAreNamed() {
        const auto panelName = [](int index) {
            return nameOf(accessible(Form1->StatusBar1->findChild<QLabel*>(
                QStringLiteral("StatusBar1Panel%1").arg(index))));
        };
        QCOMPARE(panelName(0), QStringLiteral("Eingabe-Texlänge:"));
        QCOMPARE(panelName(1), QStringLiteral("Eingabe-Texlänge:"));
        QCOMPARE(panelName(15), QStringLiteral("Agenten-Nummer: 17"));
        QCOMPARE(panelName(16), QStringLiteral("Statusfeld 17"));
        Form1->BitBtn2->click();
        QCOMPARE(panelName(1), QStringLiteral("Eingabe-Texlänge: %1").arg(Form1->CleanText.size()));
        QCOMPARE(accessible(Form1->StatusBar1)->role(), QAccessible::StatusBar);
        QCOMPARE(accessible(Form1->StatusBar1)->text(QAccessible::Name),
                 QStringLiteral("Statusleiste"));
    }

    // A group box is named by its own title, also inside another box, and an empty
    // label by nothing.
    void groupBoxesAreNamedByTheirOwnTitles_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("name");
        const auto row = [](const char* window, const char* box, const char* name) {
            QTest::addRow("%s.%s", window, box) << window << box << QString::fromUtf8(name);
        };
        row("Form1", "GroupBox4", "Ablaufsteuerung");
        row("Form1", "GroupBox5", "Bedienkonsole");
        row("Form1", "RadioGroup1", "Arbeitsrichtung");
        row("Form1", "GroupBox8", "Mathematische Grundwerte");
        row("Form1", "GroupBox10", "Abschließende Codegruppe Zahlenschlüssel");
        row("Form2", "GroupBox4", "Transpositions-Chiffre - Spaltentransposition");
        row("Form2", "GroupBox3", "Encription-Code");
        row("Form3", "GroupBox3", "Schlüsselmaterial aus dem Hauptfenster");
        row("Form4", "GroupBox2", "Die Fehlstellen der VIC-Code-Tabelle");
    }
    void groupBoxesAreNamedByTheirOwnTitles() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, name);
        QAccessibleInterface* read = accessible(formNamed(window)->findChild<QGroupBox*>(box));
        QCOMPARE(read->text(QAccessible::Name), name);
        QCOMPARE(read->role(), QAccessible::Grouping);
    }

    // The main window is a frame, the others dialogs; inside them no frame is left
    // unnamed, no label says a box's title in place of its own empty text.
    void windowsAreFramesAndDialogsWithNoUnnamedFrameInside() {
        runTranspositionKeys();
        for (ui::Form* form : std::initializer_list<ui::Form*>{Form1, Form2, Form3, Form4}) {
            QAccessibleInterface* window = accessible(form);
            QCOMPARE(window->role(), form == Form1 ? QAccessible::Window : QAccessible::Dialog);
            QCOMPARE(window->text(QAccessible::Name), form->windowTitle());
            std::vector<QAccessibleInterface*> open{window};
            while (!open.empty()) {
                QAccessibleInterface* node = open.back();
                open.pop_back();
                const QString where = form->objectName() + '.' +
                                      (node->object() ? node->object()->objectName() : "cell");
                QVERIFY2(node->role() != QAccessible::Border ||
                             !node->text(QAccessible::Name).isEmpty(),
                         qPrintable(where));
                if (const auto* label = qobject_cast<const QLabel*>(node->object());
                    label && label->text().isEmpty() && label->accessibleName().isEmpty())
                    QVERIFY2(node->text(QAccessible::Name).isEmpty(), qPrintable(where));
                if (node->tableInterface() == nullptr) // cells are no frames
                    for (int i = 0; i < node->childCount(); ++i)
                        if (QAccessibleInterface* child = node->child(i))
                            open.push_back(child);
            }
        }
    }

    // The blank window's rows are one table headed "Stelle", "Blockziffer", "Rangzahl";
    // the ranks that give the blanks say so in words, not by their colour alone.
    void theBlankWindowReadsItsRowsAndMarksTheChosenRanks() {
        Form1->CheckBox1->click();
        runMainStages();
        QAccessibleTableInterface* table = tableOf(Form4->BlankRankCells);
        QCOMPARE(table->rowDescription(0), QStringLiteral("Stelle"));
        QCOMPARE(table->rowDescription(1), QStringLiteral("Blockziffer"));
        QCOMPARE(table->rowDescription(2), QStringLiteral("Rangzahl"));
        QStringList descriptions;
        for (int column = 0; column < 10; ++column)
            descriptions << table->cellAt(2, column)->text(QAccessible::Description);
        QCOMPARE(descriptions.mid(0, 8), QStringList(8, QString()));
        QCOMPARE(descriptions.mid(8), (QStringList{"Rang der 9. Ziffer: die 1. Fehlstelle",
                                                   "Rang der 10. Ziffer: die 2. Fehlstelle"}));
        QCOMPARE(table->cellAt(2, 8)->text(QAccessible::Name), QStringLiteral("5"));
    }

    // The ranks over the transposition table, an exercise in practice mode, are read
    // under the key digit they rank; a table longer than the grid says how long it is.
    void theRanksAreHeadedByTheKeyAndALongTableSaysItsLength() {
        runTranspositionKeys();
        Form2->BitBtn3->click();
        Form2->BitBtn4->click();
        QAccessibleTableCellInterface* rank =
            tableOf(Form2->TranspositionColumnHeads)->cellAt(0, 2)->tableCellInterface();
        QCOMPARE(rank->columnHeaderCells().size(), qsizetype{1});
        QCOMPARE(nameOf(rank->columnHeaderCells().front()), Form2->Edit1->text().mid(2, 1));
        QCOMPARE(tableOf(Form2->TranspositionColumnHeads)->columnDescription(2),
                 QStringLiteral("Spalte 3 (Schlüsselziffer %1)").arg(Form2->Edit1->text()[2]));

        Form1->OpenExample(QStringLiteral(":/examples/lange-nachricht.vic"));
        runTranspositionKeys();
        for (QAbstractButton* step : {Form2->BitBtn3, Form2->BitBtn4, Form2->BitBtn5})
            step->click(); // a second table of more than 50 rows
        QVERIFY(Form2->Label7->text().endsWith(QStringLiteral("gezeigt werden die ersten 50")));
        QCOMPARE(accessible(Form2->TranspositionGrid)->text(QAccessible::Description),
                 Form2->Label7->text());
    }

    // None is left with its group box's caption (or nothing) as its name.
    void noTextControlIsNamedAfterItsGroupBox() {
        for (ui::Form* form : std::initializer_list<ui::Form*>{Form1, Form2}) {
            for (QWidget* control : form->findChildren<QWidget*>()) {
                const bool textControl = qobject_cast<QLineEdit*>(control) ||
                                         qobject_cast<QPlainTextEdit*>(control) ||
                                         qobject_cast<QComboBox*>(control);
                if (!textControl)
                    continue;
                const QString name = accessible(control)->text(QAccessible::Name);
                const auto* box = qobject_cast<QGroupBox*>(control->parentWidget());
                const QString where = form->objectName() + '.' + control->objectName();
                QVERIFY2(!name.isEmpty(), qPrintable(where));
                QVERIFY2(!box || name != box->title(), qPrintable(where));
            }
        }
    }
};

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
