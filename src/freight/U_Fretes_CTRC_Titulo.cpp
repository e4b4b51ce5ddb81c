/*
 * Collects the cost object, account, collection kind, due dates and notes for a payable and a
 * receivable title, and hands them back in Titulo. FormShow loads company defaults, lets the
 * bill's cargo nature override and lock some of them, then runs the exit handlers and decides
 * which panels show. Typed and searched codes alike are checked against the database, and under
 * the unified chart of accounts the account decides whether a cost object can be entered.
 * B_OKClick fills Titulo only after the visible panels pass. Empresa, IdFreteCtrc and the mode
 * flags must be set before the form is shown, because FormShow reads them.
 */
#include "src/freight/U_Fretes_CTRC_Titulo.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

// Points to the instance constructed last, and becomes null again when that instance is destroyed.
TF_Fretes_CTRC_Titulo* F_Fretes_CTRC_Titulo = nullptr;

namespace {

// Whole-form heights for SetHeight: 399 fits both panels, the other two fit one. The constructor
// works with the client area and takes 30 off, giving 369.
constexpr int kAlturaCompleta = 399;
constexpr int kAlturaUmGrupo = 242;
constexpr int kAlturaTerceiros = 239;

// A code typed in a look-up field: digits only (a number the database can compare).
bool numerico(const QString& texto) {
    // Ten digits at most, so the largest accepted value, 9999999999, still fits the toLongLong the
    // callers use. Empty text, signs and separators are refused: "-5" and "12a" both fail.
    if (texto.isEmpty() || texto.size() > 10) return false;
    for (QChar c : texto)
        if (!c.isDigit()) return false;
    return true;
}

void rotulo(QWidget* pai, const char* nome, const char* caption, int left, int top) {
    forms::CriaRotulo(pai, QString::fromLatin1(nome), QString::fromUtf8(caption), left, top);
}

ui::TEdit* campo(QWidget* pai, const char* nome, int left, int top, int width) {
    auto* e = new ui::TEdit(pai, QString::fromLatin1(nome));
    e->SetBounds(left, top, width, 21);
    return e;
}

ui::TLabel* descricao(QWidget* pai, const char* nome, int left, int top, int width) {
    ui::TLabel* l = forms::CriaRotulo(pai, QString::fromLatin1(nome), {}, left, top);
    // Automatic sizing is turned off before the bounds are set, so a long description cannot
    // stretch the label over its neighbours.
    l->SetAutoSize(false);
    l->SetBounds(left, top, width, 16);
    return l;
}

ui::TMemo* memo(QWidget* pai, const char* nome, int left, int top) {
    auto* m = new ui::TMemo(pai, QString::fromLatin1(nome));
    // Only a starting size: both callers set their own bounds afterwards. The 1024 character limit
    // is what they keep.
    m->SetBounds(left, top, 528, 34);
    m->SetMaxLength(1024);
    return m;
}

ui::TDateEdit* campoData(QWidget* pai, const char* nome, int left, int top) {
    auto* d = new ui::TDateEdit(pai, QString::fromLatin1(nome));
    d->SetBounds(left, top, 110, 21);
    return d;
}

}  // namespace

