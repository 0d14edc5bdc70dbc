#include "frames.h"

#include "measure.h"
#include "session.h"
#include "stages.h"
#include "startup.h"

#include "blank_window/Unit4.h"
#include "decoding_window/Unit3.h"
#include "main_window/Unit1.h"
#include "transposition_window/Unit2.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace bench {

namespace {

constexpr double OneFrameMs = 16;

// A goal and its figures. The goal holds where the figure it is judged by, the
// median or the maximum, is within one frame.
struct FrameGoal {
    std::string name;
    std::vector<double> ms;
    bool byMaximum = false;
};

// One notch of Ctrl + wheel over the middle of the window, as the window system
// delivers it: to the native window.
void ctrlWheel(QWidget* window, int notches) {
    const QPointF at(window->width() / 2.0, window->height() / 2.0);
    QWheelEvent wheel(at, window->mapToGlobal(at), QPoint(),
                      QPoint(0, notches * QWheelEvent::DefaultDeltasPerStep), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(window->windowHandle(), &wheel);
}

// Every step from the design down to 50 %, up to 200 % and back to the design, each
// factor's first visit among them, on `repeats` fresh window sets.
std::vector<FrameGoal> zoomSteps(const char* name, QWidget* (*window)(), int repeats) {
    FrameGoal steps{std::string("zoom step, ") + name + ", every step 50-200 %", {}, true};
    FrameGoal firstVisits{
        std::string("zoom step, ") + name + ", first visit of a factor", {}, true};
    const int down = 5; // 90, 80, 75, 67, 50
    const int up = 10;  // 67 ... 200
    for (int i = 0; i < repeats; ++i) {
        Session session;
        QWidget* shown = window();
        showPainted(shown);
        const auto timed = [&](int notch, bool first) {
            const double ms = timeWithRepaint([&] { ctrlWheel(shown, notch); }).ms;
            steps.ms.push_back(ms);
            if (first)
                firstVisits.ms.push_back(ms);
        };
        for (int s = 0; s < down; ++s)
            timed(-1, true);
        for (int s = 0; s < up; ++s)
            timed(1, s >= down); // from 110 % on, a factor not seen before
        for (int s = 0; s < up - down; ++s)
            timed(-1, false);
    }
    return {steps, firstVisits};
}

std::vector<FrameGoal> measureInProcess(int repeats) {
    std::vector<FrameGoal> goals;
    const std::pair<const char*, QWidget* (*)()> windows[] = {
        {"Form1", []() -> QWidget* { return Form1; }},
        {"Form2", []() -> QWidget* { return Form2; }},
        {"Form3", []() -> QWidget* { return Form3; }},
        {"Form4", []() -> QWidget* { return Form4; }},
    };
    for (const auto& [name, window] : windows)
        for (FrameGoal& goal : zoomSteps(name, window, repeats))
            goals.push_back(std::move(goal));
    for (const Stage& stage : frameGoalStages())
        goals.push_back({stage.name, timeStage(stage, repeats)});
    return goals;
}

std::vector<FrameGoal> firstOpenings(int runs) {
    std::vector<FrameGoal> goals;
    for (const auto& [mode, name] : windowOpenings())
        goals.push_back({std::string("first opening, ") + name, firstOpeningTimes(mode, runs)});
    return goals;
}

void printGoal(const FrameGoal& goal) {
    if (goal.ms.empty()) {
        std::printf("  %-58s %s\n", goal.name.c_str(), "not measured");
        return;
    }
    const double medianMs = median(goal.ms);
    const double maximumMs = *std::max_element(goal.ms.begin(), goal.ms.end());
    const double judged = goal.byMaximum ? maximumMs : medianMs;
    std::printf("  %-58s %7.2f ms %7.2f ms %5zu  %s 16 ms (%s)\n", goal.name.c_str(), medianMs,
                maximumMs, goal.ms.size(), judged <= OneFrameMs ? "within" : "OVER",
                goal.byMaximum ? "max" : "median");
}

} // namespace

void reportFrameGoals(int repeats, int runs) {
    std::vector<FrameGoal> goals = measureInProcess(repeats);
    for (FrameGoal& goal : firstOpenings(runs))
        goals.push_back(std::move(goal));
    std::printf("\nFrame goals, each with its repaint (platform %s; zoom and pastes on %d fresh\n"
                "window sets, first openings in %d cold starts)\n",
                qPrintable(QGuiApplication::platformName()), repeats, runs);
    std::printf("  %-58s %10s %10s %5s\n", "", "median", "max", "n");
    for (const FrameGoal& goal : goals)
        printGoal(goal);
    std::fflush(stdout);
}

} // namespace bench
