#pragma once

// The dialog of one item of a cattle purchase order, on the order editor's item list.
// An item of an order in modification, or of an approved order whose species are not
// renegotiated, keeps its breed, species and weight: only the head count, the price and
// the payment form change. The justification is asked of items added to an approved order.

#include "src/purchase/C_OrdemCompraItens.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"

class TF_OrdemCompraItens : public TCF_OrdemCompraItens {
public:
    explicit TF_OrdemCompraItens(QWidget* owner = nullptr);
    ~TF_OrdemCompraItens() override;

    // The broker's commission settings, read when the dialog shows.
    TComissaoEspecie comissao;

    void FormShow(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;
    void DBEdit5Exit(ui::TObject* Sender);
    void DBEdit1Exit(ui::TObject* Sender);
    void b_racaClick(ui::TObject* Sender);
    void SpeedButton12Click(ui::TObject* Sender);

private:
    db::Query& Item() const;
    // Searches, writes the chosen code into the edit's field and leaves the edit.
    void Pesquisa(ui::TDBEdit* edit, const QString& sql, void (TF_OrdemCompraItens::*saida)(ui::TObject*));
};

extern TF_OrdemCompraItens* F_OrdemCompraItens;
