#include "worksheet.h"

#include "blocks.h"
#include "cipher/groups.h"
#include "cipher/key_schedule.h"
#include "cipher/ranking.h"
#include "derivation_steps.h"
#include "merkblatt.h"
#include "platform/application/texts.h"
#include "platform/controls/ansi.h"
#include "platform/files/save_file.h"
#include "runtime/codepage.h"
#include "runtime/runtime.h"
#include "runtime/translate.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <algorithm>

namespace worksheet {

namespace {

constexpr int DerivationCell = 160;
constexpr int TableCell = 220;
constexpr int RowNumberWidth = 380;
constexpr int BoardCell = 230;

QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

QString ansiText(const std::string& text) {
    return ui::fromAnsi(text);
}

// Digits in groups of five, separated by blanks.
QString grouped(const std::string& digits) {
    return ansiText(cipher::FiveGroups(digits));
}

QString ranksOf(const std::string& key) {
    std::string ranks;
    for (const int rank : cipher::rankKey(key))
        ranks += cipher::orderDigit(rank);
    return ansiText(ranks);
}

// The exercise's title, or the program's name for an exercise without one.
QString exerciseTitle(const Run& run) {
    return run.exercise.title.empty() ? QStringLiteral("VIC-Code") : utf8(run.exercise.title);
}

// The sheet's title in its footer and in its PDF file.
QString documentTitle(const Run& run, Sheet sheet) {
    return exerciseTitle(run) + QStringLiteral(" – ") + sheetName(sheet);
}

// The footer of every page: the title, the student's name and the class set's seed.
QString footerOf(const Run& run, Sheet sheet) {
    const QString title = documentTitle(run, sheet);
    const QString name = utf8(run.exercise.student);
    const QString seed = utf8(run.exercise.classSetSeed);
    if (!name.isEmpty() && !seed.isEmpty())
        return ui::tr("%1 – %2 – Klassensatz mit Startwert %3").arg(title, name, seed);
    if (!seed.isEmpty())
        return ui::tr("%1 – Klassensatz mit Startwert %2").arg(title, seed);
    if (!name.isEmpty())
        return ui::tr("%1 – %2").arg(title, name);
    return title;
}

// What an empty table of the task sheet must hold, so that its size gives nothing
// away: the widths every length of the key material allows (the agent number plus
// a block digit, 0 to 9; a key at most as long as the block's read-out) and the
// digits of any text of the exercise's length.
struct TableBounds {
    int narrowest = 1;
    int widest = 1;
    std::size_t digits = 0;

    [[nodiscard]] int rows() const {
        return static_cast<int>((digits + static_cast<std::size_t>(narrowest) - 1) /
                                static_cast<std::size_t>(narrowest));
    }
};

TableBounds tableBounds(const Run& run) {
    // An integer: the key derivation refuses any other agent number.
    const int agent = rtl::StrToInt(run.isDecoding() ? run.decryption->schedule.agent
                                                     : run.encryption->schedule.agent);
    TableBounds bounds;
    bounds.narrowest = std::max(1, agent);
    bounds.widest = std::clamp(agent + 9, 1, static_cast<int>(cipher::BlockDigits));
    if (run.isDecoding()) {
        bounds.digits = run.decryption->received.digits.size();
    } else {
        // One or two digits a character, completed to whole groups of five.
        const std::size_t longest = 2 * run.encryption->encodedText().size();
        bounds.digits = (longest + 4) / 5 * 5;
    }
    return bounds;
}

// A cell of the second table looks like a triangle's where the table marks it.
Look triangleLook(const cipher::DisruptedTable& table, std::size_t i) {
    return i < table.triangle.size() && table.triangle[i] ? Look::Triangle : Look::Plain;
}

// ---- The sheet's content

class SheetWriter {
public:
    SheetWriter(const Run& run, Sheet sheet, const SheetOptions& options, QSizeF pageSize)
        : run_(run)
        , sheet_(sheet)
        , options_(options)
        , pageSize_(pageSize)
        , bounds_(tableBounds(run))
        , out_(contentWidth(pageSize)) {}

