// The boletos of the console's invoices: after a send, and when the user resends the
// e-mail of an invoice, the receivable titles of the invoices get their bank slips.
// The remittance type of the titles' account chooses the road: "SM" (and an account
// without a type) through the boleto generation form, "PM" and "PA" through the boleto
// registration web service, whose titles get their nosso número first when they have
// none. Sets of keys travel through ORBEX.CLAUSULA_IN: 7 the authorised invoices, 9 the
// outgoing notes, 10 the titles of the NF-e tab's note, 12 the titles fetched from the
// web service, 13 the shipping lists; each is emptied once its road is done.

#include "src/edoc/U_eDoc.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <chrono>
#include <exception>
#include <thread>

#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/boleto/U_PlugBoleto.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Boleto.h"

namespace {

// A page that is still active but whose tab is hidden does not count as shown.
bool abaMostrada(ui::TPageControl* paginas, ui::TTabSheet* aba) { return aba->TabVisible() && paginas->ActivePage() == aba; }

}  // namespace

// Only sets up texts and handlers; nothing is opened here. Most of these queries take their input
// from a key of ORBEX.CLAUSULA_IN that their before-open handler or a caller must have filled, so
// opening one out of order reads an empty or an older set.
void TF_eDoc::criaBoletos()
{
    Q_Documentos_Financeiros.Name = QStringLiteral("Q_Documentos_Financeiros");
    // The collection kind of the order comes first, and the note's own kind counts only when the
    // order gives none. Key 7 must be filled before this is opened.
    Q_Documentos_Financeiros.SQL = {
        QStringLiteral("SELECT NS.CODIGO_EMPRESA, R.DISTRIBUIR,"),
        sqlMarchantRomaneio(),
        QStringLiteral("       NS.SEQUENCIAL_ROMANEIO,"),
        QStringLiteral("       CASE WHEN NVL(ECP.TIPO, ECN.TIPO) = 'CA' THEN 'S' ELSE 'N' END DUPLICATA,"),
        QStringLiteral("       NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = NS.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA ECP ON ECP.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA ECN ON ECN.ID_ESPECIE_COBRANCA = NS.ID_ESPECIE_COBRANCA"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 7)"),
        QStringLiteral(" ORDER BY NS.SEQUENCIAL_NOTA_SAIDA DESC"),
    };
    Q_NotasPlugBoleto.Name = QStringLiteral("Q_NotasPlugBoleto");
    Q_NotasPlugBoleto.SQL = {
        QStringLiteral("SELECT NS.ID_NOTA_FISCAL, NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral(" WHERE NS.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 13)"),
        QStringLiteral(" ORDER BY NS.SEQUENCIAL_NOTA_SAIDA"),
    };
    Q_NotaSaidaPlugBoleto.Name = QStringLiteral("Q_NotaSaidaPlugBoleto");
    Q_NotaSaidaPlugBoleto.SQL = {
        QStringLiteral("SELECT DISTINCT RT.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  FROM ORBEX_MAT.NOTA_SAIDA NS"),
        QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral(" ORDER BY RT.SEQUENCIAL_TITULO_RECEBER"),
    };
    Q_ParametrosPlugBoleto.Name = QStringLiteral("Q_ParametrosPlugBoleto");
    Q_ParametrosPlugBoleto.SQL = TextoParametrosPlugBoletoClausula();
    // Kept before any opening, because Visi changes the query's text each time.
    // restaurarSqlParametrosPlugBoleto returns to this copy.
    FSQLPlugBoleto = Q_ParametrosPlugBoleto.SQL;
    Q_Obs_Bancos.Name = QStringLiteral("Q_Obs_Bancos");
    Q_Obs_Bancos.SQL = TextoObservacaoBancoPlugBoleto();
    Q_SolicitaPlugBoleto.Name = QStringLiteral("Q_SolicitaPlugBoleto");
    Q_SolicitaPlugBoleto.SQL = {
        QStringLiteral("SELECT SEQUENCIAL_TITULO_RECEBER, VALOR, ID_INTEGRACAO_PLUGBOLETO FROM ORBEX_FIN.TITULO_RECEBER"),
        QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 12)"),
        QStringLiteral(" ORDER BY SEQUENCIAL_TITULO_RECEBER"),
    };
    // The handlers run inside Open, before the statement is executed, so the keys and parameters
    // they set are seen by that same opening.
    Q_NotasPlugBoleto.BeforeOpen = [this](db::DataSet& d) { Q_NotasPlugBoletoBeforeOpen(d); };
    Q_NotaSaidaPlugBoleto.BeforeOpen = [this](db::DataSet& d) { Q_NotaSaidaPlugBoletoBeforeOpen(d); };
    Q_ParametrosPlugBoleto.BeforeOpen = [this](db::DataSet& d) { Visi(d); };
    Q_Obs_Bancos.BeforeOpen = [this](db::DataSet& d) { Q_Obs_BancosBeforeOpen(d); };
    Q_SolicitaPlugBoleto.BeforeOpen = [this](db::DataSet& d) { Q_SolicitaPlugBoletoBeforeOpen(d); };
    pausaPlugBoleto = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
}

