// The events an authorised MDF-e still receives (cancellation, closing, a further
// driver) and its delivery (e-mail of XML and PDF, the XML file, printing and preview),
// for the manifests ticked on the MDF-e tab. Event values go encoded as form fields.

#include <exception>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cancel/U_eDocCancelamento.h"
#include "src/edoc/manager/EndpointsManager.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"

namespace {

// Failures of an event travel as std::runtime_error with the text in UTF-8, which the handlers
// turn back with QString::fromUtf8, so accents survive the trip. db::EAbort is kept apart from
// this path: it means the user has already been told, and the button handlers swallow it without
// logging.
[[noreturn]] void falhaEvento(const QString& texto) { throw std::runtime_error(texto.toStdString()); }

// The date and time of an event at the database, in the session's time zone.
const char* const kDataHoraEvento = "REPLACE(TO_CHAR(LOCALTIMESTAMP(0), 'YYYY-MM-DD HH24:MI:SS'), ' ', 'T') || SESSIONTIMEZONE()";

// Closes before setting the parameter so that the next Open runs the query again and reads the
// manifest as it is now, not the row of an earlier call. The query must already hold SQL with an
// ID_MDFE parameter; the callers fill that SQL once and reuse it.
void abrirManifesto(db::Query& q, double id_mdfe) {
    q.Close();
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    q.Open();
}

// The manifests of a selection whose situation begins with none of `aceitas`.
QString foraDas(db::DataSet& selecao, const QString& aceitas, int& linhas) {
    // The result is a list of manifest numbers ready for a message, such as "12,15". An empty
    // string means that no row was refused, which is also what a selection without rows gives; the
    // row count in linhas tells the two apart.
    QStringList numeros;
    linhas = 0;
    // The loop leaves the cursor past the last row, so whoever walks the selection afterwards must
    // start again with First().
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++linhas;
        const QString situacao = selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
        // The first letter alone is compared, and aceitas is read as a set of letters: with "AC",
        // situations starting with A or C pass, while "P" or "E" is listed. The empty test comes
        // first because at(0) needs at least one character; a manifest without a situation counts
        // as refused.
        if (situacao.isEmpty() || !aceitas.contains(situacao.at(0)))
            numeros << selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
    }
    return numeros.join(u',');
}

// A manifest may be printed when it is closed, authorised or cancelled, or was issued in
// contingency.
bool imprimivel(db::DataSet& selecao) {
    // The situation is compared whole here, not by its first letter as in foraDas. An emission
    // form other than 1 is enough by itself: a manifest in "P" with form 1 is refused, and the
    // same one with form 2 may be printed.
    const QString s = selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString();
    return s == u"E" || s == u"A" || s == u"C" || selecao.FieldByName(QStringLiteral("FORMA_EMISSAO")).AsInteger() != 1;
}

}  // namespace

// ---- Cancellation ---------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoCancelamentoMDFe(db::DataSet& selecao) {
    // This first pass lets the initials A and E through. cancelarMDFe later demands exactly "A"
    // from a fresh read, so a manifest in "E" passes here and is turned away there with its own
    // warning.
    int linhas = 0;
    const QString numeros = foraDas(selecao, QStringLiteral("AE"), linhas);
    if (!numeros.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) ") + numeros +
                           QStringLiteral(" pois somente é permitido o cancelamento de MDFe Autorizadas! "),
                       ui::MsgDlgType::Warning, ui::mbOK);
        // EAbort ends the whole operation after the message, so one refused manifest keeps the
        // others in the selection from being cancelled too.
        throw db::EAbort();
    }
    // Needed because an empty selection produces an empty list of refused numbers and would
    // otherwise look like a selection in which everything was accepted.
    if (linhas == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
}

// Supplies the manifest's own steps to cancelarDocumentos, which runs the operation. The callbacks
// capture this, so the form has to outlive the call.
void TF_eDoc::cancelarFacadeMDFe() {
    TCancelamentoDocumentos c;
    // The explicit return type matters: without it the lambda would return the query by value
    // instead of a reference to the one held by the form.
    c.selecionar = [this]() -> db::Query& { return selecionarMDFe(); };
    c.verificar = [this](db::DataSet& s) { verificaSelecaoCancelamentoMDFe(s); };
    c.pergunta = QStringLiteral("Deseja realmente Cancelar esta(s) MDFe(s)?");
    c.antes = [this] { abrirParametros(Q_ParametrosVendas); };
    c.gerenciar = [this](db::Query& s) { gerenciaCancelamentoMDFe(s); };
    c.remarcar = [this](db::DataSet& s) { remarcarMDFe(s); };
    cancelarDocumentos(c);
}

