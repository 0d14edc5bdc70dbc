// The OK and Cancel buttons at the foot of the main window's small dialogs.
#pragma once

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>

// Adds the buttons "ButtonBox1" to the layout; they accept and reject the dialog.
inline QDialogButtonBox* addOkCancel(QDialog& dialog, QBoxLayout& layout) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("ButtonBox1"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout.addWidget(buttons);
    return buttons;
}
