#include "form.h"

#include "colors.h"
#include "fonts.h"

#include <QCloseEvent>
#include <QKeyEvent>

namespace ui {

namespace {

bool canPress(const QAbstractButton* button) {
    return button && button->isEnabled() && button->isVisible();
}

} // namespace

Form::Form(const QString& name, const QString& caption, const QRect& outer) {
    setObjectName(name);
    setWindowTitle(caption);
    setFont(windowFont());
    QPalette face = palette();
    face.setColor(QPalette::Window, clBtnFace);
    face.setColor(QPalette::WindowText, clWindowText);
    setPalette(face);
    setAutoFillBackground(true);
    move(outer.topLeft());
    resize(outer.width() - FrameWidth, outer.height() - FrameHeight);
}

void Form::addDefaultButton(QAbstractButton* button) {
    defaultButtons_.emplace_back(button);
}

void Form::setCancelButton(QAbstractButton* button) {
    cancelButton_ = button;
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
            return event->modifiers() == Qt::NoModifier && pressCancel();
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

Form* formOf(QWidget* control) {
    return control ? qobject_cast<Form*>(control->window()) : nullptr;
}

} // namespace ui
