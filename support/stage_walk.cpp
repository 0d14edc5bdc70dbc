#include "stage_walk.h"

#include "main_window/Unit1.h"
#include "transposition_window/Unit2.h"

namespace support {

void runMainStages() {
    Form1->BitBtn2->click();
    Form1->BitBtn6->click();
    Form1->Button1->click();
    Form1->Button2->click();
}

void runTranspositionSteps(int lastStep) {
    Form1->BitBtn7->click();
    ui::BitButton* const steps[] = {Form2->BitBtn2, Form2->BitBtn3, Form2->BitBtn4, Form2->BitBtn5};
    for (int step = 2; step <= lastStep && step <= 5; ++step)
        steps[step - 2]->click();
}

void runEncryption() {
    runMainStages();
    runTranspositionSteps();
}

} // namespace support
