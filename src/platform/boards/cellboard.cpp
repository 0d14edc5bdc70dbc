#include "platform/boards/cellboard.h"

#include "platform/boards/cellboard_accessible.h"
#include "platform/controls/ansi.h"
#include "platform/look/fonts.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

namespace ui {

CellBoard::CellBoard(QWidget* groupBox, const QString& name, int size, Kind kind)
    : QWidget(groupBox)
    , kind_(kind)
    , size_(size) {
    setObjectName(name);
    followInputState();
    cells_.reserve(static_cast<std::size_t>(size));
    shown_.reserve(static_cast<std::size_t>(size));
    painted_.reserve(static_cast<std::size_t>(size));
    accessibility::installCellBoardTables();
    if (groupBox != nullptr)
        groupBox->installEventFilter(this);
}

// A click on a cell of a board that lets the mouse through chooses the cell. Over a
// cell with a tooltip of its own that one shows, elsewhere over the board the
// board's tooltip.
bool CellBoard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && watched == parentWidget()) {
        const auto* click = static_cast<QMouseEvent*>(event);
        if (click->button() == Qt::LeftButton && chooseAt(click->position().toPoint()))
            return true;
    }
    if (event->type() == QEvent::ToolTip && watched == parentWidget()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (geometry().contains(help->pos())) {
            const int slot = slotAt(help->pos() - geometry().topLeft());
            const QString cellTip = slot >= 0 ? shownToolTip(slot) : QString();
            if (!cellTip.isEmpty()) {
                const QRect area = cellArea(slot).translated(geometry().topLeft());
                QToolTip::showText(help->globalPos(), cellTip, parentWidget(), area);
                return true;
            }
            if (!toolTip().isEmpty()) {
                QToolTip::showText(help->globalPos(), toolTip(), parentWidget(), geometry());
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Cells never overlap, so at most one is under the point.
int CellBoard::slotAt(const QPoint& inBoard) const {
    for (int slot = 0; slot < count(); ++slot)
        if (isCellVisible(slot) && cellArea(slot).contains(inBoard))
            return slot;
    return -1;
}

void CellBoard::add(const Cell& cell) {
    if (count() >= size_)
        throw std::length_error("cell board " + objectName().toStdString() + " is full");
    cells_.push_back(cell);
    shown_.push_back(fromAnsi(cell.text));
    // The cells of a block share one font.
    painted_.push_back(painted_.empty() || cells_[cells_.size() - 2].font != cell.font
                           ? paintingFont(cell.font)
                           : painted_.back());
    Cell& added = cells_.back();
    if (kind_ == Kind::Label)
        added.bounds.setSize(QFontMetrics(painted_.back()).size(Qt::TextSingleLine, shown_.back()));
    extent_ = extent_.united(added.bounds);
    largestSide_ = std::max({largestSide_, added.bounds.width(), added.bounds.height()});
    setGeometry(placedExtent());
}

void CellBoard::zoomTo(qreal factor) {
    zoom_ = factor;
    setGeometry(placedExtent());
    update();
}

void CellBoard::setCellGrowth(qreal growth) {
    growth_ = std::max(growth, 1.0);
    setGeometry(placedExtent());
    update();
}

QRect CellBoard::placedExtent() const {
    const QRect placed = zoomed(extent_, zoom_);
    if (growth_ == 1.0)
        return placed;
    const int margin =
        static_cast<int>(std::ceil((largestSide_ * zoom_ + 1) * (growth_ - 1) / 2)) + 1;
    return placed.adjusted(-margin, -margin, margin, margin);
}

QFont CellBoard::paintedFont(int slot) const {
    (void)cell(slot);
    return zoomed(painted_[index(slot)], zoom_ * growth_);
}

void CellBoard::setText(int slot, const std::string& text) {
    Cell& target = at(slot);
    changed(slot);
    if (target.text == text)
        return;
    target.text = text;
    shown_[index(slot)] = fromAnsi(text);
    written_ = true;
    if (accessibility::reportsCellChanges())
        pendingRenamed_.push_back(slot);
    if (!notes_.empty()) {
        Notes& notes = notes_[index(slot)];
        if (!notes.description.isEmpty())
            noteDescribed(slot);
        notes = {};
    }
    repaintCell(target);
}

void CellBoard::setCellDescription(int slot, const QString& description) {
    if (cellDescription(slot) == description)
        return;
    notes_.resize(cells_.size());
    notes_[index(slot)].description = description;
    noteDescribed(slot);
}

QString CellBoard::cellDescription(int slot) const {
    (void)cell(slot); // a slot beyond the board throws as for its other properties
    return notes_.empty() ? QString() : notes_[index(slot)].description;
}

void CellBoard::setCellToolTip(int slot, const QString& toolTip) {
    if (cellToolTip(slot) == toolTip)
        return;
    notes_.resize(cells_.size());
    notes_[index(slot)].toolTip = toolTip;
}

QString CellBoard::cellToolTip(int slot) const {
    (void)cell(slot);
    return notes_.empty() ? QString() : notes_[index(slot)].toolTip;
}

void CellBoard::setCellExerciseNote(int slot, const QString& note) {
    (void)cell(slot);
    notes_.resize(cells_.size());
    notes_[index(slot)].exerciseNote = note;
}

QString CellBoard::shownToolTip(int slot) const {
    if (isRevealed(slot))
        return cellToolTip(slot);
    return notes_.empty() ? QString() : notes_[index(slot)].exerciseNote;
}

void CellBoard::noteDescribed(int slot) {
    if (!accessibility::reportsCellChanges())
        return;
    pendingDescribed_.push_back(slot);
    scheduleFlush();
}

void CellBoard::setTableReading(TableReading reading) {
    reading_ = std::move(reading);
    if (!reading_.name.isEmpty())
        setAccessibleName(reading_.name);
}

void CellBoard::setColor(int slot, QRgb background) {
    Cell& target = at(slot);
    if (target.background == background)
        return;
    target.background = background;
    repaintCell(target);
}

void CellBoard::setFontColor(int slot, QRgb color) {
    Cell& target = at(slot);
    if (target.fontColor == color)
        return;
    target.fontColor = color;
    repaintCell(target);
}

void CellBoard::setCellVisible(int slot, bool visible) {
    Cell& target = at(slot);
    if (!visible)
        changed(slot);
    if (target.visible == visible)
        return;
    target.visible = visible;
    written_ = true;
    if (accessibility::reportsCellChanges())
        pendingShownChange_ = true;
    repaintCell(target);
}

QStringList CellBoard::cellTexts() const {
    return QStringList(shown_.begin(), shown_.end());
}

QVariantList CellBoard::cellVisible() const {
    QVariantList flags;
    flags.reserve(count());
    for (const auto& c : cells_)
        flags.append(c.visible);
    return flags;
}

QRect CellBoard::cellArea(int slot) const {
    return areaOf(cell(slot));
}

QRect CellBoard::areaOf(const Cell& cell) const {
    QRect area = zoomed(cell.bounds, zoom_);
    if (growth_ != 1.0) {
        const int across = static_cast<int>(std::lround(area.width() * (growth_ - 1) / 2));
        const int down = static_cast<int>(std::lround(area.height() * (growth_ - 1) / 2));
        area.adjust(-across, -down, across, down);
    }
    return area.translated(-placedExtent().topLeft());
}

QString CellBoard::carrierCaption() const {
    const auto* box = qobject_cast<const QGroupBox*>(parentWidget());
    return box ? box->title() : QString();
}

// A stage writes hundreds of cells in one go; their areas are gathered and handed to
// Qt as one rectangle when the event loop next runs, instead of one update each.
// The reports to assistive technology go out in the same turn.
void CellBoard::repaintCell(const Cell& cell) {
    scheduleFlush();
    pendingRepaint_ |= areaOf(cell);
}

void CellBoard::scheduleFlush() {
    if (flushScheduled_)
        return;
    flushScheduled_ = true;
    QMetaObject::invokeMethod(this, &CellBoard::flushPending, Qt::QueuedConnection);
}

void CellBoard::flushPending() {
    flushScheduled_ = false;
    update(pendingRepaint_);
    pendingRepaint_ = {};
    if (pendingShownChange_)
        accessibility::reportShownCellsChanged(this);
    if (!pendingRenamed_.empty())
        accessibility::reportRenamedCells(this, pendingRenamed_);
    // An exercise cell renamed has had its description reported with its name.
    std::erase_if(pendingDescribed_, [this](int slot) {
        return isExercise(slot) && std::find(pendingRenamed_.begin(), pendingRenamed_.end(),
                                             slot) != pendingRenamed_.end();
    });
    if (!pendingDescribed_.empty())
        accessibility::reportDescribedCells(this, pendingDescribed_);
    pendingShownChange_ = false;
    pendingRenamed_.clear();
    pendingDescribed_.clear();
    if (std::exchange(written_, false))
        emit cellsWritten();
}

void CellBoard::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect exposed = event->rect();
    std::vector<std::size_t> shown; // the visible cells in the exposed area, in slot order
    shown.reserve(cells_.size());
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].visible && areaOf(cells_[i]).intersects(exposed))
            shown.push_back(i);
    const std::vector<std::size_t> exercise = takeExerciseCells(shown);
    if (kind_ == Kind::Panel)
        paintPanels(painter, shown);
    paintTexts(painter, shown, [this](std::size_t i) {
        return PaintedText{concealed_.empty() || !concealed_[i] ? shown_[i] : QString(),
                           shownColours(static_cast<int>(i)).text};
    });
    paintExercise(painter, exercise);
    paintMarks(painter);
}

