#include "cli.h"

#include "inputs.h"
#include "options.h"
#include "report.h"

#include "cipher/derivation.h"
#include "cipher/key_schedule.h"
#include "cipher/transposition.h"
#include "runtime/codepage.h"

#include <istream>
#include <new>
#include <optional>
#include <ostream>

namespace cli {

namespace {

constexpr std::string_view Program = "vic-code-cli: ";

// The explanation of a result, with --explain.
template <class... Computation>
std::optional<cipher::Explainer> explained(const Options& o, const Computation&... computation) {
    if (!o.explain)
        return std::nullopt;
    return cipher::Explainer(computation...);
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
        return command(options, exercise, std::get<cipher::KeyMaterial>(key));
    }

private:
    int command(const Options& o, const exercise::Exercise* file, const cipher::KeyMaterial& key) {
        switch (o.command) {
        case Command::Encrypt:
            return encrypt(o, file, key);
        case Command::Decrypt:
            return decrypt(o, file, key);
        case Command::Schedule:
            return schedule(o, key);
        case Command::Checkerboard:
            return checkerboard(o, key);
        }
        return Refused;
    }

    int encrypt(const Options& o, const exercise::Exercise* file, const cipher::KeyMaterial& key) {
        auto text = plainText(o, file, in_);
        if (const auto* failure = std::get_if<Failure>(&text))
            return fail(*failure);
        const auto e = cipher::encrypt(std::get<std::string>(text), key);
        if (!e)
            return refuse(e.error());
        if (const auto notice = cipher::textBoardNotice(e->cleanText.size()))
            err_ << Program << rtl::utf8Of(*notice) << '\n';
        const auto explainer = explained(o, *e, key, std::get<std::string>(text));
        if (o.json)
            out_ << encryptionJson(key, *e, explainer ? &*explainer : nullptr);
        else if (explainer)
            writeExplanation(out_, *explainer);
        else if (o.steps)
            writeEncryptionSteps(out_, *e);
        else
            out_ << e->message.text() << '\n';
        return finish();
    }

    int decrypt(const Options& o, const exercise::Exercise* file, const cipher::KeyMaterial& key) {
        auto message = receivedMessage(o, file, in_);
        if (const auto* failure = std::get_if<Failure>(&message))
            return fail(*failure);
        const std::string& text = std::get<std::string>(message);
        // A refused character is named as it stands in the UTF-8 text, as the decoding
        // window names it.
        if (const auto refusal = cipher::typedMessageRefusal(text, key.date))
            return fail({Refused, *refusal});
        const auto d = cipher::decrypt(text, key);
        if (!d)
            return refuse(d.error());
        const auto explainer = explained(o, *d, key);
        if (o.json)
            out_ << decryptionJson(key, *d, explainer ? &*explainer : nullptr);
        else if (explainer)
            writeExplanation(out_, *explainer);
        else if (o.steps)
            writeDecryptionSteps(out_, *d);
        else
            out_ << rtl::utf8Of(d->readable) << '\n';
        return finish();
    }

    int schedule(const Options& o, const cipher::KeyMaterial& key) {
        const auto s = cipher::deriveKeySchedule(key.phrase, key.date, key.random, key.agent);
        if (!s)
            return refuse(s.error());
        const auto explainer = explained(o, *s, key);
        if (o.json)
            out_ << scheduleJson(key, *s, explainer ? &*explainer : nullptr);
        else if (explainer)
            writeExplanation(out_, *explainer);
        else
            writeSchedule(out_, *s);
        return finish();
    }

    // With automatic blanks the board needs the key schedule, and so the whole key.
    int checkerboard(const Options& o, const cipher::KeyMaterial& key) {
        cipher::KeySchedule schedule;
        if (key.automaticBlanks) {
            const auto s = cipher::deriveKeySchedule(key.phrase, key.date, key.random, key.agent);
            if (!s)
                return refuse(s.error());
            schedule = *s;
        }
        std::optional<cipher::BlankRanking> blanks;
        const auto board = cipher::checkerboardFor(key, schedule, blanks);
        if (!board)
            return refuse(board.error());
        const auto explainer = explained(o, *board, key, blanks);
        if (o.json)
            out_ << checkerboardJson(key, *board, blanks, explainer ? &*explainer : nullptr);
        else if (explainer)
            writeExplanation(out_, *explainer);
        else
            writeCheckerboard(out_, *board, blanks);
        return finish();
    }

    // The engine's refusal, in the words a window shows.
    int refuse(const cipher::Error& error) { return fail({Refused, rtl::utf8Of(error.message)}); }

    int fail(const Failure& failure) {
        err_ << Program << failure.message << '\n';
        if (failure.status == UsageError)
            err_ << "Aufruf: vic-code-cli BEFEHL [OPTIONEN]; \"vic-code-cli --help\" zeigt die "
                    "Hilfe.\n";
        return failure.status;
    }

    int finish() {
        out_.flush();
        if (out_)
            return Success;
        return fail({Refused, "Die Ausgabe lässt sich nicht schreiben."});
    }

    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
};

} // namespace

int run(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
        std::ostream& err) {
    try {
        return Run(in, out, err)(arguments);
    } catch (const std::bad_alloc&) {
        err << Program << "Zu wenig Speicher für diese Eingabe.\n";
    } catch (...) {
        err << Program << "Unerwarteter interner Fehler.\n";
    }
    return Refused;
}

} // namespace cli
