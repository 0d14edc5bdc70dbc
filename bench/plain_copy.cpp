#include "plain_copy.h"

#include "session.h"

#include "main_window/Unit1.h"
#include "platform/boards/cellboard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <algorithm>

namespace bench {

namespace {

// ---- Describing the program's window

PlainKind kindOf(const QWidget* w) {
    if (qobject_cast<const ui::CellBoard*>(w))
        return PlainKind::Grid;
    if (qobject_cast<const QMenuBar*>(w))
        return PlainKind::MenuBar;
    if (qobject_cast<const QPlainTextEdit*>(w))
        return PlainKind::PlainTextEdit;
    if (qobject_cast<const QComboBox*>(w))
        return PlainKind::ComboBox;
    if (qobject_cast<const QLineEdit*>(w))
        return PlainKind::LineEdit;
    if (qobject_cast<const QCheckBox*>(w))
        return PlainKind::CheckBox;
    if (qobject_cast<const QRadioButton*>(w))
        return PlainKind::RadioButton;
    if (qobject_cast<const QToolButton*>(w))
        return PlainKind::ToolButton;
    if (qobject_cast<const QPushButton*>(w))
        return PlainKind::PushButton;
    if (qobject_cast<const QLabel*>(w))
        return PlainKind::Label;
    if (qobject_cast<const QGroupBox*>(w))
        return PlainKind::GroupBox;
    if (qobject_cast<const QFrame*>(w))
        return PlainKind::Frame;
    return PlainKind::Widget;
}

// Only the plain containers' children are the window's; the others' are the parts
// their Qt class makes itself.
bool holdsControls(PlainKind kind) {
    return kind == PlainKind::Widget || kind == PlainKind::Frame || kind == PlainKind::GroupBox;
}

class Describer {
public:
    WindowDescription operator()(QWidget* window) {
        description_.title = window->windowTitle();
        description_.geometry = window->geometry();
        PlainWidget top;
        top.geometry = QRect(QPoint(), window->size());
        top.autoFill = window->autoFillBackground();
        top.font = fontIndex(window->font());
        top.palette = paletteIndex(window->palette());
        description_.widgets.push_back(top);
        addChildren(window, 0);
        return std::move(description_);
    }

private:
    void addChildren(QWidget* parent, qint32 parentIndex) {
        for (QObject* child : parent->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w == nullptr || w->isWindow())
                continue;
            const auto index = static_cast<qint32>(description_.widgets.size());
            description_.widgets.push_back(describe(w, parentIndex));
            if (holdsControls(description_.widgets.back().kind))
                addChildren(w, index);
        }
    }

    PlainWidget describe(QWidget* w, qint32 parentIndex) {
        PlainWidget d;
        d.parent = parentIndex;
        d.kind = kindOf(w);
        d.geometry = w->geometry();
        d.visible = !w->isHidden();
        d.enabled = w->isEnabled();
        d.autoFill = w->autoFillBackground();
        if (w->testAttribute(Qt::WA_SetFont))
            d.font = fontIndex(w->font());
        if (w->testAttribute(Qt::WA_SetPalette))
            d.palette = paletteIndex(w->palette());
        describeClass(w, d);
        return d;
    }

    void describeClass(QWidget* w, PlainWidget& d) {
        switch (d.kind) {
        case PlainKind::Widget:
            break;
        case PlainKind::Frame: {
            const auto* frame = static_cast<QFrame*>(w);
            d.flags = frame->frameStyle();
            d.extra = frame->lineWidth();
            break;
        }
        case PlainKind::GroupBox: {
            const auto* box = static_cast<QGroupBox*>(w);
            d.text = box->title();
            d.flags = static_cast<qint32>(box->alignment());
            d.extra = box->isFlat() ? 1 : 0;
            break;
        }
        case PlainKind::Label: {
            const auto* label = static_cast<QLabel*>(w);
            d.text = label->text();
            d.flags = static_cast<qint32>(label->alignment());
            d.extra = (label->wordWrap() ? 1 : 0) | static_cast<int>(label->textFormat()) << 1;
            break;
        }
        case PlainKind::LineEdit: {
            const auto* edit = static_cast<QLineEdit*>(w);
            d.text = edit->text();
            d.flags = static_cast<qint32>(edit->alignment());
            d.extra = (edit->isReadOnly() ? 1 : 0) | (edit->hasFrame() ? 2 : 0);
            break;
        }
        case PlainKind::PlainTextEdit: {
            const auto* memo = static_cast<QPlainTextEdit*>(w);
            d.text = memo->toPlainText();
            d.flags = static_cast<qint32>(memo->wordWrapMode());
            d.extra = (memo->isReadOnly() ? 1 : 0) | memo->verticalScrollBarPolicy() << 1 |
                      memo->horizontalScrollBarPolicy() << 3;
            break;
        }
        case PlainKind::ComboBox: {
            const auto* box = static_cast<QComboBox*>(w);
            for (int i = 0; i < box->count(); ++i)
                d.items << box->itemText(i);
            d.text = box->currentText();
            d.flags = (box->isEditable() ? 1 : 0) | (box->currentIndex() + 1) << 1;
            d.extra = box->maxVisibleItems();
            break;
        }
        case PlainKind::PushButton:
        case PlainKind::ToolButton:
        case PlainKind::CheckBox:
        case PlainKind::RadioButton:
            describeButton(static_cast<QAbstractButton*>(w), d);
            break;
        case PlainKind::MenuBar:
            describeMenus(static_cast<QMenuBar*>(w), d);
            break;
        case PlainKind::Grid:
            describeCells(static_cast<ui::CellBoard*>(w), d);
            break;
        }
    }

