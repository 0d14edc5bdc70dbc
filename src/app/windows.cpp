#include "windows.h"

#include "app/Unit3.h"
#include "app/Unit4.h"
#include "main_window/Unit1.h"
#include "transposition_window/Unit2.h"

void CreateWindows(ui::Application& application)
{
    application.CreateForm(Form1);
    application.CreateForm(Form2);
    application.CreateForm(Form3);
    application.CreateForm(Form4);
}
