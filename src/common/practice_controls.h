// Practice mode's controls as every window has them: the check box "Übungsmodus:
// selbst rechnen", the buttons "Prüfen" and "Lösung zeigen" and the caption of
// what the check found, each with its tooltip, and the layer they work.
#pragma once

#include "platform/controls/controls.h"
#include "platform/controls/form.h"
#include "platform/practice/practice.h"

#include <QRect>

namespace common {

struct PracticeControls {
    ui::CheckBox*& mode;
    ui::BitButton*& check;
    ui::BitButton*& solve;
    ui::Label*& result;
};

// Where a window puts them: their parent, their names and bounds.
struct PracticePlaces {
    QWidget* parent;
    const char* modeName;
    QRect mode;
    const char* checkName;
    QRect check;
    const char* solveName;
    QRect solve;
    const char* resultName;
    QRect result;
};

// Builds the controls into `controls` and the window's layer over its boards.
[[nodiscard]] ui::PracticeLayer* attachPractice(ui::Form& window, const PracticePlaces& places,
                                                const PracticeControls& controls);

} // namespace common