// ---- Before-open handlers -------------------------------------------------------------------

void TF_eDoc::Q_NotasPlugBoletoBeforeOpen(db::DataSet&)
{
    // Emptied before the test below, so a closed Q_Romaneio leaves no lists from an earlier run
    // and the notes query finds nothing.
    LimpaClausulaIn(13);
    if (!Q_Romaneio.Active())
        return;
    QVariant anterior;
    for (Q_Romaneio.First(); !Q_Romaneio.Eof(); Q_Romaneio.Next()) {
        const QVariant romaneio = Q_Romaneio.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).Value();
        // Skips nulls and a list equal to the last one inserted: 5, 5, null, 5, 7 inserts 5 and 7.
        // Only repeats that follow each other are caught; a later repeat would go in again, which
        // does not change the result of an IN.
        if (romaneio.isNull() || romaneio == anterior)
            continue;
        InsereClausulaIn(13, romaneio);
        anterior = romaneio;
    }
}

void TF_eDoc::Q_NotaSaidaPlugBoletoBeforeOpen(db::DataSet&)
{
    // Without a current NF-e the parameter is null, which equals no note, so the query opens
    // empty.
    const bool nota = Q_NFe.Active() && !Q_NFe.IsEmpty();
    Q_NotaSaidaPlugBoleto.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))
        .SetValue(nota ? Q_NFe.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value() : QVariant());
}

