// The key-entry controls' companions (index labels, spinner edits, the
// six-digit date), the check box with the automatic blank positions and their
// window, "Eingabetext löschen" and the reset.
#include "Unit1.h"

#include "blank_window/Unit4.h"
#include "cipher/blank_positions.h"
#include "cipher/key_schedule.h"
#include "decoding_window/Unit3.h"
#include "platform/application/texts.h"
#include "runtime/runtime.h"

using namespace ui;

void TForm1::ComboBox1KeyPress(char& key) {
    // Backspace and the capitals without J pass; small letters without j become
    // capitals; everything else typed is discarded.
    const bool capital = key >= 'A' && key <= 'Z' && key != 'J';
    const bool small = key >= 'a' && key <= 'z' && key != 'j';
    if (key == '\b' || capital)
        return;
    key = small ? static_cast<char>(key - 32) : '\0';
}

void TForm1::ComboBox1Change() {
    Label1->setStr(rtl::IntToStr(ComboBox1->itemIndex()));
}

void TForm1::ComboBox2Change() {
    Label2->setStr(rtl::IntToStr(ComboBox2->itemIndex()));
}

void TForm1::UpDown1Click(SpinButton::Direction) {
    Edit2->setStr(rtl::IntToStr(UpDown1->position()));
}

void TForm1::UpDown2Click(SpinButton::Direction) {
    Edit3->setStr(rtl::IntToStr(UpDown2->position()));
}

void TForm1::UpDown6Click(SpinButton::Direction) {
    Edit5->setStr(rtl::IntToStr(UpDown6->position()));
}

void TForm1::UpDown3Click(SpinButton::Direction) {
    Edit7->setStr(cipher::twoDigits(UpDown3->position()));
    FormDateRule();
}

void TForm1::UpDown4Click(SpinButton::Direction) {
    Edit8->setStr(cipher::twoDigits(UpDown4->position()));
    FormDateRule();
}

void TForm1::UpDown5Click(SpinButton::Direction) {
    // Label7 follows through Edit9's change event.
    Edit9->setStr(rtl::IntToStr(UpDown5->position()));
}

void TForm1::Edit9Change() {
    FormDateRule();
}

void TForm1::FormDateRule() {
    Label7->setStr(cipher::dateDigits(Edit7->str(), Edit8->str(), Edit9->str()));
}

void TForm1::CheckBox1Click() {
    const bool byKeyboard = CheckBox1Press->takeKeyboard();
    if (CheckBox1->isChecked()) {
        UpDown1->setEnabled(false);
        UpDown2->setEnabled(false);
        takeAutomaticBlanks();
        if (byKeyboard)
            Form4->TakeKeyboard();
        else
            Form4->show();
    } else {
        UpDown1->setEnabled(true);
        UpDown2->setEnabled(true);
        Form4->hide();
    }
}

// The blank positions from the block's last row become the spinners' positions,
// shown in their edits, so that every later stage reads them as it reads the
// spinners. Form4 shows how they follow, or that the block is not there yet.
void TForm1::takeAutomaticBlanks() {
    const auto blanks = cipher::automaticBlanks(blockDigits());
    Form4->ShowBlanks(blanks);
    if (!blanks)
        return;
    UpDown1->setPosition(blanks->first);
    UpDown2->setPosition(blanks->second);
    Edit2->setStr(rtl::IntToStr(UpDown1->position()));
    Edit3->setStr(rtl::IntToStr(UpDown2->position()));
}

void TForm1::BitBtn5Click() {
    Memo1->clear();
    BitBtn2->setEnabled(true);
    Button1->setEnabled(false);
}

void TForm1::BitBtn3Click() {
    forgetExercise();
    Form4->hide();
    Form3->hide();
    ComboBox3->setEnabled(true);
    Edit6->clear();
    BitBtn2->setEnabled(true);
    BitBtn4->setEnabled(false);
    BitBtn4->setText(ui::tr("Fünfer-Gruppen schalten"));
    BitBtn6->setEnabled(false);
    BitBtn7->setEnabled(false);
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    Memo1->clear();
    Memo2->clear();
    for (int k = 0; k < TextBoard->count(); ++k) {
        TextBoard->setText(k, randomLetter());
        TextBoard->setColor(k, clSkyBlue);
        TextBoard->setFontColor(k, clBlack);
    }
}
