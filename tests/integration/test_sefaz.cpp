// The taxpayer-registration lookup against a fake e-doc manager on 127.0.0.1, on a
// fresh clone of the stand-in database per test.
//
//   request      the GET as the manager receives it, byte for byte; hostile CNPJ and
//                state percent-encoded; the company is always the session's
//   statuses     one registration active / not active, another status, the manager's
//                error reply, an HTTP error, a time-out, a stalled and a slow but
//                steady manager, a refused connection, no parameters, a cache table
//                that fails: each its result and reason
//   several      several registrations: the client's, else the first active one; a
//                block without address; a punctuated postal code
//   cache        a second question within a day sends nothing; another state, a stale
//                row, an error reply, another status or a long reply ask again; a
//                failing cache write keeps the good reply; the prune on write;
//                DATA set by the server
//   texts        the HTML decoding, the city fallback, tag reading
//   TLS          an https host is verified against the installation's CA file
//   demo         the demo's stand-in manager, fed from the demo plant as run-demo.sh
//                feeds it, answers its company farmers

#include "src/integration/U_SEFAZ.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryFile>
#include <QTextStream>
#include <QVariant>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "src/integration/U_CEP.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/QtPrint.h"
#include "tests/support/RawHttpCapture.h"
#include "tests/support/TestDatabase.h"

using namespace std::chrono_literals;
using testsupport::FakeHttpServer;
using testsupport::RawHttpCapture;
using testsupport::ScriptedReply;
using testsupport::TestDatabase;

namespace {

const QString kUsuario = QStringLiteral("edoc.faturamento");
const QString kSenha = QStringLiteral("S3nh@#Edoc:1");
// base64("edoc.faturamento:S3nh@#Edoc:1"), worked out outside this code.
const std::string kBasic = "ZWRvYy5mYXR1cmFtZW50bzpTM25oQCNFZG9jOjE=";
// Company 1 of the reference rows.
const std::string kCgcEmpresa = "11222333000181";
const QString kCnpj = QStringLiteral("08412765000140");
const char* const kAccept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";

struct Ender {
    std::string xLgr = "RODOVIA BR-163", nro = "KM 412", xCpl, xBairro = "ZONA RURAL", cMun = "5003306",
                xMun = "COXIM", CEP = "79400000";
};

// One registration block as the state service writes it; an empty tag value
// leaves the tag out.
std::string infCad(const std::string& ie, const std::string& cSit, const std::string& xNome,
                   const Ender* ender = nullptr, const std::string& uf = "MS")
{
    std::string bloco = "<infCad><IE>" + ie + "</IE><CNPJ>08412765000140</CNPJ><UF>" + uf + "</UF><cSit>" + cSit +
                        "</cSit><indCredNFe>1</indCredNFe><xNome>" + xNome +
                        "</xNome><xFant>BOA VISTA</xFant><xRegApur>NORMAL - REGIME PERI&#211;DICO</xRegApur>"
                        "<CNAE>151201</CNAE>";
    if (ender) {
        bloco += "<ender>";
        const auto tag = [&](const char* nome, const std::string& valor) {
            if (!valor.empty())
                bloco += std::string("<") + nome + ">" + valor + "</" + nome + ">";
        };
        tag("xLgr", ender->xLgr);
        tag("nro", ender->nro);
        tag("xCpl", ender->xCpl);
        tag("xBairro", ender->xBairro);
        tag("cMun", ender->cMun);
        tag("xMun", ender->xMun);
        tag("CEP", ender->CEP);
        bloco += "</ender>";
    }
    return bloco + "</infCad>";
}

std::string retorno(const std::string& cStat, const std::string& xMotivo, const std::string& blocos = {})
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\" "
           "xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infCons><verAplic>MS_NFE_4</verAplic><cStat>" +
           cStat + "</cStat><xMotivo>" + xMotivo +
           "</xMotivo><UF>MS</UF><CNPJ>08412765000140</CNPJ><dhCons>2024-05-02T10:00:00-04:00</dhCons>"
           "<cUF>50</cUF>" +
           blocos + "</infCons></retConsCad>";
}

const char* const kUmaOcorrencia = "Consulta cadastro com uma ocorr\xC3\xAAncia";

std::string ativo()
{
    Ender ender;
    ender.xCpl = "SALA 2";
    ender.CEP = "79.400-000";
    return retorno("111", kUmaOcorrencia,
                   infCad("283456789", "1", "AGROPECUARIA BOA VISTA &amp; FILHOS LTDA", &ender));
}

ScriptedReply xml(const std::string& body, int status = 200)
{
    ScriptedReply reply;
    reply.status = status;
    reply.body = body;
    reply.contentType = "application/xml";
    return reply;
}

class SefazTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dataBase = banco.openSession();
        empresaAtual(1);
        parametros(1, QString::fromStdString(manager.host()), manager.port());
        form = ui::Create<TF_SEFAZ>(nullptr);
        form->CaFile.clear();
    }

    void TearDown() override { form->Free(); }

    void empresaAtual(int codigo)
    {
        db::StoredProc set(*dataBase, QStringLiteral("orbex.pkg_orbex__set_empresa"));
        set.AddParam(QStringLiteral("p_codigo_empresa")).SetAsFloat(codigo);
        set.ExecProc();
    }

    void parametros(int empresa, const QString& host, int porta, const QString& grupo = QStringLiteral("1"))
    {
        banco.exec(QStringLiteral("delete from orbex_nfe.parametros where codigo_empresa = %1").arg(empresa));
        banco.insert(QStringLiteral("orbex_nfe.parametros"), {{"codigo_empresa", empresa},
                                                              {"edoc_host", host},
                                                              {"edoc_porta", porta},
                                                              {"edoc_grupo", grupo},
                                                              {"edoc_usuario", kUsuario},
                                                              {"edoc_senha", kSenha}});
    }

    int consulta(const QString& cnpj = kCnpj, const QString& uf = QStringLiteral("MS"))
    {
        return form->ConsultaCNPJ(1, cnpj, uf);
    }

    qlonglong linhasCache(const QString& condicao = QStringLiteral("true")) const
    {
        return banco.scalar(QStringLiteral("select count(*) from orbex.cache_cadastro where ") + condicao)
            .toLongLong();
    }

    std::string target(const std::string& cnpj = "08412765000140", const std::string& uf = "MS") const
    {
        return "/ManagerAPIWeb/nfe/conscad?grupo=1&cnpj=" + kCgcEmpresa + "&CNPJConsCad=" + cnpj + "&UF=" + uf;
    }

    TestDatabase banco;
    std::unique_ptr<db::Database> dataBase;
    FakeHttpServer manager;
    TF_SEFAZ* form = nullptr;
};

// ---------------------------------------------------------------------------------------
// The request

TEST_F(SefazTest, SendsTheRegistrationQueryByteForByte)
{
    RawHttpCapture capture(xml(ativo()));
    parametros(1, QStringLiteral(" 127.0.0.1 "), capture.port());

    EXPECT_EQ(consulta(), 0);

    const auto requests = capture.requests();
    ASSERT_EQ(requests.size(), 1u);
    const std::string golden = "GET " + target() + " HTTP/1.1\r\n"
                               "Host: 127.0.0.1:" + std::to_string(capture.port()) + "\r\n"
                               "Authorization: Basic " + kBasic + "\r\n"
                               "Accept: " + kAccept + "\r\n"
                               "encode: true\r\n"
                               "cnpj: " + kCgcEmpresa + "\r\n"
                               "grupo: 1\r\n"
                               "\r\n";
    EXPECT_EQ(requests.front(), golden);
}

TEST_F(SefazTest, PercentEncodesHostileDocumentAndStateAndCachesThemAsGiven)
{
    manager.setDefaultReply(xml(ativo()));
    const QString cnpj = QStringLiteral("08.412.765/0001-40&UF=SP#x");
    const QString uf = QStringLiteral("M S'; --");

    EXPECT_EQ(consulta(cnpj, uf), 0);

    const auto requests = manager.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().target, target("08.412.765%2F0001-40%26UF%3DSP%23x", "M%20S%27%3B%20--"));
    EXPECT_EQ(linhasCache(QStringLiteral("cnpj = '08.412.765/0001-40&UF=SP#x' and uf = 'M S''; --'")), 1);
}

TEST_F(SefazTest, AlwaysAsksForTheSessionsCompanyAndNeverShowsTheForm)
{
    manager.setDefaultReply(xml(ativo()));
    banco.exec(QStringLiteral("insert into orbex_fis.empresa (codigo_empresa, razao_social, cgc) "
                              "values (2, 'Filial', '11222333000262')"));
    parametros(2, QStringLiteral("127.0.0.1"), FakeHttpServer::unusedPort(), QStringLiteral("9"));

    EXPECT_EQ(form->ConsultaCNPJ(2, kCnpj, QStringLiteral("MS")), 0);

    const auto requests = manager.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests.front().target, target());
    EXPECT_EQ(requests.front().header("cnpj"), kCgcEmpresa);
    EXPECT_EQ(requests.front().header("grupo"), "1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->TipoDocumento, tdCNPJ);
    EXPECT_EQ(form->Documento, kCnpj);
    EXPECT_EQ(form->NomeDocumento(), QStringLiteral("CNPJ"));
}

// ---------------------------------------------------------------------------------------
// Statuses and failures

TEST_F(SefazTest, OneActiveRegistrationFillsTheRecordAndTheForm)
{
    manager.setDefaultReply(xml(ativo()));

    EXPECT_EQ(consulta(), 0);

    const TXMLCadastro& c = form->XMLCadastro;
    EXPECT_EQ(c.XML, QString::fromStdString(ativo()));
    EXPECT_EQ(c.SituacaoRetorno, QStringLiteral("111"));
    EXPECT_EQ(c.MotivoRetorno, QStringLiteral("Consulta cadastro com uma ocorrência"));
    EXPECT_EQ(c.SituacaoCadastro, QStringLiteral("1"));
    EXPECT_EQ(c.Nome, QStringLiteral("AGROPECUARIA BOA VISTA & FILHOS LTDA"));
    EXPECT_EQ(c.Fantasia, QStringLiteral("BOA VISTA"));
    EXPECT_EQ(c.CNPJ, kCnpj);
    EXPECT_EQ(c.IE, QStringLiteral("283456789"));
    EXPECT_EQ(c.Endereco, QStringLiteral("RODOVIA BR-163, SALA 2"));
    EXPECT_EQ(c.Numero, QStringLiteral("KM 412"));
    EXPECT_EQ(c.Bairro, QStringLiteral("ZONA RURAL"));
    EXPECT_EQ(c.Cidade, QStringLiteral("COXIM"));
    EXPECT_EQ(c.CEP, QStringLiteral("79400-000"));
    EXPECT_EQ(c.UF, QStringLiteral("MS"));
    EXPECT_EQ(c.RegimeApuracao, QStringLiteral("NORMAL - REGIME PERI&#211;DICO"));
    EXPECT_EQ(c.CNAE, QStringLiteral("151201"));

    EXPECT_EQ(form->L_nome->Caption(), QStringLiteral("AGROPECUARIA BOA VISTA & FILHOS LTDA"));
    EXPECT_EQ(form->R_endereco1->Caption(), QStringLiteral("RODOVIA BR-163, SALA 2 KM 412 ZONA RURAL COXIM-MS"));
    EXPECT_EQ(form->L_cep->Caption(), QStringLiteral("79400-000"));
    EXPECT_EQ(form->L_progresso->Caption(), QStringLiteral("Retorno: 111 - Consulta cadastro com uma ocorrência"));
    EXPECT_EQ(form->Resultado, -1);
}

