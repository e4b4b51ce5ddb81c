/*
 * Settles the staged titles with one bank movement: the user confirms account, history, species,
 * document and date, and a single transaction writes the movement plus one receipt per staged row.
 * The rows and the movement dataset belong to the main screen and are reached through
 * F_Recebimento_Titulo, which must exist before the dialog is shown. FormShow reads the settings
 * and the write-off type's defaults that the later checks and searches rely on. Edit_ContaExit
 * resolves the typed account into seq_conta, which the document check and B_OKClick then use.
 * After the commit the main screen's queries are reopened; cancelling rolls the open transaction
 * back.
 */
#include "src/receivables/U_Recebimento_Titulo_Banco.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"

// Holds the instance built last: the constructor sets it and the destructor clears it.
TF_Recebimento_Titulo_Banco* F_Recebimento_Titulo_Banco = nullptr;

namespace {

// Read from the main screen at each call, so the account permission queries always use the
// write-off type code currently entered there.
QString tipoBaixa() { return F_Recebimento_Titulo->Edit3->Text().trimmed(); }

// Shows the error before moving the focus back to the field at fault. The CanFocus test skips the
// focus change when the field can't take it, such as while it is disabled or hidden.
void falta(ui::TControl* campo, const QString& mensagem) {
    ui::MessageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
    if (campo->CanFocus()) campo->SetFocus();
}

}  // namespace

