#include "worksheet.h"

#include "blocks.h"
#include "cipher/groups.h"
#include "cipher/key_schedule.h"
#include "cipher/ranking.h"
#include "derivation_steps.h"
#include "platform/controls/ansi.h"
#include "runtime/codepage.h"

#include <QFileInfo>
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

// A cell of the second table looks like a triangle's where the table marks it.
Look triangleLook(const cipher::DisruptedTable& table, std::size_t i) {
    return i < table.triangle.size() && table.triangle[i] ? Look::Triangle : Look::Plain;
}

// ---- The sheet's content

class SheetWriter {
public:
    SheetWriter(const Run& run, Sheet sheet, int width)
        : run_(run)
        , sheet_(sheet)
        , out_(width) {}

    Blocks write() {
        const bool decoding = run_.isDecoding();
        out_.title(exerciseTitle(run_),
                   sheetName(sheet_) + (decoding ? QStringLiteral(" – Entschlüsselung")
                                                 : QStringLiteral(" – Verschlüsselung")));
        if (!run_.exercise.task.empty()) {
            out_.heading(QStringLiteral("Aufgabe"));
            out_.paragraph(utf8(run_.exercise.task), sheetFont(110));
        }
        keyMaterial();
        if (decoding)
            decodingSheet();
        else
            encodingSheet();
        if (solution())
            writeDerivationSteps(out_, run_);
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
        out_.heading(QStringLiteral("Schlüsselmaterial"));
        out_.field(QStringLiteral("Keyword"), utf8(key.keyword), true);
        out_.field(QStringLiteral("Fehlstellen"), blanksText());
        out_.field(QStringLiteral("Restalphabet"), key.restOrder == cipher::RestOrder::Direct
                                                       ? QStringLiteral("direkt eintragen")
                                                       : QStringLiteral("revers eintragen"));
        out_.field(QStringLiteral("Kennsatz"), utf8(key.keyPhrase));
        QString date =
            QStringLiteral("Tag %1, Monat %2, Jahr %3").arg(key.day).arg(key.month).arg(key.year);
        if (solution())
            date += QStringLiteral(" – sechsstellig %1").arg(ansiText(run_.key.date));
        out_.field(QStringLiteral("Datum"), date);
        if (!run_.isDecoding())
            out_.field(QStringLiteral("Zufallszahl"), utf8(key.randomNumber), true);
        out_.field(QStringLiteral("Agenten-Kennzahl"), QString::number(key.agentNumber), true);
    }

    QString blanksText() const {
        const exercise::KeyMaterial& key = run_.exercise.key;
        if (!key.automaticBlanks)
            return QStringLiteral("1. Fehlstelle %1, 2. Fehlstelle %2")
                .arg(key.firstBlank)
                .arg(key.secondBlank);
        QString text = QStringLiteral("automatisch berechnen (aus der letzten Zeile des Blocks)");
        if (solution())
            text += QStringLiteral(": 1. Fehlstelle %1, 2. Fehlstelle %2")
                        .arg(board().firstBlank)
                        .arg(board().secondBlank);
        return text;
    }

    // ---- The key derivation, line by line as the main window computes it

    void derivationRow(const QString& label, const std::string& values, int count,
                       const std::string& secondValues = {}, int secondCount = 0) {
        Cells cells = solution() ? cellsOf(ansiText(values)) : emptyCells(count);
        if (secondCount > 0) {
            const Cells second =
                solution() ? cellsOf(ansiText(secondValues)) : emptyCells(secondCount);
            cells.insert(cells.end(), second.begin(), second.end());
        }
        out_.add(cellRowBlock(
            {label, cells, BlockWriter::LabelWidth, DerivationCell, secondCount > 0 ? count : -1}));
    }

