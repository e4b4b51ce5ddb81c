/*
 * Builds the purchase-order form in code: tool bar and header on top, and below them a page
 * control running from the negotiation to the ICMS guide. The constructor calls four builders in a
 * fixed order, because later ones hang controls on panels and pages made by earlier ones. They
 * share ordem_, the data source behind the order's own fields, and the member pointers to the
 * controls. The grids get no source or columns here and the buttons no click handler; the code
 * covers layout, captions and field binding.
 */
#include "src/purchase/C_OrdemCompraDetalhe.h"

#include "src/forms/BaseForms.h"

#include <tuple>
#include <utility>

#include "platform/ui/Forms.h"

namespace {

// Makes the small "..." lookup button that stands beside a code field. The size is fixed, so
// callers give only the corner, normally 2 pixels right of the field and 1 above it: DBEdit1 spans
// 8 to 64 at top 60, so its button sits at 66, 59 and ends at 89, leaving 3 pixels before the name
// field at 92. Widening a code field means moving its button and the name field too.
ui::TSpeedButton* botaoPesquisa(QWidget* pai, const QString& nome, const QString& dica, int left, int top) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(left, top, 23, 22);
    botao->SetCaption(QStringLiteral("..."));
    botao->SetHint(dica);
    botao->SetFlat(true);
    return botao;
}

// Makes one button of the vertical strip at the left of a grid. Left 2 and width 26 fit the
// 30-pixel panels that hold the strips. Callers step the top by 26, so 24-pixel buttons at 4, 30
// and 56 keep a gap of 2 between them.
ui::TSpeedButton* botaoGrade(QWidget* pai, const QString& nome, const QString& caption, const QString& dica, int top) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(2, top, 26, 24);
    botao->SetCaption(caption);
    botao->SetHint(dica);
    botao->SetFlat(true);
    return botao;
}

}  // namespace

// ordem is kept as a plain pointer and is not created or deleted here, so it has to stay valid for
// as long as controls bound to it are in use. It is stored in the initialiser list because the
// builders called from the body already pass ordem_ to the controls.
TCF_OrdemCompraDetalhe::TCF_OrdemCompraDetalhe(QWidget* owner, const QString& name, db::DataSource* ordem)
    : TF_DetailGrid5(owner, name), ordem_(ordem) {
    SetCaption(QStringLiteral("Detalhe das Ordens de Compra de Matéria Prima"));
    // The fixed positions used by the builders are laid out for this 1000-pixel width. The window
    // opens maximised, so the aligned panels and grids stretch with it, while controls placed by
    // coordinates stay where they are.
    SetClientSize(1000, 690);
    SetWindowState(ui::wsMaximized);

    // The order matters. CriaAbas adds its pages to PageControl2, which CriaNegociacao creates,
    // and it activates TabSheet2 from there. CriaMonitoramento comes last because it needs
    // PanelCabecalho from the first builder, tbPropriedadeRecebimento from the second and
    // tabMonitoramento from the third. Moving a call earlier would use a member pointer that has
    // not been set yet.
    CriaCabecalho();
    CriaNegociacao();
    CriaAbas();
    CriaMonitoramento();
}

