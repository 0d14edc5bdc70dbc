// A plain copy of the main window's widget tree: the toolkit's floor for this window.
// The benchmark describes the window as the program shows it after start-up (every
// widget's class, geometry, text, font and palette, each cell of a board), and a
// child builds the same tree from plain Qt widgets without any logic, the cell
// boards as plain painted grids, so that the floor follows the window as it changes.
#pragma once

#include <QFont>
#include <QImage>
#include <QKeySequence>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace bench {

// The plain Qt class that stands in for a widget.
enum class PlainKind : quint8 {
    Widget,
    Frame,
    GroupBox,
    Label,
    LineEdit,
    PlainTextEdit,
    ComboBox,
    PushButton,
    ToolButton,
    CheckBox,
    RadioButton,
    MenuBar,
    Grid, // a cell board
};

struct PlainCell {
    QRect area; // in the board's own coordinates
    QString text;
    quint32 background = 0;
    quint32 color = 0;
    qint32 font = 0;   // index into the description's fonts
    bool panel = true; // a bevelled panel with its text centred, else text at the top left
};

struct PlainAction {
    QString text; // empty for a separator
    QList<QKeySequence> shortcuts;
};

struct PlainMenu {
    QString title;
    std::vector<PlainAction> actions;
};

struct PlainWidget {
    qint32 parent = -1; // index of the parent among the widgets before it
    PlainKind kind = PlainKind::Widget;
    QRect geometry;
    bool visible = true;
    bool enabled = true;
    bool autoFill = false;
    qint32 font = -1;    // when the widget sets its own font
    qint32 palette = -1; // when the widget sets its own palette
    QString text;        // caption, title or text
    QStringList items;   // of a combo box
    qint32 flags = 0;    // the class's own: frame shape, alignment, arrow, checked ...
    qint32 extra = 0;    // the class's own: line width, wrap mode ...
    QImage icon;         // of a button, as painted at its icon size
    std::vector<PlainMenu> menus;
    std::vector<PlainCell> cells;
};

struct WindowDescription {
    QString title;
    QRect geometry;
    std::vector<QFont> fonts;
    std::vector<QPalette> palettes;
    std::vector<PlainWidget> widgets; // parents before their children; 0 is the window
};

// The main window as a fresh window set shows it after start-up.
[[nodiscard]] WindowDescription describeMainWindow();

[[nodiscard]] bool writeDescription(const WindowDescription& description, const QString& path);
[[nodiscard]] std::optional<WindowDescription> readDescription(const QString& path);

// The window of the description, from plain Qt widgets, not yet shown.
[[nodiscard]] std::unique_ptr<QWidget> buildPlainCopy(const WindowDescription& description);

} // namespace bench
