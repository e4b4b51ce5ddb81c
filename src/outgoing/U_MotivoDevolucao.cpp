/*
 * Lists the return reasons of one state, active or inactive, in a read-only grid and hands every
 * insert, edit and delete to a separate editor form working on the same query. Showing the form,
 * clicking the radio group and closing the editor all go through AbreMotivos, which reopens the
 * query for the selected state. The query's own events fill a new row with defaults and keep its
 * two Sim/Não text columns in step with their flags. The editor is reached through a global
 * pointer, which is null when its creation failed, so the button handlers test it first.
 */
#include "src/outgoing/U_MotivoDevolucao.h"

#include "platform/data/Database.h"
#include "platform/ui/ExtCtrls.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/U_MotivoDevolucaoDetalhe.h"

TF_MotivoDevolucao* F_MotivoDevolucao = nullptr;

namespace {

// Follows the CASE expressions of the list's SELECT for 0 and 1, so a row posted locally reads the
// same as one fetched from the database.
QString simOuNao(const db::Field& campo) { return campo.AsInteger() != 0 ? QStringLiteral("Sim") : QStringLiteral("Não"); }

}  // namespace

TF_MotivoDevolucao::TF_MotivoDevolucao(QWidget* owner)
    : TF_EntryGrid2(owner, QStringLiteral("F_MotivoDevolucao")),
      Q_MotivoDevolucao(db::Data_Base()),
      UPD_MotivoDevolucao(db::Data_Base()) {
    // The editor finds the list through this pointer when it closes, to reopen it.
    F_MotivoDevolucao = this;
    SetCaption(QStringLiteral("Motivo Devolução"));
    SetClientSize(640, 420);

    Q_MotivoDevolucao.Name = QStringLiteral("Q_MotivoDevolucao");
    // The two DESCRICAO_ columns are computed by the query and do not exist in the table, so the
    // insert and update statements leave them out.
    Q_MotivoDevolucao.SQL = {
        QStringLiteral("SELECT /*PRG# 5134*/ M.CODIGO_MOTIVO_DEVOLUCAO_VENDA, M.DESCRICAO, M.QUEBRA_PESO,"),
        QStringLiteral("       CASE WHEN M.QUEBRA_PESO = 0 THEN 'Não' ELSE 'Sim' END DESCRICAO_QUEBRA_PESO, M.CONFIRMAR_MOTIVO,"),
        QStringLiteral("       CASE WHEN M.CONFIRMAR_MOTIVO = 0 THEN 'Não' ELSE 'Sim' END DESCRICAO_CONFIRMAR, M.ID_SETOR_OCORRENCIA_DEVOLUCAO,"),
        QStringLiteral("       M.ATIVO, M.GERA_ENTRADA_ESTOQUE, M.EFETUA_ABATIMENTO_TITULO, M.CODIGO_BAIXA_DEVOLUCAO,"),
        QStringLiteral("       M.DEDUZIR_COTA_VENDA, M.GERA_DEBITO_COMISSAO_AGENTE, M.INSTRUCAO_COBRANCA_COM_ENVIO,"),
        QStringLiteral("       M.INSTRUCAO_COBRANCA_SEM_ENVIO"),
        QStringLiteral("  FROM ORBEX_VEN.MOTIVO_DEVOLUCAO_VENDA M"),
        QStringLiteral(" WHERE M.ATIVO = :ATIVO"),
        QStringLiteral(" /* Clausula WHERE */"),
        QStringLiteral(" /* Clausula ORDER BY */ ORDER BY M.CODIGO_MOTIVO_DEVOLUCAO_VENDA"),
    };
    // Agrees with the radio group's starting item, Ativo.
    Q_MotivoDevolucao.ParamByName(QStringLiteral("ATIVO")).SetAsInteger(1);
    // Posted rows stay in the local cache until the updates are applied; the statements of the
    // update object then write them.
    Q_MotivoDevolucao.CachedUpdates = true;
    Q_MotivoDevolucao.UpdateObject = &UPD_MotivoDevolucao;
    // Selected columns missing here, such as GERA_ENTRADA_ESTOQUE, are left to the table on an
    // insert and stay untouched by an update.
    UPD_MotivoDevolucao.InsertSQL = {
        QStringLiteral("INSERT /*PRG# 5134*/ INTO ORBEX_VEN.MOTIVO_DEVOLUCAO_VENDA (CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO,"),
        QStringLiteral("       QUEBRA_PESO, CONFIRMAR_MOTIVO, ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO)"),
        QStringLiteral("VALUES (:CODIGO_MOTIVO_DEVOLUCAO_VENDA, :DESCRICAO, :QUEBRA_PESO, :CONFIRMAR_MOTIVO,"),
        QStringLiteral("        :ID_SETOR_OCORRENCIA_DEVOLUCAO, :ATIVO)"),
    };
    // A weight break stays one even when another workstation marked it after this
    // list was read.
    UPD_MotivoDevolucao.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 5134*/ ORBEX_VEN.MOTIVO_DEVOLUCAO_VENDA"),
        QStringLiteral("   SET CODIGO_MOTIVO_DEVOLUCAO_VENDA = :CODIGO_MOTIVO_DEVOLUCAO_VENDA, DESCRICAO = :DESCRICAO,"),
        QStringLiteral("       QUEBRA_PESO = CASE WHEN QUEBRA_PESO = 1 THEN 1 ELSE :QUEBRA_PESO END,"),
        QStringLiteral("       CONFIRMAR_MOTIVO = :CONFIRMAR_MOTIVO,"),
        QStringLiteral("       ID_SETOR_OCORRENCIA_DEVOLUCAO = :ID_SETOR_OCORRENCIA_DEVOLUCAO, ATIVO = :ATIVO"),
        QStringLiteral(" WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA"),
    };
    // The OLD_ parameter carries the key as it was read. The update needs it as well, since it
    // also sets the key column.
    UPD_MotivoDevolucao.DeleteSQL = {
        QStringLiteral("DELETE /*PRG# 5134*/ FROM ORBEX_VEN.MOTIVO_DEVOLUCAO_VENDA"),
        QStringLiteral(" WHERE CODIGO_MOTIVO_DEVOLUCAO_VENDA = :OLD_CODIGO_MOTIVO_DEVOLUCAO_VENDA"),
    };
    Q_MotivoDevolucao.AfterInsert = [this](db::DataSet& d) { Q_MotivoDevolucaoAfterInsert(d); };
    Q_MotivoDevolucao.BeforePost = [this](db::DataSet& d) { Q_MotivoDevolucaoBeforePost(d); };

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(50);
    Panel1->SetCaption({});
    rdgAtivos = new ui::TRadioGroup(Panel1->ClientWidget(), QStringLiteral("rdgAtivos"));
    rdgAtivos->SetBounds(8, 2, 220, 42);
    rdgAtivos->SetColumns(2);
    rdgAtivos->SetItems({QStringLiteral("Ativo"), QStringLiteral("Inativo")});
    rdgAtivos->SetItemIndex(0);

    DBGrid1 = new ui::TDBGrid(this, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    // Rows change only through the editor, not by typing in the grid.
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetDataSource(&DS_MotivoDevolucao);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), QStringLiteral("Código"), 60);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 300);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO_QUEBRA_PESO"), QStringLiteral("Quebra de Peso"), 100);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO_CONFIRMAR"), QStringLiteral("Confirmar Motivo"), 110);
    Grid = DBGrid1;
    B_Print->SetEnabled(true);

    // B_NovoClick is not marked as an override, unlike the edit and delete handlers, so it is tied
    // to its button here.
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { DBGrid1DblClick(s); };
    DBGrid1->OnTitleClick = [this](ui::TColumn* c) { OnCliqueTitulo(c); };
    rdgAtivos->OnClick = [this](ui::TObject* s) { rdgAtivosClick(s); };
}