struct StatusCase {
    const char* name;
    ScriptedReply reply;
    int expected;
    const char* situacaoRetorno;
    const char* motivoContains;  // the reason the caller's record keeps
    qlonglong cached;
};

TEST_F(SefazTest, EachStatusAndFailureGivesItsResult)
{
    ScriptedReply lento = xml(ativo());
    lento.delay = 3s;
    const StatusCase cases[] = {
        {"inactive", xml(retorno("111", kUmaOcorrencia, infCad("283456789", "0", "BOA VISTA"))), 1, "111",
         "Consulta cadastro com uma ocorr", 1},
        {"other status, not cached",
         xml(retorno("259", "Rejei\xC3\xA7\xC3\xA3o: CNPJ da consulta n\xC3\xA3o cadastrado como contribuinte na UF")),
         -1, "259", "CNPJ da consulta não cadastrado", 0},
        {"manager error", xml("EspdManNFeException|Rejei\xC3\xA7\xC3\xA3o: CNPJ inv\xC3\xA1lido;"), -1, "",
         "Rejeição: CNPJ inválido", 0},
        {"manager error in capitals", xml("EXCEPTION|Servidor ocupado;"), -1, "", "Servidor ocupado", 0},
        {"manager error carrying a status", xml("<cStat>108</cStat>EXCEPTION|Servi\xC3\xA7o paralisado;"), -1, "",
         "Serviço paralisado", 0},
        {"http error", xml(ativo(), 500), -1, "", "500", 0},
        {"undecodable name", xml(retorno("111", kUmaOcorrencia, infCad("283456789", "1", "A &nbsp; B"))), -1, "",
         "Sequência HTML inválida", 1},
        {"time-out", lento, -1, "", "Tempo de espera esgotado", 0},
    };
    form->TotalTimeout = 400ms;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        banco.exec(QStringLiteral("delete from orbex.cache_cadastro"));
        manager.enqueueReply(c.reply);

        EXPECT_EQ(consulta(), c.expected);

        EXPECT_EQ(form->XMLCadastro.SituacaoRetorno, QString::fromUtf8(c.situacaoRetorno));
        EXPECT_TRUE(form->XMLCadastro.MotivoRetorno.contains(QString::fromUtf8(c.motivoContains)))
            << form->XMLCadastro.MotivoRetorno.toStdString();
        EXPECT_EQ(linhasCache(), c.cached);
        EXPECT_FALSE(form->XMLCadastro.MotivoRetorno.contains(kSenha));
        EXPECT_FALSE(form->L_progresso->Caption().contains(kSenha));
    }
    EXPECT_EQ(manager.requests().size(), std::size(cases));
}

TEST_F(SefazTest, ErrorReplyKeepsOnlyTheBareMessage)
{
    manager.setDefaultReply(xml("EspdManNFeException|Rejei\xC3\xA7\xC3\xA3o: IE n\xC3\xA3o informada;"));

    EXPECT_EQ(consulta(), -1);

    EXPECT_EQ(form->XMLCadastro.MotivoRetorno, QStringLiteral("Rejeição: IE não informada"));
    EXPECT_EQ(form->XMLCadastro.SituacaoCadastro, QString());
    EXPECT_EQ(form->L_progresso->Caption(), QStringLiteral("Retorno:  - Rejeição: IE não informada"));
}

TEST_F(SefazTest, RefusedConnectionGivesMinusOne)
{
    parametros(1, QStringLiteral("127.0.0.1"), FakeHttpServer::unusedPort());

    EXPECT_EQ(consulta(), -1);

    EXPECT_TRUE(form->XMLCadastro.MotivoRetorno.startsWith(QStringLiteral("Não foi possível conectar ao servidor")))
        << form->XMLCadastro.MotivoRetorno.toStdString();
    EXPECT_FALSE(form->XMLCadastro.MotivoRetorno.contains(kSenha));
    EXPECT_EQ(linhasCache(), 0);
}

TEST_F(SefazTest, CompanyWithoutParametersSendsNothing)
{
    banco.exec(QStringLiteral("delete from orbex_nfe.parametros"));

    EXPECT_EQ(consulta(), -1);

    EXPECT_EQ(form->XMLCadastro.SituacaoRetorno, QString());
    EXPECT_EQ(form->XMLCadastro.MotivoRetorno, QStringLiteral("Parametros NFE não configurado para a empresa"));
    EXPECT_TRUE(manager.requests().empty());
}

