// The decoding window's steps. The first takes the message and the main window's
// key material; each later one refuses while either has changed since. Each lets
// the engine compute its stage, shows the result and enables the next step; a
// refusal shows the warning box, keeps the message and leaves the later steps
// disabled, the focus in the message box.
#include "decoding_window/Unit3.h"

#include "cipher/blank_positions.h"
#include "cipher/decoding.h"
#include "cipher/normalise.h"
#include "common/checkerboard_cells.h"
#include "common/warning.h"
#include "platform/controls/ansi.h"
#include "runtime/runtime.h"

#include <array>
#include <cstddef>
#include <string>
#include <utility>

using namespace ui;

namespace {

// Said after every refusal: the way back to a decoding that fits.
QString newStartHint() {
    return ui::tr("\"Kenngruppe herauslösen\" beginnt die Decodierung neu.");
}

QString restOrderName(cipher::RestOrder order) {
    return order == cipher::RestOrder::Reversed ? ui::tr("revers") : ui::tr("direkt");
}

// A blank position that follows from the message's own key.
QString automatic() {
    return ui::tr("automatisch");
}

QString automaticBlank(int blank) {
    return ui::tr("%1 (automatisch)").arg(blank);
}

QString number(std::size_t value) {
    return QString::number(static_cast<qulonglong>(value));
}

// A passed counter-check's first sentence: how far the decoded text is the cleaned
// text (up to the text board's end when the text was longer), and the fill's full
// stops after it. One message for each case, so that a translation can order it.
QString passedVerdict(const cipher::CounterCheck& check) {
    const QString end = number(cipher::TextBoardCells);
    const QString stops = number(check.fillStops);
    const auto n = static_cast<unsigned long>(check.fillStops);
    if (check.notEncoded > 0 && check.fillStops > 0)
        return ui::trn("Gegenprobe bestanden: der decodierte Text ist der bereinigte "
                       "Eingabetext bis Zeichen %1, dazu %2 Füllpunkt(e) am Ende.",
                       "Gegenprobe bestanden: der decodierte Text ist der bereinigte "
                       "Eingabetext bis Zeichen %1, dazu %2 Füllpunkt(e) am Ende.",
                       n)
            .arg(end, stops);
    if (check.notEncoded > 0)
        return ui::tr("Gegenprobe bestanden: der decodierte Text ist der bereinigte Eingabetext "
                      "bis Zeichen %1.")
            .arg(end);
    if (check.fillStops > 0)
        return ui::trn("Gegenprobe bestanden: der decodierte Text ist der bereinigte "
                       "Eingabetext, dazu %1 Füllpunkt(e) am Ende.",
                       "Gegenprobe bestanden: der decodierte Text ist der bereinigte "
                       "Eingabetext, dazu %1 Füllpunkt(e) am Ende.",
                       n)
            .arg(stops);
    return ui::tr("Gegenprobe bestanden: der decodierte Text ist der bereinigte Eingabetext.");
}

// The captions over the result memos before their steps have run.
struct StartCaption {
    Label* TForm3::*caption;
    const char* text; // marked with i18n::trNoop, translated when shown
};
constexpr StartCaption StartCaptions[] = {
    {&TForm3::Label14, i18n::trNoop("Text nach \"Tausch 2 rückgängig\"")},
    {&TForm3::Label15, i18n::trNoop("Codeziffern nach \"Spalten-Transposition rückgängig\"")},
    {&TForm3::Label16, i18n::trNoop("Decodierter Text im Chiffrier-Alphabet")},
    {&TForm3::Label17, i18n::trNoop("Klartext")},
};

// The key phrase as the key derivation uses it, cleaned: the main window writes the
// cleaned spelling back into its box, which is no change of the key.
std::string usedPhrase(const cipher::KeyMaterial& key) {
    return cipher::NormaliseText(key.phrase, cipher::NormaliseVariant::KeyPhrase);
}

} // namespace

void TForm3::StartCounterCheck(const std::string& message, const std::string& sentCleanText) {
    inputs_.reset(); // the new message's change leaves starting afresh to the call below
    Memo1->setStr(message);
    sentMessage_ = message;
    sentCleanText_ = sentCleanText;
    startAfresh();
    showInFront();
}

void TForm3::setVisible(bool visible) {
    Form::setVisible(visible);
    if (visible && Memo1->document()->isEmpty())
        Memo1->setFocus(Qt::OtherFocusReason);
}

void TForm3::Memo1Change() {
    if (inputs_)
        startAfresh();
}

// ---- Starting afresh

