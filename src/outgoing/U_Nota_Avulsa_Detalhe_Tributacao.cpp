/*
 * Builds the form for one tax line and reacts to its fields: controls show the row through the
 * invoice editor's DS_Tributacao, while the handlers write to MainTable. A search button puts the
 * chosen code in the row and then runs the same exit handler as leaving the field, so typed and
 * searched codes get the same lookup. Taxation and tax type together decide which amounts can be
 * edited, and HabilitaDesabilita applies that on show and on each taxation click. Handlers change
 * fields only in a row being edited; the two searches start the edit themselves. The invoice form
 * and its editor must exist first, since their global pointers are used without a test.
 */
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Tributacao.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/NotaAvulsaCalculo.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"

// Points to the form built last: the constructor sets it and OnDestroy empties it.
TF_Nota_Avulsa_Detalhe_Tributacao* F_Nota_Avulsa_Detalhe_Tributacao = nullptr;

namespace {

// The taxation items, in the radio group's order, and their codes.
constexpr int kTribTributado = 0;
// These are positions in the radio group, not stored values: position 3 is stored as 5, so compare
// them with ItemIndex and not with CODIGO_TIPO_TRIBUTACAO.
constexpr int kTribIsentas = 1;
constexpr int kTribOutras = 2;
constexpr int kTribSubstituicao = 3;

// Changes the enabled state and the colour together, so that a blocked field also looks blocked.
// The read-only flag is left alone; AdrockDBRadioGroup2Exit handles that one separately.
void tributacaoEstado(ui::TDBEdit* e, bool habilitado, ui::TColor cor) {
    e->SetEnabled(habilitado);
    e->SetColor(cor);
}

}  // namespace