TEST_F(SefazTest, FailingCacheTableGivesMinusOneWithoutAsking)
{
    manager.setDefaultReply(xml(ativo()));
    banco.exec(QStringLiteral("alter table orbex.cache_cadastro rename to cache_cadastro_fora"));

    EXPECT_EQ(consulta(), -1);

    EXPECT_EQ(form->L_progresso->Caption(), QStringLiteral("Conexão com eDoc falhou"));
    EXPECT_EQ(form->XMLCadastro.SituacaoRetorno, QString());
    EXPECT_TRUE(manager.requests().empty());
}

TEST_F(SefazTest, EachCallStartsFromAnEmptyRecord)
{
    manager.enqueueReply(xml(ativo()));
    ASSERT_EQ(consulta(), 0);
    banco.exec(QStringLiteral("delete from orbex_nfe.parametros"));

    EXPECT_EQ(consulta(), -1);

    EXPECT_EQ(form->XMLCadastro.Nome, QString());
    EXPECT_EQ(form->XMLCadastro.XML, QString());
    EXPECT_EQ(form->Resultado, -1);
}

// ---------------------------------------------------------------------------------------
// Several registrations

TEST_F(SefazTest, SeveralRegistrationsChooseTheClientsElseTheFirstActive)
{
    Ender primeiro;
    primeiro.xLgr = "ESTRADA DO TABOCO";
    primeiro.nro = "S/N";
    primeiro.xMun = "AQUIDAUANA";
    primeiro.CEP = "79200000";
    Ender segundo;
    segundo.xLgr = "RUA A &amp; B";
    segundo.xCpl = "FUNDOS";
    segundo.CEP = "79400000";
    Ender pontuado;
    pontuado.CEP = "79.400-000";
    const char* const motivo = "Consulta cadastro com mais de uma ocorr\xC3\xAAncia";
    const std::string varios = retorno("112", motivo,
                                       infCad("283111111", "0", "RIO NEGRO BAIXADA", &primeiro) +
                                           infCad("283222222", "1", "RIO NEGRO SEDE", &segundo));
    // The registry may leave a registration's address out: the chosen block must
    // not show the address of the block read before it.
    const std::string semEndereco = retorno(
        "112", motivo, infCad("283111111", "0", "RIO NEGRO BAIXADA", &primeiro) + infCad("283222222", "1", "SEM ENDERECO"));
    const std::string comPontuacao = retorno("112", motivo, infCad("283222222", "1", "RIO NEGRO SEDE", &pontuado));

    struct Case {
        const char* name;
        const std::string& reply;
        const char* ieCliente;  // nullptr: the CNPJ is no client
        int expected;
        const char* nome;
        const char* ie;
        const char* endereco;
        const char* cep;
    } cases[] = {
        {"no client: first active", varios, nullptr, 0, "RIO NEGRO SEDE", "283222222",
         "RUA A & B, FUNDOS KM 412 ZONA RURAL COXIM-MS", "79400-000"},
        {"client's registration, inactive", varios, "283.111.111", 1, "RIO NEGRO BAIXADA", "283111111",
         "ESTRADA DO TABOCO S/N ZONA RURAL AQUIDAUANA-MS", "79200-000"},
        {"chosen block without address after one with it", semEndereco, nullptr, 0, "SEM ENDERECO", "283222222",
         "   -MS", ""},
        {"punctuated postal code", comPontuacao, nullptr, 0, "RIO NEGRO SEDE", "283222222",
         "RODOVIA BR-163 KM 412 ZONA RURAL COXIM-MS", "79400-000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        banco.exec(QStringLiteral("delete from orbex_fin.cliente"));
        banco.exec(QStringLiteral("delete from orbex.cache_cadastro"));
        manager.setDefaultReply(xml(c.reply));
        if (c.ieCliente)
            banco.insert(QStringLiteral("orbex_fin.cliente"), {{"codigo_cliente", 1},
                                                               {"cgc", QStringLiteral("08.412.765/0001-40")},
                                                               {"inscricao_estadual", QString::fromUtf8(c.ieCliente)}});

        EXPECT_EQ(consulta(), c.expected);

        EXPECT_EQ(form->XMLCadastro.Nome, QString::fromUtf8(c.nome));
        EXPECT_EQ(form->XMLCadastro.IE, QString::fromUtf8(c.ie));
        EXPECT_EQ(form->XMLCadastro.CEP, QString::fromUtf8(c.cep));
        EXPECT_EQ(form->XMLCadastro.SituacaoRetorno, QStringLiteral("112"));
        EXPECT_EQ(form->L_nome->Caption(), QString::fromUtf8(c.nome));
        EXPECT_EQ(form->R_endereco1->Caption(), QString::fromUtf8(c.endereco));
        EXPECT_EQ(form->L_cep->Caption(), QString::fromUtf8(c.cep));
    }
}

TEST_F(SefazTest, SeveralRegistrationsAllInactiveGiveTheLastOne)
{
    manager.setDefaultReply(xml(retorno("112", "Consulta cadastro com mais de uma ocorr\xC3\xAAncia",
                                        infCad("283111111", "0", "PRIMEIRA") + infCad("283222222", "2", "SEGUNDA"))));

    EXPECT_EQ(consulta(), 1);

    EXPECT_EQ(form->XMLCadastro.Nome, QStringLiteral("SEGUNDA"));
    EXPECT_EQ(form->XMLCadastro.SituacaoCadastro, QStringLiteral("2"));
}

// A reply announcing several registrations and carrying none tells nothing of the
// registration: it must not let the caller's save go on.
TEST_F(SefazTest, SeveralRegistrationsWithoutAnyBlockGiveNoStatus)
{
    manager.setDefaultReply(xml(retorno("112", "Consulta cadastro com mais de uma ocorr\xC3\xAAncia")));

    EXPECT_EQ(consulta(), -1);
}

// ---------------------------------------------------------------------------------------
// The one-day cache

TEST_F(SefazTest, SecondQuestionWithinADaySendsNothing)
{
    manager.setDefaultReply(xml(ativo()));

    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(consulta(), 0);

    EXPECT_EQ(manager.requests().size(), 1u);
    EXPECT_EQ(form->XMLCadastro.Nome, QStringLiteral("AGROPECUARIA BOA VISTA & FILHOS LTDA"));
    EXPECT_EQ(linhasCache(), 1);
    // The server stamps the row: nothing of the workstation's clock goes in.
    EXPECT_EQ(linhasCache(QStringLiteral("data between sysdate() - interval '1 minute' and sysdate()")), 1);

    EXPECT_EQ(consulta(kCnpj, QStringLiteral("MT")), 0);
    EXPECT_EQ(manager.requests().size(), 2u);
    EXPECT_EQ(manager.requests().back().target, target("08412765000140", "MT"));
}

TEST_F(SefazTest, StaleOrUnreadableRowsAskAgainAndAreReplaced)
{
    manager.setDefaultReply(xml(ativo()));
    struct Case {
        const char* name;
        const char* data;
        const char* xml;
    } cases[] = {
        {"older than a day", "sysdate() - interval '1 day 1 minute'", "<cStat>111</cStat><cSit>1</cSit>"},
        {"without status", "sysdate()", "<retConsCad>sem status</retConsCad>"},
    };
    size_t pedidos = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        banco.exec(QStringLiteral("delete from orbex.cache_cadastro"));
        banco.exec(QStringLiteral("insert into orbex.cache_cadastro (cnpj, uf, xml, data) "
                                  "values ('%1', 'MS', '%2', %3)")
                       .arg(kCnpj, QString::fromUtf8(c.xml), QString::fromUtf8(c.data)));

        EXPECT_EQ(consulta(), 0);

        EXPECT_EQ(manager.requests().size(), ++pedidos);
        EXPECT_EQ(linhasCache(), 1);
        EXPECT_EQ(banco.scalar(QStringLiteral("select xml from orbex.cache_cadastro")).toString(),
                  QString::fromStdString(ativo()));
    }
}