void TForm3::StartAfresh() {
    sentMessage_.clear();
    sentCleanText_.clear();
    startAfresh();
    // The key material as the window opened: none taken yet.
    for (Label* shown : {Label5, Label6, Label7, Label8, Label9, Label10})
        shown->setCaption(QStringLiteral("???"));
    Memo6->setPlainText(QStringLiteral("???"));
}

// Every result cleared and every step after the first disabled.
void TForm3::startAfresh() {
    disableLaterSteps();
    inputs_.reset();
    clearResults();
    resetTables();
    resetKeyCells();
}

void TForm3::disableLaterSteps() {
    for (auto* later : {BitBtn3, BitBtn4, BitBtn5, BitBtn6, BitBtn7})
        later->setEnabled(false);
}

void TForm3::clearResults() {
    received_.reset();
    schedule_.reset();
    board_.reset();
    afterSecondTable_.reset();
    codeDigits_.reset();
    decoded_.reset();
    secondTableCells_.clear();
    readable_.reset();
    counterCheck_ = false;
    Label1->setCaption({});
    for (Label* caption : {Label12, Label13, Label4})
        caption->setCaption({});
    for (const StartCaption& start : StartCaptions)
        (this->*start.caption)->setCaption(ui::tr(start.text));
    for (Label* length : {Label2, Label3})
        length->setCaption(QStringLiteral("???"));
    for (Memo* result : {Memo2, Memo3, Memo4, Memo5})
        result->clear();
    Memo5->setAccessibleDescription({});
}

bool TForm3::hasResult(Step step) const {
    switch (step) {
    case Indicator:
        return received_.has_value();
    case Keys:
        return schedule_.has_value() && board_.has_value();
    case SecondTable:
        return afterSecondTable_.has_value();
    case FirstTable:
        return codeDigits_.has_value();
    case Decoding:
    case Readable:
        return decoded_.has_value();
    }
    return false;
}

// The steps' buttons, the first step's first; their captions name the steps.
BitButton* TForm3::stepButton(Step step) const {
    const std::array<BitButton*, Readable> buttons{BitBtn2, BitBtn3, BitBtn4,
                                                   BitBtn5, BitBtn6, BitBtn7};
    return buttons[static_cast<std::size_t>(step - Indicator)];
}

// A later step's first actions: its button off, then the check that it finds the
// result of the step before and the inputs that step 1 took. False when it does not.
bool TForm3::beginStep(Step step) {
    stepButton(step)->setEnabled(false);
    if (!requireStepsBefore(step))
        return false;
    const QStringList changed = changedInputs();
    if (changed.isEmpty())
        return true;
    refuse(ui::tr("Seit \"Kenngruppe herauslösen\" geändert: %1. Die bisherigen Ergebnisse "
                  "passen nicht mehr dazu.")
               .arg(changed.join(QStringLiteral(", "))) +
           QLatin1Char(' ') + newStartHint());
    return false;
}

// A step that succeeded hands on to the next.
void TForm3::finishStep(Step step) {
    if (step < Readable)
        stepButton(static_cast<Step>(step + 1))->setEnabled(true);
}

// Only a step whose predecessor succeeded is enabled; this guards the invariant.
bool TForm3::requireStepsBefore(Step step) {
    const auto before = static_cast<Step>(step - 1);
    if (hasResult(before) && inputs_)
        return true;
    refuse(ui::tr("Der Schritt \"%1\" hat kein Ergebnis, mit dem weitergearbeitet werden "
                  "kann.")
               .arg(stepButton(before)->text()) +
           QLatin1Char(' ') + newStartHint());
    return false;
}

TForm3::Inputs TForm3::currentInputs() const {
    cipher::KeyMaterial key;
    key.keyword = mainWindow_.keyword();
    key.firstBlank = mainWindow_.firstBlank();
    key.secondBlank = mainWindow_.secondBlank();
    key.automaticBlanks = mainWindow_.automaticBlanks();
    key.restOrder = mainWindow_.restOrder();
    key.phrase = mainWindow_.keyPhrase();
    key.date = mainWindow_.date();
    key.agent = mainWindow_.agentNumber();
    return {Memo1->utf8(), key};
}

