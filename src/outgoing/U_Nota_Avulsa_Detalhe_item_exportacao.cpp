/*
 * Edits one reference to an incoming invoice and checks that something of it is left to export.
 * The user types the invoice key or picks it in a search, and both paths end in
 * DBEditChaveNotaEntradaExit, which verifies the key and copies the invoice's number, series, date
 * and supplier into the row. The search and the check share one SQL fragment for the quantity
 * already exported, so both count the same sources. The row is reached through the data source
 * passed in, and the invoice item supplies the product and its own key for the search.
 */
#include "src/outgoing/U_Nota_Avulsa_Detalhe_item_exportacao.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"

// Set by the constructor and emptied when the form it points to is destroyed.
TF_Nota_Avulsa_Detalhe_item_exportacao* F_Nota_Avulsa_Detalhe_item_exportacao = nullptr;

namespace {

// What was already exported from the incoming invoice NE (of the material M.CODIGO_MATERIAL
// when `porMaterial`): by the references of issued manual invoices and by the export rows
// of sales orders that are not cancelled.
QStringList naieJaExportado(bool porMaterial) {
    // These conditions refer to IE, and the fragment as a whole to NE, so a query that includes it
    // must define both aliases. Without `porMaterial` the sums cover the whole incoming invoice.
    const QString material = porMaterial ? QStringLiteral(" AND X.CODIGO_MATERIAL = IE.CODIGO_MATERIAL") : QString();
    const QString materialPedido = porMaterial ? QStringLiteral(" AND PE.CODIGO_MATERIAL = IE.CODIGO_MATERIAL") : QString();
    // SUM over no rows is null, and a null term would make the whole balance null and drop the
    // purchase from the results, hence an NVL around each sum. The fragment is a bare addition, so
    // the caller has to enclose it in parentheses: with 100 bought, 30 on invoices and 20 on
    // orders, 100 - (30 + 20) is 50, while without them 100 - 30 + 20 would give 90.
    return {QStringLiteral("       NVL((SELECT SUM(X.QUANTIDADE_EXPORTADA) FROM ORBEX_MAT.ITEM_NOTA_EXPORTACAO X"),
            QStringLiteral("              JOIN ORBEX_MAT.ITEM_NOTA_SERVICO XI ON XI.SEQUENCIAL_ITEM_NOTA_SERVICO = X.SEQUENCIAL_ITEM_NOTA_SERVICO"),
            QStringLiteral("              JOIN ORBEX_MAT.NOTA_SAIDA XN ON XN.SEQUENCIAL_NOTA_SAIDA = XI.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("             WHERE X.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND XN.SITUACAO = 'I'") + material +
                QStringLiteral("), 0)"),
            QStringLiteral("     + NVL((SELECT SUM(PE.QUANTIDADE_EXPORTADA) FROM ORBEX_VEN.ITEM_PEDIDO_EXPORTACAO PE"),
            QStringLiteral("              JOIN ORBEX_VEN.ITEM_PEDIDO IP ON IP.SEQUENCIAL_ITEM_PEDIDO = PE.SEQUENCIAL_ITEM_PEDIDO"),
            QStringLiteral("              JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"),
            QStringLiteral("             WHERE PE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA AND P.SITUACAO <> 'C'") +
                materialPedido + QStringLiteral("), 0)")};
}

}  // namespace

// Builds the controls on the given source. Both pointers are kept without ownership and used later
// by the handlers, so the list and the item must outlive the form.
TF_Nota_Avulsa_Detalhe_item_exportacao::TF_Nota_Avulsa_Detalhe_item_exportacao(QWidget* owner, db::DataSource* referencias,
                                                                               db::DataSet* item)
    : TF_DetailGrid5(owner, QStringLiteral("F_Nota_Avulsa_Detalhe_item_exportacao")), referencias_(referencias), item_(item) {
    F_Nota_Avulsa_Detalhe_item_exportacao = this;
    SetCaption(QStringLiteral("Detalhes Serviços Exportação"));
    SetClientSize(540, 190);

    // Creates a field bound to the reference row. With `somenteLeitura` it is a grey display field
    // outside the Tab order, used for the invoice data that the key's exit handler fills in.
    auto campo = [this](const QString& nome, const QString& coluna, int left, int top, int width, bool somenteLeitura) {
        ui::TDBEdit* e = forms::CriaDBEdit(this, nome, coluna, left, top, width);
        e->SetDataSource(referencias_);
        if (somenteLeitura) {
            e->SetReadOnly(true);
            e->SetColor(ui::clBtnFace);
            e->SetTabStop(false);
        }
        return e;
    };
    Label1 = forms::CriaRotulo(this, QStringLiteral("Label1"), QStringLiteral("Chave Nota de Entrada"), 12, 52);
    // The key is open to typing as well as to the search button beside it; the exit handler checks
    // it either way.
    DBEditChaveNotaEntrada = campo(QStringLiteral("DBEditChaveNotaEntrada"), QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 12, 68, 110, false);
    b_nota_entrada = forms::CriaBotaoPesquisa(this, QStringLiteral("b_nota_entrada"), 124, 67);
    Label2 = forms::CriaRotulo(this, QStringLiteral("Label2"), QStringLiteral("Nota de Entrada"), 156, 52);
    DBEditNotaEntrada = campo(QStringLiteral("DBEditNotaEntrada"), QStringLiteral("NOTA_ENTRADA"), 156, 68, 100, true);
    Label3 = forms::CriaRotulo(this, QStringLiteral("Label3"), QStringLiteral("Série"), 264, 52);
    DBEditSerie = campo(QStringLiteral("DBEditSerie"), QStringLiteral("SERIE"), 264, 68, 50, true);
    Label4 = forms::CriaRotulo(this, QStringLiteral("Label4"), QStringLiteral("Data de Entrada"), 322, 52);
    DBEditDataEntrada = campo(QStringLiteral("DBEditDataEntrada"), QStringLiteral("DATA_ENTRADA"), 322, 68, 100, true);
    Label5 = forms::CriaRotulo(this, QStringLiteral("Label5"), QStringLiteral("Fornecedor"), 12, 96);
    DBEditFornecedor = campo(QStringLiteral("DBEditFornecedor"), QStringLiteral("FORNECEDOR"), 12, 112, 516, true);
    Label6 = forms::CriaRotulo(this, QStringLiteral("Label6"), QStringLiteral("Quantidade Exportada"), 12, 140);
    DBEditQuantidadeExportada =
        campo(QStringLiteral("DBEditQuantidadeExportada"), QStringLiteral("QUANTIDADE_EXPORTADA"), 12, 156, 130, false);
    Label7 = forms::CriaRotulo(this, QStringLiteral("Label7"), QStringLiteral("Número R.E."), 156, 140);
    DBEditNumeroRE = campo(QStringLiteral("DBEditNumeroRE"), QStringLiteral("NUMERO_RE"), 156, 156, 160, false);

    b_nota_entrada->OnClick = [this](ui::TObject* s) { b_nota_entradaClick(s); };
    DBEditChaveNotaEntrada->OnExit = [this](ui::TObject* s) { DBEditChaveNotaEntradaExit(s); };
    DBEditChaveNotaEntrada->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEditChaveNotaEntradaKeyDown(s, k, sh); };
    FirstTabField = DBEditChaveNotaEntrada;
    // Another instance may have taken over the pointer by now, so it is emptied only if it still
    // refers to this form.
    OnDestroy = [this](ui::TObject*) {
        if (F_Nota_Avulsa_Detalhe_item_exportacao == this) F_Nota_Avulsa_Detalhe_item_exportacao = nullptr;
    };
}

