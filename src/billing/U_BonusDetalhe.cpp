#include "src/billing/U_BonusDetalhe.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/U_Bonus.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

TF_BonusDetalhe* F_BonusDetalhe = nullptr;

namespace {
const QString kJustificativaLote = QStringLiteral("É necessário informar a justificativa! ");
}

TF_BonusDetalhe::TF_BonusDetalhe(TF_Bonus* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_BonusDetalhe")),
      Q_BonusLote(db::Data_Base()),
      Upd_BonusLote(db::Data_Base()),
      lista_(owner) {
    SetCaption(QStringLiteral("Detalhes Bônus"));
    SetClientSize(720, 440);

    Q_BonusLote.Name = QStringLiteral("Q_BonusLote");
    Q_BonusLote.CachedUpdates = true;
    Q_BonusLote.UpdateObject = &Upd_BonusLote;
    // The list shows the start of each justification; the full text stays stored.
    Q_BonusLote.SQL = {
        QStringLiteral("SELECT * FROM("),
        QStringLiteral("SELECT /*PRG# 8411*/ BL.ID_BONUS_PECUARISTA_LOTE, BL.ID_BONUS_PECUARISTA, BL.ID_LOTE_ABATE,"),
        QStringLiteral("       BL.BONUS_PESO, BL.BONUS_ACABAMENTO, BL.BONUS_IDADE, BL.BONUS_UE,"),
        QStringLiteral("       BL.BONUS_PESO_OLD, BL.BONUS_ACABAMENTO_OLD, BL.BONUS_IDADE_OLD, BL.BONUS_UE_OLD,"),
        QStringLiteral("       BL.USUARIO_ALTERACAO, BL.DATA_ALTERACAO, SUBSTR(BL.JUSTIFICATIVA, 1, 100) JUSTIFICATIVA, L.NUMERO_LOTE"),
        QStringLiteral("  FROM ORBEX_PEC.BONUS_PECUARISTA_LOTE BL"),
        QStringLiteral("  LEFT JOIN ORBEX_PEC.LOTE_ABATE L ON L.ID_LOTE_ABATE = BL.ID_LOTE_ABATE"),
        QStringLiteral(" WHERE BL.ID_BONUS_PECUARISTA = :ID_BONUS_PECUARISTA"),
        QStringLiteral(")"),
        QStringLiteral(" ORDER BY ID_BONUS_PECUARISTA_LOTE"),
    };
    // The line holds only the first 100 characters of a justification: an untouched
    // one keeps the whole stored text instead of being cut to what the list shows.
    Upd_BonusLote.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_PEC.BONUS_PECUARISTA_LOTE"),
        QStringLiteral("   SET ID_LOTE_ABATE = :ID_LOTE_ABATE, BONUS_PESO = :BONUS_PESO, BONUS_ACABAMENTO = :BONUS_ACABAMENTO,"),
        QStringLiteral("       BONUS_IDADE = :BONUS_IDADE, BONUS_UE = :BONUS_UE,"),
        QStringLiteral("       JUSTIFICATIVA = CASE WHEN CAST(:JUSTIFICATIVA AS VARCHAR) IS NOT DISTINCT FROM CAST(:OLD_JUSTIFICATIVA AS VARCHAR)"),
        QStringLiteral("                            THEN JUSTIFICATIVA ELSE CAST(:JUSTIFICATIVA AS VARCHAR) END"),
        QStringLiteral(" WHERE ID_BONUS_PECUARISTA_LOTE = :OLD_ID_BONUS_PECUARISTA_LOTE"),
    };
    Upd_BonusLote.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_PEC.BONUS_PECUARISTA_LOTE"),
        QStringLiteral("  (ID_BONUS_PECUARISTA_LOTE, ID_BONUS_PECUARISTA, ID_LOTE_ABATE, BONUS_PESO, BONUS_ACABAMENTO, BONUS_IDADE,"),
        QStringLiteral("   BONUS_UE, JUSTIFICATIVA)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:ID_BONUS_PECUARISTA_LOTE, :ID_BONUS_PECUARISTA, :ID_LOTE_ABATE, :BONUS_PESO, :BONUS_ACABAMENTO, :BONUS_IDADE,"),
        QStringLiteral("   :BONUS_UE, :JUSTIFICATIVA)"),
    };
    Upd_BonusLote.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_PEC.BONUS_PECUARISTA_LOTE WHERE ID_BONUS_PECUARISTA_LOTE = :OLD_ID_BONUS_PECUARISTA_LOTE"),
    };
    Q_BonusLote.AfterOpen = [this](db::DataSet& d) { Q_BonusLoteAfterOpen(d); };
    Q_BonusLote.AfterInsert = [this](db::DataSet& d) { Q_BonusLoteAfterInsert(d); };
    Q_BonusLote.BeforePost = [this](db::DataSet& d) { Q_BonusLoteBeforePost(d); };
    Q_BonusLote.AfterPost = [this](db::DataSet& d) { Q_BonusLoteAfterPost(d); };
    Q_BonusLote.AfterDelete = [this](db::DataSet& d) { Q_BonusLoteAfterDelete(d); };

    db::DataSource* cabecalho = &owner->DS_MainTable;
    auto ligado = [cabecalho](ui::TDBEdit* e) {
        e->SetDataSource(cabecalho);
        return e;
    };
    forms::CriaRotulo(this, QStringLiteral("Label1"), QStringLiteral("Ordem de Compra"), 12, 48);
    DBEdit2 = ligado(forms::CriaDBEdit(this, QStringLiteral("DBEdit2"), QStringLiteral("ID_ORDEM_COMPRA_GADO"), 12, 64, 100));
    DBEdit2->SetReadOnly(true);
    forms::CriaRotulo(this, QStringLiteral("Label2"), QStringLiteral("Bônus Fidelidade"), 124, 48);
    DBEdit1 = ligado(forms::CriaDBEdit(this, QStringLiteral("DBEdit1"), QStringLiteral("BONUS_FIDELIDADE"), 124, 64, 100));
    forms::CriaRotulo(this, QStringLiteral("Label3"), QStringLiteral("Justificativa"), 236, 48);
    DBMemo1 = new ui::TDBMemo(this, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(236, 64, 472, 60);
    DBMemo1->SetDataSource(cabecalho);
    DBMemo1->SetDataField(QStringLiteral("JUSTIFICATIVA"));
    DBMemo1->SetMaxLength(1024);

    GroupBox1 = new ui::TGroupBox(this, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(8, 132, 704, 300);
    GroupBox1->SetCaption(QStringLiteral("Bônus Lote"));
    QWidget* grupo = GroupBox1->ClientWidget();
    auto botao = [grupo](const QString& nome, const QString& caption, const QString& hint, int top) {
        auto* b = new ui::TSpeedButton(grupo, nome);
        b->SetBounds(660, top, 32, 25);
        b->SetCaption(caption);
        b->SetHint(hint);
        b->SetShowHint(true);
        return b;
    };
    SpeedButton1 = botao(QStringLiteral("SpeedButton1"), QStringLiteral("+"), QStringLiteral("Inclui Item na Oferta"), 22);
    SpeedButton2 = botao(QStringLiteral("SpeedButton2"), QStringLiteral("-"), QStringLiteral("Exclui Item da Oferta"), 54);
    cxGrid1 = new ui::TDBGrid(grupo, QStringLiteral("cxGrid1"));
    cxGrid1->SetBounds(8, 22, 644, 266);
    cxGrid1->SetDataSource(&DS_BonusLote);
    ui::TColumn* lote = cxGrid1->AddColumn(QStringLiteral("ID_LOTE_ABATE"), QStringLiteral("Lote"), 80);
    lote->SetButtonEdit(true);
    lote->OnButtonClick = [this](ui::TColumn& c) { LoteButtonClick(c); };
    cxGrid1->AddColumn(QStringLiteral("BONUS_ACABAMENTO"), QStringLiteral("Bônus Acabamento"), 100);
    cxGrid1->AddColumn(QStringLiteral("BONUS_PESO"), QStringLiteral("Bônus Peso"), 80);
    cxGrid1->AddColumn(QStringLiteral("BONUS_IDADE"), QStringLiteral("Bônus Idade"), 80);
    cxGrid1->AddColumn(QStringLiteral("BONUS_UE"), QStringLiteral("Bônus U.E."), 80);
    cxGrid1->AddColumn(QStringLiteral("JUSTIFICATIVA"), QStringLiteral("Justificativa"), 200)->SetMaxLength(1024);
    cxGrid1->SetReadOnly(false);

    FirstTabField = DBEdit1;

    cxGrid1->OnEnter = [this](ui::TObject* s) { cxGrid1Enter(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
}

void TF_BonusDetalhe::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    Q_BonusLote.Close();
    Q_BonusLote.ParamByName(QStringLiteral("ID_BONUS_PECUARISTA"))
        .SetValue(MainTable->FieldByName(QStringLiteral("ID_BONUS_PECUARISTA")).Value());
    Q_BonusLote.Open();
}

void TF_BonusDetalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    if (forms::EmEdicao(Q_BonusLote)) Q_BonusLote.Post();
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_DetailGrid5::FormClose(Sender, Action);
}

void TF_BonusDetalhe::GravaCabecalhoEmEdicao() {
    if (MainTable->State() != db::DataSetState::Edit) return;
    Grava();
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
}

void TF_BonusDetalhe::cxGrid1Enter(ui::TObject*) {
    GravaCabecalhoEmEdicao();
    if (!Q_BonusLote.IsEmpty() && !forms::EmEdicao(Q_BonusLote)) Q_BonusLote.Edit();
}

void TF_BonusDetalhe::SpeedButton1Click(ui::TObject*) {
    GravaCabecalhoEmEdicao();
    if (forms::EmEdicao(Q_BonusLote)) Q_BonusLote.Post();
    Q_BonusLote.Append();
    cxGrid1->SetSelectedIndex(0);
}

void TF_BonusDetalhe::SpeedButton2Click(ui::TObject*) {
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes) return;
    if (Q_BonusLote.State() == db::DataSetState::Insert) {
        Q_BonusLote.Cancel();
        return;
    }
    if (Q_BonusLote.IsEmpty()) return;
    Q_BonusLote.Delete();
}

