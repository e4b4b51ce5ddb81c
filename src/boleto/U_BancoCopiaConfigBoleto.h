#pragma once

// Copies a bank's boleto layouts (barcode, typeable line or both) to another bank,
// replacing the destination's layouts of the same kinds after asking.

#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

class TF_BancoCopiaConfigBoleto : public ui::TForm {
public:
    explicit TF_BancoCopiaConfigBoleto(QWidget* owner = nullptr);

    ui::TGroupBox* GroupBox1;
    ui::TLabel* L_BancoOrigem;
    ui::TLabel* L_NomeBancoOrigem;
    ui::TGroupBox* GroupBox2;
    ui::TCheckBox* CheckBox1;
    ui::TCheckBox* CheckBox2;
    ui::TGroupBox* GroupBox3;
    ui::TNumEdit* NumEdit1;
    ui::TSpeedButton* SpeedButton1;
    ui::TLabel* L_NomeBancoDestino;
    ui::TButton* B_Ok;
    ui::TButton* B_Cancela;

    // The bank whose layouts are copied.
    void BancoOrigem(const QString& codigo, const QString& nome);

    void FormShow(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void NumEdit1Exit(ui::TObject* Sender);
    void NumEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void B_OkClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
};