// Sets the global pointer, creates the controls and connects the events. Nothing is read from the
// row here; the state that depends on its values is applied in FormShow.
TF_Nota_Avulsa_Detalhe_Tributacao::TF_Nota_Avulsa_Detalhe_Tributacao(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Nota_Avulsa_Detalhe_Tributacao")) {
    F_Nota_Avulsa_Detalhe_Tributacao = this;
    SetCaption(QStringLiteral("Tributação Nota Avulsa"));
    SetClientSize(560, 330);
    // Address of a member of the invoice editor, so that editor has to exist before this form is
    // built and outlive the controls bound to it.
    db::DataSource* ds = &F_Nota_Avulsa_Detalhe->DS_Tributacao;
    auto* p = new ui::TPanel(this, QStringLiteral("Panel1"));
    p->SetAlign(ui::alClient);
    p->SetCaption({});
    QWidget* w = p->ClientWidget();
    auto edit = [w, ds](const char* nome, const char* campo, int left, int top, int width) {
        ui::TDBEdit* e = forms::CriaDBEdit(w, QString::fromLatin1(nome), QString::fromLatin1(campo), left, top, width);
        e->SetDataSource(ds);
        return e;
    };
    // Variant for names looked up from a code: bound like the others, but read-only, grey and
    // skipped by Tab, because the exit handlers fill these fields.
    auto texto = [&edit](const char* nome, const char* campo, int left, int top, int width) {
        ui::TDBEdit* e = edit(nome, campo, left, top, width);
        e->SetReadOnly(true);
        e->SetColor(ui::clBtnFace);
        e->SetTabStop(false);
        return e;
    };
    forms::CriaRotulo(w, QStringLiteral("Label1"), QStringLiteral("Natureza de Operação"), 8, 8);
    DBEdit1 = edit("DBEdit1", "CODIGO_NATUREZA_OPERACAO", 8, 24, 80);
    b_nop = forms::CriaBotaoPesquisa(w, QStringLiteral("b_nop"), 90, 23);
    DBEdit2 = texto("DBEdit2", "NOME_NATUREZA_OPERACAO", 116, 24, 430);
    forms::CriaRotulo(w, QStringLiteral("Label2"), QStringLiteral("Tipo Imposto"), 8, 50);
    DBEdit3 = edit("DBEdit3", "CODIGO_TIPO_IMPOSTO", 8, 66, 80);
    b_imposto = forms::CriaBotaoPesquisa(w, QStringLiteral("b_imposto"), 90, 65);
    DBEdit4 = texto("DBEdit4", "DESCRICAO_TIPO_IMPOSTO", 116, 66, 430);
    AdrockDBRadioGroup2 = new ui::TDBRadioGroup(w, QStringLiteral("AdrockDBRadioGroup2"));
    AdrockDBRadioGroup2->SetBounds(8, 94, 538, 44);
    AdrockDBRadioGroup2->SetCaption(QStringLiteral("Tipo Tributação"));
    AdrockDBRadioGroup2->SetColumns(4);
    AdrockDBRadioGroup2->SetItems(
        {QStringLiteral("Tributado"), QStringLiteral("Isentas"), QStringLiteral("Outras"), QStringLiteral("Substituição Tributária")});
    // The values pair with the items by position, so both lists must keep the same order and
    // length. Choosing the fourth item, index 3, stores 5; choosing the first, index 0, stores 1,
    // the value HabilitaSubstituicao writes when it falls back.
    AdrockDBRadioGroup2->SetValues({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("5")});
    AdrockDBRadioGroup2->SetDataSource(ds);
    AdrockDBRadioGroup2->SetDataField(QStringLiteral("CODIGO_TIPO_TRIBUTACAO"));
    LabelBase = forms::CriaRotulo(w, QStringLiteral("LabelBase"), QStringLiteral("Base Cálculo"), 8, 146);
    DBEdit7 = edit("DBEdit7", "BASE_CALCULO", 8, 162, 120);
    forms::CriaRotulo(w, QStringLiteral("Label5"), QStringLiteral("Alíquota"), 136, 146);
    DBEdit5 = edit("DBEdit5", "ALIQUOTA", 136, 162, 80);
    forms::CriaRotulo(w, QStringLiteral("Label6"), QStringLiteral("Imposto Debitado"), 224, 146);
    DBEdit6 = edit("DBEdit6", "IMPOSTO_DEBITADO", 224, 162, 120);
    forms::CriaRotulo(w, QStringLiteral("Label8"), QStringLiteral("Alíquota ICMS Corresp."), 352, 146);
    DBEdit8 = edit("DBEdit8", "ALIQUOTA_ICMS_CORRESP", 352, 162, 100);
    forms::CriaRotulo(w, QStringLiteral("Label7"), QStringLiteral("Observações"), 8, 190);
    DBMemo1 = new ui::TDBMemo(w, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(8, 206, 538, 60);
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACOES"));

    b_nop->OnClick = [this](ui::TObject* s) { b_nopClick(s); };
    b_imposto->OnClick = [this](ui::TObject* s) { b_impostoClick(s); };
    DBEdit1->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEdit1KeyDown(s, k, sh); };
    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    DBEdit3->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEdit3KeyDown(s, k, sh); };
    DBEdit3->OnExit = [this](ui::TObject* s) { DBEdit3Exit(s); };
    AdrockDBRadioGroup2->OnExit = [this](ui::TObject* s) { AdrockDBRadioGroup2Exit(s); };
    AdrockDBRadioGroup2->OnClick = [this](ui::TObject* s) { AdrockDBRadioGroup2Click(s); };
    DBEdit5->OnExit = [this](ui::TObject* s) { DBEdit5Exit(s); };
    // The test keeps an older form that is destroyed late from emptying the pointer of a newer
    // one.
    OnDestroy = [this](ui::TObject*) {
        if (F_Nota_Avulsa_Detalhe_Tributacao == this) F_Nota_Avulsa_Detalhe_Tributacao = nullptr;
    };
}

// Brings the controls in line with the row. FirstTabField is set before the inherited FormShow
// runs, so that the base can already use it.
void TF_Nota_Avulsa_Detalhe_Tributacao::FormShow(ui::TObject* Sender) {
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // The exit handler is called by hand because no control has been left yet. It sets the rate's
    // read-only flag, and in a row being edited with a taxation other than Tributado it also puts
    // the rate to 0 and recalculates the tax. HabilitaDesabilita then sets enabled states and
    // captions.
    AdrockDBRadioGroup2Exit(AdrockDBRadioGroup2);
    HabilitaDesabilita();
}

