// The cargo-insurance endorsement of a CT-e against a fake insurer on 127.0.0.1.
//
// Fixture (each test on a fresh database): CT-e 880001 (normal, number 1001) with two
// insurance rows (the carrier's own, responsibility 4, of insurer 71, and the
// sender's, responsibility 0); trip order 880101 (linked from the CT-e) and 880102
// (naming the CT-e) insured by insurer 71, trip order 880103 of another CT-e and an
// insurance of insurer 72 on order 880101 that keep their numbers; MDF-e 880201 that
// carries the CT-e with two insurances.
//
// Map: the request byte for byte against tests/edoc/averbacao/averbaCTe20.xml; each
// kind of answer and the rows it writes (endorsement and cancellation); the error
// "001" taken as endorsed; an answer without date; insurers that do not use the
// service, a complement CT-e and a cancelled endorsement (no request); a fault and an
// unreadable answer (nothing written, the password in no text); an insurer's date that
// cannot be read (nothing written); the settings' address;
// HTTPS verified.

#include "src/edoc/cte/AverbacaoCTe.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "platform/data/Database.h"
#include "src/frame/U_ORBEX.h"
#include "tests/support/SeguradoraTeste.h"
#include "tests/support/TestDatabase.h"

using edoc::TXMLAverbacao;
using testsupport::SeguradoraTeste;
using testsupport::TestDatabase;

namespace {

// The SQL in SetUp repeats this id as a literal, so both have to change together.
const qint64 kCte = 880001;
// Must equal senha_web_service of insurer 71 in SetUp. The angle brackets force the request to
// escape the value, and the failure test searches error texts for exactly this string.
const QString kSenha = QStringLiteral("S3nh@<7>");
// Holds what is hard to carry inside a SOAP string: tags, quotes, an ampersand, and an en dash,
// which ISO-8859-1, the charset the request declares, has no code for. The request test expects to
// read it back unchanged.
const QString kXmlCte =
    QStringLiteral("<cteProc versao=\"3.00\"><CTe><infCte Id=\"CTe35261211222333000181570010000010011000010010\"><ide>"
                   "<nCT>1001</nCT><serie>1</serie></ide><compl><xObs>Carga refrigerada \u2013 lacre nº 7 & \"doca\" 2"
                   "</xObs></compl></infCte></CTe></cteProc>");
// Differs from kXmlCte so that a test can tell which of the CT-e's two XML columns was sent.
const QString kXmlCancelamento = QStringLiteral("<procEventoCTe><eventoCTe><infEvento><tpEvento>110111</tpEvento>"
                                                "</infEvento></eventoCTe></procEventoCTe>");

// Reads the bytes without text mode, so line ends are not translated and the comparison stays byte
// for byte. A file that cannot be opened gives a marker with its name, which then shows up in the
// failed comparison.
std::string golden(const char* nome) {
    QFile f(QStringLiteral(ORBEX_SOURCE_DIR "/tests/edoc/averbacao/") + QString::fromLatin1(nome));
    if (!f.open(QIODevice::ReadOnly)) return "<sem arquivo " + std::string(nome) + ">";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), static_cast<std::size_t>(b.size()));
}

// The defaults of Documento describe the CT-e of the fixture: tests that read an answer back
// expect number 1001 and series 1 from it.
seguradorafake::Documento documento() { return {}; }

