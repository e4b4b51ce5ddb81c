/*
 * Lists titles that still have an open amount and ties the selected ones to the current invoice.
 * The constructor only prepares the query; CGC and CODIGO_EMPRESA must be set before it is opened.
 * The button handler writes the invoice's number on each selected title, reloads the list with the
 * invoice's own supplier and company, and refreshes the titles on the detail form if that form
 * exists.
 */
#include "src/incoming/U_NotaEntradaDetalheTituloAdiantamento.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/incoming/U_NotaEntrada.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"

// The query takes titles from the invoice's company, its branches, its parent and the other
// branches of that parent. If company 1 has branches 2 and 3, an invoice of company 2 sees titles
// of 2, 1 and 3. Suppliers widen in the same way through CGC_MATRIZ. DBGrid1 and SpeedButton1 come
// from the base class.
TF_NotaEntradaDetalheTituloAdiantamento::TF_NotaEntradaDetalheTituloAdiantamento(QWidget* owner)
    : TCF_OrdemCompraTituloAdiantamento(owner, QStringLiteral("F_NotaEntradaDetalheTituloAdiantamento")),
      Q_Titulo_Adiantamento(db::Data_Base()) {
    SetCaption(QStringLiteral("Título Adiantamento"));
    Q_Titulo_Adiantamento.Name = QStringLiteral("Q_Titulo_Adiantamento");
    // VALOR_ABERTO is the title's value less what was paid through invoice instalments,
    // compensated and refunded: 1000 less 300, 100 and 50 leaves 550. NVL matters because SUM over
    // no rows is null, and a null would make the whole difference null and drop the title. The
    // outer SELECT is there so that the filter can use the computed column by name. A title
    // without instalments qualifies while it is tied to no invoice; one with instalments qualifies
    // while its value exceeds the paid and refunded sums.
    Q_Titulo_Adiantamento.SQL = {
        QStringLiteral("SELECT /*PRG 3341*/ * FROM ("),
        QStringLiteral("SELECT T.CODIGO_EMPRESA, T.SEQUENCIAL_TITULO_PAGAR, T.DATA_EMISSAO, T.NUMERO_TITULO, T.DATA_VENCIMENTO,"),
        QStringLiteral("       T.VALOR,"),
        QStringLiteral("       T.VALOR - (NVL((SELECT SUM(V.VALOR_PAGO) FROM ORBEX_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("                        WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR), 0)"),
        QStringLiteral("                  + NVL(ORBEX_FIN.PKG_TITULO_PAGAR__VALORCOMPENSACAOADIANTAMENTO(T.SEQUENCIAL_TITULO_PAGAR), 0)"),
        QStringLiteral("                  + ORBEX_FIN.PKG_ADIANTAMENTO_FORNECEDOR__VALOR_RESSARCIMENTO(T.ID_ADIANTAMENTO_FORNECEDOR)) VALOR_ABERTO,"),
        QStringLiteral("       NVL((SELECT SUM(ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(R.SEQUENCIAL_TITULO_RECEBER))"),
        QStringLiteral("              FROM ORBEX_FIN.ADIANTAMENTO_RESARCIMENTO R"),
        QStringLiteral("             WHERE R.ID_ADIANTAMENTO_FORNECEDOR = T.ID_ADIANTAMENTO_FORNECEDOR), 0) RESSARCIMENTO_ABERTO,"),
        QStringLiteral("       T.DATA_BAIXA,"),
        QStringLiteral("       CASE T.ORIGEM WHEN 'M' THEN 'Materiais' WHEN 'T' THEN 'Contratos' WHEN 'A' THEN 'Adiantamento'"),
        QStringLiteral("            WHEN 'D' THEN 'Diversos' WHEN 'P' THEN 'Previsões' ELSE '' END DESCRICAO_ORIGEM,"),
        QStringLiteral("       T.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR T"),
        QStringLiteral("  JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral(" WHERE T.ORIGEM IN ('A', 'T')"),
        QStringLiteral("   AND (F.CGC = :CGC"),
        QStringLiteral("        OR F.CGC_MATRIZ = (SELECT MAX(X.CGC_MATRIZ) FROM ORBEX_MAT.FORNECEDOR X WHERE X.CGC = :CGC)"),
        QStringLiteral("        OR F.CGC = (SELECT MAX(X.CGC_MATRIZ) FROM ORBEX_MAT.FORNECEDOR X WHERE X.CGC = :CGC)"),
        QStringLiteral("        OR F.CGC_MATRIZ = :CGC)"),
        QStringLiteral("   AND ((NOT EXISTS (SELECT 1 FROM ORBEX_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("         AND T.SEQUENCIAL_NOTA_ENTRADA IS NULL)"),
        QStringLiteral("        OR (EXISTS (SELECT 1 FROM ORBEX_MAT.VENCIMENTOS_NOTA V WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("            AND T.VALOR > (SELECT SUM(V.VALOR_PAGO) FROM ORBEX_MAT.VENCIMENTOS_NOTA V"),
        QStringLiteral("                            WHERE V.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral("                          + ORBEX_FIN.PKG_ADIANTAMENTO_FORNECEDOR__VALOR_RESSARCIMENTO(T.ID_ADIANTAMENTO_FORNECEDOR)))"),
        QStringLiteral("   AND (T.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA_FILIAL FROM ORBEX_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA = :CODIGO_EMPRESA)"),
        QStringLiteral("        OR T.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA)"),
        QStringLiteral("        OR T.CODIGO_EMPRESA IN (SELECT S.CODIGO_EMPRESA_FILIAL FROM ORBEX_FIS.FILIAL S"),
        QStringLiteral("                                 JOIN ORBEX_FIS.FILIAL FI ON FI.CODIGO_EMPRESA = S.CODIGO_EMPRESA"),
        QStringLiteral("                                WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"),
        QStringLiteral(") A WHERE VALOR_ABERTO > 0"),
        QStringLiteral(" ORDER BY DATA_VENCIMENTO, SEQUENCIAL_TITULO_PAGAR"),
    };
    Q_Titulo_Adiantamento.AfterOpen = [this](db::DataSet& d) { Q_Titulo_AdiantamentoAfterOpen(d); };
    DBGrid1->SetDataSource(&DS_Titulo_Adiantamento);
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
}

// Runs after each opening, the reload in SpeedButton1Click included, and gives the amounts a
// thousands separator and two decimals. The three names must match column names of the SELECT, so
// rename them together.
void TF_NotaEntradaDetalheTituloAdiantamento::Q_Titulo_AdiantamentoAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR", "VALOR_ABERTO", "RESSARCIMENTO_ABERTO"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral(",0.00");
}

