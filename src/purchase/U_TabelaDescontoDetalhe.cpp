/*
 * Builds and drives the editor of a single discount row, with edits bound to the dataset through
 * DataSource1. The four code edits share one path: leaving one, or picking from its search, looks
 * the code up and writes the description into the row, while an unknown code is cleared and the
 * exit broken off. Lookups run only while MainTable is inserting; on an existing row the code
 * edits and their buttons are disabled and the percent stays open. The search buttons meet in
 * Pesquisa, which writes the chosen code and then calls the matching exit handler itself.
 */
#include "src/purchase/U_TabelaDescontoDetalhe.h"

#include <cmath>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

namespace {

// Keys put into a search statement are program-formatted numbers, never typed text.
QString numeroTabelaDesconto(const QVariant& valor) { return QString::number(std::llround(valor.toDouble())); }

}  // namespace

// The controls are tied to DataSource1 here, but it gets its dataset only in FormShow. The rows
// stand 28 pixels apart, at tops 12, 40, 68, 96, 124 and 152.
TF_TabelaDescontoDetalhe::TF_TabelaDescontoDetalhe(QWidget* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_TabelaDescontoDetalhe")) {
    SetCaption(QStringLiteral("Tabela Desconto Detalhe"));
    SetClientSize(480, 230);
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    // Builds one code row and hands its controls back through the reference parameters, so those
    // members are set only once linha has run for them. sufixo completes the object names: Especie
    // yields edtEspecie, btnEspecie and txtEspecie. The description ends at 190 + 280 = 470, the
    // same right edge as the company edit at 96 + 374.
    auto linha = [this, w](int indice, const QString& caption, const QString& campo, const QString& descricao, int top,
                           ui::TLabel*& rotulo, ui::TDBEdit*& edit, ui::TSpeedButton*& botao, ui::TDBText*& texto,
                           const QString& sufixo) {
        rotulo = new ui::TLabel(w, QStringLiteral("Label%1").arg(indice));
        rotulo->SetBounds(8, top + 4, 0, 13);
        rotulo->SetCaption(caption);
        edit = new ui::TDBEdit(w, QStringLiteral("edt") + sufixo);
        edit->SetBounds(96, top, 64, 21);
        edit->SetDataSource(&DataSource1);
        edit->SetDataField(campo);
        botao = new ui::TSpeedButton(w, QStringLiteral("btn") + sufixo);
        botao->SetBounds(162, top - 1, 23, 22);
        botao->SetCaption(QStringLiteral("..."));
        botao->SetHint(QStringLiteral("Pesquisa ") + caption);
        texto = new ui::TDBText(w, QStringLiteral("txt") + sufixo);
        texto->SetAutoSize(false);
        texto->SetBounds(190, top + 4, 280, 16);
        texto->SetFontColor(ui::clNavy);
        texto->SetFontStyle(ui::fsBold);
        texto->SetDataSource(&DataSource1);
        texto->SetDataField(descricao);
    };
    linha(1, QStringLiteral("Espécie"), QStringLiteral("ID_ESPECIE_GADO"), QStringLiteral("DESC_ESPECIE_GADO"), 12, Label1,
          edtEspecie, btnEspecie, txtEspecie, QStringLiteral("Especie"));
    linha(2, QStringLiteral("Classificação"), QStringLiteral("ID_CLASSIFICACAO_PESAGEM"), QStringLiteral("DESC_CLASSIFICACAO_PESAGEM"),
          40, Label2, edtClassificacao, btnClassificacao, txtClassificacao, QStringLiteral("Classificacao"));
    linha(3, QStringLiteral("Tipificação"), QStringLiteral("ID_TIPIFICACAO_GADO"), QStringLiteral("DESC_TIPIFICACAO_GADO"), 68,
          Label3, edtTipificacao, btnTipificacao, txtTipificacao, QStringLiteral("Tipificacao"));
    linha(4, QStringLiteral("Qualidade"), QStringLiteral("ID_QUALIDADE_CARCACA"), QStringLiteral("DESC_QUALIDADE_CARCACA"), 96,
          Label4, edtQualidade, btnQualidade, txtQualidade, QStringLiteral("Qualidade"));
    Label5 = new ui::TLabel(w, QStringLiteral("Label5"));
    Label5->SetBounds(8, 128, 0, 13);
    Label5->SetCaption(QStringLiteral("Empresa"));
    edtEmpresa = new ui::TDBEdit(w, QStringLiteral("edtEmpresa"));
    edtEmpresa->SetBounds(96, 124, 374, 21);
    edtEmpresa->SetDataSource(&DataSource1);
    edtEmpresa->SetDataField(QStringLiteral("DESC_EMPRESA"));
    // The company is shown but not entered here, so the edit is read-only, takes the button-face
    // colour and is skipped by Tab.
    edtEmpresa->SetReadOnly(true);
    edtEmpresa->SetColor(ui::clBtnFace);
    edtEmpresa->SetTabStop(false);
    Label6 = new ui::TLabel(w, QStringLiteral("Label6"));
    Label6->SetBounds(8, 156, 0, 13);
    Label6->SetCaption(QStringLiteral("% Desconto"));
    edtPercentual = new ui::TDBEdit(w, QStringLiteral("edtPercentual"));
    edtPercentual->SetBounds(96, 152, 90, 21);
    edtPercentual->SetDataSource(&DataSource1);
    edtPercentual->SetDataField(QStringLiteral("PERCENTUAL_DESCONTO"));

    const std::pair<ui::TDBEdit*, ui::TSpeedButton*> codigos[] = {
        {edtEspecie, btnEspecie}, {edtClassificacao, btnClassificacao}, {edtTipificacao, btnTipificacao},
        {edtQualidade, btnQualidade}};
    // F3 in a code edit acts as the search button beside it, and only while that button is
    // enabled. The button pointer is captured by value because codigos ends with the constructor
    // while the handlers live on.
    for (const auto& [edit, botao] : codigos)
        edit->OnKeyDown = [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    // These assignments have to follow the linha calls, which set the edit and button members.
    edtEspecie->OnExit = [this](ui::TObject* s) { edtEspecieExit(s); };
    edtClassificacao->OnExit = [this](ui::TObject* s) { edtClassificacaoExit(s); };
    edtTipificacao->OnExit = [this](ui::TObject* s) { edtTipificacaoExit(s); };
    edtQualidade->OnExit = [this](ui::TObject* s) { edtQualidadeExit(s); };
    btnEspecie->OnClick = [this](ui::TObject* s) { btnEspecieClick(s); };
    btnClassificacao->OnClick = [this](ui::TObject* s) { btnClassificacaoClick(s); };
    btnTipificacao->OnClick = [this](ui::TObject* s) { btnTipificacaoClick(s); };
    btnQualidade->OnClick = [this](ui::TObject* s) { btnQualidadeClick(s); };
}

// True only in the Insert state, so a row being altered counts as existing. Without a MainTable
// the answer is false rather than a null access.
bool TF_TabelaDescontoDetalhe::Inserindo() const {
    return MainTable != nullptr && MainTable->State() == db::DataSetState::Insert;
}

// Dereferences MainTable without a check, so a dataset must be in place; the exit handlers ensure
// this by testing Inserindo first.
db::Field& TF_TabelaDescontoDetalhe::Campo(const char* nome) const { return MainTable->FieldByName(QString::fromUtf8(nome)); }

// MainTable must be set before the form is shown, because the company is read from its current row
// at once. vCodigoEmpresa is filled only here and later limits the classification search.
void TF_TabelaDescontoDetalhe::FormShow(ui::TObject* Sender) {
    TF_DetailGrid5::FormShow(Sender);
    DataSource1.SetDataSet(MainTable);
    vCodigoEmpresa = Campo("CODIGO_EMPRESA").Value();
    HabilitaCamposChave();
}

// The base handler runs first so that HabilitaCamposChave sees the state it leaves behind; in
// Insert, the code edits open and the focus goes to the species.
void TF_TabelaDescontoDetalhe::B_NovoClick(ui::TObject* Sender) {
    TF_DetailGrid5::B_NovoClick(Sender);
    HabilitaCamposChave();
}

// Reads the table's state once and does not follow later changes, so it has to be called again
// after the state changes.
void TF_TabelaDescontoDetalhe::HabilitaCamposChave() {
    const bool inserindo = Inserindo();
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{edtEspecie, btnEspecie, edtClassificacao, btnClassificacao,
                                                               edtTipificacao, btnTipificacao, edtQualidade, btnQualidade})
        c->SetEnabled(inserindo);
    // The focus is chosen after the enabling loop, since a disabled edit cannot take it: species
    // on a new row, percent on an existing one.
    ui::TControl* foco = inserindo ? static_cast<ui::TControl*>(edtEspecie) : edtPercentual;
    if (foco->CanFocus()) foco->SetFocus();
}

