/*
 * Edits one collection instruction of a receivable title, working directly on the current row of
 * the detail form's Q_Instrucao rather than on a copy. The constructor binds the controls to that
 * query, and FormShow then decides from the row's and the title's dataset states what may be
 * changed. A code reaches the row by typing or through the search button, and both ways end in
 * DBEdit1Exit, which validates it and fills the dependent fields. The detail form and the title
 * form must both exist before the dialog is shown, because their queries are reached through
 * global pointers.
 */
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/InstrucaoCobranca.h"
#include "src/receivables/ReceberComum.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"

TF_Titulo_Receber_Novo_Detalhe_Instrucao* F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;

TF_Titulo_Receber_Novo_Detalhe_Instrucao::TF_Titulo_Receber_Novo_Detalhe_Instrucao(QWidget* owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Instrucao")) {
    F_Titulo_Receber_Novo_Detalhe_Instrucao = this;
    SetCaption(QStringLiteral("Detalhes Instrução"));
    SetClientSize(560, 300);
    // Without a detail form the controls are built but stay unbound.
    if (F_Titulo_Receber_Novo_Detalhe != nullptr) DS_Instrucao.SetDataSet(&F_Titulo_Receber_Novo_Detalhe->Q_Instrucao);

    auto* painel = new ui::TPanel(this, QStringLiteral("Panel1"));
    painel->SetAlign(ui::alClient);
    painel->SetCaption({});
    QWidget* p = painel->ClientWidget();
    forms::CriaRotulo(p, QStringLiteral("Label1"), QStringLiteral("Data"), 8, 10);
    DBDateEdit1 = new ui::TDBDateEdit(p, QStringLiteral("DBDateEdit1"));
    DBDateEdit1->SetBounds(100, 8, 110, 21);
    DBDateEdit1->SetDataSource(&DS_Instrucao);
    DBDateEdit1->SetDataField(QStringLiteral("DATA"));
    forms::CriaRotulo(p, QStringLiteral("Label2"), QStringLiteral("Instrução"), 8, 36);
    DBEdit1 = new ui::TDBEdit(p, QStringLiteral("DBEdit1"));
    DBEdit1->SetBounds(100, 34, 60, 21);
    DBEdit1->SetDataSource(&DS_Instrucao);
    DBEdit1->SetDataField(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA"));
    b_instrucao = new ui::TSpeedButton(p, QStringLiteral("b_instrucao"));
    b_instrucao->SetBounds(162, 33, 23, 22);
    b_instrucao->SetCaption(QStringLiteral("..."));
    DBText1 = forms::CriaDBTexto(p, QStringLiteral("DBText1"), QStringLiteral("DESCRICAO"), 190, 37, 350);
    DBText1->SetDataSource(&DS_Instrucao);
    forms::CriaRotulo(p, QStringLiteral("Label3"), QStringLiteral("Complemento"), 8, 62);
    DBEdit2 = new ui::TDBEdit(p, QStringLiteral("DBEdit2"));
    DBEdit2->SetBounds(100, 60, 200, 21);
    DBEdit2->SetDataSource(&DS_Instrucao);
    DBEdit2->SetDataField(QStringLiteral("COMPLEMENTO"));
    forms::CriaRotulo(p, QStringLiteral("Label4"), QStringLiteral("Observação"), 8, 88);
    DBMemo1 = new ui::TDBMemo(p, QStringLiteral("DBMemo1"));
    DBMemo1->SetBounds(100, 86, 440, 150);
    DBMemo1->SetDataSource(&DS_Instrucao);
    DBMemo1->SetDataField(QStringLiteral("OBSERVACAO"));
    DBMemo1->SetMaxLength(1024);

    DBEdit1->OnExit = [this](ui::TObject* s) { DBEdit1Exit(s); };
    b_instrucao->OnClick = [this](ui::TObject* s) { b_instrucaoClick(s); };
    // F3 in the code edit acts as a click on the search button, and does nothing while that button
    // is disabled.
    DBEdit1->OnKeyDown = [this](ui::TObject*, int& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && b_instrucao->Enabled()) b_instrucao->Click();
    };
    FirstTabField = DBEdit1;
}

