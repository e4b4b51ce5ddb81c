/*
 * Shows one settlement read-only and lets the user maintain its payment lines. The constructor
 * builds the window and binds its controls to DS_Acerto, which has no dataset until FormShow
 * points it at MainTable and then loads the lines. The line buttons and the grid's double click
 * share one handler, which creates the line editor on the current row of Q_FormaPagamento, frees
 * it and reopens the query. Posting a line passes through Q_FormaPagamentoBeforePost, which can
 * refuse its budget item and completes a new line's keys. The global F_AcertoDetalheItem links
 * both sides: it is set only while the editor exists, and the post hook reads its setting.
 */
#include "src/purchase/U_AcertoDetalhe.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/U_AcertoDetalheItem.h"

TF_AcertoDetalhe* F_AcertoDetalhe = nullptr;

namespace {

// Grouped thousands and two fixed decimals, used for both percentages and amounts, so that zero
// shows as a number with two decimals and not as a blank cell.
const QString kFormatoValorLinha = QStringLiteral("##,###,##0.00");

}  // namespace

// Nothing here may read MainTable: the controls are only bound to DS_Acerto by field name, and the
// dataset arrives in FormShow. The query and its update statements both use the session's main
// connection, so lines are read and written in the same session.
TF_AcertoDetalhe::TF_AcertoDetalhe(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_AcertoDetalhe")),
      Q_FormaPagamento(db::Data_Base()),
      Upd_FormaPagamento(db::Data_Base()) {
    SetCaption(QStringLiteral("Detalhe Acerto"));
    SetClientSize(640, 520);

    Q_FormaPagamento.Name = QStringLiteral("Q_FormaPagamento");
    // The quoted aliases are field names used elsewhere: DBGrid2 shows "Forma Pagamento" and
    // "Descrição Espécie Titulo", and the line editor binds and fills "Forma Pagamento" and
    // "Empenho", so renaming one here breaks those lookups. The joins are inner, so a line is
    // listed only when its term, title kind and budget item are all found. TRUNC drops the time of
    // day from the due date. Only situation 'C' is listed, which is why a new line receives that
    // value before it is posted.
    Q_FormaPagamento.SQL = {
        QStringLiteral("SELECT /*PRG# 7346*/ AFP.ID_ACERTO_FORMA_PAGAMENTO, AFP.ID_ACERTO, AFP.CODIGO_FORMA_PAGAMENTO,"),
        QStringLiteral("       FP.DESCRICAO \"Forma Pagamento\", AFP.SEQUENCIAL_ESPECIE_TITULO, ET.CODIGO_ESPECIE \"Especie Titulo\","),
        QStringLiteral("       ET.DESCRICAO \"Descrição Espécie Titulo\", CAST(TRUNC(AFP.DATA) AS DATE) DATA, AFP.PERCENTAGEM,"),
        QStringLiteral("       AFP.VALOR, AFP.SEQUENCIAL_TITULO_PAGAR, AFP.CODIGO_EMPENHO, E.DESCRICAO \"Empenho\","),
        QStringLiteral("       AFP.SITUACAO_PAGAMENTO, FP.DIAS"),
        QStringLiteral("  FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO AFP"),
        QStringLiteral("  JOIN ORBEX_MAT.FORMA_PAGAMENTO FP ON FP.CODIGO_FORMA_PAGAMENTO = AFP.CODIGO_FORMA_PAGAMENTO"),
        QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = AFP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = AFP.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE AFP.ID_ACERTO = :ID_ACERTO"),
        QStringLiteral("   AND AFP.SITUACAO_PAGAMENTO = 'C'"),
        QStringLiteral(" ORDER BY AFP.DATA, AFP.ID_ACERTO_FORMA_PAGAMENTO"),
    };
    // The SELECT joins four tables, so a changed row can't be written back from it directly.
    // Changes are cached and stored through the statements of Upd_FormaPagamento, which touch
    // ACERTO_FORMA_PAGAMENTO alone.
    Q_FormaPagamento.CachedUpdates = true;
    Q_FormaPagamento.UpdateObject = &Upd_FormaPagamento;
    // The row is found by the OLD_ value of its key, the one it was read with. The settlement,
    // situation and invoice are absent from the SET list, so altering a line can't move it to
    // another settlement or take it out of the list.
    Upd_FormaPagamento.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 7346*/ ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral("   SET CODIGO_FORMA_PAGAMENTO = :CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO = :SEQUENCIAL_ESPECIE_TITULO,"),
        QStringLiteral("       DATA = :DATA, PERCENTAGEM = :PERCENTAGEM, VALOR = :VALOR, CODIGO_EMPENHO = :CODIGO_EMPENHO"),
        QStringLiteral(" WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO"),
    };
    // ID_ACERTO is used twice: as the line's own column and to look up the invoice number in
    // ACERTO. The settlement row must therefore already be stored, since the subselect gives null
    // when it finds no row; SpeedButton1Click saves a settlement still being inserted for this
    // reason.
    Upd_FormaPagamento.InsertSQL = {
        QStringLiteral("INSERT /*PRG# 7346*/ INTO ORBEX_PEC.ACERTO_FORMA_PAGAMENTO"),
        QStringLiteral("  (ID_ACERTO_FORMA_PAGAMENTO, ID_ACERTO, CODIGO_FORMA_PAGAMENTO, SEQUENCIAL_ESPECIE_TITULO, DATA,"),
        QStringLiteral("   PERCENTAGEM, VALOR, CODIGO_EMPENHO, SITUACAO_PAGAMENTO, SEQUENCIAL_NOTA_ENTRADA)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:ID_ACERTO_FORMA_PAGAMENTO, :ID_ACERTO, :CODIGO_FORMA_PAGAMENTO, :SEQUENCIAL_ESPECIE_TITULO, :DATA,"),
        // A line belongs to the settlement's invoice, where the billing lists it and
        // its payable title comes from.
        QStringLiteral("   :PERCENTAGEM, :VALOR, :CODIGO_EMPENHO, :SITUACAO_PAGAMENTO,"),
        QStringLiteral("   (SELECT A.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO A WHERE A.ID_ACERTO = :ID_ACERTO))"),
    };
    Upd_FormaPagamento.DeleteSQL = {QStringLiteral(
        "DELETE /*PRG# 7346*/ FROM ORBEX_PEC.ACERTO_FORMA_PAGAMENTO WHERE ID_ACERTO_FORMA_PAGAMENTO = :OLD_ID_ACERTO_FORMA_PAGAMENTO")};
    // Both hooks are attached before the first Open, which happens in FormShow, so the first load
    // already gets its display formats.
    Q_FormaPagamento.BeforePost = [this](db::DataSet& d) { Q_FormaPagamentoBeforePost(d); };
    Q_FormaPagamento.AfterOpen = [this](db::DataSet& d) { Q_FormaPagamentoAfterOpen(d); };

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    DBEdit1 = campo(w, QStringLiteral("DBEdit1"), QStringLiteral("Data"), QStringLiteral("DATA"), 8, 8, 80);
    // campo returns only the edit and names its label "lbl" plus the edit's name, so the label is
    // fetched back by that name. Changing the prefix in campo would leave these pointers null.
    Label1 = findChild<ui::TLabel*>(QStringLiteral("lblDBEdit1"));
    DBEdit2 = campo(w, QStringLiteral("DBEdit2"), QStringLiteral("Pecuarista"), QStringLiteral("CODIGO_ENTIDADE"), 100, 8, 70);
    Label2 = findChild<ui::TLabel*>(QStringLiteral("lblDBEdit2"));
    DBText1 = new ui::TDBText(w, QStringLiteral("DBText1"));
    DBText1->SetBounds(176, 26, 300, 16);
    DBText1->SetDataSource(&DS_Acerto);
    DBText1->SetDataField(QStringLiteral("PROPRIETARIO"));
    DBEdit3 = campo(w, QStringLiteral("DBEdit3"), QStringLiteral("Propriedade"), QStringLiteral("ID_PROPRIEDADE_RURAL"), 8, 48, 80);
    Label3 = findChild<ui::TLabel*>(QStringLiteral("lblDBEdit3"));
    DBText2 = new ui::TDBText(w, QStringLiteral("DBText2"));
    DBText2->SetBounds(94, 66, 380, 16);
    DBText2->SetDataSource(&DS_Acerto);
    DBText2->SetDataField(QStringLiteral("DESCRICAO"));

    GroupBox1 = new ui::TGroupBox(w, QStringLiteral("GroupBox1"));
    GroupBox1->SetCaption(QStringLiteral("Faturamento"));
    GroupBox1->SetBounds(8, 92, 620, 100);
    struct Valor {
        const char* nome;
        const char* rotulo;
        const char* campo;
        int left, top;
    };
    // Each row gives control name, caption, field and position within the group. Columns are 120
    // apart and edits 110 wide, which leaves a gap of 10. NFP is 360 wide and so spans the three
    // columns from 248 to 608, which is why nothing else stands to its right in the first row.
    for (const Valor& v : {Valor{"DBEdit4", "Valor Bruto", "VALOR_BRUTO", 8, 16}, Valor{"DBEdit5", "ICMS Origem", "ICMS_ORIGEM", 128, 16},
                           Valor{"DBEdit6", "NFP", "NFP", 248, 16}, Valor{"DBEdit7", "Desconto", "VALOR_FUNRURAL", 8, 56},
                           Valor{"DBEdit8", "Adiantamentos", "VALOR_ADIANTAMENTO", 128, 56},
                           Valor{"DBEdit9", "Líquido", "VALOR_LIQUIDO", 248, 56}, Valor{"DBEdit10", "IRRF", "VALOR_IRRF", 368, 56},
                           Valor{"DBEdit11", "CSLL", "VALOR_CSLL", 488, 56}}) {
        ui::TDBEdit* e = campo(GroupBox1, QString::fromUtf8(v.nome), QString::fromUtf8(v.rotulo), QString::fromUtf8(v.campo),
                               v.left, v.top, QLatin1String(v.campo) == QLatin1String("NFP") ? 360 : 110);
        // The net value stands out in red; the line editor also takes this field as the base for a
        // line's percentage.
        if (QLatin1String(v.campo) == QLatin1String("VALOR_LIQUIDO")) e->SetFontColor(ui::clRed);
    }
    auto* rotulo23 = new ui::TLabel(GroupBox1, QStringLiteral("Label23"));
    rotulo23->SetBounds(70, 56, 22, 13);
    rotulo23->SetCaption(QStringLiteral("2.3"));
    auto* rotuloPct = new ui::TLabel(GroupBox1, QStringLiteral("Label24"));
    rotuloPct->SetBounds(92, 56, 10, 13);
    rotuloPct->SetCaption(QStringLiteral("%"));

    GroupBox2 = new ui::TGroupBox(w, QStringLiteral("GroupBox2"));
    GroupBox2->SetCaption(QStringLiteral("Demonstrativo de ICMS"));
    GroupBox2->SetBounds(8, 196, 620, 100);
    // Same table layout as the billing group. Upper case is set on the text fields only, as
    // DATA_ICMS is a date.
    for (const Valor& v : {Valor{"DBEdit12", "Data", "DATA_ICMS", 8, 16}, Valor{"DBEdit13", "Cidade", "CIDADE_ICMS", 128, 16},
                           Valor{"DBEdit14", "Espécie", "ESPECIE_ICMS", 8, 56}, Valor{"DBEdit15", "Série", "SERIE_ICMS", 128, 56}}) {
        ui::TDBEdit* e = campo(GroupBox2, QString::fromUtf8(v.nome), QString::fromUtf8(v.rotulo), QString::fromUtf8(v.campo),
                               v.left, v.top, 110);
        if (QLatin1String(v.campo) != QLatin1String("DATA_ICMS")) e->SetCharCase(ui::ecUpperCase);
    }
    auto* documentos = new ui::TLabel(GroupBox2, QStringLiteral("lblDocumentos"));
    documentos->SetBounds(248, 16, 100, 13);
    documentos->SetCaption(QStringLiteral("Documentos"));
    // Built without campo, which makes only single-line edits, so the data source and the
    // read-only flag must be set here by hand.
    DBMemo1 = new ui::TDBMemo(GroupBox2, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(248, 32, 360, 60);
    DBMemo1->SetDataSource(&DS_Acerto);
    DBMemo1->SetDataField(QStringLiteral("DOCUMENTO_ICMS"));
    DBMemo1->SetReadOnly(true);

    GroupBox3 = new ui::TGroupBox(w, QStringLiteral("GroupBox3"));
    GroupBox3->SetCaption(QStringLiteral("Pagamento"));
    GroupBox3->SetBounds(8, 300, 620, 170);
    DBGrid2 = new ui::TDBGrid(GroupBox3, QStringLiteral("DBGrid2"));
    DBGrid2->SetBounds(8, 16, 570, 146);
    DBGrid2->SetDataSource(&DS_FormaPagamento);
    // The grid is read-only so that lines change only through the line editor, where the due date,
    // the budget item and the value are worked out.
    DBGrid2->SetReadOnly(true);
    DBGrid2->AddColumn(QStringLiteral("Forma Pagamento"), QStringLiteral("Forma"), 160);
    DBGrid2->AddColumn(QStringLiteral("Descrição Espécie Titulo"), QStringLiteral("Espécie"), 130);
    DBGrid2->AddColumn(QStringLiteral("PERCENTAGEM"), QStringLiteral("Porcentagem"), 80);
    DBGrid2->AddColumn(QStringLiteral("DATA"), QStringLiteral("Vencimento"), 80);
    DBGrid2->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);
    // The three buttons differ only in name, hint and position. They share one handler, which
    // tells them apart by comparing the Sender pointer with the members, so each result must be
    // assigned to its own member.
    auto botao = [this](const QString& nome, const QString& dica, int top) {
        auto* b = new ui::TSpeedButton(GroupBox3, nome);
        b->SetBounds(584, top, 28, 26);
        b->SetHint(dica);
        b->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
        return b;
    };
    SpeedButton1 = botao(QStringLiteral("SpeedButton1"), QStringLiteral("Inclui Forma Pagamento"), 16);
    SpeedButton1->SetCaption(QStringLiteral("+"));
    SpeedButton5 = botao(QStringLiteral("SpeedButton5"), QStringLiteral("Altera Forma Pagamento"), 46);
    SpeedButton5->SetCaption(QStringLiteral("..."));
    SpeedButton2 = botao(QStringLiteral("SpeedButton2"), QStringLiteral("Exclui Forma Pagamento"), 76);
    SpeedButton2->SetCaption(QStringLiteral("-"));
    // Passes SpeedButton5 as the sender instead of the grid. With the grid as sender the handler
    // would fall through to its last branch, which deletes the line.
    DBGrid2->OnDblClick = [this](ui::TObject*) { SpeedButton1Click(SpeedButton5); };

    // The button and the menu item for a new record are hidden together, so neither route offers a
    // new settlement in this window.
    B_Novo->SetVisible(false);
    Novo1->setVisible(false);
}

