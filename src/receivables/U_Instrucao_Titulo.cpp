#include "src/receivables/U_Instrucao_Titulo.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/PesquisaDialogos.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/InstrucaoCobranca.h"
#include "src/receivables/ReceberComum.h"

TF_Instrucao_Titulo* F_Instrucao_Titulo = nullptr;
TF_Instrucao_Titulo_Detalhe* F_Instrucao_Titulo_Detalhe = nullptr;

namespace {

const QString kNenhum = QStringLiteral("< Nenhum >");
const QString kAtencao = QStringLiteral(".:: Atenção ::.");

QStringList tituloInstrucaoSql() {
    return {
        QStringLiteral("SELECT /*PRG #4053*/ V.SEQUENCIAL_TITULO_RECEBER \"Chave\", V.NUMERO_TITULO \"Numero\", V.CODIGO_EMPRESA \"Codigo Empresa\","),
        QStringLiteral("       V.CODIGO_ESPECIE \"Especie\", V.DESCRICAO_TITULO \"Favorecido\", V.DATA_VENCIMENTO \"Vencimento\", V.VALOR \"Valor\","),
        QStringLiteral("       V.CODIGO_CLIENTE \"Codigo Cliente\", V.DATA_EMISSAO \"Data Emissão\", V.ORIGEM \"Origem\", V.CODIGO_BANCO \"Codigo Banco\","),
        QStringLiteral("       V.ABATIMENTO, V.NUMERO_TITULO_BANCO, V.SEQUENCIAL_BORDERO \"Borderô\","),
        QStringLiteral("       ORBEX_FIN.PKG_TITULO_RECEBER__VALOR_ABERTO(V.SEQUENCIAL_TITULO_RECEBER) VALOR_ABERTO"),
        QStringLiteral("  FROM ORBEX_FIN.V_TITULO_RECEBER V"),
        QStringLiteral(" WHERE V.DATA_BAIXA IS NULL"),
        QStringLiteral("   AND (CAST(:EMPRESA AS NUMERIC) = 0 OR V.CODIGO_EMPRESA = :EMPRESA)"),
        QStringLiteral("   AND (CAST(:EMPRESA_LOCAL AS NUMERIC) = 0 OR V.CODIGO_EMPRESA_LOCAL = :EMPRESA_LOCAL)"),
    };
}

// The candidate accounts of a species' bank for a local company (its own accounts and
// those of the companies it is a branch of).
QStringList contasCandidatasSql() {
    return {
        QStringLiteral("SELECT /*PRG #4053*/ CC.NUMERO_CONTA \"Número\", CC.NOME \"Descrição\", AG.CODIGO_BANCO \"Banco\", B.NOME \"Nome Banco\","),
        QStringLiteral("       AG.NUMERO_AGENCIA \"Agência\", AG.NOME \"Nome Agência\", CC.SEQUENCIAL_CONTA_CORRENTE \"Chave\""),
        QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE CC"),
        QStringLiteral("  JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"),
        QStringLiteral(" WHERE AG.CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("   AND ORBEX_FIN.PERTENCE_EMPRESA(CC.CODIGO_EMPRESA, :EMPRESA_LOCAL)"),
        QStringLiteral("   AND (CAST(:NUMERO_CONTA AS VARCHAR) IS NULL OR CC.NUMERO_CONTA = :NUMERO_CONTA)"),
        QStringLiteral("   AND (CAST(:CHAVE AS NUMERIC) IS NULL OR CC.SEQUENCIAL_CONTA_CORRENTE = :CHAVE)"),
        QStringLiteral(" ORDER BY AG.CODIGO_BANCO, CC.NUMERO_CONTA"),
    };
}

QVariant numeroOuNulo(const QString& texto) {
    bool ok = false;
    const double n = texto.trimmed().toDouble(&ok);
    return ok ? QVariant(n) : QVariant();
}

void aviso(const QString& texto, ui::MsgDlgType tipo = ui::MsgDlgType::Warning) { ui::MessageDlg(texto, tipo, ui::mbOK, kAtencao); }

}  // namespace

// ---- TContaCorrente -------------------------------------------------------------------

void TContaCorrente::carregaDados(double sequencial) {
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT /*PRG #4053*/ CC.NUMERO_CONTA, CC.NOME NOME_CONTA, AG.NUMERO_AGENCIA CODIGO_AGENCIA, AG.NOME NOME_AGENCIA,"),
        QStringLiteral("       B.CODIGO_BANCO, B.NOME NOME_BANCO"),
        QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE CC"),
        QStringLiteral("  JOIN ORBEX_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"),
        QStringLiteral(" WHERE CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL"),
    };
    q.ParamByName(QStringLiteral("SEQUENCIAL")).SetAsFloat(sequencial);
    q.Open();
    if (q.IsEmpty()) {
        limpaDados();
        return;
    }
    sequencialContaCorrente = sequencial;
    numeroConta = q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString().toDouble();
    codigoBanco = q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsFloat();
    descricaoConta = q.FieldByName(QStringLiteral("NOME_CONTA")).AsString();
    nomeBanco = q.FieldByName(QStringLiteral("NOME_BANCO")).AsString();
    codigoAgencia = q.FieldByName(QStringLiteral("CODIGO_AGENCIA")).AsString();
    nomeAgencia = q.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString();
}

void TContaCorrente::limpaDados() { *this = TContaCorrente(); }

// ---- TF_Instrucao_Titulo_Detalhe ------------------------------------------------------

TF_Instrucao_Titulo_Detalhe::TF_Instrucao_Titulo_Detalhe(QWidget* owner) : TFilter(owner, QStringLiteral("F_Instrucao_Titulo_Detalhe")) {
    F_Instrucao_Titulo_Detalhe = this;
    SetCaption(QStringLiteral("Detalhes Instrução"));
    SetClientSize(520, 280);
    auto* painel = new ui::TPanel(this, QStringLiteral("Panel1"));
    painel->SetAlign(ui::alClient);
    painel->SetCaption({});
    QWidget* p = painel->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Complemento"), 8, 10);
    DBEdit_Complemento = new ui::TDBEdit(p, QStringLiteral("DBEdit_Complemento"));
    DBEdit_Complemento->SetBounds(100, 8, 200, 21);
    DBEdit_Complemento->SetDataSource(&DS_Pendente);
    DBEdit_Complemento->SetDataField(QStringLiteral("COMPLEMENTO"));
    forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Data"), 8, 36);
    DBDateEdit_Data = new ui::TDBDateEdit(p, QStringLiteral("DBDateEdit_Data"));
    DBDateEdit_Data->SetBounds(100, 34, 110, 21);
    DBDateEdit_Data->SetDataSource(&DS_Pendente);
    DBDateEdit_Data->SetDataField(QStringLiteral("DATA"));
    DBDateEdit_Data->SetEnabled(false);
    forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("Observação"), 8, 62);
    DBMemo_Observacao = new ui::TDBMemo(p, QStringLiteral("DBMemo_Observacao"));
    DBMemo_Observacao->SetBounds(100, 60, 400, 150);
    DBMemo_Observacao->SetDataSource(&DS_Pendente);
    DBMemo_Observacao->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo_Observacao->SetMaxLength(1024);
    OnShow = [this](ui::TObject* s) { FormShow(s); };
    OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_INSERT) B_OK->Click();
        if (Key == ui::VK_ESCAPE) B_Cancela->Click();
    };
}

void TF_Instrucao_Titulo_Detalhe::FormShow(ui::TObject*) {
    if (DBEdit_Complemento->CanFocus()) DBEdit_Complemento->SetFocus();
    db::DataSet* linha = DS_Pendente.GetDataSet();
    if (linha != nullptr && forms::EmEdicao(*linha))
        linha->FieldByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(DataHoraServidor().date(), QTime()));
}

void TF_Instrucao_Titulo_Detalhe::B_OKClick(ui::TObject*) {
    db::Field& campo = DS_Pendente.GetDataSet()->FieldByName(QStringLiteral("COMPLEMENTO"));
    if (DBEdit_Complemento->Enabled() && !DBEdit_Complemento->ReadOnly() && DBEdit_Complemento->Text() != campo.AsString())
        campo.SetAsString(DBEdit_Complemento->Text());
    const QString complemento = campo.AsString();
    const QString erro = receivables::ErroComplementoInstrucao(tipoComplemento, complemento);
    if (!erro.isEmpty()) {
        ui::MessageDlg(erro, ui::MsgDlgType::Error, ui::mbOK);
        if (DBEdit_Complemento->CanFocus()) DBEdit_Complemento->SetFocus();
        return;
    }
    SetModalResult(ui::mrOk);
}

void TF_Instrucao_Titulo_Detalhe::B_CancelaClick(ui::TObject*) { SetModalResult(ui::mrCancel); }

// ---- TF_Instrucao_Titulo ----------------------------------------------------------------

