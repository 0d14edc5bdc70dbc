/*
 * Creates the demonstration controls in a window and joins them to a player that steps through the
 * values a stage wrote. The player asks StageValues, which finds the stage of a button, takes the
 * computed lines from the window's explainer and keeps the places of the window that still show
 * the engine's result. The created widgets are handed back through the reference members of
 * `controls`, so they must be set before the player is built from them. The presentation view
 * comes later, at the first click on its button.
 */
#include "demonstration_controls.h"

#include "platform/application/application.h"
#include "platform/application/texts.h"
#include "platform/controls/ansi.h"
#include "platform/controls/help.h"
#include "platform/look/fonts.h"

#include <QKeySequence>
#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace common {

namespace {

// The values a stage wrote, line by line as the engine computed them, each with the
// places of the window that show it now.
class StageValues : public QObject, public ui::DemonstrationSource {
public:
    // The parent owns the object, which lets attachDemonstration pass it on by reference and keep
    // no pointer to it.
    StageValues(QObject* parent, std::vector<DemonstratedStage> stages, WindowValues values)
        : QObject(parent)
        , stages_(std::move(stages))
        , values_(std::move(values)) {}

    [[nodiscard]] bool demonstrates(const QAbstractButton* button) const override {
        return stageOf(button).has_value();
    }

    std::vector<ui::ShownLine> linesOf(const QAbstractButton* button) override;

private:
    // The first entry for a button wins. A button that is not in the list has no stage, which
    // makes `demonstrates` false and `linesOf` empty.
    [[nodiscard]] std::optional<cipher::Stage> stageOf(const QAbstractButton* button) const {
        for (const DemonstratedStage& stage : stages_)
            if (stage.button == button)
                return stage.stage;
        return std::nullopt;
    }

    std::vector<DemonstratedStage> stages_;
    WindowValues values_;
};

std::vector<ui::ShownLine> StageValues::linesOf(const QAbstractButton* button) {
    const auto stage = stageOf(button);
    // Two cases end in the same empty result: the button runs no known stage, or the window has no
    // explainer to offer at present. The explainer is asked for only in the second case.
    const auto explainer = stage ? values_.explainer() : std::nullopt;
    if (!explainer)
        return {};
    // Fetched anew on each call, as are the texts below, so that the answer fits what the window
    // holds now and not what it held when the source was made.
    const ValueTable table = values_.table();
    // A place shows the value when it holds the engine's result; each text is read once.
    std::map<const QWidget*, QString> texts;
    const auto shows = [&texts](const ui::Place& place, const QString& value) {
        // A cell holds one value, so its whole text has to match exactly, blanks included.
        if (place.isCell())
            return ui::fromAnsi(place.board->text(place.slot)) == value;
        // Many values can lie in one text, and reading it for each of them would repeat the same
        // work. The cache lives for this call only, so it cannot go stale.
        auto text = texts.find(place.text);
        if (text == texts.end())
            text = texts.emplace(place.text, ui::shownTextOf(place.text)).first;
        // A negative position stands for the whole text, as ValueTable::positionsIn reports it for
        // Unit::Whole; blanks around it are ignored. Otherwise just the characters of this value
        // are compared.
        return place.position < 0 ? text->second.trimmed() == value
                                  : text->second.mid(place.position, place.length) == value;
    };
    std::vector<ui::ShownLine> lines;
    for (const cipher::Line& line : explainer->linesAsComputed(*stage)) {
        // An empty line has no largest index: max_element would return end(), and `last` is
        // dereferenced below.
        if (line.values.empty())
            continue;
        // The values stand in the order of computing, which need not be the order of their
        // indices. Indices 4, 0, 2 give the largest 4, so 5 lists of places are requested and
        // `places[derivation.value.index]` stays in range for each value of the line.
        const auto last = std::max_element(
            line.values.begin(), line.values.end(),
            [](const auto& a, const auto& b) { return a.value.index < b.value.index; });
        const auto places = table.placesOf(line.quantity, last->value.index + 1);
        ui::ShownLine shown{QString::fromUtf8(line.rule), {}};
        for (const cipher::Derivation& derivation : line.values) {
            const QString result = QString::fromUtf8(derivation.result);
            ui::ShownValue value;
            // A place whose text differs from the result is passed over, for example when a later
            // input has replaced it. A value left without places is dropped, and so is a line left
            // without values.
            for (const ui::Place& place : places[derivation.value.index])
                if (shows(place, result))
                    value.places.push_back(place);
            if (!value.places.empty())
                shown.values.push_back(std::move(value));
        }
        if (!shown.values.empty())
            lines.push_back(std::move(shown));
    }
    return lines;
}

// "1 Wert in 2 s", "2 Werte/s", … for the speeds, slowest first.
QComboBox* speedList(QWidget* parent, const char* name, const QRect& geometry) {
    auto* speed = new QComboBox(parent);
    speed->setObjectName(QLatin1String(name));
    speed->setGeometry(geometry);
    speed->setFont(ui::windowFont());
    speed->setAccessibleName(ui::tr("Tempo beim Abspielen"));
    // Item i of the list belongs to entry i of StepMilliseconds, so the index of the chosen item
    // can serve as the index of the step. Sorting or filtering the items would break that match.
    for (const int milliseconds : ui::Demonstration::StepMilliseconds) {
        // Whole-number division: 500 ms gives 1000 / 500 = 2, shown as "2 Werte/s". A step above
        // 1000 ms gives 0 and takes the fixed text, which is right for 2000 ms only. No step may
        // be 0.
        const int perSecond = 1000 / milliseconds;
        speed->addItem(perSecond == 0 ? ui::tr("1 Wert in 2 s")
                                      : ui::trn("%1 Wert/s", "%1 Werte/s",
                                                static_cast<unsigned long>(perSecond))
                                            .arg(perSecond));
    }
    return speed;
}

} // namespace