// Builds all controls in code, wires their events and creates the receipt detail dialog. No data
// is read here; defaults and permissions are loaded at each showing by FormShow.
TF_Recebimento_Titulo_Banco::TF_Recebimento_Titulo_Banco(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Recebimento_Titulo_Banco")) {
    F_Recebimento_Titulo_Banco = this;
    SetCaption(QStringLiteral("Recebimento Título"));
    SetClientSize(640, 470);
    auto* topo = new ui::TPanel(this, QStringLiteral("Panel1"));
    topo->SetAlign(ui::alTop);
    topo->SetHeight(190);
    topo->SetCaption({});
    QWidget* p = topo->ClientWidget();
    // Navy labels carry looked-up values, so they start blank and are filled by the exit handlers
    // and AtualizaTotal.
    auto rotuloNavy = [p](const QString& nome, int left, int top) {
        ui::TLabel* l = forms::CriaRotulo(p, nome, {}, left, top);
        l->SetFontColor(ui::clNavy);
        return l;
    };
    forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Conta"), 10, 10);
    Edit_Conta = new ui::TEdit(p, QStringLiteral("Edit_Conta"));
    Edit_Conta->SetBounds(90, 6, 100, 21);
    b_conta = new ui::TSpeedButton(p, QStringLiteral("b_conta"));
    b_conta->SetBounds(192, 6, 22, 21);
    b_conta->SetCaption(QStringLiteral("..."));
    Label_Nome_Conta = rotuloNavy(QStringLiteral("Label_Nome_Conta"), 222, 10);
    Label_Banco = rotuloNavy(QStringLiteral("Label_Banco"), 90, 32);
    Label_Agencia = rotuloNavy(QStringLiteral("Label_Agencia"), 340, 32);
    forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Histórico"), 10, 58);
    Edit_Historico = new ui::TEdit(p, QStringLiteral("Edit_Historico"));
    Edit_Historico->SetBounds(90, 54, 70, 21);
    b_historico = new ui::TSpeedButton(p, QStringLiteral("b_historico"));
    b_historico->SetBounds(162, 54, 22, 21);
    b_historico->SetCaption(QStringLiteral("..."));
    Label_Historico = rotuloNavy(QStringLiteral("Label_Historico"), 192, 58);
    forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("Espécie"), 10, 86);
    Edit_Especie = new ui::TEdit(p, QStringLiteral("Edit_Especie"));
    Edit_Especie->SetBounds(90, 82, 70, 21);
    b_especie = new ui::TSpeedButton(p, QStringLiteral("b_especie"));
    b_especie->SetBounds(162, 82, 22, 21);
    b_especie->SetCaption(QStringLiteral("..."));
    forms::CriaRotulo(p, QStringLiteral("Label4"), QStringLiteral("Documento"), 10, 114);
    Edit_Documento = new ui::TEdit(p, QStringLiteral("Edit_Documento"));
    Edit_Documento->SetBounds(90, 110, 160, 21);
    // The dash stays as the document text unless FormShow replaces it with a sequence number.
    // Since it isn't blank, it also passes as a filled document.
    Edit_Documento->SetText(QStringLiteral("-"));
    forms::CriaRotulo(p, QStringLiteral("Label5"), QStringLiteral("Data"), 10, 142);
    Data = new ui::TDateEdit(p, QStringLiteral("Data"));
    Data->SetBounds(90, 138, 100, 21);
    forms::CriaRotulo(p, QStringLiteral("Label6"), QStringLiteral("Total"), 300, 142);
    Label_Total = rotuloNavy(QStringLiteral("Label_Total"), 350, 142);
    Label_Indice = rotuloNavy(QStringLiteral("Label_Indice"), 470, 142);

    auto* grupo = new ui::TGroupBox(this, QStringLiteral("GroupBox1"));
    grupo->SetCaption(QStringLiteral("Títulos Selecionados"));
    grupo->SetAlign(ui::alClient);
    auto* botoes = new ui::TPanel(grupo, QStringLiteral("Panel2"));
    botoes->SetAlign(ui::alRight);
    botoes->SetWidth(96);
    botoes->SetCaption({});
    b_modifica = new ui::TSpeedButton(botoes->ClientWidget(), QStringLiteral("b_modifica"));
    b_modifica->SetBounds(6, 6, 84, 26);
    b_modifica->SetCaption(QStringLiteral("Modifica"));
    b_exclui = new ui::TSpeedButton(botoes->ClientWidget(), QStringLiteral("b_exclui"));
    b_exclui->SetBounds(6, 38, 84, 26);
    b_exclui->SetCaption(QStringLiteral("Exclui"));
    DBGrid1 = new ui::TDBGrid(grupo, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    // Rows are changed only through the detail dialog, so that every change made from here is
    // followed by a recount of the total.
    DBGrid1->SetReadOnly(true);
    if (F_Recebimento_Titulo != nullptr) DBGrid1->SetDataSource(&F_Recebimento_Titulo->DS_Recebimento_Titulo);
    DBGrid1->AddColumn(QStringLiteral("CODIGO_ESPECIE"), QStringLiteral("Espécie"), 55);
    DBGrid1->AddColumn(QStringLiteral("NUMERO_TITULO"), QStringLiteral("Título"), 110);
    DBGrid1->AddColumn(QStringLiteral("VALOR_BRUTO"), QStringLiteral("Bruto"), 90);
    DBGrid1->AddColumn(QStringLiteral("ACRESCIMOS"), QStringLiteral("Acréscimos"), 85);
    DBGrid1->AddColumn(QStringLiteral("DESCONTOS"), QStringLiteral("Descontos"), 85);
    DBGrid1->AddColumn(QStringLiteral("VALOR_LIQUIDO"), QStringLiteral("Líquido"), 90);
    PopupMenu_Grid = new ui::TPopupMenu(this, QStringLiteral("PopupMenu_Grid"));
    forms::CriaItemMenu(PopupMenu_Grid, QStringLiteral("Modifica1"), QStringLiteral("&Modifica"), ui::ShortCut(ui::VK_RETURN, 0),
                        [this](ui::TObject* s) { b_modificaClick(s); });
    // The menu item and its Ctrl+Delete shortcut don't go through the button, so the button's
    // enabled state has to be tested here to keep exclusion blocked when b_exclui is off.
    forms::CriaItemMenu(PopupMenu_Grid, QStringLiteral("Exclui1"), QStringLiteral("&Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl),
                        [this](ui::TObject* s) {
                            if (b_exclui->Enabled()) b_excluiClick(s);
                        });
    DBGrid1->SetPopupMenu(PopupMenu_Grid);

    // The method has already shown its message when it returns false; Abort then ends the exit
    // without a second one. The document field works the same way.
    Edit_Conta->OnExit = [this](ui::TObject* s) {
        if (!Edit_ContaExit(s)) db::Abort();
    };
    // No Abort here: an unknown history doesn't hold the user in the field, it only changes what
    // the species field contains and allows.
    Edit_Historico->OnExit = [this](ui::TObject* s) { Edit_HistoricoExit(s); };
    Edit_Documento->OnExit = [this](ui::TObject* s) {
        if (!Edit_DocumentoExit(s)) db::Abort();
    };
    b_conta->OnClick = [this](ui::TObject* s) { b_contaClick(s); };
    b_historico->OnClick = [this](ui::TObject* s) { b_historicoClick(s); };
    b_especie->OnClick = [this](ui::TObject* s) { b_especieClick(s); };
    b_modifica->OnClick = [this](ui::TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](ui::TObject* s) { b_excluiClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { b_modificaClick(s); };
    // F3 in a field acts as its search button. The button pointer is captured by value because the
    // pair it comes from is gone after each turn of the loop, while the handler lives on.
    for (auto [edit, botao] : {std::pair{Edit_Conta, b_conta}, std::pair{Edit_Historico, b_historico}, std::pair{Edit_Especie, b_especie}})
        edit->OnKeyDown = [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    // The receipt detail that "Modifica" and "Exclui" use lives with this dialog.
    ui::Create<TF_Recebimento_Titulo_Banco_Detalhe>(this);
}

// The comparison keeps an older instance from clearing the pointer after a newer one has taken it
// over.
TF_Recebimento_Titulo_Banco::~TF_Recebimento_Titulo_Banco() {
    if (F_Recebimento_Titulo_Banco == this) F_Recebimento_Titulo_Banco = nullptr;
}

// Prepares the dialog for the current write-off type. The settings come first because
// contasPermitidas and Edit_DocumentoExit branch on them, and the total comes last, from the rows
// staged by then.
void TF_Recebimento_Titulo_Banco::FormShow(ui::TObject*) {
    // While this is set, Edit_HistoricoExit accepts an empty history without an error, since a
    // write-off type may have no default one.
    mostrando_ = true;
    gera_doc_sequencial_bancario = BuscaConfiguracao(QStringLiteral("gera_doc_sequencial_bancario")).toInt();
    utiliza_empresa_local = BuscaConfiguracao(QStringLiteral("utiliza_empresa_local")).toInt();
    if (gera_doc_sequencial_bancario == 1) {
        // Each showing draws a new number, used both as the proposed document and as the
        // movement's key. If the sequence gives 4512, the field shows "4512" and B_OKClick writes
        // key 4512, even when the user retypes the document.
        seq_movimento_bancario = ProximaSequencia(QStringLiteral("orbex_fin.sq_movimento_bancario"));
        Edit_Documento->SetText(QString::number(static_cast<qint64>(seq_movimento_bancario)));
    }
    // This has to come before the history is loaded: Edit_HistoricoExit below may switch b_especie
    // off again when the history fixes its species.
    if (operacao == QLatin1String("N")) {
        for (ui::TControl* c : std::initializer_list<ui::TControl*>{Edit_Conta, Edit_Especie, Data, b_especie, b_exclui}) c->SetEnabled(true);
    }
    // The left join keeps a write-off type that has no default account, and NVL turns an unset
    // permission into 0, meaning not allowed.
    db::Query tipo(db::Data_Base());
    tipo.SQL = {
        QStringLiteral("SELECT C.NUMERO_CONTA, NVL(T.PERMITE_ALTERAR_CONTA, 0) PERMITE_ALTERAR_CONTA, T.CODIGO_HISTORICO_BANCARIO,"),
        QStringLiteral("       NVL(T.PERMITE_ALTERAR_HISTORICO, 0) PERMITE_ALTERAR_HISTORICO"),
        QStringLiteral("  FROM ORBEX_FIN.TIPO_BAIXA T"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(" WHERE T.CODIGO_TIPO_BAIXA = :CODIGO"),
    };
    tipo.ParamByName(QStringLiteral("CODIGO")).SetAsString(tipoBaixa());
    tipo.Open();
    // A type code that isn't found gives neither permission, so account and history come up empty
    // and locked.
    const bool alteraConta = !tipo.IsEmpty() && tipo.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA")).AsInteger() != 0;
    const bool alteraHistorico = !tipo.IsEmpty() && tipo.FieldByName(QStringLiteral("PERMITE_ALTERAR_HISTORICO")).AsInteger() != 0;
    // Only the number is filled in here. seq_conta and the account's labels are not resolved until
    // Edit_ContaExit runs, on leaving the field, after a search or on OK.
    Edit_Conta->SetText(tipo.IsEmpty() ? QString() : tipo.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    Edit_Conta->SetReadOnly(!alteraConta);
    Edit_Conta->SetColor(alteraConta ? ui::clWindow : ui::clBtnFace);
    Edit_Historico->SetText(tipo.IsEmpty() ? QString() : tipo.FieldByName(QStringLiteral("CODIGO_HISTORICO_BANCARIO")).AsString());
    // Called directly because setting the text isn't leaving the field; it loads the description
    // and species that belong to the default history.
    Edit_HistoricoExit(Edit_Historico);
    Edit_Historico->SetReadOnly(!alteraHistorico);
    Edit_Historico->SetColor(alteraHistorico ? ui::clWindow : ui::clBtnFace);
    b_historico->SetEnabled(alteraHistorico);
    b_conta->SetEnabled(operacao == QLatin1String("N") && alteraConta);
    AtualizaTotal();
    mostrando_ = false;
}

// Condition shared by the typed account and the account search, so both accept the same set:
// active accounts permitted for the write-off type. It starts with AND and must follow an existing
// WHERE. The caller binds :TIPO always.
QString TF_Recebimento_Titulo_Banco::contasPermitidas() const {
    QString c = QStringLiteral(" AND C.ATIVA = 'S' AND ORBEX_FIN.PKG_TIPO_BAIXA__PERMISSAO_CONTA_CORRENTE(CAST(:TIPO AS VARCHAR), C.SEQUENCIAL_CONTA_CORRENTE) = 1");
    // :LOCAL exists in the text only under this setting, so callers bind it under the same test;
    // the two conditions must change together.
    if (utiliza_empresa_local == 1) c += QStringLiteral(" AND ORBEX_FIN.PERTENCE_EMPRESA(C.CODIGO_EMPRESA, CAST(:LOCAL AS NUMERIC))");
    return c;
}

// Turns the typed account number into seq_conta and fills the name, bank and branch labels.
// Returns false after an error message when no permitted account matches, which includes an empty
// field. The inner joins also reject an account without a branch or bank.
bool TF_Recebimento_Titulo_Banco::Edit_ContaExit(ui::TObject*) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT C.SEQUENCIAL_CONTA_CORRENTE, C.NOME, A.CODIGO_AGENCIA, A.NOME NOME_AGENCIA, B.CODIGO_BANCO, B.NOME NOME_BANCO"),
        QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE C"),
        QStringLiteral("  JOIN ORBEX_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"),
        QStringLiteral(" WHERE C.NUMERO_CONTA = :CONTA") + contasPermitidas(),
    };
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(Edit_Conta->Text().trimmed());
    q.ParamByName(QStringLiteral("TIPO")).SetAsString(tipoBaixa());
    if (utiliza_empresa_local == 1) q.ParamByName(QStringLiteral("LOCAL")).SetValue(F_Recebimento_Titulo->EmpresaLocal());
    q.Open();
    if (q.IsEmpty()) {
        // Zeroed so that the key of a previously accepted account can't stay behind a number that
        // was refused.
        seq_conta = 0;
        falta(Edit_Conta, QStringLiteral("Número de Conta Corrente Inválido !"));
        return false;
    }
    seq_conta = q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsFloat();
    Label_Nome_Conta->SetCaption(q.FieldByName(QStringLiteral("NOME")).AsString());
    Label_Banco->SetCaption(q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString() + QStringLiteral(" - ") +
                            q.FieldByName(QStringLiteral("NOME_BANCO")).AsString());
    Label_Agencia->SetCaption(q.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString() + QStringLiteral(" - ") +
                              q.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString());
    return true;
}

// Loads the description and default species of the typed history and locks the species unless the
// history allows changing it. An unknown code blanks the species and locks it, and B_OKClick
// refuses a blank species.
void TF_Recebimento_Titulo_Banco::Edit_HistoricoExit(ui::TObject*) {
    const QString codigo = Edit_Historico->Text().trimmed();
    if (codigo.isEmpty()) {
        // With no history there is nothing to derive a species from, so the species field and its
        // button keep their present state.
        Label_Historico->SetCaption(QStringLiteral("-"));
        if (!mostrando_) falta(Edit_Historico, QStringLiteral("Histórico Inexistente !"));
        return;
    }
    // The code is compared as text, so typed letters simply find no row instead of failing on a
    // number conversion.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT descricao, codigo_especie_movimento, permite_alterar_especie FROM ORBEX_FIN.HISTORICO_BANCARIO"
                            " WHERE CAST(codigo_historico_bancario AS VARCHAR) = :CODIGO")};
    q.ParamByName(QStringLiteral("CODIGO")).SetAsString(codigo);
    q.Open();
    const bool existe = !q.IsEmpty();
    const bool alteraEspecie = existe && q.FieldByName(QStringLiteral("permite_alterar_especie")).AsInteger() != 0;
    Label_Historico->SetCaption(existe ? q.FieldByName(QStringLiteral("descricao")).AsString() : QString());
    Edit_Especie->SetText(existe ? q.FieldByName(QStringLiteral("codigo_especie_movimento")).AsString() : QString());
    Edit_Especie->SetReadOnly(!alteraEspecie);
    Edit_Especie->SetColor(alteraEspecie ? ui::clWindow : ui::clBtnFace);
    b_especie->SetEnabled(alteraEspecie);
}

// Checks that no movement has the same document, species and account. It depends on seq_conta, so
// the account must have been resolved first; B_OKClick calls the two checks in that order.
bool TF_Recebimento_Titulo_Banco::Edit_DocumentoExit(ui::TObject*) {
    // Without generated numbers repeats are accepted, which lets many movements carry the default
    // dash.
    if (gera_doc_sequencial_bancario != 1) return true;
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT COUNT(*) FROM ORBEX_FIN.MOVIMENTO_BANCARIO WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA"),
        QStringLiteral("   AND TRIM(DOCUMENTO) = TRIM(:DOCUMENTO) AND TRIM(CODIGO_ESPECIE_MOVIMENTO) = TRIM(:ESPECIE)"),
    };
    q.ParamByName(QStringLiteral("CONTA")).SetAsFloat(seq_conta);
    q.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Edit_Documento->Text().trimmed());
    q.ParamByName(QStringLiteral("ESPECIE")).SetAsString(Edit_Especie->Text().trimmed());
    q.Open();
    if (q.Fields(0).AsInteger() > 0) {
        falta(Edit_Documento, QStringLiteral("ATENÇÃO: Já existe este nº de documento para esta espécie e conta bancária !"));
        return false;
    }
    return true;
}