void TF_NotaEntradaDetalheTituloAdiantamento::SpeedButton1Click(ui::TObject*) {
    // The bookmarks are held in a local vector, so moving the cursor in the loop below does not
    // disturb the list being walked.
    const std::vector<db::Bookmark> escolhidos = DBGrid1->SelectedRows();
    if (escolhidos.empty()) {
        ui::MessageDlg(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !"), ui::MsgDlgType::Error, ui::mbOK);
        if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
        // Nothing has been written or reloaded at this point, so an empty selection leaves titles
        // and list as they were.
        db::Abort();
    }
    db::Query& nota = F_NotaEntrada->MainTable;
    // The invoice must have its number by now: a null would be written as null and tie the titles
    // to nothing.
    const QVariant sequencial = nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    db::Query vincula(db::Data_Base());
    vincula.SQL = {QStringLiteral(
        "UPDATE /*PRG 3341*/ ORBEX_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"
        " WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR")};
    for (const db::Bookmark& marca : escolhidos) {
        // The title's number is read from the current row, so the cursor has to be moved first;
        // otherwise every pass would update the same title.
        Q_Titulo_Adiantamento.GotoBookmark(marca);
        vincula.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(sequencial);
        vincula.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
            .SetValue(Q_Titulo_Adiantamento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        vincula.ExecSQL();
    }
    // The selection refers to rows of the result about to be closed, so it is dropped before the
    // reload.
    DBGrid1->ClearSelection();
    // The reload takes out the titles without instalments just tied, since they no longer meet the
    // IS NULL test. A title with instalments stays as long as it has an open amount.
    Q_Titulo_Adiantamento.Close();
    // Each parameter appears several times in the SQL but is set once by name. The values come
    // from the invoice row, so the list matches the current invoice.
    Q_Titulo_Adiantamento.ParamByName(QStringLiteral("CGC")).SetValue(nota.FieldByName(QStringLiteral("CGC_FORNECEDOR")).Value());
    Q_Titulo_Adiantamento.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    Q_Titulo_Adiantamento.Open();
    // The detail form may not exist; the titles are tied all the same and only this refresh is
    // skipped. Closing and opening runs its query again, so that it reads the new links.
    if (TF_NotaEntradaDetalhe* detalhe = F_NotaEntradaDetalhe) {
        detalhe->Q_Titulo_Pagar.Close();
        detalhe->Q_Titulo_Pagar.Open();
    }
}
