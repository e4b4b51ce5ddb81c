/*
 * Edits one staged write-off row in place, through controls bound to the write-off screen's data
 * source. The Bruto and Líquido radios pick which amount is typed; Atualiza_Valor derives the
 * other through the shared receipt rules when a value edit is left and again before the form saves
 * or exits. FormShow opens or greys the surcharge and discount edits from the company's
 * parameters. Saving checks that a positive surcharge or discount has an account, then goes on to
 * the base form's save or, in goods-return mode, leaves the edited row to the caller.
 */
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/Rotinas.h"
#include "src/receivables/RecebimentoTituloRegras.h"
#include "src/receivables/U_Recebimento_Titulo.h"

TF_Recebimento_Titulo_Banco_Detalhe* F_Recebimento_Titulo_Banco_Detalhe = nullptr;

namespace {

// The accounting accounts of the write-off screen's local company or of the company of
// which it is a branch.
const QString kContaDaEmpresa = QStringLiteral("ORBEX_FIN.PERTENCE_EMPRESA(CODIGO_EMPRESA, CAST(:EMPRESA AS NUMERIC))");

// Without a write-off screen this answers false, so saving and closing then follow the base form's
// path.
bool modoDevolucao() { return F_Recebimento_Titulo != nullptr && F_Recebimento_Titulo->devolucao; }

QVariant empresaLocal() { return F_Recebimento_Titulo != nullptr ? F_Recebimento_Titulo->EmpresaLocal() : QVariant(); }

}  // namespace

