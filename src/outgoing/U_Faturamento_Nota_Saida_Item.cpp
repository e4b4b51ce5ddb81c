/*
 * Builds and runs the dialog that edits one product line of an outgoing invoice together with its
 * weighed lots. The upper fields follow the invoice editor's item query, while the lot grid has a
 * query of its own whose posted rows wait in a cache. Posting or deleting a lot starts a save of
 * the whole item, which applies that cache, and the invoice's net weight is then summed again from
 * the stored lots. The line of business of the invoice's company shapes the layout and the total,
 * and the calculation method decides on the closing check and the product search. The invoice
 * editor must therefore exist before this dialog is shown.
 */
#include "src/outgoing/U_Faturamento_Nota_Saida_Item.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Format.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/FaturamentoNotaSaidaRegras.h"
#include "src/outgoing/U_Faturamento_Nota_Saida.h"

// Points at the item editor constructed last; its OnDestroy handler sets it back to null.
TF_Faturamento_Nota_Saida_Item* F_Faturamento_Nota_Saida_Item = nullptr;

TF_Faturamento_Nota_Saida_Item::TF_Faturamento_Nota_Saida_Item(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Faturamento_Nota_Saida_Item")), Q_Item_Lote(db::Data_Base()), Upd_Item_Lote(db::Data_Base()) {
    F_Faturamento_Nota_Saida_Item = this;
    SetCaption(QStringLiteral("Detalhes Item"));
    SetClientSize(560, 400);
    // The invoice editor has to set its own global before it creates this one. With a null here
    // the item fields are built without a data source and show nothing.
    db::DataSource* ds = F_Faturamento_Nota_Saida != nullptr ? &F_Faturamento_Nota_Saida->DS_Item_Saida : nullptr;

    Q_Item_Lote.Name = QStringLiteral("Q_Item_Lote");
    // Reads the lots of one item, ordered by their key so that the grid keeps a stable order
    // between openings.
    Q_Item_Lote.SQL = {
        QStringLiteral("SELECT /*PRG# 4492*/ L.ID_ITEM_SAIDA_PRODUTO_LOTE, L.ID_ITEM_SAIDA_PRODUTO, L.ID_LOTE, L.PESO, L.NUMERO_CAIXA,"),
        QStringLiteral("       L.DATA_PRODUCAO FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE L"),
        QStringLiteral(" WHERE L.ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO ORDER BY L.ID_ITEM_SAIDA_PRODUTO_LOTE")};
    // With the cache on, posting a lot changes only memory, and ApplyUpdates sends it later
    // through the three statements below. Without it a lot would be written on its own, even when
    // the item's save then fails.
    Q_Item_Lote.CachedUpdates = true;
    Q_Item_Lote.UpdateObject = &Upd_Item_Lote;
    // The OLD_ parameter carries the key as it was read, so the row is found by its stored key and
    // not by the edited one.
    Upd_Item_Lote.ModifySQL = {
        QStringLiteral("UPDATE /*PRG# 4492*/ ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE SET ID_ITEM_SAIDA_PRODUTO_LOTE = :ID_ITEM_SAIDA_PRODUTO_LOTE,"),
        QStringLiteral("       ID_ITEM_SAIDA_PRODUTO = :ID_ITEM_SAIDA_PRODUTO, ID_LOTE = :ID_LOTE, PESO = :PESO, NUMERO_CAIXA = :NUMERO_CAIXA,"),
        QStringLiteral("       DATA_PRODUCAO = :DATA_PRODUCAO WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE")};
    Upd_Item_Lote.InsertSQL = {
        QStringLiteral("INSERT /*PRG# 4492*/ INTO ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE (ID_ITEM_SAIDA_PRODUTO_LOTE, ID_ITEM_SAIDA_PRODUTO, ID_LOTE,"),
        QStringLiteral("       PESO, NUMERO_CAIXA, DATA_PRODUCAO) VALUES (:ID_ITEM_SAIDA_PRODUTO_LOTE, :ID_ITEM_SAIDA_PRODUTO, :ID_LOTE, :PESO,"),
        QStringLiteral("       :NUMERO_CAIXA, :DATA_PRODUCAO)")};
    Upd_Item_Lote.DeleteSQL = {QStringLiteral(
        "DELETE /*PRG# 4492*/ FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE WHERE ID_ITEM_SAIDA_PRODUTO_LOTE = :OLD_ID_ITEM_SAIDA_PRODUTO_LOTE")};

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
    // The description is not typed: DBEditCodigoProdutoExit fills it from the product code.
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
    // Valor_Total computes this field, so it is closed to typing and left out of the tab order.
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
    // Captions and stored values pair by position: index 0 is Peso and stores P, index 1 is
    // Unidade and stores U. Valor_Total tests for index 0 and Verifica_Pesagens for index 1, so
    // reordering these lists would change both.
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
    // The grid shows lot and weight only; NUMERO_CAIXA and DATA_PRODUCAO are still read and
    // written by the statements above.
    DBGridLotes->AddColumn(QStringLiteral("PESO"), QStringLiteral("Peso"), 100);

    PopupMenuLotes = new ui::TPopupMenu(this, QStringLiteral("PopupMenuLotes"));
    // Menu entries go through the button, so a disabled button also blocks its shortcut and both
    // ways run the same handler.
    auto clica = [](ui::TSpeedButton* b) { return [b](ui::TObject*) { if (b->Enabled()) b->Click(); }; };
    AdicionaLote1 = forms::CriaItemMenu(PopupMenuLotes, QStringLiteral("AdicionaLote1"), QStringLiteral("Adiciona"),
                                        ui::ShortCut(ui::VK_INSERT, 0), clica(B_Adiciona_Lote));
    ModificaLote1 = forms::CriaItemMenu(PopupMenuLotes, QStringLiteral("ModificaLote1"), QStringLiteral("Modifica"), {},
                                        clica(B_Modifica_Lote));
    ModificaLote1->SetVisible(false);
    ExcluiLote1 = forms::CriaItemMenu(PopupMenuLotes, QStringLiteral("ExcluiLote1"), QStringLiteral("Exclui"),
                                      ui::ShortCut(ui::VK_DELETE, ui::ssCtrl), clica(B_Exclui_Lote));
    DBGridLotes->SetPopupMenu(PopupMenuLotes);

    DBEditCodigoProduto->OnExit = [this](ui::TObject* s) { DBEditCodigoProdutoExit(s); };
    DBEditCodigoProduto->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        // F3 opens the product search from the code field. The button is enabled only for a new
        // item, so the key does nothing on an existing one.
        if (Key == ui::VK_F3 && b_produto->Enabled()) b_produto->Click();
    };
    b_produto->OnClick = [this](ui::TObject* s) { b_produtoClick(s); };
    for (ui::TDBEdit* e : {DBEditQuantidade, DBEditValorUnitario, DBEditDesconto})
        e->OnExit = [this](ui::TObject*) { Valor_Total(); };
    DBRadioTipoUnidade->OnClick = [this](ui::TObject*) { Valor_Total(); };
    B_Adiciona_Lote->OnClick = [this](ui::TObject* s) { B_Adiciona_LoteClick(s); };
    B_Modifica_Lote->OnClick = [this](ui::TObject* s) { B_Modifica_LoteClick(s); };
    B_Exclui_Lote->OnClick = [this](ui::TObject* s) { B_Exclui_LoteClick(s); };
    // Runs as the new row is created, so both keys are in place before anything is typed into the
    // grid.
    Q_Item_Lote.OnNewRecord = [this](db::DataSet& d) { Q_Item_LoteAfterInsert(d); };
    Q_Item_Lote.AfterPost = [this](db::DataSet& d) { Q_Item_LoteAfterPost(d); };
    Q_Item_Lote.AfterDelete = [this](db::DataSet& d) { Q_Item_LoteAfterDelete(d); };
    // The format is set again after each opening. It shows 1234.5 with a thousands separator and
    // three decimals.
    Q_Item_Lote.AfterOpen = [](db::DataSet& d) { d.FieldByName(QStringLiteral("PESO")).DisplayFormat = QStringLiteral(",0.000"); };

    OnDestroy = [this](ui::TObject*) {
        // The test keeps a newer editor's pointer intact when an older one is destroyed after it.
        if (F_Faturamento_Nota_Saida_Item == this) F_Faturamento_Nota_Saida_Item = nullptr;
    };
}

