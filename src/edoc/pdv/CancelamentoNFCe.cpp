// After a coupon's document exists at the e-doc manager: its cancellation (the mark
// written inside a transaction of the point-of-sale connection, committed only when the
// manager confirms), the discard of a key, the voiding of a number range, the prints
// and preview, the e-mail and the authorised XML; the server's date of the point of sale.

#include "src/edoc/U_eDoc.h"

#include <exception>
#include <stdexcept>

#include <QDate>
#include <QFile>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "src/frame/U_ORBEX_Arquivos.h"

namespace {

const QString kTracosCupom = QStringLiteral("----------------------------------------");

// Every type other than teNFCE takes the NF-e paths, so a type added to the enumeration lands
// there until it gets its own case.
QString familiaDoCupom(TTipoEnvioNFCe tipo) {
    return tipo == TTipoEnvioNFCe::teNFCE ? edoc::endpoint::nfce : edoc::endpoint::nfe;
}
QString palavraDoCupom(TTipoEnvioNFCe tipo) {
    return tipo == TTipoEnvioNFCe::teNFCE ? QStringLiteral("NFCe") : QStringLiteral("NFe");
}

// The answer of a cancellation or a voiding: protocol, code and the rest as the text.
edoc::TRetornoManager lerProtocoloCodigoTexto(const QString& retorno, const QString& delimitador) {
    // situacao is not filled from this answer, so a caller that must know whether the key ended as
    // "C" has to consult the key, as CancelarNFCe does.
    edoc::TRetornoManager r;
    QString resto = retorno;
    // The two reads consume resto from the left, so their order is the order of the fields. With
    // "|" as delimiter, "135|101|Evento registrado" gives protocolo "135", codigoRetorno "101" and
    // leaves "Evento registrado" as the description; delimiters inside the text stay in it.
    r.protocolo = edoc::proximoToken(resto, delimitador);
    r.codigoRetorno = edoc::proximoToken(resto, delimitador);
    r.descricaoRetorno = resto;
    r.retorno_completo = retorno;
    return r;
}

}  // namespace

