// The main window's two five-group toggles: the cleaned text and the digit string.
#include "main_window/Unit1.h"

#include "common/five_group_toggle.h"
#include "platform/application/texts.h"

void TForm1::BitBtn4Click() {
    common::toggleFiveGroups(BitBtn4, Memo1, CleanText, ui::tr("Fünfer-Gruppen schalten"),
                             ui::tr("Blocktext schalten"));
}

void TForm1::BitBtn8Click() {
    common::toggleFiveGroups(BitBtn8, Memo4, CodeText, ui::tr("Fünfer-Gruppen"),
                             ui::tr("Blocktext"));
}
