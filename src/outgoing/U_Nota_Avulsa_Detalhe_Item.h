/*
 * Binds one invoice item to a form with two faces: a window with data-bound controls, and the
 * narrower EditorItemNota interface through which the items grid questions and steers it. Edits
 * travel from the controls into the item query; LeItem and Contexto gather the inputs of a
 * calculation, and EscreveItem and AplicaResultado carry values back to the fields. The enter and
 * exit handlers, the recalculations and the tax methods share the plain members declared here
 * instead of passing them along, so what one event leaves behind is input for the next. Controls
 * must exist before events are attached, and an item must be attached before its fields are read
 * or recalculated.
 */
#pragma once

// The item editor of a manual outgoing invoice ("Detalhes Serviços"): one product or
// service of the invoice editor's item query Q_Item_Servico, its prices, discount,
// warehouse, CFOP and taxes. It owns no dataset of the item: its controls stand on
// the item query through DS_Item, so the invoice editor's record rules run inside
// its saves. One instance lives as long as the invoice editor; its state (the
// discount mode, the entering and leaving values) carries from one item to the next.
//
// The arithmetic is the rules library's (NotaAvulsaCalculo): the editor reads the
// item's fields, calls it and writes back what comes out. The ICMS, CFOP, DIFAL and
// IVA side and the IPI, PIS/COFINS and ISS side live in U_Nota_Avulsa_Detalhe_Item_Impostos.cpp.

#include <memory>

#include <QString>
#include <QVariant>

#include "platform/data/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_DetailGrid2.h"
#include "src/outgoing/NotaAvulsaCalculo.h"
#include "src/outgoing/NotaAvulsaEditorItem.h"

// Incomplete types are enough here because the two page objects are held by pointer. The source
// files that construct or destroy the editor, or fill those pointers, need the full definitions.
class TNotaAvulsaDetalheItemExportacao;
class TNotaAvulsaDetalheItemPatrimonio;

// Inherits the form and the interface side by side, so a caller holding just an EditorItemNota
// gets the window part through Formulario() without a cast. A signature changed here must change
// in the matching base too, or override stops the build.
class TF_Nota_Avulsa_Detalhe_Item : public TF_DetailGrid2, public outgoing::EditorItemNota {
public:
    explicit TF_Nota_Avulsa_Detalhe_Item(QWidget* owner = nullptr);
    // Must be defined in a source file where both page classes are complete, since destroying a
    // unique_ptr to an incomplete type does not compile. Defaulting it here in the header would
    // break the other users of this header.
    ~TF_Nota_Avulsa_Detalhe_Item() override;

    // The export and fixed-asset pages, built on the invoice editor's item query and
    // the list's invoice once the invoice editor has created this editor.
    void CriaPaginas(db::Query& item, db::DataSet& nota);
    // Empty until CriaPaginas runs, so code reachable earlier has to test it. The pages work on
    // the query and dataset passed there by reference, which therefore have to outlive them. Being
    // declared above the queries and data sources below, both pages are destroyed after those
    // unless they are reset first, so a page destructor must not reach for them.
    std::unique_ptr<TNotaAvulsaDetalheItemExportacao> exportacao_;
    std::unique_ptr<TNotaAvulsaDetalheItemPatrimonio> patrimonio_;

    // What the invoice editor's items grid reads of this editor and does to it.
    TF_DetailGrid2& Formulario() override { return *this; }
    bool NaTela() const override;
    // The flag is an int and exactly 1 means yes: 0 gives false, and so would 2 or -1. The same
    // holds for the two flags below; code that writes them has to store 1, not just something
    // nonzero.
    bool LancarItemValorTotal() const override { return v_lancar_item_valor_total == 1; }
    bool NotaComplementar() const override { return v_nota_complementar == 1; }
    bool ControlePatrimonial() const override { return v_controle_patrimonial == 1; }
    QString OperacaoControlePatrimonial() const override { return operacao_controle_patrimonial; }
    QString MetodoPisCofins() const override { return metodo_pis_cofins; }
    bool AbaImpostosVisivel() const override;
    bool AbaIvaVisivel() const override;
    int QuantidadeBens() const override;
    // Just stores the figure. No recalculation starts here, so a caller that changes the total and
    // needs fresh item values must trigger that itself.
    void SetValorTotalProdutosNota(double valor) override { valorTotalProdutosNota = valor; }
    void Foca(outgoing::CampoItem campo) override;

