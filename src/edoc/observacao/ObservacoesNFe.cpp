// The observations of the console's documents: the "Observações" buttons of the
// purchase-order and shipping-list tabs, the selection check and the loading of the
// first selected note's text for the dialog.

#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/observacao/U_eDocObservacao.h"

void TF_eDoc::criaObservacoes() {
    Q_Observacoes.Name = QStringLiteral("Q_Observacoes");
    // Edited in the dialog's memo and never applied: the writers store the text.
    Q_Observacoes.CachedUpdates = true;
    // The first SELECT names the columns of the whole union, so the memo finds OBSERVACOES for any
    // kind of document. TIPO tells the dialog which table the text came from and therefore where
    // to write it back. ID_NOTA_FISCAL serves both note branches.
    Q_Observacoes.SQL = {
        QStringLiteral("SELECT 'ne' TIPO, NE.OBSERVACOES_ADICIONAIS OBSERVACOES, NE.ID_NOTA_FISCAL ID_DOCUMENTO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA NE WHERE NE.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 'ns', NS.OBSERVACOES_CORPO, NS.ID_NOTA_FISCAL"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 'ct', C.OBSERVACOES_GERAIS, C.ID_CTE FROM ORBEX_FIS.CTE C WHERE C.ID_CTE = :ID_CTE"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT 'mdf', M.INFORMACAO_COMPLEMENTAR, M.ID_MDFE FROM ORBEX_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE"),
    };
    btnObservacoesOrdemCompra->OnClick = [this](ui::TObject*) { observacoes(); };
    btnObservacoesRomaneio->OnClick = [this](ui::TObject*) { observacoes(); };
}

// Refuses an empty selection, and one with notes out of typing unless a cancelled note is among
// them. Situations D and A are refused; D, A and C pass, and the dialog then opens for reading
// only.
void TF_eDoc::verificaSelecaoObservacoes(db::DataSet& notas) {
    int linhas = 0;
    int naoDigitacao = 0;
    int canceladas = 0;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        ++linhas;
        const QString situacao = notas.FieldByName(QStringLiteral("SITUACAO")).AsString();
        if (situacao != u"D") ++naoDigitacao;
        if (situacao == u"C") ++canceladas;
    }
    if (linhas == 0) {
        ui::MessageDlg(QStringLiteral("Selecione uma nota para prosseguir!"), ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    if (naoDigitacao > 0 && canceladas == 0) {
        ui::MessageDlg(QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
}

void TF_eDoc::observacoes() {
    try {
        db::Query& notas = selecionarNFe();
        verificaSelecaoObservacoes(notas);
        // The check left the cursor at the end, so it has to go back before the first note is
        // read.
        notas.First();
        abrirObservacoes(notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(), 0, 0);
    } catch (const db::EAbort&) {
        // The check said why.
    }
}

// The caller passes 0 for the kinds of document it does not mean. The query must be open before
// ShowModal, since the dialog's FormShow reads TIPO from it.
void TF_eDoc::abrirObservacoes(double id_nota_fiscal, double id_cte, double id_mdfe) {
    Q_Observacoes.Close();
    Q_Observacoes.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetAsFloat(id_nota_fiscal);
    Q_Observacoes.ParamByName(QStringLiteral("ID_CTE")).SetAsFloat(id_cte);
    Q_Observacoes.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    Q_Observacoes.Open();
    auto* dialogo = ui::Create<TF_eDocObservacao>(this);
    try {
        dialogo->ShowModal();
    } catch (...) {
        // The dialog is freed on this path as well, before the exception goes on to the caller.
        dialogo->Free();
        throw;
    }
    dialogo->Free();
    Q_Observacoes.Close();
}
