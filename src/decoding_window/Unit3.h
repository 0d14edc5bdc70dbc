// The decoding window: the receiver's side of the cipher, stage by stage.
#pragma once

#include "common/key_material.h"
#include "platform/form.h"

#include <string>

class TForm3 : public ui::Form {
    Q_OBJECT
public:
    // Reads the key material from `mainWindow` whenever a step runs.
    explicit TForm3(const common::KeyMaterialProvider& mainWindow);

    // "Gegenprobe": takes the message just sent, starts the decoding afresh and
    // shows the window; after the last step the decoded text is compared with the
    // main window's cleaned text.
    void StartCounterCheck(const std::string& message);

private:
    const common::KeyMaterialProvider& mainWindow_;
};

extern TForm3* Form3;
