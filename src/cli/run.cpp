#include "cli.h"

#include "batch.h"
#include "command.h"
#include "inputs.h"
#include "options.h"
#include "report.h"

#include "cipher/derivation.h"
#include "cipher/key_schedule.h"
#include "cipher/transposition.h"
#include "runtime/codepage.h"
#include "runtime/translate.h"

#include <istream>
#include <new>
#include <optional>
#include <ostream>
#include <sstream>

namespace cli {

namespace {

// The explanation of a result, with --explain.
template <class... Computation>
std::optional<cipher::Explainer> explained(const Options& o, const Computation&... computation) {
    if (!o.explain)
        return std::nullopt;
    return cipher::Explainer(computation...);
}

template <class Write>
std::string written(Write write) {
    std::ostringstream out;
    write(out);
    return std::move(out).str();
}

std::string explanationText(const cipher::Explainer& explainer) {
    return written([&](std::ostream& out) { writeExplanation(out, explainer); });
}

class Run {
public:
    Run(std::istream& in, std::ostream& out, std::ostream& err)
        : in_(in)
        , out_(out)
        , err_(err) {}

    int operator()(const std::vector<std::string>& arguments) {
        auto parsed = parseArguments(arguments);
        if (const auto* request = std::get_if<Request>(&parsed)) {
            out_ << (*request == Request::Help ? helpText() : versionText());
            return finish();
        }
        if (const auto* usage = std::get_if<UsageFault>(&parsed))
            return fail({UsageError, usage->message});
        const Options& options = std::get<Options>(parsed);
        if (options.jsonLines)
            return runJsonLines(options, in_, out_, err_);

        std::optional<exercise::Exercise> file;
        if (options.file) {
            auto read = readExercise(*options.file);
            if (const auto* failure = std::get_if<Failure>(&read))
                return fail(*failure);
            file = std::get<exercise::Exercise>(std::move(read));
        }
        const exercise::Exercise* exercise = file ? &*file : nullptr;
        auto key = keyMaterial(options, exercise);
        if (const auto* failure = std::get_if<Failure>(&key))
            return fail(*failure);
        auto output = runCommand(options, exercise, std::get<cipher::KeyMaterial>(key), in_);
        if (const auto* failure = std::get_if<Failure>(&output))
            return fail(*failure);
        const auto& [text, notice] = std::get<CommandOutput>(output);
        if (notice)
            err_ << Program << *notice << '\n';
        out_ << text;
        return finish();
    }

private:
    int fail(const Failure& failure) {
        err_ << Program << failure.message << '\n';
        if (failure.status == UsageError)
            err_ << i18n::tr("Aufruf: vic-code-cli BEFEHL [OPTIONEN]; \"vic-code-cli --help\" "
                             "zeigt die Hilfe.")
                 << '\n';
        return failure.status;
    }

    int finish() {
        out_.flush();
        if (out_)
            return Success;
        return fail({Refused, std::string(unwritableOutput())});
    }

    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
};

// The command's output in the form the options ask for.
class CommandRun {
public:
    CommandRun(const Options& options, std::istream& in)
        : o(options)
        , in_(in)
        , layout_(options.jsonLines ? JsonLayout::OneLine : JsonLayout::Indented) {}

    OrFailure<CommandOutput> operator()(const exercise::Exercise* file,
                                        const cipher::KeyMaterial& key) {
        switch (o.command) {
        case Command::Encrypt:
            return encrypt(file, key);
        case Command::Decrypt:
            return decrypt(file, key);
        case Command::Schedule:
            return schedule(key);
        case Command::Checkerboard:
            return checkerboard(key);
        }
        return Failure{Refused, {}};
    }

private:
    OrFailure<CommandOutput> encrypt(const exercise::Exercise* file,
                                     const cipher::KeyMaterial& key) {
        auto text = plainText(o, file, in_);
        if (const auto* failure = std::get_if<Failure>(&text))
            return *failure;
        const auto e = cipher::encrypt(std::get<std::string>(text), key);
        if (!e)
            return refusal(e.error());
        CommandOutput output;
        if (const auto notice = cipher::textBoardNotice(e->cleanText.size()))
            output.notice = rtl::utf8Of(*notice);
        const auto explainer = explained(o, *e, key, std::get<std::string>(text));
        if (wantsJson())
            output.text = encryptionJson(key, *e, layout_, explainer ? &*explainer : nullptr);
        else if (explainer)
            output.text = explanationText(*explainer);
        else if (o.steps)
            output.text = written([&](std::ostream& out) { writeEncryptionSteps(out, *e); });
        else
            output.text = e->message.text() + '\n';
        return output;
    }

