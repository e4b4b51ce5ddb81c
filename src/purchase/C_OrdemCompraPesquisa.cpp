/*
 * Builds the purchase-order search dialog: a tool bar with the search button and three pages of
 * criteria, for the order and its parties, the period, and the situations. The constructor only
 * creates and places controls; it runs no query and gives the search button no click handler. The
 * two menu items inherited from the base form are wired last, one passing its click to the search
 * button and the other closing the dialog.
 */
#include "src/purchase/C_OrdemCompraPesquisa.h"

#include "src/forms/BaseForms.h"

TCF_OrdemCompraPesquisa::TCF_OrdemCompraPesquisa(QWidget* owner, const QString& name) : TF_Pesquisa5(owner, name) {
    SetCaption(QStringLiteral("Pesquisa Ordem de Compra"));
    SetClientSize(420, 240);

    // The helper builds the panel and tool bar together and returns both; they are copied into the
    // fields first because the button below needs ToolBar1 as its parent.
    const forms::BarraFerramentas barra = forms::CriaBarraFerramentas(*this);
    Panel_ToolBar = barra.Panel_ToolBar;
    ToolBar1 = barra.ToolBar1;
    SpeedButton1 = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Localizar"),
                                         QStringLiteral("Localizar informações - Use F9"), forms::Glifo::Localiza, 0);

    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    // Fills whatever area the other aligned controls leave, so the pages follow the size of the
    // dialog.
    PageControl1->SetAlign(ui::alClient);

    auto rotulo = [](ui::TTabSheet* pagina, const QString& nome, const QString& caption, int left, int top) {
        auto* label = new ui::TLabel(pagina, nome);
        label->SetBounds(left, top, 0, 13);
        label->SetCaption(caption);
        return label;
    };
    // Codes are whole and non-negative, hence no decimals and no minus sign.
    auto codigo = [](ui::TTabSheet* pagina, const QString& nome, int left, int top) {
        auto* edit = new ui::TNumEdit(pagina, nome);
        edit->SetBounds(left, top, 90, 21);
        edit->SetDecimalPlaces(0);
        edit->SetDisplayFormat(QStringLiteral("0"));
        edit->SetAllowNegative(false);
        return edit;
    };
    auto pesquisa = [](ui::TTabSheet* pagina, const QString& nome, const QString& hint, int left, int top) {
        auto* botao = new ui::TSpeedButton(pagina, nome);
        botao->SetBounds(left, top, 23, 21);
        botao->SetCaption(QStringLiteral("..."));
        botao->SetHint(hint);
        botao->SetShowHint(true);
        return botao;
    };
    // Holds the name that belongs to a typed code. It starts empty, so automatic sizing is turned
    // off to keep the 170-pixel width.
    auto nome = [](ui::TTabSheet* pagina, const QString& nomeLabel, int left, int top) {
        auto* label = new ui::TLabel(pagina, nomeLabel);
        label->SetAutoSize(false);
        label->SetBounds(left, top, 170, 13);
        label->SetCaption({});
        label->SetFontColor(ui::clNavy);
        return label;
    };

    // The order, its advisor and farmer, the species.
    TabSheet1 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet1"));
    TabSheet1->SetCaption(QStringLiteral("Detalhes"));
    Label1 = rotulo(TabSheet1, QStringLiteral("Label1"), QStringLiteral("Número OC"), 8, 16);
    NumEdit6 = codigo(TabSheet1, QStringLiteral("NumEdit6"), 96, 12);
    Label2 = rotulo(TabSheet1, QStringLiteral("Label2"), QStringLiteral("Assessor"), 8, 46);
    NumEdit4 = codigo(TabSheet1, QStringLiteral("NumEdit4"), 96, 42);
    SpeedButton2 = pesquisa(TabSheet1, QStringLiteral("SpeedButton2"), QStringLiteral("Pesquisa assessores"), 190, 42);
    Label6 = nome(TabSheet1, QStringLiteral("Label6"), 220, 46);
    Label3 = rotulo(TabSheet1, QStringLiteral("Label3"), QStringLiteral("Pecuarista"), 8, 76);
    NumEdit5 = codigo(TabSheet1, QStringLiteral("NumEdit5"), 96, 72);
    SpeedButton3 = pesquisa(TabSheet1, QStringLiteral("SpeedButton3"), QStringLiteral("Pesquisa proprietários"), 190, 72);
    Label7 = nome(TabSheet1, QStringLiteral("Label7"), 220, 76);
    Label5 = rotulo(TabSheet1, QStringLiteral("Label5"), QStringLiteral("Espécie"), 8, 106);
    DBLookupComboBox1 = new ui::TDBLookupComboBox(TabSheet1, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(96, 102, 200, 21);
    // Set only now because the label needs a pointer to an edit that already exists; the fields
    // are uninitialised until their control is created.
    Label1->SetFocusControl(NumEdit6);
    Label2->SetFocusControl(NumEdit4);
    Label3->SetFocusControl(NumEdit5);
    Label5->SetFocusControl(DBLookupComboBox1);

    // The period and which date of the order it applies to.
    TabSheet2 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet2"));
    TabSheet2->SetCaption(QStringLiteral("Período"));
    // Left unticked here, and the two date edits below get no starting value, so any default
    // period has to come from the code using the dialog.
    CheckBox7 = new ui::TCheckBox(TabSheet2, QStringLiteral("CheckBox7"));
    CheckBox7->SetBounds(8, 10, 150, 17);
    CheckBox7->SetCaption(QStringLiteral("Selecionar Data"));
    RadioGroup1 = new ui::TRadioGroup(TabSheet2, QStringLiteral("RadioGroup1"));
    RadioGroup1->SetBounds(8, 34, 396, 62);
    RadioGroup1->SetColumns(2);
    // Code reading the choice by index depends on this order: 0 is "Ordem de Compra", 1 "Abate", 2
    // "Fechamento", 3 "Emissão". No item is selected here.
    RadioGroup1->SetItems({QStringLiteral("Ordem de Compra"), QStringLiteral("Abate"), QStringLiteral("Fechamento"),
                           QStringLiteral("Emissão")});
    Label4 = rotulo(TabSheet2, QStringLiteral("Label4"), QStringLiteral("Data Inicial"), 8, 108);
    AdrockDateTimeEdit1 = new ui::TDateEdit(TabSheet2, QStringLiteral("AdrockDateTimeEdit1"));
    AdrockDateTimeEdit1->SetBounds(8, 124, 110, 21);
    Label8 = rotulo(TabSheet2, QStringLiteral("Label8"), QStringLiteral("Data Final"), 140, 108);
    AdrockDateTimeEdit2 = new ui::TDateEdit(TabSheet2, QStringLiteral("AdrockDateTimeEdit2"));
    AdrockDateTimeEdit2->SetBounds(140, 124, 110, 21);
    Label4->SetFocusControl(AdrockDateTimeEdit1);
    Label8->SetFocusControl(AdrockDateTimeEdit2);

    // The order situations listed.
    TabSheet3 = new ui::TTabSheet(PageControl1, QStringLiteral("TabSheet3"));
    TabSheet3->SetCaption(QStringLiteral("Situação"));
    // Reads the TabSheet3 field when called, so it may be used only after that page is created.
    // Each box starts ticked, which means the dialog opens with all six situations chosen and the
    // user narrows the search by clearing some.
    auto situacao = [this](const QString& nomeCaixa, const QString& caption, int left, int top) {
        auto* caixa = new ui::TCheckBox(TabSheet3, nomeCaixa);
        caixa->SetBounds(left, top, 150, 17);
        caixa->SetCaption(caption);
        caixa->SetChecked(true);
        return caixa;
    };
    CheckBox1 = situacao(QStringLiteral("CheckBox1"), QStringLiteral("Pendentes"), 16, 14);
    CheckBox2 = situacao(QStringLiteral("CheckBox2"), QStringLiteral("Fechadas"), 16, 40);
    CheckBox3 = situacao(QStringLiteral("CheckBox3"), QStringLiteral("Recebidas"), 16, 66);
    CheckBox4 = situacao(QStringLiteral("CheckBox4"), QStringLiteral("Calculadas"), 200, 14);
    CheckBox5 = situacao(QStringLiteral("CheckBox5"), QStringLiteral("Aprovadas"), 200, 40);
    CheckBox6 = situacao(QStringLiteral("CheckBox6"), QStringLiteral("Canceladas"), 200, 66);

    // Comes after all pages exist, so the dialog opens on the order's details whichever page was
    // created last.
    PageControl1->SetActivePage(TabSheet1);

    // Goes through the button instead of repeating the search, so menu and tool bar stay in step.
    // SpeedButton1 is read at the moment of the click, so a handler given to the button after this
    // constructor is the one that runs.
    Localizar1->OnClick = [this](ui::TObject*) { SpeedButton1->Click(); };
    Sair1->OnClick = [this](ui::TObject*) { Close(); };
}