// Gives each test its own rows and its own fake insurer. Tests queue an answer on the insurer,
// call the edoc functions, then read the tables through the helpers below, which return text so
// that a whole state fits in one comparison.
class Averbacao : public ::testing::Test {
protected:
    // Runs before each test and sets the state that "nothing written" is measured against:
    // insurance row 1 at 'P' without a number, trip numbers "ANTIGA,-,OUTRO CTE,OUTRA SEGURADORA"
    // and no MDF-e endorsement.
    void SetUp() override {
        base.exec(QStringLiteral(
            "insert into orbex_fis.seguradora (id_seguradora, nome, utiliza_web_service, codigo_atm, usuario_web_service,"
            "  senha_web_service) values (71, 'Seguradora Rio Claro', 1, '1234567', 'plantaws', 'S3nh@<7>'),"
            "  (72, 'Seguradora Sem Serviço', 0, null, null, null);"
            "insert into orbex_fis.cte (id_cte, codigo_empresa, numero_documento, serie, situacao, tipo_cte, arquivo_cte,"
            "  xml_cancelamento, id_cte_viagem_pedido) values (880001, 1, 1001, '1', 'A', 0, null, null, 880101);"));
        // The other CT-e. Its carrier insurance, row 3, is with insurer 72, which has the service
        // switched off, so it serves both as the row that must not change and as the case of an
        // insurer without the service.
        base.insert(QStringLiteral("orbex_fis.cte"), {{"id_cte", 880002}, {"numero_documento", 1002}, {"situacao", "A"},
                                                      {"tipo_cte", 0}, {"arquivo_cte", "<cte/>"}});
        // The two-argument arg fills both markers in one pass, so a percent sign followed by a
        // digit inside the first XML could not be taken for a marker.
        base.exec(QStringLiteral("update orbex_fis.cte set arquivo_cte = %1, xml_cancelamento = %2 where id_cte = 880001")
                      .arg(literal(kXmlCte), literal(kXmlCancelamento)));
        // Trip insurance rows 1 and 2 are reached by different links: order 880101 through the
        // CT-e's id_cte_viagem_pedido, order 880102 through its own id_cte. Row 3 has the right
        // insurer but another CT-e's order, row 4 the right order but another insurer, so dropping
        // either condition from the update shows in a test.
        base.exec(QStringLiteral(
            "insert into orbex_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora, situacao_averbacao)"
            "  values (1, 880001, 4, 71, 'P'), (2, 880001, 0, 72, null), (3, 880002, 4, 72, null);"
            "insert into orbex_fis.cte_viagem (id_cte_viagem, codigo_empresa) values (880100, 1);"
            "insert into orbex_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, id_cte)"
            "  values (880101, 880100, null), (880102, 880100, 880001), (880103, 880100, 880002);"
            "insert into orbex_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido_seguro, id_cte_viagem_pedido,"
            "  id_seguradora, numero_averbacao) values (1, 880101, 71, 'ANTIGA'), (2, 880102, 71, null),"
            "  (3, 880103, 71, 'OUTRO CTE'), (4, 880101, 72, 'OUTRA SEGURADORA');"
            "insert into orbex_fis.mdfe (id_mdfe, codigo_empresa, numero_documento, serie) values (880201, 1, 31, '1');"
            "insert into orbex_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_cte) values (1, 880201, 880001);"
            "insert into orbex_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro) values (11, 880201, 1),"
            "  (12, 880201, 1);"));
    }

    // Builds an SQL string literal by doubling single quotes; a backslash passes through as it is.
    // The copy is needed because replace changes the string in place.
    static QString literal(const QString& texto) { return u'\'' + QString(texto).replace(u'\'', QStringLiteral("''")) + u'\''; }

    // Reads one column of one insurance row as text. A null comes back as an empty string, so an
    // expected QString() means null or empty. The column name goes into the SQL unquoted and has
    // to be a plain identifier.
    QString seguro(int id, const char* coluna) const {
        return base.scalar(QStringLiteral("select %1::text from orbex_fis.cte_seguro where id_cte_seguro = %2")
                               .arg(QString::fromLatin1(coluna))
                               .arg(id))
            .toString();
    }
    // Joins the numbers of the whole table in id order, not just those of one CT-e, so a stray
    // write to another row is seen too. string_agg skips nulls; the '-' keeps each row's place in
    // the list.
    QString numerosViagem() const {
        return base.scalar(QStringLiteral("select string_agg(coalesce(numero_averbacao, '-'), ',' order by"
                                          " id_cte_viagem_pedido_seguro) from orbex_fis.cte_viagem_pedido_seguro"))
            .toString();
    }
    // Lists pairs of MDF-e insurance and number, such as "11:PRT-9", in the order of the
    // endorsement's own id. Over no rows string_agg gives null, which the outer coalesce turns
    // into an empty text.
    QString averbacoesMdfe() const {
        return base.scalar(QStringLiteral("select coalesce(string_agg(id_mdfe_seguro || ':' || numero_averbacao, ',' order by"
                                          " id_mdfe_seguro_averbacao), '') from orbex_fis.mdfe_seguro_averbacao"))
            .toString();
    }

    // Has to stay above sessao: members are built in this order and destroyed in reverse, and
    // sessao is initialized by a call on base.
    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
    SeguradoraTeste seguradora;
};

// The date and time are in the form the insurer sends; the tables are expected to show them as
// 2026-12-19 14:05:09. The number starts with a zero, which is lost if it is ever handled as a
// number.
const seguradorafake::Protocolo kProtocolo{QStringLiteral("19/12/2026"), QStringLiteral("14:05:09"),
                                           QStringLiteral("06513320000012345")};

