/*
 * Edits one export reference row: the user types or searches for a shipment invoice key, and the
 * invoice's number, date, series, customer and lot balance are copied into the row. The search and
 * the key field's exit handler share one FROM/WHERE fragment, so they apply the same conditions
 * apart from how the CFOP is compared. The search writes the chosen key and then calls the exit
 * handler, so both ways end in the same test. FormShow has to record the row's original key first,
 * because the exit handler compares with it.
 */
#include "src/outgoing/U_NotaAvulsaDetalheItemExportacaoRemessa.h"

#include <QStringList>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"

// Points to the editor constructed last and goes back to null when that editor is destroyed.
TF_NotaAvulsaDetalheItemExportacaoRemessa* F_NotaAvulsaDetalheItemExportacaoRemessa = nullptr;

namespace {

// The shipments for lot formation with something left to export: the authorised NF-e
// items of a lot-formation CFOP of the manual invoice NS whose lot balance is above 0,
// of invoices whose NF-e no export reference names yet (through any manual invoice
// carrying it). The CFOP list is bound as text (`:CFOPS`), never pasted.
QStringList naierLinhasDoLote(bool cfopTruncado) {
    // With truncation an item CFOP of 5501.2 compares as 5501 and matches that code in the list;
    // without it the decimals take part in the comparison and the same item does not match.
    const QString cfop = cfopTruncado ? QStringLiteral("TRUNC(CAST(IT.CFOP AS NUMERIC))") : QStringLiteral("CAST(IT.CFOP AS NUMERIC)");
    // The fragment starts at FROM and stops inside the WHERE, so a caller puts its own SELECT list
    // in front and may append further AND conditions, a grouping or an order. It yields one row
    // per qualifying item, so an invoice with three such items comes back three times unless the
    // caller groups. CFOPS must be bound before opening.
    return {QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
            QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
            QStringLiteral("  JOIN ORBEX_NFE.ITEM_NOTA IT ON IT.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"),
            QStringLiteral(" WHERE NS.ORIGEM = 'M' AND NF.SITUACAO = 'A'"),
            QStringLiteral("   AND ") + cfop + QStringLiteral(" = ANY (STRING_TO_ARRAY(:CFOPS, ',')::NUMERIC[])"),
            QStringLiteral("   AND ORBEX_MAT.PKG_NOTA_SAIDA__SALDO_PRODUTO_NS_EXP_LOTE(NS.SEQUENCIAL_NOTA_SAIDA, IT.CODIGO_MATERIAL, 0) > 0"),
            QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_MAT.ITEM_NOTA_EXPORTACAO X"),
            QStringLiteral("                     JOIN ORBEX_MAT.NOTA_SAIDA XN ON XN.SEQUENCIAL_NOTA_SAIDA = X.SEQUENCIAL_NOTA_SAIDA"),
            QStringLiteral("                    WHERE XN.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL)")};
}

}  // namespace