    Blocks write() {
        const bool decoding = run_.isDecoding();
        if (!solution())
            out_.nameLine(utf8(run_.exercise.student));
        QString subtitle = ui::tr("%1 – %2").arg(
            sheetName(sheet_), decoding ? ui::tr("Entschlüsselung") : ui::tr("Verschlüsselung"));
        if (solution() && !run_.exercise.student.empty())
            subtitle = ui::tr("%1 – %2").arg(subtitle, utf8(run_.exercise.student));
        out_.title(exerciseTitle(run_), subtitle);
        if (!run_.exercise.task.empty()) {
            out_.heading(ui::tr("Aufgabe"));
            out_.paragraph(utf8(run_.exercise.task), sheetFont(110));
        }
        keyMaterial();
        if (decoding)
            decodingSheet();
        else
            encodingSheet();
        if (solution())
            writeDerivationSteps(out_, run_);
        if (!solution() && options_.rules) {
            out_.newPage();
            out_.add(merkblattBlock(out_.width(), contentHeight(pageSize_), decoding));
        }
        return out_.blocks();
    }

private:
    [[nodiscard]] bool solution() const { return sheet_ == Sheet::Solution; }
    [[nodiscard]] const cipher::KeySchedule& schedule() const {
        return run_.isDecoding() ? run_.decryption->schedule : run_.encryption->schedule;
    }
    [[nodiscard]] const cipher::Checkerboard& board() const {
        return run_.isDecoding() ? run_.decryption->board : run_.encryption->board;
    }

    void keyMaterial() {
        const exercise::KeyMaterial& key = run_.exercise.key;
        out_.heading(ui::tr("Schlüsselmaterial"));
        out_.field(ui::tr("Keyword"), utf8(key.keyword), true);
        out_.field(ui::tr("Fehlstellen"), blanksText());
        out_.field(ui::tr("Restalphabet"), key.restOrder == cipher::RestOrder::Direct
                                               ? ui::tr("direkt eintragen")
                                               : ui::tr("revers eintragen"));
        out_.field(ui::tr("Kennsatz"), utf8(key.keyPhrase));
        const QString date =
            solution()
                ? ui::tr("Tag %1, Monat %2, Jahr %3 – sechsstellig %4")
                      .arg(key.day)
                      .arg(key.month)
                      .arg(key.year)
                      .arg(ansiText(run_.key.date))
                : ui::tr("Tag %1, Monat %2, Jahr %3").arg(key.day).arg(key.month).arg(key.year);
        out_.field(ui::tr("Datum"), date);
        if (!run_.exercise.dateNote.empty())
            out_.field(QString(), utf8(run_.exercise.dateNote));
        if (!run_.isDecoding())
            out_.field(ui::tr("Zufallszahl"), utf8(key.randomNumber), true);
        out_.field(ui::tr("Agenten-Kennzahl"), QString::number(key.agentNumber), true);
    }

    QString blanksText() const {
        const exercise::KeyMaterial& key = run_.exercise.key;
        if (!key.automaticBlanks)
            return ui::tr("1. Fehlstelle %1, 2. Fehlstelle %2")
                .arg(key.firstBlank)
                .arg(key.secondBlank);
        if (!solution())
            return ui::tr("automatisch berechnen (aus der letzten Zeile des Blocks)");
        return ui::tr("automatisch berechnen (aus der letzten Zeile des Blocks): 1. Fehlstelle "
                      "%1, 2. Fehlstelle %2")
            .arg(board().firstBlank)
            .arg(board().secondBlank);
    }

    // ---- The key derivation, line by line as the main window computes it

    void derivationRow(const QString& label, const std::string& values, int count,
                       const std::string& secondValues = {}, int secondCount = 0,
                       bool keepWithNext = false) {
        Cells cells = solution() ? cellsOf(ansiText(values)) : emptyCells(count);
        if (secondCount > 0) {
            const Cells second =
                solution() ? cellsOf(ansiText(secondValues)) : emptyCells(secondCount);
            cells.insert(cells.end(), second.begin(), second.end());
        }
        auto block = cellRowBlock(
            {label, cells, BlockWriter::LabelWidth, DerivationCell, secondCount > 0 ? count : -1});
        block->keepWithNext = keepWithNext;
        out_.add(block);
    }

