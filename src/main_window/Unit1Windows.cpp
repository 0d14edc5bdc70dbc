// The main window's buttons that open the other windows.
#include "main_window/Unit1.h"

#include "transposition_window/Unit2.h"

void TForm1::BitBtn7Click() {
    BitBtn7->setEnabled(false);
    // Not modal; the window shows whatever the steps left in it. A window that is
    // still open behind the main window comes to the front.
    const bool alreadyOpen = Form2->isVisible();
    Form2->show();
    if (alreadyOpen) {
        Form2->raise();
        Form2->activateWindow();
    }
}
