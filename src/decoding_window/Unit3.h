// The decoding window: the receiver's side of the cipher, stage by stage. On the
// left the 50 by 50 grid that shows the two tables in turn; on the right the
// received message, the key material taken from the main window, and the six
// steps with their results.
#pragma once

#include "cipher/checkerboard.h"
#include "cipher/key_schedule.h"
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

#include <optional>
#include <string>
#include <vector>

class TForm3 : public ui::Form {
    Q_OBJECT

public:
    // Reads the key material from `mainWindow` whenever a step runs.
    explicit TForm3(const common::KeyMaterialProvider& mainWindow);

    // "Gegenprobe": takes the message just sent and the cleaned text it was encoded
    // from, starts the decoding afresh and shows the window; after the last step the
    // decoded text is compared with that text.
    void StartCounterCheck(const std::string& message, const std::string& sentCleanText);
    // Every result, the key material shown and the counter-check's message cleared
    // and every step after the first disabled, for a new exercise.
    void StartAfresh();

    // Opened without a message, the focus goes to Memo1, where it is typed.
    void setVisible(bool visible) override;

    // ---- layout
    ui::Panel* Panel1;
    ui::GroupBox* GroupBox1; // carries the table boards; its caption names the table shown
    ui::GroupBox* GroupBox2; // "Steuerbox"
    ui::Label* StaticText1;
    ui::Memo* Memo1; // the received message

    // "Schlüsselmaterial aus dem Hauptfenster", as the last step took it
    ui::GroupBox* GroupBox3;
    ui::Label* StaticText2;
    ui::Label* Label5; // keyword
    ui::Label* StaticText3;
    ui::Label* Label6; // first blank position, or "automatisch"
    ui::Label* StaticText4;
    ui::Label* Label7; // second blank position, or "automatisch"
    ui::Label* StaticText5;
    ui::Label* Label8; // order of the rest alphabet
    ui::Label* StaticText6;
    ui::Label* Label9; // six-digit date
    ui::Label* StaticText7;
    ui::Label* Label10; // agent number
    ui::Label* StaticText8;
    ui::Memo* Memo6; // key phrase, wrapped anywhere as it may have no blanks

    // The derived keys and their ranks
    ui::GroupBox* GroupBox4;
    ui::Label* StaticText9;
    ui::Label* Label2; // first transposition length
    ui::Label* StaticText10;
    ui::Label* Label3; // second transposition length
    // The checkerboard built from the keyword
    ui::GroupBox* GroupBox5;

    // The steps, each with a caption of what it shows
    ui::BitButton* BitBtn2; // "Kenngruppe herauslösen"
    ui::Label* Label1;      // the indicator group
    ui::Label* Label12;
    ui::BitButton* BitBtn3; // "Schlüssel ableiten"
    ui::Label* Label13;
    ui::BitButton* BitBtn4; // "Tausch 2 rückgängig"
    ui::Label* Label14;
    ui::Memo* Memo2;        // the text after undoing the disrupted transposition
    ui::BitButton* BitBtn5; // "Spalten-Transposition rückgängig"
    ui::Label* Label15;
    ui::Memo* Memo3;        // the code digits
    ui::BitButton* BitBtn6; // "Tabelle rückwärts anwenden"
    ui::Label* Label16;     // also says when the fill's last digit was dropped
    ui::Memo* Memo4;        // the decoded text in the cipher alphabet
    ui::BitButton* BitBtn7; // "Klartext"
    ui::Label* Label17;
    ui::Memo* Memo5;   // the readable text
    ui::Label* Label4; // the counter-check's verdict
    ui::BitButton* BitBtn1;
    // Practice mode, below the checkerboard (Unit3Practice.cpp)
    ui::CheckBox* CheckBox1; // "Übungsmodus: selbst rechnen", one setting for all windows
    ui::BitButton* BitBtn8;  // "Prüfen"
    ui::BitButton* BitBtn9;  // "Lösung zeigen"
    ui::Label* Label18;      // what the check found
    ui::PracticeLayer* Practice;
    // The explanation of the chosen value, below the steps, and "Tipp" (Unit3Explain.cpp)
    ui::Label* Label19;      // the explanation line
    ui::BitButton* BitBtn10; // "Tipp"
    ui::ExplainLayer* Explanation;
    // The demonstration below practice mode, the presentation view's button right of
    // "Schließen" (Unit3Explain.cpp)
    ui::CheckBox* CheckBox2; // "Vorführen", one setting for all windows
    ui::BitButton* BitBtn11; // "Abspielen"
    QComboBox* ComboBox1;    // the speed of "Abspielen"
    ui::BitButton* BitBtn12; // "Präsentationsansicht" (F11)
    ui::Demonstration* Demonstration;
    ui::PresentationView* Form5 = nullptr; // the presentation view, made when it first opens