TF_Instrucao_Titulo::TF_Instrucao_Titulo(QWidget* owner)
    : TF_Single_Form(owner, QStringLiteral("F_Instrucao_Titulo")),
      Q_Empresa(db::Data_Base()),
      Q_Parametros(db::Data_Base()),
      Q_Titulo(db::Data_Base()) {
    F_Instrucao_Titulo = this;
    SetCaption(QStringLiteral("Instruções"));
    SetClientSize(1100, 680);

    Q_Empresa.SQL = {
        QStringLiteral("SELECT /*PRG #4053*/ E.CODIGO_EMPRESA, '(' || LPAD(E.CODIGO_EMPRESA::TEXT, 2, '0') || ') ' || E.RAZAO_SOCIAL NOME"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA E WHERE ORBEX.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1"),
        QStringLiteral(" UNION ALL SELECT 0, '<Todas>'"),
        QStringLiteral(" ORDER BY 2"),
    };
    Q_Parametros.SQL = {QStringLiteral("SELECT /*PRG #4053*/ P.* FROM ORBEX_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    Q_Titulo.SQL = tituloInstrucaoSql();
    Q_Titulo.BeforeOpen = [this](db::DataSet&) { BindParametrosTitulo(Q_Titulo); };

    const struct {
        const char* nome;
        db::FieldType tipo;
        int tamanho;
    } campos[] = {
        {"SEQUENCIAL_TITULO_RECEBER", db::FieldType::Float, 0}, {"NUMERO_TITULO", db::FieldType::String, 30},
        {"NUMERO_TITULO_BANCO", db::FieldType::String, 30},     {"DATA_VENCIMENTO", db::FieldType::DateTime, 0},
        {"VALOR", db::FieldType::Float, 0},                     {"FAVORECIDO", db::FieldType::String, 40},
        {"CODIGO_INSTRUCAO_COBRANCA", db::FieldType::Float, 0}, {"DATA", db::FieldType::DateTime, 0},
        {"USUARIO", db::FieldType::Float, 0},                   {"COMPLEMENTO", db::FieldType::String, 30},
        {"DESCRICAO_INSTRUCAO", db::FieldType::String, 40},     {"ID_ESPECIE_COBRANCA", db::FieldType::Float, 0},
        {"OBSERVACAO", db::FieldType::String, 1024},            {"SEQUENCIAL_CONTA_CORRENTE", db::FieldType::Float, 0},
    };
    for (const auto& c : campos) mtPendente.AddFieldDef(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    mtPendente.CreateDataSet();
    mtPendente.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00");

    CriaPainelInstrucao();
    CriaPainelFiltro();
    CriaListas();
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() {
    if (F_Instrucao_Titulo == this) F_Instrucao_Titulo = nullptr;
    // The value dialog is the screen's child and goes with it.
    F_Instrucao_Titulo_Detalhe = nullptr;
}

void TF_Instrucao_Titulo::CriaPainelInstrucao() {
    PanelInstrucao = new ui::TPanel(this, QStringLiteral("PanelInstrucao"));
    PanelInstrucao->SetAlign(ui::alTop);
    PanelInstrucao->SetHeight(118);
    PanelInstrucao->SetCaption({});
    QWidget* p = PanelInstrucao->ClientWidget();
    auto botao = [p](const QString& nome, int left, int top) {
        auto* b = new ui::TSpeedButton(p, nome);
        b->SetBounds(left, top, 23, 22);
        b->SetCaption(QStringLiteral("..."));
        return b;
    };
    auto edit = [p](const QString& nome, int left, int top, int width) {
        auto* e = new ui::TEdit(p, nome);
        e->SetBounds(left, top, width, 21);
        return e;
    };
    forms::CriaRotulo(p, QStringLiteral("Label_Empresa"), QStringLiteral("Empresa"), 8, 10);
    cbEmpresa = new ui::TComboBox(p, QStringLiteral("cbEmpresa"));
    cbEmpresa->SetStyle(ui::csDropDownList);
    cbEmpresa->SetBounds(110, 8, 330, 21);
    forms::CriaRotulo(p, QStringLiteral("Label_Cod_Instrucao"), QStringLiteral("Instrução"), 8, 38);
    Edit_Instrucao = edit(QStringLiteral("Edit_Instrucao"), 110, 36, 60);
    b_instrucao = botao(QStringLiteral("b_instrucao"), 172, 35);
    Label_Instrucao = forms::CriaRotulo(p, QStringLiteral("Label_Instrucao"), kNenhum, 200, 38);
    forms::CriaRotulo(p, QStringLiteral("Label_Cod_Especie"), QStringLiteral("Espécie Cobrança"), 8, 66);
    Edit_Especie = edit(QStringLiteral("Edit_Especie"), 110, 64, 60);
    b_especie = botao(QStringLiteral("b_especie"), 172, 63);
    Label_Especie = forms::CriaRotulo(p, QStringLiteral("Label_Especie"), kNenhum, 200, 66);
    Edit_Especie->SetEnabled(false);
    b_especie->SetEnabled(false);

    pnlConta = new ui::TPanel(p, QStringLiteral("pnlConta"));
    pnlConta->SetBounds(460, 4, 620, 84);
    pnlConta->SetCaption({});
    QWidget* c = pnlConta->ClientWidget();
    forms::CriaRotulo(c, QStringLiteral("Label_Cod_EmpresaLocal"), QStringLiteral("Empresa Local"), 6, 8);
    Edit_EmpresaLocal = new ui::TEdit(c, QStringLiteral("Edit_EmpresaLocal"));
    Edit_EmpresaLocal->SetBounds(100, 6, 50, 21);
    b_empresa_local = new ui::TSpeedButton(c, QStringLiteral("b_empresa_local"));
    b_empresa_local->SetBounds(152, 5, 23, 22);
    b_empresa_local->SetCaption(QStringLiteral("..."));
    Label_EmpresaLocal = forms::CriaRotulo(c, QStringLiteral("Label_EmpresaLocal"), QString(), 180, 8);
    forms::CriaRotulo(c, QStringLiteral("Label_Cod_Conta"), QStringLiteral("Conta Corrente"), 6, 34);
    Edit_Conta = new ui::TEdit(c, QStringLiteral("Edit_Conta"));
    Edit_Conta->SetBounds(100, 32, 90, 21);
    b_conta = new ui::TSpeedButton(c, QStringLiteral("b_conta"));
    b_conta->SetBounds(192, 31, 23, 22);
    b_conta->SetCaption(QStringLiteral("..."));
    Label_Conta = forms::CriaRotulo(c, QStringLiteral("Label_Conta"), QString(), 220, 34);
    Label_Banco = forms::CriaRotulo(c, QStringLiteral("Label_Banco"), QString(), 100, 60);
    Label_Agencia = forms::CriaRotulo(c, QStringLiteral("Label_Agencia"), QString(), 360, 60);
    pnlConta->SetVisible(false);

    Edit_Instrucao->OnExit = [this](ui::TObject* s) { Edit_InstrucaoExit(s); };
    Edit_Especie->OnExit = [this](ui::TObject* s) { Edit_EspecieExit(s); };
    Edit_EmpresaLocal->OnExit = [this](ui::TObject* s) { Edit_EmpresaLocalExit(s); };
    Edit_Conta->OnExit = [this](ui::TObject* s) { Edit_ContaExit(s); };
    b_instrucao->OnClick = [this](ui::TObject* s) { b_instrucaoClick(s); };
    b_especie->OnClick = [this](ui::TObject* s) { b_especieClick(s); };
    b_empresa_local->OnClick = [this](ui::TObject* s) { b_empresa_localClick(s); };
    b_conta->OnClick = [this](ui::TObject* s) { b_contaClick(s); };
    auto f3 = [](ui::TSpeedButton* b) {
        return [b](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && b->Enabled()) b->Click();
        };
    };
    Edit_Instrucao->OnKeyDown = f3(b_instrucao);
    Edit_Especie->OnKeyDown = f3(b_especie);
    Edit_EmpresaLocal->OnKeyDown = f3(b_empresa_local);
    Edit_Conta->OnKeyDown = f3(b_conta);
    cbEmpresa->OnChange = [this](ui::TObject*) {
        if (!devolucao) AbreTitulos();
    };
}

void TF_Instrucao_Titulo::CriaPainelFiltro() {
    PanelFiltro = new ui::TPanel(this, QStringLiteral("PanelFiltro"));
    PanelFiltro->SetAlign(ui::alTop);
    PanelFiltro->SetHeight(92);
    PanelFiltro->SetCaption({});
    QWidget* p = PanelFiltro->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("Label_Campo"), QStringLiteral("Campo"), 8, 4);
    ComboBox_Campo = new ui::TComboBox(p, QStringLiteral("ComboBox_Campo"));
    ComboBox_Campo->SetStyle(ui::csDropDownList);
    ComboBox_Campo->SetBounds(8, 20, 150, 21);
    forms::CriaRotulo(p, QStringLiteral("Label_Operador"), QStringLiteral("Operador"), 164, 4);
    ComboBox_Operador = new ui::TComboBox(p, QStringLiteral("ComboBox_Operador"));
    ComboBox_Operador->SetStyle(ui::csDropDownList);
    ComboBox_Operador->SetBounds(164, 20, 100, 21);
    ComboBox_Operador->SetItems(forms::OperadoresPesquisa2());
    forms::CriaRotulo(p, QStringLiteral("Label_Conteudo"), QStringLiteral("Conteúdo"), 270, 4);
    Edit_Valor = new ui::TEdit(p, QStringLiteral("Edit_Valor"));
    Edit_Valor->SetBounds(270, 20, 220, 21);
    RadioMaiuscula = new ui::TRadioButton(p, QStringLiteral("RadioMaiuscula"));
    RadioMaiuscula->SetBounds(500, 4, 100, 18);
    RadioMaiuscula->SetCaption(QStringLiteral("&Maiúsculas"));
    RadioMaiuscula->SetChecked(true);
    RadioMinuscula = new ui::TRadioButton(p, QStringLiteral("RadioMinuscula"));
    RadioMinuscula->SetBounds(500, 22, 100, 18);
    RadioMinuscula->SetCaption(QStringLiteral("Mi&núsculas"));
    RadioIdentico = new ui::TRadioButton(p, QStringLiteral("RadioIdentico"));
    RadioIdentico->SetBounds(500, 40, 100, 18);
    RadioIdentico->SetCaption(QStringLiteral("&Idêntico"));
    cbPeriodo = new ui::TCheckBox(p, QStringLiteral("cbPeriodo"));
    cbPeriodo->SetBounds(8, 50, 70, 18);
    cbPeriodo->SetCaption(QStringLiteral("Período"));
    cbTipoData = new ui::TComboBox(p, QStringLiteral("cbTipoData"));
    cbTipoData->SetStyle(ui::csDropDownList);
    cbTipoData->SetBounds(80, 48, 100, 21);
    cbTipoData->SetItems({QStringLiteral("Vencimento"), QStringLiteral("Emissão")});
    cbTipoData->SetItemIndex(0);
    DateEdit_Inicial = new ui::TDateEdit(p, QStringLiteral("DateEdit_Inicial"));
    DateEdit_Inicial->SetBounds(186, 48, 100, 21);
    DateEdit_Final = new ui::TDateEdit(p, QStringLiteral("DateEdit_Final"));
    DateEdit_Final->SetBounds(290, 48, 100, 21);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{cbTipoData, DateEdit_Inicial, DateEdit_Final}) c->SetVisible(false);
    cbPastasFechadas = new ui::TCheckBox(p, QStringLiteral("cbPastasFechadas"));
    cbPastasFechadas->SetBounds(8, 70, 240, 18);
    cbPastasFechadas->SetCaption(QStringLiteral("Todos os Títulos de Pastas Fechadas"));
    Edit_EspecieTitulo = new ui::TEdit(p, QStringLiteral("Edit_EspecieTitulo"));
    Edit_EspecieTitulo->SetBounds(250, 68, 60, 21);
    b_especie_titulo = new ui::TSpeedButton(p, QStringLiteral("b_especie_titulo"));
    b_especie_titulo->SetBounds(312, 67, 23, 22);
    b_especie_titulo->SetCaption(QStringLiteral("..."));
    Edit_EspecieTitulo->SetVisible(false);
    b_especie_titulo->SetVisible(false);
    B_Pesquisar = new ui::TSpeedButton(p, QStringLiteral("B_Pesquisar"));
    B_Pesquisar->SetBounds(620, 6, 150, 24);
    B_Pesquisar->SetCaption(QStringLiteral("&Pesquisar"));
    B_PesquisarIncluir = new ui::TSpeedButton(p, QStringLiteral("B_PesquisarIncluir"));
    B_PesquisarIncluir->SetBounds(620, 34, 150, 24);
    B_PesquisarIncluir->SetCaption(QStringLiteral("Pesquisar e &Incluir"));
    B_SelecionarTodos = new ui::TSpeedButton(p, QStringLiteral("B_SelecionarTodos"));
    B_SelecionarTodos->SetBounds(620, 62, 150, 24);
    B_SelecionarTodos->SetCaption(QStringLiteral("Selecionar Todos"));

    cbPeriodo->OnClick = [this](ui::TObject* s) { cbPeriodoClick(s); };
    cbPastasFechadas->OnClick = [this](ui::TObject* s) { cbPastasFechadasClick(s); };
    b_especie_titulo->OnClick = [this](ui::TObject* s) { b_especie_tituloClick(s); };
    Edit_EspecieTitulo->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3) b_especie_titulo->Click();
    };
    B_Pesquisar->OnClick = [this](ui::TObject* s) { B_PesquisarClick(s); };
    B_PesquisarIncluir->OnClick = [this](ui::TObject* s) { B_PesquisarIncluirClick(s); };
    B_SelecionarTodos->OnClick = [this](ui::TObject* s) { B_SelecionarTodosClick(s); };
}

