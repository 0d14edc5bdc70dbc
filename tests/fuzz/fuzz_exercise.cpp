// libFuzzer target for the exercise file reader and writer: every input is taken
// whole as a file's text. Reading must never throw, crash or recurse without end;
// a refusal is one line of valid UTF-8 without control characters; an opened
// exercise saves to a text that opens again as the same exercise, saves to the same
// text again, and is never much larger than the file it came from.
#include "exercise/exercise_file.h"
#include "runtime/utf8.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

namespace {

// What a save may add to a file: the layout of the fields the program owns (line
// breaks and indentation of a file written on one line), not its unknown members.
constexpr std::size_t LayoutOverhead = 1024;

void check(bool holds, const char* invariant, std::string_view detail) {
    if (holds)
        return;
    std::fprintf(stderr, "\nbroken: %s\n  %.300s\n", invariant, std::string(detail).c_str());
    std::abort();
}

bool printable(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F)
            return false;
    }
    return true;
}

bool sameExercise(const exercise::Exercise& a, const exercise::Exercise& b) {
    return a.key == b.key && a.title == b.title && a.task == b.task && a.plainText == b.plainText &&
           a.receivedMessage == b.receivedMessage && a.version == b.version;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto read = exercise::parse(text);
    if (const auto* refusal = std::get_if<exercise::Refusal>(&read)) {
        check(!refusal->message.empty(), "a refusal says why", text);
        check(printable(refusal->message), "a refusal has no control character", refusal->message);
        check(!rtl::utf8Fault(refusal->message), "a refusal is valid UTF-8", refusal->message);
        return 0;
    }
    const exercise::Exercise& opened = std::get<exercise::Exercise>(read);
    const std::string saved = exercise::serialize(opened);
    check(saved.size() <= text.size() + LayoutOverhead, "a save is not larger than needed", saved);
    const auto again = exercise::parse(saved);
    check(std::holds_alternative<exercise::Exercise>(again), "a saved file opens again", saved);
    const exercise::Exercise& reopened = std::get<exercise::Exercise>(again);
    check(sameExercise(opened, reopened), "a saved file opens as the same exercise", saved);
    check(exercise::serialize(reopened) == saved, "saving again gives the same text", saved);
    return 0;
}
