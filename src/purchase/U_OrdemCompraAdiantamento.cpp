#include "src/purchase/U_OrdemCompraAdiantamento.h"

#include <QDateTime>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/forms/U_Preview.h"
#include "src/frame/U_ORBEX.h"
#include "src/purchase/OrdemCompraAdiantamentos.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"

TF_OrdemCompraAdiantamento* F_OrdemCompraAdiantamento = nullptr;

namespace {

db::Field& campoOrdemAdiantamento(const char* nome) { return F_OrdemCompra->MainTable.FieldByName(QString::fromUtf8(nome)); }

bool preenchidoAdiantamento(const db::Field& f) { return !f.IsNull() && !f.AsString().trimmed().isEmpty(); }

}  // namespace

TF_OrdemCompraAdiantamento::TF_OrdemCompraAdiantamento(QWidget* owner)
    : TCF_OrdemCompraAdiantamento(owner, QStringLiteral("F_OrdemCompraAdiantamento")),
      Q_Especie_Titulo(db::Data_Base()),
      Q_AdiantamentoICMS(db::Data_Base()),
      Q_Fornecedor(db::Data_Base()),
      UPD_Fornecedor(db::Data_Base()),
      Q_Aux(db::Data_Base()) {
    F_OrdemCompraAdiantamento = this;
    if (F_OrdemCompraDetalhe != nullptr) LigaFonte(&F_OrdemCompraDetalhe->DS_Adiantamento);

    Q_Especie_Titulo.Name = QStringLiteral("Q_Especie_Titulo");
    Q_Especie_Titulo.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ E.SEQUENCIAL_ESPECIE_TITULO, E.DESCRICAO"),
        QStringLiteral("  FROM ORBEX_FIN.ESPECIE_TITULO E"),
        QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ORBEX_FIN.ESPECIE_TITULO_USUARIO U"),
        QStringLiteral("                WHERE U.ID_ESPECIE_TITULO = E.SEQUENCIAL_ESPECIE_TITULO AND U.USUARIO = :usuario)"),
        QStringLiteral(" ORDER BY E.DESCRICAO"),
    };
    DBLookupComboBox1->SetListSource(&DS_Especie_Titulo);
    DBLookupComboBox1->SetKeyField(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"));
    DBLookupComboBox1->SetListField(QStringLiteral("DESCRICAO"));
    Q_AdiantamentoICMS.Name = QStringLiteral("Q_AdiantamentoICMS");
    Q_AdiantamentoICMS.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ P.EMPENHO_ADIANTAMENTO_ICMS,"),
        QStringLiteral("       ORBEX_PEC.PKG_ADIANTAMENTO_COMPRA_GADO__VALOR_ADIANTAMENTO_ICMS(:id_ordem_compra_gado) VALOR_ICMS"),
        QStringLiteral("  FROM ORBEX_PEC.PARAMETROS P"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = :codigo_empresa"),
    };
    Q_Fornecedor.Name = QStringLiteral("Q_Fornecedor");
    Q_Fornecedor.CachedUpdates = true;
    Q_Fornecedor.UpdateObject = &UPD_Fornecedor;
    Q_Fornecedor.SQL = {
        QStringLiteral("SELECT /*PRG# 3356*/ ID_ENTIDADE, CGC, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA,"),
        QStringLiteral("       CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE, TIPO_CONTA"),
        QStringLiteral("  FROM ORBEX_MAT.FORNECEDOR"),
        QStringLiteral(" WHERE ID_ENTIDADE = :id_entidade"),
    };
    UPD_Fornecedor.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 3356*/ ORBEX_MAT.FORNECEDOR"),
        QStringLiteral("   SET CODIGO_BANCO = :CODIGO_BANCO, CODIGO_AGENCIA = :CODIGO_AGENCIA, DIGITO_AGENCIA = :DIGITO_AGENCIA,"),
        QStringLiteral("       CONTA_CORRENTE_FORNECEDOR = :CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE = :DIGITO_CONTA_CORRENTE,"),
        QStringLiteral("       TIPO_CONTA = :TIPO_CONTA"),
        QStringLiteral(" WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"),
    };
    Q_Aux.Name = QStringLiteral("Q_Aux");

    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    DBEdit6->OnExit = [this](ui::TObject* s) { DBEdit6Exit(s); };
    DBEdit7->OnExit = [this](ui::TObject* s) { DBEdit7Exit(s); };
    DBComboBox1->OnExit = [this](ui::TObject* s) { DBComboBox1Exit(s); };
    SpeedButton12->OnClick = [this](ui::TObject* s) { SpeedButton12Click(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    B_Imprimir->OnClick = [this](ui::TObject* s) { B_ImprimirClick(s); };
    rdgTipoFavorecido->OnClick = [this](ui::TObject* s) { rdgTipoFavorecidoClick(s); };
    for (auto [edit, botao] : {std::pair{DBEdit3, SpeedButton12}, std::pair{DBEdit6, SpeedButton1}, std::pair{DBEdit7, SpeedButton2}}) {
        edit->OnKeyDown = [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    }
}

TF_OrdemCompraAdiantamento::~TF_OrdemCompraAdiantamento() {
    if (F_OrdemCompraAdiantamento == this) F_OrdemCompraAdiantamento = nullptr;
}

db::Query& TF_OrdemCompraAdiantamento::Adiantamento() const {
    if (MainTable == nullptr) throw db::ELogicError(QStringLiteral("O adiantamento é editado sobre a lista de adiantamentos da ordem."));
    return *MainTable;
}

void TF_OrdemCompraAdiantamento::FormShow(ui::TObject* Sender) {
    TCF_OrdemCompraAdiantamento::FormShow(Sender);
    if (AdrockDBDateTimeEdit1->CanFocus()) AdrockDBDateTimeEdit1->SetFocus();
    Q_Especie_Titulo.Close();
    Q_Especie_Titulo.ParamByName(QStringLiteral("usuario")).SetAsString(UsuarioBanco().trimmed().toUpper());
    Q_Especie_Titulo.Open();
    db::Query& a = Adiantamento();
    const bool alterando = a.State() == db::DataSetState::Edit;
    if (alterando) {
        DBLookupComboBox1->SetKeyValue(a.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).Value());
    } else {
        DBLookupComboBox1->SetKeyValue({});
    }
    // The paying company is chosen once: an altered advance keeps it.
    DBEdit7->SetEnabled(!alterando);
    SpeedButton2->SetEnabled(!alterando);
    DBEdit7->SetColor(alterando ? ui::clMenu : ui::clWindow);
    B_Imprimir->SetEnabled(alterando);
    ChkBxIncluirContaCorrenteEntidade->SetChecked(false);
    plano_contas_unificado = BuscaConfiguracao(QStringLiteral("plano_contas_unificado")).toInt();
    Label1->SetCaption(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    AtualizaTipoFavorecido();
}

void TF_OrdemCompraAdiantamento::DBEdit3Exit(ui::TObject*) {
    db::Query& a = Adiantamento();
    const db::Field& banco = a.FieldByName(QStringLiteral("Banco"));
    if (banco.IsNull() || banco.AsFloat() == 0) {
        ui::MessageDlg(QStringLiteral("Este Banco não existe!"), ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    const QVariant nome =
        BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, banco.Value());
    if (!forms::EmEdicao(a)) a.Edit();
    a.FieldByName(QStringLiteral("Nome Banco")).SetValue(nome);
}

void TF_OrdemCompraAdiantamento::SpeedButton12Click(ui::TObject*) {
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3356*/ CODIGO_BANCO \"Banco\", NOME \"Nome\" FROM ORBEX_FIN.BANCO"), 1, 2, 1, pgWordSearch);
    if (codigo.isNull()) return;
    db::Query& a = Adiantamento();
    if (!forms::EmEdicao(a)) a.Edit();
    a.FieldByName(QStringLiteral("Banco")).SetValue(codigo);
    DBEdit3Exit(DBEdit3);
}

void TF_OrdemCompraAdiantamento::DBEdit6Exit(ui::TObject*) {
    db::Query& a = Adiantamento();
    const db::Field& codigo = a.FieldByName(QStringLiteral("CODIGO_EMPENHO"));
    const QVariant descricao = codigo.IsNull() ? QVariant()
                                               : BuscaCampo(QStringLiteral("ORBEX_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                            QStringLiteral("CODIGO_EMPENHO"), {}, codigo.Value());
    if (a.FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).Value() == descricao) return;
    if (!forms::EmEdicao(a)) a.Edit();
    a.FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).SetValue(descricao);
}

void TF_OrdemCompraAdiantamento::SpeedButton1Click(ui::TObject*) {
    if (DBEdit6->CanFocus()) DBEdit6->SetFocus();
    const QString empresa = QString::number(campoOrdemAdiantamento("Empresa").AsInteger());
    QString sql;
    if (plano_contas_unificado == 1) {
        sql = QStringLiteral(
                  "SELECT /*PRG# 3356*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Conta Contábil\""
                  " FROM ORBEX_GER.EMPENHO E"
                  " JOIN ORBEX_FIS.CONTA_CONTABIL C ON C.CONTA = E.CODIGO_EMPENHO"
                  " LEFT JOIN ORBEX_FIS.CONTA_CONTABIL_OBJETO_CUSTO O ON O.ID_CONTA_CONTABIL = C.ID_CONTA_CONTABIL"
                  " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1"
                  " AND (C.CODIGO_EMPRESA = %1 OR C.CODIGO_EMPRESA IN"
                  " (SELECT F.CODIGO_EMPRESA FROM ORBEX_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = %1))"
                  " AND ORBEX_FIS.PKG_CONTA_CONTABIL__POSSUI_FILHOS(C.CONTA) = 0")
                  .arg(empresa);
    } else {
        sql = QStringLiteral(
                  "SELECT /*PRG# 3356*/ DISTINCT E.DESCRICAO \"Descrição\", E.CODIGO_EMPENHO \"Código Empenho\""
                  " FROM ORBEX_GER.EMPENHO E"
                  " JOIN ORBEX_GER.EMPENHO_CONTA EC ON EC.CODIGO_EMPENHO = E.CODIGO_EMPENHO AND EC.CODIGO_EMPRESA = %1"
                  " JOIN ORBEX_GER.GRUPO_EMPENHO G ON G.CODIGO_GRUPO_EMPENHO = E.CODIGO_GRUPO_EMPENHO"
                  " JOIN ORBEX_GER.OBJETO_CUSTO_FUNCIONARIO OCF ON OCF.CODIGO_OBJETO_CUSTO = EC.CODIGO_OBJETO_CUSTO"
                  " JOIN ORBEX_RH.FUNCIONARIO FU ON FU.CODIGO_FUNCIONARIO = OCF.CODIGO_FUNCIONARIO"
                  " WHERE E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1 AND UPPER(TRIM(FU.USERNAME)) = UPPER(SESSION_USER)")
                  .arg(empresa);
    }
    const QVariant codigo = F_PesquisaGlobal5->Open(sql, 2, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    db::Query& a = Adiantamento();
    if (!forms::EmEdicao(a)) a.Edit();
    a.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetValue(codigo);
    DBEdit6Exit(DBEdit6);
}

void TF_OrdemCompraAdiantamento::DBEdit7Exit(ui::TObject*) {
    db::Query& a = Adiantamento();
    const db::Field& codigo = a.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL"));
    const QVariant razao = codigo.IsNull() ? QVariant()
                                           : BuscaCampo(QStringLiteral("ORBEX_FIS.EMPRESA"), QStringLiteral("RAZAO_SOCIAL"),
                                                        QStringLiteral("CODIGO_EMPRESA"), {}, codigo.Value());
    if (a.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).Value() == razao) return;
    if (!forms::EmEdicao(a)) a.Edit();
    a.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA")).SetValue(razao);
}

void TF_OrdemCompraAdiantamento::SpeedButton2Click(ui::TObject*) {
    if (DBEdit7->CanFocus()) DBEdit7->SetFocus();
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT /*PRG# 3356*/ CODIGO_EMPRESA \"Código\", RAZAO_SOCIAL \"Razão Social\" FROM ORBEX_FIS.EMPRESA"), 1, 2, 1,
        pgWordSearch);
    if (codigo.isNull()) return;
    db::Query& a = Adiantamento();
    if (!forms::EmEdicao(a)) a.Edit();
    a.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(codigo);
    DBEdit7Exit(DBEdit7);
}