// Checks one endorsement from both ends: the headers and body the insurer received, and the fields
// read from its answer.
TEST_F(Averbacao, TheRequestIsTheGoldenEnvelope) {
    seguradora.responde(seguradorafake::xmlAverbado(documento(), kProtocolo));

    const TXMLAverbacao r = edoc::enviarAverbacaoCTe(false, kCte);

    const auto pedidos = seguradora.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "POST");
    // The inner quotes belong to the header's value, as SOAP 1.1 writes it.
    EXPECT_EQ(pedidos[0].header("SOAPAction"), "\"urn:ATMWebSvr#averbaCTe20\"");
    EXPECT_EQ(pedidos[0].header("Content-Type"), "text/xml; charset=ISO-8859-1");
    EXPECT_EQ(pedidos[0].body, golden("averbaCTe20.xml"));
    // The golden file fixes the escaped form; reading the parameters back shows that this form
    // still stands for the original XML and password.
    EXPECT_EQ(seguradorafake::parametro(pedidos[0].body, QStringLiteral("xmlCTe")), kXmlCte);
    EXPECT_EQ(seguradorafake::parametro(pedidos[0].body, QStringLiteral("senha")), kSenha);

    EXPECT_EQ(r.tipoRetorno, edoc::trAverbado);
    EXPECT_EQ(r.NumDoc, QStringLiteral("1001"));
    EXPECT_EQ(r.ProtocoloAverbacao, QStringLiteral("06513320000012345"));
    EXPECT_EQ(r.DataAverbacao, QStringLiteral("19/12/2026"));
    EXPECT_EQ(r.HoraAverbacao, QStringLiteral("14:05:09"));
    // The answer is kept whole because gravarRetornoAverbacao stores it in the insurance row.
    EXPECT_EQ(r.XML, seguradorafake::xmlAverbado(documento(), kProtocolo));
}

// A cancellation goes out as a single request with the text of xml_cancelamento in the same xmlCTe
// parameter. Insurance row 1 is still at 'P' here, so sending does not depend on an earlier
// endorsement being recorded.
TEST_F(Averbacao, ACancellationSendsTheCancellationXml) {
    seguradora.responde(seguradorafake::xmlAverbado(documento(), kProtocolo));
    edoc::enviarAverbacaoCTe(true, kCte);
    ASSERT_EQ(seguradora.pedidos().size(), 1u);
    EXPECT_EQ(seguradorafake::parametro(seguradora.pedidos()[0].body, QStringLiteral("xmlCTe")), kXmlCancelamento);
}

