// The transposition window's steps, and the main window's button that opens it.
#include "main_window/Unit1.h"
#include "transposition_window/Unit2.h"

void TForm1::BitBtn7Click()
{
    BitBtn7->setEnabled(false);
    Form2->show();
}

void TForm2::BitBtn2Click()
{
    BitBtn2->setEnabled(false);
    BitBtn3->setEnabled(true);
}

void TForm2::BitBtn3Click()
{
    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(true);
}

void TForm2::BitBtn4Click()
{
    BitBtn4->setEnabled(false);
    BitBtn5->setEnabled(true);
    BitBtn6->setEnabled(true);
}

void TForm2::BitBtn5Click() { BitBtn5->setEnabled(false); }
