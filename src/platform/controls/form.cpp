#include "platform/controls/form.h"

#include "platform/application/texts.h"
#include "platform/controls/controls.h"
#include "platform/controls/controls_accessible.h"
#include "platform/controls/focus_frame.h"
#include "platform/controls/tab_order.h"
#include "platform/look/colors.h"
#include "platform/look/fonts.h"

#include "platform/zoom/zoom.h"

#include <QAction>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <utility>

namespace ui {

namespace {

bool canPress(const QAbstractButton* button) {
    return button && button->isEnabled() && button->isVisible();
}

// How long a new zoom shows, in milliseconds.
constexpr int ZoomDisplayTime = 1500;

// Scrolls the bar as little as shows the stretch first .. last of the layout in a
// view `visible` long; a stretch longer than the view shows from its start.
void reveal(QScrollBar* bar, int first, int last, int visible) {
    const int start = bar->value();
    if (first < start)
        bar->setValue(first);
    else if (last > start + visible - 1)
        bar->setValue(std::min(first, last - visible + 1));
}

} // namespace

Form::Form(const QString& name, const QString& caption, const QRect& outer) {
    accessibility::installControlInterfaces();
    setObjectName(name);
    setWindowTitle(caption);
    setFont(windowFont());
    QPalette face = palette();
    face.setColor(QPalette::Window, clBtnFace);
    face.setColor(QPalette::WindowText, clWindowText);
    setPalette(face);
    setAutoFillBackground(true);
    move(outer.topLeft());
    designedClient_ = outer.size() - QSize(FrameWidth, FrameHeight);
    resize(designedClient_);
    addZoomKeys();
}

// Deleting the children below (a help dialog, say) can move the focus; by then the
// window is no Form any more, so it stops following the focus first. Nor does a
// stand-in deleted with it leave the tab order, which is gone by then.
Form::~Form() {
    disconnect(followFocus_);
    for (QWidget* control : tabOrder_)
        disconnect(control, &QObject::destroyed, this, nullptr);
}

void Form::setMenuBar(QMenuBar* bar) {
    menuBar_ = bar;
    bar->setParent(this);
    bar->setNativeMenuBar(false);
    keepOutOfZoom(bar);
    menuHeight_ = bar->sizeHint().height();
    for (QObject* child : children()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control != nullptr && control != bar && !control->isWindow())
            control->move(control->pos() + QPoint(0, menuHeight_));
    }
    designedClient_ += QSize(0, menuHeight_);
    resize(size() + QSize(0, menuHeight_));
    bar->setGeometry(0, 0, width(), menuHeight_);
    bar->show();
}

void Form::addDefaultButton(QAbstractButton* button) {
    defaultButtons_.emplace_back(button);
}

void Form::setCancelButton(QAbstractButton* button) {
    cancelButton_ = button;
}

void Form::setStageButtons(std::initializer_list<QAbstractButton*> buttons, QWidget* afterLast) {
    stageButtons_.assign(buttons.begin(), buttons.end());
    afterLastStage_ = afterLast;
    // Connected after the handlers, so this runs once the handler has ended.
    for (std::size_t i = 0; i < stageButtons_.size(); ++i)
        connect(stageButtons_[i], &QAbstractButton::clicked, this,
                [this, i] { focusAfterStageAt(i); });
}

void Form::focusAfterStage(QWidget* control) {
    focusAfterStage_ = control;
}

void Form::focusAfterStageOf(const QAbstractButton* stage) {
    const auto at = std::find(stageButtons_.begin(), stageButtons_.end(), stage);
    if (at != stageButtons_.end())
        focusAfterStageAt(static_cast<std::size_t>(at - stageButtons_.begin()));
}

// Where the focus goes once the handler of stage `stage` has ended: where the
// handler sent it, after the last stage to the result, else to the next stage.
void Form::focusAfterStageAt(std::size_t stage) {
    const QPointer<QWidget> chosen = std::exchange(focusAfterStage_, nullptr);
    if (chosen && chosen->isEnabled()) {
        chosen->setFocus(Qt::OtherFocusReason);
        return;
    }
    const bool last = stage + 1 == stageButtons_.size();
    if (last && afterLastStage_ && afterLastStage_->isEnabled() &&
        afterLastStage_->isVisibleTo(this)) {
        afterLastStage_->setFocus(Qt::OtherFocusReason);
        return;
    }
    focusStageFrom(stage + 1);
}

