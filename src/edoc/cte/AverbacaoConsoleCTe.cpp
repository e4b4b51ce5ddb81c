// The console's side of the cargo-insurance endorsement: "Averbar Seguro" of the CT-e
// and trip tabs, and the endorsement that follows every send, resolve and cancellation
// of CT-e: the selection's authorised CT-e are endorsed, its cancelled ones have their
// endorsement cancelled, and the cancelled CT-e whose cancellation is still pending at
// the insurer are retried within the insurer's day limit.

#include <QList>
#include <QVariant>

#include <exception>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cte/AverbacaoCTe.h"
#include "src/frame/U_ORBEX.h"

namespace {

// Copies the ids out first, so the caller can rebuild the selection later without depending on
// this dataset still holding the same rows. A closed dataset gives an empty list, and an open one
// is left at its end.
QList<QVariant> idsCTe(db::DataSet& selecao) {
    QList<QVariant> ids;
    if (selecao.Active())
        for (selecao.First(); !selecao.Eof(); selecao.Next()) ids << selecao.FieldByName(QStringLiteral("ID_CTE")).Value();
    return ids;
}

}  // namespace

// Both panels are looked up by object name, so they must exist before this runs: findChild returns
// null for a name it does not find. The two "Averbar Seguro" buttons share btnAverbarSeguroClick,
// which does not look at its sender.
void TF_eDoc::criaAverbacaoCTe() {
    auto* barraCTe = findChild<ui::TPanel*>(QStringLiteral("PanelCTe"));
    btnAverbarSeguroCTe = new ui::TSpeedButton(barraCTe, QStringLiteral("btnAverbarSeguroCTe"));
    btnAverbarSeguroCTe->SetCaption(QStringLiteral("Averbar Seguro"));
    btnAverbarSeguroCTe->SetBounds(4, 3, 120, 24);
    btnAverbarSeguroCTe->OnClick = [this](ui::TObject* s) { btnAverbarSeguroClick(s); };

    auto* barraViagem = findChild<ui::TPanel*>(QStringLiteral("PanelViagem"));
    btnDesfazerFaturamentoCTe = new ui::TSpeedButton(barraViagem, QStringLiteral("btnDesfazerFaturamentoCTe"));
    btnDesfazerFaturamentoCTe->SetCaption(QStringLiteral("Desfazer Manifestação"));
    btnDesfazerFaturamentoCTe->SetBounds(108, 3, 150, 24);
    btnDesfazerFaturamentoCTe->OnClick = [this](ui::TObject* s) { btnDesfazerFaturamentoCTeClick(s); };
    btnAverbarSeguroViagem = new ui::TSpeedButton(barraViagem, QStringLiteral("btnAverbarSeguroViagem"));
    btnAverbarSeguroViagem->SetCaption(QStringLiteral("Averbar Seguro"));
    // On the trip bar the previous button starts at 108 and is 150 wide, so it ends at 258 and a
    // start at 262 leaves a gap of 4. A new width there has to be carried over here.
    btnAverbarSeguroViagem->SetBounds(262, 3, 120, 24);
    btnAverbarSeguroViagem->OnClick = [this](ui::TObject* s) { btnAverbarSeguroClick(s); };
}