void TF_Instrucao_Titulo::CriaListas() {
    auto* titulos = new ui::TPanel(this, QStringLiteral("PanelTitulos"));
    titulos->SetAlign(ui::alTop);
    titulos->SetHeight(220);
    titulos->SetCaption({});
    auto* barraTitulos = new ui::TPanel(titulos->ClientWidget(), QStringLiteral("PanelAdiciona"));
    barraTitulos->SetAlign(ui::alRight);
    barraTitulos->SetWidth(96);
    barraTitulos->SetCaption({});
    B_Adiciona = new ui::TSpeedButton(barraTitulos->ClientWidget(), QStringLiteral("B_Adiciona"));
    B_Adiciona->SetBounds(6, 6, 84, 26);
    B_Adiciona->SetCaption(QStringLiteral("Adiciona"));
    B_Adiciona->SetEnabled(false);
    DBGrid_Titulos = new ui::TDBGrid(titulos->ClientWidget(), QStringLiteral("DBGrid_Titulos"));
    DBGrid_Titulos->SetAlign(ui::alClient);
    DBGrid_Titulos->SetReadOnly(true);
    DBGrid_Titulos->SetOptions((DBGrid_Titulos->Options() & ~ui::dgEditing) | ui::dgMultiSelect | ui::dgRowSelect);
    DBGrid_Titulos->SetDataSource(&DS_Titulo);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunasTitulo[] = {{"Codigo Empresa", "Empresa", 55}, {"Chave", "Chave", 60},  {"Especie", "Esp.", 40},
                         {"Numero", "Número", 90},          {"NUMERO_TITULO_BANCO", "No Titulo Banco", 110},
                         {"Favorecido", "Favorecido", 240}, {"Vencimento", "Vencimento", 80}, {"Valor", "Valor", 90}};
    for (const auto& c : colunasTitulo) DBGrid_Titulos->AddColumn(QString::fromUtf8(c.campo), QString::fromUtf8(c.titulo), c.largura);

    auto* rodape = new ui::TPanel(this, QStringLiteral("PanelPendentes"));
    rodape->SetAlign(ui::alClient);
    rodape->SetCaption({});
    auto* barra = new ui::TPanel(rodape->ClientWidget(), QStringLiteral("PanelConfirma"));
    barra->SetAlign(ui::alRight);
    barra->SetWidth(96);
    barra->SetCaption({});
    B_Remove = new ui::TSpeedButton(barra->ClientWidget(), QStringLiteral("B_Remove"));
    B_Remove->SetBounds(6, 6, 84, 26);
    B_Remove->SetCaption(QStringLiteral("Remove"));
    B_Confirmar = new ui::TSpeedButton(barra->ClientWidget(), QStringLiteral("B_Confirmar"));
    B_Confirmar->SetBounds(6, 36, 84, 26);
    B_Confirmar->SetCaption(QStringLiteral("Confirmar"));
    forms::CriaRotulo(barra->ClientWidget(), QStringLiteral("Label_Rotulo_Total"), QStringLiteral("Total"), 6, 72);
    Label_Total = forms::CriaRotulo(barra->ClientWidget(), QStringLiteral("Label_Total"), QStringLiteral("0,00"), 6, 90);
    DBGrid_Pendentes = new ui::TDBGrid(rodape->ClientWidget(), QStringLiteral("DBGrid_Pendentes"));
    DBGrid_Pendentes->SetAlign(ui::alClient);
    DBGrid_Pendentes->SetReadOnly(true);
    DBGrid_Pendentes->SetDataSource(&DS_Pendente);
    const struct {
        const char* campo;
        const char* titulo;
        int largura;
    } colunasPendente[] = {{"SEQUENCIAL_TITULO_RECEBER", "Chave", 60}, {"NUMERO_TITULO", "Número", 90},
                           {"NUMERO_TITULO_BANCO", "No Título Banco", 110}, {"DATA_VENCIMENTO", "Vencimento", 80},
                           {"VALOR", "Valor", 90}, {"DESCRICAO_INSTRUCAO", "Instrução", 200}, {"COMPLEMENTO", "Complemento", 100},
                           {"OBSERVACAO", "Observação", 250}};
    for (const auto& c : colunasPendente) DBGrid_Pendentes->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
    B_Remove->SetEnabled(false);
    B_Confirmar->SetEnabled(false);

    B_Adiciona->OnClick = [this](ui::TObject* s) { B_AdicionaClick(s); };
    B_Remove->OnClick = [this](ui::TObject* s) { B_RemoveClick(s); };
    B_Confirmar->OnClick = [this](ui::TObject* s) { B_ConfirmarClick(s); };
    DBGrid_Titulos->OnTitleClick = [this](ui::TColumn* c) { DBGrid_TitulosTitleClick(c); };
    Q_Titulo.AfterOpen = [this](db::DataSet& d) {
        B_Adiciona->SetEnabled(!d.IsEmpty());
        d.FieldByName(QStringLiteral("Valor")).DisplayFormat = QStringLiteral(",0.00");
    };
    Q_Titulo.AfterClose = [this](db::DataSet&) { B_Adiciona->SetEnabled(false); };
    OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState Shift) {
        if (Key == ui::VK_INSERT && B_Adiciona->Enabled()) B_Adiciona->Click();
        if (Key == ui::VK_DELETE && (Shift & ui::ssCtrl) && B_Remove->Enabled()) B_Remove->Click();
    };
    OnCloseQuery = [this](ui::TObject* s, bool& pode) { FormCloseQuery(s, pode); };
}