// What differs from what step 1 took, named as the window names it.
QStringList TForm3::changedInputs() const {
    const Inputs now = currentInputs();
    const Inputs& taken = *inputs_;
    const cipher::KeyMaterial& a = now.key;
    const cipher::KeyMaterial& b = taken.key;
    const std::pair<bool, const char*> fields[] = {
        {now.message != taken.message, i18n::trNoop("die empfangene Nachricht")},
        {a.keyword != b.keyword, i18n::trNoop("das Keyword")},
        {a.automaticBlanks != b.automaticBlanks,
         i18n::trNoop("\"Fehlstellen automatisch berechnen\"")},
        // With the automatic option the spinners take no part: the key step takes the
        // blank positions from the message's own key.
        {!b.automaticBlanks && a.firstBlank != b.firstBlank, i18n::trNoop("die 1. Fehlstelle")},
        {!b.automaticBlanks && a.secondBlank != b.secondBlank, i18n::trNoop("die 2. Fehlstelle")},
        {a.restOrder != b.restOrder, i18n::trNoop("das Restalphabet")},
        {usedPhrase(a) != usedPhrase(b), i18n::trNoop("der Kennsatz")},
        {cipher::usedDateDigits(a.date) != cipher::usedDateDigits(b.date),
         i18n::trNoop("das Datum")},
        {cipher::agentNumber(a.agent) != cipher::agentNumber(b.agent),
         i18n::trNoop("die Agenten-Kennzahl")},
    };
    QStringList changed;
    for (const auto& [differs, name] : fields)
        if (differs)
            changed << ui::tr(name);
    return changed;
}

// A refusal: the later steps stay disabled, and the focus goes to the message box.
void TForm3::refuse(const QString& text) {
    disableLaterSteps();
    common::warn(text);
    focusAfterStage(Memo1);
}

void TForm3::refuse(const cipher::Error& error) {
    refuse(fromAnsi(error.message));
}

void TForm3::showKeyMaterial(const cipher::KeyMaterial& key) {
    Label5->setStr(key.keyword);
    showBlankPositions(key);
    Label8->setCaption(restOrderName(key.restOrder));
    Label9->setStr(key.date);
    Label10->setStr(key.agent);
    Memo6->setStr(key.phrase);
}

// The spinners' blank positions; with the automatic option those the key step
// took from its key schedule, and "automatisch" until it has.
void TForm3::showBlankPositions(const cipher::KeyMaterial& key) {
    if (!key.automaticBlanks) {
        Label6->setCaption(QString::number(key.firstBlank));
        Label7->setCaption(QString::number(key.secondBlank));
    } else if (board_) {
        Label6->setCaption(automaticBlank(board_->firstBlank));
        Label7->setCaption(automaticBlank(board_->secondBlank));
    } else {
        Label6->setCaption(automatic());
        Label7->setCaption(automatic());
    }
}

// ---- Step 1: the indicator group

void TForm3::BitBtn2Click() {
    startAfresh();
    Inputs inputs = currentInputs();
    showKeyMaterial(inputs.key);

    if (const auto fault = cipher::dateFault(inputs.key.date))
        return refuse(*fault);
    // The message as typed, so that a refused character is named as it stands.
    if (const auto refusal = cipher::typedMessageRefusal(inputs.message, inputs.key.date))
        return refuse(QString::fromStdString(*refusal));
    const int distance = cipher::dateIndicatorDistance(inputs.key.date);
    auto received = cipher::extractIndicator(inputs.message, distance);
    if (!received)
        return refuse(received.error());
    counterCheck_ = !sentMessage_.empty() && isSentMessage(*received, distance);
    received_ = *received;
    inputs_ = std::move(inputs);
    showIndicator();
    finishStep(Indicator);
}

// Whether the message is the one "Gegenprobe" handed over, group for group.
bool TForm3::isSentMessage(const cipher::ReceivedMessage& received, int distance) const {
    const auto sent = cipher::extractIndicator(sentMessage_, distance);
    return sent && sent->groups == received.groups;
}

void TForm3::showIndicator() {
    const cipher::ReceivedMessage& received = *received_;
    for (int i = 0; i < IndicatorCells->count(); ++i)
        IndicatorCells->setText(i, received.indicatorGroup.substr(static_cast<std::size_t>(i), 1));
    Label1->setStr(received.indicatorGroup);
    Label12->setCaption(ui::tr("Kenngruppe: Gruppe %1 von %2, zu decodieren: %3 Ziffern")
                            .arg(number(received.indicator + 1), number(received.groups.size()),
                                 number(received.digits.size())));
}

// ---- Step 2: the keys and the checkerboard

void TForm3::BitBtn3Click() {
    if (!beginStep(Keys))
        return;

    const cipher::KeyMaterial& key = inputs_->key;
    auto schedule =
        cipher::deriveKeySchedule(key.phrase, key.date, received_->indicatorGroup, key.agent);
    if (!schedule)
        return refuse(schedule.error());
    if (const auto fault = cipher::transpositionFault(*schedule))
        return refuse(*fault);
    auto board = cipher::checkerboardFor(key, *schedule);
    if (!board)
        return refuse(board.error());
    schedule_ = *schedule;
    board_ = *board;
    showKeys();
    showBlankPositions(key);
    common::showCheckerboard(*CheckerboardCells, *board_);
    finishStep(Keys);
}

