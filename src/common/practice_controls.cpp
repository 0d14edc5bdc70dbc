#include "practice_controls.h"

#include "platform/application/texts.h"
#include "platform/controls/help.h"
#include "runtime/translate.h"

#include <array>

namespace common {

ui::PracticeLayer* attachPractice(ui::Form& window, const PracticePlaces& places,
                                  const PracticeControls& controls) {
    using namespace ui;
    // The access keys leave those of the menu bar (D, B, A, H), of "&Wiederholen" and
    // "S&chließen" and of every window's stage buttons free.
    controls.mode = new CheckBox(places.parent, places.modeName, places.mode,
                                 ui::tr("Übungs&modus: selbst rechnen"));
    controls.check = new BitButton(places.parent, places.checkName, places.check,
                                   ButtonKind::Custom, ui::trc("Schaltfläche", "&Prüfen"));
    controls.solve = new BitButton(places.parent, places.solveName, places.solve,
                                   ButtonKind::Custom, ui::tr("&Lösung zeigen"));
    controls.result =
        new Label(places.parent, places.resultName, places.result, {}, {.color = clNavy});
    controls.result->setWordWrap(true);
    controls.result->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    const std::array<ToolTip, 4> toolTips{{
        {places.modeName,
         i18n::trNoop("Übungsmodus: jeder Schritt rechnet wie sonst, zeigt seine Ergebnisse aber "
                      "als leere, hellorange Felder (in einer Tabelle orange umrandet), die Sie "
                      "selbst ausrechnen und eintippen. Gilt in allen drei Fenstern.")},
        {places.checkName,
         i18n::trNoop("Vergleicht jedes ausgefüllte Feld mit dem berechneten Wert: grün mit Haken "
                      "ist richtig, rot mit Kreuz falsch, leere Felder bleiben leer. In einem "
                      "Text wird die erste falsche Stelle markiert. Tasten: Strg+Eingabe in jedem "
                      "Feld des Fensters, Alt+P.")},
        {places.solveName,
         i18n::trNoop("Zeigt in jedem Feld, das noch nicht richtig ist, den berechneten Wert "
                      "(grau) und beendet die Übung. Tasten: Strg+Umschalt+Eingabe in jedem Feld "
                      "des Fensters, Alt+L.")},
        {places.resultName, i18n::trNoop("Was die letzte Prüfung gefunden hat.")},
    }};
    setToolTips(window, toolTips);
    return new PracticeLayer(window,
                             {controls.mode, controls.check, controls.solve, controls.result});
}

} // namespace common
