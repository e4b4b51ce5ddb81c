#include "src/incoming/C_NotaEntradaDetalheItem.h"

TCF_NotaEntradaDetalheItem::TCF_NotaEntradaDetalheItem(QWidget* owner, const QString& name)
    : TF_DetailGrid5(owner, name) {
    SetCaption(QStringLiteral("Detalhe dos Itens  da Nota de Entrada"));
    SetClientSize(560, 420);
    auto* p = new ui::TPanel(this, QStringLiteral("Panel1"));
    p->SetAlign(ui::alClient);
    p->SetCaption({});
    QWidget* w = p->ClientWidget();
    auto rotulo = [w](const QString& nome, const QString& caption, int left, int top) {
        auto* l = new ui::TLabel(w, nome);
        l->SetBounds(left, top, 0, 13);
        l->SetCaption(caption);
        return l;
    };
    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Produto"), 8, 8);
    DBMemo1 = new ui::TDBMemo(w, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(8, 22, 540, 44);
    DBMemo1->SetMaxLength(480);
    DBEdit1 = new ui::TDBEdit(w, QStringLiteral("DBEdit1"));
    DBEdit1->SetBounds(8, 22, 80, 21);
    DBEdit1->SetVisible(false);
    Label7 = rotulo(QStringLiteral("Label7"), QStringLiteral("Unidade"), 8, 72);
    DBEdit5 = new ui::TDBEdit(w, QStringLiteral("DBEdit5"));
    DBEdit5->SetBounds(8, 86, 60, 21);
    DBEdit5->SetCharCase(ui::ecUpperCase);
    SpeedButton1 = BotaoPesquisa(w, QStringLiteral("SpeedButton1"), 70, 86);
    DBText2 = TextoDescricao(w, QStringLiteral("DBText2"), QString(), 96, 90, 200);
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Quantidade"), 8, 112);
    DBEdit2 = new ui::TDBEdit(w, QStringLiteral("DBEdit2"));
    DBEdit2->SetBounds(8, 126, 90, 21);
    Label8 = rotulo(QStringLiteral("Label8"), QStringLiteral("Peso"), 104, 112);
    DBEdit6 = new ui::TDBEdit(w, QStringLiteral("DBEdit6"));
    DBEdit6->SetBounds(104, 126, 90, 21);
    Label9 = rotulo(QStringLiteral("Label9"), QStringLiteral("Kg"), 198, 130);
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Valor Unitário"), 220, 112);
    DBEdit3 = new ui::TDBEdit(w, QStringLiteral("DBEdit3"));
    DBEdit3->SetBounds(220, 126, 100, 21);
    Label6 = rotulo(QStringLiteral("Label6"), QStringLiteral("Valor Total"), 330, 112);
    DBText1 = TextoDescricao(w, QStringLiteral("DBText1"), QString(), 330, 130, 106);
    Label4 = rotulo(QStringLiteral("Label4"), QString(), 440, 112);
    Label5 = rotulo(QStringLiteral("Label5"), QString(), 500, 130);
    DBEdit4 = new ui::TDBEdit(w, QStringLiteral("DBEdit4"));
    DBEdit4->SetBounds(440, 126, 0, 21);
    GroupBox1 = new ui::TGroupBox(w, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(8, 156, 540, 210);
    GroupBox1->SetCaption(QStringLiteral("Tributação"));
}

ui::TDBEdit* TCF_NotaEntradaDetalheItem::CampoRotulado(QWidget* pai, const QString& nome, const QString& rotulo,
                                                       const QString& campo, int left, int top, int width) {
    auto* l = new ui::TLabel(pai, QStringLiteral("Label_") + nome);
    l->SetBounds(left, top, 0, 13);
    l->SetCaption(rotulo);
    auto* e = new ui::TDBEdit(pai, nome);
    e->SetBounds(left, top + 14, width, 21);
    e->SetDataField(campo);
    return e;
}

ui::TSpeedButton* TCF_NotaEntradaDetalheItem::BotaoPesquisa(QWidget* pai, const QString& nome, int left, int top) {
    auto* b = new ui::TSpeedButton(pai, nome);
    b->SetBounds(left, top, 23, 22);
    b->SetCaption(QStringLiteral("..."));
    return b;
}

ui::TDBText* TCF_NotaEntradaDetalheItem::TextoDescricao(QWidget* pai, const QString& nome, const QString& campo, int left,
                                                        int top, int width) {
    auto* t = new ui::TDBText(pai, nome);
    t->SetAutoSize(false);
    t->SetBounds(left, top, width, 16);
    t->SetFontColor(ui::clNavy);
    t->SetFontStyle(ui::fsBold);
    if (!campo.isEmpty()) t->SetDataField(campo);
    return t;
}

void TCF_NotaEntradaDetalheItem::LigaFonte(db::DataSource* fonte) {
    for (int i = 0; i < ComponentCount(); ++i) {
        ui::TComponent* c = Components(i);
        if (auto* e = dynamic_cast<ui::TDBEdit*>(c)) {
            if (!e->DataField().isEmpty()) e->SetDataSource(fonte);
        } else if (auto* t = dynamic_cast<ui::TDBText*>(c)) {
            if (!t->DataField().isEmpty()) t->SetDataSource(fonte);
        } else if (auto* m = dynamic_cast<ui::TDBMemo*>(c)) {
            if (!m->DataField().isEmpty()) m->SetDataSource(fonte);
        }
    }
}