// Sends and stores one answer per case, then compares the CT-e's insurance rows, the trip orders
// and the MDF-e. The cases share one database, so each starts by putting the rows back.
TEST_F(Averbacao, EachAnswerWritesItsRows) {
    struct Case {
        const char* name;
        QString answer;
        bool cancelamento;
        edoc::TTipoRetorno tipo;
        const char* situacao;  // of both insurance rows of the CT-e
        // An empty text stands for a column left null.
        const char* numero;    // of the carrier's insurance row
        const char* viagem;    // trip-order insurance numbers
        const char* mdfe;      // the MDF-e's endorsements after
    };
    // Day and month are both below 13, so swapping them would still give a valid date and go
    // unnoticed by a parser: 02/01/2027 must be stored as 2027-01-02, not 2027-02-01.
    const seguradorafake::Protocolo outro{QStringLiteral("02/01/2027"), QStringLiteral("08:00:00"), QStringLiteral("PRT-9")};
    // An accepted endorsement fills trip rows 1 and 2 and adds one MDF-e row, for insurance 11 and
    // not for 12. An accepted cancellation writes the insurance rows but leaves the trip numbers,
    // and removes the MDF-e row with the answer's number: of 11:PRT-9 and 12:06513320000012345
    // only the second stays. A refusal touches neither trip nor MDF-e but does set the status of
    // both insurance rows to 'P', including row 2, which started as null, and row 1 of a
    // cancellation, which started as 'A'.
    const std::vector<Case> cases = {
        {"endorsed", seguradorafake::xmlAverbado(documento(), kProtocolo), false, edoc::trAverbado, "A",
         "06513320000012345", "06513320000012345,06513320000012345,OUTRO CTE,OUTRA SEGURADORA", "11:06513320000012345"},
        {"test endorsement", seguradorafake::xmlTeste(documento(), outro), false, edoc::trTeste, "A", "PRT-9",
         "PRT-9,PRT-9,OUTRO CTE,OUTRA SEGURADORA", "11:PRT-9"},
        {"error 001 is endorsed",
         seguradorafake::xmlErro(documento(), QStringLiteral("001"), QStringLiteral("Documento já averbado"), outro), false,
         edoc::trAverbado, "A", "PRT-9", "PRT-9,PRT-9,OUTRO CTE,OUTRA SEGURADORA", "11:PRT-9"},
        {"error", seguradorafake::xmlErro(documento(), QStringLiteral("150"), QStringLiteral("Valor acima do limite")),
         false, edoc::trErroAverbacao, "P", "", "ANTIGA,-,OUTRO CTE,OUTRA SEGURADORA", ""},
        {"cancelled", seguradorafake::xmlAverbado(documento(), outro), true, edoc::trAverbado, "C", "PRT-9",
         "ANTIGA,-,OUTRO CTE,OUTRA SEGURADORA", "12:06513320000012345"},
        {"cancellation refused",
         seguradorafake::xmlErro(documento(), QStringLiteral("940"), QStringLiteral("Prazo de cancelamento expirado")), true,
         edoc::trErroAverbacao, "P", "", "ANTIGA,-,OUTRO CTE,OUTRA SEGURADORA", "11:PRT-9,12:06513320000012345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A case expression without else gives null, so insurance rows 2 and 3 and trip row 2 lose
        // whatever the previous case wrote.
        base.exec(QStringLiteral(
            "update orbex_fis.cte_seguro set situacao_averbacao = case id_cte_seguro when 1 then 'P' end,"
            "  numero_averbacao = null, origem_averbacao = null, xml_retorno_averbacao = null, usuario_averbacao = null,"
            "  data_averbacao = null, xml_retorno_cancelamento = null, usuario_cancelamento = null, data_cancelamento = null;"
            "update orbex_fis.cte_viagem_pedido_seguro set numero_averbacao = case id_cte_viagem_pedido_seguro when 1 then"
            "  'ANTIGA' when 3 then 'OUTRO CTE' when 4 then 'OUTRA SEGURADORA' end;"
            "delete from orbex_fis.mdfe_seguro_averbacao;"));
        // A cancellation starts from an endorsed CT-e, with one MDF-e endorsement bearing the
        // number the accepted answer will carry (PRT-9) and one bearing another.
        if (c.cancelamento)
            base.exec(QStringLiteral("update orbex_fis.cte_seguro set situacao_averbacao = 'A' where id_cte_seguro = 1;"
                                     "insert into orbex_fis.mdfe_seguro_averbacao values (901, 11, 'PRT-9'),"
                                     "  (902, 12, '06513320000012345');"));
        seguradora.responde(c.answer);

        const TXMLAverbacao r = edoc::enviarAverbacaoCTe(c.cancelamento, kCte);
        // Leaves the test on a wrong type, so that an answer read wrongly is not stored and does
        // not bury the cause under failed row checks.
        ASSERT_EQ(r.tipoRetorno, c.tipo);
        edoc::gravarRetornoAverbacao(r, c.cancelamento, kCte);

        EXPECT_EQ(seguro(1, "situacao_averbacao"), QString::fromLatin1(c.situacao));
        EXPECT_EQ(seguro(2, "situacao_averbacao"), QString::fromLatin1(c.situacao));
        EXPECT_EQ(seguro(3, "situacao_averbacao"), QString()) << "another CT-e";
        EXPECT_EQ(seguro(1, "numero_averbacao"), QString::fromLatin1(c.numero));
        EXPECT_EQ(numerosViagem(), QString::fromUtf8(c.viagem));
        EXPECT_EQ(averbacoesMdfe(), QString::fromLatin1(c.mdfe));
        // Error 001 comes back as trAverbado and so counts as accepted here, although its answer
        // is an error XML.
        const bool aceito = c.tipo != edoc::trErroAverbacao;
        const char* const xml = c.cancelamento ? "xml_retorno_cancelamento" : "xml_retorno_averbacao";
        const char* const usuario = c.cancelamento ? "usuario_cancelamento" : "usuario_averbacao";
        // A refused answer is not kept in the row; only an accepted one is, in the column of its
        // own operation.
        EXPECT_EQ(seguro(1, xml), aceito ? c.answer : QString());
        EXPECT_EQ(seguro(2, usuario), aceito ? QStringLiteral("OPERADOR") : QString());
        // The origin is written by an endorsement only; after a cancellation it is still the null
        // of the reset.
        EXPECT_EQ(seguro(1, "origem_averbacao"), aceito && !c.cancelamento ? QStringLiteral("A") : QString());
        if (aceito) {
            // The first case is the only one that answers with kProtocolo; the other accepted ones
            // use outro, hence the two possible dates.
            EXPECT_EQ(seguro(1, c.cancelamento ? "data_cancelamento" : "data_averbacao"),
                      c.answer.contains(QLatin1String("19/12/2026")) ? QStringLiteral("2026-12-19 14:05:09")
                                                                      : QStringLiteral("2027-01-02 08:00:00"));
        }
    }
}

// Parses an answer directly, without a request, and checks each field it fills.
TEST_F(Averbacao, TheErrorAnswerIsReadWhole) {
    const TXMLAverbacao r = edoc::lerRetornoAverbacao(
        seguradorafake::xmlErro(documento(), QStringLiteral("150"), QStringLiteral("Valor da mercadoria acima do limite")));
    EXPECT_EQ(r.tipoRetorno, edoc::trErroAverbacao);
    EXPECT_EQ(r.NumDoc, QStringLiteral("1001"));
    EXPECT_EQ(r.SerieDoc, QStringLiteral("1"));
    EXPECT_EQ(r.FilialDoc, QStringLiteral("0001"));
    EXPECT_EQ(r.CNPJEmissor, QStringLiteral("11222333000181"));
    EXPECT_EQ(r.CodigoErro, QStringLiteral("150"));
    EXPECT_EQ(r.ValorEnviado, QStringLiteral("150000.00"));
    EXPECT_EQ(r.ValorEsperado, QStringLiteral("100000.00"));
    EXPECT_EQ(r.Limite, QStringLiteral("100000.00"));
    EXPECT_EQ(r.DescCompletaErro, QStringLiteral("Valor da mercadoria acima do limite"));
    // No protocol was passed to xmlErro, so none may appear, unlike the answers with error 001,
    // which bring one.
    EXPECT_EQ(r.ProtocoloAverbacao, QString());
    // Text that is not XML is thrown as SoapError and not returned as trErroAverbacao, so a caller
    // can tell a refusal by the insurer from an answer that cannot be read.
    EXPECT_THROW(edoc::lerRetornoAverbacao(QStringLiteral("Serviço indisponível")), net::soap::SoapError);
}

// With date and time both empty the answer still counts as an endorsement, and the stored moment
// comes from the server clock, fixed here so that the exact second can be compared.
TEST_F(Averbacao, AnAnswerWithoutDateStoresTheServersTime) {
    const QDateTime relogio(QDate(2026, 12, 20), QTime(9, 30, 15));
    setServerClock([relogio] { return relogio; });
    seguradora.responde(seguradorafake::xmlAverbado(documento(), {QString(), QString(), QStringLiteral("SEM-DATA")}));
    const TXMLAverbacao r = edoc::enviarAverbacaoCTe(false, kCte);
    edoc::gravarRetornoAverbacao(r, false, kCte);
    // The clock is not a member of the fixture, so the test has to put it back itself.
    setServerClock({});
    EXPECT_EQ(seguro(1, "data_averbacao"), QStringLiteral("2026-12-20 09:30:15"));
    EXPECT_EQ(seguro(1, "numero_averbacao"), QStringLiteral("SEM-DATA"));
}

// Sending succeeds, since the answer is well formed and its date is kept as text; the failure
// comes only when it is stored. The date is in ISO order and the time lacks seconds, and the
// message quotes the two joined by a space.
TEST_F(Averbacao, AnUnreadableDateWritesNothing) {
    seguradora.responde(seguradorafake::xmlAverbado(
        documento(), {QStringLiteral("2026-12-19"), QStringLiteral("14:05"), QStringLiteral("PRT-DATA")}));
    const TXMLAverbacao r = edoc::enviarAverbacaoCTe(false, kCte);
    try {
        edoc::gravarRetornoAverbacao(r, false, kCte);
        // Reached only if nothing was thrown; the catch below would otherwise let a missing error
        // pass in silence.
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()),
                  QStringLiteral("A data da averbação \"2026-12-19 14:05\" não é uma data válida (DD/MM/AAAA HH:MM:SS)."));
    }
    // Storing touches several tables, so each is compared with its state after SetUp: a date
    // checked too late would leave some of them changed.
    EXPECT_EQ(seguro(1, "situacao_averbacao"), QStringLiteral("P"));
    EXPECT_EQ(seguro(1, "numero_averbacao"), QString());
    EXPECT_EQ(numerosViagem(), QStringLiteral("ANTIGA,-,OUTRO CTE,OUTRA SEGURADORA"));
    EXPECT_EQ(averbacoesMdfe(), QString());
}

