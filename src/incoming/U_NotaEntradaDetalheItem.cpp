#include "src/incoming/U_NotaEntradaDetalheItem.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/NotaEntradaRegras.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"

TF_NotaEntradaDetalheItem* F_NotaEntradaDetalheItem = nullptr;

namespace {

qint64 itemTipoTributacao(const QString& tabela, const QString& chave, const QVariant& valor) {
    const QVariant tipo = BuscaCampo(tabela, QStringLiteral("CODIGO_TIPO_TRIBUTACAO"), chave, {}, valor);
    return tipo.isNull() ? 0 : tipo.toLongLong();
}

void itemHabilita(ui::TDBEdit* e, bool habilita, ui::TColor corDesabilitada) {
    e->SetEnabled(habilita);
    e->SetColor(habilita ? ui::clWindow : corDesabilitada);
}

}  // namespace

TF_NotaEntradaDetalheItem::TF_NotaEntradaDetalheItem(QWidget* owner) : TCF_NotaEntradaDetalheItem(owner) {
    setObjectName(QStringLiteral("F_NotaEntradaDetalheItem"));
    QWidget* w = DBEdit3->parentWidget();
    DBMemo1->SetDataField(QStringLiteral("DESCRICAO"));
    DBEdit5->SetDataField(QStringLiteral("CODIGO_UNIDADE_MEDIDA"));
    DBText2->SetDataField(QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"));
    DBEdit2->SetDataField(QStringLiteral("QUANTIDADE"));
    DBEdit6->SetDataField(QStringLiteral("PESO"));
    DBEdit3->SetDataField(QStringLiteral("VALOR_UNITARIO"));
    DBText1->SetDataField(QStringLiteral("Valor Total"));
    DBEdit11 = CampoRotulado(w, QStringLiteral("DBEdit11"), QStringLiteral("Classificação Fiscal"),
                             QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL"), 300, 72, 90);
    b_classificacao_fiscal = BotaoPesquisa(w, QStringLiteral("b_classificacao_fiscal"), 392, 86);
    // Beside its search button (under the code it ran over the total's caption).
    DBText13 = TextoDescricao(w, QStringLiteral("DBText13"), QStringLiteral("DESCRICAO_CLASSIFICACAO_FISCAL"), 418, 90, 130);

    PageControl4 = new ui::TPageControl(GroupBox1->ClientWidget(), QStringLiteral("PageControl4"));
    PageControl4->SetBounds(6, 16, 528, 188);
    TabSheet10 = new ui::TTabSheet(PageControl4, QStringLiteral("TabSheet10"));
    TabSheet10->SetCaption(QStringLiteral("ICMS"));
    TabSheet12 = new ui::TTabSheet(PageControl4, QStringLiteral("TabSheet12"));
    TabSheet12->SetCaption(QStringLiteral("IPI"));
    TabSheet13 = new ui::TTabSheet(PageControl4, QStringLiteral("TabSheet13"));
    TabSheet13->SetCaption(QStringLiteral("PIS/COFINS"));
    QWidget* icms = TabSheet10->ClientWidget();
    DBEdit9 = CampoRotulado(icms, QStringLiteral("DBEdit9"), QStringLiteral("Situação Tributária"), QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), 8, 8, 50);
    SpeedButton2 = BotaoPesquisa(icms, QStringLiteral("SpeedButton2"), 60, 22);
    DBText3 = TextoDescricao(icms, QStringLiteral("DBText3"), QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"), 86, 26);
    DBEdit12 = CampoRotulado(icms, QStringLiteral("DBEdit12"), QStringLiteral("Alíquota %"), QStringLiteral("ALIQUOTA_ICMS"), 8, 52);
    DBEdit7 = CampoRotulado(icms, QStringLiteral("DBEdit7"), QStringLiteral("Redução ICMS %"), QStringLiteral("REDUCAO_ICMS"), 100, 52);
    QWidget* ipi = TabSheet12->ClientWidget();
    DBEdit10 = CampoRotulado(ipi, QStringLiteral("DBEdit10"), QStringLiteral("Situação Tributária IPI"), QStringLiteral("SITUACAO_TRIBUTARIA_IPI"), 8, 8, 50);
    SpeedButton3 = BotaoPesquisa(ipi, QStringLiteral("SpeedButton3"), 60, 22);
    DBText4 = TextoDescricao(ipi, QStringLiteral("DBText4"), QStringLiteral("DESCRICAO_SITUACAO_IPI"), 86, 26);
    DBEdit8 = CampoRotulado(ipi, QStringLiteral("DBEdit8"), QStringLiteral("Alíquota IPI %"), QStringLiteral("ALIQUOTA_IPI"), 8, 52);
    QWidget* pis = TabSheet13->ClientWidget();
    DBEdit49 = CampoRotulado(pis, QStringLiteral("DBEdit49"), QStringLiteral("Base de Crédito"), QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS"), 8, 4, 50);
    b_base_credito = BotaoPesquisa(pis, QStringLiteral("b_base_credito"), 60, 18);
    DBText14 = TextoDescricao(pis, QStringLiteral("DBText14"), QStringLiteral("DESCRICAO_BASE_CREDITO"), 86, 22);
    DBEdit50 = CampoRotulado(pis, QStringLiteral("DBEdit50"), QStringLiteral("Tipo de Crédito"), QStringLiteral("CODIGO_TIPO_CREDITO_PISCOFINS"), 8, 44, 50);
    b_tipo_credito = BotaoPesquisa(pis, QStringLiteral("b_tipo_credito"), 60, 58);
    DBText15 = TextoDescricao(pis, QStringLiteral("DBText15"), QStringLiteral("DESCRICAO_TIPO_CREDITO"), 86, 62);
    DBEdit51 = CampoRotulado(pis, QStringLiteral("DBEdit51"), QStringLiteral("Situação Tributária"), QStringLiteral("SITUACAO_TRIBUTARIA_PIS"), 8, 84, 50);
    b_sit_pis_cofins = BotaoPesquisa(pis, QStringLiteral("b_sit_pis_cofins"), 60, 98);
    DBText16 = TextoDescricao(pis, QStringLiteral("DBText16"), QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS"), 86, 102);
    DBEdit52 = CampoRotulado(pis, QStringLiteral("DBEdit52"), QStringLiteral("Base Cálculo"), QStringLiteral("BASE_CALCULO_PIS"), 8, 124);
    // Spaced so that each caption stands clear of the next one.
    DBEdit53 = CampoRotulado(pis, QStringLiteral("DBEdit53"), QStringLiteral("Alíquota PIS %"), QStringLiteral("ALIQUOTA_PERCENTUAL_PIS"), 94, 124, 60);
    DBEdit56 = CampoRotulado(pis, QStringLiteral("DBEdit56"), QStringLiteral("Valor PIS"), QStringLiteral("VALOR_PIS_NFE"), 170, 124, 70);
    DBEdit54 = CampoRotulado(pis, QStringLiteral("DBEdit54"), QStringLiteral("Alíquota COFINS %"), QStringLiteral("ALIQUOTA_PERCENTUAL_COFINS"), 246, 124, 60);
    DBEdit57 = CampoRotulado(pis, QStringLiteral("DBEdit57"), QStringLiteral("Valor COFINS"), QStringLiteral("VALOR_COFINS_NFE"), 344, 124, 70);
    DBEdit55 = CampoRotulado(pis, QStringLiteral("DBEdit55"), QStringLiteral("Crédito Presumido %"), QStringLiteral("CRED_PRESUMIDO_PISCOFINS"), 418, 124, 60);
    LigaFonte(&F_NotaEntradaDetalhe->DS_ItemNota);
    DBMemo1->SetDataSource(&F_NotaEntradaDetalhe->DS_ItemNota);

    auto sai = [this](ui::TControl* c, void (TF_NotaEntradaDetalheItem::*h)(ui::TObject*)) {
        c->OnExit = [this, h](ui::TObject* s) { (this->*h)(s); };
    };
    sai(DBEdit5, &TF_NotaEntradaDetalheItem::DBEdit5Exit);
    sai(DBEdit3, &TF_NotaEntradaDetalheItem::DBEdit3Exit);
    sai(DBEdit4, &TF_NotaEntradaDetalheItem::DBEdit4Exit);
    sai(DBEdit12, &TF_NotaEntradaDetalheItem::DBEdit4Exit);
    sai(DBEdit7, &TF_NotaEntradaDetalheItem::DBEdit4Exit);
    sai(DBEdit9, &TF_NotaEntradaDetalheItem::DBEdit9Exit);
    sai(DBEdit10, &TF_NotaEntradaDetalheItem::DBEdit10Exit);
    sai(DBEdit8, &TF_NotaEntradaDetalheItem::DBEdit8Exit);
    sai(DBEdit11, &TF_NotaEntradaDetalheItem::DBEdit11Exit);
    sai(DBEdit49, &TF_NotaEntradaDetalheItem::DBEdit49Exit);
    sai(DBEdit50, &TF_NotaEntradaDetalheItem::DBEdit50Exit);
    sai(DBEdit51, &TF_NotaEntradaDetalheItem::DBEdit51Exit);
    sai(DBEdit53, &TF_NotaEntradaDetalheItem::DBEdit53Exit);
    sai(DBEdit54, &TF_NotaEntradaDetalheItem::DBEdit54Exit);

    struct Busca { ui::TDBEdit* edit; ui::TSpeedButton* botao; QString sql; QStringList campos; void (TF_NotaEntradaDetalheItem::*saida)(ui::TObject*); };
    const Busca buscas[] = {
        {DBEdit5, SpeedButton1, QStringLiteral("select /*PRG# 3338*/ codigo_unidade_medida \"Código\", Descricao \"Unidade de Medida\" from orbex_mat.unidade_medida"),
         {QStringLiteral("CODIGO_UNIDADE_MEDIDA")}, &TF_NotaEntradaDetalheItem::DBEdit5Exit},
        {DBEdit9, SpeedButton2, QStringLiteral("SELECT /*PRG# 3338*/ CODIGO_SITUACAO_TRIBUTARIA \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_FIS.SITUACAO_TRIBUTARIA"),
         {QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")}, &TF_NotaEntradaDetalheItem::DBEdit9Exit},
        {DBEdit10, SpeedButton3, QStringLiteral("SELECT /*PRG# 3338*/ CODIGO_SITUACAO_IPI \"Código\", DESCRICAO \"Descrição\" FROM ORBEX_FIS.SITUACAO_TRIBUTARIA_IPI"),
         {QStringLiteral("SITUACAO_TRIBUTARIA_IPI")}, &TF_NotaEntradaDetalheItem::DBEdit10Exit},
        {DBEdit11, b_classificacao_fiscal, QStringLiteral("SELECT /*PRG# 3338*/ CODIGO_CLASSIFICACAO \"Código\", SUBSTR(DESCRICAO, 1, 254) \"Descrição\" FROM Orbex_Fis.CLASSIFICACAO_FISCAL"),
         {QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL")}, &TF_NotaEntradaDetalheItem::DBEdit11Exit},
        {DBEdit49, b_base_credito, QStringLiteral("SELECT /*PRG #1757*/ codigo_credito \"Código\", descricao \"Descrição\" FROM orbex_fis.base_credito_pis_cofins ORDER BY 1"),
         {QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS")}, &TF_NotaEntradaDetalheItem::DBEdit49Exit},
        {DBEdit50, b_tipo_credito, QStringLiteral("SELECT /*PRG #1757*/ codigo_credito \"Código\", descricao \"Descrição\" FROM orbex_fis.tipo_credito_pis_cofins ORDER BY 1"),
         {QStringLiteral("CODIGO_TIPO_CREDITO_PISCOFINS")}, &TF_NotaEntradaDetalheItem::DBEdit50Exit},
        {DBEdit51, b_sit_pis_cofins, QStringLiteral("SELECT /*PRG #4489*/ codigo_situacao_pis_cofins \"Código\", SUBSTR(descricao, 1, 254) \"Descrição\" FROM orbex_fis.situacao_tributaria_pis_cofins WHERE operacao = 'E' ORDER BY 1"),
         {QStringLiteral("SITUACAO_TRIBUTARIA_PIS"), QStringLiteral("SITUACAO_TRIBUTARIA_COFINS")}, &TF_NotaEntradaDetalheItem::DBEdit51Exit},
    };
    for (const Busca& b : buscas) {
        b.botao->OnClick = [this, b](ui::TObject*) { Pesquisa(b.edit, b.sql, b.campos, b.saida); };
        ui::TSpeedButton* botao = b.botao;
        b.edit->OnKeyDown = [botao](ui::TObject*, int& key, ui::TShiftState) {
            if (key == ui::VK_F3) botao->Click();
        };
    }
}

db::Query& TF_NotaEntradaDetalheItem::Linha() const { return F_NotaEntradaDetalhe->Q_ItemNota; }

void TF_NotaEntradaDetalheItem::Pesquisa(ui::TDBEdit* edit, const QString& sql, const QStringList& campos,
                                         void (TF_NotaEntradaDetalheItem::*saida)(ui::TObject*)) {
    if (edit->CanFocus()) edit->SetFocus();
    const QVariant valor = F_PesquisaGlobal2->Open(sql, 1, 2, 1, pgWordSearch);
    if (valor.isNull()) return;
    db::Query& linha = Linha();
    if (!forms::EmEdicao(linha)) linha.Edit();
    for (const QString& campo : campos) linha.FieldByName(campo).SetValue(valor.toString());
    (this->*saida)(edit);
}

void TF_NotaEntradaDetalheItem::FormShow(ui::TObject* Sender) {
    TCF_NotaEntradaDetalheItem::FormShow(Sender);
    db::Query& linha = Linha();
    if (linha.State() == db::DataSetState::Insert) {
        linha.FieldByName(QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS")).SetAsInteger(2);
        linha.FieldByName(QStringLiteral("CODIGO_TIPO_CREDITO_PISCOFINS")).SetAsInteger(6);
        for (const char* c : {"SITUACAO_TRIBUTARIA_PIS", "SITUACAO_TRIBUTARIA_COFINS", "ALIQUOTA_PERCENTUAL_PIS",
                              "ALIQUOTA_PERCENTUAL_COFINS", "CRED_PRESUMIDO_PISCOFINS", "VALOR_PIS_NFE", "VALOR_COFINS_NFE",
                              "BASE_CALCULO_PIS", "BASE_CALCULO_COFINS"})
            linha.FieldByName(QString::fromLatin1(c)).SetAsFloat(0);
    }
    PageControl4->SetActivePage(TabSheet10);
}

void TF_NotaEntradaDetalheItem::DBEdit5Exit(ui::TObject*) {
    db::Query& linha = Linha();
    if (linha.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).IsNull()) return;
    linha.FieldByName(QStringLiteral("DESCRICAO_UNIDADE_MEDIDA"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"),
                             {}, linha.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).Value()));
}

void TF_NotaEntradaDetalheItem::DBEdit4Exit(ui::TObject*) {
    db::Query& linha = Linha();
    if (!RegistroAlterado(&linha)) return;
    linha.FieldByName(QStringLiteral("Valor Total"))
        .SetAsFloat(incoming::ValorTotalItem(linha.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).AsString(),
                                             linha.FieldByName(QStringLiteral("VALOR_UNITARIO")).AsFloat(),
                                             linha.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                                             linha.FieldByName(QStringLiteral("PESO")).AsFloat()));
}

void TF_NotaEntradaDetalheItem::DBEdit3Exit(ui::TObject* Sender) {
    DBEdit4Exit(Sender);
    db::Query& linha = Linha();
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QStringLiteral("BASE_CALCULO_PIS")).SetValue(linha.FieldByName(QStringLiteral("Valor Total")).Value());
}

void TF_NotaEntradaDetalheItem::DBEdit8Exit(ui::TObject*) {
    db::Query& linha = Linha();
    if (!RegistroAlterado(&linha)) return;
    linha.FieldByName(QStringLiteral("VALOR_IPI"))
        .SetAsFloat(linha.FieldByName(QStringLiteral("Valor Total")).AsFloat() * linha.FieldByName(QStringLiteral("ALIQUOTA_IPI")).AsFloat() / 100);
}

void TF_NotaEntradaDetalheItem::DBEdit9Exit(ui::TObject*) {
    db::Query& linha = Linha();
    const QVariant situacao = linha.FieldByName(QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA")).Value();
    const QVariant descricao = BuscaCampo(QStringLiteral("ORBEX_FIS.SITUACAO_TRIBUTARIA"), QStringLiteral("DESCRICAO"),
                                          QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), {}, situacao);
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA")).SetValue(descricao);
    if (descricao.isNull()) return;
    if (itemTipoTributacao(QStringLiteral("orbex_fis.situacao_tributaria"), QStringLiteral("codigo_situacao_tributaria"), situacao) == 1) {
        itemHabilita(DBEdit12, true, ui::clMenu);
        itemHabilita(DBEdit4, true, ui::clGray);
    } else {
        itemHabilita(DBEdit12, false, ui::clMenu);
        itemHabilita(DBEdit4, false, ui::clGray);
        linha.FieldByName(QStringLiteral("ALIQUOTA_ICMS")).SetAsFloat(0);
    }
}

void TF_NotaEntradaDetalheItem::DBEdit10Exit(ui::TObject*) {
    db::Query& linha = Linha();
    const QVariant situacao = linha.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_IPI")).Value();
    if (!situacao.isNull() && !situacao.toString().isEmpty())
        linha.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI"))
            .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.SITUACAO_TRIBUTARIA_IPI"), QStringLiteral("DESCRICAO"),
                                 QStringLiteral("CODIGO_SITUACAO_IPI"), {}, situacao));
    if (linha.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_IPI")).IsNull()) {
        ui::MessageDlg(QStringLiteral("Situação Tributária do IPI inválida!"), ui::MsgDlgType::Error, ui::mbOK);
        if (DBEdit10->CanFocus()) DBEdit10->SetFocus();
        db::Abort();
    }
    if (itemTipoTributacao(QStringLiteral("orbex_fis.situacao_tributaria_ipi"), QStringLiteral("codigo_situacao_ipi"), situacao) == 1) {
        itemHabilita(DBEdit8, true, ui::clGray);
    } else {
        itemHabilita(DBEdit8, false, ui::clGray);
        linha.FieldByName(QStringLiteral("ALIQUOTA_IPI")).SetAsFloat(0);
    }
}

void TF_NotaEntradaDetalheItem::DBEdit11Exit(ui::TObject*) {
    db::Query& linha = Linha();
    const QVariant codigo = linha.FieldByName(QStringLiteral("CODIGO_CLASSIFICACAO_FISCAL")).Value();
    linha.FieldByName(QStringLiteral("DESCRICAO_CLASSIFICACAO_FISCAL"))
        .SetValue(codigo.isNull() ? QVariant()
                                  : BuscaCampo(QStringLiteral("ORBEX_FIS.CLASSIFICACAO_FISCAL"), QStringLiteral("DESCRICAO"),
                                               QStringLiteral("CODIGO_CLASSIFICACAO"), {}, codigo));
}

void TF_NotaEntradaDetalheItem::DBEdit49Exit(ui::TObject*) {
    db::Query& linha = Linha();
    const db::Field& codigo = linha.FieldByName(QStringLiteral("CODIGO_BASE_CREDITO_PISCOFINS"));
    linha.FieldByName(QStringLiteral("DESCRICAO_BASE_CREDITO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.BASE_CREDITO_PIS_COFINS"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_CREDITO"),
                             {}, codigo.IsNull() ? QVariant(0) : codigo.Value()));
}

void TF_NotaEntradaDetalheItem::DBEdit50Exit(ui::TObject*) {
    if (DBEdit50->Text().isEmpty()) return;
    db::Query& linha = Linha();
    linha.FieldByName(QStringLiteral("DESCRICAO_TIPO_CREDITO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.TIPO_CREDITO_PIS_COFINS"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_CREDITO"),
                             {}, linha.FieldByName(QStringLiteral("CODIGO_TIPO_CREDITO_PISCOFINS")).Value()));
}

void TF_NotaEntradaDetalheItem::DBEdit51Exit(ui::TObject*) {
    if (DBEdit51->Text().isEmpty()) return;
    db::Query& linha = Linha();
    linha.FieldByName(QStringLiteral("DESCRICAO_SITUACAO_PIS_COFINS"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("CODIGO_SITUACAO_PIS_COFINS"), QStringLiteral(" OPERACAO = 'E' "),
                             linha.FieldByName(QStringLiteral("SITUACAO_TRIBUTARIA_PIS")).Value()));
    VerificaSituacaoPisCofins();
}

void TF_NotaEntradaDetalheItem::VerificaSituacaoPisCofins() {
    db::Query& linha = Linha();
    const bool semTributo = itemTipoTributacao(QStringLiteral("orbex_fis.situacao_tributaria_pis_cofins"),
                                               QStringLiteral("codigo_situacao_pis_cofins"), DBEdit51->Text().toLongLong()) == 2;
    if (semTributo)
        for (const char* c : {"ALIQUOTA_PERCENTUAL_PIS", "VALOR_PIS_NFE", "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE"})
            linha.FieldByName(QString::fromLatin1(c)).SetAsFloat(0);
    for (ui::TDBEdit* e : {DBEdit53, DBEdit54, DBEdit56, DBEdit57}) e->SetEnabled(!semTributo);
}

void TF_NotaEntradaDetalheItem::DBEdit53Exit(ui::TObject*) {
    db::Query& linha = Linha();
    linha.FieldByName(QStringLiteral("VALOR_PIS_NFE"))
        .SetAsFloat(linha.FieldByName(QStringLiteral("Valor Total")).AsFloat() * linha.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_PIS")).AsFloat() / 100);
}

void TF_NotaEntradaDetalheItem::DBEdit54Exit(ui::TObject*) {
    db::Query& linha = Linha();
    linha.FieldByName(QStringLiteral("VALOR_COFINS_NFE"))
        .SetAsFloat(linha.FieldByName(QStringLiteral("Valor Total")).AsFloat() * linha.FieldByName(QStringLiteral("ALIQUOTA_PERCENTUAL_COFINS")).AsFloat() / 100);
}