// Sets the query texts, builds the controls and wires the events. No query is opened here, since
// their parameters depend on properties the caller sets later.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(QWidget* owner)
    : TFilter(owner, QStringLiteral("F_Fretes_CTRC_Titulo")),
      Q_Parametro_Receber(db::Data_Base()),
      Q_FreteCTRC(db::Data_Base()),
      Q_NaturezaCarga(db::Data_Base()),
      Q_ContaContabil(db::Data_Base()) {
    F_Fretes_CTRC_Titulo = this;
    SetCaption(QStringLiteral("Informações para o Título"));
    SetClientSize(560, kAlturaCompleta - 30);

    Q_Parametro_Receber.SQL = {
        QStringLiteral("SELECT OBJETO_CUSTO_RECEBER_FRETE, ESPECIE_COBRANCA_FRETE, EMPENHO_RECEBER_DE_FRETE,"),
        QStringLiteral("       EMPENHO_RECEBER_FE_FRETE, EMPENHO_FRETE"),
        QStringLiteral("  FROM ORBEX_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    // The joins are inner, so a bill whose sender or recipient has no matching state yields no
    // row, and FormShow then leaves the receivable account untouched.
    Q_FreteCTRC.SQL = {
        QStringLiteral("SELECT ER.CODIGO_REGIAO_UF REGIAO_REMETENTE, ED.CODIGO_REGIAO_UF REGIAO_DESTINATARIO"),
        QStringLiteral("  FROM ORBEX_PEC.FRETE_CTRC F"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE R ON R.ID_ENTIDADE = F.ID_ENTIDADE_REMETENTE"),
        QStringLiteral("  JOIN ORBEX_MAT.ESTADO ER ON ER.UF = R.UF"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE D ON D.ID_ENTIDADE = F.ID_ENTIDADE_DESTINATARIO"),
        QStringLiteral("  JOIN ORBEX_MAT.ESTADO ED ON ED.UF = D.UF"),
        QStringLiteral(" WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC")};
    // A bill without a cargo nature yields no row, which FormShow treats as nothing fixed and no
    // payable side.
    Q_NaturezaCarga.SQL = {
        QStringLiteral("SELECT N.INCLUI_TITULO_PAGAR, N.CODIGO_EMPENHO_PAGAR, N.CODIGO_EMPENHO_RECEBER,"),
        QStringLiteral("       N.OBJETO_CUSTO_PAGAR, N.OBJETO_CUSTO_RECEBER"),
        QStringLiteral("  FROM ORBEX_PEC.FRETE_CTRC F JOIN ORBEX_PEC.NATUREZA_CARGA N ON N.ID_NATUREZA_CARGA = F.ID_NATUREZA_CARGA"),
        QStringLiteral(" WHERE F.ID_FRETE_CTRC = :ID_FRETE_CTRC")};
    // The ledger account of the code in the company or in a company it is a branch of,
    // with its linked cost objects (the one, when there is exactly one).
    Q_ContaContabil.SQL = {
        QStringLiteral("SELECT CC.POSSUI_CENTRO_CUSTO, COUNT(CO.CODIGO_OBJETO_CUSTO) POSSUI_OBJETO_CUSTO,"),
        QStringLiteral("       CASE WHEN COUNT(CO.CODIGO_OBJETO_CUSTO) = 1 THEN MIN(CO.CODIGO_OBJETO_CUSTO) END CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("       CASE WHEN COUNT(CO.CODIGO_OBJETO_CUSTO) = 1 THEN MIN(OC.DESCRICAO) END DESCRICAO_OBJETO_CUSTO"),
        QStringLiteral("  FROM ORBEX_FIS.CONTA_CONTABIL CC"),
        QStringLiteral("  LEFT JOIN ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO ON CO.ID_CONTA_CONTABIL = CC.ID_CONTA_CONTABIL"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = CO.CODIGO_OBJETO_CUSTO"),
        QStringLiteral(" WHERE CC.CONTA = :CONTA"),
        QStringLiteral("   AND (CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN"),
        QStringLiteral("        (SELECT FI.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))"),
        QStringLiteral(" GROUP BY CC.ID_CONTA_CONTABIL, CC.POSSUI_CENTRO_CUSTO ORDER BY CC.ID_CONTA_CONTABIL LIMIT 1")};

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(152);
    Panel1->SetCaption({});
    GroupBox1 = new ui::TGroupBox(Panel1->ClientWidget(), QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(4, 2, 548, 146);
    GroupBox1->SetCaption(QStringLiteral("Título a Pagar"));
    QWidget* p = GroupBox1;
    rotulo(p, "Label1", "Objeto de Custo", 8, 16);
    Edit1 = campo(p, "Edit1", 8, 32, 80);
    B_Edit1 = forms::CriaBotaoPesquisa(p, QStringLiteral("B_Edit1"), 90, 32);
    Label2 = descricao(p, "Label2", 116, 35, 150);
    rotulo(p, "Label12", "Conta Contábil", 272, 16);
    Edit5 = campo(p, "Edit5", 272, 32, 80);
    B_Edit5 = forms::CriaBotaoPesquisa(p, QStringLiteral("B_Edit5"), 354, 32);
    Label13 = descricao(p, "Label13", 380, 35, 160);
    LabelVencimentoPagar = forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("Vencimento"), 8, 58);
    Vencimento_Pagar = campoData(p, "Vencimento_Pagar", 8, 74);
    rotulo(p, "Label5", "Observação", 130, 58);
    Memo1 = memo(p, "Memo1", 8, 102);
    // Narrower than the helper's box because the date field ends at 118 on the same row; the memo
    // runs from 130 to 536.
    Memo1->SetBounds(130, 74, 406, 62);

    Panel2 = new ui::TPanel(this, QStringLiteral("Panel2"));
    Panel2->SetAlign(ui::alTop);
    Panel2->SetHeight(178);
    Panel2->SetCaption({});
    GroupBox2 = new ui::TGroupBox(Panel2->ClientWidget(), QStringLiteral("GroupBox2"));
    GroupBox2->SetBounds(4, 2, 548, 172);
    GroupBox2->SetCaption(QStringLiteral("Título a Receber"));
    QWidget* r = GroupBox2;
    rotulo(r, "Label7", "Objeto de Custo", 8, 16);
    Edit2 = campo(r, "Edit2", 8, 32, 80);
    B_Edit2 = forms::CriaBotaoPesquisa(r, QStringLiteral("B_Edit2"), 90, 32);
    Label4 = descricao(r, "Label4", 116, 35, 150);
    rotulo(r, "Label8", "Espécie Cobrança", 272, 16);
    Edit3 = campo(r, "Edit3", 272, 32, 80);
    B_Edit3 = forms::CriaBotaoPesquisa(r, QStringLiteral("B_Edit3"), 354, 32);
    Label6 = descricao(r, "Label6", 380, 35, 160);
    Label11 = forms::CriaRotulo(r, QStringLiteral("Label11"), QStringLiteral("Conta Contábil"), 8, 58);
    Edit4 = campo(r, "Edit4", 8, 74, 80);
    B_Edit4 = forms::CriaBotaoPesquisa(r, QStringLiteral("B_Edit4"), 90, 74);
    Label10 = descricao(r, "Label10", 116, 77, 300);
    rotulo(r, "Label9", "Vencimento", 426, 58);
    Vencimento_Receber = campoData(r, "Vencimento_Receber", 426, 74);
    rotulo(r, "Label14", "Observação", 8, 100);
    Memo2 = memo(r, "Memo2", 8, 116);
    Memo2->SetBounds(8, 116, 528, 48);

    Edit1->OnExit = [this](ui::TObject* s) { Edit1Exit(s); };
    Edit2->OnExit = [this](ui::TObject* s) { Edit2Exit(s); };
    Edit3->OnExit = [this](ui::TObject* s) { Edit3Exit(s); };
    Edit4->OnExit = [this](ui::TObject* s) { Edit4Exit(s); };
    Edit5->OnExit = [this](ui::TObject* s) { Edit5Exit(s); };
    Vencimento_Pagar->OnExit = [this](ui::TObject*) { VencimentoExit(Vencimento_Pagar); };
    Vencimento_Receber->OnExit = [this](ui::TObject*) { VencimentoExit(Vencimento_Receber); };
    // "P" stands for the payable side and "R" for the receivable one. The shared methods choose
    // their fields by this tag, so both must be spelled the same everywhere.
    B_Edit1->OnClick = [this](ui::TObject*) { PesquisaObjetoCusto(QStringLiteral("P")); };
    B_Edit2->OnClick = [this](ui::TObject*) { PesquisaObjetoCusto(QStringLiteral("R")); };
    B_Edit3->OnClick = [this](ui::TObject*) { PesquisaEspecie(); };
    B_Edit4->OnClick = [this](ui::TObject*) { PesquisaConta(QStringLiteral("R")); };
    B_Edit5->OnClick = [this](ui::TObject*) { PesquisaConta(QStringLiteral("P")); };
    // F3 in a field acts as its search button. The Enabled test keeps the key from getting round a
    // lock placed on the button, and the button pointer is captured by value because the loop
    // variable is gone when the key is pressed.
    for (auto [e, b] : {std::pair{Edit1, B_Edit1}, std::pair{Edit2, B_Edit2}, std::pair{Edit3, B_Edit3}, std::pair{Edit4, B_Edit4},
                        std::pair{Edit5, B_Edit5}})
        e->OnKeyDown = [b](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == Qt::Key_F3 && b->Enabled()) b->Click();
        };
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnDestroy = [this](ui::TObject*) {
        // The check protects a newer instance: destroying an older form must not clear a pointer
        // that has moved on.
        if (F_Fretes_CTRC_Titulo == this) F_Fretes_CTRC_Titulo = nullptr;
    };
}

// True for exactly 1; a missing setting converts to 0 and gives false. saidaConta reads the number
// itself because it also tells 0 from other values.
bool TF_Fretes_CTRC_Titulo::unificado() const { return BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt() == 1; }

// Locks by disabling the field, while verifica_conta_contabil locks with ReadOnly. Code that asks
// whether the user can type must test both, as B_OKClick does.
void TF_Fretes_CTRC_Titulo::trava(ui::TEdit* c, ui::TSpeedButton* botao, bool travado) {
    c->SetEnabled(!travado);
    botao->SetEnabled(!travado);
    c->SetColor(travado ? ui::clBtnFace : ui::clWindow);
}

// The steps build on each other: company defaults first, cargo nature over them, then descriptions
// and locks, and finally which panels are visible.
void TF_Fretes_CTRC_Titulo::FormShow(ui::TObject*) {
    Label11->SetCaption(unificado() ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));

    Q_Parametro_Receber.Close();
    Q_Parametro_Receber.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa);
    Q_Parametro_Receber.Open();
    // Without a parameter row for the company the fields keep whatever they already hold.
    if (!Q_Parametro_Receber.IsEmpty()) {
        Edit2->SetText(Q_Parametro_Receber.FieldByName(QStringLiteral("OBJETO_CUSTO_RECEBER_FRETE")).AsString());
        Edit3->SetText(Q_Parametro_Receber.FieldByName(QStringLiteral("ESPECIE_COBRANCA_FRETE")).AsString());
        if (VencimentoReceber.isValid()) Vencimento_Receber->SetDate(VencimentoReceber.date());
        Edit5->SetText(Q_Parametro_Receber.FieldByName(QStringLiteral("EMPENHO_FRETE")).AsString());
        Q_FreteCTRC.Close();
        Q_FreteCTRC.ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(IdFreteCtrc);
        Q_FreteCTRC.Open();
        if (!Q_FreteCTRC.IsEmpty()) {
            // Only the sender's region decides. "DE" takes EMPENHO_RECEBER_DE_FRETE; any other
            // value, an empty one included, takes EMPENHO_RECEBER_FE_FRETE.
            const bool dentro = Q_FreteCTRC.FieldByName(QStringLiteral("REGIAO_REMETENTE")).AsString() == QLatin1String("DE");
            Edit4->SetText(Q_Parametro_Receber.FieldByName(dentro ? QStringLiteral("EMPENHO_RECEBER_DE_FRETE")
                                                                  : QStringLiteral("EMPENHO_RECEBER_FE_FRETE"))
                               .AsString());
        }
        Q_FreteCTRC.Close();
    }
    Q_Parametro_Receber.Close();

    // Read after the company defaults so that a code set on the cargo nature replaces them.
    Q_NaturezaCarga.Close();
    Q_NaturezaCarga.ParamByName(QStringLiteral("ID_FRETE_CTRC")).SetValue(IdFreteCtrc);
    Q_NaturezaCarga.Open();
    const bool temNatureza = !Q_NaturezaCarga.IsEmpty();
    // Copies one column of the cargo nature into a field and reports whether it was fixed there.
    // With CODIGO_EMPENHO_PAGAR at 310, Edit5 shows 310 and is disabled; with the column empty,
    // Edit5 keeps the company default and is enabled again, which also undoes a lock from an
    // earlier showing.
    auto fixa = [&](const char* coluna, ui::TEdit* c, ui::TSpeedButton* b) {
        const QString valor = temNatureza ? Q_NaturezaCarga.FieldByName(QString::fromLatin1(coluna)).AsString() : QString();
        if (!valor.isEmpty()) c->SetText(valor);
        trava(c, b, !valor.isEmpty());
        return !valor.isEmpty();
    };
    fixa("CODIGO_EMPENHO_PAGAR", Edit5, B_Edit5);
    // The two cost-object results are kept because verifica_conta_contabil runs again on later
    // account changes and must not overwrite a value fixed here.
    objetoFixoPagar_ = fixa("OBJETO_CUSTO_PAGAR", Edit1, B_Edit1);
    fixa("CODIGO_EMPENHO_RECEBER", Edit4, B_Edit4);
    objetoFixoReceber_ = fixa("OBJETO_CUSTO_RECEBER", Edit2, B_Edit2);
    // Taken into a local because the query is closed before the panels are arranged.
    const bool incluiPagar = temNatureza && Q_NaturezaCarga.FieldByName(QStringLiteral("INCLUI_TITULO_PAGAR")).AsInteger() == 1;
    Q_NaturezaCarga.Close();

    // Setting text from code does not leave a field, so the exit handlers are called by hand. The
    // accounts come after the cost objects: under the unified chart an account may fill, clear or
    // lock its cost object, and that result has to stand.
    Edit1Exit(Edit1);
    Edit2Exit(Edit2);
    Edit3Exit(Edit3);
    Edit4Exit(Edit4);
    Edit5Exit(Edit5);

    const bool geraTitulos = BuscaConfiguracao(QStringLiteral("gerar_titulo_frete_ctrc")).toInt() == 1;
    // When titles are generated, the receivable panel shows and the payable one depends on the
    // nature: height 399 with it, 242 without. With Coligada alone, the receivable panel and the
    // payable due date are hidden and the height is 242 in either case. With neither flag, this
    // block leaves the layout as it was.
    if (geraTitulos || Coligada) {
        Panel1->SetVisible(incluiPagar);
        SetHeight(incluiPagar ? kAlturaCompleta : kAlturaUmGrupo);
        if (!geraTitulos) {
            Panel2->Hide();
            Vencimento_Pagar->Hide();
            LabelVencimentoPagar->Hide();
            GroupBox1->SetCaption(QStringLiteral("Nota de Entrada"));
            SetHeight(kAlturaUmGrupo);
        } else {
            // Shows again what the other branch hides and restores the caption, so the form can be
            // shown repeatedly with different flags.
            Panel2->Show();
            Vencimento_Pagar->Show();
            LabelVencimentoPagar->Show();
            if (VencimentoPagar.isValid()) Vencimento_Pagar->SetDate(VencimentoPagar.date());
            GroupBox1->SetCaption(QStringLiteral("Título a Pagar"));
        }
    }
    // Comes last because it overrides the layout above: with Terceiros only the receivable side
    // remains.
    if (Terceiros) {
        Panel1->Hide();
        Panel2->Show();
        SetHeight(kAlturaTerceiros);
    }
}

// Shows the description of a cost object or wipes a code that has none. Text that is not numeric
// never reaches the database: "12a" gives a null description and is cleared like an unknown
// number.
void TF_Fretes_CTRC_Titulo::descricaoObjetoCusto(ui::TEdit* c, ui::TLabel* l) {
    const QString codigo = c->Text().trimmed();
    if (codigo.isEmpty()) {
        l->SetCaption({});
        return;
    }
    const QVariant d = numerico(codigo) ? BuscaCampo(QStringLiteral("ORBEX_GER.OBJETO_CUSTO"), QStringLiteral("DESCRICAO"),
                                                     QStringLiteral("CODIGO_OBJETO_CUSTO"), {}, codigo.toLongLong())
                                        : QVariant();
    if (d.isNull()) c->Clear();
    l->SetCaption(d.toString());
}

void TF_Fretes_CTRC_Titulo::Edit1Exit(ui::TObject*) { descricaoObjetoCusto(Edit1, Label2); }
void TF_Fretes_CTRC_Titulo::Edit2Exit(ui::TObject*) { descricaoObjetoCusto(Edit2, Label4); }

void TF_Fretes_CTRC_Titulo::Edit3Exit(ui::TObject*) {
    const QString codigo = Edit3->Text().trimmed();
    // Empty text needs no branch of its own: numerico refuses it, the description stays null, and
    // field and label are both cleared.
    const QVariant d = numerico(codigo) ? BuscaCampo(QStringLiteral("ORBEX_FIN.ESPECIE_COBRANCA"), QStringLiteral("DESCRICAO"),
                                                     QStringLiteral("ID_ESPECIE_COBRANCA"), {}, codigo.toLongLong())
                                        : QVariant();
    if (d.isNull()) Edit3->Clear();
    Label6->SetCaption(d.toString());
}

void TF_Fretes_CTRC_Titulo::Edit4Exit(ui::TObject*) { saidaConta(Edit4, Label10, QStringLiteral("R")); }
void TF_Fretes_CTRC_Titulo::Edit5Exit(ui::TObject*) { saidaConta(Edit5, Label13, QStringLiteral("P")); }

// Shared exit logic of both account fields. It resolves the description, under the unified chart
// updates the cost object of the same side, and then warns when the account is not usable for
// finance.
void TF_Fretes_CTRC_Titulo::saidaConta(ui::TEdit* c, ui::TLabel* l, const QString& tipo) {
    const QString codigo = c->Text().trimmed();
    if (codigo.isEmpty()) return;
    const QVariant d = numerico(codigo) ? BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                     QStringLiteral("CODIGO_EMPENHO"), {}, codigo.toLongLong())
                                        : QVariant();
    // An unknown code ends here, so the cost object and the warnings are handled only for codes
    // that exist.
    if (d.isNull()) {
        c->Clear();
        l->SetCaption({});
        return;
    }
    l->SetCaption(d.toString());
    const int plano = BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    // Only the value 1 ties cost objects to accounts, whereas the query below changes for any
    // value other than 0.
    if (plano == 1) verifica_conta_contabil(codigo, tipo);

    db::Query q(db::Data_Base());
    // With a chart of accounts in use, a row comes back only if the code is also a ledger account
    // without children, in this company or in one it is a branch of. With 0, the code alone is
    // enough.
    if (plano != 0)
        q.SQL = {QStringLiteral("SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM ORBEX_GER.EMPENHO E"),
                 QStringLiteral(" WHERE E.CODIGO_EMPENHO = :CODIGO AND EXISTS (SELECT 1 FROM ORBEX_FIS.CONTA_CONTABIL CC"),
                 QStringLiteral("   WHERE CC.CONTA = E.CODIGO_EMPENHO"),
                 QStringLiteral("     AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA"),
                 QStringLiteral("          FROM ORBEX_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"),
                 QStringLiteral("     AND NOT EXISTS (SELECT 1 FROM ORBEX_FIS.CONTA_CONTABIL FILHA"),
                 QStringLiteral("                      WHERE FILHA.ID_CONTA_PAI = CC.ID_CONTA_CONTABIL))")};
    else
        q.SQL = {QStringLiteral("SELECT E.ATIVO, E.TIPO_EMPENHO_FINANCEIRO FROM ORBEX_GER.EMPENHO E WHERE E.CODIGO_EMPENHO = :CODIGO")};
    q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo.toLongLong());
    // This parameter exists only in the longer text, so it is set under the same condition. It
    // occurs twice there and is set once by name.
    if (plano != 0) q.ParamByName(QStringLiteral("EMPRESA")).SetValue(Empresa);
    q.Open();
    // No row makes both flags false. A code that has a description but is a parent account
    // therefore raises both warnings, one after the other.
    const bool achou = !q.IsEmpty();
    const bool ativo = achou && q.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 1;
    const bool financeiro = achou && q.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 1;
    q.Close();
    // FormShow also gets here, when the field may be disabled or on a hidden panel, so focus is
    // moved only if the field can take it.
    auto aviso = [c](const QString& texto) {
        ui::MessageDlg(texto, ui::MsgDlgType::Warning, ui::mbOK);
        if (c->CanFocus()) c->SetFocus();
    };
    if (!ativo) aviso(plano != 0 ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!"));
    if (!financeiro)
        aviso(plano != 0 ? QStringLiteral("Conta Contábil não ativada para Financeiro!!") : QStringLiteral("Empenho não ativado para Financeiro!!"));
}

// Applies the account's cost-object rule to its side: fill and lock, open for typing, or clear and
// lock.
void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(const QString& codigo_empenho, const QString& tipo) {
    const bool pagar = tipo == QLatin1String("P");
    ui::TEdit* objeto = pagar ? Edit1 : Edit2;
    ui::TLabel* rotuloObjeto = pagar ? Label2 : Label4;
    ui::TSpeedButton* botao = pagar ? B_Edit1 : B_Edit2;
    const bool fixo = pagar ? objetoFixoPagar_ : objetoFixoReceber_;
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("CONTA")).SetAsInteger(codigo_empenho.toLongLong());
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa);
    Q_ContaContabil.Open();
    // Everything needed is copied before the query closes. An account that is not found counts as
    // having no cost centre and no links.
    const bool achou = !Q_ContaContabil.IsEmpty();
    const int centro = achou ? int(Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger()) : 0;
    const qint64 ligados = achou ? Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() : 0;
    // The query gives this code and its description only when exactly one cost object is linked;
    // with none or several they are null.
    const QString unico = achou ? Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).AsString() : QString();
    const QString descricaoUnico = achou ? Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).AsString() : QString();
    Q_ContaContabil.Close();
    // A cost object fixed by the cargo nature outranks the account's rule, so neither its text nor
    // its lock is touched.
    if (fixo) return;
    // With centre 1 and one link, that cost object is entered and locked. With centre 1 and three
    // links, the field opens for a choice. With centre 0, or no account found, it is emptied and
    // locked, since a leftover code would belong to another account.
    if (centro == 1 && ligados == 1) {
        objeto->SetText(unico);
        rotuloObjeto->SetCaption(descricaoUnico);
        botao->SetEnabled(false);
        objeto->SetReadOnly(true);
    } else if (centro != 0) {
        botao->SetEnabled(true);
        objeto->SetReadOnly(false);
    } else {
        objeto->Clear();
        rotuloObjeto->SetCaption({});
        botao->SetEnabled(false);
        objeto->SetReadOnly(true);
    }
}

