#include "platform/explain/presentation.h"

#include "platform/application/texts.h"
#include "platform/look/colors.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QScreen>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {

namespace {

constexpr int Margin = 12;
constexpr int Gap = 12;
// Cells grown into their gaps keep this part of their pitch free.
constexpr qreal KeptGap = 1.0 / 16;
constexpr qreal MostGrowth = 1.6;
// Beside the main board at most this large.
constexpr qreal LargestBeside = 3.0;

QFont arial(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Puts the widget right after `before` in the focus chain. Qt moves only widgets that
// take the focus, and only behind one that takes it, so both do for the while.
void placeInFocusChain(QWidget* before, QWidget* widget) {
    const Qt::FocusPolicy beforePolicy = before->focusPolicy();
    const Qt::FocusPolicy policy = widget->focusPolicy();
    if (beforePolicy == Qt::NoFocus)
        before->setFocusPolicy(Qt::TabFocus);
    if (policy == Qt::NoFocus)
        widget->setFocusPolicy(Qt::TabFocus);
    QWidget::setTabOrder(before, widget);
    before->setFocusPolicy(beforePolicy);
    widget->setFocusPolicy(policy);
}

// How far a board's cells may grow: by the smallest ratio of a pitch to a cell's side
// between neighbours in a row or a column, less the gap kept.
qreal growthOf(const CellBoard& board, const std::vector<int>& visible) {
    if (board.kind() != CellBoard::Kind::Panel)
        return 1.0;
    qreal ratio = MostGrowth / (1 - KeptGap);
    const auto neighbours = [&](bool rows) {
        std::vector<int> order = visible;
        std::sort(order.begin(), order.end(), [&](int a, int b) {
            const QRect ra = board.cell(a).bounds;
            const QRect rb = board.cell(b).bounds;
            return rows ? std::pair(ra.top(), ra.left()) < std::pair(rb.top(), rb.left())
                        : std::pair(ra.left(), ra.top()) < std::pair(rb.left(), rb.top());
        });
        for (std::size_t i = 1; i < order.size(); ++i) {
            const QRect first = board.cell(order[i - 1]).bounds;
            const QRect second = board.cell(order[i]).bounds;
            if (rows && first.top() == second.top() && first.width() > 0)
                ratio = std::min(ratio, qreal(second.left() - first.left()) / first.width());
            if (!rows && first.left() == second.left() && first.height() > 0)
                ratio = std::min(ratio, qreal(second.top() - first.top()) / first.height());
        }
    };
    neighbours(true);
    neighbours(false);
    return std::clamp(ratio * (1 - KeptGap), 1.0, MostGrowth);
}

} // namespace

PresentationView::PresentationView(Form& window, ExplainLayer& layer, Label& line,
                                   Demonstration& demonstration)
    : QWidget(&window, Qt::Window)
    , window_(window)
    , layer_(layer)
    , windowLine_(line)
    , demonstration_(demonstration)
    , content_(new QWidget(this))
    , header_(new QLabel(content_))
    , line_(new QLabel(content_)) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(ui::tr("Präsentationsansicht – %1").arg(window.windowTitle()));
    QPalette face = palette();
    face.setColor(QPalette::Window, clBtnFace);
    face.setColor(QPalette::WindowText, clNavy);
    setPalette(face);
    setAutoFillBackground(true);
    header_->setObjectName(QStringLiteral("Label1"));
    header_->setWordWrap(true);
    line_->setObjectName(QStringLiteral("Label2"));
    line_->setWordWrap(true);
    line_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    line_->setAccessibleName(ui::tr("Erklärung des gewählten Werts"));

    const auto key = [this](const char* name, const QKeySequence& sequence) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(sequence);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, &PresentationView::leave);
    };
    key("LeaveAction", QKeySequence(Qt::Key_Escape));
    key("PresentationAction", QKeySequence(Qt::Key_F11));

    demonstration.takeKeysOf(this);
    window.installEventFilter(this);
    connect(&layer, &ExplainLayer::rendered, this, &PresentationView::arrange);
    connect(&line, &Label::written, this, &PresentationView::showLine);
    connect(&demonstration, &Demonstration::changed, this, &PresentationView::showHeader);
    for (const auto& board : layer.boards())
        if (board)
            connect(board, &CellBoard::cellsWritten, this, [this, board = board.data()] {
                shapes_.remove(board);
                arrange();
            });
}

