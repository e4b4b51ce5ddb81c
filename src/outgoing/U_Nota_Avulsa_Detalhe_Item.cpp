/*
 * Edits one item of a manual outgoing invoice, with controls built in code and bound to the item's
 * dataset through DS_Item. Leaving a quantity, price, discount or rate copies the fields into a
 * plain structure (LeItem), adds the invoice's circumstances (Contexto), has the outgoing rules
 * calculate, and writes the result back (AplicaResultado, EscreveItem). The old and new values,
 * the discount mode, the full base and the products' total are members that pass from one
 * calculation to the next. FormShow must run before any calculation, since it loads the category,
 * country, customer and deduction settings that Contexto reads. The invoice itself is reached
 * through the global F_Nota_Avulsa, which must exist for as long as the editor is used.
 */
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item.h"

#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item_Exportacao.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item_Patrimonio.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item = nullptr;

namespace {

const QString kProdutoInexistente = QStringLiteral("Código de produto inexistente. Por favor informe um produto válido!");
const QString kServicoInexistente = QStringLiteral("Código de serviço inexistente. Por favor informe um serviço válido!");
const QString kServicoSemUnidade = QStringLiteral(
    "ATENÇÃO: O serviço informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de serviços!");
const QString kProdutoSemUnidade = QStringLiteral(
    "ATENÇÃO: O produto informado não possui unidade de medida cadastrado. Por favor verifique no cadastro de produtos!");
const QString kInformeProduto = QStringLiteral("É Necessário Informar o Produtos!");
const QString kIcmsStObrigatorio =
    QStringLiteral("Os Valores do ICMS ST Devem ser Preenchidos Para a Situação Tributária ICMS Selecionada.");

ui::TDBEdit* ndiEdit(QWidget* pai, db::DataSource* fonte, const QString& nome, const QString& campo, int left, int top, int width) {
    ui::TDBEdit* e = forms::CriaDBEdit(pai, nome, campo, left, top, width);
    e->SetDataSource(fonte);
    return e;
}

// A label above its edit.
ui::TDBEdit* ndiCampo(QWidget* pai, db::DataSource* fonte, const char* nome, const char* campo, const char* rotulo, int left,
                      int top, int width, ui::TLabel** label = nullptr) {
    ui::TLabel* l = forms::CriaRotulo(pai, QStringLiteral("Label_") + QString::fromLatin1(nome), QString::fromUtf8(rotulo), left, top);
    if (label != nullptr) *label = l;
    // The edit sits 16 pixels under its label: a field placed at top 110 has its label at 110 and
    // its edit at 126. Callers give the label's position, so a row needs a single top for all its
    // fields.
    return ndiEdit(pai, fonte, QString::fromLatin1(nome), QString::fromLatin1(campo), left, top + 16, width);
}

// A shown text: read-only, greyed.
ui::TDBEdit* ndiTexto(QWidget* pai, db::DataSource* fonte, const QString& nome, const QString& campo, int left, int top, int width) {
    ui::TDBEdit* e = ndiEdit(pai, fonte, nome, campo, left, top, width);
    e->SetReadOnly(true);
    e->SetColor(ui::clBtnFace);
    e->SetTabStop(false);
    return e;
}

// Captions and values are paired by position: Sim stores 1 and Não stores 3. The two lists must
// keep the same order and length.
ui::TDBRadioGroup* ndiPauta(QWidget* pai, db::DataSource* fonte, const char* nome, const char* campo, int left, int top) {
    auto* r = new ui::TDBRadioGroup(pai, QString::fromLatin1(nome));
    r->SetBounds(left, top, 220, 40);
    r->SetCaption(QStringLiteral("Base ICMS calculada com Pauta"));
    r->SetItems({QStringLiteral("Sim"), QStringLiteral("Não")});
    r->SetValues({QStringLiteral("1"), QStringLiteral("3")});
    r->SetColumns(2);
    r->SetDataSource(fonte);
    r->SetDataField(QString::fromLatin1(campo));
    return r;
}

ui::TTabSheet* ndiPagina(ui::TPageControl* pc, const char* nome, const char* caption) {
    auto* p = new ui::TTabSheet(pc, QString::fromLatin1(nome));
    p->SetCaption(QString::fromUtf8(caption));
    return p;
}

// Null becomes 0 so that the rules can work on plain numbers. From then on a null and a typed zero
// look alike, which is why EscreveItem writes most fields only when their number has changed.
double ndiNum(const db::Field& f) { return f.IsNull() ? 0.0 : f.AsFloat(); }

}  // namespace

TF_Nota_Avulsa_Detalhe_Item::TF_Nota_Avulsa_Detalhe_Item(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Avulsa_Detalhe_Item")),
      Q_ConfigOrbex(db::Data_Base()),
      Q_Entidade(db::Data_Base()),
      Q_ImpostosNotaComplemento(db::Data_Base()),
      Q_ICMSST(db::Data_Base()),
      Q_parametros_pis_cofins(db::Data_Base()) {
    F_Nota_Avulsa_Detalhe_Item = this;
    SetCaption(QStringLiteral("Detalhes Serviços"));
    SetClientSize(880, 600);

    Q_ConfigOrbex.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ CODIGO_PAIS_EMPRESA, MOEDA_NACIONAL FROM ORBEX.CONFIG_ORBEX")};
    // INDICADOR: 9 not an ICMS contributor (flagged so, or abroad); 1 a contributor with
    // its state registration; 2 exempt. The supplier's side counts as no final consumer.
    Q_Entidade.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ CASE WHEN NVL(E.NAO_CONTRIBUINTE_ICMS, 0) = 1 OR X.UF = 'EX' THEN 9"),
        QStringLiteral("            WHEN E.TIPO_ENTIDADE IN ('F', 'J') THEN"),
        QStringLiteral("                 CASE WHEN E.RG_INSCRICAO IS NOT NULL AND UPPER(TRIM(E.RG_INSCRICAO)) <> 'ISENTO' THEN 1 ELSE 2 END"),
        QStringLiteral("            ELSE 9 END INDICADOR,"),
        QStringLiteral("       NVL(E.NAO_CONTRIBUINTE_ICMS, 0) NAO_CONTRIBUINTE_ICMS, NVL(X.CONSUMIDOR_FINAL, 0) CONSUMIDOR_FINAL"),
        QStringLiteral("  FROM (SELECT 1 LADO, C.ID_ENTIDADE, C.UF, C.CONSUMIDOR_FINAL FROM ORBEX_FIN.CLIENTE C"),
        QStringLiteral("         WHERE C.CODIGO_CLIENTE = :CODIGO_CLIENTE AND COALESCE(:CODIGO_CLIENTE, 0) <> 0"),
        QStringLiteral("        UNION ALL"),
        QStringLiteral("        SELECT 2, F.ID_ENTIDADE, F.UF, 0 FROM ORBEX_MAT.FORNECEDOR F"),
        QStringLiteral("         WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND COALESCE(:CODIGO_FORNECEDOR, 0) <> 0) X"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = X.ID_ENTIDADE"),
        QStringLiteral(" ORDER BY X.LADO LIMIT 1")};
    // The order by key matters to CopiaImpostosNotaReferenciada: when the product is not on the
    // referenced invoice it takes the first row, which is thus the item with the lowest
    // ID_ITEM_NOTA.
    Q_ImpostosNotaComplemento.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ I.* FROM ORBEX_NFE.ITEM_NOTA I WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral(" ORDER BY I.ID_ITEM_NOTA")};
    // The leading row of nulls gives the Formato combo an empty choice, so that the user can take
    // a chosen format back. The casts give the null columns the types that the union needs.
    Q_ICMSST.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ CAST(NULL AS numeric) CODIGO, CAST(NULL AS varchar) DESCRICAO"),
                    QStringLiteral("UNION ALL"),
                    QStringLiteral("SELECT CODIGO, DESCRICAO FROM (SELECT CODIGO, DESCRICAO FROM ORBEX_FIS.VW_FORMATO_ICMS_ST_RETIDO"),
                    QStringLiteral("                                ORDER BY CODIGO) V")};

    // The order counts: the page builders create the controls, and LigaEventos comes last because
    // it dereferences them to attach their handlers. The export and asset pages get their content
    // later, in CriaPaginas.
    CriaParteSuperior();
    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    CriaImpostos();
    CriaComplemento();
    CriaOutrasPaginas();
    LigaEventos();
    OnDestroy = [this](ui::TObject*) {
        // The global is emptied just when it still points at this editor. If a second editor was
        // created meanwhile, the global already points to that one, and the first one's
        // destruction must not clear it.
        if (F_Nota_Avulsa_Detalhe_Item == this) F_Nota_Avulsa_Detalhe_Item = nullptr;
    };
}

void TF_Nota_Avulsa_Detalhe_Item::CriaParteSuperior() {
    db::DataSource* ds = &DS_Item;
    PanelItem = new ui::TPanel(this, QStringLiteral("PanelItem"));
    PanelItem->SetAlign(ui::alTop);
    PanelItem->SetHeight(158);
    PanelItem->SetCaption({});
    QWidget* p = PanelItem->ClientWidget();
    rgTipo = new ui::TDBRadioGroup(p, QStringLiteral("rgTipo"));
    rgTipo->SetBounds(8, 2, 170, 40);
    rgTipo->SetItems({QStringLiteral("Produto"), QStringLiteral("Serviço")});
    rgTipo->SetValues({QStringLiteral("P"), QStringLiteral("S")});
    rgTipo->SetColumns(2);
    rgTipo->SetDataSource(ds);
    rgTipo->SetDataField(QStringLiteral("TIPO"));
    LabelCodigo = forms::CriaRotulo(p, QStringLiteral("LabelCodigo"), QStringLiteral("Produto"), 186, 4);
    // The binding to CODIGO_PRODUTO is just the starting one. LigaCodigo moves this edit to
    // CODIGO_MATERIAL for a service, so the edit's text is the code of whichever type the item
    // has.
    DBEdit9 = ndiEdit(p, ds, QStringLiteral("DBEdit9"), QStringLiteral("CODIGO_PRODUTO"), 186, 20, 80);
    b_produto = forms::CriaBotaoPesquisa(p, QStringLiteral("b_produto"), 268, 19);
    forms::CriaRotulo(p, QStringLiteral("LabelUnidade"), QStringLiteral("Unidade"), 300, 4);
    DBEditUnidade = ndiEdit(p, ds, QStringLiteral("DBEditUnidade"), QStringLiteral("CODIGO_UNIDADE_MEDIDA"), 300, 20, 50);
    // The unit is not typed: DBEdit9Exit fills it from the product's or service's own record, and
    // refuses a record that has none.
    DBEditUnidade->SetEnabled(false);
    DBEditDescricaoUnidade = ndiTexto(p, ds, QStringLiteral("DBEditDescricaoUnidade"), QStringLiteral("UNIDADE_MEDIDA"), 352, 20, 150);
    forms::CriaRotulo(p, QStringLiteral("LabelAlmoxarifado"), QStringLiteral("Almoxarifado"), 512, 4);
    edtAlmoxarifado = ndiEdit(p, ds, QStringLiteral("edtAlmoxarifado"), QStringLiteral("CODIGO_ALMOXARIFADO"), 512, 20, 60);
    b_almoxarifado = forms::CriaBotaoPesquisa(p, QStringLiteral("b_almoxarifado"), 574, 19);
    DBEditDescricaoAlmoxarifado =
        ndiTexto(p, ds, QStringLiteral("DBEditDescricaoAlmoxarifado"), QStringLiteral("DESCRICAO_ALMOXARIFADO"), 600, 20, 270);
    forms::CriaRotulo(p, QStringLiteral("LabelDescricao"), QStringLiteral("Descrição"), 8, 46);
    DBMemo1 = new ui::TDBMemo(p, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(8, 62, 862, 42);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("DESCRICAO"));
    DBMemo1->SetMaxLength(1400);

    const int top = 110;
    DBEdit2 = ndiCampo(p, ds, "DBEdit2", "QUANTIDADE", "Quantidade", 8, top, 96);
    DBEdit7 = ndiCampo(p, ds, "DBEdit7", "PESO", "Peso", 112, top, 96);
    DBEdit3 = ndiCampo(p, ds, "DBEdit3", "VALOR_UNITARIO", "Valor Unitário", 216, top, 110);
    txtPercentualDesconto = ndiCampo(p, ds, "txtPercentualDesconto", "DESCONTO_PERCENTUAL", "Desconto %", 334, top, 80);
    txtValorDesconto = ndiCampo(p, ds, "txtValorDesconto", "DESCONTO_VALOR", "Desconto Valor", 422, top, 96);
    DBEdit16 = ndiCampo(p, ds, "DBEdit16", "VALOR_TOTAL", "Valor Total", 526, top, 110);
    DBEditPauta = ndiCampo(p, ds, "DBEditPauta", "VALOR_UNITARIO_PAUTA", "Valor Unit. Pauta", 644, top, 104);
    // The price of the reference table comes from DBEdit9Exit and the expenses from the
    // calculation, so both are shown without being typed or reached by Tab.
    DBEditPauta->SetReadOnly(true);
    DBEditPauta->SetColor(ui::clBtnFace);
    DBEditPauta->SetTabStop(false);
    DBEditDespesas = ndiCampo(p, ds, "DBEditDespesas", "DESPESAS_ACESSORIAS", "Despesas Acessórias", 756, top, 114);
    DBEditDespesas->SetReadOnly(true);
    DBEditDespesas->SetColor(ui::clBtnFace);
    DBEditDespesas->SetTabStop(false);
}