// Offers active cost objects for one side. Under the unified chart the side's account must come
// first, because it decides whether there is a choice and from which list.
void TF_Fretes_CTRC_Titulo::PesquisaObjetoCusto(const QString& tipo) {
    const bool pagar = tipo == QLatin1String("P");
    ui::TEdit* objeto = pagar ? Edit1 : Edit2;
    QString sql = QStringLiteral("SELECT OC.CODIGO_OBJETO_CUSTO \"Código\", OC.DESCRICAO \"Descrição\" FROM ORBEX_GER.OBJETO_CUSTO OC"
                                 " WHERE OC.ATIVO = 1");
    std::vector<std::pair<QString, QVariant>> valores;
    if (unificado()) {
        const QString conta = (pagar ? Edit5 : Edit4)->Text().trimmed();
        if (!numerico(conta)) {
            ui::MessageDlg(QStringLiteral("Informe uma Conta Contábil numérica antes de pesquisar o Objeto de Custo."),
                           ui::MsgDlgType::Warning, ui::mbOK);
            return;
        }
        // Brings the lock up to date for the account now in the field. If the button ends up
        // disabled, the cost object was already settled or is not wanted, so there is nothing to
        // search.
        verifica_conta_contabil(conta, tipo);
        if (!(pagar ? B_Edit1 : B_Edit2)->Enabled()) return;
        db::Query ligados(db::Data_Base());
        // Reuses the text of Q_ContaContabil in a separate query, because verifica_conta_contabil
        // has already closed that one and kept its values in locals.
        ligados.SQL = Q_ContaContabil.SQL;
        ligados.ParamByName(QStringLiteral("CONTA")).SetAsInteger(conta.toLongLong());
        ligados.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(Empresa);
        ligados.Open();
        const bool varios = !ligados.IsEmpty() && ligados.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger() > 1;
        ligados.Close();
        // With two or more linked cost objects the search is limited to them; an account with no
        // links offers the full active list.
        if (varios) {
            sql += QStringLiteral(" AND OC.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO"
                                  " FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO JOIN ORBEX_FIS.CONTA_CONTABIL CC"
                                  " ON CC.ID_CONTA_CONTABIL = CO.ID_CONTA_CONTABIL WHERE CC.CONTA = :CONTA"
                                  " AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA"
                                  " FROM ORBEX_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA)))");
            // The values travel as parameters beside the text, and their names must match the
            // placeholders added just above.
            valores = {{QStringLiteral("CONTA"), conta.toLongLong()}, {QStringLiteral("EMPRESA"), Empresa}};
        }
    }
    const QVariant v = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, {}, valores);
    // A null result means nothing was chosen, and the field keeps its present code.
    if (v.isNull()) return;
    objeto->SetText(v.toString());
    descricaoObjetoCusto(objeto, pagar ? Label2 : Label4);
}

