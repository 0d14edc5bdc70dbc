/*
 * Transposes digit texts by columns, plainly or disrupted by triangles, undoes both, completes a
 * text to groups of five, and puts the indicator group into a message or takes it out. Both
 * transpositions work through lists of cell indices: one direction reads through a list and the
 * inverse writes through the same list, so each undoes the other as long as text length and key
 * are the same. A received message is split and checked in full before any group is taken as the
 * indicator. No function keeps state between calls.
 */
#include "transposition.h"

#include "key_schedule.h"
#include "ranking.h"

#include "runtime/chars.h"
#include "runtime/translate.h"
#include "runtime/utf8.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <utility>

namespace cipher {

namespace {

constexpr std::size_t GroupSize = 5;

// Marks the cells of one triangle whose top row is `top` and whose top row begins
// at column `start`: each row one column further right, down to the row that
// covers the last column alone. Gives the row after that last row.
int markTriangle(DisruptedTable& table, int top, int start) {
    // In a table of width 5, start 2 and top 0 mark columns 2 to 4 in row 0, 3 and 4 in row 1, and
    // 4 in row 2; the result is 3. A table that ends sooner cuts the triangle off, and the result
    // is then table.rows.
    int row = top;
    for (int first = start; first < table.width && row < table.rows; ++first, ++row)
        for (int column = first; column < table.width; ++column)
            if (table.exists(row, column))
                table.triangle[static_cast<std::size_t>(row * table.width + column)] = true;
    return row;
}

// Splitting a message and refusing its characters both ask this function, so they agree on what
// separates groups. A character accepted there but not split on here would end up inside a group.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

constexpr std::size_t QuotedGroupDigits = 10; // a longer group is quoted by its start
constexpr std::size_t GroupStartDigits = 5;

// Characters that show no sign of their own: controls, spaces other than the
// blank, zero-width and direction marks, fillers, combining marks and variation
// selectors.
constexpr std::pair<char32_t, char32_t> InvisibleRanges[] = {
    {0x0000, 0x0020}, {0x007F, 0x00A0}, {0x00AD, 0x00AD},  {0x0300, 0x036F}, {0x061C, 0x061C},
    {0x115F, 0x1160}, {0x1680, 0x1680}, {0x180B, 0x180E},  {0x2000, 0x200F}, {0x2028, 0x202F},
    {0x205F, 0x206F}, {0x3000, 0x3000}, {0x3164, 0x3164},  {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0xFFF9, 0xFFFB}, {0xE0000, 0xE0FFF}};

// Whether the character shows as a sign of its own.
bool isVisible(char32_t codePoint) {
    // Both ends of a range belong to it, and every range is tried, so the table needs no
    // particular order.
    return std::none_of(std::begin(InvisibleRanges), std::end(InvisibleRanges),
                        [codePoint](const auto& range) {
                            return codePoint >= range.first && codePoint <= range.second;
                        });
}

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// A refused character as its refusal names it, in UTF-8. For a refusal in code page
// 1252 a character beyond Latin-1 cannot be quoted and is named by its code point
// alone.
enum class TextEncoding { Utf8, CodePage1252 };
std::string characterName(const RefusedCharacter& refused, TextEncoding encoding) {
    const char32_t c = refused.codePoint;
    const std::string code = rtl::codePointName(c);
    // This test comes first: a control character is below 0x80 too and would otherwise be quoted
    // as it stands.
    if (!isVisible(c))
        return code;
    if (c < 0x80)
        return quoted(std::string(1, static_cast<char>(c)));
    if (encoding == TextEncoding::CodePage1252 && c > 0xFF)
        return code;
    // A sign beyond ASCII may look like another one, as the Arabic digit one does, so the code
    // point follows it.
    return quoted(rtl::utf8Character(c)) + " (" + code + ")";
}

// In UTF-8.
std::string characterRefusal(const RefusedCharacter& refused, TextEncoding encoding) {
    // The text is UTF-8 for either encoding. The parameter only decides whether the character may
    // be quoted; the conversion to code page 1252 happens later, in refusal().
    return i18n::format(
        i18n::tr("Unerlaubtes Zeichen %1 an Stelle %2 der Nachricht!"),
        {characterName(refused, encoding), i18n::number(static_cast<long long>(refused.position))});
}

// A group as its refusal quotes it: a long one by its first digits, an ellipsis
// and the rest left out.
std::string quotedGroup(const std::string& group) {
    if (group.size() <= QuotedGroupDigits)
        return quoted(group);
    // The cut cannot split a character of several bytes, because checkMessage refuses everything
    // but digits and white space before it quotes a group. "123456789012" is quoted as "12345" and
    // the ellipsis.
    return quoted(group.substr(0, GroupStartDigits) + "\u2026");
}

// Runs of white space count as one separator, and those at either end add no empty group: "
// 12345\r\n67890 " gives two groups.
std::vector<std::string> splitAtBlanks(std::string_view message) {
    std::vector<std::string> groups;
    std::size_t i = 0;
    while (i < message.size()) {
        while (i < message.size() && isBlank(message[i]))
            ++i;
        const std::size_t start = i;
        while (i < message.size() && !isBlank(message[i]))
            ++i;
        if (i > start)
            groups.emplace_back(message.substr(start, i - start));
    }
    return groups;
}

// The first refusal the message earns, if any: a character other than digits and
// white space, a group that is not five digits, fewer than two groups.
std::optional<Error> checkMessage(std::string_view message,
                                  const std::vector<std::string>& groups) {
    // The characters are checked before the group lengths, so that the sizes below count digits
    // and not the bytes of some other character.
    if (const auto refused = refusedCharacter(message))
        return refusal(characterRefusal(*refused, TextEncoding::CodePage1252));
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i].size() != GroupSize)
            return refusal(i18n::format(
                i18n::trn("Gruppe %1 (%2) hat %3 statt fünf Ziffern!",
                          "Gruppe %1 (%2) hat %3 statt fünf Ziffern!", groups[i].size()),
                {i18n::number(static_cast<long long>(i + 1)), quotedGroup(groups[i]),
                 i18n::number(static_cast<long long>(groups[i].size()))}));
    // A single group would be the indicator itself and leave no digits to decipher.
    if (groups.size() < 2)
        return refusal(i18n::tr("Die Nachricht hat weniger als zwei Gruppen!"));
    return std::nullopt;
}

} // namespace

