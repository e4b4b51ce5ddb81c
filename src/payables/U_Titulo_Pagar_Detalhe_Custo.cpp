/*
 * Edits one cost row of a payable title: its value, commitment or account, cost object,
 * observation and accounting history. The controls are bound to the title editor's data sources
 * when the window is shown. Leaving a code field looks the code up and writes its description into
 * the row; the search buttons store the chosen code and then run that same exit. When
 * plano_contas_unificado is 1, verifica_conta_contabil must load Q_ContaContabil first, because
 * the object search and its check read the account from there. Saving goes through the base class
 * except in return mode, where the row is posted and applied here and no commit is made.
 */
#include "src/payables/U_Titulo_Pagar_Detalhe_Custo.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

// The window constructed last. The constructor sets it and the destructor resets it, so other code
// has to test it for null before use.
TF_Titulo_Pagar_Detalhe_Custo* F_Titulo_Pagar_Detalhe_Custo = nullptr;

namespace {

// A search button of fixed size with no handler yet; the constructor assigns OnClick further down,
// before the F3 handlers are attached to the fields.
ui::TSpeedButton* tcBotao(QWidget* pai, const QString& nome, int left, int top) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(left, top, 23, 22);
    botao->SetCaption(QStringLiteral("..."));
    return botao;
}

// The current login's cost objects (active ones only where asked).
QString tcObjetosUsuario(bool ativos) {
    // Yields a bare one-column SELECT that callers wrap in IN ( ... ). SESSION_USER is trimmed and
    // upper-cased but USERNAME is compared as stored. The join to OBJETO_CUSTO applies with or
    // without the active filter, so a link to an object that has no row there gives nothing.
    return QStringLiteral("SELECT OCF.CODIGO_OBJETO_CUSTO FROM ORBEX_GER.OBJETO_CUSTO_FUNCIONARIO OCF"
                          " JOIN ORBEX_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                          " JOIN ORBEX_GER.OBJETO_CUSTO OU ON OU.CODIGO_OBJETO_CUSTO = OCF.CODIGO_OBJETO_CUSTO"
                          " WHERE FU.USERNAME = UPPER(TRIM(SESSION_USER))") +
           (ativos ? QStringLiteral(" AND OU.ATIVO = 1") : QString());
}

// The account's company or the company it is a branch of.
const QString kEmpresaOuMatriz = QStringLiteral(
    "(CC.CODIGO_EMPRESA = :CODIGO_EMPRESA OR CC.CODIGO_EMPRESA IN"
    " (SELECT FI.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL FI WHERE FI.CODIGO_EMPRESA_FILIAL = :CODIGO_EMPRESA))");

// Searches take keys of the record as numbers the program writes, never typed text.
QString tcComNumeros(QString sql, const QVariant& empresa, const QVariant& empenho = {}, const QVariant& conta = {}) {
    // Placeholders are matched with their colon, so a column such as CC.CODIGO_EMPRESA stays
    // untouched while ":CODIGO_EMPRESA" becomes, say, "7". An absent or null value turns into 0,
    // and a placeholder the SQL does not contain changes nothing, which is why the last two
    // arguments may be left out.
    sql.replace(QStringLiteral(":CODIGO_EMPRESA"), QString::number(empresa.toLongLong()));
    sql.replace(QStringLiteral(":CODIGO_EMPENHO"), QString::number(empenho.toLongLong()));
    sql.replace(QStringLiteral(":CODIGO_CONTA_CONTABIL"), QString::number(conta.toLongLong()));
    return sql;
}

}  // namespace

