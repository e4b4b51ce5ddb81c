/*
 * Builds and runs a small form for one tax row, in two layers: the base class lays out the
 * widgets, the derived class binds them to the invoice detail's data source and sets the events.
 * Leaving the type field checks the type, fetches its name and decides whether the value is typed
 * or calculated. Leaving the base or the rate then calculates the value from both. A type picked
 * in the search goes through the same exit handler as a typed one, so both ways of entry follow
 * the same rules.
 */
#include "src/incoming/U_NotaEntradaDetalheOutraTributacao.h"

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"

TF_NotaEntradaDetalheOutraTributacao* F_NotaEntradaDetalheOutraTributacao = nullptr;

// Layout only: no data source or event is set here, so this class does not need
// F_NotaEntradaDetalhe to exist.
TCF_NotaEntradaDetalheOutraTributacao::TCF_NotaEntradaDetalheOutraTributacao(QWidget* owner, const QString& name)
    : TF_DetailGrid5(owner, name) {
    SetCaption(QStringLiteral("Detalhes do Imposto"));
    SetClientSize(420, 180);
    auto* p = new ui::TPanel(this, QStringLiteral("Panel1"));
    p->SetAlign(ui::alClient);
    p->SetCaption({});
    QWidget* w = p->ClientWidget();
    // Puts the label at top and the edit 14 pixels lower. The type field with top 8 thus has its
    // edit at 22, from 8 to 68 across, which is why the button placed by hand sits at 70, 22.
    auto campo = [w](const QString& nome, const QString& rotulo, const QString& coluna, int left, int top, int width) {
        auto* l = new ui::TLabel(w, QStringLiteral("Label_") + nome);
        l->SetBounds(left, top, 0, 13);
        l->SetCaption(rotulo);
        auto* e = new ui::TDBEdit(w, nome);
        e->SetBounds(left, top + 14, width, 21);
        e->SetDataField(coluna);
        return e;
    };
    DBEdit4 = campo(QStringLiteral("DBEdit4"), QStringLiteral("Imposto"), QStringLiteral("CODIGO_TIPO_IMPOSTO"), 8, 8, 60);
    b_imposto = new ui::TSpeedButton(w, QStringLiteral("b_imposto"));
    b_imposto->SetBounds(70, 22, 23, 22);
    b_imposto->SetCaption(QStringLiteral("..."));
    DBText3 = new ui::TDBText(w, QStringLiteral("DBText3"));
    DBText3->SetAutoSize(false);
    DBText3->SetBounds(98, 26, 300, 16);
    DBText3->SetDataField(QStringLiteral("NOME_IMPOSTO"));
    DBText3->SetFontColor(ui::clNavy);
    DBText3->SetFontStyle(ui::fsBold);
    DBEdit1 = campo(QStringLiteral("DBEdit1"), QStringLiteral("Base Cálculo"), QStringLiteral("BASE_CALCULO"), 8, 52, 110);
    DBEdit2 = campo(QStringLiteral("DBEdit2"), QStringLiteral("Alíquota %"), QStringLiteral("ALIQUOTA"), 126, 52, 80);
    DBEdit3 = campo(QStringLiteral("DBEdit3"), QStringLiteral("Valor"), QStringLiteral("IMPOSTO_CREDITADO"), 214, 52, 110);
    // The value is normally a result, not an input; DBEdit4Exit opens it for types 5 and 6.
    DBEdit3->SetEnabled(false);
}

