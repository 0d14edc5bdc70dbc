// "Keyword anwenden": the straddling checkerboard from the keyword.
#include "main_window/Unit1.h"

void TForm1::Button1Click()
{
    Button1->setEnabled(false);
    Button2->setEnabled(true);
}