    void keyDerivation() {
        const cipher::KeySchedule& s = schedule();
        out_.heading(QStringLiteral("Schlüsselableitung"));
        derivationRow(run_.isDecoding() ? QStringLiteral("Kenngruppe")
                                        : QStringLiteral("Zufallszahl"),
                      s.random, 5);
        derivationRow(QStringLiteral("Datum"), s.date, 6);
        derivationRow(QStringLiteral("C: Differenz"), s.difference, 5);
        derivationRow(QStringLiteral("Kennsatz, Hälften"), s.firstHalf, 10, s.secondHalf, 10);
        derivationRow(QStringLiteral("E1, E2: Rangfolge"), s.firstOrder, 10, s.secondOrder, 10);
        // The index row under the second half is given: it is the same for every key.
        Cells index = solution() ? cellsOf(ansiText(s.extension)) : emptyCells(10);
        const Cells given = cellsOf(ansiText(cipher::joined(cipher::indexDigits())), Look::Given);
        index.insert(index.end(), given.begin(), given.end());
        out_.add(cellRowBlock({QStringLiteral("F1: C erweitert, Index"), index,
                               BlockWriter::LabelWidth, DerivationCell, 10}));
        derivationRow(QStringLiteral("G: E1 + F1"), s.sum, 10);
        derivationRow(QStringLiteral("H: G über Index in E2"), s.substituted, 10);
        derivationRow(QStringLiteral("J: Rangfolge von H"), s.order, 10);
        for (std::size_t row = 0; row < 5; ++row)
            derivationRow(row == 0 ? QStringLiteral("K: Block aus H") : QString(),
                          s.block.substr(row * 10, 10), 10);
        out_.space(80);
        if (solution()) {
            out_.field(QStringLiteral("Transpositionslängen"),
                       QStringLiteral("%1 + Blockziffer = %2 und %3")
                           .arg(ansiText(s.agent))
                           .arg(s.firstLength)
                           .arg(s.secondLength));
            out_.field(QStringLiteral("nach J ausgelesen"), grouped(s.readOut), true);
            out_.field(QStringLiteral("1. Schlüssel"), ansiText(s.firstKey), true);
            out_.field(QStringLiteral("2. Schlüssel"), ansiText(s.secondKey), true);
        } else {
            out_.field(QStringLiteral("Transpositionslängen"), QString());
            out_.writingLines(1);
            out_.field(QStringLiteral("nach J ausgelesen"), QString());
            out_.writingLines(2);
            out_.field(QStringLiteral("1. Schlüssel"), QString());
            out_.writingLines(1);
            out_.field(QStringLiteral("2. Schlüssel"), QString());
            out_.writingLines(1);
        }
    }

    // ---- The straddling checkerboard

    void checkerboard() {
        const cipher::Checkerboard& b = board();
        out_.heading(QStringLiteral("VIC-Code-Tabelle (Straddling Checkerboard)"));
        Cells head{{QString(), Look::Given}};
        for (int c = 0; c < cipher::BoardColumns; ++c)
            head.push_back({QString::number(c), Look::Given});
        out_.add(cellRowBlock({QString(), head, 0, BoardCell}));
        const auto row = [&](const QString& label, auto first, auto last) {
            Cells cells{{solution() ? label : QString(), solution() ? Look::Given : Look::Empty}};
            for (auto it = first; it != last; ++it)
                cells.push_back(solution() ? Cell{ansiText(*it), Look::Plain}
                                           : Cell{{}, Look::Empty});
            out_.add(cellRowBlock({QString(), cells, 0, BoardCell}));
        };
        row(QString(), b.topRow.begin(), b.topRow.end());
        row(QString::number(b.firstBlank), b.lowerRows.begin(), b.lowerRows.begin() + 10);
        row(QString::number(b.secondBlank), b.lowerRows.begin() + 10, b.lowerRows.end());
    }

    // ---- Tables under a key

