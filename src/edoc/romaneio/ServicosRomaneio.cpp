// The shipping-list services of the console: the e-mail that tells a shipping list's
// carrier which invoices travel, the Excel export of the shipping-list grid, and the
// trip monitoring and traceability submissions that follow an NF-e send or
// cancellation (src/freight/U_IntegracaoMonitoramento.h, U_IntegracaoSafeTrace.h).

#include <optional>
#include <set>

#include "platform/data/Database.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Exportacao.h"
#include "src/freight/U_IntegracaoMonitoramento.h"
#include "src/freight/U_IntegracaoSafeTrace.h"

namespace {

// A number as the e-mail and the log write it: plain decimal form, no grouping.
QString numeroSimples(const db::Field& campo) {
    // Six fixed decimals guarantee a point in the text, so the loop that strips zeros stops there
    // and never eats into the whole part: 12.5 becomes "12.500000", then "12.5", then "12,5".
    QString t = QString::number(campo.AsFloat(), 'f', 6);
    while (t.endsWith(u'0')) t.chop(1);
    // A whole number loses all its decimals and leaves a bare point to drop: "100.000000" becomes
    // "100." and then "100".
    if (t.endsWith(u'.')) t.chop(1);
    return t.replace(u'.', u',');
}

// Format 'f' with no decimals keeps long keys in full digits; the default format of
// QString::number would write 1234567 as "1.23457e+06".
QString inteiro(double valor) { return QString::number(valor, 'f', 0); }

// The monitoring service's answer for one shipping list: red "Erro: " and the message
// when refused, else `aceite` and the message in green.
void logResultadoViagem(ui::TRichEdit* log, int codigo, const QString& aceite, const QString& mensagem) {
    // Zero and negative codes both count as a refusal. The two callers start their code at -1, so
    // a call that returns without setting it is logged as an error, not as an acceptance.
    if (codigo <= 0) {
        freight::AdicionarLogRichEdit(log, QStringLiteral("Erro: ") + mensagem, ui::clRed);
        return;
    }
    freight::AdicionarLogRichEdit(log, aceite, ui::clGreen);
    freight::AdicionarLogRichEdit(log, mensagem, ui::clGreen);
}

// Shared by the send and the cancel loops, which call it from their catch blocks and then go on to
// the next shipping list.
void logFalhaViagem(ui::TRichEdit* log, double romaneio, const std::exception& e) {
    freight::AdicionarLogRichEdit(log,
                                  QStringLiteral("Falha ao enviar o XML da Viagem Monitoramento do Romaneio: ") + inteiro(romaneio) +
                                      QStringLiteral(". Erro: ") + QString::fromUtf8(e.what()),
                                  ui::clRed);
}

}  // namespace