PresentationView::~PresentationView() {
    for (Taken& taken : taken_)
        giveBack(taken);
}

// ---------------------------------------------------------------- showing and leaving

void PresentationView::enter() {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    // While its boards are away the window itself keeps its focus: a control that took
    // it from a board taken, or when the window is activated, would choose its own value.
    focusBefore_ = window_.focusWidget();
    window_.setFocus(Qt::OtherFocusReason);
    focusChain_.clear();
    for (QWidget* widget = window_.nextInFocusChain(); widget != &window_;
         widget = widget->nextInFocusChain())
        focusChain_.emplace_back(widget);
    if (const QScreen* screen = window_.screen())
        setGeometry(screen->geometry());
    showFullScreen();
    raise();
    activateWindow();
    showLine();
    showHeader();
    arrange();
    if (CellBoard* main = mainBoard())
        main->setFocus(Qt::OtherFocusReason);
}

// The boards go back, and the window's focus where it was (or on the current board)
// before the view hides: the window that becomes active then finds it there rather
// than giving it to its first control.
void PresentationView::leave() {
    if (!isVisible())
        return;
    arranging_ = true; // what the boards' return changes arranges nothing
    for (Taken& taken : taken_)
        giveBack(taken);
    taken_.clear();
    placed_.clear();
    QWidget* focus = focusBefore_ ? focusBefore_.data() : layer_.currentBoard();
    if (focus != nullptr && focus->window() == &window_)
        focus->setFocus(Qt::OtherFocusReason);
    hide();
    arranging_ = false;
    window_.raise();
    window_.activateWindow();
}

void PresentationView::closeEvent(QCloseEvent* event) {
    leave();
    event->ignore(); // hidden already; the view lives as long as its window
}

bool PresentationView::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Hide)
        leave();
    return QWidget::eventFilter(watched, event);
}

void PresentationView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    content_->setGeometry(rect());
    placed_.clear();
    arrange();
}

// Without a demonstration, Space and Enter go on with the window's next stage, as they
// do on its focused stage button.
void PresentationView::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) &&
        demonstration_.pressNextStage()) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

// ---------------------------------------------------------------- what it shows

CellBoard* PresentationView::mainBoard() const {
    return placed_.empty() ? nullptr : main_;
}

std::vector<CellBoard*> PresentationView::besideBoards() const {
    std::vector<CellBoard*> beside;
    for (const Placement& placement : placed_)
        for (CellBoard* board : placement.group.boards)
            if (board != main_)
                beside.push_back(board);
    return beside;
}

void PresentationView::showLine() {
    line_->setText(windowLine_.text());
    if (isVisible())
        arrange(); // the line's height may change
}

void PresentationView::showHeader() {
    const QString separator = QStringLiteral("  ·  ");
    if (demonstration_.isRunning())
        header_->setText(ui::tr("Vorführung „%1“: Wert %2 von %3")
                             .arg(demonstration_.stageName())
                             .arg(demonstration_.shown())
                             .arg(demonstration_.total()) +
                         separator +
                         ui::tr("Leertaste/→: weiter · ←: zurück · Eingabe: alle · Esc/F11: "
                                "zurück"));
    else
        header_->setText(window_.windowTitle() + separator +
                         ui::tr("Leertaste/Eingabe: nächster Schritt · Esc/F11: zurück"));
}

// The board of the current stage, or else the largest of the window.
CellBoard* PresentationView::chooseMain() const {
    CellBoard* current = layer_.currentBoard();
    if (current != nullptr)
        return current;
    CellBoard* largest = nullptr;
    for (const auto& board : layer_.boards())
        if (board && (largest == nullptr || board->count() > largest->count()))
            largest = board;
    return largest;
}