// F_NotaEntradaDetalhe must already be created, since the widgets take the address of its data
// source without a check.
TF_NotaEntradaDetalheOutraTributacao::TF_NotaEntradaDetalheOutraTributacao(QWidget* owner)
    : TCF_NotaEntradaDetalheOutraTributacao(owner, QStringLiteral("F_NotaEntradaDetalheOutraTributacao")) {
    for (ui::TDBEdit* e : {DBEdit4, DBEdit1, DBEdit2, DBEdit3}) e->SetDataSource(&F_NotaEntradaDetalhe->DS_Outra_Tributacao);
    DBText3->SetDataSource(&F_NotaEntradaDetalhe->DS_Outra_Tributacao);
    FirstTabField = DBEdit4;
    DBEdit4->OnExit = [this](ui::TObject* s) { DBEdit4Exit(s); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    // Base and rate share one handler because a change in either one changes the value.
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    b_imposto->OnClick = [this](ui::TObject* s) { b_impostoClick(s); };
    DBEdit4->OnKeyDown = [this](ui::TObject*, int& key, ui::TShiftState) {
        if (key == ui::VK_F3 && b_imposto->Enabled()) b_imposto->Click();
    };
}

void TF_NotaEntradaDetalheOutraTributacao::FormShow(ui::TObject* Sender) {
    TCF_NotaEntradaDetalheOutraTributacao::FormShow(Sender);
    // The widgets keep their state between showings, so a value field left open by a type 5 or 6
    // row is locked again here.
    DBEdit3->SetEnabled(false);
}

// The check comes before the first write, so a refused type leaves the name, base and rate of the
// row as they were.
void TF_NotaEntradaDetalheOutraTributacao::DBEdit4Exit(ui::TObject*) {
    db::Query& q = *MainTable;
    const qint64 tipo = q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsInteger();
    // With utiliza_nfe at 1, type 2 is refused here while type 5 goes on.
    if (F_NotaEntradaDetalhe->utiliza_nfe == 1 && (tipo == 1 || tipo == 2 || tipo == 3 || tipo == 4 || tipo == 11)) {
        ui::MessageDlg(QStringLiteral("O imposto selecionado não pode ser incluído manualmente, ele deve ser parametrizado no "
                                      "sistema para gerar automaticamente!"),
                       ui::MsgDlgType::Error, ui::mbOK);
        if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
        // The lines below rely on Abort not returning; otherwise the refused type would still get
        // its name and base.
        db::Abort();
    }
    if (!forms::EmEdicao(q)) q.Edit();
    // The name is stored in the row because DBText3 reads it from there.
    q.FieldByName(QStringLiteral("NOME_IMPOSTO"))
        .SetValue(BuscaCampo(QStringLiteral("ORBEX_FIS.TIPO_IMPOSTO"), QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_TIPO_IMPOSTO"), {},
                             q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value()));
    // Type 7 is charged on the whole invoice, so its base is set to the invoice total at every
    // exit from the type field. The value itself follows when the base or the rate is left.
    if (tipo == 7)
        q.FieldByName(QStringLiteral("BASE_CALCULO")).SetValue(F_NotaEntrada->MainTable.FieldByName(QStringLiteral("VALOR_TOTAL")).Value());
    // Types 5 and 6 carry a typed value: the rate is zeroed, as it plays no part, and the value
    // field is opened.
    if (tipo == 5 || tipo == 6) {
        q.FieldByName(QStringLiteral("ALIQUOTA")).SetAsFloat(0);
        DBEdit3->SetEnabled(true);
    } else {
        DBEdit3->SetEnabled(false);
    }
}

// Value is rate / 100 * base, stored without rounding here: a rate of 12 on a base of 250.00 gives
// 30.00.
void TF_NotaEntradaDetalheOutraTributacao::DBEdit1Exit(ui::TObject*) {
    db::Query& q = *MainTable;
    const qint64 tipo = q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsInteger();
    // Without this return the zero rate of types 5 and 6 would overwrite the typed value with 0.
    if (tipo == 5 || tipo == 6) return;
    if (!forms::EmEdicao(q)) q.Edit();
    q.FieldByName(QStringLiteral("IMPOSTO_CREDITADO"))
        .SetAsFloat(q.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat() / 100 * q.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat());
}

// The list holds the taxes marked for entry that are tied to the company's country. The country
// code is put into the SQL text rather than bound, and goes through toLongLong first, so that only
// a number can end up between the quotes; text that is not a number becomes 0.
void TF_NotaEntradaDetalheOutraTributacao::b_impostoClick(ui::TObject*) {
    if (!b_imposto->Enabled()) return;
    if (DBEdit4->CanFocus()) DBEdit4->SetFocus();
    // The country code is the invoice company's (a short code of digits from the table).
    QString sql = QStringLiteral("SELECT T.CODIGO_TIPO_IMPOSTO \"Código\", T.DESCRICAO \"Nome\" FROM ORBEX_FIS.TIPO_IMPOSTO T"
                                 " JOIN ORBEX_FIS.PAIS_TIPO_IMPOSTO PT ON PT.CODIGO_TIPO_IMPOSTO = T.CODIGO_TIPO_IMPOSTO"
                                 " JOIN ORBEX_FIS.PAIS P ON P.ID_PAIS = PT.ID_PAIS"
                                 " WHERE T.ENTRADA = 1 AND P.CODIGO_PAIS = '%1'")
                      .arg(QString::number(F_NotaEntradaDetalhe->CodigoPais().toLongLong()));
    // These are the same five types that DBEdit4Exit refuses, so the list does not offer them.
    if (F_NotaEntradaDetalhe->utiliza_nfe != 0) sql += QStringLiteral(" AND T.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)");
    const QVariant valor = F_PesquisaGlobal5->Open(sql, 1, 1, 1, pgSingle);
    // A null result means nothing was chosen; leaving here keeps the row out of edit mode.
    if (valor.isNull()) return;
    db::Query& q = *MainTable;
    if (!forms::EmEdicao(q)) q.Edit();
    q.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetValue(valor);
    // Called directly because the code was set by program, not typed: the name, the type 7 base
    // and the state of the value field must still follow the new type.
    DBEdit4Exit(DBEdit4);
}