// The dialog is shown once for the whole batch, so every manifest in the selection is cancelled
// with the same vJustificativaCancelamento. The decision comes back through
// vCancelamentoConfirmado, and without it nothing is sent or changed.
void TF_eDoc::gerenciaCancelamentoMDFe(db::DataSet& selecao) {
    // 1.
    if (F_eDocCancelamento != nullptr) {
        // Clears the text left from an earlier cancellation, so that it is not offered again for
        // other manifests.
        F_eDocCancelamento->MemoJustificativaCancelamento->Clear();
        F_eDocCancelamento->ShowModal();
    }
    // 2.
    if (!vCancelamentoConfirmado) return;
    consultarStatusMDFe();
    try {
        // An exception from one manifest ends the loop, and those cancelled before it stay
        // cancelled. A manifest that is merely not authorised makes cancelarMDFe return normally,
        // so the loop goes on to the next.
        for (selecao.First(); !selecao.Eof(); selecao.Next()) cancelarMDFe(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    } catch (...) {
        // The ticks are restored on failure as well, and the rethrow passes the original exception
        // on with its type unchanged.
        remarcarMDFe(selecao);
        throw;
    }
    remarcarMDFe(selecao);
}

// Cancels one manifest in two stages: it is first moved from "A" to "P" on its own, then the
// request is sent and the reply recorded in a transaction. A refusal by situation only warns and
// returns; a lost reservation or a failed request throws and so stops the batch.
void TF_eDoc::cancelarMDFe(double id_mdfe) {
    db::Database& base = db::Data_Base();
    // 1.
    if (Q_CancelamentoMDFe.SQL.isEmpty())
        Q_CancelamentoMDFe.SQL = {
            QStringLiteral("SELECT M.ID_MDFE, M.JUSTIFICATIVA_CANCELAMENTO, M.DATA_CANCELAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO,"),
            QStringLiteral("       M.EMITENTE_CNPJ CNPJ, NVL(M.DATA_CANCELAMENTO, LOCALTIMESTAMP(0)) DATA_CANCELAMENTO_MDFE,"),
            QStringLiteral("       ") + QString::fromLatin1(kDataHoraEvento) + QStringLiteral(" DATA_HORA_EVENTO"),
            QStringLiteral("  FROM ORBEX_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE"),
        };
    abrirManifesto(Q_CancelamentoMDFe, id_mdfe);
    // The situation is read again here because it may have changed since the selection was loaded.
    // This check gives the friendly message; the guarded UPDATE below is what settles a race.
    if (Q_CancelamentoMDFe.IsEmpty() || Q_CancelamentoMDFe.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != u"A") {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    // 2. Taken from authorised in one statement, committed before the request: a second
    // workstation is refused.
    db::Query reserva(base);
    // Say two workstations both read "A" above. The first UPDATE changes one row to "P"; the
    // second no longer matches SITUACAO_MDFE = 'A', changes none and stops before anything is
    // sent.
    reserva.SQL = {
        QStringLiteral("UPDATE ORBEX_FIS.MDFE SET SITUACAO_MDFE = 'P', USUARIO_TRANSMISSAO = TRIM(:USUARIO)"),
        QStringLiteral(" WHERE ID_MDFE = :ID_MDFE AND SITUACAO_MDFE = 'A'"),
    };
    reserva.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    reserva.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    reserva.ExecSQL();
    if (reserva.RowsAffected() == 0)
        falhaEvento(QStringLiteral("Atenção! O MDFe não está mais Autorizado: ele já está sendo cancelado por outra estação."));
    vRetornoCancelamento.clear();
    // 3.
    exibirLog(QStringLiteral("Configurando Cancelamento..."), ui::clBlack);
    // A transaction is opened here only if none is running, and committed only by the code that
    // opened it. With a caller's transaction already open, the commit is left to that caller.
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        // 4.
        exibirLog(QStringLiteral("Carregando dados Cancelamento..."), ui::clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), ui::clBlack);
        // 5.
        const QString retorno = IdHTTP1.PostCampos(
            edoc::endpoint::cancela(edoc::endpoint::mdfe),
            {{QStringLiteral("ChaveNota"), Q_CancelamentoMDFe.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()},
             {QStringLiteral("Justificativa"), vJustificativaCancelamento},
             {QStringLiteral("DHEvento"), Q_CancelamentoMDFe.FieldByName(QStringLiteral("DATA_HORA_EVENTO")).AsString()}});
        // The raw reply is checked before it is taken apart. The call's result is not used, so an
        // error reply can only stop the flow by throwing, which leads to the rollback below.
        edoc::validaException(retorno, delimitador_);
        validaRetornoCancelamentoMDFe(retorno, id_mdfe);
        if (propria) base.Commit();
    } catch (const std::exception& e) {
        // 6. The manifest stays in processing until a resolve consults it again.
        if (base.InTransaction()) base.Rollback();
        falhaEvento(QString::fromUtf8(e.what()));
    }
}

