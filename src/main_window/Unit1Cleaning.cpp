// "Eingabetext bereinigen": the input text cleaned into CleanText and laid out on the text board.
#include "main_window/Unit1.h"

#include "cipher/normalise.h"
#include "cipher/pipeline.h"
#include "common/warning.h"
#include "platform/application/application.h"
#include "platform/application/texts.h"
#include "platform/controls/ansi.h"
#include "runtime/runtime.h"

#include <algorithm>

namespace {

// The status-bar panel beside "Eingabe-Texlänge:".
constexpr int LengthPanel = 1;

} // namespace

void TForm1::BitBtn2Click() {
    BitBtn2->setEnabled(false);
    BitBtn4->setEnabled(true);
    BitBtn6->setEnabled(true);

    const std::string input = Memo1->str();
    CleanedInput = input;
    InputLength = static_cast<std::int32_t>(input.size());
    if (InputLength == 0) {
        common::warn(ui::tr("Die Eingabeseite darf nicht leer sein!"));
    } else {
        CleanText = cipher::NormaliseText(input, cipher::NormaliseVariant::Input);
        TypedInput = {Memo1->toPlainText(), CleanText};
        Memo1->setStr(CleanText);
        InputLength = static_cast<std::int32_t>(CleanText.size());
        Edit1->setStr(rtl::IntToStr(InputLength));
        StatusBar1->setPanelText(LengthPanel, QString::number(InputLength));
    }
    fillTextBoard();
    warnIfTextDoesNotFit();
}

// Cell k shows character k + 1 of the text; every cell after the text shows "?",
// the end mark the encoding stops at. Colours stay as an earlier encoding left them.
void TForm1::fillTextBoard() {
    const int cells = TextBoard->count();
    const int shown = std::min<std::int32_t>(InputLength, cells);
    for (int k = 0; k < shown; ++k)
        TextBoard->setText(k, CleanText.substr(static_cast<std::size_t>(k), 1));
    for (int k = std::max(shown, 0); k < cells; ++k)
        TextBoard->setText(k, "?");
}

// A text longer than the board is kept whole, but only the part on the board is encoded.
void TForm1::warnIfTextDoesNotFit() {
    if (const auto notice = cipher::textBoardNotice(static_cast<std::size_t>(InputLength)))
        common::warn(ui::fromAnsi(*notice));
}
