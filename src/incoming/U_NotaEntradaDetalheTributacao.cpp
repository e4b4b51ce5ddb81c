/*
 * Builds and runs the form for one ICMS or IPI row of an invoice. The two radio groups, tax and
 * kind of taxation, are passed to incoming::AbilitaDesabilita, which decides the state of the
 * other fields; this form only applies the answer to its widgets. That happens on showing, after
 * missing defaults are filled in, and again on every click in either group. Leaving the rate
 * calculates the tax.
 */
#include "src/incoming/U_NotaEntradaDetalheTributacao.h"

#include "platform/data/Query.h"

#include "src/forms/BaseForms.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"

TF_NotaEntradaDetalheTributacao* F_NotaEntradaDetalheTributacao = nullptr;

// F_NotaEntradaDetalhe must exist before this form is built, because every bound widget takes its
// DS_Tributacao.
TF_NotaEntradaDetalheTributacao::TF_NotaEntradaDetalheTributacao(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_NotaEntradaDetalheTributacao")) {
    SetCaption(QStringLiteral("Nota  Entrada Detalhe  Tributação"));
    SetClientSize(460, 330);
    auto* p = new ui::TPanel(this, QStringLiteral("Panel1"));
    p->SetAlign(ui::alClient);
    p->SetCaption({});
    QWidget* w = p->ClientWidget();
    auto campo = [w](const QString& nome, const QString& rotulo, const QString& coluna, int left, int top, int width) {
        auto* l = new ui::TLabel(w, QStringLiteral("Label_") + nome);
        l->SetBounds(left, top, 0, 13);
        l->SetCaption(rotulo);
        auto* e = new ui::TDBEdit(w, nome);
        e->SetBounds(left, top + 14, width, 21);
        e->SetDataField(coluna);
        return e;
    };
    DBEdit1 = campo(QStringLiteral("DBEdit1"), QStringLiteral("Base Cálculo"), QStringLiteral("BASE_CALCULO"), 8, 8, 110);
    cx1 = new ui::TDBRadioGroup(w, QStringLiteral("cx1"));
    cx1->SetBounds(8, 48, 120, 70);
    cx1->SetCaption(QStringLiteral("Tipo Imposto"));
    cx1->SetItems({QStringLiteral("ICMS"), QStringLiteral("IPI")});
    // The stored code is the item's position plus one: ICMS is item 0 and is stored as 1.
    cx1->SetValues({QStringLiteral("1"), QStringLiteral("2")});
    cx1->SetDataField(QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    cx2 = new ui::TDBRadioGroup(w, QStringLiteral("cx2"));
    cx2->SetBounds(136, 48, 200, 120);
    cx2->SetCaption(QStringLiteral("Tipo"));
    cx2->SetItems({QStringLiteral("Tributado"), QStringLiteral("Isentas"), QStringLiteral("Outras"), QStringLiteral("Diferença"),
                   QStringLiteral("Substituição Tributária")});
    // The order matters: AbilitaDesabilita writes the item index plus one as the code and
    // addresses Substituição Tributária as item 4. Moving or inserting an item means changing
    // both.
    cx2->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")});
    cx2->SetDataField(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"));
    DBEdit2 = campo(QStringLiteral("DBEdit2"), QStringLiteral("Alíquota %"), QStringLiteral("ALIQUOTA"), 8, 176, 80);
    DBEdit3 = campo(QStringLiteral("DBEdit3"), QStringLiteral("Valor Imposto"), QStringLiteral("IMPOSTO_CREDITADO"), 96, 176, 110);
    DBEdit4 = campo(QStringLiteral("DBEdit4"), QStringLiteral("Alíquota Correspondente %"), QStringLiteral("ALIQUOTA_ICMS_CORRESP"), 214, 176, 110);
    DBEdit5 = campo(QStringLiteral("DBEdit5"), QStringLiteral("Observações"), QStringLiteral("OBSERVACOES"), 8, 216, 440);
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5})
        static_cast<ui::TDBEdit*>(c)->SetDataSource(&F_NotaEntradaDetalhe->DS_Tributacao);
    cx1->SetDataSource(&F_NotaEntradaDetalhe->DS_Tributacao);
    cx2->SetDataSource(&F_NotaEntradaDetalhe->DS_Tributacao);
    FirstTabField = DBEdit1;

    cx1->OnClick = [this](ui::TObject* s) { cx1Click(s); };
    cx2->OnClick = [this](ui::TObject* s) { cx2Click(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
}

void TF_NotaEntradaDetalheTributacao::FormShow(ui::TObject* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    db::Query& q = *MainTable;
    const qint64 imposto = q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsInteger();
    // A row whose tax is neither ICMS nor IPI, such as one not filled in yet, starts as ICMS and
    // Tributado. A row that already has 1 or 2 is not put into edit mode here.
    if (imposto != 1 && imposto != 2) {
        if (!forms::EmEdicao(q)) q.Edit();
        q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetAsInteger(1);
        q.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetAsInteger(1);
    }
    // Comes after the defaults, since the rules start from what the radio groups show.
    AbilitaDesabilita();
}

// Has the same name as the function in incoming that holds the rules, so the namespace in the call
// is needed to reach that one and not this method.
void TF_NotaEntradaDetalheTributacao::AbilitaDesabilita() {
    const incoming::EstadoTributacao e = incoming::AbilitaDesabilita(cx1->ItemIndex(), cx2->ItemIndex());
    // A negative index means the choice stays. Otherwise the item is selected and its code stored:
    // index 2 selects Outras and writes 3.
    if (e.tipoEscolhido >= 0) {
        cx2->SetItemIndex(e.tipoEscolhido);
        // The row is written only if it is already being edited, so merely showing the form does
        // not start an edit. The null test covers a call made while no table is attached.
        if (MainTable != nullptr && forms::EmEdicao(*MainTable))
            MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetAsInteger(e.tipoEscolhido + 1);
    }
    // Three answers: 1 enables the item, 0 disables it, and a negative number leaves it as it is.
    if (e.substituicaoHabilitada >= 0) cx2->SetItemEnabled(4, e.substituicaoHabilitada == 1);
    // Turns a state into enabled flag, colour and text. Inalterado touches nothing, so the edit
    // keeps what an earlier call gave it.
    auto aplica = [](ui::TDBEdit* edit, incoming::EstadoCampo estado) {
        switch (estado) {
        case incoming::EstadoCampo::Inalterado:
            return;
        case incoming::EstadoCampo::Habilitado:
            edit->SetEnabled(true);
            edit->SetColor(ui::clWindow);
            return;
        case incoming::EstadoCampo::DesabilitadoMenuZero:
            edit->SetEnabled(false);
            edit->SetColor(ui::clMenu);
            edit->SetText(QStringLiteral("0"));
            return;
        case incoming::EstadoCampo::DesabilitadoMenuVazio:
            edit->SetEnabled(false);
            edit->SetColor(ui::clMenu);
            edit->SetText(QString());
            return;
        // Unlike the two menu-coloured states, this one locks the edit but leaves its text in
        // place.
        case incoming::EstadoCampo::DesabilitadoCinza:
            edit->SetEnabled(false);
            edit->SetColor(ui::clGray);
            return;
        }
    };
    aplica(DBEdit2, e.aliquota);
    aplica(DBEdit3, e.valor);
    aplica(DBEdit4, e.aliquotaCorrespondente);
}

void TF_NotaEntradaDetalheTributacao::cx1Click(ui::TObject*) { AbilitaDesabilita(); }

void TF_NotaEntradaDetalheTributacao::cx2Click(ui::TObject*) { AbilitaDesabilita(); }

// Tax is base * rate / 100, not rounded here: a base of 200 at 18 gives 36. The base is read from
// the row at this moment, and the row is put into edit mode first if needed, because the result is
// written to it.
void TF_NotaEntradaDetalheTributacao::DBEdit2Exit(ui::TObject*) {
    db::Query& q = *MainTable;
    if (!forms::EmEdicao(q)) q.Edit();
    q.FieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
        .SetAsFloat(q.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat() * q.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat() / 100);
}