// Splits the reply into protocol, status and text, and records the cancellation if the status is
// 135. The UPDATE runs inside the transaction of cancelarMDFe, which commits it after this
// returns.
QString TF_eDoc::validaRetornoCancelamentoMDFe(const QString& retorno, double id_mdfe) {
    // 1.
    const QStringList partes = delimitador_.isEmpty() ? QStringList{retorno} : retorno.split(delimitador_);
    // With "|" as delimiter, "900|135|Evento|aceito" gives protocol "900", status "135" and text
    // "Evento|aceito": later delimiters are put back into the text. value() yields an empty string
    // for a missing part, so a short reply has an empty status and is refused below instead of
    // reading out of range.
    const QString protocolo = partes.value(0).trimmed();
    const QString status = partes.value(1).trimmed();
    const QString texto = partes.mid(2).join(delimitador_).trimmed();
    vRetornoCancelamento = texto;
    // 2.
    if (status != u"135") falhaEvento(texto);
    // 3.
    db::Query q(db::Data_Base());
    // Reached for an accepted event only. Protocol, justification, user and the final "C" go into
    // one statement, so the manifest cannot be marked cancelled without its protocol.
    q.SQL = {
        QStringLiteral("UPDATE ORBEX_FIS.MDFE SET NUMERO_PROTOCOLO_CANCELAMENTO = :PROTOCOLO, JUSTIFICATIVA_CANCELAMENTO = :JUSTIFICATIVA,"),
        QStringLiteral("       USUARIO_CANCELAMENTO = TRIM(:USUARIO), SITUACAO_MDFE = 'C'"),
        QStringLiteral(" WHERE ID_MDFE = :ID_MDFE"),
    };
    q.ParamByName(QStringLiteral("PROTOCOLO")).SetAsString(protocolo);
    q.ParamByName(QStringLiteral("JUSTIFICATIVA")).SetAsString(vJustificativaCancelamento);
    q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco().trimmed());
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    q.ExecSQL();
    // 4.
    exibirLog({}, ui::clGreen);
    exibirLog(texto, ui::clGreen);
    return status;
}

// ---- Closing --------------------------------------------------------------------------------

void TF_eDoc::btnEncerraClick(ui::TObject*) { encerrarFacade(); }