TF_Recebimento_Titulo_Banco_Detalhe::TF_Recebimento_Titulo_Banco_Detalhe(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Recebimento_Titulo_Banco_Detalhe")) {
    F_Recebimento_Titulo_Banco_Detalhe = this;
    SetCaption(QStringLiteral("Detalhes Recebimento Título"));
    SetClientSize(560, 460);
    // Taken once, at construction: the write-off screen has to exist before this form for its
    // controls to be bound to a row.
    db::DataSource* linha = F_Recebimento_Titulo != nullptr ? &F_Recebimento_Titulo->DS_Recebimento_Titulo : nullptr;
    auto* corpo = new ui::TPanel(this, QStringLiteral("Panel1"));
    corpo->SetAlign(ui::alClient);
    corpo->SetCaption({});
    QWidget* p = corpo->ClientWidget();
    auto texto = [&](const QString& nome, const QString& campo, int left, int top, int width) {
        ui::TDBText* t = forms::CriaDBTexto(p, nome, campo, left, top, width);
        t->SetDataSource(linha);
        return t;
    };
    auto edit = [&](const QString& nome, const QString& campo, int left, int top, int width) {
        ui::TDBEdit* e = forms::CriaDBEdit(p, nome, campo, left, top, width);
        e->SetDataSource(linha);
        return e;
    };
    forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Título"), 10, 10);
    DBText_Especie = texto(QStringLiteral("DBText_Especie"), QStringLiteral("CODIGO_ESPECIE"), 10, 26, 50);
    DBText_Titulo = texto(QStringLiteral("DBText_Titulo"), QStringLiteral("NUMERO_TITULO"), 64, 26, 120);
    forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Vencimento"), 196, 10);
    DBText_Vencimento = texto(QStringLiteral("DBText_Vencimento"), QStringLiteral("DATA_VENCIMENTO"), 196, 26, 90);
    forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("Valor"), 296, 10);
    DBText_Valor = texto(QStringLiteral("DBText_Valor"), QStringLiteral("VALOR"), 296, 26, 100);
    forms::CriaRotulo(p, QStringLiteral("Label4"), QStringLiteral("Valor em Aberto"), 410, 10);
    DBText_Aberto = texto(QStringLiteral("DBText_Aberto"), QStringLiteral("VALOR_ABERTO"), 410, 26, 110);
    forms::CriaRotulo(p, QStringLiteral("Label5"), QStringLiteral("Data"), 10, 52);
    DBDateEdit1 = new ui::TDBDateEdit(p, QStringLiteral("DBDateEdit1"));
    DBDateEdit1->SetBounds(10, 68, 100, 21);
    DBDateEdit1->SetDataSource(linha);
    DBDateEdit1->SetDataField(QStringLiteral("DATA"));
    // The date starts locked. FormShow tests Enabled() again, so code that unlocks it before the
    // form is shown also gets the first focus put there.
    DBDateEdit1->SetEnabled(false);
    RadioBruto = new ui::TRadioButton(p, QStringLiteral("RadioBruto"));
    RadioBruto->SetBounds(10, 100, 80, 17);
    RadioBruto->SetCaption(QStringLiteral("&Bruto"));
    // Checked before OnClick is assigned further down, so Verifica_Opcao cannot run while the
    // edits it touches are still null.
    RadioBruto->SetChecked(true);
    DBEdit_Bruto = edit(QStringLiteral("DBEdit_Bruto"), QStringLiteral("VALOR_BRUTO"), 10, 120, 110);
    RadioLiquido = new ui::TRadioButton(p, QStringLiteral("RadioLiquido"));
    RadioLiquido->SetBounds(140, 100, 80, 17);
    RadioLiquido->SetCaption(QStringLiteral("&Líquido"));
    DBEdit_Liquido = edit(QStringLiteral("DBEdit_Liquido"), QStringLiteral("VALOR_LIQUIDO"), 140, 120, 110);

    // These parallel arrays fix the index used across the form: 0 and 1 are the surcharges, 2 and
    // 3 the discounts. ContaEdit, ContaBotao, ContaRotulo, the field list in ContaClick, the
    // column order in FormShow's query and the messages in B_GravaClick follow the same order and
    // must change together.
    const char* nomes[] = {"Acréscimo 1", "Acréscimo 2", "Desconto 1", "Desconto 2"};
    const char* valores[] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
    const char* contas[] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    // Addresses of the member pointers, so that the loop can fill the members themselves.
    ui::TDBEdit** editsValor[] = {&DBEdit_Acrescimo1, &DBEdit_Acrescimo2, &DBEdit_Desconto1, &DBEdit_Desconto2};
    ui::TDBEdit** editsConta[] = {&DBEdit11, &DBEdit12, &DBEdit13, &DBEdit14};
    ui::TSpeedButton** botoes[] = {&b_ca1, &b_ca2, &b_cd1, &b_cd2};
    ui::TLabel** rotulos[] = {&Label_ca1, &Label_ca2, &Label_cd1, &Label_cd2};
    const char* nomesBotao[] = {"b_ca1", "b_ca2", "b_cd1", "b_cd2"};
    for (int i = 0; i < 4; ++i) {
        // One block every 44 pixels: the last, i = 3, starts at 288 and its button ends at 304 +
        // 21 = 325, just above the note's label at 334. A fifth block would not fit without moving
        // the note.
        const int top = 156 + i * 44;
        forms::CriaRotulo(p, QStringLiteral("Label_Valor%1").arg(i + 1), QString::fromUtf8(nomes[i]), 10, top);
        *editsValor[i] = edit(QStringLiteral("DBEdit_Valor%1").arg(i + 1), QString::fromLatin1(valores[i]), 10, top + 16, 110);
        forms::CriaRotulo(p, QStringLiteral("Label_Conta%1").arg(i + 1), QStringLiteral("Conta"), 140, top);
        *editsConta[i] = edit(QStringLiteral("DBEdit1%1").arg(i + 1), QString::fromLatin1(contas[i]), 140, top + 16, 90);
        *botoes[i] = new ui::TSpeedButton(p, QString::fromLatin1(nomesBotao[i]));
        (*botoes[i])->SetBounds(232, top + 16, 22, 21);
        (*botoes[i])->SetCaption(QStringLiteral("..."));
        *rotulos[i] = forms::CriaRotulo(p, QStringLiteral("Label_Descricao%1").arg(i + 1), {}, 260, top + 19);
        (*rotulos[i])->SetFontColor(ui::clNavy);
        (*botoes[i])->OnClick = [this, i](ui::TObject*) { ContaClick(i); };
        (*editsConta[i])->OnExit = [this, i](ui::TObject*) { ContaExit(i); };
        (*editsConta[i])->OnKeyDown = [this, i](ui::TObject*, int& Key, ui::TShiftState) {
            // The key reaches the edit whatever the state of the button, so the button's Enabled
            // is tested to keep F3 under the same permission.
            if (Key == ui::VK_F3 && ContaBotao(i)->Enabled()) ContaClick(i);
        };
        (*editsValor[i])->OnExit = [this](ui::TObject* s) { Atualiza_Valor(s); };
    }
    forms::CriaRotulo(p, QStringLiteral("Label_Obs"), QStringLiteral("Observações"), 10, 334);
    DBMemo1 = new ui::TDBMemo(p, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(10, 350, 530, 56);
    DBMemo1->SetDataSource(linha);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(512);

    FirstTabField = DBEdit_Bruto;
    RadioBruto->OnClick = [this](ui::TObject* s) { Verifica_Opcao(s); };
    RadioLiquido->OnClick = [this](ui::TObject* s) { Verifica_Opcao(s); };
    DBEdit_Bruto->OnExit = [this](ui::TObject* s) { Atualiza_Valor(s); };
    DBEdit_Liquido->OnExit = [this](ui::TObject* s) { Atualiza_Valor(s); };
}