void CellBoard::paintPanel(QPainter& painter, QRgb background, const QRect& r) const {
    // The bevel is filled as strips inside the area rather than stroked: a stroked
    // line straddles the edge and at a device pixel ratio above 1 lands half outside
    // the cell. Zoomed, the strips keep a whole number of pixels.
    const int edge = std::max(1, zoomed(1, zoom_));
    painter.fillRect(r, QColor(background));
    const QColor highlight(clBtnHighlight);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), edge), highlight);
    painter.fillRect(QRect(r.left(), r.top(), edge, r.height()), highlight);
    const QColor shadow(clBtnShadow);
    painter.fillRect(QRect(r.left(), r.bottom() + 1 - edge, r.width(), edge), shadow);
    painter.fillRect(QRect(r.right() + 1 - edge, r.top(), edge, r.height()), shadow);
}

// The panels of the cells as paintPanel() paints each, in one fill of each colour:
// every background, then every highlight, then every shadow. Cells do not overlap,
// so the order within a cell is all that decides a pixel.
void CellBoard::paintPanels(QPainter& painter, const std::vector<std::size_t>& shown) const {
    const int edge = std::max(1, zoomed(1, zoom_));
    std::vector<std::pair<QRgb, std::vector<QRect>>> backgrounds; // a few colours
    std::vector<QRect> highlights;
    std::vector<QRect> shadows;
    highlights.reserve(2 * shown.size());
    shadows.reserve(2 * shown.size());
    for (const std::size_t i : shown) {
        const QRect r = areaOf(cells_[i]);
        const QRgb background = concealed_.empty() || !concealed_[i]
                                    ? shownColours(static_cast<int>(i)).background
                                    : clConcealed;
        auto same = std::find_if(backgrounds.begin(), backgrounds.end(),
                                 [&](const auto& fill) { return fill.first == background; });
        if (same == backgrounds.end())
            same = backgrounds.insert(backgrounds.end(), {background, {}});
        same->second.push_back(r);
        highlights.emplace_back(r.left(), r.top(), r.width(), edge);
        highlights.emplace_back(r.left(), r.top(), edge, r.height());
        shadows.emplace_back(r.left(), r.bottom() + 1 - edge, r.width(), edge);
        shadows.emplace_back(r.right() + 1 - edge, r.top(), edge, r.height());
    }
    const auto fillAll = [&painter](QRgb color, const std::vector<QRect>& rects) {
        painter.setBrush(QColor(color));
        painter.drawRects(rects.data(), static_cast<int>(rects.size()));
    };
    painter.save();
    painter.setPen(Qt::NoPen);
    for (const auto& [color, rects] : backgrounds)
        fillAll(color, rects);
    fillAll(clBtnHighlight, highlights);
    fillAll(clBtnShadow, shadows);
    painter.restore();
}