// MainTable has to point at the list's query before a button is used, because the handlers
// dereference it for the editor.
void TF_MotivoDevolucao::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Q_MotivoDevolucao;
    // The list works without its editor (the wizard only picks a reason from it).
    try {
        auto* editor = ui::Create<TF_MotivoDevolucaoDetalhe>(this);
        // The editor's controls follow the list's current row through this shared dataset; no
        // record is copied between the forms.
        editor->DS_MotivoDevolucao.SetDataSet(&Q_MotivoDevolucao);
    } catch (const std::exception&) {
        // The editor's constructor sets this pointer early, so a later failure would leave it
        // pointing at a destroyed object.
        F_MotivoDevolucaoDetalhe = nullptr;
    }
}

void TF_MotivoDevolucao::FormShow(ui::TObject* Sender) {
    TF_EntryGrid2::FormShow(Sender);
    AbreMotivos();
}

void TF_MotivoDevolucao::FormDestroy(ui::TObject* Sender) {
    TF_EntryGrid2::FormDestroy(Sender);
    if (F_MotivoDevolucaoDetalhe != nullptr) {
        F_MotivoDevolucaoDetalhe->Free();
        F_MotivoDevolucaoDetalhe = nullptr;
    }
    // Cleared only while it still refers to this form, so a list created later keeps its own
    // pointer.
    if (F_MotivoDevolucao == this) F_MotivoDevolucao = nullptr;
}