// Lays the header out in rows 42 pixels apart: labels at 4, 46, 88 and 130, with their fields 14
// lower at 18, 60, 102 and 144. The route line follows at 172, and the last strip, from 212 down,
// is left empty for CriaMonitoramento. It also creates ToolBar2, which must exist before the
// signature-card button near the end.
void TCF_OrdemCompraDetalhe::CriaCabecalho() {
    // Creates a text field bound to the order. campo has to match the dataset's field name
    // exactly, accents and spaces included, since the names mix forms such as "Código Assessor"
    // and "NUMERO_CAR". With somenteLeitura the field is greyed and also leaves the tab order, so
    // the Tab key moves between the fields that can be filled in.
    auto edit = [this](QWidget* pai, const QString& nome, const QString& campo, int left, int top, int width,
                       bool somenteLeitura) {
        auto* e = new ui::TDBEdit(pai, nome);
        e->SetBounds(left, top, width, 21);
        e->SetDataSource(ordem_);
        e->SetDataField(campo);
        if (somenteLeitura) {
            e->SetReadOnly(true);
            e->SetColor(ui::clBtnFace);
            e->SetTabStop(false);
        }
        return e;
    };
    // The date counterpart of edit, with the same read-only treatment and a fixed width of 96. In
    // this header DATA_VALIDADE is the one date passed as editable; opening, closing and approval
    // dates are display only.
    auto data = [this](QWidget* pai, const QString& nome, const QString& campo, int left, int top, bool somenteLeitura) {
        auto* e = new ui::TDBDateEdit(pai, nome);
        e->SetBounds(left, top, 96, 21);
        e->SetDataSource(ordem_);
        e->SetDataField(campo);
        if (somenteLeitura) {
            e->SetReadOnly(true);
            e->SetColor(ui::clBtnFace);
            e->SetTabStop(false);
        }
        return e;
    };

    // Order tool bar, under the framework's.
    auto* barraOrdem = new ui::TPanel(this, QStringLiteral("PanelToolBar2"));
    // Tops are chained: this bar starts at 37 and is 34 high, so the header panel below starts at
    // 71. Both are aligned to the top, and the starting positions keep them in this order. A
    // change of height here should be carried over to the header's top.
    barraOrdem->SetBounds(0, 37, 1000, 34);
    barraOrdem->SetAlign(ui::alTop);
    barraOrdem->SetBevelOuter(ui::bvNone);
    barraOrdem->SetCaption({});
    ToolBar2 = new ui::TToolBar(barraOrdem, QStringLiteral("ToolBar2"));
    ToolBar2->SetBounds(4, 2, 420, 30);
    ToolBar2->SetButtonHeight(28);
    ToolBar2->SetButtonWidth(96);
    // Creates one action button of the order bar. Each starts disabled, so it does nothing until
    // other code enables it according to the state of the order. Buttons are 96 wide and placed
    // 100 apart, which gives the lefts 0, 100, 200 and 300.
    auto acao = [this](const QString& nome, const QString& caption, const QString& dica, int left) {
        auto* botao = new ui::TSpeedButton(ToolBar2, nome);
        botao->SetBounds(left, 0, 96, 28);
        botao->SetCaption(caption);
        botao->SetHint(dica);
        botao->SetFlat(true);
        botao->SetFontStyle(ui::fsBold);
        botao->SetFontColor(ui::clNavy);
        botao->SetEnabled(false);
        return botao;
    };
    SpeedButton25 = acao(QStringLiteral("SpeedButton25"), QStringLiteral("&Fechar"), QStringLiteral("Fecha Ordem Compra"), 0);
    SpeedButton28 = acao(QStringLiteral("SpeedButton28"), QStringLiteral("&Cancelar"), QStringLiteral("Cancela Aprovação"), 100);
    SpeedButton38 = acao(QStringLiteral("SpeedButton38"), QStringLiteral("A&provar"), QStringLiteral("Aprova Ordem Compra"), 200);
    btnModificar = acao(QStringLiteral("btnModificar"), QStringLiteral("&Modificar"),
                        QStringLiteral("Modificar Ordem de Compra aprovada ou recebida"), 300);

    PanelCabecalho = new ui::TPanel(this, QStringLiteral("PanelCabecalho"));
    // The last line holds the farm's monitoring number where the plant uses the service.
    PanelCabecalho->SetBounds(0, 71, 1000, 246);
    PanelCabecalho->SetAlign(ui::alTop);
    PanelCabecalho->SetCaption({});
    // From here on coordinates are relative to the header panel, not to the form, so top 18 in
    // this function is 89 on the form while the panel stands at 71.
    QWidget* p = PanelCabecalho;

    // The order and its approval.
    Label1 = forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Número"), 8, 4);
    DBEdtNumero = edit(p, QStringLiteral("DBEdtNumero"), QStringLiteral("Número Ordem Compra"), 8, 18, 80, true);
    Label2 = forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Abertura"), 94, 4);
    DBEdtAbertura = data(p, QStringLiteral("DBEdtAbertura"), QStringLiteral("Data"), 94, 18, true);
    Label3 = forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("Fechamento"), 196, 4);
    DBEdtFechamento = data(p, QStringLiteral("DBEdtFechamento"), QStringLiteral("DATA_FECHAMENTO"), 196, 18, true);
    Label4 = forms::CriaRotulo(p, QStringLiteral("Label4"), QStringLiteral("Situação"), 298, 4);
    DBEdtSituacao = edit(p, QStringLiteral("DBEdtSituacao"), QStringLiteral("Descrição Situação"), 298, 18, 96, true);
    Label5 = forms::CriaRotulo(p, QStringLiteral("Label5"), QStringLiteral("Comprador"), 400, 4);
    // Two buyer names appear in this header and they come from different fields: this one shows
    // "Comprador", while the one in Panel5 shows "Comprador Ordem Compra" next to the editable
    // employee code. They are not interchangeable.
    DBEdtComprador = edit(p, QStringLiteral("DBEdtComprador"), QStringLiteral("Comprador"), 400, 18, 96, true);
    Label6 = forms::CriaRotulo(p, QStringLiteral("Label6"), QStringLiteral("Aprovação"), 502, 4);
    DBEdtDataAprovacao = data(p, QStringLiteral("DBEdtDataAprovacao"), QStringLiteral("DATA_APROVACAO"), 502, 18, true);
    lblValidade = forms::CriaRotulo(p, QStringLiteral("lblValidade"), QStringLiteral("Validade"), 604, 4);
    DBEdtValidade = data(p, QStringLiteral("DBEdtValidade"), QStringLiteral("DATA_VALIDADE"), 604, 18, false);

    // Who sold, through whom, from where.
    Label9 = forms::CriaRotulo(p, QStringLiteral("Label9"), QStringLiteral("Assessor"), 8, 46);
    // The pattern for the parties to the purchase: an editable code, a lookup button, then the
    // name read-only from its own field of the same source. The user changes the code and never
    // the name, so the name can be right only when the dataset refreshes it after a new code.
    DBEdit1 = edit(p, QStringLiteral("DBEdit1"), QStringLiteral("Código Assessor"), 8, 60, 56, false);
    SpeedButton12 = botaoPesquisa(p, QStringLiteral("SpeedButton12"), QStringLiteral("Pesquisa Assessores"), 66, 59);
    DBEdtAssessor = edit(p, QStringLiteral("DBEdtAssessor"), QStringLiteral("Assessor Pecuário"), 92, 60, 170, true);
    Label10 = forms::CriaRotulo(p, QStringLiteral("Label10"), QStringLiteral("Pecuarista"), 268, 46);
    DBEdit2 = edit(p, QStringLiteral("DBEdit2"), QStringLiteral("Código Pecuarista"), 268, 60, 56, false);
    SpeedButton9 = botaoPesquisa(p, QStringLiteral("SpeedButton9"), QStringLiteral("Pesquisa Pecuaristas"), 326, 59);
    DBEdtPecuarista = edit(p, QStringLiteral("DBEdtPecuarista"), QStringLiteral("Pecuarista"), 352, 60, 170, true);
    Label11 = forms::CriaRotulo(p, QStringLiteral("Label11"), QStringLiteral("Propriedade Rural"), 528, 46);
    DBEdit3 = edit(p, QStringLiteral("DBEdit3"), QStringLiteral("ID_PROPRIEDADE_RURAL"), 528, 60, 56, false);
    SpeedButton10 = botaoPesquisa(p, QStringLiteral("SpeedButton10"), QStringLiteral("Pesquisa Propriedades Rurais"), 586, 59);
    DBTextPropriedade = new ui::TDBText(p, QStringLiteral("DBTextPropriedade"));
    DBTextPropriedade->SetBounds(612, 63, 180, 16);
    // The text grows with the farm's name instead of being cut at 180 pixels. Nothing else stands
    // to its right on this row, so a long name has room up to the edge of the panel.
    DBTextPropriedade->SetAutoSize(true);
    DBTextPropriedade->SetDataSource(ordem_);
    DBTextPropriedade->SetDataField(QStringLiteral("Propriedade Rural"));

    // The farm's place.
    Label12 = forms::CriaRotulo(p, QStringLiteral("Label12"), QStringLiteral("Cidade"), 8, 88);
    // This whole row is read-only: place, distances, CAR number and coordinates are displayed from
    // the order's dataset and cannot be corrected on this form.
    DBEdtCidade = edit(p, QStringLiteral("DBEdtCidade"), QStringLiteral("Cidade"), 8, 102, 130, true);
    Label13 = forms::CriaRotulo(p, QStringLiteral("Label13"), QStringLiteral("UF"), 144, 88);
    DBEdtUF = edit(p, QStringLiteral("DBEdtUF"), QStringLiteral("UF"), 144, 102, 30, true);
    Label14 = forms::CriaRotulo(p, QStringLiteral("Label14"), QStringLiteral("KM Asfalto"), 180, 88);
    DBEdtKmAsfalto = edit(p, QStringLiteral("DBEdtKmAsfalto"), QStringLiteral("Distância Asfalto"), 180, 102, 64, true);
    Label15 = forms::CriaRotulo(p, QStringLiteral("Label15"), QStringLiteral("KM Terra"), 250, 88);
    DBEdtKmTerra = edit(p, QStringLiteral("DBEdtKmTerra"), QStringLiteral("Distância Terra"), 250, 102, 64, true);
    Label16 = forms::CriaRotulo(p, QStringLiteral("Label16"), QStringLiteral("KM Total"), 320, 88);
    DBEdtKmTotal = edit(p, QStringLiteral("DBEdtKmTotal"), QStringLiteral("Distância Total"), 320, 102, 64, true);
    lblCar = forms::CriaRotulo(p, QStringLiteral("lblCar"), QStringLiteral("CAR"), 390, 88);
    DBEdtCar = edit(p, QStringLiteral("DBEdtCar"), QStringLiteral("NUMERO_CAR"), 390, 102, 220, true);
    Label17 = forms::CriaRotulo(p, QStringLiteral("Label17"), QStringLiteral("Latitude"), 616, 88);
    DBEdtLatitude = edit(p, QStringLiteral("DBEdtLatitude"), QStringLiteral("LATITUDE"), 616, 102, 84, true);
    Label18 = forms::CriaRotulo(p, QStringLiteral("Label18"), QStringLiteral("Longitude"), 706, 88);
    DBEdtLongitude = edit(p, QStringLiteral("DBEdtLongitude"), QStringLiteral("LONGITUDE"), 706, 102, 84, true);

    // Who closed and approved, who slaughters, who bought.
    Label7 = forms::CriaRotulo(p, QStringLiteral("Label7"), QStringLiteral("Usuário Fechamento"), 8, 130);
    DBEdtUsuarioFechamento =
        edit(p, QStringLiteral("DBEdtUsuarioFechamento"), QStringLiteral("USUARIO_FECHAMENTO"), 8, 144, 110, true);
    Label8 = forms::CriaRotulo(p, QStringLiteral("Label8"), QStringLiteral("Usuário Aprovação"), 124, 130);
    DBEdtUsuarioAprovacao =
        edit(p, QStringLiteral("DBEdtUsuarioAprovacao"), QStringLiteral("USUARIO_APROVACAO"), 124, 144, 110, true);
    // A panel of its own holds the label, code, button and name, so the whole group can be shown,
    // hidden or disabled through one control. Positions inside it are relative to the panel: the
    // code at 4, 16 lands at 240, 144 in the header, level with the user fields to its left. The
    // panel ends at 526, just short of Panel5 at 528.
    PNL_ResponsavelAbate = new ui::TPanel(p, QStringLiteral("PNL_ResponsavelAbate"));
    PNL_ResponsavelAbate->SetBounds(236, 128, 290, 40);
    PNL_ResponsavelAbate->SetBevelOuter(ui::bvNone);
    PNL_ResponsavelAbate->SetCaption({});
    Label20 = forms::CriaRotulo(PNL_ResponsavelAbate, QStringLiteral("Label20"), QStringLiteral("Responsável Abate"), 4, 2);
    DBEDT_ResponsavelAbate =
        edit(PNL_ResponsavelAbate, QStringLiteral("DBEDT_ResponsavelAbate"), QStringLiteral("CODIGO_RESPONSAVEL_ABATE"), 4, 16, 56, false);
    BTN_ResponsavelAbate = botaoPesquisa(PNL_ResponsavelAbate, QStringLiteral("BTN_ResponsavelAbate"),
                                         QStringLiteral("Pesquisa Responsável pelo Abate"), 62, 15);
    DBEdtNomeResponsavelAbate = edit(PNL_ResponsavelAbate, QStringLiteral("DBEdtNomeResponsavelAbate"),
                                     QStringLiteral("RESPONSAVEL_ABATE"), 88, 16, 196, true);
    Panel5 = new ui::TPanel(p, QStringLiteral("Panel5"));
    Panel5->SetBounds(528, 128, 264, 40);
    Panel5->SetBevelOuter(ui::bvNone);
    Panel5->SetCaption({});
    Label21 = forms::CriaRotulo(Panel5, QStringLiteral("Label21"), QStringLiteral("Comprador"), 4, 2);
    DBEdit7 = edit(Panel5, QStringLiteral("DBEdit7"), QStringLiteral("Código Funcionário"), 4, 16, 50, false);
    SpeedButton14 = botaoPesquisa(Panel5, QStringLiteral("SpeedButton14"), QStringLiteral("Pesquisa Acessores"), 56, 15);
    DBEdtCompradorOrdemCompra =
        edit(Panel5, QStringLiteral("DBEdtCompradorOrdemCompra"), QStringLiteral("Comprador Ordem Compra"), 82, 16, 178, true);

    // Signature-card notice, created hidden. It takes 560 to 790 across and 170 to 212 down, which
    // is why the route memo stops at 554 and the monitoring strip starts at 212. Enlarging it in
    // either direction would cover one of them.
    pnlCartaoAssinatura = new ui::TPanel(p, QStringLiteral("pnlCartaoAssinatura"));
    pnlCartaoAssinatura->SetBounds(560, 170, 230, 42);
    pnlCartaoAssinatura->SetCaption({});
    pnlCartaoAssinatura->SetColor(ui::RGBToColor(0, 185, 0));
    pnlCartaoAssinatura->SetVisible(false);
    lblCartaoAssinatura = new ui::TLabel(pnlCartaoAssinatura, QStringLiteral("lblCartaoAssinatura"));
    // Automatic sizing is turned off so that the long caption wraps inside 218 pixels. A label
    // that sized itself to one line would run past the 230-pixel panel.
    lblCartaoAssinatura->SetAutoSize(false);
    lblCartaoAssinatura->SetBounds(6, 4, 218, 34);
    lblCartaoAssinatura->SetWordWrap(true);
    lblCartaoAssinatura->SetFontStyle(ui::fsBold);
    lblCartaoAssinatura->SetFontColor(ui::clWhite);
    lblCartaoAssinatura->SetCaption(QStringLiteral("Cartão de Assinatura não anexado ao Cadastro de Pecuarista"));
    // The button belongs to the order tool bar although it is created here with the notice it
    // relates to. It starts at 400, after btnModificar ends at 396. Like the notice it begins
    // hidden, so code that reveals one has to decide about the other as well.
    bVisualizarCartaoAssinatura = new ui::TSpeedButton(ToolBar2, QStringLiteral("bVisualizarCartaoAssinatura"));
    bVisualizarCartaoAssinatura->SetBounds(400, 0, 120, 28);
    bVisualizarCartaoAssinatura->SetCaption(QStringLiteral("&Cartão Assinatura"));
    bVisualizarCartaoAssinatura->SetHint(QStringLiteral("Visualizar o Cartão de Assinatura do Pecuarista"));
    bVisualizarCartaoAssinatura->SetFlat(true);
    bVisualizarCartaoAssinatura->SetVisible(false);

    // How a truck reaches the farm.
    Label19 = forms::CriaRotulo(p, QStringLiteral("Label19"), QStringLiteral("Roteiro"), 8, 174);
    cxDBRoteiro = new ui::TDBMemo(p, QStringLiteral("cxDBRoteiro"));
    // Narrower than the header: the signature-card panel shares its line.
    cxDBRoteiro->SetBounds(60, 172, 494, 38);
    cxDBRoteiro->SetReadOnly(true);
    // Only the field name is given here. Unlike the other bound controls of the header, the memo
    // is not attached to ordem_, so ROTEIRO is read from whatever source is assigned to it later.
    cxDBRoteiro->SetDataField(QStringLiteral("ROTEIRO"));
}