    db::Query Q_ConfigOrbex;
    db::Query Q_Entidade;
    db::Query Q_ImpostosNotaComplemento;
    db::Query Q_ICMSST;
    // Q_ICMSST has to stay declared above this line: members are built in order and destroyed in
    // reverse, so the query exists before the source takes its address and is still there when the
    // source goes.
    db::DataSource DS_ICMSST{&Q_ICMSST};
    db::Query Q_parametros_pis_cofins;
    // Starts without a dataset, unlike DS_ICMSST. Until an item query is attached, controls bound
    // through it have no record to show or edit.
    db::DataSource DS_Item;  // the item query handed in by NovoRegistro / AlteraRegistro

    // Upper part.
    ui::TPanel* PanelItem = nullptr;
    ui::TDBRadioGroup* rgTipo = nullptr;
    ui::TLabel* LabelCodigo = nullptr;
    ui::TDBEdit* DBEdit9 = nullptr;
    ui::TSpeedButton* b_produto = nullptr;
    ui::TDBMemo* DBMemo1 = nullptr;
    ui::TDBEdit* DBEditUnidade = nullptr;
    ui::TDBEdit* DBEditDescricaoUnidade = nullptr;
    ui::TDBEdit* edtAlmoxarifado = nullptr;
    ui::TSpeedButton* b_almoxarifado = nullptr;
    ui::TDBEdit* DBEditDescricaoAlmoxarifado = nullptr;
    ui::TDBEdit* DBEdit2 = nullptr;   // QUANTIDADE
    ui::TDBEdit* DBEdit7 = nullptr;   // PESO
    ui::TDBEdit* DBEdit3 = nullptr;   // VALOR_UNITARIO
    // Percentage and amount describe the same discount, and converting back and forth loses cents:
    // 10.00 off 3000.00 is 0.33 percent at two decimals, which gives back 9.90. campoDesconto
    // therefore records which of the two is in force.
    ui::TDBEdit* txtPercentualDesconto = nullptr;
    ui::TDBEdit* txtValorDesconto = nullptr;
    ui::TDBEdit* DBEdit16 = nullptr;  // VALOR_TOTAL
    ui::TDBEdit* DBEditPauta = nullptr;
    ui::TDBEdit* DBEditDespesas = nullptr;

