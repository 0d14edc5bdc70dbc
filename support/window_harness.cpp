#include "window_harness.h"

#include <QDialog>
#include <QStandardPaths>
#include <cstdio>

namespace support {

WindowHarness::WindowHarness(Boxes boxes) {
    // The settings (QSettings) go to Qt's test folders, never to the user's own.
    QStandardPaths::setTestModeEnabled(true);
    ui::setMessageBoxObserver(
        [this, boxes](const QString& caption, const QString& text, bool error) {
            if (boxes == Boxes::Print)
                std::printf("%s: %s\n", qPrintable(caption), qPrintable(text));
            messages_.push_back({caption, text, error});
        });
    ui::setDialogObserver([this](QDialog& dialog) {
        dialogs_.push_back(dialog.objectName().isEmpty()
                               ? QString::fromLatin1(dialog.metaObject()->className())
                               : dialog.objectName());
        return answer_ && answer_(dialog);
    });
    windows_ = std::make_unique<WindowSet>();
    // Every window exists, as in the program by the time a user acts.
    windows_->application().CompleteStartup();
}

WindowHarness::~WindowHarness() {
    windows_.reset();
    ui::setMessageBoxObserver({});
    ui::setDialogObserver({});
}

void WindowHarness::answerDialogs(ui::DialogObserver answer) {
    answer_ = std::move(answer);
}

std::vector<QString> WindowHarness::takeDialogs() {
    std::vector<QString> taken;
    taken.swap(dialogs_);
    return taken;
}

std::vector<ShownMessage> WindowHarness::takeMessages() {
    std::vector<ShownMessage> taken;
    taken.swap(messages_);
    return taken;
}

} // namespace support
