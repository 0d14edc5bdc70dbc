// The main window: the workbench with the key material, the stage buttons and
// every cell board. The cells are the program's data model; the stages read
// their operands back from them.
#pragma once

#include "cipher/checkerboard.h"
#include "common/explanations.h"
#include "common/key_material.h"
#include "exercise/exercise_file.h"
#include "platform/boards/cellboard.h"
#include "platform/controls/controls.h"
#include "platform/controls/form.h"
#include "platform/explain/demonstration.h"
#include "platform/explain/explain.h"
#include "platform/explain/presentation.h"
#include "platform/practice/practice.h"
#include "worksheet/worksheet.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TForm1 : public ui::Form, public common::KeyMaterialProvider {
    Q_OBJECT

public:
    TForm1();

    // ---- program-wide state; all start empty, 0 or false
    std::int32_t InputLength = 0; // length of CleanText as the cleaning step counted it
    std::string CleanedInput;     // the input text as the cleaning step took it
    std::string CleanText;        // the cleaned input text: "A"-"Z", "." and "/"
    std::string KeywordText;      // the keyword as entered, taken by "Keyword anwenden"
    std::string CodeText;         // the digit string of the encoded text
    std::string EncodedCleanText; // CleanText as the encoding that made CodeText took it
    std::string CleanPhrase;      // the cleaned key phrase: "A"-"Z"
    std::string KeywordLetters;   // distinct keyword letters in the checkerboard's top row
    std::string BoardSequence;    // the checkerboard's letters and signs in placing order

    // ---- layout
    ui::Panel* Panel1;
    ui::Label* StaticText1;
    ui::Label* StaticText2;
    ui::Label* StaticText3;
    ui::Label* StaticText10;
    ui::Label* StaticText9;

    // "Eingabeseite"
    ui::GroupBox* GroupBox1;
    ui::Memo* Memo1; // the input text
    ui::BitButton* BitBtn2;
    ui::BitButton* BitBtn4;
    ui::BitButton* BitBtn5;
    ui::Label* StaticText6;
    ui::Edit* Edit1; // character count of the cleaned text
    ui::Label* StaticText5;
    ui::Edit* Edit2; // first blank position, shown
    ui::SpinButton* UpDown1;
    ui::Label* StaticText8;
    ui::Edit* Edit3; // second blank position, shown
    ui::SpinButton* UpDown2;
    ui::CheckBox* CheckBox1;
    ui::PressWatch* CheckBox1Press; // whether the box was ticked from the keyboard
    ui::Label* StaticText11;
    ui::ComboBox* ComboBox2; // the five-digit random number
    ui::Label* StaticText12;
    ui::Label* Label2; // list index of ComboBox2
    ui::Edit* Edit5;   // the agent number
    ui::SpinButton* UpDown6;
    ui::Label* StaticText16;

    // "Ablaufsteuerung"
    ui::GroupBox* GroupBox4;
    ui::Label* StaticText4;
    ui::ComboBox* ComboBox1; // the keyword
    ui::Label* StaticText7;
    ui::Label* Label1; // list index of ComboBox1
    ui::Edit* Edit7;   // day, two characters
    ui::SpinButton* UpDown3;
    ui::Edit* Edit8; // month, two characters
    ui::SpinButton* UpDown4;
    ui::Edit* Edit9; // year
    ui::SpinButton* UpDown5;
    ui::Label* StaticText14;
    ui::Label* Label7;       // the six-digit date
    ui::ComboBox* ComboBox3; // the key phrase

    // "Bedienkonsole"
    ui::GroupBox* GroupBox5;
    ui::BitButton* BitBtn3;
    ui::BitButton* BitBtn1;
    ui::BitButton* BitBtn6;
    ui::Button* Button1;
    ui::Button* Button2;
    ui::BitButton* BitBtn7;
    ui::RadioGroup* RadioGroup1; // order of the rest alphabet

    ui::GroupBox* GroupBox9;

    // "resultierende VIC-Code-Tabelle"
    ui::GroupBox* GroupBox7;
    ui::Edit* Edit4; // the distinct keyword letters
    ui::Memo* Memo3; // the checkerboard's placing sequence

    // "Mathematische Grundwerte"
    ui::GroupBox* GroupBox8;
    ui::Label* StaticText19;
    ui::Label* StaticText15;
    ui::Label* StaticText20;
    ui::Edit* Edit6; // the ten-digit extension of the difference
    ui::Label* StaticText21;

    ui::GroupBox* GroupBox3;

    // "Ausgabeseite"
    ui::GroupBox* GroupBox2;
    ui::GroupBox* GroupBox10;
    ui::Label* StaticText25;
    ui::Memo* Memo2; // the block read out column by column
    ui::Label* StaticText28;
    ui::BitButton* BitBtn8;
    ui::Memo* Memo4;        // the digit string
    ui::BitButton* BitBtn9; // "Nachricht decodieren": opens the decoding window
    ui::Label* StaticText22;
    ui::Label* Label3; // the agent number as used
    ui::Label* StaticText23;
    ui::Label* Label4; // first transposition length
    ui::Label* StaticText24;
    ui::Label* Label5; // second transposition length
    ui::Label* StaticText26;
    ui::Label* Label6; // first transposition key
    ui::Label* StaticText27;
    ui::Label* Label8; // second transposition key

    // The classroom strip below the workbench: exercise files, worksheets, examples,
    // practice mode
    ui::Panel* Panel2;
    ui::BitButton* BitBtn13; // "Öffnen…"
    ui::BitButton* BitBtn12; // "Speichern…"
    ui::BitButton* BitBtn14; // "Drucken…"
    ui::BitButton* BitBtn15; // "Als PDF speichern…"
    QComboBox* ComboBox4;    // "Beispiele": the built-in examples
    ui::Label* Label9;       // the exercise's title; its tooltip holds the task
    // Practice mode, on the right of the strip (Unit1Practice.cpp)
    ui::CheckBox* CheckBox2; // "Übungsmodus: selbst rechnen", one setting for all windows
    ui::BitButton* BitBtn10; // "Prüfen"
    ui::BitButton* BitBtn11; // "Lösung zeigen"
    ui::Label* Label10;      // what the check found
    ui::PracticeLayer* Practice;

    // The strip below the classroom strip: the explanation of the chosen value and
    // "Tipp" (Unit1Explain.cpp)
    ui::Panel* Panel3;
    ui::Label* Label11;      // the explanation line
    ui::BitButton* BitBtn16; // "Tipp"
    ui::ExplainLayer* Explanation;
    // In the same strip, the demonstration and the presentation view (Unit1Explain.cpp)
    ui::CheckBox* CheckBox3; // "Vorführen", one setting for all windows
    ui::BitButton* BitBtn17; // "Abspielen"
    QComboBox* ComboBox6;    // the speed of "Abspielen"
    ui::BitButton* BitBtn18; // "Präsentationsansicht" (F11)
    ui::Demonstration* Demonstration;
    ui::PresentationView* Form5 = nullptr; // the presentation view, made when it first opens

    ui::StatusBar* StatusBar1;

    // The menu bar (Unit1Menu.cpp)
    QMenuBar* MainMenu;
    QMenu* FileMenu;      // "Datei"
    QMenu* PracticeMenu;  // "Übung"
    QMenu* ViewMenu;      // "Ansicht"
    QAction* CheckBox4;   // "Hoher Kontrast" in "Ansicht": every window at 7:1 or more
    QMenu* ComboBox5;     // "Sprache / Language" in "Ansicht": the interface language
    QMenu* HelpMenu;      // "Hilfe"
    QAction* TitleAction; // "Titel und Aufgabe…": the exercise's title and task (Edit10, Edit11)
    QAction* BitBtn19;    // "Klassensatz…": one exercise for every student of a class

    // ---- cell boards, built by FormCreate
    ui::CellBoard* TextBoard;
    ui::CellBoard* TextBoardRowLabels;
    ui::CellBoard* TextBoardColumnHeads;
    ui::CellBoard* BoardDigitHeads;
    ui::CellBoard* CheckerboardCells;
    ui::CellRange BoardTopRow{nullptr, 0, 0};    // CheckerboardCells 0-9
    ui::CellRange BoardRowLabels{nullptr, 0, 0}; // CheckerboardCells 10-11
    ui::CellRange BoardLowerRows{nullptr, 0, 0}; // CheckerboardCells 12-31
    ui::CellBoard* DateDigitCells;
    ui::CellBoard* RandomDigitCells;
    ui::CellBoard* DifferenceDigitCells;
    ui::CellBoard* KeyHeadCells;
    ui::CellBoard* KeyWorkCells;
    ui::CellBoard* KeyBlockCells;

    // ---- handlers
    void FormCreate();
    void BitBtn2Click(); // "Eingabetext bereinigen"
    void BitBtn4Click(); // "Fünfer-Gruppen schalten"
    void BitBtn5Click(); // "Eingabetext löschen"
    void BitBtn3Click(); // reset
    void BitBtn6Click(); // key derivation
    void Button1Click(); // "Keyword anwenden"
    void Button2Click(); // "ENCODING"
    void BitBtn7Click(); // "Transpositionstabelle erstellen"
    void BitBtn8Click(); // "Fünfer-Gruppen" of the digit string
    void BitBtn9Click(); // "Nachricht decodieren"
    void CheckBox1Click();
    void ComboBox1Change();
    void ComboBox1KeyPress(char& key);
    void ComboBox2Change();
    void UpDown1Click(ui::SpinButton::Direction);
    void UpDown2Click(ui::SpinButton::Direction);
    void UpDown3Click(ui::SpinButton::Direction);
    void UpDown4Click(ui::SpinButton::Direction);
    void UpDown5Click(ui::SpinButton::Direction);
    void UpDown6Click(ui::SpinButton::Direction);
    void Edit9Change();
    void BitBtn12Click();            // "Speichern…"
    void BitBtn13Click();            // "Öffnen…"
    void BitBtn14Click();            // "Drucken…"
    void BitBtn15Click();            // "Als PDF speichern…"
    void ComboBox4Select(int index); // an example chosen
    void TitleActionClick();         // "Titel und Aufgabe…"
    void BitBtn19Click();            // "Klassensatz…"

    // ---- exercise files and examples (Unit1Classroom.cpp)
    // Opens the file as "Öffnen…" does; false, with the "Achtung" box, when it is refused.
    bool OpenFile(const QString& path);
    // A built-in example, by its resource path.
    void OpenExample(const QString& resource);
    void OpenExercise(const exercise::Exercise& exercise);
    // The exercise as the controls hold it, or why no file can take what they hold.
    [[nodiscard]] std::variant<exercise::Exercise, QString> CurrentExercise() const;
    // The exercise opened or saved last: its title, task and unknown fields are kept.
    exercise::Exercise Exercise;
    QString ExerciseFile; // its file; empty for an example or a new exercise
    // What the cleaning stages replaced: a file and a sheet take the text and the key
    // phrase as typed while their controls show what a stage made of them.
    struct TypedText {
        QString typed;       // the control's text before the stage
        std::string cleaned; // what the stage wrote in its place (code page 1252)
    };
    TypedText TypedInput;  // Memo1 before "Eingabetext bereinigen"
    TypedText TypedPhrase; // ComboBox3 before the key derivation

    // ---- what the other windows read (common::KeyMaterialProvider)
    [[nodiscard]] std::string firstLength() const override;
    [[nodiscard]] std::string firstKey() const override;
    [[nodiscard]] std::string secondLength() const override;
    [[nodiscard]] std::string secondKey() const override;
    [[nodiscard]] std::string derivedRandomNumber() const override;
    [[nodiscard]] std::string derivedDate() const override;
    [[nodiscard]] cipher::KeySchedule scheduleAsShown() const override;
    [[nodiscard]] std::string codeText() const override;
    [[nodiscard]] std::string encodedCleanText() const override;
    [[nodiscard]] cipher::Checkerboard checkerboardAsShown() const override;
    [[nodiscard]] std::string keyword() const override;
    [[nodiscard]] int firstBlank() const override;
    [[nodiscard]] int secondBlank() const override;
    [[nodiscard]] bool automaticBlanks() const override;
    [[nodiscard]] cipher::RestOrder restOrder() const override;
    [[nodiscard]] std::string keyPhrase() const override;
    [[nodiscard]] std::string date() const override;
    [[nodiscard]] std::string agentNumber() const override;

