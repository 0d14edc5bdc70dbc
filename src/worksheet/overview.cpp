#include "overview.h"

#include "blocks.h"
#include "cipher/groups.h"
#include "page_layout.h"
#include "platform/application/texts.h"
#include "platform/controls/ansi.h"
#include "platform/look/colors.h"
#include "worksheet.h"

#include <QFontMetricsF>
#include <QPainter>
#include <array>

namespace worksheet {

namespace {

const QSizeF A4Landscape{A4Units.height(), A4Units.width()};

constexpr int TextSize = 72;
constexpr int Padding = 24;
constexpr std::size_t ColumnCount = 5;
// Nr., name, key material, message or text, indicator group: the content width.
constexpr std::array<double, ColumnCount> ColumnShares = {0.035, 0.13, 0.27, 0.43, 0.135};

QString utf8(const std::string& text) {
    return QString::fromStdString(text);
}

struct Column {
    QString text;
    bool mono = false;
    bool bold = false;
};
using Line = std::array<Column, ColumnCount>;

QString twoDigits(int value) {
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// "STEINBRUCH · 2 und 6 · 14.08.1957 · 31121" and the key phrase below.
QString keyMaterialOf(const exercise::KeyMaterial& key) {
    const QString blanks =
        key.automaticBlanks
            ? ui::tr("%1 und %2 automatisch").arg(key.firstBlank).arg(key.secondBlank)
            : ui::tr("%1 und %2").arg(key.firstBlank).arg(key.secondBlank);
    return ui::tr("%1 · %2 · %3.%4.%5 · %6\n%7")
        .arg(utf8(key.keyword), blanks, twoDigits(key.day), twoDigits(key.month),
             QString::number(key.year), utf8(key.randomNumber), utf8(key.keyPhrase));
}

Line lineOf(std::size_t number, const classroom::Student& student, classroom::Kind kind) {
    const cipher::Message& message = student.encryption.message;
    const QString result = kind == classroom::Kind::Decoding
                               ? ui::fromAnsi(student.decryption->readable)
                               : ui::fromAnsi(message.text());
    const QString indicator = ui::tr("%1 an Stelle %2 von %3")
                                  .arg(ui::fromAnsi(message.groups[message.indicator]))
                                  .arg(message.indicator + 1)
                                  .arg(message.groups.size());
    return {Column{QString::number(number)}, Column{utf8(student.name), false, true},
            Column{keyMaterialOf(student.exercise.key)}, Column{result, true}, Column{indicator}};
}

Line headOf(classroom::Kind kind) {
    return {Column{ui::tr("Nr."), false, true}, Column{ui::tr("Name"), false, true},
            Column{ui::tr("Keyword · Fehlstellen · Datum · Zufallszahl\nKennsatz"), false, true},
            Column{kind == classroom::Kind::Decoding ? ui::tr("entschlüsselter Text")
                                                     : ui::tr("Nachricht zum Absenden"),
                   false, true},
            Column{ui::tr("Kenngruppe"), false, true}};
}

QFont fontOf(const Column& column) {
    return sheetFont(TextSize, column.bold, column.mono);
}

// A table line as one block: each column's text wrapped in its width, a rule below.
std::shared_ptr<Block> lineBlock(const Line& line, int width, bool head) {
    std::array<QStringList, ColumnCount> wrapped;
    std::array<qreal, ColumnCount> widths{};
    qreal height = 0;
    for (std::size_t c = 0; c < ColumnCount; ++c) {
        widths[c] = width * ColumnShares[c];
        for (const QString& paragraph : line[c].text.split(QLatin1Char('\n')))
            wrapped[c] += wrappedLines(paragraph, fontOf(line[c]), widths[c] - 2 * Padding);
        height = std::max(height, static_cast<qreal>(wrapped[c].size()) *
                                      QFontMetricsF(fontOf(line[c])).height());
    }
    auto block = std::make_shared<Block>();
    block->height = static_cast<int>(height) + 2 * Padding;
    block->keepWithNext = head;
    block->draw = [line, wrapped, widths, width, head, total = block->height](QPainter& painter) {
        if (head)
            painter.fillRect(QRectF(0, 0, width, total), QColor(ui::clSkyBlue));
        qreal x = 0;
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            const QFont font = fontOf(line[c]);
            const qreal lineHeight = QFontMetricsF(font).height();
            painter.setFont(font);
            painter.setPen(Qt::black);
            qreal y = Padding;
            for (const QString& text : wrapped[c]) {
                painter.drawText(QRectF(x + Padding, y, widths[c] - 2 * Padding, lineHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter, text);
                y += lineHeight;
            }
            x += widths[c];
        }
        QPen rule(QColor(head ? ui::clNavy : qRgb(150, 150, 150)));
        rule.setWidthF(head ? 10 : 4);
        painter.setPen(rule);
        painter.drawLine(QPointF(0, total), QPointF(width, total));
    };
    return block;
}

QString kindText(classroom::Kind kind) {
    return kind == classroom::Kind::Decoding ? ui::tr("Entschlüsselung")
                                             : ui::tr("Verschlüsselung");
}

Blocks overviewBlocks(const classroom::ClassSet& set, int width) {
    BlockWriter out(width);
    const exercise::Exercise& first = set.students.front().exercise;
    out.title(overviewTitle(set),
              ui::trn("%1 Schüler – %2 – Klassensatz mit Startwert %3",
                      "%1 Schüler – %2 – Klassensatz mit Startwert %3", set.students.size())
                  .arg(set.students.size())
                  .arg(kindText(set.kind), utf8(classroom::seedText(set.seed))));
    out.field(ui::tr("für alle gleich"),
              ui::tr("Agenten-Kennzahl %1, Restalphabet %2")
                  .arg(first.key.agentNumber)
                  .arg(first.key.restOrder == cipher::RestOrder::Direct ? ui::tr("direkt")
                                                                        : ui::tr("revers")));
    out.space(120);
    const auto head = lineBlock(headOf(set.kind), width, true);
    out.add(head);
    for (std::size_t i = 0; i < set.students.size(); ++i) {
        auto block = lineBlock(lineOf(i + 1, set.students[i], set.kind), width, false);
        block->head = head;
        out.add(block);
    }
    return out.blocks();
}

struct LaidOutOverview {
    std::vector<Page> pages;
    QString footer;
};

LaidOutOverview layOutOverview(const classroom::ClassSet& set, QSizeF pageSize) {
    return {layOut(overviewBlocks(set, contentWidth(pageSize)), pageSize),
            ui::tr("%1 – Klassensatz mit Startwert %2")
                .arg(overviewTitle(set), utf8(classroom::seedText(set.seed)))};
}

int paintOverview(QPagedPaintDevice& device, const classroom::ClassSet& set) {
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;
    painter.setRenderHint(QPainter::Antialiasing);
    const QSizeF pageSize = scaleToUnits(painter, device);
    const LaidOutOverview laidOut = layOutOverview(set, pageSize);
    return drawPages(painter, device, laidOut.pages, pageSize, laidOut.footer, 0);
}

} // namespace

QString overviewTitle(const classroom::ClassSet& set) {
    const std::string& title =
        set.students.empty() ? std::string() : set.students.front().exercise.title;
    return ui::tr("Lösungsübersicht – %1")
        .arg(title.empty() ? QStringLiteral("VIC-Code") : utf8(title));
}

std::optional<QString> writeOverviewPdf(const QString& path, const classroom::ClassSet& set) {
    if (set.students.empty())
        return ui::tr("Der Klassensatz hat keine Schüler.");
    return writePdfFile(
        path, overviewTitle(set),
        [&](QPagedPaintDevice& device) { return paintOverview(device, set); },
        QPageLayout::Landscape);
}

QImage overviewPageImage(const classroom::ClassSet& set, int page, int dotsPerInch) {
    if (set.students.empty())
        return pagePicture({}, page, A4Landscape, {}, dotsPerInch);
    const LaidOutOverview laidOut = layOutOverview(set, A4Landscape);
    return pagePicture(laidOut.pages, page, A4Landscape, laidOut.footer, dotsPerInch);
}

} // namespace worksheet
