// The transposition window: the 50 by 50 grid with its heads and key row on the
// left, the control box with the step buttons on the right.
#pragma once

#include "common/key_material.h"
#include "platform/cellboard.h"
#include "platform/controls.h"
#include "platform/form.h"

#include <cstdint>
#include <string>

class TForm2 : public ui::Form {
    Q_OBJECT

public:
    // Reads the key derivation's results and the code text from `mainWindow`.
    explicit TForm2(const common::KeyMaterialProvider& mainWindow);

    // ---- program-wide state
    std::string TranspositionText; // the transposition output; emptied by "Spalten-Transposition"
    std::int32_t PlacedCount = 0;  // code characters placed into the grid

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

private:
    const common::KeyMaterialProvider& mainWindow_;

    void buildControlBox();
    void setTabOrder();
    void connectHandlers();
};

extern TForm2* Form2;
