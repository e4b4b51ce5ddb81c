/*
 * Copies layout rows between two banks directly in the database, without going through the record
 * editor's query. The caller names the source bank before showing the dialog, and the user picks
 * the kinds and the destination. The confirmation handler narrows the kinds to those the source
 * has, asks before overwriting, and then deletes and inserts in one transaction. The count, the
 * delete and the read share one type filter, so what is asked about, removed and copied is the
 * same set of kinds.
 */
#include "src/boleto/U_BancoCopiaConfigBoleto.h"

#include <QVariant>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The type parameter of the layout statements: one type, or 99 for both.
constexpr int kCopiaTodosOsTipos = 99;

// Counts a bank's stored layout rows of one kind, or of both. With tipo 1 the first half of the OR
// is false and rows with TIPO 1 count; with 99 the first half is true for every row, so the kind
// no longer matters. The 99 written in the SQL must stay equal to kCopiaTodosOsTipos.
qint64 copiaConfigBoletoConta(qint64 banco, int tipo) {
    db::Query conta(db::Data_Base());
    conta.SQL = {
        QStringLiteral("SELECT COUNT(*) QUANTIDADE FROM ORBEX_FIN.CONFIG_BOLETO"),
        QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("   AND (:TIPO = 99 OR TIPO = :TIPO) /* 99 significa que são todos os tipos */"),
    };
    conta.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(banco);
    conta.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
    conta.Open();
    return conta.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger();
}

}  // namespace

TF_BancoCopiaConfigBoleto::TF_BancoCopiaConfigBoleto(QWidget* owner)
    : ui::TForm(owner, QStringLiteral("F_BancoCopiaConfigBoleto")) {
    SetCaption(QStringLiteral("Copiar Configuração do Boleto de um Banco para Outro"));
    SetPosition(ui::poScreenCenter);
    SetBorderStyle(ui::bsDialog);
    SetClientSize(420, 250);

    GroupBox1 = new ui::TGroupBox(this, QStringLiteral("GroupBox1"));
    GroupBox1->SetBounds(8, 8, 404, 48);
    GroupBox1->SetCaption(QStringLiteral("Banco Origem"));
    L_BancoOrigem = new ui::TLabel(GroupBox1, QStringLiteral("L_BancoOrigem"));
    L_BancoOrigem->SetBounds(12, 22, 50, 13);
    L_NomeBancoOrigem = new ui::TLabel(GroupBox1, QStringLiteral("L_NomeBancoOrigem"));
    L_NomeBancoOrigem->SetBounds(72, 22, 320, 13);

    GroupBox2 = new ui::TGroupBox(this, QStringLiteral("GroupBox2"));
    GroupBox2->SetBounds(8, 64, 404, 48);
    GroupBox2->SetCaption(QStringLiteral("Tipo Origem"));
    CheckBox1 = new ui::TCheckBox(GroupBox2, QStringLiteral("CheckBox1"));
    CheckBox1->SetBounds(12, 20, 140, 17);
    CheckBox1->SetCaption(QStringLiteral("Código de Barras"));
    CheckBox2 = new ui::TCheckBox(GroupBox2, QStringLiteral("CheckBox2"));
    CheckBox2->SetBounds(180, 20, 140, 17);
    CheckBox2->SetCaption(QStringLiteral("Linha Digitável"));

    GroupBox3 = new ui::TGroupBox(this, QStringLiteral("GroupBox3"));
    GroupBox3->SetBounds(8, 120, 404, 56);
    GroupBox3->SetCaption(QStringLiteral("Banco Destino"));
    NumEdit1 = new ui::TNumEdit(GroupBox3, QStringLiteral("NumEdit1"));
    NumEdit1->SetBounds(12, 22, 64, 21);
    NumEdit1->SetDecimalPlaces(0);
    SpeedButton1 = new ui::TSpeedButton(GroupBox3, QStringLiteral("SpeedButton1"));
    SpeedButton1->SetBounds(78, 21, 23, 22);
    SpeedButton1->SetCaption(QStringLiteral("..."));
    SpeedButton1->SetHint(QStringLiteral("Pesquisa (F3)"));
    L_NomeBancoDestino = new ui::TLabel(GroupBox3, QStringLiteral("L_NomeBancoDestino"));
    L_NomeBancoDestino->SetBounds(110, 26, 280, 13);

    B_Ok = new ui::TButton(this, QStringLiteral("B_Ok"));
    B_Ok->SetBounds(236, 200, 84, 28);
    B_Ok->SetCaption(QStringLiteral("&Ok"));
    B_Cancela = new ui::TButton(this, QStringLiteral("B_Cancela"));
    B_Cancela->SetBounds(328, 200, 84, 28);
    B_Cancela->SetCaption(QStringLiteral("&Cancela"));

    OnShow = [this](ui::TObject* s) { FormShow(s); };
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    NumEdit1->OnExit = [this](ui::TObject* s) { NumEdit1Exit(s); };
    NumEdit1->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { NumEdit1KeyDown(s, k, sh); };
    B_Ok->OnClick = [this](ui::TObject* s) { B_OkClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
}

// Must run before the dialog is shown. The label is also where the source code is kept: B_OkClick
// reads it back from the caption, so the caption has to be the bare number without any prefix or
// formatting.
void TF_BancoCopiaConfigBoleto::BancoOrigem(const QString& codigo, const QString& nome) {
    L_BancoOrigem->SetCaption(codigo);
    L_NomeBancoOrigem->SetCaption(nome);
}

// Starts with both kinds ticked. B_OkClick may clear a tick for a kind the source lacks, and
// showing the dialog again restores it.
void TF_BancoCopiaConfigBoleto::FormShow(ui::TObject*) {
    CheckBox1->SetChecked(true);
    CheckBox2->SetChecked(true);
    CheckBox1->SetFocus();
}

void TF_BancoCopiaConfigBoleto::SpeedButton1Click(ui::TObject*) {
    const QVariant codigo = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT Nome \"Nome\", codigo_banco \"CÓDIGO\" FROM ORBEX_FIN.Banco"), 2, 1, 1, pgWordSearch);
    if (codigo.isNull()) return;
    NumEdit1->SetValue(codigo.toDouble());
    // Setting the value from code does not move the focus, so the exit handler is called by hand
    // to show the name of the chosen bank.
    NumEdit1Exit(NumEdit1);
}

