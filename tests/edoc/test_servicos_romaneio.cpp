// The shipping-list services of the console on a clone of the demo plant: the
// carrier's e-mail in the outbox, the Excel export of the shipping-list grid read back,
// and the trip-monitoring and traceability submissions against fake services on
// 127.0.0.1 with their log lines.
//
// The demo road last: the demo's shipping list 995601 sent through the console against
// the stand-in manager and the demo's stand-in services, started by the test.
//
// Fixture: shipping list 886601 of company 1 with 25 authorised invoices (886601..25)
// carried by carrier 886601 (e-mail text 886601, two addresses, trip monitoring on),
// orders of client 26501, which takes part in traceability.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/data/Database.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/frame/U_ORBEX.h"
#include "src/freight/U_IntegracaoMonitoramento.h"
#include "src/freight/U_IntegracaoSafeTrace.h"
#include "src/freight/WSIntegracaoRavex.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/SafeTraceTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::FakeHttpServer;
using testsupport::ScriptedReply;
using testsupport::TestDatabase;

namespace {

// The password holds characters that XML has to escape, and the tests look for it in stored copies
// and log lines, where it must not appear. It is also put straight into SQL literals, so it must
// not contain an apostrophe.
const QString kSenha = QStringLiteral("S3nh@-Viagem&<7>");

// Builds the reply the trip service gives to an operation: a result element with an id and a
// message. In these tests an id of "0" is a refusal and another number is the trip's protocol. The
// arguments go into the XML as they are, so they must not contain markup characters.
ScriptedReply soap(const std::string& operacao, const std::string& id, const std::string& mensagem) {
    ScriptedReply r;
    r.contentType = "text/xml; charset=utf-8";
    r.body = "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
             "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body><" +
             operacao + "Response xmlns=\"http://127.0.0.1/sivirafull/Service.asmx\"><" + operacao + "Result><Id>" + id +
             "</Id><Mensagem>" + mensagem + "</Mensagem></" + operacao + "Result></" + operacao +
             "Response></soap:Body></soap:Envelope>";
    return r;
}

// Base of the shipping-list tests. Each test gets a fresh clone of the demo database, the list
// with its 25 invoices and a console; it then picks rows with selecionar, calls a console method
// and compares the log, the database and what the fake service received.
class ServicosRomaneio : public ::testing::Test {
protected:
    void SetUp() override {
        // Invoice n of 1 to 25 has id 886600 + n and number 7000 + n, so the first is 886601 with
        // number 7001 and the last 886625 with 7025. The key pads the number to six digits, which
        // gives 44 characters. The e-mail text carries tags that the console fills in, and a line
        // break made with chr(13) and chr(10).
        base.exec(QStringLiteral(
            "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, e_mail) values"
            "  (886601, 886601, 'Transportes Pantanal Ltda', 'frota@pantanal.com.br');"
            "insert into orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) values"
            "  (886601, 886601, 'FA', 'expedicao@pantanal.com.br'), (886602, 886601, 'CO', 'gerencia@pantanal.com.br');"
            "insert into orbex.processo_notificacao (id_processo_notificacao, descricao) values (886601, 'ROMANEIO');"
            "insert into orbex.auto_texto (id_auto_texto, id_processo_notificacao, nome, assunto, mensagem) values"
            "  (886601, 886601, 'TRANSPORTADORA', 'Romaneio <SEQUENCIAL_ROMANEIO> - placa <Placa_Veiculo>',"
            "   'Prezados <razao_social_TRANSPORTADORA>,' || chr(13) || chr(10) || '<LISTA_DADOS_NOTAS>'"
            "   || '<razao_social_empresa>');"
            "insert into orbex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social,"
            "  enviar_email_transportadora, id_auto_texto, utiliza_sistema_monitoramento)"
            "  values (886601, 886601, 'Transportes Pantanal Ltda', 1, 886601, 1);"
            "update orbex_fis.empresa set mail_faturamento_saida = 'faturamento@frigorifico.com.br' where codigo_empresa = 1;"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, placa_veiculo,"
            "  sequencial_transportadora, possui_romaneio_transbordo) values (886601, 1, now(), 'ABC1D23', 886601, 0);"
            "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
            "  sequencial_romaneio, reentrega, ordem_carregamento) values (886601, 886601, 1, 26501, 886601, 0, 1);"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie,"
            "  situacao, forma_emissao, valor_total, data_emissao, data_criacao, chave_acesso)"
            "  select 886600 + n, 1, 7000 + n, '1', 'NFE', 'A', 1, 1000.04, date '2026-12-18', now(),"
            "  '50261211222333000181550010000' || lpad((7000 + n)::text, 6, '0') || '100000001' from generate_series(1, 25) n;"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, id_nota_fiscal,"
            "  sequencial_romaneio, sequencial_pedido, codigo_cliente, peso_bruto, peso_liquido, valor_total, situacao,"
            "  data_saida)"
            "  select 886600 + n, 1, 7000 + n, '1', 886600 + n, 886601, 886601, 26501, 1234.5, 1200, 1000.04, 'I',"
            "  timestamp '2026-12-18 08:00' from generate_series(1, 25) n;"));
        console = ui::Create<TF_eDoc>(nullptr);
    }
    void TearDown() override {
        // TearDown runs before the members are destroyed, so the console is freed while its
        // session and the database still exist.
        if (console != nullptr) console->Free();
    }

    // The console on the shipping-list tab with the list and the invoices ticked.
    void selecionar(std::initializer_list<int> notas) {
        // Clause list 14 holds the shipping lists and list 1 the ticked invoices; the queries read
        // them when opened, hence the close and open after the change. List 1 is emptied first so
        // that a second call in the same test replaces the ticks. The argument is the position in
        // the fixture: 3 stands for invoice 886603.
        InsereClausulaIn(14, 886601.0);
        console->PageControl1->SetActivePage(console->TabSheetRomaneio);
        console->Q_Romaneio.Close();
        console->Q_Romaneio.Open();
        LimpaClausulaIn(1);
        for (int n : notas) InsereClausulaIn(1, double(886600 + n));
        console->Q_NFeSelecionada.Close();
        console->Q_NFeSelecionada.Open();
    }

    // Gives the texts alone. Tests that care about the colour of a line read it from the console's
    // lines directly.
    QStringList log() const {
        QStringList t;
        for (const auto& l : console->RichProgresso->Lines()) t << l.text;
        return t;
    }

    // Turns trip monitoring on for company 1 and points it at the fake server, whose address is
    // known only at run time. Call it before the send, and again for every new server. Both values
    // go into one arg call, which fills the two markers in a single pass, so nothing inside the
    // address or password is taken for a marker.
    void parametros(const FakeHttpServer& fake) {
        base.exec(QStringLiteral("update orbex_ven.parametros set utiliza_monitoramento_viagem = 1, layout_integracao = 'R',"
                                 "  web_service_url = '%1', web_service_usuario = 'frigorifico', web_service_senha = '%2',"
                                 "  codigo_cancelamento = 'NF-CANC', tipo_monitoramento = 'REFRIGERADO',"
                                 "  temperatura_minima = -18, temperatura_maxima = 0 where codigo_empresa = 1")
                      .arg(QString::fromStdString(fake.url("/sivirafull/Service.asmx")), kSenha));
    }

    // Reads one column of list 886601 as text. Null comes back as "-", so a test can tell a column
    // never written from one holding an empty text.
    QString romaneio(const char* coluna) const {
        return base
            .scalar(QStringLiteral("select coalesce(%1::text, '-') from orbex_ven.romaneio where sequencial_romaneio = 886601")
                        .arg(QString::fromLatin1(coluna)))
            .toString();
    }