// Builds the first page of the lower area. Terms of the deal are at the top in PageControl1,
// transport at the bottom, payment terms at the right, and the items with their discount table in
// the space that is left. With the design sizes, the top takes 0 to 150 and transport 420 to 482,
// which leaves 270 pixels of height for payment and items.
void TCF_OrdemCompraDetalhe::CriaNegociacao() {
    // Client alignment gives the page control everything below the tool bars and header. CriaAbas
    // adds the remaining pages to this same control, so this page is created first and stands
    // first among the tabs.
    PageControl2 = new ui::TPageControl(this, QStringLiteral("PageControl2"));
    PageControl2->SetAlign(ui::alClient);
    TabSheet2 = new ui::TTabSheet(PageControl2, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("Negociação"));

    PageControl1 = new ui::TPageControl(TabSheet2, QStringLiteral("PageControl1"));
    PageControl1->SetBounds(0, 0, 1000, 150);
    PageControl1->SetAlign(ui::alTop);
    TabGeral = new ui::TTabSheet(PageControl1, QStringLiteral("TabGeral"));
    TabGeral->SetCaption(QStringLiteral("Geral"));
    TabPesoVivo = new ui::TTabSheet(PageControl1, QStringLiteral("TabPesoVivo"));
    TabPesoVivo->SetCaption(QStringLiteral("Peso Vivo"));
    tbPropriedadeRecebimento = new ui::TTabSheet(PageControl1, QStringLiteral("tbPropriedadeRecebimento"));
    tbPropriedadeRecebimento->SetCaption(QStringLiteral("Propriedade Recebimento"));
    // Shown when the cattle are received on another farm.
    tbPropriedadeRecebimento->SetTabVisible(false);
    {
        // Bare block that keeps r and the two small helpers out of the rest of the function.
        // Controls placed on this page stay out of sight while its tab is hidden, and
        // CriaMonitoramento later adds more of them from left 480, to the right of the texts,
        // which end at 462.
        QWidget* r = tbPropriedadeRecebimento;
        auto editReceb = [this, r](const QString& nome, const QString& campo, int top) {
            auto* e = new ui::TDBEdit(r, nome);
            e->SetBounds(8, top, 64, 21);
            e->SetDataSource(ordem_);
            e->SetDataField(campo);
            return e;
        };
        // Shows the name for the code on the same line. The caller passes the top of the edit, and
        // 3 pixels are added so that the 16-pixel text sits centred against the 21-pixel box: top
        // 20 gives 23, top 62 gives 65.
        auto textoReceb = [this, r](const QString& nome, const QString& campo, int top) {
            auto* t = new ui::TDBText(r, nome);
            t->SetBounds(102, top + 3, 360, 16);
            t->SetDataSource(ordem_);
            t->SetDataField(campo);
            return t;
        };
        lblPecuaristaReceb = forms::CriaRotulo(r, QStringLiteral("lblPecuaristaReceb"), QStringLiteral("Pecuarista"), 8, 6);
        edtPecuaristaReceb = editReceb(QStringLiteral("edtPecuaristaReceb"), QStringLiteral("CODIGO_ENTIDADE_RECEB"), 20);
        // The receiving farm has its own owner and property fields, ending in RECEB, apart from
        // the seller's in the header. Changing one pair does not touch the other.
        btnPecuaristaReceb = botaoPesquisa(r, QStringLiteral("btnPecuaristaReceb"), QStringLiteral("Pesquisa Proprietários"), 74, 19);
        txtPecuaristaReceb = textoReceb(QStringLiteral("txtPecuaristaReceb"), QStringLiteral("NOME_ENTIDADE_RECEB"), 20);
        lblPropriedadeReceb = forms::CriaRotulo(r, QStringLiteral("lblPropriedadeReceb"), QStringLiteral("Propriedade Rural"), 8, 48);
        edtPropriedadeReceb = editReceb(QStringLiteral("edtPropriedadeReceb"), QStringLiteral("ID_PROPRIEDADE_RURAL_RECEB"), 62);
        btnPropriedadeReceb =
            botaoPesquisa(r, QStringLiteral("btnPropriedadeReceb"), QStringLiteral("Pesquisa Propriedades Rurais"), 74, 61);
        txtPropriedadeSec = textoReceb(QStringLiteral("txtPropriedadeSec"), QStringLiteral("DESC_PROPRIEDADE_RECEBIMENTO"), 62);
    }
    // A second page with the caption "Peso Vivo"; the component name is what tells it from
    // TabPesoVivo. This function puts no controls on either, so code that fills or shows one of
    // them must pick it by member, not by caption.
    TabPesoVivoLote = new ui::TTabSheet(PageControl1, QStringLiteral("TabPesoVivoLote"));
    TabPesoVivoLote->SetCaption(QStringLiteral("Peso Vivo"));

    QWidget* g = TabGeral;
    // Check box bound to a field that stores "1" or "0". Both values are set explicitly because
    // they are what gets written to the order; a field using another pair of values, such as
    // letters, could not go through this helper unchanged.
    auto caixa = [this, g](const QString& nome, const QString& caption, const QString& campo, int left, int top, int width) {
        auto* c = new ui::TDBCheckBox(g, nome);
        c->SetBounds(left, top, width, 17);
        c->SetCaption(caption);
        c->SetDataSource(ordem_);
        c->SetDataField(campo);
        c->ValueChecked = QStringLiteral("1");
        c->ValueUnchecked = QStringLiteral("0");
        return c;
    };
    auto data = [this, g](const QString& nome, const QString& campo, int left, int top) {
        auto* e = new ui::TDBDateEdit(g, nome);
        e->SetBounds(left, top, 96, 21);
        e->SetDataSource(ordem_);
        e->SetDataField(campo);
        return e;
    };
    // Same idea as the helper in CriaCabecalho, but the parent is fixed to the General page. That
    // is why the transport fields further down, which live in a group box, are set up by hand
    // instead of through it.
    auto edit = [this, g](const QString& nome, const QString& campo, int left, int top, int width, bool somenteLeitura) {
        auto* e = new ui::TDBEdit(g, nome);
        e->SetBounds(left, top, width, 21);
        e->SetDataSource(ordem_);
        e->SetDataField(campo);
        if (somenteLeitura) {
            e->SetReadOnly(true);
            e->SetColor(ui::clBtnFace);
            e->SetTabStop(false);
        }
        return e;
    };
    Label22 = forms::CriaRotulo(g, QStringLiteral("Label22"), QStringLiteral("Data Embarque"), 8, 6);
    AdrockDBDateTimeEdit1 = data(QStringLiteral("AdrockDBDateTimeEdit1"), QStringLiteral("Data Embarque"), 8, 20);
    Label23 = forms::CriaRotulo(g, QStringLiteral("Label23"), QStringLiteral("Data Abate"), 112, 6);
    AdrockDBDateTimeEdit2 = data(QStringLiteral("AdrockDBDateTimeEdit2"), QStringLiteral("Data Abate"), 112, 20);
    Label24 = forms::CriaRotulo(g, QStringLiteral("Label24"), QStringLiteral("Moeda"), 216, 6);
    // Currency and origin follow the header's pattern of code, lookup button and read-only
    // description. The origin's editable code is the SIGLA field, and its description comes from
    // DESCRICAO_DESTINO_ABATE.
    DBEdit4 = edit(QStringLiteral("DBEdit4"), QStringLiteral("Código Moeda"), 216, 20, 40, false);
    b_moeda = botaoPesquisa(g, QStringLiteral("b_moeda"), QStringLiteral("Pesquisa Moedas"), 258, 19);
    DBEdtDescricaoMoeda = edit(QStringLiteral("DBEdtDescricaoMoeda"), QStringLiteral("Descrição Moeda"), 284, 20, 140, true);
    Label25 = forms::CriaRotulo(g, QStringLiteral("Label25"), QStringLiteral("Procedência"), 432, 6);
    DBEdt_Procedencia = edit(QStringLiteral("DBEdt_Procedencia"), QStringLiteral("SIGLA"), 432, 20, 40, false);
    b_destino_abate = botaoPesquisa(g, QStringLiteral("b_destino_abate"), QStringLiteral("Pesquisa Destinos de Abate"), 474, 19);
    DBEdtDescricaoDestino =
        edit(QStringLiteral("DBEdtDescricaoDestino"), QStringLiteral("DESCRICAO_DESTINO_ABATE"), 500, 20, 160, true);

    DBCheckBox2 = caixa(QStringLiteral("DBCheckBox2"), QStringLiteral("Pesar no Balanção"), QStringLiteral("Pesar Balança"), 8, 50, 140);
    // Caption and field name differ here: the box reads "Desconto Livre" but stores its 1 or 0 in
    // the field "Funrural". Go by the field when tracing the value.
    DBCheckBox4 = caixa(QStringLiteral("DBCheckBox4"), QStringLiteral("Desconto Livre"), QStringLiteral("Funrural"), 170, 50, 120);
    DBCheckBox1 = caixa(QStringLiteral("DBCheckBox1"), QStringLiteral("Compra/Transferência"), QStringLiteral("COMPRA_TRANSFERENCIA"), 8, 70, 150);
    DBCheckBox5 = caixa(QStringLiteral("DBCheckBox5"), QStringLiteral("Programa Bônus"), QStringLiteral("PARTICIPA_PROGRAMA_BONUS"), 170, 70, 120);
    DBChkDesconsideraDespesa = caixa(QStringLiteral("DBChkDesconsideraDespesa"), QStringLiteral("Desconsidera Despesas Acessórias"),
                                     QStringLiteral("DESCONSIDERA_DESPESA_ACESSORIA"), 8, 90, 220);
    DBChkRastreado = caixa(QStringLiteral("DBChkRastreado"), QStringLiteral("Rastreado"), QStringLiteral("RASTREADO"), 232, 90, 100);

    // The panel has exactly the size of the radio group inside it, so hiding the panel removes the
    // slaughter type without disturbing the negotiation group below, which sits directly on the
    // page.
    pnlTipoAbate = new ui::TPanel(g, QStringLiteral("pnlTipoAbate"));
    pnlTipoAbate->SetBounds(672, 0, 118, 58);
    pnlTipoAbate->SetBevelOuter(ui::bvNone);
    pnlTipoAbate->SetCaption({});
    cxDBRadioGroup1 = new ui::TDBRadioGroup(pnlTipoAbate, QStringLiteral("cxDBRadioGroup1"));
    cxDBRadioGroup1->SetBounds(0, 0, 118, 58);
    cxDBRadioGroup1->SetCaption(QStringLiteral("Tipo Abate"));
    cxDBRadioGroup1->SetItems({QStringLiteral("Próprio"), QStringLiteral("Terceiros")});
    // Items and values are matched by position, so the first caption "Próprio" stores "P" and the
    // second, "Terceiros", stores "T". Reordering one list without the other would silently swap
    // the meaning of orders already saved.
    cxDBRadioGroup1->SetValues({QStringLiteral("P"), QStringLiteral("T")});
    cxDBRadioGroup1->SetDataSource(ordem_);
    cxDBRadioGroup1->SetDataField(QStringLiteral("TIPO_ABATE"));
    cxDBRadioGroupNegociacao = new ui::TDBRadioGroup(g, QStringLiteral("cxDBRadioGroupNegociacao"));
    cxDBRadioGroupNegociacao->SetBounds(672, 60, 118, 58);
    cxDBRadioGroupNegociacao->SetCaption(QStringLiteral("Negociação"));
    cxDBRadioGroupNegociacao->SetItems({QStringLiteral("Carcaça"), QStringLiteral("Peso Vivo")});
    // The field behind this choice is "Peso Morto", which explains the order of the values:
    // "Carcaça" stores "1", meaning dead weight, and "Peso Vivo" stores "0". Reading the value as
    // "live weight on" would reverse it.
    cxDBRadioGroupNegociacao->SetValues({QStringLiteral("1"), QStringLiteral("0")});
    cxDBRadioGroupNegociacao->SetDataSource(ordem_);
    cxDBRadioGroupNegociacao->SetDataField(QStringLiteral("Peso Morto"));

    gbNegociacaoMercadoFuturo = new ui::TGroupBox(g, QStringLiteral("gbNegociacaoMercadoFuturo"));
    gbNegociacaoMercadoFuturo->SetBounds(340, 48, 324, 56);
    gbNegociacaoMercadoFuturo->SetCaption(QStringLiteral("Mercado Futuro"));
    ckbNegociacaoMercadoFuturo = new ui::TDBCheckBox(gbNegociacaoMercadoFuturo, QStringLiteral("ckbNegociacaoMercadoFuturo"));
    ckbNegociacaoMercadoFuturo->SetBounds(8, 22, 150, 17);
    ckbNegociacaoMercadoFuturo->SetCaption(QStringLiteral("Negociação Futura"));
    ckbNegociacaoMercadoFuturo->SetDataSource(ordem_);
    ckbNegociacaoMercadoFuturo->SetDataField(QStringLiteral("NEGOCIACAO_MERCADO_FUTURO"));
    ckbNegociacaoMercadoFuturo->ValueChecked = QStringLiteral("1");
    ckbNegociacaoMercadoFuturo->ValueUnchecked = QStringLiteral("0");
    DBEdtSituacaoMercadoFuturo = new ui::TDBEdit(gbNegociacaoMercadoFuturo, QStringLiteral("DBEdtSituacaoMercadoFuturo"));
    // The user ticks the box, while the situation text beside it is only displayed. The group ends
    // at 664, leaving 8 pixels before the radio groups at 672.
    DBEdtSituacaoMercadoFuturo->SetBounds(160, 20, 150, 21);
    DBEdtSituacaoMercadoFuturo->SetReadOnly(true);
    DBEdtSituacaoMercadoFuturo->SetColor(ui::clBtnFace);
    DBEdtSituacaoMercadoFuturo->SetDataSource(ordem_);
    DBEdtSituacaoMercadoFuturo->SetDataField(QStringLiteral("DESCR_SIT_NEGOCIACAO_M_FUTURO"));

    // Items and discount tables, payment terms and transport below the pages.
    GroupBoxTransporte = new ui::TGroupBox(TabSheet2, QStringLiteral("GroupBoxTransporte"));
    GroupBoxTransporte->SetBounds(0, 420, 1000, 62);
    GroupBoxTransporte->SetAlign(ui::alBottom);
    GroupBoxTransporte->SetCaption(QStringLiteral("Transporte"));
    AdrockDBRadioGroup1 = new ui::TDBRadioGroup(GroupBoxTransporte, QStringLiteral("AdrockDBRadioGroup1"));
    AdrockDBRadioGroup1->SetBounds(8, 14, 200, 42);
    AdrockDBRadioGroup1->SetCaption(QStringLiteral("Frete a Cargo"));
    AdrockDBRadioGroup1->SetColumns(2);
    AdrockDBRadioGroup1->SetItems({QStringLiteral("Comprador"), QStringLiteral("Produtor")});
    // Freight is stored as a letter: "C" when the buyer pays and "P" when the producer does, again
    // matched to the captions by position. The "P" has nothing to do with the one in TIPO_ABATE.
    AdrockDBRadioGroup1->SetValues({QStringLiteral("C"), QStringLiteral("P")});
    AdrockDBRadioGroup1->SetDataSource(ordem_);
    AdrockDBRadioGroup1->SetDataField(QStringLiteral("Tipo Frete"));
    Label26 = forms::CriaRotulo(GroupBoxTransporte, QStringLiteral("Label26"), QStringLiteral("Transportadora"), 220, 16);
    DBEdit6 = new ui::TDBEdit(GroupBoxTransporte, QStringLiteral("DBEdit6"));
    DBEdit6->SetBounds(220, 30, 64, 21);
    DBEdit6->SetDataSource(ordem_);
    DBEdit6->SetDataField(QStringLiteral("Código Transportadora"));
    b_transportadora = botaoPesquisa(GroupBoxTransporte, QStringLiteral("b_transportadora"),
                                     QStringLiteral("Pesquisa Transportadoras"), 286, 29);
    DBEdtTransportadora = new ui::TDBEdit(GroupBoxTransporte, QStringLiteral("DBEdtTransportadora"));
    DBEdtTransportadora->SetBounds(312, 30, 300, 21);
    DBEdtTransportadora->SetReadOnly(true);
    DBEdtTransportadora->SetColor(ui::clBtnFace);
    DBEdtTransportadora->SetDataSource(ordem_);
    DBEdtTransportadora->SetDataField(QStringLiteral("Razão Social Transportadora"));

    GroupBoxFormaPagamento = new ui::TGroupBox(TabSheet2, QStringLiteral("GroupBoxFormaPagamento"));
    GroupBoxFormaPagamento->SetBounds(600, 150, 400, 270);
    // Right alignment keeps this group 400 wide and lets the items take any extra width when the
    // window grows. At the design width it starts at 600, so the items get 600 pixels.
    GroupBoxFormaPagamento->SetAlign(ui::alRight);
    GroupBoxFormaPagamento->SetCaption(QStringLiteral("Forma de &Pagamento"));
    PanelFormaPagamento = new ui::TPanel(GroupBoxFormaPagamento, QStringLiteral("PanelFormaPagamento"));
    PanelFormaPagamento->SetBounds(0, 0, 30, 250);
    PanelFormaPagamento->SetAlign(ui::alLeft);
    PanelFormaPagamento->SetBevelOuter(ui::bvNone);
    PanelFormaPagamento->SetCaption({});
    // There is an add and a remove button but none to alter, and DBGrid14 is not set read-only
    // here, unlike the items and discount grids, which pair a read-only grid with a "±" button.
    SpeedButton15 = botaoGrade(PanelFormaPagamento, QStringLiteral("SpeedButton15"), QStringLiteral("+"),
                               QStringLiteral("Inclui Forma de Pagamento"), 4);
    SpeedButton16 = botaoGrade(PanelFormaPagamento, QStringLiteral("SpeedButton16"), QStringLiteral("-"),
                               QStringLiteral("Exclui Forma de Pagamento"), 30);
    DBGrid14 = new ui::TDBGrid(GroupBoxFormaPagamento, QStringLiteral("DBGrid14"));
    DBGrid14->SetAlign(ui::alClient);
    // The menu repeats the two strip buttons for use from the keyboard. Insert alone adds, whereas
    // removal needs Ctrl+Delete, so a plain Delete does not trigger the menu item. Whatever action
    // the buttons get should be given to the matching menu item as well.
    PopupFormaPagamento = new ui::TPopupMenu(this, QStringLiteral("PopupFormaPagamento"));
    AdicionaFormaPagamento1 = forms::CriaItemMenu(PopupFormaPagamento, QStringLiteral("AdicionaFormaPagamento1"),
                                                  QStringLiteral("&Adiciona"), ui::ShortCut(ui::VK_INSERT, 0), {});
    ExcluiFormaPagamento1 = forms::CriaItemMenu(PopupFormaPagamento, QStringLiteral("ExcluiFormaPagamento1"),
                                                QStringLiteral("&Exclui"), ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), {});
    DBGrid14->SetPopupMenu(PopupFormaPagamento);

    // Takes the area left between the terms above, the transport below and the payment group at
    // the right. It holds two pages, the items and the discount tables, each with its own strip
    // and grid.
    pageControlItens = new ui::TPageControl(TabSheet2, QStringLiteral("pageControlItens"));
    pageControlItens->SetAlign(ui::alClient);
    tabItens = new ui::TTabSheet(pageControlItens, QStringLiteral("tabItens"));
    tabItens->SetCaption(QStringLiteral("&Itens"));
    tabTabelaDesconto = new ui::TTabSheet(pageControlItens, QStringLiteral("tabTabelaDesconto"));
    tabTabelaDesconto->SetCaption(QStringLiteral("&Tabela de Descontos"));
    PanelItens = new ui::TPanel(tabItens, QStringLiteral("PanelItens"));
    PanelItens->SetBounds(0, 0, 30, 250);
    PanelItens->SetAlign(ui::alLeft);
    PanelItens->SetBevelOuter(ui::bvNone);
    PanelItens->SetCaption({});
    SpeedButton6 = botaoGrade(PanelItens, QStringLiteral("SpeedButton6"), QStringLiteral("+"),
                              QStringLiteral("Inclui Item na Ordem de Compra"), 4);
    SpeedButton11 = botaoGrade(PanelItens, QStringLiteral("SpeedButton11"), QStringLiteral("±"),
                               QStringLiteral("Altera Item da Ordem de Compra"), 30);
    SpeedButton13 = botaoGrade(PanelItens, QStringLiteral("SpeedButton13"), QStringLiteral("-"),
                               QStringLiteral("Exclui Item da Ordem de Compra"), 56);
    PanelTotalItens = new ui::TPanel(tabItens, QStringLiteral("PanelTotalItens"));
    PanelTotalItens->SetBounds(0, 0, 360, 28);
    PanelTotalItens->SetAlign(ui::alBottom);
    PanelTotalItens->SetBevelOuter(ui::bvNone);
    PanelTotalItens->SetCaption({});
    // The totals are placed on the panel's client widget rather than on the panel itself, so their
    // positions count from that widget. Other controls meant for this line should use the same
    // parent to stay level with them.
    QWidget* totais = PanelTotalItens->ClientWidget();
    LabelCabeca = new ui::TLabel(totais, QStringLiteral("LabelCabeca"));
    // Width 0 is deliberate filler: the label sizes itself to the caption set on the next line.
    // The label of the signature card, by contrast, has automatic sizing switched off.
    LabelCabeca->SetBounds(34, 7, 0, 13);
    LabelCabeca->SetCaption(QStringLiteral("Cabeças"));
    DBEdtCabeca = new ui::TDBEdit(totais, QStringLiteral("DBEdtCabeca"));
    DBEdtCabeca->SetBounds(84, 3, 60, 21);
    LabelValorTotal = new ui::TLabel(totais, QStringLiteral("LabelValorTotal"));
    LabelValorTotal->SetBounds(156, 7, 0, 13);
    LabelValorTotal->SetCaption(QStringLiteral("Valor Total"));
    DBEdtValorTotal = new ui::TDBEdit(totais, QStringLiteral("DBEdtValorTotal"));
    DBEdtValorTotal->SetBounds(222, 3, 110, 21);
    // Binds both totals in one pass. The pairs are deduced with the names as const char*, so
    // "CABECA" and "Valor Total" give the same pair type despite their different lengths, which
    // the braced list requires. QString::fromUtf8 is used because QStringLiteral accepts a literal
    // only, not a pointer held in a variable. Another read-only total can be added as one more
    // pair.
    for (const auto& [total, campo] : {std::pair{DBEdtCabeca, "CABECA"}, std::pair{DBEdtValorTotal, "Valor Total"}}) {
        total->SetDataSource(ordem_);
        total->SetDataField(QString::fromUtf8(campo));
        total->SetReadOnly(true);
        total->SetColor(ui::clBtnFace);
    }
    DBGrid13 = new ui::TDBGrid(tabItens, QStringLiteral("DBGrid13"));
    DBGrid13->SetAlign(ui::alClient);
    // Items are not typed into the grid; they go through the strip's add, alter and remove
    // buttons.
    DBGrid13->SetReadOnly(true);

    pnlTabelaDesconto = new ui::TPanel(tabTabelaDesconto, QStringLiteral("pnlTabelaDesconto"));
    pnlTabelaDesconto->SetBounds(0, 0, 30, 250);
    pnlTabelaDesconto->SetAlign(ui::alLeft);
    pnlTabelaDesconto->SetBevelOuter(ui::bvNone);
    pnlTabelaDesconto->SetCaption({});
    // The discount table offers add and alter but no remove button, and its grid is read-only too.
    btnIncluirTabelaDesconto = botaoGrade(pnlTabelaDesconto, QStringLiteral("btnIncluirTabelaDesconto"), QStringLiteral("+"),
                                          QStringLiteral("Incluir Itens Tabela Desconto"), 4);
    btnAlterarTabelaDesconto = botaoGrade(pnlTabelaDesconto, QStringLiteral("btnAlterarTabelaDesconto"), QStringLiteral("±"),
                                          QStringLiteral("Altera Itens Tabela Desconto"), 30);
    tbvTabelaDesconto = new ui::TDBGrid(tabTabelaDesconto, QStringLiteral("tbvTabelaDesconto"));
    tbvTabelaDesconto->SetAlign(ui::alClient);
    tbvTabelaDesconto->SetReadOnly(true);
}