// Prepares the title query for the tab on show: it copies the rows of that tab's note query into
// the key which the matching criterion reads. The note query must therefore be open already; if it
// is closed, the key stays empty. On any other tab no key is filled and no section is switched.
void TF_eDoc::Visi(db::DataSet&)
{
    const QStringList secoes{QStringLiteral("CRITERIO-00"), QStringLiteral("CRITERIO-01")};
    if (abaMostrada(PageControl1, TabSheetRomaneio)) {
        // 1. The titles of the shipping lists' outgoing notes.
        LimpaClausulaIn(9);
        if (Q_NotasPlugBoleto.Active())
            for (Q_NotasPlugBoleto.First(); !Q_NotasPlugBoleto.Eof(); Q_NotasPlugBoleto.Next())
                InsereClausulaIn(9, Q_NotasPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
        // Both sections are switched off first and then only the one for this tab is switched on,
        // so the two criteria never apply together.
        AlternaSecoesSQL(Q_ParametrosPlugBoleto, secoes, false);
        AlternaSecoesSQL(Q_ParametrosPlugBoleto, {QStringLiteral("CRITERIO-01")}, true);
    } else if (abaMostrada(PageControl1, TabSheetNFe)) {
        // 2. The titles of the NF-e's outgoing note.
        LimpaClausulaIn(10);
        if (Q_NotaSaidaPlugBoleto.Active())
            for (Q_NotaSaidaPlugBoleto.First(); !Q_NotaSaidaPlugBoleto.Eof(); Q_NotaSaidaPlugBoleto.Next())
                InsereClausulaIn(10, Q_NotaSaidaPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
        // The NF-e tab works with title numbers in key 10 and CRITERIO-00, whereas the shipping
        // lists use note numbers in key 9 and CRITERIO-01.
        AlternaSecoesSQL(Q_ParametrosPlugBoleto, secoes, false);
        AlternaSecoesSQL(Q_ParametrosPlugBoleto, {QStringLiteral("CRITERIO-00")}, true);
    }
    // 3. Each opening appends the order, so the text is put back before every opening.
    Q_ParametrosPlugBoleto.SQL << QStringLiteral(" ORDER BY T.NOTA_SAIDA, T.SEQUENCIAL_TITULO_RECEBER ");
    // Parameters are set last, after the text has taken its final form.
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("OPCAO_VALOR")).SetAsInteger(0);
    Q_ParametrosPlugBoleto.ParamByName(QStringLiteral("DATA_BASE")).SetAsDateTime(QDateTime(QDate::currentDate(), QTime(0, 0)));
}

// Takes bank and account from the row on which the title query stands, so the result depends on
// that query's cursor. Without a title both parameters are null.
void TF_eDoc::Q_Obs_BancosBeforeOpen(db::DataSet&)
{
    const bool titulo = Q_ParametrosPlugBoleto.Active() && !Q_ParametrosPlugBoleto.IsEmpty();
    Q_Obs_Bancos.ParamByName(QStringLiteral("BANCO"))
        .SetValue(titulo ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("CODIGO_BANCO")).Value() : QVariant());
    Q_Obs_Bancos.ParamByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(titulo ? Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value() : QVariant());
}

// Collects every title of the open title query into key 12. If that query is closed the key stays
// empty and baixarBoletosPlugBoleto has nothing to fetch.
void TF_eDoc::Q_SolicitaPlugBoletoBeforeOpen(db::DataSet&)
{
    LimpaClausulaIn(12);
    if (!Q_ParametrosPlugBoleto.Active())
        return;
    for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next())
        InsereClausulaIn(12, Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
}

// ---- Support routines of the boleto queries ---------------------------------------------------

void TF_eDoc::reabrirNotasPlugBoleto()
{
    // Closing and opening again reruns the before-open handler, which takes the selection as it
    // stands now. This has to come before the title query is opened, because Visi copies these
    // rows into key 9 or 10. On other tabs nothing is reopened.
    if (abaMostrada(PageControl1, TabSheetRomaneio)) {
        Q_NotasPlugBoleto.Close();
        Q_NotasPlugBoleto.Open();
    } else if (abaMostrada(PageControl1, TabSheetNFe)) {
        Q_NotaSaidaPlugBoleto.Close();
        Q_NotaSaidaPlugBoleto.Open();
    }
}

void TF_eDoc::restaurarSqlParametrosPlugBoleto()
{
    // Without the kept text a second opening would carry two ORDER BY clauses and fail. The query
    // is left open for the caller.
    Q_ParametrosPlugBoleto.Close();
    Q_ParametrosPlugBoleto.SQL = FSQLPlugBoleto;
    Q_ParametrosPlugBoleto.Open();
}

// Runs after a web service road, whether it ended well or not, so that the next one starts with
// closed queries.
void TF_eDoc::fecharQueriesPlugBoleto()
{
    Q_SolicitaPlugBoleto.Close();
    Q_ParametrosPlugBoleto.Close();
    Q_NotasPlugBoleto.Close();
    Q_NotaSaidaPlugBoleto.Close();
    Q_Obs_Bancos.Close();
}