// The shared search form keeps its settings between uses, so the query, result column and search
// mode are all set again before each opening.
void TF_Recebimento_Titulo_Banco::b_contaClick(ui::TObject* Sender) {
    if (F_PesquisaGlobal == nullptr) return;
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT C.NUMERO_CONTA \"Conta\", C.NOME \"Nome\", A.CODIGO_AGENCIA \"Agência\""),
        QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE C JOIN ORBEX_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA"),
        QStringLiteral(" WHERE UPPER(C.NOME) LIKE UPPER(:WordSearch)") + contasPermitidas(),
        QStringLiteral(" ORDER BY 2"),
    };
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("TIPO")).SetAsString(tipoBaixa());
    if (utiliza_empresa_local == 1) F_PesquisaGlobal->Query.ParamByName(QStringLiteral("LOCAL")).SetValue(F_Recebimento_Titulo->EmpresaLocal());
    // Result columns count from 1: this returns the account number, and the history search asks
    // for column 2, its code.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant conta = F_PesquisaGlobal->Open();
    // A null result means nothing was chosen, and the field stays as it was.
    if (conta.isNull()) return;
    Edit_Conta->SetText(conta.toString());
    // Filling the text alone would leave seq_conta on the former account, so the same check as for
    // a typed number runs now.
    Edit_ContaExit(Sender);
}