TF_Recebimento_Titulo_Banco_Detalhe::~TF_Recebimento_Titulo_Banco_Detalhe() {
    // Cleared only while it still points here; a later instance has already put itself in the
    // global.
    if (F_Recebimento_Titulo_Banco_Detalhe == this) F_Recebimento_Titulo_Banco_Detalhe = nullptr;
}

// The array is rebuilt on each call from the members the constructor filled; the index must be 0
// to 3, as in the two lookups below.
ui::TDBEdit* TF_Recebimento_Titulo_Banco_Detalhe::ContaEdit(int i) const {
    ui::TDBEdit* const e[] = {DBEdit11, DBEdit12, DBEdit13, DBEdit14};
    return e[i];
}
ui::TSpeedButton* TF_Recebimento_Titulo_Banco_Detalhe::ContaBotao(int i) const {
    ui::TSpeedButton* const b[] = {b_ca1, b_ca2, b_cd1, b_cd2};
    return b[i];
}
ui::TLabel* TF_Recebimento_Titulo_Banco_Detalhe::ContaRotulo(int i) const {
    ui::TLabel* const l[] = {Label_ca1, Label_ca2, Label_cd1, Label_cd2};
    return l[i];
}

// Locks the gross and net edits as well as the four surcharge and discount ones. The flag also
// turns off Verifica_Opcao, Atualiza_Valor and the totals in B_GravaClick, so the stored amounts
// stay as they are. No method of this class resets it, so it lasts as long as the form.
void TF_Recebimento_Titulo_Banco_Detalhe::SomenteContas() {
    somenteContas_ = true;
    for (ui::TDBEdit* e : {DBEdit_Bruto, DBEdit_Liquido, DBEdit_Acrescimo1, DBEdit_Acrescimo2, DBEdit_Desconto1, DBEdit_Desconto2}) {
        e->SetReadOnly(true);
        e->SetColor(ui::clBtnFace);
    }
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormShow(ui::TObject* Sender) {
    // The net edit may be picked as FirstTabField just below, and a disabled control cannot take
    // focus. Verifica_Opcao settles afterwards which of the two amounts stays enabled.
    DBEdit_Liquido->SetEnabled(true);
    FirstTabField = DBDateEdit1->Enabled() ? static_cast<ui::TControl*>(DBDateEdit1)
                                           : (RadioBruto->Checked() ? static_cast<ui::TControl*>(DBEdit_Bruto) : DBEdit_Liquido);
    TF_DetailGrid2::FormShow(Sender);
    // Done after the base FormShow so that this setting is the last one: the form works on the one
    // row it was given.
    B_Novo->SetEnabled(false);
    // Starts at "not confirmed", so closing by a route that does not set Tag is not taken for a
    // save.
    Tag = 0;
    Verifica_Opcao(RadioBruto);
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT REC_ACRESCIMO1_PERMITE_CONTA, REC_ACRESCIMO2_PERMITE_CONTA, REC_DESCONTO1_PERMITE_CONTA,"),
        QStringLiteral("       REC_DESCONTO2_PERMITE_CONTA, REC_ACRESCIMO1_PERMITE_VALOR, REC_ACRESCIMO2_PERMITE_VALOR,"),
        QStringLiteral("       REC_DESCONTO1_PERMITE_VALOR, REC_DESCONTO2_PERMITE_VALOR"),
        QStringLiteral("  FROM ORBEX_FIN.PARAMETROS WHERE codigo_empresa = :empresa"),
    };
    q.ParamByName(QStringLiteral("empresa")).SetValue(empresaLocal());
    q.Open();
    ui::TDBEdit* const valoresEdit[] = {DBEdit_Acrescimo1, DBEdit_Acrescimo2, DBEdit_Desconto1, DBEdit_Desconto2};
    for (int i = 0; i < 4; ++i) {
        // The query returns the four account permissions first and the four value permissions
        // after them, in the same order. For i = 2, discount 1, column 2 opens the account and
        // column 6 the value. A company without a parameters row gets all eight edits disabled.
        const bool conta = !q.IsEmpty() && q.Fields(i).AsInteger() == 1;
        const bool valor = !q.IsEmpty() && q.Fields(i + 4).AsInteger() == 1;
        ContaEdit(i)->SetEnabled(conta);
        ContaEdit(i)->SetColor(conta ? ui::clWindow : ui::clBtnFace);
        ContaBotao(i)->SetEnabled(conta);
        valoresEdit[i]->SetEnabled(valor);
        // In accounts-only mode the grey set by SomenteContas is kept, since the edit may be
        // enabled here but stays read-only.
        if (!somenteContas_) valoresEdit[i]->SetColor(valor ? ui::clWindow : ui::clBtnFace);
    }
    // Fills the descriptions of the accounts the row already holds.
    for (int i = 0; i < 4; ++i) ContaExit(i);
}