namespace {

// Reaches the invoice editor without a null check, so the methods that use it may run only while
// that editor exists.
TF_Faturamento_Nota_Saida& fnsiEditor() { return *F_Faturamento_Nota_Saida; }

}  // namespace

void TF_Faturamento_Nota_Saida_Item::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid2::FormCreate(Sender);
    FirstTabField = DBEditCodigoProduto;
    // The lots posted in the grid are stored by the item's save, in its transaction.
    OnCommit = [this](bool) {
        // A save may come while the lot query is closed, and then there is nothing to apply. The
        // hook's flag is ignored, so the lots are applied whichever value it has.
        if (Q_Item_Lote.Active()) Q_Item_Lote.ApplyUpdates();
    };
}

// Adapts the dialog to the company and to the item's state before the inherited show runs, then
// loads the item's lots. The order matters for MainTable, which must already stand on the item to
// be edited.
void TF_Faturamento_Nota_Saida_Item::FormShow(ui::TObject* Sender) {
    // 1
    const bool frig = RamoAtividadeEmpresa(fnsiEditor().MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()) ==
                      QLatin1String("FRIG");
    // A packing company's item editor is the item panel alone.
    if (alturaNormal_ == 0) alturaNormal_ = Height();
    // The normal height is remembered once, before the first change. If it were read at every
    // show, a visit for a FRIG company would leave 218 as the normal height and the lot grid would
    // stay cut off for the others.
    SetHeight(frig ? 218 : alturaNormal_);
    // Only a FRIG company types the weight on the item itself.
    DBEditPeso->SetEnabled(frig);
    // 2
    const bool novo = MainTable->State() == db::DataSetState::Insert;
    // The product can be chosen only while the item is being inserted. On an existing item the
    // code and its search are closed, and the first field becomes the quantity.
    DBEditCodigoProduto->SetEnabled(novo);
    b_produto->SetEnabled(novo);
    FirstTabField = novo ? static_cast<ui::TControl*>(DBEditCodigoProduto) : static_cast<ui::TControl*>(DBEditQuantidade);
    // 3
    TF_DetailGrid2::FormShow(Sender);
    AbreLotes();
    // The discount is hidden after the inherited show, but Valor_Total still takes the DESCONTO
    // field into account.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEditDesconto, LabelDesconto, LabelPercentual}) c->SetVisible(false);
}