void TF_OrdemCompraAdiantamento::DBComboBox1Exit(ui::TObject*) {
    db::Query& a = Adiantamento();
    auto campo = [&a](const char* nome) -> db::Field& { return a.FieldByName(QString::fromUtf8(nome)); };
    if (!preenchidoAdiantamento(campo("Favorecido")) && !preenchidoAdiantamento(campo("Banco")) && !preenchidoAdiantamento(campo("Agência")) &&
        !preenchidoAdiantamento(campo("Conta Corrente"))) {
        db::Query conta(db::Data_Base());
        conta.SQL = {
            QStringLiteral("SELECT /*PRG# 3356*/ C.NOME, C.CODIGO_BANCO, B.NOME NOME_BANCO, C.AGENCIA, C.CONTA"),
            QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE C"),
            QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO"),
            QStringLiteral(" WHERE C.ID_ENTIDADE = :ID_ENTIDADE AND C.TIPO = :TIPO"),
            QStringLiteral(" ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE"),
        };
        conta.ParamByName(QStringLiteral("ID_ENTIDADE")).SetValue(campoOrdemAdiantamento("ID_ENTIDADE_PROPRIETARIO").Value());
        conta.ParamByName(QStringLiteral("TIPO")).SetValue(campo("Tipo").Value());
        conta.Open();
        if (!forms::EmEdicao(a)) a.Edit();
        const bool achou = !conta.IsEmpty();
        auto valor = [&conta, achou](const char* nome) { return achou ? conta.FieldByName(QString::fromLatin1(nome)).Value() : QVariant(); };
        campo("Favorecido").SetValue(valor("NOME"));
        campo("Banco").SetValue(valor("CODIGO_BANCO"));
        campo("Nome Banco").SetValue(valor("NOME_BANCO"));
        campo("Agência").SetValue(valor("AGENCIA"));
        campo("Conta Corrente").SetValue(valor("CONTA"));
    }
    if (campo("Tipo").AsString() == QLatin1String("ICMS COMPRA") && campo("Valor").IsNull()) {
        Q_AdiantamentoICMS.Close();
        Q_AdiantamentoICMS.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(campoOrdemAdiantamento("Número Ordem Compra").Value());
        Q_AdiantamentoICMS.ParamByName(QStringLiteral("codigo_empresa")).SetValue(campoOrdemAdiantamento("Empresa").Value());
        Q_AdiantamentoICMS.Open();
        if (Q_AdiantamentoICMS.IsEmpty()) return;
        if (!forms::EmEdicao(a)) a.Edit();
        campo("Valor").SetValue(Q_AdiantamentoICMS.FieldByName(QStringLiteral("VALOR_ICMS")).Value());
        campo("CODIGO_EMPENHO").SetValue(Q_AdiantamentoICMS.FieldByName(QStringLiteral("EMPENHO_ADIANTAMENTO_ICMS")).Value());
        DBEdit6Exit(DBEdit6);
    }
}

