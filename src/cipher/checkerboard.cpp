#include "checkerboard.h"

#include "ranking.h"

#include "runtime/chars.h"
#include "runtime/translate.h"

#include <set>

namespace cipher {

namespace {

constexpr std::string_view Signs = "./";

bool isBlank(const Checkerboard& board, int column) {
    return isRowDigit(column, board);
}

// The first eight distinct keyword letters, left to right around the blank columns.
void placeKeywordLetters(Checkerboard& board, std::string_view keyword) {
    int column = 0;
    for (const char letter : keyword) {
        if (board.keywordLetters.find(letter) != std::string::npos)
            continue;
        board.keywordLetters.push_back(letter);
        while (isBlank(board, column))
            ++column;
        board.topRow[static_cast<std::size_t>(column++)] = std::string(1, letter);
        board.sequence.push_back(letter);
        if (board.keywordLetters.size() == KeywordLettersNeeded)
            break;
    }
}

// The letters the keyword left over, in the order of the rest alphabet.
std::string restLetters(std::string_view keywordLetters, RestOrder order) {
    std::string rest;
    for (const char letter : LetterOrder)
        if (keywordLetters.find(letter) == std::string::npos)
            rest.push_back(letter);
    if (order == RestOrder::Reversed)
        return {rest.rbegin(), rest.rend()};
    return rest;
}

// The sequence lists the signs as ".", "/" in both orders, before or after the letters.
void placeRestAlphabet(Checkerboard& board, RestOrder order) {
    const std::string rest = restLetters(board.keywordLetters, order);
    const std::string lower = lowerRowCharacters(board.keywordLetters, order);
    for (std::size_t i = 0; i < board.lowerRows.size() && i < lower.size(); ++i)
        board.lowerRows[i] = std::string(1, lower[i]);
    board.sequence +=
        order == RestOrder::Reversed ? std::string(Signs) + rest : rest + std::string(Signs);
}

bool isBlankPosition(int position) {
    return position >= 0 && position < BoardColumns;
}

} // namespace

// Reversed: "/" "." in the first two lower cells, then the rest letters from "Z"
// down; direct: the rest letters from "A" up, then "." "/".
std::string lowerRowCharacters(std::string_view keywordLetters, RestOrder order) {
    const std::string rest = restLetters(keywordLetters, order);
    return order == RestOrder::Reversed ? "/." + rest : rest + std::string(Signs);
}

std::optional<Error> keywordFault(std::string_view keyword) {
    if (keyword.empty())
        return refusal(i18n::tr("Das Keyword ist leer! Es muss mindestens acht verschiedene "
                                "Buchstaben von A bis Z enthalten."));
    std::set<char> distinct;
    for (const char c : keyword) {
        if (!rtl::isUpperAscii(c))
            return refusal(i18n::tr("Das Keyword darf nur die Großbuchstaben A bis Z enthalten!"));
        distinct.insert(c);
    }
    if (distinct.size() < KeywordLettersNeeded)
        return refusal(i18n::format(
            i18n::trn("Das Keyword enthält nur %1 verschiedene Buchstaben, die VIC-Code-Tabelle "
                      "braucht mindestens acht!",
                      "Das Keyword enthält nur %1 verschiedene Buchstaben, die VIC-Code-Tabelle "
                      "braucht mindestens acht!",
                      distinct.size()),
            {i18n::number(static_cast<long long>(distinct.size()))}));
    return std::nullopt;
}

Result<Checkerboard> buildCheckerboard(std::string_view keyword, int firstBlank, int secondBlank,
                                       RestOrder order) {
    if (firstBlank == secondBlank)
        return refusal(i18n::tr("... die Felstellenpositionen dürfen nicht gleich sein!"));
    if (!isBlankPosition(firstBlank) || !isBlankPosition(secondBlank))
        return refusal(i18n::tr("Die Fehlstellen müssen zwischen 0 und 9 liegen!"));
    if (auto fault = keywordFault(keyword))
        return *fault;
    Checkerboard board;
    board.firstBlank = firstBlank;
    board.secondBlank = secondBlank;
    placeKeywordLetters(board, keyword);
    placeRestAlphabet(board, order);
    return board;
}

std::optional<int> rowLabelBlank(std::string_view label) {
    if (label.size() == 1 && rtl::isDigit(label[0]))
        return label[0] - '0';
    return std::nullopt;
}

std::optional<Error> rowLabelFault(std::string_view firstLabel, std::string_view secondLabel,
                                   int firstBlank, int secondBlank) {
    const auto first = rowLabelBlank(firstLabel);
    const auto second = rowLabelBlank(secondLabel);
    if (!first || !second)
        return std::nullopt;
    if (*first == firstBlank && *second == secondBlank)
        return std::nullopt;
    // TRANSLATORS: %5 and %6 are the captions of the main window's buttons.
    return refusal(i18n::format(
        i18n::tr("Die VIC-Code-Tabelle wurde mit den Fehlstellen %1 und %2 gebaut, eingestellt "
                 "sind jetzt %3 und %4. Erst \"%5\" noch einmal, dann \"%6\"."),
        {inputNamed(firstLabel), inputNamed(secondLabel), i18n::number(firstBlank),
         i18n::number(secondBlank), i18n::tr("Keyword anwenden"), i18n::tr("ENCODING")}));
}

bool isRowDigit(int digit, const Checkerboard& board) {
    return digit == board.firstBlank || digit == board.secondBlank;
}

std::optional<BoardCell> findCharacter(std::string_view character, const Checkerboard& board) {
    if (character.empty())
        return std::nullopt; // the blank columns hold the empty text, which codes nothing
    for (int c = BoardColumns - 1; c >= 0; --c)
        if (board.topRow[static_cast<std::size_t>(c)] == character)
            return BoardCell{CodeKind::TopRow, c};
    for (int m = 2 * BoardColumns - 1; m >= 0; --m)
        if (board.lowerRows[static_cast<std::size_t>(m)] == character)
            return BoardCell{CodeKind::LowerRow, m % BoardColumns, m};
    return std::nullopt;
}

Code codeOf(const BoardCell& cell, const Checkerboard& board) {
    if (cell.kind == CodeKind::TopRow)
        return {std::to_string(cell.column), CodeKind::TopRow};
    const int row = cell.lower < BoardColumns ? board.firstBlank : board.secondBlank;
    return {std::to_string(row) + std::to_string(cell.column), CodeKind::LowerRow};
}

std::optional<Code> encodeCharacter(std::string_view character, const Checkerboard& board) {
    const auto cell = findCharacter(character, board);
    if (!cell)
        return std::nullopt;
    return codeOf(*cell, board);
}

std::string encode(std::string_view text, const Checkerboard& board) {
    std::string digits;
    digits.reserve(2 * text.size());
    for (const char c : text) {
        const std::string character(1, c);
        const auto code = encodeCharacter(character, board);
        digits += code ? code->digits : character;
    }
    return digits;
}

Result<Decoded> decode(std::string_view digits, const Checkerboard& board) {
    Decoded decoded;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (!rtl::isDigit(digits[i]))
            return refusal(i18n::format(
                i18n::tr("Die Ziffernfolge enthält an Stelle %1 das "
                         "Zeichen \"%2\", das keine Ziffer ist."),
                {i18n::number(static_cast<long long>(i + 1)), rtl::utf8Of(digits.substr(i, 1))}));
        const int digit = digits[i] - '0';
        const std::size_t start = i;
        std::string cell;
        if (isBlank(board, digit)) {
            if (i + 1 == digits.size()) {
                decoded.droppedRowDigit = true;
                break;
            }
            if (!rtl::isDigit(digits[i + 1]))
                continue; // refused as the next character
            const int row = digit == board.firstBlank ? 0 : 1;
            cell =
                board.lowerRows[static_cast<std::size_t>(row * BoardColumns + (digits[++i] - '0'))];
        } else {
            cell = board.topRow[static_cast<std::size_t>(digit)];
        }
        if (cell.empty())
            return refusal(i18n::format(i18n::tr("Der Code an Stelle %1 nennt ein leeres Feld "
                                                 "der VIC-Code-Tabelle."),
                                        {i18n::number(static_cast<long long>(i + 1))}));
        decoded.text += cell;
        decoded.codeStarts.push_back(start);
    }
    return decoded;
}

} // namespace cipher
