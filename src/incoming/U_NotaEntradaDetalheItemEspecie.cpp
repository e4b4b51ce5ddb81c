#include "src/incoming/U_NotaEntradaDetalheItemEspecie.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"

TF_NotaEntradaDetalheItemEspecie* F_NotaEntradaDetalheItemEspecie = nullptr;

TF_NotaEntradaDetalheItemEspecie::TF_NotaEntradaDetalheItemEspecie(QWidget* owner) : TCF_NotaEntradaDetalheItem(owner) {
    setObjectName(QStringLiteral("F_NotaEntradaDetalheItemEspecie"));
    SetCaption(QStringLiteral("Detalhes dos Itens da Nota de Entrada"));
    QWidget* w = DBEdit3->parentWidget();
    Label1->SetCaption(QStringLiteral("Espécie Gado"));
    DBMemo1->SetVisible(false);
    DBEdit1->SetVisible(true);
    DBEdit1->SetDataField(QStringLiteral("ID_ESPECIE_GADO"));
    SpeedButton2 = BotaoPesquisa(w, QStringLiteral("SpeedButton2"), 90, 22);
    DBText3 = TextoDescricao(w, QStringLiteral("DBText3"), QStringLiteral("DESCRICAO"), 116, 26);
    DBEdit5->SetDataField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    DBEdit5->SetEnabled(false);
    DBEdit5->SetReadOnly(true);
    SpeedButton1->SetEnabled(false);
    DBText2->SetDataField(QStringLiteral("DESC_UNIDADE_MEDIDA"));
    DBEdit2->SetDataField(QStringLiteral("QUANTIDADE"));
    DBEdit3->SetDataField(QStringLiteral("VALOR_UNITARIO"));
    DBEdit6->SetEnabled(false);
    DBEdit6->SetReadOnly(true);
    DBEdit4->SetVisible(false);
    Label4->SetVisible(false);
    Label5->SetVisible(false);
    DBText1->SetDataField(QStringLiteral("VALOR_TOTAL"));

    pgcTributacao = new ui::TPageControl(GroupBox1->ClientWidget(), QStringLiteral("pgcTributacao"));
    pgcTributacao->SetBounds(6, 16, 528, 188);
    tbsSituacaoICMS = new ui::TTabSheet(pgcTributacao, QStringLiteral("tbsSituacaoICMS"));
    tbsSituacaoICMS->SetCaption(QStringLiteral("ICMS"));
    tbsSituacaoIPI = new ui::TTabSheet(pgcTributacao, QStringLiteral("tbsSituacaoIPI"));
    tbsSituacaoIPI->SetCaption(QStringLiteral("IPI"));
    tbsSituacaoPisCofins = new ui::TTabSheet(pgcTributacao, QStringLiteral("tbsSituacaoPisCofins"));
    tbsSituacaoPisCofins->SetCaption(QStringLiteral("PIS/COFINS"));
    QWidget* icms = tbsSituacaoICMS->ClientWidget();
    DBEdit9 = CampoRotulado(icms, QStringLiteral("DBEdit9"), QStringLiteral("Situação Tributaria"), QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), 8, 8, 50);
    DBEdit9->SetCharCase(ui::ecUpperCase);
    SpeedButton3 = BotaoPesquisa(icms, QStringLiteral("SpeedButton3"), 60, 22);
    DBText4 = TextoDescricao(icms, QStringLiteral("DBText4"), QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"), 86, 26);
    dbeAliquota = CampoRotulado(icms, QStringLiteral("dbeAliquota"), QStringLiteral("Alíquota %"), QStringLiteral("ALIQUOTA_ICMS"), 8, 52);
    dbeReducao = CampoRotulado(icms, QStringLiteral("dbeReducao"), QStringLiteral("Redução ICMS %"), QStringLiteral("REDUCAO_BASE_ICMS"), 100, 52);
    QWidget* ipi = tbsSituacaoIPI->ClientWidget();
    dbeSituacaoIPI = CampoRotulado(ipi, QStringLiteral("dbeSituacaoIPI"), QStringLiteral("Situação Tributária IPI"), QStringLiteral("SITUACAO_TRIBUTARIA_IPI"), 8, 8, 50);
    dbeSituacaoIPI->SetReadOnly(true);
    spbSituacaoIPI = BotaoPesquisa(ipi, QStringLiteral("spbSituacaoIPI"), 60, 22);
    spbSituacaoIPI->SetEnabled(false);
    dbtDescricaoSituacaoTributariaIPI = TextoDescricao(ipi, QStringLiteral("dbtDescricaoSituacaoTributariaIPI"), QStringLiteral("DESCRICAO_SITUACAO_IPI"), 86, 26);
    dbeAliquotaIPI = CampoRotulado(ipi, QStringLiteral("dbeAliquotaIPI"), QStringLiteral("Alíquota IPI %"), QStringLiteral("ALIQUOTA_IPI_NFE"), 8, 52);
    dbeAliquotaIPI->SetReadOnly(true);
    QWidget* pis = tbsSituacaoPisCofins->ClientWidget();
    dbeBaseCredito = CampoRotulado(pis, QStringLiteral("dbeBaseCredito"), QStringLiteral("Base de Crédito"), QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS"), 8, 4, 50);
    b_base_credito = BotaoPesquisa(pis, QStringLiteral("b_base_credito"), 60, 18);
    dbtDescricaoBaseCredito = TextoDescricao(pis, QStringLiteral("dbtDescricaoBaseCredito"), QStringLiteral("DESCRICAO_BASE_CREDITO"), 86, 22);
    dbeTipoCredito = CampoRotulado(pis, QStringLiteral("dbeTipoCredito"), QStringLiteral("Tipo de Crédito"), QStringLiteral("CODIGO_TIPO_CREDITO_PISCOFINS"), 8, 44, 50);
    b_tipo_credito = BotaoPesquisa(pis, QStringLiteral("b_tipo_credito"), 60, 58);
    dbtDescricaoTipoCredito = TextoDescricao(pis, QStringLiteral("dbtDescricaoTipoCredito"), QStringLiteral("DESCRICAO_TIPO_CREDITO"), 86, 62);
    dbeSituacaoPis = CampoRotulado(pis, QStringLiteral("dbeSituacaoPis"), QStringLiteral("Situação Tributária"), QStringLiteral("SITUACAO_TRIBUTARIA_PIS"), 8, 84, 50);
    b_sit_pis_cofins = BotaoPesquisa(pis, QStringLiteral("b_sit_pis_cofins"), 60, 98);
    dbtDescricaoSituacaoTRibutariaPis = TextoDescricao(pis, QStringLiteral("dbtDescricaoSituacaoTRibutariaPis"), QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS"), 86, 102);
    dbeBasePis = CampoRotulado(pis, QStringLiteral("dbeBasePis"), QStringLiteral("Base Cálculo"), QStringLiteral("BASE_CALCULO_PIS"), 8, 124);
    dbeAliquotaPis = CampoRotulado(pis, QStringLiteral("dbeAliquotaPis"), QStringLiteral("Alíquota PIS %"), QStringLiteral("ALIQUOTA_PERCENTUAL_PIS"), 94, 124, 60);
    dbeValorPis = CampoRotulado(pis, QStringLiteral("dbeValorPis"), QStringLiteral("Valor PIS"), QStringLiteral("VALOR_PIS_NFE"), 160, 124, 70);
    dbeAliquotaCofins = CampoRotulado(pis, QStringLiteral("dbeAliquotaCofins"), QStringLiteral("Alíquota COFINS %"), QStringLiteral("ALIQUOTA_PERCENTUAL_COFINS"), 236, 124, 60);
    dbeValorCofins = CampoRotulado(pis, QStringLiteral("dbeValorCofins"), QStringLiteral("Valor COFINS"), QStringLiteral("VALOR_COFINS_NFE"), 302, 124, 70);
    dbeCreditoPresumido = CampoRotulado(pis, QStringLiteral("dbeCreditoPresumido"), QStringLiteral("Crédito Presumido %"), QStringLiteral("CRED_PRESUMIDO_PISCOFINS"), 378, 124, 60);
    LigaFonte(&F_NotaEntradaDetalhe->DS_ItemEspecieNota);

    auto sai = [this](ui::TControl* c, void (TF_NotaEntradaDetalheItemEspecie::*h)(ui::TObject*)) {
        c->OnExit = [this, h](ui::TObject* s) { (this->*h)(s); };
    };
    sai(DBEdit1, &TF_NotaEntradaDetalheItemEspecie::DBEdit1Exit);
    sai(DBEdit2, &TF_NotaEntradaDetalheItemEspecie::DBEdit2Exit);
    sai(DBEdit3, &TF_NotaEntradaDetalheItemEspecie::DBEdit2Exit);
    sai(DBEdit9, &TF_NotaEntradaDetalheItemEspecie::DBEdit9Exit);
    sai(dbeSituacaoIPI, &TF_NotaEntradaDetalheItemEspecie::dbeSituacaoIPIExit);
    sai(dbeBaseCredito, &TF_NotaEntradaDetalheItemEspecie::dbeBaseCreditoExit);
    sai(dbeTipoCredito, &TF_NotaEntradaDetalheItemEspecie::dbeTipoCreditoExit);
    sai(dbeSituacaoPis, &TF_NotaEntradaDetalheItemEspecie::dbeSituacaoPisExit);
    sai(dbeAliquotaPis, &TF_NotaEntradaDetalheItemEspecie::dbeAliquotaPisExit);
    sai(dbeAliquotaCofins, &TF_NotaEntradaDetalheItemEspecie::dbeAliquotaCofinsExit);

    struct Busca { ui::TDBEdit* edit; ui::TSpeedButton* botao; QString sql; bool palavra; QStringList campos; void (TF_NotaEntradaDetalheItemEspecie::*saida)(ui::TObject*); };
    const Busca buscas[] = {
        {DBEdit1, SpeedButton2, QStringLiteral("SELECT /*PRG# 3339*/ ID_ESPECIE_GADO \"Código\", DESCRICAO \"Espécie Gado\", SEXO \"Sexo\" FROM ORBEX_PEC.ESPECIE_GADO"),
         false, {QStringLiteral("ID_ESPECIE_GADO")}, &TF_NotaEntradaDetalheItemEspecie::DBEdit1Exit},
        {DBEdit9, SpeedButton3, QStringLiteral("SELECT /*PRG# 3339*/ CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_FIS.SITUACAO_TRIBUTARIA"),
         true, {QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")}, &TF_NotaEntradaDetalheItemEspecie::DBEdit9Exit},
        {dbeBaseCredito, b_base_credito, QStringLiteral("SELECT /*PRG #1757*/ codigo_credito \"Código\", descricao \"Descrição\" FROM orbex_fis.base_credito_pis_cofins ORDER BY 1"),
         true, {QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS")}, &TF_NotaEntradaDetalheItemEspecie::dbeBaseCreditoExit},
        {dbeTipoCredito, b_tipo_credito, QStringLiteral("SELECT /*PRG #1757*/ codigo_credito \"Código\", descricao \"Descrição\" FROM orbex_fis.tipo_credito_pis_cofins ORDER BY 1"),
         true, {QStringLiteral("CODIGO_TIPO_CREDITO_PISCOFINS")}, &TF_NotaEntradaDetalheItemEspecie::dbeTipoCreditoExit},
        {dbeSituacaoPis, b_sit_pis_cofins, QStringLiteral("SELECT /*PRG #4489*/ codigo_situacao_pis_cofins \"Código\", SUBSTR(descricao, 1, 254) \"Descrição\" FROM orbex_fis.situacao_tributaria_pis_cofins WHERE operacao = 'E' ORDER BY 1"),
         true, {QStringLiteral("SITUACAO_TRIBUTARIA_PIS"), QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")}, &TF_NotaEntradaDetalheItemEspecie::dbeSituacaoPisExit},
    };
    for (const Busca& b : buscas) {
        b.botao->OnClick = [this, b](ui::TObject*) {
            if (b.botao->Enabled()) Pesquisa(b.edit, b.sql, b.palavra, b.campos, b.saida);
        };
        ui::TSpeedButton* botao = b.botao;
        b.edit->OnKeyDown = [botao](ui::TObject*, int& key, ui::TShiftState) {
            if (key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    }
}

db::Query& TF_NotaEntradaDetalheItemEspecie::Linha() const { return F_NotaEntradaDetalhe->Q_ItemEspecieNota; }

void TF_NotaEntradaDetalheItemEspecie::Pesquisa(ui::TDBEdit* edit, const QString& sql, bool palavra, const QStringList& campos,
                                                void (TF_NotaEntradaDetalheItemEspecie::*saida)(ui::TObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    const QVariant valor = F_PesquisaGlobal5->Open(sql, 1, 2, 1, palavra ? pgWordSearch : pgSingle);
    if (valor.isNull()) return;
    db::Query& linha = Linha();
    if (!forms::EmEdicao(linha)) linha.Edit();
    for (const QString& campo : campos) linha.FieldByName(campo).SetValue(valor);
    (this->*saida)(edit);
}

void TF_NotaEntradaDetalheItemEspecie::HabilitaCampo(ui::TControl* campo, bool habilita) {
    auto* edit = dynamic_cast<ui::TDBEdit*>(campo);
    if (edit == nullptr) return;
    edit->SetReadOnly(!habilita);
    edit->SetColor(habilita ? ui::clWhite : ui::clMenu);
}

void TF_NotaEntradaDetalheItemEspecie::FormShow(ui::TObject* Sender) {
    TCF_NotaEntradaDetalheItem::FormShow(Sender);
    const bool travada = F_NotaEntradaDetalhe->utiliza_nfe == 1 && MainTable != nullptr && MainTable->State() == db::DataSetState::Edit;
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit1, DBEdit2, DBEdit3}) HabilitaCampo(c, !travada);
    SpeedButton2->SetEnabled(!travada);
    pgcTributacao->SetActivePage(tbsSituacaoICMS);
    dbeSituacaoIPIExit(dbeSituacaoIPI);
    dbeSituacaoIPIExit(dbeSituacaoIPI);
}

void TF_NotaEntradaDetalheItemEspecie::DBEdit1Exit(ui::TObject*) {
    db::Query& linha = Linha();
    if (linha.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).IsNull()) return;
    const auto especie = BuscaRegistro(QStringLiteral("ORBEX_PEC.ESPECIE_GADO"), QStringLiteral("DESCRICAO, CODIGO_UNIDADE_MEDIDA"),
                                       QStringLiteral("ID_ESPECIE_GADO"), {}, linha.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).Value());
    if (!forms::EmEdicao(linha)) linha.Edit();
    const QVariant unidade = especie ? especie->ParamByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).Value() : QVariant();
    linha.FieldByName(QStringLiteral("DESCRICAO")).SetValue(especie ? especie->ParamByName(QStringLiteral("DESCRICAO")).Value() : QVariant());
    linha.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).SetValue(unidade);
    linha.FieldByName(QStringLiteral("DESC_UNIDADE_MEDIDA"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"), {}, unidade));
}

void TF_NotaEntradaDetalheItemEspecie::DBEdit2Exit(ui::TObject*) {
    db::Query& linha = Linha();
    if (!forms::EmEdicao(linha)) return;
    linha.FieldByName(QStringLiteral("VALOR_TOTAL"))
        .SetAsFloat(linha.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat() * linha.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat());
}

void TF_NotaEntradaDetalheItemEspecie::DBEdit9Exit(ui::TObject*) {
    db::Query& linha = Linha();
    if (linha.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).IsNull()) return;
    linha.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"),
                             {}, linha.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).Value()));
}

void TF_NotaEntradaDetalheItemEspecie::dbeSituacaoIPIExit(ui::TObject*) {
    db::Query& linha = Linha();
    const QVariant situacao = linha.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).Value();
    if (situacao.isNull() || situacao.toString().isEmpty()) return;
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_SITUACAO_IPI"), {}, situacao));
    const QVariant tipo = BuscaCampo(QStringLiteral("orbex_fis.situacao_tributaria_ipi"), QStringLiteral("codigo_tipo_tributacao"),
                                     QStringLiteral("codigo_situacao_ipi"), {}, situacao.toLongLong());
    const bool tributado = !tipo.isNull() && tipo.toInt() == 1;
    dbeAliquotaIPI->SetEnabled(tributado);
    dbeAliquotaIPI->SetColor(tributado ? ui::clWindow : ui::clGray);
    if (!tributado) linha.FieldByName(QStringLiteral("ALIQUOTA_IPI_NFE")).SetAsFloat(0);
}

void TF_NotaEntradaDetalheItemEspecie::dbeBaseCreditoExit(ui::TObject*) {
    db::Query& linha = Linha();
    const db::Field& codigo = linha.FieldByName(QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS"));
    linha.FieldByName(QStringLiteral("DESCRICAO_BASE_CREDITO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.BASE_CREDITO_PIS_COFINS"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_CREDITO"),
                             {}, codigo.IsNull() ? QVariant(0) : codigo.Value()));
}

void TF_NotaEntradaDetalheItemEspecie::dbeTipoCreditoExit(ui::TObject*) {
    if (dbeTipoCredito->Text().isEmpty()) return;
    db::Query& linha = Linha();
    linha.FieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.TIPO_CREDITO_PIS_COFINS"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_CREDITO"),
                             {}, linha.FieldByName(QStringLiteral("CODIGO_TIPO_CREDITO_PISCOFINS")).Value()));
}

