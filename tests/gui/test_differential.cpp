// The main window's stages against the engine's whole computations: seeded random
// valid inputs go through the real buttons, and every cell, caption and the digit
// string must be what deriveKeySchedule, buildCheckerboard and encode compute.
// The cell-by-cell handlers and the engine cannot drift apart without this failing.
#include "gui_support.h"

#include "cipher/checkerboard.h"
#include "cipher/key_schedule.h"
#include "cipher/normalise.h"
#include "cipher/pipeline.h"
#include "main_window/presets.h"
#include "platform/controls/ansi.h"

#include <QTest>
#include <random>

using namespace testing;

namespace {

constexpr int Cases = 300;
constexpr int WorkColumns = 21;

class RandomInputs {
public:
    explicit RandomInputs(std::uint32_t seed)
        : random_(seed) {}

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(random_); }

    // Prose with umlauts, digits, punctuation and line breaks; now and then longer
    // than the text board.
    QString text() {
        static const QString characters =
            QStringLiteral("abcdefghijklmnopqrstuvwxyz ABCXYZ 0123456789 .,;!?-"
                           "\u00e4\u00f6\u00fc\u00c4\u00d6\u00dc\u00df\u00e9\n");
        const int length = below(5) == 0 ? 200 + below(500) : 1 + below(120);
        QString text;
        for (int i = 0; i < length; ++i)
            text += characters[below(static_cast<int>(characters.size()))];
        return text;
    }

    // A preset, or eight to fifteen random capitals with at least eight distinct ones.
    QString keyword() {
        if (below(2) == 0)
            return QString::fromUtf8(presets::Keywords[static_cast<std::size_t>(below(50))].data());
        QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
        std::shuffle(letters.begin(), letters.end(), random_);
        QString keyword = letters.left(8 + below(5));
        for (int extra = below(4); extra > 0; --extra)
            keyword.insert(below(static_cast<int>(keyword.size())), keyword[below(8)]);
        return keyword;
    }

    // Twenty to sixty letters with blanks, umlauts and now and then a digit.
    QString phrase() {
        static const QString characters = QStringLiteral(
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ  \u00e4\u00fc\u00df7");
        QString phrase;
        int letters = 0;
        const int wanted = 20 + below(40);
        while (letters < wanted) {
            const QChar c = characters[below(static_cast<int>(characters.size()))];
            phrase += c;
            letters += c.isLetter() ? 1 : 0;
        }
        return phrase;
    }

    QString digits(int count) {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar('0' + below(10));
        return text;
    }

private:
    std::mt19937 random_;
};

std::string joinedCells(const ui::CellBoard* board, int first, int count) {
    std::string text;
    for (int slot = first; slot < first + count; ++slot)
        text += board->text(slot);
    return text;
}

std::string workRow(int row, int firstColumn) {
    return joinedCells(Form1->KeyWorkCells, WorkColumns * row + firstColumn, 10);
}

template <std::size_t N>
std::string joined(const std::array<std::string, N>& cells) {
    std::string text;
    for (const auto& cell : cells)
        text += cell.empty() ? "_" : cell;
    return text;
}

std::string cellsOrBlank(const ui::CellRange& range) {
    std::string text;
    for (int i = 0; i < range.count(); ++i)
        text += range.text(i).empty() ? "_" : range.text(i);
    return text;
}

} // namespace

class DifferentialTest : public support::WindowTest {
    Q_OBJECT

    void enterInputs(RandomInputs& in, QString& description) {
        const QString text = in.text();
        const QString phrase = in.phrase();
        const QString keyword = in.keyword();
        const QString random = in.digits(5);
        const QString agent = QString::number(10 + in.below(90));
        const int year = 1000 + in.below(1031);
        const int first = in.below(10);
        const int second = (first + 1 + in.below(9)) % 10;
        const int order = in.below(2);
        description = QStringLiteral("text %1 | phrase %2 | keyword %3 | random %4 | agent %5 | "
                                     "year %6 | blanks %7 %8 | order %9")
                          .arg(text, phrase, keyword, random, agent)
                          .arg(year)
                          .arg(first)
                          .arg(second)
                          .arg(order);

        Form1->Memo1->setPlainText(text);
        Form1->ComboBox3->setEditText(phrase);
        Form1->ComboBox1->setEditText(keyword);
        Form1->ComboBox2->setEditText(random);
        Form1->Edit5->setText(agent);
        setPosition(Form1->UpDown3, 1 + in.below(31));
        setPosition(Form1->UpDown4, 1 + in.below(12));
        Form1->Edit9->setText(QString::number(year));
        setPosition(Form1->UpDown1, first);
        setPosition(Form1->UpDown2, second);
        Form1->RadioGroup1->setItemIndex(order);
    }