// Creates a caption and a read-only edit 16 below it, bound to DS_Acerto. With top 56 the label
// takes 56 to 69 and the edit 72 to 93, which still fits in a group 100 high.
ui::TDBEdit* TF_AcertoDetalhe::campo(QWidget* pai, const QString& nome, const QString& rotulo, const QString& field, int left,
                                     int top, int width) {
    auto* l = new ui::TLabel(pai, QStringLiteral("lbl") + nome);
    l->SetBounds(left, top, width, 13);
    l->SetCaption(rotulo);
    auto* e = new ui::TDBEdit(pai, nome);
    e->SetBounds(left, top + 16, width, 21);
    e->SetDataSource(&DS_Acerto);
    e->SetDataField(field);
    // The settlement is the billing's: its figures are shown, never stored from here.
    e->SetReadOnly(true);
    return e;
}

void TF_AcertoDetalhe::FormShow(ui::TObject* Sender) {
    // The dataset is attached before the inherited FormShow runs, so the bound controls already
    // have their source by then. The lines come last because their parameter is read from the
    // settlement's current row.
    DS_Acerto.SetDataSet(MainTable);
    TF_DetailGrid5::FormShow(Sender);
    AbreFormaPagamento();
}

// The query is closed first because a new parameter value takes effect only on the next Open.
// Without a MainTable the parameter is null, and as an SQL comparison with null matches no row,
// the list comes up empty.
void TF_AcertoDetalhe::AbreFormaPagamento() {
    Q_FormaPagamento.Close();
    Q_FormaPagamento.ParamByName(QStringLiteral("ID_ACERTO"))
        .SetValue(MainTable != nullptr ? MainTable->FieldByName(QStringLiteral("ID_ACERTO")).Value() : QVariant());
    Q_FormaPagamento.Open();
}

