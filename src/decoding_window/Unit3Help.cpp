// The decoding window's explanations: a tooltip for every step button,
// every cell board and the key material, and the help page behind F1.
#include "decoding_window/Unit3.h"

#include "common/checkerboard_cells.h"
#include "platform/controls/help.h"

namespace {

const ui::ToolTip ToolTips[] = {
    // The steps, in their order
    {"BitBtn2",
     i18n::trNoop(
         "Beginnt die Decodierung neu: teilt die empfangene Nachricht in Fünfergruppen und löst "
         "die "
         "Kenngruppe heraus, die d-te Gruppe von hinten (d ist die sechste Ziffer des Datums, 0 "
         "zählt als 10). Die übrigen Ziffern sind der Text, der decodiert wird. Nimmt das "
         "Schlüsselmaterial aus dem Hauptfenster, mit dem die weiteren Schritte arbeiten.")},
    {"BitBtn3",
     i18n::trNoop(
         "Leitet die Schlüssel ab wie das Hauptfenster, mit der Kenngruppe als Zufallszahl und "
         "Kennsatz, Datum und Agenten-Kennzahl aus dem Hauptfenster, und baut aus dem Keyword die "
         "VIC-Code-Tabelle; mit „Fehlstellen automatisch berechnen“ mit den Fehlstellen aus der "
         "letzten Blockzeile dieses Schlüssels.")},
    {"BitBtn4",
     i18n::trNoop(
         "Macht den Dreiecks-Spaltentausch rückgängig: schreibt den Text spaltenweise nach den "
         "Rangzahlen des zweiten Schlüssels in die Tabelle und liest erst die Felder außerhalb der "
         "Dreiecke, dann die Dreiecksfelder Zeile für Zeile.")},
    {"BitBtn5",
     i18n::trNoop(
         "Macht die Spalten-Transposition rückgängig: schreibt den Text spaltenweise nach den "
         "Rangzahlen des ersten Schlüssels in die Tabelle und liest sie Zeile für Zeile: die "
         "Codeziffern.")},
    {"BitBtn6",
     i18n::trNoop(
         "Liest die Codeziffern mit der VIC-Code-Tabelle zurück in Buchstaben, „.“ und „/“. Eine "
         "einzelne Zeilenziffer am Ende ist Füllung und fällt weg.")},
    {"BitBtn7",
     i18n::trNoop(
         "Zeigt den decodierten Text lesbar, „/“ als Leerzeichen. Nach „Gegenprobe: decodieren“ "
         "wird er mit dem bereinigten Text verglichen, der gesendet wurde.")},

    // The cell boards
    {"DecodeGrid",
     i18n::trNoop(
         "Die Tabelle des gerade rückgängig gemachten Tauschs: zuerst die zweite Tabelle mit ihren "
         "Dreiecksfeldern, dann die erste, so breit wie der erste Schlüssel.")},
    {"DecodeColumnHeads", i18n::trNoop("Die Spaltennummern der Tabelle.")},
    {"DecodeKeyRow",
     i18n::trNoop("Die Ziffern des Schlüssels der gezeigten Tabelle, eine über jeder Spalte.")},
    {"DecodeRankRow",
     i18n::trNoop(
         "Die Rangzahlen der Schlüsselziffern: in dieser Reihenfolge werden die Spalten gefüllt.")},
    {"DecodeRowHeads", i18n::trNoop("Die Zeilennummern der Tabelle.")},
    {"IndicatorCells",
     i18n::trNoop("Die Kenngruppe: die Zufallszahl des Absenders, aus der Nachricht gelöst.")},
    {"FirstKeyCells SecondKeyCells",
     i18n::trNoop(
         "Ein Transpositionsschlüssel, oben seine Ziffern, darunter ihre Rangzahlen (die kleinste "
         "Ziffer zuerst, 0 zählt als 10, gleiche Ziffern von links nach rechts).")},
    {"BoardDigitHeads", i18n::trNoop("Die Spaltenziffern der VIC-Code-Tabelle.")},
    {"CheckerboardCells",
     i18n::trNoop(
         "Die VIC-Code-Tabelle aus Keyword, Fehlstellen und Restalphabet des Hauptfensters: oben "
         "die einstelligen Codes, darunter die zwei Zeilen mit den Zeilenziffern der "
         "Fehlstellen.")},

    // The message and the key material
    {"Memo1",
     i18n::trNoop(
         "Die empfangene Nachricht: Gruppen zu fünf Ziffern, getrennt durch Leerzeichen oder "
         "Zeilenumbrüche.")},
    {"StaticText2 Label5 StaticText3 Label6 StaticText4 Label7 StaticText5 Label8",
     i18n::trNoop(
         "Aus dem Hauptfenster, wie „Kenngruppe herauslösen“ es las: Keyword, Fehlstellen und "
         "Restalphabet "
         "bestimmen die VIC-Code-Tabelle.")},
    {"StaticText6 Label9 StaticText7 Label10 StaticText8 Memo6",
     i18n::trNoop(
         "Aus dem Hauptfenster, wie „Kenngruppe herauslösen“ es las: Datum, Agenten-Kennzahl und "
         "Kennsatz "
         "bestimmen mit der Kenngruppe die Transpositionsschlüssel.")},
    {"StaticText9 Label2",
     i18n::trNoop("Die Länge des ersten Transpositionsschlüssels: die Breite der "
                  "ersten Tabelle.")},
    {"StaticText10 Label3",
     i18n::trNoop("Die Länge des zweiten Transpositionsschlüssels: die Breite der "
                  "zweiten Tabelle.")},
};

// A key's cells: its digits over their ranks, in two rows of 25.
ui::TableReading keyReading(const QString& name) {
    return {.name = name,
            .rowNames = {ui::tr("Ziffern 1 bis 25"), ui::tr("Rangzahlen 1 bis 25"),
                         ui::tr("Ziffern 26 bis 50"), ui::tr("Rangzahlen 26 bis 50")}};
}

// The boards as a screen reader reads them. The key and rank rows say what they
// show once a table is in the grid.
void describeTables(TForm3& form) {
    form.DecodeGrid->setTableReading({.name = ui::tr("Decodier-Tabelle"),
                                      .rowHeads = {{form.DecodeRowHeads, 0}},
                                      .columnHeads = {{form.DecodeKeyRow, 0},
                                                      {form.DecodeRankRow, 0},
                                                      {form.DecodeColumnHeads, 0}}});
    form.DecodeColumnHeads->setTableReading(
        {.name = ui::tr("Spaltennummern der Decodier-Tabelle")});
    form.DecodeKeyRow->setTableReading({.name = ui::tr("Schlüsselziffern der Decodier-Tabelle")});
    form.DecodeRankRow->setTableReading({.name = ui::tr("Rangzahlen der Decodier-Tabelle"),
                                         .columnHeads = {{form.DecodeKeyRow, 0}}});
    form.DecodeRowHeads->setTableReading({.name = ui::tr("Zeilennummern der Decodier-Tabelle")});
    form.IndicatorCells->setTableReading({.name = ui::tr("Kenngruppe")});
    form.FirstKeyCells->setTableReading(
        keyReading(ui::tr("erster Transpositionsschlüssel mit Rangzahlen")));
    form.SecondKeyCells->setTableReading(
        keyReading(ui::tr("zweiter Transpositionsschlüssel mit Rangzahlen")));
    common::describeCheckerboard(*form.BoardDigitHeads, *form.CheckerboardCells);
}

} // namespace

void TForm3::addExplanations() {
    ui::setToolTips(*this, ToolTips);
    describeTables(*this);
    ui::installHelp(*this, QStringLiteral(":/help/Unit3Help.html"));
}