void TF_BonusDetalhe::LoteButtonClick(ui::TColumn&) {
    // The order is a number of the main window's row, never typed text.
    const QString ordem = QString::number(lista_->OrdemCompra().toLongLong());
    const QVariant lote = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 8411*/ id_lote_abate \"Número\", id_ordem_compra_gado \"Ordem Compra\","
                       " numero_lote \"Lote\", sequencia \"Sequencia\""
                       "  FROM orbex_pec.lote_abate WHERE id_ordem_compra_gado = ") +
            ordem,
        1, 1, 1, pgWordSearch);
    if (lote.isNull()) return;
    if (!forms::EmEdicao(Q_BonusLote)) Q_BonusLote.Edit();
    Q_BonusLote.FieldByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(lote);
}

void TF_BonusDetalhe::Q_BonusLoteAfterOpen(db::DataSet&) {
    for (const char* campo : {"BONUS_PESO", "BONUS_IDADE", "BONUS_UE"})
        Q_BonusLote.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_BonusDetalhe::Q_BonusLoteAfterInsert(db::DataSet&) {
    Q_BonusLote.FieldByName(QStringLiteral("ID_BONUS_PECUARISTA_LOTE"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_BONUS_PECUARISTA_LOTE")));
    Q_BonusLote.FieldByName(QStringLiteral("ID_BONUS_PECUARISTA"))
        .SetValue(MainTable->FieldByName(QStringLiteral("ID_BONUS_PECUARISTA")).Value());
}

void TF_BonusDetalhe::Q_BonusLoteBeforePost(db::DataSet&) {
    if (Q_BonusLote.State() != db::DataSetState::Edit) return;
    if (!Q_BonusLote.FieldByName(QStringLiteral("JUSTIFICATIVA")).AsString().isEmpty()) return;
    ui::MessageDlg(kJustificativaLote, ui::MsgDlgType::Error, ui::mbOK);
    db::Abort();
}

void TF_BonusDetalhe::Q_BonusLoteAfterPost(db::DataSet&) {
    Q_BonusLote.ApplyUpdates();
    Q_BonusLote.CommitUpdates();
}

void TF_BonusDetalhe::Q_BonusLoteAfterDelete(db::DataSet&) {
    Q_BonusLote.ApplyUpdates();
    Q_BonusLote.CommitUpdates();
}