// Runs after each Open, so the formats are set again whenever AbreFormaPagamento reloads the
// lines.
void TF_AcertoDetalhe::Q_FormaPagamentoAfterOpen(db::DataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("PERCENTAGEM")).DisplayFormat = kFormatoValorLinha;
    DataSet.FieldByName(QStringLiteral("VALOR")).DisplayFormat = kFormatoValorLinha;
}

// Handles insert, alter and delete, chosen by Sender. The test on SpeedButton1 stands for the
// whole group: the double click isn't stopped by a disabled button, so it has to be stopped here.
void TF_AcertoDetalhe::SpeedButton1Click(ui::TObject* Sender) {
    if (!SpeedButton1->Enabled()) return;
    // A line refers to its settlement by ID_ACERTO, and its INSERT reads the invoice from the
    // stored row, so a settlement still in insert is saved before the editor opens, then put back
    // into edit.
    if (MainTable->State() == db::DataSetState::Insert) {
        Grava();
        MainTable->Edit();
    }
    // Held in the global and not in a local variable because Q_FormaPagamentoBeforePost reads the
    // setting from it while the editor posts.
    F_AcertoDetalheItem = ui::Create<TF_AcertoDetalheItem>(this);
    forms::ExecutaEDepois(
        [&] {
            // Inserting is tested first because it is the one action that needs no existing line;
            // the empty check then protects both alter and delete. This return leaves only the
            // inner function, so the editor is still freed and the list still reloaded.
            if (Sender == SpeedButton1)
                F_AcertoDetalheItem->NovoRegistro(Q_FormaPagamento);
            else if (Q_FormaPagamento.IsEmpty())
                return;
            else if (Sender == SpeedButton5)
                F_AcertoDetalheItem->AlteraRegistro(Q_FormaPagamento);
            else
                F_AcertoDetalheItem->ExcluiRegistro(Q_FormaPagamento, true, 0);
        },
        [this] {
            // The pointer is cleared together with the object, since the post hook takes a
            // non-null value to mean that the editor is alive.
            F_AcertoDetalheItem->Free();
            F_AcertoDetalheItem = nullptr;
        });
    // Reads the lines back from the database, so that the joined descriptions and the order by due
    // date match what was stored.
    AbreFormaPagamento();
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
}