    // Members are destroyed in reverse order, so the database is declared first and outlives the
    // session opened on it.
    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    TF_eDoc* console = nullptr;
};

// ---- The carrier's e-mail ---------------------------------------------------------------------

TEST_F(ServicosRomaneio, TwentyFiveInvoicesMakeThreeMessagesPerRecipient) {
    // Two invoices ticked while in typing, then authorised by the send: the whole list
    // travels in the e-mail.
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'D' where id_nota_fiscal between 886601 and 886625"));
    // The query is opened while the invoices have status D and is not reopened after they become
    // A, so its rows are out of date when the e-mail is made. The send has to take the status from
    // the database to find all 25.
    selecionar({3, 25});
    base.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal between 886601 and 886625"));
    console->EnviarEmailTransportadora(console->Q_NFeSelecionada);

    // One text line per queued message, in order of creation. The type and the sent flag are
    // joined without a separator, so "E0" is a message of type E not yet sent.
    const QString linhas = base.scalar(QStringLiteral(
        "select string_agg(destinatario || '|' || assunto || '|' || tabela || '|' || chave || '|' || codigo_empresa || '|'"
        "  || remetente || '|' || tipo || enviado || '|' || id_processo_notificacao || '|' || (data_criacao = current_date),"
        "  E'\\n' order by id_notificacao) from orbex.notificacao where tabela = 'ORBEX_NFE.NOTA_FISCAL'")).toString();
    // The expected line is the same for the three messages, including the key 886625: it is not
    // the last invoice of the message itself, which would be 886610 for the first.
    const QString linha1 = QStringLiteral("expedicao@pantanal.com.br|Romaneio 886601 - placa ABC1D23|ORBEX_NFE.NOTA_FISCAL|886625|1|"
                                          "faturamento@frigorifico.com.br|E0|886601|true");
    QString linha2 = linha1;
    linha2.replace(QStringLiteral("expedicao@"), QStringLiteral("gerencia@"));
    // The first message goes to both addresses before the second starts, so the recipients
    // alternate: three messages times two addresses are six rows.
    EXPECT_EQ(linhas, QStringList({linha1, linha2, linha1, linha2, linha1, linha2}).join(u'\n'));

    // The texts for one of the two recipients, joined with a sign that the messages must not
    // contain, since the split relies on it.
    const QStringList mensagens =
        base.scalar(QStringLiteral("select string_agg(mensagem, '#' order by id_notificacao) from orbex.notificacao"
                                   " where destinatario = 'expedicao@pantanal.com.br'"))
            .toString()
            .split(u'#');
    ASSERT_EQ(mensagens.size(), 3);
    // Messages take ten invoices at most: 25 split into 10, 10 and 5. The running start below
    // moves through 1, 11 and 21, so the messages open with invoices 7001, 7011 and 7021.
    const int porMensagem[] = {10, 10, 5};
    int primeira = 1;
    for (int m = 0; m < 3; ++m) {
        SCOPED_TRACE(m);
        const QString& texto = mensagens[m];
        EXPECT_TRUE(texto.startsWith(QStringLiteral("Prezados Transportes Pantanal Ltda,\r\n     Pedido: 886601\r\n     Nota: ") +
                                     QString::number(7000 + primeira) + QStringLiteral("\r\n")))
            << texto.left(120).toStdString();
        // Each invoice block has one order line, so counting those lines counts the invoices in
        // the message.
        EXPECT_EQ(texto.count(QStringLiteral("     Pedido: ")), porMensagem[m]);
        EXPECT_TRUE(texto.contains(QStringLiteral("     Data: 18/12/2026\r\n     Chave de Acesso: 50261211222333000181550010000")));
        // Numbers have a decimal comma and no thousands separator: 1234.5 is written 1234,5 and
        // 1000.04 is written 1000,04.
        EXPECT_TRUE(texto.contains(QStringLiteral("     Peso Bruto: 1234,5 Kg \r\n     Valor Total: R$ 1000,04\r\n\r\n")));
        // Every message but the last says that it continues. The company name follows at once
        // because the template puts its tag directly after the tag of the invoice list.
        const QString fim = m < 2 ? QStringLiteral("\r\n\r\nCONTINUE...") : QStringLiteral("\r\n\r\n");
        const QString empresa = base.scalar(QStringLiteral("select razao_social from orbex_fis.empresa where codigo_empresa = 1")).toString();
        EXPECT_TRUE(texto.endsWith(fim + empresa)) << texto.right(80).toStdString();
        primeira += porMensagem[m];
    }
    // The log counts messages, not recipients: three lines for six queued rows.
    EXPECT_EQ(log(), QStringList({QStringLiteral("Enviando e-mail para Transportadora ..."),
                                  QStringLiteral("E-mail do Romaneio (886601) enviado para Transportadora (886601)."),
                                  QStringLiteral("E-mail do Romaneio (886601) enviado para Transportadora (886601)."),
                                  QStringLiteral("E-mail do Romaneio (886601) enviado para Transportadora (886601)."),
                                  QStringLiteral("Envio de email para Transportadora finalizado.")}));
}

TEST_F(ServicosRomaneio, WhatStopsTheCarriersEmail) {
    struct Caso {
        const char* nome;
        const char* prepara;
        QStringList log;
    };
    // Two kinds of stop show here. Without an authorised invoice, or with the carrier's e-mail
    // switched off, the method ends before its first log line. A missing text or address is found
    // while the messages are made, so its line appears three times, once for each of the groups of
    // 10, 10 and 5.
    const Caso casos[] = {
        {"nenhuma autorizada", "update orbex_nfe.nota_fiscal set situacao = 'P' where id_nota_fiscal between 886601 and 886625",
         {}},
        {"sem texto", "update orbex_ven.transportadora set id_auto_texto = null where sequencial_transportadora = 886601",
         {QStringLiteral("Enviando e-mail para Transportadora ..."),
          QStringLiteral("Texto de E-mail da Transportadora (886601) não configurado!"),
          QStringLiteral("Texto de E-mail da Transportadora (886601) não configurado!"),
          QStringLiteral("Texto de E-mail da Transportadora (886601) não configurado!"),
          QStringLiteral("Envio de email para Transportadora finalizado.")}},
        {"sem endereço", "delete from orbex_ven.entidade_email where id_entidade = 886601",
         {QStringLiteral("Enviando e-mail para Transportadora ..."),
          QStringLiteral("Nenhum e-mail da Transportadora (886601) configurado!"),
          QStringLiteral("Nenhum e-mail da Transportadora (886601) configurado!"),
          QStringLiteral("Nenhum e-mail da Transportadora (886601) configurado!"),
          QStringLiteral("Envio de email para Transportadora finalizado.")}},
        {"transportadora sem e-mail",
         "update orbex_ven.transportadora set enviar_email_transportadora = 0 where sequencial_transportadora = 886601", {}},
    };
    // All cases share one console and one database, so the loop clears the log before a case and
    // restores the rows after it. The address case deletes two rows and one is put back, which is
    // enough for the case that follows, as that one stops before any address is needed.
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        base.exec(QStringLiteral("begin; ") + QString::fromUtf8(caso.prepara) + QStringLiteral("; commit;"));
        console->RichProgresso->Clear();
        selecionar({1});
        console->EnviarEmailTransportadora(console->Q_NFeSelecionada);
        EXPECT_EQ(log(), caso.log);
        // The table is never emptied between cases, so a row queued by an earlier case would show
        // here as well.
        EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex.notificacao where tabela = 'ORBEX_NFE.NOTA_FISCAL'")).toInt(), 0);
        // Back to the fixture for the next case.
        base.exec(QStringLiteral(
            "update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal between 886601 and 886625;"
            "update orbex_ven.transportadora set id_auto_texto = 886601, enviar_email_transportadora = 1"
            "  where sequencial_transportadora = 886601;"
            "insert into orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
            "  select 886601, 886601, 'FA', 'expedicao@pantanal.com.br' where not exists"
            "  (select 1 from orbex_ven.entidade_email where id_entidade_email = 886601);"));
    }
}