// Separates two reasons for not sending. trNaoUtilizaWebService means the carrier's insurance
// exists but its insurer has the service off; trNaoPossuiSeguradora means no insurance qualifies,
// because of the CT-e's type, a row at 'C' or a responsibility other than 4.
TEST_F(Averbacao, NoRequestWithoutAnInsurerOnTheService) {
    struct Case {
        const char* name;
        const char* preparo;
        edoc::TTipoRetorno tipo;
    };
    const std::vector<Case> cases = {
        {"insurer off the service", "update orbex_fis.seguradora set utiliza_web_service = 0 where id_seguradora = 71",
         edoc::trNaoUtilizaWebService},
        {"complement CT-e", "update orbex_fis.cte set tipo_cte = 1 where id_cte = 880001", edoc::trNaoPossuiSeguradora},
        {"endorsement cancelled", "update orbex_fis.cte_seguro set situacao_averbacao = 'C' where id_cte_seguro = 1",
         edoc::trNaoPossuiSeguradora},
        {"no carrier's insurance", "update orbex_fis.cte_seguro set responsavel_seguro = 0 where id_cte_seguro = 1",
         edoc::trNaoPossuiSeguradora},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        base.exec(QStringLiteral("begin; ") + QString::fromLatin1(c.preparo) + QStringLiteral("; commit;"));
        EXPECT_EQ(edoc::enviarAverbacaoCTe(false, kCte).tipoRetorno, c.tipo);
        // Undoes what any of the cases may have changed, so each result comes from its own change
        // alone.
        base.exec(QStringLiteral("update orbex_fis.seguradora set utiliza_web_service = 1 where id_seguradora = 71;"
                                 "update orbex_fis.cte set tipo_cte = 0 where id_cte = 880001;"
                                 "update orbex_fis.cte_seguro set situacao_averbacao = 'P', responsavel_seguro = 4"
                                 " where id_cte_seguro = 1;"));
    }
    // Checked once after the loop: the list covers all the cases together, and one request from
    // any of them fails it.
    EXPECT_TRUE(seguradora.pedidos().empty());
    const edoc::TEnvioAverbacao dados = edoc::lerDadosAverbacao(880002);
    EXPECT_EQ(dados.retorno, 0);
    EXPECT_FALSE(dados.utilizaWebService);
}

