#include "batch.h"

#include "command.h"
#include "inputs.h"
#include "quoted.h"

#include "runtime/translate.h"
#include "runtime/utf8.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <streambuf>

namespace cli {

namespace {

// A line as long as the largest exercise file; it keeps a line without an end from
// being read whole.
constexpr std::size_t MaxLineBytes = std::size_t{4} << 20;

enum class LineRead { Line, TooLong, End };

// The next line without its line break ("\n" or "\r\n"). A line longer than the
// limit is passed over to its end.
LineRead readLine(std::streambuf& in, std::string& line) {
    line.clear();
    bool tooLong = false;
    const auto ended = [&] {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        return tooLong || line.size() > MaxLineBytes ? LineRead::TooLong : LineRead::Line;
    };
    for (int c = in.sbumpc(); c != std::char_traits<char>::eof(); c = in.sbumpc()) {
        if (c == '\n')
            return ended();
        if (line.size() <= MaxLineBytes) // one byte more: the "\r" of "\r\n"
            line.push_back(static_cast<char>(c));
        else
            tooLong = true;
    }
    return line.empty() && !tooLong ? LineRead::End : ended();
}

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r") == std::string_view::npos;
}

class Batch {
public:
    Batch(const Options& options, std::ostream& out, std::ostream& err)
        : options_(options)
        , out_(out)
        , err_(err) {}

    int operator()(std::istream& in) {
        std::string line;
        long long number = 0;
        for (LineRead read = next(in, line); read != LineRead::End && out_; read = next(in, line)) {
            ++number;
            if (read == LineRead::TooLong)
                refuse(number, i18n::tr("Die Zeile ist länger als 4 MiB, so groß ist keine "
                                        "Übungsdatei."));
            else if (!isBlank(line))
                take(number, number == 1 ? rtl::withoutByteOrderMark(line) : line);
        }
        out_.flush();
        if (!out_) {
            err_ << Program << unwritableOutput() << '\n';
            return Refused;
        }
        return refused_ ? Refused : Success;
    }

private:
    // The results so far are written out before the batch waits for more input, so
    // that a program that hands over one line at a time reads its result at once.
    LineRead next(std::istream& in, std::string& line) {
        if (in.rdbuf()->in_avail() <= 0)
            out_.flush();
        return readLine(*in.rdbuf(), line);
    }

    // One exercise: its result, or its refusal as its result.
    void take(long long number, std::string_view line) {
        auto parsed = exercise::parse(line);
        if (const auto* refusal = std::get_if<exercise::Refusal>(&parsed)) {
            refuse(number, i18n::format(i18n::tr("Die Übung lässt sich nicht verwenden: %1"),
                                        {refusal->message}));
            return;
        }
        const auto& exercise = std::get<exercise::Exercise>(parsed);
        auto key = keyMaterial(options_, &exercise);
        if (const auto* failure = std::get_if<Failure>(&key)) {
            refuse(number, failure->message);
            return;
        }
        // A line without its text gives the command an empty one, which it refuses.
        std::istringstream noText;
        auto output = runCommand(options_, &exercise, std::get<cipher::KeyMaterial>(key), noText);
        if (const auto* failure = std::get_if<Failure>(&output)) {
            refuse(number, failure->message);
            return;
        }
        const auto& [text, notice] = std::get<CommandOutput>(output);
        if (notice)
            err_ << Program
                 << i18n::format(i18n::tr("Zeile %1: %2"), {i18n::number(number), *notice}) << '\n';
        out_ << text;
    }

    // The line's result names the command, the line and the error.
    void refuse(long long number, const std::string& message) {
        refused_ = true;
        const nlohmann::ordered_json result{
            {"command", commandName(options_.command)},
            {"line", number},
            {"error", message},
        };
        out_ << result.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }

    const Options& options_;
    std::ostream& out_;
    std::ostream& err_;
    bool refused_ = false;
};

} // namespace

int runJsonLines(const Options& options, std::istream& in, std::ostream& out, std::ostream& err) {
    Batch batch(options, out, err);
    if (!options.file)
        return batch(in);
    std::ifstream file(*options.file, std::ios::binary);
    if (!file) {
        err << Program
            << i18n::format(i18n::tr("Die Datei %1 lässt sich nicht öffnen."),
                            {cli::quoted(*options.file)})
            << '\n';
        return Refused;
    }
    return batch(file);
}

} // namespace cli