    ui::TPageControl* PageControl1 = nullptr;
    // Normal tax page "Impostos" and its sub-pages.
    ui::TTabSheet* tsImpostos = nullptr;
    ui::TDBEdit* DBEditCFOP = nullptr;
    ui::TSpeedButton* b_cfop = nullptr;
    ui::TDBEdit* DBEditDescricaoCFOP = nullptr;
    ui::TDBEdit* DBEditNCM = nullptr;
    ui::TPageControl* pcImpostos = nullptr;
    ui::TTabSheet* tsICMS = nullptr;
    ui::TDBEdit* DBEdit25 = nullptr;  // ICMS situation
    ui::TSpeedButton* b_situacao_icms = nullptr;
    ui::TDBEdit* DBEditDescricaoSituacao = nullptr;
    ui::TDBEdit* DBEditAliquotaIcms = nullptr;
    ui::TDBEdit* DBEditReducaoIcms = nullptr;
    ui::TDBEdit* DBEditIcmsDiferido = nullptr;
    ui::TDBEdit* DBEditBaseIcms = nullptr;
    ui::TDBEdit* DBEditValorIcms = nullptr;
    // The labels of the relief fields are members, as the edits are, so that caption and field can
    // be handled together; treating just one of them would leave a caption without a field or the
    // reverse.
    ui::TLabel* LabelAliquotaDesoneracao = nullptr;
    ui::TDBEdit* DBEditAliquotaDesoneracao = nullptr;
    ui::TLabel* LabelValorDesoneracao = nullptr;
    ui::TDBEdit* DBEditValorDesoneracao = nullptr;
    ui::TTabSheet* tsICMSST = nullptr;
    // Two parallel sets of base, rate, reduction and value: this group and the withheld set in
    // gbSemCredito. The complementary page has a counterpart for the first set but none for the
    // withheld one.
    ui::TGroupBox* gbComCredito = nullptr;
    ui::TDBRadioGroup* rgModalidadeST = nullptr;
    ui::TDBEdit* DBEditBaseST = nullptr;
    ui::TDBEdit* DBEditAliquotaST = nullptr;
    ui::TDBEdit* DBEditReducaoST = nullptr;
    ui::TDBEdit* DBEditValorST = nullptr;
    ui::TGroupBox* gbSemCredito = nullptr;
    ui::TDBEdit* DBEditBaseSTRetido = nullptr;
    ui::TDBEdit* DBEditAliquotaSTRetido = nullptr;
    ui::TDBEdit* DBEditReducaoSTRetido = nullptr;
    ui::TDBEdit* DBEditValorSTRetido = nullptr;
    ui::TDBLookupComboBox* DBLookupFormatoST = nullptr;
    ui::TTabSheet* tsIPI = nullptr;
    ui::TDBEdit* DBEditSituacaoIpi = nullptr;
    ui::TSpeedButton* b_situacao_ipi = nullptr;
    ui::TDBEdit* DBEditDescricaoIpi = nullptr;
    ui::TDBEdit* DBEditAliquotaIpi = nullptr;
    ui::TDBEdit* DBEditValorIpi = nullptr;
    ui::TTabSheet* tsPisCofins = nullptr;
    // One situation field serves both PIS and COFINS on this page, while rates, bases and values
    // are separate. The complementary page differs: there each tax has its own sub-page and its
    // own situation field.
    ui::TDBEdit* DBEditSituacaoPis = nullptr;
    ui::TSpeedButton* b_situacao_pis = nullptr;
    ui::TDBEdit* DBEditDescricaoPis = nullptr;
    ui::TDBEdit* DBEditAliquotaPis = nullptr;
    ui::TDBEdit* DBEditAliquotaCofins = nullptr;
    ui::TDBEdit* DBEditBasePis = nullptr;
    ui::TDBEdit* DBEditBaseCofins = nullptr;
    ui::TDBEdit* DBEditValorPis = nullptr;
    ui::TDBEdit* DBEditValorCofins = nullptr;
    ui::TTabSheet* tsOutros = nullptr;
    ui::TTabSheet* tsDifal = nullptr;
    ui::TDBEdit* DBEditBaseDifal = nullptr;
    ui::TButton* btnCalcularDifal = nullptr;

