// The base of the GUI test classes: a fresh window set around every test function.
#pragma once

#include "window_harness.h"

#include <QObject>
#include <QStandardPaths>
#include <memory>

namespace support {

class WindowTest : public QObject {
    Q_OBJECT

public:
    // The settings go to Qt's test folders from the start, before any test reads them.
    WindowTest() { QStandardPaths::setTestModeEnabled(true); }

protected:
    std::unique_ptr<WindowHarness> windows;

protected slots:
    // QtTest runs these around every test function; a test class that needs more
    // declares its own and calls these.
    void init() { windows = std::make_unique<WindowHarness>(); }
    void cleanup() { windows.reset(); }
};

} // namespace support