// Refreshes the name beside the destination code. Zero counts as no bank chosen and clears the
// label, so the name of an earlier choice does not stay next to an empty code.
void TF_BancoCopiaConfigBoleto::NumEdit1Exit(ui::TObject*) {
    const qint64 destino = static_cast<qint64>(NumEdit1->Value());
    if (destino == 0) {
        L_NomeBancoDestino->SetCaption({});
        return;
    }
    L_NomeBancoDestino->SetCaption(
        BuscaCampo(QStringLiteral("ORBEX_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"), {}, destino)
            .toString());
}

void TF_BancoCopiaConfigBoleto::NumEdit1KeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) SpeedButton1Click(Sender);
}

// Runs its checks from the cheapest to the one that overwrites data, and changes no rows before
// the last question is answered. Each refusal ends in db::Abort, which has to leave the handler by
// exception: the code after it assumes that the check passed.
void TF_BancoCopiaConfigBoleto::B_OkClick(ui::TObject*) {
    const qint64 destino = static_cast<qint64>(NumEdit1->Value());
    // Compares as text, which works because both sides are plain decimal numbers: caption "341"
    // equals destination 341.
    if (L_BancoOrigem->Caption() == QString::number(destino)) {
        ui::MessageDlg(QStringLiteral("Não é permitido fazer a copia para o mesmo banco!"), ui::MsgDlgType::Error, ui::mbOK);
        NumEdit1->SetFocus();
        db::Abort();
    }
    const qint64 origem = L_BancoOrigem->Caption().toLongLong();

    if (CheckBox1->Checked() && copiaConfigBoletoConta(origem, 0) == 0) {
        if (ui::MessageDlg(QStringLiteral("O Banco Origem não possui configurações para Código de Barras! "
                                          "Deseja continuar mesmo assim?"),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            db::Abort();
        // Clearing the tick changes what is deleted later, not just what is copied. If the source
        // has 12 typeable-line rows and no barcode rows, going on leaves just the second box
        // ticked, tipo becomes 1, and the destination's barcode rows survive.
        CheckBox1->SetChecked(false);
    }
    if (CheckBox2->Checked() && copiaConfigBoletoConta(origem, 1) == 0) {
        if (ui::MessageDlg(QStringLiteral("O Banco Origem não possui configurações para Linha Digitável! "
                                          "Deseja continuar mesmo assim?"),
                           ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            db::Abort();
        CheckBox2->SetChecked(false);
    }
    // With no kind left there is nothing to copy, and nothing of the destination may go.
    if (!CheckBox1->Checked() && !CheckBox2->Checked()) {
        ui::MessageDlg(QStringLiteral("Nenhum tipo de configuração selecionado para a cópia!"), ui::MsgDlgType::Warning,
                       ui::mbOK);
        db::Abort();
    }
    // Both boxes give 99, the barcode box alone 0 and the typeable-line box alone 1. The last case
    // needs no test of its own because the check above has ruled out neither being ticked.
    const int tipo = CheckBox1->Checked() && CheckBox2->Checked() ? kCopiaTodosOsTipos : CheckBox1->Checked() ? 0 : 1;

    // Counts just the kinds about to be copied, so a destination that has rows of the other kind
    // alone is filled without a question. The answer also decides whether the delete below runs.
    const bool regrava = copiaConfigBoletoConta(destino, tipo) > 0;
    if (regrava && ui::MessageDlg(QStringLiteral("O Banco Destino já possui configurações! Deseja regravá-las?"),
                                  ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
        db::Abort();

    // The destination's rows go and the copies come in one transaction: a copy the
    // database refuses leaves the destination as it was.
    db::Database& banco = db::Data_Base();
    // Started outside the try block: if the start itself fails, there is no transaction of this
    // handler to roll back.
    banco.StartTransaction();
    try {
        if (regrava) {
            db::Query exclui(banco);
            exclui.SQL = {
                QStringLiteral("DELETE FROM ORBEX_FIN.CONFIG_BOLETO"),
                QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
                QStringLiteral("   AND (:TIPO = 99 OR TIPO = :TIPO) /* 99 significa que são todos os tipos */"),
            };
            exclui.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(destino);
            exclui.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
            exclui.ExecSQL();
        }
        db::Query copia(banco);
        copia.SQL = {
            QStringLiteral("SELECT ORDEM, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO"),
            QStringLiteral("  FROM ORBEX_FIN.CONFIG_BOLETO"),
            QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
            QStringLiteral("   AND (:TIPO = 99 OR TIPO = :TIPO) /* 99 significa que são todos os tipos */"),
            QStringLiteral(" ORDER BY TIPO, ORDEM"),
        };
        copia.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(origem);
        copia.ParamByName(QStringLiteral("TIPO")).SetAsInteger(tipo);
        copia.Open();
        db::Query insere(banco);
        insere.SQL = {
            QStringLiteral("INSERT INTO ORBEX_FIN.CONFIG_BOLETO (CODIGO_BANCO, ORDEM, NOME_CAMPO, POSICAO, TAMANHO, DESCRICAO, TIPO)"),
            QStringLiteral("VALUES (:CODIGO_BANCO, :ORDEM, :NOME_CAMPO, :POSICAO, :TAMANHO, :DESCRICAO, :TIPO)"),
        };
        // The source and destination codes differ, so the rows inserted here never belong to the
        // set being read. One insert statement serves the whole loop with new parameter values.
        // ORDEM and TIPO are copied unchanged; the bank code alone is replaced.
        for (copia.First(); !copia.Eof(); copia.Next()) {
            insere.ParamByName(QStringLiteral("CODIGO_BANCO")).SetAsInteger(destino);
            for (const char* coluna : {"ORDEM", "NOME_CAMPO", "POSICAO", "TAMANHO", "DESCRICAO", "TIPO"}) {
                const QString nome = QString::fromLatin1(coluna);
                // Passes the value as a variant, so a null column stays null and numbers and text
                // need no separate handling.
                insere.ParamByName(nome).SetValue(copia.FieldByName(nome).Value());
            }
            insere.ExecSQL();
        }
        banco.Commit();
    } catch (...) {
        // The rollback is skipped when the transaction has already ended. Rethrowing hands the
        // error to the caller and keeps the success message below from appearing.
        if (banco.InTransaction()) banco.Rollback();
        throw;
    }
    // Reached only after the commit. The handler does not close the dialog, so the same source can
    // be copied to a further bank with the ticks as they now stand.
    ui::MessageDlg(QStringLiteral("Copia Efetuada!"), ui::MsgDlgType::Information, ui::mbOK);
}

void TF_BancoCopiaConfigBoleto::B_CancelaClick(ui::TObject*) { Close(); }