TF_Titulo_Receber_Novo_Detalhe_Instrucao::~TF_Titulo_Receber_Novo_Detalhe_Instrucao() {
    // The global is cleared only if it still points here, so destroying an older instance leaves
    // the pointer to a newer one intact.
    if (F_Titulo_Receber_Novo_Detalhe_Instrucao == this) F_Titulo_Receber_Novo_Detalhe_Instrucao = nullptr;
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::FormShow(ui::TObject* Sender) {
    TF_DetailGrid2::FormShow(Sender);
    db::Query& instrucao = F_Titulo_Receber_Novo_Detalhe->Q_Instrucao;
    const bool nova = instrucao.State() == db::DataSetState::Insert;
    // Only a row being inserted accepts a date, code and complement. For an existing row these are
    // locked, while the observation memo is left out of the list and keeps its state.
    for (ui::TControl* c : std::initializer_list<ui::TControl*>{DBDateEdit1, DBEdit1, DBText1, DBEdit2, b_instrucao}) c->SetEnabled(nova);
    DBEdit2->SetColor(nova ? ui::clWindow : ui::clMenu);
    const db::DataSetState titulo = F_Titulo_Receber_Novo->Q_Titulo_Receber.State();
    if (titulo == db::DataSetState::Insert) {
        // When the title itself is being inserted, a new instruction takes the server's day at
        // midnight: 14:35 on the 10th is stored as the 10th, 00:00. The user cannot change it,
        // since the date edit is disabled next.
        if (nova) instrucao.FieldByName(QStringLiteral("DATA")).SetAsDateTime(QDateTime(DataHoraServidor().date(), QTime()));
        DBDateEdit1->SetEnabled(false);
    } else if (titulo == db::DataSetState::Edit) {
        DBDateEdit1->SetEnabled(false);
    }
    // On an existing row the code edit was disabled above, so CanFocus guards the call.
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
}

// Focus moves before the base class acts, so the control being left runs its exit handling before
// the base's handling of the new row starts.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::B_NovoClick(ui::TObject* Sender) {
    if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
    TF_DetailGrid2::B_NovoClick(Sender);
}

// Validates the code in the row and copies the instruction type's data beside it. It runs on
// leaving the edit and is also called by b_instrucaoClick. Outside edit mode it returns at once,
// so merely tabbing through a row being browsed changes nothing.
void TF_Titulo_Receber_Novo_Detalhe_Instrucao::DBEdit1Exit(ui::TObject*) {
    db::Query& instrucao = F_Titulo_Receber_Novo_Detalhe->Q_Instrucao;
    if (!forms::EmEdicao(instrucao)) return;
    db::Field& complemento = instrucao.FieldByName(QStringLiteral("COMPLEMENTO"));
    const QVariant codigo = instrucao.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value();
    if (codigo.isNull()) {
        // With no code there is no type whose rules could apply to a complement, so its value is
        // dropped.
        complemento.Clear();
        return;
    }
    const receivables::InstrucaoCobranca tipo = receivables::LeInstrucaoCobranca(codigo, true);
    if (!tipo.existe) {
        ui::MessageDlg(QStringLiteral("A instrução de cobrança informada não é válida."), ui::MsgDlgType::Error, ui::mbOK);
        if (DBEdit1->CanFocus()) DBEdit1->SetFocus();
        // Abort raises an exception, so the caller stops too and the fields below are not filled
        // from a type that does not exist.
        db::Abort();
    }
    if (!receivables::VerificaPermissaoInstrucao(tipo)) db::Abort();
    receivables::AplicaRegrasComplemento(*DBEdit2, complemento, tipo);
    instrucao.FieldByName(QStringLiteral("DESCRICAO")).SetAsString(tipo.descricao);
    // These values are stored in the row itself, so they must be refreshed whenever the code
    // changes.
    instrucao.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).SetAsString(tipo.campoModificacao);
    instrucao.FieldByName(QStringLiteral("NECESSITA_APROVACAO")).SetAsInteger(tipo.necessitaAprovacao);
}

void TF_Titulo_Receber_Novo_Detalhe_Instrucao::b_instrucaoClick(ui::TObject*) {
    // Offers visible instructions that the user has permission for. The argument 2 picks the
    // second column, the code, not the description shown first. Typed codes bypass this filter,
    // which is why DBEdit1Exit checks permission itself.
    const QVariant codigo = receivables::PesquisaReceber({
        QStringLiteral("SELECT /*PRG #4052*/ UPPER(IC.DESCRICAO) \"Descrição\", IC.CODIGO_INSTRUCAO_COBRANCA \"Código\""),
        QStringLiteral("  FROM ORBEX_FIN.INSTRUCAO_COBRANCA IC"),
        QStringLiteral(" WHERE IC.VISIVEL_TITULO_RECEBER = 1"),
        QStringLiteral("   AND ORBEX_FIN.PKG_INSTRUCAO_COBRANCA__PERMISSAO_USUARIO(IC.CODIGO_INSTRUCAO_COBRANCA) = 1"),
        QStringLiteral("   AND UPPER(IC.DESCRICAO) LIKE :wordsearch ORDER BY 1")}, 2, true);
    if (codigo.isNull()) return;
    db::Query& instrucao = F_Titulo_Receber_Novo_Detalhe->Q_Instrucao;
    // The row must be in edit mode before the field is set, and DBEdit1Exit would otherwise return
    // without filling anything.
    if (!forms::EmEdicao(instrucao)) instrucao.Edit();
    instrucao.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetValue(codigo);
    // Setting the field from code does not fire the edit's exit event, so the validation is called
    // directly.
    DBEdit1Exit(DBEdit1);
}