    OrFailure<CommandOutput> decrypt(const exercise::Exercise* file,
                                     const cipher::KeyMaterial& key) {
        auto message = receivedMessage(o, file, in_);
        if (const auto* failure = std::get_if<Failure>(&message))
            return *failure;
        const std::string& text = std::get<std::string>(message);
        // A refused character is named as it stands in the UTF-8 text, as the decoding
        // window names it.
        if (const auto refused = cipher::typedMessageRefusal(text, key.date))
            return Failure{Refused, *refused};
        const auto d = cipher::decrypt(text, key);
        if (!d)
            return refusal(d.error());
        const auto explainer = explained(o, *d, key);
        if (wantsJson())
            return CommandOutput{
                decryptionJson(key, *d, layout_, explainer ? &*explainer : nullptr), {}};
        if (explainer)
            return CommandOutput{explanationText(*explainer), {}};
        if (o.steps)
            return CommandOutput{written([&](std::ostream& out) { writeDecryptionSteps(out, *d); }),
                                 {}};
        return CommandOutput{rtl::utf8Of(d->readable) + '\n', {}};
    }

    OrFailure<CommandOutput> schedule(const cipher::KeyMaterial& key) {
        const auto s = cipher::deriveKeySchedule(key.phrase, key.date, key.random, key.agent);
        if (!s)
            return refusal(s.error());
        const auto explainer = explained(o, *s, key);
        if (wantsJson())
            return CommandOutput{scheduleJson(key, *s, layout_, explainer ? &*explainer : nullptr),
                                 {}};
        if (explainer)
            return CommandOutput{explanationText(*explainer), {}};
        return CommandOutput{written([&](std::ostream& out) { writeSchedule(out, *s); }), {}};
    }

    // With automatic blanks the board needs the key schedule, and so the whole key.
    OrFailure<CommandOutput> checkerboard(const cipher::KeyMaterial& key) {
        cipher::KeySchedule schedule;
        if (key.automaticBlanks) {
            const auto s = cipher::deriveKeySchedule(key.phrase, key.date, key.random, key.agent);
            if (!s)
                return refusal(s.error());
            schedule = *s;
        }
        std::optional<cipher::BlankRanking> blanks;
        const auto board = cipher::checkerboardFor(key, schedule, blanks);
        if (!board)
            return refusal(board.error());
        const auto explainer = explained(o, *board, key, blanks);
        if (wantsJson())
            return CommandOutput{
                checkerboardJson(key, *board, blanks, explainer ? &*explainer : nullptr), {}};
        if (explainer)
            return CommandOutput{explanationText(*explainer), {}};
        return CommandOutput{
            written([&](std::ostream& out) { writeCheckerboard(out, *board, blanks); }), {}};
    }

    [[nodiscard]] bool wantsJson() const { return o.json || o.jsonLines; }

    // The engine's refusal, in the words a window shows.
    static Failure refusal(const cipher::Error& error) {
        return {Refused, rtl::utf8Of(error.message)};
    }

    const Options& o;
    std::istream& in_;
    JsonLayout layout_;
};

} // namespace

OrFailure<CommandOutput> runCommand(const Options& options, const exercise::Exercise* file,
                                    const cipher::KeyMaterial& key, std::istream& in) {
    return CommandRun(options, in)(file, key);
}

std::string_view unwritableOutput() {
    return i18n::tr("Die Ausgabe lässt sich nicht schreiben.");
}

int run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
        std::ostream& err) {
    std::optional<i18n::LanguageScope> language; // --lang, for this run
    try {
        if (const auto asked = requestedLanguage(arguments))
            language.emplace(*asked);
        return Run(in, out, err)(arguments);
    } catch (const std::bad_alloc&) {
        err << Program << i18n::tr("Zu wenig Speicher für diese Eingabe.") << '\n';
    } catch (...) {
        err << Program << i18n::tr("Unerwarteter interner Fehler.") << '\n';
    }
    return Refused;
}

} // namespace cli
