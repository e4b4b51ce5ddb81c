/*
 * Settles the staged titles with cheques. The dialog holds no rows of its own: both grids show
 * datasets of the write-off screen, and changes go through two detail forms it creates, one for
 * titles and one for cheques. Handlers open a transaction when none is active. OK compares the two
 * totals and, for a new receipt, inserts one receipt per title and links it to the cheques before
 * committing; Cancel rolls back, then empties both datasets and applies the cheque deletions. The
 * write-off screen must exist for the dialog's whole life.
 */
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/RecebimentoTituloRegras.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"

TF_Recebimento_Titulo_Cheque* F_Recebimento_Titulo_Cheque = nullptr;

// The mode is set before ShowModal because FormShow reads it to decide which buttons are open. "N"
// is a new receipt, the mode in which titles can be removed and cheques added or removed.
void AbreDialogoRecebimentoCheque(TF_Recebimento_Titulo& tela) {
    auto* dialogo = ui::Create<TF_Recebimento_Titulo_Cheque>(&tela);
    dialogo->operacao_cheque = QStringLiteral("N");
    forms::ExecutaEDepois([dialogo] { dialogo->ShowModal(); }, [dialogo] { dialogo->Free(); });
}

namespace {

const QString kContaInvalida = QStringLiteral("Número de Conta Corrente Inválido !");

// Dereferences the global without a test, so it may be called only while the write-off screen
// exists.
TF_Recebimento_Titulo& chTela() { return *F_Recebimento_Titulo; }

// Can be called at the start of any handler: it joins a transaction that is already open, so
// successive changes stay together until one commit or rollback.
void chAbreTransacao() {
    if (!db::Data_Base().InTransaction()) db::Data_Base().StartTransaction();
}

// The accounts a write-off type may receive cheques into: active, allowed for the
// type and, when the plant works by local company, of the local company or of the
// head office it is a branch of.
QStringList chContasPermitidas(const QString& condicao) {
    // Everything after the select list, shared by the check of a typed account and by the search,
    // so both admit the same accounts. The caller supplies the first condition and binds its
    // parameter; chParametrosConta binds the other three. With UTILIZA_EMPRESA_LOCAL null or 0 the
    // last condition is true for every company; with 1 the account must pass PERTENCE_EMPRESA.
    return {
        QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE CC"),
        QStringLiteral("  JOIN ORBEX_FIN.AGENCIA A ON A.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO"),
        QStringLiteral(" WHERE ") + condicao,
        QStringLiteral("   AND CC.ATIVA = 'S'"),
        QStringLiteral("   AND ORBEX_FIN.PKG_TIPO_BAIXA__PERMISSAO_CONTA_CORRENTE(:TIPO_BAIXA, CC.SEQUENCIAL_CONTA_CORRENTE) = 1"),
        QStringLiteral("   AND (COALESCE(:UTILIZA_EMPRESA_LOCAL, 0) <> 1 OR ORBEX_FIN.PERTENCE_EMPRESA(CC.CODIGO_EMPRESA, :LOCAL))"),
    };
}

// Binds the parameters chContasPermitidas leaves in the text, and must run after the SQL is set
// and before the query is opened.
void chParametrosConta(db::Query& q) {
    q.ParamByName(QStringLiteral("TIPO_BAIXA")).SetAsString(chTela().Edit3->Text().trimmed());
    q.ParamByName(QStringLiteral("UTILIZA_EMPRESA_LOCAL")).SetValue(BuscaConfiguracao(QStringLiteral("UTILIZA_EMPRESA_LOCAL")));
    q.ParamByName(QStringLiteral("LOCAL")).SetValue(chTela().EmpresaLocal());
}

QString chValor(double valor) { return db::FormatFloat(QStringLiteral(",0.00"), valor); }

}  // namespace