void TF_NotaEntradaDetalheItemEspecie::dbeSituacaoPisExit(ui::TObject*) {
    if (dbeSituacaoPis->Text().isEmpty()) return;
    db::Query& linha = Linha();
    linha.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), QStringLiteral(" OPERACAO = 'E' "),
                             linha.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).Value()));
    VerificaSituacaoPisCofins(dbeSituacaoPis->Text());
}

void TF_NotaEntradaDetalheItemEspecie::VerificaSituacaoPisCofins(const QString& situacao) {
    const QVariant tipo = BuscaCampo(QStringLiteral("orbex_fis.situacao_tributaria_pis_cofins"), QStringLiteral("codigo_tipo_tributacao"),
                                     QStringLiteral("codigo_situacao_pis_cofins"), {}, situacao.toLongLong());
    const bool semTributo = !tipo.isNull() && tipo.toInt() == 2;
    if (semTributo) {
        db::Query& linha = Linha();
        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE",
                              "CRED_PRESUMIDO_PISCOFINS"})
            linha.FieldByName(QString::fromLatin1(c)).SetAsFloat(0);
    }
    for (ui::TDBEdit* e : {dbeAliquotaPis, dbeAliquotaCofins, dbeValorPis, dbeValorCofins}) e->SetEnabled(!semTributo);
}

void TF_NotaEntradaDetalheItemEspecie::dbeAliquotaPisExit(ui::TObject*) {
    db::Query& linha = Linha();
    linha.FieldByName(QStringLiteral("VALOR_PIS_NFE"))
        .SetAsFloat(linha.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() * linha.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_PIS")).AsFloat() / 100);
}

void TF_NotaEntradaDetalheItemEspecie::dbeAliquotaCofinsExit(ui::TObject*) {
    db::Query& linha = Linha();
    linha.FieldByName(QStringLiteral("VALOR_COFINS_NFE"))
        .SetAsFloat(linha.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat() * linha.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_COFINS")).AsFloat() / 100);
}
