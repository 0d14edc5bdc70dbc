// "Keyword anwenden": the straddling checkerboard from the keyword, the two
// blank positions and the order of the rest alphabet.
#include "main_window/Unit1.h"

#include "common/warning.h"
#include "platform/application.h"
#include "runtime/runtime.h"

#include <set>

namespace {

constexpr int TopColumns = 10;
constexpr std::size_t KeywordLettersNeeded = 8; // with the two blanks they fill the top row

bool isLetter(char c) {
    return c >= 'A' && c <= 'Z';
}

// Why a keyword cannot fill the board, or the empty text when it can. Eight distinct
// letters fill the top row beside the two blanks; fewer, or another character, would
// push rest letters over the row labels and the top row.
QString keywordFault(const std::string& keyword) {
    if (keyword.empty())
        return QStringLiteral("Das Keyword ist leer! Es muss mindestens acht verschiedene "
                              "Buchstaben von A bis Z enthalten.");
    std::set<char> distinct;
    for (const char c : keyword) {
        if (!isLetter(c))
            return QStringLiteral("Das Keyword darf nur die Gro\u00dfbuchstaben A bis Z "
                                  "enthalten!");
        distinct.insert(c);
    }
    if (distinct.size() < KeywordLettersNeeded)
        return QStringLiteral("Das Keyword enth\u00e4lt nur %1 verschiedene Buchstaben, die "
                              "VIC-Code-Tabelle braucht mindestens acht!")
            .arg(distinct.size());
    return {};
}

} // namespace

void TForm1::Button1Click() {
    Button1->setEnabled(false);
    Button2->setEnabled(true);

    if (UpDown1->position() == UpDown2->position()) {
        common::warn(QStringLiteral("... die Felstellenpositionen d\u00fcrfen nicht gleich sein!"));
        return;
    }
    if (const QString fault = keywordFault(ComboBox1->str()); !fault.isEmpty()) {
        common::warn(fault);
        return;
    }
    for (int c = 0; c < TopColumns; ++c)
        BoardTopRow.setText(c, "");
    KeywordText = ComboBox1->str();
    KeywordLetters.clear();
    BoardSequence.clear();
    placeKeywordLetters();
    Edit4->setStr(KeywordLetters);
    if (RadioGroup1->itemIndex() == 0)
        placeRestAlphabetReversed();
    else
        placeRestAlphabetDirect();
    Memo3->setStr(BoardSequence);
}

bool TForm1::isBlankColumn(int column) const {
    return column == UpDown1->position() || column == UpDown2->position();
}

// The first eight distinct keyword letters, left to right around the blank columns.
void TForm1::placeKeywordLetters() {
    int column = 0;
    std::size_t taken = 0;
    for (const char letter : KeywordText) {
        FoundFlag = KeywordLetters.find(letter) != std::string::npos;
        if (FoundFlag)
            continue;
        BoardRowLabels.setText(0, rtl::IntToStr(UpDown1->position()));
        BoardRowLabels.setText(1, rtl::IntToStr(UpDown2->position()));
        KeywordLetters.push_back(letter);
        while (isBlankColumn(column)) {
            BoardTopRow.setText(column, "");
            ++column;
        }
        BoardTopRow.setText(column, std::string(1, letter));
        BoardSequence.push_back(letter);
        ++column;
        if (++taken == KeywordLettersNeeded)
            break;
    }
}

// A rest letter goes into the checkerboard cell at its place in BoardSequence plus 3,
// which with eight keyword letters is exactly the next free lower cell.
void TForm1::placeRestLetter(char letter) {
    FoundFlag = BoardSequence.find(letter) != std::string::npos;
    if (FoundFlag)
        return;
    BoardSequence.push_back(letter);
    CheckerboardCells->setText(static_cast<int>(BoardSequence.size()) + 3, std::string(1, letter));
}

// "/" and "." first, then the rest letters from "Z" down.
void TForm1::placeRestAlphabetReversed() {
    BoardLowerRows.setText(0, "/");
    BoardLowerRows.setText(1, ".");
    BoardSequence += "./";
    for (char letter = 'Z'; letter >= 'A'; --letter)
        placeRestLetter(letter);
}

// The rest letters from "A" up, then "." and "/".
void TForm1::placeRestAlphabetDirect() {
    BoardLowerRows.setText(18, ".");
    BoardLowerRows.setText(19, "/");
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        placeRestLetter(letter);
    BoardSequence += "./";
}