// ---- The Excel export -----------------------------------------------------------------------

TEST_F(ServicosRomaneio, TheShippingListGridIsExportedAndReadBack) {
    // One invoice is ticked, yet the export covers the grid's 25 rows: the ticks do not limit it.
    selecionar({1});
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("romaneio.xlsx"));
    // The answer to the file dialog has to be waiting before the click, because the dialog is
    // asked for inside the click handler.
    seam.AnswerFile(arquivo);
    console->btnExportaRomaneioExcelClick(nullptr);
    // An xlsx file is a zip archive that keeps texts in a shared table and numbers in the sheet
    // itself. The column titles are therefore looked for in one part and the document numbers in
    // the other.
    const QString textos = reporttest::zipPart(arquivo, QStringLiteral("xl/sharedStrings.xml"));
    const QString planilha = reporttest::zipPart(arquivo, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(textos.contains(QStringLiteral("Documento")) && textos.contains(QStringLiteral("Romaneio")) &&
                textos.contains(QStringLiteral("Chave de Acesso")))
        << textos.left(300).toStdString();
    // The title row and the 25 invoices, the first and the last document number.
    EXPECT_EQ(planilha.count(QStringLiteral("<row ")), 26);
    // The document numbers must be stored as numeric cells. A text cell would hold its index in
    // the shared table instead of 7001.
    EXPECT_TRUE(planilha.contains(QStringLiteral("<v>7001</v>")) && planilha.contains(QStringLiteral("<v>7025</v>")));
}

// ---- Trip monitoring ----------------------------------------------------------------------

TEST_F(ServicosRomaneio, TheTripIsRegisteredAndCancelledAtTheService) {
    FakeHttpServer fake;
    parametros(fake);
    // The reply is queued before the send, which has its answer by the time it returns.
    fake.enqueueReply(soap("ImportarViagem", "4711", "Viagem importada"));
    // Two ticked invoices of the same list make one trip, hence the single request expected below.
    selecionar({1, 2});
    console->enviarMonitoramentoViagem();

    EXPECT_EQ(log(), QStringList({QStringLiteral(" Iniciando o envio do XML da Viagem... Romaneio: 886601"),
                                  QStringLiteral("Envio do XML Concluído!"), QStringLiteral("4711 - Viagem importada")}));
    // The second line is the one that reports success, and it is the green one.
    EXPECT_EQ(console->RichProgresso->Lines()[1].color, ui::clGreen);
    ASSERT_EQ(fake.requests().size(), 1u);
    const auto pedido = fake.requests()[0];
    // SOAP 1.1 sends the action in quotes: the service's namespace, a slash and the operation. The
    // namespace has no port, although the address called has the fake server's.
    EXPECT_EQ(pedido.header("SOAPAction"), "\"http://127.0.0.1/sivirafull/Service.asmx/ImportarViagem\"");
    const QString corpo = QString::fromStdString(pedido.body);
    EXPECT_TRUE(corpo.contains(QStringLiteral("<Identificador>886601</Identificador>")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("<Placa>ABC1D23</Placa>")));
    // 25 invoices of 1000.04: one delivery whose value is 25001.0, with one decimal.
    EXPECT_EQ(corpo.count(QStringLiteral("<NotaFiscal>")), 25);
    EXPECT_TRUE(corpo.contains(QStringLiteral("<Valor>25001.0</Valor>"))) << corpo.left(2000).toStdString();
    // An order without this number leaves the element out of the request, whereas the missing
    // loading start below is sent as an element marked nil.
    EXPECT_FALSE(corpo.contains(QStringLiteral("<NumeroOrdemCarregamento")));
    EXPECT_TRUE(corpo.contains(QStringLiteral("<QtdCaixas>0</QtdCaixas><PossuiOrdemEspecial>false</PossuiOrdemEspecial>"
                                              "<InicioCarregamento xsi:nil=\"true\"/>")))
        << corpo.right(600).toStdString();

    // Status A means registered, and the protocol is the id from the reply. The cancellation
    // further down needs that stored protocol.
    EXPECT_EQ(romaneio("status_monitoramento"), "A");
    EXPECT_EQ(romaneio("protocolo_envio_moni"), "4711");
    EXPECT_EQ(romaneio("usuario_envio_monitoramento"), "OPERADOR");
    // The copy of the request kept on the list has its password element emptied. Both ways of
    // writing an empty element are accepted, as they mean the same in XML.
    const QString envio = romaneio("xml_envio_monitoramento");
    EXPECT_TRUE(envio.contains(QStringLiteral("<Login>frigorifico</Login><Senha></Senha>")) ||
                envio.contains(QStringLiteral("<Login>frigorifico</Login><Senha/>")))
        << envio.left(600).toStdString();
    // The search text begins with "<" and so skips closing tags: the stored reply holds the
    // opening tag of the response twice.
    EXPECT_EQ(romaneio("xml_retorno_monitoramento").count(QStringLiteral("<ImportarViagemResponse")), 2);
    EXPECT_FALSE(envio.contains(kSenha));

    // Registered: a second send does not send it again; once no invoice is issued any
    // more, the cancellation goes with the trip's id.
    console->RichProgresso->Clear();
    console->enviarMonitoramentoViagem();
    EXPECT_EQ(fake.requests().size(), 1u);
    base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'C' where sequencial_romaneio = 886601"));
    // A refused cancellation leaves the trip registered.
    fake.enqueueReply(soap("CancelarViagem", "0", "Viagem em andamento"));
    // The reply's id "0" makes this a refusal. Status and protocol must stay as they were, because
    // the next attempt still needs the protocol to name the trip.
    console->cancelarIntegracaoViagem();
    EXPECT_EQ(log().last(), QStringLiteral("Erro: 0 - Viagem em andamento"));
    EXPECT_EQ(romaneio("status_monitoramento") + romaneio("protocolo_envio_moni"), "A4711");
    console->RichProgresso->Clear();
    fake.enqueueReply(soap("CancelarViagem", "4711", "Viagem cancelada"));
    console->cancelarIntegracaoViagem();
    // A cancellation writes an empty line first, and the service's id and message appear twice, in
    // the success line and on their own.
    EXPECT_EQ(log(), QStringList({QString(), QStringLiteral("Iniciando o cancelamento da Integração da Viagem..."),
                                  QStringLiteral("Integração Viagem Cancelada! 4711 - Viagem cancelada"),
                                  QStringLiteral("4711 - Viagem cancelada")}));
    ASSERT_EQ(fake.requests().size(), 3u);
    // Request 0 was the registration, 1 the refused cancellation and 2 the accepted one. It names
    // the trip by the protocol the service gave and by the list's own number.
    const QString cancelamento = QString::fromStdString(fake.requests()[2].body);
    EXPECT_TRUE(cancelamento.contains(QStringLiteral("<IdViagem>4711</IdViagem><Identificador>886601</Identificador>")));
    // The anomaly code comes from the company's cancellation parameter that parametros set.
    EXPECT_TRUE(cancelamento.contains(QStringLiteral("<Anomalia>NF-CANC</Anomalia>")));
    EXPECT_EQ(romaneio("status_monitoramento"), "C");
    EXPECT_EQ(romaneio("usuario_cancelamento_moni"), "OPERADOR");
}

