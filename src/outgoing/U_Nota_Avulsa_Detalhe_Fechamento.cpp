// The invoice editor's closing: the database's validation with its divergences, the
// NF-e of a category transmitted by another system marked authorised (each one with
// its audit row), the freight's apportionment over the items, the reopening, and the
// cancellation of such an NF-e in the database.

#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/outgoing/U_Nota_Avulsa.h"

namespace {

// This text is also the state of the invoice: b_conferir_notaClick and B_CancelaClick compare the
// button's caption with it to tell an open invoice from a closed one. LegendasFechamento sets the
// caption from the same constant, so a change of wording made here keeps the comparison working,
// while one made on the button alone would turn a closing into a reopening.
const QString kFechar = QStringLiteral("Fec&har");

}  // namespace

void TF_Nota_Avulsa_Detalhe::LegendasFechamento(bool aberta) {
    b_conferir_nota->SetCaption(aberta ? kFechar : QStringLiteral("&Reabrir"));
    b_conferir_nota->SetHint(aberta ? QStringLiteral("Efetua o Fechamento da Nota Fiscal") : QStringLiteral("Reabri a Nota Fiscal"));
    Fechar1->SetCaption(aberta ? QStringLiteral("Fecha&r") : QStringLiteral("&Reabrir"));
    B_Cancela->SetHint(QStringLiteral("Efetua o Cancelamento da Nota Fiscal"));
}

// One button serves both directions, chosen by its present caption. The closing branch saves,
// validates and then apportions the freight; the other one takes the invoice back to the state of
// being typed.
void TF_Nota_Avulsa_Detalhe::b_conferir_notaClick(ui::TObject*) {
    db::Query& nota = Nota();
    if (b_conferir_nota->Caption() == kFechar) {
        // The validation is a stored procedure that is given just the key, so what the user has
        // typed must be in the database before it runs. Grava ends the edit, hence the Edit that
        // follows it.
        if (EmEdicao()) {
            Grava();
            nota.Edit();
        }
        // Read before the closing: a closed editor has the list read its rows again.
        const QVariant chave = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
        const bool frete = nota.FieldByName(QStringLiteral("FRETE")).AsFloat() > 0;
        // The apportionment follows the validation whether it found divergences or not.
        Verifica_Divergencias();
        // The apportionment has a transaction of its own, opened after the validation has
        // committed. An exception here therefore does not undo the closing. A freight of 0 skips
        // the procedure altogether.
        if (frete) {
            db::Transaction transacao(db::Data_Base());
            db::StoredProc rateio(db::Data_Base(), QStringLiteral("ORBEX_MAT.PKG_ITEM_NOTA_SERVICO.RATEIO_VALOR_FRETE"));
            rateio.AddParam(QStringLiteral("p_sequencial_nota")).SetValue(chave);
            rateio.ExecProc();
            transacao.Commit();
        }
        return;
    }
    // Reopening empties SITUACAO and sets SITUACAO_NOTA to P, which must be saved before the
    // screen is released. The second Edit puts the dataset back in edit for the fields that
    // AtivaDesativaTela enables.
    if (!EmEdicao()) nota.Edit();
    nota.FieldByName(QStringLiteral("SITUACAO")).Clear();
    nota.FieldByName(QStringLiteral("SITUACAO_NOTA")).SetAsString(QStringLiteral("P"));
    Grava();
    nota.Edit();
    AtivaDesativaTela(true);
}

// The procedure leaves its findings as rows of NOTA_SAIDA_DIVERGENCIA, and their count decides the
// outcome. With 0 rows the invoice is saved as closed and the editor closes; with 1 or more it is
// saved as D and stays open on the divergences page.
void TF_Nota_Avulsa_Detalhe::Verifica_Divergencias() {
    db::Query& nota = Nota();
    auto campo = [&nota](const char* nome) -> db::Field& { return nota.FieldByName(QString::fromLatin1(nome)); };
    const QVariant chave = campo("SEQUENCIAL_NOTA_SAIDA").Value();
    {
        db::Transaction transacao(db::Data_Base());
        db::StoredProc validar(db::Data_Base(), QStringLiteral("ORBEX_MAT.PKG_NOTA_SAIDA.VALIDAR_NOTA_AVULSA"));
        validar.AddParam(QStringLiteral("p_sequencial_nota")).SetValue(chave);
        validar.ExecProc();
        transacao.Commit();
    }
    db::Query conta(db::Data_Base());
    conta.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ COUNT(*) QUANTIDADE FROM ORBEX_MAT.NOTA_SAIDA_DIVERGENCIA"),
                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
    conta.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(chave);
    conta.Open();
    const int divergencias = conta.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
    if (!EmEdicao()) nota.Edit();
    if (divergencias == 0) {
        const QString situacao = NFeTrasmitidaForaSistema() ? QStringLiteral("I") : QStringLiteral("G");
        campo("SITUACAO").SetAsString(situacao);
        campo("SITUACAO_NOTA").SetAsString(situacao);
        // The situation is saved first, the NF-e rows are authorised next and the editor closes
        // last, so an exception in either of the first two steps leaves the editor on the screen.
        Grava();
        AutorizaNFeExterna();
        Close();
        return;
    }
    campo("SITUACAO_NOTA").SetAsString(QStringLiteral("D"));
    Grava();
    nota.Edit();
    Q_Divergencias.Close();
    Q_Divergencias.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(chave);
    Q_Divergencias.Open();
    PageControl1->SetActivePage(TabDivergencias);
}

