#include "Unit3.h"

TForm3* Form3 = nullptr;

TForm3::TForm3(const common::KeyMaterialProvider& mainWindow)
    : Form(QStringLiteral("Form3"), QStringLiteral("Form3"), {192, 124, 1142, 656})
    , mainWindow_(mainWindow) {}

void TForm3::StartCounterCheck(const std::string&) {
    show();
}