// The clock is the database's, not the workstation's, cut to whole seconds. In PostgreSQL
// LOCALTIMESTAMP stands still during a transaction, so inside cancelarCupomPDV this gives the
// moment the transaction began, not the moment the row lock was obtained.
QDateTime TF_eDoc::ServerDate() {
    db::Query q(ConexaoPDV());
    q.SQL = {QStringLiteral("SELECT LOCALTIMESTAMP(0) \"Data\"")};
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

// Gives ServerDate with one fixed text for any database failure, so the cause is not part of the
// message.
QDateTime TF_eDoc::fDataServidor() {
    try {
        return ServerDate();
    } catch (const db::EAbort&) {
        // An abort passes unchanged, ahead of the general handler, so that a silent stop does not
        // turn into an error text. The other methods keep the same order of handlers.
        throw;
    } catch (const std::exception&) {
        throw std::runtime_error("Erro ao buscar a Data Servidor");
    }
}

// The trailing slash belongs to the result, because the caller appends the file name directly. A
// failure is reported as an empty string and not as an exception.
QString TF_eDoc::GetNomeDiretorioTemp() {
    try {
        return PastaArquivosPrivados() + u'/';
    } catch (const std::exception&) {
        return {};
    }
}

// ---- Cancellation ----------------------------------------------------------------------------

void TF_eDoc::marcarCupomCancelado(double id_cupom, const QString& data, const QString& motivo, const QString& usuario) {
    // Neither begins nor ends a transaction. Called from cancelarCupomPDV, both updates belong to
    // the transaction open there and disappear with its Rollback; ReenviarNFCe calls this without
    // opening one.
    db::Database& conexao = ConexaoPDV();
    db::Query q(conexao);
    // A date that FORMAT_DATE_PDV turns into null falls back to the database's time, so the
    // cancellation date is filled even when the manager sent none. ReenviarNFCe passes the
    // manager's date field as it came; cancelarCupomPDV passes day, month, year and time of the
    // server.
    q.SQL = {QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET SITUACAO = 'C',"),
             QStringLiteral("       CANCELAMENTO_DATA = COALESCE(ORBEX_PDV.FORMAT_DATE_PDV(:data), LOCALTIMESTAMP(0)),"),
             QStringLiteral("       CANCELAMENTO_MOTIVO = :motivo, CANCELAMENTO_USER = :usuario, SITUACAO_WS_OFFLINE = 'P'"),
             QStringLiteral(" WHERE ID_CUPOM = :id_cupom")};
    q.ParamByName(QStringLiteral("data")).SetAsString(data);
    q.ParamByName(QStringLiteral("motivo")).SetAsString(motivo);
    q.ParamByName(QStringLiteral("usuario")).SetAsString(usuario);
    q.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(id_cupom);
    q.ExecSQL();
    // The EXISTS is not tied to the receipt's row: one active payment form with code '05' anywhere
    // in the table is enough to set every receipt of this coupon back to not sent, and without
    // such a form the update touches nothing.
    db::Query r(conexao);
    r.SQL = {QStringLiteral("UPDATE ORBEX_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 0"),
             QStringLiteral(" WHERE ID_CUPOM = :id_cupom"),
             QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_PDV.FORMA_PAGAMENTO F"),
             QStringLiteral("                WHERE F.ATIVO = 1 AND F.CODIGO_FORMA_PGTO_SEFAZ = '05')")};
    r.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(id_cupom);
    r.ExecSQL();
}

void TF_eDoc::CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa,
                           ui::TRichEdit* mmFita, const QString& UserName, TTipoEnvioNFCe TipoEnvio) {
    // Only what is particular to this document goes in: the word, the warning and the request. The
    // lambda captures by reference, which holds because cancelarCupomPDV calls it before
    // returning; it runs after the coupon is marked and before the commit.
    cancelarCupomPDV(id_Cupom, Justificativa, mmFita, UserName, palavraDoCupom(TipoEnvio),
                     QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal de consumidor eletrônica na "
                                    "situação \"Autorizada\"!"),
                     [&](const QString& chave) {
                         // Every value of the request is encoded.
                         if (!Q_Parametros_NFCe_DBE || !Q_Parametros_NFCe_DBE->Active()) abrirParametrosPDV();
                         const QString resposta = IdHTTP1.PostCampos(
                             edoc::endpoint::cancela(familiaDoCupom(TipoEnvio)),
                             {{QStringLiteral("ChaveNota"), chave},
                              {QStringLiteral("Justificativa"), Justificativa},
                              {QStringLiteral("CNPJ"), Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("CNPJ")).AsString()},
                              {QStringLiteral("Grupo"),
                               Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("EDOC_GRUPO")).AsString()}});
                         // An exception raised here leaves through the handlers of
                         // cancelarCupomPDV, which undo the mark on the coupon.
                         edoc::validaException(resposta, delimitador_);
                         const edoc::TRetornoManager pedido = lerProtocoloCodigoTexto(resposta, delimitador_);
                         // The manager's situation of the key decides; its description is the request's.
                         edoc::TRetornoManager r = consultarChaveNFCe(chave_Acesso, TipoEnvio, id_Cupom);
                         // The tape shows this text in red when the key is not "C", so the user
                         // reads the answer to the request itself and not the general text of the
                         // consultation.
                         r.descricaoRetorno = pedido.descricaoRetorno;
                         // The consultation may not carry the cancellation protocol yet; the one
                         // from the request then fills CANCELAMENTO_PROTOCOLO.
                         if (r.protocoloCancelamento.isEmpty()) r.protocoloCancelamento = pedido.protocolo;
                         return r;
                     },
                     true);
}

