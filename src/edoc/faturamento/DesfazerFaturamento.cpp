// The undo of billing of the console: the selection check that the shipping list's
// "Desfazer Faturamento" and the trip's "Desfazer Manifestação" share, and the undo of
// the ticked invoices of a shipping list: per invoice, in its own transaction, the
// reclassification webhook of the list, the package that undoes the order's billing
// and, for an invoice that is not a re-delivery, its retained ICMS-ST units given back.

#include <exception>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Integracao.h"
#include "src/integration/ReclassificacaoWebhook.h"

namespace {

// A column the selection may not have reads as not given.
QString texto(db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(QString::fromLatin1(campo));
    return f == nullptr || f->IsNull() ? QString() : f->AsString();
}

double numero(db::DataSet& d, const char* campo) {
    const db::Field* f = d.FindField(QString::fromLatin1(campo));
    if (f == nullptr || f->IsNull()) return 0;
    bool ok = false;
    const double valor = f->AsString().toDouble(&ok);
    return ok ? valor : 0;
}

// The billing of a document may be undone while it is in typing, when its outgoing
// invoice carries a billed order, when it is a CT-e imported from a third party, or
// when its order is a re-delivery.
bool podeDesfazer(const QString& situacao, const QVariant& idNotaFiscal, double importado, const QString& reentrega) {
    if (situacao == u"D" || importado == 1 || reentrega == u"Sim") return true;
    if (idNotaFiscal.isNull()) return false;
    const QVariant faturado = BuscaCampo(QStringLiteral("ORBEX_MAT.NOTA_SAIDA"), QStringLiteral("SEQUENCIAL_PEDIDO_FATURADO"),
                                         QStringLiteral("ID_NOTA_FISCAL"), QString(), idNotaFiscal);
    bool ok = false;
    const double valor = faturado.toString().toDouble(&ok);
    return ok && valor > 0;
}

}  // namespace