// Builds the controls with their field names but without data sources, because those belong to the
// title editor and are attached in FormShow. The account query gets its SQL here and is opened by
// verifica_conta_contabil.
TF_Titulo_Pagar_Detalhe_Custo::TF_Titulo_Pagar_Detalhe_Custo(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Custo")), Q_ContaContabil(db::Data_Base()) {
    F_Titulo_Pagar_Detalhe_Custo = this;
    SetCaption(QStringLiteral("Distribuição Financeira"));
    SetClientSize(560, 380);

    Q_ContaContabil.Name = QStringLiteral("Q_ContaContabil");
    // Describes an account by its number. CODIGO_OBJETO_CUSTO is filled when exactly one object is
    // linked: with one link MAX returns that object, with none or with three the CASE gives null
    // and the outer join finds no description. The order by id fixes which account comes first
    // when the company and its head office both have the number.
    Q_ContaContabil.SQL = {
        QStringLiteral("SELECT /*PRG #4046*/ X.*, O.DESCRICAO FROM ("),
        QStringLiteral("  SELECT CC.CONTA CODIGO_EMPENHO, NVL(CC.POSSUI_CENTRO_CUSTO, 0) POSSUI_CENTRO_CUSTO,"),
        QStringLiteral("         (SELECT COUNT(*) FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
        QStringLiteral("           WHERE CO.ID_CONTA_CONTABIL = CC.ID_CONTA_CONTABIL) POSSUI_OBJETO_CUSTO,"),
        QStringLiteral("         (SELECT CASE WHEN COUNT(*) = 1 THEN MAX(CO.CODIGO_OBJETO_CUSTO) END"),
        QStringLiteral("            FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO"),
        QStringLiteral("           WHERE CO.ID_CONTA_CONTABIL = CC.ID_CONTA_CONTABIL) CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("         CC.ID_CONTA_CONTABIL CODIGO_CONTA_CONTABIL, CC.CONTA"),
        QStringLiteral("    FROM ORBEX_FIS.CONTA_CONTABIL CC"),
        QStringLiteral("   WHERE CC.CONTA = :CODIGO_EMPENHO AND ") + kEmpresaOuMatriz,
        QStringLiteral("  ) X LEFT JOIN ORBEX_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = X.CODIGO_OBJETO_CUSTO"),
        QStringLiteral(" ORDER BY X.CODIGO_CONTA_CONTABIL"),
    };

    QWidget* p = this;
    auto* corpo = new ui::TPanel(p, QStringLiteral("Panel1"));
    corpo->SetAlign(ui::alClient);
    corpo->SetCaption({});
    QWidget* c = corpo->ClientWidget();
    Label13 = forms::CriaRotulo(c, QStringLiteral("Label13"), QStringLiteral("Distribuído"), 8, 8);
    DBText13 = forms::CriaDBTexto(c, QStringLiteral("DBText13"), QStringLiteral("VALOR_DISTRIBUIDO"), 80, 8, 120);
    Label12 = forms::CriaRotulo(c, QStringLiteral("Label12"), QStringLiteral("A Distribuir"), 220, 8);
    DBText12 = forms::CriaDBTexto(c, QStringLiteral("DBText12"), QStringLiteral("A_DISTRIBUIR"), 300, 8, 120);
    Label1 = forms::CriaRotulo(c, QStringLiteral("Label1"), QStringLiteral("Valor"), 8, 34);
    DBEdit1 = forms::CriaDBEdit(c, QStringLiteral("DBEdit1"), QStringLiteral("VALOR"), 128, 32, 120);

    GroupBox1 = new ui::TGroupBox(c, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(8, 62, 540, 270);
    GroupBox1->SetCaption(QStringLiteral("Destino"));
    QWidget* g = GroupBox1->ClientWidget();
    Label3 = forms::CriaRotulo(g, QStringLiteral("Label3"), QStringLiteral("Empenho"), 8, 24);
    DBEdit3 = forms::CriaDBEdit(g, QStringLiteral("DBEdit3"), QStringLiteral("CODIGO_EMPENHO"), 120, 22, 80);
    b_empenho = tcBotao(g, QStringLiteral("b_empenho"), 202, 21);
    DBText2 = forms::CriaDBTexto(g, QStringLiteral("DBText2"), QStringLiteral("DESCRICAO_EMPENHO"), 230, 25, 300);
    Label2 = forms::CriaRotulo(g, QStringLiteral("Label2"), QStringLiteral("Objeto Custo"), 8, 52);
    DBEdit2 = forms::CriaDBEdit(g, QStringLiteral("DBEdit2"), QStringLiteral("CODIGO_OBJETO_CUSTO"), 120, 50, 80);
    b_objeto = tcBotao(g, QStringLiteral("b_objeto"), 202, 49);
    DBText1 = forms::CriaDBTexto(g, QStringLiteral("DBText1"), QStringLiteral("DESCRICAO_OBJETO_CUSTO"), 230, 53, 300);
    L_Conta_Contabil = forms::CriaRotulo(g, QStringLiteral("L_Conta_Contabil"), {}, 120, 76);
    L_Conta_Contabil->SetFontColor(ui::clNavy);
    Label4 = forms::CriaRotulo(g, QStringLiteral("Label4"), QStringLiteral("Observaçâo"), 8, 98);
    DBMemo1 = new ui::TDBMemo(g, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(120, 96, 410, 100);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    // Caps the text typed into OBSERVACAO at 500 characters.
    DBMemo1->SetMaxLength(500);
    Panelhistorico = new ui::TPanel(g, QStringLiteral("Panelhistorico"));
    Panelhistorico->SetBounds(0, 204, 538, 40);
    Panelhistorico->SetCaption({});
    Panelhistorico->SetBevelOuter(ui::bvNone);
    QWidget* h = Panelhistorico->ClientWidget();
    Label5 = forms::CriaRotulo(h, QStringLiteral("Label5"), QStringLiteral("Histórico Contábil"), 8, 10);
    DBEdit4 = forms::CriaDBEdit(h, QStringLiteral("DBEdit4"), QStringLiteral("CODIGO_HISTORICO"), 120, 8, 80);
    btn_historico = tcBotao(h, QStringLiteral("btn_historico"), 202, 7);
    DBText4 = forms::CriaDBTexto(h, QStringLiteral("DBText4"), QStringLiteral("DESCRICAO_HISTORICO"), 230, 11, 300);

    // Buttons and exits are wired before the F3 helper below. The helper looks at the button's
    // OnClick when the key is pressed, so it follows whatever handler the button has at that
    // moment.
    b_empenho->OnClick = [this](ui::TObject* s) { b_empenhoClick(s); };
    b_objeto->OnClick = [this](ui::TObject* s) { b_objetoClick(s); };
    btn_historico->OnClick = [this](ui::TObject* s) { btn_historicoClick(s); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    // F3 presses the field's search button, only while that button is enabled.
    auto f3 = [](ui::TDBEdit* edit, ui::TSpeedButton* botao) {
        edit->OnKeyDown = [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == 114 && botao->Enabled() && botao->OnClick) botao->OnClick(botao);
        };
    };
    f3(DBEdit3, b_empenho);
    f3(DBEdit2, b_objeto);
    f3(DBEdit4, btn_historico);
}

TF_Titulo_Pagar_Detalhe_Custo::~TF_Titulo_Pagar_Detalhe_Custo() {
    // A newer window may already have replaced the pointer, and that one must not be reset by the
    // older window's destruction.
    if (F_Titulo_Pagar_Detalhe_Custo == this) F_Titulo_Pagar_Detalhe_Custo = nullptr;
}

// Accepts a null MainTable, unlike Custo(), which dereferences it. Code that may run without a
// dataset has to ask here or test MainTable itself first.
bool TF_Titulo_Pagar_Detalhe_Custo::Editando() const { return MainTable != nullptr && forms::EmEdicao(*MainTable); }

void TF_Titulo_Pagar_Detalhe_Custo::EditaLinha() {
    // Called ahead of the field writes, so that a search or lookup started on a row that is merely
    // displayed can store its result. A row already being edited or inserted is left in its state.
    if (!Editando()) Custo().Edit();
}

QVariant TF_Titulo_Pagar_Detalhe_Custo::EmpresaTitulo() const {
    // Without the title window there is no company and an invalid value is returned; tcComNumeros
    // writes that as 0 into a search.
    if (F_Titulo_Pagar == nullptr) return {};
    return F_Titulo_Pagar->Q_TituloPagar.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
}

int TF_Titulo_Pagar_Detalhe_Custo::PossuiObjetoCusto() const {
    // Refers to the account loaded last by verifica_conta_contabil. The result 0 covers a query
    // not opened, an account not found and an account without linked objects, so callers cannot
    // tell these apart.
    if (!Q_ContaContabil.Active() || Q_ContaContabil.IsEmpty()) return 0;
    return static_cast<int>(Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO")).AsInteger());
}

// Binds the controls, lets the base class show the row and then sets the enabled states. The steps
// that lock controls come after the base call and after the general enabling, so that they have
// the last word.
void TF_Titulo_Pagar_Detalhe_Custo::FormShow(ui::TObject* Sender) {
    TF_Titulo_Pagar_Detalhe* detalhe = F_Titulo_Pagar_Detalhe;
    const int devolucao = F_Titulo_Pagar != nullptr ? F_Titulo_Pagar->utiliza_devolucao : 0;
    if (detalhe != nullptr) {
        for (ui::TDBEdit* e : {DBEdit1, DBEdit3, DBEdit2, DBEdit4}) e->SetDataSource(&detalhe->DS_Custo_Titulo_Pagar);
        for (ui::TDBText* t : {DBText2, DBText1, DBText4}) t->SetDataSource(&detalhe->DS_Custo_Titulo_Pagar);
        DBMemo1->SetDataSource(&detalhe->DS_Custo_Titulo_Pagar);
        DBText13->SetDataSource(&detalhe->DS_Total_Custo);
        // A data source given to this text before the window is shown is kept; the title's total
        // is the fallback.
        if (DBText12->DataSource() == nullptr) DBText12->SetDataSource(&detalhe->DS_Total_Custo);
    }
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // The window may be shown again after a closed invoice disabled these buttons, so they are
    // enabled anew here and locked again at the end where needed. In return mode no further row
    // can be started.
    B_Grava->SetEnabled(true);
    Grava1->SetEnabled(true);
    B_Novo->SetEnabled(devolucao == 0);

    // Read again at each showing. A setting that does not convert to a number gives 0, which
    // selects the commitment mode.
    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("PLANO_CONTAS_UNIFICADO")).toInt();
    db::Query& c = Custo();
    // Rows with origin "A" keep their commitment and object: both fields and both searches are
    // disabled. The disabled DBEdit2 also changes what DBEdit2Exit does, which then just fills in
    // the account label.
    const bool automatica = c.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("A");
    for (ui::TControl* controle : std::initializer_list<ui::TControl*>{DBEdit3, DBEdit2, b_objeto, b_empenho})
        controle->SetEnabled(!automatica);
    if (c.State() == db::DataSetState::Insert) {
        L_Conta_Contabil->SetCaption({});
    } else {
        // Runs the object's exit to fill the account label of an existing row. For an enabled,
        // filled field this is the full check, which on success also puts the row into edit.
        DBEdit2Exit(DBEdit2);
    }
    // The state is read again because the exit above may have moved the row from browse into edit.
    // Loading the account here gives the object field its right lock for a row stored earlier.
    if (c.State() == db::DataSetState::Edit && plano_contas_unificado == 1)
        verifica_conta_contabil(c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat());
    Label3->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    L_Conta_Contabil->SetVisible(plano_contas_unificado != 1);

    db::Query parametro(db::Data_Base());
    parametro.SQL = {QStringLiteral("SELECT /*PRG #6101*/ VALOR_N FROM ORBEX_FIS.PARAMETRO_CONTABIL"
                                    " WHERE NOME = 'p$_visualiza_historico_titulo_pagar'")};
    parametro.Open();
    // No parameter row counts the same as a value other than 1: the accounting history panel is
    // hidden.
    Panelhistorico->SetVisible(!parametro.IsEmpty() && parametro.FieldByName(QStringLiteral("VALOR_N")).AsInteger() == 1);

    // Placed last so that nothing above can enable the controls of a closed invoice again.
    if (detalhe != nullptr && detalhe->v_nota_entrada_fechado) {
        HabilitaControles(GroupBox1->Widget(), false);
        DBEdit1->SetEnabled(false);
        B_Novo->SetEnabled(false);
        B_Grava->SetEnabled(false);
    }
}

// Loads the account and makes the object follow it. If the account uses cost centres and has
// exactly one linked object, that object is written and locked; with cost centres and any other
// number of links the user chooses; without cost centres, or when the account is not found, the
// object is cleared and locked.
void TF_Titulo_Pagar_Detalhe_Custo::verifica_conta_contabil(double codigo_empenho) {
    Q_ContaContabil.Close();
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetAsFloat(codigo_empenho);
    Q_ContaContabil.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaTitulo());
    Q_ContaContabil.Open();
    // The row enters edit before the cases are told apart, so it is in edit afterwards even when
    // the user's choice is left open and no column was written.
    EditaLinha();
    db::Query& c = Custo();
    const qint64 centro = Q_ContaContabil.IsEmpty() ? 0 : Q_ContaContabil.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO")).AsInteger();
    if (centro == 1 && PossuiObjetoCusto() == 1) {
        // The count of 1 tested above is the same condition under which the query's CASE returns
        // the object, so code and description are filled together.
        c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
        c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(Q_ContaContabil.FieldByName(QStringLiteral("DESCRICAO")).Value());
        b_objeto->SetEnabled(false);
        DBEdit2->SetReadOnly(true);
        return;
    }
    if (centro != 0) {
        // An automatic row stays locked as FormShow left it, although its account would allow a
        // choice.
        if (c.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A")) {
            b_objeto->SetEnabled(true);
            DBEdit2->SetReadOnly(false);
        }
        return;
    }
    c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Clear();
    c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).Clear();
    b_objeto->SetEnabled(false);
    DBEdit2->SetReadOnly(true);
}

// The commitments a row may take: under the unified chart the leaf accounts of the
// title's company (or its head office); otherwise those the company charges to the
// login's objects. Both only active, financial, of an expense or non-operating group.
QString TF_Titulo_Pagar_Detalhe_Custo::SqlEmpenho(bool restrito) const {
    // Both variants return the description first and the code second, the order the search window
    // relies on when it is asked for column 2. The caller either replaces the placeholders with
    // numbers or binds them as parameters.
    QString sql;
    if (plano_contas_unificado == 1) {
        sql = QStringLiteral("SELECT DISTINCT /*PRG #4046*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Conta Contábil\""
                             " FROM ORBEX_GER.EMPENHO E"
                             " JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                             " JOIN ORBEX_FIS.CONTA_CONTABIL CC ON CC.CONTA = E.CODIGO_EMPENHO"
                             " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"
                             " AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(CC.CONTA) = 0 AND ") +
              kEmpresaOuMatriz;
    } else {
        // Passes false, so commitments tied to a cost object that has since become inactive are
        // still offered. The object search asks for active objects instead.
        sql = QStringLiteral("SELECT DISTINCT /*PRG #4046*/ E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\""
                             " FROM ORBEX_GER.EMPENHO E"
                             " JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                             " JOIN ORBEX_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA"
                             " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND G.TIPO IN ('D', 'I')"
                             " AND EC.CODIGO_OBJETO_CUSTO IN (") +
              tcObjetosUsuario(false) + QStringLiteral(")");
    }
    // Narrows the list to one code, which turns the search into the check made by DBEdit3Exit: an
    // empty result means the code may not be used.
    if (restrito) sql += QStringLiteral(" AND E.CODIGO_EMPENHO = :CODIGO_EMPENHO");
    return sql;
}

// The login's active objects; under the unified chart those of the row's account when
// it has several, otherwise those the company links to the row's commitment.
QString TF_Titulo_Pagar_Detalhe_Custo::SqlObjeto(bool restrito) const {
    // The placeholders in the text depend on the mode and on the number of linked objects.
    // DBEdit2Exit binds its parameters under the same conditions, so the two must be changed
    // together.
    QString sql = QStringLiteral("SELECT /*PRG #4046*/ O.DESCRICAO \"Descrição\", O.CODIGO_OBJETO_CUSTO \"Código\""
                                 " FROM ORBEX_GER.OBJETO_CUSTO O WHERE O.ATIVO = 1 AND O.CODIGO_OBJETO_CUSTO IN (") +
                  tcObjetosUsuario(true) + QStringLiteral(")");
    if (plano_contas_unificado == 1) {
        // With two or more links the list is limited to the account's objects. With none or one no
        // account condition is added, and then :CODIGO_CONTA_CONTABIL is absent from the SQL.
        if (PossuiObjetoCusto() > 1)
            sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT CO.CODIGO_OBJETO_CUSTO"
                                  " FROM ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO CO WHERE CO.ID_CONTA_CONTABIL = :CODIGO_CONTA_CONTABIL)");
    } else {
        sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO IN (SELECT EC.CODIGO_OBJETO_CUSTO FROM ORBEX_GER.EMPENHO_CONTA EC"
                              " WHERE EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA)");
    }
    if (restrito) sql += QStringLiteral(" AND O.CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO");
    return sql;
}

void TF_Titulo_Pagar_Detalhe_Custo::b_empenhoClick(ui::TObject*) {
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    const QVariant valor = F_PesquisaGlobal2->Open(tcComNumeros(SqlEmpenho(false), EmpresaTitulo()), 2, 1, 1, pgWordSearch);
    // A cancelled search leaves the row as it was and does not put it into edit.
    if (valor.isNull()) return;
    EditaLinha();
    Custo().FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(valor);
    // Setting the field from code does not leave the control, so its exit is called directly to
    // check the code and fetch the description.
    DBEdit3Exit(DBEdit3);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit3Exit(ui::TObject*) {
    // A disabled or blank field is not checked, so the user can leave it; B_GravaClick is what
    // insists on a commitment.
    if (!DBEdit3->Enabled() || DBEdit3->Text().trimmed().isEmpty()) return;
    db::Query& c = Custo();
    const QVariant codigo = c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value();
    // The object and its lock are updated for the new account before the code itself is checked.
    if (plano_contas_unificado == 1) verifica_conta_contabil(codigo.toDouble());
    db::Query busca(db::Data_Base());
    busca.SQL = {SqlEmpenho(true)};
    busca.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(codigo);
    busca.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaTitulo());
    busca.Open();
    if (busca.IsEmpty()) {
        ui::MessageDlg(plano_contas_unificado == 1
                           ? QStringLiteral("Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como "
                                            "visível para o módulo financeiro! Verifique o cadastro de Conta Contábil!")
                           : QStringLiteral("Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar "
                                            "ativo ou não ser um empenho financeiro! Verifique no cadastro de empenho!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        // Aborting stops the action that made the field lose focus, such as a click on the save
        // button, and the focus is back on the wrong code.
        db::Abort();
    }
    EditaLinha();
    const QString descricao =
        BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_EMPENHO"), {}, codigo).toString();
    // Shows code and description together: code 1234 with the description " Energia " gives
    // "(1234) Energia".
    c.FieldByName(QStringLiteral("DESCRICAO_EMPENHO"))
        .SetAsString(QStringLiteral("(") + codigo.toString().trimmed() + QStringLiteral(") ") + descricao.trimmed());
}

void TF_Titulo_Pagar_Detalhe_Custo::b_objetoClick(ui::TObject*) {
    db::Query& c = Custo();
    // Reloads the account first, because both the number of linked objects tested in SqlObjeto and
    // the account id passed below come from Q_ContaContabil.
    if (plano_contas_unificado == 1) verifica_conta_contabil(c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat());
    if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
    const QVariant conta = Q_ContaContabil.Active() && !Q_ContaContabil.IsEmpty()
                               ? Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value()
                               : QVariant();
    const QVariant valor = F_PesquisaGlobal2->Open(
        tcComNumeros(SqlObjeto(false), EmpresaTitulo(), c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value(), conta), 2, 1, 1,
        pgWordSearch);
    if (valor.isNull()) return;
    EditaLinha();
    c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(valor);
    DBEdit2Exit(DBEdit2);
}

// Writes the label under the object and touches no column of the row. With porProcura the database
// function finds the account from commitment, company and object; otherwise the account linked
// directly to the three is read. Finding nothing empties the label.
void TF_Titulo_Pagar_Detalhe_Custo::ContaDoObjeto(bool porProcura) {
    db::Query& c = Custo();
    db::Query conta(db::Data_Base());
    if (porProcura) {
        conta.SQL = {
            QStringLiteral("SELECT /*PRG #4046*/ CC.CONTA || ' - ' || CC.DESCRICAO TEXTO FROM ORBEX_FIS.CONTA_CONTABIL CC"),
            QStringLiteral(" WHERE CC.CONTA = ORBEX_FIN.PROCURA_CONTA_EMPENHO(:CODIGO_EMPENHO, :CODIGO_EMPRESA, :CODIGO_OBJETO_CUSTO)"),
            QStringLiteral(" ORDER BY CC.ID_CONTA_CONTABIL"),
        };
    } else {
        // A row without an object is looked up under object 0, since a null would match no link.
        conta.SQL = {
            QStringLiteral("SELECT /*PRG #4046*/ CC.CONTA || ' - ' || CC.DESCRICAO TEXTO FROM ORBEX_GER.EMPENHO_CONTA EC"),
            QStringLiteral("  JOIN ORBEX_FIS.CONTA_CONTABIL CC ON CC.CONTA = EC.CONTA"),
            QStringLiteral(" WHERE EC.CODIGO_EMPENHO = :CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
            QStringLiteral("   AND EC.CODIGO_OBJETO_CUSTO = NVL(:CODIGO_OBJETO_CUSTO, 0)"),
            QStringLiteral(" ORDER BY CC.ID_CONTA_CONTABIL"),
        };
    }
    conta.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
    conta.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaTitulo());
    conta.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
    conta.Open();
    L_Conta_Contabil->SetCaption(conta.IsEmpty() ? QString() : conta.FieldByName(QStringLiteral("TEXTO")).AsString());
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit2Exit(ui::TObject*) {
    db::Query& c = Custo();
    // Reached for automatic rows and after a lock: nothing can have been typed, so the check is
    // skipped and just the label is refreshed.
    if (!DBEdit2->Enabled()) {
        ContaDoObjeto(false);
        return;
    }
    if (DBEdit2->Text().trimmed().isEmpty()) return;
    // May itself replace or clear the object. The code checked further down is read from the row
    // after this call, so it is the one left here.
    if (plano_contas_unificado == 1) verifica_conta_contabil(c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsFloat());
    db::Query busca(db::Data_Base());
    busca.SQL = {SqlObjeto(true)};
    // Mirrors the conditions of SqlObjeto, so that the parameters bound are the ones its text
    // contains.
    if (plano_contas_unificado == 1) {
        if (PossuiObjetoCusto() > 1)
            busca.ParamByName(QStringLiteral("CODIGO_CONTA_CONTABIL"))
                .SetValue(Q_ContaContabil.FieldByName(QStringLiteral("CODIGO_CONTA_CONTABIL")).Value());
    } else {
        busca.ParamByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).Value());
        busca.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaTitulo());
    }
    busca.ParamByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetValue(c.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).Value());
    busca.Open();
    if (busca.IsEmpty()) {
        ui::MessageDlg(plano_contas_unificado == 1
                           ? QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não "
                                            "estar ativo ou não pertencer a esta conta contábil! Verifique no cadastro de Conta Contábil!")
                           : QStringLiteral("Este objeto de custo pode não estar cadastrado ou então não permitido para o usuário, pode não "
                                            "estar ativo ou não pertencer a este empenho! Verifique no cadastro de empenho!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEdit2->CanFocus()) DBEdit2->SetFocus();
        db::Abort();
    }
    EditaLinha();
    // The first column of SqlObjeto is the description.
    c.FieldByName(QStringLiteral("DESCRICAO_OBJETO_CUSTO")).SetValue(busca.Fields(0).Value());
    ContaDoObjeto(true);
}

void TF_Titulo_Pagar_Detalhe_Custo::btn_historicoClick(ui::TObject*) {
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    // Here the code is the first column, so column 1 is asked for, unlike the two other searches.
    const QVariant valor = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT /*PRG #6101*/ CODIGO_HISTORICO \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_FIS.HISTORICO ORDER BY DESCRICAO"),
        1, 2, 3, pgWordSearch);
    if (valor.isNull()) return;
    EditaLinha();
    db::Query& c = Custo();
    c.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetValue(valor);
    // The row keeps the history's internal id beside its code; both are written from the same
    // choice.
    c.FieldByName(QStringLiteral("ID_HISTORICO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.HISTORICO"), QStringLiteral("ID_HISTORICO"), QStringLiteral("CODIGO_HISTORICO"), {}, valor));
    DBEdit4Exit(DBEdit4);
}