    // Complementary-invoice tax page and its sub-pages (the IVA sub-page among them).
    ui::TTabSheet* tsComplemento = nullptr;
    // Repeats the normal page's CFOP field as a separate control. A change to how a tax field
    // behaves or is shown usually has to be made for both the normal control and its Comp twin.
    ui::TDBEdit* DBEditCFOPComp = nullptr;
    ui::TSpeedButton* b_cfop_comp = nullptr;
    ui::TDBEdit* DBEditDescricaoCFOPComp = nullptr;
    ui::TPageControl* pcComplemento = nullptr;
    ui::TTabSheet* tsCompICMS = nullptr;
    ui::TDBEdit* DBEdit47 = nullptr;  // ICMS situation
    ui::TSpeedButton* b_situacao_icms_comp = nullptr;
    ui::TDBEdit* DBEditDescricaoSituacaoComp = nullptr;
    ui::TDBRadioGroup* rgModalidadeIcms = nullptr;
    ui::TDBEdit* DBEditBaseIcmsComp = nullptr;
    ui::TDBEdit* DBEditAliquotaIcmsComp = nullptr;
    ui::TDBEdit* DBEditReducaoIcmsComp = nullptr;
    ui::TDBEdit* DBEditValorIcmsComp = nullptr;
    ui::TLabel* LabelAliquotaDesoneracaoComp = nullptr;
    ui::TDBEdit* DBEditAliquotaDesoneracaoComp = nullptr;
    ui::TLabel* LabelValorDesoneracaoComp = nullptr;
    ui::TDBEdit* DBEditValorDesoneracaoComp = nullptr;
    ui::TTabSheet* tsCompICMSST = nullptr;
    ui::TDBRadioGroup* rgModalidadeSTComp = nullptr;
    ui::TDBEdit* DBEditBaseSTComp = nullptr;
    ui::TDBEdit* DBEditAliquotaSTComp = nullptr;
    ui::TDBEdit* DBEditValorSTComp = nullptr;
    ui::TDBEdit* DBEditReducaoSTComp = nullptr;
    ui::TTabSheet* tsCompIPI = nullptr;
    ui::TDBEdit* DBEditSituacaoIpiComp = nullptr;
    ui::TSpeedButton* b_situacao_ipi_comp = nullptr;
    ui::TDBEdit* DBEditDescricaoIpiComp = nullptr;
    // The complementary page has an IPI base field; the normal IPI page has just situation, rate
    // and value. Code shared by the two pages cannot assume a base control on both.
    ui::TDBEdit* DBEditBaseIpiComp = nullptr;
    ui::TDBEdit* DBEditAliquotaIpiComp = nullptr;
    ui::TDBEdit* DBEditValorIpiComp = nullptr;
    ui::TTabSheet* tsCompPIS = nullptr;
    ui::TDBEdit* DBEditSituacaoPisComp = nullptr;
    ui::TSpeedButton* b_situacao_pis_comp = nullptr;
    ui::TDBEdit* DBEditDescricaoPisComp = nullptr;
    ui::TDBEdit* DBEditBasePisComp = nullptr;
    ui::TDBEdit* DBEditAliquotaPisComp = nullptr;
    ui::TDBEdit* DBEditValorPisComp = nullptr;
    ui::TTabSheet* tsCompCOFINS = nullptr;
    ui::TDBEdit* DBEditSituacaoCofinsComp = nullptr;
    ui::TSpeedButton* b_situacao_cofins_comp = nullptr;
    ui::TDBEdit* DBEditDescricaoCofinsComp = nullptr;
    ui::TDBEdit* DBEditBaseCofinsComp = nullptr;
    ui::TDBEdit* DBEditAliquotaCofinsComp = nullptr;
    ui::TDBEdit* DBEditValorCofinsComp = nullptr;
    ui::TTabSheet* tsCompOutros = nullptr;
    ui::TTabSheet* tsIVA = nullptr;
    ui::TGroupBox* gbIVA = nullptr;
    ui::TDBEdit* edtRubro = nullptr;
    ui::TSpeedButton* b_rubro = nullptr;
    ui::TDBEdit* DBEditDescricaoRubro = nullptr;
    ui::TDBEdit* DBEditInciso = nullptr;
    ui::TDBEdit* DBEditBaseIva = nullptr;
    ui::TDBEdit* DBEditAliquotaIva = nullptr;
    ui::TDBEdit* DBEditValorIva = nullptr;
    ui::TTabSheet* tsCompDifal = nullptr;
    ui::TDBEdit* DBEditBaseDifalComp = nullptr;
    ui::TButton* btnCalcularDifalComp = nullptr;

    // Service invoices.
    ui::TTabSheet* tsISS = nullptr;
    ui::TGroupBox* gbISS = nullptr;
    ui::TDBEdit* DBEditBaseIss = nullptr;
    ui::TDBEdit* DBEditAliquotaIss = nullptr;
    ui::TDBEdit* DBEditValorIss = nullptr;

    // The export references and the fixed assets: page components of their own.
    ui::TTabSheet* tsExportacao = nullptr;
    ui::TTabSheet* tsPatrimonio = nullptr;