void TF_eDoc::btnAverbarSeguroClick(ui::TObject*) {
    // The guard comes before the log is cleared, so a refused click leaves the earlier messages on
    // screen.
    if (FSemControle()) {
        ui::MessageDlg(QStringLiteral("Atenção! \"Não poder ser efetuada a Averbação do Documento Fiscal\"! Processo sem Controle."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    try {
        RichProgresso->Clear();
        exibirLog(QStringLiteral("Iniciando processo de Averbação Seguro CTe..."), ui::clBlack);
        averbarSeguroCTe(selecionarCTe());
    } catch (const std::exception&) {
        // The endorsement wrote its failure in the log.
    }
}

void TF_eDoc::averbarSeguroCTe(db::Query& selecao) {
    // The CT-e chosen, read again: a send, resolve or cancellation before has changed
    // their situations.
    const QList<QVariant> escolhidos = idsCTe(selecao);
    // Refills list 1 with the chosen ids and runs Q_CTeSelecionado again; without the close the
    // query would go on showing the rows read before. Each call returns the same query object, so
    // a later call changes what an earlier reference shows.
    auto selecionar = [this, &escolhidos]() -> db::Query& {
        LimpaClausulaIn(1);
        for (const QVariant& id : escolhidos) InsereClausulaIn(1, id);
        Q_CTeSelecionado.Close();
        Q_CTeSelecionado.Open();
        return Q_CTeSelecionado;
    };
    try {
        // atual refers to Q_CTeSelecionado itself, which step 3 reopens on the pending CT-e. Steps
        // 1 and 2 therefore have to finish with it first, and step 4 selects the chosen CT-e anew
        // instead of using atual.
        db::Query& atual = selecionar();
        // 1.
        if (!atual.IsEmpty()) consultarStatusCTe();
        // 2.
        processarAverbacao(atual);
        // 3.
        processarAverbacao(selecionarCTeAverbacaoPendente());
        // 4. The CT-e chosen are ticked again (not the pending ones retried).
        atualizarSelecaoCTe(selecionar());
    } catch (const std::exception& e) {
        // 5.
        atualizarSelecaoCTe(selecionar());
        // The error ends here, in the log: a caller such as the cancellation goes on as if the
        // endorsement had returned normally.
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

void TF_eDoc::processarAverbacao(db::DataSet& lista) {
    for (lista.First(); !lista.Eof(); lista.Next()) {
        const qint64 id = static_cast<qint64>(lista.FieldByName(QStringLiteral("ID_CTE")).AsFloat());
        const QString situacao = lista.FieldByName(QStringLiteral("SITUACAO")).AsString();
        // Only the insurer's documents: an authorised CT-e, or a cancelled one.
        if (situacao != u"A" && situacao != u"C") continue;
        // 1.
        const bool cancelamento = situacao == u"C";
        const QString operacao = cancelamento ? QStringLiteral("Cancelamento Averbação") : QStringLiteral("Averbado");
        // 2.
        const edoc::TXMLAverbacao r = edoc::enviarAverbacaoCTe(cancelamento, id);
        switch (r.tipoRetorno) {
        case edoc::trAverbado:
            // 3.
            exibirLog({}, ui::clGreen);
            // Stored before it is logged, so the success line appears only when the write did not
            // throw. An exception here leaves the loop, and the rest of the list is not processed.
            edoc::gravarRetornoAverbacao(r, cancelamento, id);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + r.NumDoc + u' ' + operacao +
                          QStringLiteral(" com Sucesso! Protocolo Averbação: ") + r.ProtocoloAverbacao,
                      ui::clGreen);
            break;
        case edoc::trErroAverbacao:
            // 4.
            exibirLog({}, ui::clRed);
            edoc::gravarRetornoAverbacao(r, cancelamento, id);
            // A refusal by the insurer is an ordinary result, not an exception: it is stored and
            // logged, and the loop goes on. The number is taken from the list here, while the
            // success line uses the NumDoc of the reply.
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + lista.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString() +
                          QStringLiteral(". Erro: ") + r.CodigoErro + QStringLiteral(" | ") + r.DescCompletaErro,
                      ui::clRed);
            break;
        case edoc::trTeste:
            // 5.
            exibirLog({}, ui::clGreen);
            edoc::gravarRetornoAverbacao(r, cancelamento, id);
            exibirLog(QStringLiteral("Averbação Seguro. CTe ") + r.NumDoc + QStringLiteral(" Averbado com Sucesso! Protocolo Averbação: ") +
                          r.ProtocoloAverbacao,
                      ui::clGreen);
            break;
        case edoc::trNaoUtilizaWebService:
        case edoc::trNaoPossuiSeguradora:
            // 6.
            break;
        }
    }
}

db::Query& TF_eDoc::selecionarCTeAverbacaoPendente() {
    LimpaClausulaIn(1);
    db::Query pendentes(db::Data_Base());
    // The day limit counts back from today for each insurer: with NUMERO_DIA_ENVIO 5, a CT-e
    // issued five days ago is still taken and one issued six days ago is not. A null limit counts
    // as 0 and reaches back no further than today. DISTINCT keeps a CT-e with several matching
    // insurance rows from entering the list twice.
    pendentes.SQL = {
        QStringLiteral("SELECT DISTINCT C.ID_CTE"),
        QStringLiteral("  FROM ORBEX_FIS.CTE C"),
        QStringLiteral("  JOIN ORBEX_FIS.CTE_SEGURO S ON S.ID_CTE = C.ID_CTE"),
        QStringLiteral("  JOIN ORBEX_FIS.SEGURADORA G ON G.ID_SEGURADORA = S.ID_SEGURADORA"),
        QStringLiteral(" WHERE C.SITUACAO = 'C'"),
        QStringLiteral("   AND S.RESPONSAVEL_SEGURO = 4"),
        QStringLiteral("   AND S.SITUACAO_AVERBACAO = 'P'"),
        QStringLiteral("   AND S.XML_RETORNO_AVERBACAO IS NOT NULL"),
        QStringLiteral("   AND G.BO_ENVIAR_AVERBACAO_PENDENTE = 1"),
        QStringLiteral("   AND CAST(C.DATA_EMISSAO AS DATE) >= CURRENT_DATE - CAST(NVL(G.NUMERO_DIA_ENVIO, 0) AS INTEGER)"),
        QStringLiteral(" ORDER BY C.ID_CTE"),
    };
    pendentes.Open();
    for (; !pendentes.Eof(); pendentes.Next()) InsereClausulaIn(1, pendentes.FieldByName(QStringLiteral("ID_CTE")).Value());
    Q_CTeSelecionado.Close();
    Q_CTeSelecionado.Open();
    return Q_CTeSelecionado;
}