// The local mark is written before the manager is asked, so a coupon the database cannot update is
// not cancelled there. There are four endings: a warning and a normal return for a coupon that is
// not "A"; a red line and Rollback when the manager does not answer "C"; Commit when it does; a
// message, Rollback and abort on an error. A normal return therefore does not mean the coupon was
// cancelled.
void TF_eDoc::cancelarCupomPDV(double id_Cupom, const QString& Justificativa, ui::TRichEdit* mmFita,
                               const QString& UserName, const QString& palavra, const QString& avisoSituacao,
                               const std::function<edoc::TRetornoManager(const QString&)>& solicitar,
                               bool gravarProtocolo) {
    // 1.
    RegistrarLogNFCe(kTracosCupom, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Cancelando ") + palavra + QStringLiteral("..."), mmFita, id_Cupom);
    db::Database& conexao = ConexaoPDV();
    // 2.
    db::Query cupom(conexao);
    cupom.Name = QStringLiteral("Q_Cancelamento_NFCe");
    cupom.SQL = {QStringLiteral("SELECT C.CANCELAMENTO_DATA, C.SITUACAO, C.CANCELAMENTO_MOTIVO, C.NUMERO_CUPOM,"),
                 QStringLiteral("       C.DATA_EMISSAO, C.CHAVE_ACESSO, C.ID_CUPOM"),
                 QStringLiteral("  FROM ORBEX_PDV.CUPOM C WHERE C.ID_CUPOM = :id_cupom")};
    cupom.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(id_Cupom);
    cupom.Open();
    // This first test takes no lock and opens no transaction, so the common refusal costs only a
    // read. The empty set is tested first because an unknown id has no SITUACAO to read.
    if (cupom.IsEmpty() || cupom.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A") {
        ui::MessageDlg(avisoSituacao, ui::MsgDlgType::Warning, ui::mbOK);
    } else {
        const QString chave = cupom.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString().trimmed();
        // 3.
        if (!conexao.InTransaction()) conexao.StartTransaction();
        // A transaction already open on the connection is joined, not nested: the Commit or
        // Rollback below also settles whatever the caller had done in it.
        try {
            // The coupon is locked for the cancellation: a second workstation waits and
            // then finds it cancelled.
            db::Query trava(conexao);
            trava.SQL = {QStringLiteral("SELECT C.SITUACAO, C.SEQUENCIAL_PDV, C.CRIACAO_DATA FROM ORBEX_PDV.CUPOM C"),
                         QStringLiteral(" WHERE C.ID_CUPOM = :id_cupom FOR UPDATE")};
            trava.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(id_Cupom);
            trava.Open();
            // The situation is read again under the lock because the first read may be out of
            // date. Two workstations can both read "A" in step 2; the one that waited reads "C"
            // here and stops, this time through the error handler with Rollback and abort.
            if (trava.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A")
                throw std::runtime_error(avisoSituacao.toStdString());
            // 4.1 The cash of the coupon's point of sale closed since the coupon.
            db::Query fechamento(conexao);
            fechamento.SQL = {QStringLiteral("SELECT 1 FROM ORBEX_PDV.FECHAMENTO F"),
                              QStringLiteral(" WHERE F.SEQUENCIAL_PDV = :pdv AND F.DATA_FECHAMENTO >= :criacao")};
            fechamento.ParamByName(QStringLiteral("pdv")).SetAsFloat(trava.FieldByName(QStringLiteral("SEQUENCIAL_PDV")).AsFloat());
            fechamento.ParamByName(QStringLiteral("criacao"))
                .SetAsDateTime(trava.FieldByName(QStringLiteral("CRIACAO_DATA")).AsDateTime());
            fechamento.Open();
            // A closing at the very moment of creation counts as later, since the query uses >=. A
            // coupon created at 10:00 is refused if the cash closed at 18:00 and accepted if the
            // last closing was at 09:00. Without a creation date there is nothing to compare, and
            // the result of the query is ignored.
            if (!trava.FieldByName(QStringLiteral("CRIACAO_DATA")).IsNull() && !fechamento.IsEmpty())
                throw std::runtime_error("Fechamento de caixa já realizado.");
            // 4.2
            marcarCupomCancelado(id_Cupom, fDataServidor().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")), Justificativa,
                                 UserName);
            // 4.3 and 4.4
            const edoc::TRetornoManager r = solicitar(chave);
            // 4.5
            if (r.situacao != u"C") {
                // Any situation but "C" ends here, an empty one included. The Rollback gives the
                // coupon back its "A", and the caller gets no exception.
                registrarLinhaCorNFCe(r.descricaoRetorno, mmFita, id_Cupom, ui::clRed);
                conexao.Rollback();
            } else {
                if (gravarProtocolo) {
                    // A failure here only gains a prefix and goes on to the outer handler, so the
                    // mark is undone together with the protocol. If the manager already holds the
                    // key as cancelled, ReenviarNFCe is the path that finds it so and marks the
                    // coupon.
                    try {
                        db::Query protocolo(conexao);
                        protocolo.SQL = {QStringLiteral("UPDATE ORBEX_PDV.CUPOM SET CANCELAMENTO_PROTOCOLO = :protocolo"),
                                         QStringLiteral(" WHERE ID_CUPOM = :id_cupom")};
                        protocolo.ParamByName(QStringLiteral("protocolo")).SetAsString(r.protocoloCancelamento);
                        protocolo.ParamByName(QStringLiteral("id_cupom")).SetAsFloat(id_Cupom);
                        protocolo.ExecSQL();
                    } catch (const db::EAbort&) {
                        throw;
                    } catch (const std::exception& e) {
                        throw std::runtime_error((QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o "
                                                                 "XML de cancelamento: ") +
                                                  QString::fromUtf8(e.what()))
                                                     .toStdString());
                    }
                }
                corFitaPDV(mmFita, ui::clGreen);
                RegistrarLogNFCe(QStringLiteral("   Evento Registrado e Vinculado a ") + palavra + QStringLiteral("!"),
                                 mmFita, id_Cupom);
                // Until this point other connections still see the coupon as authorised, and the
                // row lock is held during the whole request to the manager. The mark, the receipts
                // and the protocol become visible together.
                conexao.Commit();
            }
        } catch (const db::EAbort&) {
            // The test is needed because a Commit or Rollback that failed may have ended the
            // transaction already.
            if (conexao.InTransaction()) conexao.Rollback();
            throw;
        } catch (const std::exception& e) {
            // 5.
            const QString mensagem = QString::fromUtf8(e.what());
            ui::MessageDlg(QStringLiteral("Ocorreu um erro durante o cancelamento do Cupom! ") + mensagem,
                           ui::MsgDlgType::Error, ui::mbOK);
            if (conexao.InTransaction()) conexao.Rollback();
            registrarLinhaCorNFCe(mensagem, mmFita, id_Cupom, ui::clRed);
            // The user has read the message by now, so the call ends as an abort and not as a
            // second error. The closing lines of step 6 are not reached on this path.
            db::Abort();
        }
    }
    // 6.
    corFitaPDV(mmFita, ui::clBlack);
    RegistrarLogNFCe(kTracosCupom, mmFita, id_Cupom);
}

// ---- Discard and voiding ---------------------------------------------------------------------

void TF_eDoc::DescartarNFCe(double id_cupom, const QString& chave_Acesso, ui::TRichEdit* mmFita,
                            TTipoEnvioNFCe TipoEnvio) {
    // Acts on the manager's side and on the tape only. The coupon's situation is left to the
    // callers, which set it to "D" afterwards; since a failure is raised, aplicarSituacaoNFCe does
    // not reach that step when the discard fails.
    RegistrarLogNFCe(kTracosCupom, mmFita, id_cupom);
    RegistrarLogNFCe(QStringLiteral("   Descartando ") + palavraDoCupom(TipoEnvio) + QStringLiteral("..."), mmFita, id_cupom);
    QString resposta;
    try {
        resposta = IdHTTP1.PostCampos(edoc::endpoint::descarta(familiaDoCupom(TipoEnvio)),
                                      {{QStringLiteral("chaveNota"), chave_Acesso}});
        edoc::validaException(resposta, delimitador_);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        throw std::runtime_error(
            (QStringLiteral("Problemas ao descartar no Manager e-Doc! ") + QString::fromUtf8(e.what())).toStdString());
    }
    RegistrarLogNFCe(resposta, mmFita, id_cupom);
    edoc::validaException(resposta, delimitador_);
    RegistrarLogNFCe(kTracosCupom, mmFita, id_cupom);
}

// The year goes out as the last two digits of the server's date, 2031 as "31". With MostrarExcecao
// false the parsed answer is returned whatever it says, and the caller must look at codigoRetorno;
// with true, a return means the range was accepted. Nothing is written to the database here.
edoc::TRetornoManager TF_eDoc::InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                              const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio) {
    if (!Q_Parametros_NFCe_DBE || !Q_Parametros_NFCe_DBE->Active()) abrirParametrosPDV();
    // 1.
    const QString resposta = IdHTTP1.PostCampos(
        edoc::endpoint::inutiliza(familiaDoCupom(TipoEnvio)),
        {{QStringLiteral("Ano"), ServerDate().toString(QStringLiteral("yy"))},
         {QStringLiteral("Serie"), Serie},
         {QStringLiteral("NFIni"), NotaIni},
         {QStringLiteral("NFFin"), NotaFin},
         {QStringLiteral("CNPJ"), Q_Parametros_NFCe_DBE->FieldByName(QStringLiteral("CNPJ")).AsString()},
         {QStringLiteral("Justificativa"), motivo}});
    // 2.
    const edoc::TRetornoManager r = lerProtocoloCodigoTexto(resposta, delimitador_);
    // 3.
    if (MostrarExcecao) {
        // The bars pin the code to a whole field, so "1102" does not pass for 102. The refusal
        // words are sought in the whole answer and win over the code; both spellings are listed
        // because ignoring case does not make "C" equal to "Ç".
        const bool aceita = resposta.contains(QStringLiteral("|102|")) && !resposta.contains(QStringLiteral("EXCEPTION")) &&
                            !resposta.contains(QStringLiteral("REJEICAO"), Qt::CaseInsensitive) &&
                            !resposta.contains(QStringLiteral("Rejeição"), Qt::CaseInsensitive);
        if (!aceita) {
            // Protocol and code are dropped so that the message holds only the text:
            // "0|999|Rejeicao: faixa" is raised as "Rejeicao: faixa".
            QString resto = resposta;
            edoc::proximoToken(resto, delimitador_);
            edoc::proximoToken(resto, delimitador_);
            throw edoc::EManagerEdoc(resto.toStdString());
        }
    }
    return r;
}