    // Editor state (kept from one item to the next).
    QString campoDesconto;  // "PERC", "VALOR" or empty
    int v_lancar_item_valor_total = 0;
    int v_nota_complementar = 0;
    int nota_servico_eletronica = 0;
    int v_controle_patrimonial = 0;
    QString operacao_controle_patrimonial;
    QString metodo_pis_cofins;
    double valorTotalProdutosNota = 0;
    // Each pair holds a field's value on entry and on leaving, which lets an exit handler tell a
    // real edit from merely tabbing through. An exit handler called without its enter handler
    // would compare against the value from an earlier visit, possibly of another item.
    double old_quantidade = 0, new_quantidade = 0;
    double old_peso = 0, new_peso = 0;
    double old_unitario = 0, new_unitario = 0;
    // Product and CFOP keep just the entering value; the current one can be read from the item
    // itself.
    QString old_produto;
    QString old_cfop;
    // Working figures kept between calls. Zero is both the starting value and a possible result,
    // so a 0 here does not show whether the figure has been loaded for the current item.
    double v_base_cheia = 0;
    double vicmsDiferidoGrupoICMS = 0;
    double V_aliquota_ICMS = 0;
    // The same four deductions exist twice, here for the company and further down for the ICMS
    // group, next to a flag for a group exception. PIS and COFINS have separate switches because
    // one may deduct where the other does not: taking 18.00 of ICMS off a 100.00 base leaves 82.00
    // for one and 100.00 for the other. Stale group values from the previous item would shift the
    // base, so they need reloading when the product changes.
    int v_empresa_deduz_icms_pis = 0;
    int v_empresa_deduz_icms_cofins = 0;
    int v_empresa_deduz_fecp_base_pis = 0;
    int v_empresa_deduz_fecp_base_cofins = 0;
    int v_grupo_icms_possui_excecao_base_pis_cofins = 0;
    int v_grupo_icms_deduz_icms_base_pis = 0;
    int v_grupo_icms_deduz_icms_base_cofins = 0;
    int v_grupo_icms_deduz_fecp_base_pis = 0;
    int v_grupo_icms_deduz_fecp_base_cofins = 0;

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action) override;
    void B_GravaClick(ui::TObject* Sender) override;
    void B_NovoClick(ui::TObject* Sender) override;

    // Recalculations and roundings (the invoice editor calls them too).
    void Valor_Total() override;
    void Valor_Unitario() override;
    // Static, like RedondaValores, so it depends on its argument alone and can be called without
    // an open editor. ArredondaMoeda is an instance method and may consult editor state.
    static double Truncar(double Valor);
    // Casas is unsigned, so a negative count of places does not arrive as such: -2 would turn into
    // 254. Pass zero or a positive number.
    static double RedondaValores(double Vr, unsigned char Casas);
    double ArredondaMoeda(double Valor) const;
    bool ValidaProdutoServico() override;

    // The upper part.
    void rgTipoClick(ui::TObject* Sender);
    void rgTipoExit(ui::TObject* Sender);
    // The enter and exit handlers work as a pair, the first noting what the second compares. Code
    // that calls an exit handler directly should make sure the entering value is current.
    void DBEdit9Enter(ui::TObject* Sender);
    void DBEdit9Exit(ui::TObject* Sender);
    void b_produtoClick(ui::TObject* Sender);
    void DBEditUnidadeExit(ui::TObject* Sender);
    void DBEdit2Enter(ui::TObject* Sender);
    void DBEdit2Exit(ui::TObject* Sender);
    void DBEdit7Enter(ui::TObject* Sender);
    void DBEdit7Exit(ui::TObject* Sender);
    void DBEdit3Enter(ui::TObject* Sender);
    void DBEdit3Exit(ui::TObject* Sender);
    void txtPercentualDescontoExit(ui::TObject* Sender);
    void txtValorDescontoExit(ui::TObject* Sender);
    void DBEdit16Exit(ui::TObject* Sender);
    void edtAlmoxarifadoExit(ui::TObject* Sender);
    void b_almoxarifadoClick(ui::TObject* Sender);
    void CopiaImpostosNotaReferenciada(const QVariant& CodigoProduto);

    // ICMS, CFOP, substitution, DIFAL and IVA.
    void ParametrosGrupoIcms();
    // Takes the invoice number as a QVariant, so a missing value can be passed as null instead of
    // a made-up 0. The code comes back as a double, which is exact for whole numbers up to
    // 9007199254740992.
    double NaturezaOperacaoGrupoIcms(bool RestringeProduto, const QVariant& SequencialNotaSaida);
    void DBEditCFOPEnter(ui::TObject* Sender);
    void DBEditCFOPExit(ui::TObject* Sender);
    void b_cfopClick(ui::TObject* Sender);
    void ConfiguraAbaDifal();
    void DBEdit25Exit(ui::TObject* Sender);
    void b_situacao_icmsClick(ui::TObject* Sender);
    void verifica_situacao(const QString& situacao_icms, const QString& situacao_ipi, const QString& situacao_pis,
                           const QString& situacao_cofins);
    void ConfiguraDesoneracao();
    void CalculaDesoneracao();
    QString FormaDifalGrupoIcms();
    void CalculaDifal();
    void btnCalcularDifalClick(ui::TObject* Sender);
    // Because the editor is reused, the layout has to be switched off as well as on; otherwise an
    // invoice without IVA would inherit the arrangement of the one before.
    void ConfiguraLayoutIva(bool Ativa);
    void edtRubroExit(ui::TObject* Sender);
    void DBEditReducaoIcmsCompExit(ui::TObject* Sender);
    void pcComplementoChange(ui::TObject* Sender);

    // IPI, PIS/COFINS and ISS.
    void DBEditSituacaoIpiExit(ui::TObject* Sender);
    void b_situacao_ipiClick(ui::TObject* Sender);
    void DBEditSituacaoPisExit(ui::TObject* Sender);
    void b_situacao_pisClick(ui::TObject* Sender);
    void DBEditSituacaoPisCompExit(ui::TObject* Sender);
    void DBEditSituacaoCofinsCompExit(ui::TObject* Sender);
    // Common body for the two exit handlers above, with the flag choosing the tax: true for
    // COFINS, false for PIS. A rule changed here affects both sub-pages.
    void PisCofinsCompExit(bool Cofins);
    void parametros_pis_cofins_metodo_b() override;
    void CarregaDeducoesPisCofins();
    void CalculaIss();
    void tsPisCofinsShow(ui::TObject* Sender);

    // The recalculation that matches v_lancar_item_valor_total.
    void Recalcula();
    bool EmEdicao() const;