// This tax page and the one of CriaComplemento are alternatives over the same item fields:
// DBEditAliquotaIcms and DBEditAliquotaIcmsComp, for example, are both bound to ICMS. FormShow
// shows the one that suits the invoice's category, and code that moves the focus must first find
// out which of them is visible.
void TF_Nota_Avulsa_Detalhe_Item::CriaImpostos() {
    db::DataSource* ds = &DS_Item;
    tsImpostos = ndiPagina(PageControl1, "tsImpostos", "Impostos");
    QWidget* p = tsImpostos->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("LabelCFOP"), QStringLiteral("CFOP"), 8, 4);
    DBEditCFOP = ndiEdit(p, ds, QStringLiteral("DBEditCFOP"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"), 8, 20, 60);
    b_cfop = forms::CriaBotaoPesquisa(p, QStringLiteral("b_cfop"), 70, 19);
    DBEditDescricaoCFOP = ndiTexto(p, ds, QStringLiteral("DBEditDescricaoCFOP"), QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"), 96, 20, 440);
    forms::CriaRotulo(p, QStringLiteral("LabelNCM"), QStringLiteral("NCM"), 546, 4);
    DBEditNCM = ndiTexto(p, ds, QStringLiteral("DBEditNCM"), QStringLiteral("CODIGO_NCM"), 546, 20, 100);

    pcImpostos = new ui::TPageControl(p, QStringLiteral("pcImpostos"));
    pcImpostos->SetBounds(8, 48, 856, 320);
    tsICMS = ndiPagina(pcImpostos, "tsICMS", "ICMS");
    QWidget* i = tsICMS->ClientWidget();
    forms::CriaRotulo(i, QStringLiteral("LabelSituacaoIcms"), QStringLiteral("Situação Tributária ICMS"), 8, 8);
    DBEdit25 = ndiEdit(i, ds, QStringLiteral("DBEdit25"), QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), 8, 24, 50);
    b_situacao_icms = forms::CriaBotaoPesquisa(i, QStringLiteral("b_situacao_icms"), 60, 23);
    DBEditDescricaoSituacao =
        ndiTexto(i, ds, QStringLiteral("DBEditDescricaoSituacao"), QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"), 86, 24, 420);
    DBEditAliquotaIcms = ndiCampo(i, ds, "DBEditAliquotaIcms", "ICMS", "Alíquota", 8, 54, 90);
    DBEditReducaoIcms = ndiCampo(i, ds, "DBEditReducaoIcms", "REDUCAO_BASE_ICMS", "Redução", 106, 54, 90);
    DBEditIcmsDiferido = ndiCampo(i, ds, "DBEditIcmsDiferido", "ICMS_DIFERIDO", "ICMS Diferido", 204, 54, 90);
    DBEditBaseIcms = ndiCampo(i, ds, "DBEditBaseIcms", "BASE_CALCULO_ICMS", "Base Cálculo", 302, 54, 110);
    DBEditValorIcms = ndiCampo(i, ds, "DBEditValorIcms", "VALOR_ICMS_NFE", "Valor Imposto", 420, 54, 110);
    // Base and value are results of the calculation, so the user starts with the rate, the
    // reduction and the deferral as the fields to type in.
    DBEditBaseIcms->SetEnabled(false);
    DBEditValorIcms->SetEnabled(false);
    DBEditAliquotaDesoneracao = ndiCampo(i, ds, "DBEditAliquotaDesoneracao", "ALIQUOTA_DESONERACAO", "Alíquota Desoneração", 8, 100,
                                         130, &LabelAliquotaDesoneracao);
    DBEditValorDesoneracao = ndiCampo(i, ds, "DBEditValorDesoneracao", "VALOR_DESONERACAO", "Valor Desoneração", 146, 100, 130,
                                      &LabelValorDesoneracao);

    tsICMSST = ndiPagina(pcImpostos, "tsICMSST", "ICMS ST");
    QWidget* st = tsICMSST->ClientWidget();
    gbComCredito = new ui::TGroupBox(st, QStringLiteral("gbComCredito"));
    gbComCredito->SetBounds(8, 4, 836, 118);
    gbComCredito->SetCaption(QStringLiteral("Aproveitamento de Crédito"));
    QWidget* c = gbComCredito->ClientWidget();
    rgModalidadeST = ndiPauta(c, ds, "rgModalidadeST", "MODALIDADE_ICMS_ST", 8, 18);
    DBEditBaseST = ndiCampo(c, ds, "DBEditBaseST", "BASE_CALCULO_ICMS_ST", "Base Cálculo", 8, 62, 110);
    DBEditAliquotaST = ndiCampo(c, ds, "DBEditAliquotaST", "ALIQUOTA_ICMS_ST", "Alíquota", 126, 62, 90);
    DBEditReducaoST = ndiCampo(c, ds, "DBEditReducaoST", "REDUCAO_BASE_ICMS_ST", "Aliq. Redução", 224, 62, 90);
    DBEditValorST = ndiCampo(c, ds, "DBEditValorST", "VALOR_ICMS_ST", "Valor Imposto", 322, 62, 110);
    gbSemCredito = new ui::TGroupBox(st, QStringLiteral("gbSemCredito"));
    gbSemCredito->SetBounds(8, 128, 836, 82);
    gbSemCredito->SetCaption(QStringLiteral("Sem Aproveitamento de Crédito"));
    QWidget* s = gbSemCredito->ClientWidget();
    DBEditBaseSTRetido = ndiCampo(s, ds, "DBEditBaseSTRetido", "BASE_CALCULO_ICMS_ST_RETIDO", "Base Cálculo", 8, 18, 110);
    DBEditAliquotaSTRetido = ndiCampo(s, ds, "DBEditAliquotaSTRetido", "ALIQUOTA_ICMS_ST_RETIDO", "Alíquota", 126, 18, 90);
    DBEditReducaoSTRetido = ndiCampo(s, ds, "DBEditReducaoSTRetido", "ALIQUOTA_RED_ICMS_ST_RETIDO", "Alíquota Redução", 224, 18, 110);
    DBEditValorSTRetido = ndiCampo(s, ds, "DBEditValorSTRetido", "VALOR_ICMS_ST_RETIDO", "Valor", 342, 18, 110);
    forms::CriaRotulo(s, QStringLiteral("LabelFormatoST"), QStringLiteral("Formato"), 460, 18);
    DBLookupFormatoST = new ui::TDBLookupComboBox(s, QStringLiteral("DBLookupFormatoST"));
    DBLookupFormatoST->SetBounds(460, 34, 300, 21);
    DBLookupFormatoST->SetDataSource(ds);
    DBLookupFormatoST->SetDataField(QStringLiteral("FORMATO_ICMS_ST_RETIDO"));
    DBLookupFormatoST->SetListSource(&DS_ICMSST);
    DBLookupFormatoST->SetKeyField(QStringLiteral("CODIGO"));
    DBLookupFormatoST->SetListField(QStringLiteral("DESCRICAO"));

    tsIPI = ndiPagina(pcImpostos, "tsIPI", "IPI");
    QWidget* ip = tsIPI->ClientWidget();
    forms::CriaRotulo(ip, QStringLiteral("LabelSituacaoIpi"), QStringLiteral("Situação Tributária IPI"), 8, 8);
    DBEditSituacaoIpi = ndiEdit(ip, ds, QStringLiteral("DBEditSituacaoIpi"), QStringLiteral("SITUACAO_TRIBUTARIA_IPI"), 8, 24, 50);
    b_situacao_ipi = forms::CriaBotaoPesquisa(ip, QStringLiteral("b_situacao_ipi"), 60, 23);
    DBEditDescricaoIpi = ndiTexto(ip, ds, QStringLiteral("DBEditDescricaoIpi"), QStringLiteral("DESCRICAO_SITUACAO_IPI"), 86, 24, 420);
    DBEditAliquotaIpi = ndiCampo(ip, ds, "DBEditAliquotaIpi", "IPI", "Alíquota", 8, 54, 90);
    DBEditValorIpi = ndiCampo(ip, ds, "DBEditValorIpi", "IPI_VALOR", "Valor", 106, 54, 110);

    tsPisCofins = ndiPagina(pcImpostos, "tsPisCofins", "PIS/COFINS");
    QWidget* pc = tsPisCofins->ClientWidget();
    forms::CriaRotulo(pc, QStringLiteral("LabelSituacaoPis"), QStringLiteral("Situação Tributária"), 8, 8);
    // One situation edit, bound to the PIS field, stands for both taxes on this page. The
    // complementary page has an edit for each, with separate exit handlers.
    DBEditSituacaoPis = ndiEdit(pc, ds, QStringLiteral("DBEditSituacaoPis"), QStringLiteral("SITUACAO_TRIBUTARIA_PIS"), 8, 24, 50);
    b_situacao_pis = forms::CriaBotaoPesquisa(pc, QStringLiteral("b_situacao_pis"), 60, 23);
    DBEditDescricaoPis = ndiTexto(pc, ds, QStringLiteral("DBEditDescricaoPis"), QStringLiteral("DESCRICAO_SITUACAO_PIS"), 86, 24, 420);
    DBEditAliquotaPis = ndiCampo(pc, ds, "DBEditAliquotaPis", "ALIQUOTA_PERCENTUAL_PIS", "Alíquota PIS", 8, 54, 100);
    DBEditBasePis = ndiCampo(pc, ds, "DBEditBasePis", "BASE_CALCULO_PIS", "Base Cálculo PIS", 116, 54, 110);
    DBEditValorPis = ndiCampo(pc, ds, "DBEditValorPis", "VALOR_PIS_NFE", "Valor Imposto", 234, 54, 110);
    DBEditAliquotaCofins = ndiCampo(pc, ds, "DBEditAliquotaCofins", "ALIQUOTA_PERCENTUAL_COFINS", "Alíquota COFINS", 8, 100, 100);
    DBEditBaseCofins = ndiCampo(pc, ds, "DBEditBaseCofins", "BASE_CALCULO_COFINS", "Base Cálculo COFINS", 116, 100, 120);
    DBEditValorCofins = ndiCampo(pc, ds, "DBEditValorCofins", "VALOR_COFINS_NFE", "Valor Imposto", 244, 100, 110);

    tsOutros = ndiPagina(pcImpostos, "tsOutros", "Outros Impostos");
    QWidget* o = tsOutros->ClientWidget();
    ndiCampo(o, ds, "DBEditInss", "INSS", "INSS", 8, 8, 90);
    ndiCampo(o, ds, "DBEditIrrf", "IRRF", "IRRF", 106, 8, 90);
    ndiCampo(o, ds, "DBEditIssOutros", "ISS", "ISS", 204, 8, 90);

    tsDifal = ndiPagina(pcImpostos, "tsDifal", "DIFAL");
    QWidget* d = tsDifal->ClientWidget();
    DBEditBaseDifal = ndiCampo(d, ds, "DBEditBaseDifal", "BASE_CALCULO_ICMS_UF_DESTINO", "Base Calc. UF Término", 8, 8, 130);
    ndiCampo(d, ds, "DBEditAliquotaUfTermino", "ALIQ_ICMS_INTERNA_UF_DESTINO", "Alíquota UF Término", 146, 8, 130);
    ndiCampo(d, ds, "DBEditReducaoUfTermino", "ALIQ_INT_REDUCAO_DEST_DIFAL", "Alíquota Redução UF Término", 284, 8, 170);
    ui::TLabel* inter = nullptr;
    // The interstate rate stays out of sight together with its label, though the field is still
    // part of the calculation: LeItem reads ALIQUOTA_ICMS_INTER and EscreveItem writes it.
    ndiCampo(d, ds, "DBEditAliquotaInter", "ALIQUOTA_ICMS_INTER", "Alíquota InterEstadual", 462, 8, 130, &inter)->SetVisible(false);
    inter->SetVisible(false);
    ndiCampo(d, ds, "DBEditPartilha", "PERCENTUAL_ICMS_INTER_PART", "Percentual Partilha", 8, 54, 130);
    ndiCampo(d, ds, "DBEditValorInicio", "VALOR_ICMS_INTER_UF_REM", "Valor ICMS Início", 146, 54, 130);
    ndiCampo(d, ds, "DBEditValorTermino", "VALOR_ICMS_INTER_UF_DESTINO", "Valor ICMS Término", 284, 54, 130);
    ndiCampo(d, ds, "DBEditPercentualFcp", "PERCENTUAL_COMBATE_POBREZA", "Percentual Combate Pobreza", 8, 100, 170);
    ndiCampo(d, ds, "DBEditValorFcp", "VALOR_COMBATE_POBREZA", "Valor Combate Pobreza", 186, 100, 140);
    btnCalcularDifal = new ui::TButton(d, QStringLiteral("btnCalcularDifal"));
    btnCalcularDifal->SetBounds(8, 150, 100, 25);
    btnCalcularDifal->SetCaption(QStringLiteral("Calcular"));
}

// Builds the second set of tax controls, which FormShow shows when the category is marked as
// complementary. Because these edits share the item's fields with those of CriaImpostos, a value
// written through the dataset appears on both pages without any copying.
void TF_Nota_Avulsa_Detalhe_Item::CriaComplemento() {
    db::DataSource* ds = &DS_Item;
    tsComplemento = ndiPagina(PageControl1, "tsComplemento", "Impostos");
    QWidget* p = tsComplemento->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("LabelCFOPComp"), QStringLiteral("CFOP"), 8, 4);
    DBEditCFOPComp = ndiEdit(p, ds, QStringLiteral("DBEditCFOPComp"), QStringLiteral("CODIGO_NATUREZA_OPERACAO"), 8, 20, 60);
    b_cfop_comp = forms::CriaBotaoPesquisa(p, QStringLiteral("b_cfop_comp"), 70, 19);
    DBEditDescricaoCFOPComp =
        ndiTexto(p, ds, QStringLiteral("DBEditDescricaoCFOPComp"), QStringLiteral("DESCRICAO_NATUREZA_OPERACAO"), 96, 20, 440);
    pcComplemento = new ui::TPageControl(p, QStringLiteral("pcComplemento"));
    pcComplemento->SetBounds(8, 48, 856, 320);

    // The situation, base, rate and value row of one tax.
    auto imposto = [&](ui::TTabSheet* pagina, const char* prefixo, const char* situacao, const char* descricao, const char* base,
                       const char* aliquota, const char* valor, ui::TDBEdit** sit, ui::TSpeedButton** botao, ui::TDBEdit** desc,
                       ui::TDBEdit** b, ui::TDBEdit** a, ui::TDBEdit** v) {
        // The prefix is added to each control's name: PisComp gives DBEditBasePisComp and
        // DBEditValorPisComp. The created controls are returned through the pointers to the form's
        // members, which LigaEventos uses later. The std::string built for each name lives until
        // the call it is passed to ends, so its c_str() is valid there.
        QWidget* w = pagina->ClientWidget();
        const QString px = QString::fromLatin1(prefixo);
        forms::CriaRotulo(w, QStringLiteral("LabelSituacao") + px, QStringLiteral("Situação Tributária"), 8, 8);
        *sit = ndiEdit(w, ds, QStringLiteral("DBEditSituacao") + px, QString::fromLatin1(situacao), 8, 24, 50);
        *botao = forms::CriaBotaoPesquisa(w, QStringLiteral("b_situacao_") + px.toLower(), 60, 23);
        *desc = ndiTexto(w, ds, QStringLiteral("DBEditDescricao") + px, QString::fromLatin1(descricao), 86, 24, 420);
        *b = ndiCampo(w, ds, (std::string("DBEditBase") + prefixo).c_str(), base, "Base Cálculo", 8, 54, 110);
        *a = ndiCampo(w, ds, (std::string("DBEditAliquota") + prefixo).c_str(), aliquota, "Aliq.", 126, 54, 90);
        *v = ndiCampo(w, ds, (std::string("DBEditValor") + prefixo).c_str(), valor, "Valor Imposto", 224, 54, 110);
    };

    tsCompICMS = ndiPagina(pcComplemento, "tsCompICMS", "ICMS");
    QWidget* i = tsCompICMS->ClientWidget();
    forms::CriaRotulo(i, QStringLiteral("LabelSituacaoIcmsComp"), QStringLiteral("Situação Tributária"), 8, 8);
    DBEdit47 = ndiEdit(i, ds, QStringLiteral("DBEdit47"), QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), 8, 24, 50);
    b_situacao_icms_comp = forms::CriaBotaoPesquisa(i, QStringLiteral("b_situacao_icms_comp"), 60, 23);
    DBEditDescricaoSituacaoComp =
        ndiTexto(i, ds, QStringLiteral("DBEditDescricaoSituacaoComp"), QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"), 86, 24, 420);
    rgModalidadeIcms = ndiPauta(i, ds, "rgModalidadeIcms", "MODALIDADE_ICMS", 516, 8);
    DBEditBaseIcmsComp = ndiCampo(i, ds, "DBEditBaseIcmsComp", "BASE_CALCULO_ICMS", "Base Cálculo", 8, 54, 110);
    DBEditAliquotaIcmsComp = ndiCampo(i, ds, "DBEditAliquotaIcmsComp", "ICMS", "Alíquota", 126, 54, 90);
    DBEditReducaoIcmsComp = ndiCampo(i, ds, "DBEditReducaoIcmsComp", "REDUCAO_BASE_ICMS", "Aliq. Redução", 224, 54, 90);
    DBEditValorIcmsComp = ndiCampo(i, ds, "DBEditValorIcmsComp", "VALOR_ICMS_NFE", "Valor Imposto", 322, 54, 110);
    DBEditAliquotaDesoneracaoComp = ndiCampo(i, ds, "DBEditAliquotaDesoneracaoComp", "ALIQUOTA_DESONERACAO", "Alíquota Desoneração",
                                             8, 100, 130, &LabelAliquotaDesoneracaoComp);
    DBEditValorDesoneracaoComp = ndiCampo(i, ds, "DBEditValorDesoneracaoComp", "VALOR_DESONERACAO", "Valor Desoneração", 146, 100,
                                          130, &LabelValorDesoneracaoComp);

    tsCompICMSST = ndiPagina(pcComplemento, "tsCompICMSST", "ICMS ST");
    QWidget* st = tsCompICMSST->ClientWidget();
    rgModalidadeSTComp = ndiPauta(st, ds, "rgModalidadeSTComp", "MODALIDADE_ICMS_ST", 8, 8);
    DBEditBaseSTComp = ndiCampo(st, ds, "DBEditBaseSTComp", "BASE_CALCULO_ICMS_ST", "Base Cálculo", 8, 54, 110);
    DBEditAliquotaSTComp = ndiCampo(st, ds, "DBEditAliquotaSTComp", "ALIQUOTA_ICMS_ST", "Alíquota", 126, 54, 90);
    DBEditValorSTComp = ndiCampo(st, ds, "DBEditValorSTComp", "VALOR_ICMS_ST", "Valor Imposto", 224, 54, 110);
    DBEditReducaoSTComp = ndiCampo(st, ds, "DBEditReducaoSTComp", "REDUCAO_BASE_ICMS_ST", "Aliq. Redução", 342, 54, 90);

    tsCompIPI = ndiPagina(pcComplemento, "tsCompIPI", "IPI");
    // The value on this page is bound to VALOR_IPI_NFE, while the ordinary page shows IPI_VALOR.
    // They are two fields of the item, and EscreveItem writes the second.
    imposto(tsCompIPI, "IpiComp", "SITUACAO_TRIBUTARIA_IPI", "DESCRICAO_SITUACAO_IPI", "BASE_CALCULO_IPI", "IPI", "VALOR_IPI_NFE",
            &DBEditSituacaoIpiComp, &b_situacao_ipi_comp, &DBEditDescricaoIpiComp, &DBEditBaseIpiComp, &DBEditAliquotaIpiComp,
            &DBEditValorIpiComp);
    tsCompPIS = ndiPagina(pcComplemento, "tsCompPIS", "PIS");
    imposto(tsCompPIS, "PisComp", "SITUACAO_TRIBUTARIA_PIS", "DESCRICAO_SITUACAO_PIS", "BASE_CALCULO_PIS", "ALIQUOTA_PERCENTUAL_PIS",
            "VALOR_PIS_NFE", &DBEditSituacaoPisComp, &b_situacao_pis_comp, &DBEditDescricaoPisComp, &DBEditBasePisComp,
            &DBEditAliquotaPisComp, &DBEditValorPisComp);
    tsCompCOFINS = ndiPagina(pcComplemento, "tsCompCOFINS", "COFINS");
    imposto(tsCompCOFINS, "CofinsComp", "SITUACAO_TRIBUTARIA_COFINS", "DESCRICAO_SITUACAO_COFINS", "BASE_CALCULO_COFINS",
            "ALIQUOTA_PERCENTUAL_COFINS", "VALOR_COFINS_NFE", &DBEditSituacaoCofinsComp, &b_situacao_cofins_comp,
            &DBEditDescricaoCofinsComp, &DBEditBaseCofinsComp, &DBEditAliquotaCofinsComp, &DBEditValorCofinsComp);
    tsCompOutros = ndiPagina(pcComplemento, "tsCompOutros", "OUTROS");
    QWidget* o = tsCompOutros->ClientWidget();
    ndiCampo(o, ds, "DBEditInssComp", "INSS", "INSS", 8, 8, 90);
    ndiCampo(o, ds, "DBEditIrrfComp", "IRRF", "IRRF", 106, 8, 90);
    ndiCampo(o, ds, "DBEditIssComp", "ISS", "ISS", 204, 8, 90);

    // The IVA page has no tax columns of its own for rate, base and value: it edits ICMS,
    // BASE_CALCULO_ICMS and VALOR_ICMS_NFE, and the Rubro is CODIGO_SITUACAO_TRIBUTARIA. Changing
    // how one of these fields is handled therefore affects the ICMS pages and this one together.
    tsIVA = ndiPagina(pcComplemento, "tsIVA", "IVA");
    gbIVA = new ui::TGroupBox(tsIVA->ClientWidget(), QStringLiteral("gbIVA"));
    gbIVA->SetBounds(8, 4, 836, 128);
    gbIVA->SetCaption(QStringLiteral("IVA"));
    QWidget* v = gbIVA->ClientWidget();
    forms::CriaRotulo(v, QStringLiteral("LabelRubro"), QStringLiteral("Rubro"), 8, 18);
    edtRubro = ndiEdit(v, ds, QStringLiteral("edtRubro"), QStringLiteral("CODIGO_SITUACAO_TRIBUTARIA"), 8, 34, 50);
    b_rubro = forms::CriaBotaoPesquisa(v, QStringLiteral("b_rubro"), 60, 33);
    DBEditDescricaoRubro = ndiTexto(v, ds, QStringLiteral("DBEditDescricaoRubro"), QStringLiteral("DESCRICAO_SITUACAO_TRIBUTARIA"), 86, 34, 420);
    DBEditInciso = ndiCampo(v, ds, "DBEditInciso", "IVA_INCISO", "Inciso", 516, 18, 90);
    DBEditBaseIva = ndiCampo(v, ds, "DBEditBaseIva", "BASE_CALCULO_ICMS", "Base Cálculo", 8, 64, 110);
    DBEditAliquotaIva = ndiCampo(v, ds, "DBEditAliquotaIva", "ICMS", "Alíquota", 126, 64, 90);
    DBEditValorIva = ndiCampo(v, ds, "DBEditValorIva", "VALOR_ICMS_NFE", "Valor Imposto", 224, 64, 110);

    tsCompDifal = ndiPagina(pcComplemento, "tsCompDifal", "DIFAL");
    QWidget* d = tsCompDifal->ClientWidget();
    DBEditBaseDifalComp = ndiCampo(d, ds, "DBEditBaseDifalComp", "BASE_CALCULO_ICMS_UF_DESTINO", "Base Calc. UF Término", 8, 8, 130);
    ndiCampo(d, ds, "DBEditAliquotaUfTerminoComp", "ALIQ_ICMS_INTERNA_UF_DESTINO", "Alíquota UF Término", 146, 8, 130);
    ndiCampo(d, ds, "DBEditReducaoUfTerminoComp", "ALIQ_INT_REDUCAO_DEST_DIFAL", "Alíquota Redução UF Término", 284, 8, 170);
    ndiCampo(d, ds, "DBEditPartilhaComp", "PERCENTUAL_ICMS_INTER_PART", "Percentual Partilha", 8, 54, 130);
    ndiCampo(d, ds, "DBEditValorInicioComp", "VALOR_ICMS_INTER_UF_REM", "Valor ICMS Início", 146, 54, 130);
    ndiCampo(d, ds, "DBEditValorTerminoComp", "VALOR_ICMS_INTER_UF_DESTINO", "Valor ICMS Término", 284, 54, 130);
    ndiCampo(d, ds, "DBEditPercentualFcpComp", "PERCENTUAL_COMBATE_POBREZA", "Percentual Combate Pobreza", 8, 100, 170);
    ndiCampo(d, ds, "DBEditValorFcpComp", "VALOR_COMBATE_POBREZA", "Valor Combate Pobreza", 186, 100, 140);
    btnCalcularDifalComp = new ui::TButton(d, QStringLiteral("btnCalcularDifalComp"));
    btnCalcularDifalComp->SetBounds(8, 150, 100, 25);
    btnCalcularDifalComp->SetCaption(QStringLiteral("Calcular"));
}

void TF_Nota_Avulsa_Detalhe_Item::CriaOutrasPaginas() {
    db::DataSource* ds = &DS_Item;
    tsISS = ndiPagina(PageControl1, "tsISS", "ISS");
    gbISS = new ui::TGroupBox(tsISS->ClientWidget(), QStringLiteral("gbISS"));
    gbISS->SetBounds(8, 8, 420, 80);
    gbISS->SetCaption(QStringLiteral("ISS"));
    QWidget* g = gbISS->ClientWidget();
    DBEditBaseIss = ndiCampo(g, ds, "DBEditBaseIss", "BASE_CALCULO_ISS", "Base Cálculo", 8, 18, 110);
    // Just the rate is typed here. Base and value stay disabled, and leaving the rate runs
    // CalculaIss.
    DBEditBaseIss->SetEnabled(false);
    DBEditAliquotaIss = ndiCampo(g, ds, "DBEditAliquotaIss", "ISS", "Alíquota ISS", 126, 18, 90);
    DBEditValorIss = ndiCampo(g, ds, "DBEditValorIss", "VALOR_ISS", "Valor ISS", 224, 18, 110);
    DBEditValorIss->SetEnabled(false);
    // The export references and the fixed assets are page components of their own
    // (CriaPaginas); the editor only holds their sheets.
    tsExportacao = ndiPagina(PageControl1, "tsExportacao", "Exportação");
    tsPatrimonio = ndiPagina(PageControl1, "tsPatrimonio", "Patrimônio");
}

void TF_Nota_Avulsa_Detalhe_Item::LigaEventos() {
    // Builds a key handler that makes F3 do what a click on the search button does. The button's
    // pointer is captured by value, because the handler outlives this method. A disabled button
    // ignores the key, so the shortcut cannot get past a field that is locked.
    auto f3 = [](ui::TSpeedButton* botao) {
        return [botao](ui::TObject*, int& Key, ui::TShiftState) {
            if (Key == ui::VK_F3 && botao->Enabled()) botao->Click();
        };
    };
    rgTipo->OnClick = [this](ui::TObject* s) { rgTipoClick(s); };
    rgTipo->OnExit = [this](ui::TObject* s) { rgTipoExit(s); };
    DBEdit9->OnEnter = [this](ui::TObject* s) { DBEdit9Enter(s); };
    DBEdit9->OnExit = [this](ui::TObject* s) { DBEdit9Exit(s); };
    DBEdit9->OnKeyDown = f3(b_produto);
    b_produto->OnClick = [this](ui::TObject* s) { b_produtoClick(s); };
    DBEditUnidade->OnExit = [this](ui::TObject* s) { DBEditUnidadeExit(s); };
    edtAlmoxarifado->OnExit = [this](ui::TObject* s) { edtAlmoxarifadoExit(s); };
    edtAlmoxarifado->OnKeyDown = f3(b_almoxarifado);
    b_almoxarifado->OnClick = [this](ui::TObject* s) { b_almoxarifadoClick(s); };
    DBEdit2->OnEnter = [this](ui::TObject* s) { DBEdit2Enter(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit7->OnEnter = [this](ui::TObject* s) { DBEdit7Enter(s); };
    DBEdit7->OnExit = [this](ui::TObject* s) { DBEdit7Exit(s); };
    DBEdit3->OnEnter = [this](ui::TObject* s) { DBEdit3Enter(s); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    txtPercentualDesconto->OnExit = [this](ui::TObject* s) { txtPercentualDescontoExit(s); };
    txtValorDesconto->OnExit = [this](ui::TObject* s) { txtValorDescontoExit(s); };
    DBEdit16->OnExit = [this](ui::TObject* s) { DBEdit16Exit(s); };

    DBEditCFOP->OnEnter = [this](ui::TObject* s) { DBEditCFOPEnter(s); };
    DBEditCFOP->OnExit = [this](ui::TObject* s) { DBEditCFOPExit(s); };
    DBEditCFOP->OnKeyDown = f3(b_cfop);
    DBEditCFOPComp->OnExit = [this](ui::TObject* s) { DBEditCFOPExit(s); };
    DBEditCFOPComp->OnKeyDown = f3(b_cfop_comp);
    b_cfop->OnClick = [this](ui::TObject* s) { b_cfopClick(s); };
    b_cfop_comp->OnClick = [this](ui::TObject* s) { b_cfopClick(s); };
    // The ordinary and the complementary edit share a handler, and the sender passed on tells it
    // which page the exit came from. CFOP and IPI are wired in the same way.
    for (ui::TDBEdit* e : {DBEdit25, DBEdit47}) e->OnExit = [this](ui::TObject* s) { DBEdit25Exit(s); };
    DBEdit25->OnKeyDown = f3(b_situacao_icms);
    DBEdit47->OnKeyDown = f3(b_situacao_icms_comp);
    b_situacao_icms->OnClick = [this](ui::TObject* s) { b_situacao_icmsClick(s); };
    b_situacao_icms_comp->OnClick = [this](ui::TObject* s) { b_situacao_icmsClick(s); };
    edtRubro->OnExit = [this](ui::TObject* s) { edtRubroExit(s); };
    edtRubro->OnKeyDown = f3(b_rubro);
    // The Rubro has no search of its own: it is stored in the same field as the ICMS situation, so
    // its button opens that one's search.
    b_rubro->OnClick = [this](ui::TObject* s) { b_situacao_icmsClick(s); };
    btnCalcularDifal->OnClick = [this](ui::TObject* s) { btnCalcularDifalClick(s); };
    btnCalcularDifalComp->OnClick = [this](ui::TObject* s) { btnCalcularDifalClick(s); };
    tsDifal->OnShow = [this](ui::TObject*) {
        if (DBEditBaseDifal->CanFocus()) DBEditBaseDifal->SetFocus();
    };
    DBEditReducaoIcmsComp->OnExit = [this](ui::TObject* s) { DBEditReducaoIcmsCompExit(s); };
    // Leaving the complementary tax page recalculates an ordinary invoice's item.
    PageControl1->OnChanging = [this](ui::TObject*, bool&) {
        // The event comes before the page changes, so ActivePage is still the page being left. The
        // flag that could refuse the change is not touched. A complementary invoice is left out,
        // because its values are not to be replaced by a recalculation on a mere change of page.
        if (PageControl1->ActivePage() == tsComplemento && EmEdicao() && v_nota_complementar == 0) Recalcula();
    };
    pcComplemento->OnChange = [this](ui::TObject* s) { pcComplementoChange(s); };

    for (ui::TDBEdit* e : {DBEditSituacaoIpi, DBEditSituacaoIpiComp}) e->OnExit = [this](ui::TObject* s) { DBEditSituacaoIpiExit(s); };
    DBEditSituacaoIpi->OnKeyDown = f3(b_situacao_ipi);
    DBEditSituacaoIpiComp->OnKeyDown = f3(b_situacao_ipi_comp);
    b_situacao_ipi->OnClick = [this](ui::TObject* s) { b_situacao_ipiClick(s); };
    b_situacao_ipi_comp->OnClick = [this](ui::TObject* s) { b_situacao_ipiClick(s); };
    DBEditSituacaoPis->OnExit = [this](ui::TObject* s) { DBEditSituacaoPisExit(s); };
    DBEditSituacaoPis->OnKeyDown = f3(b_situacao_pis);
    b_situacao_pis->OnClick = [this](ui::TObject* s) { b_situacao_pisClick(s); };
    DBEditSituacaoPisComp->OnExit = [this](ui::TObject* s) { DBEditSituacaoPisCompExit(s); };
    DBEditSituacaoCofinsComp->OnExit = [this](ui::TObject* s) { DBEditSituacaoCofinsCompExit(s); };
    b_situacao_pis_comp->OnClick = [this](ui::TObject* s) { b_situacao_pisClick(s); };
    b_situacao_cofins_comp->OnClick = [this](ui::TObject* s) { b_situacao_pisClick(s); };
    // The flag tells PisCofinsCompExit which tax was left: false for PIS, true for COFINS. The
    // next loop wires the COFINS pair.
    for (ui::TDBEdit* e : {DBEditBasePisComp, DBEditAliquotaPisComp}) e->OnExit = [this](ui::TObject*) { PisCofinsCompExit(false); };
    for (ui::TDBEdit* e : {DBEditBaseCofinsComp, DBEditAliquotaCofinsComp})
        e->OnExit = [this](ui::TObject*) { PisCofinsCompExit(true); };
    tsPisCofins->OnShow = [this](ui::TObject* s) { tsPisCofinsShow(s); };
    DBEditAliquotaIss->OnExit = [this](ui::TObject*) { CalculaIss(); };

    // The rate edits whose exit recalculates while the item is edited on an ordinary invoice.
    for (ui::TDBEdit* e : {DBEditAliquotaIcms, DBEditReducaoIcms, DBEditIcmsDiferido, DBEditBaseIcms, DBEditAliquotaST,
                           DBEditReducaoST, DBEditAliquotaSTComp, DBEditReducaoSTComp, DBEditAliquotaIpi, DBEditAliquotaIpiComp,
                           DBEditAliquotaPis, DBEditAliquotaCofins, DBEditAliquotaIcmsComp, DBEditAliquotaIva})
        e->OnExit = [this](ui::TObject*) {
            if (EmEdicao() && v_nota_complementar == 0) Recalcula();
        };
    // Unlike the rate edits above, leaving the IPI value recalculates on a complementary invoice
    // as well; the one condition is that the item is being edited.
    DBEditValorIpi->OnExit = [this](ui::TObject*) {
        if (EmEdicao()) Recalcula();
    };
    DBEditBaseIcmsComp->OnExit = [this](ui::TObject*) {
        if (EmEdicao()) CalculaDesoneracao();
    };
    DBEditAliquotaDesoneracaoComp->OnExit = [this](ui::TObject*) {
        if (EmEdicao()) CalculaDesoneracao();
    };
}

void TF_Nota_Avulsa_Detalhe_Item::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    FirstTabField = DBEdit9;
}

// The destructor is defined in this file because the two page components it deletes have their
// complete types here, through the includes at the top.
TF_Nota_Avulsa_Detalhe_Item::~TF_Nota_Avulsa_Detalhe_Item() = default;

// Gives the export and asset sheets their content once the item and invoice datasets are known,
// which the constructor does not have. Until this has run, exportacao_ and patrimonio_ are null,
// and the methods of this editor that use them test for it. The components belong to this editor,
// while the two datasets are lent by the caller and must outlive them.
void TF_Nota_Avulsa_Detalhe_Item::CriaPaginas(db::Query& item, db::DataSet& nota) {
    exportacao_ = std::make_unique<TNotaAvulsaDetalheItemExportacao>(tsExportacao, item, nota, this);
    patrimonio_ = std::make_unique<TNotaAvulsaDetalheItemPatrimonio>(tsPatrimonio, item, nota);
    // A reference or an asset link is stored after the item itself, saved as the base
    // editor saves it (without the save button's checks).
    const auto grava = [this] { Grava(); };
    // Each component gets the same callback, which captures this editor. That holds because the
    // editor owns both and they do not outlive it.
    exportacao_->GravaItem = grava;
    patrimonio_->GravaItem = grava;
    // The asset page works with controls that belong to this form, the quantity edit and the ISS
    // sheet. They are lent as plain pointers, not handed over.
    patrimonio_->EditQuantidade = DBEdit2;
    patrimonio_->AbaServico = tsISS;
}

// What the items grid reads of this editor ----------------------------------------------

bool TF_Nota_Avulsa_Detalhe_Item::NaTela() const { return Visible(); }

bool TF_Nota_Avulsa_Detalhe_Item::AbaImpostosVisivel() const { return tsImpostos->TabVisible(); }

// Both tabs are asked because the inner one keeps its own visibility when the page around it is
// hidden. tsIVA alone could answer true while nothing of it can be seen.
bool TF_Nota_Avulsa_Detalhe_Item::AbaIvaVisivel() const { return tsComplemento->TabVisible() && tsIVA->TabVisible(); }

// An editor whose pages have not been created counts as having no assets.
int TF_Nota_Avulsa_Detalhe_Item::QuantidadeBens() const { return patrimonio_ ? patrimonio_->QuantidadeBens() : 0; }

// Brings the user to a field named by the caller: it picks the edit, raises the pages around it
// and sets the focus. For SituacaoIcmsImpostos the walk up from DBEdit25 first activates tsICMS
// inside pcImpostos, then tsImpostos inside PageControl1. A hidden page is not activated.
void TF_Nota_Avulsa_Detalhe_Item::Foca(outgoing::CampoItem campo) {
    using outgoing::CampoItem;
    ui::TDBEdit* alvo = nullptr;
    switch (campo) {
    case CampoItem::SituacaoIcmsImpostos: alvo = DBEdit25; break;
    case CampoItem::Rubro: alvo = edtRubro; break;
    case CampoItem::SituacaoIcmsComplemento: alvo = DBEdit47; break;
    case CampoItem::CfopImpostos: alvo = DBEditCFOP; break;
    case CampoItem::CfopComplemento: alvo = DBEditCFOPComp; break;
    case CampoItem::IcmsDiferido: alvo = DBEditIcmsDiferido; break;
    // IPI and PIS/COFINS have a single name for both layouts, so the visible tax page decides. The
    // ICMS situation and the CFOP have a name for each layout instead.
    case CampoItem::SituacaoIpi: alvo = tsImpostos->TabVisible() ? DBEditSituacaoIpi : DBEditSituacaoIpiComp; break;
    case CampoItem::SituacaoPisCofins: alvo = tsImpostos->TabVisible() ? DBEditSituacaoPis : DBEditSituacaoPisComp; break;
    case CampoItem::ObjetoCusto: alvo = patrimonio_ ? patrimonio_->DBEditObjetoCusto : nullptr; break;
    case CampoItem::TipoBaixa: alvo = patrimonio_ ? patrimonio_->DBEditTipoBaixa : nullptr; break;
    case CampoItem::Almoxarifado: alvo = edtAlmoxarifado; break;
    case CampoItem::Quantidade: alvo = DBEdit2; break;
    }
    // The target is null when the asset page has not been created, or for a value the switch does
    // not list; the call then does nothing.
    if (alvo == nullptr) return;
    // The pages that hold the field come to the front first, outermost last.
    for (QWidget* w = alvo->parentWidget(); w != nullptr && w != this; w = w->parentWidget())
        if (auto* pagina = dynamic_cast<ui::TTabSheet*>(w); pagina != nullptr && pagina->TabVisible())
            pagina->PageControl()->SetActivePage(pagina);
    // A disabled edit, or one on a hidden page, cannot take the focus and is passed over without
    // an error.
    if (alvo->CanFocus()) alvo->SetFocus();
}

// Helpers ------------------------------------------------------------------------------

db::Query& TF_Nota_Avulsa_Detalhe_Item::Item() const { return *MainTable; }

db::Field& TF_Nota_Avulsa_Detalhe_Item::Campo(const char* nome) const { return MainTable->FieldByName(QString::fromLatin1(nome)); }

// The invoice is the list form's current record, not a copy, so each read through here sees the
// editor's unsaved changes too. The global form is used without a test.
db::Query& TF_Nota_Avulsa_Detalhe_Item::Nota() const { return F_Nota_Avulsa->Q_Nota_Saida; }

// The gate that the exit handlers use before they write fields or recalculate: without it, merely
// tabbing through a stored item would try to change it. A missing dataset counts as not being
// edited.
bool TF_Nota_Avulsa_Detalhe_Item::EmEdicao() const {
    if (MainTable == nullptr) return false;
    const db::DataSetState s = MainTable->State();
    return s == db::DataSetState::Insert || s == db::DataSetState::Edit;
}

double TF_Nota_Avulsa_Detalhe_Item::CodigoEmpresa() const {
    return Nota().FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
}

// The answer depends on the tab in front and not just on which tabs exist. As Contexto passes it
// to the rules, the same item is calculated in the IVA manner while tsIVA is the active page.
bool TF_Nota_Avulsa_Detalhe_Item::LayoutIva() const {
    return tsComplemento->TabVisible() && pcComplemento->ActivePage() == tsIVA;
}

// Takes a snapshot of the item as plain numbers, with null read as 0. The rules work on this copy,
// so a calculation that is refused has not touched the dataset. A field added to the calculation
// must be read here and, when it is a result, written in EscreveItem.
outgoing::ItemNotaAvulsa TF_Nota_Avulsa_Detalhe_Item::LeItem() const {
    outgoing::ItemNotaAvulsa i;
    i.codigoUnidadeMedida = Campo("CODIGO_UNIDADE_MEDIDA").AsString();
    i.quantidade = ndiNum(Campo("QUANTIDADE"));
    i.peso = ndiNum(Campo("PESO"));
    i.valorUnitario = ndiNum(Campo("VALOR_UNITARIO"));
    i.valorTotal = ndiNum(Campo("VALOR_TOTAL"));
    i.descontoPercentual = ndiNum(Campo("DESCONTO_PERCENTUAL"));
    i.descontoValor = ndiNum(Campo("DESCONTO_VALOR"));
    i.despesasAcessorias = ndiNum(Campo("DESPESAS_ACESSORIAS"));
    i.ipi = ndiNum(Campo("IPI"));
    i.ipiValor = ndiNum(Campo("IPI_VALOR"));
    i.baseCalculoIpi = ndiNum(Campo("BASE_CALCULO_IPI"));
    i.icms = ndiNum(Campo("ICMS"));
    i.reducaoBaseIcms = ndiNum(Campo("REDUCAO_BASE_ICMS"));
    i.icmsDiferido = ndiNum(Campo("ICMS_DIFERIDO"));
    i.baseCalculoIcms = ndiNum(Campo("BASE_CALCULO_ICMS"));
    i.valorIcmsNfe = ndiNum(Campo("VALOR_ICMS_NFE"));
    i.aliquotaPercentualPis = ndiNum(Campo("ALIQUOTA_PERCENTUAL_PIS"));
    i.baseCalculoPis = ndiNum(Campo("BASE_CALCULO_PIS"));
    i.valorPisNfe = ndiNum(Campo("VALOR_PIS_NFE"));
    i.aliquotaPercentualCofins = ndiNum(Campo("ALIQUOTA_PERCENTUAL_COFINS"));
    i.baseCalculoCofins = ndiNum(Campo("BASE_CALCULO_COFINS"));
    i.valorCofinsNfe = ndiNum(Campo("VALOR_COFINS_NFE"));
    i.iss = ndiNum(Campo("ISS"));
    i.baseCalculoIss = ndiNum(Campo("BASE_CALCULO_ISS"));
    i.valorIss = ndiNum(Campo("VALOR_ISS"));
    i.aliquotaDesoneracao = ndiNum(Campo("ALIQUOTA_DESONERACAO"));
    i.valorDesoneracao = ndiNum(Campo("VALOR_DESONERACAO"));
    i.baseCalculoIcmsUfDestino = ndiNum(Campo("BASE_CALCULO_ICMS_UF_DESTINO"));
    i.aliquotaIcmsInter = ndiNum(Campo("ALIQUOTA_ICMS_INTER"));
    i.aliqIcmsInternaUfDestino = ndiNum(Campo("ALIQ_ICMS_INTERNA_UF_DESTINO"));
    i.aliqIntReducaoDestDifal = ndiNum(Campo("ALIQ_INT_REDUCAO_DEST_DIFAL"));
    i.percentualIcmsInterPart = ndiNum(Campo("PERCENTUAL_ICMS_INTER_PART"));
    i.percentualCombatePobreza = ndiNum(Campo("PERCENTUAL_COMBATE_POBREZA"));
    i.valorIcmsInterUfDestino = ndiNum(Campo("VALOR_ICMS_INTER_UF_DESTINO"));
    i.valorIcmsInterUfRem = ndiNum(Campo("VALOR_ICMS_INTER_UF_REM"));
    i.valorCombatePobreza = ndiNum(Campo("VALOR_COMBATE_POBREZA"));
    i.formaCalculoDifal = Campo("FORMA_CALCULO_DIFAL").AsString();
    return i;
}

void TF_Nota_Avulsa_Detalhe_Item::EscreveItem(const outgoing::ItemNotaAvulsa& novo) {
    // The item is read again so that each result can be compared with what the dataset holds now.
    // This has to come before the first write, or the comparison would be between new values.
    const outgoing::ItemNotaAvulsa antes = LeItem();
    // Only what the calculation changed is written: a field it left alone keeps its
    // null, as the user left it.
    auto escreve = [this](const char* campo, double a, double n) {
        // The comparison is exact. A null rate reads as 0; if the result is 0 as well, nothing is
        // written and the field stays null. A quantity that goes from 2 to 3 is written.
        if (a != n) Campo(campo).SetAsFloat(n);
    };
    escreve("QUANTIDADE", antes.quantidade, novo.quantidade);
    escreve("PESO", antes.peso, novo.peso);
    escreve("VALOR_UNITARIO", antes.valorUnitario, novo.valorUnitario);
    escreve("VALOR_TOTAL", antes.valorTotal, novo.valorTotal);
    // Discounts and expenses are written without the comparison, so after a calculation a null in
    // these three fields has become 0.
    Campo("DESCONTO_PERCENTUAL").SetAsFloat(novo.descontoPercentual);
    Campo("DESCONTO_VALOR").SetAsFloat(novo.descontoValor);
    Campo("DESPESAS_ACESSORIAS").SetAsFloat(novo.despesasAcessorias);
    escreve("IPI", antes.ipi, novo.ipi);
    escreve("IPI_VALOR", antes.ipiValor, novo.ipiValor);
    escreve("BASE_CALCULO_IPI", antes.baseCalculoIpi, novo.baseCalculoIpi);
    escreve("ICMS", antes.icms, novo.icms);
    escreve("REDUCAO_BASE_ICMS", antes.reducaoBaseIcms, novo.reducaoBaseIcms);
    escreve("ICMS_DIFERIDO", antes.icmsDiferido, novo.icmsDiferido);
    escreve("BASE_CALCULO_ICMS", antes.baseCalculoIcms, novo.baseCalculoIcms);
    escreve("VALOR_ICMS_NFE", antes.valorIcmsNfe, novo.valorIcmsNfe);
    escreve("ALIQUOTA_PERCENTUAL_PIS", antes.aliquotaPercentualPis, novo.aliquotaPercentualPis);
    escreve("BASE_CALCULO_PIS", antes.baseCalculoPis, novo.baseCalculoPis);
    escreve("VALOR_PIS_NFE", antes.valorPisNfe, novo.valorPisNfe);
    escreve("ALIQUOTA_PERCENTUAL_COFINS", antes.aliquotaPercentualCofins, novo.aliquotaPercentualCofins);
    escreve("BASE_CALCULO_COFINS", antes.baseCalculoCofins, novo.baseCalculoCofins);
    escreve("VALOR_COFINS_NFE", antes.valorCofinsNfe, novo.valorCofinsNfe);
    escreve("ISS", antes.iss, novo.iss);
    escreve("BASE_CALCULO_ISS", antes.baseCalculoIss, novo.baseCalculoIss);
    escreve("VALOR_ISS", antes.valorIss, novo.valorIss);
    // The exemption rate, the destination's reduced rate and the unit of measure are read by
    // LeItem but not written back: they are inputs of the calculation, and what the user chose
    // stays as it is.
    escreve("VALOR_DESONERACAO", antes.valorDesoneracao, novo.valorDesoneracao);
    escreve("BASE_CALCULO_ICMS_UF_DESTINO", antes.baseCalculoIcmsUfDestino, novo.baseCalculoIcmsUfDestino);
    escreve("ALIQUOTA_ICMS_INTER", antes.aliquotaIcmsInter, novo.aliquotaIcmsInter);
    escreve("ALIQ_ICMS_INTERNA_UF_DESTINO", antes.aliqIcmsInternaUfDestino, novo.aliqIcmsInternaUfDestino);
    escreve("PERCENTUAL_ICMS_INTER_PART", antes.percentualIcmsInterPart, novo.percentualIcmsInterPart);
    escreve("PERCENTUAL_COMBATE_POBREZA", antes.percentualCombatePobreza, novo.percentualCombatePobreza);
    escreve("VALOR_ICMS_INTER_UF_DESTINO", antes.valorIcmsInterUfDestino, novo.valorIcmsInterUfDestino);
    escreve("VALOR_ICMS_INTER_UF_REM", antes.valorIcmsInterUfRem, novo.valorIcmsInterUfRem);
    escreve("VALOR_COMBATE_POBREZA", antes.valorCombatePobreza, novo.valorCombatePobreza);
    if (antes.formaCalculoDifal != novo.formaCalculoDifal) Campo("FORMA_CALCULO_DIFAL").SetAsString(novo.formaCalculoDifal);
}

// Collects what the rules need besides the item: the invoice's totals, the company's branch, the
// category's flags, the currency, the customer and the deductions. It is built anew for each
// calculation and queries the database each time, so it should not be called in a loop.
outgoing::ContextoItemNota TF_Nota_Avulsa_Detalhe_Item::Contexto() const {
    db::Query& nota = Nota();
    outgoing::ContextoItemNota c;
    c.totalProdutosNota = valorTotalProdutosNota;
    c.despesasNota = ndiNum(nota.FieldByName(QStringLiteral("DESPESAS_ACESSORIAS")));
    // The items before this one (by key) weigh in the expense apportionment, so that
    // the shares of the invoice's items add up to its expenses.
    {
        db::Query q(db::Data_Base());
        // With stored items 10, 20 and 30, the base for item 20 is the total of item 10 alone. A
        // new item has no key yet: the parameter is null, COALESCE puts 1e15 in its place, and all
        // the stored items count as coming before it.
        q.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ NVL(SUM(VALOR_TOTAL), 0) BASE FROM ORBEX_MAT.ITEM_NOTA_SERVICO"),
                 QStringLiteral(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA"),
                 QStringLiteral("   AND SEQUENCIAL_ITEM_NOTA_SERVICO < COALESCE(:ITEM, 1e15)")};
        q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        q.ParamByName(QStringLiteral("ITEM")).SetValue(Campo("SEQUENCIAL_ITEM_NOTA_SERVICO").Value());
        q.Open();
        c.baseDespesasAnteriores = q.FieldByName(QStringLiteral("BASE")).AsFloat();
    }
    c.ramoAtividade = RamoAtividadeEmpresa(CodigoEmpresa());
    // Any text other than 0 counts as a linked coupon, an empty one included.
    c.cupomVinculado = nota.FieldByName(QStringLiteral("NOTA_PDV")).AsString() != QLatin1String("0");
    c.notaComplementar = v_nota_complementar == 1;
    c.notaServicoEletronica = nota_servico_eletronica == 1;
    // The invoice editor may not exist, so its pointer is tested first; without it the invoice is
    // not treated as an ICMS transfer.
    c.transferenciaIcms = F_Nota_Avulsa_Detalhe != nullptr && F_Nota_Avulsa_Detalhe->NFE_transferencia_icms == 1;
    c.layoutIva = LayoutIva();
    // With the configuration closed or empty, the two currency settings keep the defaults of the
    // structure. The customer's block below works in the same way.
    if (Q_ConfigOrbex.Active() && !Q_ConfigOrbex.IsEmpty()) {
        c.moeda.codigoPaisEmpresa = Q_ConfigOrbex.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger();
        c.moeda.moedaNacional = Q_ConfigOrbex.FieldByName(QStringLiteral("MOEDA_NACIONAL")).AsInteger();
    }
    c.moeda.codigoIndice = nota.FieldByName(QStringLiteral("CODIGO_INDICE")).AsInteger();
    // The discount edit last left decides which of the two fields is the input: PERC makes the
    // percentage lead and VALOR the amount. Before either has been left, the mode is Nenhum.
    c.modoDesconto = campoDesconto == QLatin1String("PERC")    ? outgoing::ModoDesconto::Percentual
                     : campoDesconto == QLatin1String("VALOR") ? outgoing::ModoDesconto::Valor
                                                               : outgoing::ModoDesconto::Nenhum;
    // The new values are taken on leaving a field and the old ones on entering it. With a quantity
    // of 10 on entry and 12 on exit the flag is true; a field entered and left unchanged does not
    // raise it.
    c.valoresAlterados = new_quantidade != old_quantidade || new_peso != old_peso || new_unitario != old_unitario;
    if (Q_Entidade.Active() && !Q_Entidade.IsEmpty()) {
        c.cliente.indicador = Q_Entidade.FieldByName(QStringLiteral("INDICADOR")).AsInteger();
        c.cliente.naoContribuinteIcms = Q_Entidade.FieldByName(QStringLiteral("NAO_CONTRIBUINTE_ICMS")).AsInteger();
        c.cliente.consumidorFinal = Q_Entidade.FieldByName(QStringLiteral("CONSUMIDOR_FINAL")).AsInteger();
    }
    // An exception on the product's ICMS group replaces the company's four deduction flags as a
    // set, not one by one. If the group has the exception and does not deduct ICMS from the PIS
    // base, the deduction is off even when the company's own flag is 1.
    const bool grupo = v_grupo_icms_possui_excecao_base_pis_cofins == 1;
    c.deducoes.icmsPis = (grupo ? v_grupo_icms_deduz_icms_base_pis : v_empresa_deduz_icms_pis) == 1;
    c.deducoes.fcpPis = (grupo ? v_grupo_icms_deduz_fecp_base_pis : v_empresa_deduz_fecp_base_pis) == 1;
    c.deducoes.icmsCofins = (grupo ? v_grupo_icms_deduz_icms_base_cofins : v_empresa_deduz_icms_cofins) == 1;
    c.deducoes.fcpCofins = (grupo ? v_grupo_icms_deduz_fecp_base_cofins : v_empresa_deduz_fecp_base_cofins) == 1;
    c.baseCheia = v_base_cheia;
    return c;
}

// A refusal of the rules (a division they cannot make) tells the user and leaves the
// item as it was, still in edit.
void TF_Nota_Avulsa_Detalhe_Item::AplicaResultado(const outgoing::ResultadoItem& r) {
    if (!r.recusa.isEmpty()) {
        ui::MessageDlg(r.recusa, ui::MsgDlgType::Warning, ui::mbOK);
        db::Abort();
    }
    // The fields are written first, then the base and the products' total are kept in members,
    // from where the next Contexto takes them. The message comes last, when the item already shows
    // the values it speaks of. Abort in the refusal above ends the method before any of this.
    EscreveItem(r.item);
    v_base_cheia = r.baseCheia;
    valorTotalProdutosNota = r.totalProdutosNota;
    if (!r.informacao.isEmpty()) ui::MessageDlg(r.informacao, ui::MsgDlgType::Information, ui::mbOK);
}

// Recalculations and roundings -----------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::Valor_Total() {
    // The products' total is taken afresh from the invoice before each calculation of this kind.
    // Valor_Unitario does not do so and starts from the total left by the last calculation or
    // reading.
    valorTotalProdutosNota = ndiNum(Nota().FieldByName(QStringLiteral("TOTAL_PRODUTOS")));
    AplicaResultado(outgoing::Valor_Total(LeItem(), Contexto()));
}

void TF_Nota_Avulsa_Detalhe_Item::Valor_Unitario() {
    outgoing::ContextoItemNota c = Contexto();
    const QString forma = FormaDifalGrupoIcms();
    // The rules take the group's form as a single letter: the first one of the text, or N when the
    // group gives none. Testing for an empty text first also keeps at(0) within its range.
    c.formaDifalGrupo = forma.isEmpty() ? 'N' : forma.at(0).toLatin1();
    AplicaResultado(outgoing::Valor_Unitario(LeItem(), c));
}

void TF_Nota_Avulsa_Detalhe_Item::Recalcula() {
    // The category decides which price the user types. With the flag at 1 the total is the input
    // and the unit price is derived from it; otherwise the unit price leads and the total follows.
    if (v_lancar_item_valor_total == 1)
        Valor_Unitario();
    else
        Valor_Total();
}

double TF_Nota_Avulsa_Detalhe_Item::Truncar(double Valor) { return outgoing::Truncar(Valor); }

double TF_Nota_Avulsa_Detalhe_Item::RedondaValores(double Vr, unsigned char Casas) { return outgoing::RedondaValores(Vr, Casas); }

// Rounding depends on the company's country and the currencies, so it goes through Contexto, with
// the query that this involves.
double TF_Nota_Avulsa_Detalhe_Item::ArredondaMoeda(double Valor) const { return outgoing::ArredondaMoeda(Valor, Contexto().moeda); }

// Opening ----------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::FormShow(ui::TObject* Sender) {
    db::Query& nota = Nota();
    DS_Item.SetDataSet(MainTable);
    // 1
    metodo_pis_cofins = BuscaConfiguracao(QStringLiteral("metodo_pis_cofins")).toString();
    // The editor is shown again for other items and invoices, so what the last calculations left
    // behind is cleared before anything new is loaded.
    v_base_cheia = 0;
    vicmsDiferidoGrupoICMS = 0;
    V_aliquota_ICMS = 0;
    FirstTabField = DBEdit9;
    // 2
    CarregaDeducoesPisCofins();
    // 3
    Q_ConfigOrbex.Close();
    Q_ConfigOrbex.Open();
    TF_DetailGrid2::FormShow(Sender);
    // Cleared before the category is read, so that an invoice whose category is not found has its
    // items entered by unit price.
    v_lancar_item_valor_total = 0;
    // 4
    db::Query categoria(db::Data_Base());
    categoria.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ NVL(NOTA_COMPLEMENTO, 0) NOTA_COMPLEMENTO, NVL(NOTA_SERVICO_ELETRONICA, 0) NOTA_SERVICO_ELETRONICA,"),
        QStringLiteral("       NVL(LANCAR_ITEM_VALOR_TOTAL, 0) LANCAR_ITEM_VALOR_TOTAL, NVL(CONTROLE_PATRIMONIAL, 0) CONTROLE_PATRIMONIAL,"),
        QStringLiteral("       OPERACAO_CONTROLE_PATRIMONIAL"),
        QStringLiteral("  FROM ORBEX_VEN.CATEGORIA_PEDIDO WHERE SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO")};
    categoria.ParamByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO"))
        .SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")).Value());
    categoria.Open();
    // An empty configuration gives country 0, which leads to the ordinary layout below; country
    // 5860 alone gets the IVA layout.
    const int pais = Q_ConfigOrbex.IsEmpty() ? 0 : Q_ConfigOrbex.FieldByName(QStringLiteral("CODIGO_PAIS_EMPRESA")).AsInteger();
    if (!categoria.IsEmpty()) {
        auto cat = [&categoria](const char* c) -> db::Field& { return categoria.FieldByName(QString::fromLatin1(c)); };
        v_nota_complementar = cat("NOTA_COMPLEMENTO").AsInteger();
        nota_servico_eletronica = cat("NOTA_SERVICO_ELETRONICA").AsInteger();
        // Any value other than 0 is brought to 1, because the lines below and Recalcula compare
        // the flag with exactly 0 or 1. A stored 2 would otherwise leave both price edits
        // disabled.
        v_lancar_item_valor_total = cat("LANCAR_ITEM_VALOR_TOTAL").AsInteger() != 0 ? 1 : 0;
        // One of the two prices is open at a time, the one the user is to type. DBEdit3Exit and
        // DBEdit16Exit open the other when the item has neither quantity nor weight.
        DBEdit3->SetEnabled(v_lancar_item_valor_total == 0);
        DBEdit16->SetEnabled(v_lancar_item_valor_total == 1);
        if (pais != 5860) {
            ConfiguraLayoutIva(false);
            if (patrimonio_) {
                patrimonio_->ConfiguraAbaPatrimonio();
                v_controle_patrimonial = patrimonio_->v_controle_patrimonial;
                operacao_controle_patrimonial = patrimonio_->operacao_controle_patrimonial;
            } else {
                v_controle_patrimonial = 0;
                tsPatrimonio->SetTabVisible(false);
            }
            // Exactly one of the three pages is left visible in this layout. A service invoice
            // shows ISS whatever the complementary flag says; otherwise a flag of 1 shows the
            // complementary page and any other value the ordinary one.
            tsISS->SetTabVisible(nota_servico_eletronica != 0);
            tsComplemento->SetTabVisible(nota_servico_eletronica == 0 && v_nota_complementar == 1);
            tsImpostos->SetTabVisible(nota_servico_eletronica == 0 && v_nota_complementar != 1);
        } else {
            ConfiguraLayoutIva(true);
        }
    }
    // 5
    ConfiguraDesoneracao();
    // 6
    LigaCodigo();
    // 7
    for (ui::TDBEdit* e : {DBEditBaseIcmsComp, DBEditValorIcmsComp, DBEditBaseIpiComp, DBEditValorIpiComp, DBEditBasePisComp,
                           DBEditValorPisComp, DBEditBaseCofinsComp, DBEditValorCofinsComp, DBEditBaseIva, DBEditValorIva})
        e->SetEnabled(false);
    // 8
    verifica_situacao(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString(), Campo("SITUACAO_TRIBUTARIA_IPI").AsString(),
                      Campo("SITUACAO_TRIBUTARIA_PIS").AsString(), Campo("SITUACAO_TRIBUTARIA_COFINS").AsString());
    txtPercentualDesconto->SetEnabled(true);
    txtValorDesconto->SetEnabled(true);
    // 9
    if (nota_servico_eletronica == 1) {
        // The type is written just when it differs and the item is being edited, so opening a
        // stored item does not change it. LigaCodigo runs a second time because the type may have
        // changed since step 6, and the type selector is then locked.
        if (EmEdicao() && Campo("TIPO").AsString() != QLatin1String("S")) Campo("TIPO").SetAsString(QStringLiteral("S"));
        LigaCodigo();
        rgTipo->SetEnabled(false);
    } else {
        rgTipo->SetEnabled(true);
    }
    // 10
    Q_Entidade.Close();
    // Both codes are passed and the query settles which one counts: the customer's row sorts
    // first, and the supplier's is used when the customer's code is null, 0 or finds no entity.
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_CLIENTE")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
    Q_Entidade.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    Q_Entidade.Open();
    pcImpostos->SetActivePage(tsICMS);
    ConfiguraAbaDifal();
    Q_ImpostosNotaComplemento.Close();
    Q_ImpostosNotaComplemento.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        .SetValue(nota.FieldByName(QStringLiteral("ID_NOTA_FISCAL_REFERENCIA")).Value());
    // Without a referenced invoice the parameter is null and matches no row. The query is then
    // open but empty, and CopiaImpostosNotaReferenciada leaves at once.
    Q_ImpostosNotaComplemento.Open();
    if (patrimonio_) patrimonio_->ReabreBens();
    if (exportacao_) exportacao_->ConfiguraAbaExportacao();
    // The first visible page: the tax page of the layout when the upper part is all.
    for (ui::TTabSheet* pagina : {tsImpostos, tsComplemento, tsISS})
        if (pagina->TabVisible()) {
            PageControl1->SetActivePage(pagina);
            break;
        }
}

