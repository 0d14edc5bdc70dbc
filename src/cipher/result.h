// The outcome of one of the engine's whole computations: its value, or the
// refusal or conversion error that stopped it, with the text in the interface's
// language (code page 1252) that a window shows for it.
#pragma once

#include "runtime/codepage.h"
#include "runtime/runtime.h"

#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace cipher {

struct Error {
    enum class Kind {
        Refusal,    // the input cannot be used; a window shows it as a warning
        Conversion, // a text that is no integer: "'…' ist kein gültiger Integerwert"
    };
    Kind kind = Kind::Refusal;
    std::string message;
};

// A refusal from its text as i18n::tr and i18n::format give it (UTF-8): the one
// place where the engine's messages become code page 1252. A value of the input in
// the text must be UTF-8 too (rtl::utf8Of).
[[nodiscard]] inline Error refusal(std::string_view text) {
    return {Error::Kind::Refusal, rtl::ansiOfUtf8(text)};
}

// A value of the input (code page 1252) as a refusal's text names it: in UTF-8, a
// NUL character as "\0".
[[nodiscard]] inline std::string inputNamed(std::string_view ansi) {
    return rtl::utf8Of(rtl::visibleText(ansi));
}

template <class T>
class Result {
public:
    Result(T value)
        : state_(std::move(value)) {}
    Result(Error error)
        : state_(std::move(error)) {}

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(state_); }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    [[nodiscard]] const T& value() const { return std::get<T>(state_); }
    [[nodiscard]] const T& operator*() const { return value(); }
    [[nodiscard]] const T* operator->() const { return &value(); }
    // The error; only when not ok().
    [[nodiscard]] const Error& error() const { return std::get<Error>(state_); }

private:
    std::variant<T, Error> state_;
};

} // namespace cipher
