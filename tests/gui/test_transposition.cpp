// The transposition window's steps, driven through the buttons of both windows.
#include "gui_support.h"

#include "cipher/checkerboard.h"
#include "cipher/pipeline.h"
#include "cipher/transposition.h"

#include <QTest>
#include <random>

using namespace testing;

namespace {

constexpr int Rows = 50;
constexpr int Columns = 50;

// A digit string of the given length without a short period, so that a row
// placed in the wrong place cannot look like the right one.
std::string digits(int count) {
    std::minstd_rand generator(static_cast<std::minstd_rand::result_type>(count + 1));
    std::string text;
    for (int i = 0; i < count; ++i)
        text.push_back(static_cast<char>('0' + generator() % 10));
    return text;
}

// The main window as its stages leave it: the two transposition lengths and keys
// in Label4, Label6, Label5 and Label8, the digit string in CodeText, and
// "Transpositionstabelle erstellen" enabled.
void setMainState(const QString& firstKey, const std::string& code,
                  const QString& secondLength = QStringLiteral("5"),
                  const QString& secondKey = QStringLiteral("27182")) {
    Form1->Label4->setCaption(QString::number(firstKey.size()));
    Form1->Label6->setCaption(firstKey);
    Form1->Label5->setCaption(secondLength);
    Form1->Label8->setCaption(secondKey);
    Form1->CodeText = code;
    Form1->BitBtn7->setEnabled(true);
}

// A first key of the given length.
QString keyOfLength(int length) {
    return QString::fromStdString(digits(length + 100).substr(0, static_cast<std::size_t>(length)));
}

void openAndFetchKeys() {
    Form1->BitBtn7->click();
    Form2->BitBtn2->click();
}

void runThroughPlacing() {
    openAndFetchKeys();
    Form2->BitBtn3->click();
}

QVariantList visibility(const ui::CellBoard* board) {
    return board->property("cellVisible").toList();
}

QVariantList firstVisible(int count, int size = Columns) {
    QVariantList flags;
    for (int i = 0; i < size; ++i)
        flags.append(i < count);
    return flags;
}

QStringList numbers(int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(QString::number(i));
    return texts;
}

// The key row after fetching: the key's characters, then the cells' own numbers.
QStringList keyRowTexts(const QString& key) {
    QStringList texts = numbers(Columns);
    for (int i = 0; i < std::min(static_cast<int>(key.size()), Columns); ++i)
        texts[i] = key.mid(i, 1);
    return texts;
}

struct GridView {
    QStringList texts;
    QVariantList visible;
};

// The grid after placing `code` in rows of `placeWidth` when the keys were
// fetched with a width of `shownWidth`: only cells of shown columns that
// received a character stay visible.
GridView expectedGrid(const std::string& code, int placeWidth, int shownWidth) {
    GridView grid;
    for (int r = 0; r < Rows; ++r) {
        for (int c = 0; c < Columns; ++c) {
            const int k = r * placeWidth + c;
            const bool filled = c < placeWidth && k < static_cast<int>(code.size());
            grid.texts.append(filled ? QString(QLatin1Char(code[static_cast<std::size_t>(k)]))
                                     : "?");
            grid.visible.append(filled && c < shownWidth);
        }
    }
    return grid;
}

int rowsFor(int length, int width) {
    return width == 0 ? 0 : (length + width - 1) / width;
}

const QString NewTableHint = QStringLiteral(
    "\"ENCODING\" und \"Transpositionstabelle erstellen\" beginnen eine neue Tabelle.");
const QString EmptyCodeText =
    QStringLiteral("Der Codesatz ist leer: der bereinigte Eingabetext enth\u00e4lt nichts, was "
                   "verschl\u00fcsselt werden kann.");

// The main window's checkerboard from its start values: "." codes as "98", the
// first blank position is 8.
void buildDefaultBoard() {
    Form1->Button1->setEnabled(true);
    Form1->Button1->click();
}

// The key derivation on the start values, so that the random-number and date cells
// hold 31121 and 481957 (the indicator group is 31121, seventh from the end).
void deriveDefaultKeys() {
    Form1->BitBtn6->setEnabled(true);
    Form1->BitBtn6->click();
}

QRgb background(int row, int column) {
    return Form2->TranspositionGrid->cell(row * Columns + column).background;
}

void runAllSteps() {
    runThroughPlacing();
    Form2->BitBtn4->click();
    Form2->BitBtn5->click();
}

} // namespace