// A panel's text centred in its cell, a label's at its top left. The texts go
// after all panels, and all glyphs of one face and colour in one run: cells do not
// overlap, so the order changes no pixel, and a few runs draw a board of hundreds
// of cells at the cost of a few texts. Zoomed, the texts are laid out in the font
// at the zoom.
void CellBoard::paintTexts(QPainter& painter, const std::vector<std::size_t>& shown,
                           const std::function<PaintedText(std::size_t)>& textOf) {
    struct Batch {
        QRawFont face;
        QRgb color;
        QList<quint32> glyphs;
        QList<QPointF> positions;
    };
    std::vector<Batch> batches;
    const QFont* currentFont = nullptr;
    QFont font;                                     // the current font at the zoom
    QHash<QString, LaidOutText>* layouts = nullptr; // those of the current font
    for (const std::size_t i : shown) {
        const auto [text, color] = textOf(i);
        if (text.isEmpty())
            continue;
        const Cell& c = cells_[i];
        if (currentFont == nullptr || painted_[i] != *currentFont) {
            currentFont = &painted_[i];
            font = zoomed(painted_[i], zoom_ * growth_);
            layouts = &layouts_[font.key()];
        }
        const LaidOutText& layout = laidOut(*layouts, text, font);
        const QRect area = areaOf(c);
        QPointF at = area.topLeft();
        if (kind_ == Kind::Panel)
            at += QPointF((area.width() - layout.size.width()) / 2,
                          (area.height() - layout.size.height()) / 2);
        for (const QGlyphRun& run : layout.runs) {
            const QRawFont face = run.rawFont();
            auto batch = std::find_if(batches.begin(), batches.end(), [&](const Batch& b) {
                return b.color == color && b.face == face;
            });
            if (batch == batches.end())
                batch = batches.insert(batches.end(), {face, color, {}, {}});
            batch->glyphs += run.glyphIndexes();
            for (const QPointF& position : run.positions())
                batch->positions.append(at + position);
        }
    }
    for (const Batch& batch : batches) {
        QGlyphRun run;
        run.setRawFont(batch.face);
        run.setGlyphIndexes(batch.glyphs);
        run.setPositions(batch.positions);
        painter.setPen(QColor(batch.color));
        painter.drawGlyphRun(QPointF(), run);
    }
}

// A text laid out as QStaticText lays out a plain text: one line of unlimited width,
// its leading included.
const CellBoard::LaidOutText& CellBoard::laidOut(QHash<QString, LaidOutText>& texts,
                                                 const QString& text, const QFont& font) {
    // Cells hold short texts from a small set; should a board ever show many
    // different ones, the cache starts afresh rather than growing without end.
    constexpr qsizetype maximumLayouts = 1024;
    auto found = texts.find(text);
    if (found == texts.end() && texts.size() >= maximumLayouts) {
        texts.clear();
        found = texts.end();
    }
    if (found == texts.end()) {
        QTextLayout layout(text, font);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLeadingIncluded(true);
        line.setLineWidth(std::numeric_limits<int>::max());
        line.setPosition(QPointF(0, 0));
        layout.endLayout();
        found = texts.insert(text, {layout.boundingRect().size(), layout.glyphRuns()});
    }
    return *found;
}

int CellRange::at(int slot) const {
    if (slot < 0 || slot >= size_)
        throw std::out_of_range("cell range slot out of range");
    return first_ + slot;
}

} // namespace ui