void TF_eDoc::criaDesfazerFaturamento() {
    Q_VerificaControle.Name = QStringLiteral("Q_VerificaControle");
    Q_VerificaControle.SQL = {
        QStringLiteral("SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, C.SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("       C.UNIDADES_UTILIZADAS, C.UNIDADES_DISPONIVEIS"),
        QStringLiteral("  FROM ORBEX_VEN.CONTROLE_ICMSST_RETIDO C"),
        QStringLiteral(" WHERE C.SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY C.ID_CONTROLE_ICMSST_RETIDO"),
    };
    Q_VerificaControle.BeforeOpen = [this](db::DataSet& d) { Q_VerificaControleBeforeOpen(d); };

    auto* barra = new ui::TPanel(TabSheetRomaneio, QStringLiteral("PanelRomaneio"));
    barra->SetAlign(ui::alTop);
    barra->SetHeight(30);
    barra->SetCaption({});
    btnDesfazer = new ui::TSpeedButton(barra, QStringLiteral("btnDesfazer"));
    btnDesfazer->SetCaption(QStringLiteral("Desfazer Faturamento"));
    btnDesfazer->SetBounds(4, 3, 150, 24);
    btnDesfazer->OnClick = [this](ui::TObject* s) { btnDesfazerClick(s); };
}

void TF_eDoc::Q_VerificaControleBeforeOpen(db::DataSet&) {
    Q_VerificaControle.ParamByName(QStringLiteral("P_NOTA_SAIDA"))
        .SetValue(Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
}

// ---- The selection check --------------------------------------------------------------------

void TF_eDoc::verificaSelecaoFaturamento(db::DataSet& selecao) {
    int linhas = 0;
    bool recusada = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++linhas;
        if (!podeDesfazer(texto(selecao, "SITUACAO"), selecao.FindField(QStringLiteral("ID_NOTA_FISCAL")) == nullptr
                                                           ? QVariant()
                                                           : selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value(),
                          numero(selecao, "CTE_IMPORTADO_TERCEIRO"), texto(selecao, "REENTREGA")))
            recusada = true;
    }
    const Familia familia = familiaAtual();
    if (linhas == 0) {
        ui::MessageDlg(familia == Familia::MDFe ? QStringLiteral("Selecione um MDFe para processeguir!")
                       : familia == Familia::CTe ? QStringLiteral("Selecione um CTe para prosseguir!")
                                                 : QStringLiteral("Selecione uma nota para prosseguir!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    if (recusada) {
        ui::MessageDlg(familia == Familia::MDFe
                           ? QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
                       : familia == Familia::CTe
                           ? QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                           : QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
}

// ---- The shipping list's undo ---------------------------------------------------------------

void TF_eDoc::btnDesfazerClick(ui::TObject*) {
    db::Query* selecao = nullptr;
    try {
        // 1.
        selecao = &selecionarNFe();
        verificaSelecaoFaturamento(*selecao);
        // 2.
        if (ui::MessageDlg(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            return;
        // 3.
        const int reentregas = Q_Romaneio.FieldByName(QStringLiteral("QTDE_REENTREGA")).AsInteger();
        if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado &&
            ui::MessageDlg(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. "
                                          "Deseja continuar?"),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            return;
        // 4.
        habilitaBotoes(false, false);
        // 5.
        for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next())
            if (Q_Romaneio.FieldByName(QStringLiteral("SEL")).AsInteger() == 1) desfazerFaturamentoNota();
        // 6.
        ui::MessageDlg(QStringLiteral("Processamento Concluído!"), ui::MsgDlgType::Information, ui::mbOK);
        reselecionarNotas(*selecao);
        habilitaBotoes(true, true);
    } catch (const db::EAbort&) {
        // The check said why.
    } catch (const std::exception&) {
        // The rows committed stay undone; the rest of the list is not processed.
        habilitaBotoes(true, true);
        if (selecao != nullptr) reselecionarNotas(*selecao);
        throw;
    }
}

void TF_eDoc::desfazerFaturamentoNota() {
    const double romaneio = Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
    const double pedido = Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    const double notaSaida = Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
    // 1.
    db::Transaction transacao(db::Data_Base());
    // The invoice is locked and checked again: a second workstation that undid it in the
    // meantime is not followed by a second webhook and package call.
    db::Query trava(db::Data_Base());
    trava.SQL = {
        QStringLiteral("SELECT NF.SITUACAO, NF.ID_NOTA_FISCAL, NF.NUMERO_DOCUMENTO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND NS.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO"),
        QStringLiteral("   FOR UPDATE OF NS, NF"),
    };
    trava.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(notaSaida);
    trava.ParamByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).SetAsFloat(romaneio);
    trava.Open();
    const QString reentrega = Q_Romaneio.FieldByName(QStringLiteral("REENTREGA")).AsString();
    if (trava.IsEmpty() || !podeDesfazer(trava.FieldByName(QStringLiteral("SITUACAO")).AsString(),
                                         trava.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value(), 0, reentrega))
        throw std::runtime_error(QStringLiteral("Atenção! A nota %1 do romaneio %2 foi alterada por outra estação; o "
                                                "faturamento não foi desfeito.")
                                     .arg(Q_Romaneio.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                                          QString::number(romaneio, 'f', 0))
                                     .toStdString());
    // 2.
    postarReclassificacao(QString::number(romaneio, 'f', 0), QStringLiteral("D"));
    // 3.
    db::StoredProc proc(db::Data_Base(), QStringLiteral("orbex_ven.pkg_nota_saida__desfazer_faturamento"));
    proc.AddParam(QStringLiteral("seq_romaneio")).SetAsFloat(romaneio);
    proc.AddParam(QStringLiteral("sequencial_pedido")).SetAsFloat(pedido);
    proc.ExecProc();
    // 4. A re-delivery keeps the units it used.
    if (reentrega == u"Não") {
        Q_VerificaControle.Close();
        Q_VerificaControle.Open();
        if (!Q_VerificaControle.IsEmpty()) {
            restaurarIcmsStRetido(QString::number(notaSaida, 'f', 0));
            excluirIcmsStRetido(notaSaida);
        }
        Q_VerificaControle.Close();
    }
    // 5.
    transacao.Commit();
}

void TF_eDoc::postarReclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao) {
    try {
        // 1.
        if (!romaneioPossuiItensReclassificados(StrToFloatBR(AId_Reclassificacao, 0)) ||
            !RecursoIntegracaoConfigurado(QStringLiteral("TalvenorWebhooks"), kWebhookRecursoReclassificacao))
            return;
        // 2.
        TReclassificacao reclassificacao;
        const QString resultado =
            reclassificacao.Post_Reclassificacao(AId_Reclassificacao, AOperacao, QStringLiteral("FAT"), QStringLiteral("N"));
        // 3.
        if (resultado != u"OK") throw std::runtime_error(resultado.toStdString());
    } catch (const std::exception& e) {
        throw std::runtime_error((QStringLiteral("Erro ao comunicar com o WebHooks \r\n") + QString::fromUtf8(e.what())).toStdString());
    }
}

// ---- Retained ICMS-ST units -----------------------------------------------------------------

void TF_eDoc::restaurarIcmsStRetido(const QString& nota_saida) {
    bool ok = false;
    const double nota = nota_saida.trimmed().toDouble(&ok);
    if (!ok) return;
    db::Query controles(db::Data_Base());
    controles.SQL = {
        QStringLiteral("SELECT C.ID_CONTROLE_ICMSST_RETIDO, C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, IE.SEQUENCIAL_ITEM_ENTRADA"),
        QStringLiteral("  FROM ORBEX_VEN.CONTROLE_ICMSST_RETIDO C"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("                                     AND IE.CODIGO_MATERIAL = C.CODIGO_MATERIAL"),
        QStringLiteral(" WHERE C.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY C.ID_CONTROLE_ICMSST_RETIDO, IE.SEQUENCIAL_ITEM_ENTRADA"),
    };
    controles.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota);
    controles.Open();
    if (controles.IsEmpty() || controles.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) return;
    // The first control row of the same entry and material on another invoice holds what
    // the entry item has left once the other invoices' units are counted (in decimal, by
    // the database).
    db::Query devolve(db::Data_Base());
    devolve.SQL = {
        QStringLiteral("UPDATE ORBEX_VEN.CONTROLE_ICMSST_RETIDO C"),
        QStringLiteral("   SET UNIDADES_DISPONIVEIS = D.DISPONIVEIS"),
        QStringLiteral("  FROM (SELECT (SELECT IE.QUANTIDADE FROM ORBEX_MAT.ITEM_ENTRADA IE"),
        QStringLiteral("                 WHERE IE.SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA)"),
        QStringLiteral("               - NVL(SUM(O.UNIDADES_UTILIZADAS), 0) DISPONIVEIS,"),
        QStringLiteral("               MIN(O.ID_CONTROLE_ICMSST_RETIDO) ID_CONTROLE_ICMSST_RETIDO"),
        QStringLiteral("          FROM ORBEX_VEN.CONTROLE_ICMSST_RETIDO O"),
        QStringLiteral("         WHERE O.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
        QStringLiteral("           AND O.CODIGO_MATERIAL = :CODIGO_MATERIAL"),
        QStringLiteral("           AND O.SEQUENCIAL_NOTA_SAIDA <> :SEQUENCIAL_NOTA_SAIDA) D"),
        QStringLiteral(" WHERE C.ID_CONTROLE_ICMSST_RETIDO = D.ID_CONTROLE_ICMSST_RETIDO AND D.DISPONIVEIS > 0"),
    };
    for (controles.First(); !controles.Eof(); controles.Next()) {
        // Each row in a step of its own, inside the invoice's transaction.
        db::Savepoint passo(db::Data_Base());
        devolve.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA"))
            .SetValue(controles.FieldByName(QStringLiteral("SEQUENCIAL_ITEM_ENTRADA")).Value());
        devolve.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"))
            .SetValue(controles.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value());
        devolve.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(controles.FieldByName(QStringLiteral("CODIGO_MATERIAL")).Value());
        devolve.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota);
        devolve.ExecSQL();
        passo.Release();
    }
}

void TF_eDoc::excluirIcmsStRetido(double nota_saida) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("DELETE FROM ORBEX_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(nota_saida);
    q.ExecSQL();
}
