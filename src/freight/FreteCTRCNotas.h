#pragma once

// The transported invoices of one freight bill, as the bill's editor holds them on its
// page "&Nota Fiscal Transportada": the cached dataset Q_FreteCTRCNota with its update
// object, its defaults and checks, and the group "Dados Notas Fiscais Transportadas"
// (grid and the add, alter and delete buttons) that opens TF_Frete_CTRC_Nota on it.
// The bill's editor owns one, places the group on its page and gives it the way to save
// the bill before an invoice is added.

#include <functional>

#include <QVariant>

#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_Frete_CTRC_Nota;

namespace freight {

// "NFe" for model "55", "NF Modelo 1A" otherwise, as the grid and the messages name them.
QString DescricaoModeloNota(const QString& modelo);
// 44 digits, nothing else.
bool ChaveAcessoValida(const QString& chave);

class FreteCTRCNotas {
public:
    // The group is created on `pai` (the bill editor's page); the record editor is
    // created here, owned by `dono`, and released with it.
    FreteCTRCNotas(QWidget* pai, QWidget* dono);
    ~FreteCTRCNotas();
    FreteCTRCNotas(const FreteCTRCNotas&) = delete;
    FreteCTRCNotas& operator=(const FreteCTRCNotas&) = delete;

    db::Query Q_FreteCTRCNota;
    db::UpdateSQL UpdFreteCTRCNota;
    db::DataSource DS_FreteCTRCNota{&Q_FreteCTRCNota};
    db::Query Q_TravaFrete;
    db::Query Q_PrimeiraNota;
    ui::TGroupBox* GroupBoxNotas = nullptr;
    ui::TSpeedButton* B_IncluiNota = nullptr;
    ui::TSpeedButton* B_AlteraNota = nullptr;
    ui::TSpeedButton* B_ExcluiNota = nullptr;
    ui::TDBGrid* DBGridNotas = nullptr;
    TF_Frete_CTRC_Nota* Editor = nullptr;

    // Saves the bill when it is being inserted or edited and puts it back into edit;
    // its messages and aborts stop the adding. Given by the bill's editor.
    std::function<void()> GravaFrete;
    // The bill whose invoices are listed (its key, once it has one).
    std::function<QVariant()> IdFrete;

    // Reopens the list for the bill.
    void Reabre();
    // The bill read-only (released for issue): the buttons are disabled.
    void SetSomenteLeitura(bool somenteLeitura);

    void B_IncluiNotaClick(ui::TObject* Sender);
    void B_AlteraNotaClick(ui::TObject* Sender);
    void B_ExcluiNotaClick(ui::TObject* Sender);
    void Q_FreteCTRCNotaAfterOpen(db::DataSet& DataSet);
    void Q_FreteCTRCNotaAfterInsert(db::DataSet& DataSet);
    void Q_FreteCTRCNotaBeforePost(db::DataSet& DataSet);

private:
    bool somenteLeitura_ = false;
};

}  // namespace freight
