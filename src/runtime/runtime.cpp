#include "runtime.h"

#include "chars.h"
#include "codepage.h"
#include "translate.h"

#include <chrono>
#include <limits>
#include <random>

namespace rtl {

namespace {

std::mt19937_64& generator() {
    static std::mt19937_64 engine{0x5eed};
    return engine;
}

} // namespace

std::string visibleText(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (const char c : text) {
        if (c == '\0')
            shown += "\\0";
        else
            shown.push_back(c);
    }
    return shown;
}

ConvertError::ConvertError(const std::string& text)
    : std::runtime_error(ansiOfUtf8(i18n::format(i18n::tr("'%1' ist kein gültiger Integerwert"),
                                                 {utf8Of(visibleText(text))}))) {}

std::int32_t StrToInt(const std::string& text) {
    std::size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    if (pos == text.size())
        throw ConvertError(text);

    // Accumulate as a negative number so that the lowest value is reachable.
    constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        if (!isDigit(text[pos]))
            throw ConvertError(text);
        value = value * 10 - (text[pos] - '0');
        if (value < lowest)
            throw ConvertError(text);
    }
    if (!negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max())
        throw ConvertError(text);
    return static_cast<std::int32_t>(value);
}

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

std::string Copy(const std::string& text, std::int64_t start, std::int64_t count) {
    if (start < 1)
        start = 1;
    const auto length = static_cast<std::int64_t>(text.size());
    if (count <= 0 || start > length)
        return {};
    const std::int64_t available = length - start + 1;
    return text.substr(static_cast<std::size_t>(start - 1),
                       static_cast<std::size_t>(count < available ? count : available));
}

void Randomize() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    generator().seed(static_cast<std::uint64_t>(ticks));
}

void RandSeed(std::uint64_t seed) {
    generator().seed(seed);
}

int Random(int bound) {
    std::uniform_int_distribution<int> draw(0, bound - 1);
    return draw(generator());
}

} // namespace rtl