// Builds the controls and ties the edits to the caller's data source. Only the pointer is kept, so
// the source has to live as long as this form.
TF_NotaAvulsaDetalheItemExportacaoRemessa::TF_NotaAvulsaDetalheItemExportacaoRemessa(QWidget* owner, db::DataSource* referencias)
    : TF_DetailGrid5(owner, QStringLiteral("F_NotaAvulsaDetalheItemExportacaoRemessa")), referencias_(referencias) {
    F_NotaAvulsaDetalheItemExportacaoRemessa = this;
    SetCaption(QStringLiteral("Detalhes Serviços Exportação"));
    SetClientSize(540, 190);

    // Read-only edits show what the exit handler copies from the invoice, so they are greyed and
    // left out of the tab order. The key, the quantity and the R.E. number stay open for typing.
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
    Label1 = forms::CriaRotulo(this, QStringLiteral("Label1"), QStringLiteral("Chave Nota de Saída"), 12, 52);
    DBEditChaveNotaSaida = campo(QStringLiteral("DBEditChaveNotaSaida"), QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 12, 68, 110, false);
    b_nota_saida = forms::CriaBotaoPesquisa(this, QStringLiteral("b_nota_saida"), 124, 67);
    Label2 = forms::CriaRotulo(this, QStringLiteral("Label2"), QStringLiteral("Nota de Saída"), 156, 52);
    DBEditNotaSaida = campo(QStringLiteral("DBEditNotaSaida"), QStringLiteral("NOTA_SAIDA"), 156, 68, 100, true);
    Label3 = forms::CriaRotulo(this, QStringLiteral("Label3"), QStringLiteral("Série"), 264, 52);
    DBEditSerie = campo(QStringLiteral("DBEditSerie"), QStringLiteral("SERIE"), 264, 68, 50, true);
    Label4 = forms::CriaRotulo(this, QStringLiteral("Label4"), QStringLiteral("Data Emissão"), 322, 52);
    DBEditDataEmissao = campo(QStringLiteral("DBEditDataEmissao"), QStringLiteral("DATA_EMISSAO"), 322, 68, 100, true);
    Label5 = forms::CriaRotulo(this, QStringLiteral("Label5"), QStringLiteral("Cliente"), 12, 96);
    DBEditCliente = campo(QStringLiteral("DBEditCliente"), QStringLiteral("CLIENTE"), 12, 112, 516, true);
    Label6 = forms::CriaRotulo(this, QStringLiteral("Label6"), QStringLiteral("Quantidade Exportada"), 12, 140);
    DBEditQuantidadeExportada =
        campo(QStringLiteral("DBEditQuantidadeExportada"), QStringLiteral("QUANTIDADE_EXPORTADA"), 12, 156, 130, false);
    Label7 = forms::CriaRotulo(this, QStringLiteral("Label7"), QStringLiteral("Número R.E."), 156, 140);
    DBEditNumeroRE = campo(QStringLiteral("DBEditNumeroRE"), QStringLiteral("NUMERO_RE"), 156, 156, 160, false);

    b_nota_saida->OnClick = [this](ui::TObject* s) { b_nota_saidaClick(s); };
    DBEditChaveNotaSaida->OnExit = [this](ui::TObject* s) { DBEditChaveNotaSaidaExit(s); };
    DBEditChaveNotaSaida->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEditChaveNotaSaidaKeyDown(s, k, sh); };
    FirstTabField = DBEditChaveNotaSaida;
    // The global is cleared only if it still names this instance; otherwise destroying an older
    // editor would wipe the pointer to a newer one.
    OnDestroy = [this](ui::TObject*) {
        if (F_NotaAvulsaDetalheItemExportacaoRemessa == this) F_NotaAvulsaDetalheItemExportacaoRemessa = nullptr;
    };
}

// Remembers the key at each showing, so a form reused for another row compares with that row's own
// invoice.
void TF_NotaAvulsaDetalheItemExportacaoRemessa::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    vOldSequencialNotaSaida = referencias_->GetDataSet()->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::DBEditChaveNotaSaidaKeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) b_nota_saida->Click();
}

// Two flagged codes 5501 and 5502 give "5501,5502", which the statements split at the commas and
// cast to numbers. An unset flag counts as not flagged. The "0" for an empty result still casts to
// a number.
QString TF_NotaAvulsaDetalheItemExportacaoRemessa::CfopsRemessaFormacaoLote() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ CODIGO_NATUREZA_OPERACAO FROM ORBEX_MAT.NATUREZA_OPERACAO"),
             QStringLiteral(" WHERE NVL(REMESSA_FORMACAO_LOTE, 0) = 1 ORDER BY CODIGO_NATUREZA_OPERACAO")};
    q.Open();
    QStringList codigos;
    for (q.First(); !q.Eof(); q.Next()) codigos << QString::number(q.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsInteger());
    return codigos.isEmpty() ? QStringLiteral("0") : codigos.join(QLatin1Char(','));
}

