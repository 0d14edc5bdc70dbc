// The transposition window's explanations: a tooltip for every step button,
// every cell board and the keys, and the help page behind F1.
#include "transposition_window/Unit2.h"

#include "platform/controls/help.h"

namespace {

const ui::ToolTip ToolTips[] = {
    // The steps, in their order
    {"BitBtn2",
     i18n::trNoop(
         "Holt die beiden Transpositionsschlüssel und ihre Längen aus dem Hauptfenster und macht "
         "die Tabelle so breit wie der erste Schlüssel, dessen Ziffern in der gelben Zeile "
         "stehen.")},
    {"BitBtn3", i18n::trNoop("Holt den Codesatz, die Ziffernfolge aus „ENCODING“, und schreibt ihn "
                             "Zeile für Zeile unter "
                             "den ersten Schlüssel.")},
    {"BitBtn4",
     i18n::trNoop(
         "Füllt die Ziffernfolge auf ein Vielfaches von fünf auf (gelb): mit dem Code des Punktes "
         "und, fehlt dann eine Ziffer, der Ziffer der 1. Fehlstelle. Dann liest sie die Spalten in "
         "der Reihenfolge der Rangzahlen des ersten Schlüssels aus, jede von oben nach unten.")},
    {"BitBtn5",
     i18n::trNoop(
         "Schreibt den Text der ersten Transposition in die zweite Tabelle unter dem zweiten "
         "Schlüssel, erst neben, dann in die Dreiecksfelder (weinrot), und liest sie spaltenweise "
         "nach seinen Rangzahlen aus. Die Zufallszahl kommt als Kenngruppe hinein, als d-te Gruppe "
         "von hinten (d: sechste Ziffer des Datums, 0 zählt als 10).")},
    {"BitBtn6",
     i18n::trNoop("Zeigt den Text der ersten Transposition in Fünfer-Gruppen oder als Block.")},
    {"BitBtn7",
     i18n::trNoop(
         "Öffnet das Decodierfenster mit der fertigen Nachricht: die Gegenprobe entschlüsselt sie "
         "und vergleicht das Ergebnis mit dem bereinigten Text.")},

    // The cell boards
    {"TranspositionGrid",
     i18n::trNoop(
         "Die Tabelle: zuerst der Codesatz in Zeilen so breit wie der erste Schlüssel, nach dem "
         "Dreiecks-Spaltentausch die zweite Tabelle mit ihren Dreiecksfeldern.")},
    {"TranspositionColumnHeads",
     i18n::trNoop("Über jeder Spalte ihre Nummer, nach der Transposition ihre Rangzahl: in dieser "
                  "Reihenfolge werden die Spalten ausgelesen.")},
    {"TranspositionKeyRow",
     i18n::trNoop("Die Ziffern des Schlüssels, eine über jeder Spalte der Tabelle.")},
    {"TranspositionRowHeads", i18n::trNoop("Die Zeilennummern der Tabelle.")},

    // The keys
    {"Edit1", i18n::trNoop("Der erste Transpositionsschlüssel aus dem Hauptfenster.")},
    {"Edit2", i18n::trNoop("Der zweite Transpositionsschlüssel aus dem Hauptfenster.")},
    {"StaticText1 Label1",
     i18n::trNoop("Die Länge des ersten Transpositionsschlüssels: die Breite der "
                  "ersten Tabelle.")},
    {"StaticText2 Label2",
     i18n::trNoop("Die Länge des zweiten Transpositionsschlüssels: die Breite der "
                  "zweiten Tabelle.")},
    {"StaticText4 Edit3",
     i18n::trNoop(
         "Die Rangzahlen des zuletzt verwendeten Schlüssels, Spalte für Spalte: die kleinste "
         "Ziffer "
         "zuerst, 0 zählt als 10, gleiche Ziffern von links nach rechts. In dieser Reihenfolge "
         "werden die Spalten ausgelesen.")},
};

// The boards as a screen reader reads them. The key row and the column heads say
// what they show once a step has written keys and ranks into them.
void describeTables(TForm2& form) {
    form.TranspositionGrid->setTableReading(
        {.name = ui::tr("Transpositionstabelle"),
         .rowHeads = {{form.TranspositionRowHeads, 0}},
         .columnHeads = {{form.TranspositionKeyRow, 0}, {form.TranspositionColumnHeads, 0}}});
    // The ranks of the transposition are read under the key digit they rank.
    form.TranspositionColumnHeads->setTableReading(
        {.name = ui::tr("Spaltennummern, nach der Transposition Rangzahlen"),
         .columnHeads = {{form.TranspositionKeyRow, 0}}});
    form.TranspositionKeyRow->setTableReading({.name = ui::tr("Schlüsselzeile")});
    form.TranspositionRowHeads->setTableReading({.name = ui::tr("Zeilennummern der Tabelle")});
}

} // namespace

void TForm2::addExplanations() {
    ui::setToolTips(*this, ToolTips);
    describeTables(*this);
    ui::installHelp(*this, QStringLiteral(":/help/Unit2Help.html"));
}