// Keeps the code edit in step with the item's type, in its label and its bound field alike. It
// must run after each change of TIPO, or a service's code would be typed into CODIGO_PRODUTO.
// Without a dataset the edit is set up for a product.
void TF_Nota_Avulsa_Detalhe_Item::LigaCodigo() {
    const bool servico = MainTable != nullptr && Campo("TIPO").AsString() == QLatin1String("S");
    LabelCodigo->SetCaption(servico ? QStringLiteral("Serviço") : QStringLiteral("Produto"));
    DBEdit9->SetDataField(servico ? QStringLiteral("CODIGO_MATERIAL") : QStringLiteral("CODIGO_PRODUTO"));
}

void TF_Nota_Avulsa_Detalhe_Item::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    // The exported quantity is checked before the base class closes the form. Saving and starting
    // a new item make the same check first, so an exception raised by it stops each of these three
    // actions before the item is left.
    if (exportacao_) exportacao_->ValidaQuantidadeExportada();
    TF_DetailGrid2::FormClose(Sender, Action);
}

// Save ---------------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::B_GravaClick(ui::TObject* Sender) {
    // An enabled reduction edit on the visible complementary page means that the chosen situation
    // calls for the ST values. Null counts as 0 and is refused like a negative number. Abort keeps
    // the base class from saving.
    if (DBEditReducaoSTComp->Enabled() && tsComplemento->TabVisible() && ndiNum(Campo("REDUCAO_BASE_ICMS_ST")) <= 0) {
        ui::MessageDlg(kIcmsStObrigatorio, ui::MsgDlgType::Information, ui::mbOK);
        db::Abort();
    }
    if (exportacao_) exportacao_->ValidaQuantidadeExportada();
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Nota_Avulsa_Detalhe_Item::B_NovoClick(ui::TObject* Sender) {
    if (exportacao_) exportacao_->ValidaQuantidadeExportada();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// Product or service ------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::rgTipoClick(ui::TObject*) {
    if (!EmEdicao()) return;
    // The edit is bound to the other code field before the fields are emptied. Both codes are
    // cleared, together with what was loaded for them: a description, unit or tax situation of the
    // former product would be wrong for the item's new type.
    LigaCodigo();
    for (const char* c : {"CODIGO_PRODUTO", "CODIGO_MATERIAL", "DESCRICAO", "CODIGO_UNIDADE_MEDIDA", "UNIDADE_MEDIDA",
                          "CODIGO_SITUACAO_TRIBUTARIA", "CODIGO_NATUREZA_OPERACAO"})
        Campo(c).Clear();
    for (const char* c : {"QUANTIDADE", "PESO", "VALOR_UNITARIO", "DESCONTO_PERCENTUAL"}) Campo(c).SetAsFloat(0);
}

