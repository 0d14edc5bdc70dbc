/*
 * Creates a window set, shows the main window and runs the event loop until font preparation ends
 * or ten seconds pass, to keep that work out of the timings.
 */
#include "session.h"

#include "measure.h"

#include "main_window/Unit1.h"
#include "platform/zoom/zoom.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>

namespace bench {

Session::Session() {
    windows_ = std::make_unique<support::WindowHarness>();
    showPainted(Form1);
    // What the program readies while it waits after start-up, before a user acts.
    QElapsedTimer waited;
    waited.start();
    while (ui::preparingZoomedFonts() && waited.elapsed() < 10000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

void showPainted(QWidget* window) {
    window->show();
    QElapsedTimer waited;
    waited.start();
    // A widget may have no window handle yet, hence the null test; after five seconds the wait
    // ends even if the window was never exposed.
    while (!(window->windowHandle() && window->windowHandle()->isExposed()) &&
           waited.elapsed() < 5000)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    flushRepaint();
}

} // namespace bench
