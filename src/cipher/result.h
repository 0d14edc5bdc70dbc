// The outcome of one of the engine's whole computations: its value, or the
// refusal or conversion error that stopped it, with the German text (code page
// 1252) that a window shows for it.
#pragma once

#include <string>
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

[[nodiscard]] inline Error refusal(std::string message) {
    return {Error::Kind::Refusal, std::move(message)};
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
