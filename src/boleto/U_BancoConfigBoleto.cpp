/*
 * Edits the current row of the record editor's layout query: the controls are bound to that
 * query's data source, so this form holds no copy of the row. A column name reaches the row by
 * typing or through the catalogue search, and a typed name is checked against the same two tables
 * when the field loses focus. Closing the form makes the owner read its layout rows again.
 */
#include "src/boleto/U_BancoConfigBoleto.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/U_BancoDetalhe.h"
#include "src/forms/C_PesquisaGlobal5.h"

TF_BancoConfigBoleto* F_BancoConfigBoleto = nullptr;

// Asks the Oracle catalogue instead of keeping a list, so a column added to either table is
// accepted without a change here. ALL_TAB_COLUMNS shows what the connected user may access, so a
// name can also fail for lack of a grant on the table. Spaces around the name are ignored: " valor
// " is looked up as VALOR. A blank name matches no column and gives false.
bool CampoBoletoValido(const QString& nomeCampo) {
    db::Query coluna(db::Data_Base());
    coluna.SQL = {
        QStringLiteral("SELECT COLUMN_NAME"),
        QStringLiteral("  FROM ALL_TAB_COLUMNS"),
        QStringLiteral(" WHERE OWNER = 'ORBEX_FIN'"),
        QStringLiteral("   AND TABLE_NAME IN ('TITULO_PAGAR_MODALIDADE', 'TITULO_PAGAR')"),
        QStringLiteral("   AND UPPER(COLUMN_NAME) = UPPER(:NOME_CAMPO)"),
    };
    coluna.ParamByName(QStringLiteral("NOME_CAMPO")).SetAsString(nomeCampo.trimmed());
    coluna.Open();
    return !coluna.IsEmpty();
}

TF_BancoConfigBoleto::TF_BancoConfigBoleto(TF_BancoDetalhe* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_BancoConfigBoleto")), detalhe_(owner) {
    SetCaption(QStringLiteral("Detalhes Pagamento Eletrônico"));
    SetClientSize(420, 250);

    db::DataSource* linha = &owner->DS_Config_Boleto;
    auto rotulo = [this](const QString& nome, const QString& caption, int left, int top) {
        auto* label = new ui::TLabel(this, nome);
        label->SetBounds(left, top, 0, 13);
        label->SetCaption(caption);
        return label;
    };
    auto campo = [this, linha](const QString& nome, const QString& coluna, int left, int top, int width) {
        auto* edit = new ui::TDBEdit(this, nome);
        edit->SetBounds(left, top, width, 21);
        edit->SetDataSource(linha);
        edit->SetDataField(coluna);
        return edit;
    };
    Label1 = rotulo(QStringLiteral("Label1"), QStringLiteral("Ordem"), 12, 48);
    DBEdit1 = campo(QStringLiteral("DBEdit1"), QStringLiteral("ORDEM"), 12, 64, 60);
    Label2 = rotulo(QStringLiteral("Label2"), QStringLiteral("Campo"), 84, 48);
    DBEdit2 = campo(QStringLiteral("DBEdit2"), QStringLiteral("NOME_CAMPO"), 84, 64, 200);
    B_Campo = new ui::TSpeedButton(this, QStringLiteral("B_Campo"));
    B_Campo->SetBounds(286, 63, 23, 22);
    B_Campo->SetCaption(QStringLiteral("..."));
    B_Campo->SetHint(QStringLiteral("Pesquisa (F3)"));
    Label3 = rotulo(QStringLiteral("Label3"), QStringLiteral("Descrição"), 12, 92);
    DBEdit3 = campo(QStringLiteral("DBEdit3"), QStringLiteral("DESCRICAO"), 12, 108, 297);
    DBEdit3->SetCharCase(ui::ecUpperCase);
    Label4 = rotulo(QStringLiteral("Label4"), QStringLiteral("Posição"), 12, 136);
    DBEdit4 = campo(QStringLiteral("DBEdit4"), QStringLiteral("POSICAO"), 12, 152, 60);
    Label5 = rotulo(QStringLiteral("Label5"), QStringLiteral("Tamanho"), 84, 136);
    DBEdit5 = campo(QStringLiteral("DBEdit5"), QStringLiteral("TAMANHO"), 84, 152, 60);
    DBRadioGroup1 = new ui::TDBRadioGroup(this, QStringLiteral("DBRadioGroup1"));
    DBRadioGroup1->SetBounds(12, 184, 297, 56);
    DBRadioGroup1->SetCaption(QStringLiteral(" Tipo "));
    DBRadioGroup1->SetItems({QStringLiteral("Código Barra"), QStringLiteral("Linha Digitável")});
    // Paired with the captions by position: the first choice stores 0 in TIPO, the second 1. The
    // copy dialog filters on the same two numbers, so captions and values must keep the same
    // order.
    DBRadioGroup1->SetValues({QStringLiteral("0"), QStringLiteral("1")});
    DBRadioGroup1->SetColumns(2);
    DBRadioGroup1->SetDataSource(linha);
    DBRadioGroup1->SetDataField(QStringLiteral("TIPO"));

    FirstTabField = DBEdit2;

    B_Campo->OnClick = [this](ui::TObject* s) { B_CampoClick(s); };
    DBEdit2->OnExit = [this](ui::TObject* s) { DBEdit2Exit(s); };
    DBEdit2->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { DBEdit2KeyDown(s, k, sh); };
}

// DISTINCT lists a column name once even when both tables have it. A name picked here comes from
// the tables that CampoBoletoValido searches, so it passes that check. A null result leaves the
// row untouched.
void TF_BancoConfigBoleto::B_CampoClick(ui::TObject*) {
    const QVariant nome = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT DISTINCT COLUMN_NAME \"Nome do Campo\" FROM ALL_TAB_COLUMNS"
                       " WHERE OWNER = 'ORBEX_FIN' AND TABLE_NAME IN ('TITULO_PAGAR_MODALIDADE', 'TITULO_PAGAR')"),
        1, 1, 1, pgSingle, QStringLiteral("Nome do Campo"));
    if (nome.isNull()) return;
    db::Query& linha = detalhe_->Q_Config_Boleto;
    // A field can be written only while its row is being edited or inserted; a row already in
    // either state stays in it.
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QStringLiteral("NOME_CAMPO")).SetValue(nome);
}

// Checks the value held by the field, not the text of the control, so it relies on the edit having
// passed its text on before this runs.
void TF_BancoConfigBoleto::DBEdit2Exit(ui::TObject*) {
    const QString nome = detalhe_->Q_Config_Boleto.FieldByName(QStringLiteral("NOME_CAMPO")).AsString();
    if (CampoBoletoValido(nome)) return;
    ui::MessageDlg(QStringLiteral("Nome de Campo Inválido!"), ui::MsgDlgType::Error, ui::mbOK);
    // Only a warning: the row can still be saved with the name as typed.
    DBEdit2->SetFocus();
}

void TF_BancoConfigBoleto::DBEdit2KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) B_CampoClick(Sender);
}

// The base class decides first whether the form may close. With caNone it stays open and the row
// is still being edited, so the query must not be reopened under it. Otherwise the reload shows
// the owner's grid the stored rows in TIPO and ORDEM order.
void TF_BancoConfigBoleto::FormClose(ui::TObject* Sender, ui::TCloseAction& Action) {
    TF_DetailGrid5::FormClose(Sender, Action);
    if (Action == ui::caNone) return;
    detalhe_->AbreConfigBoleto();
}