// Reopens the lot query for the item MainTable stands on. The query has to be closed first so that
// the new key takes effect.
void TF_Faturamento_Nota_Saida_Item::AbreLotes() {
    Q_Item_Lote.Close();
    Q_Item_Lote.ParamByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).SetValue(MainTable->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).Value());
    Q_Item_Lote.Open();
}

// A lot still being edited is posted first, and that post runs GravaLotes, which calls this method
// again. The inner call finds no lot in edit and saves item and lot; GravaLotes then puts the item
// back in edit, and the outer call goes on to save it once more.
void TF_Faturamento_Nota_Saida_Item::Grava() {
    PostaLoteEmEdicao();
    TF_DetailGrid2::Grava();
    // Applied and committed with the item: the cache only forgets them now.
    if (Q_Item_Lote.Active()) Q_Item_Lote.CommitUpdates();
}

void TF_Faturamento_Nota_Saida_Item::PostaLoteEmEdicao() {
    // The post fires Q_Item_LoteAfterPost, so this also saves the item and does not merely close
    // the grid row.
    if (Q_Item_Lote.Active() && forms::EmEdicao(Q_Item_Lote)) Q_Item_Lote.Post();
}

// Closing ends with the lots posted, the weighings checked and the invoice's item grid read again.
// A refusal at any of these steps keeps the dialog open.
void TF_Faturamento_Nota_Saida_Item::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid2::FormClose(Sender, Action);
    // The inherited close has already refused, so neither the check nor the reopening may follow.
    if (Action == ui::caNone) return;
    try {
        PostaLoteEmEdicao();
        // Under METODO_C the lots are not compared with the quantity on closing.
        if (fnsiEditor().CalculoFaturamento() != QLatin1String("METODO_C")) Verifica_Pesagens();
    } catch (const db::EAbort&) {
        // An abort comes after the user has been told, so it turns into a cancelled close. Other
        // exceptions pass on to the caller.
        Action = ui::caNone;
        return;
    }
    fnsiEditor().ReabreItens();
}

