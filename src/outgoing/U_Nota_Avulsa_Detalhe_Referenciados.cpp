// The invoice editor's "Documentos Referenciados" tab: the documents the invoice
// references, both the system's electronic documents and third parties' documents known
// only by their access key (whose model, series and number are read from the key's
// positions), added through the referenced-documents dialog and deleted one by one.

#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

#include "platform/data/Database.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"

#include "src/forms/BaseForms.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"

// Builds the tab that lists the documents an invoice references, opens the dialog that adds them
// and deletes the selected one. The list is a single query over one link table: rows that point at
// a stored invoice take their details from it, and rows with just an access key have theirs cut
// out of the key. CriaDocumentosReferenciados must run before LigaDocumentosReferenciados, which
// uses the buttons it creates. After either command the list is read again by
// ReabreDocumentosReferenciados, so the grid shows what the database holds.
void TF_Nota_Avulsa_Detalhe::CriaDocumentosReferenciados() {
    Q_NotaSaidaDocumentos.Name = QStringLiteral("Q_NotaSaidaDocumentos");
    Q_NotaSaidaDocumentos.CachedUpdates = true;
    // The query joins and unions, so writes go through the separate statements set after it. Its
    // halves cannot overlap: the first needs a referenced invoice, the second demands that
    // ID_NOTA_FISCAL_REFERENCIADA is NULL. In a 44-character key with 55, 001 and 000001234 at the
    // sliced positions, the row shows model 55, series 001 and number 1234: the series stays text,
    // while TO_NUMBER drops the leading zeros.
    Q_NotaSaidaDocumentos.UpdateObject = &UPDNotaSaidaDocumentos;
    // A key of 44 characters is sliced by its positions (model 21-22, series 23-25,
    // number 26-34); a number whose positions are not all digits stays empty, since the
    // dialog takes a third party's key as typed.
    Q_NotaSaidaDocumentos.SQL = {
        QStringLiteral("SELECT /*PRG# 4488*/ D.ID_NOTA_SAIDA_DOCUMENTOS, D.SEQUENCIAL_NOTA_SAIDA, D.ID_NOTA_FISCAL_REFERENCIADA,"),
        QStringLiteral("       NF.MODELO_DOCUMENTO MODELO, CASE NF.TIPO_DOCUMENTO WHEN 0 THEN 'Entrada' ELSE 'Saída' END TIPO,"),
        QStringLiteral("       NF.ESPECIE, NF.SERIE, NF.NUMERO_DOCUMENTO, NF.CATEGORIA, NF.DATA_EMISSAO, NF.VALOR_TOTAL, NF.CHAVE_ACESSO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA_DOCUMENTOS D"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL_REFERENCIADA"),
        QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("UNION ALL"),
        QStringLiteral("SELECT D.ID_NOTA_SAIDA_DOCUMENTOS, D.SEQUENCIAL_NOTA_SAIDA, D.ID_NOTA_FISCAL_REFERENCIADA,"),
        QStringLiteral("       CASE WHEN LENGTH(D.CHAVE_ACESSO) = 44 THEN SUBSTR(D.CHAVE_ACESSO, 21, 2) END, 'Terceiro', 'NFe',"),
        QStringLiteral("       CASE WHEN LENGTH(D.CHAVE_ACESSO) = 44 THEN SUBSTR(D.CHAVE_ACESSO, 23, 3) END,"),
        QStringLiteral("       CASE WHEN LENGTH(D.CHAVE_ACESSO) = 44 AND SUBSTR(D.CHAVE_ACESSO, 26, 9) ~ '^[0-9]{9}$'"),
        QStringLiteral("            THEN TO_NUMBER(SUBSTR(D.CHAVE_ACESSO, 26, 9)) END,"),
        QStringLiteral("       NULL, NULL, NULL, D.CHAVE_ACESSO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA_DOCUMENTOS D"),
        QStringLiteral(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND D.ID_NOTA_FISCAL_REFERENCIADA IS NULL AND D.CHAVE_ACESSO IS NOT NULL"),
        QStringLiteral(" ORDER BY 1"),
    };
    // Only the link table's own four columns are stored. Model, series, number and the rest are
    // worked out on each read, so they cannot drift from the invoice or the key.
    UPDNotaSaidaDocumentos.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_MAT.NOTA_SAIDA_DOCUMENTOS (ID_NOTA_SAIDA_DOCUMENTOS, SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("  ID_NOTA_FISCAL_REFERENCIADA, CHAVE_ACESSO) VALUES (:ID_NOTA_SAIDA_DOCUMENTOS, :SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("  :ID_NOTA_FISCAL_REFERENCIADA, :CHAVE_ACESSO)")};
    // The row is found by its OLD_ key, and the key itself is not in the SET list, so an update
    // never renumbers a row.
    UPDNotaSaidaDocumentos.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_MAT.NOTA_SAIDA_DOCUMENTOS SET SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA,"),
        QStringLiteral("  ID_NOTA_FISCAL_REFERENCIADA = :ID_NOTA_FISCAL_REFERENCIADA, CHAVE_ACESSO = :CHAVE_ACESSO"),
        QStringLiteral(" WHERE ID_NOTA_SAIDA_DOCUMENTOS = :OLD_ID_NOTA_SAIDA_DOCUMENTOS")};
    UPDNotaSaidaDocumentos.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_MAT.NOTA_SAIDA_DOCUMENTOS WHERE ID_NOTA_SAIDA_DOCUMENTOS = :OLD_ID_NOTA_SAIDA_DOCUMENTOS")};

    QWidget* aba = TabReferenciados->ClientWidget();
    PanelReferenciados = new ui::TPanel(aba, QStringLiteral("PanelReferenciados"));
    PanelReferenciados->SetAlign(ui::alTop);
    PanelReferenciados->SetHeight(32);
    PanelReferenciados->SetCaption({});
    // Reads PanelReferenciados when called, so the panel must be created first. Captions go
    // through fromUtf8 because they may hold accented letters.
    auto botao = [this](const char* nome, const char* caption, int left) {
        auto* b = new ui::TSpeedButton(PanelReferenciados->ClientWidget(), QString::fromLatin1(nome));
        b->SetBounds(left, 4, 96, 24);
        b->SetCaption(QString::fromUtf8(caption));
        return b;
    };
    B_Adiciona_Documento = botao("B_Adiciona_Documento", "A&diciona", 8);
    B_Exclui_Documento = botao("B_Exclui_Documento", "E&xclui", 108);

    DBGridReferenciados = new ui::TDBGrid(aba, QStringLiteral("DBGridReferenciados"));
    DBGridReferenciados->SetAlign(ui::alClient);
    DBGridReferenciados->SetReadOnly(true);
    DBGridReferenciados->SetDataSource(&DS_NotaSaidaDocumentos);
    // Field names must match the names given by the first SELECT of the union; the second half is
    // matched by position alone. A new column therefore has to be added at the same place in both
    // halves.
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunas[] = {{"MODELO", "Modelo", 50},           {"TIPO", "Tipo", 70},         {"ESPECIE", "Espécie", 60},
                   {"SERIE", "Série", 50},             {"NUMERO_DOCUMENTO", "Documento", 80}, {"CATEGORIA", "Categoria", 70},
                   {"DATA_EMISSAO", "Emissão", 80},    {"VALOR_TOTAL", "Valor ", 90},  {"CHAVE_ACESSO", "Chave de Acesso", 320}};
    for (const auto& c : colunas) DBGridReferenciados->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
}

void TF_Nota_Avulsa_Detalhe::LigaDocumentosReferenciados() {
    Q_NotaSaidaDocumentos.AfterOpen = [this](db::DataSet& d) { Q_NotaSaidaDocumentosAfterOpen(d); };
    B_Adiciona_Documento->OnClick = [this](ui::TObject* s) { B_Adiciona_DocumentoClick(s); };
    B_Exclui_Documento->OnClick = [this](ui::TObject* s) { B_Exclui_DocumentoClick(s); };
}

// Runs after each open, when the result's fields can be looked up. Third-party rows have NULL in
// both columns, so the formats show only on rows joined to a stored invoice.
void TF_Nota_Avulsa_Detalhe::Q_NotaSaidaDocumentosAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("VALOR_TOTAL")).DisplayFormat = QStringLiteral("##,###,##0.00");
    DataSet.FieldByName(QStringLiteral("DATA_EMISSAO")).DisplayFormat = QStringLiteral("dd/mm/yyyy");
}