// The insurer's replies repeat the password on purpose, in a SOAP fault, an HTTP error page and a
// plain text, and none of the resulting errors may carry it.
TEST_F(Averbacao, FailuresWriteNothingAndNeverShowThePassword) {
    seguradora.respondeFalha(QStringLiteral("Usuário plantaws com senha S3nh@<7> inválido"));
    seguradora.respondeBruto({503, "<html>S3nh@<7></html>", "text/html", {}, std::chrono::milliseconds(0)});
    seguradora.respondeBruto({200, "ok S3nh@<7>", "text/plain", {}, std::chrono::milliseconds(0)});
    // In the order of the replies queued above, one per send. The fault's text is passed on with
    // the password replaced by asterisks, while the HTTP error gives just the status code. Only
    // the start is compared, so a message may go on after it.
    const QStringList esperados = {QStringLiteral("O serviço recusou a operação averbaCTe20: Usuário plantaws com senha **** inválido"),
                                   QStringLiteral("O serviço respondeu com o erro HTTP 503."),
                                   QStringLiteral("A resposta do serviço não é um XML legível")};
    for (const QString& esperado : esperados) {
        SCOPED_TRACE(esperado.toStdString());
        try {
            edoc::enviarAverbacaoCTe(false, kCte);
            ADD_FAILURE() << "no failure";
        } catch (const net::soap::SoapError& e) {
            EXPECT_TRUE(e.text().startsWith(esperado)) << e.what();
            EXPECT_EQ(e.text().indexOf(kSenha), -1);
            // The fault string is a separate field of the error and needs the masking as well as
            // the full text.
            EXPECT_EQ(e.faultString().indexOf(kSenha), -1);
        }
    }
    // Only sending was called here, so this shows that a failed send leaves the rows alone by
    // itself.
    EXPECT_EQ(seguro(1, "situacao_averbacao"), QStringLiteral("P"));
    EXPECT_EQ(numerosViagem(), QStringLiteral("ANTIGA,-,OUTRO CTE,OUTRA SEGURADORA"));
}