    // ---- cell boards, built by FormCreate
    ui::CellBoard* DecodeGrid;        // 50 rows x 50 columns
    ui::CellBoard* DecodeColumnHeads; // 50
    ui::CellBoard* DecodeKeyRow;      // 50: the key of the table shown
    ui::CellBoard* DecodeRankRow;     // 50: the ranks of its digits
    ui::CellBoard* DecodeRowHeads;    // 50
    ui::CellBoard* IndicatorCells;    // 5
    ui::CellBoard* FirstKeyCells;     // slots 0-49 the digits, 50-99 their ranks
    ui::CellBoard* SecondKeyCells;    // the same
    ui::CellBoard* BoardDigitHeads;   // 10
    ui::CellBoard* CheckerboardCells; // top row 0-9, row labels 10-11, lower rows 12-31

    // ---- handlers
    void FormCreate();
    void addExplanations(); // tooltips and the help page (Unit3Help.cpp)
    void attachPractice();  // practice mode's controls and what it covers (Unit3Practice.cpp)
    // The explanation line, "Tipp" and where the window shows the engine's values
    // (Unit3Explain.cpp)
    void attachExplanations();
    void attachDemonstration();
    void BitBtn2Click(); // "Kenngruppe herauslösen"
    void BitBtn3Click(); // "Schlüssel ableiten"
    void BitBtn4Click(); // "Tausch 2 rückgängig"
    void BitBtn5Click(); // "Spalten-Transposition rückgängig"
    void BitBtn6Click(); // "Tabelle rückwärts anwenden"
    void BitBtn7Click(); // "Klartext"
    void Memo1Change();  // the received message edited: every result goes

private:
    enum Step { Indicator = 1, Keys, SecondTable, FirstTable, Decoding, Readable };

    const common::KeyMaterialProvider& mainWindow_;

    // What "Kenngruppe herauslösen" took, as the steps use it: every later step
    // refuses while the message or the main window's key material differs.
    struct Inputs {
        std::string message; // UTF-8
        cipher::KeyMaterial key;
    };
    std::optional<Inputs> inputs_;

    // What the steps found; a step's result exists only when it succeeded.
    std::optional<cipher::ReceivedMessage> received_;
    std::optional<cipher::KeySchedule> schedule_;
    std::optional<cipher::Checkerboard> board_;
    std::optional<std::string> afterSecondTable_;
    std::optional<std::string> codeDigits_;
    std::optional<cipher::Decoded> decoded_;
    std::string secondTableCells_; // the second table row by row, once written
    std::optional<std::string> readable_;
    [[nodiscard]] common::WindowValues windowValues() const;
    [[nodiscard]] common::ValueTable valueTable() const;
    [[nodiscard]] cipher::Decryption decryptionAsShown() const;
    // The message "Gegenprobe" handed over and the cleaned text it was encoded from;
    // while Memo1 holds that message, the decoding is a counter-check.
    std::string sentMessage_;
    std::string sentCleanText_;
    bool counterCheck_ = false;

    void buildMessageBox();
    void buildKeyMaterialBox();
    void buildSteps();
    void setTabOrder();
    void connectHandlers();

    // Unit3Steps.cpp
    void startAfresh();
    void disableLaterSteps(); // every step after the first
    void clearResults();
    [[nodiscard]] ui::BitButton* stepButton(Step step) const;
    [[nodiscard]] bool hasResult(Step step) const;
    [[nodiscard]] bool beginStep(Step step);
    void finishStep(Step step);
    [[nodiscard]] bool requireStepsBefore(Step step);
    [[nodiscard]] Inputs currentInputs() const;
    [[nodiscard]] QStringList changedInputs() const;
    void refuse(const QString& text);
    void refuse(const cipher::Error& error);
    void showKeyMaterial(const cipher::KeyMaterial& key);
    void showBlankPositions(const cipher::KeyMaterial& key);
    [[nodiscard]] bool isSentMessage(const cipher::ReceivedMessage& received, int distance) const;
    void showIndicator();
    void showKeys();
    void showCounterCheck();

    // Unit3Tables.cpp
    void resetTables();
    void resetKeyCells();
    void showKeyCells(ui::CellBoard& cells, const std::string& key);
    // The table of `cells` (row by row) under `key`, its first 50 rows; the cells
    // whose `triangle` flag is set in the triangles' colour. `name` and the number
    // of rows go into the caption of the grid's group box.
    void showTable(const std::string& cells, const std::string& key,
                   const std::vector<bool>& triangle, const QString& name);
};

// Built after the main window's first frame, or at the first access.
extern ui::DeferredForm<TForm3> Form3;