void TF_Instrucao_Titulo::FormCreate(ui::TObject* Sender) {
    TF_Single_Form::FormCreate(Sender);
    sql_anterior_titulo = Q_Titulo.SQLText();
    sql_apos_pesquisa = sql_anterior_titulo;
    F_Instrucao_Titulo_Detalhe = ui::Create<TF_Instrucao_Titulo_Detalhe>(this);
    F_Instrucao_Titulo_Detalhe->DS_Pendente.SetDataSet(&mtPendente);
    Q_Empresa.Open();
    QStringList nomes;
    for (Q_Empresa.First(); !Q_Empresa.Eof(); Q_Empresa.Next()) nomes << Q_Empresa.FieldByName(QStringLiteral("NOME")).AsString();
    cbEmpresa->SetItems(nomes);
    Q_Empresa.Locate(QStringLiteral("CODIGO_EMPRESA"), 0);
    cbEmpresa->SetItemIndex(static_cast<int>(nomes.indexOf(QStringLiteral("<Todas>"))));
    contaCorrenteSelecionada = std::make_unique<TContaCorrente>();
}

void TF_Instrucao_Titulo::FormShow(ui::TObject* Sender) {
    TF_Single_Form::FormShow(Sender);
    filtro_pesquisar_incluir.clear();
    pnlConta->SetVisible(false);
    LimpaClausulaIn(0);
    LimpaClausulaIn(5);
    if (!devolucao) Label_Instrucao->SetCaption(kNenhum);
    Label_Especie->SetCaption(kNenhum);
    if (devolucao) {
        // The return's wizard gave the list its own statement; the instruction follows
        // the charging species the user picks.
        sql_anterior_titulo = Q_Titulo.SQLText();
        sql_apos_pesquisa = sql_anterior_titulo;
        Edit_Especie->SetEnabled(true);
        b_especie->SetEnabled(true);
        if (!Q_Titulo.Active()) Q_Titulo.Open();
    } else {
        AbreTitulos();
    }
    if (Q_Titulo.Active()) {
        colunas_ = forms::ColunasDe(Q_Titulo);
        ComboBox_Campo->SetItems(forms::NomesDe(colunas_));
        ComboBox_Campo->SetItemIndex(4);
    }
    ComboBox_Operador->SetItemIndex(static_cast<int>(forms::OperadoresPesquisa2().indexOf(QStringLiteral("Contendo"))));
    mtPendente.EmptyDataSet();
    totalCentavos_ = 0;
    valor_total = 0;
    AtualizaTotal();
    Q_Parametros.Close();
    Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(EmpresaAtual());
    Q_Parametros.Open();
    if (devolucao && !Q_Parametros.IsEmpty()) {
        auto p = [this](const char* c) { return Q_Parametros.FieldByName(QString::fromLatin1(c)).Value(); };
        instrucoesDevolucao = {p("codigo_instrucao_parcial"),     p("codigo_instrucao_integral"),     p("instrucao_parcial_deposito"),
                               p("instrucao_integral_deposito"),   p("classificacao_com_envio"),       p("classificacao_sem_envio"),
                               p("devolucao_outra_venda_c_envio"), p("devolucao_outra_venda_s_envio")};
    }
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{B_Pesquisar, B_PesquisarIncluir, ComboBox_Campo, ComboBox_Operador, Edit_Valor,
                                                                  cbPeriodo, cbPastasFechadas, cbEmpresa})
        c->SetEnabled(!devolucao);
}

void TF_Instrucao_Titulo::BindParametrosTitulo(db::Query& q) {
    const int indice = cbEmpresa->ItemIndex();
    QVariant empresa = 0;
    if (indice >= 0 && Q_Empresa.Active()) {
        Q_Empresa.First();
        for (int i = 0; i < indice && !Q_Empresa.Eof(); ++i) Q_Empresa.Next();
        empresa = Q_Empresa.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    }
    const bool local = pnlConta->Visible() && !Edit_EmpresaLocal->Text().trimmed().isEmpty();
    const QVariant empresaLocal = local ? numeroOuNulo(Edit_EmpresaLocal->Text()) : QVariant(0);
    if (q.GetParams().FindParam(QStringLiteral("EMPRESA")) != nullptr) q.ParamByName(QStringLiteral("EMPRESA")).SetValue(empresa);
    if (q.GetParams().FindParam(QStringLiteral("EMPRESA_LOCAL")) != nullptr)
        q.ParamByName(QStringLiteral("EMPRESA_LOCAL")).SetValue(empresaLocal.isNull() ? QVariant(0) : empresaLocal);
}

void TF_Instrucao_Titulo::AbreTitulos() { Montar_SQL_Titulo(sql_apos_pesquisa); }

QString TF_Instrucao_Titulo::BaseDaPesquisa() {
    QString base = sql_anterior_titulo;
    if (cbPeriodo->Checked()) {
        // The compared column is one of the screen's own two, never typed text.
        const QString coluna = cbTipoData->ItemIndex() == 1 ? QStringLiteral("V.DATA_EMISSAO") : QStringLiteral("V.DATA_VENCIMENTO");
        base += QStringLiteral("\n   AND ") + coluna + QStringLiteral(" BETWEEN :DATA_INICIAL AND :DATA_FINAL");
    } else if (cbPastasFechadas->Checked()) {
        base += QStringLiteral(
            "\n   AND EXISTS (SELECT 1 FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"
            "\n                 JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = R.SEQUENCIAL_PEDIDO"
            "\n                 JOIN ORBEX_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"
            "\n                WHERE R.SEQUENCIAL_TITULO_RECEBER = V.SEQUENCIAL_TITULO_RECEBER AND RO.DATA_BAIXA IS NOT NULL)"
            "\n   AND V.REMESSA_BANCARIA = 1"
            "\n   AND EXISTS (SELECT 1 FROM ORBEX_FIN.ESPECIE_COBRANCA EC WHERE EC.ID_ESPECIE_COBRANCA = V.ID_ESPECIE_COBRANCA AND EC.TIPO = 'CO')"
            "\n   AND NOT EXISTS (SELECT 1 FROM ORBEX_FIN.INSTRUCAO_TITULO IT"
            "\n                     JOIN ORBEX_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = IT.CODIGO_INSTRUCAO_COBRANCA"
            "\n                    WHERE IT.SEQUENCIAL_TITULO_RECEBER = V.SEQUENCIAL_TITULO_RECEBER AND IC.GERA_REMESSA = 1)"
            "\n   AND (CAST(:ESPECIE_TITULO AS VARCHAR) IS NULL OR V.CODIGO_ESPECIE = :ESPECIE_TITULO)");
    }
    return base;
}

