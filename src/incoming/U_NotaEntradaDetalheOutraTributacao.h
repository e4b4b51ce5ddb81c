#pragma once

// The editor of one other tax of an incoming invoice: its type, base, rate and value
// (typed only for the types that carry a value of their own).

#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid5.h"

class TCF_NotaEntradaDetalheOutraTributacao : public TF_DetailGrid5 {
public:
    explicit TCF_NotaEntradaDetalheOutraTributacao(QWidget* owner = nullptr,
                                                   const QString& name = QStringLiteral("CF_NotaEntradaDetalheOutraTributacao"));

    ui::TDBEdit* DBEdit4;
    ui::TSpeedButton* b_imposto;
    ui::TDBText* DBText3;
    ui::TDBEdit* DBEdit1;
    ui::TDBEdit* DBEdit2;
    ui::TDBEdit* DBEdit3;
};

class TF_NotaEntradaDetalheOutraTributacao : public TCF_NotaEntradaDetalheOutraTributacao {
public:
    explicit TF_NotaEntradaDetalheOutraTributacao(QWidget* owner = nullptr);

    void FormShow(ui::TObject* Sender) override;
    void DBEdit1Exit(ui::TObject* Sender);
    void DBEdit4Exit(ui::TObject* Sender);
    void b_impostoClick(ui::TObject* Sender);
};

extern TF_NotaEntradaDetalheOutraTributacao* F_NotaEntradaDetalheOutraTributacao;
