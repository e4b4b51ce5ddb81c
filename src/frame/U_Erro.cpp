/*
 * Turns an exception that reached the application's handler into something the user can read. The
 * installed hooks first roll back an open transaction on the shared session, then hand the
 * exception to the window, or to a plain message box while no window exists. The window branches
 * on the message text: an accounting failure goes through a record, show and clear cycle in the
 * database, and other messages are reworded by a database function and shown modally. The raw
 * message stays in the window, so the copy command can place both wordings on the clipboard.
 */
#include "src/frame/U_Erro.h"

#include <QApplication>
#include <QClipboard>
#include <QStyle>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "src/frame/U_ProcessarContabilizacaoInconsistencia.h"

TF_Erro* F_Erro = nullptr;

namespace {

// Brings mixed line endings to CR LF in three passes: "a\r\nb\rc" becomes "a\nb\nc", then
// "a\r\nb\r\nc". The pairs must go first, since replacing lone CRs before them would turn each
// pair into two line breaks.
QString erroLinhasCrLf(QString texto)
{
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return texto.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

}  // namespace

TF_Erro::TF_Erro(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_Erro"))
{
    SetCaption(QStringLiteral("Mensagem"));
    SetBorderStyle(ui::bsNone);
    SetColor(ui::clWhite);
    SetPosition(ui::poScreenCenter);
    SetClientSize(420, 170);

    Image1 = new ui::TImage(this, QStringLiteral("Image1"));
    Image1->SetAlign(ui::alClient);
    Image1->SetStretch(true);

    Image2 = new ui::TImage(this, QStringLiteral("Image2"));
    Image2->SetBounds(16, 16, 48, 48);
    Image2->SetPicture(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

    Memo1 = new ui::TMemo(this, QStringLiteral("Memo1"));
    // The right edge is 76 + 328 = 404, which leaves the same 16 pixel margin in the 420 wide
    // client area as Image2 has on the left.
    Memo1->SetBounds(76, 16, 328, 100);
    Memo1->SetReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->SetFontColor(ui::clNavy);
    Memo1->SetWordWrap(true);

    SpeedButton1 = new ui::TSpeedButton(this, QStringLiteral("SpeedButton1"));
    SpeedButton1->SetCaption(QStringLiteral("&OK"));
    SpeedButton1->SetBounds(172, 128, 75, 28);
    SpeedButton1->SetFlat(true);
    SpeedButton1->SetCursor(ui::crHandPoint);
    SpeedButton1->SetFontStyle(ui::fsBold);
    SpeedButton1->SetFontColor(ui::clNavy);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Copiarinformaestcnicas1"));
    Copiarinformaestcnicas1->SetCaption(QStringLiteral("Copiar informações técnicas"));
    Fechar1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Fechar1"));
    Fechar1->SetCaption(QStringLiteral("Fechar"));
    Fechar1->SetShortCut(ui::ShortCut(ui::VK_RETURN, 0));
    Memo1->SetPopupMenu(PopupMenu1);

    SpeedButton1->OnClick = [this](ui::TObject* sender) { SpeedButton1Click(sender); };
    Fechar1->OnClick = [this](ui::TObject* sender) { SpeedButton1Click(sender); };
    Copiarinformaestcnicas1->OnClick = [this](ui::TObject* sender) { Copiarinformaestcnicas1Click(sender); };
}

void TF_Erro::Translate(ui::TObject* Sender, const std::exception& E)
{
    Q_UNUSED(Sender);
    const QString mensagem = ui::ExceptionMessage(E);

    // The marker is matched in exact case anywhere in the text. This branch returns early, so
    // Memo1 and sMensagemTecnica keep the values of the previously shown error.
    if (mensagem.contains(QStringLiteral("CTB_ONLINE"), Qt::CaseSensitive)) {
        ProcessaContabilizacaoOnline(mensagem);
        return;
    }

    sMensagemTecnica = mensagem;
    {
        // The inner block destroys the query before ShowModal starts its modal loop.
        db::Query q(db::Data_Base());
        q.SQL = QStringList{QStringLiteral("select orbex.pkg_erro__mensagem_erro(:1) mensagem from dual")};
        // Bound as a parameter, so quotes inside the message cannot break the statement.
        q.ParamByName(QStringLiteral("1")).SetAsString(mensagem);
        q.Open();
        Memo1->SetText(q.FieldByName(QStringLiteral("mensagem")).AsString());
    }
    ShowModal();
}

void TF_Erro::ProcessaContabilizacaoOnline(const QString& mensagem)
{
    // The failed posting's own writes were rolled back with it; the database records
    // the inconsistencies that the message carries.
    TF_ProcessarContabilizacaoInconsistencia* lista = nullptr;
    // Shared by the success and failure paths. It captures lista by reference and so sees the
    // window only if it was created before the call; the database clean-up runs either way.
    const auto encerra = [&lista] {
        if (lista) {
            lista->Release();
            // The global is cleared only when it points to this window, so another instance stays
            // registered.
            if (F_ProcessarContabilizacaoInconsistencia == lista)
                F_ProcessarContabilizacaoInconsistencia = nullptr;
            lista = nullptr;
        }
        {
            db::StoredProc proc(db::Data_Base(),
                                QStringLiteral("orbex_fis.pkg_inconsistencia_contabil__zera_inconsistencia"));
            proc.ExecProc();
        }
        db::Query q(db::Data_Base());
        q.SQL = QStringList{QStringLiteral("DELETE FROM ORBEX_FIS.INCONSISTENCIA_CONTABILIZACAO")};
        q.ExecSQL();
    };

    try {
        {
            db::StoredProc proc(db::Data_Base(),
                                QStringLiteral("orbex_fis.pkg_inconsistencia_contabil__grava_inconsistencia"));
            proc.AddParam(QStringLiteral("p_mensagem")).SetAsString(mensagem);
            proc.ExecProc();
        }
        // Created only after the procedure has recorded the message, because the query below reads
        // the result.
        lista = ui::Create<TF_ProcessarContabilizacaoInconsistencia>(nullptr);
        lista->Q_Inconsistencia.Close();
        lista->Q_Inconsistencia.Open();
        if (!lista->Q_Inconsistencia.IsEmpty())
            lista->ShowModal();
    } catch (...) {
        encerra();
        throw;
    }
    // Kept outside the try block, so an exception thrown by this clean-up does not run it a second
    // time.
    encerra();
}

void TF_Erro::SpeedButton1Click(ui::TObject* Sender)
{
    Q_UNUSED(Sender);
    // Ends the ShowModal call in Translate; the button and the Fechar menu item both arrive here.
    SetModalResult(ui::mrOk);
}

QString TF_Erro::InformacoesTecnicas() const
{
    const QStringList linhas{QStringLiteral("****** Mensagem Exibida ******"), Memo1->Text(), QString(),
                             QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
    QString texto;
    // Each entry gets its own CR LF, the last included, and the empty entry becomes the blank line
    // between the two sections.
    for (const QString& linha : linhas)
        texto += erroLinhasCrLf(linha) + QStringLiteral("\r\n");
    return texto;
}

void TF_Erro::Copiarinformaestcnicas1Click(ui::TObject* Sender)
{
    Q_UNUSED(Sender);
    QApplication::clipboard()->setText(InformacoesTecnicas());
}

void InstalaTratamentoErros()
{
    // A handler that failed inside a transaction leaves it open (and, on this server,
    // unusable): it is rolled back before the error window asks the database for the
    // wording of the message.
    ui::SetFailureCleanup([] {
        // Looked up by name at the time of the failure, with null accepted when no such session is
        // found.
        db::Database* database = db::Database::Find(QStringLiteral("Data_Base"));
        // A transaction whose connection was lost counts too: only its rollback lets
        // the session work again.
        if (database && database->InTransaction())
            database->Rollback();
    });
    ui::SetOnException([](const std::exception& error) {
        // F_Erro is read on each exception, not captured at installation, so the window may be
        // created or cleared later.
        if (F_Erro)
            F_Erro->Translate(nullptr, error);
        else
            ui::MessageDlg(ui::ExceptionMessage(error), ui::MsgDlgType::Error, ui::mbOK);
    });
}

void RemoveTratamentoErros()
{
    ui::SetOnException(nullptr);
    ui::SetFailureCleanup(nullptr);
}