void TF_Instrucao_Titulo::Montar_SQL_Titulo(const QString& sql) {
    // Titles already pending go as one bound list, never pasted into the statement.
    QStringList pendentes;
    if (mtPendente.Active()) {
        const db::Bookmark marca = mtPendente.GetBookmark();
        for (mtPendente.First(); !mtPendente.Eof(); mtPendente.Next())
            pendentes << QString::number(mtPendente.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
        if (!mtPendente.IsEmpty()) mtPendente.GotoBookmark(marca);
    }
    QString condicao;
    QString valor;
    const QString texto = Edit_Valor->Text().trimmed();
    if (!texto.isEmpty() && !colunas_.empty() && ComboBox_Campo->ItemIndex() >= 0) {
        const forms::PesquisaPalavra palavra = forms::MontaPesquisaPalavra(colunas_, ComboBox_Campo->Text(), ComboBox_Operador->Text(), texto,
                                                                           forms::CaixaEscolhida(*RadioMaiuscula, *RadioMinuscula));
        condicao = palavra.condicao;
        valor = palavra.valor;
    }
    QStringList linhas = {QStringLiteral("SELECT * FROM (")};
    linhas << sql.split(QLatin1Char('\n'));
    linhas << QStringLiteral(") X");
    linhas << (condicao.isEmpty() ? QStringLiteral("WHERE 1 = 1") : condicao);
    linhas << QStringLiteral("  AND NOT (X.\"Chave\" = ANY (STRING_TO_ARRAY(CAST(:PENDENTES AS VARCHAR), ',')::NUMERIC[]))");
    // Titles this return already instructed leave its list.
    if (devolucao) linhas << QStringLiteral("  AND X.\"Chave\" NOT IN (SELECT C.NUMERO FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 5)");
    linhas << forms::MarcadorOrderBy + (ordem_.isEmpty() ? QString() : QStringLiteral(" ORDER BY ") + ordem_);
    Q_Titulo.Close();
    Q_Titulo.SQL = linhas;
    if (!condicao.isEmpty()) Q_Titulo.ParamByName(forms::ParametroPesquisaPalavra).SetAsString(valor);
    Q_Titulo.ParamByName(QStringLiteral("PENDENTES")).SetAsString(pendentes.isEmpty() ? QStringLiteral("-1") : pendentes.join(QLatin1Char(',')));
    if (Q_Titulo.GetParams().FindParam(QStringLiteral("DATA_INICIAL")) != nullptr) {
        Q_Titulo.ParamByName(QStringLiteral("DATA_INICIAL")).SetAsDate(DateEdit_Inicial->Date());
        Q_Titulo.ParamByName(QStringLiteral("DATA_FINAL")).SetAsDate(DateEdit_Final->Date());
    }
    if (Q_Titulo.GetParams().FindParam(QStringLiteral("ESPECIE_TITULO")) != nullptr)
        Q_Titulo.ParamByName(QStringLiteral("ESPECIE_TITULO")).SetAsString(Edit_EspecieTitulo->Text().trimmed());
    Q_Titulo.Open();
}

void TF_Instrucao_Titulo::DBGrid_TitulosTitleClick(ui::TColumn* Column) {
    if (Column == nullptr || colunas_.empty()) return;
    ordem_ = forms::IdentificadorSql(forms::ColunaExigida(colunas_, Column->FieldName()));
    Montar_SQL_Titulo(devolucao ? sql_anterior_titulo : sql_apos_pesquisa);
}

void TF_Instrucao_Titulo::B_PesquisarClick(ui::TObject*) {
    if (devolucao) return;
    sql_apos_pesquisa = BaseDaPesquisa();
    Montar_SQL_Titulo(sql_apos_pesquisa);
}

void TF_Instrucao_Titulo::B_PesquisarIncluirClick(ui::TObject*) {
    if (devolucao) return;
    Montar_SQL_Titulo(BaseDaPesquisa());
    sql_apos_pesquisa2 = Q_Titulo.SQLText();
    int quantos = 0;
    for (Q_Titulo.First(); !Q_Titulo.Eof(); Q_Titulo.Next()) {
        InsereClausulaIn(0, Q_Titulo.FieldByName(QStringLiteral("Chave")).Value());
        ++quantos;
    }
    filtro_pesquisar_incluir = QStringLiteral("\n   AND V.SEQUENCIAL_TITULO_RECEBER IN (SELECT C.NUMERO FROM ORBEX.CLAUSULA_IN C WHERE C.CHAVE = 0)");
    sql_apos_pesquisa = sql_anterior_titulo + filtro_pesquisar_incluir;
    const QString texto = Edit_Valor->Text();
    Edit_Valor->SetText(QString());
    Montar_SQL_Titulo(sql_apos_pesquisa);
    Edit_Valor->SetText(texto);
    if (quantos > 0 && !Q_Titulo.IsEmpty()) B_AdicionaClick(B_Adiciona);
}

void TF_Instrucao_Titulo::B_SelecionarTodosClick(ui::TObject*) { DBGrid_Titulos->SelectAll(); }

void TF_Instrucao_Titulo::cbPeriodoClick(ui::TObject*) {
    const bool periodo = cbPeriodo->Checked();
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{cbTipoData, DateEdit_Inicial, DateEdit_Final}) c->SetVisible(periodo);
    if (periodo) {
        DateEdit_Inicial->SetDate(QDate::currentDate());
        DateEdit_Final->SetDate(QDate::currentDate());
        cbPastasFechadas->SetChecked(false);
    }
}

void TF_Instrucao_Titulo::cbPastasFechadasClick(ui::TObject*) {
    const bool pastas = cbPastasFechadas->Checked();
    Edit_EspecieTitulo->SetVisible(pastas);
    b_especie_titulo->SetVisible(pastas);
    if (pastas) cbPeriodo->SetChecked(false);
}

void TF_Instrucao_Titulo::b_especie_tituloClick(ui::TObject*) {
    const QVariant codigo = receivables::PesquisaReceber({QStringLiteral("SELECT /*PRG #4053*/ DESCRICAO \"Descrição\", CODIGO_ESPECIE \"Código\" FROM ORBEX_FIN.ESPECIE_TITULO"),
                                      QStringLiteral(" WHERE UPPER(DESCRICAO) LIKE :wordsearch ORDER BY 1")},
                                     2, true);
    if (!codigo.isNull()) Edit_EspecieTitulo->SetText(codigo.toString());
}

// ---- Instruction, species, local company and account -----------------------------------

void TF_Instrucao_Titulo::b_instrucaoClick(ui::TObject*) {
    const QVariant limite = Q_Parametros.Active() && !Q_Parametros.IsEmpty()
                                ? Q_Parametros.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value()
                                : QVariant();
    const QVariant codigo = receivables::PesquisaReceber(
        {QStringLiteral("SELECT /*PRG #4053*/ UPPER(IC.DESCRICAO) \"Descrição\", IC.CODIGO_INSTRUCAO_COBRANCA \"Código\""),
         QStringLiteral("  FROM ORBEX_FIN.INSTRUCAO_COBRANCA IC"),
         QStringLiteral(" WHERE ORBEX_FIN.PKG_INSTRUCAO_COBRANCA__PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) = 1"),
         QStringLiteral("   AND (CAST(:LIMITE AS NUMERIC) IS NULL OR IC.CODIGO_INSTRUCAO_COBRANCA <= :LIMITE)"),
         QStringLiteral("   AND UPPER(IC.DESCRICAO) LIKE :wordsearch ORDER BY 1")},
        2, true, {{QStringLiteral("LIMITE"), limite}});
    if (codigo.isNull()) return;
    Edit_Instrucao->SetText(db::VarToStr(codigo));
    Edit_InstrucaoExit(Edit_Instrucao);
}

void TF_Instrucao_Titulo::Edit_InstrucaoExit(ui::TObject*) {
    Label_Instrucao->SetCaption(kNenhum);
    if (Edit_Instrucao->Text().trimmed().isEmpty()) return;
    const receivables::InstrucaoCobranca instrucao = receivables::LeInstrucaoCobranca(Edit_Instrucao->Text());
    if (!instrucao.existe) {
        ui::MessageDlg(QStringLiteral("Instrução cobrança inválida !"), ui::MsgDlgType::Error, ui::mbOK);
        if (Edit_Instrucao->CanFocus()) Edit_Instrucao->SetFocus();
        db::Abort();
    }
    if (!receivables::VerificaPermissaoInstrucao(instrucao)) db::Abort();
    Label_Instrucao->SetCaption(instrucao.descricao);
    const bool especie = instrucao.campoModificacao == QLatin1String("I");
    // A goods return keeps its species: the instruction was preselected from it.
    if (devolucao) return;
    Edit_Especie->SetEnabled(especie);
    b_especie->SetEnabled(especie);
    if (especie) {
        if (Edit_Especie->CanFocus()) Edit_Especie->SetFocus();
        return;
    }
    Edit_Especie->SetText(QString());
    Label_Especie->SetCaption(kNenhum);
    LimpaEscolhas();
    if (ComboBox_Campo->Enabled() && ComboBox_Campo->CanFocus()) ComboBox_Campo->SetFocus();
}

void TF_Instrucao_Titulo::LimpaEscolhas() {
    Edit_EmpresaLocal->SetText(QString());
    Label_EmpresaLocal->SetCaption(QString());
    Edit_Conta->SetText(QString());
    for (ui::TLabel* l : {Label_Conta, Label_Banco, Label_Agencia}) l->SetCaption(QString());
    contaCorrenteSelecionada->limpaDados();
    pnlConta->SetVisible(false);
}

