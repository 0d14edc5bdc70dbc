#include "platform/controls/controls_accessible.h"

#include "platform/application/texts.h"
#include "platform/controls/controls.h"
#include "platform/controls/form.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <private/qaccessiblecache_p.h> // Qt's cache of views, to drop a watch

namespace ui::accessibility {

namespace {

// The two actions that open the list: the one for a menu and the plain press.
bool opensList(const QString& action) {
    return action == QAccessibleActionInterface::showMenuAction() ||
           action == QAccessibleActionInterface::pressAction();
}

// A combo box with its list (child 0) and its line edit (child 1), named by its
// accessible name, its text as its value.
class ComboBoxView : public QAccessibleWidget {
public:
    explicit ComboBoxView(ComboBox* box)
        : QAccessibleWidget(box, QAccessible::ComboBox) {}

    [[nodiscard]] ComboBox* box() const { return static_cast<ComboBox*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value ||
            (kind == QAccessible::Name && box()->accessibleName().isEmpty()))
            return box()->currentText();
        return QAccessibleWidget::text(kind);
    }

    int childCount() const override { return 2; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(box()->view());
        if (index == 1)
            return QAccessible::queryAccessibleInterface(box()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (child == nullptr)
            return -1;
        if (child->object() == box()->view())
            return 0;
        if (child->object() == box()->lineEdit())
            return 1;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QLineEdit* edit = box()->lineEdit();
        const QPoint at = edit->mapFromGlobal(QPoint(x, y));
        return edit->rect().contains(at) ? child(1) : nullptr;
    }
    // The line edit takes the typing while the box has the focus.
    QAccessibleInterface* focusChild() const override { return child(1); }

    QStringList actionNames() const override {
        return {QAccessibleActionInterface::showMenuAction(),
                QAccessibleActionInterface::pressAction()};
    }
    QString localizedActionDescription(const QString& action) const override {
        return opensList(action) ? ui::tr("Öffnet die Auswahlliste") : QString();
    }
    void doAction(const QString& action) override {
        if (!opensList(action))
            return;
        if (box()->view()->isVisible())
            box()->hidePopup();
        else
            box()->showPopup();
    }
};

// A spinner as a spin box: its position is its value, setting a value steps the
// arrows towards it as clicks would.
class SpinButtonView : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SpinButtonView(SpinButton* spinner)
        : QAccessibleWidget(spinner, QAccessible::SpinBox) {}

    [[nodiscard]] SpinButton* spinner() const { return static_cast<SpinButton*>(widget()); }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value)
            return QString::number(spinner()->position());
        return QAccessibleWidget::text(kind);
    }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return spinner()->position(); }
    void setCurrentValue(const QVariant& value) override {
        if (const int wanted = value.toInt(); wanted != spinner()->position())
            spinner()->stepTo(wanted);
    }
    QVariant maximumValue() const override { return spinner()->maximum(); }
    QVariant minimumValue() const override { return spinner()->minimum(); }
    QVariant minimumStepSize() const override { return 1; }
};

// Marks a concealed control (see conceal()).
const char* const Concealed = "vicConcealed";

// A group box named by its own title.
class GroupBoxView : public QAccessibleWidget {
public:
    explicit GroupBoxView(QGroupBox* box)
        : QAccessibleWidget(box, QAccessible::Grouping) {}

    QString text(QAccessible::Text kind) const override {
        const auto* box = static_cast<const QGroupBox*>(widget());
        if (kind == QAccessible::Name && box->accessibleName().isEmpty())
            return QString(box->title()).remove(QLatin1Char('&'));
        return QAccessibleWidget::text(kind);
    }
};

// A label named by its text, or by nothing while it shows none.
class LabelView : public QAccessibleWidget {
public:
    explicit LabelView(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        const auto* label = static_cast<const QLabel*>(widget());
        if (kind == QAccessible::Name)
            return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        return state;
    }
};

// A window: the main window a frame, the others dialogs.
class FormView : public QAccessibleWidget {
public:
    explicit FormView(Form* form)
        : QAccessibleWidget(form,
                            form->isMainWindow() ? QAccessible::Window : QAccessible::Dialog) {}
};

// What a concealed control shows of itself: nothing.
class ConcealedView : public QAccessibleWidget {
public:
    explicit ConcealedView(QWidget* control)
        : QAccessibleWidget(control, QAccessible::Whitespace) {}

    QString text(QAccessible::Text) const override { return {}; }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.invisible = true;
        state.readOnly = true;
        return state;
    }
    void* interface_cast(QAccessible::InterfaceType) override { return nullptr; }
};

QAccessibleInterface* controlsFactory(const QString& className, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->property(Concealed).toBool())
        return new ConcealedView(widget);
    if (className == QLatin1String(GroupBox::staticMetaObject.className()) ||
        className == QLatin1String(RadioGroup::staticMetaObject.className()))
        return new GroupBoxView(static_cast<QGroupBox*>(widget));
    if (className == QLatin1String(Label::staticMetaObject.className()))
        return new LabelView(static_cast<QLabel*>(widget));
    if (className == QLatin1String(Panel::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String(Form::staticMetaObject.className()))
        if (auto* form = qobject_cast<Form*>(object))
            return new FormView(form);
    if (className == QLatin1String(ComboBox::staticMetaObject.className()))
        if (auto* box = qobject_cast<ComboBox*>(object))
            return new ComboBoxView(box);
    if (className == QLatin1String(SpinButton::staticMetaObject.className()))
        if (auto* spinner = qobject_cast<SpinButton*>(object))
            return new SpinButtonView(spinner);
    if (className == QLatin1String(StatusBar::staticMetaObject.className()))
        if (auto* bar = qobject_cast<StatusBar*>(object))
            return new QAccessibleWidget(bar, QAccessible::StatusBar);
    return nullptr;
}

} // namespace

void installControlInterfaces() {
    static const bool installed = [] {
        QAccessible::installFactory(controlsFactory);
        return true;
    }();
    (void)installed;
}

// The view Qt made of the control goes, so that the next one asked for is made anew.
// Qt's cache watches a control for its end anew with every view it makes of it and
// forgets the watch only when the control ends, so a control concealed in every
// exercise would gather watches; the old view's watch goes with the view.
void conceal(QWidget* control, bool concealed) {
    if (control->property(Concealed).toBool() == concealed)
        return;
    installControlInterfaces();
    control->setProperty(Concealed, concealed);
    if (const QAccessible::Id id =
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(control))) {
        QObject::disconnect(control, &QObject::destroyed, QAccessibleCache::instance(), nullptr);
        QAccessible::deleteAccessibleInterface(id);
    }
}

} // namespace ui::accessibility
