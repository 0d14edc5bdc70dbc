// "Datum, Kennsatz Zufallszahl gültig?": the key schedule from phrase, date,
// random number and agent number.
#include "main_window/Unit1.h"

void TForm1::BitBtn6Click()
{
    ComboBox3->setEnabled(false);
    Button1->setEnabled(true);
    BitBtn6->setEnabled(false);
}