// F3 in the key field does the same as the search button.
void TF_Nota_Avulsa_Detalhe_item_exportacao::DBEditChaveNotaEntradaKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) b_nota_entrada->Click();
}

// The purchases of the item's product made to be exported (CFOP 1501 or 2501) that
// still have a balance and that this item does not reference yet.
void TF_Nota_Avulsa_Detalhe_item_exportacao::b_nota_entradaClick(ui::TObject*) {
    // The product code leads to the material through PRODUTO, because purchases are recorded by
    // material and not by product.
    const QString produto = item_->FieldByName(QStringLiteral("CODIGO_PRODUTO")).AsString().trimmed();
    if (DBEditChaveNotaEntrada->CanFocus()) DBEditChaveNotaEntrada->SetFocus();
    // The balance is calculated in an inner query because a WHERE clause cannot use an alias of
    // its own SELECT list; the outer query can then filter and sort by the quoted names. The last
    // line opens the parenthesis that the fragment added next needs.
    QStringList sql = {
        QStringLiteral("SELECT /*PRG# 4489*/ * FROM (SELECT NE.SEQUENCIAL_NOTA_ENTRADA \"Código\", NE.DATA_ENTRADA \"Data Entrada\","),
        QStringLiteral("       NF.ESPECIE \"Espécie\", NF.SERIE \"Série\", NE.NOTA_ENTRADA \"Documento\","),
        QStringLiteral("       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL \"Fornecedor\", IE.QUANTIDADE \"Quantidade Compra\","),
        QStringLiteral("       IE.CODIGO_UNIDADE_MEDIDA \"Unidade Medida\","),
        QStringLiteral("       IE.QUANTIDADE - (")};
    // Counted by material, since each line of the list is one purchased material: exports of
    // another material on the same invoice must not reduce its balance.
    sql += naieJaExportado(true);
    // TRUNC drops the decimals of the nature of operation, so a subdivision such as 1501.01 counts
    // as 1501. NOT EXISTS compares both invoice and material, so another material of an invoice
    // already referenced can still be listed. The outer filter leaves out purchases with a balance
    // of 0 or less.
    sql += {QStringLiteral("       ) \"Saldo\""),
            QStringLiteral("  FROM ORBEX_MAT.ITEM_ENTRADA IE"),
            QStringLiteral("  JOIN ORBEX_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = IE.SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NE.ID_NOTA_FISCAL"),
            QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"),
            QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.CODIGO_MATERIAL = IE.CODIGO_MATERIAL"),
            QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO"),
            QStringLiteral("   AND TRUNC(IE.CODIGO_NATUREZA_OPERACAO) IN (1501, 2501)"),
            QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_MAT.ITEM_NOTA_EXPORTACAO R"),
            QStringLiteral("                    WHERE R.SEQUENCIAL_ITEM_NOTA_SERVICO = :SEQUENCIAL_ITEM_NOTA_SERVICO"),
            QStringLiteral("                      AND R.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA"),
            QStringLiteral("                      AND R.CODIGO_MATERIAL = IE.CODIGO_MATERIAL)) S"),
            QStringLiteral(" WHERE S.\"Saldo\" > 0"),
            QStringLiteral(" ORDER BY S.\"Data Entrada\" DESC")};
    // The shared search form may still hold the query of another screen, so it is closed before
    // its SQL is replaced.
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = sql;
    // An empty product is bound as null. Since a comparison with null is not true in SQL, the list
    // then comes out empty.
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(produto.isEmpty() ? QVariant() : QVariant(produto));
    // If the item has no key yet, the null value matches no reference and NOT EXISTS excludes
    // nothing.
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO"))
        .SetValue(item_->FieldByName(QStringLiteral("SEQUENCIAL_ITEM_NOTA_SERVICO")).Value());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant chave = F_PesquisaGlobal->Open();
    // Without a choice the reference row is not put into edit.
    if (chave.isNull()) return;
    db::DataSet& referencia = *referencias_->GetDataSet();
    // Only a row in Browse needs Edit; one being inserted or edited continues in its present
    // state.
    if (referencia.State() == db::DataSetState::Browse) referencia.Edit();
    referencia.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(chave);
    // Setting the field from code does not fire the control's exit event, so the check and the
    // copy of the invoice data are started here.
    DBEditChaveNotaEntradaExit(DBEditChaveNotaEntrada);
}

