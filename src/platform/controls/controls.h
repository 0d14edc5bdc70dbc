// The controls of the windows: thin Qt widgets with the behaviour the windows
// rely on. Every control carries its name as objectName and sits at a fixed
// place in its parent. str()/setStr() read and set a control's text as the
// program's 8-bit string (code page 1252).
#pragma once

#include "platform/look/fonts.h"
#include "platform/look/glyphs.h"
#include "platform/zoom/zoom.h"

#include "runtime/limits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QToolButton>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace ui {

// The text a memo, a one-line edit or a label shows; the empty text for another control.
[[nodiscard]] QString shownTextOf(const QWidget* control);

// A panel with a raised bevel.
class Panel : public QFrame {
    Q_OBJECT
public:
    Panel(QWidget* parent, const QString& name, const QRect& geometry);
};

// A group box with its caption.
class GroupBox : public QGroupBox {
    Q_OBJECT
public:
    GroupBox(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
             QRgb captionColor = clWindowText);
};

// A label or static text that sizes itself to its text.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, const QString& name, const QPoint& position, const QString& caption,
          const FontLook& font = {});
    // A label with a fixed size instead of sizing itself.
    Label(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
          const FontLook& font = {});

    [[nodiscard]] std::string str() const;
    void setStr(const std::string& caption);
    void setCaption(const QString& caption);
    // Whether the label takes the size of its text, rather than a fixed one.
    [[nodiscard]] bool sizesItself() const { return autoSize_; }

signals:
    // The program set the caption, also to the one it had.
    void written();

private:
    [[nodiscard]] QSize textSize() const;
    bool autoSize_ = true;
};

// A caption of fixed width that wraps inside it, its lines from the top left.
[[nodiscard]] Label* wrappedLabel(QWidget* parent, const QString& name, const QRect& geometry,
                                  const FontLook& font = {}, const QString& caption = {});

// The "Achtung" box about a text that did not fit, shown once the edit that cut it
// has finished; further cuts before it shows are told by the same box.
class LengthWarning {
public:
    void post(QObject* control, const QString& text);

private:
    bool pending_ = false;
};

// What a user may put into a one-line field by typing or pasting: far more than any
// key material needs, and short enough that a field lays out its text, and the
// six times longer cleaned key phrase, at once. Beyond it the field keeps what
// fits and says so in an "Achtung" box. Texts the program sets are never cut.
inline constexpr int FieldLimit = rtl::FieldCharacters;

// A one-line edit; Qt's textChanged is its change event.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(QWidget* parent, const QString& name, const QRect& geometry, const QString& text = {},
         const FontLook& font = {});

    [[nodiscard]] std::string str() const;
    // Sets the text with the cursor at its start, so that it shows from its beginning.
    void setStr(const std::string& text);

signals:
    // The program set the text, also to the one it had (textChanged tells changes only).
    void written();

private:
    LengthWarning lengthWarning_;
};

// A multi-line text box, with a vertical scroll bar unless told otherwise. It takes
// Enter and Esc itself, also while it is read-only.
// A paste or a drop may bring its text to at most PasteLimit characters (a line
// break counts as one): the part that fits is inserted and an "Achtung" box tells
// what was left out. The program may set longer texts.
// Lines wrap at word boundaries, except while the text holds a run of more than
// LongRun characters without a blank or a slash (a cleaned text of digits, a digit
// string): Qt's word wrap takes time quadratic in the length of such a run, so
// then the lines wrap anywhere, at the memo's edge.
class Memo : public QPlainTextEdit {
    Q_OBJECT
public:
    enum class ScrollBar { Vertical, None };
    static constexpr int PasteLimit = rtl::TextCharacters;
    static constexpr int LongRun = 1000;

    Memo(QWidget* parent, const QString& name, const QRect& geometry, const FontLook& font = {},
         QRgb background = clWhite, ScrollBar scrollBar = ScrollBar::Vertical);

    // The whole text, each line break read as carriage return plus line feed.
    [[nodiscard]] std::string str() const;
    // The same in UTF-8, with the characters the code page lacks.
    [[nodiscard]] std::string utf8() const;
    // Replaces the whole text.
    void setStr(const std::string& text);
    void setLines(const QStringList& lines);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // The program's text in place of the memo's, never cut.
    void setWholeText(const QString& text);
    // The wrap mode for a text about to go in, and for the text the memo holds.
    void prepareFor(QStringView incoming);
    void followText();

    LengthWarning lengthWarning_;
};

// An editable drop-down list with preset items. Typing never adds an item.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    ComboBox(QWidget* parent, const QString& name, const QRect& geometry, const QStringList& items,
             const QString& text, const FontLook& font = {});

    [[nodiscard]] std::string str() const;
    void setStr(const std::string& text);
    // The index of the preset the box shows, or -1 while it shows no chosen preset.
    [[nodiscard]] int itemIndex() const;