    static void describeButton(QAbstractButton* button, PlainWidget& d) {
        d.text = button->text();
        if (!button->icon().isNull()) {
            d.icon =
                button->icon().pixmap(button->iconSize(), button->devicePixelRatioF()).toImage();
            d.extra = button->iconSize().width() | button->iconSize().height() << 16;
        }
        if (d.kind == PlainKind::PushButton) {
            const auto* push = static_cast<QPushButton*>(button);
            d.flags = (push->isFlat() ? 1 : 0) | (push->isDefault() ? 2 : 0) |
                      (push->autoDefault() ? 4 : 0);
        } else if (d.kind == PlainKind::ToolButton) {
            const auto* tool = static_cast<QToolButton*>(button);
            d.flags = static_cast<qint32>(tool->arrowType()) | (tool->autoRaise() ? 1 << 8 : 0);
        } else {
            d.flags = button->isChecked() ? 1 : 0;
        }
    }

    static void describeMenus(QMenuBar* bar, PlainWidget& d) {
        for (QAction* entry : bar->actions()) {
            PlainMenu menu{entry->text(), {}};
            if (QMenu* list = entry->menu())
                for (QAction* action : list->actions())
                    menu.actions.push_back(
                        {action->isSeparator() ? QString() : action->text(), action->shortcuts()});
            d.menus.push_back(std::move(menu));
        }
    }

    void describeCells(ui::CellBoard* board, PlainWidget& d) {
        for (int slot = 0; slot < board->count(); ++slot) {
            const ui::Cell& cell = board->cell(slot);
            if (!cell.visible)
                continue;
            d.cells.push_back({board->cellArea(slot), board->shownText(slot), cell.background,
                               cell.fontColor, fontIndex(cell.font),
                               board->kind() == ui::CellBoard::Kind::Panel});
        }
    }

    // The font as it shows: in the face that stands in for the design face.
    qint32 fontIndex(QFont font) {
        font.setFamily(QFontInfo(font).family());
        return indexIn(description_.fonts, font);
    }

    qint32 paletteIndex(const QPalette& palette) { return indexIn(description_.palettes, palette); }

    template <class T>
    static qint32 indexIn(std::vector<T>& table, const T& value) {
        const auto found = std::find(table.begin(), table.end(), value);
        if (found != table.end())
            return static_cast<qint32>(found - table.begin());
        table.push_back(value);
        return static_cast<qint32>(table.size() - 1);
    }