void TF_Nota_Avulsa_Detalhe_Item::rgTipoExit(ui::TObject*) {
    // For a service the focus goes straight to the code.
    if (Campo("TIPO").AsString() == QLatin1String("S") && DBEdit9->CanFocus()) DBEdit9->SetFocus();
}

// Tells whether the code of the item exists and stores the product's key on the way. With both
// codes empty it returns false without a message, and with an unknown code it shows one and
// returns the focus to the edit. DBEdit9Exit aborts in both cases.
bool TF_Nota_Avulsa_Detalhe_Item::ValidaProdutoServico() {
    const QString produto = Campo("CODIGO_PRODUTO").AsString().trimmed();
    const QString material = Campo("CODIGO_MATERIAL").AsString().trimmed();
    if (produto.isEmpty() && material.isEmpty()) return false;
    db::Query q(db::Data_Base());
    // The two codes are looked up together, and one row from either table is enough. A material
    // has to be of type S to count as a service, and its part of the union gives a null key, since
    // a service has no product record.
    q.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ SEQUENCIAL_PRODUTO FROM ORBEX_VEN.PRODUTO WHERE CODIGO_PRODUTO = :CODIGO_PRODUTO"),
             QStringLiteral("UNION ALL"),
             QStringLiteral("SELECT NULL FROM ORBEX_MAT.MATERIAL WHERE CODIGO_MATERIAL = :CODIGO_MATERIAL AND TIPO_MATERIAL = 'S'")};
    q.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(Campo("CODIGO_PRODUTO").Value());
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(Campo("CODIGO_MATERIAL").Value());
    q.Open();
    const bool servico = Campo("TIPO").AsString() == QLatin1String("S");
    if (q.IsEmpty()) {
        ui::MessageDlg(servico ? kServicoInexistente : kProdutoInexistente, ui::MsgDlgType::Error, ui::mbOK);
        if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
        return false;
    }
    // A service clears the key, so that an item changed from product to service does not keep
    // pointing at the former product.
    if (!servico)
        Campo("SEQUENCIAL_PRODUTO").SetValue(q.FieldByName(QStringLiteral("SEQUENCIAL_PRODUTO")).Value());
    else
        Campo("SEQUENCIAL_PRODUTO").Clear();
    return true;
}

