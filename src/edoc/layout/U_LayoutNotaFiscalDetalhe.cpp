/*
 * Edits one layout's name and, in a modal text editor, the JSON template stored with it. Opening
 * the editor first saves the pending record, then loads the template by its name into ppQ_Reports
 * and puts its text in the memo. Closing the editor offers to save a changed text, which is
 * parsed, posted to ppQ_Reports and written to the database by the AfterPost handler. The preview
 * takes the memo's current text, saved or not, and binds it to the note and item queries that
 * LoadReport prepared.
 */
#include "src/edoc/layout/U_LayoutNotaFiscalDetalhe.h"

#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportTemplate.h"
#include "platform/ui/Dialogs.h"

#include "src/edoc/layout/SqlNotaLayout.h"
#include "src/edoc/layout/U_LayoutNotaFiscal.h"
#include "src/forms/BaseForms.h"
#include "src/forms/U_Preview.h"

TF_LayoutNotaFiscalDetalhe* F_LayoutNotaFiscalDetalhe = nullptr;

// Only the exit button is connected here. The preview button and the close query need the record's
// queries, so DesignReport connects them.
TF_GeradorRelatorios::TF_GeradorRelatorios(QWidget* owner) : ui::TForm(owner, QStringLiteral("Designer")) {
    SetCaption(QStringLiteral("Gerador de Relatórios"));
    SetClientSize(900, 600);
    PanelTopo = new ui::TPanel(this, QStringLiteral("PanelTopo"));
    PanelTopo->SetAlign(ui::alTop);
    PanelTopo->SetHeight(36);
    PanelTopo->SetCaption({});
    QWidget* topo = PanelTopo->ClientWidget();
    LabelNota = new ui::TLabel(topo, QStringLiteral("LabelNota"));
    LabelNota->SetCaption(QStringLiteral("Nota Fiscal"));
    LabelNota->SetBounds(8, 11, 70, 14);
    edtNotaFiscal = new ui::TEdit(topo, QStringLiteral("edtNotaFiscal"));
    edtNotaFiscal->SetBounds(82, 7, 120, 21);
    B_Visualiza = new ui::TButton(topo, QStringLiteral("B_Visualiza"));
    B_Visualiza->SetCaption(QStringLiteral("&Visualiza"));
    B_Visualiza->SetBounds(210, 5, 90, 25);
    B_Sair = new ui::TButton(topo, QStringLiteral("B_Sair"));
    B_Sair->SetCaption(QStringLiteral("&Sair"));
    B_Sair->SetBounds(306, 5, 90, 25);
    MemoLayout = new ui::TMemo(this, QStringLiteral("MemoLayout"));
    MemoLayout->SetAlign(ui::alClient);
    B_Sair->OnClick = [this](ui::TObject*) { Close(); };
}

// Compares against the text noted at loading or at the last save, so a change that was typed and
// then undone does not count.
bool TF_GeradorRelatorios::Modificado() const { return MemoLayout->Text() != textoCarregado; }

TF_LayoutNotaFiscalDetalhe::TF_LayoutNotaFiscalDetalhe(TF_LayoutNotaFiscal* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_LayoutNotaFiscalDetalhe")),
      ppQ_Reports(db::Data_Base()),
      UPD_ppQ_Reports(db::Data_Base()),
      Q_NotaFiscal(db::Data_Base()),
      Q_ItemNota(db::Data_Base()) {
    SetCaption(QStringLiteral("Detalhes Layout Nota Fiscal"));
    SetClientSize(520, 150);

    ppQ_Reports.Name = QStringLiteral("ppQ_Reports");
    ppQ_Reports.SQL = layout_nota::sqlLayoutPorNome();
    // With cached updates a Post changes only the memory copy; the row reaches the database when
    // the AfterPost handler calls ApplyUpdates.
    ppQ_Reports.CachedUpdates = true;
    ppQ_Reports.UpdateObject = &UPD_ppQ_Reports;
    UPD_ppQ_Reports.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_FIS.LAYOUT_NOTA_FISCAL SET LAYOUT = :LAYOUT"),
        QStringLiteral(" WHERE ID_LAYOUT_NOTA_FISCAL = :OLD_ID_LAYOUT_NOTA_FISCAL"),
    };
    ppQ_Reports.AfterPost = [this](db::DataSet& d) { ppQ_ReportsAfterPost(d); };
    Q_NotaFiscal.Name = QStringLiteral("Q_NotaFiscal");
    Q_ItemNota.Name = QStringLiteral("Q_ItemNota");

    // The fields edit the list's own current record, so the list and this form share one state and
    // one pending change.
    db::DataSource* lista = &owner->DS_MainTable;
    forms::CriaRotulo(this, QStringLiteral("Label1"), QStringLiteral("Código"), 12, 48);
    DBEdit1 = forms::CriaDBEdit(this, QStringLiteral("DBEdit1"), QStringLiteral("ID_LAYOUT_NOTA_FISCAL"), 12, 64, 90);
    DBEdit1->SetDataSource(lista);
    DBEdit1->SetReadOnly(true);
    forms::CriaRotulo(this, QStringLiteral("Label2"), QStringLiteral("Descrição"), 112, 48);
    DBEdit2 = forms::CriaDBEdit(this, QStringLiteral("DBEdit2"), QStringLiteral("DESCRICAO"), 112, 64, 396);
    DBEdit2->SetDataSource(lista);
    B_AbrirArquivo = new ui::TButton(this, QStringLiteral("B_AbrirArquivo"));
    B_AbrirArquivo->SetCaption(QStringLiteral("A&brir Arquivo"));
    B_AbrirArquivo->SetBounds(12, 100, 120, 25);
    FirstTabField = DBEdit2;
    B_AbrirArquivo->OnClick = [this](ui::TObject* s) { B_AbrirArquivoClick(s); };
}

