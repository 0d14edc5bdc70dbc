// The screen of the offscreen platform, on which tests, the benchmark and the
// screenshot tool run without a display. Its own screen is 800 x 800 pixels,
// smaller than the main window's design.
#pragma once

#include <QSize>

namespace ui {

// Gives the offscreen platform one screen of that size at 96 dots per inch, when
// QT_QPA_PLATFORM is unset or plain "offscreen". Call before the QApplication exists.
void useOffscreenScreen(QSize size);

// Takes "--screen WIDTHxHEIGHT" out of the arguments. Returns the size it names,
// `fallback` without the option, or an invalid size for a value that is no size.
[[nodiscard]] QSize takeScreenOption(int& argc, char** argv, QSize fallback);

} // namespace ui