    void keyDerivation() {
        const cipher::KeySchedule& s = schedule();
        out_.heading(ui::tr("Schlüsselableitung"));
        derivationRow(run_.isDecoding() ? ui::tr("Kenngruppe") : ui::tr("Zufallszahl"), s.random,
                      5);
        derivationRow(ui::tr("Datum"), s.date, 6);
        derivationRow(ui::tr("C: Differenz"), s.difference, 5);
        derivationRow(ui::tr("Kennsatz, Hälften"), s.firstHalf, 10, s.secondHalf, 10);
        derivationRow(ui::tr("E1, E2: Rangfolge"), s.firstOrder, 10, s.secondOrder, 10);
        // The index row under the second half is given: it is the same for every key.
        Cells index = solution() ? cellsOf(ansiText(s.extension)) : emptyCells(10);
        const Cells given = cellsOf(ansiText(cipher::joined(cipher::indexDigits())), Look::Given);
        index.insert(index.end(), given.begin(), given.end());
        out_.add(cellRowBlock({ui::tr("F1: C erweitert, Index"), index, BlockWriter::LabelWidth,
                               DerivationCell, 10}));
        derivationRow(ui::tr("G: E1 + F1"), s.sum, 10);
        derivationRow(ui::tr("H: G über Index in E2"), s.substituted, 10);
        derivationRow(ui::tr("J: Rangfolge von H"), s.order, 10);
        // The block's five rows stay together.
        for (std::size_t row = 0; row < 5; ++row)
            derivationRow(row == 0 ? ui::tr("K: Block aus H") : QString(),
                          s.block.substr(row * 10, 10), 10, {}, 0, row < 4);
        out_.space(80);
        if (solution()) {
            // The agent number plus the block's last two digits.
            const QString agent = ansiText(s.agent);
            out_.field(ui::tr("Transpositionslängen"),
                       ui::tr("%1 + %2 = %3 und %1 + %4 = %5")
                           .arg(agent, ansiText(s.block.substr(cipher::BlockDigits - 2, 1)),
                                QString::number(s.firstLength),
                                ansiText(s.block.substr(cipher::BlockDigits - 1, 1)),
                                QString::number(s.secondLength)));
            out_.field(ui::tr("nach J ausgelesen"), grouped(s.readOut), true);
            out_.field(ui::tr("1. Schlüssel"), ansiText(s.firstKey), true);
            out_.field(ui::tr("2. Schlüssel"), ansiText(s.secondKey), true);
        } else {
            out_.fieldLines(ui::tr("Transpositionslängen"), 1);
            out_.fieldLines(ui::tr("nach J ausgelesen"), 2);
            out_.fieldLines(ui::tr("1. Schlüssel"), 1);
            out_.fieldLines(ui::tr("2. Schlüssel"), 1);
        }
    }

    // ---- The straddling checkerboard

    void checkerboard() {
        const cipher::Checkerboard& b = board();
        out_.heading(ui::tr("VIC-Code-Tabelle (Straddling Checkerboard)"));
        Cells head{{QString(), Look::Given}};
        for (int c = 0; c < cipher::BoardColumns; ++c)
            head.push_back({QString::number(c), Look::Given});
        // The board's head and its three rows stay together.
        auto headRow = cellRowBlock({QString(), head, 0, BoardCell});
        headRow->keepWithNext = true;
        out_.add(headRow);
        const auto row = [&](const QString& label, auto first, auto last, bool keepWithNext) {
            Cells cells{{solution() ? label : QString(), solution() ? Look::Given : Look::Empty}};
            for (auto it = first; it != last; ++it)
                cells.push_back(solution() ? Cell{ansiText(*it), Look::Plain}
                                           : Cell{{}, Look::Empty});
            auto block = cellRowBlock({QString(), cells, 0, BoardCell});
            block->keepWithNext = keepWithNext;
            out_.add(block);
        };
        row(QString(), b.topRow.begin(), b.topRow.end(), true);
        row(QString::number(b.firstBlank), b.lowerRows.begin(), b.lowerRows.begin() + 10, true);
        row(QString::number(b.secondBlank), b.lowerRows.begin() + 10, b.lowerRows.end(), false);
    }

    // ---- Tables under a key

