// Stage timings: each stage's handler together with the repaint it causes, on
// fresh windows that have been brought to the state before the stage.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Stage {
    std::string name;
    // Brings the fresh, shown windows to the state before the stage; not timed.
    std::function<void()> prepare;
    // The timed part; the repaint it causes is timed with it.
    std::function<void()> run;
    // When set, the time the stage must stay within; the table says whether it did.
    double budgetMs = 0;
};

// The stages measured, in the order printed.
[[nodiscard]] std::vector<Stage> stageTable();

// The stages that the table of frame goals holds: the worst pastes and a demonstration's
// step, also in the presentation view.
[[nodiscard]] std::vector<Stage> frameGoalStages();

// The stage's time with its repaint, once on each of `repeats` fresh window sets.
[[nodiscard]] std::vector<double> timeStage(const Stage& stage, int repeats);

// Times every stage whose name contains `matching` `repeats` times and prints the table.
void reportStages(int repeats, const std::string& matching = {});

} // namespace bench