TEST_F(ServicosRomaneio, TheMonitoringButtonAsksFirstAndGivesTheButtonsBack) {
    FakeHttpServer fake;
    parametros(fake);
    // A default reply, not a queued one, answers however many requests the clicks produce, so the
    // counts below depend on the console alone.
    fake.setDefaultReply(soap("ImportarViagem", "4711", "Viagem importada"));
    selecionar({1});
    // With No the click must end at the question: no request may reach the server.
    seam.AnswerMessage(ui::mrNo);
    console->BtnMonitoramento->click();
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Confirma o envio do XML Viagem para Monitoramento?"));
    EXPECT_TRUE(fake.requests().empty());

    seam.AnswerMessage(ui::mrYes);
    console->BtnMonitoramento->click();
    EXPECT_EQ(fake.requests().size(), 1u);
    EXPECT_EQ(log().last(), QStringLiteral("4711 - Viagem importada"));
    // The two buttons must be usable again once the send is over, so that the operator can go on.
    EXPECT_TRUE(console->BtnMonitoramento->isEnabled() && console->btnEnvia->isEnabled());
}

TEST_F(ServicosRomaneio, AMasterListOfTwoTransshipmentListsIsRegisteredOnce) {
    FakeHttpServer fake;
    parametros(fake);
    fake.setDefaultReply(soap("ImportarViagem", "4712", "Viagem importada"));
    // Lists 886608 (two invoices) and 886609 (one) carry the load of master list 886607.
    base.exec(QStringLiteral(
        "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, sequencial_transportadora,"
        "  possui_romaneio_transbordo, sequencial_romaneio_mestre, transbordo_carga) values"
        "  (886607, 1, 886601, 1, null, 0), (886608, 1, 886601, 0, 886607, 1), (886609, 1, 886601, 0, 886607, 1);"
        "update orbex_mat.nota_saida set sequencial_romaneio = 886608 where sequencial_nota_saida = 886601;"
        "update orbex_mat.nota_saida set sequencial_romaneio = 886609 where sequencial_nota_saida = 886602;"
        "update orbex_mat.nota_saida set sequencial_romaneio = 886608 where sequencial_nota_saida = 886603;"));
    // Invoice 1 now travels on list 886608 and invoice 2 on 886609. Both lead to master list
    // 886607, so the two ticks end in one request, and the log and the status name the master.
    selecionar({1, 2});
    console->enviarMonitoramentoViagem();
    EXPECT_EQ(fake.requests().size(), 1u);
    EXPECT_EQ(log().first(), QStringLiteral(" Iniciando o envio do XML da Viagem... Romaneio: 886607"));
    EXPECT_EQ(base.scalar(QStringLiteral("select status_monitoramento from orbex_ven.romaneio where sequencial_romaneio = 886607"))
                  .toString(),
              "A");
}