void TF_Recebimento_Titulo_Banco::b_historicoClick(ui::TObject* Sender) {
    if (F_PesquisaGlobal == nullptr) return;
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT DESCRICAO \"Descrição\", CODIGO_HISTORICO_BANCARIO \"Código\" FROM ORBEX_FIN.HISTORICO_BANCARIO"),
        QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE UPPER(:WordSearch) ORDER BY 1"),
    };
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    Edit_Historico->SetText(codigo.toString());
    Edit_HistoricoExit(Sender);
}

// A short fixed list, so it opens without a search word. Only species of type 'C' are offered.
void TF_Recebimento_Titulo_Banco::b_especieClick(ui::TObject*) {
    if (F_PesquisaGlobal == nullptr) return;
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT CODIGO_ESPECIE_MOVIMENTO \"Espécie\", TIPO \"Tipo\" FROM ORBEX_FIN.ESPECIE_MOVIMENTO WHERE TIPO = 'C' ORDER BY 1"),
    };
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = false;
    const QVariant especie = F_PesquisaGlobal->Open();
    if (!especie.isNull()) Edit_Especie->SetText(especie.toString());
}

// The net amounts of the staged rows, in cents.
qint64 TF_Recebimento_Titulo_Banco::TotalLiquido() const {
    db::Query& w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    qint64 total = 0;
    // A closed work query counts as zero, so the total can be refreshed before any title is
    // staged.
    if (!w.Active()) return total;
    // The walk moves the dataset's current row, which the grid follows: controls are switched off
    // meanwhile and the bookmark brings the user's row back.
    const db::ControlesDesligados grade(w);
    const db::Bookmark atual = w.GetBookmark();
    // Adding whole cents avoids the drift of summing fractions in floating point: 10.10 and 20.20
    // become 1010 + 2020 = 3030, shown as 30.30.
    for (w.First(); !w.Eof(); w.Next()) total += Centavos(w.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat());
    if (w.BookmarkValid(atual)) w.GotoBookmark(atual);
    return total;
}

