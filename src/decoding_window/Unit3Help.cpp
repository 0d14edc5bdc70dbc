// The decoding window's explanations: a German tooltip for every step button,
// every cell board and the key material, and the help page behind F1.
#include "decoding_window/Unit3.h"

#include "common/checkerboard_cells.h"
#include "platform/controls/help.h"

namespace {

const ui::ToolTip ToolTips[] = {
    // The steps, in their order
    {"BitBtn2",
     "Beginnt die Decodierung neu: teilt die empfangene Nachricht in Fünfergruppen und löst die "
     "Kenngruppe heraus, die d-te Gruppe von hinten (d ist die sechste Ziffer des Datums, 0 "
     "zählt als 10). Die übrigen Ziffern sind der Text, der decodiert wird. Nimmt das "
     "Schlüsselmaterial aus dem Hauptfenster, mit dem die weiteren Schritte arbeiten."},
    {"BitBtn3",
     "Leitet die Schlüssel ab wie das Hauptfenster, mit der Kenngruppe als Zufallszahl und "
     "Kennsatz, Datum und Agenten-Kennzahl aus dem Hauptfenster, und baut aus dem Keyword die "
     "VIC-Code-Tabelle; mit „Fehlstellen automatisch berechnen“ mit den Fehlstellen aus der "
     "letzten Blockzeile dieses Schlüssels."},
    {"BitBtn4",
     "Macht den Dreiecks-Spaltentausch rückgängig: schreibt den Text spaltenweise nach den "
     "Rangzahlen des zweiten Schlüssels in die Tabelle und liest erst die Felder außerhalb der "
     "Dreiecke, dann die Dreiecksfelder Zeile für Zeile."},
    {"BitBtn5",
     "Macht die Spalten-Transposition rückgängig: schreibt den Text spaltenweise nach den "
     "Rangzahlen des ersten Schlüssels in die Tabelle und liest sie Zeile für Zeile: die "
     "Codeziffern."},
    {"BitBtn6",
     "Liest die Codeziffern mit der VIC-Code-Tabelle zurück in Buchstaben, „.“ und „/“. Eine "
     "einzelne Zeilenziffer am Ende ist Füllung und fällt weg."},
    {"BitBtn7",
     "Zeigt den decodierten Text lesbar, „/“ als Leerzeichen. Nach „Gegenprobe: decodieren“ "
     "wird er mit dem bereinigten Text verglichen, der gesendet wurde."},

    // The cell boards
    {"DecodeGrid",
     "Die Tabelle des gerade rückgängig gemachten Tauschs: zuerst die zweite Tabelle mit ihren "
     "Dreiecksfeldern, dann die erste, so breit wie der erste Schlüssel."},
    {"DecodeColumnHeads", "Die Spaltennummern der Tabelle."},
    {"DecodeKeyRow", "Die Ziffern des Schlüssels der gezeigten Tabelle, eine über jeder Spalte."},
    {"DecodeRankRow",
     "Die Rangzahlen der Schlüsselziffern: in dieser Reihenfolge werden die Spalten gefüllt."},
    {"DecodeRowHeads", "Die Zeilennummern der Tabelle."},
    {"IndicatorCells", "Die Kenngruppe: die Zufallszahl des Absenders, aus der Nachricht gelöst."},
    {"FirstKeyCells SecondKeyCells",
     "Ein Transpositionsschlüssel, oben seine Ziffern, darunter ihre Rangzahlen (die kleinste "
     "Ziffer zuerst, 0 zählt als 10, gleiche Ziffern von links nach rechts)."},
    {"BoardDigitHeads", "Die Spaltenziffern der VIC-Code-Tabelle."},
    {"CheckerboardCells",
     "Die VIC-Code-Tabelle aus Keyword, Fehlstellen und Restalphabet des Hauptfensters: oben "
     "die einstelligen Codes, darunter die zwei Zeilen mit den Zeilenziffern der Fehlstellen."},

    // The message and the key material
    {"Memo1", "Die empfangene Nachricht: Gruppen zu fünf Ziffern, getrennt durch Leerzeichen oder "
              "Zeilenumbrüche."},
    {"StaticText2 Label5 StaticText3 Label6 StaticText4 Label7 StaticText5 Label8",
     "Aus dem Hauptfenster, wie „Kenngruppe herauslösen“ es las: Keyword, Fehlstellen und "
     "Restalphabet "
     "bestimmen die VIC-Code-Tabelle."},
    {"StaticText6 Label9 StaticText7 Label10 StaticText8 Memo6",
     "Aus dem Hauptfenster, wie „Kenngruppe herauslösen“ es las: Datum, Agenten-Kennzahl und "
     "Kennsatz "
     "bestimmen mit der Kenngruppe die Transpositionsschlüssel."},
    {"StaticText9 Label2", "Die Länge des ersten Transpositionsschlüssels: die Breite der "
                           "ersten Tabelle."},
    {"StaticText10 Label3", "Die Länge des zweiten Transpositionsschlüssels: die Breite der "
                            "zweiten Tabelle."},
};

// A key's cells: its digits over their ranks, in two rows of 25.
ui::TableReading keyReading(const QString& name) {
    return {.name = name,
            .rowNames = {QStringLiteral("Ziffern 1 bis 25"), QStringLiteral("Rangzahlen 1 bis 25"),
                         QStringLiteral("Ziffern 26 bis 50"),
                         QStringLiteral("Rangzahlen 26 bis 50")}};
}

// The boards as a screen reader reads them. The key and rank rows say what they
// show once a table is in the grid.
void describeTables(TForm3& form) {
    form.DecodeGrid->setTableReading({.name = QStringLiteral("Decodier-Tabelle"),
                                      .rowHeads = {{form.DecodeRowHeads, 0}},
                                      .columnHeads = {{form.DecodeKeyRow, 0},
                                                      {form.DecodeRankRow, 0},
                                                      {form.DecodeColumnHeads, 0}}});
    form.DecodeColumnHeads->setTableReading(
        {.name = QStringLiteral("Spaltennummern der Decodier-Tabelle")});
    form.DecodeKeyRow->setTableReading(
        {.name = QStringLiteral("Schlüsselziffern der Decodier-Tabelle")});
    form.DecodeRankRow->setTableReading({.name = QStringLiteral("Rangzahlen der Decodier-Tabelle"),
                                         .columnHeads = {{form.DecodeKeyRow, 0}}});
    form.DecodeRowHeads->setTableReading(
        {.name = QStringLiteral("Zeilennummern der Decodier-Tabelle")});
    form.IndicatorCells->setTableReading({.name = QStringLiteral("Kenngruppe")});
    form.FirstKeyCells->setTableReading(
        keyReading(QStringLiteral("erster Transpositionsschlüssel mit Rangzahlen")));
    form.SecondKeyCells->setTableReading(
        keyReading(QStringLiteral("zweiter Transpositionsschlüssel mit Rangzahlen")));
    common::describeCheckerboard(*form.BoardDigitHeads, *form.CheckerboardCells);
}

} // namespace

void TForm3::addExplanations() {
    ui::setToolTips(*this, ToolTips);
    describeTables(*this);
    ui::installHelp(*this, QStringLiteral(":/help/Unit3Help.html"));
}
