// "Eingabetext bereinigen": the input text cleaned into CleanText and laid out on the text board.
#include "main_window/Unit1.h"

void TForm1::BitBtn2Click()
{
    BitBtn2->setEnabled(false);
    BitBtn4->setEnabled(true);
    BitBtn6->setEnabled(true);
}