// ---- Prints, e-mail, XML ---------------------------------------------------------------------

QString TF_eDoc::ImprimirNFe_NFCeManagerEdoc(const QString&, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                             const QString& TipoImpressao) {
    // Only the "E" and "P" branches return the manager's answer. The others return an empty string
    // even after opening or printing a file, so an empty result is no sign of failure.
    const QString chave = chave_acesso.trimmed();
    if (chave.isEmpty()) return {};
    if (!Q_Parametros_NFCe_DBE || !Q_Parametros_NFCe_DBE->Active()) abrirParametrosPDV();
    // Without a parameters row every field reads as blank; forma then matches no branch, and an
    // NFC-e is neither printed nor opened.
    const auto parametro = [this](const char* campo) {
        return Q_Parametros_NFCe_DBE->IsEmpty() ? QString()
                                                : Q_Parametros_NFCe_DBE->FieldByName(QString::fromLatin1(campo)).AsString();
    };
    // A download that fails leaves no file and no message.
    const auto baixar = [&](const QString& endereco) {
        // Only the download is silenced. The Get that supplies the address is an argument,
        // evaluated before this body is entered, so its failure reaches the handlers at the end of
        // the method.
        try {
            return edoc::BaixarArquivoManager(endereco, chave + QStringLiteral(".pdf"), IdHTTP1);
        } catch (const std::exception&) {
            return QString();
        }
    };
    // Already percent-encoded, because it is joined to the query string as it stands.
    const QString segundaVia = QStringLiteral("&TextoLivre=SEGUNDA%20VIA");
    const QString forma = parametro("FORMA_IMPRESSAO").trimmed();
    try {
        // An NF-e looks at neither FORMA_IMPRESSAO nor TipoImpressao: its PDF is downloaded and
        // opened on screen.
        if (TipoEnvio != TTipoEnvioNFCe::teNFCE) {
            const QString arquivo = baixar(IdHTTP1.Get(edoc::endpoint::raiz(edoc::endpoint::nfe) +
                                                       QStringLiteral("/imprime?chavenota=") + edoc::endpoint::valor(chave) +
                                                       QStringLiteral("&url=1&ModoImpressao=PDF")));
            if (!arquivo.isEmpty()) AbreArquivo(arquivo);
            return {};
        }
        // The manager prints by itself here, so no file comes to the workstation. A blank printer
        // leaves the parameter out instead of sending it empty.
        if (forma == u"E" && TipoImpressao == u"R") {
            const QString impressora = parametro("NFCE_IMPRESSORA");
            return IdHTTP1.Get(edoc::endpoint::raiz(edoc::endpoint::nfce) + QStringLiteral("/imprime?ChaveNota=") +
                               edoc::endpoint::valor(chave) + QStringLiteral("&Url=0&ModoImpressao=impressora") +
                               (impressora.isEmpty() ? QString()
                                                     : QStringLiteral("&Impressora=") + edoc::UrlEncodeText(impressora)) +
                               QStringLiteral("&quantidade=1") + segundaVia);
        }
        if (forma == u"P" && TipoImpressao == u"R")
            return IdHTTP1.PostCampos(edoc::endpoint::printManager(),
                                      {{QStringLiteral("chave"), chave},
                                       {QStringLiteral("Visao"), QStringLiteral("TspdNFCe")},
                                       {QStringLiteral("sincronizadopm"), QStringLiteral("0")},
                                       {QStringLiteral("cnpj"), parametro("CNPJ")},
                                       {QStringLiteral("grupo"), parametro("EDOC_GRUPO")}});
        // This form works for every TipoImpressao, and "R" only adds the second-copy text. The "I"
        // that enviarLoteNFCe passes after a send therefore prints an NFC-e under "L", while under
        // "E" and "P" it does nothing.
        if (forma == u"L") {
            const QString arquivo = baixar(IdHTTP1.Get(
                edoc::endpoint::raiz(edoc::endpoint::nfce) + QStringLiteral("/imprime?chavenota=") +
                edoc::endpoint::valor(chave) + QStringLiteral("&url=1") + (TipoImpressao == u"R" ? segundaVia : QString())));
            if (!arquivo.isEmpty()) ImprimeArquivo(arquivo);
        }
        return {};
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // Only the text survives; a more specific exception type is lost to the caller.
        throw std::runtime_error(e.what());
    }
}

