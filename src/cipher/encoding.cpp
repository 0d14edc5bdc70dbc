// "ENCODING": each character of the text replaced by its checkerboard code.
#include "main_window/Unit1.h"

void TForm1::Button2Click()
{
    Button2->setEnabled(false);
    BitBtn7->setEnabled(true);
}
