/*
 * Asks for a reason and cancels the list's current invoice in one database transaction. OK hands
 * the invoice key and a company to CancelaNota, which confirms with the user, locks the invoice
 * row and looks for a matching incoming invoice at the destination before it changes anything. The
 * writes then go through chamaBloco on the same database, and the commit is the last statement, so
 * a refusal or an error on the way never reaches it. The transfer row read by Q_Transferencia
 * supplies both the link name and the values for the destination query.
 */
#include "src/outgoing/U_Nota_Avulsa_Cancela.h"

#include "platform/data/Database.h"
#include "platform/data/DatabaseLink.h"
#include "platform/data/Errors.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"
#include "src/outgoing/U_Nota_Avulsa.h"

TF_Nota_Avulsa_Cancela* F_Nota_Avulsa_Cancela = nullptr;

namespace {

// Binds each pair by name and executes one statement that returns no rows. It uses
// db::Data_Base(), the database on which CancelaNota opened its transaction, so the effect is kept
// or dropped with the others. The names go through fromLatin1 and must therefore stay plain ASCII.
void chamaBloco(const QString& chamada, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    db::Query q(db::Data_Base());
    q.SQL = {chamada};
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

}  // namespace

TF_Nota_Avulsa_Cancela::TF_Nota_Avulsa_Cancela(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Nota_Avulsa_Cancela")), Q_Transferencia(db::Data_Base()), Q_Destino(db::Data_Base()) {
    SetCaption(QStringLiteral("Cancelamento de Nota Fiscal de Saída Avulsa"));
    SetClientSize(340, 100);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Motivo do Cancelamento"));
    Label1->SetBounds(12, 48, 316, 13);
    Edit_Motivo = new ui::TEdit(this, QStringLiteral("Edit_Motivo"));
    Edit_Motivo->SetBounds(12, 64, 316, 21);
    Edit_Motivo->SetMaxLength(40);

    // The LEFT JOINs keep the transfer's row even when its warehouse, company or supplier is
    // missing; DBLINK is then NULL and the destination check is skipped. The ORDER BY fixes which
    // row comes first, and the first row is the one CancelaNota reads.
    Q_Transferencia.SQL = {
        QStringLiteral("SELECT /*PRG# 4487*/ T.ID_TRANSFERENCIA, E.DBLINK, NS.NOTA_SAIDA, NS.DATA_EMISSAO, F.CODIGO_FORNECEDOR"),
        QStringLiteral("  FROM ORBEX_MAT.TRANSFERENCIA T"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = T.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = T.CODIGO_ALMOXARIFADO_DESTINO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.EMPRESA E ON E.CODIGO_EMPRESA = A.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral(" WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" ORDER BY T.ID_TRANSFERENCIA, F.CODIGO_FORNECEDOR"),
    };
    Q_Destino.SQL = {
        QStringLiteral("SELECT /*PRG# 4487*/ NE.DATA_ENTRADA"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA@MASTER NE"),
        QStringLiteral(" WHERE NE.NOTA_ENTRADA = :nota_entrada"),
        QStringLiteral("   AND NE.CODIGO_FORNECEDOR = :codigo_fornecedor"),
        QStringLiteral("   AND NE.DATA_EMISSAO = :data_emissao"),
    };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
}

void TF_Nota_Avulsa_Cancela::FormShow(ui::TObject*) { sql_Destino = Q_Destino.SQLText(); }

void TF_Nota_Avulsa_Cancela::B_OKClick(ui::TObject* Sender) {
    TFilter::B_OKClick(Sender);
    TF_Nota_Avulsa* lista = F_Nota_Avulsa;
    if (lista == nullptr || lista->Q_Nota_Saida.IsEmpty()) return;
    // With no company chosen in the combo its key is null, and the company of the list's Q_Empresa
    // row is used instead. This code later selects the titles and the parameters in step 5.
    const QVariant empresa = lista->combo_empresas->KeyValue();
    CancelaNota(lista->Q_Nota_Saida.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat(),
                empresa.isNull() ? lista->Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat() : empresa.toDouble());
}

// Runs the numbered steps in order under one transaction. The refusals rely on db::Abort() leaving
// the method: nothing after it checks again whether the cancellation may go on.
void TF_Nota_Avulsa_Cancela::CancelaNota(double sequencialNotaSaida, double codigoEmpresa) {
    if (ui::MessageDlg(QStringLiteral("Confirma o cancelamento da Nota de Saida!"), ui::MsgDlgType::Information, ui::mbYesNo) !=
        ui::mrYes)
        return;
    // The question is asked before the transaction starts, so no row stays locked while the user
    // is still deciding.
    db::Database& base = db::Data_Base();
    db::Transaction transacao(base);

    // The invoice is locked for the whole cancellation: a second workstation waits and
    // then finds it cancelled.
    db::Query nota(base);
    nota.SQL = {QStringLiteral("SELECT /*PRG# 4487*/ SITUACAO, SEQUENCIAL_CATEGORIA_PEDIDO FROM ORBEX_MAT.NOTA_SAIDA"),
                QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA FOR UPDATE")};
    nota.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencialNotaSaida);
    nota.Open();
    // The status is tested after the lock is held, so the value cannot change between this test
    // and the update in step 3. An invoice that has vanished and one already in status "C" get the
    // same message.
    if (nota.IsEmpty() || nota.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C")) {
        ui::MessageDlg(QStringLiteral("A Nota de Saída já está cancelada ou não existe mais."), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }

    // 1. The destination of a transfer to a company of another database.
    Q_Transferencia.Close();
    Q_Transferencia.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencialNotaSaida);
    Q_Transferencia.Open();
    // A transfer without a link, or an invoice that belongs to no transfer, goes straight to step
    // 2.
    if (!Q_Transferencia.IsEmpty() && !Q_Transferencia.FieldByName(QStringLiteral("DBLINK")).IsNull()) {
        if (sql_Destino.isEmpty()) sql_Destino = Q_Destino.SQLText();
        db::DatabaseLink link;
        try {
            // A refused link stops the cancellation instead of skipping the check, because without
            // the destination query nobody knows whether the goods were already received there.
            link = db::DatabaseLink::Resolve(base, Q_Transferencia.FieldByName(QStringLiteral("DBLINK")).AsString());
            Q_Destino.Close();
            Q_Destino.SQL = {link.Rewrite(sql_Destino, QStringLiteral("MASTER"))};
        } catch (const db::ELinkRefused& e) {
            ui::MessageDlg(e.Message(), ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
        // The parameters are bound after the text has been replaced. This invoice's outgoing
        // number is searched as the incoming number over there: NOTA_SAIDA 1520 looks for
        // NOTA_ENTRADA 1520 with the same issue date and supplier code.
        Q_Destino.ParamByName(QStringLiteral("nota_entrada")).SetValue(Q_Transferencia.FieldByName(QStringLiteral("NOTA_SAIDA")).Value());
        Q_Destino.ParamByName(QStringLiteral("codigo_fornecedor"))
            .SetValue(Q_Transferencia.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
        Q_Destino.ParamByName(QStringLiteral("data_emissao")).SetValue(Q_Transferencia.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
        Q_Destino.Open();
        const bool existe = !Q_Destino.IsEmpty();
        // The result is kept in existe and the query closed first, so it is not left open behind
        // the message box or during the later steps.
        Q_Destino.Close();
        if (existe) {
            ui::MessageDlg(QStringLiteral("Não é possível cancelar a Nota de Saída porque já existe uma Nota de Entrada de mesmo número "
                                          "ligada à ela! "),
                           ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
    }

    // 2. The package's cancellation.
    chamaBloco(QStringLiteral("CALL /*PRG# 4487*/ ORBEX_MAT.PKG_NOTA_SAIDA__CANCELA_NOTA_SAIDA_AVULSA(:SEQUENCIAL_NOTA_SAIDA)"),
               {{"SEQUENCIAL_NOTA_SAIDA", sequencialNotaSaida}});

    // 3. The invoice, with the typed reason.
    chamaBloco(QStringLiteral("UPDATE /*PRG# 4487*/ ORBEX_MAT.NOTA_SAIDA SET OBSERVACOES_LIVROS_FISCAIS = :MOTIVO, SITUACAO = 'C' "
                              "WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
               {{"MOTIVO", Edit_Motivo->Text()}, {"SEQUENCIAL_NOTA_SAIDA", sequencialNotaSaida}});

    // 4. The assets go back to where they stood before the invoice.
    const QVariant categoria = nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value();
    // Only a category whose CONTROLE_PATRIMONIAL reads as "1" has its assets restored; a missing
    // category skips the step. The nota query is still open here, which is why the category can be
    // read from it this late.
    if (!categoria.isNull() && BuscaCampo(QStringLiteral("ORBEX_VEN.CATEGORIA_PEDIDO"), QStringLiteral("CONTROLE_PATRIMONIAL"),
                                          QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"), {}, categoria)
                                       .toString() == QLatin1String("1")) {
        // Lines without an asset are filtered out in the query. The *_ANTERIOR columns hold the
        // values to restore, so each row carries all that its call needs.
        db::Query itens(base);
        itens.SQL = {QStringLiteral("SELECT /*PRG# 4487*/ ID_BEM, OBJETO_CUSTO_BEM_ANTERIOR, ID_LOCAL_BEM_ANTERIOR, RESPONSAVEL_BEM_ANTERIOR,"),
                     QStringLiteral("       SITUACAO_ANTERIOR, OBSERVACAO_LOCAL_BEM_ANTERIOR"),
                     QStringLiteral("  FROM ORBEX_MAT.ITEM_NOTA_SERVICO"),
                     QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND ID_BEM IS NOT NULL"),
                     QStringLiteral(" ORDER BY SEQUENCIAL_ITEM_NOTA_SERVICO")};
        itens.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencialNotaSaida);
        itens.Open();
        for (; !itens.Eof(); itens.Next()) {
            const auto campo = [&itens](const char* nome) { return itens.FieldByName(QString::fromLatin1(nome)).Value(); };
            chamaBloco(QStringLiteral("CALL /*PRG# 4487*/ ORBEX_MAT.PKG_ITEM_NOTA_SERVICO__ATUALIZA_BEM(:NOTA, :BEM, NULL, '', :OBJETO_CUSTO, "
                                      ":LOCAL, :RESPONSAVEL, NULL, '', :SITUACAO, :OBSERVACAO_LOCAL)"),
                       {{"NOTA", sequencialNotaSaida},
                        {"BEM", campo("ID_BEM")},
                        {"OBJETO_CUSTO", campo("OBJETO_CUSTO_BEM_ANTERIOR")},
                        {"LOCAL", campo("ID_LOCAL_BEM_ANTERIOR")},
                        {"RESPONSAVEL", campo("RESPONSAVEL_BEM_ANTERIOR")},
                        {"SITUACAO", campo("SITUACAO_ANTERIOR")},
                        {"OBSERVACAO_LOCAL", campo("OBSERVACAO_LOCAL_BEM_ANTERIOR")}});
        }
    }

    // 5. The receivable titles with collection instructions are written off.
    db::Query titulos(base);
    // The inner join on INSTRUCAO_TITULO drops titles without an instruction, and the grouping
    // folds several instructions into one row. A title with three instructions gives one row with
    // INSTRUCOES = 3, so the loop below handles it once and not three times. The outer join keeps
    // titles of a company that has no parameter row.
    titulos.SQL = {
        QStringLiteral("SELECT /*PRG# 4487*/ TR.SEQUENCIAL_TITULO_RECEBER, P.CODIGO_BAIXA_CANCELAMENTO_NOTA, P.CODIGO_INSTRUCAO_CANCELAMENTO,"),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(TR.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO,"),
        QStringLiteral("       COUNT(IT.SEQUENCIAL_INSTRUCAO_RECEBER) INSTRUCOES"),
        QStringLiteral("  FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_RECEBER TR ON TR.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  JOIN ORBEX_FIN.INSTRUCAO_TITULO IT ON IT.SEQUENCIAL_TITULO_RECEBER = TR.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral(" WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA AND TR.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral(" GROUP BY P.CODIGO_BAIXA_CANCELAMENTO_NOTA, P.CODIGO_INSTRUCAO_CANCELAMENTO, TR.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" ORDER BY TR.SEQUENCIAL_TITULO_RECEBER"),
    };
    titulos.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(codigoEmpresa);
    titulos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsFloat(sequencialNotaSaida);
    titulos.Open();
    for (; !titulos.Eof(); titulos.Next()) {
        // The open amount is computed by the database when the query runs, after steps 2 to 4, and
        // is passed twice to the procedure through the one named parameter :VALOR.
        const QVariant aberto = titulos.FieldByName(QStringLiteral("VALOR_ABERTO")).Value();
        chamaBloco(QStringLiteral("CALL /*PRG# 4487*/ ORBEX_NFE.PKG_NOTA_FISCAL__GERA_CANCELAMENTO_TITULO(:TITULO, :EMPRESA, :VALOR, :VALOR)"),
                   {{"TITULO", titulos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()},
                    {"EMPRESA", codigoEmpresa},
                    {"VALOR", aberto}});
    }

    // 6.
    transacao.Commit();
}
