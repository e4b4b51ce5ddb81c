#pragma once

// The editor of one ICMS or IPI line of an incoming invoice, with its fields enabled by
// the tax and the taxation type chosen.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"
#include "src/incoming/NotaEntradaRegras.h"

class TF_NotaEntradaDetalheTributacao : public TF_DetailGrid2 {
public:
    explicit TF_NotaEntradaDetalheTributacao(QWidget* owner = nullptr);

    ui::TDBEdit* DBEdit1;
    ui::TDBRadioGroup* cx1;
    ui::TDBRadioGroup* cx2;
    ui::TDBEdit* DBEdit2;
    ui::TDBEdit* DBEdit3;
    ui::TDBEdit* DBEdit4;
    ui::TDBEdit* DBEdit5;

    void FormShow(ui::TObject* Sender) override;
    void AbilitaDesabilita();
    void cx1Click(ui::TObject* Sender);
    void cx2Click(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
};

extern TF_NotaEntradaDetalheTributacao* F_NotaEntradaDetalheTributacao;