// Unlike the cancellation, closing has no check of the whole selection beforehand: encerrarMDFe
// tests each manifest on its own, so one that is not authorised is skipped with a warning while
// the others are still closed.
void TF_eDoc::encerrarFacade() {
    if (!verificaAbaMDFe()) return;
    if (ui::MessageDlg(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?"), ui::MsgDlgType::Confirmation, ui::mbYesNo) !=
        ui::mrYes)
        return;
    RichProgresso->Clear();
    habilitaBotoes(false, false);
    try {
        // The selection is loaded inside the try so that a failure there also reaches the handlers
        // and the buttons are enabled again.
        gerenciaEncerramentoMDFe(selecionarMDFe());
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        // gerenciaEncerramentoMDFe restores the ticks itself once its loop has begun; this call
        // also covers errors raised before that, while selecting or consulting the service status.
        remarcarMDFe(Q_MDFeSelecionado);
        exibirLog({}, ui::clRed);
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
    habilitaBotoes(true, false);
}

// Consults the service status once for the batch, then closes the manifests in selection order.
// The first exception ends the loop, leaving the manifests before it closed and those after it
// untouched.
void TF_eDoc::gerenciaEncerramentoMDFe(db::DataSet& selecao) {
    consultarStatusMDFe();
    try {
        for (selecao.First(); !selecao.Eof(); selecao.Next()) encerrarMDFe(selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
    } catch (...) {
        remarcarMDFe(selecao);
        throw;
    }
    remarcarMDFe(selecao);
}

// Sends the closing event for one manifest and then consults it again. The reply to the event is
// only checked for errors; the situation is set from that later consultation.
void TF_eDoc::encerrarMDFe(double id_mdfe) {
    db::Database& base = db::Data_Base();
    // 1.
    if (Q_EncerramentoMDFe.SQL.isEmpty())
        Q_EncerramentoMDFe.SQL = {
            QStringLiteral("SELECT M.ID_MDFE, M.DATA_ENCERRAMENTO, M.SITUACAO_MDFE, M.CHAVE_ACESSO, M.EMITENTE_CNPJ CNPJ,"),
            QStringLiteral("       ") + QString::fromLatin1(kDataHoraEvento) + QStringLiteral(" DATA_HORA_EVENTO,"),
            QStringLiteral("       TO_CHAR(NVL(M.DATA_ENCERRAMENTO, LOCALTIMESTAMP(0)), 'YYYY-MM-DD') DATA_ENCERRAMENTO_MDFE,"),
            QStringLiteral("       M.NUMERO_PROTOCOLO, M.EMITENTE_UF_CODIGO_IBGE, M.EMITENTE_MUNICIPIO_CODIGO, M.NUMERO_MDFE"),
            QStringLiteral("  FROM ORBEX_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE"),
        };
    abrirManifesto(Q_EncerramentoMDFe, id_mdfe);
    // Returning instead of throwing lets the batch carry on with the next manifest.
    if (Q_EncerramentoMDFe.IsEmpty() || Q_EncerramentoMDFe.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != u"A") {
        ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        return;
    }
    // 2.
    exibirLog(QStringLiteral("Configurando Encerramento..."), ui::clBlack);
    const bool propria = !base.InTransaction();
    if (propria) base.StartTransaction();
    try {
        // 3.
        const auto campo = [this](const char* nome) { return Q_EncerramentoMDFe.FieldByName(QString::fromLatin1(nome)).AsString(); };
        // The place of closing is the issuer's own state and municipality. The closing date is a
        // plain day without a time: the one stored on the manifest if there is one, otherwise
        // today at the database.
        const std::vector<std::pair<QString, QString>> corpo{
            {QStringLiteral("ChaveNota"), campo("CHAVE_ACESSO")},
            {QStringLiteral("DHEvento"), campo("DATA_HORA_EVENTO")},
            {QStringLiteral("NumProtocolo"), campo("NUMERO_PROTOCOLO")},
            {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
            {QStringLiteral("DataEncerramento"), campo("DATA_ENCERRAMENTO_MDFE")},
            {QStringLiteral("CodUfEncerramento"), campo("EMITENTE_UF_CODIGO_IBGE")},
            {QStringLiteral("CodMunicipioEncerramento"), campo("EMITENTE_MUNICIPIO_CODIGO")},
        };
        exibirLog(QStringLiteral("Carregando dados Encerramento..."), ui::clBlack);
        exibirLog(QStringLiteral("Recebendo Retorno..."), ui::clBlack);
        // 4.
        edoc::validaException(IdHTTP1.PostCampos(edoc::endpoint::encerraMDFe(), corpo), delimitador_);
        exibirLog(QStringLiteral("Processando retorno..."), ui::clBlack);
        // The transaction ends before the consultation, because by now the event has been
        // accepted. When it was opened here, a failing consultation is reported as an error but
        // finds no open transaction to roll back.
        if (propria) base.Commit();
        // 5.
        edoc::TRetornoManager retorno;
        consultarMDFe(campo("CHAVE_ACESSO"), id_mdfe, retorno);
        setarSituacaoMDFeEncerrado(retorno);
        exibirRetornoMDFe(retorno);
    } catch (const std::exception& e) {
        // 6.
        const QString aviso = QStringLiteral("Ocorreu um erro durante o Encerramento da MDFe.\rVerifique a mensagem destacada em "
                                             "vermelho no campo \"Progresso\" !");
        ui::MessageDlg(aviso, ui::MsgDlgType::Error, ui::mbOK);
        if (base.InTransaction()) base.Rollback();
        // The dialog only points to the progress field; the rethrown text is what encerrarFacade
        // writes there in red.
        falhaEvento(QString::fromUtf8(e.what()));
    }
}

// ---- A further driver -----------------------------------------------------------------------

void TF_eDoc::btnInserirCondutorClick(ui::TObject*) {
    // selecionarMDFe is called for its effect on Q_MDFeSelecionado, which inserirCondutorMDFe
    // reads, so the order of the two calls matters.
    try {
        selecionarMDFe();
        inserirCondutorMDFe();
    } catch (const db::EAbort&) {
    } catch (const std::exception& e) {
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
    // Runs after success, a cancelled choice and a logged error alike, so the user's ticks are
    // restored in all of these cases.
    remarcarMDFe(Q_MDFeSelecionado);
}

// Returns false, with codigo untouched, when nothing was chosen in the search. If escolherCondutor
// is set, it decides in place of the search window and its result is passed on as it is.
bool TF_eDoc::pesquisarCondutor(double& codigo) {
    if (escolherCondutor) return escolherCondutor(codigo);
    // The list holds employees whose function is among the driver functions of the configuration,
    // a comma-separated text. "12, 15" admits functions 12 and 15: each piece is trimmed before
    // the cast, and blank pieces, as in "12,,15", are dropped.
    const QVariant escolhido = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT F.CODIGO_FUNCIONARIO \"Código\", E.CPF_CNPJ \"CPF\", F.NOME \"Nome\""
                       "  FROM ORBEX_RH.FUNCIONARIO F JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"
                       " WHERE F.CODIGO_FUNCAO IN (SELECT CAST(TRIM(C.CODIGO) AS NUMERIC) FROM ORBEX.CONFIG_ORBEX CO,"
                       "       UNNEST(STRING_TO_ARRAY(CO.CODIGO_FUNCAO_MOTORISTA, ',')) C(CODIGO) WHERE TRIM(C.CODIGO) <> '')"
                       " ORDER BY F.CODIGO_FUNCIONARIO"),
        1, 3, 1, pgWordSearch);
    if (escolhido.isNull() || escolhido.toString().trimmed().isEmpty()) return false;
    codigo = escolhido.toDouble();
    return true;
}

// Adds one driver to each ticked manifest: the choice and the driver's data are settled once, then
// every manifest gets its own request and its own row. Dismissing the search ends it without a
// message.
void TF_eDoc::inserirCondutorMDFe() {
    db::Database& base = db::Data_Base();
    // 1.
    double codigo = 0;
    if (!pesquisarCondutor(codigo)) return;
    // 2.
    Q_DadosCondutorMDFe.Close();
    Q_DadosCondutorMDFe.SQL = {
        QStringLiteral("SELECT E.ID_ENTIDADE, ORBEX.SO_NUMERO(E.CPF_CNPJ) CPF_CNPJ, F.NOME"),
        QStringLiteral("  FROM ORBEX_RH.FUNCIONARIO F JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE"),
        QStringLiteral(" WHERE F.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"),
    };
    Q_DadosCondutorMDFe.ParamByName(QStringLiteral("CODIGO_FUNCIONARIO")).SetAsFloat(codigo);
    Q_DadosCondutorMDFe.Open();
    exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), ui::clBlack);
    // The inner join means that an employee without a linked entity also gives no row and is
    // reported as not found.
    if (Q_DadosCondutorMDFe.IsEmpty()) {
        // Format 'f' with no decimals keeps long codes readable: 1234567 is written in full, where
        // the default would give 1.23457e+06.
        exibirLog(QStringLiteral("Condutor ") + QString::number(codigo, 'f', 0) + QStringLiteral("não localizado..."), ui::clRed);
        return;
    }
    // 3.
    db::Query& selecao = Q_MDFeSelecionado;
    // The search window may have stayed open for a while, so the selection is read again and the
    // situations tested below are current.
    selecao.Close();
    selecao.Open();
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        // The first manifest that is not authorised ends the whole loop. Those before it already
        // have the driver, and those after it are not tried.
        if (selecao.FieldByName(QStringLiteral("SITUACAO_MDFE")).AsString() != u"A") {
            ui::MessageDlg(QStringLiteral("Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação "
                                          "\"Autorizada\"!"),
                           ui::MsgDlgType::Warning, ui::mbOK);
            RichProgresso->Clear();
            break;
        }
        exibirLog(QStringLiteral("Configurando a Inserção do Condutor..."), ui::clBlack);
        // Each manifest gets its own transaction when none is open, so a later failure leaves the
        // drivers already committed for earlier manifests in place.
        const bool propria = !base.InTransaction();
        if (propria) base.StartTransaction();
        try {
            const double id = selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat();
            const std::vector<std::pair<QString, QString>> corpo{
                {QStringLiteral("ChaveNota"), selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()},
                {QStringLiteral("DHEvento"), selecao.FieldByName(QStringLiteral("DATA_HORA_EVENTO")).AsString()},
                {QStringLiteral("NumProtocolo"), selecao.FieldByName(QStringLiteral("NUMERO_PROTOCOLO")).AsString()},
                {QStringLiteral("SequenciaEvento"), QStringLiteral("1")},
                {QStringLiteral("Documento"), QStringLiteral("ICO")},
                {QStringLiteral("NomeCondutor"), Q_DadosCondutorMDFe.FieldByName(QStringLiteral("NOME")).AsString()},
                {QStringLiteral("CPFCondutor"), Q_DadosCondutorMDFe.FieldByName(QStringLiteral("CPF_CNPJ")).AsString()},
            };
            exibirLog(QStringLiteral("Carregando dados Condutor..."), ui::clBlack);
            exibirLog(QStringLiteral("Recebendo Retorno..."), ui::clBlack);
            // The event goes first and the local row second: a rejected driver throws here and is
            // never written to MDFE_MOTORISTA.
            edoc::validaException(IdHTTP1.PostCampos(edoc::endpoint::incluiCondutorMDFe(), corpo), delimitador_);
            gravarCondutorMDFe(Q_DadosCondutorMDFe, id);
            if (propria) base.Commit();
        } catch (const std::exception&) {
            ui::MessageDlg(QStringLiteral("Ocorreu um erro durante a Inserção do Condutor na MDFe.\rVerifique a mensagem destacada "
                                          "em vermelho no campo \"Progresso\" !"),
                           ui::MsgDlgType::Error, ui::mbOK);
            if (base.InTransaction()) base.Rollback();
            // Rethrown unchanged after the dialog: the click handler writes the message in red,
            // and the remaining manifests are not attempted.
            throw;
        }
    }
}