QWidget* PresentationView::carrierOf(const CellBoard* board) const {
    for (const Taken& taken : taken_)
        if (taken.board == board)
            return taken.parent;
    return board->parentWidget();
}

// The main board's group box with the main board and the boards in it that frame an
// operand, then the other boards that frame one, by their group boxes.
std::vector<PresentationView::Group> PresentationView::groups(CellBoard* main) const {
    std::vector<Group> found{{carrierOf(main), {main}}};
    for (const auto& board : layer_.boards()) {
        if (!board || board == main || board->operandCells().empty())
            continue;
        QWidget* carrier = carrierOf(board);
        auto group = std::find_if(found.begin(), found.end(),
                                  [carrier](const Group& g) { return g.carrier == carrier; });
        if (group == found.end())
            group = found.insert(found.end(), {carrier, {}});
        group->boards.push_back(board);
    }
    return found;
}

PresentationView::Shape PresentationView::shapeOf(CellBoard* board) {
    if (const auto found = shapes_.constFind(board); found != shapes_.constEnd())
        return *found;
    Shape shape;
    std::vector<int> visible;
    for (int slot = 0; slot < board->count(); ++slot) {
        if (!board->isCellVisible(slot))
            continue;
        visible.push_back(slot);
        const QRect bounds = board->cell(slot).bounds;
        shape.used = shape.used.united(bounds);
        shape.cell = shape.cell.expandedTo(bounds.size());
    }
    shape.growth = growthOf(*board, visible);
    shapes_.insert(board, shape);
    return shape;
}

// The boards of a group lie in one group box, so their bounds are in one design.
PresentationView::Shape PresentationView::shapeOf(const Group& group) {
    Shape shape;
    shape.growth = MostGrowth;
    for (CellBoard* board : group.boards) {
        const Shape own = shapeOf(board);
        shape.used = shape.used.united(own.used);
        shape.cell = shape.cell.expandedTo(own.cell);
        shape.growth = std::min(shape.growth, own.growth);
    }
    return shape;
}

// The largest zoom at which the group's visible cells, grown, fit into the area.
qreal PresentationView::fit(const Group& group, QSize area) {
    const Shape shape = shapeOf(group);
    if (shape.used.isEmpty() || area.isEmpty())
        return 0;
    const qreal across = shape.used.width() + (shape.growth - 1) * shape.cell.width();
    const qreal down = shape.used.height() + (shape.growth - 1) * shape.cell.height();
    return std::min(area.width() / across, area.height() / down);
}

int PresentationView::captionPixels() const {
    return std::max(14, height() / 48);
}

// Groups one below the other (or side by side, `across`) in the area, each under its
// caption, at one zoom, at most `largest`.
std::vector<PresentationView::Placement> PresentationView::stack(const std::vector<Group>& groups,
                                                                 const QRect& area, qreal largest,
                                                                 bool across) {
    std::vector<Placement> placements;
    if (groups.empty() || area.isEmpty())
        return placements;
    const int caption = QFontMetrics(arial(captionPixels(), true)).height() + 2;
    const int count = static_cast<int>(groups.size());
    // Each group's share of the area, then one zoom that fits every group into its share.
    const QSize share =
        across ? QSize((area.width() - (count - 1) * Gap) / count, area.height() - caption)
               : QSize(area.width(), (area.height() - count * caption - (count - 1) * Gap) / count);
    qreal factor = std::min(largest, LargestBeside);
    for (const Group& group : groups)
        factor = std::min(factor, fit(group, share));
    if (factor <= 0)
        return placements;
    QPoint at = area.topLeft();
    for (const Group& group : groups) {
        const Shape shape = shapeOf(group);
        const QSize size(
            qRound((shape.used.width() + (shape.growth - 1) * shape.cell.width()) * factor),
            qRound((shape.used.height() + (shape.growth - 1) * shape.cell.height()) * factor));
        const QRect placed(at + QPoint(0, caption), size);
        placements.push_back({group, factor, placed});
        at = across ? QPoint(placed.right() + 1 + Gap, area.top())
                    : QPoint(area.left(), placed.bottom() + 1 + Gap);
    }
    return placements;
}

