#include "platform/controls/controls.h"

#include "platform/application/application.h"
#include "platform/application/texts.h"
#include "platform/controls/ansi.h"
#include "platform/controls/controls_accessible.h"
#include "platform/controls/form.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

namespace ui {

QString shownTextOf(const QWidget* control) {
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control))
        return memo->toPlainText();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return {};
}

namespace {

template <class Control>
Control* placed(Control* control, const QString& name, const QRect& geometry) {
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

std::int16_t to16(int value) {
    return static_cast<std::int16_t>(value);
}

// A count as the interface's language writes it: "10.000" in German, "10,000" in English.
QString shownCount(qsizetype count) {
    const QLocale locale = i18n::language() == i18n::Language::German
                               ? QLocale(QLocale::German)
                               : QLocale(QLocale::English, QLocale::UnitedStates);
    return locale.toString(static_cast<qlonglong>(count));
}

// QLineEdit cuts any text beyond its limit without a word, the program's own
// texts too. Before the program sets a text the limit grows as far as it needs,
void makeRoomFor(QLineEdit* edit, const QString& text) {
    if (text.size() > edit->maxLength())
        edit->setMaxLength(static_cast<int>(text.size()));
}

// and afterwards it comes back to FieldLimit, or to the length of a longer text.
void settleLimit(QLineEdit* edit) {
    const int wanted = std::max(FieldLimit, static_cast<int>(edit->text().size()));
    if (wanted < edit->maxLength())
        edit->setMaxLength(wanted);
}

// Qt cuts what goes beyond the field's limit and reports it as rejected input.
void limitLength(QLineEdit* edit, LengthWarning& warning) {
    edit->setMaxLength(FieldLimit);
    QObject::connect(edit, &QLineEdit::inputRejected, edit, [edit, &warning] {
        warning.post(edit, ui::tr("Das Feld nimmt höchstens %1 Zeichen auf. Was darüber "
                                  "hinausging, wurde nicht übernommen.")
                               .arg(shownCount(FieldLimit)));
    });
}

// The longest stretch without a blank, a line break or a slash: the places where
// Qt's word wrap finds a break in the cleaned texts.
qsizetype longestUnbrokenRun(QStringView text) {
    qsizetype longest = 0;
    qsizetype run = 0;
    for (const QChar c : text) {
        if (c.isSpace() || c == QLatin1Char('/'))
            run = 0;
        else
            longest = std::max(longest, ++run);
    }
    return longest;
}

// The carriage returns followed by a line feed: a pasted text of megabytes is
// searched, not copied.
qsizetype crLfPairs(QStringView text) {
    qsizetype pairs = 0;
    for (qsizetype at = text.indexOf(QLatin1Char('\r')); at >= 0 && at + 1 < text.size();
         at = text.indexOf(QLatin1Char('\r'), at + 1))
        pairs += text[at + 1] == QLatin1Char('\n') ? 1 : 0;
    return pairs;
}

// The first `count` characters of the text with each carriage return and line feed
// as one line feed.
QString leadingCharacters(QStringView text, qsizetype count) {
    QString taken;
    taken.reserve(count);
    for (qsizetype at = 0; at < text.size() && taken.size() < count; ++at) {
        const bool crLf = text[at] == QLatin1Char('\r') && at + 1 < text.size() &&
                          text[at + 1] == QLatin1Char('\n');
        at += crLf ? 1 : 0;
        taken += text[at];
    }
    return taken;
}

// What a memo says about a paste it could not take whole.
QString cutPasteMessage(qsizetype pasted, qsizetype taken) {
    const QString limit = shownCount(Memo::PasteLimit);
    if (taken == 0)
        return ui::tr("Das Textfeld nimmt höchstens %1 Zeichen auf. Der eingefügte Text (%2 "
                      "Zeichen) wurde nicht übernommen.")
            .arg(limit, shownCount(pasted));
    return ui::tr("Das Textfeld nimmt höchstens %1 Zeichen auf. Vom eingefügten Text (%2 Zeichen) "
                  "wurden nur die ersten %3 übernommen.")
        .arg(limit, shownCount(pasted), shownCount(taken));
}

} // namespace

// ---------------------------------------------------------------- LengthWarning

void LengthWarning::post(QObject* control, const QString& text) {
    if (pending_)
        return;
    pending_ = true;
    QTimer::singleShot(0, control, [this, text] {
        pending_ = false;
        MessageBox(text, ui::tr("Achtung"));
    });
}

// ---------------------------------------------------------------- Panel, GroupBox

Panel::Panel(QWidget* parent, const QString& name, const QRect& geometry)
    : QFrame(parent) {
    placed(this, name, geometry);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

GroupBox::GroupBox(QWidget* parent, const QString& name, const QRect& geometry,
                   const QString& caption, QRgb captionColor)
    : QGroupBox(caption, parent) {
    placed(this, name, geometry);
    if (captionColor != clWindowText) {
        QPalette colours = palette();
        colours.setColor(QPalette::WindowText, captionColor);
        setPalette(colours);
    }
}

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent, const QString& name, const QPoint& position, const QString& caption,
             const FontLook& font)
    : QLabel(parent) {
    setObjectName(name);
    setTextFormat(Qt::PlainText);
    applyFont(this, font);
    move(position);
    setCaption(caption);
}

Label::Label(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
             const FontLook& font)
    : QLabel(parent)
    , autoSize_(false) {
    placed(this, name, geometry);
    setTextFormat(Qt::PlainText);
    applyFont(this, font);
    setCaption(caption);
}

Label* wrappedLabel(QWidget* parent, const QString& name, const QRect& geometry,
                    const FontLook& font, const QString& caption) {
    auto* label = new Label(parent, name, geometry, caption, font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

std::string Label::str() const {
    return toAnsi(text());
}

void Label::setStr(const std::string& caption) {
    setCaption(fromAnsi(caption));
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    if (autoSize_)
        resize(textSize());
    emit written();
}

// What QLabel's size hint comes to for a plain label with a text and without frame,
// margin, indent or word wrap, from one layout of the text; the hint itself lays the
// text out three times.
QSize Label::textSize() const {
    if (text().isEmpty() || wordWrap() || frameWidth() > 0 || margin() > 0 || indent() > 0 ||
        textFormat() != Qt::PlainText)
        return sizeHint();
    const int flags = alignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
    return fontMetrics().boundingRect(0, 0, 2000, 2000, flags, text()).size();
}

// ---------------------------------------------------------------- Edit

Edit::Edit(QWidget* parent, const QString& name, const QRect& geometry, const QString& text,
           const FontLook& font)
    : QLineEdit(text, parent) {
    placed(this, name, geometry);
    applyFont(this, font);
    limitLength(this, lengthWarning_);
}

std::string Edit::str() const {
    return toAnsi(text());
}

void Edit::setStr(const std::string& text) {
    const QString whole = fromAnsi(text);
    makeRoomFor(this, whole);
    setText(whole);
    settleLimit(this);
    setCursorPosition(0); // a text longer than the field shows from its start
    emit written();
}

// ---------------------------------------------------------------- Memo

Memo::Memo(QWidget* parent, const QString& name, const QRect& geometry, const FontLook& font,
           QRgb background, ScrollBar scrollBar)
    : QPlainTextEdit(parent) {
    placed(this, name, geometry);
    applyFont(this, font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
    setVerticalScrollBarPolicy(scrollBar == ScrollBar::Vertical ? Qt::ScrollBarAlwaysOn
                                                                : Qt::ScrollBarAlwaysOff);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, &Memo::followText);
}

std::string Memo::str() const {
    return toAnsiWithCrLf(document()->toRawText());
}

std::string Memo::utf8() const {
    return toUtf8WithCrLf(document()->toRawText());
}

void Memo::setStr(const std::string& text) {
    setWholeText(fromAnsiWithCrLf(text));
}

void Memo::setLines(const QStringList& lines) {
    setWholeText(lines.join(QLatin1Char('\n')));
}

// As setPlainText() does (the cursor at the start, no undo history, not modified), but
// with the text laid out once: setPlainText() lays a paragraph out when it selects
// the new text to give it the memo's format, and again when the edit ends.
void Memo::setWholeText(const QString& text) {
    prepareFor(text);
    QTextDocument* doc = document();
    const bool undoRedo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    QTextCursor replaced(doc);
    replaced.beginEditBlock();
    replaced.select(QTextCursor::Document);
    replaced.insertText(text);
    replaced.endEditBlock();
    doc->setUndoRedoEnabled(undoRedo);
    doc->setModified(false);
    setTextCursor(QTextCursor(doc));
}

// A memo lays a text out as soon as it has it, and a change of the wrap mode lays
// out again what it holds. So a text with a long run gets the mode that wraps
// anywhere before it goes in, and the mode goes back to word boundaries only once
// the memo holds a text without one.
void Memo::prepareFor(QStringView incoming) {
    if (longestUnbrokenRun(incoming) > LongRun)
        setWordWrapMode(QTextOption::WrapAnywhere);
}

void Memo::followText() {
    const auto mode = longestUnbrokenRun(document()->toRawText()) > LongRun
                          ? QTextOption::WrapAnywhere
                          : QTextOption::WrapAtWordBoundaryOrAnywhere;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

void Memo::insertFromMimeData(const QMimeData* source) {
    // The memo keeps a carriage return with its line feed as one line break.
    const QString text = source == nullptr ? QString() : source->text();
    const qsizetype pasted = text.size() - crLfPairs(text);
    const QTextCursor cursor = textCursor();
    const qsizetype kept = document()->characterCount() - 1 - // without the final paragraph end
                           (cursor.selectionEnd() - cursor.selectionStart());
    qsizetype room = std::max<qsizetype>(0, PasteLimit - kept);
    if (pasted <= room) {
        prepareFor(text);
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString taken = leadingCharacters(text, room);
    if (room > 0 && taken.back().isHighSurrogate()) {
        taken.chop(1); // never half a character
        --room;
    }
    QMimeData fitting;
    fitting.setText(taken);
    prepareFor(taken);
    QPlainTextEdit::insertFromMimeData(&fitting);
    lengthWarning_.post(this, cutPasteMessage(pasted, room));
}

void Memo::keyPressEvent(QKeyEvent* event) {
    // A multi-line box takes Esc itself, so that it never presses a cancel button,
    // and Enter even while it is read-only, so that it never presses a default button.
    const int key = event->key();
    const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
    if (key == Qt::Key_Escape || (enter && isReadOnly())) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget* parent, const QString& name, const QRect& geometry,
                   const QStringList& items, const QString& text, const FontLook& font)
    : QComboBox(parent) {
    accessibility::installControlInterfaces();
    placed(this, name, geometry);
    applyFont(this, font);
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(16);
    addItems(items);
    setCurrentIndex(-1);
    limitLength(lineEdit(), lengthWarning_);
    setEditText(text);
    lineEdit()->installEventFilter(this);
    connect(lineEdit(), &QLineEdit::textChanged, this, &ComboBox::textChanged);
    connect(this, &QComboBox::currentIndexChanged, this, &ComboBox::indexChanged);
}

void ComboBox::textChanged() {
    announcedIndex_ = currentIndex();
    emit changed();
}

void ComboBox::indexChanged(int index) {
    // Choosing a preset whose text the box already shows (a preset listed twice)
    // changes no text but is a change all the same.
    if (index == announcedIndex_)
        return;
    announcedIndex_ = index;
    emit changed();
}

std::string ComboBox::str() const {
    return toAnsi(currentText());
}

void ComboBox::setStr(const std::string& text) {
    const QString whole = fromAnsi(text);
    makeRoomFor(lineEdit(), whole);
    setEditText(whole);
    settleLimit(lineEdit());
}

int ComboBox::itemIndex() const {
    const int index = currentIndex();
    return index >= 0 && itemText(index) == currentText() ? index : -1;
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    if (filterKey(event)) {
        event->accept();
        return;
    }
    QComboBox::keyPressEvent(event);
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lineEdit() && event->type() == QEvent::KeyPress)
        return filterKey(static_cast<QKeyEvent*>(event));
    return QComboBox::eventFilter(watched, event);
}

// Returns true when the key press is consumed here.
bool ComboBox::filterKey(QKeyEvent* event) {
    const auto modifiers = event->modifiers() & ~Qt::KeypadModifier;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // Enter presses the window's default button; otherwise it is a typed
        // character for the hook. Either way it adds no item and selects none.
        if (modifiers != Qt::NoModifier)
            return true;
        if (Form* form = formOf(this); form && form->pressDefault())
            return true;
        char key = '\r';
        emit keyPress(key);
        return true;
    }
    case Qt::Key_Escape:
        if (modifiers != Qt::NoModifier || view()->isVisible())
            return false;
        if (Form* form = formOf(this); form && form->pressCancel())
            return true;
        return false;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }

    // Shortcuts (copy, paste, access keys) and keys that type nothing pass untouched.
    if ((modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) != 0)
        return false;
    const std::string typed = toAnsi(event->text());
    if (typed.size() != 1)
        return false;

    char key = typed.front();
    emit keyPress(key);
    if (key == 0)
        return true;
    if (key == typed.front())
        return false;
    lineEdit()->insert(fromAnsi(std::string(1, key)));
    return true;
}

// ---------------------------------------------------------------- SpinButton

SpinButton::SpinButton(QWidget* parent, const QString& name, const QRect& geometry, int minimum,
                       int maximum, int position)
    : QWidget(parent)
    , minimum_(to16(minimum))
    , maximum_(to16(maximum))
    , position_(to16(position)) {
    accessibility::installControlInterfaces();
    placed(this, name, geometry);
    setFocusPolicy(Qt::TabFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    for (const auto direction : {Direction::Up, Direction::Down}) {
        auto* arrow = new QToolButton(this);
        arrow->setObjectName(objectName() + (direction == Direction::Up ? "Up" : "Down"));
        arrow->setAccessibleName(direction == Direction::Up ? ui::tr("höher")
                                                            : ui::tr("niedriger"));
        arrow->setArrowType(direction == Direction::Up ? Qt::UpArrow : Qt::DownArrow);
        arrow->setAutoRepeat(true);
        arrow->setFocusPolicy(Qt::NoFocus);
        arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(arrow);
        connect(arrow, &QToolButton::clicked, this, [this, direction] { step(direction); });
    }
}

void SpinButton::keyPressEvent(QKeyEvent* event) {
    constexpr int PageClicks = 10;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        step(event->key() == Qt::Key_Up ? Direction::Up : Direction::Down);
        break;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        for (int click = 0; click < PageClicks; ++click)
            step(event->key() == Qt::Key_PageUp ? Direction::Up : Direction::Down);
        break;
    case Qt::Key_Home:
        stepToEnd(Direction::Down);
        break;
    case Qt::Key_End:
        stepToEnd(Direction::Up);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SpinButton::stepToEnd(Direction direction) {
    const int end = direction == Direction::Up ? maximum_ : minimum_;
    do
        step(direction);
    while (isEnabled() && position_ != end);
}

void SpinButton::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void SpinButton::step(Direction direction) {
    if (!isEnabled())
        return;
    const std::int16_t before = position_;
    if (direction == Direction::Up && position_ < maximum_)
        ++position_;
    else if (direction == Direction::Down && position_ > minimum_)
        --position_;
    if (position_ != before && QAccessible::isActive()) {
        QAccessibleValueChangeEvent moved(this, static_cast<int>(position_));
        QAccessible::updateAccessibility(&moved);
    }
    emit clicked(direction);
}

void SpinButton::setPosition(int position) {
    position_ = to16(std::clamp<int>(position, minimum_, maximum_));
}

void SpinButton::stepTo(int target) {
    if (position_ == target) {
        // One click that leaves the position as it is: at an end towards that end,
        // elsewhere up and back down.
        if (position_ == maximum_) {
            step(Direction::Up);
        } else {
            step(Direction::Up);
            if (position_ != target)
                step(Direction::Down);
        }
        return;
    }
    while (isEnabled() && position_ < target && position_ < maximum_)
        step(Direction::Up);
    while (isEnabled() && position_ > target && position_ > minimum_)
        step(Direction::Down);
}

// ---------------------------------------------------------------- Button, BitButton

Button::Button(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption)
    : QPushButton(caption, parent) {
    placed(this, name, geometry);
    setAutoDefault(true);
}

namespace {

QString kindCaption(ButtonKind kind) {
    switch (kind) {
    case ButtonKind::OK:
        return QStringLiteral("OK");
    case ButtonKind::Cancel:
        return ui::tr("Abbrechen");
    case ButtonKind::Close:
        return ui::tr("S&chließen");
    case ButtonKind::Retry:
        return ui::tr("&Wiederholen");
    case ButtonKind::All:
        return ui::tr("&Alle");
    case ButtonKind::Custom:
        break;
    }
    return {};
}

} // namespace

BitButton::BitButton(QWidget* parent, const QString& name, const QRect& geometry, ButtonKind kind,
                     const QString& caption)
    : Button(parent, name, geometry, caption.isEmpty() ? kindCaption(kind) : caption)
    , kind_(kind) {
    setIcon(kindGlyph(kind));
    setIconSize(QSize(18, 18));
    Form* form = formOf(this);
    if (kind == ButtonKind::OK && form)
        form->addDefaultButton(this);
    if (kind == ButtonKind::Cancel && form)
        form->setCancelButton(this);
    if (kind == ButtonKind::Close)
        connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

// ---------------------------------------------------------------- RadioGroup, CheckBox

RadioGroup::RadioGroup(QWidget* parent, const QString& name, const QRect& geometry,
                       const QString& caption, const QStringList& items, int selected)
    : QGroupBox(caption, parent) {
    placed(this, name, geometry);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 2, 2, 2); // items may run close to the right edge
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        button->setObjectName(QStringLiteral("%1Item%2").arg(name).arg(i));
        layout->addWidget(button);
        buttons_.push_back(button);
    }
    setItemIndex(selected);
}

int RadioGroup::itemIndex() const {
    const auto checked =
        std::find_if(buttons_.begin(), buttons_.end(),
                     [](const QRadioButton* button) { return button->isChecked(); });
    return checked == buttons_.end() ? -1 : static_cast<int>(checked - buttons_.begin());
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < static_cast<int>(buttons_.size()))
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
}

CheckBox::CheckBox(QWidget* parent, const QString& name, const QRect& geometry,
                   const QString& caption, const FontLook& font)
    : QCheckBox(caption, parent) {
    placed(this, name, geometry);
    applyFont(this, font);
}

PressWatch::PressWatch(QAbstractButton* button)
    : QObject(button) {
    button->installEventFilter(this);
}

bool PressWatch::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        keyboard_ = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space;
        break;
    case QEvent::Shortcut:
        keyboard_ = true;
        break;
    case QEvent::MouseButtonPress:
        keyboard_ = false;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// ---------------------------------------------------------------- StatusBar

StatusBar::StatusBar(QWidget* window, const QString& name, int height,
                     const std::vector<StatusPanel>& panels)
    : QFrame(window)
    , height_(height) {
    accessibility::installControlInterfaces();
    setObjectName(name);
    for (const auto& layout : panels) {
        auto* panel = new QLabel(layout.text, this);
        panel->setObjectName(QStringLiteral("%1Panel%2").arg(name).arg(panels_.size()));
        panel->setTextFormat(Qt::PlainText);
        panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        panel->setIndent(2);
        panels_.push_back(panel);
        widths_.push_back(layout.width);
    }
    setAccessibleName(ui::tr("Statusleiste"));
    for (std::size_t i = 0; i < panels_.size(); ++i)
        nameForReaders(i);
    placePanels(1.0);
    window->installEventFilter(this);
}

void StatusBar::zoomTo(qreal factor) {
    placePanels(factor);
}

// Each panel sunken inside its width, one pixel in from its neighbours.
void StatusBar::placePanels(qreal factor) {
    setFixedHeight(zoomed(height_, factor));
    int left = 0;
    for (std::size_t i = 0; i < panels_.size(); ++i) {
        panels_[i]->setGeometry(zoomed(QRect(left, 1, widths_[i] - 2, height_ - 2), factor));
        left += widths_[i];
    }
    followBottomEdge();
}

QString StatusBar::panelText(int index) const {
    return panels_.at(static_cast<std::size_t>(index))->text();
}

void StatusBar::setPanelText(int index, const QString& text) {
    const auto i = static_cast<std::size_t>(index);
    panels_.at(i)->setText(text);
    nameForReaders(i);
    if (i + 1 < panels_.size())
        nameForReaders(i + 1); // a new caption names its value panel anew
}

// A panel whose text ends in a colon is the caption of the panel after it; that one
// is read with its caption, "Zufallszahl: 31121". A panel of neither kind is read
// by its place.
void StatusBar::nameForReaders(std::size_t index) {
    const auto isCaption = [this](std::size_t i) {
        return panels_[i]->text().endsWith(QLatin1Char(':'));
    };
    QLabel* panel = panels_[index];
    if (isCaption(index))
        return;
    const QString value = panel->text();
    if (index > 0 && isCaption(index - 1)) {
        panel->setAccessibleName((panels_[index - 1]->text() + QLatin1Char(' ') + value).trimmed());
        return;
    }
    const QString place = ui::tr("Statusfeld %1").arg(index + 1);
    panel->setAccessibleName(value.isEmpty() ? place : place + QStringLiteral(": ") + value);
}

int StatusBar::panelWidth(int index) const {
    return panels_.at(static_cast<std::size_t>(index))->width() + 2;
}

QStringList StatusBar::panelTexts() const {
    QStringList texts;
    for (const auto* panel : panels_)
        texts << panel->text();
    return texts;
}

bool StatusBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        followBottomEdge();
    return QFrame::eventFilter(watched, event);
}

void StatusBar::followBottomEdge() {
    const QWidget* window = parentWidget();
    setGeometry(0, window->height() - height(), window->width(), height());
}

} // namespace ui
