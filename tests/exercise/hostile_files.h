// Exercise files made to break a reader, for the tests of every program that opens
// one: each must be refused, never crash, hang or be read without end. The two that
// are no regular file (a pipe, a device) are made by the tests themselves.
#pragma once

#include <string>
#include <vector>

namespace hostile {

struct File {
    const char* name;
    std::string content;
    const char* named; // what the refusal names: the field, or the fault
};

// A complete exercise with `extra` as a member of its own before "key".
inline std::string exerciseWith(const std::string& extra) {
    return R"({"format": "vic-code-exercise", "version": 1, )" + extra + R"(, "key": {
  "keyword": "STEINBRUCH", "blanks": {"first": 8, "second": 9, "automatic": false},
  "restOrder": "direct", "keyPhrase": "Am Abend bringt der alte Bote einen dicken Brief",
  "date": {"day": 14, "month": 8, "year": 1957}, "randomNumber": "31121", "agentNumber": 17},
  "plainText": "Treffpunkt"})";
}

inline std::vector<File> files() {
    const std::string valid = exerciseWith(R"("note": 1)");
    return {
        {"number-out-of-range", exerciseWith(R"("note": 1e400)"), "\"note\""},
        {"integer-of-400-digits", exerciseWith(R"("note": )" + std::string(400, '7')), "\"note\""},
        {"deep-nesting",
         exerciseWith(R"("note": )" + std::string(47000, '[') + std::string(47000, ']')),
         "verschachtelt"},
        {"nul-after-the-object", valid + std::string("\0trailing", 9), "Nullzeichen"},
        {"two-byte-order-marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + valid, "Byte-Order-Marks"},
        {"largest-unsigned",
         std::string(valid).replace(valid.find(R"("agentNumber": 17)"), 17,
                                    R"("agentNumber": 18446744073709551615)"),
         "hat den Wert 18446744073709551615"},
    };
}

} // namespace hostile