void TF_Instrucao_Titulo::b_especieClick(ui::TObject*) {
    const QVariant codigo = receivables::PesquisaReceber({QStringLiteral("SELECT /*PRG #4053*/ ID_ESPECIE_COBRANCA \"Código\", DESCRICAO \"Descrição\""),
                                      QStringLiteral("  FROM ORBEX_FIN.ESPECIE_COBRANCA WHERE UPPER(DESCRICAO) LIKE :wordsearch ORDER BY 2")},
                                     1, true);
    if (codigo.isNull()) return;
    Edit_Especie->SetText(db::VarToStr(codigo));
    Edit_EspecieExit(Edit_Especie);
}

void TF_Instrucao_Titulo::Edit_EspecieExit(ui::TObject*) {
    // Only an instruction that changes the species asks for one.
    if (!Edit_Especie->Enabled()) return;
    if (Edit_Especie->Text().trimmed().isEmpty()) {
        ui::MessageDlg(QStringLiteral("É necessário selecionar uma Espécie Cobrança!"), ui::MsgDlgType::Warning, ui::mbOK);
        if (Edit_Especie->CanFocus()) Edit_Especie->SetFocus();
        db::Abort();
    }
    db::Query especie(db::Data_Base());
    especie.SQL = {QStringLiteral("SELECT /*PRG #4053*/ DESCRICAO, TIPO, NVL(COBRANCA_ELETRONICA, 0) COBRANCA_ELETRONICA"),
                   QStringLiteral("  FROM ORBEX_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID")};
    especie.ParamByName(QStringLiteral("ID")).SetValue(numeroOuNulo(Edit_Especie->Text()));
    especie.Open();
    Label_Especie->SetCaption(especie.IsEmpty() ? QString() : especie.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    pnlConta->SetVisible(!especie.IsEmpty() && especie.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("CO"));
    if (!devolucao) return;
    const QVariant codigo = receivables::InstrucaoDevolucao(contextoDevolucao, instrucoesDevolucao, !especie.IsEmpty(),
                                                            !especie.IsEmpty() && especie.FieldByName(QStringLiteral("COBRANCA_ELETRONICA")).AsInteger() == 1);
    if (codigo.isNull()) return;
    Edit_Instrucao->SetText(db::VarToStr(codigo));
    Label_Instrucao->SetCaption(receivables::LeInstrucaoCobranca(codigo).descricao);
}

void TF_Instrucao_Titulo::b_empresa_localClick(ui::TObject*) {
    const QVariant codigo = receivables::PesquisaReceber({QStringLiteral("SELECT /*PRG #4053*/ CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ORBEX_FIS.EMPRESA"),
                                      QStringLiteral(" WHERE UPPER(RAZAO_SOCIAL) LIKE :wordsearch ORDER BY 1")},
                                     1, true);
    if (codigo.isNull()) return;
    Edit_EmpresaLocal->SetText(db::VarToStr(codigo));
    Edit_EmpresaLocalExit(Edit_EmpresaLocal);
}

void TF_Instrucao_Titulo::Edit_EmpresaLocalExit(ui::TObject*) {
    if (Edit_EmpresaLocal->Text().trimmed().isEmpty()) {
        Label_EmpresaLocal->SetCaption(QString());
        return;
    }
    const QVariant nome = BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("CODIGO_EMPRESA"), {},
                                     numeroOuNulo(Edit_EmpresaLocal->Text()));
    if (nome.isNull()) {
        aviso(QStringLiteral("Empresa Local não cadastrada!"));
        Label_EmpresaLocal->SetCaption(QString());
        if (Edit_EmpresaLocal->CanFocus()) Edit_EmpresaLocal->SetFocus();
        db::Abort();
    }
    Label_EmpresaLocal->SetCaption(nome.toString());
    if (!devolucao) B_PesquisarClick(B_Pesquisar);
}

void TF_Instrucao_Titulo::b_contaClick(ui::TObject*) { SelecionarContaCorrente(true); }

void TF_Instrucao_Titulo::Edit_ContaExit(ui::TObject*) {
    if (!SelecionarContaCorrente(false)) db::Abort();
}