TEST_F(SefazTest, WritingPrunesRowsFromBeforeTheDayTwoDaysBack)
{
    manager.setDefaultReply(xml(ativo()));
    banco.exec(QStringLiteral(
        "insert into orbex.cache_cadastro (cnpj, uf, xml, data) values "
        "('11111111000111', 'MS', '<cStat>111</cStat>', trunc(sysdate()) - interval '2 days 1 second'),"
        "('22222222000122', 'MS', '<cStat>111</cStat>', trunc(sysdate()) - interval '2 days'),"
        "('33333333000133', 'MS', '<cStat>111</cStat>', trunc(sysdate()) - interval '2 days' + interval '1 second')"));

    EXPECT_EQ(consulta(), 0);

    EXPECT_EQ(linhasCache(QStringLiteral("cnpj in ('11111111000111', '22222222000122')")), 0);
    EXPECT_EQ(linhasCache(QStringLiteral("cnpj = '33333333000133'")), 1);
    EXPECT_EQ(linhasCache(QStringLiteral("cnpj = '08412765000140'")), 1);
}

TEST_F(SefazTest, ErrorsAndLongRepliesAreNotCached)
{
    const std::string longo =
        retorno("111", kUmaOcorrencia, infCad("283456789", "1", std::string(4000, 'X')));
    manager.enqueueReply(xml("EspdManNFeException|Servi\xC3\xA7o indispon\xC3\xADvel;"));
    manager.enqueueReply(xml(longo));
    manager.enqueueReply(xml(longo));

    EXPECT_EQ(consulta(), -1);
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(form->XMLCadastro.Nome, QString(4000, u'X'));
    EXPECT_EQ(consulta(), 0);

    EXPECT_EQ(manager.requests().size(), 3u);
    EXPECT_EQ(linhasCache(), 0);
}

// A passing outage of the state service must not block a farmer's settlements for
// a day: only answers about the registration are kept.
TEST_F(SefazTest, StatusOtherThanFoundIsAskedAgainNextTime)
{
    manager.enqueueReply(xml(retorno("999", "Rejei\xC3\xA7\xC3\xA3o: Erro n\xC3\xA3o catalogado")));
    manager.enqueueReply(xml(ativo()));

    EXPECT_EQ(consulta(), -1);
    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(consulta(), 0);

    EXPECT_EQ(manager.requests().size(), 2u);
    EXPECT_EQ(linhasCache(), 1);
}

// The cache is only a saving: a good reply stays good when it cannot be written,
// and the caller's transaction stays usable.
TEST_F(SefazTest, GoodReplyStaysGoodWhenTheCacheWriteFails)
{
    banco.exec(QStringLiteral(
        "create function orbex.cache_recusa() returns trigger language plpgsql as "
        "$$ begin raise exception 'cache cheio'; end $$"));
    banco.exec(QStringLiteral("create trigger cache_recusa before insert on orbex.cache_cadastro "
                              "for each row execute function orbex.cache_recusa()"));
    manager.setDefaultReply(xml(ativo()));

    EXPECT_EQ(consulta(), 0);
    EXPECT_EQ(form->XMLCadastro.SituacaoRetorno, QStringLiteral("111"));
    EXPECT_EQ(form->XMLCadastro.Nome, QStringLiteral("AGROPECUARIA BOA VISTA & FILHOS LTDA"));

    dataBase->StartTransaction();
    EXPECT_EQ(consulta(), 0);
    EXPECT_TRUE(dataBase->InTransaction());
    dataBase->Commit();

    EXPECT_EQ(manager.requests().size(), 2u);
    EXPECT_EQ(linhasCache(), 0);
}