void TF_eDoc::gerarNossoNumero(double sequencial_titulo_receber)
{
    // One title's number in a transaction of its own (a savepoint when a caller's is
    // open): a failure is rolled back and the other titles go on.
    try {
        GeraNossoNumeroTituloReceber(sequencial_titulo_receber);
    } catch (const db::EAbort&) {
        // An abort goes on to the caller and ends the loop over the titles. Other errors stop
        // here: that title stays without a new number and the next one is tried.
        throw;
    } catch (const std::exception&) {
    }
}

// ---- The two roads ----------------------------------------------------------------------------

QString TF_eDoc::tipoRemessaBoleto()
{
    // 1. and 2.
    reabrirNotasPlugBoleto();
    // Leaves the title query open and key 9 or 10 filled. Callers that need key 9 for themselves
    // must fill it after this call.
    restaurarSqlParametrosPlugBoleto();
    // 3.
    QString tipo;
    if (!Q_ParametrosPlugBoleto.IsEmpty()) {
        // The account of the first title alone decides the type for the whole set.
        Q_ParametrosPlugBoleto.First();
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT TIPO_REMESSA FROM ORBEX_FIN.CONTA_CORRENTE WHERE SEQUENCIAL_CONTA_CORRENTE = :CONTA")};
        q.ParamByName(QStringLiteral("CONTA")).SetValue(Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQ_CONTA_CORRENTE_DEFAULT")).Value());
        q.Open();
        if (!q.IsEmpty())
            tipo = q.FieldByName(QStringLiteral("TIPO_REMESSA")).AsString().trimmed();
    }
    // No titles, no account row, and a null or blank type all end here as SM.
    return tipo.isEmpty() ? QStringLiteral("SM") : tipo;
}

// The form road: it picks the authorised notes into key 7, drops the duplicatas, puts the rest
// into key 9 and lets the form generate the boletos. Aborts and errors end inside this method, and
// errors go to the log, so a failed boleto does not interrupt the caller.
void TF_eDoc::gerarBoletosFormulario(db::DataSet& notas, TOperacaoBoleto operacao)
{
    TF_eDocImpressaoBoleto* formulario = nullptr;
    // Captures the pointer by reference because the form is created only later; if it never is,
    // only the keys are emptied.
    auto encerra = [&formulario] {
        LimpaClausulaIn(7);
        LimpaClausulaIn(9);
        if (formulario != nullptr) {
            formulario->Free();
            // The global pointer is cleared only while it still names the form freed here, so it
            // is not left pointing at freed memory.
            if (F_eDocImpressaoBoleto == formulario)
                F_eDocImpressaoBoleto = nullptr;
        }
    };
    try {
        // The remittance type of step 3 is read first: its title query fills key 9 with
        // every note of the shipping list, which would put back the notes that steps 1
        // and 2 leave out (not authorised, collected as duplicatas).
        const QString tipo = tipoRemessaBoleto();
        // 1.
        LimpaClausulaIn(7);
        // Any situation that begins with A counts as authorised.
        for (notas.First(); !notas.Eof(); notas.Next())
            if (notas.FieldByName(QStringLiteral("SITUACAO")).AsString().startsWith(u'A'))
                InsereClausulaIn(7, notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
        // 2. Notes collected as a duplicata (collection kind "CA") get no boleto here.
        Q_Documentos_Financeiros.Close();
        // Opened only now because its WHERE reads the key 7 just filled. The close before it
        // discards rows of an earlier set.
        Q_Documentos_Financeiros.Open();
        LimpaClausulaIn(9);
        bool encontrou = false;
        QVariant empresa;
        for (Q_Documentos_Financeiros.First(); !Q_Documentos_Financeiros.Eof(); Q_Documentos_Financeiros.Next()) {
            // Taken before the duplicatas are skipped and overwritten on each row, so the form
            // receives the company of the last row, the note with the lowest sequence number.
            empresa = Q_Documentos_Financeiros.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
            if (Q_Documentos_Financeiros.FieldByName(QStringLiteral("DUPLICATA")).AsString() == u"S")
                continue;
            InsereClausulaIn(9, Q_Documentos_Financeiros.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).Value());
            encontrou = true;
        }
        // 3.
        if (tipo == u"SM" && encontrou) {
            // Reached only for type SM with at least one note left in key 9. If all notes are
            // duplicatas, no form is created and just the keys are emptied.
            F_eDocImpressaoBoleto = ui::Create<TF_eDocImpressaoBoleto>(nullptr);
            formulario = F_eDocImpressaoBoleto;
            formulario->Empresa = empresa.toDouble();
            formulario->SetEnviaBoletoApenasSeNaoExistir(1);
            exibirLog({}, ui::clBlack);
            // Reads key 7, so it must run before encerra empties it. When it is false the form is
            // freed without generating anything.
            if (boletosHomologados()) {
                exibirLog(QStringLiteral("Iniciando geração e envio dos Boletos..."), ui::clBlack);
                if (formulario->GerenciarGeracaoBoleto(operacao, true, false))
                    exibirLog(QStringLiteral("Geração dos Boletos Concluída..."), ui::clGreen);
                else
                    exibirLog(QStringLiteral("Falha no Envio dos Boletos!"), ui::clRed);
            }
        }
    } catch (const db::EAbort&) {
        // The boleto form said why it stopped.
    } catch (const std::exception& e) {
        // 4.
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
    }
    // Stands after the handlers, so the keys are emptied and the form is freed after an abort or
    // an error too.
    encerra();
}

// The web service road: it loads the titles of the shown tab, numbers them if needed, registers
// them, then fetches and prints the slips. Unlike the form road it passes errors on to the caller,
// after the same clean-up as on success.
void TF_eDoc::gerarBoletosPlugBoleto()
{
    try {
        // 1.
        reabrirNotasPlugBoleto();
        restaurarSqlParametrosPlugBoleto();
        // 2. Titles that carry a bank number keep it.
        if (!Q_ParametrosPlugBoleto.IsEmpty()) {
            Q_ParametrosPlugBoleto.First();
            const db::Field& numero = Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO"));
            // Only the first title is tested. If its bank number is null or a single point, the
            // loop runs over all titles, not just that one. The test is made before the loop moves
            // the cursor.
            if (numero.IsNull() || numero.AsString().trimmed() == u".") {
                for (Q_ParametrosPlugBoleto.First(); !Q_ParametrosPlugBoleto.Eof(); Q_ParametrosPlugBoleto.Next())
                    gerarNossoNumero(Q_ParametrosPlugBoleto.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsFloat());
                // Loads the titles again, so that the registration below sees the numbers just
                // generated.
                restaurarSqlParametrosPlugBoleto();
            }
        }
        // 3. and 4.
        exibirLog(QStringLiteral("Incluindo Boletos no PlugBoleto. Por Favor, Aguarde..."), ui::clBlack);
        {
            // The inner block ends the wait cursor's lifetime before the download starts.
            ui::WaitCursor espera;
            IncluirBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Bancos, RichProgresso);
            // An emptied function skips the pause; calling it unchecked would throw.
            if (pausaPlugBoleto)
                pausaPlugBoleto(150);
        }
        // 5.
        baixarBoletosPlugBoleto();
    } catch (...) {
        // Emptied before the rethrow, so that no titles or notes of this run are left in the keys
        // for the next one.
        LimpaClausulaIn(9);
        LimpaClausulaIn(10);
        LimpaClausulaIn(12);
        LimpaClausulaIn(13);
        fecharQueriesPlugBoleto();
        throw;
    }
    // 6.
    LimpaClausulaIn(9);
    LimpaClausulaIn(10);
    LimpaClausulaIn(12);
    LimpaClausulaIn(13);
    fecharQueriesPlugBoleto();
}