void TF_Fretes_CTRC_Titulo::PesquisaEspecie() {
    const QVariant v = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_FIN.ESPECIE_COBRANCA"), 1, 2, 1,
        pgWordSearch);
    if (v.isNull()) return;
    Edit3->SetText(v.toString());
    // Runs the same lookup as leaving the field, so the label follows the new code.
    Edit3Exit(Edit3);
}

// The search demands the two flags that saidaConta warns about, and under the unified chart the
// same childless account. With the setting at 0 or 1, a code picked here passes those checks.
void TF_Fretes_CTRC_Titulo::PesquisaConta(const QString& tipo) {
    QString sql = QStringLiteral("SELECT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código\" FROM ORBEX_GER.EMPENHO E"
                                 " JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                                 " WHERE G.TIPO IN ('R', 'I') AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1");
    std::vector<std::pair<QString, QVariant>> valores;
    if (unificado()) {
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM ORBEX_FIS.CONTA_CONTABIL CC WHERE CC.CONTA = E.CODIGO_EMPENHO"
                              " AND (CC.CODIGO_EMPRESA = :EMPRESA OR CC.CODIGO_EMPRESA IN (SELECT FI.CODIGO_EMPRESA"
                              " FROM ORBEX_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :EMPRESA))"
                              " AND NOT EXISTS (SELECT 1 FROM ORBEX_FIS.CONTA_CONTABIL FILHA WHERE FILHA.ID_CONTA_PAI = CC.ID_CONTA_CONTABIL))");
        valores = {{QStringLiteral("EMPRESA"), Empresa}};
    }
    // Added last because the optional condition above still belongs to the WHERE clause.
    sql += QStringLiteral(" ORDER BY E.CODIGO_EMPENHO");
    // This select lists the description first and the code second, so the first two arguments are
    // 2, 1, the reverse of the other searches.
    const QVariant v = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch, {}, valores);
    if (v.isNull()) return;
    const bool pagar = tipo == QLatin1String("P");
    (pagar ? Edit5 : Edit4)->SetText(v.toString());
    // The exit handler is called so that a picked account also updates the description and, under
    // the unified chart, the cost object.
    if (pagar)
        Edit5Exit(Edit5);
    else
        Edit4Exit(Edit4);
}