// The first enabled stage button from `first` on, wrapping round to the start.
// With none enabled, a disabled button that kept the focus hands it on as Qt would.
void Form::focusStageFrom(std::size_t first) {
    const std::size_t count = stageButtons_.size();
    for (std::size_t step = 0; step < count; ++step) {
        QAbstractButton* button = stageButtons_[(first + step) % count];
        if (button && button->isEnabled()) {
            button->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (holdsFocusOfDisabledStage())
        QWidget::focusNextPrevChild(true);
}

bool Form::holdsFocusOfDisabledStage() const {
    const QWidget* focused = focusWidget();
    return focused && !focused->isEnabled() &&
           std::any_of(stageButtons_.begin(), stageButtons_.end(),
                       [focused](const auto& button) { return button == focused; });
}

// Qt moves the focus on from a control that is disabled while it has it. A stage
// button disables itself first thing in its handler, before it enables the next
// stage; it keeps the focus until its handler has ended (focusAfterStage). Should a
// stage button be disabled from elsewhere, the focus settles once the event loop runs.
bool Form::focusNextPrevChild(bool next) {
    if (holdsFocusOfDisabledStage()) {
        QMetaObject::invokeMethod(this, &Form::settleFocus, Qt::QueuedConnection);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void Form::settleFocus() {
    if (!holdsFocusOfDisabledStage())
        return;
    const auto held = std::find(stageButtons_.begin(), stageButtons_.end(), focusWidget());
    focusStageFrom(static_cast<std::size_t>(held - stageButtons_.begin()) + 1);
}

bool Form::pressDefault() {
    for (const auto& button : defaultButtons_) {
        if (canPress(button)) {
            button->click();
            return true;
        }
    }
    return false;
}

bool Form::pressCancel() {
    if (!canPress(cancelButton_))
        return false;
    cancelButton_->click();
    return true;
}

void Form::keyPressEvent(QKeyEvent* event) {
    // Keys reach the window only when the focused control has not taken them.
    const bool pressed = [&] {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier
                       ? pressDefault()
                       : false;
        case Qt::Key_Escape:
            if (event->modifiers() != Qt::NoModifier)
                return false;
            if (pressCancel())
                return true;
            return closesOnEscape_ && close();
        default:
            return false;
        }
    }();
    if (pressed)
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void Form::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void Form::setVisible(bool visible) {
    if (visible && !fitted_) {
        fitted_ = true;
        fitIntoScreen();
    }
    QWidget::setVisible(visible);
    if (visible) {
        watchWheel();
        focusStageFrom(0);
    }
}

void Form::prepareZoomSteps() {
    if (zoom_ != DesignZoom)
        return;
    // Each font of the window with the texts that its controls show in it.
    QList<std::pair<QFont, QStringList>> texts{{font(), {}}};
    for (QWidget* control : findChildren<QWidget*>()) {
        auto ofFont = std::find_if(texts.begin(), texts.end(), [&](const auto& entry) {
            return entry.first == control->font();
        });
        if (ofFont == texts.end())
            ofFont = texts.insert(texts.end(), {control->font(), {}});
        for (const char* property : {"text", "title", "currentText"})
            if (const QString text = control->property(property).toString();
                !text.isEmpty() && !ofFont->second.contains(text))
                ofFont->second.push_back(text);
    }
    std::vector<qreal> factors;
    for (const int percent : ZoomSteps)
        if (percent != DesignZoom)
            factors.push_back(percent / 100.0);
    prepareZoomedFonts(this, texts, factors);
}

void Form::prepareFirstOpening() {
    if (isVisible() || fitted_)
        return;
    // Drawn once where nobody sees it, it is polished by the style, and the glyphs of
    // its texts and the style's pictures of its controls are cached before it first
    // shows; drawn in strips, it takes a picture of a strip's size for the while.
    // Its native window is made as it shows: the window's frame is known only from
    // then on, and where it fits on the screen is worked out with it.
    constexpr int Strip = 256;
    QImage scratch(QSize(width(), Strip), QImage::Format_ARGB32_Premultiplied);
    for (int top = 0; top < height(); top += Strip)
        render(&scratch, QPoint(), QRegion(0, top, width(), Strip));
}

void Form::showInFront() {
    const bool alreadyOpen = isVisible();
    show();
    if (alreadyOpen) {
        raise();
        activateWindow();
    }
}

// Where the window fits on the available area of its screen, it opens as it is.
// Otherwise its frame is moved inside, and a window larger than the area opens at
// the largest zoom at which it fits; should even the smallest step not fit, the
// frame is cut to the area and the layout scrolls. The frame is taken at its
// designed extent, as the window system tells its real one only once it is shown.
void Form::fitIntoScreen() {
    const QRect available = availableArea();
    if (available.isEmpty() || available.contains(QRect(pos(), size() + frameExtent())))
        return;
    const QSize client = available.size() - frameExtent();
    if (designedClient_.boundedTo(client) != designedClient_) {
        fittingZoom_ = largestFittingZoom(client);
        zoomLayout(fittingZoom_);
    }
    fitWindowToLayout();
}

QRect Form::availableArea() const {
    const QScreen* screen = QGuiApplication::screenAt(QRect(pos(), size()).center());
    if (screen == nullptr)
        screen = this->screen();
    return screen ? screen->availableGeometry() : QRect();
}

// What the frame adds to the client area: as the window system reports it once the
// window is shown with a frame, else as designed (a native window made before it is
// shown may report a frame that the window system has not given it yet).
QSize Form::frameExtent() const {
    const QSize shown = isVisible() ? frameGeometry().size() - size() : QSize();
    return shown.isEmpty() ? QSize(FrameWidth, FrameHeight) : shown;
}

// The largest whole percentage, not below the first step, at which the zoomed
// layout and status bar fit into the client area.
int Form::largestFittingZoom(const QSize& client) const {
    const qreal across = qreal(client.width()) / designedClient_.width();
    const qreal down = qreal(client.height()) / designedClient_.height();
    int percent = std::clamp(static_cast<int>(std::floor(std::min(across, down) * 100)),
                             ZoomSteps.front(), DesignZoom);
    const auto fits = [&](int p) {
        const qreal factor = p / 100.0;
        const QSize layout =
            zoomed(designedClient_ - QSize(0, designedBarHeight() + menuHeight_), factor);
        return layout.width() <= client.width() &&
               layout.height() + zoomed(designedBarHeight(), factor) + menuHeight_ <=
                   client.height();
    };
    while (percent > ZoomSteps.front() && !fits(percent))
        --percent;
    return percent;
}

void Form::setZoom(int percent) {
    percent = std::clamp(percent, ZoomSteps.front(), ZoomSteps.back());
    fitted_ = true; // a zoom chosen before the window first shows stays
    if (percent != zoom_) {
        const qreal change = qreal(percent) / zoom_;
        const QPoint viewed = scroller_ ? QPoint(scroller_->horizontalScrollBar()->value(),
                                                 scroller_->verticalScrollBar()->value())
                                        : QPoint();
        zoomLayout(percent);
        fitWindowToLayout();
        // The part of the layout in view stays in view, and so does the anchor or
        // else the focus.
        scroller_->horizontalScrollBar()->setValue(qRound(viewed.x() * change));
        scroller_->verticalScrollBar()->setValue(qRound(viewed.y() * change));
        QWidget* anchor = zoomAnchor_ ? zoomAnchor_() : nullptr;
        showFocused(anchor != nullptr ? anchor : QApplication::focusWidget());
    }
    if (isVisible())
        showZoom();
}

void Form::zoomIn() {
    const auto next = std::upper_bound(ZoomSteps.begin(), ZoomSteps.end(), zoom_);
    const int step = next == ZoomSteps.end() ? ZoomSteps.back() : *next;
    setZoom(fittingZoom_ > zoom_ && fittingZoom_ < step ? fittingZoom_ : step);
}

void Form::zoomOut() {
    const auto next = std::lower_bound(ZoomSteps.begin(), ZoomSteps.end(), zoom_);
    const int step = next == ZoomSteps.begin() ? ZoomSteps.front() : *std::prev(next);
    setZoom(fittingZoom_ < zoom_ && fittingZoom_ > step ? fittingZoom_ : step);
}

void Form::adoptInPlaceOf(QWidget* copy, QWidget* original) {
    if (layoutZoom_ != nullptr)
        layoutZoom_->adopt(copy, original);
    const auto at = std::find(tabOrder_.begin(), tabOrder_.end(), original);
    if (at == tabOrder_.end() ||
        std::find(tabOrder_.begin(), tabOrder_.end(), copy) != tabOrder_.end())
        return;
    tabOrder_.insert(at + 1, copy);
    connect(copy, &QObject::destroyed, this, [this, copy] {
        tabOrder_.erase(std::remove(tabOrder_.begin(), tabOrder_.end(), copy), tabOrder_.end());
    });
    chainTabs(tabOrder_);
}

void Form::setTabOrderList(std::vector<QWidget*> order) {
    tabOrder_ = std::move(order);
    chainTabs(tabOrder_);
}

// The controls, their fonts and the cell boards at the percentage. The first zoom
// puts the controls onto a layout that can scroll.
void Form::zoomLayout(int percent) {
    if (scroller_ == nullptr)
        scrollControls();
    if (layoutZoom_ == nullptr)
        layoutZoom_ = new LayoutZoom(this);
    zoom_ = percent;
    layoutZoom_->apply({this, scroller_->widget()}, percent / 100.0);
    scroller_->widget()->resize(layoutSize());
    placeScroller();
}

// The window takes the size of its layout and status bar as far as the available
// area allows, and its frame is moved inside the area.
void Form::fitWindowToLayout() {
    if (isMaximized() || isFullScreen())
        return;
    const QRect available = availableArea();
    if (available.isEmpty())
        return;
    const QSize frame = frameExtent();
    if (scroller_ != nullptr) {
        const QSize largest = available.size() - frame;
        const QSize wanted =
            (layoutSize() + QSize(0, barHeight() + menuHeight_)).boundedTo(largest);
        makeRoomToGrow(wanted, largest);
        resize(wanted);
    }
    QRect fitted(pos(), (size() + frame).boundedTo(available.size()));
    fitted.moveLeft(
        std::clamp(fitted.left(), available.left(), available.right() + 1 - fitted.width()));
    fitted.moveTop(
        std::clamp(fitted.top(), available.top(), available.bottom() + 1 - fitted.height()));
    if (fitted.topLeft() != pos())
        move(fitted.topLeft());
    if (fitted.size() != size() + frame)
        resize(fitted.size() - frame);
}

// The picture a window is painted in is kept in memory shared with the window system,
// which is made anew and mapped whenever the window grows beyond it or shrinks to half
// of it or less. A window that outgrows it takes it at nearly twice its new area, as far
// as the screen allows: the next steps up then paint into the same memory. The whole
// window is painted anew at a new zoom.
void Form::makeRoomToGrow(const QSize& wanted, const QSize& largest) {
    const auto area = [](const QSize& size) { return qint64(size.width()) * size.height(); };
    const bool fits =
        wanted.width() <= paintedRoom_.width() && wanted.height() <= paintedRoom_.height();
    if (fits && 2 * area(wanted) <= area(paintedRoom_))
        paintedRoom_ = wanted; // made anew at the window's size
    QBackingStore* store = backingStore();
    if (fits || store == nullptr || area(wanted) <= area(size()))
        return;
    // Below twice the area, so that the new size keeps it.
    constexpr qreal Grown = 1.41;
    paintedRoom_ = (QSizeF(wanted) * Grown).toSize().boundedTo(largest).expandedTo(wanted);
    store->resize(paintedRoom_);
}

QSize Form::layoutSize() const {
    return zoomed(designedClient_ - QSize(0, designedBarHeight_ + menuHeight_), zoom_ / 100.0);
}

// The status bar's height as designed: until the first zoom the bar is as designed.
int Form::designedBarHeight() const {
    if (scroller_ != nullptr)
        return designedBarHeight_;
    int height = 0;
    for (const QObject* child : children())
        if (const auto* bar = qobject_cast<const StatusBar*>(child))
            height = std::max(height, bar->height());
    return height;
}

int Form::barHeight() const {
    return zoomed(designedBarHeight_, zoom_ / 100.0);
}

// Moves every control of the window, in stacking order, onto one widget inside a
// scroll area below the menu bar; the status bar and the menu bar stay on the window. The window
// itself stays the controls' window, so the focus chain, the keyboard roles of the buttons and
// formOf() are unchanged.
void Form::scrollControls() {
    designedBarHeight_ = designedBarHeight();
    auto* content = new QWidget;
    content->setObjectName(objectName() + QStringLiteral("Content"));
    // A control that moves to a new parent loses the focus; it is given back. It also
    // goes to the end of the tab order, which is restored.
    QPointer<QWidget> hadFocus =
        isAncestorOf(QApplication::focusWidget()) ? QApplication::focusWidget() : nullptr;
    std::vector<QWidget*> chain = tabOrder_;
    if (chain.empty())
        for (QWidget* w = nextInFocusChain(); w != this; w = w->nextInFocusChain())
            chain.push_back(w);
    const QObjectList children = this->children();
    for (QObject* child : children) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr || control->isWindow() || control == zoomDisplay_ ||
            control == menuBar_ || qobject_cast<StatusBar*>(control))
            continue;
        const bool shown = control->isVisible(); // a new parent hides a shown control
        const QPoint place = control->pos() - QPoint(0, menuHeight_);
        control->setParent(content);
        control->move(place);
        if (shown)
            control->show();
    }
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(objectName() + QStringLiteral("Scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    scroller_->setFocusPolicy(Qt::NoFocus);
    keepOutOfZoom(scroller_);
    content->resize(layoutSize());
    scroller_->setWidget(content);
    scroller_->lower();
    scroller_->show();
    chainTabs(chain);
    if (hadFocus)
        hadFocus->setFocus(Qt::OtherFocusReason);
    followFocus_ = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* focused) { showFocused(focused); });
}

void Form::placeScroller() {
    scroller_->setGeometry(0, menuHeight_, width(), height() - barHeight() - menuHeight_);
}

// A control that takes the focus, by Tab, access key, click or program, scrolls into
// view, and the layout scrolls no further than that needs.
// A control larger than the view (a zoomed table) shows where its cursor is, as the
// control reports it, rather than its start.
// The whole control shows, with its focus frame: an editable combo box rather than its
// line edit, a spinner together with the edit that shows its position.
void Form::showFocused(QWidget* focused) {
    QWidget* content = scroller_ ? scroller_->widget() : nullptr;
    if (focused == nullptr || content == nullptr || !content->isAncestorOf(focused))
        return;
    if (auto* box = qobject_cast<QComboBox*>(focused->parentWidget());
        box && box->lineEdit() == focused)
        focused = box;
    QRect area(focused->mapTo(content, QPoint()), focused->size());
    if (const auto* spinner = qobject_cast<const SpinButton*>(focused);
        spinner && spinner->companion() && content->isAncestorOf(spinner->companion()))
        area |= QRect(spinner->companion()->mapTo(content, QPoint()), spinner->companion()->size());
    const QSize view = scroller_->viewport()->size();
    const QRect cursor = focused->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    if (cursor.isValid() && (area.width() > view.width() || area.height() > view.height()))
        area = cursor.translated(focused->mapTo(content, QPoint()));
    constexpr int frame = FocusFrameWidth + FocusFrameLine;
    area = area.adjusted(-frame, -frame, frame, frame).intersected(content->rect());
    reveal(scroller_->horizontalScrollBar(), area.left(), area.right(), view.width());
    reveal(scroller_->verticalScrollBar(), area.top(), area.bottom(), view.height());
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (menuBar_)
        menuBar_->setGeometry(0, 0, width(), menuHeight_);
    if (scroller_)
        placeScroller();
    if (zoomDisplay_)
        placeZoomDisplay();
}

// The new zoom in the window's top right corner for a moment, in a font of its own.
void Form::showZoom() {
    if (zoomDisplay_ == nullptr) {
        zoomDisplay_ = new QLabel(this);
        zoomDisplay_->setObjectName(QStringLiteral("ZoomDisplay"));
        keepOutOfZoom(zoomDisplay_);
        zoomDisplay_->setFont(FontLook{.points = 12, .style = Bold}.font());
        zoomDisplay_->setFrameStyle(QFrame::Box | QFrame::Plain);
        zoomDisplay_->setMargin(4);
        zoomDisplay_->setAutoFillBackground(true);
        zoomDisplay_->setBackgroundRole(QPalette::ToolTipBase);
        zoomDisplay_->setForegroundRole(QPalette::ToolTipText);
        zoomDisplay_->setAttribute(Qt::WA_TransparentForMouseEvents);
        zoomDisplayTimer_ = new QTimer(this);
        zoomDisplayTimer_->setSingleShot(true);
        zoomDisplayTimer_->setInterval(ZoomDisplayTime);
        connect(zoomDisplayTimer_, &QTimer::timeout, zoomDisplay_, &QWidget::hide);
    }
    zoomDisplay_->setText(ui::tr("Zoom %1\u00a0%").arg(zoom_));
    zoomDisplay_->adjustSize();
    placeZoomDisplay();
    zoomDisplay_->raise();
    zoomDisplay_->show();
    zoomDisplayTimer_->start();
}

void Form::placeZoomDisplay() {
    constexpr int margin = 8;
    zoomDisplay_->move(width() - zoomDisplay_->width() - margin, menuHeight_ + margin);
}

// Zoom keys the focused control does not take: Ctrl + Plus (also as Ctrl + = where
// plus needs Shift), Ctrl + Minus, and Ctrl + 0 for the design.
void Form::addZoomKeys() {
    const auto add = [this](const char* name, QList<QKeySequence> keys, auto handler) {
        auto* action = new QAction(this);
        action->setObjectName(QLatin1String(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        connect(action, &QAction::triggered, this, handler);
    };
    add("ZoomInAction", {QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)},
        &Form::zoomIn);
    add("ZoomOutAction", {QKeySequence::ZoomOut}, &Form::zoomOut);
    add("ZoomDesignAction", {QKeySequence(Qt::CTRL | Qt::Key_0)}, [this] { setZoom(DesignZoom); });
}

// The native window hands every wheel event to the control under the mouse; it is
// watched so that Ctrl + wheel and Shift + wheel reach the window over any control.
void Form::watchWheel() {
    QWindow* native = windowHandle();
    if (native == nullptr || native == watchedWindow_)
        return;
    watchedWindow_ = native;
    native->installEventFilter(this);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watchedWindow_ && event->type() == QEvent::Wheel)
        return wheelTurned(*static_cast<QWheelEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// Ctrl + wheel zooms one step a notch; Shift + wheel scrolls the layout sideways.
// Returns whether the window took the event.
bool Form::wheelTurned(const QWheelEvent& wheel) {
    const int turn = wheel.angleDelta().y();
    if (wheel.modifiers() & Qt::ControlModifier) {
        wheelTurn_ += turn;
        for (; wheelTurn_ >= QWheelEvent::DefaultDeltasPerStep;
             wheelTurn_ -= QWheelEvent::DefaultDeltasPerStep)
            zoomIn();
        for (; wheelTurn_ <= -QWheelEvent::DefaultDeltasPerStep;
             wheelTurn_ += QWheelEvent::DefaultDeltasPerStep)
            zoomOut();
        return true;
    }
    QScrollBar* across = scroller_ ? scroller_->horizontalScrollBar() : nullptr;
    if ((wheel.modifiers() & Qt::ShiftModifier) && across && across->maximum() > 0) {
        const qreal lines =
            qreal(turn) / int{QWheelEvent::DefaultDeltasPerStep} * QApplication::wheelScrollLines();
        across->setValue(across->value() - qRound(lines * across->singleStep()));
        return true;
    }
    return false;
}

Form* formOf(QWidget* control) {
    return control ? qobject_cast<Form*>(control->window()) : nullptr;
}

} // namespace ui