// Remembers the code on entry. DBEdit9Exit compares with it to skip reloading a product that was
// not changed, which would overwrite what the user has adjusted on the item since.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Enter(ui::TObject*) { old_produto = DBEdit9->Text(); }

// Loads all that depends on the code: description, unit, fiscal classification, warehouse, CFOP,
// IPI rate and reference price. A service is read again on each exit, a product just when its code
// changed. The tax settings of step 4 follow a changed code in either case.
void TF_Nota_Avulsa_Detalhe_Item::DBEdit9Exit(ui::TObject*) {
    if (!EmEdicao()) return;
    // 1
    if (!ValidaProdutoServico()) db::Abort();
    const bool servico = Campo("TIPO").AsString() == QLatin1String("S");
    if (servico) {
        // 2.1
        db::Query m(db::Data_Base());
        m.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ M.DESCRICAO, M.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA"),
                 QStringLiteral("  FROM ORBEX_MAT.MATERIAL M"),
                 QStringLiteral("  LEFT JOIN ORBEX_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = M.CODIGO_UNIDADE_MEDIDA"),
                 QStringLiteral(" WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL")};
        m.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(Campo("CODIGO_MATERIAL").Value());
        m.Open();
        Campo("DESCRICAO").SetValue(m.FieldByName(QStringLiteral("DESCRICAO")).Value());
        // A service without a unit is refused, as a product without one is further down. The
        // description has been written by then and stays on the item; Abort keeps the rest from
        // being loaded.
        if (m.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).IsNull()) {
            ui::MessageDlg(kServicoSemUnidade, ui::MsgDlgType::Warning, ui::mbOK);
            db::Abort();
        }
        Campo("CODIGO_UNIDADE_MEDIDA").SetValue(m.FieldByName(QStringLiteral("CODIGO_UNIDADE_MEDIDA")).Value());
        Campo("UNIDADE_MEDIDA").SetValue(m.FieldByName(QStringLiteral("UNIDADE_MEDIDA")).Value());
        // 2.2
        db::Query n(db::Data_Base());
        // The join with the warehouse view is an inner one, so a material whose warehouse is not
        // in the view gives no row. The classification fields are then set to null, not left with
        // those of an earlier code.
        n.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ CF.CODIGO_NCM, CF.ID_CLASSIFICACAO_FISCAL FROM ORBEX_MAT.MATERIAL M"),
                 QStringLiteral("  JOIN ORBEX_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO"),
                 QStringLiteral("  LEFT JOIN ORBEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = M.ID_CLASSIFICACAO_FISCAL"),
                 QStringLiteral(" WHERE M.CODIGO_MATERIAL = :CODIGO_MATERIAL")};
        n.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(Campo("CODIGO_MATERIAL").Value());
        n.Open();
        Campo("CODIGO_NCM").SetValue(n.IsEmpty() ? QVariant() : n.FieldByName(QStringLiteral("CODIGO_NCM")).Value());
        Campo("ID_CLASSIFICACAO_FISCAL").SetValue(n.IsEmpty() ? QVariant() : n.FieldByName(QStringLiteral("ID_CLASSIFICACAO_FISCAL")).Value());
    } else if (Campo("CODIGO_PRODUTO").AsString() != old_produto) {
        // 3.1
        db::Query p(db::Data_Base());
        p.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ P.DESCRICAO_PRODUTO, P.CODIGO_UNIDADE_MEDIDA, U.DESCRICAO UNIDADE_MEDIDA,"),
                 QStringLiteral("       P.SEQUENCIAL_GRUPO_ICMS, P.NATUREZA, NVL(P.TRIBUTA_IPI, 0) TRIBUTA_IPI, CF.ALIQUOTA_IPI"),
                 QStringLiteral("  FROM ORBEX_VEN.PRODUTO P"),
                 QStringLiteral("  LEFT JOIN ORBEX_MAT.UNIDADE_MEDIDA U ON U.CODIGO_UNIDADE_MEDIDA = P.CODIGO_UNIDADE_MEDIDA"),
                 QStringLiteral("  LEFT JOIN ORBEX_VEN.GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS"),
                 QStringLiteral("  LEFT JOIN ORBEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"),
                 QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO")};
        p.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(Campo("CODIGO_PRODUTO").Value());
        p.Open();
        auto prod = [&p](const char* c) -> db::Field& { return p.FieldByName(QString::fromLatin1(c)); };
        Campo("DESCRICAO").SetValue(prod("DESCRICAO_PRODUTO").Value());
        grupoIcmsProduto = prod("SEQUENCIAL_GRUPO_ICMS").AsString();
        if (prod("CODIGO_UNIDADE_MEDIDA").IsNull()) {
            ui::MessageDlg(kProdutoSemUnidade, ui::MsgDlgType::Warning, ui::mbOK);
            db::Abort();
        }
        Campo("CODIGO_UNIDADE_MEDIDA").SetValue(prod("CODIGO_UNIDADE_MEDIDA").Value());
        Campo("UNIDADE_MEDIDA").SetValue(prod("UNIDADE_MEDIDA").Value());
        // 3.2
        ParametrosGrupoIcms();
        // 3.3
        db::Query n(db::Data_Base());
        n.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ CF.CODIGO_NCM, CF.ID_CLASSIFICACAO_FISCAL, M.CODIGO_MATERIAL, A.CODIGO_ALMOXARIFADO,"),
                 QStringLiteral("       A.DESCRICAO DESCRICAO_ALMOXARIFADO"),
                 QStringLiteral("  FROM ORBEX_VEN.PRODUTO P"),
                 QStringLiteral("  LEFT JOIN ORBEX_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL"),
                 QStringLiteral("  JOIN ORBEX_MAT.MATERIAL M ON M.CODIGO_MATERIAL = P.CODIGO_MATERIAL"),
                 QStringLiteral("  JOIN ORBEX_MAT.V_ALMOXARIFADO A ON A.CODIGO_ALMOXARIFADO = M.CODIGO_ALMOXARIFADO"),
                 QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO")};
        n.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(Campo("CODIGO_PRODUTO").Value());
        n.Open();
        // A product without a material, or whose material has no warehouse in the view, gives no
        // row, and its classification is cleared. The columns are named like the item's fields,
        // which lets one loop copy them.
        if (!n.IsEmpty()) {
            for (const char* c : {"CODIGO_NCM", "ID_CLASSIFICACAO_FISCAL", "CODIGO_MATERIAL", "CODIGO_ALMOXARIFADO", "DESCRICAO_ALMOXARIFADO"})
                Campo(c).SetValue(n.FieldByName(QString::fromLatin1(c)).Value());
        } else {
            Campo("CODIGO_NCM").Clear();
            Campo("ID_CLASSIFICACAO_FISCAL").Clear();
        }
        // 3.4
        if (BuscaConfiguracao(QStringLiteral("calculo_faturamento")).toString() != QLatin1String("METODO_C")) {
            const QVariant chave = Nota().FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value();
            const double cfop = NaturezaOperacaoGrupoIcms(true, chave);
            // The CFOP is suggested for a new item and left alone on a stored one. A result other
            // than 0 from the first search replaces what is there; a 0 leads to the second search,
            // made just when the item has no CFOP yet. An item holding 5102 whose first search
            // gives 0 thus keeps 5102.
            if (Item().State() == db::DataSetState::Insert) {
                if (cfop != 0)
                    Campo("CODIGO_NATUREZA_OPERACAO").SetAsFloat(cfop);
                else if (ndiNum(Campo("CODIGO_NATUREZA_OPERACAO")) == 0)
                    Campo("CODIGO_NATUREZA_OPERACAO").SetAsFloat(NaturezaOperacaoGrupoIcms(false, chave));
            }
            ConfiguraAbaDifal();
            Campo("TIPO").SetAsString(prod("NATUREZA").AsString() == QLatin1String("S") ? QStringLiteral("S") : QStringLiteral("P"));
            // The rate of the fiscal classification is used when the product is marked as taxed by
            // IPI, with a null rate taken as 0. Otherwise the field is not touched.
            if (prod("TRIBUTA_IPI").AsInteger() == 1) Campo("IPI").SetAsFloat(ndiNum(prod("ALIQUOTA_IPI")));
        }
        // 3.5
        db::Query pauta(db::Data_Base());
        pauta.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ IP.PRECO FROM ORBEX_VEN.ITEM_PRECO IP"),
                     QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO"),
                     QStringLiteral(" WHERE P.CODIGO_PRODUTO = :CODIGO_PRODUTO AND IP.PRECO > 0"),
                     QStringLiteral("   AND IP.SEQUENCIAL_TABELA_PRECO = (SELECT TABELA_PAUTA FROM ORBEX.CONFIG_ORBEX)"),
                     QStringLiteral(" ORDER BY IP.SEQUENCIAL_ITEM_PRECO LIMIT 1")};
        pauta.ParamByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(Campo("CODIGO_PRODUTO").Value());
        pauta.Open();
        // No positive price in the reference table gives 0, so the price of a previously typed
        // product does not stay on the item.
        Campo("VALOR_UNITARIO_PAUTA").SetAsFloat(pauta.IsEmpty() ? 0.0 : pauta.FieldByName(QStringLiteral("PRECO")).AsFloat());
    }
    // 4
    if (DBEdit9->Text() != old_produto) {
        parametros_pis_cofins_metodo_b();
        // The copy comes after the product's own settings have been loaded, so the taxes of the
        // referenced invoice prevail over them on a complementary item.
        CopiaImpostosNotaReferenciada(Campo("CODIGO_PRODUTO").Value());
    }
}