void TF_eDoc::ImprimirNFCe(const QString& chave_acesso, ui::TRichEdit*) {
    // With "R" all three forms, "E", "P" and "L", take effect. The manager's answer is dropped, so
    // the caller learns of a problem only by exception.
    ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TTipoEnvioNFCe::teNFCE, QStringLiteral("R"));
}

void TF_eDoc::PreviewNFCe(const QString& chave_acesso, ui::TRichEdit* mmFita) {
    RegistrarLogNFCe(kTracosCupom, mmFita, 0);
    RegistrarLogNFCe(QStringLiteral("  Gerando PDF..."), mmFita, 0);
    // TeNFE selects the branch that opens the PDF whatever FORMA_IMPRESSAO holds; teNFCE with form
    // "L" would send it to the printer.
    ImprimirNFe_NFCeManagerEdoc(QString(), chave_acesso, TTipoEnvioNFCe::TeNFE, QStringLiteral("I"));
    RegistrarLogNFCe(kTracosCupom, mmFita, 0);
}

void TF_eDoc::EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, ui::TRichEdit* mmFita,
                              TTipoEnvioNFCe TipoEnvio) {
    // Without recipients nothing is requested and the tape stays untouched.
    if (Emails.isEmpty()) return;
    // 1.
    RegistrarLogNFCe(kTracosCupom, mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral("Enviando e-mail..."), mmFita, idCupom);
    // Declared outside the try so that the handler can put on the tape an answer that arrived but
    // failed the check; it is still empty when the request itself failed.
    QString resposta;
    try {
        // 2. and 3.
        resposta = IdHTTP1.PostTexto(edoc::endpoint::email(familiaDoCupom(TipoEnvio)),
                                     {{QStringLiteral("EmailDestinatario"), Emails}, {QStringLiteral("ChaveNota"), Chave_Acesso}});
        edoc::validaException(resposta, delimitador_);
    } catch (...) {
        // 4.
        RegistrarLogNFCe(resposta, mmFita, idCupom);
        RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, idCupom);
        RegistrarLogNFCe(kTracosCupom, mmFita, idCupom);
        throw;
    }
    RegistrarLogNFCe(resposta, mmFita, idCupom);
    RegistrarLogNFCe(QStringLiteral("   E-mail enviado para: ") + Emails, mmFita, idCupom);
    RegistrarLogNFCe(kTracosCupom, mmFita, idCupom);
}

