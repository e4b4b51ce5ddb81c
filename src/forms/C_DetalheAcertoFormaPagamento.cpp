#include "src/forms/C_DetalheAcertoFormaPagamento.h"

TCF_DetalheAcertoFormaPagamento::TCF_DetalheAcertoFormaPagamento(QWidget* owner, const QString& name)
    : TF_DetailGrid5(owner, name) {
    SetClientSize(430, 236);
    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alClient);
    Panel1->SetCaption({});
    QWidget* w = Panel1->ClientWidget();
    auto rotulo = [w](const QString& nome, const QString& caption, int left, int top) {
        auto* l = new ui::TLabel(w, nome);
        l->SetBounds(left, top, 0, 13);
        l->SetCaption(caption);
        return l;
    };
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
        b->SetHint(QStringLiteral("Pesquisa Forma Pagamento"));
        return b;
    };
    auto texto = [w](const QString& nome, int left, int top) {
        auto* t = new ui::TDBText(w, nome);
        t->SetAutoSize(false);
        t->SetBounds(left, top, 300, 16);
        t->SetFontColor(ui::clNavy);
        t->SetFontStyle(ui::fsBold);
        return t;
    };
    // Created in the tab order of the original: code, due date, species, percentage,
    // value, budget item.
    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Forma Pagamento"), 8, 8);
    DBEdit1 = edit(QStringLiteral("DBEdit1"), QStringLiteral("CODIGO_FORMA_PAGAMENTO"), 8, 22, 60);
    SpeedButton12 = botao(QStringLiteral("SpeedButton12"), 70, 22);
    DBText1 = texto(QStringLiteral("DBText1"), 98, 26);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Vencimento"), 8, 50);
    AdrockDBDateTimeEdit1 = new ui::TDBDateEdit(w, QStringLiteral("AdrockDBDateTimeEdit1"));
    AdrockDBDateTimeEdit1->SetBounds(8, 64, 100, 21);
    AdrockDBDateTimeEdit1->SetDateKind(ui::dtkDate);
    AdrockDBDateTimeEdit1->SetDataField(QStringLiteral("DATA"));
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Espécie Título"), 120, 50);
    DBLookupComboBox1 = new ui::TDBLookupComboBox(w, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->SetBounds(120, 64, 110, 21);
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Porcentagem"), 8, 92);
    DBEdit3 = edit(QStringLiteral("DBEdit3"), QStringLiteral("PERCENTAGEM"), 8, 106, 80);
    Label7 = rotulo(QStringLiteral("Label7"), QStringLiteral("%"), 92, 110);
    Label5 = rotulo(QStringLiteral("Label5"), QStringLiteral("Valor"), 120, 92);
    DBEdit4 = edit(QStringLiteral("DBEdit4"), QStringLiteral("VALOR"), 120, 106, 110);
    Label6 = rotulo(QStringLiteral("Label6"), QStringLiteral("Empenho"), 8, 134);
    DBEdit2 = edit(QStringLiteral("DBEdit2"), QStringLiteral("CODIGO_EMPENHO"), 8, 148, 80);
    SpeedButton1 = botao(QStringLiteral("SpeedButton1"), 90, 148);
    DBText2 = texto(QStringLiteral("DBText2"), 118, 152);
    FirstTabField = DBEdit1;
}

void TCF_DetalheAcertoFormaPagamento::LigaFonte(db::DataSource* fonte) {
    for (ui::TDBEdit* e : {DBEdit1, DBEdit3, DBEdit4, DBEdit2}) e->SetDataSource(fonte);
    AdrockDBDateTimeEdit1->SetDataSource(fonte);
    DBText1->SetDataSource(fonte);
    DBText2->SetDataSource(fonte);
}