TEST_F(ServicosRomaneio, RefusalsAndFailuresOfTheTripService) {
    // The three servers: one that answers with a refusal, an address where nothing listens, and a
    // TLS server with a certificate of its own.
    enum class Servidor { Responde, Parado, CertificadoProprio };
    struct Caso {
        const char* nome;
        Servidor servidor;
        QString linha;
        QString status;
    };
    // A refusal is an answer, so the list is marked P. Without an answer the status is left alone
    // and stays null, which the helper shows as "-".
    const Caso casos[] = {
        {"recusada", Servidor::Responde, QStringLiteral("Erro: 0 - Placa não cadastrada"), QStringLiteral("P")},
        {"sem serviço", Servidor::Parado, QStringLiteral("Erro: Falha no envio do XML. Erro: "), QStringLiteral("-")},
        // HTTPS is verified: a certificate no CA of this machine signed is refused.
        {"certificado não confiável", Servidor::CertificadoProprio, QStringLiteral("Erro: Falha no envio do XML. Erro: "),
         QStringLiteral("-")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // The status is emptied before each case, otherwise the P of the refused case would still
        // be there for the two that must write nothing.
        base.exec(QStringLiteral("update orbex_ven.romaneio set status_monitoramento = null where sequencial_romaneio = 886601"));
        FakeHttpServer::Options opcoes;
        opcoes.tls = caso.servidor == Servidor::CertificadoProprio;
        // TLS is chosen when the server is built, so each case has a server of its own.
        auto fake = std::make_unique<FakeHttpServer>(opcoes);
        parametros(*fake);
        // This must come after parametros, which has just written the address of the running
        // server.
        if (caso.servidor == Servidor::Parado)
            base.exec(QStringLiteral("update orbex_ven.parametros set web_service_url = 'http://127.0.0.1:%1/sivirafull/Service.asmx'"
                                     " where codigo_empresa = 1")
                          .arg(FakeHttpServer::unusedPort()));
        // The refusal is queued in every case but is read only where the request gets through.
        fake->enqueueReply(soap("ImportarViagem", "0", "Placa não cadastrada"));
        console->RichProgresso->Clear();
        selecionar({1});
        console->enviarMonitoramentoViagem();
        const QStringList linhas = log();
        // Exactly two lines, the start and the error: a failed send must not also report that it
        // was concluded.
        ASSERT_EQ(linhas.size(), 2);
        // Only the start is compared, since the rest of a connection error comes from the network
        // layer and varies.
        EXPECT_TRUE(linhas[1].startsWith(caso.linha)) << linhas[1].toStdString();
        EXPECT_FALSE(linhas[1].contains(kSenha));
        EXPECT_EQ(console->RichProgresso->Lines()[1].color, ui::clRed);
        EXPECT_EQ(romaneio("status_monitoramento"), caso.status);
        // The connection is given up during the TLS handshake, before any HTTP request with the
        // credentials is sent.
        if (caso.servidor == Servidor::CertificadoProprio) {
            EXPECT_TRUE(fake->requests().empty());
        }
    }
}

TEST_F(ServicosRomaneio, AFailedCallStillReturnsTheRequestsCopy) {
    FakeHttpServer fake;
    parametros(fake);
    base.exec(QStringLiteral("update orbex_ven.parametros set web_service_url = 'http://127.0.0.1:%1/sivirafull/Service.asmx'"
                             " where codigo_empresa = 1")
                  .arg(FakeHttpServer::unusedPort()));
    // The function hands its results back through these variables. The protocol starts at 0, so
    // the -1 expected below shows that the function set it.
    QString envio, retorno, mensagem;
    int protocolo = 0;
    freight::IntegrarMonitoramentoViagem(envio, retorno, protocolo, 1, 886601, true, mensagem);
    EXPECT_EQ(protocolo, -1);
    // Although nothing answered, the request comes back in full, so the caller can still keep what
    // was to be sent. The reply stays empty.
    EXPECT_TRUE(envio.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope"))) << envio.left(200).toStdString();
    EXPECT_TRUE(envio.contains(QStringLiteral("<Viagem><Identificador>886601</Identificador>")));
    EXPECT_TRUE(retorno.isEmpty());
    EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Falha no envio do XML. Erro: "))) << mensagem.toStdString();
    // Nothing reached the list.
    EXPECT_EQ(romaneio("xml_envio_monitoramento"), "-");
}

TEST_F(ServicosRomaneio, TheParameterGateOfTheTripService) {
    struct Caso {
        const char* nome;
        const char* ajuste;
        QString mensagem;
    };
    // The layout is compared with its case: a lower-case r is not the R that selects this service,
    // and the call ends without any message. Each missing parameter has its own text.
    const Caso casos[] = {
        {"layout minúsculo", "layout_integracao = 'r'", QString()},
        {"sem url", "web_service_url = null", QStringLiteral("URL do webservice não está parametrizado!")},
        {"sem usuário", "web_service_usuario = null", QStringLiteral("O Usuário do webservice não está parametrizado!")},
        {"sem senha", "web_service_senha = null", QStringLiteral("A Senha do webservice não está parametrizado!")},
    };
    FakeHttpServer fake;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // All parameters are written again before one is changed, so a case never inherits the gap
        // of the one before.
        parametros(fake);
        base.exec(QStringLiteral("update orbex_ven.parametros set %1 where codigo_empresa = 1").arg(QString::fromUtf8(caso.ajuste)));
        // The message starts as "?" so that the empty text expected in the layout case proves the
        // function cleared it.
        QString envio, retorno, mensagem = QStringLiteral("?");
        int protocolo = 0;
        freight::IntegrarMonitoramentoViagem(envio, retorno, protocolo, 1, 886601, true, mensagem);
        EXPECT_EQ(protocolo, -1);
        EXPECT_EQ(mensagem, caso.mensagem);
    }
    EXPECT_TRUE(fake.requests().empty());
}

// The trip of a list: list 886702 of client 26501, order 886711 for place 886721, order
// 886712 for place 886722 and order 886713 without a place; each order one invoice
// (1000.04, 2000.02, 500.00 and 1.2 t gross each); list 886703 has transshipment lists
// 886704 (marked) and 886705 (not marked).
class Viagem : public ServicosRomaneio {
protected:
    void SetUp() override {
        // The test framework calls just this override, so the base version has to be called by
        // hand: it makes the console and the rows that every shipping-list test uses.
        ServicosRomaneio::SetUp();
        base.exec(QStringLiteral(
            "insert into orbex_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro,"
            "  codigo_local, cidade, latitude, longitude) values"
            "  (886721, 26501, 'CD Norte', 'Av. Norte', '10', 'Industrial', 'CD-N', 'Dourados', -22.2, -54.8),"
            "  (886722, 26501, 'CD Sul', 'Av. Sul', '20', 'Centro', 'CD-S', 'Ponta Porã', null, null);"
            "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, possui_romaneio_transbordo,"
            "  sequencial_romaneio_mestre, transbordo_carga) values (886702, 1, 'DEF4G56', 0, null, 0),"
            "  (886703, 1, 'GHI7J89', 1, null, 0), (886704, 1, null, 0, 886703, 1), (886705, 1, null, 0, 886703, 0),"
            "  (886706, 1, null, null, null, 0);"
            "insert into orbex_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,"
            "  sequencial_local_entrega, ordem_carregamento, data_entrega) values"
            "  (886711, 1, 26501, 886702, 886721, 2, timestamp '2026-12-20 07:00'),"
            "  (886712, 1, 26501, 886702, 886722, 3, null), (886713, 1, 26501, 886702, null, 1, null),"
            "  (886714, 1, 26501, 886703, null, 1, null), (886715, 1, 26501, 886704, null, 1, null),"
            "  (886716, 1, 26501, 886705, null, 1, null), (886717, 1, 26501, 886706, null, 1, null);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, sequencial_romaneio,"
            "  sequencial_pedido, codigo_cliente, peso_bruto, valor_total, situacao, data_saida) values"
            "  (886711, 1, 8011, '1', 886702, 886711, 26501, 1200, 1000.04, 'I', timestamp '2026-12-19 06:00'),"
            "  (886712, 1, 8012, '1', 886702, 886712, 26501, 1200, 2000.02, 'I', timestamp '2026-12-19 06:00'),"
            "  (886713, 1, 8013, '1', 886702, 886713, 26501, 1200, 500.00, 'I', timestamp '2026-12-19 06:00'),"
            "  (886714, 1, 8014, '1', 886703, 886714, 26501, 1, 1, 'I', null),"
            "  (886715, 1, 8015, '1', 886704, 886715, 26501, 1, 1, 'I', null),"
            "  (886716, 1, 8016, '1', 886705, 886716, 26501, 1, 1, 'I', null),"
            "  (886717, 1, 8017, '1', 886706, 886717, 26501, 1, 1, 'I', null);"));
    }
    // Each delivery as "code:invoice numbers:weight:value".
    QStringList entregas(double romaneio) {
        // Builds the trip without any network and keeps it in the member, so that campo can read
        // the header of the same trip afterwards. Fields are found by name through the service's
        // type descriptions, one for each level: trip, delivery, invoice.
        const QString ns = QStringLiteral("http://127.0.0.1/sivirafull/Service.asmx");
        const freight::ServicoRavex& s = freight::ServicoMonitoramento(ns);
        viagem = freight::MontaViagem(ns, romaneio);
        QStringList t;
        for (const auto& e : freight::Campo(viagem, s.viagem, QStringLiteral("Entregas")).items) {
            QStringList notas;
            for (const auto& n : freight::Campo(e, s.entrega, QStringLiteral("NotasFiscais")).items)
                notas << freight::Campo(n, s.notaFiscal, QStringLiteral("Numero")).text;
            t << freight::Campo(e, s.entrega, QStringLiteral("Codigo")).text + u':' + notas.join(u',') + u':' +
                     freight::Campo(e, s.entrega, QStringLiteral("Peso")).text + u':' +
                     freight::Campo(e, s.entrega, QStringLiteral("Valor")).text;
        }
        return t;
    }
    // Reads a field of the trip that the last call of entregas built, so entregas has to come
    // first.
    QString campo(const char* nome) {
        return freight::Campo(viagem, freight::ServicoMonitoramento(QStringLiteral("http://127.0.0.1/sivirafull/Service.asmx")).viagem,
                              QString::fromLatin1(nome))
            .text;
    }
    net::soap::Value viagem;
};

TEST_F(Viagem, DeliveriesByPlaceTheClientsInvoicesUnderEachAndTheSums) {
    // A delivery to the client itself, without a place, uses the client's CNPJ as its code.
    const QString cnpj = base.scalar(QStringLiteral("select cgc from orbex_fin.cliente where codigo_cliente = 26501")).toString();
    // By loading order: the client's own delivery, then the two places, each also listing
    // the invoice of the order without a place.
    EXPECT_EQ(entregas(886702), QStringList({cnpj + QStringLiteral(":8013:1200.0:500.0"),
                                             QStringLiteral("CD-N:8013,8011:2400.0:1500.0"),
                                             QStringLiteral("CD-S:8013,8012:2400.0:2500.0")}));
    // The trip's value adds up the deliveries, so invoice 8013 counts three times: 500.00 +
    // 1500.04 + 2500.02 = 4500.06, written 4500.1. Rounding comes after the sum; adding the
    // deliveries' rounded values would give 4500.0.
    EXPECT_EQ(campo("Valor"), QStringLiteral("4500.1"));
    // No weighing: the trip weighs 0; every delivery estimated at the latest delivery date.
    EXPECT_EQ(campo("Peso"), QStringLiteral("0"));
    // One of the three orders has a delivery date, and that date is used. It is written with a Z
    // but without any shift of the hour.
    EXPECT_EQ(campo("EstimativaInicio"), QStringLiteral("2026-12-20T07:00:00.000Z"));
    EXPECT_EQ(campo("Placa"), QStringLiteral("DEF4G56"));
}

TEST_F(Viagem, TransshipmentListsCarryTheirOrdersOnly) {
    struct Caso {
        const char* nome;
        double romaneio;
        QStringList notas;
    };
    // List 886703 is flagged as having transshipment, so its own invoice 8014 is left out and the
    // marked list 886704 brings 8015; 886705 is not marked and 8016 stays out. On list 886706 the
    // flag is null, neither 0 nor 1, and no order is found for it.
    const Caso casos[] = {
        {"com transbordo: só a lista marcada", 886703, {QStringLiteral("8015")}},
        {"transbordo vazio: nenhuma", 886706, {}},
    };
    const QString cnpj = base.scalar(QStringLiteral("select cgc from orbex_fin.cliente where codigo_cliente = 26501")).toString();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QStringList esperado;
        // These invoices weigh 1 and are worth 1, so every expected delivery ends in the same two
        // figures.
        for (const QString& n : caso.notas) esperado << cnpj + u':' + n + QStringLiteral(":1.0:1.0");
        EXPECT_EQ(entregas(caso.romaneio), esperado);
    }
}

