/*
 * Edits one discount record and fills its value from the percentage when the user leaves the
 * percentage field. The base amount is not in the record: it is read from the products total shown
 * by the open invoice editor, through that form's global pointer. The result goes into the dataset
 * field, so the value box follows it and can still be overtyped.
 */
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Desconto.h"

#include "platform/data/Query.h"

#include "src/forms/BaseForms.h"
#include "src/outgoing/NotaAvulsaCalculo.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

TF_Nota_Avulsa_Detalhe_Desconto* F_Nota_Avulsa_Detalhe_Desconto = nullptr;

TF_Nota_Avulsa_Detalhe_Desconto::TF_Nota_Avulsa_Detalhe_Desconto(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Avulsa_Detalhe_Desconto")) {
    F_Nota_Avulsa_Detalhe_Desconto = this;
    SetCaption(QStringLiteral("Detalhes Desconto"));
    SetClientSize(430, 170);
    auto* p = new ui::TPanel(this, QStringLiteral("Panel1"));
    p->SetAlign(ui::alClient);
    p->SetCaption({});
    QWidget* w = p->ClientWidget();
    rgTipoDesconto = new ui::TDBRadioGroup(w, QStringLiteral("rgTipoDesconto"));
    rgTipoDesconto->SetBounds(8, 8, 410, 44);
    rgTipoDesconto->SetCaption(QStringLiteral("Tipo"));
    rgTipoDesconto->SetColumns(4);
    rgTipoDesconto->SetItems({QStringLiteral("Promocional"), QStringLiteral("Especial"), QStringLiteral("Concedido"), QStringLiteral("Troca")});
    // Paired by position with the captions above: the third button, "Concedido", stores CO. Both
    // lists must keep the same order and length.
    rgTipoDesconto->SetValues({QStringLiteral("PR"), QStringLiteral("ES"), QStringLiteral("CO"), QStringLiteral("TR")});
    rgTipoDesconto->SetDataField(QStringLiteral("TIPO"));
    forms::CriaRotulo(w, QStringLiteral("LabelPercentual"), QStringLiteral("Percentual"), 8, 58);
    txtPercentualDesconto = forms::CriaDBEdit(w, QStringLiteral("txtPercentualDesconto"), QStringLiteral("PERCENTUAL"), 8, 74, 100);
    forms::CriaRotulo(w, QStringLiteral("LabelValor"), QStringLiteral("Valor"), 116, 58);
    txtValorDesconto = forms::CriaDBEdit(w, QStringLiteral("txtValorDesconto"), QStringLiteral("VALOR"), 116, 74, 120);
    txtPercentualDesconto->OnExit = [this](ui::TObject* s) { txtPercentualDescontoExit(s); };
    OnDestroy = [this](ui::TObject*) {
        if (F_Nota_Avulsa_Detalhe_Desconto == this) F_Nota_Avulsa_Detalhe_Desconto = nullptr;
    };
}

void TF_Nota_Avulsa_Detalhe_Desconto::FormShow(ui::TObject* Sender) {
    FirstTabField = rgTipoDesconto;
    TF_DetailGrid2::FormShow(Sender);
}

// Gathers the two inputs and leaves the arithmetic to outgoing::CalculaValorDesconto. A missing
// dataset counts as 0 percent, and a missing invoice editor or unbound total counts as a products
// total of 0, so it can be called without an invoice on screen.
double TF_Nota_Avulsa_Detalhe_Desconto::CalculaValorDesconto() const {
    const double percentual = MainTable == nullptr ? 0 : MainTable->FieldByName(QStringLiteral("PERCENTUAL")).AsFloat();
    const db::Field* total = F_Nota_Avulsa_Detalhe == nullptr ? nullptr : F_Nota_Avulsa_Detalhe->DBEditTotalProdutos->Field();
    const double produtos = total == nullptr ? 0 : total->AsFloat();
    return outgoing::CalculaValorDesconto(produtos, percentual);
}

// Runs on every exit from the field, even when the percentage is unchanged, so a value typed by
// hand is replaced if the user passes through the percentage again.
void TF_Nota_Avulsa_Detalhe_Desconto::txtPercentualDescontoExit(ui::TObject*) {
    // The value is written only while the record is being edited; merely tabbing through a record
    // must not alter it.
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    MainTable->FieldByName(QStringLiteral("VALOR")).SetAsFloat(CalculaValorDesconto());
}