void TF_Nota_Avulsa_Detalhe_Item::b_produtoClick(ui::TObject*) {
    const bool servico = Campo("TIPO").AsString() == QLatin1String("S");
    // The focus goes to the code edit before the search opens, so that its entry handler records
    // the present code as old_produto. Without that, the exit handler called below could not tell
    // that the code has changed.
    if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
    F_PesquisaGlobal->Query.Close();
    if (servico)
        F_PesquisaGlobal->Query.SQL = {
            QStringLiteral("SELECT /*PRG# 4489*/ M.CODIGO_MATERIAL \"Código\", M.DESCRICAO \"Descrição\" FROM ORBEX_MAT.MATERIAL M"),
            QStringLiteral(" WHERE M.TIPO_MATERIAL = 'S' AND UPPER(M.DESCRICAO) LIKE UPPER(:wordsearch) ORDER BY M.DESCRICAO")};
    else
        F_PesquisaGlobal->Query.SQL = {
            QStringLiteral("SELECT /*PRG# 4489*/ P.DESCRICAO_PRODUTO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM ORBEX_VEN.PRODUTO P"),
            QStringLiteral(" WHERE UPPER(P.DESCRICAO_PRODUTO) LIKE UPPER(:wordsearch) ORDER BY P.DESCRICAO_PRODUTO")};
    // The result column follows the order of each SELECT: the service list has its code in column
    // 1 and the product list in column 2. Reordering either list means changing this number.
    F_PesquisaGlobal->ResultField = servico ? 1 : 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    // A null result means that nothing was chosen, and the item stays as it was.
    if (codigo.isNull()) return;
    Campo(servico ? "CODIGO_MATERIAL" : "CODIGO_PRODUTO").SetValue(codigo);
    // Setting the field from code does not leave the edit, so the exit handler is called by hand
    // to validate the choice and load its data.
    DBEdit9Exit(DBEdit9);
}