// The main board takes the larger of two arrangements: the line and the operands'
// boards in a column on its right, or above and below it.
void PresentationView::arrange() {
    if (!isVisible() || arranging_)
        return;
    arranging_ = true;
    line_->setFont(arial(std::max(20, height() / 30)));
    header_->setFont(arial(captionPixels()));
    const QRect body = rect().adjusted(Margin, Margin, -Margin, -Margin);
    header_->setGeometry(body.left(), body.top(), body.width(),
                         header_->heightForWidth(body.width()));
    const QRect below = body.adjusted(0, header_->height() + Gap / 2, 0, 0);
    const int caption = QFontMetrics(arial(captionPixels(), true)).height() + 2;

    main_ = chooseMain();
    std::vector<Group> all = main_ ? groups(main_) : std::vector<Group>{};
    const std::vector<Group> beside(all.size() > 1 ? all.begin() + 1 : all.end(), all.end());

    // On the right: the line at the column's top, the operands' boards under it. The
    // column takes what a main board as high as the screen leaves, at least a quarter.
    int column = std::clamp(below.width() * 26 / 100, 220, 560);
    if (!all.empty()) {
        const int height = below.height() - caption;
        const Shape shape = shapeOf(all.front());
        const qreal tall = fit(all.front(), QSize(std::numeric_limits<int>::max() / 2, height));
        const int width = static_cast<int>(
            std::ceil((shape.used.width() + (shape.growth - 1) * shape.cell.width()) * tall));
        column = std::clamp(below.width() - Gap - width, column, below.width() / 2);
    }
    const QRect mainRight = below.adjusted(0, caption, -(column + Gap), 0);
    const QRect columnArea(mainRight.right() + 1 + Gap, below.top(), column, below.height());
    const int lineRight = line_->heightForWidth(column);
    // Above and below: the line over the whole width, the operands' boards in a strip.
    const int lineAbove = line_->heightForWidth(below.width());
    const int strip = beside.empty() ? 0 : below.height() * 28 / 100;
    const QRect mainAbove =
        below.adjusted(0, lineAbove + Gap + caption, 0, -(strip > 0 ? strip + Gap : 0));
    const qreal right = all.empty() ? 0 : fit(all.front(), mainRight.size());
    const qreal above = all.empty() ? 0 : fit(all.front(), mainAbove.size());

    std::vector<Placement> placements;
    if (right >= above) {
        line_->setGeometry(columnArea.left(), columnArea.top(), column, lineRight);
        if (right > 0)
            placements.push_back({all.front(), right, mainRight, true});
        for (const Placement& p :
             stack(beside, columnArea.adjusted(0, lineRight + Gap, 0, 0), right, false))
            placements.push_back(p);
    } else {
        // Without boards beside it, the line stands right above the main board, the two
        // together in the middle of the screen.
        int slack = 0;
        if (above > 0 && beside.empty()) {
            const Shape shape = shapeOf(all.front());
            const int height = static_cast<int>(std::ceil(
                (shape.used.height() + (shape.growth - 1) * shape.cell.height()) * above));
            slack = std::max(0, (mainAbove.height() - height) / 2);
        }
        line_->setGeometry(below.left(), below.top() + slack, below.width(), lineAbove);
        if (above > 0)
            placements.push_back({all.front(), above, mainAbove.adjusted(0, slack, 0, 0), !slack});
        for (const Placement& p :
             stack(beside, QRect(below.left(), below.bottom() + 1 - strip, below.width(), strip),
                   above, true))
            placements.push_back(p);
    }

    // The boards no longer shown go back, the captions no longer used hide; the others
    // take their places.
    for (auto taken = taken_.begin(); taken != taken_.end();) {
        const bool kept = std::any_of(placements.begin(), placements.end(), [&](const auto& p) {
            const auto& boards = p.group.boards;
            return std::find(boards.begin(), boards.end(), taken->board) != boards.end();
        });
        if (kept) {
            ++taken;
            continue;
        }
        giveBack(*taken);
        taken = taken_.erase(taken);
    }
    for (auto label = captions_.begin(); label != captions_.end(); ++label)
        if (std::none_of(placements.begin(), placements.end(),
                         [&](const auto& p) { return p.group.carrier == label.key(); }))
            label.value()->hide();
    for (const Placement& placement : placements)
        if (std::find(placed_.begin(), placed_.end(), placement) == placed_.end())
            place(placement);
    placed_ = placements;
    header_->raise();
    line_->raise();
    arranging_ = false;
}