private:
    void CriaParteSuperior();
    void CriaImpostos();
    void CriaComplemento();
    void CriaOutrasPaginas();
    // Belongs after the Cria methods above: attaching a handler to a control that is still null
    // would fail.
    void LigaEventos();
    // Const but returning a writable reference, as Campo and Nota do. A const method of this class
    // can therefore still change the item or the invoice through them; const protects just the
    // editor's own members.
    db::Query& Item() const;
    db::Field& Campo(const char* nome) const;
    db::Query& Nota() const;
    // Returns a copy. Changing it leaves the dataset untouched until EscreveItem is given the
    // changed item, so a calculation can be dropped halfway without a half-written record.
    outgoing::ItemNotaAvulsa LeItem() const;
    void EscreveItem(const outgoing::ItemNotaAvulsa& item);
    // Also a copy, taken at the time of the call. If a flag or a group parameter changes
    // afterwards, build a new context before calculating again.
    outgoing::ContextoItemNota Contexto() const;
    void AplicaResultado(const outgoing::ResultadoItem& r);
    void LigaCodigo();
    bool LayoutIva() const;
    void LimpaPisCofins();
    QVariant Regiao(const QString& uf) const;
    double CodigoEmpresa() const;

    QString grupoIcmsProduto;  // the product's ICMS group code, for the group-row message
};

// Declares the shared pointer without creating an editor; one source file has to define it. Code
// using it depends on the editor already existing and must not keep using it after the editor is
// destroyed.
extern TF_Nota_Avulsa_Detalhe_Item* F_Nota_Avulsa_Detalhe_Item;
