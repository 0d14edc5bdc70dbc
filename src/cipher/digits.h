// Digit arithmetic on one-character digit texts, without carry or borrow.
#pragma once

#include <string>

namespace cipher {

// a + b, reduced by one subtraction of 10; for digits "0".."9" this is (a + b) mod 10.
// A is converted before B: rtl::ConvertError names A when both are no integers.
[[nodiscard]] std::string AddMod10(const std::string& A, const std::string& B);

// a - b, borrowing 10 when b > a; for digits this is (a - b) mod 10.
[[nodiscard]] std::string SubMod10(const std::string& A, const std::string& B);

} // namespace cipher