void TF_Faturamento_Nota_Saida_Item::B_NovoClick(ui::TObject* Sender) {
    // The lot must be stored before the check, which counts rows in the database. An abort from
    // the check leaves here before the inherited command starts another item.
    PostaLoteEmEdicao();
    Verifica_Pesagens();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// Recomputes the item's total from the fields when quantity, unit value or discount is left, or
// the unit type is clicked. It writes only while the item is in insert or edit, since a field of a
// browsed row cannot be set.
void TF_Faturamento_Nota_Saida_Item::Valor_Total() {
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    auto campo = [this](const char* nome) -> db::Field& { return MainTable->FieldByName(QString::fromLatin1(nome)); };
    const bool frig = RamoAtividadeEmpresa(fnsiEditor().MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()) ==
                      QLatin1String("FRIG");
    // The base to be priced comes from QUANTIDADE and PESO, chosen by the company's kind and the
    // unit type, which is passed both as stored and as shown by the radio group.
    const double base = outgoing::BaseValorTotalItem(frig, campo("TIPO_UNIDADE_MEDIDA").AsString(), DBRadioTipoUnidade->ItemIndex() == 0,
                                                     campo("QUANTIDADE").AsFloat(), campo("PESO").AsFloat());
    campo("VALOR_TOTAL").SetAsFloat(outgoing::ValorTotalItem(base, campo("VALOR_UNITARIO").AsFloat(), campo("DESCONTO").AsFloat()));
}

// Compares the stored lots with the item's quantity and aborts when the rule refuses them. Lots
// that are only in the cache are not seen, so callers post and save them first.
void TF_Faturamento_Nota_Saida_Item::Verifica_Pesagens() {
    // Moving the focus makes the field being left run its exit handler, so a value just typed is
    // taken in before the comparison.
    if (DBEditCodigoProduto->Enabled() && DBEditCodigoProduto->CanFocus()) DBEditCodigoProduto->SetFocus();
    const QVariant item = MainTable->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).Value();
    const QString tabela = QStringLiteral("ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE");
    const QString chave = QStringLiteral("ID_ITEM_SAIDA_PRODUTO");
    const double lotes = BuscaCampo(tabela, QStringLiteral("COUNT(1)"), chave, {}, item).toDouble();
    // An item without lots is accepted as it is.
    if (lotes == 0) return;
    const bool porUnidade = DBRadioTipoUnidade->ItemIndex() == 1;
    // By unit each lot counts as one, otherwise the weights are added. Three lots of 10.5, 9.5 and
    // 10 give 3 by unit and 30 by weight, and that figure is held against QUANTIDADE.
    const double pesagens = porUnidade ? lotes : BuscaCampo(tabela, QStringLiteral("SUM(Peso)"), chave, {}, item).toDouble();
    const std::optional<QString> recusa =
        outgoing::RecusaPesagens(porUnidade, pesagens, MainTable->FieldByName(QStringLiteral("QUANTIDADE")).AsFloat());
    if (!recusa) return;
    ui::MessageDlg(*recusa, ui::MsgDlgType::Error, ui::mbOK);
    // The item is put back in edit so that the quantity can be corrected at once, and the abort
    // then stops the caller's command.
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    db::Abort();
}

void TF_Faturamento_Nota_Saida_Item::DBEditCodigoProdutoExit(ui::TObject*) {
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    MainTable->FieldByName(QStringLiteral("DESCRICAO_PRODUTO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_VEN.PRODUTO"), QStringLiteral("DESCRICAO_PRODUTO"), QStringLiteral("CODIGO_PRODUTO"), {},
                             MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).Value()));
}

void TF_Faturamento_Nota_Saida_Item::b_produtoClick(ui::TObject*) {
    if (DBEditCodigoProduto->CanFocus()) DBEditCodigoProduto->SetFocus();
    db::Query& nota = *fnsiEditor().MainTable;
    // A search is limited to the order only when the invoice has one and the method is not
    // METODO_C; an order number of 0 counts as none.
    const bool doPedido = fnsiEditor().CalculoFaturamento() != QLatin1String("METODO_C") &&
                          nota.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat() > 0;
    F_PesquisaGlobal->Query.Close();
    F_PesquisaGlobal->Query.SQL = {
        QStringLiteral("SELECT P.DESCRICAO_PRODUTO \"Descrição\", P.CODIGO_PRODUTO \"Código\" FROM ORBEX_VEN.PRODUTO P"),
        QStringLiteral(" WHERE UPPER(P.DESCRICAO_PRODUTO) LIKE UPPER(:wordsearch)")};
    // Without method C an invoice of an order sells only what the order holds.
    if (doPedido)
        F_PesquisaGlobal->Query.SQL << QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PRODUTO = P.SEQUENCIAL_PRODUTO")
                                    << QStringLiteral("               AND I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO)");
    // The ordering is added last because the optional order filter has to stay inside the WHERE
    // clause.
    F_PesquisaGlobal->Query.SQL << QStringLiteral(" ORDER BY P.DESCRICAO_PRODUTO");
    // The parameter exists only when the order filter was added, so it is set under the same
    // condition.
    if (doPedido)
        F_PesquisaGlobal->Query.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    // The second column of the SELECT is the product code, which is what goes into CODIGO_PRODUTO
    // below. Swapping the columns would need another number here.
    F_PesquisaGlobal->ResultField = 2;
    F_PesquisaGlobal->WordSearch = true;
    const QVariant codigo = F_PesquisaGlobal->Open();
    // Without a chosen product the item stays untouched and is not put in edit.
    if (codigo.isNull()) return;
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_PRODUTO")).SetValue(codigo);
    // The code was set by the program and not by leaving the field, so the description lookup is
    // called directly.
    DBEditCodigoProdutoExit(DBEditCodigoProduto);
}