void TF_eDoc::baixarBoletosPlugBoleto()
{
    // Opening fills key 12 from the title query, which must still be open here. A fresh opening
    // also reads the integration ids as they are after the registration.
    Q_SolicitaPlugBoleto.Close();
    Q_SolicitaPlugBoleto.Open();
    if (Q_SolicitaPlugBoleto.IsEmpty())
        return;
    // The PDFs are fetched first, and the batch print then works on the same rows.
    BaixarPdfBoletoPlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("GESTAO_VENDAS"), QStringLiteral("E-DOC"), QString());
    ImprimirLotePlugBoleto(Q_SolicitaPlugBoleto, QStringLiteral("Print"), QString(), nullptr);
}

// ---- The boleto step after a send and the homologation check ----------------------------------

void TF_eDoc::gerarBoletosAposEnvio(db::Query& Q_Notas)
{
    // 1.
    Q_Notas.Close();
    // Reopened because the send may have changed the situation and the boleto line that the steps
    // below read.
    Q_Notas.Open();
    // 2.
    const QString tipo = tipoRemessaBoleto();
    // 3.
    if (RemessaPlugBoleto(tipo)) {
        // This road takes its titles from the shown tab, not from Q_Notas.
        gerarBoletosPlugBoleto();
        return;
    }
    // A type that is neither SM nor one of the web service produces no boleto here.
    if (tipo != u"SM")
        return;
    // 4. A note whose boleto exists already has it resent.
    Q_Notas.First();
    // The first note decides for all: if it has a LINHA_DIGITAVEL, the whole set is handled as a
    // resend.
    const bool existe = !Q_Notas.IsEmpty() && !Q_Notas.FieldByName(QStringLiteral("LINHA_DIGITAVEL")).AsString().isEmpty();
    gerarBoletosFormulario(Q_Notas, existe ? opReenviar : opEnviar);
}

