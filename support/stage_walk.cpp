#include "stage_walk.h"

#include "decoding_window/Unit3.h"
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

void runDecodingSteps() {
    for (ui::BitButton* step : {Form3->BitBtn2, Form3->BitBtn3, Form3->BitBtn4, Form3->BitBtn5,
                                Form3->BitBtn6, Form3->BitBtn7})
        step->click();
}

void runCounterCheck() {
    Form2->BitBtn7->click();
    runDecodingSteps();
}

} // namespace support