// ---- Lots ---------------------------------------------------------------------------

void TF_Faturamento_Nota_Saida_Item::B_Adiciona_LoteClick(ui::TObject*) {
    if (!B_Adiciona_Lote->Enabled()) return;
    // The lot row refers to the item by its key, so an item in insert or edit is stored first. It
    // then returns to edit, and the lots are read again before the new row is appended.
    if (forms::EmEdicao(*MainTable)) {
        Grava();
        MainTable->Edit();
        AbreLotes();
    }
    Q_Item_Lote.Append();
    if (DBGridLotes->CanFocus()) DBGridLotes->SetFocus();
}

void TF_Faturamento_Nota_Saida_Item::B_Modifica_LoteClick(ui::TObject*) {
    if (!B_Modifica_Lote->Enabled() || Q_Item_Lote.IsEmpty()) return;
    Q_Item_Lote.Edit();
    if (DBGridLotes->CanFocus()) DBGridLotes->SetFocus();
}

void TF_Faturamento_Nota_Saida_Item::B_Exclui_LoteClick(ui::TObject*) {
    if (!B_Exclui_Lote->Enabled() || Q_Item_Lote.IsEmpty()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja excluir registro?"), ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) != ui::mrYes) return;
    // The deletion triggers the item's save through Q_Item_LoteAfterDelete, so an error from that
    // save also arrives here. The cached deletion is undone, which brings the row back to the
    // grid, and the error is passed on.
    try {
        Q_Item_Lote.Delete();
    } catch (...) {
        Q_Item_Lote.CancelUpdates();
        throw;
    }
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterInsert(db::DataSet& DataSet) {
    // The key comes from the sequence before the row is posted, and the second field ties the lot
    // to the current item.
    DataSet.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO_LOTE")).SetAsFloat(ProximaSequencia(QStringLiteral("orbex_ven.sq_item_saida_produto_lote")));
    DataSet.FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).SetValue(MainTable->FieldByName(QStringLiteral("ID_ITEM_SAIDA_PRODUTO")).Value());
}

// A posted or deleted lot is stored at once by the item's save, in its transaction (the
// row is never marked stored before that), and the invoice's net weight follows. A
// posted lot that the save could not store stays in the grid for the next save; a
// deletion that failed is undone.
void TF_Faturamento_Nota_Saida_Item::GravaLotes(bool exclusao) {
    try {
        Grava();
    } catch (...) {
        // Only a failed deletion is rolled back here; a failed post keeps its row pending, so what
        // was typed is not lost.
        if (exclusao && Q_Item_Lote.UpdatesPending()) Q_Item_Lote.CancelUpdates();
        throw;
    }
    // The save leaves the item out of edit, and the user is still working on it in this dialog.
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    AtualizaPesoLiquido();
}

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterPost(db::DataSet&) { GravaLotes(false); }

void TF_Faturamento_Nota_Saida_Item::Q_Item_LoteAfterDelete(db::DataSet&) { GravaLotes(true); }

// Sums the lots of all items of the invoice, not just this one, and reads them from the database,
// so it must follow a successful save. With lots of 10.5 and 9.5 on one item and 12 on another the
// weight is 32; deleting the 9.5 lot gives 22.5. NVL turns an invoice without lots into 0.
void TF_Faturamento_Nota_Saida_Item::AtualizaPesoLiquido() {
    db::Query& nota = *fnsiEditor().MainTable;
    db::Query soma(db::Data_Base());
    soma.SQL = {QStringLiteral("SELECT /*PRG# 4492*/ NVL(SUM(L.PESO), 0) PESO FROM ORBEX_VEN.ITEM_SAIDA_PRODUTO_LOTE L"),
                QStringLiteral("  JOIN ORBEX_VEN.ITEM_SAIDA_PRODUTO I ON I.ID_ITEM_SAIDA_PRODUTO = L.ID_ITEM_SAIDA_PRODUTO"),
                QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
    soma.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetValue(nota.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
    soma.Open();
    // The invoice is left in edit with the new weight, which reaches the database only when the
    // invoice itself is saved.
    if (!forms::EmEdicao(nota)) nota.Edit();
    nota.FieldByName(QStringLiteral("PESO_LIQUIDO")).SetAsFloat(soma.FieldByName(QStringLiteral("PESO")).AsFloat());
}