    // The table's cells row by row under the key; `lookOf` gives each cell's look.
    // On the task sheet the table is empty and as large as any table of the exercise.
    template <class LookOf>
    void table(const std::string& key, const std::string& cells, LookOf lookOf) {
        if (!solution()) {
            std::vector<Cells> rows(static_cast<std::size_t>(bounds_.rows()),
                                    emptyCells(bounds_.widest));
            tableBlocks(emptyCells(bounds_.widest), emptyCells(bounds_.widest), rows);
            return;
        }
        const std::size_t w = key.size();
        if (w == 0)
            return;
        std::vector<Cells> rows;
        for (std::size_t start = 0; start < cells.size(); start += w) {
            Cells& row = rows.emplace_back();
            for (std::size_t i = start; i < std::min(start + w, cells.size()); ++i)
                row.push_back({ansiText(cells.substr(i, 1)), lookOf(i)});
        }
        tableBlocks(cellsOf(ansiText(key), Look::Key), cellsOf(ranksOf(key), Look::Rank), rows);
    }

    // A table: the key and the ranks as its head, repeated on every page it goes on
    // to, and its numbered rows.
    void tableBlocks(const Cells& keyCells, const Cells& rankCells,
                     const std::vector<Cells>& rows) {
        const int width = static_cast<int>(keyCells.size());
        const int size = std::min(TableCell, (out_.width() - RowNumberWidth) / width);
        auto head = std::make_shared<Block>();
        const auto keyBlock = cellRowBlock({QString(), keyCells, RowNumberWidth, size});
        const auto rankBlock = cellRowBlock({QString(), rankCells, RowNumberWidth, size});
        head->height = keyBlock->height + rankBlock->height;
        head->keepWithNext = true;
        head->draw = [keyBlock, rankBlock](QPainter& painter) {
            keyBlock->draw(painter);
            painter.translate(0, keyBlock->height);
            rankBlock->draw(painter);
        };
        out_.add(head);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            auto block = cellRowBlock({QString::number(row + 1), rows[row], RowNumberWidth, size});
            block->head = head;
            out_.add(block);
        }
        out_.space(120);
    }

    void legend(bool fill, bool triangle) {
        if (!solution())
            return;
        auto block = std::make_shared<Block>();
        block->height = 260;
        block->keepWithNext = true; // with the table it explains
        block->draw = [fill, triangle](QPainter& painter) {
            qreal x = 0;
            const auto entry = [&](Look look, const QString& text) {
                const CellRow sample{QString(), {{QStringLiteral("0"), look}}, 0, 200};
                painter.save();
                painter.translate(x, 20);
                cellRowBlock(sample)->draw(painter);
                painter.restore();
                painter.setFont(sheetFont(90));
                painter.setPen(Qt::black);
                painter.drawText(QRectF(x + 260, 20, 2000, 200), Qt::AlignLeft | Qt::AlignVCenter,
                                 text);
                x += 2400;
            };
            if (fill)
                entry(Look::Fill, ui::tr("Füllziffer (gestrichelt umrandet)"));
            if (triangle)
                entry(Look::Triangle, ui::tr("Feld eines Dreiecks (doppelt umrandet)"));
        };
        out_.add(block);
    }

    void resultOrLines(const QString& label, const QString& value, int lines) {
        if (solution())
            out_.field(label, value, true);
        else
            out_.fieldLines(label, lines);
    }

    static int linesFor(std::size_t characters) {
        return static_cast<int>(std::clamp<std::size_t>(characters / 60 + 1, 1, 12));
    }

    // Lines for digits in groups of five, as many as the longest digit string of the
    // exercise needs.
    [[nodiscard]] int digitLines() const { return linesFor(bounds_.digits * 6 / 5); }

    // Empty five-digit groups to write the message in: more than any message of the
    // exercise has.
    void messageGroups() {
        constexpr int GroupsARow = 6;
        constexpr int GroupCell = 140;
        const int groups = static_cast<int>(bounds_.digits / 5) + 1 + GroupsARow / 2;
        for (int done = 0; done < groups; done += GroupsARow) {
            const int count = std::min(GroupsARow, groups - done);
            CellRow row{QString(), emptyCells(5 * count), 0, GroupCell};
            row.groupOf = 5;
            out_.add(cellRowBlock(row));
        }
    }

    // ---- Encryption

