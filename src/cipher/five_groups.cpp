// The three five-group toggles: one toggle, three buttons. The button's caption
// is the toggle's only state and names the view the next click shows; the memo
// is refilled from its program-wide string at every click and never read.
#include "cipher/groups.h"
#include "main_window/Unit1.h"
#include "transposition_window/Unit2.h"

namespace {

void toggleFiveGroups(ui::BitButton* button, ui::Memo* memo, const std::string& text,
                      const QString& groupedCaption, const QString& plainCaption) {
    if (button->text() == groupedCaption) {
        button->setText(plainCaption);
        memo->setStr(cipher::FiveGroups(text));
    } else {
        button->setText(groupedCaption);
        memo->setStr(text);
    }
}

} // namespace

void TForm1::BitBtn4Click() {
    toggleFiveGroups(BitBtn4, Memo1, CleanText, QStringLiteral("Fünfer-Gruppen schalten"),
                     QStringLiteral("Blocktext schalten"));
}

void TForm1::BitBtn8Click() {
    toggleFiveGroups(BitBtn8, Memo4, CodeText, QStringLiteral("Fünfer-Gruppen"),
                     QStringLiteral("Blocktext"));
}

void TForm2::BitBtn6Click() {
    toggleFiveGroups(BitBtn6, Memo2, TranspositionText,
                     QStringLiteral("Fünfer-Gruppen erste Transposition"),
                     QStringLiteral("Blocktext erste Transposition"));
}
