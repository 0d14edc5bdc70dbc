#include "cli/cli.h"
#include "runtime/translate.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char* argv[]) {
    std::ios::sync_with_stdio(false);
    // The system's language; --lang goes before it.
    i18n::setLanguage(i18n::LanguageChoice::System);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return cli::run(arguments, std::cin, std::cout, std::cerr);
}
