#pragma once

// "Observações": the observation text of the console's first selected document (the
// console's Q_Observacoes), written on save to every selected document of its kind.

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/forms/C_DetailGrid5.h"

class TF_eDoc;
namespace db {
class DataSet;
}

class TF_eDocObservacao : public TF_DetailGrid5 {
public:
    explicit TF_eDocObservacao(TF_eDoc* owner);

    ui::TLabel* Label1;
    ui::TDBMemo* DBMemo1;

    void FormShow(ui::TObject* Sender) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void gravaObservacoes();
    void gravarObservacaoEntrada(db::DataSet& Q_Notas);
    void gravarObservacaoSaida(db::DataSet& Q_Notas);
    void gravarObservacaoCTe(db::DataSet& Q_Notas);
    void gravarObservacaoMDFe(db::DataSet& Q_Notas);

private:
    TF_eDoc& console_;
    // The memo's text into `coluna` of `tabela` for every selected document (by `chave`),
    // after the question for several (`documento` names them).
    void grava(db::DataSet& Q_Notas, const QString& tabela, const QString& coluna,
               const QString& chave = QStringLiteral("ID_NOTA_FISCAL"), const QString& documento = QStringLiteral("NFe"));
};