// Closes before changing the parameter, so that the next open fetches the rows of the invoice that
// is current now. The parameter name occurs in both halves of the union.
void TF_Nota_Avulsa_Detalhe::ReabreDocumentosReferenciados() {
    Q_NotaSaidaDocumentos.Close();
    Q_NotaSaidaDocumentos.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))
        .SetValue(Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    Q_NotaSaidaDocumentos.Open();
}

// GravaCabecalhoEmEdicao comes first, before the invoice's key is read and handed to the dialog.
void TF_Nota_Avulsa_Detalhe::B_Adiciona_DocumentoClick(ui::TObject*) {
    if (!B_Adiciona_Documento->Enabled()) return;
    GravaCabecalhoEmEdicao();
    auto* dialogo = ui::Create<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(this);
    forms::ExecutaEDepois(
        [&] {
            // The key must be set before ShowModal, which returns only once the dialog is closed.
            // It travels as a floating-point number; a double holds whole numbers exactly up to
            // 2^53.
            dialogo->vSeqeuncialNotaSaida = Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsFloat();
            dialogo->ShowModal();
        },
        [&] { dialogo->Free(); });
    // Reads the list again however the dialog was closed, since its result is not examined.
    ReabreDocumentosReferenciados();
}

void TF_Nota_Avulsa_Detalhe::B_Exclui_DocumentoClick(ui::TObject*) {
    if (!B_Exclui_Documento->Enabled()) return;
    GravaCabecalhoEmEdicao();
    // Active is tested before IsEmpty, and the question comes last, so the user is asked only when
    // there is a current row to delete.
    if (Q_NotaSaidaDocumentos.Active() && !Q_NotaSaidaDocumentos.IsEmpty() &&
        ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) == ui::mrYes) {
        // Deletes straight from the table by the current row's key, in its own transaction. If
        // ExecSQL throws, Commit is not reached.
        db::Transaction transacao(db::Data_Base());
        db::Query exclui(db::Data_Base());
        exclui.SQL = {QStringLiteral("DELETE /*PRG# 4488*/ FROM ORBEX_MAT.NOTA_SAIDA_DOCUMENTOS WHERE ID_NOTA_SAIDA_DOCUMENTOS = :ID")};
        exclui.ParamByName(QStringLiteral("ID")).SetValue(Q_NotaSaidaDocumentos.FieldByName(QStringLiteral("ID_NOTA_SAIDA_DOCUMENTOS")).Value());
        exclui.ExecSQL();
        transacao.Commit();
    }
    // Also runs when the answer was No or the list was empty.
    ReabreDocumentosReferenciados();
}