TEST_F(Viagem, ASeriesThatIsNoNumberFailsTheRegistrationBeforeTheCall) {
    FakeHttpServer fake;
    parametros(fake);
    base.exec(QStringLiteral("update orbex_mat.nota_saida set serie = 'U' where sequencial_nota_saida = 886712"));
    QString envio, retorno, mensagem;
    int protocolo = 0;
    // Series U cannot be turned into the number the service wants, so the trip is never completed.
    // The request copy is empty here, unlike after a failed connection, and the message names the
    // series and the invoice so the operator can find it.
    freight::IntegrarMonitoramentoViagem(envio, retorno, protocolo, 1, 886702, true, mensagem);
    EXPECT_EQ(protocolo, -1);
    EXPECT_EQ(mensagem, QStringLiteral("Falha no envio do XML. Erro: A série \"U\" da nota 8012 não é um número inteiro."));
    EXPECT_TRUE(envio.isEmpty() && retorno.isEmpty());
    EXPECT_TRUE(fake.requests().empty());
}

// The items of invoice 8011 (order 886711): one product line of product P; the order's
// lines of P, their boxes and P's packaging make its gross weight. P packs 4 inner packs
// of 0.1 kg in a box of 0.6 kg with 0.2 kg of production tare and 0.3 kg of collective
// pack.
TEST_F(Viagem, TheItemsGrossWeightFollowsHowItWasShippedAndPacked) {
    // The packing data goes to the product with the lowest number, and every insert below picks
    // its product the same way, so the invoice line and the order lines meet on it.
    base.exec(QStringLiteral(
        "insert into orbex_ven.embalagem (codigo_embalagem, descricao, peso) values (886731, 'Caixa 20 kg', 0.6);"
        "update orbex_ven.produto set codigo_embalagem = 886731, embalagem_individual = 0.1, quantidade_embalagem = 4,"
        "  tara_producao = 0.2, peso_embalagem_coletiva = 0.3"
        " where sequencial_produto = (select min(sequencial_produto) from orbex_ven.produto);"
        "insert into orbex_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,"
        "  quantidade, valor_unitario, peso)"
        "  select 886731, 886711, min(sequencial_produto), 10, 25.5, 100 from orbex_ven.produto;"));
    struct Caso {
        const char* nome;
        const char* dados;
        QString pesoBruto;
    };
    // Mode B takes the order's gross weight: 250.25 is written 250.3. Mode L adds packaging to the
    // net weight: 100 + 1.2 x 10 = 112.0. A carcass has no packaging and stays at 100.0. When
    // there are boxes their weights replace the order's: 20 + 30 plus total tares of 1.5 and 2.05
    // is 53.55, written 53.6; without those tares each box adds 1.0, which gives 52.0.
    const Caso casos[] = {
        {"por peso bruto, sem caixas", "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                                      "  sequencial_produto, modo_embarque, quantidade_peso_bruto, quantidade_peso,"
                                      "  quantidade_faturar) select 886731, 886711, min(sequencial_produto), 'B', 250.25, 240,"
                                      "  10 from orbex_ven.produto",
         QStringLiteral("250.3")},
        {"por peso líquido: (0.1 x 4 + 0.6 + 0.2) x 10 caixas",
         "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
         "  modo_embarque, quantidade_peso, quantidade_faturar)"
         "  select 886731, 886711, min(sequencial_produto), 'L', 100, 10 from orbex_ven.produto",
         QStringLiteral("112.0")},
        {"carcaça: sem embalagem", "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                                   "  sequencial_produto, quantidade_peso, quantidade_faturar)"
                                   "  select 886731, 886711, min(sequencial_produto), 100, 10 from orbex_ven.produto;"
                                   "update orbex_ven.produto set tipo_classificacao = 'CCO' where codigo_embalagem = 886731",
         QStringLiteral("100.0")},
        {"caixas com tara total", "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                                  "  sequencial_produto, quantidade_peso, quantidade_faturar)"
                                  "  select 886731, 886711, min(sequencial_produto), 100, 10 from orbex_ven.produto;"
                                  "insert into orbex_pcp.lote_entrada (id_lote_entrada, tara_total) values"
                                  "  (886731, 1.5), (886732, 2.05);"
                                  "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote,"
                                  "  peso, quantidade) values (886731, 886731, 886731, 20, 1), (886732, 886731, 886732, 30, 1)",
         QStringLiteral("53.6")},
        {"caixas sem tara total: 1 x 0.1 + 0.6 + 0.3 por caixa",
         "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
         "  quantidade_peso, quantidade_faturar)"
         "  select 886731, 886711, min(sequencial_produto), 100, 10 from orbex_ven.produto;"
         "insert into orbex_pcp.lote_entrada (id_lote_entrada) values (886731), (886732);"
         "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, id_lote, peso, quantidade)"
         "  values (886731, 886731, 886731, 20, 1), (886732, 886731, 886732, 30, 1)",
         QStringLiteral("52.0")},
    };
    const QString ns = QStringLiteral("http://127.0.0.1/sivirafull/Service.asmx");
    const freight::ServicoRavex& s = freight::ServicoMonitoramento(ns);
    // Builds the trip anew on every call, so a change made in the database just before is seen. It
    // returns the field of the only item of invoice 8011; if the invoice or the item is not as
    // expected it returns a text saying so, which then shows in the failed comparison.
    const auto item = [&](const char* nome) {
        viagem = freight::MontaViagem(ns, 886702);
        for (const auto& e : freight::Campo(viagem, s.viagem, QStringLiteral("Entregas")).items)
            for (const auto& n : freight::Campo(e, s.entrega, QStringLiteral("NotasFiscais")).items)
                if (freight::Campo(n, s.notaFiscal, QStringLiteral("Numero")).text == u"8011") {
                    const auto& itens = freight::Campo(n, s.notaFiscal, QStringLiteral("Itens")).items;
                    return itens.size() == 1 ? freight::Campo(itens[0], s.item, QString::fromLatin1(nome)).text
                                             : QStringLiteral("itens: %1").arg(itens.size());
                }
        return QStringLiteral("sem nota 8011");
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Removes what the previous case inserted, the rows that refer to others first, and takes
        // back the carcass class. It runs before a case and not after it, so the data of the last
        // case remains: the validity checks after the loop need its two boxes.
        base.exec(QStringLiteral("delete from orbex_ven.item_pedido_lote where id_item_pedido_lote in (886731, 886732);"
                                 "delete from orbex_pcp.lote_entrada where id_lote_entrada in (886731, 886732);"
                                 "delete from orbex_ven.item_pedido where sequencial_item_pedido = 886731;"
                                 "update orbex_ven.produto set tipo_classificacao = null where codigo_embalagem = 886731;"));
        base.exec(QString::fromUtf8(caso.dados));
        EXPECT_EQ(item("PesoTotalBruto"), caso.pesoBruto);
        // The line's own weight stands for the unit and net weights in every case.
        EXPECT_EQ(item("PesoUnitario"), QStringLiteral("100"));
        EXPECT_EQ(item("PesoTotalLiquido"), QStringLiteral("100"));
    }

    // Validity: the earliest of the boxes, and the whole days left to it; none without
    // a validity date.
    EXPECT_EQ(item("ValidoAte"), QStringLiteral("1899-12-30T00:00:00.000Z"));
    EXPECT_EQ(item("DiasValidade"), QStringLiteral("0"));
    // The second box is valid until 2040, so the first must win. The extra 12 hours keep the whole
    // days at 10 while the test runs, and cutting to the second matches the sent format, which has
    // no fraction but zeros.
    base.exec(QStringLiteral("update orbex_pcp.lote_entrada set data_validade = date_trunc('second', now()::timestamp)"
                             "  + interval '10 days 12 hours' where id_lote_entrada = 886731;"
                             "update orbex_pcp.lote_entrada set data_validade = timestamp '2040-01-01 00:00'"
                             "  where id_lote_entrada = 886732;"));
    EXPECT_EQ(item("ValidoAte"),
              base.scalar(QStringLiteral("select to_char(data_validade, 'YYYY-MM-DD\"T\"HH24:MI:SS\".000Z\"')"
                                         "  from orbex_pcp.lote_entrada where id_lote_entrada = 886731"))
                  .toString());
    EXPECT_EQ(item("DiasValidade"), QStringLiteral("10"));
    base.exec(QStringLiteral("update orbex_pcp.lote_entrada set data_validade = date_trunc('second', now()::timestamp)"
                             "  - interval '2 days 12 hours' where id_lote_entrada = 886731"));
    // Two and a half days past the date give -2: the count is cut towards zero, where rounding
    // down would give -3.
    EXPECT_EQ(item("DiasValidade"), QStringLiteral("-2"));
}

