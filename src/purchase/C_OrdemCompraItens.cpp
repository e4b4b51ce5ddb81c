/*
 * Builds the entry form for one purchase-order item in the constructor and leaves it unbound: the
 * data-aware controls get field names there but no data source. LigaFonte then attaches them all
 * to one source, so it has to run before the form can show or edit a row. Buttons get no click
 * handler here, so lookups and validation are left to the code that uses the form.
 */
#include "src/purchase/C_OrdemCompraItens.h"

TCF_OrdemCompraItens::TCF_OrdemCompraItens(QWidget* owner, const QString& name) : TF_DetailGrid5(owner, name) {
    SetCaption(QStringLiteral("Itens da Compra de Gado"));
    SetClientSize(470, 256);
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    // Width is passed as 0 because the label sizes itself to its caption; only the position
    // matters.
    auto rotulo = [w](const QString& nome, const QString& caption, int left, int top) {
        auto* l = new ui::TLabel(w, nome);
        l->SetBounds(left, top, 0, 13);
        l->SetCaption(caption);
        return l;
    };
    // The field name has to match a field of the source later given to LigaFonte, letter for
    // letter and accents included, as "Código" and CODIGO_RACA show.
    auto edit = [w](const QString& nome, const QString& campo, int left, int top, int width) {
        auto* e = new ui::TDBEdit(w, nome);
        e->SetBounds(left, top, width, 21);
        e->SetDataField(campo);
        return e;
    };
    auto botao = [w](const QString& nome, int left, int top) {
        auto* b = new ui::TSpeedButton(w, nome);
        b->SetBounds(left, top, 23, 22);
        b->SetCaption(QStringLiteral("..."));
        return b;
    };
    // Fixed width, so the description keeps its 300 pixels whatever text the current row holds.
    auto texto = [w](const QString& nome, const QString& campo, int left, int top) {
        auto* t = new ui::TDBText(w, nome);
        t->SetAutoSize(false);
        t->SetBounds(left, top, 300, 16);
        t->SetFontColor(ui::clNavy);
        t->SetFontStyle(ui::fsBold);
        t->SetDataField(campo);
        return t;
    };
    Label5 = rotulo(QStringLiteral("Label5"), QStringLiteral("Raça"), 8, 8);
    DBEdit5 = edit(QStringLiteral("DBEdit5"), QStringLiteral("CODIGO_RACA"), 8, 22, 60);
    // Breed codes may hold letters; typing "ab" enters "AB". The other edits take input as typed.
    DBEdit5->SetCharCase(ui::ecUpperCase);
    b_raca = botao(QStringLiteral("b_raca"), 70, 22);
    DBTextRaca = texto(QStringLiteral("DBTextRaca"), QStringLiteral("DESCRICAO_RACA"), 98, 26);
    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Espécie"), 8, 48);
    DBEdit1 = edit(QStringLiteral("DBEdit1"), QStringLiteral("Código"), 8, 62, 60);
    SpeedButton12 = botao(QStringLiteral("SpeedButton12"), 70, 62);
    SpeedButton12->SetHint(QStringLiteral("Pesquisa Espécie"));
    DBTextEspecie = texto(QStringLiteral("DBTextEspecie"), QStringLiteral("Espécie do Gado"), 98, 66);
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Quantidade"), 8, 88);
    DBEdit2 = edit(QStringLiteral("DBEdit2"), QStringLiteral("Quantidade"), 8, 102, 90);
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Média de Peso"), 106, 88);
    DBEdit3 = edit(QStringLiteral("DBEdit3"), QStringLiteral("Média de Peso"), 106, 102, 100);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Valor Unitário"), 214, 88);
    DBEdit4 = edit(QStringLiteral("DBEdit4"), QStringLiteral("Valor Arroba"), 214, 102, 100);
    // Plain label, not bound to a field: "@" stays until code changes the caption.
    lblUnidade = rotulo(QStringLiteral("lblUnidade"), QStringLiteral("@"), 318, 106);
    rdgFormaPagamento = new ui::TDBRadioGroup(w, QStringLiteral("rdgFormaPagamento"));
    rdgFormaPagamento->SetBounds(8, 130, 200, 40);
    rdgFormaPagamento->SetCaption(QStringLiteral("Forma de Pagamento"));
    rdgFormaPagamento->SetColumns(2);
    rdgFormaPagamento->SetItems({QStringLiteral("A vista"), QStringLiteral("A prazo")});
    // Paired with the items by position: choosing "A prazo", the second item, stores "PR" in
    // FORMA_PAGAMENTO. Reorder or extend both lists together, or rows would be saved with the
    // wrong payment form.
    rdgFormaPagamento->SetValues({QStringLiteral("VI"), QStringLiteral("PR")});
    rdgFormaPagamento->SetDataField(QStringLiteral("FORMA_PAGAMENTO"));
    lblComissao = rotulo(QStringLiteral("lblComissao"), QStringLiteral("Comissáo (%)"), 214, 130);
    DBEdit6 = edit(QStringLiteral("DBEdit6"), QStringLiteral("ALIQUOTA_COMISSAO"), 214, 144, 80);
    lblJustificativa = rotulo(QStringLiteral("lblJustificativa"), QStringLiteral("Justificativa"), 8, 176);
    mmJustificativa = new ui::TDBMemo(w, QStringLiteral("mmJustificativa"));
    mmJustificativa->SetBounds(8, 190, 450, 80);
    mmJustificativa->SetDataField(QStringLiteral("JUSTIFICATIVA"));
    FirstTabField = DBEdit5;
}

// A data-aware control added to the constructor must be added here too, or it stays empty. The
// form keeps no copy of the pointer, so calling again simply moves the controls to another source.
void TCF_OrdemCompraItens::LigaFonte(db::DataSource* fonte) {
    for (ui::TDBEdit* e : {DBEdit5, DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit6}) e->SetDataSource(fonte);
    DBTextRaca->SetDataSource(fonte);
    DBTextEspecie->SetDataSource(fonte);
    rdgFormaPagamento->SetDataSource(fonte);
    mmJustificativa->SetDataSource(fonte);
}
