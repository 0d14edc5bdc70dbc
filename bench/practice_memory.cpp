#include "practice_memory.h"

#include "measure.h"

#include "main_window/Unit1.h"
#include "support/stage_walk.h"
#include "support/window_harness.h"
#include "transposition_window/Unit2.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <algorithm>
#include <cstdio>
#include <initializer_list>

namespace bench {

namespace {

constexpr int FewCycles = 100;

// A stage as an exercise, checked and solved as a learner in a hurry does it.
void exercise(QAbstractButton* stage, QAbstractButton* check, QAbstractButton* solve) {
    if (stage != nullptr)
        stage->click();
    check->click();
    solve->click();
}

// One exercise as a learner works it with practice mode on: an example opened,
// every stage of the main window and of the transposition window as an exercise,
// each checked and solved.
void practiceCycle() {
    Form1->OpenExample(QStringLiteral(":/examples/kurze-nachricht.vic"));
    for (QAbstractButton* stage : std::initializer_list<QAbstractButton*>{
             Form1->BitBtn2, Form1->BitBtn6, Form1->Button1, Form1->Button2})
        exercise(stage, Form1->BitBtn10, Form1->BitBtn11);
    Form1->BitBtn7->click();
    for (QAbstractButton* stage : std::initializer_list<QAbstractButton*>{
             Form2->BitBtn2, Form2->BitBtn3, Form2->BitBtn4, Form2->BitBtn5})
        exercise(stage, Form2->BitBtn8, Form2->BitBtn9);
    // What the cycle let go of with deleteLater() goes, as the event loop would let it.
    QApplication::processEvents();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

struct Reading {
    int cycles = 0;
    long residentKiB = 0;
    qsizetype widgets = 0;
};

Reading readingAfter(int cycles) {
    return {cycles, residentKiB(), QApplication::allWidgets().size()};
}

void print(const Reading& r) {
    std::printf("  after %6d cycles: %8.1f MiB resident, %5lld widgets\n", r.cycles,
                static_cast<double>(r.residentKiB) / 1024.0, static_cast<long long>(r.widgets));
}

} // namespace

void reportPracticeMemory(int cycles) {
    std::printf("\nPractice mode over many exercises: the example \"kurze-nachricht.vic\", every "
                "stage of the\nmain and the transposition window as an exercise, checked and "
                "solved; one set of windows\n");
    const support::WindowHarness windows;
    Form1->show();
    flushRepaint();
    Form1->CheckBox2->setChecked(true);
    QElapsedTimer timer;
    timer.start();
    const int few = std::min(FewCycles, cycles);
    Reading first;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        practiceCycle();
        if (cycle == few) {
            first = readingAfter(cycle);
            print(first);
        }
    }
    if (cycles <= few)
        return;
    const Reading last = readingAfter(cycles);
    print(last);
    std::printf("  kept per cycle after the first %d: %.2f KiB; %.1f ms a cycle\n", few,
                static_cast<double>(last.residentKiB - first.residentKiB) / (cycles - few),
                static_cast<double>(timer.elapsed()) / cycles);
    Form1->CheckBox2->setChecked(false);
}

} // namespace bench
