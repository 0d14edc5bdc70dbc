/*
 * Prints, for each explained row of the run, the sentence deriving its first computed value, so
 * the solution sheet repeats what the windows show. A Quantity list fixes the rows and their
 * order, one for encrypting and one for decrypting. An Explainer built from the run turns each
 * Quantity into a Line, firstComputed() picks one Derivation from it, and its sentence goes to the
 * BlockWriter as a paragraph.
 */
#include "derivation_steps.h"

#include "cipher/derivation.h"
#include "runtime/codepage.h"
#include "runtime/translate.h"

#include <algorithm>

namespace worksheet {

namespace {

using cipher::Quantity;

// The lines the sheet explains, in the order of the run; the rows the task gives
// (the date, the phrase's letters, the index row) need no derivation.
constexpr Quantity EncryptionLines[] = {Quantity::Difference,  Quantity::Extension,
                                        Quantity::FirstOrder,  Quantity::SecondOrder,
                                        Quantity::Sum,         Quantity::Substituted,
                                        Quantity::Order,       Quantity::Block,
                                        Quantity::FirstLength, Quantity::SecondLength,
                                        Quantity::ReadOut,     Quantity::FirstKey,
                                        Quantity::SecondKey,   Quantity::RowLabels,
                                        Quantity::TopRow,      Quantity::LowerRows,
                                        Quantity::Codes,       Quantity::FirstTable,
                                        Quantity::Fill,        Quantity::FirstTransposition,
                                        Quantity::SecondTable, Quantity::Message};
// Decrypting begins with the indicator group, because it supplies the random number that the
// difference starts from. The second table comes before the first, since the message passes back
// through the tables in reverse order.
constexpr Quantity DecryptionLines[] = {
    Quantity::Indicator,   Quantity::Difference,  Quantity::Extension,        Quantity::FirstOrder,
    Quantity::SecondOrder, Quantity::Sum,         Quantity::Substituted,      Quantity::Order,
    Quantity::Block,       Quantity::FirstLength, Quantity::SecondLength,     Quantity::ReadOut,
    Quantity::FirstKey,    Quantity::SecondKey,   Quantity::RowLabels,        Quantity::TopRow,
    Quantity::LowerRows,   Quantity::SecondTable, Quantity::AfterSecondTable, Quantity::FirstTable,
    Quantity::CodeDigits,  Quantity::Decoded};

// The line's first value that is computed: not one taken over unchanged (F1 begins
// with C) and not a blank column.
const cipher::Derivation* firstComputed(const cipher::Line& line) {
    const auto found = std::find_if(line.values.begin(), line.values.end(), [](const auto& d) {
        return d.rule != cipher::Rule::Copy && !d.result.empty();
    });
    // The pointer leads into line.values, so the caller must keep the Line alive while using it. A
    // row made up of copies and blanks gives null.
    return found != line.values.end() ? &*found : nullptr;
}

cipher::Explainer explainerOf(const Run& run) {
    if (run.isDecoding())
        return cipher::Explainer(*run.decryption, run.key);
    // The plain text is converted from UTF-8 to ANSI with CR LF line ends for the explainer.
    // Decrypting has no such input and passes just its result and the key.
    return cipher::Explainer(*run.encryption, run.key,
                             rtl::ansiWithCrLfOfUtf8(run.exercise.plainText));
}

} // namespace

void writeDerivationSteps(BlockWriter& out, const Run& run) {
    const cipher::Explainer explainer = explainerOf(run);
    out.heading(QString::fromUtf8(i18n::tr("Rechenweg")));
    out.paragraph(QString::fromUtf8(i18n::tr("Für jede Zeile die Herleitung ihres ersten Werts, "
                                             "wie das Programm sie zeigt, wenn man den Wert "
                                             "anklickt.")),
                  sheetFont(90));
    // Each sentence begins with the value it explains: "C, 1. Ziffer: …".
    const auto write = [&](Quantity quantity) {
        // The Line is held in a variable because `first` points into it until the paragraph is
        // written. A row without a computed value adds nothing to the sheet.
        const cipher::Line line = explainer.line(quantity);
        if (const cipher::Derivation* first = firstComputed(line))
            out.paragraph(QString::fromStdString(first->sentence), sheetFont(100));
    };
    if (run.isDecoding())
        std::for_each(std::begin(DecryptionLines), std::end(DecryptionLines), write);
    else
        std::for_each(std::begin(EncryptionLines), std::end(EncryptionLines), write);
}

} // namespace worksheet
