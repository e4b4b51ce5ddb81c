/*
 * Lists the bonus rows of the purchase order that is current in another dataset, and hands
 * inserts, edits and deletes to the F_BonusDetalhe form, which receives this form's MainTable. The
 * constructor sets up queries, controls and handlers; FormCreate must run before the buttons are
 * used, because it creates that editor. FormShow binds company and order before the list opens.
 * New rows get their key and order in MainTableAfterInsert, and MainTableBeforePost refuses a row
 * without a justification.
 */
#include "src/billing/U_Bonus.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/U_BonusDetalhe.h"
#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"

TF_Bonus* F_Bonus = nullptr;

namespace {
const QString kJustificativa = QStringLiteral("É necessário informar a justificativa! ");
}

// Keeps only a reference to the caller's dataset, so `principal` must outlive this form.
TF_Bonus::TF_Bonus(QWidget* owner, db::DataSet& principal)
    : TF_EntryGrid5(owner, QStringLiteral("F_Bonus")), Q_Empresa(db::Data_Base()), principal_(principal) {
    F_Bonus = this;
    SetCaption(QStringLiteral("Bônus"));
    SetClientSize(600, 380);

    MainTable.Name = QStringLiteral("MainTable");
    // The join serves only to filter by company. Order 0 makes the CASE compare the column with
    // itself, which lists the bonuses of all the company's orders; a null order falls to the ELSE
    // and matches no row.
    MainTable.SQL = {
        QStringLiteral("SELECT /*PRG# 8411*/ B.ID_BONUS_PECUARISTA, B.ID_ORDEM_COMPRA_GADO, B.BONUS_FIDELIDADE, B.JUSTIFICATIVA"),
        QStringLiteral("  FROM ORBEX_PEC.BONUS_PECUARISTA B"),
        QStringLiteral("  JOIN ORBEX_PEC.ORDEM_COMPRA_GADO C ON C.ID_ORDEM_COMPRA_GADO = B.ID_ORDEM_COMPRA_GADO"),
        QStringLiteral(" WHERE C.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND B.ID_ORDEM_COMPRA_GADO = CASE CAST(:ID_ORDEM_COMPRA_GADO AS NUMERIC) WHEN 0 THEN B.ID_ORDEM_COMPRA_GADO ELSE CAST(:ID_ORDEM_COMPRA_GADO AS NUMERIC) END"),
        QStringLiteral("/* Clausula WHERE */"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral(" ORDER BY B.ID_BONUS_PECUARISTA"),
    };
    // The order is left out of the SET list, so an edit cannot move a bonus to another purchase
    // order.
    UPD_MainTable.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_PEC.BONUS_PECUARISTA"),
        QStringLiteral("   SET BONUS_FIDELIDADE = :BONUS_FIDELIDADE, JUSTIFICATIVA = :JUSTIFICATIVA"),
        QStringLiteral(" WHERE ID_BONUS_PECUARISTA = :OLD_ID_BONUS_PECUARISTA"),
    };
    UPD_MainTable.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_PEC.BONUS_PECUARISTA (ID_BONUS_PECUARISTA, ID_ORDEM_COMPRA_GADO, BONUS_FIDELIDADE, JUSTIFICATIVA)"),
        QStringLiteral("VALUES (:ID_BONUS_PECUARISTA, :ID_ORDEM_COMPRA_GADO, :BONUS_FIDELIDADE, :JUSTIFICATIVA)"),
    };
    UPD_MainTable.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_PEC.BONUS_PECUARISTA WHERE ID_BONUS_PECUARISTA = :OLD_ID_BONUS_PECUARISTA"),
    };
    MainTable.AfterInsert = [this](db::DataSet& d) { MainTableAfterInsert(d); };
    MainTable.BeforePost = [this](db::DataSet& d) { MainTableBeforePost(d); };

    Q_Empresa.Name = QStringLiteral("Q_Empresa");
    // Lists only companies for which permissao_empresa returns 1. The sort name is also the alias
    // of the built label, so rows are ordered by that label, which begins with the two-digit code,
    // before the company name.
    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG# 8411*/ codigo_empresa,"),
        QStringLiteral("       '('||to_char(codigo_empresa,'09')||') '||razao_social razao_social,"),
        QStringLiteral("       uf"),
        QStringLiteral("  FROM orbex_fis.empresa"),
        QStringLiteral(" WHERE orbex.permissao_empresa(empresa.codigo_empresa) = 1"),
        QStringLiteral(" ORDER BY razao_social"),
    };

    auto* painelEmpresa = new ui::TPanel(Template_Panel1, QStringLiteral("Panel1"));
    painelEmpresa->SetAlign(ui::alTop);
    painelEmpresa->SetHeight(30);
    painelEmpresa->SetBevelOuter(ui::bvNone);
    painelEmpresa->SetCaption({});
    QWidget* topo = painelEmpresa->ClientWidget();
    Label1 = forms::CriaRotulo(topo, QStringLiteral("Label1"), QStringLiteral("Empresa"), 8, 8);
    DBLookupComboBox1 = new ui::TDBLookupComboBox(topo, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(60, 4, 320, 21);
    DBLookupComboBox1->SetListSource(&DS_Empresa);
    DBLookupComboBox1->SetKeyField(QStringLiteral("CODIGO_EMPRESA"));
    DBLookupComboBox1->SetListField(QStringLiteral("RAZAO_SOCIAL"));

    cxGrid1 = new ui::TDBGrid(Template_Panel1, QStringLiteral("cxGrid1"));
    cxGrid1->SetAlign(ui::alClient);
    cxGrid1->SetDataSource(&DS_MainTable);
    // The grid only shows rows; changes go through the editor form, which a double click opens as
    // B_AlteraClick does.
    cxGrid1->SetReadOnly(true);
    cxGrid1->AddColumn(QStringLiteral("ID_ORDEM_COMPRA_GADO"), QStringLiteral("Ordem Compra"), 201);
    cxGrid1->AddColumn(QStringLiteral("BONUS_FIDELIDADE"), QStringLiteral("Bônus Fidelidade"), 334);
    cxGrid1->SetPopupMenu(PopupMenu1);

    B_Localiza->SetVisible(false);
    B_Print->SetVisible(false);

    // B_NovoClick is not an override, unlike the edit and delete handlers, so the button has to be
    // bound to it here.
    B_Novo->OnClick = [this](ui::TObject* s) { B_NovoClick(s); };
    cxGrid1->OnDblClick = [this](ui::TObject* s) { B_AlteraClick(s); };
}