void TF_Recebimento_Titulo_Banco::AtualizaTotal() {
    Label_Total->SetCaption(db::FormatFloat(QStringLiteral("#,###,###,##0.00"), CentavosValor(TotalLiquido())));
}

void TF_Recebimento_Titulo_Banco::b_modificaClick(ui::TObject*) {
    db::Query& w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty()) return;
    // The detail dialog works on the current row of the shared dataset, so the total is recounted
    // afterwards from all rows.
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(w);
    AtualizaTotal();
}

void TF_Recebimento_Titulo_Banco::b_excluiClick(ui::TObject*) {
    db::Query& w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    if (!w.Active() || w.IsEmpty()) return;
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(w);
    AtualizaTotal();
}

// Validates, then writes the movement, marks the work rows, copies them into receipts and commits.
// Any false check returns before the transaction is touched, leaving the dialog open for
// correction.
void TF_Recebimento_Titulo_Banco::B_OKClick(ui::TObject* Sender) {
    // Repeated here because the field may never have been left since FormShow filled it, and
    // seq_conta would then not belong to the number shown.
    if (!Edit_ContaExit(Sender)) return;
    if (!Edit_DocumentoExit(Sender)) return;
    for (ui::TControl* campo : std::initializer_list<ui::TControl*>{Edit_Conta, Edit_Especie, Data, Edit_Historico}) {
        // The date is the one control in the list that isn't a TEdit, so it needs its own
        // emptiness test and must not reach the cast.
        const bool vazio = campo == Data ? Data->IsEmpty() : static_cast<ui::TEdit*>(campo)->Text().trimmed().isEmpty();
        if (vazio) {
            ui::MessageDlg(QStringLiteral("Falta Dados !"), ui::MsgDlgType::Error, ui::mbOK);
            return;
        }
    }
    const qint64 total = TotalLiquido();

    // The movement and its receipts are one unit of work: a failure of any receipt
    // leaves neither the movement nor the receipts written before it.
    db::Database& base = db::Data_Base();
    // A transaction that is already open is joined, not nested, so its earlier work is committed
    // or rolled back together with the settlement.
    if (!base.InTransaction()) base.StartTransaction();
    db::Query& m = F_Recebimento_Titulo->Q_Movimento;
    try {
        // With generated numbers the value drawn in FormShow is reused, so no second one is taken;
        // otherwise the key is drawn only now.
        const double chave = gera_doc_sequencial_bancario == 1 ? seq_movimento_bancario
                                                                : ProximaSequencia(QStringLiteral("orbex_fin.sq_movimento_bancario"));
        m.Insert();
        m.FieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).SetAsFloat(chave);
        m.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).SetAsFloat(seq_conta);
        m.FieldByName(QStringLiteral("DATA")).SetAsDate(Data->Date());
        m.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetAsInteger(Edit_Historico->Text().trimmed().toLongLong());
        m.FieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).SetAsString(Edit_Especie->Text().trimmed());
        m.FieldByName(QStringLiteral("DOCUMENTO")).SetAsString(Edit_Documento->Text());
        m.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("R"));
        // The movement carries the net sum of the titles: two rows with net amounts of 105.00 and
        // 50.00 give one movement of 155.00.
        m.FieldByName(QStringLiteral("VALOR")).SetAsFloat(CentavosValor(total));
        m.Post();
        // Post only stores the row in the dataset's update cache; ApplyUpdates sends it to the
        // database, ahead of the receipts that carry its key.
        m.ApplyUpdates();

        db::Query marca(base);
        // No WHERE is needed because the table holds just this session's staged rows, and all of
        // them are settled by this movement. The time is cut from the date.
        marca.SQL = {QStringLiteral("UPDATE ORBEX_FIN.WORK_RECEBIMENTO SET SEQUENCIAL_MOVIMENTO_BANCARIO = :MOVIMENTO, DATA = TRUNC(CAST(:DATA AS TIMESTAMP))")};
        marca.ParamByName(QStringLiteral("MOVIMENTO")).SetAsFloat(chave);
        marca.ParamByName(QStringLiteral("DATA")).SetAsDate(Data->Date());
        marca.ExecSQL();
        // One receipt per work row; an empty account is written as 0.
        db::Query recebe(base);
        // Copies from the table, while the movement's total came from the dataset, so the two
        // agree only if edits to staged rows have been written to the table. VALOR repeats the
        // gross amount; the net one has its own column.
        recebe.SQL = {
            QStringLiteral("INSERT INTO ORBEX_FIN.RECEBIMENTO_TITULO (SEQUENCIAL_MOVIMENTO_BANCARIO, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1,"),
            QStringLiteral("  CODIGO_TIPO_BAIXA, VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2,"),
            QStringLiteral("  CONTA_DESCONTO1, CONTA_DESCONTO2, SEQUENCIAL_CONTA_CORRENTE, DOCUMENTO, VALOR)"),
            QStringLiteral("SELECT W.SEQUENCIAL_MOVIMENTO_BANCARIO, W.SEQUENCIAL_TITULO_RECEBER, NVL(W.CONTA_ACRESCIMO1, 0), W.CODIGO_TIPO_BAIXA,"),
            QStringLiteral("       NVL(W.VALOR_BRUTO, 0), NVL(W.VALOR_LIQUIDO, 0), NVL(W.ACRESCIMO1, 0), NVL(W.ACRESCIMO2, 0), NVL(W.DESCONTO1, 0),"),
            QStringLiteral("       NVL(W.DESCONTO2, 0), W.DATA, NVL(W.CONTA_ACRESCIMO2, 0), NVL(W.CONTA_DESCONTO1, 0), NVL(W.CONTA_DESCONTO2, 0),"),
            QStringLiteral("       CAST(:CONTA AS NUMERIC), CAST(:DOCUMENTO AS VARCHAR), NVL(W.VALOR_BRUTO, 0)"),
            QStringLiteral("  FROM ORBEX_FIN.WORK_RECEBIMENTO W ORDER BY W.SEQUENCIAL_TITULO_RECEBER"),
        };
        recebe.ParamByName(QStringLiteral("CONTA")).SetAsFloat(seq_conta);
        recebe.ParamByName(QStringLiteral("DOCUMENTO")).SetAsString(Edit_Documento->Text());
        recebe.ExecSQL();
        base.Commit();
        // The cached row is marked as saved only after the database commit, so a failed commit
        // still finds it pending and the handler below can drop it.
        m.CommitUpdates();
    } catch (...) {
        // Drops the movement row from the cache, so a new attempt doesn't send it again beside its
        // own.
        m.CancelUpdates();
        if (base.InTransaction()) base.Rollback();
        // Passing the error on also skips the two calls below, so the dialog isn't accepted after
        // a failure.
        throw;
    }
    // Done after the commit, so the main screen's reopened queries read the settled state.
    F_Recebimento_Titulo->Reativa_Sql(Sender);
    TFilter::B_OKClick(Sender);
}

// Discards the dataset's changes first and then the transaction, which undoes uncommitted work on
// the staged rows as well.
void TF_Recebimento_Titulo_Banco::B_CancelaClick(ui::TObject* Sender) {
    TFilter::B_CancelaClick(Sender);
    db::Query& w = F_Recebimento_Titulo->Q_Recebimento_Titulo;
    // A closed dataset isn't in Browse state either, so Active is tested too; only an edit or
    // insert in progress is cancelled.
    if (w.State() != db::DataSetState::Browse && w.Active()) w.Cancel();
    w.CancelUpdates();
    if (db::Data_Base().InTransaction()) db::Data_Base().Rollback();
}