// Adds the remaining pages to PageControl2 in the order in which their tabs appear. Fields of the
// order itself are bound to ordem_ here, while the grids are left without a source because each
// needs a list of its own.
void TCF_OrdemCompraDetalhe::CriaAbas() {
    // Needs PageControl2, so it works only after CriaNegociacao. The sequence of the calls sets
    // the sequence of the tabs, so inserting a call between two others also moves the tabs after
    // it.
    auto aba = [this](const QString& nome, const QString& caption) {
        auto* t = new ui::TTabSheet(PageControl2, nome);
        t->SetCaption(caption);
        return t;
    };
    // Makes a grid that fills what its parent has left. Grids that share a page with another grid
    // and need a fixed height, such as DBGrid17 and cxGrid2, are created directly instead.
    auto grade = [](QWidget* pai, const QString& nome) {
        auto* g = new ui::TDBGrid(pai, nome);
        g->SetAlign(ui::alClient);
        return g;
    };
    TabSheet5 = aba(QStringLiteral("TabSheet5"), QStringLiteral("Adiantamentos"));
    Panel40 = new ui::TPanel(TabSheet5, QStringLiteral("Panel40"));
    Panel40->SetAlign(ui::alClient);
    Panel40->SetBevelOuter(ui::bvNone);
    Panel40->SetCaption({});
    DBGrid15 = grade(Panel40, QStringLiteral("DBGrid15"));

    TabSheet9 = aba(QStringLiteral("TabSheet9"), QStringLiteral("Recebimento"));
    pnlOrdemRecebimento = new ui::TPanel(TabSheet9, QStringLiteral("pnlOrdemRecebimento"));
    pnlOrdemRecebimento->SetBounds(0, 0, 1000, 40);
    pnlOrdemRecebimento->SetAlign(ui::alTop);
    pnlOrdemRecebimento->SetCaption({});
    lblOrdemRecebimento = forms::CriaRotulo(pnlOrdemRecebimento, QStringLiteral("lblOrdemRecebimento"), QStringLiteral("Ordem Recebimento"), 8, 12);
    DBEditOrdemRecebimento = new ui::TDBEdit(pnlOrdemRecebimento, QStringLiteral("DBEditOrdemRecebimento"));
    DBEditOrdemRecebimento->SetBounds(112, 9, 72, 21);
    // The order is linked to a receiving order by this number. The text at its right shows the
    // origin of that receiving order, read from another field of the same source, and the button
    // at the end of the line is there to make the link.
    DBEditOrdemRecebimento->SetDataSource(ordem_);
    DBEditOrdemRecebimento->SetDataField(QStringLiteral("ID_ORDEM_RECEBIMENTO"));
    bPesquisaOrdemRecebimento = botaoPesquisa(pnlOrdemRecebimento, QStringLiteral("bPesquisaOrdemRecebimento"),
                                              QStringLiteral("Pesquisa Ordens de Recebimento"), 186, 8);
    DBTextOrdemRecebimento = new ui::TDBText(pnlOrdemRecebimento, QStringLiteral("DBTextOrdemRecebimento"));
    DBTextOrdemRecebimento->SetBounds(214, 12, 330, 16);
    DBTextOrdemRecebimento->SetDataSource(ordem_);
    DBTextOrdemRecebimento->SetDataField(QStringLiteral("PROCEDENCIA_ORDEM_RECEBIMENTO"));
    b_vincularOrdemRecebimento = new ui::TButton(pnlOrdemRecebimento, QStringLiteral("b_vincularOrdemRecebimento"));
    b_vincularOrdemRecebimento->SetBounds(552, 7, 130, 25);
    b_vincularOrdemRecebimento->SetCaption(QStringLiteral("Vincular Recebimento"));
    DBGrid17 = new ui::TDBGrid(TabSheet9, QStringLiteral("DBGrid17"));
    // Of the two grids on this page, this one keeps 160 pixels at the bottom and DBGrid16 fills
    // the space up to the 40-pixel strip at the top.
    DBGrid17->SetBounds(0, 300, 1000, 160);
    DBGrid17->SetAlign(ui::alBottom);
    DBGrid16 = grade(TabSheet9, QStringLiteral("DBGrid16"));

    TabSheet12 = aba(QStringLiteral("TabSheet12"), QStringLiteral("Lotes Abate"));
    cxGrid2 = new ui::TDBGrid(TabSheet12, QStringLiteral("cxGrid2"));
    // The page is cut in three: 170 pixels of lots at the top, a 40-pixel line with the commission
    // at the bottom, and the price pages in between, which absorb any change in window height.
    cxGrid2->SetBounds(0, 0, 1000, 170);
    cxGrid2->SetAlign(ui::alTop);
    auto* totais = new ui::TPanel(TabSheet12, QStringLiteral("PanelTotaisLote"));
    totais->SetBounds(0, 400, 1000, 40);
    totais->SetAlign(ui::alBottom);
    totais->SetCaption({});
    Label27 = forms::CriaRotulo(totais, QStringLiteral("Label27"), QStringLiteral("Comissão"), 8, 12);
    DBE_Comissao = new ui::TDBEdit(totais, QStringLiteral("DBE_Comissao"));
    DBE_Comissao->SetBounds(70, 8, 100, 21);
    DBE_Comissao->SetDataSource(ordem_);
    DBE_Comissao->SetDataField(QStringLiteral("VALOR_COMISSAO"));
    PageControlPrecosLote = new ui::TPageControl(TabSheet12, QStringLiteral("PageControlPrecosLote"));
    PageControlPrecosLote->SetAlign(ui::alClient);
    TabSheetPesoMorto = new ui::TTabSheet(PageControlPrecosLote, QStringLiteral("TabSheetPesoMorto"));
    TabSheetPesoMorto->SetCaption(QStringLiteral("Carcaças Abatidas"));
    // Of the two price pages, the carcass page gets its grid here; the live-weight page is created
    // without content.
    TabSheetPesoVivo = new ui::TTabSheet(PageControlPrecosLote, QStringLiteral("TabSheetPesoVivo"));
    TabSheetPesoVivo->SetCaption(QStringLiteral("Peso Vivo"));
    cxGrid1 = grade(TabSheetPesoMorto, QStringLiteral("cxGrid1"));

    tabContaBancaria = aba(QStringLiteral("tabContaBancaria"), QStringLiteral("Contas Bancárias"));
    grdContaBancaria = grade(tabContaBancaria, QStringLiteral("grdContaBancaria"));

    tabApiIntegracao = aba(QStringLiteral("tabApiIntegracao"), QStringLiteral("API Integração"));
    Label28 = forms::CriaRotulo(tabApiIntegracao, QStringLiteral("Label28"), QStringLiteral("Ordem Compra Origem"), 8, 8);
    edtIdOrdemCompraIntegracao = new ui::TDBEdit(tabApiIntegracao, QStringLiteral("edtIdOrdemCompraIntegracao"));
    edtIdOrdemCompraIntegracao->SetBounds(8, 22, 140, 21);
    edtIdOrdemCompraIntegracao->SetDataSource(ordem_);
    edtIdOrdemCompraIntegracao->SetDataField(QStringLiteral("ID_ORDEM_COMPRA_INTEGRACAO"));

    TabSheet3 = aba(QStringLiteral("TabSheet3"), QStringLiteral("Observação"));
    // Makes a titled box with a memo filling it and returns both, so that a single call can set
    // two members. The boxes are 130 high and start at 4, 140 and 276, a step of 136 that leaves 6
    // pixels between them; a fourth would go at 412.
    auto memo = [this](const QString& nomeCaixa, const QString& caption, const QString& nomeMemo, const QString& campo,
                       int top) {
        auto* caixa = new ui::TGroupBox(TabSheet3, nomeCaixa);
        caixa->SetBounds(4, top, 784, 130);
        caixa->SetCaption(caption);
        auto* m = new ui::TDBMemo(caixa, nomeMemo);
        m->SetAlign(ui::alClient);
        m->SetDataSource(ordem_);
        m->SetDataField(campo);
        return std::pair{caixa, m};
    };
    // std::tie builds a tuple of references to the two members, and assigning the returned pair to
    // it fills them in order: the box first, the memo second.
    std::tie(GroupBoxObservacao, DBMemo1) =
        memo(QStringLiteral("GroupBoxObservacao"), QStringLiteral("Observação"), QStringLiteral("DBMemo1"), QStringLiteral("Observação"), 4);
    std::tie(GroupBoxObservacaoRecebimento, DBMemo2) =
        memo(QStringLiteral("GroupBoxObservacaoRecebimento"), QStringLiteral("Observação Recebimento"), QStringLiteral("DBMemo2"),
             QStringLiteral("Observação Recebimento"), 140);
    std::tie(GroupBoxObservacaoTransporte, DBMemo3) =
        memo(QStringLiteral("GroupBoxObservacaoTransporte"), QStringLiteral("Observação Transporte"), QStringLiteral("DBMemo3"),
             QStringLiteral("OBSERVACAO_TRANSPORTE"), 276);

    // Created empty to hold its place among the tabs, before the ICMS guide. CriaMonitoramento
    // fills it afterwards.
    tabMonitoramento = aba(QStringLiteral("tabMonitoramento"), QStringLiteral("Monitoramento"));

    TbS_GuiaRecolhimentoICMS = aba(QStringLiteral("TbS_GuiaRecolhimentoICMS"), QStringLiteral("Guia Recolhimento ICMS"));
    grdGuiaRecolhimento = grade(TbS_GuiaRecolhimentoICMS, QStringLiteral("grdGuiaRecolhimento"));

    // Makes the form open on the negotiation page, whatever the page control selected while the
    // pages were being added.
    PageControl2->SetActivePage(TabSheet2);
}

