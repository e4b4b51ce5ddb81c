// The console's client of the e-doc manager without a window or database: the form
// value encoding, the manager's exception replies, the consult line parser over the
// situation table and its two overriding rules, the processed-XML cut, the cookie line
// and the endpoint strings; then the wire of ClienteManager against a fake server
// (headers, cookie, both POST styles, charsets, an HTTP error, a time-out, a refused
// connection) and the download of a manager-returned address.

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "src/edoc/manager/EndpointsManager.h"
#include "src/edoc/manager/ManagerEdoc.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/support/FakeHttpServer.h"

using namespace edoc;

namespace {

struct Codificacao {
    const char* nome;
    const char* texto;
    const char* esperado;
};

class UrlEncode : public ::testing::TestWithParam<Codificacao> {};

TEST_P(UrlEncode, CodificaComoOManagerLe) {
    EXPECT_EQ(UrlEncodeText(QString::fromUtf8(GetParam().texto)).toStdString(), GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, UrlEncode,
    ::testing::Values(Codificacao{"Livres", "AZaz09!$'()*-.@_", "AZaz09!$'()*-.@_"},
                      Codificacao{"Espaco", "nota fiscal", "nota+fiscal"},
                      Codificacao{"Separadores", "a=1&b=2", "a%3D1%26b%3D2"},
                      Codificacao{"Cedilha", "ç", "%C3%A7"},
                      Codificacao{"Til", "a~b", "a%7Eb"},
                      Codificacao{"QuebraDeLinha", "a\r\nb", "a%0D%0Ab"},
                      Codificacao{"Euro", "€", "%E2%82%AC"},
                      Codificacao{"Mais", "1+1", "1%2B1"}),
    [](const auto& p) { return std::string(p.param.nome); });

struct Excecao {
    const char* nome;
    const char* retorno;
    const char* delimitador;
    const char* mensagem;  // nullptr: no exception
};

class ValidaException : public ::testing::TestWithParam<Excecao> {};

TEST_P(ValidaException, LevantaClasseEMensagem) {
    const QString retorno = QString::fromUtf8(GetParam().retorno);
    const QString delimitador = QString::fromUtf8(GetParam().delimitador);
    EXPECT_EQ(validaExceptionSemRetornarExcecao(retorno), GetParam().mensagem != nullptr);
    if (GetParam().mensagem == nullptr) {
        EXPECT_NO_THROW(validaException(retorno, delimitador));
        return;
    }
    try {
        validaException(retorno, delimitador);
        ADD_FAILURE() << "deveria levantar";
    } catch (const EManagerEdoc& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().mensagem);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ValidaException,
    ::testing::Values(
        Excecao{"UmCaractere", "EXCEPTION|EspdManNFeHandleNotFoundException|Nota não encontrada", "|",
                "EspdManNFeHandleNotFoundException Nota não encontrada"},
        Excecao{"DoisCaracteres", "EXCEPTION;;EspdManNFeException;;Lote inválido;;mais", ";;",
                "EspdManNFeException Lote inválido;;mais"},
        Excecao{"Minusculas", "exception|EspdManNFeException|falhou", "|", "EspdManNFeException falhou"},
        Excecao{"NoMeioDaResposta", "erro: Exception|X", "|", " X"},
        Excecao{"RespostaComum", "123|35260112345678000190550010000012341000012345|100|Autorizado", "|", nullptr}),
    [](const auto& p) { return std::string(p.param.nome); });

// A 44-digit key of model 55 with the emission form `forma` at character 35.
QString chave(char forma = '1', const char* modelo = "55") {
    QString k = QStringLiteral("3526011234567800019055001000001234") + QChar(forma) + QStringLiteral("000012345");
    k.replace(20, 2, QString::fromLatin1(modelo));
    return k;
}

QString linha(const QString& situacao, const QString& texto, const QString& k = chave(), const QString& d = "|") {
    return QStringList{QStringLiteral("135260000012345"), k, QStringLiteral("100"), texto, situacao,
                       QStringLiteral("S"), QStringLiteral("fiscal@x.com.br"), QString(),
                       QStringLiteral("02/01/2026 10:00:00"), QStringLiteral("1234"), QStringLiteral("1"),
                       QString()}
        .join(d);
}

QString descricao(const QString& codigo) { return QStringLiteral("desc ") + codigo; }

struct Situacao {
    const char* nome;
    const char* palavra;
    const char* texto;
    char forma;
    const char* esperado;
};

class LerRetornoSituacao : public ::testing::TestWithParam<Situacao> {};

TEST_P(LerRetornoSituacao, MapeiaAPalavraDoManager) {
    TRetornoManager r;
    lerRetornoManager(linha(QString::fromUtf8(GetParam().palavra), QString::fromUtf8(GetParam().texto),
                            chave(GetParam().forma)),
                      r, 7, QStringLiteral("|"), ContextoRetorno::NFe, descricao);
    EXPECT_EQ(r.situacao.toStdString(), GetParam().esperado);
    EXPECT_EQ(r.descricaoSituacao, QStringLiteral("desc ") + r.situacao);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LerRetornoSituacao,
    ::testing::Values(Situacao{"Encerrada", "Encerrada", "Encerramento homologado", '1', "E"},
                      Situacao{"Autorizada", "AUTORIZADA", "Autorizado o uso da NF-e", '1', "A"},
                      Situacao{"Cancelada", "cancelada", "Cancelamento homologado", '1', "C"},
                      Situacao{"Denegada", "DENEGADA", "Uso denegado", '1', "G"},
                      Situacao{"Rejeitada", "REJEITADA", "Rejeição: CNPJ inválido", '1', "D"},
                      Situacao{"Inutilizada", "INUTILIZADA", "Inutilização homologada", '1', "D"},
                      Situacao{"RejeitadaAutorizado", "REJEITADA", "Rejeição: já autorizado anteriormente", '1', "P"},
                      Situacao{"RejeitadaEPECPelaForma", "Rejeitada", "Rejeição: evento", '4', "P"},
                      Situacao{"InutilizadaAutorizadoMantem", "INUTILIZADA", "NF-e AUTORIZADO", '1', "INUTILIZADA"},
                      Situacao{"OutraPalavra", "EMPROCESSAMENTO", "Lote recebido", '1', "EMPROCESSAMENTO"},
                      Situacao{"DuplicidadeAposRejeitada", "rejeitada", "Rejeição: Duplicidade de NF-e", '1', "P"},
                      Situacao{"IndevidoAposAutorizada", "AUTORIZADA", "Evento indevido", '1', "P"},
                      Situacao{"LoteEmProcessamento", "REJEITADA", "Lote em processamento", '1', "P"},
                      Situacao{"CTeJaAutorizado", "REJEITADA", "Existe CT-e ja autorizado", '1', "P"}),
    [](const auto& p) { return std::string(p.param.nome); });

TEST(LerRetornoManager, PreencheOsCamposNaOrdemDaLinha) {
    TRetornoManager r;
    const QString xml = QStringLiteral("<nfeProc versao=\"4.00\"><NFe/></nfeProc>");
    lerRetornoManager(linha(QStringLiteral("AUTORIZADA"), QStringLiteral("Autorizado o uso")) + u'|' +
                          QStringLiteral("<![CDATA[") + xml + QStringLiteral("]]>"),
                      r, 990001, QStringLiteral("|"), ContextoRetorno::NFe, descricao);
    EXPECT_EQ(r.id_documento, 990001);
    EXPECT_EQ(r.protocolo, "135260000012345");
    EXPECT_EQ(r.chaveAcesso, chave());
    EXPECT_EQ(r.digitoChaveAcesso, "5");
    EXPECT_EQ(r.formaEmissao, "1");
    EXPECT_EQ(r.modeloDocumento, "55");
    EXPECT_EQ(r.codigoRetorno, "100");
    EXPECT_EQ(r.descricaoRetorno, "Autorizado o uso");
    EXPECT_EQ(r.eMailEnviado, "S");
    EXPECT_EQ(r.destinatariosEmail, "fiscal@x.com.br");
    EXPECT_EQ(r.dataCancelamento, "");
    EXPECT_EQ(r.dataAutorizacao, "02/01/2026 10:00:00");
    EXPECT_EQ(r.numero_documento, "1234");
    EXPECT_EQ(r.serie_documento, "1");
    EXPECT_EQ(r.protocoloCancelamento, "");
    EXPECT_EQ(r.xmlDestinatario, xml);
    EXPECT_FALSE(r.EPEC);
}

TEST(LerRetornoManager, EPECPeloTextoSoNoModelo55) {
    TRetornoManager r;
    lerRetornoManager(linha(QStringLiteral("AUTORIZADA"), QStringLiteral("Registrado EPEC ok")) + QStringLiteral(" EPEC "),
                      r, 1, QStringLiteral("|"), ContextoRetorno::NFe, descricao);
    EXPECT_TRUE(r.EPEC);
    lerRetornoManager(linha(QStringLiteral("AUTORIZADA"), QStringLiteral(" EPEC "), chave('4', "57")), r, 1,
                      QStringLiteral("|"), ContextoRetorno::CTe, descricao);
    EXPECT_FALSE(r.EPEC);
    EXPECT_EQ(r.modeloDocumento, "57");
}

TEST(LerRetornoManager, DelimitadorDeDoisCaracteresEFinalDoMDFe) {
    TRetornoManager r;
    lerRetornoManager(linha(QStringLiteral("ENCERRADA"), QStringLiteral("ok"), chave(), QStringLiteral("#;")) +
                          QStringLiteral("#;05/01/2026 08:00:00#;9990001"),
                      r, 2, QStringLiteral("#;"), ContextoRetorno::MDFe, descricao);
    EXPECT_EQ(r.chaveAcesso, chave());
    EXPECT_EQ(r.serie_documento, "1");
    EXPECT_EQ(r.situacao, "E");
    EXPECT_EQ(r.dataEncerramento, "05/01/2026 08:00:00");
    EXPECT_EQ(r.protocoloEncerramento, "9990001");
    EXPECT_EQ(r.xmlDestinatario, "");
}

TEST(LerRetornoManager, LinhaCurtaNaoFalhaENFSeGuardaOCodigo) {
    TRetornoManager r;
    lerRetornoManager(QStringLiteral("123|456|100|texto|AUTORIZADA"), r, 3, QStringLiteral("|"),
                      ContextoRetorno::NFSe, descricao);
    EXPECT_EQ(r.protocolo, "123");
    EXPECT_EQ(r.chaveAcesso, "456");
    EXPECT_EQ(r.descricaoRetorno, "texto");
    // The situation token had no delimiter after it.
    EXPECT_EQ(r.situacao, "");
    lerRetornoManager(QStringLiteral("1|2|3|4|autorizada|"), r, 3, QStringLiteral("|"), ContextoRetorno::NFSe, descricao);
    EXPECT_EQ(r.situacao, "A");
    EXPECT_EQ(r.descricaoSituacao, "A");
}

TEST(LerRetornoManager, FalhaDaDescricaoTrazOAvisoEORegistroLido) {
    TRetornoManager r;
    try {
        lerRetornoManager(linha(QStringLiteral("AUTORIZADA"), QStringLiteral("ok")), r, 4, QStringLiteral("|"),
                          ContextoRetorno::NFe, [](const QString&) -> QString { throw std::runtime_error("sem banco"); });
        ADD_FAILURE() << "deveria levantar";
    } catch (const EManagerEdoc& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Atenção! O Manager eDoc encontrou problemas com este documento! Verifique! \rsem banco");
    }
    EXPECT_EQ(r.protocolo, "135260000012345");
    EXPECT_EQ(r.situacao, "A");
}

struct Xml {
    const char* nome;
    const char* texto;
    ContextoRetorno contexto;
    const char* esperado;
};

class ExtrairXml : public ::testing::TestWithParam<Xml> {};

TEST_P(ExtrairXml, CortaODocumentoProcessado) {
    EXPECT_EQ(extrairXMLProcessado(QString::fromUtf8(GetParam().texto), GetParam().contexto).toStdString(),
              GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ExtrairXml,
    ::testing::Values(Xml{"NFe", "<![CDATA[<nfeProc><a/></nfeProc>]]>|x", ContextoRetorno::NFe, "<nfeProc><a/></nfeProc>"},
                      Xml{"CTe", "<![CDATA[<cteProc/></cteProc>]]>", ContextoRetorno::CTe, "<cteProc/></cteProc>"},
                      Xml{"CTeProcuraOSeu", "<![CDATA[<nfeProc></nfeProc>", ContextoRetorno::CTe, ""},
                      Xml{"SemFechamento", "<![CDATA[<nfeProc><a/>", ContextoRetorno::NFe, ""},
                      Xml{"Curto", "<![CDA", ContextoRetorno::NFe, ""}),
    [](const auto& p) { return std::string(p.param.nome); });

TEST(ManagerEdoc, LinhaDoCookieEEndereco) {
    EXPECT_EQ(LinhaCookie("12345678000190", "FRIGORIFICO_MS", "faturamento", "s&n=ha"),
              "Cookie: ManagerAPIWeb=cnpj=12345678000190&grupo=FRIGORIFICO_MS&usuario=faturamento&senha=s&n=ha;");
    EXPECT_EQ(EnderecoManager(" 10.0.0.5 ", "8080"), "http://10.0.0.5:8080");
    EXPECT_EQ(EnderecoManager("https://manager.frigorifico", "443"), "https://manager.frigorifico:443");
}

TEST(ManagerEdoc, CaminhosDoManager) {
    namespace e = edoc::endpoint;
    const QString k = chave();
    EXPECT_EQ(e::consultaLoteNFe("912"),
              "/ManagerAPIWeb/nfe/consulta?Campos=nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,"
              "dtCancelamento,dtAutorizacao,nnf,serie,nprotcanc,xmldestinatario&Visao=TspdNFe&Filtro=lote=912");
    EXPECT_EQ(e::consultaChaveNFe(k),
              "/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,cstat,motivo,situacao,envemail,email,"
              "dtCancelamento,dtAutorizacao,numero,serie,nprotcanc&Filtro=chave=" + k);
    EXPECT_EQ(e::modo(e::nfe), "/ManagerAPIWeb/nfe/modo");
    EXPECT_EQ(e::mudaModo(e::nfe, "SCAN"), "/ManagerAPIWeb/nfe/modo?Modo=SCAN");
    EXPECT_EQ(e::mudaModo(e::nfce, "NORMAL"), "/ManagerAPIWeb/nfce/modo?modo=NORMAL");
    EXPECT_EQ(e::configuracao(e::nfe), "/ManagerAPIWeb/nfe/modo?GetConfig=1");
    EXPECT_EQ(e::status(e::cte), "/ManagerAPIWeb/cte/status");
    EXPECT_EQ(e::vencimentoCertificado("nfe", "FRIGORIFICO_MS", "12345678000190"),
              "/ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO&Grupo=FRIGORIFICO_MS&CNPJ=12345678000190");
    // A city's blank goes as %20, an ampersand in a group cannot add a parameter.
    EXPECT_EQ(e::vencimentoCertificado("nfse", "G&X=1", "123", "Campo Grande"),
              "/ManagerAPIWeb/nfse/modo?GETVENCIMENTOCERTIFICADO&nomecidade=Campo%20Grande&Grupo=G%26X%3D1&CNPJ=123");
    EXPECT_EQ(e::imprime(e::nfe, k, "HP Fiscal"), "/ManagerAPIWeb/nfe/imprime?ChaveNota=" + k + "&Impressora=HP%20Fiscal");
    EXPECT_EQ(e::imprime(e::mdfe, k), "/ManagerAPIWeb/mdfe/imprime?ChaveNota=" + k);
    EXPECT_EQ(e::xml(e::nfe, k), "/ManagerAPIWeb/nfe/xml?ChaveNota=" + k);
    EXPECT_EQ(e::envia(e::nfse), "/ManagerAPIWeb/nfse/envia");
    EXPECT_EQ(e::consultaNFSeHandle("77"),
              "/ManagerAPIWeb/nfse/consulta?Campos=nprotocolo,idintegracao,motivo,situacao,envemail,email,"
              "dtCancelamento,dtAutorizacao,nrps,serie,nprotcanc&visao=TspdNFSe&Filtro=handle=77");
    EXPECT_EQ(e::consultaSAT("5"), "/ManagerAPIWeb/nfce/consultaoffline?consulta=sat&filtro=idintegracao=5");
}

// ---- The wire -------------------------------------------------------------------------

class Cliente : public ::testing::Test {
protected:
    testsupport::FakeHttpServer servidor;
    ClienteManager cliente;
    void SetUp() override {
        cliente.ServerURL = QString::fromStdString(servidor.baseUrl());
        cliente.DefineCookie(LinhaCookie("12345678000190", "G1", "usr", "segredo"));
        cliente.ConnectTimeout = std::chrono::seconds(2);
        cliente.TotalTimeout = std::chrono::milliseconds(800);
    }
};

TEST_F(Cliente, GetLevaOsCabecalhosEOCookie) {
    servidor.setDefaultReply({200, "NORMAL", "text/html"});
    EXPECT_EQ(cliente.Get(endpoint::modo(endpoint::nfe)), "NORMAL");
    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].method, "GET");
    EXPECT_EQ(pedidos[0].target, "/ManagerAPIWeb/nfe/modo");
    EXPECT_EQ(pedidos[0].header("Cookie"), "ManagerAPIWeb=cnpj=12345678000190&grupo=G1&usuario=usr&senha=segredo;");
    EXPECT_EQ(pedidos[0].header("Accept"), "*/*");
    EXPECT_EQ(pedidos[0].header("Content-Language"), "pt-br");
    EXPECT_EQ(pedidos[0].header("Content-Type"), "text/html");
    EXPECT_EQ(pedidos[0].header("User-Agent"), "Mozilla/3.0 (compatible; Indy Library)");
    EXPECT_FALSE(pedidos[0].hasHeader("Authorization"));
    // The log's copy never carries the password.
    EXPECT_FALSE(cliente.UltimaRequisicao().contains(QStringLiteral("segredo")));
    EXPECT_TRUE(cliente.UltimaRequisicao().contains(QStringLiteral("/ManagerAPIWeb/nfe/modo")));
}

TEST_F(Cliente, PostNosDoisEstilos) {
    cliente.PostCampos(endpoint::resolve(endpoint::nfe),
                       {{"chaveNota", "35 26&x=1"}, {"Vazio", ""}, {"Justificativa", "Erro na digitação"}});
    cliente.PostTexto(endpoint::email(endpoint::nfe),
                      {{"EmailDestinatario", "a@b.com"}, {"ChaveNota", "3526"}, {"Assunto", ""}, {"Texto", "Olá & até"}});
    cliente.Get(endpoint::status(endpoint::nfe));
    const auto pedidos = servidor.requests();
    ASSERT_EQ(pedidos.size(), 3u);
    EXPECT_EQ(pedidos[0].method, "POST");
    EXPECT_EQ(pedidos[0].body, "chaveNota=35+26%26x%3D1&Justificativa=Erro+na+digita%C3%A7%C3%A3o");
    EXPECT_EQ(pedidos[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(pedidos[1].body,
              "EmailDestinatario%3Da@b.com%0D%0AChaveNota%3D3526%0D%0ATexto%3DOl%C3%A1+%26+at%C3%A9");
    // A form POST switches the client for the requests that follow.
    EXPECT_EQ(pedidos[2].header("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(Cliente, DecodificaPeloCharsetOuPeloConteudo) {
    servidor.enqueueReply({200, std::string("Situa\xE7\xE3" "o"), "text/html; charset=ISO-8859-1"});
    servidor.enqueueReply({200, "Situação", "text/html"});
    servidor.enqueueReply({200, std::string("Situa\xE7\xE3" "o \x80"), "text/html"});
    EXPECT_EQ(cliente.Get("/a"), QStringLiteral("Situação"));
    EXPECT_EQ(cliente.Get("/b"), QStringLiteral("Situação"));
    EXPECT_EQ(cliente.Get("/c"), QStringLiteral("Situação €"));
}

TEST_F(Cliente, ErroHttpTempoEsgotadoEConexaoRecusadaFalham) {
    servidor.enqueueReply({500, "falhou", "text/html"});
    try {
        cliente.Get("/ManagerAPIWeb/nfe/status");
        ADD_FAILURE();
    } catch (const EManagerEdoc& e) {
        EXPECT_EQ(std::string(e.what()), "O Manager eDoc respondeu com o status HTTP 500");
    }
    testsupport::ScriptedReply lento{200, "tarde", "text/html"};
    lento.delay = std::chrono::seconds(5);
    servidor.enqueueReply(lento);
    const auto inicio = std::chrono::steady_clock::now();
    EXPECT_THROW(cliente.Get("/ManagerAPIWeb/nfe/status"), std::runtime_error);
    EXPECT_LT(std::chrono::steady_clock::now() - inicio, std::chrono::seconds(4));

    cliente.ServerURL = QStringLiteral("http://127.0.0.1:%1").arg(testsupport::FakeHttpServer::unusedPort());
    EXPECT_THROW(cliente.Get("/ManagerAPIWeb/nfe/modo"), std::runtime_error);
}

TEST_F(Cliente, SemConfiguracaoNaoSaiNada) {
    cliente.Limpa();
    EXPECT_FALSE(cliente.Configurado());
    EXPECT_THROW(cliente.Get("/ManagerAPIWeb/nfe/modo"), EManagerEdoc);
    EXPECT_TRUE(servidor.requests().empty());
}

TEST_F(Cliente, BaixaSoHttpNaPastaPrivadaSemCookie) {
    servidor.setDefaultReply({200, "%PDF-1.4 teste", "application/pdf"});
    const QString arquivo =
        BaixarArquivoManager(QString::fromStdString(servidor.url("/arquivos/nota.pdf")), "../../nota.pdf", cliente);
    EXPECT_EQ(QFileInfo(arquivo).dir().absolutePath(), QDir(PastaAnexos()).absolutePath());
    EXPECT_EQ(QFileInfo(arquivo).fileName(), "nota.pdf");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("%PDF-1.4 teste"));
    ASSERT_EQ(servidor.requests().size(), 1u);
    EXPECT_FALSE(servidor.requests()[0].hasHeader("Cookie"));
    EXPECT_THROW(BaixarArquivoManager("file:///etc/passwd", "x.pdf", cliente), EManagerEdoc);
    EXPECT_THROW(BaixarArquivoManager("ftp://127.0.0.1/x.pdf", "x.pdf", cliente), EManagerEdoc);
    EXPECT_EQ(servidor.requests().size(), 1u);
}

}  // namespace