void TF_OrdemCompraAdiantamento::SpeedButton3Click(ui::TObject*) {
    db::Query linha(db::Data_Base());
    forms::ExecutaEDepois(
        [&] {
            if (!ordem_compra::EscolheContaFavorecido(campoOrdemAdiantamento("ID_ENTIDADE_PROPRIETARIO").AsInteger(), false, linha)) return;
            db::Query& a = Adiantamento();
            if (!forms::EmEdicao(a)) a.Edit();
            auto de = [&linha](const char* nome) { return linha.FieldByName(QString::fromUtf8(nome)).Value(); };
            a.FieldByName(QStringLiteral("Favorecido")).SetValue(de("Favorecido"));
            a.FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).SetValue(de("CNPJ/CPF"));
            a.FieldByName(QStringLiteral("Banco")).SetValue(de("Banco"));
            DBEdit3Exit(DBEdit3);
            a.FieldByName(QStringLiteral("Agência")).SetValue(de("Agência"));
            a.FieldByName(QStringLiteral("DIGITO_AGENCIA")).SetValue(de("Dígito Agência"));
            a.FieldByName(QStringLiteral("Conta Corrente")).SetValue(de("Conta"));
            a.FieldByName(QStringLiteral("DIGITO_CONTA_CORRENTE")).SetValue(de("Dígito Conta"));
            a.FieldByName(QStringLiteral("TIPO_CONTA")).SetValue(de("Tipo Conta"));
            a.FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).EditMask =
                ordem_compra::RetornaMascaraCnpjCpf(true, de("Código Favorecido").toDouble());
            a.FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO")).SetValue(de("Tipo Pessoa"));
        },
        [this] { AtualizaTipoFavorecido(); });
}