// ---- Traceability -----------------------------------------------------------------------

TEST_F(ServicosRomaneio, TraceabilitySendsEachOrderAndNotifiesARefusal) {
    // Stands in for the traceability library: it records the user, password and document of each
    // call and answers with the text set by responde.
    testsupport::SafeTraceTeste biblioteca;
    base.exec(QStringLiteral(
                  "update orbex_fin.cliente set ativo_safe_trace = 1 where codigo_cliente = 26501;"
                  "update orbex_ven.parametros set integra_safe_trace = 1, url_safe_trace = 'https://rastreio.exemplo/envio',"
                  "  usuario_safe_trace = ' rastreio ', senha_safe_trace = '%1',"
                  "  destinatario_safe_trace = 'qualidade@frigorifico.com.br' where codigo_empresa = 1;")
                  .arg(kSenha));
    // One box of 1234.5 kg of the order, shipped on the list's first invoice.
    base.exec(QStringLiteral(
        "insert into orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto)"
        "  select 886601, 886601, min(sequencial_produto) from orbex_ven.produto;"
        "update orbex_ven.produto set codigo_barra = '7891234567895' where sequencial_produto ="
        "  (select sequencial_produto from orbex_ven.item_pedido where sequencial_item_pedido = 886601);"
        "insert into orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, peso, numero_caixa, data_producao)"
        "  values (886601, 886601, 1234.5, '000088660100112233', timestamp '2026-12-17 05:30:00');"
        "update orbex_mat.nota_saida set sequencial_pedido = null where sequencial_nota_saida > 886601;"));
    // The setup above took the order away from the other 24 invoices, so the order is left with
    // one invoice and a single call is expected.
    selecionar({1});
    console->enviarSafeTrace();
    EXPECT_EQ(log(), QStringList({QStringLiteral(" Iniciando o envio do XML da Safe Trace... Romaneio: 886601"),
                                  QStringLiteral("Envio do XML Concluído!")}));
    const auto chamadas = biblioteca.chamadas();
    ASSERT_EQ(chamadas.size(), 1u);
    // The user is stored with a blank on each side and must arrive trimmed. The password must
    // arrive unchanged, in Latin-1 bytes, as the document does.
    EXPECT_EQ(chamadas[0].usuario, "rastreio");
    EXPECT_EQ(chamadas[0].senha, kSenha.toLatin1());
    const QString documento = QString::fromLatin1(chamadas[0].xml);
    EXPECT_TRUE(documento.startsWith(QStringLiteral("<?xml version=\"1.0\"?>\r\n<pedido><tipoProteina></tipoProteina>"
                                                    "<numeroPedido>886601</numeroPedido>")))
        << chamadas[0].xml.toStdString();
    // The weight has a thousands comma, a decimal point and three decimals: 1234.5 becomes
    // 1,234.500. The box id is the first 15 of the 18 digits stored.
    EXPECT_TRUE(documento.contains(QStringLiteral("<pesoLiquidoProduto>1,234.500</pesoLiquidoProduto><idCaixa>000088660100112</idCaixa>"
                                                  "<dataDesossa>2026-12-17 05:30:00 UTC</dataDesossa><loteDesossa><inter></inter>"
                                                  "</loteDesossa>")))
        << chamadas[0].xml.toStdString();
    // Status E records that the document was sent, together with the operator's name.
    EXPECT_EQ(base.scalar(QStringLiteral("select situacao || '|' || usuario_envio from orbex_ven.safetrace"
                                         " where sequencial_romaneio = 886601")).toString(),
              "E|OPERADOR");

    // The service refuses: the list is pending, the notice is queued with the reply and
    // the log keeps only its first line.
    biblioteca.responde("Falha: estrutura invalida");
    console->RichProgresso->Clear();
    // Unlike a registered trip, a list already sent is sent again when asked. The refusal then
    // takes its status from E to P.
    console->enviarSafeTrace();
    EXPECT_EQ(log(), QStringList({QStringLiteral(" Iniciando o envio do XML da Safe Trace... Romaneio: 886601")}));
    EXPECT_EQ(base.scalar(QStringLiteral("select situacao from orbex_ven.safetrace where sequencial_romaneio = 886601")).toString(), "P");
    // The notice is keyed by the id of the traceability record, not by the list number, and the
    // library's reply is appended directly to the text.
    EXPECT_EQ(base.scalar(QStringLiteral("select destinatario || '|' || assunto || '|' || mensagem || '|' || chave"
                                         "  from orbex.notificacao where tabela = 'ORBEX_VEN.SAFETRACE'"))
                  .toString(),
              QStringLiteral("qualidade@frigorifico.com.br|Falha envio/estrutura Integração Safe Trace|Falha ao enviar o XML de "
                             "Integração Safe Trace para o romanenio 886601.Falha: estrutura invalida|") +
                  base.scalar(QStringLiteral("select id_safetrace::text from orbex_ven.safetrace")).toString());
}

// ---- The demo road ------------------------------------------------------------------------

// The files a stand-in service wrote, joined.
QString recebidos(const QTemporaryDir& pasta, const char* servico) {
    const QDir dir(pasta.filePath(QString::fromLatin1(servico)));
    QString texto;
    // The files are read in order of name, so the result does not depend on how the file system
    // lists them. A folder that does not exist gives an empty text, which the checks on the
    // content then report.
    for (const QString& nome : dir.entryList(QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(nome));
        if (f.open(QIODevice::ReadOnly)) texto += QString::fromUtf8(f.readAll()) + u'\n';
    }
    return texto;
}