// ---- Reading and writing a table by columns

// Characters that are no digits (rank 0) come after the ranked columns, left to
// right, so that every column is read exactly once whatever the key holds.
std::vector<std::size_t> columnOrder(std::string_view key) {
    // Key "3051" has the ranks 2, 4, 3, 1, since 0 comes after 9, and so gives the columns 3, 0,
    // 2, 1.
    const std::vector<int> ranks = rankKey(key);
    std::vector<std::size_t> order(key.size());
    // The first place after the ranked columns. This relies on the ranks running from 1 without
    // gaps or repeats; otherwise a place would be filled twice and another would keep its initial
    // 0.
    std::size_t nextUnranked = static_cast<std::size_t>(
        std::count_if(ranks.begin(), ranks.end(), [](int r) { return r > 0; }));
    for (std::size_t column = 0; column < ranks.size(); ++column) {
        if (ranks[column] > 0)
            order[static_cast<std::size_t>(ranks[column] - 1)] = column;
        else
            order[nextUnranked++] = column;
    }
    return order;
}

std::vector<std::size_t> readingOrder(std::size_t length, std::string_view key) {
    const std::size_t width = key.size();
    std::vector<std::size_t> order;
    if (width == 0)
        return order;
    order.reserve(length);
    // Seven cells under key "213" are read as 1, 4, then 0, 3, 6, then 2, 5. The bound on the cell
    // makes columns shorter where the last row is incomplete, so every cell occurs exactly once.
    for (const std::size_t column : columnOrder(key))
        for (std::size_t cell = column; cell < length; cell += width)
            order.push_back(cell);
    return order;
}

std::string readColumns(std::string_view table, std::string_view key) {
    std::string text;
    text.reserve(table.size());
    for (const std::size_t cell : readingOrder(table.size(), key))
        text.push_back(table[cell]);
    return text;
}

std::string writeColumns(std::string_view text, std::string_view key) {
    // With no columns nothing would be written, and the blanks prepared below would come back in
    // place of the empty text.
    if (key.empty())
        return {};
    std::string table(text.size(), ' ');
    // The reading order holds exactly as many cells as the text has characters, so this index
    // never runs past the end.
    std::size_t next = 0;
    for (const std::size_t cell : readingOrder(table.size(), key))
        table[cell] = text[next++];
    return table;
}

// ---- First transposition: columnar