private:
    void buildTitleStrip();
    void buildInputSide();
    void buildControlSide();
    void buildConsole();
    void buildCheckerboardBox();
    void buildBasicValuesBox();
    void buildOutputSide();
    void buildClassroomStrip();
    void fillExampleList();
    bool openFrom(const QString& path, const QString& file);
    void startCleanExercise();
    // The boards' cells as FormCreate made them, for a clean exercise.
    struct BoardAtCreation {
        ui::CellBoard* board;
        std::vector<ui::Cell> cells;
    };
    std::vector<BoardAtCreation> BoardsAtCreation;
    void showExerciseName(const QString& name);
    void showExerciseTitle();
    void forgetExercise(); // the title, the task and what a class set gave; not the file's fields
    [[nodiscard]] QString exerciseFolder() const;
    struct ChosenSheet {
        worksheet::Run run;
        worksheet::Sheet sheet;
        worksheet::SheetOptions options;
    };
    std::optional<ChosenSheet> chooseSheet(const QString& caption);
    void buildStatusBar();
    void buildMenuBar();
    void setTabOrder();
    void connectHandlers();
    void addExplanations(); // tooltips and the help page (Unit1Help.cpp)
    void attachPractice();  // practice mode's controls and what it covers (Unit1Practice.cpp)
    // The explanation line, "Tipp" and where the window shows the engine's values
    // (Unit1Explain.cpp)
    void attachExplanations();
    void attachDemonstration();
    [[nodiscard]] common::WindowValues windowValues() const;
    [[nodiscard]] common::ValueTable valueTable() const;
    [[nodiscard]] cipher::Encryption encryptionAsShown() const;
    [[nodiscard]] bool textBoardShowsCodes() const;
    void FormDateRule(); // Label7 from Edit7, Edit8 and Edit9
    std::string randomLetter() const;

    // "Eingabetext bereinigen"
    void fillTextBoard();
    void warnIfTextDoesNotFit();
    // "Datum, Kennsatz Zufallszahl gültig?", in the order the steps run
    [[nodiscard]] bool refuseKeyMaterial();
    void cleanKeyPhrase();
    void placeDateDigits();
    void placeRandomDigits();
    void subtractDate();
    void extendByChainAddition();
    void placePhraseLetters();
    void numberInOrder(int sourceRow, int targetRow, int firstColumn, std::string_view ranking);
    void placeIndexRow();
    void addOrderAndExtension();
    void substituteThroughSecondHalf();
    void copyRankToBlock();
    void fillBlock();
    void takeAgentNumber();
    void computeTranspositionLengths();
    void readBlockByColumns();
    void cutTranspositionKeys();
    [[nodiscard]] std::string blockDigits() const; // K[0..49] as the block's cells show them
    // "Fehlstellen automatisch berechnen": the blank positions from the block
    void takeAutomaticBlanks();
    // "Keyword anwenden"
    // "ENCODING"
    void refuseEncoding(const cipher::Error& fault);
    void encodeCell(int k, const cipher::Checkerboard& board);
    void collectCodeText();
};

extern TForm1* Form1;