    WindowDescription description_;
};

// ---- The file

QDataStream& operator<<(QDataStream& out, const PlainMenu& m);
QDataStream& operator>>(QDataStream& in, PlainMenu& m);
QDataStream& operator<<(QDataStream& out, const PlainWidget& w);
QDataStream& operator>>(QDataStream& in, PlainWidget& w);

QDataStream& operator<<(QDataStream& out, const PlainCell& c) {
    return out << c.area << c.text << c.background << c.color << c.font << c.panel;
}
QDataStream& operator>>(QDataStream& in, PlainCell& c) {
    return in >> c.area >> c.text >> c.background >> c.color >> c.font >> c.panel;
}
QDataStream& operator<<(QDataStream& out, const PlainAction& a) {
    return out << a.text << a.shortcuts;
}
QDataStream& operator>>(QDataStream& in, PlainAction& a) {
    return in >> a.text >> a.shortcuts;
}

template <class T>
QDataStream& writeAll(QDataStream& out, const std::vector<T>& values) {
    out << static_cast<quint32>(values.size());
    for (const T& value : values)
        out << value;
    return out;
}

template <class T>
QDataStream& readAll(QDataStream& in, std::vector<T>& values) {
    quint32 count = 0;
    in >> count;
    values.resize(count);
    for (T& value : values)
        in >> value;
    return in;
}

QDataStream& operator<<(QDataStream& out, const PlainMenu& m) {
    out << m.title;
    return writeAll(out, m.actions);
}
QDataStream& operator>>(QDataStream& in, PlainMenu& m) {
    in >> m.title;
    return readAll(in, m.actions);
}

QDataStream& operator<<(QDataStream& out, const PlainWidget& w) {
    out << w.parent << static_cast<quint8>(w.kind) << w.geometry << w.visible << w.enabled
        << w.autoFill << w.font << w.palette << w.text << w.items << w.flags << w.extra;
    // A glyph's pixels as they are, so that the copy decodes no picture.
    out << w.icon.size() << w.icon.devicePixelRatio();
    if (!w.icon.isNull()) {
        const QImage pixels = w.icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        out.writeRawData(reinterpret_cast<const char*>(pixels.constBits()),
                         static_cast<int>(pixels.sizeInBytes()));
    }
    writeAll(out, w.menus);
    return writeAll(out, w.cells);
}

QDataStream& operator>>(QDataStream& in, PlainWidget& w) {
    quint8 kind = 0;
    in >> w.parent >> kind >> w.geometry >> w.visible >> w.enabled >> w.autoFill >> w.font >>
        w.palette >> w.text >> w.items >> w.flags >> w.extra;
    w.kind = static_cast<PlainKind>(kind);
    QSize iconSize;
    qreal ratio = 1;
    in >> iconSize >> ratio;
    if (!iconSize.isEmpty()) {
        w.icon = QImage(iconSize, QImage::Format_ARGB32_Premultiplied);
        w.icon.setDevicePixelRatio(ratio);
        in.readRawData(reinterpret_cast<char*>(w.icon.bits()),
                       static_cast<int>(w.icon.sizeInBytes()));
    }
    readAll(in, w.menus);
    return readAll(in, w.cells);
}

// ---- The plain copy

// A cell board as a plain painted grid: each cell a filled rectangle with a bevel and
// its text, drawn one after the other.
class PlainGrid : public QWidget {
public:
    PlainGrid(QWidget* parent, std::vector<PlainCell> cells, const std::vector<QFont>& fonts)
        : QWidget(parent)
        , cells_(std::move(cells))
        , fonts_(fonts) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        for (const PlainCell& cell : cells_) {
            const QRect& r = cell.area;
            if (cell.panel) {
                painter.fillRect(r, QColor(cell.background));
                painter.setPen(Qt::white);
                painter.drawLine(r.topLeft(), r.topRight());
                painter.drawLine(r.topLeft(), r.bottomLeft());
                painter.setPen(Qt::gray);
                painter.drawLine(r.bottomLeft(), r.bottomRight());
                painter.drawLine(r.topRight(), r.bottomRight());
            }
            painter.setFont(fonts_.at(static_cast<std::size_t>(cell.font)));
            painter.setPen(QColor(cell.color));
            painter.drawText(r, cell.panel ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop,
                             cell.text);
        }
    }

private:
    std::vector<PlainCell> cells_;
    const std::vector<QFont>& fonts_;
};

QWidget* buildButton(const PlainWidget& d, QWidget* parent) {
    QAbstractButton* button = nullptr;
    switch (d.kind) {
    case PlainKind::CheckBox:
        button = new QCheckBox(d.text, parent);
        break;
    case PlainKind::RadioButton:
        button = new QRadioButton(d.text, parent);
        break;
    case PlainKind::ToolButton: {
        auto* tool = new QToolButton(parent);
        tool->setText(d.text);
        tool->setArrowType(static_cast<Qt::ArrowType>(d.flags & 0xff));
        tool->setAutoRaise((d.flags & 1 << 8) != 0);
        button = tool;
        break;
    }
    default: {
        auto* push = new QPushButton(d.text, parent);
        push->setFlat((d.flags & 1) != 0);
        push->setDefault((d.flags & 2) != 0);
        push->setAutoDefault((d.flags & 4) != 0);
        button = push;
        break;
    }
    }
    if (d.kind == PlainKind::CheckBox || d.kind == PlainKind::RadioButton) {
        button->setCheckable(true);
        button->setChecked((d.flags & 1) != 0);
    }
    if (!d.icon.isNull()) {
        button->setIcon(QIcon(QPixmap::fromImage(d.icon)));
        button->setIconSize(QSize(d.extra & 0xffff, d.extra >> 16));
    }
    return button;
}

QWidget* buildMenuBar(const PlainWidget& d, QWidget* parent) {
    auto* bar = new QMenuBar(parent);
    bar->setNativeMenuBar(false);
    for (const PlainMenu& m : d.menus) {
        QMenu* menu = bar->addMenu(m.title);
        for (const PlainAction& a : m.actions) {
            if (a.text.isEmpty()) {
                menu->addSeparator();
                continue;
            }
            QAction* action = menu->addAction(a.text);
            action->setShortcuts(a.shortcuts);
        }
    }
    return bar;
}

