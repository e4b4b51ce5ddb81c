#include "src/outgoing/U_Faturamento_Nota_Saida_Item.h"

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/outgoing/U_Faturamento_Nota_Saida.h"

TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item = nullptr;

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Faturamento_Nota_Saida_Item")), Q_Item_Lote(db::Data_Base()), Upd_Item_Lote(db::Data_Base()) {
    F_Faturamento_Nota_Saida_Item = this;
    SetCaption(QStringLiteral("Detalhes Item"));
    SetClientSize(560, 400);
    db::DataSource* ds = F_Faturamento_Nota_Saida != nullptr ? &F_Faturamento_Nota_Saida->DS_Item_Saida : nullptr;

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(150);
    Panel1->SetCaption({});
    QWidget* p = Panel1->ClientWidget();
    auto edit = [ds, p](const char* nome, const char* campo, int left, int top, int width) {
        ui::TDBEdit* e = forms::CriaDBEdit(p, QString::fromLatin1(nome), QString::fromLatin1(campo), left, top, width);
        e->SetDataSource(ds);
        return e;
    };
    forms::CriaRotulo(p, QStringLiteral("LabelProduto"), QStringLiteral("Produto"), 8, 4);
    DBEditCodigoProduto = edit("DBEditCodigoProduto", "CODIGO_PRODUTO", 8, 20, 80);
    b_produto = forms::CriaBotaoPesquisa(p, QStringLiteral("b_produto"), 90, 19);
    DBEditDescricaoProduto = edit("DBEditDescricaoProduto", "DESCRICAO_PRODUTO", 116, 20, 420);
    DBEditDescricaoProduto->SetReadOnly(true);
    DBEditDescricaoProduto->SetColor(ui::clBtnFace);
    DBEditDescricaoProduto->SetTabStop(false);
    forms::CriaRotulo(p, QStringLiteral("LabelQuantidade"), QStringLiteral("Quantidade"), 8, 46);
    DBEditQuantidade = edit("DBEditQuantidade", "QUANTIDADE", 8, 62, 100);
    forms::CriaRotulo(p, QStringLiteral("LabelValorUnitario"), QStringLiteral("Valor Unitário"), 116, 46);
    DBEditValorUnitario = edit("DBEditValorUnitario", "VALOR_UNITARIO", 116, 62, 100);
    LabelDesconto = forms::CriaRotulo(p, QStringLiteral("LabelDesconto"), QStringLiteral("Desconto"), 224, 46);
    DBEditDesconto = edit("DBEditDesconto", "DESCONTO", 224, 62, 60);
    LabelPercentual = forms::CriaRotulo(p, QStringLiteral("LabelPercentual"), QStringLiteral("%"), 288, 66);
    forms::CriaRotulo(p, QStringLiteral("LabelValorTotal"), QStringLiteral("Valor Total"), 304, 46);
    DBEditValorTotal = edit("DBEditValorTotal", "VALOR_TOTAL", 304, 62, 110);
    DBEditValorTotal->SetReadOnly(true);
    DBEditValorTotal->SetColor(ui::clBtnFace);
    DBEditValorTotal->SetTabStop(false);
    forms::CriaRotulo(p, QStringLiteral("LabelPeso"), QStringLiteral("Peso"), 8, 92);
    DBEditPeso = edit("DBEditPeso", "PESO", 8, 108, 100);
    forms::CriaRotulo(p, QStringLiteral("LabelValorPauta"), QStringLiteral("Valor Unit. Pauta"), 116, 92);
    DBEditValorPauta = edit("DBEditValorPauta", "VALOR_UNITARIO_PAUTA", 116, 108, 100);
    DBRadioTipoUnidade = new ui::TDBRadioGroup(p, QStringLiteral("DBRadioTipoUnidade"));
    DBRadioTipoUnidade->SetBounds(304, 90, 232, 42);
    DBRadioTipoUnidade->SetCaption(QStringLiteral("Tipo Unidade"));
    DBRadioTipoUnidade->SetColumns(2);
    DBRadioTipoUnidade->SetItems({QStringLiteral("Peso"), QStringLiteral("Unidade")});
    DBRadioTipoUnidade->SetValues({QStringLiteral("P"), QStringLiteral("U")});
    DBRadioTipoUnidade->SetDataSource(ds);
    DBRadioTipoUnidade->SetDataField(QStringLiteral("TIPO_UNIDADE_MEDIDA"));

    GroupBoxPesagens = new ui::TGroupBox(this, QStringLiteral("GroupBoxPesagens"));
    GroupBoxPesagens->SetAlign(ui::alClient);
    GroupBoxPesagens->SetCaption(QStringLiteral("Pesagens"));
    QWidget* g = GroupBoxPesagens->ClientWidget();
    PanelLotes = new ui::TPanel(g, QStringLiteral("PanelLotes"));
    PanelLotes->SetAlign(ui::alTop);
    PanelLotes->SetHeight(32);
    PanelLotes->SetCaption({});
    auto botao = [this](const char* nome, const char* caption, int left) {
        auto* b = new ui::TSpeedButton(PanelLotes->ClientWidget(), QString::fromLatin1(nome));
        b->SetBounds(left, 4, 96, 24);
        b->SetCaption(QString::fromUtf8(caption));
        return b;
    };
    B_Adiciona_Lote = botao("B_Adiciona_Lote", "Adiciona", 8);
    B_Modifica_Lote = botao("B_Modifica_Lote", "Modifica", 108);
    B_Exclui_Lote = botao("B_Exclui_Lote", "Exclui", 208);
    DBGridLotes = new ui::TDBGrid(g, QStringLiteral("DBGridLotes"));
    DBGridLotes->SetAlign(ui::alClient);
    DBGridLotes->SetDataSource(&DS_Item_Lote);
    DBGridLotes->AddColumn(QStringLiteral("ID_LOTE"), QStringLiteral("Lote"), 120);
    DBGridLotes->AddColumn(QStringLiteral("PESO"), QStringLiteral("Peso"), 100);

    PopupMenuLotes = new ui::TPopupMenu(this, QStringLiteral("PopupMenuLotes"));
    auto clica = [](ui::TSpeedButton* b) { return [b](ui::TObject*) { if (b->Enabled()) b->Click(); }; };
    AdicionaLote1 = forms::CriaItemMenu(PopupMenuLotes, QStringLiteral("AdicionaLote1"), QStringLiteral("Adiciona"),
                                        ui::ShortCut(ui::VK_INSERT, 0), clica(B_Adiciona_Lote));
    ModificaLote1 = forms::CriaItemMenu(PopupMenuLotes, QStringLiteral("ModificaLote1"), QStringLiteral("Modifica"), {},
                                        clica(B_Modifica_Lote));
    ModificaLote1->SetVisible(false);
    ExcluiLote1 = forms::CriaItemMenu(PopupMenuLotes, QStringLiteral("ExcluiLote1"), QStringLiteral("Exclui"),
                                      ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), clica(B_Exclui_Lote));
    DBGridLotes->SetPopupMenu(PopupMenuLotes);

    OnDestroy = [this](ui::TObject*) {
        if (F_Faturamento_Nota_Saida_Item == this) F_Faturamento_Nota_Saida_Item = nullptr;
    };
}

void TF_Faturamento_Nota_Saida_Item::FormCreate(ui::TObject* Sender) { TF_DetailGrid2::FormCreate(Sender); }

void TF_Faturamento_Nota_Saida_Item::FormShow(ui::TObject* Sender) { TF_DetailGrid2::FormShow(Sender); }

void TF_Faturamento_Nota_Saida_Item::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(ui::TObject* Sender) { TF_DetailGrid2::B_NovoClick(Sender); }

void TF_Faturamento_Nota_Saida_Item::Grava() { TF_DetailGrid2::Grava(); }