// codigo serves twice, as the field of the row and as the key column of tabela, so both must bear
// the same name. With ID_ESPECIE_GADO = 3 it looks for DESCRICAO in ORBEX_PEC.ESPECIE_GADO under
// key 3. An existing row or an empty code passes without a lookup.
void TF_TabelaDescontoDetalhe::DescreveCodigo(const char* codigo, const QString& tabela, const char* descricao) {
    if (!Inserindo()) return;
    db::Field& campo = Campo(codigo);
    if (campo.IsNull()) return;
    const QVariant texto = BuscaCampo(tabela, QStringLiteral("DESCRICAO"), QString::fromUtf8(codigo), {}, campo.Value());
    if (!texto.isNull()) {
        Campo(descricao).SetValue(texto);
        return;
    }
    // Both fields are emptied before Abort, because Abort breaks off the handler and nothing after
    // it would run.
    campo.SetValue(QVariant());
    Campo(descricao).SetValue(QVariant());
    db::Abort();
}

void TF_TabelaDescontoDetalhe::edtEspecieExit(ui::TObject*) {
    DescreveCodigo("ID_ESPECIE_GADO", QStringLiteral("ORBEX_PEC.ESPECIE_GADO"), "DESC_ESPECIE_GADO");
}

// Has its own query instead of DescreveCodigo because the row also takes the classification's
// weight range. Description and both weights come from the same record, or are emptied together
// with an unknown code, so no range of a former classification stays behind.
void TF_TabelaDescontoDetalhe::edtClassificacaoExit(ui::TObject*) {
    if (!Inserindo() || Campo("ID_CLASSIFICACAO_PESAGEM").IsNull()) return;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT DESCRICAO, PESO_INICIAL, PESO_FINAL FROM ORBEX_PEC.CLASSIFICACAO_PESAGEM"),
             QStringLiteral(" WHERE ID_CLASSIFICACAO_PESAGEM = :ID_CLASSIFICACAO_PESAGEM")};
    q.ParamByName(QStringLiteral("ID_CLASSIFICACAO_PESAGEM")).SetValue(Campo("ID_CLASSIFICACAO_PESAGEM").Value());
    q.Open();
    const bool achou = !q.IsEmpty();
    if (!achou) Campo("ID_CLASSIFICACAO_PESAGEM").SetValue(QVariant());
    Campo("DESC_CLASSIFICACAO_PESAGEM").SetValue(achou ? q.FieldByName(QStringLiteral("DESCRICAO")).Value() : QVariant());
    Campo("PESO_INICIAL").SetValue(achou ? q.FieldByName(QStringLiteral("PESO_INICIAL")).Value() : QVariant());
    Campo("PESO_FINAL").SetValue(achou ? q.FieldByName(QStringLiteral("PESO_FINAL")).Value() : QVariant());
    if (!achou) db::Abort();
}