    // The table's cells row by row under the key; `lookOf` gives each cell's look.
    template <class LookOf>
    void table(const std::string& key, const std::string& cells, LookOf lookOf) {
        const int width = static_cast<int>(key.size());
        if (width == 0)
            return;
        const int size = std::min(TableCell, (out_.width() - RowNumberWidth) / width);
        const bool filled = solution();
        auto head = std::make_shared<Block>();
        const CellRow keyRow{QString(),
                             filled ? cellsOf(ansiText(key), Look::Key) : emptyCells(width),
                             RowNumberWidth, size};
        const CellRow rankRow{QString(),
                              filled ? cellsOf(ranksOf(key), Look::Rank) : emptyCells(width),
                              RowNumberWidth, size};
        const auto keyBlock = cellRowBlock(keyRow);
        const auto rankBlock = cellRowBlock(rankRow);
        head->height = keyBlock->height + rankBlock->height;
        head->keepWithNext = true;
        head->draw = [keyBlock, rankBlock](QPainter& painter) {
            keyBlock->draw(painter);
            painter.translate(0, keyBlock->height);
            rankBlock->draw(painter);
        };
        out_.add(head);
        const std::size_t w = static_cast<std::size_t>(width);
        for (std::size_t start = 0, row = 1; start < cells.size(); start += w, ++row) {
            Cells rowCells;
            for (std::size_t i = start; i < std::min(start + w, cells.size()); ++i)
                rowCells.push_back(filled ? Cell{ansiText(cells.substr(i, 1)), lookOf(i)}
                                          : Cell{{}, Look::Empty});
            auto block = cellRowBlock({QString::number(row), rowCells, RowNumberWidth, size});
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
                entry(Look::Fill, QStringLiteral("Füllziffer (gestrichelt umrandet)"));
            if (triangle)
                entry(Look::Triangle, QStringLiteral("Feld eines Dreiecks (doppelt umrandet)"));
        };
        out_.add(block);
    }

    void resultOrLines(const QString& label, const QString& value, int lines) {
        if (solution()) {
            out_.field(label, value, true);
        } else {
            out_.field(label, QString());
            out_.writingLines(lines);
        }
    }

    static int linesFor(std::size_t characters) {
        return static_cast<int>(std::clamp<std::size_t>(characters / 60 + 1, 1, 12));
    }

    // ---- Encryption

    void encodingSheet() {
        const cipher::Encryption& e = *run_.encryption;
        out_.heading(QStringLiteral("Klartext"));
        out_.paragraph(utf8(run_.exercise.plainText), sheetFont(110, false, true));
        keyDerivation();
        checkerboard();
        out_.heading(QStringLiteral("Codierung"));
        resultOrLines(QStringLiteral("bereinigter Text"), ansiText(e.cleanText),
                      linesFor(e.cleanText.size()));
        if (solution() && e.textWasCut())
            out_.paragraph(QStringLiteral("Codiert werden die ersten %1 Zeichen, so viele, wie "
                                          "die Codierungs-Ansicht fasst.")
                               .arg(cipher::TextBoardCells),
                           sheetFont(90));
        resultOrLines(QStringLiteral("Ziffernfolge"), grouped(e.codeText),
                      linesFor(e.codeText.size()));
        if (solution())
            out_.field(QStringLiteral("Füllziffern"), ansiText(e.fill), true);

        const std::string firstTable = e.codeText + e.fill;
        out_.heading(QStringLiteral("Erste Tabelle: Spalten-Transposition"));
        legend(true, false);
        table(e.schedule.firstKey, firstTable,
              [&](std::size_t i) { return i >= e.codeText.size() ? Look::Fill : Look::Plain; });
        resultOrLines(QStringLiteral("spaltenweise gelesen"), grouped(e.firstTransposition),
                      linesFor(e.firstTransposition.size()));

        out_.heading(QStringLiteral("Zweite Tabelle: Dreiecks-Spaltentausch"));
        legend(false, true);
        table(e.schedule.secondKey, e.secondTableCells,
              [&](std::size_t i) { return triangleLook(e.secondTable, i); });
        out_.heading(QStringLiteral("Nachricht zum Absenden"));
        if (solution()) {
            out_.paragraph(ansiText(e.message.text()), sheetFont(120, true, true));
            out_.field(QStringLiteral("Kenngruppe"),
                       QStringLiteral("%1 an Stelle %2 von %3")
                           .arg(ansiText(e.message.groups[e.message.indicator]))
                           .arg(e.message.indicator + 1)
                           .arg(e.message.groups.size()));
        } else {
            out_.writingLines(linesFor(e.message.text().size()));
        }
    }

    // ---- Decryption