void TF_NotaAvulsaDetalheItemExportacaoRemessa::b_nota_saidaClick(ui::TObject*) {
    if (DBEditChaveNotaSaida->CanFocus()) DBEditChaveNotaSaida->SetFocus();
    // Grouping gives one line per invoice: two items with balances 30 and 12 show as 42. MIN
    // supplies a single unit, since the grouped line has room for just one.
    QStringList sql = {
        QStringLiteral("SELECT /*PRG# 4489*/ NS.SEQUENCIAL_NOTA_SAIDA \"Chave\", NS.DATA_EMISSAO \"Data Emissão\","),
        QStringLiteral("       NF.ESPECIE \"Espécie\", NF.SERIE \"Série\", NF.NUMERO_DOCUMENTO \"Documento\", NF.NOME_DEST \"Cliente\","),
        QStringLiteral("       SUM(ORBEX_MAT.PKG_NOTA_SAIDA__SALDO_PRODUTO_NS_EXP_LOTE(NS.SEQUENCIAL_NOTA_SAIDA, IT.CODIGO_MATERIAL, 0)) \"Qtde Lote\","),
        QStringLiteral("       MIN(IT.UNIDADE) \"Unidade Medida\"")};
    sql += naierLinhasDoLote(false);
    sql += {QStringLiteral(" GROUP BY NS.SEQUENCIAL_NOTA_SAIDA, NS.DATA_EMISSAO, NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.NOME_DEST"),
            QStringLiteral(" ORDER BY NS.DATA_EMISSAO DESC")};
    // The search form is shared, so its statement is replaced here. The SQL has to be assigned
    // before the parameter is bound, because CFOPS belongs to this statement.
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = sql;
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("CFOPS")).SetAsString(CfopsRemessaFormacaoLote());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant chave = F_PesquisaGlobal->Open();
    if (chave.isNull()) return;
    db::DataSet& referencia = *referencias_->GetDataSet();
    // A row already in insert or edit can take the value as it is; only a browsed row must be put
    // into edit first.
    if (referencia.State() == db::DataSetState::Browse) referencia.Edit();
    referencia.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(chave);
    // Writing the field from code does not make the user leave the edit, so the handler is called
    // directly to test the key and fill the other columns.
    DBEditChaveNotaSaidaExit(DBEditChaveNotaSaida);
}

// An empty key clears the copied columns, an unchanged key leaves the row alone, and another key
// is looked up and either copied from or refused.
void TF_NotaAvulsaDetalheItemExportacaoRemessa::DBEditChaveNotaSaidaExit(ui::TObject*) {
    db::DataSet& referencia = *referencias_->GetDataSet();
    const db::Field& chave = referencia.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"));
    const auto escreve = [&referencia](const char* campo, const QVariant& valor) {
        if (referencia.State() == db::DataSetState::Browse) referencia.Edit();
        referencia.FieldByName(QString::fromLatin1(campo)).SetValue(valor);
    };
    if (chave.IsNull()) {
        for (const char* campo : {"NOTA_SAIDA", "DATA_EMISSAO", "SERIE", "CLIENTE"}) escreve(campo, QVariant());
        return;
    }
    // The reference keeps its own invoice: nothing to test again (the invoice is
    // referenced by this very row, which the test would refuse).
    if (chave.AsFloat() == vOldSequencialNotaSaida) return;
    db::Query linhas(db::Data_Base());
    linhas.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NF.NUMERO_DOCUMENTO, NS.DATA_EMISSAO, NF.SERIE, NF.NOME_DEST,"),
                  QStringLiteral("       ORBEX_MAT.PKG_NOTA_SAIDA__SALDO_PRODUTO_NS_EXP_LOTE(NS.SEQUENCIAL_NOTA_SAIDA, IT.CODIGO_MATERIAL, 0) SALDO")};
    linhas.SQL += naierLinhasDoLote(true);
    // Only the first row is read below, so this order decides which item supplies the balance: the
    // qualifying one with the lowest item number.
    linhas.SQL += {QStringLiteral("   AND NS.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"), QStringLiteral(" ORDER BY IT.NUMERO_ITEM")};
    linhas.ParamByName(QStringLiteral("CFOPS")).SetAsString(CfopsRemessaFormacaoLote());
    linhas.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(chave.Value());
    linhas.Open();
    // No row can mean an unknown key, an invoice that is not manual or authorised, no matching
    // CFOP, no balance left, or an NF-e already referenced. Abort leaves by exception, so nothing
    // is copied, while the refused key stays in the row for correction.
    if (linhas.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Atenção, nota não encontrada no sistema ou já foi exportado todo o saldo deste item! Por favor verifique!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEditChaveNotaSaida->CanFocus()) DBEditChaveNotaSaida->SetFocus();
        db::Abort();
    }
    escreve("NOTA_SAIDA", linhas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).Value());
    escreve("DATA_EMISSAO", linhas.FieldByName(QStringLiteral("DATA_EMISSAO")).Value());
    escreve("SERIE", linhas.FieldByName(QStringLiteral("SERIE")).Value());
    escreve("CLIENTE", linhas.FieldByName(QStringLiteral("NOME_DEST")).Value());
    escreve("QUANTIDADE_LOTE", linhas.FieldByName(QStringLiteral("SALDO")).Value());
}