// Gives the queries their names and SQL and wires the two buttons. Nothing is opened here, but it
// has to run before the other methods, which open these queries and set only their parameters.
void TF_eDoc::criaServicosRomaneio() {
    // The rows come from key 15 of CLAUSULA_IN, which EnviarEmailTransportadora fills just before
    // opening. The order by shipping list matters: that method recognises the end of a list by a
    // change of SEQUENCIAL_ROMANEIO in the next row, so the rows of one list have to stay
    // together.
    Q_Transportadora.Name = QStringLiteral("Q_Transportadora");
    // Every invoice of the shipping lists that hold a selected authorised invoice, for
    // carriers that are told by e-mail.
    Q_Transportadora.SQL = {
        QStringLiteral("SELECT R.SEQUENCIAL_ROMANEIO, T.SEQUENCIAL_TRANSPORTADORA, T.ID_AUTO_TEXTO, ET.E_MAIL,"),
        QStringLiteral("       NS.SEQUENCIAL_PEDIDO, NS.NOTA_SAIDA, NF.DATA_EMISSAO, NF.CHAVE_ACESSO, NS.PESO_BRUTO,"),
        QStringLiteral("       NS.VALOR_TOTAL, R.PLACA_VEICULO, T.RAZAO_SOCIAL"),
        QStringLiteral("  FROM ORBEX_VEN.ROMANEIO R"),
        QStringLiteral("  JOIN ORBEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ENTIDADE ET ON ET.ID_ENTIDADE = T.ID_ENTIDADE"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("  JOIN ORBEX_NFE.NOTA_FISCAL NF ON NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE T.ENVIAR_EMAIL_TRANSPORTADORA = 1"),
        QStringLiteral("   AND R.SEQUENCIAL_ROMANEIO IN (SELECT S.SEQUENCIAL_ROMANEIO FROM ORBEX_MAT.NOTA_SAIDA S"),
        QStringLiteral("        WHERE S.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 15))"),
        QStringLiteral(" ORDER BY R.SEQUENCIAL_ROMANEIO DESC, NS.NOTA_SAIDA, NS.SEQUENCIAL_NOTA_SAIDA"),
    };
    qryAutoTexto.Name = QStringLiteral("qryAutoTexto");
    // A carrier with no ID_AUTO_TEXTO binds a null, which equals nothing in SQL, so the query
    // comes back empty and the sender reports the text as not configured.
    qryAutoTexto.SQL = {QStringLiteral("SELECT ASSUNTO, MENSAGEM, ID_PROCESSO_NOTIFICACAO FROM ORBEX.AUTO_TEXTO"),
                        QStringLiteral(" WHERE ID_AUTO_TEXTO = :ID_AUTO_TEXTO")};
    Q_DadosEmailTransp.Name = QStringLiteral("Q_DadosEmailTransp");
    // One row per address of the carrier's entity. The company is joined by parameter alone, so
    // the sender and the company name repeat on each row; a company that is not found leaves the
    // result empty, just as a carrier without addresses does.
    Q_DadosEmailTransp.SQL = {
        QStringLiteral("SELECT EE.EMAIL DESTINO, EM.MAIL_FATURAMENTO_SAIDA REMETENTE, EM.RAZAO_SOCIAL"),
        QStringLiteral("  FROM ORBEX_VEN.TRANSPORTADORA T"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE_EMAIL EE ON EE.ID_ENTIDADE = T.ID_ENTIDADE"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral(" ORDER BY EE.ID_ENTIDADE_EMAIL"),
    };
    Q_RomaneioEnvioXMLMonitoramento.Name = QStringLiteral("Q_RomaneioEnvioXMLMonitoramento");
    // The invoices come from key 1 of CLAUSULA_IN, which the methods that open this query do not
    // fill, so it must be loaded beforehand. A transshipment list is reported under its master's
    // number: list 20 with master 10 appears as 10, while the invoice counts, the status and the
    // protocol are still those of list 20. A null situation counts as pending and a null status
    // reads as 'P'.
    Q_RomaneioEnvioXMLMonitoramento.SQL = {
        QStringLiteral("SELECT DISTINCT COALESCE(T.UTILIZA_SISTEMA_MONITORAMENTO, 0) UTILIZA_SISTEMA_MONITORAMENTO,"),
        QStringLiteral("       CASE WHEN R.TRANSBORDO_CARGA = 1 THEN R.SEQUENCIAL_ROMANEIO_MESTRE ELSE R.SEQUENCIAL_ROMANEIO END"),
        QStringLiteral("         SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       R.POSSUI_ROMANEIO_TRANSBORDO,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("           AND COALESCE(N.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,"),
        QStringLiteral("       (SELECT COUNT(*) FROM ORBEX_MAT.NOTA_SAIDA N WHERE N.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("           AND N.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,"),
        QStringLiteral("       COALESCE(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO, R.PROTOCOLO_ENVIO_MONI"),
        QStringLiteral("  FROM ORBEX_VEN.ROMANEIO R"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = R.SEQUENCIAL_TRANSPORTADORA"),
        QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NS.SEQUENCIAL_ROMANEIO FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("        WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1))"),
        QStringLiteral(" ORDER BY 2"),
    };
    Q_RomaneioXMLSafeTrace.Name = QStringLiteral("Q_RomaneioXMLSafeTrace");
    // One invoice in situation 'I' for a client with ATIVO_SAFE_TRACE = 1 is enough to bring in
    // its shipping list. DISTINCT on this single column gives each list once, so the loop that
    // reads it keeps no record of the lists already handled.
    Q_RomaneioXMLSafeTrace.SQL = {
        QStringLiteral("SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = NS.CODIGO_CLIENTE"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)"),
        QStringLiteral("   AND NS.SITUACAO = 'I' AND CL.ATIVO_SAFE_TRACE = 1"),
        QStringLiteral(" ORDER BY NS.SEQUENCIAL_ROMANEIO"),
    };
    // One outbox row; the notification service outside the module sends it.
    Q_InserirNotificacao.Name = QStringLiteral("Q_InserirNotificacao");
    // ENVIADO starts at 0, so the row goes in as not yet sent. CHAVE holds an invoice id, matching
    // the table name written as a literal beside it.
    Q_InserirNotificacao.SQL = {
        QStringLiteral("INSERT INTO ORBEX.NOTIFICACAO (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO,"),
        QStringLiteral("       TIPO, REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)"),
        QStringLiteral("VALUES (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, CURRENT_DATE, :USUARIO_CRIACAO, 'E', :REMETENTE,"),
        QStringLiteral("        :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, 'ORBEX_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA)"),
    };
    // The handlers capture this, so they are valid only while the form exists.
    btnExportaRomaneioExcel->OnClick = [this](ui::TObject* s) { btnExportaRomaneioExcelClick(s); };
    BtnMonitoramento->OnClick = [this](ui::TObject* s) { BtnMonitoramentoClick(s); };
}

// ---- The carrier's e-mail ----------------------------------------------------------------

void TF_eDoc::EnviarEmailTransportadora(db::Query& Q_Notas) {
    // 1. The situation is the database's: the selection was read before the send that
    // called this authorised its invoices.
    LimpaClausulaIn(15);
    // After the loop these hold the last row of the selection, whatever its situation. The notices
    // below take their CHAVE, their CODIGO_EMPRESA and the sender's company from them.
    QVariant idUltima, empresaUltima;
    db::Query situacao(db::Data_Base());
    situacao.SQL = {QStringLiteral("SELECT SITUACAO FROM ORBEX_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :ID_NOTA_FISCAL")};
    // The loop moves the caller's own cursor and leaves Q_Notas past its last row; a caller that
    // needs its position must restore it.
    for (Q_Notas.First(); !Q_Notas.Eof(); Q_Notas.Next()) {
        idUltima = Q_Notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value();
        empresaUltima = Q_Notas.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
        // The same query serves each invoice, so it is closed before the parameter changes and
        // opened again to read the new row.
        situacao.Close();
        situacao.ParamByName(QStringLiteral("ID_NOTA_FISCAL")).SetValue(idUltima);
        situacao.Open();
        // Only situation 'A' puts the invoice in key 15; an invoice missing from the table is
        // passed over. The IsEmpty test comes first so that no field is read from an empty result.
        if (!situacao.IsEmpty() && situacao.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"A")
            InsereClausulaIn(15, idUltima);
    }
    // 2.
    Q_Transportadora.Close();
    // The open has to follow the loop above, because the SQL reads key 15 at this moment.
    Q_Transportadora.Open();
    // With no carrier to tell, the method leaves without a log line, not even the closing one.
    if (Q_Transportadora.IsEmpty()) return;
    exibirLog(QStringLiteral("Enviando e-mail para Transportadora ..."), ui::clBlack);

    // 3.-6. One message per run of at most ten rows of one shipping list.
    QString assunto, mensagem, lista;
    // Zero means that the next row starts a new message; otherwise it is the number of invoices
    // already written into the current one.
    int linhasGrupo = 0;
    // The header has no step because Next is called inside the body, before the message is closed.
    // Each continue below comes after that call, so none of them can repeat a row.
    for (Q_Transportadora.First(); !Q_Transportadora.Eof();) {
        // Both keys are kept in locals because the cursor has moved to the following row by the
        // time the message is closed, compared and logged.
        const double romaneio = Q_Transportadora.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
        const double transportadora = Q_Transportadora.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsFloat();
        // The text and the addresses are read again at the start of each message, so the second
        // message of a long list begins from a fresh template with its markers still in place.
        if (linhasGrupo == 0) {
            qryAutoTexto.Close();
            qryAutoTexto.ParamByName(QStringLiteral("ID_AUTO_TEXTO")).SetValue(Q_Transportadora.FieldByName(QStringLiteral("ID_AUTO_TEXTO")).Value());
            qryAutoTexto.Open();
            Q_DadosEmailTransp.Close();
            Q_DadosEmailTransp.ParamByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).SetAsFloat(transportadora);
            Q_DadosEmailTransp.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresaUltima);
            Q_DadosEmailTransp.Open();
            assunto = qryAutoTexto.FieldByName(QStringLiteral("ASSUNTO")).AsString();
            mensagem = qryAutoTexto.FieldByName(QStringLiteral("MENSAGEM")).AsString();
            // These values are the same for all the rows of a shipping list, so they are filled in
            // once per message. The marker for the invoice list stays in the text until the run is
            // complete.
            const std::pair<QString, QString> trocas[] = {
                {QStringLiteral("<placa_veiculo>"), Q_Transportadora.FieldByName(QStringLiteral("PLACA_VEICULO")).AsString()},
                {QStringLiteral("<sequencial_romaneio>"), inteiro(romaneio)},
                {QStringLiteral("<razao_social_empresa>"), Q_DadosEmailTransp.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString()},
                {QStringLiteral("<razao_social_transportadora>"),
                 Q_Transportadora.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString()},
            };
            for (const auto& [marca, valor] : trocas) {
                assunto.replace(marca, valor, Qt::CaseInsensitive);
                mensagem.replace(marca, valor, Qt::CaseInsensitive);
            }
            // Without this the invoices of the previous message would be repeated in the new one.
            lista.clear();
        }
        // 4.
        const QString quebra = QStringLiteral("\r\n");
        // One block of lines per invoice, closed by an empty line so that the blocks stay apart in
        // the message.
        lista += QStringLiteral("     Pedido: ") + inteiro(Q_Transportadora.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat()) +
                 quebra + QStringLiteral("     Nota: ") + inteiro(Q_Transportadora.FieldByName(QStringLiteral("NOTA_SAIDA")).AsFloat()) +
                 quebra + QStringLiteral("     Data: ") +
                 Q_Transportadora.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().toString(QStringLiteral("dd/MM/yyyy")) +
                 quebra + QStringLiteral("     Chave de Acesso: ") +
                 Q_Transportadora.FieldByName(QStringLiteral("CHAVE_ACESSO")).AsString() + quebra +
                 QStringLiteral("     Peso Bruto: ") + numeroSimples(Q_Transportadora.FieldByName(QStringLiteral("PESO_BRUTO"))) +
                 QStringLiteral(" Kg ") + quebra + QStringLiteral("     Valor Total: R$ ") +
                 numeroSimples(Q_Transportadora.FieldByName(QStringLiteral("VALOR_TOTAL"))) + quebra + quebra;
        ++linhasGrupo;
        // 5.
        Q_Transportadora.Next();
        // The test looks at the row that follows the one just written. At the end of the query the
        // first half is false and no field is read.
        const bool mesmaLista = !Q_Transportadora.Eof() &&
                                Q_Transportadora.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat() == romaneio;
        // A list of 23 invoices goes out as messages of 10, 10 and 3. A list of exactly 10 gives
        // one message, because the following row already belongs to another list or does not
        // exist.
        if (mesmaLista && linhasGrupo < 10) continue;
        // Written only when the cut came from the ten-row limit: with 23 invoices the first two
        // messages end with it and the third does not.
        if (mesmaLista) lista += QStringLiteral("CONTINUE...");
        // Reset before the checks below, since they may leave by continue and the next row must
        // still start a new message.
        linhasGrupo = 0;
        // 6.
        const QString corpo = QString(mensagem).replace(QStringLiteral("<lista_dados_notas>"), lista, Qt::CaseInsensitive);
        // This holds the carrier's number as text, which is how the log lines identify it.
        const QString nomeTransportadora = inteiro(transportadora);
        // Checked once the run is complete, so its rows are consumed even though nothing is
        // queued. A list cut into three messages logs the missing text three times.
        if (qryAutoTexto.IsEmpty()) {
            exibirLog(QStringLiteral("Texto de E-mail da Transportadora (") + nomeTransportadora +
                          QStringLiteral(") não configurado!"),
                      ui::clBlack);
            continue;
        }
        if (Q_DadosEmailTransp.IsEmpty()) {
            exibirLog(QStringLiteral("Nenhum e-mail da Transportadora (") + nomeTransportadora + QStringLiteral(") configurado!"),
                      ui::clBlack);
            continue;
        }
        // Becomes true as soon as one address gets its notice; failures at other addresses do not
        // turn it back.
        bool enviado = false;
        // Each address gets its own notice in its own unit of work, so a bad one does not cost the
        // others theirs.
        for (Q_DadosEmailTransp.First(); !Q_DadosEmailTransp.Eof(); Q_DadosEmailTransp.Next()) {
            db::Database& banco = db::Data_Base();
            db::Transaction transacao(banco);
            std::optional<db::Savepoint> savepoint;
            // When a transaction is already open this one does not own it. The savepoint then
            // limits the undo to this single insert and leaves the work done earlier in that
            // transaction alone.
            if (!transacao.Owner()) savepoint.emplace(banco);
            try {
                Q_InserirNotificacao.Close();
                Q_InserirNotificacao.ParamByName(QStringLiteral("ID_NOTIFICACAO"))
                    .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX.SQ_NOTIFICACAO")));
                Q_InserirNotificacao.ParamByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO"))
                    .SetValue(qryAutoTexto.FieldByName(QStringLiteral("ID_PROCESSO_NOTIFICACAO")).Value());
                Q_InserirNotificacao.ParamByName(QStringLiteral("USUARIO_CRIACAO")).SetAsString(UsuarioBanco().trimmed());
                Q_InserirNotificacao.ParamByName(QStringLiteral("REMETENTE"))
                    .SetValue(Q_DadosEmailTransp.FieldByName(QStringLiteral("REMETENTE")).Value());
                Q_InserirNotificacao.ParamByName(QStringLiteral("DESTINATARIO"))
                    .SetValue(Q_DadosEmailTransp.FieldByName(QStringLiteral("DESTINO")).Value());
                Q_InserirNotificacao.ParamByName(QStringLiteral("ASSUNTO")).SetAsString(assunto);
                Q_InserirNotificacao.ParamByName(QStringLiteral("MENSAGEM")).SetAsString(corpo);
                // The invoice id goes in as plain digits because CHAVE is bound as text.
                Q_InserirNotificacao.ParamByName(QStringLiteral("CHAVE")).SetAsString(inteiro(idUltima.toDouble()));
                Q_InserirNotificacao.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetValue(empresaUltima);
                Q_InserirNotificacao.ExecSQL();
                // The savepoint is released before the commit, while the transaction it belongs to
                // is still open.
                if (savepoint) savepoint->Release();
                transacao.Commit();
                enviado = true;
            } catch (const std::exception&) {
                // Only one of the two is undone: the savepoint inside somebody else's transaction,
                // or the whole transaction when it was opened here.
                if (savepoint)
                    savepoint->Rollback();
                else
                    transacao.Rollback();
                // The exception ends here. A notice that could not be queued costs a log line, and
                // neither the next address nor the caller is disturbed.
                exibirLog(QStringLiteral("Erro ao enviar email. Verifique os dados do Remetente e/ou Destinatário"), ui::clBlack);
            }
        }
        // Reported once per message, not once per address. What has happened by now is that at
        // least one outbox row was written.
        if (enviado)
            exibirLog(QStringLiteral("E-mail do Romaneio (") + inteiro(romaneio) + QStringLiteral(") enviado para Transportadora (") +
                          nomeTransportadora + QStringLiteral(")."),
                      ui::clBlack);
    }
    // 7.
    exibirLog(QStringLiteral("Envio de email para Transportadora finalizado."), ui::clBlack);
}

// ---- The Excel export of the shipping-list grid ------------------------------------------

void TF_eDoc::btnExportaRomaneioExcelClick(ui::TObject*) {
    // A closed or empty list does nothing and shows no message.
    if (Q_Romaneio.Active() && !Q_Romaneio.IsEmpty()) ExportaGridExcel(*DBTVRomaneio);
}

// ---- Trip monitoring and traceability -----------------------------------------------------

double TF_eDoc::empresaListaAtiva() {
    // The company is that of the current row in the active query. With no active query, or one
    // that is closed or empty, the answer is 0 instead of an error.
    db::Query* ativa = queryAtiva();
    return ativa != nullptr && ativa->Active() && !ativa->IsEmpty()
               ? ativa->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat()
               : 0;
}

// Asks for confirmation, locks the buttons, sends the trips and unlocks the buttons again. A
// failure outside the handling of a single list still reaches the caller after the unlock.
void TF_eDoc::BtnMonitoramentoClick(ui::TObject*) {
    // Covers a call to the handler while a previous run still has the button disabled.
    if (!BtnMonitoramento->Enabled()) return;
    if (ui::MessageDlg(QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"), ui::MsgDlgType::Confirmation,
                       ui::mbYesNo) != ui::mrYes)
        return;
    // The log lets the interface repaint between shipping lists: no action may start
    // meanwhile; the buttons come back on every path.
    habilitaBotoes(false, false);
    BtnMonitoramento->setEnabled(false);
    // Undoes the two steps above in reverse order; it is called from both the normal and the
    // failing exit.
    const auto volta = [this] {
        BtnMonitoramento->setEnabled(true);
        habilitaBotoes(true, false);
    };
    try {
        enviarMonitoramentoViagem();
    } catch (...) {
        volta();
        throw;
    }
    volta();
}

void TF_eDoc::enviarMonitoramentoViagem() {
    // 1. Two transshipment lists of one master list name it twice: it is sent once.
    Q_RomaneioEnvioXMLMonitoramento.Close();
    // The loop below has no First: it relies on a fresh open standing on the first row.
    Q_RomaneioEnvioXMLMonitoramento.Open();
    std::set<double> enviados;
    for (; !Q_RomaneioEnvioXMLMonitoramento.Eof(); Q_RomaneioEnvioXMLMonitoramento.Next()) {
        db::Query& q = Q_RomaneioEnvioXMLMonitoramento;
        const double romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
        // The insert comes last in the chain, so a list is recorded only when it passes the other
        // tests. If master 10 comes first from a transshipment list with 2 pending invoices and
        // then from one with none, the first row is skipped unrecorded and the second is sent.
        if (q.FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1 ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0 ||
            q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString() != u"P" || !enviados.insert(romaneio).second)
            continue;
        // The try sits inside the loop, so a list that fails is logged and the remaining ones are
        // still sent.
        try {
            // 2.
            freight::AdicionarLogRichEdit(RichProgresso,
                                          QStringLiteral(" Iniciando o envio do XML da Viagem... Romaneio: ") + inteiro(romaneio),
                                          ui::clBlack);
            // 3.
            QString xmlEnvio, xmlRetorno, mensagem;
            // Starts at a refused value, so only a protocol above zero set by the call counts as
            // success.
            int protocolo = -1;
            freight::IntegrarMonitoramentoViagem(xmlEnvio, xmlRetorno, protocolo, empresaListaAtiva(), romaneio, true, mensagem);
            // 4.
            logResultadoViagem(RichProgresso, protocolo, QStringLiteral("Envio do XML Concluído!"), mensagem);
        } catch (const std::exception& e) {
            // 5.
            logFalhaViagem(RichProgresso, romaneio, e);
        }
    }
}

// The counterpart of the send for invoices that were cancelled. It reads the same query, again
// from key 1 of CLAUSULA_IN, but picks lists by the opposite status.
void TF_eDoc::cancelarIntegracaoViagem() {
    // 1.
    Q_RomaneioEnvioXMLMonitoramento.Close();
    Q_RomaneioEnvioXMLMonitoramento.Open();
    std::set<double> cancelados;
    for (; !Q_RomaneioEnvioXMLMonitoramento.Eof(); Q_RomaneioEnvioXMLMonitoramento.Next()) {
        db::Query& q = Q_RomaneioEnvioXMLMonitoramento;
        const QString status = q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO")).AsString();
        const double romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
        // Only status 'A' or 'M' can be cancelled, and only when no invoice in situation 'I'
        // remains: a list of three invoices with one cancelled and two still in 'I' keeps its
        // trip. As in the send, the insert is last so that skipped rows leave no record.
        if (q.FieldByName(QStringLiteral("UTILIZA_SISTEMA_MONITORAMENTO")).AsInteger() != 1 ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES")).AsInteger() > 0 || (status != u"A" && status != u"M") ||
            q.FieldByName(QStringLiteral("POSSUI_NOTA_APROVADAS")).AsInteger() > 0 || !cancelados.insert(romaneio).second)
            continue;
        try {
            // 2.
            freight::AdicionarLogRichEdit(RichProgresso, QString(), ui::clBlack);
            freight::AdicionarLogRichEdit(RichProgresso, QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."),
                                          ui::clBlack);
            // 3.
            QString xmlRetorno, mensagem;
            // As in the send, the code starts as a refusal until the call sets it.
            int resultado = -1;
            // The service is given the protocol stored when the trip was sent, together with the
            // shipping list's number as text.
            freight::CancelarMonitoramentoViagem(static_cast<int>(q.FieldByName(QStringLiteral("PROTOCOLO_ENVIO_MONI")).AsInteger()),
                                                 inteiro(romaneio), QString(), empresaListaAtiva(), xmlRetorno, resultado, true,
                                                 mensagem);
            // 4.
            logResultadoViagem(RichProgresso, resultado, QStringLiteral("Integração Viagem Cancelada! ") + mensagem, mensagem);
        } catch (const std::exception& e) {
            // 5.
            logFalhaViagem(RichProgresso, romaneio, e);
        }
    }
}

void TF_eDoc::enviarSafeTrace() {
    Q_RomaneioXMLSafeTrace.Close();
    Q_RomaneioXMLSafeTrace.Open();
    for (; !Q_RomaneioXMLSafeTrace.Eof(); Q_RomaneioXMLSafeTrace.Next()) {
        const double romaneio = Q_RomaneioXMLSafeTrace.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
        // The handling is per list, so one failure does not stop the loop.
        try {
            freight::AdicionarLogSafeTrace(
                RichProgresso, QStringLiteral(" Iniciando o envio do XML da Safe Trace... Romaneio: ") + inteiro(romaneio),
                ui::clBlack);
            QString texto;
            freight::IntegrarSafeTrace(texto, true, romaneio, empresaListaAtiva());
            // Reached only when the call raised nothing; no return code is looked at, so an
            // exception is the one sign of failure here.
            freight::AdicionarLogSafeTrace(RichProgresso, QStringLiteral("Envio do XML Concluído!"), ui::clGreen);
        } catch (const std::exception&) {
            // A failed list was marked pending and its notice queued; the next one follows.
        }
    }
}
