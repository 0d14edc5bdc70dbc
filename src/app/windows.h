// The program's window set, created in order: the main window first.
#pragma once

#include "platform/application.h"

// The application's title, also the caption of the standard error box.
inline constexpr const char* ApplicationTitle = "VIC-Code";

// Creates Form1, Form2, Form3 and Form4, in that order.
void CreateWindows(ui::Application& application);
