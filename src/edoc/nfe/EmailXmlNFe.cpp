// NF-e e-mail resend and XML export: the checks on the selection, the loops over the
// selected notes, the manager's e-mail request for one note and the XML file of one.

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <stdexcept>

#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/frame/U_ORBEX_Arquivos.h"

// The numbers of the rows that are neither authorised nor cancelled, and the count.
QString TF_eDoc::naoAutorizadasNemCanceladas(db::DataSet& notas, int& linhas, const QString& campoSituacao,
                                             const QString& campoNumero) {
    QStringList numeros;
    // The count goes back beside the text because an empty string alone is ambiguous: it comes
    // back both when every row passes and when there are no rows at all.
    linhas = 0;
    for (notas.First(); !notas.Eof(); notas.Next()) {
        ++linhas;
        const QString situacao = notas.FieldByName(campoSituacao).AsString();
        // Only the first letter decides, and case matters; an empty situation matches neither
        // letter and is collected as well. Rows 101 in A, 102 in P and 103 in D give "102,103"
        // with linhas at 3.
        if (!situacao.startsWith(u'A') && !situacao.startsWith(u'C')) numeros << notas.FieldByName(campoNumero).AsString();
    }
    return numeros.join(u',');
}

// Returns quietly or ends the action: one refused note is enough to stop the whole selection, so
// the loops that follow never work on a part of it.
void TF_eDoc::recusarNaoAutorizadas(db::DataSet& notas, const QString& antes, const QString& depois,
                                    const QString& vazia) {
    int linhas = 0;
    const QString numeros = naoAutorizadasNemCanceladas(notas, linhas);
    if (!numeros.isEmpty()) {
        ui::MessageDlg(antes + numeros + depois, ui::MsgDlgType::Warning, ui::mbOK);
        // EAbort carries no text of its own because the user has already read the reason in the
        // dialog.
        throw db::EAbort();
    }
    // Reached with no refused numbers, so a zero here can only mean that the loop saw no row.
    if (linhas == 0) {
        ui::MessageDlg(vazia, ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
}

void TF_eDoc::verificaSelecaoReenviarEmail(db::DataSet& notas) {
    // The two texts are wrapped around the number list, which is why the first ends and the second
    // begins with a blank: "Para a(s) nota(s) 102,103 selecionada(s) não é permitido...".
    recusarNaoAutorizadas(notas, QStringLiteral("Para a(s) nota(s) "),
                          QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar "
                                         "e-mail de notas fiscais Autorizadas ou Canceladas! "),
                          QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
}

void TF_eDoc::verificaSelecaoExportaXml(db::DataSet& notas) {
    recusarNaoAutorizadas(notas, QStringLiteral("A(s) nota(s) "),
                          QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML "
                                         "de notas fiscais Autorizadas ou Canceladas! "),
                          QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
}

void TF_eDoc::gerenciaReenvioemails(db::DataSet& notas) {
    // A note whose mail fails does not stop the loop, since enviarEmailDocumento logs the failure
    // and returns; only an EAbort gets out and leaves the later notes unsent.
    for (notas.First(); !notas.Eof(); notas.Next())
        enviarEmailNFe(notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
                       notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat(),
                       notas.FieldByName(QStringLiteral("id_entidade_Dest")).AsFloat(),
                       notas.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString(),
                       notas.FieldByName(QStringLiteral("NOME_DEST")).AsString());
}

void TF_eDoc::enviarEmailNFe(const QString& chave, double, double id_entidade, const QString& numero,
                             const QString& nome) {
    TEmailDocumento email;
    email.familia = edoc::endpoint::nfe;
    email.semEndereco = QStringLiteral("Não  existe email cadastrado para destinatário: ") + nome + QStringLiteral(", nota :") + numero;
    email.assunto = QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero;
    email.texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
    // This text is glued to the end of the manager's reply, hence the leading exclamation mark.
    email.enviado = QStringLiteral("! Nota: ") + numero + QStringLiteral(" ! Destinatário :") + nome;
    enviarEmailDocumento(email, chave, id_entidade);
}

// Ordinary failures end in the log here, so a caller looping over documents goes on to the next
// one.
void TF_eDoc::enviarEmailDocumento(const TEmailDocumento& email, const QString& chave, double id_entidade) {
    try {
        // 1.
        exibirLog(QStringLiteral("Configurando envio de email..."), ui::clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), ui::clBlack);
        // 2.
        Q_email.Close();
        // The query is a member reused for each document: it has to be closed, bound to this
        // recipient and reopened, or it would still show the previous recipient's addresses.
        Q_email.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(id_entidade);
        Q_email.Open();
        // A recipient without an address is logged in red and skipped; it does not count as an
        // exception.
        if (Q_email.IsEmpty()) {
            exibirLog(email.semEndereco, ui::clRed);
            return;
        }
        // 3.
        enviarEmailDestinatarios(email, chave, Q_email);
    } catch (const db::EAbort&) {
        // Placed before the general handler so that an abort travels on to the caller instead of
        // being logged as a failed mail.
        throw;
    } catch (const std::exception& e) {
        // 4. The remaining addresses of this document are not tried.
        habilitaBotoes(true, false);
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

// Posts one request per address. An exception at the third address leaves the loop with the first
// two already mailed, so repeating the send mails those two again.
void TF_eDoc::enviarEmailDestinatarios(const TEmailDocumento& email, const QString& chave, db::DataSet& destinatarios) {
    for (destinatarios.First(); !destinatarios.Eof(); destinatarios.Next()) {
        const QString endereco = destinatarios.FieldByName(QStringLiteral("EMAIL")).AsString();
        const std::vector<std::pair<QString, QString>> campos{
            {QStringLiteral("EmailDestinatario"), endereco},
            {QStringLiteral("ChaveNota"), chave},
            {QStringLiteral("EmailCCo"), QString()},
            {QStringLiteral("EmailCC"), QString()},
            {QStringLiteral("Assunto"), email.assunto},
            {QStringLiteral("Texto"), email.texto},
            {QStringLiteral("AnexaPDF"), QStringLiteral("1")},
        };
        exibirLog(QStringLiteral("Enviando email..."), ui::clBlack);
        const QString retorno = IdHTTP1.PostTexto(edoc::endpoint::email(email.familia), campos);
        exibirLog(QStringLiteral("Recuperando retorno..."), ui::clBlack);
        // The reply is checked before the green line is written, so a reply rejected here by an
        // exception never shows as sent.
        edoc::validaException(retorno, delimitador());
        QString texto = retorno;
        // Without comEndereco a reply of "OK,enviado" for note 102 is logged as "enviado! Nota:
        // 102 ! Destinatário :" and the name. With it the reply stays whole and the address is
        // added at the end.
        if (!email.comEndereco) texto.remove(QStringLiteral("OK,"));
        exibirLog(texto + email.enviado + (email.comEndereco ? endereco : QString()), ui::clGreen);
    }
}

void TF_eDoc::gerenciaExportacao(db::DataSet& notas, const QString& pasta) {
    // The family is read once, before the loop, so the whole selection takes the same export path.
    const bool cte = familiaAtual() == Familia::CTe;
    const bool mdfe = familiaAtual() == Familia::MDFe;
    // An exception from exportarXmlNFe ends the loop: later notes are not exported, while files
    // already written stay in the folder.
    for (notas.First(); !notas.Eof(); notas.Next())
        if (mdfe)
            exportarXmlMDFe(notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), pasta);
        else if (cte)
            exportarXMLCTe(notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), pasta);
        else
            exportarXmlNFe(notas.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(), pasta,
                       notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
}

void TF_eDoc::exportarXmlNFe(const QString& chave, const QString& pasta, double id_nota) {
    if (!nfseAtiva()) {
        // No try is needed around this call: exportarXmlDocumento reports its own failures, and
        // catching them here too would show the dialog twice.
        exportarXmlDocumento(edoc::endpoint::xml(edoc::endpoint::nfe, chave), chave, pasta);
        return;
    }
    try {
        // The NFS-e export is given the note's id instead of the access key, which is why this
        // method receives both.
        exportarXmlNFSe(pasta, id_nota);
    } catch (const std::exception& e) {
        falhaExportacaoXml(e);
    }
}

// Does not return normally: after the dialog and the buttons it throws the same text, so the
// export loop stops. The text goes out as UTF-8 and what() is read back as UTF-8, which keeps the
// accents.
void TF_eDoc::falhaExportacaoXml(const std::exception& e) {
    const QString texto = QStringLiteral("Problemas ao exportar XML!\r") + QString::fromUtf8(e.what());
    ui::MessageDlg(texto, ui::MsgDlgType::Error, ui::mbOK);
    habilitaBotoes(true, false);
    throw std::runtime_error(texto.toStdString());
}

void TF_eDoc::exportarXmlDocumento(const QString& caminho, const QString& chave, const QString& pasta) {
    try {
        // 1.
        exibirLog(QStringLiteral("Recuperando XML"), ui::clBlack);
        // 2. The XML is signed and declared UTF-8: its bytes are written as they came.
        const QByteArray xml = IdHTTP1.GetBytes(caminho);
        // The decoded text serves only for this check. It comes before the file is opened, so a
        // rejected reply never turns into an .xml file.
        edoc::validaException(edoc::DecodificaResposta(xml, {}), delimitador());
        // 3.
        const QString arquivo = QDir(pasta).filePath(NomeArquivoSeguro(chave + QStringLiteral(".xml")));
        // QSaveFile writes to a temporary file and puts it in place only at commit, so a failed
        // export leaves an earlier file of the same name untouched.
        QSaveFile saida(arquivo);
        // The tests run from left to right and stop at the first failure. If 4096 of 5000 bytes
        // are written, the sizes differ, commit is not reached and the temporary file is dropped.
        if (!saida.open(QIODevice::WriteOnly) || saida.write(xml) != xml.size() || !saida.commit())
            throw std::runtime_error((QStringLiteral("Não foi possível gravar o arquivo ") + arquivo).toStdString());
    } catch (const std::exception& e) {
        // Covers download, check and writing alike, so each of them ends in the same dialog and
        // exception.
        falhaExportacaoXml(e);
    }
}