// The manager's read limit is on silence: a server that stops sending ends the
// call within the stall time-out, a slow but steady reply is read to its end.
TEST_F(SefazTest, StalledManagerGivesUpWithinTheStallTimeOutWhileASteadyOneIsRead)
{
    form->StallTimeout = 1s;
    form->TotalTimeout = 30s;
    const std::string corpo = ativo();

    {
        RawHttpCapture parado(xml(corpo), {corpo.size() / 4, 0ms, 1});
        parametros(1, QStringLiteral("127.0.0.1"), parado.port());
        const auto inicio = std::chrono::steady_clock::now();

        EXPECT_EQ(consulta(), -1);

        EXPECT_LT(std::chrono::steady_clock::now() - inicio, 5s);
        EXPECT_TRUE(form->XMLCadastro.MotivoRetorno.contains(QStringLiteral("Tempo de espera esgotado")))
            << form->XMLCadastro.MotivoRetorno.toStdString();
    }
    {
        // Some three seconds in all, never a second without a byte.
        RawHttpCapture constante(xml(corpo), {corpo.size() / 12 + 1, 250ms, 0});
        parametros(1, QStringLiteral("127.0.0.1"), constante.port());
        const auto inicio = std::chrono::steady_clock::now();

        EXPECT_EQ(consulta(), 0);

        EXPECT_GT(std::chrono::steady_clock::now() - inicio, 2s);
        EXPECT_EQ(form->XMLCadastro.Nome, QStringLiteral("AGROPECUARIA BOA VISTA & FILHOS LTDA"));
    }
}

TEST_F(SefazTest, CacheWriteInsideTheCallersTransactionLeavesItUsable)
{
    manager.setDefaultReply(xml(ativo()));
    dataBase->StartTransaction();

    EXPECT_EQ(consulta(), 0);

    EXPECT_TRUE(dataBase->InTransaction());
    dataBase->Commit();
    EXPECT_EQ(linhasCache(), 1);
}

// ---------------------------------------------------------------------------------------
// Texts of the reply

