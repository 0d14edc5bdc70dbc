// libFuzzer target for the command-line tool's argument and input parsing: the
// input's lines up to its first empty line are the arguments, one per line, and
// everything after that empty line is standard input. The tool must end with 0,
// 1 or 2 and never throw; a refusal or usage error prints nothing on standard
// output and says why on standard error; whatever it prints for arguments and an
// input of valid UTF-8 is valid UTF-8. Arguments naming a file are left out, so
// that the target reads nothing but its input.
#include "cli/cli.h"
#include "runtime/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t MaxArguments = 40;

void check(bool holds, const char* invariant, const std::string& out, const std::string& err) {
    if (holds)
        return;
    std::fprintf(stderr, "\nbroken: %s\n  out: %.300s\n  err: %.300s\n", invariant, out.c_str(),
                 err.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    const std::size_t split = whole.find("\n\n");
    const std::string_view head = whole.substr(0, split);
    const std::string input(split == std::string_view::npos ? std::string_view()
                                                            : whole.substr(split + 2));
    std::vector<std::string> arguments;
    for (std::size_t start = 0; start <= head.size() && !head.empty();) {
        const std::size_t end = std::min(head.find('\n', start), head.size());
        arguments.emplace_back(head.substr(start, end - start));
        if (arguments.back().starts_with("--file") || arguments.size() > MaxArguments)
            return 0;
        start = end + 1;
    }

    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = cli::run(arguments, in, out, err);
    const std::string printed = out.str();
    const std::string said = err.str();

    check(status >= 0 && status <= 2, "the exit status is 0, 1 or 2", printed, said);
    if (status != 0) {
        check(printed.empty(), "a refusal prints nothing on standard output", printed, said);
        check(said.starts_with("vic-code-cli: ") && said.ends_with("\n"),
              "a refusal is said on standard error", printed, said);
    } else {
        check(!printed.empty() && printed.back() == '\n', "a result ends with a line break",
              printed, said);
    }
    bool validUtf8 = !rtl::utf8Fault(input).has_value();
    for (const std::string& argument : arguments)
        validUtf8 = validUtf8 && !rtl::utf8Fault(argument).has_value();
    if (validUtf8)
        check(!rtl::utf8Fault(printed) && !rtl::utf8Fault(said), "the output is valid UTF-8",
              printed, said);
    return 0;
}