// True only if every combination of collection kind, account and authorisation code among the
// titles of key 7 passes; without any titles the answer is false. The account is the correspondent
// one, else the title's own, else the bank's. GROUP BY makes titles that share a combination be
// checked once.
bool TF_eDoc::boletosHomologados()
{
    // 1.
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, T.SUPPLIER_CODIGO_AUTORIZACAO,"),
        QStringLiteral("       CC.NUMERO_CONTA || '-' || CC.DIGITO CONTA"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  JOIN ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.CONTA_CORRENTE CC"),
        QStringLiteral("         ON CC.SEQUENCIAL_CONTA_CORRENTE = COALESCE(T.SEQ_CONTA_CORRESPONDENTE, T.SEQUENCIAL_CONTA_CORRENTE,"),
        QStringLiteral("                                                    B.SEQUENCIAL_CONTA_CORRENTE)"),
        QStringLiteral(" WHERE NS.ID_NOTA_FISCAL IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 7)"),
        QStringLiteral(" GROUP BY T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE, T.SUPPLIER_CODIGO_AUTORIZACAO, CC.NUMERO_CONTA,"),
        QStringLiteral("          CC.DIGITO"),
        QStringLiteral(" ORDER BY T.ID_ESPECIE_COBRANCA, CC.SEQUENCIAL_CONTA_CORRENTE"),
    };
    q.Open();
    // 2. and 3.
    bool homologado = false;
    for (q.First(); !q.Eof(); q.Next()) {
        // A title with an authorisation code passes at once, and the account is not looked up.
        // Otherwise the account and the collection kind decide.
        homologado = !q.FieldByName(QStringLiteral("SUPPLIER_CODIGO_AUTORIZACAO")).AsString().trimmed().isEmpty() ||
                     BoletoHomologado(q.FieldByName(QStringLiteral("CONTA")).AsString(),
                                      q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger(),
                                      q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger());
        // The break keeps the failure: with results yes, no, yes the loop stops at the second,
        // where going on would let the third overwrite it with true.
        if (!homologado)
            break;
    }
    return homologado;
}
