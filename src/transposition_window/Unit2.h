// The transposition window: the 50 by 50 grid with its heads and key row on the
// left, the control box with the step buttons on the right.
#pragma once

#include "cipher/checkerboard.h"
#include "cipher/pipeline.h"
#include "cipher/transposition.h"
#include "common/explanations.h"
#include "common/key_material.h"
#include "platform/application/application.h"
#include "platform/application/texts.h"
#include "platform/boards/cellboard.h"
#include "platform/controls/controls.h"
#include "platform/controls/form.h"
#include "platform/explain/demonstration.h"
#include "platform/explain/explain.h"
#include "platform/explain/presentation.h"
#include "platform/practice/practice.h"

#include <cstdint>
#include <optional>
#include <string>

class TForm2 : public ui::Form {
    Q_OBJECT

public:
    // Reads the key derivation's results and the code text from `mainWindow`.
    explicit TForm2(const common::KeyMaterialProvider& mainWindow);

    // ---- program-wide state
    std::string TranspositionText; // the first transposition's output
    std::int32_t PlacedCount = 0;  // code characters laid out in the first table
    std::string LaidOutText;       // the code text as "Codesatz abholen" laid it out
    std::string LaidOutCleanText;  // the cleaned text it was encoded from, for the counter-check
    int LaidOutWidth = 0;          // the width of its rows
    bool FirstTranspositionDone = false;
    std::string FinishedMessage; // the message to send, groups of five with the indicator group
    // What the steps computed beyond the texts shown, for the explanations
    std::string FillDigits;         // the fill after the code text
    cipher::Checkerboard FillBoard; // the board whose "." code made the fill
    std::string SecondTableCells;   // the second table row by row
    cipher::Message FinishedGroups; // the message's groups, the indicator among them

    // A window in which a step has run opens in its start state for the next message.
    void OpenForNewMessage();
    // The start state: every cell "?" on sky blue and shown, heads and key row 1 to 50,
    // captions "???", edits and memos empty, only the first step enabled.
    void ResetToStart();

    // ---- layout
    ui::Panel* Panel1;
    ui::GroupBox* GroupBox1; // carries the four boards
    ui::GroupBox* GroupBox2; // "Steuerbox"
    ui::BitButton* BitBtn1;
    ui::BitButton* BitBtn2;
    ui::Edit* Edit1; // the first transposition key
    ui::Edit* Edit2; // the second transposition key
    ui::BitButton* BitBtn3;
    ui::Label* StaticText3;
    ui::Memo* Memo1; // the code text
    ui::GroupBox* GroupBox4;
    ui::Memo* Memo2; // the transposition text
    ui::Edit* Edit4; // the triangle width, written by "Dreiecks-Spaltentausch"
    ui::GroupBox* GroupBox3;
    ui::Memo* Memo3;
    ui::Edit* Edit3;
    ui::Label* StaticText4;
    ui::Label* StaticText1;
    ui::Label* Label1; // first key length
    ui::Label* StaticText2;
    ui::Label* Label2; // second key length
    ui::Label* StaticText6;
    ui::Label* Label4; // code characters placed
    ui::Label* StaticText7;
    ui::Label* Label5;
    ui::Label* StaticText5;
    ui::Label* Label3; // grid rows used
    ui::BitButton* BitBtn4;
    ui::BitButton* BitBtn6;
    ui::BitButton* BitBtn5;
    ui::Label* StaticText8;
    ui::Label* Label6;
    ui::Label* Label7;       // how many rows the table shown in the grid has
    ui::Label* Label8;       // where the indicator group stands in the message
    ui::Label* StaticText9;  // the fill digits' colour
    ui::Label* StaticText10; // the triangle cells' colour
    ui::BitButton* BitBtn7;  // "Gegenprobe: decodieren"
    // Practice mode, below "Encription-Code" (Unit2Practice.cpp)
    ui::CheckBox* CheckBox1; // "Übungsmodus: selbst rechnen", one setting for all windows
    ui::BitButton* BitBtn8;  // "Prüfen"
    ui::BitButton* BitBtn9;  // "Lösung zeigen"
    ui::Label* Label9;       // what the check found
    ui::PracticeLayer* Practice;
    // The explanation of the chosen value and "Tipp", below practice mode (Unit2Explain.cpp)
    ui::Label* Label10;      // the explanation line
    ui::BitButton* BitBtn10; // "Tipp"
    ui::ExplainLayer* Explanation;
    // The demonstration below practice mode, the presentation view's button right of the
    // triangle width (Unit2Explain.cpp)
    ui::CheckBox* CheckBox2; // "Vorführen", one setting for all windows
    ui::BitButton* BitBtn11; // "Abspielen"
    QComboBox* ComboBox1;    // the speed of "Abspielen"
    ui::BitButton* BitBtn12; // "Präsentationsansicht" (F11)
    ui::Demonstration* Demonstration;
    ui::PresentationView* Form5 = nullptr; // the presentation view, made when it first opens

    // ---- cell boards, built by FormCreate
    ui::CellBoard* TranspositionGrid;        // 50 rows x 50 columns
    ui::CellBoard* TranspositionColumnHeads; // 50
    ui::CellBoard* TranspositionKeyRow;      // 50
    ui::CellBoard* TranspositionRowHeads;    // 50

    // ---- handlers
    void FormCreate();
    void BitBtn2Click(); // "Transpositions-Keys abholen"
    void BitBtn3Click(); // "Codesatz abholen"
    void BitBtn4Click(); // "Spalten-Transposition"
    void BitBtn5Click(); // "Dreiecks-Spaltentausch"
    void BitBtn6Click(); // "Fünfer-Gruppen erste Transposition"
    void BitBtn7Click(); // "Gegenprobe: decodieren"

private:
    const common::KeyMaterialProvider& mainWindow_;

    bool stepsRun_ = false; // since the start state

    void buildControlBox();
    void setTabOrder();
    void connectHandlers();
    void addExplanations(); // tooltips and the help page (Unit2Help.cpp)
    void attachPractice();  // practice mode's controls and what it covers (Unit2Practice.cpp)
    // The explanation line, "Tipp" and where the window shows the engine's values
    // (Unit2Explain.cpp)
    void attachExplanations();
    void attachDemonstration();
    [[nodiscard]] common::WindowValues windowValues() const;
    [[nodiscard]] common::ValueTable valueTable() const;
    [[nodiscard]] cipher::Encryption encryptionAsShown() const;
    [[nodiscard]] bool showsSecondTable() const;

    // The steps' parts, in the order they run
    void placeCodeText(const std::string& code, int width);
    [[nodiscard]] bool refuseFirstTransposition(const std::string& key);
    void showFill(const std::string& fill);
    void showRanks(const std::string& key);
    [[nodiscard]] bool refuseSecondTransposition(const std::string& key);
    struct Indicator {
        std::string group; // the random number as the key derivation used it
        int distance;      // its place, counted in groups from the end of the message
    };
    [[nodiscard]] std::optional<Indicator> takeIndicator() const;
    void showSecondTable(const std::string& key, const cipher::DisruptedTable& table,
                         const std::string& cells);
    void showFinishedMessage(const Indicator& indicator, const std::string& transposed);
};

// Built after the main window's first frame, or at the first access.
extern ui::DeferredForm<TForm2> Form2;