signals:
    // The text changed, by typing, pasting or choosing a preset.
    void changed();
    // A character is about to be typed into the box. The handler may replace it;
    // character 0 discards the key press. Keys that type nothing do not come here.
    void keyPress(char& key);

protected:
    // Typed keys reach the box itself while it has the focus, and its line edit
    // when sent there directly; both ways pass the key-press hook.
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool filterKey(QKeyEvent* event);
    void textChanged();
    void indexChanged(int index);

    int announcedIndex_ = -1; // the list index when changed() was last emitted
    LengthWarning lengthWarning_;
};

// An up-down spinner, separate from the edit beside it: up arrow above, down
// arrow below, a 16-bit position that stops at its ends.
class SpinButton : public QWidget {
    Q_OBJECT
public:
    enum class Direction { Up, Down };

    SpinButton(QWidget* parent, const QString& name, const QRect& geometry, int minimum,
               int maximum, int position);

    [[nodiscard]] int position() const { return position_; }
    [[nodiscard]] int minimum() const { return minimum_; }
    [[nodiscard]] int maximum() const { return maximum_; }
    // One step as a click on an arrow: the position moves (unless at its end), then clicked.
    void step(Direction direction);
    // The position as the program sets it, kept within the range, also while the
    // spinner is disabled; no click event.
    void setPosition(int position);
    // Clicks the arrows as a user does until the spinner shows the position, at least
    // once, so that its click event has written the edit beside it.
    void stepTo(int target);

    // The edit beside it that shows its position: it comes into view with the spinner.
    void setCompanion(QWidget* edit) { companion_ = edit; }
    [[nodiscard]] QWidget* companion() const { return companion_; }

signals:
    // After an arrow click has moved the position (or found it at its end).
    void clicked(ui::SpinButton::Direction direction);

protected:
    // With the focus, the keys click the arrows: Up and Down once, Page Up and Page
    // Down ten times, Home and End until the spinner stands at its end (at least once).
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void stepToEnd(Direction direction);

    std::int16_t minimum_;
    std::int16_t maximum_;
    std::int16_t position_;
    QPointer<QWidget> companion_;
};

// A push button; Enter presses it while it has the focus.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption);
};

// A push button with a glyph, whose kind gives the glyph, the caption where none
// is set, and a keyboard role: OK is a default button, Cancel the window's cancel
// button, Close closes the window that holds it.
class BitButton : public Button {
    Q_OBJECT
public:
    BitButton(QWidget* parent, const QString& name, const QRect& geometry, ButtonKind kind,
              const QString& caption = {});
    [[nodiscard]] ButtonKind kind() const { return kind_; }

private:
    ButtonKind kind_;
};

// A group box of radio buttons, one item selected.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
               const QStringList& items, int selected);

    [[nodiscard]] int itemIndex() const;
    void setItemIndex(int index);

private:
    std::vector<QRadioButton*> buttons_;
};

// A check box; Qt's toggled is its click event.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, const QString& name, const QRect& geometry, const QString& caption,
             const FontLook& font = {});
};

// Tells a button's handler whether the user pressed it by the keyboard (Space, or its
// access key) rather than with the mouse, so that what it opens can take the keyboard.
class PressWatch : public QObject {
    Q_OBJECT
public:
    explicit PressWatch(QAbstractButton* button);
    // Whether the press being handled came from the keyboard; asked once per press.
    [[nodiscard]] bool takeKeyboard() { return std::exchange(keyboard_, false); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool keyboard_ = false;
};

// A status bar of fixed-width text panels along the bottom edge of its window.
class StatusBar : public QFrame, public Zoomable {
    Q_OBJECT
    Q_PROPERTY(QStringList panelTexts READ panelTexts)
public:
    struct StatusPanel {
        QString text;
        int width;
    };
    StatusBar(QWidget* window, const QString& name, int height,
              const std::vector<StatusPanel>& panels);

    [[nodiscard]] int panelCount() const { return static_cast<int>(panels_.size()); }
    [[nodiscard]] QString panelText(int index) const;
    void setPanelText(int index, const QString& text);
    [[nodiscard]] int panelWidth(int index) const;
    [[nodiscard]] QStringList panelTexts() const;

    // The bar's height and its panels' widths at the zoom factor.
    void zoomTo(qreal factor) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placePanels(qreal factor);
    void followBottomEdge();
    void nameForReaders(std::size_t index);
    std::vector<QLabel*> panels_;
    std::vector<int> widths_; // as designed
    int height_;              // as designed
};

} // namespace ui
