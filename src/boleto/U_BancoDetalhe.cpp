/*
 * Edits one bank record together with its boleto layout rows. The header controls work on the list
 * form's MainTable, while the layout grid has its own cached query, loaded for the bank that is
 * current in the list. Adding, changing or deleting a layout row goes through one layout-row
 * editor, which this form creates and frees. Pending header changes are saved before that editor
 * or the cheque and boleto dialogs open, because the layout rows carry the bank's code and the
 * dialogs work on the same bank record.
 */
#include "src/boleto/U_BancoDetalhe.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/U_Banco.h"
#include "src/boleto/U_BancoConfigBoleto.h"
#include "src/boleto/U_BancoCopiaConfigBoleto.h"
#include "src/boleto/U_BancoDetalheCheque.h"
#include "src/boleto/U_BancoNomeProcedureBoleto.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

TF_BancoDetalhe* F_BancoDetalhe = nullptr;

// Two data sources meet here: the header fields take the list's DS_MainTable, the grid takes
// DS_Config_Boleto. The owner is therefore required and must outlive this form.
TF_BancoDetalhe::TF_BancoDetalhe(TF_Banco* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_BancoDetalhe")),
      Q_Config_Boleto(db::Data_Base()),
      Upd_Config_Boleto(db::Data_Base()),
      lista_(owner) {
    SetCaption(QStringLiteral("Banco Detalhe"));
    SetClientSize(640, 420);

    Q_Config_Boleto.Name = QStringLiteral("Q_Config_Boleto");
    // Reads from a view but writes to the CONFIG_BOLETO table through the update object.
    // ID_TIPO_CODBAR comes from the view alone and is left out of the insert and update
    // statements. A new editable column has to be added to the select and to both of those
    // statements.
    Q_Config_Boleto.SQL = {
        QStringLiteral("SELECT SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO, TIPO,"),
        QStringLiteral("       ID_TIPO_CODBAR"),
        QStringLiteral("  FROM ORBEX_FIN.V_CONFIG_BOLETO"),
        QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral(" ORDER BY TIPO, ORDEM"),
    };
    Q_Config_Boleto.CachedUpdates = true;
    Q_Config_Boleto.UpdateObject = &Upd_Config_Boleto;
    Q_Config_Boleto.AfterInsert = [this](db::DataSet& d) { Q_Config_BoletoAfterInsert(d); };
    Upd_Config_Boleto.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.CONFIG_BOLETO"),
        QStringLiteral("  (SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO, TIPO)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:SEQUENCIAL_CONFIG_BOLETO, :CODIGO_BANCO, :ORDEM, :NOME_CAMPO, :DESCRICAO, :POSICAO, :TAMANHO, :TIPO)"),
    };
    // The OLD_ parameter carries the key as it was read, so the right row is found even if the key
    // field was changed during the edit. The delete statement finds its row in the same way.
    Upd_Config_Boleto.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_FIN.CONFIG_BOLETO"),
        QStringLiteral("   SET SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO, CODIGO_BANCO = :CODIGO_BANCO,"),
        QStringLiteral("       ORDEM = :ORDEM, NOME_CAMPO = :NOME_CAMPO, DESCRICAO = :DESCRICAO,"),
        QStringLiteral("       POSICAO = :POSICAO, TAMANHO = :TAMANHO, TIPO = :TIPO"),
        QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"),
    };
    Upd_Config_Boleto.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO"),
    };

    // Header: the bank and its default account.
    db::DataSource* banco = &owner->DS_MainTable;
    auto rotulo = [this](const QString& nome, const QString& caption, int left, int top) {
        auto* label = new ui::TLabel(this, nome);
        label->SetBounds(left, top, 0, 13);
        label->SetCaption(caption);
        return label;
    };
    auto campo = [this, banco](const QString& nome, const QString& coluna, int left, int top, int width) {
        auto* edit = new ui::TDBEdit(this, nome);
        edit->SetBounds(left, top, width, 21);
        edit->SetDataSource(banco);
        edit->SetDataField(coluna);
        return edit;
    };
    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Banco"), 12, 48);
    DBEdit1 = campo(QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_BANCO"), 12, 64, 64);
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Nome"), 88, 48);
    DBEdit2 = campo(QStringLiteral("DBEdit2"), QStringLiteral("NOME"), 88, 64, 300);
    DBEdit2->SetCharCase(ui::ecUpperCase);
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Página Web"), 12, 92);
    DBEdit3 = campo(QStringLiteral("DBEdit3"), QStringLiteral("HOME_PAGE"), 12, 108, 376);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Conta Corrente Default"), 12, 136);
    DBEdit4 = campo(QStringLiteral("DBEdit4"), QStringLiteral("NUMERO_CONTA"), 12, 152, 100);
    b_conta = new ui::TSpeedButton(this, QStringLiteral("b_conta"));
    b_conta->SetBounds(114, 151, 23, 22);
    b_conta->SetCaption(QStringLiteral("..."));
    b_conta->SetHint(QStringLiteral("Pesquisa (F3)"));
    DBText1 = new ui::TDBText(this, QStringLiteral("DBText1"));
    DBText1->SetBounds(144, 156, 300, 16);
    DBText1->SetDataSource(banco);
    DBText1->SetDataField(QStringLiteral("NOME_CONTA_CORRENTE"));

    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetBounds(8, 184, 624, 228);
    TabSheet1 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet1->SetCaption(QStringLiteral("Pagamento Eletrônico"));
    Panel1 = new ui::TPanel(TabSheet1, QStringLiteral("Panel1"));
    // The button panel takes the right edge and the grid, aligned to the client area, fills what
    // remains.
    Panel1->SetAlign(ui::alRight);
    Panel1->SetWidth(80);
    Panel1->SetBevelOuter(ui::bvNone);
    Panel1->SetCaption({});
    auto botao = [this](const QString& nome, const QString& caption, const QString& hint, int top) {
        auto* b = new ui::TSpeedButton(Panel1, nome);
        b->SetBounds(4, top, 72, 25);
        b->SetCaption(caption);
        b->SetHint(hint);
        return b;
    };
    SpeedButton2 = botao(QStringLiteral("SpeedButton2"), QStringLiteral("Adiciona"), QStringLiteral("Adiciona (Ins)"), 4);
    SpeedButton3 = botao(QStringLiteral("SpeedButton3"), QStringLiteral("Modifica"), QStringLiteral("Modifica (Enter)"), 32);
    SpeedButton4 = botao(QStringLiteral("SpeedButton4"), QStringLiteral("Exclui"), QStringLiteral("Exclui (Ctrl+Del)"), 60);
    SpeedButton6 = botao(QStringLiteral("SpeedButton6"), QStringLiteral("Cópia"),
                         QStringLiteral("Copia a configuração para outro banco"), 100);
    DBGrid1 = new ui::TDBGrid(TabSheet1, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetDataSource(&DS_Config_Boleto);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("ORDEM"), QStringLiteral("Ordem"), 45);
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 160);
    DBGrid1->AddColumn(QStringLiteral("NOME_CAMPO"), QStringLiteral("Campo"), 145);
    DBGrid1->AddColumn(QStringLiteral("POSICAO"), QStringLiteral("Posição"), 50);
    DBGrid1->AddColumn(QStringLiteral("TAMANHO"), QStringLiteral("Tamanho"), 55);
    DBGrid1->AddColumn(QStringLiteral("TIPO"), QStringLiteral("Tipo"), 35);
    DBGrid1->SetPopupMenu(PopupMenu2);
    TabSheet2 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("Modelos"));
    B_Cheque = new ui::TButton(TabSheet2, QStringLiteral("B_Cheque"));
    B_Cheque->SetBounds(16, 16, 100, 30);
    B_Cheque->SetCaption(QStringLiteral("C&heque"));
    B_Boleto = new ui::TButton(TabSheet2, QStringLiteral("B_Boleto"));
    B_Boleto->SetBounds(132, 16, 100, 30);
    B_Boleto->SetCaption(QStringLiteral("&Boleto"));

    FirstTabField = DBEdit1;

    b_conta->OnClick = [this](ui::TObject* s) { b_contaClick(s); };
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    DBEdit4->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEdit4KeyDown(s, k, sh); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    SpeedButton4->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    SpeedButton6->OnClick = [this](ui::TObject* s) { SpeedButton6Click(s); };
    // The popup menu entries and the grid's double click share the handlers of the buttons, so the
    // save and empty-list checks apply whichever way the user starts an action.
    Adiciona1->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    Modifica1->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    Exclui1->OnClick = [this](ui::TObject* s) { SpeedButton4Click(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    B_Cheque->OnClick = [this](ui::TObject* s) { B_ChequeClick(s); };
    B_Boleto->OnClick = [this](ui::TObject* s) { B_BoletoClick(s); };
    OnDestroy = [this](ui::TObject* s) { FormDestroy(s); };
}

// The layout-row editor is created once with this form and reused for each row. The button
// handlers use its global pointer without a null check, so it must exist before any of them can
// run.
void TF_BancoDetalhe::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    F_BancoConfigBoleto = ui::Create<TF_BancoConfigBoleto>(this);
}