TEST(DemoRomaneio, TheDemoListIsSentMailedRegisteredAndTraced) {
    // This test does not use the fixture and builds its own surroundings. The order of declaration
    // matters: the database comes first and is therefore destroyed after the session, the manager
    // and the peers.
    TestDatabase base{TestDatabase::Template::Demo};
    auto sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    QTemporaryDir pasta;
    // The peers and the address in the parameters must agree on the port. A free one replaces the
    // demo's fixed port, so the test does not collide with a demo already running on the machine.
    const int porta = FakeHttpServer::unusedPort();
    base.exec(QStringLiteral("update orbex_ven.parametros set web_service_url = replace(web_service_url, ':18481', ':%1')"
                             " where codigo_empresa = 2")
                  .arg(porta));
    // The demo's traceability library, writing what it receives beside the peers' files.
    qputenv("ORBEX_SAFETRACE_BIBLIOTECA", QByteArray(ORBEX_DEMO_SAFETRACE));
    // The library's variables are set in the test's own process and must be there before the
    // console first calls it. The credentials of the monitoring peer go just into the environment
    // of the child process.
    qputenv("ORBEX_DEMO_SAFETRACE_PASTA", QFile::encodeName(pasta.filePath(QStringLiteral("safetrace"))));
    QProcess peers;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Both passwords are read from the demo data, so the test follows any change made there. The
    // first is also given to the peer, and both are searched for at the end in the files received.
    const QString senhaMonitoramento =
        base.scalar(QStringLiteral("select web_service_senha from orbex_ven.parametros where codigo_empresa = 2")).toString();
    const QString senhaRastreio =
        base.scalar(QStringLiteral("select senha_safe_trace from orbex_ven.parametros where codigo_empresa = 2")).toString();
    ambiente.insert(QStringLiteral("ORBEX_MONITORAMENTO_USUARIO"), QStringLiteral("frigorifico-demo"));
    ambiente.insert(QStringLiteral("ORBEX_MONITORAMENTO_SENHA"), senhaMonitoramento);
    peers.setProcessEnvironment(ambiente);
    peers.start(QStringLiteral(ORBEX_DEMO_PEERS), {QStringLiteral("--porta"), QString::number(porta), QStringLiteral("--pasta"), pasta.path()});
    ASSERT_TRUE(peers.waitForStarted(5000));
    // The first output of the peers is taken as the sign that they are ready; sending earlier
    // could find nobody listening.
    ASSERT_TRUE(peers.waitForReadyRead(10000)) << "the peers did not start";

    TF_eDoc* console = ui::Create<TF_eDoc>(nullptr);
    F_eDoc = console;
    QStringList linhas;
    // List 14 is emptied first so that it holds the demo's shipping list alone.
    LimpaClausulaIn(14);
    InsereClausulaIn(14, 995601.0);
    // The form is shown modally by gerenciarRomaneio, so the work has to be done by this handler,
    // set before that call. It clicks the send button and copies the log while the form is open,
    // because the console is freed before the lines are checked.
    seam.OnShowModal([&](QWidget&) {
        console->btnEnvia->click();
        for (const auto& l : console->RichProgresso->Lines()) linhas << l.text;
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    console->Free();
    F_eDoc = nullptr;
    // The peers are stopped after the last call and waited for, so the files they wrote are
    // complete when they are read below.
    peers.terminate();
    peers.waitForFinished(5000);

    // The one click authorised all 12 invoices of the list. The checks that follow show that the
    // same click also queued the e-mails, registered the trip and sent the traceability documents.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_nfe.nota_fiscal where id_nota_fiscal between 995601"
                                         " and 995612 and situacao = 'A'")).toInt(), 12)
        << linhas.join(u'|').toStdString();
    // Two messages (10 + 2 invoices) to each of the carrier's two addresses.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(destinatario || ':' || (mensagem like '%CONTINUE...%'), ',' order by"
                                         " id_notificacao) from orbex.notificacao where tabela = 'ORBEX_NFE.NOTA_FISCAL'"
                                         " and assunto like 'Romaneio 995601 - %placa PNT-5A60'")).toString(),
              QStringLiteral("expedicao@transportespantanal.com.br:true,gerencia@transportespantanal.com.br:true,"
                             "expedicao@transportespantanal.com.br:false,gerencia@transportespantanal.com.br:false"));
    EXPECT_TRUE(linhas.contains(QStringLiteral(" Iniciando o envio do XML da Viagem... Romaneio: 995601")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("880001 - Viagem 995601 importada"))) << linhas.join(u'|').toStdString();
    EXPECT_TRUE(linhas.contains(QStringLiteral(" Iniciando o envio do XML da Safe Trace... Romaneio: 995601")));
    // Status and protocol are joined: A for registered and 880001, the id the peer answered.
    EXPECT_EQ(base.scalar(QStringLiteral("select status_monitoramento || protocolo_envio_moni from orbex_ven.romaneio"
                                         " where sequencial_romaneio = 995601")).toString(),
              "A880001");
    EXPECT_EQ(base.scalar(QStringLiteral("select situacao from orbex_ven.safetrace where sequencial_romaneio = 995601")).toString(),
              "E");
    const QString monitoramento = recebidos(pasta, "monitoramento");
    // The peer's files show the password element masked, and the real password must not be
    // anywhere in them.
    EXPECT_TRUE(monitoramento.contains(QStringLiteral("<Senha>********</Senha>"))) << monitoramento.left(800).toStdString();
    EXPECT_FALSE(monitoramento.contains(senhaMonitoramento));
    const QString rastreio = recebidos(pasta, "safetrace");
    // These variables belong to the whole process and are removed so that later tests in it do not
    // load the demo's library.
    qunsetenv("ORBEX_SAFETRACE_BIBLIOTECA");
    qunsetenv("ORBEX_DEMO_SAFETRACE_PASTA");
    EXPECT_TRUE(rastreio.contains(QStringLiteral("Usuario: frigorifico-demo\r\nSenha: ********\r\n")))
        << rastreio.left(800).toStdString();
    // The boxes are counted over the documents of all the orders together.
    EXPECT_EQ(rastreio.count(QStringLiteral("<caixa>")), 24) << rastreio.left(800).toStdString();
    // Each order's document also carries the two sides of the carcass its boxes came from
    // and the quarter slaughtered at the Rio Verde unit, read over the link FILIAL.
    EXPECT_GT(rastreio.count(QStringLiteral("<pedido>")), 0);
    // Three entries per order: two carcass sides and one quarter. The check above that there is at
    // least one order matters here, because with none this comparison would read 0 = 0 and pass.
    EXPECT_EQ(rastreio.count(QStringLiteral("<entrada>")), 3 * rastreio.count(QStringLiteral("<pedido>")))
        << rastreio.left(800).toStdString();
    // One of the three entries of each order comes from this farm.
    EXPECT_EQ(rastreio.count(QStringLiteral("<nomePropriedade>Fazenda Rio Claro</nomePropriedade>")),
              rastreio.count(QStringLiteral("<pedido>")))
        << rastreio.left(800).toStdString();
    EXPECT_TRUE(rastreio.contains(QStringLiteral("<palete>995650</palete>"))) << rastreio.left(800).toStdString();
    EXPECT_FALSE(rastreio.contains(senhaRastreio));
}

}  // namespace