// Offers the outgoing natures of operation that fit the route between the company's state and that
// of the invoice's customer or supplier. ReabreUF runs first because Q_UF, read just below,
// belongs to the editor.
void TF_Nota_Avulsa_Detalhe_Tributacao::b_nopClick(ui::TObject*) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_Nota_Avulsa_Detalhe& editor = *F_Nota_Avulsa_Detalhe;
    editor.ReabreUF();
    db::Query& nota = F_Nota_Avulsa->Q_Nota_Saida;
    // With no row in Q_UF the state is an empty text, which the choice of kind below treats as
    // just another value.
    const QString ufNota = editor.Q_UF.IsEmpty() ? QString() : editor.Q_UF.FieldByName(QStringLiteral("UF_CLIENTE_FORNECEDOR")).AsString();
    db::Query empresa(db::Data_Base());
    empresa.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ UF FROM ORBEX_FIS.EMPRESA WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")};
    empresa.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    empresa.Open();
    // The comparison below tests equality first. Company SP and invoice SP give DE; SP and EX give
    // EI; SP and RJ give FE. Two empty states are equal and so give DE.
    const QString ufEmpresa = empresa.IsEmpty() ? QString() : empresa.FieldByName(QStringLiteral("UF")).AsString();
    // The kind is one of three constants chosen here, never a typed value.
    const QString tipo = ufEmpresa == ufNota ? QStringLiteral("DE") : ufNota == QLatin1String("EX") ? QStringLiteral("EI") : QStringLiteral("FE");
    // The kind is put into the text with arg() and not bound as a parameter, which is why it must
    // remain one of the constants above.
    const QVariant codigo = F_PesquisaGlobal2->Open(
        QStringLiteral("SELECT UPPER(NOME) \"Nome\", CODIGO_NATUREZA_OPERACAO \"Código\" FROM ORBEX_MAT.NATUREZA_OPERACAO"
                       " WHERE OPERACAO = 'S' AND TIPO_NATUREZA = '%1' ORDER BY NOME")
            .arg(tipo),
        2, 1, 1, pgWordSearch);
    // A null result leaves before Edit, so the row keeps both its state and its code.
    if (codigo.isNull()) return;
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetValue(codigo);
    // Setting the field from code does not leave the control, so the check and the name lookup are
    // started here.
    DBEdit1Exit(DBEdit1);
}

void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit1KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) b_nop->Click();
}

// Checks the nature of operation and fills in its name. An empty code passes without a check, and
// so does a row that is not being edited, since the name could not be written there.
void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit1Exit(ui::TObject*) {
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    const QString texto = MainTable->FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).AsString().trimmed();
    if (texto.isEmpty()) return;
    TF_Nota_Avulsa_Detalhe& editor = *F_Nota_Avulsa_Detalhe;
    editor.ReabreUF();
    const std::optional<QString> nome = editor.ValidaNaturezaSaida(texto.toDouble());
    if (!nome) {
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        // Abort has to leave the method by exception: the line after this block dereferences nome,
        // which is empty here. The focus is moved before it so that the user stays on the rejected
        // code.
        db::Abort();
    }
    MainTable->FieldByName(QStringLiteral("NOME_NATUREZA_OPERACAO")).SetAsString(nome->toUpper());
}