// The filter accepts only situation AUTORIZADA, so a key cancelled since then yields no document
// here. A blank XML ends with a line on the tape, while an exception in the answer or a file that
// cannot be written is raised.
void TF_eDoc::RecuperarXMLNFCe(const QString& chave_acesso, ui::TRichEdit* mmFita, double id_Cupom,
                               TTipoEnvioNFCe TipoEnvio) {
    // 1.
    const QString chave = chave_acesso.trimmed();
    if (chave.isEmpty()) return;
    // 2.
    RegistrarLogNFCe(kTracosCupom, mmFita, id_Cupom);
    RegistrarLogNFCe(QStringLiteral("Recuperando o xml..."), mmFita, id_Cupom);
    // 3.
    const QString resposta =
        IdHTTP1.Get(edoc::endpoint::raiz(familiaDoCupom(TipoEnvio)) + QStringLiteral("/consulta?&Campos=xmldestinatario&Visao=") +
                    (TipoEnvio == TTipoEnvioNFCe::teNFCE ? QStringLiteral("TspdNFCe") : QStringLiteral("TspdNFe")) +
                    QStringLiteral("&Filtro=chave=") + edoc::endpoint::valor(chave) +
                    QStringLiteral("+and+situacao=AUTORIZADA&Limite=100&Inicio=0&Ordem=handle%20desc"));
    edoc::validaException(resposta, delimitador_);
    const QString xml = edoc::pdv::limparXMLRetornoSefaz(resposta);
    // 4. The key names the file only through the safe base name.
    if (!xml.trimmed().isEmpty()) {
        const QString caminho = GetNomeDiretorioTemp() + NomeArquivoSeguro(chave + QStringLiteral(".xml"));
        QFile arquivo(caminho);
        // Truncate replaces the file of an earlier recovery of the same key, so no tail of a
        // longer document remains.
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(("Não foi possível gravar o arquivo " + caminho).toStdString());
        arquivo.write(xml.toUtf8());
        // Closed before the question, because the program started by AbreArquivo must find the
        // content written and the file free.
        arquivo.close();
        RegistrarLogNFCe(QStringLiteral("   Arquivo xml gerado em: ") + caminho, mmFita, id_Cupom);
        // The id is a double, and Qt's default format would show 12345678 as 1.23457e+07; 'f' with
        // no decimals gives the whole number.
        if (ui::MessageDlg(QStringLiteral("Deseja visualizar o arquivo XML referente ao cupom nº ") +
                               QString::number(id_Cupom, 'f', 0) + QStringLiteral("?"),
                           ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) == ui::mrYes)
            AbreArquivo(caminho);
    } else {
        // 5.
        RegistrarLogNFCe(QStringLiteral("  Não foi possível recuperar o xml."), mmFita, id_Cupom);
    }
    // 6.
    RegistrarLogNFCe(kTracosCupom, mmFita, id_Cupom);
}