// Both globals are reset so that no pointer to a freed form remains. F_BancoDetalhe is cleared
// only if it still points here, since by then it may belong to a newer instance.
void TF_BancoDetalhe::FormDestroy(ui::TObject*) {
    if (F_BancoConfigBoleto != nullptr) {
        F_BancoConfigBoleto->Free();
        F_BancoConfigBoleto = nullptr;
    }
    if (F_BancoDetalhe == this) F_BancoDetalhe = nullptr;
}

// Loads the rows on every showing, because the list may have moved to another bank since the last
// one.
void TF_BancoDetalhe::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    AbreConfigBoleto();
    PageControl1->SetActivePage(TabSheet1);
}

// A query parameter takes effect when the query opens, so the query is closed, given the bank code
// and opened again. For a new bank whose code is still null the comparison matches no row and the
// grid is empty. Also called by the layout-row editor when it closes. Reopening drops the rows
// held in memory, so cached changes must have been applied before.
void TF_BancoDetalhe::AbreConfigBoleto() {
    Q_Config_Boleto.Close();
    Q_Config_Boleto.ParamByName(QStringLiteral("CODIGO_BANCO"))
        .SetValue(lista_->MainTable.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    Q_Config_Boleto.Open();
}

// Saves pending changes of the bank record before another form works on its details, so that a
// newly entered bank is stored before layout rows refer to its code. The record then goes back
// into edit mode, and the user can carry on with the header. Without pending edits it does nothing
// and leaves the record in browse mode.
void TF_BancoDetalhe::GravaAntes() {
    if (!forms::EmEdicao(lista_->MainTable)) return;
    Grava();
    lista_->MainTable.Edit();
}

// Limits the search to accounts held at branches of this bank; the account reaches its bank
// through AGENCIA. A null result changes nothing.
void TF_BancoDetalhe::b_contaClick(ui::TObject*) {
    // The bank code is a number of the record, never text the user typed into SQL.
    const qint64 banco = lista_->MainTable.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
    const QVariant conta = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT CONTA_CORRENTE.NOME \"Conta Corrente\", CONTA_CORRENTE.NUMERO_CONTA \"Número Conta\""
                       "  FROM ORBEX_FIN.CONTA_CORRENTE"
                       "  JOIN ORBEX_FIN.AGENCIA ON AGENCIA.SEQUENCIAL_AGENCIA = CONTA_CORRENTE.SEQUENCIAL_AGENCIA"
                       " WHERE AGENCIA.CODIGO_BANCO = ") +
            QString::number(banco),
        2, 1, 1, pgWordSearch);
    if (conta.isNull()) return;
    if (!forms::EmEdicao(lista_->MainTable)) lista_->MainTable.Edit();
    lista_->MainTable.FieldByName(QStringLiteral("NUMERO_CONTA")).SetValue(conta);
    // The number was set from code, so the edit had no exit event; the call brings the account
    // name in line with it.
    DBEdit4Exit(DBEdit4);
}

