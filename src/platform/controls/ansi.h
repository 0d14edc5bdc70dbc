// The program keeps its texts as 8-bit strings in code page 1252 ("ä" is one
// character); Qt's controls hold UTF-16. The conversion happens here, at the edge.
#pragma once

#include <QString>
#include <string>

namespace ui {

// UTF-16 to code page 1252. A character the code page lacks becomes "?",
// one per character (a surrogate pair counts as one, an unpaired surrogate too).
[[nodiscard]] std::string toAnsi(const QString& text);

// Code page 1252 to UTF-16.
[[nodiscard]] QString fromAnsi(const std::string& text);

// A memo's text as the program reads it: every line break as carriage return plus line feed.
[[nodiscard]] std::string toAnsiWithCrLf(const QString& plainText);

// The same text in UTF-8, every character kept: for checks that name a character
// the code page lacks.
[[nodiscard]] std::string toUtf8WithCrLf(const QString& plainText);

// A program text for a memo: carriage return plus line feed becomes one line break.
[[nodiscard]] QString fromAnsiWithCrLf(const std::string& text);

} // namespace ui
