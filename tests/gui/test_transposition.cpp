// The transposition window's steps, driven through the buttons of both windows.
#include "gui_support.h"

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

QString overflowMessage(int placed, int total, int width) {
    return QStringLiteral("Nur %1 von %2 Zeichen des Codesatzes passen in die Tabelle (50 Zeilen "
                          "zu je %3 Zeichen); die restlichen %4 Zeichen wurden nicht eingetragen.")
        .arg(placed)
        .arg(total)
        .arg(width)
        .arg(total - placed);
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

    void openingShowsTheWindowAsTheStepsLeftIt() {
        setMainState(keyOfLength(7), digits(18));
        Form1->BitBtn7->click();
        QVERIFY(!Form1->BitBtn7->isEnabled());
        QVERIFY(Form2->isVisible());
        QVERIFY(!Form2->isModal());
        QVERIFY(Form1->isEnabled());

        Form2->BitBtn2->click();
        Form2->BitBtn3->click();
        Form2->Edit3->setText(QStringLiteral("vom Benutzer"));
        const QStringList texts = cellTexts(Form2->TranspositionGrid);
        const QVariantList shown = visibility(Form2->TranspositionGrid);
        const QVariantList heads = visibility(Form2->TranspositionRowHeads);

        Form2->BitBtn1->click(); // "Schließen"
        QVERIFY(!Form2->isVisible());
        Form1->BitBtn7->setEnabled(true); // as the next encoding leaves it
        Form1->BitBtn7->click();
        QVERIFY(Form2->isVisible());
        QCOMPARE(cellTexts(Form2->TranspositionGrid), texts);
        QCOMPARE(visibility(Form2->TranspositionGrid), shown);
        QCOMPARE(visibility(Form2->TranspositionRowHeads), heads);
        QCOMPARE(Form2->Edit3->text(), QStringLiteral("vom Benutzer"));
        QCOMPARE(Form2->Label4->text(), QStringLiteral("18"));
        QVERIFY(!Form2->BitBtn2->isEnabled());
        QVERIFY(!Form2->BitBtn3->isEnabled());
        QVERIFY(Form2->BitBtn4->isEnabled());
        QVERIFY(windows->noMessages());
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
        QTest::newRow("overflow keeps what fits") << 10 << 537 << 500;
        QTest::newRow("overflow at L 50") << 50 << 2600 << 2500;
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
        QVERIFY(Form2->BitBtn4->isEnabled());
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

        const auto messages = windows->takeMessages();
        if (placed == length) {
            QVERIFY(messages.empty());
        } else {
            QCOMPARE(messages.size(), std::size_t{1});
            QCOMPARE(messages[0].caption, QStringLiteral("Achtung"));
            QCOMPARE(messages[0].text, overflowMessage(placed, length, width));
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

    void columnTranspositionEmptiesTheOutputOnly() {
        setMainState(keyOfLength(7), digits(30));
        runThroughPlacing();
        const QStringList texts = cellTexts(Form2->TranspositionGrid);
        const QVariantList shown = visibility(Form2->TranspositionGrid);
        typeInto(Form2->Memo2, QStringLiteral("getippt"));
        Form2->TranspositionText = "12345";

        Form2->BitBtn4->click();

        QVERIFY(!Form2->BitBtn4->isEnabled());
        QVERIFY(Form2->BitBtn5->isEnabled());
        QVERIFY(Form2->BitBtn6->isEnabled());
        QVERIFY(Form2->Memo2->toPlainText().isEmpty());
        QVERIFY(Form2->TranspositionText.empty());
        QCOMPARE(Form2->PlacedCount, 0);
        QCOMPARE(cellTexts(Form2->TranspositionGrid), texts);
        QCOMPARE(visibility(Form2->TranspositionGrid), shown);
        QCOMPARE(Form2->Memo1->str(), digits(30));
        QCOMPARE(Form2->Label4->text(), QStringLiteral("30"));
    }

    // The main window's stages on their defaults, then every step of the window.
    void realRunLaysTheEncodedTextOutUnderTheFirstKey() {
        runMainStages();
        QVERIFY(windows->noMessages());
        const QString key = Form1->Label6->text();
        const std::string code = Form1->CodeText;
        const int width = static_cast<int>(key.size());
        QVERIFY(width > 0 && width <= Columns);
        QVERIFY(!code.empty());
        QVERIFY(Form1->BitBtn7->isEnabled());

        runThroughPlacing();

        QCOMPARE(Form2->Label1->text(), Form1->Label4->text());
        QCOMPARE(Form2->Edit1->text(), key);
        QCOMPARE(Form2->Label2->text(), Form1->Label5->text());
        QCOMPARE(Form2->Edit2->text(), Form1->Label8->text());
        QCOMPARE(cellTexts(Form2->TranspositionKeyRow), keyRowTexts(key));
        QCOMPARE(Form2->Memo1->str(), code);
        const int placed = std::min(static_cast<int>(code.size()), Rows * width);
        const GridView expected = expectedGrid(code, width, width);
        QCOMPARE(cellTexts(Form2->TranspositionGrid), expected.texts);
        QCOMPARE(visibility(Form2->TranspositionGrid), expected.visible);
        QCOMPARE(Form2->Label3->text(), QString::number(rowsFor(placed, width)));
        QCOMPARE(Form2->Label4->text(), QString::number(placed));
        const bool overflowed = placed < static_cast<int>(code.size());
        QCOMPARE(windows->takeMessages().size(), std::size_t{overflowed ? 1u : 0u});

        Form2->BitBtn4->click();
        Form2->BitBtn5->click();
        const int marked = std::min(Form1->Label5->text().toInt(), Columns);
        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < marked; ++c)
                QCOMPARE(Form2->TranspositionGrid->text(r * Columns + c), std::string("?"));
        if (marked < Columns)
            QCOMPARE(Form2->TranspositionGrid->text(marked), expected.texts[marked].toStdString());
        QCOMPARE(visibility(Form2->TranspositionGrid), expected.visible);
        QCOMPARE(Form2->Edit4->text(), Form1->Label5->text());
        QVERIFY(windows->noMessages());
    }

    void triangleExchangeMarksTheFirstNColumns_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("secondLength");
        QTest::addColumn<int>("marked");
        QTest::addColumn<QString>("edit4");
        QTest::addColumn<QString>("error");
        const QString key = QStringLiteral("3141592");
        const QString kept = QStringLiteral("alt");
        QTest::newRow("N below L") << key << "4" << 4 << "4" << QString();
        QTest::newRow("N equal to L") << key << "7" << 7 << "7" << QString();
        QTest::newRow("N above L marks hidden columns") << key << "12" << 12 << "12" << QString();
        QTest::newRow("N above 50") << key << "60" << 50 << "60" << QString();
        QTest::newRow("N 0 keeps Edit4") << key << "0" << 0 << kept << QString();
        QTest::newRow("N negative keeps Edit4") << key << "-3" << 0 << kept << QString();
        QTest::newRow("first key digits 0 keep Edit4")
            << QStringLiteral("0031415") << "2" << 2 << kept << QString();
        QTest::newRow("length never derived")
            << key << "??" << 0 << kept << conversionMessage(QStringLiteral("??"));
        QTest::newRow("key never derived")
            << QStringLiteral("???") << "2" << 2 << kept << conversionMessage(QStringLiteral("?"));
    }

    void triangleExchangeMarksTheFirstNColumns() {
        QFETCH(QString, key);
        QFETCH(QString, secondLength);
        QFETCH(int, marked);
        QFETCH(QString, edit4);
        QFETCH(QString, error);
        const int width = static_cast<int>(key.size());
        const std::string code = digits(2 * width + 2);
        setMainState(key, code, secondLength);
        runThroughPlacing();
        Form2->BitBtn4->click();
        Form2->Edit4->setText(QStringLiteral("alt"));
        QStringList texts = cellTexts(Form2->TranspositionGrid);
        const QVariantList shown = visibility(Form2->TranspositionGrid);
        QVERIFY(windows->noMessages());

        Form2->BitBtn5->click();

        for (int r = 0; r < Rows; ++r)
            for (int c = 0; c < marked; ++c)
                texts[r * Columns + c] = QStringLiteral("?");
        QCOMPARE(cellTexts(Form2->TranspositionGrid), texts);
        QCOMPARE(visibility(Form2->TranspositionGrid), shown);
        QCOMPARE(Form2->Edit4->text(), edit4);
        QVERIFY(!Form2->BitBtn5->isEnabled());
        QVERIFY(Form2->BitBtn6->isEnabled());
        QCOMPARE(cellTexts(Form2->TranspositionKeyRow), keyRowTexts(key));

        const auto messages = windows->takeMessages();
        if (error.isEmpty()) {
            QVERIFY(messages.empty());
        } else {
            QCOMPARE(messages.size(), std::size_t{1});
            QVERIFY(messages[0].error);
            QCOMPARE(messages[0].text, error);
        }
    }
};

QTEST_MAIN(TranspositionTest)
#include "test_transposition.moc"