// Keeps the displayed account name in step with the number. Outside edit mode the number cannot
// have changed and writing a field would not be allowed, so it returns early. An emptied number
// clears the name instead of leaving the previous account's name on screen.
void TF_BancoDetalhe::DBEdit4Exit(ui::TObject*) {
    db::Query& bancos = lista_->MainTable;
    if (!forms::EmEdicao(bancos)) return;
    db::Field& numero = bancos.FieldByName(QStringLiteral("NUMERO_CONTA"));
    bancos.FieldByName(QStringLiteral("NOME_CONTA_CORRENTE"))
        .SetValue(numero.IsNull() ? QVariant()
                                  : BuscaCampo(QStringLiteral("ORBEX_FIN.CONTA_CORRENTE"), QStringLiteral("NOME"),
                                               QStringLiteral("NUMERO_CONTA"), {}, numero.AsString()));
}

void TF_BancoDetalhe::DBEdit4KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) b_contaClick(Sender);
}

// The save comes first because the insert makes Q_Config_BoletoAfterInsert copy the bank code from
// MainTable into the new row.
void TF_BancoDetalhe::SpeedButton2Click(ui::TObject*) {
    GravaAntes();
    F_BancoConfigBoleto->NovoRegistro(Q_Config_Boleto);
}

void TF_BancoDetalhe::SpeedButton3Click(ui::TObject*) {
    GravaAntes();
    // Without a current row there is nothing to hand to the editor. The delete handler has the
    // same guard.
    if (Q_Config_Boleto.IsEmpty()) return;
    F_BancoConfigBoleto->AlteraRegistro(Q_Config_Boleto);
}