std::string columnarTranspose(std::string_view text, std::string_view key) {
    return readColumns(text, key);
}

std::string columnarUntranspose(std::string_view text, std::string_view key) {
    return writeColumns(text, key);
}

// ---- Second transposition: disrupted by triangular areas

bool DisruptedTable::exists(int row, int column) const {
    // The column needs its own check against the width: one too large would otherwise count as a
    // cell of the next row.
    return row >= 0 && column >= 0 && column < width && row * width + column < length;
}

bool DisruptedTable::inTriangle(int row, int column) const {
    return exists(row, column) && triangle[static_cast<std::size_t>(row * width + column)];
}

DisruptedTable disruptedTable(std::size_t length, std::string_view key) {
    DisruptedTable table;
    // An empty key would mean a division by zero below; the default table has no rows and no
    // cells.
    if (key.empty())
        return table;
    table.width = static_cast<int>(key.size());
    table.length = static_cast<int>(length);
    // Rounded up, so that an incomplete last row counts: 12 characters under 5 digits need (12 +
    // 4) / 5 = 3 rows.
    table.rows = (table.length + table.width - 1) / table.width;
    table.triangle.assign(static_cast<std::size_t>(table.rows * table.width), false);

    // Triangles at the columns ranked 1, 2, ... in turn, each followed by one row
    // free of triangle cells.
    const std::vector<std::size_t> order = columnOrder(key);
    // Each turn moves `top` down by at least two rows, one of the triangle and the free one, so
    // the loop ends. The remainder starts again at rank 1 when a long table uses up all columns.
    for (int turn = 0, top = 0; top < table.rows; ++turn) {
        const auto start = static_cast<int>(order[static_cast<std::size_t>(turn) % order.size()]);
        const int freeRow = markTriangle(table, top, start);
        // A triangle in rows 0 to 2 gives freeRow 3, and the next one starts in row 4.
        top = freeRow + 1;
    }
    return table;
}

std::vector<std::size_t> disruptedOrder(const DisruptedTable& table) {
    const auto length = static_cast<std::size_t>(table.length);
    std::vector<std::size_t> order;
    order.reserve(length);
    // Both passes stop at the length and not at the number of flags, which also covers the missing
    // cells of the last row. Six cells under key "213" have the triangle cells 1, 2 and 5, so the
    // order is 0, 3, 4, 1, 2, 5.
    for (std::size_t cell = 0; cell < length; ++cell)
        if (!table.triangle[cell])
            order.push_back(cell);
    for (std::size_t cell = 0; cell < length; ++cell)
        if (table.triangle[cell])
            order.push_back(cell);
    return order;
}

std::string fillDisruptedTable(std::string_view text, const DisruptedTable& table) {
    std::string cells(static_cast<std::size_t>(table.length), ' ');
    const std::vector<std::size_t> order = disruptedOrder(table);
    // Taking the smaller count keeps both indices in range, whichever of text and table is longer.
    const std::size_t count = std::min(order.size(), text.size());
    for (std::size_t i = 0; i < count; ++i)
        cells[order[i]] = text[i];
    return cells;
}

std::string readDisruptedTable(std::string_view cells, const DisruptedTable& table) {
    std::string text;
    text.reserve(static_cast<std::size_t>(table.length));
    for (const std::size_t cell : disruptedOrder(table))
        text.push_back(cell < cells.size() ? cells[cell] : ' ');
    return text;
}

std::string disruptedTranspose(std::string_view text, std::string_view key) {
    // "abcdef" under key "213" fills the rows "ade" and "bcf"; the columns read in rank order give
    // "dcabef".
    return readColumns(fillDisruptedTable(text, disruptedTable(text.size(), key)), key);
}

std::string disruptedUntranspose(std::string_view text, std::string_view key) {
    // The steps are undone in reverse order: the columns first, then the triangles. The shape
    // depends on length and key alone, so the receiver can rebuild it from the message.
    return readDisruptedTable(writeColumns(text, key), disruptedTable(text.size(), key));
}

// ---- Fill before the first transposition

std::size_t missingDigits(std::size_t length) {
    // The outer remainder turns 5 into 0 for a length that is already whole: 10 gives 0, while 12
    // gives 3.
    return (GroupSize - length % GroupSize) % GroupSize;
}

std::size_t fillStopCodes(std::size_t length, std::size_t codeLength) {
    return codeLength == 0 ? 0 : missingDigits(length) / codeLength;
}

