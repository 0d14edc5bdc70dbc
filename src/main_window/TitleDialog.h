// "Titel und Aufgabe": the exercise's title and task, which the file keeps and the
// sheets show, edited in a small dialog from the main window's menu.
#pragma once

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;

class TTitleDialog : public QDialog {
    Q_OBJECT
public:
    TTitleDialog(QWidget* parent, const QString& title, const QString& task);

    [[nodiscard]] QString title() const;
    [[nodiscard]] QString task() const;

    QLineEdit* Edit10;      // the exercise's title
    QPlainTextEdit* Edit11; // the exercise's task
};