void TF_BancoDetalhe::SpeedButton4Click(ui::TObject*) {
    GravaAntes();
    if (Q_Config_Boleto.IsEmpty()) return;
    F_BancoConfigBoleto->ExcluiRegistro(Q_Config_Boleto, true, 0);
}

// Passes the bank's code and name as text; the dialog reads the layouts from the database itself.
// The name must be set before ShowModal, which returns only when the dialog closes. A new dialog
// is made for each use and freed afterwards.
void TF_BancoDetalhe::SpeedButton6Click(ui::TObject*) {
    auto* copia = ui::Create<TF_BancoCopiaConfigBoleto>(this);
    forms::ExecutaEDepois(
        [&] {
            copia->BancoOrigem(lista_->MainTable.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString(),
                               lista_->MainTable.FieldByName(QStringLiteral("NOME")).AsString());
            copia->ShowModal();
        },
        [&] { copia->Free(); });
}

// The dialog is given the list's data source and so edits the very record shown in the header.
// Saving first keeps the header's pending changes apart from those made in the dialog.
// B_BoletoClick follows the same pattern.
void TF_BancoDetalhe::B_ChequeClick(ui::TObject*) {
    GravaAntes();
    auto* cheque = ui::Create<TF_BancoDetalheCheque>(this, &lista_->DS_MainTable);
    forms::ExecutaEDepois([&] { cheque->ShowModal(); }, [&] { cheque->Free(); });
}

void TF_BancoDetalhe::B_BoletoClick(ui::TObject*) {
    GravaAntes();
    auto* boleto = ui::Create<TF_BancoNomeProcedureBoleto>(this, &lista_->DS_MainTable);
    forms::ExecutaEDepois([&] { boleto->ShowModal(); }, [&] { boleto->Free(); });
}

// Fills in what the user need not type when a layout row is inserted. The key is drawn from the
// sequence at once, since later updates and deletes find the row by it. TIPO starts at 0, the
// barcode choice, so the radio group opens with a selection.
void TF_BancoDetalhe::Q_Config_BoletoAfterInsert(db::DataSet&) {
    Q_Config_Boleto.FieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_CONFIG_BOLETO")));
    Q_Config_Boleto.FieldByName(QStringLiteral("TIPO")).SetAsInteger(0);
    Q_Config_Boleto.FieldByName(QStringLiteral("CODIGO_BANCO"))
        .SetValue(lista_->MainTable.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    // One series over every bank's rows, not the bank's own: a new row comes after
    // every row of the table.
    db::Query ordem(db::Data_Base());
    // If the highest ORDEM stored is 41, the new row gets 42. On an empty table MAX is null, null
    // plus 1 stays null, and COALESCE turns it into 0. The value is a proposal, as the layout-row
    // editor lets the user change it. Two users inserting at the same moment can be offered the
    // same number, because nothing is reserved.
    ordem.SQL = {QStringLiteral("SELECT COALESCE(MAX(ORDEM) + 1, 0) ORDEM FROM ORBEX_FIN.CONFIG_BOLETO")};
    ordem.Open();
    Q_Config_Boleto.FieldByName(QStringLiteral("ORDEM")).SetValue(ordem.FieldByName(QStringLiteral("ORDEM")).Value());
}
