#pragma once

// One payment line of an order's settlement ("Itens do Acerto Forma de Pagamento"):
// the payment term fills its description, due date and budget item, a percentage
// gives the value of an empty line, and the budget item is checked as it is left.

#include "platform/data/Query.h"

#include "src/forms/C_DetalheAcertoFormaPagamento.h"

class TF_AcertoDetalhe;

class TF_AcertoDetalheItem : public TCF_DetalheAcertoFormaPagamento {
public:
    explicit TF_AcertoDetalheItem(TF_AcertoDetalhe* owner);

    db::Query Q_EspecieTitulo;
    db::DataSource DS_EspecieTitulo{&Q_EspecieTitulo};
    // 1: the budget item is an account of the unified chart of accounts.

    void FormShow(ui::TObject* Sender) override;
    void SpeedButton12Click(ui::TObject* Sender);
    void DBEdit1Exit(ui::TObject* Sender);
    void DBEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);
    void DBEdit3Exit(ui::TObject* Sender);
    void SpeedButton1Click(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void DBEdit2KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState Shift);

private:
    db::Query& Linha() const;
    db::DataSet& Acerto() const;

    TF_AcertoDetalhe* detalhe_;
};

extern TF_AcertoDetalheItem* F_AcertoDetalheItem;