TEST_F(SefazTest, CityComesFromTheCityTableWhenTheRegistryGivesOnlyItsCode)
{
    banco.exec(QStringLiteral("insert into orbex_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) "
                              "values (5003306, 'Coxim', 'MS', 5003306), (9999999, 'Outra UF', 'MT', 5003306)"));
    struct Case {
        const char* name;
        const char* xMun;
        const char* cMun;
        const char* expected;
    } cases[] = {
        {"name given", "COXIM", "5003306", "COXIM"},
        {"no name", "", "5003306", "Coxim"},
        {"dash", "-", "5003306", "Coxim"},
        {"unknown code", "", "1234567", ""},
        {"neither", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        banco.exec(QStringLiteral("delete from orbex.cache_cadastro"));
        Ender ender;
        ender.xMun = c.xMun;
        ender.cMun = c.cMun;
        manager.enqueueReply(xml(retorno("111", kUmaOcorrencia, infCad("283456789", "1", "BOA VISTA", &ender))));

        EXPECT_EQ(consulta(), 0);
        EXPECT_EQ(form->XMLCadastro.Cidade, QString::fromUtf8(c.expected));
    }
}

// ---------------------------------------------------------------------------------------
// The interactive consultation, driven through the modal seam, with the postal-code
// service faked beside the manager.

namespace {

std::string cepResposta(int status, bool comItem)
{
    const std::string env =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><SOAP-ENV:Envelope "
        "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\"><SOAP-ENV:Body>";
    if (status != 200)
        return env + "<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>fora do ar</faultstring>"
                     "</SOAP-ENV:Fault></SOAP-ENV:Body></SOAP-ENV:Envelope>";
    const std::string item =
        comItem ? "<item><cod_munic>5003306</cod_munic><cep>79400000</cep><endereco>AVENIDA VIRGINIA FERREIRA</endereco>"
                  "<uf>MS</uf><nome_munic>COXIM</nome_munic><bairro>CENTRO</bairro></item>"
                : "";
    return env + "<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_TZV-ITZVCep\"><return xsi:type=\"SOAP-ENC:Array\" "
                 "SOAP-ENC:arrayType=\"ns2:CepStruct[" + std::string(comItem ? "1" : "0") +
           "]\" xmlns:ns2=\"urn:ActionWebService\">" + item +
           "</return></NS1:ConsultaCepResponse></SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

struct CepConfigurado {
    explicit CepConfigurado(const FakeHttpServer& servico)
    {
        qputenv("ORBEX_CEP_URL", QByteArray::fromStdString(servico.baseUrl()));
        qputenv("ORBEX_CEP_PREFIXO", "12");
        qputenv("ORBEX_CEP_SUFIXO", "3456789");
        qputenv("ORBEX_CEP_CODIGO_SERVICO", "7");
    }
    ~CepConfigurado()
    {
        for (const char* v : {"ORBEX_CEP_URL", "ORBEX_CEP_PREFIXO", "ORBEX_CEP_SUFIXO", "ORBEX_CEP_CODIGO_SERVICO"})
            qunsetenv(v);
    }
};

}  // namespace

TEST_F(SefazTest, InteractiveConsultationEndsWithTheResultOfItsLastAttempt)
{
    FakeHttpServer cep;
    CepConfigurado configurado(cep);
    const std::string caminho = "/WS/ConsultaCepWS.dll/soap/ITZVCep";
    struct Case {
        const char* name;
        std::string manager;
        int cepStatus;  // 0: the postal-code service is not asked
        bool cepItem;
        int resposta;   // answer to "Deseja efetuar nova consulta?"; mrNone: not asked
        bool segundo;   // "C&onfirmar" with the service's address
        int expected;
        const char* endereco;
        const char* numero;
    } cases[] = {
        {"found, registry's address", ativo(), 200, true, ui::mrNone, false, 0, "RODOVIA BR-163, SALA 2", "KM 412"},
        {"found, service's address", ativo(), 200, true, ui::mrNone, true, 0, "AVENIDA VIRGINIA FERREIRA", ""},
        {"inactive but found", retorno("111", kUmaOcorrencia, infCad("283456789", "0", "BOA VISTA", nullptr)), 0,
         false, ui::mrNone, false, 1, "", ""},
        {"postal code not found", ativo(), 200, false, ui::mrNone, false, 3, "RODOVIA BR-163, SALA 2", "KM 412"},
        {"service failed, no retry", ativo(), 500, false, ui::mrNo, false, 9, "", ""},
        {"service failed, retry then closed", ativo(), 500, false, ui::mrYes, false, 9, "", ""},
        {"no status, no retry", retorno("259", "Rejei\xC3\xA7\xC3\xA3o"), 0, false, ui::mrNo, false, -1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        banco.exec(QStringLiteral("delete from orbex.cache_cadastro"));
        manager.enqueueReply(xml(c.manager));
        if (c.cepStatus != 0)
            cep.enqueueReply(caminho, {c.cepStatus, cepResposta(c.cepStatus, c.cepItem), "text/xml; charset=utf-8", {},
                                       std::chrono::milliseconds(0)});
        auto* janela = ui::Create<TF_SEFAZ>(nullptr);
        janela->CaFile.clear();
        ui::ScriptedSeam seam;
        if (c.resposta != ui::mrNone)
            seam.AnswerMessage(c.resposta);
        bool confirmavel = false;
        seam.OnShowModal([&](QWidget& w) {
            auto& f = dynamic_cast<TF_SEFAZ&>(w);
            EXPECT_FALSE(f.Panel1->Visible());
            EXPECT_EQ(f.edDocumento->Text(), kCnpj);
            f.cmbUF->SetItemIndex(f.cmbUF->Items().indexOf(QStringLiteral("MS")));
            f.cxButton1->Click();
            confirmavel = f.b_confirmar->Enabled();
            if (f.ModalResult() == ui::mrNone && confirmavel) {
                EXPECT_TRUE(f.Panel1->Visible());
                if (c.segundo)
                    f.R_endereco2->SetChecked(true);
                f.b_confirmar->Click();
            }
            return f.ModalResult() != ui::mrNone ? f.ModalResult() : int(ui::mrCancel);
        });

        EXPECT_EQ(janela->ConsultaNovoCNPJ(1, kCnpj), c.expected);

        EXPECT_EQ(confirmavel, c.resposta == ui::mrNone);
        EXPECT_EQ(seam.PendingAnswers(), 0);
        if (confirmavel) {
            EXPECT_EQ(janela->XMLCadastro.Endereco, QString::fromUtf8(c.endereco));
            EXPECT_EQ(janela->XMLCadastro.Numero, QString::fromUtf8(c.numero));
        }
        janela->Free();
    }
}

TEST(SefazTexts, HtmlDecoding)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"A &amp; B", "A & B"},
        {"&lt;x&gt;", "<x>"},
        {"&quot;q&quot;", "\"q\""},
        {"Jos&#233; &#65;&#66;", "Jos\xC3\xA9 AB"},
        {"&amp;amp;", "&amp;"},
        {"sem entidades", "sem entidades"},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DecodificaHTML(QString::fromUtf8(c.text)), QString::fromUtf8(c.expected));
    }
    for (const char* invalido : {"&nbsp;", "&#x41;", "&#;", "&#65", "a & b", "&AMP;", "fim &", "&#55296;"}) {
        SCOPED_TRACE(invalido);
        EXPECT_THROW(DecodificaHTML(QString::fromUtf8(invalido)), std::runtime_error);
    }
}