void TForm3::showKeys() {
    const cipher::KeySchedule& schedule = *schedule_;
    Label2->setStr(rtl::IntToStr(schedule.firstLength));
    Label3->setStr(rtl::IntToStr(schedule.secondLength));
    showKeyCells(*FirstKeyCells, schedule.firstKey);
    showKeyCells(*SecondKeyCells, schedule.secondKey);
    Label13->setCaption(ui::tr("Schlüssel mit %1 und %2 Ziffern, Zufallszahl %3")
                            .arg(number(schedule.firstKey.size()),
                                 number(schedule.secondKey.size()), fromAnsi(schedule.random)));
}

// ---- Step 3: the second table

void TForm3::BitBtn4Click() {
    if (!beginStep(SecondTable))
        return;

    const std::string& key = schedule_->secondKey;
    const std::string& digits = received_->digits;
    const cipher::DisruptedTable table = cipher::disruptedTable(digits.size(), key);
    const std::string cells = cipher::writeColumns(digits, key);
    secondTableCells_ = cells;
    afterSecondTable_ = cipher::readDisruptedTable(cells, table);
    showTable(cells, key, table.triangle, ui::tr("zweite Tabelle (Tausch 2)"));
    Memo2->setStr(*afterSecondTable_);
    Label14->setCaption(
        ui::tr("Außerhalb der Dreiecke, dann die Dreiecksfelder zeilenweise gelesen: %1 "
               "Ziffern")
            .arg(number(afterSecondTable_->size())));
    finishStep(SecondTable);
}

// ---- Step 4: the first table

void TForm3::BitBtn5Click() {
    if (!beginStep(FirstTable))
        return;

    const std::string& key = schedule_->firstKey;
    codeDigits_ = cipher::columnarUntranspose(*afterSecondTable_, key);
    showTable(*codeDigits_, key, {}, ui::tr("erste Tabelle (Spalten-Transposition)"));
    Memo3->setStr(*codeDigits_);
    Label15->setCaption(
        ui::tr("Zeilenweise gelesen: die %1 Codeziffern").arg(number(codeDigits_->size())));
    finishStep(FirstTable);
}

// ---- Step 5: back through the checkerboard

void TForm3::BitBtn6Click() {
    if (!beginStep(Decoding))
        return;

    auto decoded = cipher::decode(*codeDigits_, *board_);
    if (!decoded)
        return refuse(decoded.error());
    decoded_ = *decoded;
    Memo4->setStr(decoded_->text);
    QString caption =
        ui::tr("Im Chiffrier-Alphabet: %1 Zeichen.").arg(number(decoded_->text.size()));
    if (decoded_->droppedRowDigit)
        caption += QLatin1Char(' ') + ui::tr("Die letzte Ziffer %1 ist eine Zeilenziffer ohne "
                                             "Spaltenziffer: die Füllziffer, sie wurde "
                                             "weggelassen.")
                                          .arg(QLatin1Char(codeDigits_->back()));
    Label16->setCaption(caption);
    finishStep(Decoding);
}

// ---- Step 6: the readable text

void TForm3::BitBtn7Click() {
    if (!beginStep(Readable))
        return;

    readable_ = cipher::readableText(decoded_->text);
    Memo5->setStr(*readable_);
    Label17->setCaption(ui::tr("Klartext, \"/\" als Leerzeichen"));
    if (counterCheck_)
        showCounterCheck();
    Memo5->setAccessibleDescription(
        Label4->text()); // a screen reader hears the verdict with the text
}

// The decoded text against the cleaned text that was sent, as far as it was encoded.
void TForm3::showCounterCheck() {
    const cipher::CounterCheck check = cipher::counterCheck(decoded_->text, sentCleanText_);
    if (!check.passed) {
        Label4->setCaption(ui::tr("Gegenprobe nicht bestanden: der decodierte Text weicht nach "
                                  "%1 Zeichen vom gesendeten bereinigten Eingabetext ab.")
                               .arg(number(check.matching)));
        return;
    }
    QString caption = passedVerdict(check);
    if (check.notEncoded == 1)
        caption += QLatin1Char(' ') + ui::tr("Das letzte Zeichen fand auf der Texttafel keinen "
                                             "Platz und wurde nie verschlüsselt.");
    else if (check.notEncoded > 1)
        caption += QLatin1Char(' ') + ui::tr("Die übrigen %1 Zeichen fanden auf der Texttafel "
                                             "keinen Platz und wurden nie verschlüsselt.")
                                          .arg(number(check.notEncoded));
    Label4->setCaption(caption);
}