// Runs before a line is posted: first it checks the budget item, then it completes a new line. The
// check comes first so that a refused line doesn't use up a sequence number.
void TF_AcertoDetalhe::Q_FormaPagamentoBeforePost(db::DataSet& DataSet) {
    // The open editor already carries the setting; the configuration is read only when a line is
    // posted without one.
    const int unificado = F_AcertoDetalheItem != nullptr
                              ? F_AcertoDetalheItem->plano_contas_unificado
                              : static_cast<int>(BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toLongLong());
    const db::Field& empenho = DataSet.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    // The check applies only with the unified chart of accounts, and a line without a budget item
    // passes it. The item must be active, have financial type 1 and be an account for which
    // POSSUI_FILHOS returns 0. The account may belong to the settlement's company or to one that
    // has it as a branch: if company 7 is a branch of company 2, accounts of either are accepted.
    if (unificado == 1 && !empenho.IsNull()) {
        db::Query conta(db::Data_Base());
        conta.SQL = {
            QStringLiteral("SELECT /*PRG# 7346*/ E.CODIGO_EMPENHO"),
            QStringLiteral("  FROM ORBEX_GER.EMPENHO E"),
            QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"),
            QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO_EMPENHO"),
            QStringLiteral("   AND E.ATIVO = 1"),
            QStringLiteral("   AND E.TIPO_EMPENHO_FINANCEIRO = 1"),
            QStringLiteral("   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral("        OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL F"),
            QStringLiteral("                                  WHERE F.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"),
            QStringLiteral("   AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CONTA) = 0"),
        };
        conta.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(empenho.Value());
        conta.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(MainTable->FieldByName(QStringLiteral("Empresa")).Value());
        conta.Open();
        if (conta.IsEmpty()) {
            ui::MessageDlg(QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                          "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! "),
                           ui::MsgDlgType::Error, ui::mbOK);
            // Abort leaves by exception, so the post stops here and none of the key fields below
            // is filled.
            db::Abort();
        }
    }
    // A new line is stored as a line of this settlement's invoice: without its key,
    // settlement and situation 'C' it would fail to save or drop out of the list.
    if (DataSet.State() == db::DataSetState::Insert) {
        // The number is drawn only when the key is still null, so a line posted again after a
        // failed attempt keeps the one it has.
        if (DataSet.FieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO")).IsNull())
            DataSet.FieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO"))
                .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_PEC.SQ_ACERTO_FORMA_PAGAMENTO")));
        DataSet.FieldByName(QStringLiteral("ID_ACERTO")).SetValue(MainTable->FieldByName(QStringLiteral("ID_ACERTO")).Value());
        DataSet.FieldByName(QStringLiteral("SITUACAO_PAGAMENTO")).SetAsString(QStringLiteral("C"));
    }
}
