// The pieces a sheet is made of, each one block or a run of blocks: headings,
// wrapped text, labelled fields and rows of cells in the looks of the windows.
#pragma once

#include "page_layout.h"

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

namespace worksheet {

using Blocks = std::vector<std::shared_ptr<const Block>>;

// How a cell looks: on paper and, as far as its colour goes, in the windows.
enum class Look {
    Empty,    // a white cell to write in
    Plain,    // a value
    Given,    // what the sheet gives: the digits over the checkerboard, the index row
    Key,      // a key's digit above its column
    Rank,     // a column's rank under the key
    Fill,     // a fill digit: yellow, dashed frame
    Triangle, // a cell of a triangle: maroon with white digits, double frame
};

struct Cell {
    QString text;
    Look look = Look::Plain;
};
using Cells = std::vector<Cell>;

// Texts as the cells of a row, one character each.
[[nodiscard]] Cells cellsOf(const QString& characters, Look look = Look::Plain);
// `count` empty cells.
[[nodiscard]] Cells emptyCells(int count);

[[nodiscard]] QFont sheetFont(int size, bool bold = false, bool mono = false);

// A row of cells behind a label `labelWidth` wide; `gapAfter` cells are followed
// by a gap of half a cell (or none when negative), and so is every `groupOf` cells.
struct CellRow {
    QString label;
    Cells cells;
    int labelWidth = 0;
    int cellSize = 0;
    int gapAfter = -1;
    int groupOf = 0;
};
[[nodiscard]] std::shared_ptr<Block> cellRowBlock(const CellRow& row);

class BlockWriter {
public:
    explicit BlockWriter(int width)
        : width_(width) {}

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] const Blocks& blocks() const { return blocks_; }

    // The title, wrapped over as many lines as it needs, and the subtitle below it.
    void title(const QString& text, const QString& subtitle);
    // "Name: … Klasse: … Datum: …" with lines to write on; a name given stands on its line.
    void nameLine(const QString& name);
    // A section's heading, kept with what follows.
    void heading(const QString& text);
    // Wrapped text, one block per line; line breaks in the text are kept. A text of a
    // few lines stays on one page.
    void paragraph(const QString& text, const QFont& font);
    // "label" in bold, then the value wrapped beside it; a label too long for its
    // column wraps in it. The lines of a short field stay on one page.
    void field(const QString& label, const QString& value, bool monoValue = false);
    void space(int height);
    void add(std::shared_ptr<Block> block);
    // The next block starts a new page.
    void newPage() { newPage_ = true; }
    // Ruled lines to write on.
    void writingLines(int count);
    // A field's label with `count` ruled lines to write its value on; a few lines stay
    // with their label.
    void fieldLines(const QString& label, int count);

    // The label width of the fields and labelled cell rows.
    static constexpr int LabelWidth = 1750;

private:
    void addKeepingShort(std::vector<std::shared_ptr<Block>> blocks);
    [[nodiscard]] std::shared_ptr<Block> writingLine() const;
    [[nodiscard]] std::vector<std::shared_ptr<Block>> lines(const QString& text, const QFont& font,
                                                            int indent, const QString& label) const;

    int width_;
    Blocks blocks_;
    bool newPage_ = false;
};

} // namespace worksheet
