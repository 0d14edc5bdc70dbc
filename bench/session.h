// One fresh window set for a measurement, shown as the program shows it, with
// message boxes recorded instead of shown.
#pragma once

#include "support/window_harness.h"

#include <memory>

class QWidget;

namespace bench {

class Session {
public:
    Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // The boxes shown since the last call.
    int takeBoxes() { return static_cast<int>(windows_->takeMessages().size()); }

private:
    std::unique_ptr<support::WindowHarness> windows_;
};

// Shows the window and waits until it is on the screen and painted.
void showPainted(QWidget* window);

} // namespace bench
