// The program's texts in the interface's language. Every text the program shows or
// writes is written in German, the program's own language, and passed through tr()
// (or trc() where one German text has two meanings), which looks it up in the
// catalogue of the chosen language; a text the catalogue lacks stays German. The
// texts are UTF-8. A text with numbers or names in it is one message with the
// placeholders %1 to %9, filled by format() (or QString::arg in the windows), so
// that a translation can order them.
//
// The marks tr, trc and trn are what the catalogue's extraction looks for: pass them
// string literals, never a variable.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace i18n {

// The text in the interface's language.
[[nodiscard]] const char* tr(const char* text);
// The same for a German text that means two things: `context` tells them apart.
[[nodiscard]] const char* trc(const char* context, const char* text);
// The singular or the plural form for the count `n`.
[[nodiscard]] const char* trn(const char* singular, const char* plural, unsigned long n);

// The pattern with %1 .. %9 replaced by the arguments in order; "%%" is one "%". A
// placeholder without its argument stays as it stands.
[[nodiscard]] std::string format(std::string_view pattern,
                                 std::initializer_list<std::string_view> arguments);

// A number as format() takes it.
[[nodiscard]] std::string number(long long value);

} // namespace i18n