QWidget* buildWidget(const PlainWidget& d, QWidget* parent, const WindowDescription& all) {
    switch (d.kind) {
    case PlainKind::Widget:
        return new QWidget(parent);
    case PlainKind::Frame: {
        auto* frame = new QFrame(parent);
        frame->setFrameStyle(d.flags);
        frame->setLineWidth(d.extra);
        return frame;
    }
    case PlainKind::GroupBox: {
        auto* box = new QGroupBox(d.text, parent);
        box->setAlignment(d.flags);
        box->setFlat(d.extra != 0);
        return box;
    }
    case PlainKind::Label: {
        auto* label = new QLabel(parent);
        label->setTextFormat(static_cast<Qt::TextFormat>(d.extra >> 1));
        label->setWordWrap((d.extra & 1) != 0);
        label->setAlignment(static_cast<Qt::Alignment>(d.flags));
        label->setText(d.text);
        return label;
    }
    case PlainKind::LineEdit: {
        auto* edit = new QLineEdit(d.text, parent);
        edit->setAlignment(static_cast<Qt::Alignment>(d.flags));
        edit->setReadOnly((d.extra & 1) != 0);
        edit->setFrame((d.extra & 2) != 0);
        return edit;
    }
    case PlainKind::PlainTextEdit: {
        auto* memo = new QPlainTextEdit(parent);
        memo->setWordWrapMode(static_cast<QTextOption::WrapMode>(d.flags));
        memo->setReadOnly((d.extra & 1) != 0);
        memo->setVerticalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(d.extra >> 1 & 3));
        memo->setHorizontalScrollBarPolicy(static_cast<Qt::ScrollBarPolicy>(d.extra >> 3 & 3));
        memo->setPlainText(d.text);
        return memo;
    }
    case PlainKind::ComboBox: {
        auto* box = new QComboBox(parent);
        box->setEditable((d.flags & 1) != 0);
        box->setMaxVisibleItems(d.extra);
        box->addItems(d.items);
        box->setCurrentIndex((d.flags >> 1) - 1);
        if (box->isEditable())
            box->setEditText(d.text);
        return box;
    }
    case PlainKind::PushButton:
    case PlainKind::ToolButton:
    case PlainKind::CheckBox:
    case PlainKind::RadioButton:
        return buildButton(d, parent);
    case PlainKind::MenuBar:
        return buildMenuBar(d, parent);
    case PlainKind::Grid:
        return new PlainGrid(parent, d.cells, all.fonts);
    }
    return new QWidget(parent);
}

void applyCommon(QWidget* w, const PlainWidget& d, const WindowDescription& all) {
    if (d.font >= 0)
        w->setFont(all.fonts.at(static_cast<std::size_t>(d.font)));
    if (d.palette >= 0)
        w->setPalette(all.palettes.at(static_cast<std::size_t>(d.palette)));
    w->setAutoFillBackground(d.autoFill);
    w->setGeometry(d.geometry);
    if (!d.enabled)
        w->setEnabled(false);
    if (!d.visible)
        w->setVisible(false);
}

constexpr quint32 FileMark = 0x76696370; // "vicp"

} // namespace

WindowDescription describeMainWindow() {
    const Session session;
    return Describer{}(Form1);
}

bool writeDescription(const WindowDescription& description, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QDataStream out(&file);
    out << FileMark << description.title << description.geometry;
    writeAll(out, description.fonts);
    writeAll(out, description.palettes);
    writeAll(out, description.widgets);
    return out.status() == QDataStream::Ok && file.flush();
}

std::optional<WindowDescription> readDescription(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&file);
    quint32 mark = 0;
    WindowDescription description;
    in >> mark >> description.title >> description.geometry;
    readAll(in, description.fonts);
    readAll(in, description.palettes);
    readAll(in, description.widgets);
    if (mark != FileMark || in.status() != QDataStream::Ok || description.widgets.empty())
        return std::nullopt;
    return description;
}

std::unique_ptr<QWidget> buildPlainCopy(const WindowDescription& description) {
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(description.title);
    const PlainWidget& top = description.widgets.front();
    applyCommon(window.get(), top, description);
    window->move(description.geometry.topLeft());
    std::vector<QWidget*> made{window.get()};
    made.reserve(description.widgets.size());
    for (std::size_t i = 1; i < description.widgets.size(); ++i) {
        const PlainWidget& d = description.widgets[i];
        QWidget* w = buildWidget(d, made.at(static_cast<std::size_t>(d.parent)), description);
        applyCommon(w, d, description);
        made.push_back(w);
    }
    return window;
}

} // namespace bench