    void encodingSheet() {
        const cipher::Encryption& e = *run_.encryption;
        out_.heading(ui::tr("Klartext"));
        out_.paragraph(utf8(run_.exercise.plainText), sheetFont(110, false, true));
        keyDerivation();
        checkerboard();
        out_.heading(ui::tr("Codierung"));
        resultOrLines(ui::tr("bereinigter Text"), ansiText(e.cleanText),
                      linesFor(e.cleanText.size()));
        if (solution() && e.textWasCut())
            out_.paragraph(ui::tr("Codiert werden die ersten %1 Zeichen, so viele, wie die "
                                  "Codierungs-Ansicht fasst.")
                               .arg(cipher::TextBoardCells),
                           sheetFont(90));
        resultOrLines(ui::tr("Ziffernfolge"), grouped(e.codeText), digitLines());
        if (solution())
            out_.field(ui::tr("Füllziffern"), e.fill.empty() ? ui::tr("keine") : ansiText(e.fill),
                       !e.fill.empty());

        const std::string firstTable = e.codeText + e.fill;
        out_.heading(ui::tr("Erste Tabelle: Spalten-Transposition"));
        legend(true, false);
        table(e.schedule.firstKey, firstTable,
              [&](std::size_t i) { return i >= e.codeText.size() ? Look::Fill : Look::Plain; });
        resultOrLines(ui::tr("spaltenweise gelesen"), grouped(e.firstTransposition), digitLines());

        out_.heading(ui::tr("Zweite Tabelle: Dreiecks-Spaltentausch"));
        legend(false, true);
        table(e.schedule.secondKey, e.secondTableCells,
              [&](std::size_t i) { return triangleLook(e.secondTable, i); });
        out_.heading(ui::tr("Nachricht zum Absenden"));
        if (solution()) {
            out_.paragraph(ansiText(e.message.text()), sheetFont(120, true, true));
            out_.field(ui::tr("Kenngruppe"),
                       ui::tr("%1 an Stelle %2 von %3")
                           .arg(ansiText(e.message.groups[e.message.indicator]))
                           .arg(e.message.indicator + 1)
                           .arg(e.message.groups.size()));
        } else {
            messageGroups();
        }
    }

    // ---- Decryption

    void decodingSheet() {
        const cipher::Decryption& d = *run_.decryption;
        out_.heading(ui::tr("Empfangene Nachricht"));
        out_.paragraph(utf8(run_.exercise.receivedMessage), sheetFont(120, true, true));
        if (solution()) {
            out_.field(ui::tr("Kenngruppe"), ui::tr("%1 an Stelle %2 von %3")
                                                 .arg(ansiText(d.received.indicatorGroup))
                                                 .arg(d.received.indicator + 1)
                                                 .arg(d.received.groups.size()));
            out_.field(ui::tr("übrige Ziffern"), grouped(d.received.digits), true);
        }
        keyDerivation();
        checkerboard();

        out_.heading(ui::tr("Zweite Tabelle rückgängig: Dreiecks-Spaltentausch"));
        legend(false, true);
        table(d.schedule.secondKey, d.secondTableCells,
              [&](std::size_t i) { return triangleLook(d.secondTable, i); });
        resultOrLines(ui::tr("außerhalb, dann in den Dreiecken gelesen"),
                      grouped(d.afterSecondTable), digitLines());

        out_.heading(ui::tr("Erste Tabelle rückgängig: Spalten-Transposition"));
        table(d.schedule.firstKey, d.codeDigits, [](std::size_t) { return Look::Plain; });
        resultOrLines(ui::tr("Ziffernfolge"), grouped(d.codeDigits), digitLines());

        out_.heading(ui::tr("Klartext"));
        resultOrLines(ui::tr("im Chiffre-Alphabet"), ansiText(d.decoded.text),
                      linesFor(bounds_.digits));
        resultOrLines(ui::tr("lesbar"), ansiText(d.readable), linesFor(bounds_.digits));
    }