void TF_OrdemCompraAdiantamento::rdgTipoFavorecidoClick(ui::TObject*) { AtualizaTipoFavorecido(); }

void TF_OrdemCompraAdiantamento::AtualizaTipoFavorecido() {
    const bool juridica = rdgTipoFavorecido->Value() != QLatin1String("F");
    Label14->SetCaption(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    if (MainTable == nullptr || !MainTable->Active()) return;
    const QString mascara = ordem_compra::MascaraTipoPessoa(juridica ? QStringLiteral("J") : QStringLiteral("F"));
    MainTable->FieldByName(QStringLiteral("CNPJ_CPF_FAVORECIDO")).EditMask = mascara;
    edtCnpjCpf->SetEditMask(mascara);
}

void TF_OrdemCompraAdiantamento::Grava() {
    db::Query& a = Adiantamento();
    auto campo = [&a](const char* nome) -> db::Field& { return a.FieldByName(QString::fromUtf8(nome)); };
    const QVariant entidade = campoOrdemAdiantamento("ID_ENTIDADE_PROPRIETARIO").Value();
    if (F_OrdemCompraDetalhe != nullptr &&
        !F_OrdemCompraDetalhe->ValidaContaFavorecido(entidade.toDouble(), campo("Banco").AsFloat(), campo("Agência").AsString(),
                                                     campo("Conta Corrente").AsString())) {
        ui::MessageBox(QStringLiteral("Atenção! Conta Corrente do Favorecido esta Inativa no Cadastro de Fornecedor! Não pode ser "
                                      "utilizada, por favor verifique."),
                       QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
        if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
        db::Abort();
    }
    if (ChkBxIncluirContaCorrenteEntidade->Checked()) {
        const struct {
            const char* campo;
            const char* texto;
            ui::TControl* controle;
        } exigidos[] = {{"Favorecido", "Atenção! Nome do Favorecido não informado!", DBEdit2},
                        {"Banco", "Atenção! Banco do Favorecido não informado!", DBEdit3},
                        {"Agência", "Atenção! Agência do Favorecido não informado!", DBEdit4},
                        {"Conta Corrente", "Atenção! Conta Corrente do Favorecido não informado!", DBEdit5}};
        for (const auto& e : exigidos) {
            if (preenchidoAdiantamento(campo(e.campo))) continue;
            ui::MessageBox(QString::fromUtf8(e.texto), QStringLiteral("Atenção"), ui::MB_OK | ui::MB_ICONWARNING);
            if (e.controle->CanFocus()) e.controle->SetFocus();
            db::Abort();
        }
        ordem_compra::AtualizaContaFornecedor(Q_Fornecedor, entidade,
                                              {campo("Banco").Value(), campo("Agência").Value(), campo("DIGITO_AGENCIA").Value(),
                                               campo("Conta Corrente").Value(), campo("DIGITO_CONTA_CORRENTE").Value(),
                                               campo("TIPO_CONTA").Value()},
                                              QStringLiteral("F_OrdemCompraAdiantamento"));
        ordem_compra::AtualizaTipoPessoaConta(entidade, campo("Banco").Value(), campo("Agência").Value(), campo("Conta Corrente").Value(),
                                              rdgTipoFavorecido->Value());
    }
    TCF_OrdemCompraAdiantamento::Grava();
}

void TF_OrdemCompraAdiantamento::MontaRelatorio() {
    db::Query& a = Adiantamento();
    db::Query& ordem = F_OrdemCompra->MainTable;
    report::ReportLayout& r = ppReport1;
    r = report::ReportLayout();
    r.title = QStringLiteral("Adiantamento Ordem Compra Matéria-Prima");
    r.page.margins = QMarginsF(10, 10, 10, 10);
    const double largura = r.printableWidth();
    auto codigoNome = [](const db::Field& codigo, const db::Field& nome) {
        return codigo.AsString() + QStringLiteral(" - ") + nome.AsString();
    };
    auto campoA = [&a](const char* nome) -> const db::Field& { return a.FieldByName(QString::fromUtf8(nome)); };
    auto campoO = [&ordem](const char* nome) -> const db::Field& { return ordem.FieldByName(QString::fromUtf8(nome)); };

    r.pageHeader.height = 24;
    r.pageHeader.addImage(LogotipoEmpresa(), QRectF(0, 0, 30, 14)).named(QStringLiteral("Logotipo"));
    r.pageHeader.addLabel(QStringLiteral("Adiantamento Ordem Compra Matéria-Prima"), QRectF(34, 0, largura - 34, 8)).bold().size(13);
    r.pageHeader.addLabel(QStringLiteral("Adiantamento da Ordem de Compra: ") + campoA("ID_ORDEM_COMPRA_GADO").AsString(),
                          QRectF(34, 10, largura - 34, 6))
        .bold();

    // The values are taken now: the sheet prints the advance as the dialog shows it.
    const QString tipoConta = campoA("TIPO_CONTA").AsString() == QLatin1String("2") ? QStringLiteral("Conta Poupança")
                                                                                    : QStringLiteral("Conta Corrente");
    const QString pares[][2] = {
        {QStringLiteral("Assessor Pecuário:"), codigoNome(campoO("Código Assessor"), campoO("Assessor Pecuário"))},
        {QStringLiteral("Pecuarista:"), codigoNome(campoO("Código Pecuarista"), campoO("Pecuarista"))},
        {QStringLiteral("Propriedade:"), codigoNome(campoO("ID_PROPRIEDADE_RURAL"), campoO("Propriedade Rural"))},
        {QStringLiteral("Data Pagamentoto:"), AdrockDBDateTimeEdit1->Text()},
        {QStringLiteral("Local:"), codigoNome(campoA("CODIGO_EMPRESA_LOCAL"), campoA("RAZAO_SOCIAL_EMPRESA"))},
        {QStringLiteral("Tipo:"), campoA("Tipo").AsString()},
        {QStringLiteral("Valor:"), DBEdit1->Text()},
        {QStringLiteral("Espécie Título:"), DBLookupComboBox1->Text()},
        {QStringLiteral("Conta Contábil:"), codigoNome(campoA("CODIGO_EMPENHO"), campoA("DESCRICAO_EMPENHO"))},
    };
    r.summary.height = 130;
    double y = 2;
    for (const auto& [rotulo, valor] : pares) {
        r.summary.addLabel(rotulo, QRectF(0, y, 40, 6)).bold();
        r.summary.addLabel(valor, QRectF(42, y, largura - 42, 6));
        y += 7;
    }
    y += 3;
    r.summary.addBox(QRectF(0, y, largura, 52));
    r.summary.addLabel(QStringLiteral("Favorecido"), QRectF(2, y + 1, 60, 6)).bold();
    const QString favorecido[][2] = {
        {QStringLiteral("Nome:"), campoA("Favorecido").AsString()},
        {QStringLiteral("Banco:"), codigoNome(campoA("Banco"), campoA("Nome Banco"))},
        {QStringLiteral("Agência:"), campoA("Agência").AsString()},
        {QStringLiteral("Dígito:"), campoA("DIGITO_AGENCIA").AsString()},
        {QStringLiteral("Conta:"), campoA("Conta Corrente").AsString()},
        {QStringLiteral("Dígito:"), campoA("DIGITO_CONTA_CORRENTE").AsString()},
        {QStringLiteral("Tipo:"), tipoConta},
        {QStringLiteral("CNPJ/CPF:"), edtCnpjCpf->displayText()},
    };
    double yf = y + 8;
    for (const auto& [rotulo, valor] : favorecido) {
        r.summary.addLabel(rotulo, QRectF(4, yf, 30, 5)).bold();
        r.summary.addLabel(valor, QRectF(36, yf, largura - 40, 5));
        yf += 5.5;
    }

    r.pageFooter.height = 6;
    r.pageFooter.addLabel(QStringLiteral("ORBEX - Sistemas Corporativos"), QRectF(0, 1, 60, 4)).size(7);
    r.pageFooter.addLabel(UsuarioBanco(), QRectF(62, 1, 40, 4)).size(7);
    r.pageFooter.addSystem(QStringLiteral("Emissão {DATETIME}"), QRectF(104, 1, 50, 4)).size(7);
    r.pageFooter.addSystem(QStringLiteral("Página {PAGE}"), QRectF(largura - 30, 1, 30, 4)).size(7).alignRight();
}

void TF_OrdemCompraAdiantamento::B_ImprimirClick(ui::TObject*) {
    MontaRelatorio();
    auto* preview = ui::Create<TF_Preview>(this);
    forms::ExecutaEDepois([&] { preview->Execute(ppReport1); },
                          [&] {
                              preview->Free();
                              if (MainTable != nullptr && !forms::EmEdicao(*MainTable)) MainTable->Edit();
                          });
}