bool TF_Instrucao_Titulo::SelecionarContaCorrente(bool pesquisaPrimeiro) {
    if (Edit_Especie->Text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Informe a Epécie de Cobrança!"));
        if (Edit_Especie->CanFocus()) Edit_Especie->SetFocus();
        return false;
    }
    db::Query especie(db::Data_Base());
    especie.SQL = {QStringLiteral("SELECT /*PRG #4053*/ CODIGO_BANCO FROM ORBEX_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID")};
    especie.ParamByName(QStringLiteral("ID")).SetValue(numeroOuNulo(Edit_Especie->Text()));
    especie.Open();
    if (especie.IsEmpty()) {
        aviso(QStringLiteral("Espécie de Cobrança não cadastrada!"));
        return false;
    }
    const QVariant banco = especie.FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
    if (banco.isNull()) {
        aviso(QStringLiteral("Banco não informado na Epécie de Cobrança!"));
        return false;
    }
    if (Edit_EmpresaLocal->Text().trimmed().isEmpty()) {
        aviso(QStringLiteral("Informe a Empresa Local!"), ui::MsgDlgType::Information);
        return false;
    }
    const QVariant empresaLocal = numeroOuNulo(Edit_EmpresaLocal->Text());
    QVariant chave;
    if (pesquisaPrimeiro) {
        chave = receivables::PesquisaReceber(contasCandidatasSql(), 7, false,
                         {{QStringLiteral("CODIGO_BANCO"), banco}, {QStringLiteral("EMPRESA_LOCAL"), empresaLocal},
                          {QStringLiteral("NUMERO_CONTA"), QVariant()}, {QStringLiteral("CHAVE"), QVariant()}});
    }
    const QString numero = Edit_Conta->Text().trimmed();
    if (numero.isEmpty() && !pesquisaPrimeiro) {
        aviso(QStringLiteral("Conta Corrente não Informada!") + QLatin1Char('\n') +
              QStringLiteral("Preenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."));
        if (Edit_Conta->CanFocus()) Edit_Conta->SetFocus();
        return false;
    }
    db::Query candidatas(db::Data_Base());
    candidatas.SQL = contasCandidatasSql();
    candidatas.ParamByName(QStringLiteral("CODIGO_BANCO")).SetValue(banco);
    candidatas.ParamByName(QStringLiteral("EMPRESA_LOCAL")).SetValue(empresaLocal);
    candidatas.ParamByName(QStringLiteral("NUMERO_CONTA")).SetValue(pesquisaPrimeiro || numero.isEmpty() ? QVariant() : QVariant(numero));
    candidatas.ParamByName(QStringLiteral("CHAVE")).SetValue(chave);
    candidatas.Open();
    QVariant escolhida;
    if (candidatas.IsEmpty() || (pesquisaPrimeiro && chave.isNull())) {
        for (ui::TLabel* l : {Label_Conta, Label_Banco, Label_Agencia}) l->SetCaption(QString());
        if (candidatas.IsEmpty() || !pesquisaPrimeiro)
            aviso(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"));
        if (Edit_Conta->CanFocus()) Edit_Conta->SetFocus();
        return false;
    }
    if (candidatas.RecordCount() == 1) {
        escolhida = candidatas.FieldByName(QStringLiteral("Chave")).Value();
    } else {
        escolhida = receivables::PesquisaReceber(contasCandidatasSql(), 7, false,
                             {{QStringLiteral("CODIGO_BANCO"), banco}, {QStringLiteral("EMPRESA_LOCAL"), empresaLocal},
                              {QStringLiteral("NUMERO_CONTA"), numero.isEmpty() ? QVariant() : QVariant(numero)}, {QStringLiteral("CHAVE"), QVariant()}});
    }
    contaCorrenteSelecionada->carregaDados(escolhida.isNull() ? 0 : escolhida.toDouble());
    if (contaCorrenteSelecionada->getSequencialContaCorrente() == 0) return false;
    const TContaCorrente& c = *contaCorrenteSelecionada;
    Label_Conta->SetCaption(c.descricaoConta);
    Label_Banco->SetCaption(db::FloatToStr(c.codigoBanco) + QStringLiteral(" - ") + c.nomeBanco);
    Label_Agencia->SetCaption(c.codigoAgencia + QStringLiteral(" - ") + c.nomeAgencia);
    Edit_Conta->SetText(candidatas.Locate(QStringLiteral("Chave"), escolhida) ? candidatas.FieldByName(QStringLiteral("Número")).AsString()
                                                                              : db::FloatToStr(c.numeroConta));
    return true;
}

// ---- Pending lines ----------------------------------------------------------------------

void TF_Instrucao_Titulo::PreencheLinha(const QVariant& especie, bool comConta) {
    auto de = [this](const char* c) { return Q_Titulo.FieldByName(QString::fromUtf8(c)).Value(); };
    auto para = [this](const char* c) -> db::Field& { return mtPendente.FieldByName(QString::fromLatin1(c)); };
    para("SEQUENCIAL_TITULO_RECEBER").SetValue(de("Chave"));
    para("NUMERO_TITULO").SetValue(de("Numero"));
    para("NUMERO_TITULO_BANCO").SetValue(de("NUMERO_TITULO_BANCO"));
    para("DATA_VENCIMENTO").SetValue(de("Vencimento"));
    para("VALOR").SetValue(de("Valor"));
    para("FAVORECIDO").SetAsString(Q_Titulo.FieldByName(QStringLiteral("Favorecido")).AsString().left(40));
    para("CODIGO_INSTRUCAO_COBRANCA").SetValue(numeroOuNulo(Edit_Instrucao->Text()));
    para("DESCRICAO_INSTRUCAO").SetAsString(Label_Instrucao->Caption().left(40));
    para("DATA").SetAsDateTime(QDateTime(QDate::currentDate(), QTime()));
    para("ID_ESPECIE_COBRANCA").SetValue(especie);
    para("SEQUENCIAL_CONTA_CORRENTE").SetValue(comConta ? QVariant(contaCorrenteSelecionada->getSequencialContaCorrente()) : QVariant());
}

void TF_Instrucao_Titulo::SomaLinha(double valor, int sinal) {
    totalCentavos_ += sinal * Centavos(valor);
    valor_total = CentavosValor(totalCentavos_);
}

void TF_Instrucao_Titulo::AtualizaTotal() {
    Label_Total->SetCaption(db::FormatFloat(QStringLiteral("0.00"), valor_total));
    const bool linhas = mtPendente.Active() && !mtPendente.IsEmpty();
    B_Remove->SetEnabled(linhas);
    B_Confirmar->SetEnabled(linhas);
}

void TF_Instrucao_Titulo::B_AdicionaClick(ui::TObject*) {
    if (!Q_Titulo.Active() || Q_Titulo.IsEmpty()) return;
    if (pnlConta->Visible() && !SelecionarContaCorrente(false)) return;
    const receivables::InstrucaoCobranca instrucao = receivables::LeInstrucaoCobranca(Edit_Instrucao->Text());
    if (!instrucao.existe) {
        ui::MessageDlg(QStringLiteral("Instrução cobrança inválida !"), ui::MsgDlgType::Error, ui::mbOK);
        if (Edit_Instrucao->CanFocus()) Edit_Instrucao->SetFocus();
        return;
    }
    if (!receivables::VerificaPermissaoInstrucao(instrucao)) return;
    const bool trocaEspecie = instrucao.campoModificacao == QLatin1String("I");
    const QVariant especie = Edit_Especie->Enabled() ? numeroOuNulo(Edit_Especie->Text()) : QVariant();
    const bool comConta = pnlConta->Visible();
    TF_Instrucao_Titulo_Detalhe* dialogo = F_Instrucao_Titulo_Detalhe;
    dialogo->tipoComplemento = instrucao.tipoComplemento;
    db::Field& complemento = mtPendente.FieldByName(QStringLiteral("COMPLEMENTO"));
    auto complementoDevolucao = [this] {
        return receivables::ComplementoDevolucao(contextoDevolucao, Q_Titulo.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat(),
                                                 Q_Titulo.FieldByName(QStringLiteral("ABATIMENTO")).AsFloat(),
                                                 Q_Titulo.FieldByName(QStringLiteral("Valor")).AsFloat());
    };
    const std::vector<db::Bookmark> selecionados = DBGrid_Titulos->SelectedRows();
    if (selecionados.size() <= 1) {
        if (selecionados.size() == 1) Q_Titulo.GotoBookmark(selecionados.front());
        mtPendente.Append();
        receivables::AplicaRegrasComplemento(*dialogo->DBEdit_Complemento, complemento, instrucao);
        if (devolucao) complemento.SetAsString(complementoDevolucao());
        PreencheLinha(especie, comConta);
        if (trocaEspecie) {
            complemento.SetAsString(Edit_Especie->Text().trimmed());
            mtPendente.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("."));
        } else if (ui::ShowModal(*dialogo) != ui::mrOk) {
            mtPendente.Cancel();
            return;
        }
        mtPendente.Post();
        SomaLinha(mtPendente.FieldByName(QStringLiteral("VALOR")).AsFloat(), 1);
    } else {
        QDateTime data = QDateTime(QDate::currentDate(), QTime());
        QString textoComplemento;
        QString observacao;
        if (trocaEspecie) {
            textoComplemento = Edit_Especie->Text().trimmed();
            observacao = QStringLiteral(".");
        } else {
            // One dialog for all the titles: its line is a draft, dropped once read.
            Q_Titulo.GotoBookmark(selecionados.front());
            mtPendente.Append();
            receivables::AplicaRegrasComplemento(*dialogo->DBEdit_Complemento, complemento, instrucao);
            if (devolucao) complemento.SetAsString(complementoDevolucao());
            const int resposta = ui::ShowModal(*dialogo);
            data = mtPendente.FieldByName(QStringLiteral("DATA")).AsDateTime();
            textoComplemento = complemento.AsString();
            observacao = mtPendente.FieldByName(QStringLiteral("OBSERVACAO")).AsString();
            mtPendente.Cancel();
            if (resposta != ui::mrOk) return;
        }
        for (const db::Bookmark& marca : selecionados) {
            Q_Titulo.GotoBookmark(marca);
            mtPendente.Append();
            PreencheLinha(especie, comConta);
            mtPendente.FieldByName(QStringLiteral("DATA")).SetAsDateTime(data);
            complemento.SetAsString(textoComplemento);
            mtPendente.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(observacao);
            receivables::AplicaRegrasComplemento(*dialogo->DBEdit_Complemento, complemento, instrucao);
            if (instrucao.complemento == 1 && instrucao.tipoComplemento != receivables::kComplementoNenhum)
                complemento.SetAsString(textoComplemento);
            mtPendente.Post();
            SomaLinha(mtPendente.FieldByName(QStringLiteral("VALOR")).AsFloat(), 1);
        }
    }
    if (!devolucao) Montar_SQL_Titulo(sql_apos_pesquisa);
    AtualizaTotal();
}

void TF_Instrucao_Titulo::B_RemoveClick(ui::TObject*) {
    if (mtPendente.IsEmpty()) return;
    SomaLinha(mtPendente.FieldByName(QStringLiteral("VALOR")).AsFloat(), -1);
    mtPendente.Delete();
    if (!devolucao) Montar_SQL_Titulo(sql_apos_pesquisa);
    AtualizaTotal();
}