    const Run& run_;
    Sheet sheet_;
    SheetOptions options_;
    QSizeF pageSize_;
    TableBounds bounds_;
    BlockWriter out_;
};

struct LaidOutSheet {
    std::vector<Page> pages;
    QString footer;
};

LaidOutSheet layOutSheet(const Run& run, Sheet sheet, const SheetOptions& options,
                         QSizeF pageSize) {
    SheetWriter writer(run, sheet, options, pageSize);
    const Blocks blocks = writer.write();
    return {layOut(blocks, pageSize), footerOf(run, sheet)};
}

// Paints the sheets of the runs, each from a new page; the number of pages.
int paintSheets(QPagedPaintDevice& device, const std::vector<const Run*>& runs, Sheet sheet,
                const SheetOptions& options) {
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF pageSize = scaleToUnits(painter, device);
    int pages = 0;
    for (const Run* run : runs) {
        const LaidOutSheet laidOut = layOutSheet(*run, sheet, options, pageSize);
        pages += drawPages(painter, device, laidOut.pages, pageSize, laidOut.footer, pages);
    }
    // Ending the painter finishes the document; a device that cannot take it has no pages.
    return painter.end() ? pages : 0;
}

} // namespace

QString sheetName(Sheet sheet) {
    return sheet == Sheet::Task ? ui::tr("Aufgabenblatt") : ui::tr("Lösungsblatt");
}

std::variant<Run, QString> runOf(const exercise::Exercise& exercise) {
    Run run{exercise, exercise::cipherKeyMaterial(exercise.key), std::nullopt, std::nullopt};
    if (exercise.isDecodingTask()) {
        auto decryption = cipher::decrypt(exercise.receivedMessage, run.key);
        if (!decryption)
            return ansiText(decryption.error().message);
        run.decryption = *decryption;
    } else {
        const std::string text = rtl::ansiWithCrLfOfUtf8(exercise.plainText);
        auto encryption = cipher::encrypt(text, run.key);
        if (!encryption)
            return ansiText(encryption.error().message);
        run.encryption = *encryption;
    }
    return run;
}

std::vector<Page> pagesOf(const Run& run, Sheet sheet, const SheetOptions& options) {
    return layOutSheet(run, sheet, options, A4Units).pages;
}

int paint(QPagedPaintDevice& device, const Run& run, Sheet sheet, const SheetOptions& options) {
    return paintSheets(device, {&run}, sheet, options);
}

int paint(QPagedPaintDevice& device, const std::vector<Run>& runs, Sheet sheet,
          const SheetOptions& options) {
    std::vector<const Run*> each;
    for (const Run& run : runs)
        each.push_back(&run);
    return paintSheets(device, each, sheet, options);
}

QImage pageImage(const Run& run, Sheet sheet, int page, int dotsPerInch,
                 const SheetOptions& options) {
    const LaidOutSheet laidOut = layOutSheet(run, sheet, options, A4Units);
    return pagePicture(laidOut.pages, page, A4Units, laidOut.footer, dotsPerInch);
}

// The document is painted into memory and saved whole once it is complete, so that
// a failed save leaves the file that was there.
std::optional<QString> writePdfFile(const QString& path, const QString& title,
                                    const std::function<int(QPagedPaintDevice&)>& paintPages,
                                    QPageLayout::Orientation orientation) {
    QBuffer document;
    document.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&document);
        writer.setResolution(UnitsPerInch);
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF(0, 0, 0, 0)));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("VIC-Code"));
        if (paintPages(writer) == 0)
            return ui::tr("Das Blatt lässt sich nicht zeichnen.");
    }
    return ui::saveFile(path, document.data());
}

std::optional<QString> writePdf(const QString& path, const Run& run, Sheet sheet,
                                const SheetOptions& options) {
    return writePdfFile(path, documentTitle(run, sheet), [&](QPagedPaintDevice& device) {
        return paint(device, run, sheet, options);
    });
}

std::optional<QString> writePdf(const QString& path, const exercise::Exercise& exercise,
                                Sheet sheet, const SheetOptions& options) {
    auto run = runOf(exercise);
    if (const QString* refusal = std::get_if<QString>(&run))
        return *refusal;
    return writePdf(path, std::get<Run>(run), sheet, options);
}

std::optional<QString> writePdf(const QString& path, const std::vector<Run>& runs, Sheet sheet,
                                const QString& title, const SheetOptions& options) {
    return writePdfFile(path, title, [&](QPagedPaintDevice& device) {
        return paint(device, runs, sheet, options);
    });
}

} // namespace worksheet