// Covers a valid address, one with a scheme that is not accepted, and none at all. Without the
// setting there is no fallback address: sending fails with a message that names the variable to
// set.
TEST_F(Averbacao, TheAddressIsASetting) {
    EXPECT_EQ(edoc::EnderecoServicoAverbacao(),
              QString::fromStdString(seguradora.servidor().url("/ATMWebSvr")) + QStringLiteral("/index.soap"));
    qputenv("ORBEX_AVERBACAO_URL", "ftp://seguradora/");
    EXPECT_THROW(edoc::EnderecoServicoAverbacao(), std::runtime_error);
    qunsetenv("ORBEX_AVERBACAO_URL");
    try {
        edoc::enviarAverbacaoCTe(false, kCte);
        ADD_FAILURE() << "no failure";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("ORBEX_AVERBACAO_URL"), std::string::npos) << e.what();
    }
}

// With true, the port is built from the soap:address in the fetched description; with false, from
// the setting. The description names the path /porta/ and the setting /ATMWebSvr/, so the
// resulting URL shows which source was used.
TEST_F(Averbacao, ThePortIsReadFromTheServicesDescription) {
    const std::string wsdl =
        "<?xml version=\"1.0\"?><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
        "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" name=\"ATMWebSvr\"><service name=\"ATMWebSvr\">"
        "<port name=\"ATMWebSvrPort\" binding=\"ATMWebSvrBinding\"><soap:address location=\"" +
        seguradora.servidor().url("/porta/index.soap") + "\"/></port></service></definitions>";
    seguradora.respondeBruto({200, wsdl, "text/xml", {}, std::chrono::milliseconds(0)});
    EXPECT_EQ(edoc::obterPortaAverbacao(true).Endpoint().url, seguradora.servidor().url("/porta/index.soap"));
    // Taken before the later calls, so the single GET belongs to the port read from the
    // description.
    const auto pedidos = seguradora.pedidos();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "GET");
    EXPECT_EQ(pedidos[0].target, "/ATMWebSvr/index.soap?wsdl/averbaCTeRequest");
    EXPECT_EQ(edoc::obterPortaAverbacao(false).Endpoint().url, seguradora.servidor().url("/ATMWebSvr/index.soap"));
    // An address passed by the caller wins over the setting. Only the endpoint is read, so nothing
    // needs to listen on that port.
    EXPECT_EQ(edoc::obterPortaAverbacao(false, QStringLiteral("http://127.0.0.1:1/x")).Endpoint().url, "http://127.0.0.1:1/x");
}

// Stands outside the fixture because its insurer has to be started with TLS, and so it inserts the
// few rows that sending needs.
TEST(AverbacaoHttps, ThePeerIsVerified) {
    TestDatabase base;
    auto sessao = base.openSession();
    base.exec(QStringLiteral(
        "insert into orbex_fis.seguradora (id_seguradora, utiliza_web_service, codigo_atm, usuario_web_service,"
        "  senha_web_service) values (71, 1, '1', 'u', 's');"
        "insert into orbex_fis.cte (id_cte, numero_documento, situacao, tipo_cte, arquivo_cte) values (1, 1, 'A', 0, '<c/>');"
        "insert into orbex_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora) values (1, 1, 4, 71);"));
    testsupport::FakeHttpServer::Options tls;
    tls.tls = true;
    SeguradoraTeste seguradora(tls);
    // One answer is enough for two sends: the first fails in the TLS handshake, before a request
    // could use it up.
    seguradora.responde(seguradorafake::xmlAverbado(documento(), kProtocolo));
    // Clears a value inherited from the environment, so the first send has no reason to accept the
    // fake insurer's certificate.
    qunsetenv("ORBEX_CA_FILE");
    try {
        edoc::enviarAverbacaoCTe(false, 1);
        ADD_FAILURE() << "an unverified peer was accepted";
    } catch (const net::soap::SoapError& e) {
        EXPECT_EQ(e.kind(), net::soap::SoapError::Kind::Transport);
    }
    // With the authority of the fake server named, the same request goes through, which shows that
    // the first failure was about trust and not about the rows or the server.
    qputenv("ORBEX_CA_FILE", QByteArray::fromStdString(seguradora.servidor().caFile()));
    EXPECT_EQ(edoc::enviarAverbacaoCTe(false, 1).tipoRetorno, edoc::trAverbado);
    qunsetenv("ORBEX_CA_FILE");
}

}  // namespace

