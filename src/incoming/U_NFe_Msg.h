#pragma once

// The invoices for which the NF-e generator produced no text, with a tip on the usual
// causes (a postal code without city, a missing registration).

#include <QString>

#include <array>
#include <vector>

#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// One row per invoice: key, "Nota: ...", "Série: ...", "Destinatário: ...". As many
// rows as the generation needs (a shipping list may hold hundreds of invoices).
using TMnota = std::vector<std::array<QString, 4>>;

class TF_NFe_Msg : public ui::TForm {
public:
    explicit TF_NFe_Msg(QWidget* owner = nullptr);

    ui::TPanel* Panel1 = nullptr;
    ui::TLabel* Label1 = nullptr;
    ui::TStringGrid* StringGrid1 = nullptr;
    ui::TBitBtn* BitBtn_Dica = nullptr;
    ui::TBitBtn* BitBtn_Ok = nullptr;
    ui::TPanel* Panel_Dica = nullptr;
    ui::TMemo* Memo_Dica = nullptr;

    void FormShow(ui::TObject* Sender);
    void BitBtn_DicaClick(ui::TObject* Sender);
    void BitBtn_OkClick(ui::TObject* Sender);
    void preencher_grid(const TMnota& mtx_nota, int mtx_linha);
};

extern TF_NFe_Msg* F_NFe_Msg;