// Offers the outgoing tax types valid in the country of the invoice's company, reached through
// EMPRESA.ID_PAIS and PAIS_TIPO_IMPOSTO. The codes excluded here are the same ones DBEdit3Exit
// excludes, so keep both lists equal; otherwise a type could be chosen here and then get no
// description.
void TF_Nota_Avulsa_Detalhe_Tributacao::b_impostoClick(ui::TObject*) {
    if (DBEdit3->CanFocus()) DBEdit3->SetFocus();
    db::Query& nota = F_Nota_Avulsa->Q_Nota_Saida;
    TF_PesquisaGlobal& pesquisa = *F_PesquisaGlobal;
    // The search form is shared with other screens, so its query is closed and its SQL, parameter
    // and options are all set again on each use.
    pesquisa.Query.Close();
    pesquisa.Query.SQL = {QStringLiteral("SELECT TI.CODIGO_TIPO_IMPOSTO \"Código\", TI.DESCRICAO \"Nome\" FROM ORBEX_FIS.TIPO_IMPOSTO TI"),
                          QStringLiteral("  JOIN ORBEX_FIS.PAIS_TIPO_IMPOSTO PTI ON PTI.CODIGO_TIPO_IMPOSTO = TI.CODIGO_TIPO_IMPOSTO"),
                          QStringLiteral("  JOIN ORBEX_FIS.EMPRESA E ON E.ID_PAIS = PTI.ID_PAIS"),
                          QStringLiteral(" WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA AND TI.SAIDA = 1"),
                          QStringLiteral("   AND TI.CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)"),
                          QStringLiteral(" ORDER BY TI.CODIGO_TIPO_IMPOSTO")};
    pesquisa.Query.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(nota.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value());
    pesquisa.ResultField = 1;
    pesquisa.WordSearch = false;
    const QVariant codigo = pesquisa.Open();
    if (codigo.isNull()) return;
    if (!forms::EmEdicao(*MainTable)) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).SetValue(codigo);
    // Fetches the description and updates the substitution item for the type just chosen.
    DBEdit3Exit(DBEdit3);
}

// F3 goes through the button's enabled state, so disabling b_imposto blocks the key as well.
void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit3KeyDown(ui::TObject*, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3 && b_imposto->Enabled()) b_imposto->Click();
}

// Makes the fourth taxation item available or not. Disabling it while it is selected would leave a
// choice the user could not make, so the selection goes back to Tributado.
void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaSubstituicao(bool habilita) {
    AdrockDBRadioGroup2->SetItemEnabled(kTribSubstituicao, habilita);
    if (!habilita && AdrockDBRadioGroup2->ItemIndex() == kTribSubstituicao) {
        AdrockDBRadioGroup2->SetItemIndex(kTribTributado);
        // The field is written as well as the control, with the stored value 1 and not index 0.
        // Outside an edit just the control moves.
        if (MainTable != nullptr && forms::EmEdicao(*MainTable))
            MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetAsInteger(1);
    }
}

// Refreshes the description and the substitution item after the tax type changes. A code that is
// unknown or in the excluded list is not refused here: its description is cleared, so no text of
// an earlier type remains beside it.
void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit3Exit(ui::TObject*) {
    if (MainTable == nullptr) return;
    db::Field& tipo = MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO"));
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ DESCRICAO FROM ORBEX_FIS.TIPO_IMPOSTO"),
             QStringLiteral(" WHERE CODIGO_TIPO_IMPOSTO = :TIPO AND CODIGO_TIPO_IMPOSTO NOT IN (1, 2, 3, 4, 11)")};
    q.ParamByName(QStringLiteral("TIPO")).SetValue(tipo.Value());
    q.Open();
    if (forms::EmEdicao(*MainTable)) {
        db::Field& descricao = MainTable->FieldByName(QStringLiteral("DESCRICAO_TIPO_IMPOSTO"));
        if (q.IsEmpty())
            descricao.Clear();
        else
            descricao.SetAsString(q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    }
    // Type 1 enables Substituição Tributária. Type 6, for example, disables it, and a line that
    // had it selected returns to Tributado.
    HabilitaSubstituicao(tipo.AsInteger() == 1);
}

// Locks the rate for every taxation but Tributado and unlocks it again when that one is chosen.
void TF_Nota_Avulsa_Detalhe_Tributacao::AdrockDBRadioGroup2Exit(ui::TObject*) {
    if (AdrockDBRadioGroup2->ItemIndex() != kTribTributado) {
        DBEdit5->SetReadOnly(true);
        DBEdit5->SetColor(ui::clBtnFace);
        // The rate is set to 0 before DBEdit5Exit because that method reads it from the row; in
        // the other order the tax would still come from the old rate.
        if (MainTable != nullptr && forms::EmEdicao(*MainTable)) MainTable->FieldByName(QStringLiteral("ALIQUOTA")).SetAsFloat(0);
        DBEdit5Exit(DBEdit5);
    } else {
        DBEdit5->SetReadOnly(false);
        DBEdit5->SetColor(ui::clWindow);
    }
}