void TF_Nota_Avulsa_Detalhe_Item::DBEditUnidadeExit(ui::TObject*) {
    Campo("UNIDADE_MEDIDA").SetValue(BuscaCampo(QStringLiteral("ORBEX_MAT.UNIDADE_MEDIDA"), QStringLiteral("DESCRICAO"),
                                                QStringLiteral("CODIGO_UNIDADE_MEDIDA"), {}, Campo("CODIGO_UNIDADE_MEDIDA").Value()));
    // The unit is one of the inputs that LeItem passes to the rules, so a new unit means a new
    // calculation.
    Recalcula();
}

// Quantities, prices and discount ----------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::DBEdit2Enter(ui::TObject*) { old_quantidade = ndiNum(Campo("QUANTIDADE")); }

void TF_Nota_Avulsa_Detalhe_Item::DBEdit2Exit(ui::TObject*) {
    // The new quantity is stored before Recalcula, because Contexto compares it with the one taken
    // on entry. CalculaIss and CalculaDesoneracao run afterwards, when the item holds its new
    // total.
    new_quantidade = ndiNum(Campo("QUANTIDADE"));
    Recalcula();
    CalculaIss();
    CalculaDesoneracao();
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit7Enter(ui::TObject*) { old_peso = ndiNum(Campo("PESO")); }

void TF_Nota_Avulsa_Detalhe_Item::DBEdit7Exit(ui::TObject*) {
    // Works like the quantity, with the weight's own pair of old and new values, but ISS is not
    // calculated again.
    new_peso = ndiNum(Campo("PESO"));
    Recalcula();
    CalculaDesoneracao();
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit3Enter(ui::TObject*) { old_unitario = ndiNum(Campo("VALOR_UNITARIO")); }

void TF_Nota_Avulsa_Detalhe_Item::DBEdit3Exit(ui::TObject*) {
    new_unitario = ndiNum(Campo("VALOR_UNITARIO"));
    if (EmEdicao()) {
        // The unit price was just typed, so the total is derived from it directly, whatever price
        // the category asks for. Going through Recalcula could overwrite the typed price with one
        // derived from the total.
        Valor_Total();
        CalculaIss();
        CalculaDesoneracao();
    }
    // With neither quantity nor weight there is nothing to multiply the unit price by, so the
    // total is opened for typing as well.
    if (ndiNum(Campo("QUANTIDADE")) == 0 && ndiNum(Campo("PESO")) == 0) DBEdit16->SetEnabled(true);
}

void TF_Nota_Avulsa_Detalhe_Item::txtPercentualDescontoExit(ui::TObject*) {
    const db::Field& f = Campo("DESCONTO_PERCENTUAL");
    // An empty or negative percentage is ignored, and the discount mode stays as the last valid
    // entry left it.
    if (f.IsNull() || f.AsFloat() < 0) return;
    campoDesconto = QStringLiteral("PERC");
    if (EmEdicao()) {
        // Typing 0 removes the discount, so the amount is cleared too before the rules see the
        // item. From 10 percent with an amount of 50, typing 0 here leaves 0 in both fields. Other
        // percentages leave the amount to the calculation.
        if (f.AsFloat() == 0) Campo("DESCONTO_VALOR").SetAsFloat(0);
        Recalcula();
        CalculaDesoneracao();
    }
}

void TF_Nota_Avulsa_Detalhe_Item::txtValorDescontoExit(ui::TObject*) {
    const db::Field& f = Campo("DESCONTO_VALOR");
    if (f.IsNull() || f.AsFloat() < 0) return;
    // The counterpart of the percentage: the amount now leads, and an amount of 0 clears the
    // percentage.
    campoDesconto = QStringLiteral("VALOR");
    if (EmEdicao()) {
        if (f.AsFloat() == 0) Campo("DESCONTO_PERCENTUAL").SetAsFloat(0);
        Recalcula();
        CalculaDesoneracao();
    }
}

void TF_Nota_Avulsa_Detalhe_Item::DBEdit16Exit(ui::TObject*) {
    if (EmEdicao()) {
        // The total was just typed, so the unit price is derived from it without asking Recalcula
        // for the category's mode. This is the reverse of DBEdit3Exit, down to opening the other
        // price when quantity and weight are both 0.
        Valor_Unitario();
        CalculaIss();
        CalculaDesoneracao();
    }
    if (ndiNum(Campo("QUANTIDADE")) == 0 && ndiNum(Campo("PESO")) == 0) DBEdit3->SetEnabled(true);
}

// Warehouse ------------------------------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::b_almoxarifadoClick(ui::TObject*) {
    // The list shows warehouses that have a stock record of the item's material, so it cannot be
    // built before the material is known. Abort ends the click after the user has been sent to the
    // code edit.
    if (Campo("CODIGO_MATERIAL").IsNull()) {
        ui::MessageDlg(kInformeProduto, ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
        db::Abort();
    }
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT /*PRG# 4489*/ A.CODIGO_ALMOXARIFADO \"Código\", A.DESCRICAO \"Descrição\" FROM ORBEX_MAT.V_ALMOXARIFADO A"),
        QStringLiteral(" WHERE A.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"),
        QStringLiteral("                  AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL)"),
        QStringLiteral("   AND UPPER(A.DESCRICAO) LIKE UPPER(:wordsearch) ORDER BY A.DESCRICAO")};
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa());
    F_PesquisaGlobal->Query.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(Campo("CODIGO_MATERIAL").Value());
    F_PesquisaGlobal->ResultField = 1;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    if (codigo.isNull()) return;
    Campo("CODIGO_ALMOXARIFADO").SetValue(codigo);
    if (edtAlmoxarifado->CanFocus()) edtAlmoxarifado->SetFocus();
    // The chosen code passes through the same check as a typed one, which also fills in the
    // description.
    edtAlmoxarifadoExit(edtAlmoxarifado);
}

