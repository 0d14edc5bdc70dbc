// The demonstration's controls as every window has them: the check box "Vorführen",
// the button "Abspielen" with its speed, the presentation view's button (F11), each
// with its tooltip; the window's table of the stages it demonstrates; and between the
// engine's derivations and the player, the source that tells which values a stage
// wrote and where the window shows them.
#pragma once

#include "cipher/derivation.h"
#include "common/explanations.h"
#include "platform/controls/controls.h"
#include "platform/controls/form.h"
#include "platform/explain/demonstration.h"
#include "platform/explain/explain.h"
#include "platform/explain/presentation.h"

#include <QComboBox>
#include <QRect>
#include <vector>

namespace common {

// A stage button and the stage of the engine it runs.
struct DemonstratedStage {
    QAbstractButton* button;
    cipher::Stage stage;
};

// Where a window puts the controls: their parents, names and bounds.
struct DemonstrationPlaces {
    QWidget* parent;
    const char* modeName;
    QRect mode;
    const char* playName;
    QRect play;
    const char* speedName;
    QRect speed;
    QWidget* viewParent; // the presentation view's button
    const char* viewName;
    QRect view;
};

struct DemonstrationControls {
    ui::CheckBox*& mode;
    ui::BitButton*& play;
    QComboBox*& speed;
    ui::BitButton*& view;
    ui::PresentationView*& presentation; // made when the view first opens
};

// The window's explanation layer with its line, its practice mode's check box, and
// what the explanations know of its values.
struct ExplainedWindow {
    ui::ExplainLayer& layer;
    ui::Label& line;
    QCheckBox* practiceMode;
    WindowValues values;
};

// Builds the controls into `controls` and the window's player over the stages.
ui::Demonstration* attachDemonstration(ui::Form& window, const DemonstrationPlaces& places,
                                       const DemonstrationControls& controls,
                                       ExplainedWindow explained,
                                       std::vector<DemonstratedStage> stages);

} // namespace common