ui::Demonstration* attachDemonstration(ui::Form& window, const DemonstrationPlaces& places,
                                       const DemonstrationControls& controls,
                                       ExplainedWindow explained,
                                       std::vector<DemonstratedStage> stages) {
    using namespace ui;
    // `controls` is const, but its members are references to pointers, so these assignments set
    // the pointers of the caller.
    controls.mode = new CheckBox(places.parent, places.modeName, places.mode,
                                 ui::trc("Schaltfläche", "&Vorführen"));
    controls.play = new BitButton(places.parent, places.playName, places.play, ButtonKind::Custom,
                                  ui::tr("Abspielen"));
    controls.speed = speedList(places.parent, places.speedName, places.speed);
    controls.view = new BitButton(places.viewParent, places.viewName, places.view,
                                  ButtonKind::Custom, ui::tr("Präsentationsansicht"));
    // No access keys: every letter of the two is another control's in one of the
    // windows; F11 opens the view, Tab reaches both.
    controls.view->setShortcut(QKeySequence(Qt::Key_F11));

    const std::array<ToolTip, 4> toolTips{{
        {places.modeName,
         i18n::trNoop(
             "Vorführen: ein Schritt rechnet wie sonst, zeigt seine Werte dann aber einzeln "
             "in der Reihenfolge, in der er sie berechnet, jeden mit seinen Operanden "
             "(magenta umrandet) und seiner Herleitung in der Erklärungszeile. Leertaste oder "
             "→: nächster Wert, ←: zurück, Eingabe: alle, Esc: Ende. Gilt in allen drei "
             "Fenstern und schließt den Übungsmodus aus.")},
        {places.playName,
         i18n::trNoop(
             "Spielt die Vorführung von selbst ab, im gewählten Tempo. Jede Taste hält an, "
             "ebenso der Beginn der nächsten Zeile, die die Erklärungszeile dann nennt.")},
        {places.speedName,
         i18n::trNoop("Das Tempo beim Abspielen: von einem Wert in 2 Sekunden bis "
                      "zu zehn Werten in der Sekunde.")},
        {places.viewName,
         i18n::trNoop(
             "Präsentationsansicht (F11): die Tafel des aktuellen Schritts und die "
             "Erklärungszeile füllen den Bildschirm, daneben die Tafeln mit den Operanden des "
             "gezeigten Werts. Esc oder F11 führt zurück.")},
    }};
    setToolTips(window, toolTips);

    // `explained.values` is moved from here and must not be read afterwards. Its `layer` and
    // `line` are references and remain usable below.
    auto* source = new StageValues(&window, std::move(stages), std::move(explained.values));
    auto* demonstration = new Demonstration(
        window, explained.layer, *source,
        {controls.mode, controls.play, controls.speed, explained.practiceMode, {controls.view}});
    // The captures bind to the layer, the label and the caller's view pointer themselves, not to
    // the parameters `explained` and `controls`, which are gone when a click arrives. Those three
    // and the window therefore have to outlive the player, whose destruction ends the connection.
    QObject::connect(controls.view, &QAbstractButton::clicked, demonstration,
                     [&window, &layer = explained.layer, &line = explained.line, demonstration,
                      &view = controls.presentation] {
                         guarded([&] {
                             // The caller's pointer has to start as null, or no view is made. The
                             // assignment goes through the captured reference, so the next click
                             // finds the same view and enters it again.
                             if (view == nullptr)
                                 view = new PresentationView(window, layer, line, *demonstration);
                             view->enter();
                         });
                     });
    return demonstration;
}

} // namespace common
