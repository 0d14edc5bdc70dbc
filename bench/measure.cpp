#include "measure.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>
#include <chrono>
#include <sys/resource.h>

namespace bench {

std::int64_t nowNs() {
    using namespace std::chrono;
    return duration_cast<nanoseconds>(steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss; // KiB on Linux
}

PaintCounter::PaintCounter() {
    qApp->installEventFilter(this);
}

PaintCounter::~PaintCounter() {
    qApp->removeEventFilter(this);
}

bool PaintCounter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint)
        ++count_;
    return QObject::eventFilter(watched, event);
}

void flushRepaint() {
    PaintCounter counter;
    constexpr int maximumRounds = 10;
    for (int round = 0; round < maximumRounds; ++round) {
        const int before = counter.count();
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        if (round > 0 && counter.count() == before)
            return;
    }
}

Timed timeWithRepaint(const std::function<void()>& action) {
    PaintCounter counter;
    const std::int64_t start = nowNs();
    action();
    const std::int64_t handled = nowNs();
    flushRepaint();
    const std::int64_t end = nowNs();
    return {static_cast<double>(end - start) / 1e6, static_cast<double>(handled - start) / 1e6,
            counter.count()};
}

} // namespace bench
