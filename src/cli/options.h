// The command line of vic-code-cli: one command and its options, read without
// any cipher work. Texts stay as given (UTF-8); their checks come later.
#pragma once

#include "cipher/checkerboard.h"
#include "runtime/translate.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace cli {

enum class Command { Encrypt, Decrypt, Schedule, Checkerboard };

struct BlankPositions {
    int first = 8;
    int second = 9;
};

struct Options {
    Command command = Command::Encrypt;
    std::optional<std::string> text; // the plain text or the message, instead of standard input
    std::optional<std::string> file; // an exercise file
    std::optional<std::string> keyword;
    std::optional<BlankPositions> blanks;
    bool automaticBlanks = false;
    std::optional<cipher::RestOrder> restOrder;
    std::optional<std::string> phrase;
    std::optional<std::string> date;
    std::optional<std::string> random;
    std::optional<std::string> agent;
    bool steps = false;
    bool json = false;
    std::optional<i18n::Language> language; // --lang
    bool jsonLines = false; // the batch mode: one exercise a line, one JSON result a line
    bool explain = false;   // every value with its derivation
};

enum class Request { Help, Version };

struct UsageFault {
    std::string message; // in the interface's language, UTF-8
};

// The arguments after the program's name: the options of one command, a request
// for the help or the version (wherever it stands), or what is wrong with them.
[[nodiscard]] std::variant<Options, Request, UsageFault>
parseArguments(const std::vector<std::string>& arguments);

// The language --lang names, when the arguments give it rightly: read before the
// arguments proper, so that their refusals and the help speak it.
[[nodiscard]] std::optional<i18n::Language>
requestedLanguage(const std::vector<std::string>& arguments);

// Whether the option (its name, "--random") belongs to the command.
[[nodiscard]] bool optionApplies(Command command, std::string_view option);

// The command's name on the command line.
[[nodiscard]] std::string_view commandName(Command command);

// The help text, UTF-8, ending in a line break.
[[nodiscard]] std::string helpText();

// "vic-code-cli VERSION", ending in a line break.
[[nodiscard]] std::string versionText();

} // namespace cli