void TF_Nota_Avulsa_Detalhe_Item::edtAlmoxarifadoExit(ui::TObject*) {
    // An empty code or 0 means no warehouse. It is accepted without a query, and the description
    // left from an earlier code goes.
    if (ndiNum(Campo("CODIGO_ALMOXARIFADO")) == 0) {
        Campo("DESCRICAO_ALMOXARIFADO").Clear();
        return;
    }
    if (Campo("CODIGO_MATERIAL").IsNull()) {
        ui::MessageDlg(kInformeProduto, ui::MsgDlgType::Warning, ui::mbOK);
        if (DBEdit9->CanFocus()) DBEdit9->SetFocus();
        db::Abort();
    }
    // The conditions match those of the search list: the warehouse belongs to the invoice's
    // company and has a stock record of the material. A typed code is thus accepted just when the
    // list would offer it, and the two queries must be changed together.
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 4489*/ A.DESCRICAO FROM ORBEX_MAT.V_ALMOXARIFADO A"),
             QStringLiteral(" WHERE A.CODIGO_ALMOXARIFADO = :CODIGO_ALMOXARIFADO AND A.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
             QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_MAT.ESTOQUE E WHERE E.CODIGO_ALMOXARIFADO = A.CODIGO_ALMOXARIFADO"),
             QStringLiteral("                  AND E.CODIGO_MATERIAL = :CODIGO_MATERIAL)")};
    q.ParamByName(QStringLiteral("CODIGO_ALMOXARIFADO")).SetValue(Campo("CODIGO_ALMOXARIFADO").Value());
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsFloat(CodigoEmpresa());
    q.ParamByName(QStringLiteral("CODIGO_MATERIAL")).SetValue(Campo("CODIGO_MATERIAL").Value());
    q.Open();
    if (!q.IsEmpty()) {
        Campo("DESCRICAO_ALMOXARIFADO").SetValue(q.FieldByName(QStringLiteral("DESCRICAO")).Value());
        return;
    }
    ui::MessageBox(QStringLiteral("Almoxarifado não localizado ou inativo!\nVerifique se o código foi digitado corretamente."),
                   QStringLiteral(" Atenção "), ui::MB_ICONWARNING);
    // An unknown code is wiped along with its description and the focus returns to the edit. There
    // is no Abort here, so a caller such as b_almoxarifadoClick carries on normally.
    if (edtAlmoxarifado->CanFocus()) edtAlmoxarifado->SetFocus();
    Campo("DESCRICAO_ALMOXARIFADO").Clear();
    Campo("CODIGO_ALMOXARIFADO").Clear();
}

// The referenced electronic invoice ------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe_Item::CopiaImpostosNotaReferenciada(const QVariant& CodigoProduto) {
    db::Query& r = Q_ImpostosNotaComplemento;
    if (!r.Active() || r.IsEmpty()) return;
    // A product that is not on the referenced invoice takes the taxes of its first item. If that
    // invoice holds A and B and the user types C, the values copied are those of A.
    if (!r.Locate(QStringLiteral("CODIGO_PRODUTO"), CodigoProduto.toString())) r.First();
    // Just a new item receives the copy, so changing the product of a stored one keeps the taxes
    // it was saved with. The referenced query has been positioned by then in either case.
    if (Item().State() != db::DataSetState::Insert) return;
    auto ref = [&r](const char* c) -> db::Field& { return r.FieldByName(QString::fromLatin1(c)); };
    // Codes are filled with zeros on the left up to three characters: 0 becomes 000, 41 becomes
    // 041, and 041 stays as it is. A null gives an empty text and not 000, which would be a
    // valid-looking code.
    auto tres = [](const db::Field& f) { return f.IsNull() ? QString() : f.AsString().rightJustified(3, QLatin1Char('0')); };
    Campo("CODIGO_NATUREZA_OPERACAO").SetValue(ref("CFOP").Value());
    // The CFOP's exit runs before the taxes are copied, so whatever it may set in the fields below
    // is replaced by the referenced invoice's values.
    DBEditCFOPExit(DBEditCFOPComp);
    Campo("CODIGO_SITUACAO_TRIBUTARIA").SetValue(tres(ref("CST_ICMS")));
    Campo("ICMS").SetValue(ref("ALIQUOTA_ICMS").Value());
    Campo("REDUCAO_BASE_ICMS").SetValue(ref("ALIQUOTA_REDUCAO").Value());
    Campo("MODALIDADE_ICMS").SetValue(ref("MODALIDADE_ICMS").Value());
    Campo("ICMS_DIFERIDO").SetValue(ref("ICMS_DIFERIDO").Value());
    Campo("MODALIDADE_ICMS_ST").SetValue(ref("MODALIDADE_ICMS_ST").Value());
    Campo("ALIQUOTA_ICMS_ST").SetValue(ref("ALIQUOTA_ICMS_ST").Value());
    Campo("REDUCAO_BASE_ICMS_ST").SetValue(ref("ALIQUOTA_REDUCAO_ST").Value());
    Campo("SITUACAO_TRIBUTARIA_IPI").SetValue(tres(ref("CST_IPI")));
    Campo("IPI").SetValue(ref("ALIQUOTA_IPI").Value());
    // Here one 0 is put in front whatever the length, unlike the filling to three used for ICMS
    // and IPI: 1 becomes 01 and 50 becomes 050. A null again gives an empty text.
    auto pisCofins = [](const db::Field& f) { return f.IsNull() ? QString() : QStringLiteral("0") + f.AsString(); };
    Campo("SITUACAO_TRIBUTARIA_PIS").SetValue(pisCofins(ref("CST_PIS")));
    Campo("SITUACAO_TRIBUTARIA_COFINS").SetValue(pisCofins(ref("CST_COFINS")));
    Campo("ALIQUOTA_PERCENTUAL_PIS").SetValue(ref("ALIQUOTA_PIS").Value());
    Campo("ALIQUOTA_PERCENTUAL_COFINS").SetValue(ref("ALIQUOTA_COFINS").Value());
    // These fields have the same name in both tables, so one list serves for reading and writing;
    // a name added here must exist in both.
    for (const char* c : {"IVA_INCISO", "ALIQ_ICMS_INTERNA_UF_DESTINO", "PERCENTUAL_ICMS_INTER_PART", "ALIQ_INT_REDUCAO_DEST_DIFAL",
                          "ALIQUOTA_ICMS_INTER", "PERCENTUAL_COMBATE_POBREZA"})
        Campo(c).SetValue(ref(c).Value());
    // Values set from code fire no exit events, so the handlers of the visible tax page are called
    // by hand, after all the fields have been copied. The ordinary page has one handler for PIS
    // and COFINS, and the complementary page has two plus the Rubro. With just the ISS page
    // visible none of them runs.
    if (tsImpostos->TabVisible()) {
        DBEditCFOPExit(DBEditCFOP);
        DBEdit25Exit(DBEdit25);
        DBEditSituacaoIpiExit(DBEditSituacaoIpi);
        DBEditSituacaoPisExit(DBEditSituacaoPis);
    } else if (tsComplemento->TabVisible()) {
        DBEdit25Exit(DBEdit47);
        DBEditSituacaoIpiExit(DBEditSituacaoIpiComp);
        DBEditSituacaoPisCompExit(DBEditSituacaoPisComp);
        DBEditSituacaoCofinsCompExit(DBEditSituacaoCofinsComp);
        edtRubroExit(edtRubro);
    }
}