// Verifies the key and fills in the display fields. An empty key is accepted without a message,
// and the fields then keep what they hold.
void TF_Nota_Avulsa_Detalhe_item_exportacao::DBEditChaveNotaEntradaExit(ui::TObject*) {
    db::DataSet& referencia = *referencias_->GetDataSet();
    const db::Field& chave = referencia.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (chave.IsNull()) return;
    db::Query nota(db::Data_Base());
    // The join to the items repeats the invoice data once for each item with enough quantity, and
    // one row suffices, hence the LIMIT 1 below. The comparison is strict: an invoice with a
    // single item of 100 is found while 99 are exported, but not once 100 are.
    nota.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NE.NOTA_ENTRADA, NE.DATA_ENTRADA, NE.SERIE,"),
                QStringLiteral("       F.CODIGO_FORNECEDOR || '-' || F.RAZAO_SOCIAL FORNECEDOR"),
                QStringLiteral("  FROM ORBEX_MAT.NOTA_ENTRADA NE"),
                QStringLiteral("  JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = NE.CODIGO_FORNECEDOR"),
                QStringLiteral("  JOIN ORBEX_MAT.ITEM_ENTRADA IE ON IE.SEQUENCIAL_NOTA_ENTRADA = NE.SEQUENCIAL_NOTA_ENTRADA"),
                QStringLiteral(" WHERE NE.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"),
                QStringLiteral("   AND IE.QUANTIDADE > (")};
    // Counted for the whole invoice, because the user has given only its key and no material is
    // known here.
    nota.SQL += naieJaExportado(false);
    nota.SQL += QStringLiteral("       ) LIMIT 1");
    nota.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(chave.Value());
    nota.Open();
    // An unknown key and a used-up invoice both give no row, so one message covers the two cases.
    // Abort ends the handler, and also b_nota_entradaClick when that called it, before the invoice
    // data is copied.
    if (nota.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEditChaveNotaEntrada->CanFocus()) DBEditChaveNotaEntrada->SetFocus();
        db::Abort();
    }
    // Edit comes after the check, so a refused key does not put a row in Browse into edit.
    if (referencia.State() == db::DataSetState::Browse) referencia.Edit();
    // The values are copied into the row and not just shown, so they remain those of the key last
    // checked until the handler runs again.
    referencia.FieldByName(QStringLiteral("NOTA_ENTRADA")).SetValue(nota.FieldByName(QStringLiteral("NOTA_ENTRADA")).Value());
    referencia.FieldByName(QStringLiteral("DATA_ENTRADA")).SetValue(nota.FieldByName(QStringLiteral("DATA_ENTRADA")).Value());
    referencia.FieldByName(QStringLiteral("SERIE")).SetValue(nota.FieldByName(QStringLiteral("SERIE")).Value());
    referencia.FieldByName(QStringLiteral("FORNECEDOR")).SetValue(nota.FieldByName(QStringLiteral("FORNECEDOR")).Value());
}