// An NF-e authorised on the word of another system: each row marked is written to the
// audit log with the user, the invoice and the key, whatever the audit switch says, so
// that every document authorised outside the console can be found.
void TF_Nota_Avulsa_Detalhe::AutorizaNFeExterna() {
    if (!NFeTrasmitidaForaSistema()) return;
    db::Query& nota = Nota();
    auto campo = [&nota](const char* nome) -> db::Field& { return nota.FieldByName(QString::fromLatin1(nome)); };
    // The locked rows, their updates and their audit rows share this transaction, committed once
    // after the loop. An exception on any row skips the commit, so no NF-e is committed as
    // authorised without its audit row.
    db::Transaction transacao(db::Data_Base());
    db::Query nfe(db::Data_Base());
    nfe.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ ID_NOTA_FISCAL, CHAVE_ACESSO FROM ORBEX_NFE.NOTA_FISCAL"),
               QStringLiteral(" WHERE SEQUENCIAL_NOTA = :SEQUENCIAL_NOTA AND SERIE = :SERIE AND CODIGO_EMPRESA = :CODIGO_EMPRESA"),
               QStringLiteral("   AND NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO AND TIPO_DOCUMENTO = 1 FOR UPDATE")};
    nfe.ParamByName(QStringLiteral("SEQUENCIAL_NOTA")).SetValue(campo("SEQUENCIAL_NOTA_SAIDA").Value());
    nfe.ParamByName(QStringLiteral("SERIE")).SetValue(campo("SERIE").Value());
    nfe.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(campo("CODIGO_EMPRESA").Value());
    nfe.ParamByName(QStringLiteral("NUMERO_DOCUMENTO")).SetValue(campo("NOTA_SAIDA").Value());
    nfe.Open();
    for (nfe.First(); !nfe.Eof(); nfe.Next()) {
        db::Query autoriza(db::Data_Base());
        autoriza.SQL = {QStringLiteral("UPDATE /*PRG# 4488*/ ORBEX_NFE.NOTA_FISCAL SET SITUACAO = 'A' WHERE ID_NOTA_FISCAL = :ID")};
        autoriza.ParamByName(QStringLiteral("ID")).SetValue(nfe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
        autoriza.ExecSQL();
        db::StoredProc log(db::Data_Base(), QStringLiteral("orbex.grava_log_auditoria"));
        log.AddParam(QStringLiteral("p_form")).SetAsString(Name());
        log.AddParam(QStringLiteral("p_action")).SetAsString(QStringLiteral("AutorizaNFeExterna"));
        log.AddParam(QStringLiteral("p_log"))
            .SetAsString(QStringLiteral("Usuário %1; nota fiscal de saída manual %2 (número %3, série %4); NF-e %5 autorizada fora do "
                                        "sistema; chave de acesso %6")
                             .arg(UsuarioBanco(), campo("SEQUENCIAL_NOTA_SAIDA").AsString(), campo("NOTA_SAIDA").AsString(),
                                  campo("SERIE").AsString(), nfe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsString(),
                                  nfe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()));
        log.ExecProc();
    }
    transacao.Commit();
}

void TF_Nota_Avulsa_Detalhe::B_CancelaClick(ui::TObject*) {
    if (!B_Cancela->Enabled()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja Cancelar a Nota Fiscal?"), ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) != ui::mrYes)
        return;
    if (b_conferir_nota->Caption() == kFechar) b_conferir_notaClick(b_conferir_nota);
    db::Query id(db::Data_Base());
    // The NF-e number is read from the table and not from the dataset in memory, because the
    // closing just above may have run in the database. No row, or a null number, ends the
    // cancellation here without a message and without closing the editor.
    id.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ ID_NOTA_FISCAL FROM ORBEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
    id.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    id.Open();
    if (id.IsEmpty() || id.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).IsNull()) return;
    cancelarNfeSistema(qint64(id.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat()), DataHoraServidor());
    Close();
}

void TF_Nota_Avulsa_Detalhe::cancelarNfeSistema(qint64 idNotaFiscal, const QDateTime& data_cancelamento) {
    try {
        db::Transaction transacao(db::Data_Base());
        // The user is handed to the database first, in the same transaction as the cancellation
        // that follows, so both calls run on the same session.
        db::StoredProc usuario(db::Data_Base(), QStringLiteral("ORBEX.PKG_ORBEX.SET_USUARIO"));
        usuario.AddParam(QStringLiteral("p_usuario")).SetAsString(UsuarioBanco().trimmed());
        usuario.ExecProc();
        db::StoredProc cancela(db::Data_Base(), QStringLiteral("orbex_nfe.pkg_nota_fiscal.cancelar_nfe"));
        cancela.AddParam(QStringLiteral("id_nota_fiscal")).SetAsFloat(double(idNotaFiscal));
        cancela.AddParam(QStringLiteral("reimprime_nota")).SetAsInteger(0);
        cancela.AddParam(QStringLiteral("justificativa")).SetAsString(QStringLiteral("Erro na Digitação da Nota Fiscal"));
        cancela.AddParam(QStringLiteral("data_cancelamento")).SetAsDateTime(data_cancelamento);
        // These three parameters are passed explicitly as null, because the call has no value for
        // them.
        for (const char* vazio : {"motivo_cancelamento", "id_recepcao_fisica", "sequencia_pedido_destino"})
            cancela.AddParam(QString::fromLatin1(vazio)).Clear();
        cancela.ExecProc();
        transacao.Commit();
    } catch (const db::EDatabaseError& e) {
        // The error goes on as a new exception that carries the message alone, so a caller can
        // rely on nothing else from the first one.
        throw db::EDatabaseError(e.Message());
    }
}