TF_Recebimento_Titulo_Cheque::TF_Recebimento_Titulo_Cheque(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Recebimento_Titulo_Cheque")), Q_Total(db::Data_Base()), Q_Sequence(db::Data_Base()) {
    F_Recebimento_Titulo_Cheque = this;
    SetCaption(QStringLiteral("Detalhes Recebimento"));
    // Takes the buttons off the title bar, which leads the user out through OK or Cancel, the
    // handlers that end the transaction.
    SetBorderIcons(0);
    SetClientSize(640, 470);
    QWidget* p = this;
    TF_Recebimento_Titulo& tela = chTela();

    Q_Total.Name = QStringLiteral("Q_Total");
    // The sum is made by the database, so the query has to be closed and opened again after a
    // title changes for the label to follow.
    Q_Total.SQL = {QStringLiteral("SELECT /*PRG# 8002*/ SUM(VALOR_LIQUIDO) TOTAL FROM ORBEX_FIN.WORK_RECEBIMENTO")};
    Q_Sequence.Name = QStringLiteral("Q_Sequence");
    // The id is drawn before the insert because the same value is needed in the link rows.
    Q_Sequence.SQL = {QStringLiteral("SELECT nextval('orbex_fin.sq_recebimento_titulo_cheque') sequence")};

    Label1 = forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Conta"), 12, 48);
    Edit3 = new ui::TEdit(p, QStringLiteral("Edit3"));
    Edit3->SetBounds(12, 64, 110, 21);
    Edit3->SetMaxLength(20);
    b_conta = forms::CriaBotaoPesquisa(p, QStringLiteral("b_conta"), 124, 63);
    // A fixed width keeps long bank names from resizing the label and gives the two totals an edge
    // to align to on the right.
    auto texto = [p](const QString& nome, int left, int top, int width) {
        ui::TLabel* l = forms::CriaRotulo(p, nome, {}, left, top);
        l->SetAutoSize(false);
        l->SetWidth(width);
        return l;
    };
    L_NomeConta = texto(QStringLiteral("L_NomeConta"), 156, 52, 470);
    L_Banco = texto(QStringLiteral("L_Banco"), 156, 68, 470);
    L_Agencia = texto(QStringLiteral("L_Agencia"), 156, 84, 470);

    DBGrid1 = new ui::TDBGrid(p, QStringLiteral("DBGrid1"));
    DBGrid1->SetBounds(12, 108, 530, 130);
    // The grid shares its cursor with the write-off screen's dataset: the row selected here is the
    // row the detail form edits or deletes.
    DBGrid1->SetDataSource(&tela.DS_Recebimento_Titulo);
    DBGrid1->SetReadOnly(true);
    const std::pair<const char*, const char*> colunasTitulo[] = {{"CODIGO_ESPECIE", "Espécie"}, {"NUMERO_TITULO", "Título"},
                                                                 {"VALOR_BRUTO", "Valor"},      {"ACRESCIMOS", "Acréscimos"},
                                                                 {"DESCONTOS", "Descontos"},    {"VALOR_LIQUIDO", "Líquido"}};
    for (const auto& [campo, titulo] : colunasTitulo) DBGrid1->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), 80);
    b_modifica = new ui::TButton(p, QStringLiteral("b_modifica"));
    b_modifica->SetBounds(552, 108, 76, 25);
    b_modifica->SetCaption(QStringLiteral("Modifica"));
    b_exclui = new ui::TButton(p, QStringLiteral("b_exclui"));
    b_exclui->SetBounds(552, 138, 76, 25);
    b_exclui->SetCaption(QStringLiteral("Exclui"));
    Label2 = forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Total"), 380, 244);
    L_Total = texto(QStringLiteral("L_Total"), 420, 244, 122);
    L_Total->SetAlignment(ui::taRightJustify);

    Label3 = forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("Cheques"), 12, 266);
    DBGrid2 = new ui::TDBGrid(p, QStringLiteral("DBGrid2"));
    DBGrid2->SetBounds(12, 282, 530, 140);
    DBGrid2->SetDataSource(&tela.DS_Cheque_Pre);
    DBGrid2->SetReadOnly(true);
    const std::pair<const char*, const char*> colunasCheque[] = {{"CODIGO_BANCO", "Banco"},   {"CODIGO_AGENCIA", "Agência"},
                                                                 {"NUMERO_CONTA", "Conta"},   {"NUMERO_CHEQUE", "Cheque"},
                                                                 {"CLIENTE", "Sacado"},       {"VALOR", "Valor"}};
    // The string_view makes the comparison one of text and not of pointers. The widths add up to
    // 150 + 5 * 70 = 500, inside the grid's 530.
    for (const auto& [campo, titulo] : colunasCheque)
        DBGrid2->AddColumn(QString::fromLatin1(campo), QString::fromUtf8(titulo), campo == std::string_view("CLIENTE") ? 150 : 70);
    auto botao = [p](const QString& nome, const QString& caption, int top) {
        auto* b = new ui::TSpeedButton(p, nome);
        b->SetBounds(552, top, 76, 25);
        b->SetCaption(caption);
        return b;
    };
    SpeedButton1 = botao(QStringLiteral("SpeedButton1"), QStringLiteral("Adiciona"), 282);
    SpeedButton2 = botao(QStringLiteral("SpeedButton2"), QStringLiteral("Modifica"), 312);
    SpeedButton3 = botao(QStringLiteral("SpeedButton3"), QStringLiteral("Exclui"), 342);
    Label4 = forms::CriaRotulo(p, QStringLiteral("Label4"), QStringLiteral("Total Cheques"), 340, 428);
    L_TotalCheque = texto(QStringLiteral("L_TotalCheque"), 420, 428, 122);
    L_TotalCheque->SetAlignment(ui::taRightJustify);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Modifica1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Modifica1"), QStringLiteral("Modifica"), ui::ShortCut(ui::VK_RETURN, 0),
                                    [this](ui::TObject* s) { b_modificaClick(s); });
    // A shortcut does not pass through the button, so the handler tests the button's state itself.
    // The Modifica items need no such test because FormShow leaves their buttons alone.
    Exclui1 = forms::CriaItemMenu(PopupMenu1, QStringLiteral("Exclui1"), QStringLiteral("Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl),
                                  [this](ui::TObject* s) {
                                      if (b_exclui->Enabled()) b_excluiClick(s);
                                  });
    DBGrid1->SetPopupMenu(PopupMenu1);
    PopupMenu2 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu2"));
    Adiciona2 = forms::CriaItemMenu(PopupMenu2, QStringLiteral("Adiciona2"), QStringLiteral("Adiciona"), ui::ShortCut(ui::VK_INSERT, 0),
                                    [this](ui::TObject* s) {
                                        if (SpeedButton1->Enabled()) SpeedButton1Click(s);
                                    });
    Modifica2 = forms::CriaItemMenu(PopupMenu2, QStringLiteral("Modifica2"), QStringLiteral("Modifica"), ui::ShortCut(ui::VK_RETURN, 0),
                                    [this](ui::TObject* s) { SpeedButton2Click(s); });
    Exclui2 = forms::CriaItemMenu(PopupMenu2, QStringLiteral("Exclui2"), QStringLiteral("Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl),
                                  [this](ui::TObject* s) {
                                      if (SpeedButton3->Enabled()) SpeedButton3Click(s);
                                  });
    DBGrid2->SetPopupMenu(PopupMenu2);

    // The receipt's editors live as long as the dialog.
    new TF_Recebimento_Titulo_Banco_Detalhe(this);
    // The handlers reach the editors through their global pointers, so both must be created before
    // the dialog is used; no pointer is kept here.
    new TF_Recebimento_Titulo_Cheque_Detalhe(this);
    // Lends the account edit to the write-off screen; the destructor takes it back.
    tela.ContaDialogoCheque = Edit3;

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    Edit3->OnExit = [this](ui::TObject* s) { Edit3Exit(s); };
    Edit3->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { Edit3KeyDown(s, k, sh); };
    b_conta->OnClick = [this](ui::TObject* s) { b_contaClick(s); };
    b_modifica->OnClick = [this](ui::TObject* s) { b_modificaClick(s); };
    b_exclui->OnClick = [this](ui::TObject* s) { b_excluiClick(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { b_modificaClick(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    DBGrid2->OnDblClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
}

TF_Recebimento_Titulo_Cheque::~TF_Recebimento_Titulo_Cheque() {
    // The write-off screen may already be gone, and another dialog may have registered its own
    // edit, so the pointer is cleared only if it is still this one. Left in place, it would point
    // at a destroyed control.
    if (F_Recebimento_Titulo != nullptr && F_Recebimento_Titulo->ContaDialogoCheque == Edit3) F_Recebimento_Titulo->ContaDialogoCheque = nullptr;
    if (F_Recebimento_Titulo_Cheque == this) F_Recebimento_Titulo_Cheque = nullptr;
}

void TF_Recebimento_Titulo_Cheque::FormShow(ui::TObject*) {
    const bool novo = operacao_cheque == QLatin1String("N");
    // Outside a new receipt, cheques cannot be added and neither titles nor cheques removed;
    // changing existing rows stays possible.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{SpeedButton1, b_exclui, SpeedButton3}) c->SetEnabled(novo);
    // Opened as the dialog appears, so that what is changed from here on can be rolled back by
    // Cancel.
    chAbreTransacao();
    Q_Total.Close();
    Q_Total.Open();
    L_Total->SetCaption(chValor(Q_Total.FieldByName(QStringLiteral("TOTAL")).AsFloat()));
    Valor_Total_Cheque();

    db::Query tipo(db::Data_Base());
    // The LEFT JOIN keeps the type's row when it names no account: the account comes back null and
    // the permission to change it can still be read.
    tipo.SQL = {QStringLiteral("SELECT /*PRG# 8002*/ CC.NUMERO_CONTA, T.PERMITE_ALTERAR_CONTA"),
                QStringLiteral("  FROM ORBEX_FIN.TIPO_BAIXA T"),
                QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE"),
                QStringLiteral(" WHERE T.CODIGO_TIPO_BAIXA = :CODIGO_TIPO_BAIXA")};
    tipo.ParamByName(QStringLiteral("CODIGO_TIPO_BAIXA")).SetAsString(chTela().Edit3->Text().trimmed());
    tipo.Open();
    Edit3->SetText(tipo.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    // Calls the check directly and not Edit3Exit, whose message and abort would interrupt the
    // opening of the dialog.
    const bool contaValida = VerificaConta(false);
    const bool alteraConta = tipo.IsEmpty() || tipo.FieldByName(QStringLiteral("PERMITE_ALTERAR_CONTA")).AsInteger() != 0;
    // An account the type names but the check refuses is left for the user to change.
    const bool editavel = alteraConta || !contaValida;
    // A type that forbids changes but names an inactive account gives alteraConta false and
    // contaValida false, so the edit opens. With a valid account the same type leaves it read-only
    // and the search button disabled, which also turns off F3.
    Edit3->SetReadOnly(!editavel);
    Edit3->SetColor(editavel ? ui::clWindow : ui::clBtnFace);
    b_conta->SetEnabled(editavel);
    if (!contaValida && Edit3->CanFocus()) Edit3->SetFocus();
}

// Looks up the typed number under the shared account rules and fills the three labels, or clears
// them so that a refused number does not keep the previous account's name. It shows no message
// itself; Edit3Exit does that.
bool TF_Recebimento_Titulo_Cheque::VerificaConta(bool mensagem) {
    db::Query conta(db::Data_Base());
    conta.SQL = QStringList{QStringLiteral("SELECT /*PRG# 8002*/ CC.NOME, B.CODIGO_BANCO, A.CODIGO_AGENCIA, B.NOME NOME_BANCO, A.NOME NOME_AGENCIA")} +
                chContasPermitidas(QStringLiteral("CC.NUMERO_CONTA = :NUMERO_CONTA"));
    conta.ParamByName(QStringLiteral("NUMERO_CONTA")).SetAsString(Edit3->Text().trimmed());
    chParametrosConta(conta);
    conta.Open();
    if (conta.IsEmpty()) {
        L_NomeConta->SetCaption({});
        L_Banco->SetCaption({});
        L_Agencia->SetCaption({});
        return false;
    }
    (void)mensagem;
    L_NomeConta->SetCaption(conta.FieldByName(QStringLiteral("NOME")).AsString());
    L_Banco->SetCaption(conta.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString() + QStringLiteral(" - ") +
                        conta.FieldByName(QStringLiteral("NOME_BANCO")).AsString());
    L_Agencia->SetCaption(conta.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString() + QStringLiteral(" - ") +
                          conta.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString());
    return true;
}

// A refused account gets the message and the focus back, then the abort stops whatever was
// running, including b_contaClick when it calls this. Empty text is looked up like any other.
void TF_Recebimento_Titulo_Cheque::Edit3Exit(ui::TObject*) {
    if (VerificaConta(true)) return;
    ui::MessageDlg(kContaInvalida, ui::MsgDlgType::Error, ui::mbOK);
    if (Edit3->CanFocus()) Edit3->SetFocus();
    db::Abort();
}

void TF_Recebimento_Titulo_Cheque::Edit3KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    // The button is disabled when the type fixes the account, and F3 has to respect that.
    if (Key == ui::VK_F3 && b_conta->Enabled()) b_contaClick(Sender);
}

void TF_Recebimento_Titulo_Cheque::b_contaClick(ui::TObject* Sender) {
    db::Query& pesquisa = F_PesquisaGlobal->Query;
    pesquisa.Close();
    pesquisa.SQL = QStringList{QStringLiteral("SELECT /*PRG# 8002*/ CC.NUMERO_CONTA \"Conta\", CC.NOME \"Nome\", A.CODIGO_AGENCIA \"Agência\","),
                               QStringLiteral("       B.NOME \"Banco\"")} +
                   chContasPermitidas(QStringLiteral("CC.NOME LIKE :wordsearch"));
    chParametrosConta(pesquisa);
    // Counted from 1: the account number, first in the select list, is what Open returns.
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant numero = F_PesquisaGlobal->Open();
    if (numero.isNull()) return;
    Edit3->SetText(numero.toString());
    // The chosen number takes the same path as a typed one, which also fills the bank and branch
    // labels.
    Edit3Exit(Sender);
}

// Editing a title can change its net amount, so the total is read again. The number of titles
// stays the same, so RegraUmCheque is not needed here.
void TF_Recebimento_Titulo_Cheque::b_modificaClick(ui::TObject*) {
    chAbreTransacao();
    F_Recebimento_Titulo_Banco_Detalhe->AlteraRegistro(chTela().Q_Recebimento_Titulo);
    Q_Total.Close();
    Q_Total.Open();
    L_Total->SetCaption(chValor(Q_Total.FieldByName(QStringLiteral("TOTAL")).AsFloat()));
}

void TF_Recebimento_Titulo_Cheque::b_excluiClick(ui::TObject*) {
    chAbreTransacao();
    F_Recebimento_Titulo_Banco_Detalhe->ExcluiRegistro(chTela().Q_Recebimento_Titulo);
    Q_Total.Close();
    Q_Total.Open();
    L_Total->SetCaption(chValor(Q_Total.FieldByName(QStringLiteral("TOTAL")).AsFloat()));
    // Removing a title can lift the one-cheque limit: going from two titles to one with a cheque
    // entered opens Adiciona again.
    RegraUmCheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton1Click(ui::TObject*) {
    chAbreTransacao();
    // This is the action on the current cheque; operacao_cheque is the mode of the whole dialog,
    // and the two can differ, as when a cheque is altered within a new receipt.
    operacao = QStringLiteral("N");
    db::Query& cheques = chTela().Q_Cheque_Pre;
    // Read before NovoRegistro, while the dataset still shows whether this is the first cheque;
    // afterwards the new row would make it non-empty.
    F_Recebimento_Titulo_Cheque_Detalhe->mostra_valor = cheques.IsEmpty();
    F_Recebimento_Titulo_Cheque_Detalhe->NovoRegistro(cheques);
    RegraUmCheque();
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton2Click(ui::TObject*) {
    chAbreTransacao();
    operacao = QStringLiteral("A");
    // The cheque editor has its own button for a further record, so it is opened or closed by the
    // same rule as Adiciona in FormShow.
    F_Recebimento_Titulo_Cheque_Detalhe->B_Novo->SetEnabled(operacao_cheque == QLatin1String("N"));
    F_Recebimento_Titulo_Cheque_Detalhe->AlteraRegistro(chTela().Q_Cheque_Pre);
    Valor_Total_Cheque();
}

void TF_Recebimento_Titulo_Cheque::SpeedButton3Click(ui::TObject*) {
    chAbreTransacao();
    F_Recebimento_Titulo_Cheque_Detalhe->ExcluiRegistro(chTela().Q_Cheque_Pre);
    // Deleting the last cheque lets one be added again when several titles are staged, so the rule
    // is applied once more before the total.
    RegraUmCheque();
    Valor_Total_Cheque();
}

// One title may be paid by several cheques, or several titles by one cheque. With 1 title and 3
// cheques Adiciona stays open; with 2 titles and no cheque it is open, and after the first cheque
// it closes. Outside mode "N" it stays closed whatever the counts.
void TF_Recebimento_Titulo_Cheque::RegraUmCheque() {
    const bool umChequeSo = chTela().Q_Recebimento_Titulo.RecordCount() > 1 && !chTela().Q_Cheque_Pre.IsEmpty();
    SpeedButton1->SetEnabled(!umChequeSo && operacao_cheque == QLatin1String("N"));
}

// Summed in cents over the rows of the dataset, unlike the titles' total, which comes from a
// query; no reopening is needed.
void TF_Recebimento_Titulo_Cheque::Valor_Total_Cheque() {
    L_TotalCheque->SetCaption(chValor(CentavosValor(SomaCentavos(chTela().Q_Cheque_Pre, QStringLiteral("VALOR")))));
}

void TF_Recebimento_Titulo_Cheque::B_OKClick(ui::TObject*) {
    TF_Recebimento_Titulo& tela = chTela();
    db::Query& trabalho = tela.Q_Recebimento_Titulo;
    db::Query& cheques = tela.Q_Cheque_Pre;
    double recebido = 0;
    double emCheques = 0;
    // Both loops leave their dataset past its last row, which is why the loops further down start
    // again with First().
    for (trabalho.First(); !trabalho.Eof(); trabalho.Next()) recebido += trabalho.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
    for (cheques.First(); !cheques.Eof(); cheques.Next()) emCheques += cheques.FieldByName(QStringLiteral("VALOR")).AsFloat();
    // The sums are doubles, and equal amounts can differ in the last bits: 0.10 + 0.20 is not
    // exactly 0.30. TotaisIguais decides, not ==.
    if (!receivables::TotaisIguais(recebido, emCheques)) {
        ui::MessageDlg(QStringLiteral("Valores do(s) Recebimento(s) e do(s) Cheque(s) não podem ser diferentes !\rProcessamento Cancelado."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        // Stops before the first insert, so a difference leaves the receipt tables untouched and
        // the dialog open for correction.
        db::Abort();
    }
    // In other modes no receipt or link is inserted; the changes already made to the rows are just
    // committed below.
    if (operacao_cheque == QLatin1String("N")) {
        // Every receipt and its links, or none of them: one transaction, rolled back by
        // the guard when an insert fails.
        chAbreTransacao();
        db::Transaction transacao(db::Data_Base());
        db::Query recebimento(db::Data_Base());
        recebimento.SQL = {
            QStringLiteral("INSERT /*PRG# 8002*/ INTO ORBEX_FIN.RECEBIMENTO_TITULO_CHEQUE"),
            QStringLiteral("  (ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_TITULO_RECEBER, CONTA_ACRESCIMO1, CODIGO_TIPO_BAIXA, VALOR_BRUTO,"),
            QStringLiteral("   VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2)"),
            QStringLiteral("VALUES (:ID_RECEBIMENTO_TITULO_CHEQUE, :SEQUENCIAL_TITULO_RECEBER, :CONTA_ACRESCIMO1, :CODIGO_TIPO_BAIXA,"),
            QStringLiteral("   :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA_ACRESCIMO2,"),
            QStringLiteral("   :CONTA_DESCONTO1, :CONTA_DESCONTO2)"),
        };
        db::Query link(db::Data_Base());
        link.SQL = {QStringLiteral("INSERT /*PRG# 8002*/ INTO ORBEX_FIN.LINK_RECEBIMENTO_CHEQUE"),
                    QStringLiteral("  (ID_LINK_RECEBIMENTO_CHEQUE, ID_RECEBIMENTO_TITULO_CHEQUE, SEQUENCIAL_CHEQUE_PRE)"),
                    QStringLiteral("VALUES (nextval('orbex_fin.sq_link_recebimento_cheque'), :ID_RECEBIMENTO_TITULO_CHEQUE, :SEQUENCIAL_CHEQUE_PRE)")};
        // One receipt per title and one link per title and cheque: 1 title with 3 cheques gives 1
        // receipt and 3 links, 3 titles with 1 cheque give 3 receipts and 3 links.
        for (trabalho.First(); !trabalho.Eof(); trabalho.Next()) {
            // Without closing and opening again the query would keep its first value, and the
            // second title would reuse the id.
            Q_Sequence.Close();
            Q_Sequence.Open();
            const QVariant id = Q_Sequence.FieldByName(QStringLiteral("sequence")).Value();
            recebimento.ParamByName(QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE")).SetValue(id);
            // Parameters and fields share their names, so one list copies them. A column added to
            // the INSERT has to be added here too, or its parameter is not filled.
            for (const char* coluna : {"SEQUENCIAL_TITULO_RECEBER", "CONTA_ACRESCIMO1", "CODIGO_TIPO_BAIXA", "VALOR_BRUTO", "VALOR_LIQUIDO",
                                       "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1",
                                       "CONTA_DESCONTO2"})
                recebimento.ParamByName(QString::fromLatin1(coluna)).SetValue(trabalho.FieldByName(QString::fromLatin1(coluna)).Value());
            // Runs before the links, which carry this receipt's id.
            recebimento.ExecSQL();
            // Goes back to the first cheque for each title; after the first title the dataset
            // stands at its end.
            for (cheques.First(); !cheques.Eof(); cheques.Next()) {
                link.ParamByName(QStringLiteral("ID_RECEBIMENTO_TITULO_CHEQUE")).SetValue(id);
                link.ParamByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).SetValue(cheques.FieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).Value());
                link.ExecSQL();
            }
        }
        transacao.Commit();
    }
    // Also serves the modes that skipped the block above. The test is needed because the guard's
    // commit may already have ended the transaction.
    if (db::Data_Base().InTransaction()) db::Data_Base().Commit();
    // Reached only when the commits have succeeded, so the write-off screen is refreshed with
    // stored data and not with work that could still be undone.
    tela.Reativa_Sql(this);
    Close();
}

void TF_Recebimento_Titulo_Cheque::B_CancelaClick(ui::TObject*) {
    Close();
    // Has to come before Cancelar_Operacao, which commits a transaction of its own: with the
    // dialog's transaction still open, that commit could keep the very changes being cancelled.
    if (db::Data_Base().InTransaction()) db::Data_Base().Rollback();
    Cancelar_Operacao();
}

// Empties both datasets after a cancelled receipt. Deleting until IsEmpty needs no cursor
// movement, and the Active test ends the loop at once on a closed dataset. The cheque deletions
// are then sent to the database by ApplyUpdates.
void TF_Recebimento_Titulo_Cheque::Cancelar_Operacao() {
    TF_Recebimento_Titulo& tela = chTela();
    db::Query& trabalho = tela.Q_Recebimento_Titulo;
    db::Query& cheques = tela.Q_Cheque_Pre;
    while (trabalho.Active() && !trabalho.IsEmpty()) trabalho.Delete();
    while (cheques.Active() && !cheques.IsEmpty()) cheques.Delete();
    // The cheques saved during this receipt go again, all of them or none.
    try {
        db::Transaction transacao(db::Data_Base());
        cheques.ApplyUpdates();
        transacao.Commit();
        // Drops the pending changes only once the database has committed. Done earlier, a failed
        // commit would leave CancelUpdates with nothing to restore.
        cheques.CommitUpdates();
    } catch (...) {
        // The guard undoes the database side, and this brings the deleted cheques back in memory
        // so that both agree. The error then goes on to the caller.
        cheques.CancelUpdates();
        throw;
    }
}