// The argument is ignored; the radio state decides. Exactly one of the two amounts is left open,
// and the closed one is the one Atualiza_Valor writes.
void TF_Recebimento_Titulo_Banco_Detalhe::Verifica_Opcao(ui::TObject*) {
    if (somenteContas_) return;
    const bool bruto = RadioBruto->Checked();
    DBEdit_Bruto->SetEnabled(bruto);
    DBEdit_Bruto->SetColor(bruto ? ui::clWindow : ui::clBtnFace);
    DBEdit_Liquido->SetEnabled(!bruto);
    DBEdit_Liquido->SetColor(!bruto ? ui::clWindow : ui::clBtnFace);
}

void TF_Recebimento_Titulo_Banco_Detalhe::Atualiza_Valor(ui::TObject*) {
    if (MainTable == nullptr || somenteContas_) return;
    db::Query& w = *MainTable;
    auto valor = [&w](const char* c) { return w.FieldByName(QString::fromLatin1(c)).AsFloat(); };
    receivables::ValoresRecebimento v{valor("VALOR_BRUTO"), valor("VALOR_LIQUIDO"), valor("ACRESCIMO1"),
                                      valor("ACRESCIMO2"),  valor("DESCONTO1"),     valor("DESCONTO2")};
    receivables::AtualizaValor(v, RadioBruto->Checked());
    // A field can be written only while the row is being edited; a row already in edit or insert
    // state is left in it.
    if (w.State() == db::DataSetState::Browse) w.Edit();
    // Just the derived amount goes back to the row; the typed one is not touched, so the user's
    // entry is not rewritten under the cursor.
    if (RadioBruto->Checked())
        w.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(v.liquido);
    else
        w.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(v.bruto);
}

void TF_Recebimento_Titulo_Banco_Detalhe::ContaClick(int indice) {
    if (F_PesquisaGlobal == nullptr || MainTable == nullptr) return;
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT Descricao \"Descrição\", CONTA \"Conta Contábil\" FROM ORBEX_FIS.CONTA_CONTABIL"),
        QStringLiteral(" WHERE UPPER(Descricao) LIKE UPPER(:wordsearch) AND ") + kContaDaEmpresa,
        QStringLiteral(" ORDER BY 1"),
    };
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresaLocal());
    // Counted from 1: the second column, the account number, is returned, not the description
    // shown first.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant conta = F_PesquisaGlobal->Open();
    // Nothing was chosen, so the row is neither changed nor put into edit state.
    if (conta.isNull()) return;
    if (MainTable->State() == db::DataSetState::Browse) MainTable->Edit();
    const char* const campos[] = {"CONTA_CA1", "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"};
    MainTable->FieldByName(QString::fromLatin1(campos[indice])).SetValue(conta);
    ContaExit(indice);
}

