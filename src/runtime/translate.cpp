#include "runtime/translate.h"

#include <cstddef>

namespace i18n {

// Until the catalogues exist every text stays as written.
const char* tr(const char* text) {
    return text;
}

const char* trc(const char* /*context*/, const char* text) {
    return text;
}

const char* trn(const char* singular, const char* plural, unsigned long n) {
    return n == 1 ? singular : plural;
}

std::string format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c != '%' || i + 1 == pattern.size()) {
            out += c;
            continue;
        }
        const char next = pattern[i + 1];
        if (next == '%') {
            out += '%';
            ++i;
        } else if (next >= '1' && next <= '9' &&
                   static_cast<std::size_t>(next - '1') < arguments.size()) {
            out += *(arguments.begin() + (next - '1'));
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

std::string number(long long value) {
    return std::to_string(value);
}

} // namespace i18n
