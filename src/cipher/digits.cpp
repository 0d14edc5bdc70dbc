#include "digits.h"

#include "runtime/runtime.h"

#include <cstdint>

namespace cipher {

namespace {

// The low 8 bits of a value, read as an unsigned number 0..255.
unsigned lowByte(std::int64_t value) {
    return static_cast<std::uint8_t>(value);
}

} // namespace

std::string AddMod10(const std::string& A, const std::string& B) {
    // Two statements, so that A is converted (and named by the error) first.
    const std::int32_t a = rtl::StrToInt(A);
    const std::int32_t b = rtl::StrToInt(B);
    unsigned sum = lowByte(std::int64_t{a} + b);
    if (sum > 9)
        sum -= 10;
    return rtl::IntToStr(sum);
}

std::string SubMod10(const std::string& A, const std::string& B) {
    const unsigned a = lowByte(rtl::StrToInt(A));
    const unsigned b = lowByte(rtl::StrToInt(B));
    const unsigned difference = b <= a ? a - b : lowByte(std::int64_t{a} + 10 - b);
    return rtl::IntToStr(difference);
}

} // namespace cipher
