#include "options.h"

#include "quoted.h"
#include "runtime/runtime.h"
#include "runtime/translate.h"

#include <array>
#include <cstdint>
#include <set>

#ifndef VIC_VERSION
#define VIC_VERSION ""
#endif

namespace cli {

namespace {

// The commands an option belongs to, as bits.
enum Commands : unsigned {
    ForEncrypt = 1u << static_cast<unsigned>(Command::Encrypt),
    ForDecrypt = 1u << static_cast<unsigned>(Command::Decrypt),
    ForSchedule = 1u << static_cast<unsigned>(Command::Schedule),
    ForCheckerboard = 1u << static_cast<unsigned>(Command::Checkerboard),
    ForAll = ForEncrypt | ForDecrypt | ForSchedule | ForCheckerboard,
};

constexpr std::array<std::pair<std::string_view, Command>, 4> CommandNames{{
    {"encrypt", Command::Encrypt},
    {"decrypt", Command::Decrypt},
    {"schedule", Command::Schedule},
    {"checkerboard", Command::Checkerboard},
}};

// Stores an option's value; the reason when the value is of the wrong form.
using Store = std::optional<std::string> (*)(Options&, const std::string& value);

// An option the tool knows: whether it takes a value, the commands it belongs to and
// where its value goes.
struct KnownOption {
    std::string_view name;
    bool takesValue;
    unsigned commands;
    Store store;
};

std::optional<std::string> storeBlanks(Options& o, const std::string& value) {
    const auto comma = value.find(',');
    try {
        if (comma != std::string::npos) {
            o.blanks = BlankPositions{rtl::StrToInt(value.substr(0, comma)),
                                      rtl::StrToInt(value.substr(comma + 1))};
            return std::nullopt;
        }
    } catch (const rtl::ConvertError&) {
    }
    return i18n::format(i18n::tr("--blanks erwartet die zwei Fehlstellen mit einem Komma "
                                 "dazwischen, etwa 8,9; angegeben ist %1."),
                        {quoted(value)});
}

std::optional<std::string> storeOrder(Options& o, const std::string& value) {
    if (value == "direct")
        o.restOrder = cipher::RestOrder::Direct;
    else if (value == "reversed")
        o.restOrder = cipher::RestOrder::Reversed;
    else
        return i18n::format(i18n::tr("--order erwartet direct oder reversed, angegeben ist %1."),
                            {quoted(value)});
    return std::nullopt;
}

std::optional<std::string> storeLanguage(Options& o, const std::string& value) {
    o.language = i18n::languageOfCode(value);
    if (o.language)
        return std::nullopt;
    return i18n::format(i18n::tr("--lang erwartet de oder en, angegeben ist %1."), {quoted(value)});
}

// A text option's field.
template <std::optional<std::string> Options::*Field>
std::optional<std::string> storeText(Options& o, const std::string& value) {
    o.*Field = value;
    return std::nullopt;
}

template <bool Options::*Flag>
std::optional<std::string> storeFlag(Options& o, const std::string&) {
    o.*Flag = true;
    return std::nullopt;
}

constexpr unsigned KeyCommands = ForEncrypt | ForDecrypt | ForCheckerboard;

const std::array<KnownOption, 15> KnownOptions{{
    {"--text", true, ForEncrypt | ForDecrypt, storeText<&Options::text>},
    {"--file", true, ForAll, storeText<&Options::file>},
    {"--keyword", true, KeyCommands, storeText<&Options::keyword>},
    {"--blanks", true, KeyCommands, storeBlanks},
    {"--auto-blanks", false, KeyCommands, storeFlag<&Options::automaticBlanks>},
    {"--order", true, KeyCommands, storeOrder},
    {"--phrase", true, ForAll, storeText<&Options::phrase>},
    {"--date", true, ForAll, storeText<&Options::date>},
    // The receiver takes the random number from the message's indicator group.
    {"--random", true, ForEncrypt | ForSchedule | ForCheckerboard, storeText<&Options::random>},
    {"--agent", true, ForAll, storeText<&Options::agent>},
    {"--steps", false, ForEncrypt | ForDecrypt, storeFlag<&Options::steps>},
    {"--json", false, ForAll, storeFlag<&Options::json>},
    {"--lang", true, ForAll, storeLanguage},
    {"--jsonl", false, ForEncrypt | ForDecrypt | ForSchedule, storeFlag<&Options::jsonLines>},
    {"--explain", false, ForAll, storeFlag<&Options::explain>},
}};

const KnownOption* knownOption(std::string_view name) {
    for (const KnownOption& option : KnownOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

std::optional<Command> commandNamed(std::string_view name) {
    for (const auto& [commandText, command] : CommandNames)
        if (commandText == name)
            return command;
    return std::nullopt;
}

// Reads the arguments one by one and keeps the first fault, so that a request
// for help anywhere still wins over it.
class Scan {
public:
    std::variant<Options, Request, UsageFault> run(const std::vector<std::string>& arguments) {
        for (std::size_t i = 0; i < arguments.size(); ++i)
            i = take(arguments, i);
        if (request_)
            return *request_;
        if (!fault_ && !command_)
            fail(i18n::tr("Es fehlt der Befehl: encrypt, decrypt, schedule oder checkerboard."));
        if (!fault_)
            checkCombination();
        if (fault_)
            return UsageFault{*fault_};
        options_.command = *command_;
        return options_;
    }

    // The language --lang named rightly, also when the scan found a fault.
    [[nodiscard]] std::optional<i18n::Language> language() const { return options_.language; }

private:
    // Takes the argument at i (and its value); gives the index of the last one taken.
    std::size_t take(const std::vector<std::string>& arguments, std::size_t i) {
        const std::string& argument = arguments[i];
        if (argument == "--help" || argument == "-h") {
            request_ = Request::Help;
            return i;
        }
        if (argument == "--version") {
            request_ = request_.value_or(Request::Version);
            return i;
        }
        if (argument.size() > 1 && argument[0] == '-')
            return takeOption(arguments, i);
        takeCommand(argument);
        return i;
    }

    void takeCommand(const std::string& argument) {
        if (command_) {
            fail(i18n::format(i18n::tr("Unerwartetes Argument %1: Texte folgen auf --text oder "
                                       "kommen von der Standardeingabe."),
                              {quoted(argument)}));
            return;
        }
        command_ = commandNamed(argument);
        if (!command_)
            fail(i18n::format(i18n::tr("Unbekannter Befehl %1, erwartet ist encrypt, decrypt, "
                                       "schedule oder checkerboard."),
                              {quoted(argument)}));
    }

    std::size_t takeOption(const std::vector<std::string>& arguments, std::size_t i) {
        const std::string& argument = arguments[i];
        const auto equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const KnownOption* option = knownOption(name);
        if (!option) {
            fail(i18n::format(i18n::tr("Unbekannte Option %1."), {quoted(name)}));
            return i;
        }
        if (!given_.insert(option->name).second)
            fail(i18n::format(i18n::tr("Die Option %1 ist mehrfach angegeben."), {name}));
        std::string value;
        if (equals != std::string::npos) {
            if (!option->takesValue)
                fail(i18n::format(i18n::tr("Die Option %1 nimmt keinen Wert."), {name}));
            value = argument.substr(equals + 1);
        } else if (option->takesValue) {
            if (i + 1 == arguments.size()) {
                fail(i18n::format(i18n::tr("Die Option %1 braucht einen Wert."), {name}));
                return i;
            }
            value = arguments[++i];
        }
        if (auto wrong = option->store(options_, value))
            fail(*wrong);
        return i;
    }

    void checkCombination() {
        for (const std::string_view name : given_)
            if (!optionApplies(*command_, name)) {
                fail(i18n::format(i18n::tr("Die Option %1 gilt nicht für %2."),
                                  {name, commandName(*command_)}));
                return;
            }
        if (options_.blanks && options_.automaticBlanks)
            fail(i18n::tr("--blanks und --auto-blanks schließen einander aus."));
        else if (options_.steps && options_.json)
            fail(i18n::tr("--steps und --json schließen einander aus."));
        else if (options_.jsonLines && (options_.steps || options_.json))
            fail(i18n::format(i18n::tr("%1 und --jsonl schließen einander aus."),
                              {options_.steps ? "--steps" : "--json"}));
        else if (options_.steps && options_.explain)
            fail(i18n::tr("--steps und --explain schließen einander aus."));
    }

    void fail(std::string message) {
        if (!fault_)
            fault_ = std::move(message);
    }

    Options options_;
    std::optional<Command> command_;
    std::optional<Request> request_;
    std::optional<std::string> fault_;
    std::set<std::string_view> given_;
};

} // namespace

std::variant<Options, Request, UsageFault>
parseArguments(const std::vector<std::string>& arguments) {
    return Scan{}.run(arguments);
}

std::optional<i18n::Language> requestedLanguage(const std::vector<std::string>& arguments) {
    Scan scan;
    static_cast<void>(scan.run(arguments));
    return scan.language();
}

bool optionApplies(Command command, std::string_view option) {
    const KnownOption* known = knownOption(option);
    return known && (known->commands & (1u << static_cast<unsigned>(command))) != 0;
}

std::string_view commandName(Command command) {
    for (const auto& [name, named] : CommandNames)
        if (named == command)
            return name;
    return {};
}

std::string versionText() {
    return std::string("vic-code-cli ") + VIC_VERSION + "\n";
}

// One message for each part, so that a new option changes one part's translation.
std::string helpText() {
    std::string text = i18n::tr(R"(Aufruf: vic-code-cli BEFEHL [OPTIONEN]

Der VIC-Code im Terminal, mit denselben Rechenschritten wie die Fenster von vic-code.
)");
    text += '\n';
    text += i18n::tr(R"(Befehle:
  encrypt         verschlüsselt den Klartext (Standardeingabe oder --text) und gibt
                  die Nachricht zum Absenden aus: Fünfergruppen mit der Kenngruppe
  decrypt         entschlüsselt eine Nachricht (Standardeingabe oder --text) und gibt
                  den Klartext aus, "/" als Leerzeichen
  schedule        gibt jede Zeile der Schlüsselableitung aus
  checkerboard    gibt die VIC-Code-Tabelle aus
)");
    text += '\n';
    text += i18n::tr(R"(Schlüsselmaterial:
  --keyword WORT  das Keyword der VIC-Code-Tabelle (nicht für schedule)
  --blanks A,B    die zwei Fehlstellen, je 0 bis 9 (Vorgabe 8,9)
  --auto-blanks   die Fehlstellen automatisch aus dem Schlüssel jeder Nachricht
  --order direct|reversed
                  das Restalphabet direkt oder revers eintragen (Vorgabe direct)
  --phrase SATZ   der Kennsatz, mindestens 20 Buchstaben
  --date ZIFFERN  das sechsstellige Datum, wie die Schlüsselableitung es nimmt:
                  481957 für den 14.08.1957
  --random ZIFFERN
                  die fünfstellige Zufallszahl (nicht für decrypt: dort ist sie
                  die Kenngruppe der Nachricht)
  --agent ZAHL    die Agenten-Kennzahl
)");
    text += '\n';
    text += i18n::tr(R"(Ein- und Ausgabe:
  --text TEXT     der Klartext oder die Nachricht statt der Standardeingabe
  --file DATEI    Schlüsselmaterial und Text aus einer Übungsdatei (.vic);
                  Optionen der Befehlszeile gehen ihr vor
  --steps         jeden Zwischenwert Stufe für Stufe (encrypt, decrypt)
  --explain       jeden Wert mit seiner Herleitung: Regel, Operanden, Ergebnis,
                  eine Zeile je Wert, nach den Zeilen der Rechnung geordnet;
                  mit --json als Feld "derivations"
  --json          die ganze Rechnung als ein JSON-Objekt
  --jsonl         viele Übungen auf einmal (encrypt, decrypt, schedule): je Zeile
                  eine Übungsdatei als JSON, von der Standardeingabe oder aus der
                  Datei von --file; je Zeile ein Ergebnis wie mit --json, in einer
                  Zeile; eine abgelehnte Zeile bekommt ihren Fehler als Ergebnis
  --lang de|en    die Sprache der Meldungen und der Ausgabe, Deutsch oder Englisch
                  (Vorgabe: die Sprache des Systems, sonst Deutsch)
  -h, --help      diese Hilfe
  --version       die Version
)");
    text += '\n';
    text += i18n::tr(R"(Texte werden als UTF-8 gelesen und geschrieben. Rückgabewert: 0 bei Erfolg,
1 wenn die Eingabe abgelehnt wird (die Meldung steht auf der Standardfehlerausgabe),
2 bei einem Fehler im Aufruf. Mehr in "man vic-code-cli".
)");
    return text;
}

} // namespace cli