// Inserts the driver on the current row of condutor and leaves the transaction to the caller. A
// closed or empty dataset is ignored silently, since there would be no fields to read.
void TF_eDoc::gravarCondutorMDFe(db::DataSet& condutor, double id_mdfe) {
    if (!condutor.Active() || condutor.IsEmpty()) return;
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("INSERT INTO ORBEX_FIS.MDFE_MOTORISTA (ID_MDFE_MOTORISTA, ID_MDFE, ID_ENTIDADE, NOME, CPF)"),
        QStringLiteral(" VALUES (:ID, :ID_MDFE, :ID_ENTIDADE, :NOME, :CPF)"),
    };
    q.ParamByName(QStringLiteral("ID")).SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIS.SQ_MDFE_MOTORISTA")));
    q.ParamByName(QStringLiteral("ID_MDFE")).SetAsFloat(id_mdfe);
    q.ParamByName(QStringLiteral("ID_ENTIDADE")).SetAsFloat(condutor.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat());
    q.ParamByName(QStringLiteral("NOME")).SetAsString(condutor.FieldByName(QStringLiteral("NOME")).AsString());
    q.ParamByName(QStringLiteral("CPF")).SetAsString(condutor.FieldByName(QStringLiteral("CPF_CNPJ")).AsString());
    q.ExecSQL();
}

