// CT-e e-mail resend and XML export: the checks on the selection, the e-mail of each
// CT-e to the billing addresses of the party that takes the service, and the XML file
// of one CT-e.

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/manager/EndpointsManager.h"

// naoAutorizadasNemCanceladas returns the offending numbers as text and fills linhas by reference,
// so linhas means something only after the call. A refusal shows its message and then throws
// EAbort, which keeps the caller from going on.
void TF_eDoc::verificaSelecaoExportaXMLCTe(db::DataSet& selecao) {
    int linhas = 0;
    const QString numeros = naoAutorizadasNemCanceladas(selecao, linhas);
    if (!numeros.isEmpty()) {
        ui::MessageDlg(QStringLiteral("A(s) CTe(s) ") + numeros +
                           QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes "
                                          "Autorizadas ou Canceladas! "),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    // An empty selection has no offending numbers either and passes the first test, so the row
    // count is what catches it.
    if (linhas == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
}

// Applies the same rule as verificaSelecaoExportaXMLCTe, with the wording of the e-mail. A change
// in the accepted situations belongs in the shared naoAutorizadasNemCanceladas, or the two checks
// drift apart.
void TF_eDoc::verificaSelecaoReenviarEmailCTe(db::DataSet& selecao) {
    int linhas = 0;
    const QString numeros = naoAutorizadasNemCanceladas(selecao, linhas);
    if (!numeros.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Para a(s) cte(s) ") + numeros +
                           QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail "
                                          "de CTes Autorizadas ou Canceladas! "),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    if (linhas == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
}

void TF_eDoc::exportarXMLCTe(const QString& chave, const QString& pasta) {
    // The tax id and the group in the endpoint come from Q_Parametros, so it has to be open before
    // the address is built.
    if (!Q_Parametros.Active()) abrirParametros(Q_Parametros);
    exportarXmlDocumento(edoc::endpoint::xmlCTe(Q_Parametros.FieldByName(QStringLiteral("CNPJ")).AsString(),
                                                Q_Parametros.FieldByName(QStringLiteral("EDOC_GRUPO")).AsString(), chave),
                         chave, pasta);
}

void TF_eDoc::gerenciaReenvioEmailsCte(db::DataSet& selecao) {
    // The party that takes the service: 0 sender, 1 dispatcher, 2 recipient, 3 receiver,
    // 4 another taker; any other role has no addresses.
    static const char* const partes[] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        const int papel = static_cast<int>(selecao.FieldByName(QStringLiteral("TOMADOR_PAPEL")).AsInteger());
        // The range test also guards the array index. Role 1 reads ID_ENTIDADE_EXPEDIDOR and
        // NOME_EXPEDIDOR; role 7 keeps entity 0 and an empty name, and enviarEmailCTe is still
        // called with them.
        double entidade = 0;
        QString nome;
        if (papel >= 0 && papel <= 4) {
            const QString parte = QString::fromLatin1(partes[papel]);
            entidade = selecao.FieldByName(QStringLiteral("ID_ENTIDADE_") + parte).AsFloat();
            nome = selecao.FieldByName(QStringLiteral("NOME_") + parte).AsString();
        }
        enviarEmailCTe(selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), nome,
                       selecao.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(), entidade);
    }
}

// Only the texts and the document family are set here; enviarEmailDocumento gets them with the key
// and the entity. The message for a missing address is built beforehand, as only this method knows
// the name and the number: for number 10 the subject ends in "CT-e: 10".
void TF_eDoc::enviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, double id_entidade) {
    TEmailDocumento email;
    email.familia = edoc::endpoint::cte;
    email.semEndereco = QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", cte :") + numero;
    email.assunto = QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero;
    email.texto = QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
    email.enviado = QStringLiteral("! CTe: ") + numero + QStringLiteral(" ! Destinatário :") + nome;
    enviarEmailDocumento(email, chave, id_entidade);
}