void TF_TabelaDescontoDetalhe::edtTipificacaoExit(ui::TObject*) {
    DescreveCodigo("ID_TIPIFICACAO_GADO", QStringLiteral("ORBEX_PEC.TIPIFICACAO_GADO"), "DESC_TIPIFICACAO_GADO");
}

void TF_TabelaDescontoDetalhe::edtQualidadeExit(ui::TObject*) {
    // Code 0 stands for all qualities and gets a fixed text. It must be caught before
    // DescreveCodigo, which would look it up as an ordinary key.
    if (Inserindo() && Campo("ID_QUALIDADE_CARCACA").AsString() == QLatin1String("0")) {
        Campo("DESC_QUALIDADE_CARCACA").SetAsString(QStringLiteral("< Todas >"));
        return;
    }
    DescreveCodigo("ID_QUALIDADE_CARCACA", QStringLiteral("ORBEX_PEC.QUALIDADE_CARCACA"), "DESC_QUALIDADE_CARCACA");
}

// edit, campo and saida must belong to the same code. saida is called directly so that the
// description is filled right after the choice, while the focus is still in the edit and its own
// exit has yet to come. A null result from the search leaves the row as it was.
void TF_TabelaDescontoDetalhe::Pesquisa(ui::TDBEdit* edit, const char* campo, const QString& sql,
                                        void (TF_TabelaDescontoDetalhe::*saida)(ui::TObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    Campo(campo).SetValue(codigo);
    (this->*saida)(edit);
}

void TF_TabelaDescontoDetalhe::btnEspecieClick(ui::TObject*) {
    Pesquisa(edtEspecie, "ID_ESPECIE_GADO",
             QStringLiteral("SELECT ID_ESPECIE_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_PEC.ESPECIE_GADO ORDER BY DESCRICAO"),
             &TF_TabelaDescontoDetalhe::edtEspecieExit);
}

void TF_TabelaDescontoDetalhe::btnClassificacaoClick(ui::TObject*) {
    // Only an empty species is refused; 0 is accepted and handled below as no species filter.
    if (Campo("ID_ESPECIE_GADO").IsNull()) {
        ui::MessageDlg(QStringLiteral("É necessário informar a Espécie Gado!"), ui::MsgDlgType::Warning, ui::mbOK);
        if (edtEspecie->CanFocus()) edtEspecie->SetFocus();
        return;
    }
    QString sql = QStringLiteral("SELECT ID_CLASSIFICACAO_PESAGEM \"Código\", DESCRICAO \"Descrição\", PESO_INICIAL \"Peso Inicial\","
                                 " PESO_FINAL \"Peso Final\" FROM ORBEX_PEC.CLASSIFICACAO_PESAGEM WHERE CODIGO_EMPRESA = ") +
                  numeroTabelaDesconto(vCodigoEmpresa);
    // Company 1 and species 3 give CODIGO_EMPRESA = 1 AND ID_ESPECIE_GADO = 3; species 0 leaves
    // out the second condition and lists the company's classifications of every species. The ORDER
    // BY is added last because this condition must come before it.
    if (Campo("ID_ESPECIE_GADO").AsFloat() != 0)
        sql += QStringLiteral(" AND ID_ESPECIE_GADO = ") + numeroTabelaDesconto(Campo("ID_ESPECIE_GADO").Value());
    Pesquisa(edtClassificacao, "ID_CLASSIFICACAO_PESAGEM", sql + QStringLiteral(" ORDER BY DESCRICAO"),
             &TF_TabelaDescontoDetalhe::edtClassificacaoExit);
}

void TF_TabelaDescontoDetalhe::btnTipificacaoClick(ui::TObject*) {
    Pesquisa(edtTipificacao, "ID_TIPIFICACAO_GADO",
             QStringLiteral("SELECT ID_TIPIFICACAO_GADO \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_PEC.TIPIFICACAO_GADO"
                            " ORDER BY DESCRICAO"),
             &TF_TabelaDescontoDetalhe::edtTipificacaoExit);
}

void TF_TabelaDescontoDetalhe::btnQualidadeClick(ui::TObject*) {
    Pesquisa(edtQualidade, "ID_QUALIDADE_CARCACA",
             QStringLiteral("SELECT ID_QUALIDADE_CARCACA \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_PEC.QUALIDADE_CARCACA"
                            " ORDER BY DESCRICAO"),
             &TF_TabelaDescontoDetalhe::edtQualidadeExit);
}