// Places the monitoring controls in three spots made by the earlier builders: the strip at the
// foot of the header, the receiving farm's page and the monitoring tab. The number in the header
// and the one for the receiving farm are separate fields of the order, each with its own request
// button.
void TCF_OrdemCompraDetalhe::CriaMonitoramento() {
    // The two request buttons share caption and look, so only their place tells the user which
    // farm a request is for. Handlers have to be attached to the right member,
    // btnIntegracaoNicePlanet for the order's farm or btnSolicitacaoReceb for the receiving one.
    auto botaoMonitoramento = [](QWidget* pai, const QString& nome, int left, int top) {
        auto* botao = new ui::TSpeedButton(pai, nome);
        botao->SetBounds(left, top, 180, 24);
        botao->SetCaption(QStringLiteral("Solicitar Monitoramento"));
        botao->SetFontStyle(ui::fsBold);
        botao->SetFontColor(ui::clNavy);
        return botao;
    };

    // Header: beside the farm's place, the number that closing the order asks for.
    pnlNumeroMonitoramentoTac = new ui::TPanel(PanelCabecalho, QStringLiteral("pnlNumeroMonitoramentoTac"));
    // Fits the space reserved at the foot of the header: it starts at 212, where the
    // signature-card notice ends, and 32 pixels bring it to 244 of the panel's 246. Being a
    // separate panel, it can be hidden as a whole where the number is not used.
    pnlNumeroMonitoramentoTac->SetBounds(0, 212, 560, 32);
    pnlNumeroMonitoramentoTac->SetBevelOuter(ui::bvNone);
    pnlNumeroMonitoramentoTac->SetCaption({});
    lblNumeroMonitoramentoTac =
        forms::CriaRotulo(pnlNumeroMonitoramentoTac, QStringLiteral("lblNumeroMonitoramentoTac"), QStringLiteral("Nº Monitoramento TAC"), 8, 8);
    DBEdtNumeroTAC = new ui::TDBEdit(pnlNumeroMonitoramentoTac, QStringLiteral("DBEdtNumeroTAC"));
    DBEdtNumeroTAC->SetBounds(140, 5, 180, 21);
    DBEdtNumeroTAC->SetDataSource(ordem_);
    // The number stays editable, so it can be typed in as well as filled through a request.
    DBEdtNumeroTAC->SetDataField(QStringLiteral("NUMERO_MONITORAMENTO_TAC"));
    btnIntegracaoNicePlanet = botaoMonitoramento(pnlNumeroMonitoramentoTac, QStringLiteral("btnIntegracaoNicePlanet"), 326, 3);

    // The receiving farm's page.
    QWidget* r = tbPropriedadeRecebimento;
    lblMonitTacReceb = forms::CriaRotulo(r, QStringLiteral("lblMonitTacReceb"), QStringLiteral("Nº Monitoramento TAC"), 480, 6);
    edtMonitTacReceb = new ui::TDBEdit(r, QStringLiteral("edtMonitTacReceb"));
    edtMonitTacReceb->SetBounds(480, 20, 180, 21);
    edtMonitTacReceb->SetDataSource(ordem_);
    edtMonitTacReceb->SetDataField(QStringLiteral("NUMERO_MONIT_TAC_RECEB"));
    btnSolicitacaoReceb = botaoMonitoramento(r, QStringLiteral("btnSolicitacaoReceb"), 480, 46);

    // The tab: the requests above, the monitoring of the current request below.
    gbSolicitacao = new ui::TGroupBox(tabMonitoramento, QStringLiteral("gbSolicitacao"));
    // The requests keep 220 pixels at the top, and the monitoring group takes the rest of the tab
    // through client alignment.
    gbSolicitacao->SetBounds(0, 0, 1000, 220);
    gbSolicitacao->SetAlign(ui::alTop);
    gbSolicitacao->SetCaption(QStringLiteral("Solicitação"));
    pnlSolicitacao = new ui::TPanel(gbSolicitacao, QStringLiteral("pnlSolicitacao"));
    pnlSolicitacao->SetBounds(0, 0, 30, 200);
    pnlSolicitacao->SetAlign(ui::alLeft);
    pnlSolicitacao->SetBevelOuter(ui::bvNone);
    pnlSolicitacao->SetCaption({});
    bNovaSolicitacao = botaoGrade(pnlSolicitacao, QStringLiteral("bNovaSolicitacao"), QStringLiteral("+"),
                                  QStringLiteral("Inserir Solicitação de Monitoramento"), 4);
    btnAtualizaSolicitacao = botaoGrade(pnlSolicitacao, QStringLiteral("btnAtualizaSolicitacao"), QStringLiteral("\u21BB"),
                                        QStringLiteral("Consultar Solicitação de Monitoramento"), 30);
    grdSolicitacao = new ui::TDBGrid(gbSolicitacao, QStringLiteral("grdSolicitacao"));
    grdSolicitacao->SetAlign(ui::alClient);
    // Both grids on this tab are read-only: requests come in through the strip's buttons, and the
    // monitoring rows are there to be looked at.
    grdSolicitacao->SetReadOnly(true);
    gbMonitoramento = new ui::TGroupBox(tabMonitoramento, QStringLiteral("gbMonitoramento"));
    gbMonitoramento->SetAlign(ui::alClient);
    gbMonitoramento->SetCaption(QStringLiteral("Monitoramento"));
    grdMonitoramento = new ui::TDBGrid(gbMonitoramento, QStringLiteral("grdMonitoramento"));
    grdMonitoramento->SetAlign(ui::alClient);
    grdMonitoramento->SetReadOnly(true);
}
