// The three five-group toggles.
#include "main_window/Unit1.h"
#include "transposition_window/Unit2.h"

void TForm1::BitBtn4Click() {}

void TForm1::BitBtn8Click() {}

void TForm2::BitBtn6Click() {}
