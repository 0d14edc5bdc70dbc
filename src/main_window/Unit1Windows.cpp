// The main window's buttons that open the other windows.
#include "main_window/Unit1.h"

#include "decoding_window/Unit3.h"
#include "transposition_window/Unit2.h"

void TForm1::BitBtn7Click() {
    BitBtn7->setEnabled(false);
    Form2->OpenForNewMessage();
}

void TForm1::BitBtn9Click() {
    Form3->showInFront(); // as the steps left it
}