// The pending record is saved first because LoadReport searches the database by description and
// would not find a new or renamed layout still in memory. The record then goes back to edit mode,
// so that the user can continue in this form. A blank description stops with Abort after the
// message, before the editor is created.
void TF_LayoutNotaFiscalDetalhe::B_AbrirArquivoClick(ui::TObject*) {
    // 1.
    if (MainTable->State() == db::DataSetState::Insert || MainTable->State() == db::DataSetState::Edit) {
        Grava();
        MainTable->Edit();
    }
    // 2.
    if (MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("É necessário preencher o campo Descrição! Por favor, verifique!"),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // 3.
    DesignReport();
}

void TF_LayoutNotaFiscalDetalhe::DesignReport() {
    LoadReport();
    Designer = ui::Create<TF_GeradorRelatorios>(this);
    Designer->OnCloseQuery = [this](ui::TObject* s, bool& fecha) { DesignerClose(s, fecha); };
    Designer->B_Visualiza->OnClick = [this](ui::TObject*) { VisualizaLayout(); };
    Designer->MemoLayout->SetText(QString::fromUtf8(ppQ_Reports.FieldByName(QStringLiteral("LAYOUT")).AsBytes()));
    // As the memo gives its text back, so that an untouched template is not modified.
    Designer->textoCarregado = Designer->MemoLayout->Text();
    db::Database& base = db::Data_Base();
    // Frees the editor when the function ends, by an exception too, and clears the pointer that
    // DesignerClose tests for null.
    struct Libera {
        TF_GeradorRelatorios*& designer;
        ~Libera() {
            designer->Free();
            designer = nullptr;
        }
    } libera{Designer};
    if (!base.InTransaction()) base.StartTransaction();
    Designer->ShowModal();
    // A save inside the editor has already committed through the AfterPost handler, so the
    // transaction may be over by now and is checked first.
    if (base.InTransaction()) base.Commit();
}

// The data queries are closed before their SQL is replaced, and the layout is read afresh at each
// opening. A record without a template keeps the empty report made by NewReport, named after the
// description.
void TF_LayoutNotaFiscalDetalhe::LoadReport() {
    NewReport();
    DestroiFonteDados();
    AtualizaQuerysReport();
    ppQ_Reports.Close();
    ppQ_Reports.ParamByName(QStringLiteral("NOME")).SetAsString(MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString());
    ppQ_Reports.Open();
    CurrentReport->name = MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    if (!ppQ_Reports.IsEmpty() && !ppQ_Reports.FieldByName(QStringLiteral("LAYOUT")).IsNull()) {
        *CurrentReport = report::layoutFromJson(ppQ_Reports.FieldByName(QStringLiteral("LAYOUT")).AsBytes());
        // Parsing replaces the whole report, including the name set above, so a template without a
        // name gets the description again.
        if (CurrentReport->name.isEmpty()) CurrentReport->name = MainTable->FieldByName(QStringLiteral("DESCRICAO")).AsString();
    }
}

void TF_LayoutNotaFiscalDetalhe::NewReport() { CurrentReport = std::make_unique<report::ReportLayout>(); }

void TF_LayoutNotaFiscalDetalhe::DestroiFonteDados() {
    Q_NotaFiscal.Close();
    Q_ItemNota.Close();
}

void TF_LayoutNotaFiscalDetalhe::AtualizaQuerysReport() {
    // The console's own statements, so that the editor previews what the console prints.
    Q_NotaFiscal.SQL = layout_nota::sqlNotaFiscal();
    Q_ItemNota.SQL = layout_nota::sqlItemNota();
}

// An unchanged text closes without a question. Cancel keeps the editor open, No closes it and
// drops the changes, and Yes goes on to save. A blank text skips the parse and is stored as it is.
void TF_LayoutNotaFiscalDetalhe::DesignerClose(ui::TObject*, bool& CanClose) {
    if (Designer == nullptr || !Designer->Modificado()) return;
    const int resposta =
        ui::MessageDlg(QStringLiteral("Deseja salvar as alterações?"), ui::MsgDlgType::Confirmation, ui::mbYesNoCancel);
    if (resposta == ui::mrCancel) {
        CanClose = false;
        return;
    }
    if (resposta != ui::mrYes) return;
    // The memo's lines end in CR LF; the template keeps the line ends it is written with.
    const QByteArray texto = QString(Designer->MemoLayout->Text()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toUtf8();
    // Only a template the console can print is stored: a text it cannot read keeps the
    // editor open with the reason.
    if (!texto.trimmed().isEmpty()) {
        try {
            report::layoutFromJson(texto);
        } catch (const report::EReportError& e) {
            ui::MessageDlg(e.message(), ui::MsgDlgType::Error, ui::mbOK);
            CanClose = false;
            return;
        }
    }
    // The save edits the row LoadReport found and never inserts one, so without a row it ends in
    // an exception.
    if (ppQ_Reports.IsEmpty()) throw std::runtime_error("layout sem registro");
    ppQ_Reports.Edit();
    ppQ_Reports.FieldByName(QStringLiteral("LAYOUT")).SetAsBytes(texto);
    ppQ_Reports.Post();
    // The saved text becomes the new reference, so Modificado is false from here on.
    Designer->textoCarregado = Designer->MemoLayout->Text();
}

// Joins the transaction DesignReport opened or starts one. If the write or the commit fails, it
// rolls back and passes the exception on, so the cached change is marked as applied only after a
// successful commit.
void TF_LayoutNotaFiscalDetalhe::ppQ_ReportsAfterPost(db::DataSet&) {
    db::Database& base = db::Data_Base();
    if (!base.InTransaction()) base.StartTransaction();
    try {
        ppQ_Reports.ApplyUpdates();
        base.Commit();
    } catch (...) {
        if (base.InTransaction()) base.Rollback();
        throw;
    }
    ppQ_Reports.CommitUpdates();
}

void TF_LayoutNotaFiscalDetalhe::VisualizaLayout() {
    report::ReportLayout layout = report::layoutFromJson(Designer->MemoLayout->Text().toUtf8());
    bool ok = false;
    // The number is compared with ID_NOTA_FISCAL, the note's key, not with its printed document
    // number. An empty or non-numeric entry leaves ok false and ends with the warning, before a
    // query runs.
    const double nota = Designer->edtNotaFiscal->Text().trimmed().toDouble(&ok);
    if (!ok) {
        ui::MessageDlg(QStringLiteral("Informe a nota fiscal para visualizar o layout!"), ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    // Each query is closed before its parameter changes, so a second preview with another note
    // reads new rows.
    for (db::Query* q : {&Q_NotaFiscal, &Q_ItemNota}) {
        q->Close();
        q->ParamByName(QStringLiteral("id_nota_fiscal")).SetAsFloat(nota);
        q->Open();
    }
    for (auto [nome, dados] : {std::pair{layout_nota::kPipelineNota, &Q_NotaFiscal}, std::pair{layout_nota::kPipelineItens, &Q_ItemNota}}) {
        try {
            layout.bindDataSet(QString::fromLatin1(nome), dados);
        } catch (const std::logic_error&) {
            // A template that prints nothing of this dataset.
        }
    }
    // The guard is declared after the layout and so runs before it is destroyed: the preview is
    // freed while the report it shows still exists, by an exception too.
    auto* preview = ui::Create<TF_Preview>(Designer);
    struct Libera {
        TF_Preview* p;
        ~Libera() { p->Free(); }
    } libera{preview};
    preview->Execute(layout);
}