// The query is closed before its parameter changes and then run again. Item 1 (Inativo) gives
// ATIVO = 0; item 0 gives 1, and so does having no item selected (-1).
void TF_MotivoDevolucao::AbreMotivos() {
    Q_MotivoDevolucao.Close();
    Q_MotivoDevolucao.ParamByName(QStringLiteral("ATIVO")).SetAsInteger(rdgAtivos->ItemIndex() == 1 ? 0 : 1);
    Q_MotivoDevolucao.Open();
}

void TF_MotivoDevolucao::rdgAtivosClick(ui::TObject*) {
    AbreMotivos();
    if (DBGrid1->CanFocus()) DBGrid1->SetFocus();
}

// Without its editor (its creation failed) the list only shows the reasons.
void TF_MotivoDevolucao::B_NovoClick(ui::TObject*) {
    if (F_MotivoDevolucaoDetalhe != nullptr) F_MotivoDevolucaoDetalhe->NovoRegistro(*MainTable);
}

// The base handler runs first; the editor is then given the list's query, positioned on the row to
// change.
void TF_MotivoDevolucao::B_AlteraClick(ui::TObject* Sender) {
    TF_EntryGrid2::B_AlteraClick(Sender);
    if (F_MotivoDevolucaoDetalhe != nullptr) F_MotivoDevolucaoDetalhe->AlteraRegistro(*MainTable);
}

void TF_MotivoDevolucao::B_ExcluiClick(ui::TObject* Sender) {
    TF_EntryGrid2::B_ExcluiClick(Sender);
    if (F_MotivoDevolucaoDetalhe != nullptr) F_MotivoDevolucaoDetalhe->ExcluiRegistro(*MainTable);
}

// Goes through the button rather than calling the handler, so a double click does nothing while
// editing is disabled.
void TF_MotivoDevolucao::DBGrid1DblClick(ui::TObject*) {
    if (B_Altera->Enabled()) B_Altera->Click();
}

// The code is taken from the sequence as soon as the row is inserted, so the editor shows it
// before anything is saved. The texts must match the flags set beside them: 0 with Não, 1 with
// Sim. A new reason starts active even when the inactive ones are listed, so saved unchanged it is
// absent from that view after the reopening.
void TF_MotivoDevolucao::Q_MotivoDevolucaoAfterInsert(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("Orbex_Ven.Sq_Motivo_Devolucao_Venda")));
    DataSet.FieldByName(QStringLiteral("QUEBRA_PESO")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("CONFIRMAR_MOTIVO")).SetAsInteger(1);
    DataSet.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).SetAsString(QStringLiteral("Sim"));
    DataSet.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).SetAsString(QStringLiteral("Não"));
    DataSet.FieldByName(QStringLiteral("ATIVO")).SetAsInteger(1);
}

// The database computes these texts only when the query runs, so they are rebuilt from the flags
// at each post. Ticking the weight break, for example, turns QUEBRA_PESO from 0 to 1 and its text
// from Não to Sim.
void TF_MotivoDevolucao::Q_MotivoDevolucaoBeforePost(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("DESCRICAO_QUEBRA_PESO")).SetAsString(simOuNao(DataSet.FieldByName(QStringLiteral("QUEBRA_PESO"))));
    DataSet.FieldByName(QStringLiteral("DESCRICAO_CONFIRMAR")).SetAsString(simOuNao(DataSet.FieldByName(QStringLiteral("CONFIRMAR_MOTIVO"))));
}
