// The blank window's explanations: a tooltip for every cell board and
// rule, and the help page behind F1.
#include "blank_window/Unit4.h"

#include "platform/application/texts.h"
#include "platform/controls/help.h"

namespace {

const ui::ToolTip ToolTips[] = {
    {"BlankRankCells",
     i18n::trNoop("Oben die Stellen 1 bis 10 der letzten Blockzeile, darunter ihre Ziffern aus "
                  "„Datum, Kennsatz Zufallszahl gültig?“, unten die Rangzahlen der Ziffern: die "
                  "kleinste Ziffer zuerst, 0 zählt als 10, gleiche Ziffern von links nach rechts. "
                  "Die Ränge der 9. und der 10. Ziffer sind markiert.")},
    {"StaticText3",
     i18n::trNoop(
         "Die letzte Zeile des 50-stelligen Blocks aus „Datum, Kennsatz Zufallszahl gültig?“, die "
         "unterste Zeile von „Abschließende Codegruppe Zahlenschlüssel“.")},
    {"StaticText4 StaticText5",
     i18n::trNoop(
         "Die Rangzahlen der Blockziffern: die kleinste Ziffer zuerst, 0 zählt als 10, gleiche "
         "Ziffern von links nach rechts. Die Ränge der 9. und der 10. Ziffer sind markiert.")},
    {"BlankResultCells StaticText6 StaticText7 StaticText8",
     i18n::trNoop(
         "Die Fehlstellen: der Rang der 9. Ziffer ist die 1., der Rang der 10. Ziffer die 2.; ein "
         "Rang 10 wird als 0 geschrieben. Das Hauptfenster übernimmt sie.")},
};

// The boards as a screen reader reads them: named by what they show, the rows of the
// first by the captions beside them.
void describeTables(TForm4& form) {
    form.BlankRankCells->setTableReading(
        {.name = ui::tr("Letzte Blockzeile mit ihren Rangzahlen"),
         .rowNames = {ui::tr("Stelle"), ui::tr("Blockziffer"), ui::tr("Rangzahl")}});
    form.BlankResultCells->setTableReading({.name = ui::tr("Die zwei Fehlstellen")});
}

} // namespace

void TForm4::addExplanations() {
    ui::setToolTips(*this, ToolTips);
    describeTables(*this);
    ui::installHelp(*this, QStringLiteral(":/help/Unit4Help.html"));
}