TEST(SefazTexts, TagsAreMatchedExactly)
{
    struct Case {
        const char* tag;
        const char* xml;
        const char* expected;
    } cases[] = {
        {"cStat", "<a><cStat>111</cStat><cStat>112</cStat></a>", "111"},
        {"cStat", "<cStat>111", ""},
        {"cStat", "111</cStat>", ""},
        {"cStat", "<cStat a=\"1\">111</cStat>", ""},
        {"cStat", "<ns:cStat>111</ns:cStat>", ""},
        {"cStat", "<cstat>111</cstat>", ""},
        {"cStat", "</cStat><cStat>111</cStat>", ""},
        {"xNome", "<xNome></xNome>", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        EXPECT_EQ(TF_SEFAZ::GetValueTag(QString::fromUtf8(c.tag), QString::fromUtf8(c.xml)),
                  QString::fromUtf8(c.expected));
    }
    EXPECT_TRUE(TF_SEFAZ::FindString(QStringLiteral("<xMun>"), QStringLiteral("..<xMun>..")));
    EXPECT_FALSE(TF_SEFAZ::FindString(QStringLiteral("EXCEPTION"), QStringLiteral("Exception")));
}

// ---------------------------------------------------------------------------------------
// TLS

TEST_F(SefazTest, HttpsManagerIsVerified)
{
    FakeHttpServer::Options opcoes;
    opcoes.tls = true;
    FakeHttpServer seguro(opcoes);
    seguro.setDefaultReply(xml(ativo()));
    parametros(1, QStringLiteral("https://127.0.0.1"), seguro.port());

    EXPECT_EQ(consulta(), -1);
    EXPECT_TRUE(seguro.requests().empty());
    EXPECT_TRUE(form->XMLCadastro.MotivoRetorno.startsWith(QStringLiteral("Falha na conexão segura")))
        << form->XMLCadastro.MotivoRetorno.toStdString();

    form->CaFile = QString::fromStdString(seguro.caFile());
    EXPECT_EQ(consulta(), 0);
    ASSERT_EQ(seguro.requests().size(), 1u);
    EXPECT_EQ(seguro.requests().front().target, target());
    EXPECT_EQ(seguro.requests().front().header("Authorization"), "Basic " + kBasic);
}

// ---------------------------------------------------------------------------------------
// The demo's stand-in manager

TEST(SefazDemo, StandInManagerAnswersTheDemoCompanyFarmers)
{
    TestDatabase banco(TestDatabase::Template::Demo);
    auto dataBase = banco.openSession();
    db::StoredProc set(*dataBase, QStringLiteral("orbex.pkg_orbex__set_empresa"));
    set.AddParam(QStringLiteral("p_codigo_empresa")).SetAsFloat(1);
    set.ExecProc();

    QFile consulta(QStringLiteral(ORBEX_SOURCE_DIR "/host/edoc_manager_cadastros.sql"));
    ASSERT_TRUE(consulta.open(QIODevice::ReadOnly | QIODevice::Text));
    db::Query cadastros(*dataBase);
    cadastros.SQL = {QString::fromUtf8(consulta.readAll()).remove(u';')};
    cadastros.Open();
    QTemporaryFile registro;
    ASSERT_TRUE(registro.open());
    {
        QTextStream out(&registro);
        for (; !cadastros.Eof(); cadastros.Next()) {
            QStringList campos;
            for (int i = 0; i < cadastros.FieldCount(); ++i)
                campos << cadastros.Fields(i).AsString();
            out << campos.join(u'\t') << u'\n';
        }
    }
    registro.flush();

    const auto parametro = [&](const char* coluna) {
        return banco
            .scalar(QStringLiteral("select %1 from orbex_nfe.parametros where codigo_empresa = 1")
                        .arg(QString::fromLatin1(coluna)))
            .toString();
    };
    const QString usuario = parametro("edoc_usuario");
    const QString senha = parametro("edoc_senha");
    ASSERT_FALSE(senha.isEmpty());
    const int porta = FakeHttpServer::unusedPort();
    banco.exec(QStringLiteral("update orbex_nfe.parametros set edoc_porta = %1").arg(porta));

    QProcess manager;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("ORBEX_EDOC_USUARIO"), usuario);
    ambiente.insert(QStringLiteral("ORBEX_EDOC_SENHA"), senha);
    manager.setProcessEnvironment(ambiente);
    manager.start(QStringLiteral(EDOC_MANAGER), {QStringLiteral("--porta"), QString::number(porta),
                                                 QStringLiteral("--cadastros"), registro.fileName()});
    ASSERT_TRUE(manager.waitForReadyRead(10000));

    TF_SEFAZ* form = ui::Create<TF_SEFAZ>(nullptr);
    struct Case {
        const char* cnpj;
        const char* uf;
        int expected;
    } cases[] = {
        {"08412765000140", "MS", 0},  // Agropecuária Boa Vista
        {"30156982000257", "SP", 0},  // the farm Nelore Prime, CNPJ of its own
        {"21307459000102", "MT", 1},  // Pecuária Três Irmãos, reported not active
        {"99999999000191", "MS", -1}, // no registration
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cnpj);
        EXPECT_EQ(form->ConsultaCNPJ(1, QString::fromUtf8(c.cnpj), QString::fromUtf8(c.uf)), c.expected)
            << form->XMLCadastro.MotivoRetorno.toStdString();
    }
    EXPECT_EQ(form->XMLCadastro.SituacaoRetorno, QStringLiteral("259"));

    // Fazendas Reunidas Rio Negro: several registrations, the inactive retreat read
    // first, the active head office chosen.
    const QString rioNegro =
        banco.scalar(QStringLiteral("select orbex.so_numero(cpf_cnpj) from orbex_ven.entidade where id_entidade = 232"))
            .toString();
    EXPECT_EQ(form->ConsultaCNPJ(1, rioNegro, QStringLiteral("MS")), 0) << form->XMLCadastro.MotivoRetorno.toStdString();
    EXPECT_EQ(form->XMLCadastro.SituacaoRetorno, QStringLiteral("112"));
    EXPECT_EQ(form->XMLCadastro.Nome, QStringLiteral("FAZENDAS REUNIDAS RIO NEGRO S/A"));
    EXPECT_EQ(form->XMLCadastro.XML.count(QStringLiteral("<infCad>")), 2);
    form->Free();
    manager.kill();
    manager.waitForFinished();
}

}  // namespace