void TF_Bonus::FormCreate(ui::TObject* Sender) {
    TF_EntryGrid5::FormCreate(Sender);
    Grid = cxGrid1;
    F_BonusDetalhe = ui::Create<TF_BonusDetalhe>(this);
}

void TF_Bonus::FormDestroy(ui::TObject* Sender) {
    TF_EntryGrid5::FormDestroy(Sender);
    if (F_BonusDetalhe != nullptr) {
        // The pointer is cleared after the free so that a later check does not see a dead form.
        F_BonusDetalhe->Free();
        F_BonusDetalhe = nullptr;
    }
    // Cleared only while it still points here: a form constructed later has already put itself in
    // F_Bonus.
    if (F_Bonus == this) F_Bonus = nullptr;
}

// Read afresh on each call, so the result follows the row the caller's list stands on at that
// moment.
QVariant TF_Bonus::OrdemCompra() const { return principal_.FieldByName(QStringLiteral("Número Ordem Compra")).Value(); }

void TF_Bonus::FormShow(ui::TObject* Sender) {
    // The base's show opens the list already: on the session's company until the
    // combo's company is known.
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    MainTable.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(OrdemCompra());
    TF_EntryGrid5::FormShow(Sender);
    Q_Empresa.Close();
    Q_Empresa.Open();
    DBLookupComboBox1->SetKeyValue(EmpresaAtual());
    // The list is closed and opened again so that the new parameters take effect. The company now
    // comes from the current row of Q_Empresa, which is why that query is opened and the combo's
    // key set first.
    MainTable.Close();
    MainTable.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    MainTable.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(OrdemCompra());
    MainTable.Open();
}

void TF_Bonus::B_NovoClick(ui::TObject*) { F_BonusDetalhe->NovoRegistro(MainTable); }

void TF_Bonus::B_AlteraClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_AlteraClick(Sender);
    // The base handler runs first in any case; with no rows there is no record to hand to the
    // editor. B_ExcluiClick follows the same order.
    if (MainTable.IsEmpty()) return;
    F_BonusDetalhe->AlteraRegistro(MainTable);
}

void TF_Bonus::B_ExcluiClick(ui::TObject* Sender) {
    TF_EntryGrid5::B_ExcluiClick(Sender);
    if (MainTable.IsEmpty()) return;
    F_BonusDetalhe->ExcluiRegistro(MainTable, true, 0);
}

void TF_Bonus::MainTableAfterOpen(db::DataSet& DataSet) {
    TF_EntryGrid5::MainTableAfterOpen(DataSet);
    MainTable.FieldByName(QStringLiteral("BONUS_FIDELIDADE")).DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_Bonus::MainTableAfterInsert(db::DataSet&) {
    // The key is drawn when the row is inserted, not when it is posted, so it is already set while
    // the user fills in the record. A double holds whole numbers exactly up to 2^53.
    MainTable.FieldByName(QStringLiteral("ID_BONUS_PECUARISTA")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_BONUS_PECUARISTA")));
    MainTable.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetValue(OrdemCompra());
}

void TF_Bonus::MainTableBeforePost(db::DataSet&) {
    // An empty text is stored as null, so it is no justification either.
    if (!MainTable.FieldByName(QStringLiteral("JUSTIFICATIVA")).AsString().isEmpty()) return;
    ui::MessageDlg(kJustificativa, ui::MsgDlgType::Error, ui::mbOK);
    // Returning after the message would let the post go on; the abort is what stops it.
    db::Abort();
}