std::string fillDigits(std::size_t length, std::string_view fullStopCode, char firstBlank) {
    const std::size_t missing = missingDigits(length);
    std::string fill;
    fill.reserve(missing);
    for (std::size_t code = 0; code < fillStopCodes(length, fullStopCode.size()); ++code)
        fill += fullStopCode;
    // The codes never take more than what is missing, so the subtraction cannot wrap around. With
    // a two-digit code, 12 digits get one code and one blank digit, 11 digits get two codes and no
    // blank digit.
    fill.append(missing - fill.size(), firstBlank);
    return fill;
}

// ---- Indicator group

std::size_t indicatorIndex(std::size_t count, int distance) {
    const auto d = static_cast<std::size_t>(std::max(distance, 1));
    // The comparison guards the unsigned subtraction. Among 8 groups distance 3 gives index 5;
    // among 2 groups it gives 0.
    return count >= d ? count - d : 0;
}

int indicatorDistance(char sixthDateDigit) {
    if (!rtl::isDigit(sixthDateDigit))
        return 0;
    return sixthDateDigit == '0' ? 10 : sixthDateDigit - '0';
}

int dateIndicatorDistance(std::string_view date) {
    // The date has to be checked first, as its digits are used only when dateFault has nothing
    // against it.
    if (dateFault(date))
        return 0;
    return indicatorDistance(usedDateDigits(date).back());
}

std::string RefusedCharacter::refusal() const {
    return characterRefusal(*this, TextEncoding::Utf8);
}

std::optional<RefusedCharacter> refusedCharacter(std::string_view message) {
    std::size_t position = 0;
    for (std::size_t i = 0; i < message.size();) {
        const rtl::Utf8Character c = rtl::utf8At(message, i);
        // In "12\r\n3x" the line break takes position 3 as a whole and the "x" is at position 5. A
        // line feed without a return before it counts by itself.
        const bool lineFeedAfterReturn = message[i] == '\n' && i > 0 && message[i - 1] == '\r';
        if (!lineFeedAfterReturn)
            ++position;
        if (!rtl::isDigit(message[i]) && !isBlank(message[i]))
            return RefusedCharacter{c.codePoint, position};
        // Stepping by whole characters makes the position count characters instead of bytes.
        i += c.length;
    }
    return std::nullopt;
}

std::optional<std::string> typedMessageRefusal(std::string_view message, std::string_view date) {
    if (dateFault(date))
        return std::nullopt;
    if (const auto refused = refusedCharacter(message))
        return refused->refusal();
    return std::nullopt;
}

std::string Message::text() const {
    std::string joined;
    for (const std::string& group : groups) {
        if (!joined.empty())
            joined.push_back(' ');
        joined += group;
    }
    return joined;
}

Message insertIndicator(std::string_view digits, std::string_view indicator, int distance) {
    Message message;
    // Two more than the full groups: one for a shorter last group, one for the indicator.
    message.groups.reserve(digits.size() / GroupSize + 2);
    for (std::size_t start = 0; start < digits.size(); start += GroupSize)
        message.groups.emplace_back(digits.substr(start, GroupSize));
    // The count includes the indicator, because extractIndicator later counts the complete
    // message. Twenty digits with distance 2 make 5 groups, so the indicator gets index 3 and is
    // the second from the end.
    message.indicator = indicatorIndex(message.groups.size() + 1, distance);
    message.groups.emplace(message.groups.begin() + static_cast<std::ptrdiff_t>(message.indicator),
                           indicator);
    return message;
}

Result<ReceivedMessage> extractIndicator(std::string_view message, int distance) {
    ReceivedMessage received;
    received.groups = splitAtBlanks(message);
    // Asked before checkMessage, which would report an empty message as one with fewer than two
    // groups.
    if (received.groups.empty())
        return refusal(i18n::tr("Die Nachricht ist leer!"));
    if (const std::optional<Error> problem = checkMessage(message, received.groups))
        return *problem;

    // From here on there are at least two groups of exactly five digits, so the index is valid and
    // some digits remain.
    received.indicator = indicatorIndex(received.groups.size(), distance);
    received.indicatorGroup = received.groups[received.indicator];
    received.digits.reserve(received.groups.size() * GroupSize);
    for (std::size_t i = 0; i < received.groups.size(); ++i)
        if (i != received.indicator)
            received.digits += received.groups[i];
    return received;
}

} // namespace cipher
