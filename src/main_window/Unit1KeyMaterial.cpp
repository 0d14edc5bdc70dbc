// What the other windows read of the main window, read from its controls and
// cells at the moment they ask.
#include "main_window/Unit1.h"

namespace {

std::string joinedTexts(const ui::CellBoard* board) {
    std::string text;
    for (int slot = 0; slot < board->count(); ++slot)
        text += board->text(slot);
    return text;
}

} // namespace

std::string TForm1::firstLength() const {
    return Label4->str();
}

std::string TForm1::firstKey() const {
    return Label6->str();
}

std::string TForm1::secondLength() const {
    return Label5->str();
}

std::string TForm1::secondKey() const {
    return Label8->str();
}

std::string TForm1::derivedRandomNumber() const {
    return joinedTexts(RandomDigitCells);
}

std::string TForm1::derivedDate() const {
    return joinedTexts(DateDigitCells);
}

std::string TForm1::codeText() const {
    return CodeText;
}

std::string TForm1::encodedCleanText() const {
    return EncodedCleanText;
}

std::string TForm1::keyword() const {
    return ComboBox1->str();
}

int TForm1::firstBlank() const {
    return UpDown1->position();
}

int TForm1::secondBlank() const {
    return UpDown2->position();
}

bool TForm1::automaticBlanks() const {
    return CheckBox1->isChecked();
}

std::string TForm1::keyPhrase() const {
    return ComboBox3->str();
}

std::string TForm1::date() const {
    return Label7->str();
}

std::string TForm1::agentNumber() const {
    return Edit5->str();
}
