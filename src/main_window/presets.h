#pragma once

// Preset lists and start values of the main window's key material: the keyword box, the
// random-number box, the key-phrase box, the date and agent-number spinners and the input memo.
//
// Texts are UTF-8 literals; the window converts them when it fills its controls. Lengths that
// the cipher cares about are counted in Windows-1252 characters, where "ü" or "ß" is one
// character.

#include <array>
#include <string_view>

namespace presets {

// ComboBox1: keywords for the straddling checkerboard. Capitals A-Z, 8 to 31 letters, each with
// at least eight distinct letters so that the top row of the board fills. "LEUCHTTURMWAECHTER"
// is listed twice on purpose (the index label then tells the two apart), and "JAHRMARKTSBUDE" is
// the only one with a J, a letter the key filter refuses when typed.
inline constexpr std::array<std::string_view, 50> Keywords{
    "NACHTZUGFAHRPLAN",
    "WINTERGARTEN",
    "LEUCHTTURMWAECHTER",
    "BRIEFKASTEN",
    "STRASSENBAHNLINIE",
    "HANDSCHUHFACH",
    "KOMPASSNADEL",
    "FUNKSPRUCH",
    "GEHEIMSCHRIFT",
    "DONAUDAMPFER",
    "BLACKSMITH",
    "LIGHTHOUSE",
    "SUBMARINE",
    "NIGHTINGALE",
    "THUNDERSTORM",
    "MOUNTAINPASS",
    "CROSSWORDPUZZLE",
    "JAHRMARKTSBUDE",
    "ZUGSPITZE",
    "SONNENUHRZEIGER",
    "REGENSCHIRM",
    "SCHREIBMASCHINE",
    "POSTKUTSCHE",
    "FLUGHAFEN",
    "BAHNHOFSUHR",
    "TASCHENLAMPE",
    "WANDERKARTE",
    "BIRTHDAYCAKE",
    "CHESSBOARD",
    "MARKETPLACE",
    "GOLDFINCH",
    "HUMMINGBIRD",
    "WINDMUEHLE",
    "LEUCHTTURMWAECHTER",
    "HOLZFAELLER",
    "SPIELKARTEN",
    "BERGSTEIGERHUETTE",
    "FEUERWEHRAUTO",
    "SCHATZKARTE",
    "GEHEIMAGENT",
    "FLASCHENPOST",
    "MORNINGSTAR",
    "BLUEPRINT",
    "CANDLESTICK",
    "QUICKSILVER",
    "XYLOPHONSPIELER",
    "ABENDDAEMMERUNG",
    "HARBOURMASTER",
    "DONAUDAMPFSCHIFFAHRTSKAPITAEN",
    "ZWIEBACK",
};

// Start text of ComboBox1: ten capitals without J, not among the presets.
inline constexpr std::string_view DefaultKeyword = "STEINBRUCH";

// ComboBox2: five-digit random numbers, all different.
inline constexpr std::array<std::string_view, 102> RandomNumbers{
    "43121", "12494", "16287", "06545", "07191", "23812", "42821", "05974", "91882", "49301",
    "03963", "74004", "93172", "47361", "91598", "16354", "97922", "30356", "68001", "89981",
    "02279", "57845", "04065", "87816", "48545", "89787", "92047", "78870", "60593", "89653",
    "49073", "86975", "95188", "11034", "27321", "74897", "77895", "47105", "23554", "43405",
    "72253", "54404", "38093", "89505", "53242", "07309", "54078", "28563", "08163", "93981",
    "71040", "93552", "01425", "95705", "56183", "68345", "88866", "48340", "87223", "39248",
    "36550", "69097", "54405", "39465", "48796", "46940", "70020", "33877", "95215", "27539",
    "43864", "29945", "30790", "55827", "26603", "94141", "49424", "32320", "07831", "02246",
    "19802", "47917", "52507", "44247", "99246", "43834", "79670", "39880", "15268", "79076",
    "91466", "87269", "39302", "53352", "33927", "98156", "42686", "81501", "19639", "32547",
    "00435", "86582",
};

// Start text of ComboBox2, not among the presets.
inline constexpr std::string_view DefaultRandomNumber = "31121";

// ComboBox3: key phrases in German and English, 34 to 98 characters each, with at least 20
// letters so that both ten-letter halves of the phrase exist.
inline constexpr std::array<std::string_view, 14> KeyPhrases{
    "Der Nebel liegt heute schwer über dem alten Hafen.",
    "At midnight, the ferry leaves from the northern pier.",
    "Im Jahr 1871 fuhr die erste Bahn durch das stille Tal.",
    "Ein Kaffee-Automat steht im dritten Stock, gleich neben der Tür.",
    "Ravens gather early on cold hills.",
    "Bitte den Schlüssel unter der Fußmatte liegen lassen.",
    "Seven grey pigeons sat on the roof of the old mill.",
    "Morgen um 7 Uhr treffen wir uns am Brunnen im Park.",
    "A well-known baker sells fresh bread on Sundays, even in winter.",
    "Die Möwen kreisen über dem Leuchtturm, der Wind kommt aus Nordwest.",
    "Our train to Vienna leaves platform 4 at a quarter past nine.",
    "Zwischen den Bergen liegt ein kleines Dorf mit grünen Fensterläden.",
    "Wer im Winter über den zugefrorenen See geht, sollte die Eisdecke vorher sorgfältig prüfen "
    "lassen.",
    "Die Gäste aus Übersee kommen erst nach dem Abendessen an.",
};

// Start text of ComboBox3: 13 words, 70 characters, plain letters and single spaces.
inline constexpr std::string_view DefaultKeyPhrase =
    "Am Abend bringt der alte Bote einen dicken Brief aus der kleinen Stadt";

// Memo1: sample message, one element per memo line. Joined with CR LF it is 345 characters long;
// five lines end in a space and the third line holds a double space after its full stop.
inline constexpr std::array<std::string_view, 6> SampleLines{
    "Treffpunkt ist morgen früh am alten Bahnhof hinter der großen Halle. ",
    "Bringen Sie die Unterlagen mit und achten Sie auf fremde Blicke. ",
    "Der Kurier trägt einen grauen Mantel.  Er wartet zehn Minuten ",
    "neben dem Kiosk und geht dann schön langsam zur Brücke. ",
    "Kommt er nicht, gilt der Tag danach. ",
    "Die Nachricht nach dem Lesen rasch vernichten.",
};

// Start positions of the date spinners UpDown3, UpDown4, UpDown5 (14.08.1957).
inline constexpr int DefaultDay = 14;
inline constexpr int DefaultMonth = 8;
inline constexpr int DefaultYear = 1957;

// Start position of the agent-number spinner UpDown6.
inline constexpr int DefaultAgentNumber = 17;

} // namespace presets
