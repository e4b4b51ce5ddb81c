#include "src/purchase/C_OrdemCompra.h"

TCF_OrdemCompra::TCF_OrdemCompra(QWidget* owner, const QString& name) : TF_EntryGrid5(owner, name) {
    SetCaption(QStringLiteral("Ordens de Compra de Gado"));
    SetClientSize(800, 520);

    // Company picker.
    Panel2 = new ui::TPanel(Template_Panel1, QStringLiteral("Panel2"));
    Panel2->SetBounds(0, 0, 800, 41);
    Panel2->SetAlign(ui::alTop);
    Panel2->SetCaption({});
    Label1 = new ui::TLabel(Panel2, QStringLiteral("Label1"));
    Label1->SetBounds(8, 14, 48, 13);
    Label1->SetCaption(QStringLiteral("Empresa"));
    DBLookupComboBox1 = new ui::TDBLookupComboBox(Panel2, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(72, 10, 400, 21);
    Label1->SetFocusControl(DBLookupComboBox1);

    // Order-level actions at the bottom; the list enables them by the order's situation.
    ToolBar2 = new ui::TToolBar(Template_Panel1, QStringLiteral("ToolBar2"));
    ToolBar2->SetBounds(0, 490, 800, 30);
    ToolBar2->SetAlign(ui::alBottom);
    ToolBar2->SetButtonHeight(26);
    ToolBar2->SetButtonWidth(80);
    auto acao = [this](const QString& nome, const QString& caption, int ordem) {
        auto* botao = new ui::TSpeedButton(ToolBar2, nome);
        botao->SetCaption(caption);
        botao->SetLeft(ordem);
        botao->SetFlat(true);
        botao->SetFontStyle(ui::fsBold);
        botao->SetFontColor(ui::clNavy);
        botao->SetEnabled(false);
        return botao;
    };
    SpeedButton1 = acao(QStringLiteral("SpeedButton1"), QStringLiteral("&Fechar"), 0);
    SpeedButton2 = acao(QStringLiteral("SpeedButton2"), QStringLiteral("&Cancelar"), 80);
    SpeedButton3 = acao(QStringLiteral("SpeedButton3"), QStringLiteral("C&alcular"), 160);
    SpeedButton4 = acao(QStringLiteral("SpeedButton4"), QStringLiteral("A&provar"), 240);

    // Totals of the orders listed.
    Panel4 = new ui::TPanel(Template_Panel1, QStringLiteral("Panel4"));
    Panel4->SetBounds(0, 424, 800, 66);
    Panel4->SetAlign(ui::alBottom);
    Panel4->SetCaption({});
    Panel1 = new ui::TPanel(Panel4, QStringLiteral("Panel1"));
    Panel1->SetBounds(0, 0, 530, 66);
    Panel1->SetAlign(ui::alLeft);
    Panel1->SetBevelOuter(ui::bvNone);
    Panel1->SetCaption({});
    auto rotulo = [this](const QString& nome, const QString& caption, int left, int top) {
        auto* label = new ui::TLabel(Panel1, nome);
        label->SetBounds(left, top, 0, 13);
        label->SetCaption(caption);
        return label;
    };
    auto valor = [this](const QString& nome, int left, int top, int width) {
        auto* texto = new ui::TDBText(Panel1, nome);
        texto->SetAutoSize(false);
        texto->SetBounds(left, top, width, 16);
        texto->SetAlignment(ui::taRightJustify);
        texto->SetFontStyle(ui::fsBold);
        texto->SetFontColor(ui::clNavy);
        return texto;
    };
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Total Ordem de Compra"), 8, 14);
    DBText1 = valor(QStringLiteral("DBText1"), 160, 13, 50);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Bois"), 240, 14);
    DBText2 = valor(QStringLiteral("DBText2"), 280, 13, 60);
    Label5 = rotulo(QStringLiteral("Label5"), QStringLiteral("Vacas"), 370, 14);
    DBText3 = valor(QStringLiteral("DBText3"), 420, 13, 60);
    Label6 = rotulo(QStringLiteral("Label6"), QStringLiteral("Valor Total"), 8, 40);
    DBText4 = valor(QStringLiteral("DBText4"), 130, 39, 110);

    // The orders.
    Panel3 = new ui::TPanel(Template_Panel1, QStringLiteral("Panel3"));
    Panel3->SetAlign(ui::alClient);
    Panel3->SetBevelOuter(ui::bvNone);
    Panel3->SetCaption({});
    DBGrid1 = new ui::TDBGrid(Panel3, QStringLiteral("DBGrid1"));
    DBGrid1->SetAlign(ui::alClient);
    DBGrid1->SetDataSource(&DS_MainTable);
}
