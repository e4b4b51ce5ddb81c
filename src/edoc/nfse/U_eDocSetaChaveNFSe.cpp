/*
 * Lets the user give a rejected RPS the key read at the city hall, and marks it as sent in the
 * manager's table. The OK handler checks the input, then the login's right, then updates through
 * the dialog's own ODBC connection and logs the result through the main database. Every refusal
 * shows a message and raises EAbort, so the modal result is set only after a row was changed.
 */
#include "src/edoc/nfse/U_eDocSetaChaveNFSe.h"

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/frame/U_ORBEX.h"

namespace {

// The login's update right over ORBEX.USUARIO_PERMISSAO.
bool podeAlterar() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT NVL(ORBEX.PKG_ORBEX__GET_NO_UPDATE(), 0) NO_UPDATE FROM DUAL")};
    q.Open();
    // Zero means the login may update. NVL makes a null answer count as zero too.
    return q.FieldByName(QStringLiteral("NO_UPDATE")).AsInteger() == 0;
}

// One audit row for every applied key, whatever the audit switch says.
void registrarChave(const QString& rps, const QString& chave, long long linhas) {
    // Runs on the main connection, not on the one that made the update, so it is called after the
    // update and records the row count that it returned.
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("INSERT INTO ORBEX.LOG_ORBEX (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
        QStringLiteral("VALUES (:USUARIO, LOCALTIMESTAMP(0), 'TF_eDocSetaChaveNFSe', 'UPDATE', :OBSERVACAO)"),
    };
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    q.ParamByName(QStringLiteral("OBSERVACAO"))
        .SetAsString(QStringLiteral("Chave da NFSe aplicada no Manager e-Doc: RPS ") + rps + QStringLiteral(", chave ") +
                     chave + QStringLiteral(", linhas alteradas ") + QString::number(linhas));
    q.ExecSQL();
}

}  // namespace

TF_eDocSetaChaveNFSe::TF_eDocSetaChaveNFSe(QWidget* owner) : TFilter(owner, QStringLiteral("F_eDocSetaChaveNFSe")) {
    SetCaption(QStringLiteral("Informe Chave NFSe"));
    SetClientSize(420, 200);
    Label3 = new ui::TLabel(this, QStringLiteral("Label3"));
    Label3->SetCaption(QStringLiteral("NFSe"));
    Label3->SetBounds(12, 48, 120, 13);
    edNFSe = new ui::TEdit(this, QStringLiteral("edNFSe"));
    edNFSe->SetBounds(12, 64, 120, 21);
    // The user cannot type the note number. The opener has to fill it, because B_OKClick refuses
    // an empty one.
    edNFSe->SetEnabled(false);
    edNFSe->SetTabStop(false);
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Informe Chave Consultada na Prefeitura"));
    Label1->SetBounds(144, 48, 264, 13);
    edChave = new ui::TEdit(this, QStringLiteral("edChave"));
    edChave->SetBounds(144, 64, 264, 21);
    edChave->SetCharCase(ui::ecUpperCase);
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetAutoSize(false);
    Label2->SetWordWrap(true);
    Label2->SetFontColor(ui::clRed);
    Label2->SetBounds(12, 96, 396, 96);
    Label2->SetCaption(QStringLiteral("É necessário informar manualmente a chave da nota consultada na prefeitura. Porque por "
                                      "algum motivo a prefeitura não retornou essa chave da nota que é composta por 8 letras "
                                      "separadas por um hifen, por exemplo: ABCD-XYZW"));
}

void TF_eDocSetaChaveNFSe::B_OKClick(ui::TObject* Sender) {
    // Trimmed before the length test, so blanks do not count towards the eight characters.
    // ABCD-XYZW has nine and passes.
    const QString chave = edChave->Text().trimmed().toUpper();
    const QString rps = edNFSe->Text().trimmed();
    // 1.
    if (chave.size() < 8 || rps.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Informe a chave!"), ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    // The key overrides the outside fiscal system's state: only with the update right.
    if (!podeAlterar()) {
        ui::MessageDlg(QStringLiteral("Atenção! Você não tem permissão para alterar a chave da NFSe no Manager e-Doc."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    // 2. and 3.
    Database1.Open();
    // Read once, so that the protocol text and the authorisation date carry the same day.
    const QDate data = hoje();
    // The values follow the order of the question marks: protocol, date, note number, RPS; the
    // last two are the same number. On 5 March 2024 the key ABCD-XYZW gives a protocol that starts
    // with ABCD-XYZW_05/03/2024 00:00:00. The situation in the WHERE clause keeps other notes
    // untouched, and a second OK for the same RPS finds nothing.
    const long long linhas = Database1.Exec(
        QStringLiteral("UPDATE \"TspdNFSe\" SET situacao = 'ENVIADA', nprotocolo = ?, dtautorizacao = ?, nnota = ?, "
                       "codverificacao = '' WHERE nrps = ? AND situacao = 'REJEITADA'"),
        {chave + u'_' + data.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" 00:00:00_1_2705101"), data, rps, rps});
    // 4.
    if (linhas > 0) {
        registrarChave(rps, chave, linhas);
        ui::MessageDlg(QStringLiteral("Ok, chave aplicada!"), ui::MsgDlgType::Information, ui::mbOK);
    } else {
        ui::MessageDlg(QStringLiteral("Atenção! Nenhum RPS ") + rps +
                           QStringLiteral(" rejeitado foi encontrado no Manager e-Doc: a chave não foi aplicada."),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    // 5.
    SetModalResult(ui::mrOk);
    TFilter::B_OKClick(Sender);
}