void TF_Instrucao_Titulo::B_ConfirmarClick(ui::TObject*) {
    if (mtPendente.IsEmpty()) return;
    db::Database& base = db::Data_Base();
    const QString calculoMora = receivables::ConfiguracaoReceber(QStringLiteral("CALCULO_MORA")).toString();
    const QString calculoMulta = receivables::ConfiguracaoReceber(QStringLiteral("CALCULO_MULTA")).toString();
    const qint64 usuario = CodigoUsuarioBanco();
    {
        // Every line, its re-rating and its link to the goods return are one unit: a
        // failure anywhere leaves nothing written and the pending lines as they were.
        db::Transaction transacao(base);
        db::Query insere(base);
        insere.SQL = {
            QStringLiteral("INSERT INTO ORBEX_FIN.INSTRUCAO_TITULO (SEQUENCIAL_INSTRUCAO_RECEBER, CODIGO_INSTRUCAO_COBRANCA, SEQUENCIAL_TITULO_RECEBER,"),
            QStringLiteral("       DATA, USUARIO, COMPLEMENTO, OBSERVACAO, SEQ_CONTA_CORRENTE)"),
            QStringLiteral("VALUES (:SEQUENCIAL_INSTRUCAO_RECEBER, :CODIGO_INSTRUCAO_COBRANCA, :SEQUENCIAL_TITULO_RECEBER, :DATA, :USUARIO,"),
            QStringLiteral("        :COMPLEMENTO, :OBSERVACAO, :SEQ_CONTA_CORRENTE)"),
        };
        db::Query especie(base);
        especie.SQL = {QStringLiteral("SELECT /*PRG #4053*/ TIPO, CODIGO_BANCO, NVL(PERCENTUAL_MORA_DIARIA, 0) PERCENTUAL_MORA_DIARIA, NVL(MULTA, 0) MULTA"),
                       QStringLiteral("  FROM ORBEX_FIN.ESPECIE_COBRANCA WHERE ID_ESPECIE_COBRANCA = :ID")};
        db::Query titulo(base);
        titulo.SQL = {QStringLiteral("SELECT /*PRG #4053*/ ORIGEM, CODIGO_BANCO, VALOR FROM ORBEX_FIN.V_TITULO_RECEBER"),
                      QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")};
        db::Query tarifa(base);
        tarifa.SQL = {QStringLiteral("UPDATE ORBEX_FIN.TITULO_RECEBER SET MULTA = :MULTA, MORA_DIARIA = :MORA_DIARIA"),
                      QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :CHAVE")};
        db::Query relaciona(base);
        relaciona.SQL = {QStringLiteral("CALL ORBEX_VEN.PKG_DEVOLUCAO_PEDIDO__RELACIONA_INSTRUCAO(:ID_DEVOLUCAO, :SEQUENCIAL_INSTRUCAO_RECEBER)")};
        for (mtPendente.First(); !mtPendente.Eof(); mtPendente.Next()) {
            auto linha = [this](const char* c) -> db::Field& { return mtPendente.FieldByName(QString::fromLatin1(c)); };
            const double chave = ProximaSequencia(QStringLiteral("orbex_fin.sq_instrucao_titulo"));
            insere.ParamByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).SetAsFloat(chave);
            insere.ParamByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetValue(linha("CODIGO_INSTRUCAO_COBRANCA").Value());
            insere.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(linha("SEQUENCIAL_TITULO_RECEBER").Value());
            insere.ParamByName(QStringLiteral("DATA")).SetAsDate(linha("DATA").AsDateTime().date());
            insere.ParamByName(QStringLiteral("USUARIO")).SetAsFloat(static_cast<double>(usuario));
            insere.ParamByName(QStringLiteral("COMPLEMENTO")).SetAsString(linha("COMPLEMENTO").AsString());
            insere.ParamByName(QStringLiteral("OBSERVACAO")).SetAsString(linha("OBSERVACAO").AsString());
            const double conta = linha("SEQUENCIAL_CONTA_CORRENTE").AsFloat();
            insere.ParamByName(QStringLiteral("SEQ_CONTA_CORRENTE")).SetValue(conta == 0 ? QVariant() : QVariant(conta));
            insere.ExecSQL();
            if (!devolucao && !linha("ID_ESPECIE_COBRANCA").IsNull()) {
                especie.Close();
                especie.ParamByName(QStringLiteral("ID")).SetValue(linha("ID_ESPECIE_COBRANCA").Value());
                especie.Open();
                titulo.Close();
                titulo.ParamByName(QStringLiteral("CHAVE")).SetValue(linha("SEQUENCIAL_TITULO_RECEBER").Value());
                titulo.Open();
                if (!especie.IsEmpty() && !titulo.IsEmpty() && titulo.FieldByName(QStringLiteral("ORIGEM")).AsString() == QLatin1String("D") &&
                    especie.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("CO") &&
                    titulo.FieldByName(QStringLiteral("CODIGO_BANCO")).Value() != especie.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()) {
                    const receivables::MoraMulta novo = receivables::ReTarifaTitulo(
                        titulo.FieldByName(QStringLiteral("VALOR")).AsFloat(), especie.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsFloat(),
                        especie.FieldByName(QStringLiteral("MULTA")).AsFloat(), calculoMora, calculoMulta);
                    tarifa.ParamByName(QStringLiteral("MULTA")).SetAsFloat(novo.multa);
                    tarifa.ParamByName(QStringLiteral("MORA_DIARIA")).SetAsFloat(novo.mora);
                    tarifa.ParamByName(QStringLiteral("CHAVE")).SetValue(linha("SEQUENCIAL_TITULO_RECEBER").Value());
                    tarifa.ExecSQL();
                }
            }
            if (devolucao) {
                relaciona.ParamByName(QStringLiteral("ID_DEVOLUCAO")).SetAsFloat(contextoDevolucao.idDevolucao);
                relaciona.ParamByName(QStringLiteral("SEQUENCIAL_INSTRUCAO_RECEBER")).SetAsFloat(chave);
                relaciona.ExecSQL();
                InsereClausulaIn(5, linha("SEQUENCIAL_TITULO_RECEBER").AsFloat());
            }
        }
        transacao.Commit();
    }
    if (devolucao) Montar_SQL_Titulo(sql_anterior_titulo);
    mtPendente.EmptyDataSet();
    totalCentavos_ = 0;
    valor_total = 0;
    if (!devolucao) {
        Edit_Instrucao->SetText(QString());
        Label_Instrucao->SetCaption(kNenhum);
    }
    Edit_Especie->SetEnabled(devolucao);
    b_especie->SetEnabled(devolucao);
    Edit_Especie->SetText(QString());
    Label_Especie->SetCaption(kNenhum);
    LimpaEscolhas();
    AtualizaTotal();
    if (!devolucao && Edit_Instrucao->CanFocus()) Edit_Instrucao->SetFocus();
    ui::MessageDlg(QStringLiteral("Operação confirmada !"), ui::MsgDlgType::Information, ui::mbOK);
}

void TF_Instrucao_Titulo::FormCloseQuery(ui::TObject*, bool& CanClose) {
    if (!devolucao || !receivables::ConfereTotalDevolucao(contextoDevolucao)) return;
    db::Query soma(db::Data_Base());
    soma.SQL = {
        QStringLiteral("SELECT /*PRG #4053*/ IT.SEQUENCIAL_INSTRUCAO_RECEBER, IT.COMPLEMENTO, IT.SEQUENCIAL_REMESSA, IT.SEQUENCIAL_RETORNO"),
        QStringLiteral("  FROM ORBEX_FIN.INSTRUCAO_TITULO IT"),
        QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R ON R.SEQUENCIAL_TITULO_RECEBER = IT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" WHERE R.SEQUENCIAL_PEDIDO = :PEDIDO AND IT.CODIGO_INSTRUCAO_COBRANCA = :CODIGO"),
    };
    soma.ParamByName(QStringLiteral("PEDIDO")).SetAsFloat(contextoDevolucao.pedido);
    soma.ParamByName(QStringLiteral("CODIGO")).SetValue(instrucoesDevolucao.integral);
    soma.Open();
    qint64 centavos = 0;
    for (soma.First(); !soma.Eof(); soma.Next()) centavos += Centavos(StrToFloatBR(soma.FieldByName(QStringLiteral("COMPLEMENTO")).AsString(), 0));
    if (centavos == Centavos(contextoDevolucao.totalDesconto)) return;
    const QString formato = QStringLiteral("###,###,##0.00");
    const QString pergunta = QStringLiteral("Valor da Instrução (R$ ") + db::FormatFloat(formato, CentavosValor(centavos)) +
                             QStringLiteral(") não confere com o Valor Total da Devolução (R$ ") +
                             db::FormatFloat(formato, contextoDevolucao.totalDesconto) + QStringLiteral("). Deseja Continuar!");
    if (ui::MessageDlg(pergunta, ui::MsgDlgType::Confirmation, ui::mbYesNo) == ui::mrYes) return;
    // Withdrawn: the instructions this return gave to its order's titles with the whole
    // return's code, but never one the bank was sent or answered.
    db::Transaction transacao(db::Data_Base());
    db::Query retira(db::Data_Base());
    retira.SQL = {
        QStringLiteral("DELETE FROM ORBEX_FIN.INSTRUCAO_TITULO IT"),
        QStringLiteral(" WHERE IT.CODIGO_INSTRUCAO_COBRANCA = :CODIGO AND IT.SEQUENCIAL_REMESSA IS NULL AND IT.SEQUENCIAL_RETORNO IS NULL"),
        QStringLiteral("   AND IT.SEQUENCIAL_INSTRUCAO_RECEBER IN (SELECT D.SEQUENCIAL_INSTRUCAO_RECEBER FROM ORBEX_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D"),
        QStringLiteral("                                             WHERE D.ID_DEVOLUCAO = :ID_DEVOLUCAO)"),
    };
    retira.ParamByName(QStringLiteral("CODIGO")).SetValue(instrucoesDevolucao.integral);
    retira.ParamByName(QStringLiteral("ID_DEVOLUCAO")).SetAsFloat(contextoDevolucao.idDevolucao);
    retira.ExecSQL();
    db::Query desliga(db::Data_Base());
    desliga.SQL = {QStringLiteral("DELETE FROM ORBEX_VEN.DEVOLUCAO_PEDIDO_INSTRUCAO D WHERE D.ID_DEVOLUCAO = :ID_DEVOLUCAO"),
                   QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM ORBEX_FIN.INSTRUCAO_TITULO IT"),
                   QStringLiteral("                    WHERE IT.SEQUENCIAL_INSTRUCAO_RECEBER = D.SEQUENCIAL_INSTRUCAO_RECEBER)")};
    desliga.ParamByName(QStringLiteral("ID_DEVOLUCAO")).SetAsFloat(contextoDevolucao.idDevolucao);
    desliga.ExecSQL();
    transacao.Commit();
    CanClose = false;
}