class TranspositionTest : public support::WindowTest {
    Q_OBJECT

private slots:

    void onlyTheFirstStepStartsEnabled() {
        QVERIFY(!Form1->BitBtn7->isEnabled());
        QVERIFY(Form2->BitBtn2->isEnabled());
        for (auto* step : {Form2->BitBtn3, Form2->BitBtn4, Form2->BitBtn5, Form2->BitBtn6})
            QVERIFY2(!step->isEnabled(), qPrintable(step->objectName()));
        QVERIFY(!Form2->isVisible());
    }

    // Closing the window hides it as it is; opened again before any step has run,
    // it shows what it showed.
    void openingShowsTheWindowNotModal() {
        setMainState(keyOfLength(7), digits(18));
        Form1->BitBtn7->click();
        QVERIFY(!Form1->BitBtn7->isEnabled());
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form2->isModal());
        QVERIFY(Form1->isEnabled());
        Form2->Edit3->setText(QStringLiteral("vom Benutzer"));

        Form2->BitBtn1->click(); // "Schließen"
        QVERIFY(!Form2->isVisible());
        Form1->BitBtn7->setEnabled(true); // as the next encoding leaves it
        Form1->BitBtn7->click();
        QVERIFY(Form2->isVisible());
        QCOMPARE(Form2->Edit3->text(), QStringLiteral("vom Benutzer"));
        QVERIFY(Form2->BitBtn2->isEnabled());
        QVERIFY(windows->noMessages());
    }

    // After a step has run, the next "Transpositionstabelle erstellen" opens the
    // window in its start state, so that a second message can be transposed.
    void aSecondMessageStartsInAFreshWindow() {
        deriveDefaultKeys();
        buildDefaultBoard();
        setMainState(QStringLiteral("3142"), digits(33), QStringLiteral("4"),
                     QStringLiteral("2413"));
        runAllSteps();
        QVERIFY(windows->noMessages());
        QVERIFY(!Form2->FinishedMessage.empty());
        Form2->BitBtn6->click(); // the five-group view
        Form2->BitBtn1->click();

        setMainState(keyOfLength(9), digits(40));
        Form1->BitBtn7->click();
        QVERIFY(Form2->isVisible());
        QCOMPARE(cellTexts(Form2->TranspositionGrid), QStringList(2500, QStringLiteral("?")));
        QCOMPARE(visibility(Form2->TranspositionGrid), QVariantList(2500, true));
        for (const auto* heads : {Form2->TranspositionColumnHeads, Form2->TranspositionKeyRow,
                                  Form2->TranspositionRowHeads}) {
            QCOMPARE(cellTexts(heads), numbers(50));
            QCOMPARE(visibility(heads), QVariantList(50, true));
        }
        QCOMPARE(background(0, 0), ui::clSkyBlue);
        for (const auto* label : {Form2->Label1, Form2->Label2, Form2->Label3, Form2->Label4,
                                  Form2->Label5, Form2->Label6})
            QCOMPARE(label->text(), QStringLiteral("???"));
        for (const auto* edit : {Form2->Edit1, Form2->Edit2, Form2->Edit3, Form2->Edit4})
            QVERIFY(edit->text().isEmpty());
        for (const auto* memo : {Form2->Memo1, Form2->Memo2, Form2->Memo3})
            QVERIFY(memo->toPlainText().isEmpty());
        QVERIFY(Form2->Label8->text().isEmpty());
        QCOMPARE(enabledFlags({Form2->BitBtn2, Form2->BitBtn3, Form2->BitBtn4, Form2->BitBtn5,
                               Form2->BitBtn6, Form2->BitBtn7}),
                 QList<bool>({true, false, false, false, false, false}));
        QCOMPARE(Form2->BitBtn6->text(), QStringLiteral("Fünfer-Gruppen erste Transposition"));
        QVERIFY(Form2->TranspositionText.empty());
        QCOMPARE(Form2->PlacedCount, 0);

        runAllSteps();
        QVERIFY(windows->noMessages());
        QCOMPARE(Form2->Memo1->str(), digits(40));
        QCOMPARE(Form2->Label5->text(), QStringLiteral("40"));
    }

    void fetchingKeysShapesTheGridToTheFirstKey_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("width");
        QTest::newRow("L 7") << keyOfLength(7) << 7;
        QTest::newRow("L 50 hides nothing") << keyOfLength(50) << 50;
        QTest::newRow("L 0 hides everything") << QString() << 0;
        QTest::newRow("start caption gives 3") << QStringLiteral("???") << 3;
    }

    void fetchingKeysShapesTheGridToTheFirstKey() {
        QFETCH(QString, key);
        QFETCH(int, width);
        setMainState(key, digits(20), QStringLiteral("6"), QStringLiteral("271828"));
        Form1->Label4->setCaption(QStringLiteral("12"));
        Form2->PlacedCount = 99;

        openAndFetchKeys();

        QVERIFY(!Form2->BitBtn2->isEnabled());
        QVERIFY(Form2->BitBtn3->isEnabled());
        QCOMPARE(Form2->Label1->text(), QStringLiteral("12"));
        QCOMPARE(Form2->Edit1->text(), key);
        QCOMPARE(Form2->Label2->text(), QStringLiteral("6"));
        QCOMPARE(Form2->Edit2->text(), QStringLiteral("271828"));
        QCOMPARE(Form2->PlacedCount, 0);

        QCOMPARE(cellTexts(Form2->TranspositionKeyRow), keyRowTexts(key));
        QCOMPARE(visibility(Form2->TranspositionKeyRow), firstVisible(width));
        QCOMPARE(visibility(Form2->TranspositionColumnHeads), firstVisible(width));
        QCOMPARE(cellTexts(Form2->TranspositionColumnHeads), numbers(Columns));
        QVariantList grid;
        for (int r = 0; r < Rows; ++r)
            grid += firstVisible(width);
        QCOMPARE(visibility(Form2->TranspositionGrid), grid);
        QCOMPARE(cellTexts(Form2->TranspositionGrid), QStringList(2500, QStringLiteral("?")));
        QCOMPARE(visibility(Form2->TranspositionRowHeads), firstVisible(Rows, Rows));
        QVERIFY(Form2->Memo1->toPlainText().isEmpty());
    }

    void placingLaysTheCodeTextOutInRowsOfL_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("placed");
        QTest::newRow("2L + k") << 7 << 2 * 7 + 4 << 18;
        QTest::newRow("L 50, 2L + k") << 50 << 2 * 50 + 13 << 113;
        QTest::newRow("multiple of L") << 7 << 21 << 21;
        QTest::newRow("one-character last row keeps its head") << 7 << 15 << 15;
        QTest::newRow("L 1, every row one character") << 1 << 12 << 12;
        QTest::newRow("empty code text") << 7 << 0 << 0;
        QTest::newRow("fills the grid exactly") << 10 << 500 << 500;
        QTest::newRow("more than 50 rows, the grid shows 50") << 10 << 537 << 537;
        QTest::newRow("more than 50 rows at L 50") << 50 << 2600 << 2600;
        QTest::newRow("L 0 places nothing") << 0 << 20 << 0;
        QTest::newRow("L 0, empty code text") << 0 << 0 << 0;
    }

    void placingLaysTheCodeTextOutInRowsOfL() {
        QFETCH(int, width);
        QFETCH(int, length);
        QFETCH(int, placed);
        const std::string code = digits(length);
        const QString key = keyOfLength(width);
        setMainState(key, code);

        runThroughPlacing();

        QVERIFY(!Form2->BitBtn3->isEnabled());
        QCOMPARE(Form2->BitBtn4->isEnabled(), length > 0); // an empty one is refused below
        QCOMPARE(Form2->Memo1->str(), code);
        const GridView expected = expectedGrid(code, width, width);
        QCOMPARE(cellTexts(Form2->TranspositionGrid), expected.texts);
        QCOMPARE(visibility(Form2->TranspositionGrid), expected.visible);
        const int rows = rowsFor(placed, width);
        QCOMPARE(Form2->Label3->text(), QString::number(rows));
        QCOMPARE(Form2->Label4->text(), QString::number(placed));
        QCOMPARE(Form2->PlacedCount, placed);
        QCOMPARE(visibility(Form2->TranspositionRowHeads), firstVisible(rows, Rows));

        // The heads and the key row keep their texts; nothing else is written.
        QCOMPARE(cellTexts(Form2->TranspositionRowHeads), numbers(Rows));
        QCOMPARE(cellTexts(Form2->TranspositionColumnHeads), numbers(Columns));
        QCOMPARE(cellTexts(Form2->TranspositionKeyRow), keyRowTexts(key));
        QCOMPARE(Form1->CodeText, code);
        QVERIFY(Form2->TranspositionText.empty());
        QCOMPARE(Form2->Label5->text(), QStringLiteral("???"));

        QCOMPARE(
            Form2->Label7->text(),
            rows > Rows
                ? QStringLiteral("erste Tabelle: %1 Zeilen, gezeigt werden die ersten 50").arg(rows)
                : QString());
        const auto messages = windows->takeMessages();
        if (length == 0) {
            QCOMPARE(messages.size(), std::size_t{1});
            QCOMPARE(messages[0].text, EmptyCodeText);
        } else if (placed == length) {
            QVERIFY(messages.empty());
        } else {
            QCOMPARE(messages.size(), std::size_t{1});
            QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
            QCOMPARE(messages[0].text,
                     QStringLiteral("Der erste Transpositionsschl\u00fcssel hat keine Ziffern, der "
                                    "Codesatz hat keine Zeilen, in die er passt. ") +
                         NewTableHint);
            QVERIFY(!messages[0].error);
        }
    }

    void placingUsesTheKeyShownAtThatMoment_data() {
        QTest::addColumn<int>("fetchedWidth");
        QTest::addColumn<int>("placingWidth");
        QTest::newRow("longer key") << 5 << 8;
        QTest::newRow("shorter key") << 8 << 5;
    }

    void placingUsesTheKeyShownAtThatMoment() {
        QFETCH(int, fetchedWidth);
        QFETCH(int, placingWidth);
        const std::string code = digits(2 * placingWidth + 1);
        const QString fetchedKey = keyOfLength(fetchedWidth);
        setMainState(fetchedKey, code);
        openAndFetchKeys();

        // The key derivation runs again in the main window before the placing.
        Form1->Label6->setCaption(QString(placingWidth, QLatin1Char('4')));
        Form2->BitBtn3->click();

        const GridView expected = expectedGrid(code, placingWidth, fetchedWidth);
        QCOMPARE(cellTexts(Form2->TranspositionGrid), expected.texts);
        QCOMPARE(visibility(Form2->TranspositionGrid), expected.visible);
        QCOMPARE(Form2->Label3->text(), QStringLiteral("3"));
        QCOMPARE(Form2->Label4->text(), QString::number(code.size()));
        QCOMPARE(visibility(Form2->TranspositionRowHeads), firstVisible(3, Rows));
        QCOMPARE(cellTexts(Form2->TranspositionKeyRow), keyRowTexts(fetchedKey));
        QCOMPARE(visibility(Form2->TranspositionKeyRow), firstVisible(fetchedWidth));
        QCOMPARE(Form2->Edit1->text(), fetchedKey);
    }

    // Worked by hand: the code text 0123456789012 under the key 3142 (ranks 3 1 4 2),
    // filled with the code of "." (98) to 15 digits, read by columns in rank order.
    void columnTranspositionReadsTheColumnsInRankOrder_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("fill");
        QTest::addColumn<QString>("transposed");
        QTest::newRow("the fill ends a row") << 13 << "98"
                                             << "159937104822608";
        QTest::newRow("the fill starts a row") << 12 << "988"
                                               << "159837104892608";
        QTest::newRow("no fill") << 15 << ""
                                 << "159337104822604";
    }
    void columnTranspositionReadsTheColumnsInRankOrder() {
        QFETCH(int, length);
        QFETCH(QString, fill);
        QFETCH(QString, transposed);
        buildDefaultBoard();
        const std::string code = std::string("012345678901234").substr(0, length);
        setMainState(QStringLiteral("3142"), code);
        runThroughPlacing();
        Form2->Memo2->setPlainText(QStringLiteral("getippt"));

        Form2->BitBtn4->click();

        QVERIFY(windows->noMessages());
        QVERIFY(!Form2->BitBtn4->isEnabled());
        QVERIFY(Form2->BitBtn5->isEnabled());
        QVERIFY(Form2->BitBtn6->isEnabled());
        QCOMPARE(QString::fromStdString(Form2->TranspositionText), transposed);
        QCOMPARE(Form2->Memo2->toPlainText(), transposed);
        QCOMPARE(Form2->Label5->text(), QString::number(transposed.size()));
        QCOMPARE(Form2->PlacedCount, 0);
        QCOMPARE(Form2->Edit3->text(), QStringLiteral("3 1 4 2"));
        QCOMPARE(cellTexts(Form2->TranspositionColumnHeads, 0, 4),
                 QStringList({"3", "1", "4", "2"}));
        QCOMPARE(cellTexts(Form2->TranspositionKeyRow, 0, 4), QStringList({"3", "1", "4", "2"}));
        // The fill continues the code text in its own colour; its rows show their heads.
        for (int k = 0; k < 16; ++k) {
            const int row = k / 4;
            const int column = k % 4;
            const bool filled = k >= length && k < length + fill.size();
            const bool shown = k < length + fill.size();
            QCOMPARE(Form2->TranspositionGrid->isCellVisible(row * Columns + column), shown);
            QCOMPARE(background(row, column), filled ? ui::clYellow : ui::clSkyBlue);
            if (filled)
                QCOMPARE(
                    QString::fromStdString(Form2->TranspositionGrid->text(row * Columns + column)),
                    fill.mid(k - length, 1));
        }
        QCOMPARE(visibility(Form2->TranspositionRowHeads), firstVisible(rowsFor(15, 4), Rows));
        QVERIFY(Form2->Memo3->toPlainText().isEmpty());
    }

    // Worked by hand: the 15 digits 159937104822608 under the second key 2413 (ranks
    // 2 4 1 3). The first triangle starts at column 2, rank 1, and ends in row 1 in the
    // last column; row 2 is free; the next starts in row 3 at column 0, rank 2. The
    // cells outside take 159937104, the triangle cells 822608:
    //     1 5 8 2
    //     9 9 3 2
    //     7 1 0 4
    //     6 0 8
    // Read by columns in rank order: 8308 1976 224 5910.
    void triangleExchangeShowsTheSecondTableAndTheMessage() {
        deriveDefaultKeys(); // random number 31121, date 481957: the indicator comes seventh last
        buildDefaultBoard();
        setMainState(QStringLiteral("3142"), "0123456789012", QStringLiteral("4"),
                     QStringLiteral("2413"));
        runThroughPlacing();
        Form2->BitBtn4->click();

        Form2->BitBtn5->click();

        QVERIFY(windows->noMessages());
        QVERIFY(!Form2->BitBtn5->isEnabled());
        QVERIFY(Form2->BitBtn7->isEnabled());
        QCOMPARE(Form2->Label6->text(), QStringLiteral("15"));
        const QStringList rows{"1582", "9932", "7104", "608"};
        const QString triangle = QStringLiteral("..XX"
                                                "...X"
                                                "...."
                                                "XXX.");
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                const bool exists = row < 4 && column < rows[row].size();
                const int slot = row * Columns + column;
                QCOMPARE(Form2->TranspositionGrid->isCellVisible(slot), exists);
                if (!exists)
                    continue;
                QCOMPARE(QString::fromStdString(Form2->TranspositionGrid->text(slot)),
                         rows[row].mid(column, 1));
                const bool inTriangle = triangle[row * 4 + column] == QLatin1Char('X');
                QCOMPARE(background(row, column), inTriangle ? ui::clMaroon : ui::clSkyBlue);
            }
        }
        QCOMPARE(cellTexts(Form2->TranspositionKeyRow, 0, 4), QStringList({"2", "4", "1", "3"}));
        QCOMPARE(cellTexts(Form2->TranspositionColumnHeads, 0, 4),
                 QStringList({"2", "4", "1", "3"}));
        QCOMPARE(visibility(Form2->TranspositionKeyRow), firstVisible(4));
        QCOMPARE(visibility(Form2->TranspositionColumnHeads), firstVisible(4));
        QCOMPARE(visibility(Form2->TranspositionRowHeads), firstVisible(4, Rows));
        QCOMPARE(Form2->Edit3->text(), QStringLiteral("2 4 1 3"));
        QCOMPARE(Form2->Edit4->text(), QStringLiteral("4"));
        QCOMPARE(Form2->Label7->text(), QStringLiteral("zweite Tabelle: 4 Zeilen"));
        // Three groups and the indicator: fewer than seven, so the indicator goes first.
        QCOMPARE(Form2->Memo3->toPlainText(), QStringLiteral("31121 83081 97622 45910"));
        QCOMPARE(Form2->Label8->text(), QStringLiteral("Kenngruppe 31121 an Stelle 1 von 4"));
        QCOMPARE(QString::fromStdString(Form2->FinishedMessage), Form2->Memo3->toPlainText());
    }

    // The main window's stages on their defaults, then every step of the window: the
    // message is what the engine makes of the same code text and keys.
    void realRunEndsWithTheMessageToSend() {
        runMainStages();
        QVERIFY(windows->noMessages());
        const std::string key = Form1->Label6->str();
        const std::string secondKey = Form1->Label8->str();
        const std::string code = Form1->CodeText;

        runAllSteps();
        QVERIFY(windows->noMessages());

        const cipher::Checkerboard board = Form1->checkerboardAsShown();
        const std::string fill =
            cipher::fillDigits(code.size(), cipher::encodeCharacter(".", board)->digits,
                               static_cast<char>('0' + board.firstBlank));
        QCOMPARE(Form2->TranspositionText, cipher::columnarTranspose(code + fill, key));
        QCOMPARE((code + fill).size() % 5, std::size_t{0});
        const cipher::Message message = cipher::insertIndicator(
            cipher::disruptedTranspose(Form2->TranspositionText, secondKey), "31121", 7);
        QCOMPARE(Form2->Memo3->str(), message.text());
        QCOMPARE(Form2->Label8->text(), QStringLiteral("Kenngruppe 31121 an Stelle %1 von %2")
                                            .arg(message.indicator + 1)
                                            .arg(message.groups.size()));
        QCOMPARE(message.groups.size() - message.indicator, std::size_t{7});
        QCOMPARE(Form2->Edit4->text(), Form1->Label5->text());
        // The ranks of the 22-digit key are wider than their box, which shows their start.
        const QLineEdit* ranks = Form2->Edit3;
        QVERIFY(ranks->fontMetrics().horizontalAdvance(ranks->text()) > ranks->width());
        QCOMPARE(ranks->cursorPosition(), 0);
    }

    // The fill continues the board the encoding used: a blank-position spinner moved
    // after "ENCODING" does not change the digit that completes the last group.
    void theFillIsTheBoardsOwnAfterASpinnerMoved() {
        Form1->Memo1->setPlainText(QStringLiteral("A")); // 2 code digits, so 3 to fill
        const cipher::KeyMaterial key = keyMaterialAsEntered();
        runMainStages();
        setPosition(Form1->UpDown1, 3);
        runAllSteps();
        QVERIFY(windows->noMessages());
        const auto expected = cipher::encrypt("A", key);
        QVERIFY(expected.ok());
        QCOMPARE(expected->fill.back(), '8');
        QCOMPARE(Form2->FinishedMessage, expected->message.text());
    }

    // A text that cleans to nothing gives no code text: refused where the window takes
    // it, so that no message of the indicator group alone goes out.
    void aTextWithNothingToEncryptIsRefusedAtTheCodeText() {
        typeInto(Form1->Memo1, QStringLiteral("!"));
        support::runEncryption();
        QCOMPARE(Form1->CleanText, std::string());
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
        QCOMPARE(messages[0].text, EmptyCodeText);
        QVERIFY(!messages[0].error);
        for (const ui::BitButton* later : {Form2->BitBtn4, Form2->BitBtn5, Form2->BitBtn7})
            QVERIFY(!later->isEnabled());
        QCOMPARE(Form2->FinishedMessage, std::string());
    }

    // A table longer than the grid: the grid shows its first 50 rows and says how many
    // there are; both transpositions cover the whole text.
    void aTableLongerThanTheGridLosesNoDigit() {
        deriveDefaultKeys();
        buildDefaultBoard();
        const std::string code = digits(1237);
        setMainState(QStringLiteral("7182818284"), code, QStringLiteral("7"),
                     QStringLiteral("3141592"));
        runThroughPlacing();
        QCOMPARE(Form2->Label3->text(), QStringLiteral("124"));
        QCOMPARE(Form2->Label4->text(), QStringLiteral("1237"));
        QCOMPARE(Form2->Label7->text(),
                 QStringLiteral("erste Tabelle: 124 Zeilen, gezeigt werden die ersten 50"));
        QCOMPARE(Form2->TranspositionGrid->text(49 * Columns + 9), code.substr(499, 1));

        Form2->BitBtn4->click();
        Form2->BitBtn5->click();
        QVERIFY(windows->noMessages());
        const std::string padded = code + "988";
        const std::string first = cipher::columnarTranspose(padded, "7182818284");
        QCOMPARE(Form2->TranspositionText, first);
        QCOMPARE(Form2->Label5->text(), QStringLiteral("1240"));
        QCOMPARE(Form2->Label7->text(),
                 QStringLiteral("zweite Tabelle: 178 Zeilen, gezeigt werden die ersten 50"));
        QCOMPARE(visibility(Form2->TranspositionRowHeads), QVariantList(50, true));
        const cipher::Message message =
            cipher::insertIndicator(cipher::disruptedTranspose(first, "3141592"), "31121", 7);
        QCOMPARE(Form2->Memo3->str(), message.text());
        QCOMPARE(message.groups.size(), std::size_t{249});
    }

    // Refused with a warning; the grid and the memos keep what they show.
    void refusesWhatCannotBeTransposed_data() {
        QTest::addColumn<QString>("firstKey");
        QTest::addColumn<QString>("secondKey");
        QTest::addColumn<bool>("derived"); // the random-number and date cells hold digits
        QTest::addColumn<int>("refusedStep");
        QTest::addColumn<QString>("message");
        const QString noDigits = QStringLiteral(
            "Der %1 Transpositionsschl\u00fcssel \"%2\" hat keine Ziffern, die Spalten "
            "k\u00f6nnen nicht geordnet werden. ");
        QTest::newRow("first key never derived")
            << "???"
            << "2413" << true << 4 << noDigits.arg("erste", "???") + NewTableHint;
        QTest::newRow("second key empty")
            << "3142"
            << "" << true << 5 << noDigits.arg("zweite", "") + NewTableHint;
        QTest::newRow("no digits in the derivation's cells")
            << "3142"
            << "2413" << false << 5
            << QStringLiteral("Die Kenngruppe kann nicht gebildet werden: die Zufallszahl "
                              "\"?????\" und das Datum \"??????\" der Schl\u00fcsselableitung "
                              "m\u00fcssen aus Ziffern bestehen.");
    }
    void refusesWhatCannotBeTransposed() {
        QFETCH(QString, firstKey);
        QFETCH(QString, secondKey);
        QFETCH(bool, derived);
        QFETCH(int, refusedStep);
        QFETCH(QString, message);
        if (derived)
            deriveDefaultKeys();
        buildDefaultBoard();
        setMainState(firstKey, digits(22), QStringLiteral("4"), secondKey);
        runThroughPlacing();
        Form2->BitBtn4->click();
        if (refusedStep == 5) {
            QVERIFY(windows->noMessages());
            Form2->BitBtn5->click();
        }
        const QStringList grid = cellTexts(Form2->TranspositionGrid);
        const QVariantList shown = visibility(Form2->TranspositionGrid);

        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
        QCOMPARE(messages[0].text, message);
        QVERIFY(Form2->Memo3->toPlainText().isEmpty());
        QVERIFY(!Form2->BitBtn7->isEnabled());
        if (refusedStep == 4) {
            QVERIFY(Form2->Memo2->toPlainText().isEmpty());
            // The next step is open but has nothing to work on.
            Form2->BitBtn5->click();
            const auto next = windows->takeMessages();
            QCOMPARE(next.size(), std::size_t{1});
            QVERIFY(next[0].text.startsWith(QStringLiteral("Die Spalten-Transposition hat")));
        }
        QCOMPARE(cellTexts(Form2->TranspositionGrid), grid);
        QCOMPARE(visibility(Form2->TranspositionGrid), shown);
        QVERIFY(Form2->Memo3->toPlainText().isEmpty());
    }

    // The key derivation runs again between fetching the keys and fetching the code
    // text: the rows no longer fit the fetched key.
    void refusesAKeyThatNoLongerFitsTheRows() {
        buildDefaultBoard();
        setMainState(keyOfLength(6), digits(30));
        openAndFetchKeys();
        Form1->Label6->setCaption(keyOfLength(8));
        Form2->BitBtn3->click();
        Form2->BitBtn4->click();
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].text,
                 QStringLiteral("Der erste Transpositionsschl\u00fcssel hat 6 Ziffern, der "
                                "Codesatz steht aber in Zeilen zu 8 Zeichen: die Schl\u00fcssel "
                                "wurden inzwischen neu abgeleitet. ") +
                     NewTableHint);
        QVERIFY(Form2->TranspositionText.empty());
        QVERIFY(Form2->Memo2->toPlainText().isEmpty());
    }

    // "??" in the second length: the conversion error, and nothing else changes.
    void aSecondLengthNeverDerivedIsAConversionError() {
        deriveDefaultKeys();
        buildDefaultBoard();
        setMainState(QStringLiteral("3142"), digits(22), QStringLiteral("??"),
                     QStringLiteral("2413"));
        runThroughPlacing();
        Form2->BitBtn4->click();
        const QStringList grid = cellTexts(Form2->TranspositionGrid);
        Form2->BitBtn5->click();
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QVERIFY(messages[0].error);
        QCOMPARE(messages[0].text, conversionMessage(QStringLiteral("??")));
        QVERIFY(!Form2->BitBtn5->isEnabled());
        QCOMPARE(cellTexts(Form2->TranspositionGrid), grid);
        QCOMPARE(Form2->Label6->text(), QStringLiteral("???"));
        QVERIFY(Form2->Memo3->toPlainText().isEmpty());
    }
};

QTEST_MAIN(TranspositionTest)
#include "test_transposition.moc"