// An empty date is accepted. Others are compared with the server's clock, not the workstation's;
// an earlier one stays in the field and focus goes back to it.
void TF_Fretes_CTRC_Titulo::VencimentoExit(ui::TDateEdit* d) {
    if (d->IsEmpty()) return;
    if (d->DateTime() < DataHoraServidor()) {
        ui::MessageDlg(QStringLiteral("Data Inválida para o Vencimento"), ui::MsgDlgType::Information, ui::mbOK);
        if (d->CanFocus()) d->SetFocus();
    }
}

// A field of a shown side: a filled code must be a number; an open field must be filled.
bool TF_Fretes_CTRC_Titulo::conferido(ui::TEdit* c, const QString& nome, bool obrigatorio) {
    const QString texto = c->Text().trimmed();
    QString erro;
    // Empty and required asks for the code, empty and optional passes, and "12a" is refused even
    // where the field is optional.
    if (texto.isEmpty() && obrigatorio)
        erro = QStringLiteral("Informe %1!").arg(nome);
    else if (!texto.isEmpty() && !numerico(texto))
        erro = QStringLiteral("%1 deve ser um código numérico!").arg(nome);
    if (erro.isEmpty()) return true;
    ui::MessageDlg(erro, ui::MsgDlgType::Warning, ui::mbOK);
    if (c->CanFocus()) c->SetFocus();
    return false;
}