void TF_Titulo_Pagar_Detalhe_Custo::DBEdit4Exit(ui::TObject*) {
    db::Query& c = Custo();
    const QVariant codigo = c.FieldByName(QStringLiteral("CODIGO_HISTORICO")).Value();
    const QVariant descricao = codigo.isNull() ? QVariant() : BuscaCampo(QStringLiteral("ORBEX_FIS.HISTORICO"), QStringLiteral("DESCRICAO"),
                                                                         QStringLiteral("CODIGO_HISTORICO"), {}, codigo);
    // Compared before writing, so that passing through an unchanged field does not put the row
    // into edit. A null code gives a null description and thereby clears the old one.
    if (c.FieldByName(QStringLiteral("DESCRICAO_HISTORICO")).Value() == descricao) return;
    EditaLinha();
    c.FieldByName(QStringLiteral("DESCRICAO_HISTORICO")).SetValue(descricao);
}

void TF_Titulo_Pagar_Detalhe_Custo::B_GravaClick(ui::TObject* Sender) {
    db::Query& c = Custo();
    // Checked ahead of both ways of saving, so a row without a commitment is stopped in return
    // mode too.
    if (c.FieldByName(QStringLiteral("CODIGO_EMPENHO")).IsNull()) {
        ui::MessageDlg(QStringLiteral("Cadastre um empenho válido!"), ui::MsgDlgType::Information, ui::mbOK);
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        db::Abort();
    }
    if (F_Titulo_Pagar == nullptr || F_Titulo_Pagar->utiliza_devolucao != 1) {
        TF_DetailGrid2::B_GravaClick(Sender);
        return;
    }
    // A goods return leaves the commit to its caller.
    try {
        if (Editando()) c.Post();
        c.ApplyUpdates();
    } catch (...) {
        // After a failed save the row goes back into edit, so the user can correct it and try
        // again; the error itself is passed on.
        if (!Editando()) c.Edit();
        throw;
    }
    Close();
}

// Has the title editor recompute the totals shown in the labels for distributed and remaining
// value.
void TF_Titulo_Pagar_Detalhe_Custo::TotalCusto() {
    if (F_Titulo_Pagar_Detalhe != nullptr) F_Titulo_Pagar_Detalhe->AbreTotalCusto();
}

// In return mode the window asks about changes itself and stores them without a commit; otherwise
// the base class handles closing. Totals are refreshed once the window is really going to close.
void TF_Titulo_Pagar_Detalhe_Custo::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    if (F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao != 0 && MainTable != nullptr) {
        db::Query& c = Custo();
        if ((c.UpdatesPending() || RegistroAlterado(&c)) &&
            ui::MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) ==
                ui::mrYes) {
            if (Editando()) c.Post();
            c.ApplyUpdates();
        }
    } else {
        TF_DetailGrid2::FormClose(Sender, Action);
        // The base class refused to close, so the window stays open and the totals are left for
        // the next attempt.
        if (Action == ui::caNone) return;
    }
    TotalCusto();
}