namespace {

// The demo's stand-in services answer as the insurer of the demo plant's insurer 1:
// a CT-e of it is endorsed with a protocol of the run, and the request is written to
// the peers' folder without the password.
TEST(AverbacaoDemo, TheDemoPeersAnswerAsTheInsurer) {
    // The demo template already holds insurer 1 with its credentials, so only a CT-e and its
    // insurance are added.
    TestDatabase base(TestDatabase::Template::Demo);
    auto sessao = base.openSession();
    base.exec(QStringLiteral(
        "insert into orbex_fis.cte (id_cte, numero_documento, situacao, tipo_cte, arquivo_cte) values"
        "  (880001, 4321, 'A', 0, '<cteProc><CTe><infCte><ide><nCT>4321</nCT></ide></infCte></CTe></cteProc>');"
        "insert into orbex_fis.cte_seguro (id_cte_seguro, id_cte, responsavel_seguro, id_seguradora) values (1, 880001, 4, 1);"));
    const QString senha = base.scalar(QStringLiteral("select senha_web_service from orbex_fis.seguradora where id_seguradora = 1"))
                              .toString();
    // Every text contains the empty string, so with no password the last check of this test could
    // not hold.
    ASSERT_FALSE(senha.isEmpty());

    QTemporaryDir pasta;
    const int porta = testsupport::FakeHttpServer::unusedPort();
    QProcess peers;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // The peers get the same user and password that the request will take from the database, so
    // the two sides agree whatever the template holds.
    ambiente.insert(QStringLiteral("ORBEX_AVERBACAO_USUARIO"),
                    base.scalar(QStringLiteral("select usuario_web_service from orbex_fis.seguradora where id_seguradora = 1")).toString());
    ambiente.insert(QStringLiteral("ORBEX_AVERBACAO_SENHA"), senha);
    peers.setProcessEnvironment(ambiente);
    peers.start(QStringLiteral(ORBEX_DEMO_PEERS), {QStringLiteral("--porta"), QString::number(porta), QStringLiteral("--pasta"), pasta.path()});
    ASSERT_TRUE(peers.waitForStarted(5000));
    // The first output is taken as the sign that the peers are up; sending before it could meet a
    // closed port.
    ASSERT_TRUE(peers.waitForReadyRead(10000)) << "the peers did not start";
    qputenv("ORBEX_AVERBACAO_URL", QByteArrayLiteral("http://127.0.0.1:") + QByteArray::number(porta) + "/averbacao");

    const TXMLAverbacao r = edoc::enviarAverbacaoCTe(false, 880001);
    qunsetenv("ORBEX_AVERBACAO_URL");
    peers.terminate();
    peers.waitForFinished(5000);

    EXPECT_EQ(r.tipoRetorno, edoc::trAverbado);
    EXPECT_EQ(r.NumDoc, QStringLiteral("4321"));
    EXPECT_TRUE(r.ProtocoloAverbacao.startsWith(QStringLiteral("DEMO"))) << r.ProtocoloAverbacao.toStdString();
    EXPECT_EQ(r.DataAverbacao, QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    const QStringList arquivos = QDir(pasta.filePath(QStringLiteral("averbacao"))).entryList(QDir::Files);
    // Exactly one request was sent, so one file is expected; the assertion also guards the access
    // to the first entry below.
    ASSERT_EQ(arquivos.size(), 1);
    QFile arquivo(QDir(pasta.filePath(QStringLiteral("averbacao"))).filePath(arquivos[0]));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString gravado = QString::fromUtf8(arquivo.readAll());
    EXPECT_TRUE(gravado.contains(QLatin1String("SOAPAction: \"urn:ATMWebSvr#averbaCTe20\""))) << gravado.toStdString();
    // The mask has a fixed length, so the file does not reveal the length of the password either.
    EXPECT_TRUE(gravado.contains(QLatin1String("<senha>********</senha>")));
    EXPECT_FALSE(gravado.contains(senha));
}

}  // namespace