void TF_Fretes_CTRC_Titulo::B_OKClick(ui::TObject* Sender) {
    // Nothing reaches the list until every shown code is usable.
    auto aberto = [](ui::TEdit* c) { return c->Enabled() && !c->ReadOnly(); };
    // A hidden side is not checked, since the user could not correct it, but its contents are
    // still copied into Titulo below.
    if (Panel1->Visible()) {
        // FormShow may have renamed the box to "Nota de Entrada", so the messages take the side's
        // name from the caption on screen.
        const QString lado = GroupBox1->Caption();
        if (!conferido(Edit5, QStringLiteral("a Conta Contábil (%1)").arg(lado), true)) return;
        if (!conferido(Edit1, QStringLiteral("o Objeto de Custo (%1)").arg(lado), aberto(Edit1))) return;
    }
    if (Panel2->Visible()) {
        const QString lado = GroupBox2->Caption();
        if (!conferido(Edit4, (unificado() ? QStringLiteral("a Conta Contábil (%1)") : QStringLiteral("o Empenho (%1)")).arg(lado), true)) return;
        if (!conferido(Edit2, QStringLiteral("o Objeto de Custo (%1)").arg(lado), aberto(Edit2))) return;
        if (!conferido(Edit3, QStringLiteral("a Espécie Cobrança (%1)").arg(lado), true)) return;
    }
    Titulo.objeto_custo = Edit1->Text().trimmed();
    Titulo.observacao = Memo1->Text();
    Titulo.observacao_receber = Memo2->Text();
    // An empty date is passed on as a null QDateTime, which the receiver can tell from a real due
    // date.
    Titulo.vencimento_pagar = Vencimento_Pagar->IsEmpty() ? QDateTime() : Vencimento_Pagar->DateTime();
    Titulo.objeto_custo_receber = Edit2->Text().trimmed();
    Titulo.especie_cobranca_receber = Edit3->Text().trimmed();
    Titulo.vencimento_receber = Vencimento_Receber->IsEmpty() ? QDateTime() : Vencimento_Receber->DateTime();
    Titulo.empenho_receber = Edit4->Text().trimmed();
    Titulo.empenho_pagar = Edit5->Text().trimmed();
    TFilter::B_OKClick(Sender);
    // Set after the base handler so that mrOk is the result that stands. The early returns above
    // never get here, so a refused field sets no result.
    SetModalResult(ui::mrOk);
}

// Leaves Titulo untouched, so after a cancel it still holds what it held before; the caller has to
// go by the modal result.
void TF_Fretes_CTRC_Titulo::B_CancelaClick(ui::TObject* Sender) {
    TFilter::B_CancelaClick(Sender);
    SetModalResult(ui::mrCancel);
}