void TF_Nota_Avulsa_Detalhe_Tributacao::AdrockDBRadioGroup2Click(ui::TObject*) { HabilitaDesabilita(); }

// Recalculates the tax from base and rate. The current tax is passed too, so the result of
// ImpostoDebitado may depend on it and not on base and rate alone. It also runs when the taxation
// is left, not just the rate field.
void TF_Nota_Avulsa_Detalhe_Tributacao::DBEdit5Exit(ui::TObject*) {
    if (MainTable == nullptr || !forms::EmEdicao(*MainTable)) return;
    db::Query& q = *MainTable;
    db::Field& imposto = q.FieldByName(QStringLiteral("IMPOSTO_DEBITADO"));
    imposto.SetAsFloat(outgoing::ImpostoDebitado(q.FieldByName(QStringLiteral("BASE_CALCULO")).AsFloat(),
                                                 q.FieldByName(QStringLiteral("ALIQUOTA")).AsFloat(), imposto.AsFloat()));
}

// Applies taxation and tax type to the controls. Captions, colours and enabled states are set in
// any state of the row, but values are changed only during an edit, so showing a stored line does
// not alter it.
void TF_Nota_Avulsa_Detalhe_Tributacao::HabilitaDesabilita() {
    const bool edicao = MainTable != nullptr && forms::EmEdicao(*MainTable);
    auto zera = [this, edicao](const char* campo) {
        if (edicao) MainTable->FieldByName(QString::fromLatin1(campo)).SetAsFloat(0);
    };
    const int tributacao = AdrockDBRadioGroup2->ItemIndex();
    switch (tributacao) {
    // Exempt and other amounts carry no tax: the base field holds the exempt or other value under
    // a new caption, and rate and tax are set to 0 and blocked.
    case kTribIsentas:
    case kTribOutras:
        LabelBase->SetCaption(tributacao == kTribIsentas ? QStringLiteral("Valor Isentas") : QStringLiteral("Valor Outras"));
        zera("ALIQUOTA");
        zera("IMPOSTO_DEBITADO");
        tributacaoEstado(DBEdit5, false, ui::clMenu);
        tributacaoEstado(DBEdit6, false, ui::clMenu);
        break;
    // With substitution the tax can be typed but the rate cannot. The rate is not zeroed in this
    // branch; that happens when the radio group is left.
    case kTribSubstituicao:
        LabelBase->SetCaption(QStringLiteral("Base Cálculo"));
        tributacaoEstado(DBEdit5, false, ui::clGray);
        tributacaoEstado(DBEdit6, true, ui::clWindow);
        break;
    default:
        LabelBase->SetCaption(QStringLiteral("Base Cálculo"));
        tributacaoEstado(DBEdit5, true, ui::clWindow);
        tributacaoEstado(DBEdit6, true, ui::clWindow);
        break;
    }
    // Without a table the type counts as 0 and as empty, so the corresponding rate is blocked and
    // substitution remains available.
    const qint64 tipo = MainTable == nullptr ? 0 : MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).AsInteger();
    const bool tipoVazio = MainTable == nullptr || MainTable->FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).IsNull();
    // Type 1 opens the corresponding ICMS rate with any taxation, type 2 only with Isentas or
    // Outras. Type 2 with Outras can be edited; type 2 with Tributado is blocked and loses its
    // value.
    if (tipo == 1 || (tipo == 2 && (tributacao == kTribIsentas || tributacao == kTribOutras))) {
        tributacaoEstado(DBEdit8, true, ui::clWindow);
    } else {
        tributacaoEstado(DBEdit8, false, ui::clMenu);
        // Cleared to null, unlike the rate and tax above, which become 0.
        if (edicao) MainTable->FieldByName(QStringLiteral("ALIQUOTA_ICMS_CORRESP")).Clear();
    }
    // A type not yet filled in keeps substitution available, so a new line does not lose that
    // choice before its type is known.
    HabilitaSubstituicao(tipo == 1 || tipoVazio);
}