    void decodingSheet() {
        const cipher::Decryption& d = *run_.decryption;
        out_.heading(QStringLiteral("Empfangene Nachricht"));
        out_.paragraph(utf8(run_.exercise.receivedMessage), sheetFont(120, true, true));
        if (solution()) {
            out_.field(QStringLiteral("Kenngruppe"), QStringLiteral("%1 an Stelle %2 von %3")
                                                         .arg(ansiText(d.received.indicatorGroup))
                                                         .arg(d.received.indicator + 1)
                                                         .arg(d.received.groups.size()));
            out_.field(QStringLiteral("übrige Ziffern"), grouped(d.received.digits), true);
        }
        keyDerivation();
        checkerboard();

        out_.heading(QStringLiteral("Zweite Tabelle rückgängig: Dreiecks-Spaltentausch"));
        legend(false, true);
        table(d.schedule.secondKey, d.secondTableCells,
              [&](std::size_t i) { return triangleLook(d.secondTable, i); });
        resultOrLines(QStringLiteral("außerhalb, dann in den Dreiecken gelesen"),
                      grouped(d.afterSecondTable), linesFor(d.afterSecondTable.size()));

        out_.heading(QStringLiteral("Erste Tabelle rückgängig: Spalten-Transposition"));
        table(d.schedule.firstKey, d.codeDigits, [](std::size_t) { return Look::Plain; });
        resultOrLines(QStringLiteral("Ziffernfolge"), grouped(d.codeDigits),
                      linesFor(d.codeDigits.size()));

        out_.heading(QStringLiteral("Klartext"));
        resultOrLines(QStringLiteral("im Chiffre-Alphabet"), ansiText(d.decoded.text),
                      linesFor(d.decoded.text.size()));
        resultOrLines(QStringLiteral("lesbar"), ansiText(d.readable), linesFor(d.readable.size()));
    }

    const Run& run_;
    Sheet sheet_;
    BlockWriter out_;
};

struct LaidOutSheet {
    std::vector<Page> pages;
    QString footer;
};

LaidOutSheet layOutSheet(const Run& run, Sheet sheet, QSizeF pageSize) {
    SheetWriter writer(run, sheet, contentWidth(pageSize));
    const Blocks blocks = writer.write();
    return {layOut(blocks, pageSize), documentTitle(run, sheet)};
}

// The painter scaled from the device's pixels to layout units.
QSizeF scaleToUnits(QPainter& painter, const QPaintDevice& device) {
    const qreal x = device.logicalDpiX() / static_cast<qreal>(UnitsPerInch);
    const qreal y = device.logicalDpiY() / static_cast<qreal>(UnitsPerInch);
    painter.scale(x, y);
    return {device.width() / x, device.height() / y};
}

} // namespace

QString sheetName(Sheet sheet) {
    return sheet == Sheet::Task ? QStringLiteral("Aufgabenblatt") : QStringLiteral("Lösungsblatt");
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

int paint(QPagedPaintDevice& device, const Run& run, Sheet sheet) {
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF pageSize = scaleToUnits(painter, device);
    const LaidOutSheet laidOut = layOutSheet(run, sheet, pageSize);
    for (std::size_t page = 0; page < laidOut.pages.size(); ++page) {
        if (page > 0)
            device.newPage();
        drawPage(painter, laidOut.pages, page, pageSize, laidOut.footer);
    }
    return static_cast<int>(laidOut.pages.size());
}

QImage pageImage(const Run& run, Sheet sheet, int page, int dotsPerInch) {
    const qreal scale = dotsPerInch / static_cast<qreal>(UnitsPerInch);
    QImage image(QSize(qRound(A4Units.width() * scale), qRound(A4Units.height() * scale)),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
    image.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
    image.fill(Qt::white);
    const LaidOutSheet laidOut = layOutSheet(run, sheet, A4Units);
    if (page < 0 || page >= static_cast<int>(laidOut.pages.size()))
        return image;
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    drawPage(painter, laidOut.pages, static_cast<std::size_t>(page), A4Units, laidOut.footer);
    return image;
}

std::optional<QString> writePdf(const QString& path, const Run& run, Sheet sheet) {
    QPdfWriter writer(path);
    writer.setResolution(UnitsPerInch);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer.setTitle(documentTitle(run, sheet));
    writer.setCreator(QStringLiteral("VIC-Code"));
    if (paint(writer, run, sheet) == 0 || !QFileInfo::exists(path))
        return QStringLiteral("Die Datei kann nicht geschrieben werden.");
    return std::nullopt;
}

std::optional<QString> writePdf(const QString& path, const exercise::Exercise& exercise,
                                Sheet sheet) {
    auto run = runOf(exercise);
    if (const QString* refusal = std::get_if<QString>(&run))
        return *refusal;
    return writePdf(path, std::get<Run>(run), sheet);
}

} // namespace worksheet