// The group's boards at the zoom, as they lie in their group box, its visible cells
// centred in the area (across, and down for the main one), its caption above them.
void PresentationView::place(const Placement& placement) {
    const Group& group = placement.group;
    const Shape shape = shapeOf(group);
    QRect shown;             // the visible cells, where the boards lie in the group box
    std::vector<QPoint> lie; // each board's place in it
    for (CellBoard* board : group.boards) {
        take(board);
        board->setCellGrowth(shape.growth);
        board->zoomTo(placement.factor);
        lie.push_back(board->pos());
        for (int slot = 0; slot < board->count(); ++slot)
            if (board->isCellVisible(slot))
                shown |= board->cellArea(slot).translated(board->pos());
    }
    const QRect area = placement.area;
    const QPoint at(area.left() + (area.width() - shown.width()) / 2,
                    area.top() + (placement.main ? (area.height() - shown.height()) / 2 : 0));
    for (std::size_t i = 0; i < group.boards.size(); ++i) {
        group.boards[i]->move(lie[i] + at - shown.topLeft());
        group.boards[i]->show();
    }
    QLabel* caption = captionOf(group.carrier);
    const QFont font = arial(captionPixels(), true);
    caption->setFont(font);
    const int height = QFontMetrics(font).height();
    caption->setGeometry(at.x(), at.y() - height - 2, std::max(shown.width(), 200), height);
    caption->show();
}

// The caption of a group box over its boards.
QLabel* PresentationView::captionOf(QWidget* carrier) {
    QLabel*& caption = captions_[carrier];
    if (caption == nullptr) {
        const auto* box = qobject_cast<const QGroupBox*>(carrier);
        caption = new QLabel(box ? box->title() : QString(), content_);
        caption->setObjectName(carrier->objectName() + QStringLiteral("Caption"));
    }
    return caption;
}

void PresentationView::take(CellBoard* board) {
    if (std::any_of(taken_.begin(), taken_.end(),
                    [board](const Taken& taken) { return taken.board == board; }))
        return;
    Taken taken;
    taken.board = board;
    taken.parent = board->parentWidget();
    const QObjectList& siblings = taken.parent->children();
    for (auto at = siblings.indexOf(board) + 1; at < siblings.size(); ++at)
        if (auto* sibling = qobject_cast<QWidget*>(siblings[at])) {
            taken.above = sibling;
            break;
        }
    taken.hidden = board->isHidden();
    board->setParent(content_);
    // A click on a cell reaches the board through its carrier, now the view.
    content_->installEventFilter(board);
    taken_.push_back(taken);
}

// The board lies where it lay, at the window's zoom, in its place of the focus chain.
void PresentationView::giveBack(Taken& taken) {
    CellBoard* board = taken.board;
    if (board == nullptr || taken.parent == nullptr)
        return;
    content_->removeEventFilter(board);
    board->setCellGrowth(1.0);
    board->setParent(taken.parent);
    board->zoomTo(window_.zoom() / 100.0);
    if (taken.above && taken.above->parentWidget() == taken.parent)
        board->stackUnder(taken.above);
    board->setVisible(!taken.hidden);
    // After the nearest widget before it in the chain that lies in the window again.
    const auto at = std::find(focusChain_.begin(), focusChain_.end(), board);
    for (auto before = at; at != focusChain_.end() && before != focusChain_.begin();) {
        --before;
        if (*before && (*before)->window() == &window_) {
            placeInFocusChain(*before, board);
            break;
        }
    }
}

} // namespace ui
