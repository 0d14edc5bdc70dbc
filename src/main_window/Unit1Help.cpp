// The main window's explanations: a tooltip for every stage button, every
// cell board and the key material, the boards as tables for a screen reader, and
// the help page behind F1.
#include "main_window/Unit1.h"

#include "common/checkerboard_cells.h"
#include "platform/application/texts.h"
#include "platform/controls/help.h"

namespace {

const ui::ToolTip ToolTips[] = {
    // The stages, in their order
    {"BitBtn2",
     i18n::trNoop(
         "Bereinigt den Text der Eingabeseite auf das Alphabet der Chiffre: Großbuchstaben, "
         "„/“ für Leerzeichen und Zeilenumbrüche, Ziffern als Zahlwörter, Umlaute und „ß“ als zwei "
         "Buchstaben. Das Ergebnis steht danach Zeichen für Zeichen auf der Texttafel rechts.")},
    {"BitBtn6",
     i18n::trNoop(
         "Leitet die Schlüssel ab: Zufallszahl minus Datum, Kettenaddition auf zehn Stellen, die "
         "Rangzahlen beider Hälften des Kennsatzes, die Rangzahlen der ersten Hälfte plus die "
         "erweiterte Differenz, die Ersetzung durch die zweite Hälfte und der Block aus 50 "
         "Ziffern. Längen und Transpositionsschlüssel stehen auf der Ausgabeseite; F1 erklärt "
         "jede Rechnung.")},
    {"Button1",
     i18n::trNoop(
         "Baut aus Keyword, Fehlstellen und Arbeitsrichtung die VIC-Code-Tabelle: die ersten acht "
         "verschiedenen Buchstaben des Keywords in die obere Zeile um die zwei Fehlstellen, das "
         "Restalphabet mit „.“ und „/“ in die zwei Zeilen darunter.")},
    {"Button2",
     i18n::trNoop(
         "Ersetzt jedes Zeichen der Texttafel durch seinen Code aus der VIC-Code-Tabelle: "
         "Buchstaben "
         "der oberen Zeile durch ihre Spaltenziffer (weinrot), alle übrigen durch die Ziffer ihrer "
         "Fehlstelle und ihre Spaltenziffer (grün). Die Ziffernfolge erscheint unter „Eingabetext "
         "codiert“.")},
    {"BitBtn7",
     i18n::trNoop("Öffnet das Fenster „Transpositions-Tabellen“, in dem die Ziffernfolge zweimal "
                  "transponiert und zur fertigen Nachricht wird.")},
    {"BitBtn4",
     i18n::trNoop("Zeigt den bereinigten Text auf der Eingabeseite in Fünfer-Gruppen oder wieder "
                  "am Stück.")},
    {"BitBtn8",
     i18n::trNoop("Zeigt die Ziffernfolge unter „Eingabetext codiert“ in Fünfer-Gruppen oder "
                  "wieder am Stück.")},
    {"BitBtn9",
     i18n::trNoop("Öffnet das Fenster „DER VIC-Code - Decoding“, das eine empfangene Nachricht "
                  "mit dem Keyword, dem Kennsatz, dem Datum und der Agenten-Kennzahl dieses "
                  "Fensters Schritt für Schritt entschlüsselt.")},

    // The classroom strip
    {"BitBtn13",
     i18n::trNoop("Öffnet eine Übungsdatei (.vic): das Schlüsselmaterial, den Text und, für eine "
                  "Decodier-Aufgabe, die empfangene Nachricht. Das Fenster beginnt dann wie nach "
                  "„Wiederholen“ (Strg+O).")},
    {"BitBtn12",
     i18n::trNoop("Speichert Schlüsselmaterial und Text, wie sie jetzt eingestellt sind, als "
                  "Übungsdatei (.vic), mit Titel und Aufgabe für die Lernenden (Strg+S).")},
    {"BitBtn14",
     i18n::trNoop("Druckt ein Aufgabenblatt (Schlüsselmaterial und leere Tabellen zum Rechnen "
                  "von Hand) oder ein Lösungsblatt (jeder Wert der Rechnung) (Strg+P).")},
    {"BitBtn15", i18n::trNoop("Speichert das Aufgaben- oder das Lösungsblatt als PDF-Datei.")},
    {"ComboBox4",
     i18n::trNoop("Lädt ein eingebautes Beispiel wie eine geöffnete Übungsdatei, etwa das "
                  "Lehrbuchbeispiel der Schlüsselableitung.")},

    // The cell boards
    {"TextBoard",
     i18n::trNoop(
         "Die Texttafel: je Zelle ein Zeichen des bereinigten Textes, „?“ nach dem Ende; codiert "
         "werden die ersten 625 Zeichen. Nach „ENCODING“ steht in jeder Zelle der Code ihres "
         "Zeichens, und der Hinweis der Zelle nennt das Zeichen („T → 1“).")},
    {"TextBoardRowLabels", i18n::trNoop("Die Zeilennummern der Texttafel.")},
    {"TextBoardColumnHeads", i18n::trNoop("Die Spaltennummern der Texttafel.")},
    {"BoardDigitHeads",
     i18n::trNoop(
         "Die Spaltenziffern der VIC-Code-Tabelle: die Ziffer über einem Zeichen ist sein Code "
         "oder dessen zweite Stelle.")},
    {"CheckerboardCells",
     i18n::trNoop(
         "Die VIC-Code-Tabelle aus „Keyword anwenden“: oben die ersten acht verschiedenen "
         "Buchstaben "
         "des Keywords um die zwei Fehlstellen, darunter zwei Zeilen mit dem Restalphabet, „.“ und "
         "„/“, vorn die Ziffer der Fehlstelle, mit der ihre Codes beginnen (A → 80).")},
    {"RandomDigitCells", i18n::trNoop("Die fünfstellige Zufallszahl, eine Ziffer je Zelle.")},
    {"DateDigitCells",
     i18n::trNoop("Das sechsstellige Datum, eine Ziffer je Zelle; die ersten fünf werden von der "
                  "Zufallszahl abgezogen, die sechste bestimmt den Platz der Kenngruppe.")},
    {"DifferenceDigitCells",
     i18n::trNoop(
         "Zufallszahl minus Datum, Ziffer für Ziffer ohne Übertrag (modulo 10): 3 − 4 wird "
         "13 − 4 = 9. Darunter die Kettenaddition auf zehn Stellen.")},
    {"KeyHeadCells",
     i18n::trNoop("Die Spaltenziffern 1 bis 9 und 0 über beiden Hälften des Schlüsselrasters.")},
    {"KeyWorkCells",
     i18n::trNoop(
         "Das Schlüsselraster: die ersten zwanzig Buchstaben des Kennsatzes in zwei Hälften mit "
         "ihren Rangzahlen, links die erweiterte Differenz, rechts die Ziffern 1 bis 0; darunter "
         "die Rangzahlen der ersten Hälfte plus die erweiterte Differenz, deren Ersetzung durch "
         "die "
         "Rangzahlen der zweiten Hälfte und die Rangzahlen der Ersetzung.")},
    {"KeyBlockCells",
     i18n::trNoop(
         "Oben die Rangzahlen der Ersetzung, darunter 50 Ziffern, durch Kettenaddition aus der "
         "Ersetzung gewonnen. Der Block wird spaltenweise in der Reihenfolge der Rangzahlen "
         "ausgelesen (0 zählt als 10).")},

    // The key material and the keys derived from it
    {"StaticText4 ComboBox1",
     i18n::trNoop(
         "Das Keyword der VIC-Code-Tabelle: Großbuchstaben A bis Z, mindestens acht verschiedene. "
         "Kleinbuchstaben werden groß; ein getipptes J und andere Zeichen nimmt das Feld nicht "
         "an.")},
    {"StaticText11 ComboBox2",
     i18n::trNoop(
         "Die fünfstellige Zufallszahl: von ihr wird das Datum abgezogen, und sie steht als "
         "Kenngruppe in der fertigen Nachricht.")},
    {"ComboBox3",
     i18n::trNoop(
         "Der Kennsatz: nur seine Buchstaben zählen, er braucht mindestens zwanzig. Die ersten "
         "zwanzig liefern die Rangzahlen beider Hälften des Schlüsselrasters.")},
    {"StaticText14 Label7 Edit7 Edit8 Edit9",
     i18n::trNoop(
         "Das sechsstellige Datum: Einerziffer des Tages, Einerziffer des Monats, die Jahreszahl "
         "(14.08.1957 ergibt 481957). Die ersten fünf Ziffern werden von der Zufallszahl "
         "abgezogen.")},
    {"StaticText16 Edit5",
     i18n::trNoop(
         "Die Agenten-Kennzahl; plus die vorletzte und die letzte Ziffer des Blocks ergibt sie die "
         "zwei Transpositionslängen, gewöhnliche Summen ohne modulo 10.")},
    {"StaticText5 Edit2 StaticText8 Edit3",
     i18n::trNoop("Die zwei Fehlstellen: die Spalten der oberen Tabellenzeile, die frei bleiben. "
                  "Ihre Ziffern "
                  "beginnen die zweistelligen Codes.")},
    {"CheckBox1",
     i18n::trNoop(
         "Nimmt die zwei Fehlstellen aus dem Schlüssel jeder Nachricht: die letzte Zeile des "
         "50-stelligen Blocks bekommt Rangzahlen (kleinste Ziffer zuerst, 0 zählt als 10), der "
         "Rang "
         "ihrer 9. Ziffer ist die 1., der ihrer 10. Ziffer die 2. Fehlstelle (Rang 10 als 0). Das "
         "Fenster „Berechnung der Fehlstellen“ zeigt die Rechnung.")},
    {"StaticText22 Label3",
     i18n::trNoop("Die Agentenkennzahl, wie die Schlüsselableitung sie verwendet.")},
    {"StaticText23 Label4",
     i18n::trNoop("Die erste Transpositionslänge: Agentenkennzahl plus vorletzte "
                  "Ziffer des Blocks, eine gewöhnliche Summe (17 + 3 = 20).")},
    {"StaticText24 Label5",
     i18n::trNoop("Die zweite Transpositionslänge: Agentenkennzahl plus letzte Ziffer "
                  "des Blocks, eine gewöhnliche Summe (17 + 5 = 22).")},
    {"StaticText25 Memo2",
     i18n::trNoop(
         "Der Block spaltenweise ausgelesen, die Spalten in der Reihenfolge der Rangzahlen über "
         "ihnen (0 zählt als 10).")},
    {"StaticText26 Label6",
     i18n::trNoop(
         "Der erste Transpositionsschlüssel: so viele Ziffern vom Anfang der ausgelesenen Folge, "
         "wie die erste Länge angibt.")},
    {"StaticText27 Label8", i18n::trNoop("Der zweite Transpositionsschlüssel: die folgenden "
                                         "Ziffern, so viele, wie die zweite Länge "
                                         "angibt.")},
};

// "Spalte 1" to "Spalte 10" of one half of the key grid.
QStringList halfColumns(const QString& half) {
    QStringList columns;
    for (int c = 1; c <= 10; ++c)
        columns << ui::tr("%1, Spalte %2").arg(half).arg(c);
    return columns;
}

// The boards as a screen reader reads them: named by what they show, with their heads.
void describeTables(TForm1& form) {
    form.TextBoard->setTableReading({.name = ui::tr("Texttafel"),
                                     .rowHeads = {{form.TextBoardRowLabels, 0}},
                                     .columnHeads = {{form.TextBoardColumnHeads, 0}}});
    form.TextBoardRowLabels->setTableReading({.name = ui::tr("Zeilennummern der Texttafel")});
    form.TextBoardColumnHeads->setTableReading({.name = ui::tr("Spaltennummern der Texttafel")});
    common::describeCheckerboard(*form.BoardDigitHeads, *form.CheckerboardCells);
    form.DateDigitCells->setTableReading({.name = ui::tr("Ziffern des Datums")});
    form.RandomDigitCells->setTableReading({.name = ui::tr("Ziffern der Zufallszahl")});
    form.DifferenceDigitCells->setTableReading(
        {.name = ui::tr("Zufallszahl minus Datum, Ziffer für Ziffer")});
    form.KeyHeadCells->setTableReading({.name = ui::tr("Spaltenziffern des Schlüsselrasters")});
    form.KeyWorkCells->setTableReading(
        {.name = ui::tr("Schlüsselraster"),
         .rowNames = {ui::tr("Kennsatz, Buchstaben 1 bis 20"),
                      ui::tr("Rangzahlen der beiden Hälften"),
                      ui::tr("erweiterte Differenz, rechts die Ziffern 1 bis 0"),
                      ui::tr("Summe aus Rangzahlen und erweiterter Differenz"),
                      ui::tr("Ersetzung durch die zweite Hälfte"),
                      ui::tr("Rangzahlen der Ersetzung")},
         .columnNames = halfColumns(ui::tr("erste Hälfte"))
                        << ui::tr("Trennspalte") << halfColumns(ui::tr("zweite Hälfte")),
         .columnHeads = {{form.KeyHeadCells, 0}}});
    QStringList blockRows{ui::tr("Rangzahlen der Ersetzung")};
    for (int row = 1; row <= 5; ++row)
        blockRows << ui::tr("Block, Zeile %1").arg(row);
    form.KeyBlockCells->setTableReading(
        {.name = ui::tr("Block aus 50 Ziffern"), .rowNames = blockRows});
}

} // namespace

void TForm1::addExplanations() {
    ui::setToolTips(*this, ToolTips);
    describeTables(*this);
    ui::installHelp(*this, QStringLiteral(":/help/Unit1Help.html"));
}