// Only refreshes the description. An unknown account gives an empty label and no refusal; the one
// check on saving is that the account is filled in.
void TF_Recebimento_Titulo_Banco_Detalhe::ContaExit(int indice) {
    const QString numero = ContaEdit(indice)->Text().trimmed();
    if (numero.isEmpty()) {
        ContaRotulo(indice)->SetCaption({});
        return;
    }
    db::Query q(db::Data_Base());
    // The account is compared as text, since that is what the edit holds. If several rows match,
    // the lowest ID_CONTA_CONTABIL gives the description.
    q.SQL = {QStringLiteral("SELECT Descricao FROM ORBEX_FIS.Conta_Contabil WHERE CAST(Conta AS VARCHAR) = :CONTA AND ") + kContaDaEmpresa +
             QStringLiteral(" ORDER BY ID_CONTA_CONTABIL LIMIT 1")};
    q.ParamByName(QStringLiteral("CONTA")).SetAsString(numero);
    q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresaLocal());
    q.Open();
    ContaRotulo(indice)->SetCaption(q.IsEmpty() ? QString() : q.Fields(0).AsString());
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_GravaClick(ui::TObject* Sender) {
    ExecutaOnExit();
    Atualiza_Valor(Sender);
    db::Query& w = *MainTable;
    if (w.State() == db::DataSetState::Browse) w.Edit();
    auto valor = [&w](const char* c) { return w.FieldByName(QString::fromLatin1(c)).AsFloat(); };
    if (!somenteContas_) {
        // Added in cents because doubles drift: 0.10 + 0.20 becomes 10 + 20 = 30 and is stored as
        // 0.30, not 0.30000000000000004.
        w.FieldByName(QStringLiteral("ACRESCIMOS")).SetAsFloat(CentavosValor(Centavos(valor("ACRESCIMO1")) + Centavos(valor("ACRESCIMO2"))));
        w.FieldByName(QStringLiteral("DESCONTOS")).SetAsFloat(CentavosValor(Centavos(valor("DESCONTO1")) + Centavos(valor("DESCONTO2"))));
    }
    const char* const valores[] = {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2"};
    const char* const mensagens[] = {"Falta Conta Acréscimo 1 !", "Falta Conta Acréscimo 2 !", "Falta Conta Desconto 1 !",
                                     "Falta Conta Desconto 2 !"};
    for (int i = 0; i < 4; ++i) {
        // Zero or blank values need no account. A discount 1 of 5.00 with an empty account stops
        // at i = 2 with "Falta Conta Desconto 1 !", and the abort keeps the save and Tag = 1 from
        // being reached.
        if (valor(valores[i]) > 0 && ContaEdit(i)->Text().trimmed().isEmpty()) {
            ui::MessageDlg(QString::fromUtf8(mensagens[i]), ui::MsgDlgType::Error, ui::mbOK);
            db::Abort();
        }
    }
    // In the goods-return mode the confirmed values are read from the row by the
    // caller; the goods-return flow decides what is stored.
    if (!modoDevolucao()) {
        // Tag turns to 1 after the base save returns, so a save that throws is not reported as
        // confirmed.
        TF_DetailGrid2::B_GravaClick(Sender);
        Tag = 1;
        return;
    }
    Tag = 1;
    Close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::B_SairClick(ui::TObject* Sender) {
    ExecutaOnExit();
    // The derived amount is brought up to date on this way out too. The base version of this
    // handler is not called.
    Atualiza_Valor(Sender);
    Tag = 0;
    Close();
}

void TF_Recebimento_Titulo_Banco_Detalhe::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    // In goods-return mode the base close handling is skipped and Action stays as it was passed
    // in, leaving the row to the caller.
    if (modoDevolucao()) return;
    TF_DetailGrid2::FormClose(Sender, Action);
}
