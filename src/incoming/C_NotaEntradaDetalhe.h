#pragma once

// The component form of the incoming invoice detail: the header tab with its values,
// flags, observations and the titles group; the tabs of described and species lines,
// of ICMS/IPI lines, of other taxes and of settlements, each with its buttons and
// pop-up menu. No behaviour.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TCF_NotaEntradaDetalhe : public TF_DetailGrid5 {
public:
    explicit TCF_NotaEntradaDetalhe(QWidget* owner = nullptr,
                                    const QString& name = QStringLiteral("CF_NotaEntradaDetalhe"));

    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabSheet1;
    ui::TTabSheet* TabSheet2;
    ui::TTabSheet* TabSheet5;
    ui::TTabSheet* TabSheet3;
    ui::TTabSheet* TabSheet4;
    ui::TTabSheet* TabSheet6;
    // Header.
    ui::TDBEdit* DBEdit3;
    ui::TDBEdit* DBEdit4;
    ui::TDBEdit* DBEdit25;
    ui::TDBEdit* DBEdit26;
    ui::TLabel* Label35;
    ui::TDBEdit* DBEdit33;
    ui::TDBEdit* DBEdit1;
    ui::TSpeedButton* SpeedButton8;
    ui::TDBText* DBText3;
    ui::TDBEdit* DBEdit28;
    ui::TSpeedButton* SpeedButton5;
    ui::TDBText* DBText2;
    ui::TLabel* Label28;
    ui::TPanel* Panel14;
    ui::TDBCheckBox* DBCheckBox5;
    ui::TDBEdit* DBEdit2;
    ui::TSpeedButton* SpeedButton1;
    ui::TDBText* DBText4;
    ui::TLabel* Label16;
    ui::TDBEdit* DBEdit11;
    ui::TSpeedButton* SpeedButton3;
    ui::TDBText* DBText5;
    ui::TLabel* Label17;
    ui::TDBEdit* DBEdit12;
    ui::TSpeedButton* SpeedButton2;
    ui::TDBText* DBText6;
    ui::TDBEdit* DBEdit27;
    ui::TSpeedButton* SpeedButton4;
    ui::TDBText* DBText1;
    ui::TDBEdit* DBEdit34;
    ui::TSpeedButton* b_ordem_compra;
    ui::TDBText* DBText7;
    ui::TDBEdit* DBEdit35;
    ui::TSpeedButton* b_moeda;
    ui::TDBText* DBText10;
    ui::TDBDateEdit* AdrockDBDateTimeEdit1;
    ui::TDBDateEdit* AdrockDBDateTimeEdit3;
    ui::TDBEdit* DBEdit5;
    ui::TDBEdit* DBEdit6;
    ui::TDBEdit* DBEdit7;
    ui::TDBEdit* DBEdit8;
    ui::TDBEdit* DBEdit9;
    ui::TDBEdit* DBEdit10;
    ui::TDBRadioGroup* cxDBRadioGroup1;
    ui::TDBEdit* DBEdit30;
    ui::TDBEdit* DBEdit31;
    ui::TDBEdit* DBEdit32;
    ui::TDBEdit* DBEdit29;
    ui::TDBEdit* DBEdit13;
    ui::TDBCheckBox* DBCheckBox1;
    ui::TDBCheckBox* DBCheckBox2;
    ui::TDBCheckBox* DBCheckBox3;
    ui::TDBCheckBox* DBCheckBox4;
    ui::TGroupBox* GroupBox1;
    ui::TDBMemo* DBMemo1;
    ui::TGroupBox* GroupBox2;
    ui::TDBMemo* DBMemo2;
    ui::TGroupBox* GroupBox7;
    ui::TDBEdit* DBEdit36;
    ui::TDBEdit* DBEdit37;
    ui::TSpeedButton* SpeedButton28;
    ui::TDBText* DBText8;
    // Titles (their actions come with the payables).
    ui::TGroupBox* GroupBox3;
    ui::TDBGrid* DBGrid2;
    ui::TSpeedButton* SpeedButton10;
    ui::TSpeedButton* SpeedButton11;
    ui::TSpeedButton* SpeedButton12;
    ui::TSpeedButton* SpeedButton24;
    ui::TSpeedButton* SpeedButton25;
    // Described lines.
    ui::TDBGrid* DBGrid3;
    ui::TSpeedButton* SpeedButton13;
    ui::TSpeedButton* SpeedButton14;
    ui::TSpeedButton* SpeedButton15;
    ui::TPopupMenu* PopupMenu2b;
    ui::TMenuItem* Adiciona4;
    ui::TMenuItem* Modifica4;
    ui::TMenuItem* Exclui4;
    // Species lines.
    ui::TDBGrid* DBGrid1;
    ui::TSpeedButton* SpeedButton6;
    ui::TSpeedButton* SpeedButton9;
    ui::TSpeedButton* SpeedButton23;
    ui::TPopupMenu* PopupMenu5;
    ui::TMenuItem* Adiciona5;
    ui::TMenuItem* Modifica5;
    ui::TMenuItem* Exclui5;
    // ICMS/IPI lines.
    ui::TLabel* Label18;
    ui::TComboBox* Edit1;
    ui::TSpeedButton* SpeedButton7;
    ui::TLabel* Label19;
    ui::TDBGrid* DBGrid4;
    ui::TSpeedButton* SpeedButton16;
    ui::TSpeedButton* SpeedButton17;
    ui::TSpeedButton* SpeedButton18;
    ui::TSpeedButton* SpeedButton19;
    ui::TPopupMenu* PopupMenu3;
    ui::TMenuItem* Adiciona2;
    ui::TMenuItem* Modifica2;
    ui::TMenuItem* Exclui2;
    ui::TMenuItem* Executa1;
    // Other taxes.
    ui::TDBGrid* DBGrid5;
    ui::TSpeedButton* SpeedButton20;
    ui::TSpeedButton* SpeedButton21;
    ui::TSpeedButton* SpeedButton22;
    ui::TSpeedButton* SpeedButton27;
    ui::TPopupMenu* PopupMenu4;
    ui::TMenuItem* Adiciona3;
    ui::TMenuItem* Modifica3;
    ui::TMenuItem* Exclui3;
    // Settlements (their actions come with the settlement road).
    ui::TDBGrid* DBGrid6;
    ui::TSpeedButton* SpeedButton31;
    ui::TSpeedButton* SpeedButton26;
    ui::TSpeedButton* SpeedButton30;
    ui::TPopupMenu* PopupMenu6;
    ui::TMenuItem* Adiciona6;
    ui::TMenuItem* Modifica6;
    ui::TMenuItem* Exclui6;

private:
    void CriaCabecalho();
    void CriaAbasItens();
    void CriaAbasTributacao();
    void CriaAbaAcerto();
};