// ---- E-mail and XML -------------------------------------------------------------------------

void TF_eDoc::verificaSelecaoReenviarEmailMDFe(db::DataSet& selecao) {
    int linhas = 0;
    const QString numeros = foraDas(selecao, QStringLiteral("AC"), linhas);
    if (!numeros.isEmpty()) {
        ui::MessageDlg(QStringLiteral("Para a(s) mdfe(s) ") + numeros +
                           QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de "
                                          "MDFes Autorizadas ou Canceladas! "),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    if (linhas == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
}

// enviarEmailMDFe handles ordinary errors itself, so a failure with one manifest does not keep the
// next from being sent; an EAbort does leave the loop.
void TF_eDoc::gerenciaReenvioEmailsMDFe(db::DataSet& selecao) {
    for (selecao.First(); !selecao.Eof(); selecao.Next())
        enviarEmailMDFe(selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString(),
                        selecao.FieldByName(QStringLiteral("ID_MDFE")).AsFloat(),
                        selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString());
}

void TF_eDoc::enviarEmailMDFe(const QString& chave, double id_mdfe, const QString& numero) {
    try {
        // 1.
        exibirLog(QStringLiteral("Configurando envio de email..."), ui::clBlack);
        exibirLog(QStringLiteral("Carregando parâmetros..."), ui::clBlack);
        // The addresses come from the recipients of the CT-e and of the invoices carried, the
        // recipients of documents linked to neither, and the issuer. UNION removes repeated
        // entities and DISTINCT repeated addresses: three documents for one recipient, or two
        // entities sharing a mailbox, give a single line.
        if (Q_MDFeEmail.SQL.isEmpty())
            Q_MDFeEmail.SQL = {
                QStringLiteral("SELECT DISTINCT EM.EMAIL FROM ORBEX_VEN.ENTIDADE_EMAIL EM"),
                QStringLiteral(" WHERE EM.TIPO_MAIL = 'FA' AND EM.ID_ENTIDADE IN ("),
                QStringLiteral("   SELECT C.ID_ENTIDADE_DESTINATARIO FROM ORBEX_FIS.MDFE_DOCUMENTO D"),
                QStringLiteral("     JOIN ORBEX_FIS.CTE C ON C.ID_CTE = D.ID_CTE WHERE D.ID_MDFE = :ID_MDFE"),
                QStringLiteral("   UNION SELECT NF.ID_ENTIDADE_DEST FROM ORBEX_FIS.MDFE_DOCUMENTO D"),
                QStringLiteral("     JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = D.ID_NOTA_FISCAL WHERE D.ID_MDFE = :ID_MDFE"),
                QStringLiteral("   UNION SELECT D.DESTINATARIO_ID_ENTIDADE FROM ORBEX_FIS.MDFE_DOCUMENTO D"),
                QStringLiteral("    WHERE D.ID_MDFE = :ID_MDFE AND D.ID_CTE IS NULL AND D.ID_NOTA_FISCAL IS NULL"),
                QStringLiteral("   UNION SELECT M.EMITENTE_ID_ENTIDADE FROM ORBEX_FIS.MDFE M WHERE M.ID_MDFE = :ID_MDFE)"),
                QStringLiteral(" ORDER BY EM.EMAIL"),
            };
        abrirManifesto(Q_MDFeEmail, id_mdfe);
        // 2.
        TEmailDocumento email;
        email.familia = edoc::endpoint::mdfe;
        email.assunto = QStringLiteral("Envio de Manifesto Eletrônico de Documentos Fiscais");
        email.texto = QStringLiteral("Segue em anexo o XML e o PDF do Manifesto Eletrônico de Documentos Fiscais");
        // The manifest number is built into this text so that messages about different manifests
        // in one batch can be told apart.
        email.enviado = QStringLiteral("! MDFe: ") + numero + QStringLiteral(" ! Destinatário :");
        email.comEndereco = true;
        enviarEmailDestinatarios(email, chave, Q_MDFeEmail);
    } catch (const db::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        // 3. The remaining recipients of this manifest are skipped.
        habilitaBotoes(true, false);
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
}

// Applies the same rule as sending by e-mail, authorised or cancelled, and likewise stops
// everything when one manifest fails it or none is ticked.
void TF_eDoc::verificaSelecaoExportaXMLMDFe(db::DataSet& selecao) {
    int linhas = 0;
    const QString numeros = foraDas(selecao, QStringLiteral("AC"), linhas);
    if (!numeros.isEmpty()) {
        ui::MessageDlg(QStringLiteral("O(s) MDFe(s) ") + numeros +
                           QStringLiteral(" selecionado(s) não podem ser exportados! Somente é permitido exportar XML de MDFes "
                                          "Autorizados ou Cancelados! "),
                       ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
    if (linhas == 0) {
        ui::MessageDlg(QStringLiteral("Atenção! Selecione uma MDFe para prosseguir! "), ui::MsgDlgType::Warning, ui::mbOK);
        throw db::EAbort();
    }
}

// Only the address is particular to the manifest; fetching and saving are left to the shared
// exportarXmlDocumento.
void TF_eDoc::exportarXmlMDFe(const QString& chave, const QString& pasta) {
    exportarXmlDocumento(edoc::endpoint::xml(edoc::endpoint::mdfe, chave), chave, pasta);
}

// ---- Printing and preview -------------------------------------------------------------------

void TF_eDoc::imprimirMDFe() {
    // 1.
    db::Query& selecao = selecionarMDFe();
    // Ends before a printer is looked up when there is nothing to print.
    if (semSelecaoImpressao(selecao)) return;
    // 2.
    const QString impressora = impressoraEdocSelecionada();
    QStringList naoImpressos;
    bool impresso = false;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        // A manifest that may not be printed is noted and passed over, not treated as an error, so
        // the rest of the selection still prints and the closing message can name it.
        if (!imprimivel(selecao)) {
            naoImpressos << selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
            continue;
        }
        // The printer name is encoded because it becomes part of a query string: in "Sala & 2" a
        // bare "&" would end the parameter after "Sala ". Url=0 has the document printed, whereas
        // the preview asks with Url=1 for an address to download.
        const QString caminho = edoc::endpoint::imprime(edoc::endpoint::mdfe,
                                                        selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString()) +
                                QStringLiteral("&Impressora=") + edoc::UrlEncodeText(impressora) +
                                QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
        // An error reply throws out of the loop, so later manifests are not printed and the final
        // message does not appear; documents already sent to the printer are not affected.
        edoc::validaException(IdHTTP1.Get(caminho), delimitador_);
        impresso = true;
        // Pending window events are handled between documents so that the screen keeps responding
        // during a long batch.
        ui::ProcessMessages();
    }
    // 3.
    mensagemFinalImpressao(impresso, naoImpressos);
}

// Fetches a PDF for each printable manifest, merges them and opens the result. The buttons are
// disabled throughout and enabled again on both ways out; errors are passed to the caller after
// that.
void TF_eDoc::previewMDFe() {
    // 1.
    habilitaBotoes(false, false);
    try {
        db::Query& selecao = selecionarMDFe();
        if (!semSelecaoImpressao(selecao)) {
            // 2.
            QStringList recusados;
            QStringList arquivos;
            for (selecao.First(); !selecao.Eof(); selecao.Next()) {
                // Since the selection has at least one row here, ending with no files means that
                // every manifest was refused. That is why the message below tests arquivos first
                // and only mentions other documents when some were obtained.
                if (!imprimivel(selecao)) {
                    recusados << selecao.FieldByName(QStringLiteral("NUMERO_MDFE")).AsString();
                    continue;
                }
                const QString chave = selecao.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString();
                const QString endereco = IdHTTP1.Get(edoc::endpoint::imprime(edoc::endpoint::mdfe, chave) + QStringLiteral("&Url=1"));
                // The reply is meant to be an address, so it is checked for an error before it is
                // used for the download.
                edoc::validaException(endereco, delimitador_);
                // The access key names the file, which keeps the PDFs of different manifests from
                // overwriting one another before the merge.
                arquivos << edoc::BaixarArquivoManager(endereco, chave + QStringLiteral(".pdf"), IdHTTP1);
            }
            // 3. and 4.
            const QString recusa = QStringLiteral("Os Documentos ") + recusados.join(QStringLiteral(", ")) +
                                   QStringLiteral(" não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
            if (arquivos.isEmpty())
                ui::MessageDlg(recusa, ui::MsgDlgType::Warning, ui::mbOK);
            else if (!recusados.isEmpty())
                ui::MessageDlg(recusa + QStringLiteral("\rOS outros Documentos Selecionados foram impressos!"), ui::MsgDlgType::Warning,
                               ui::mbOK);
            // 5.
            if (!arquivos.isEmpty()) {
                // The station's clock, down to the second and on a 24-hour scale, goes into the
                // name, so a later preview does not collide with a merged file that is still open
                // in the viewer.
                const QString documento = MesclaPDFs(
                    arquivos, QStringLiteral("MDFe") + relogioEstacao().toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf"));
                // Failure to open the file is only logged: the merged PDF already exists, and the
                // log gives its name.
                if (!AbreArquivo(documento)) exibirLog(QStringLiteral("Problemas ao abrir o arquivo ") + documento, ui::clRed);
            }
        }
    } catch (...) {
        habilitaBotoes(true, false);
        throw;
    }
    habilitaBotoes(true, false);
}