    static void compareSchedule(const cipher::KeySchedule& s) {
        QCOMPARE(Form1->ComboBox3->str(), s.phrase);
        QCOMPARE(joinedCells(Form1->DateDigitCells, 0, 6), s.date);
        QCOMPARE(joinedCells(Form1->RandomDigitCells, 0, 5), s.random);
        QCOMPARE(joinedCells(Form1->DifferenceDigitCells, 0, 5), s.difference);
        QCOMPARE(Form1->Edit6->str(), s.extension);
        QCOMPARE(workRow(0, 0), s.firstHalf);
        QCOMPARE(workRow(0, 11), s.secondHalf);
        QCOMPARE(workRow(1, 0), s.firstOrder);
        QCOMPARE(workRow(1, 11), s.secondOrder);
        QCOMPARE(workRow(2, 0), s.extension);
        QCOMPARE(workRow(3, 0), s.sum);
        QCOMPARE(workRow(4, 0), s.substituted);
        QCOMPARE(workRow(5, 0), s.order);
        QCOMPARE(joinedCells(Form1->KeyBlockCells, 0, 10), s.order);
        QCOMPARE(joinedCells(Form1->KeyBlockCells, 10, 50), s.block);
        QCOMPARE(Form1->Label3->str(), s.agent);
        QCOMPARE(Form1->Label4->str(), std::to_string(s.firstLength));
        QCOMPARE(Form1->Label5->str(), std::to_string(s.secondLength));
        QCOMPARE(Form1->Memo2->str(), s.readOut);
        QCOMPARE(Form1->Label6->str(), s.firstKey);
        QCOMPARE(Form1->Label8->str(), s.secondKey);
    }

    static void compareBoard(const cipher::Checkerboard& board) {
        QCOMPARE(cellsOrBlank(Form1->BoardTopRow), joined(board.topRow));
        QCOMPARE(Form1->BoardRowLabels.text(0), std::to_string(board.firstBlank));
        QCOMPARE(Form1->BoardRowLabels.text(1), std::to_string(board.secondBlank));
        QCOMPARE(cellsOrBlank(Form1->BoardLowerRows), joined(board.lowerRows));
        QCOMPARE(Form1->Edit4->str(), board.keywordLetters);
        QCOMPARE(Form1->Memo3->str(), board.sequence);
    }

    static void compareCode(const cipher::Checkerboard& board) {
        const std::string onBoard = Form1->CleanText.substr(0, 625);
        QCOMPARE(Form1->CodeText, cipher::encode(onBoard, board));
        QCOMPARE(Form1->Memo4->str(), Form1->CodeText);
        for (std::size_t k = 0; k < onBoard.size(); ++k)
            QCOMPARE(Form1->TextBoard->text(static_cast<int>(k)),
                     cipher::encodeCharacter(onBoard.substr(k, 1), board)->digits);
    }

private slots:
    // The three windows end where the engine's whole encryption and decryption end:
    // the same message to send, the same readable text. Every third run takes the
    // blank positions from each message's key.
    void theWholeRunShowsWhatTheEngineComputesInOneCall() {
        RandomInputs in(20261224);
        int compared = 0;
        for (int run = 0; run < Cases / 10; ++run) {
            QString description;
            enterInputs(in, description);
            const bool automatic = run % 3 == 0;
            if (automatic) {
                Form1->CheckBox1->click();
                description += QStringLiteral(" | automatic blanks");
            }
            const std::string input = Form1->Memo1->str();
            const cipher::KeyMaterial key = keyMaterialAsEntered();
            // The reset keeps the box ticked; unticked, the next inputs can set the spinners.
            const auto nextRun = [automatic] {
                Form1->BitBtn3->click();
                if (automatic)
                    Form1->CheckBox1->click();
            };

            support::runEncryption();
            const auto encryption = cipher::encrypt(input, key);
            if (!encryption.ok()) {
                // Keys the tables cannot take (an agent number that makes a key too long):
                // the transposition window refuses them too.
                QVERIFY2(!windows->takeMessages().empty(), qPrintable(description));
                nextRun();
                continue;
            }
            support::runCounterCheck();
            windows->takeMessages();
            QCOMPARE(Form2->FinishedMessage, encryption->message.text());
            const auto decryption = cipher::decrypt(encryption->message.text(), key);
            QVERIFY2(decryption.ok(), qPrintable(description));
            QCOMPARE(Form3->Memo5->str(), decryption->readable);
            if (QTest::currentTestFailed()) {
                qWarning("run %d: %s", run, qPrintable(description));
                return;
            }
            ++compared;
            nextRun();
        }
        QVERIFY(compared >= Cases / 40); // the seed gives enough keys the tables can take
    }

    void theStagesShowWhatTheEngineComputes() {
        RandomInputs in(20261222);
        for (int run = 0; run < Cases; ++run) {
            QString description;
            enterInputs(in, description);
            const std::string input = Form1->Memo1->str();
            const std::string phrase = Form1->ComboBox3->str();

            support::runMainStages();

            const auto schedule = cipher::deriveKeySchedule(
                phrase, Form1->Label7->str(), Form1->ComboBox2->str(), Form1->Edit5->str());
            const auto board = cipher::buildCheckerboard(
                Form1->ComboBox1->str(), Form1->UpDown1->position(), Form1->UpDown2->position(),
                static_cast<cipher::RestOrder>(Form1->RadioGroup1->itemIndex()));
            QVERIFY2(schedule.ok() && board.ok(), qPrintable(description));
            QVERIFY2(windows->takeMessages().size() == (Form1->CleanText.size() > 625 ? 1u : 0u),
                     qPrintable(description));

            QCOMPARE(Form1->CleanText,
                     cipher::NormaliseText(input, cipher::NormaliseVariant::Input));
            compareSchedule(*schedule);
            compareBoard(*board);
            compareCode(*board);
            if (QTest::currentTestFailed()) {
                qWarning("run %d: %s", run, qPrintable(description));
                return;
            }
            Form1->BitBtn3->click(); // the reset: a new text, the phrase box open again
        }
    }
};

QTEST_MAIN(DifferentialTest)
#include "test_differential.moc"
