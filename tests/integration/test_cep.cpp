// The postal-code lookup against a fake SOAP service on 127.0.0.1, its identification
// and its stand-ins, on a fresh clone of the stand-in database per test:
//   lookup          the dash rule as a table; the first item used; city and postal-code
//                   rows added once, then reused; an empty municipality code for a new
//                   city, a fault, no service: 9; an empty list: -1; pInfo and the hash
//                   the request carries
//   search          the grid in the service's order, a double click returns its
//                   Consulta, Esc and "&Cancela" return -2 without a request
//   identification  the session description of the five USERENV values, the client's
//                   operating-system user and host handed over at connect, the hash
//                   for fixed settings and identification, another company another hash
//   settings        a missing or malformed agreed value names its setting, never a value
//   cities          ORBEX_FIN.CIDADE answers by its key under both names, and the
//                   sequence of new keys exists
//   demo            the demo's stand-in services answer a lookup on the demo plant and
//                   write the request with the hash masked

#include "src/integration/U_CEP.h"

#include "platform/net/Soap.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "tests/support/FakeHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QVariant>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

using testsupport::FakeHttpServer;
using testsupport::TestDatabase;

namespace {

// responde() queues its replies under this path.
const char* const kCaminho = "/WS/ConsultaCepWS.dll/soap/ITZVCep";

// Wraps both good answers and faults. `corpo` goes in as it is, so it must be well-formed XML; it
// may use the four prefixes declared here, while ns2 is declared by resposta().
std::string envelope(const std::string& corpo)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xmlns:SOAP-ENC=\"http://schemas.xmlsoap.org/soap/encoding/\">"
           "<SOAP-ENV:Body SOAP-ENV:encodingStyle=\"http://schemas.xmlsoap.org/soap/encoding/\">" +
           corpo + "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
}

// One entry of the list, with the state fixed to SP. The arguments are not escaped, so they must
// hold no markup characters, and they must be UTF-8 bytes, hence "S\xC3\x83O" for SÃO. The ns2
// prefix resolves only inside resposta().
std::string item(const char* munic, const char* cep, const char* endereco, const char* nome, const char* bairro)
{
    return std::string("<item xsi:type=\"ns2:CepStruct\"><cod_munic xsi:type=\"xsd:string\">") + munic +
           "</cod_munic><cep xsi:type=\"xsd:string\">" + cep + "</cep><endereco xsi:type=\"xsd:string\">" + endereco +
           "</endereco><uf xsi:type=\"xsd:string\">SP</uf><nome_munic xsi:type=\"xsd:string\">" + nome +
           "</nome_munic><bairro xsi:type=\"xsd:string\">" + bairro + "</bairro></item>";
}

// The declared array size follows the items given. With none it yields CepStruct[0] and an empty
// return element, the well-formed "nothing found" answer that Consulta turns into -1.
std::string resposta(const std::vector<std::string>& itens)
{
    std::string corpo;
    for (const auto& i : itens)
        corpo += i;
    return envelope("<NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_TZV-ITZVCep\"><return xsi:type=\"SOAP-ENC:Array\" "
                    "SOAP-ENC:arrayType=\"ns2:CepStruct[" + std::to_string(itens.size()) +
                    "]\" xmlns:ns2=\"urn:ActionWebService\">" + corpo + "</return></NS1:ConsultaCepResponse>");
}

// Gives each test its own fake service, database and application session, with the four service
// settings in the environment. Tests queue replies with responde(), run the form, then look at the
// request with parametro() and at the tables with conta().
class CepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ORBEX_CEP_PREFIXO", "12");
        qputenv("ORBEX_CEP_SUFIXO", "3456789");
        qputenv("ORBEX_CEP_CODIGO_SERVICO", "7");
        // The fake server is a member and so already exists here; its address can differ from test
        // to test.
        qputenv("ORBEX_CEP_URL", QByteArray::fromStdString(servico.baseUrl()));
        dataBase = banco.openSession();
        // Needs the session opened on the line before, since the company is set through it.
        empresaAtual(1);
    }
    // Removes the settings from the process environment, so that no later test finds the address
    // of a server that is gone.
    void TearDown() override
    {
        qunsetenv("ORBEX_CEP_URL");
        qunsetenv("ORBEX_CEP_PREFIXO");
        qunsetenv("ORBEX_CEP_SUFIXO");
        qunsetenv("ORBEX_CEP_CODIGO_SERVICO");
    }

    // Evaluates one SQL expression on the application's own session, not through banco, because
    // session settings and sys_context values belong to a connection. The text is pasted between
    // parentheses, so it must be a scalar expression and not a statement. The tests also use it
    // for its effect, as with set_config.
    QString sessao(const QString& sql) const
    {
        db::Query q(*dataBase);
        q.SQL = {QStringLiteral("SELECT (") + sql + QStringLiteral(")::text V")};
        q.Open();
        return q.FieldByName(QStringLiteral("V")).AsString();
    }

    // Sets the current company on the application session; identification and hash follow it from
    // then on.
    void empresaAtual(int codigo)
    {
        db::StoredProc set(*dataBase, QStringLiteral("orbex.pkg_orbex__set_empresa"));
        set.AddParam(QStringLiteral("p_codigo_empresa")).SetAsFloat(codigo);
        set.ExecProc();
    }

    // Queues one reply. Replies are used up in the order queued, so a test queues one for each
    // request it is about to cause, before causing it.
    void responde(const std::string& corpo, int status = 200)
    {
        servico.enqueueReply(kCaminho, {status, corpo, "text/xml; charset=utf-8", {}, std::chrono::milliseconds(0)});
    }

    // The values of the parameters of the n-th request, by name.
    QString parametro(std::size_t n, const char* nome) const
    {
        // `n` counts from 0 over all requests since the test began, not since the last lookup.
        const auto pedidos = servico.requests();
        // A missing request, body or parameter gives a marker such as "<sem cep>" instead of an
        // empty text. A comparison then fails with a readable reason, and an empty result proves
        // that the parameter was sent empty.
        if (n >= pedidos.size())
            return QStringLiteral("<sem pedido>");
        const net::soap::XmlElement raiz = net::soap::parseDocument(QByteArray::fromStdString(pedidos[n].body));
        const net::soap::XmlElement* corpo = raiz.child(QStringLiteral("Body"));
        if (!corpo || corpo->children.empty())
            return QStringLiteral("<sem corpo>");
        // The first element in the body is the called operation, and its children are the
        // parameters.
        for (const auto& p : corpo->children[0].children)
            if (p.name == QString::fromLatin1(nome))
                return p.text;
        return QStringLiteral("<sem %1>").arg(QString::fromLatin1(nome));
    }

    qlonglong conta(const QString& sql) const { return banco.scalar(sql).toLongLong(); }

    FakeHttpServer servico;
    TestDatabase banco;
    // Declared after banco, so it is destroyed first: the session closes before the database it is
    // open on goes away.
    std::unique_ptr<db::Database> dataBase;
};

}  // namespace

TEST_F(CepTest, DashBeforeTheLastThreeDigitsIsRemovedOnlyThere)
{
    // Only a dash with exactly three digits after it goes: "01310-100" is sent as "01310100",
    // while "0131-0100" (four after it) and "013101-00" (two) are sent as typed.
    struct Case {
        const char* dado;
        const char* enviado;
    } cases[] = {
        {"01310-100", "01310100"},
        {"01310100", "01310100"},
        {"0131-0100", "0131-0100"},
        {"013101-00", "013101-00"},
    };
    auto* form = ui::Create<TF_CEP>(nullptr);
    // The server keeps every request of the loop, so the index moves on with each case.
    std::size_t n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dado);
        responde(resposta({item("3550308", "01310100", "AVENIDA PAULISTA", "S\xC3\x83O PAULO", "BELA VISTA")}));

        EXPECT_EQ(form->Consulta(QString::fromLatin1(c.dado)), 0);

        EXPECT_EQ(parametro(n++, "cep"), QString::fromLatin1(c.enviado));
        // The reply is the same for every case, so this text is built from the service's
        // "01310100" and not from what was typed.
        EXPECT_EQ(form->Dados.CEP, QStringLiteral("01310-100"));
    }
    form->Free();
}

TEST_F(CepTest, CityAndPostalCodeRowsAreAddedOnceThenReused)
{
    auto* form = ui::Create<TF_CEP>(nullptr);
    // Several items for one code: only the first counts.
    responde(resposta({item("3550308", "01310100", "AVENIDA PAULISTA", "S\xC3\x83O PAULO", "BELA VISTA"),
                       item("3304557", "20000000", "OUTRA", "RIO DE JANEIRO", "CENTRO")}));
    // Fatal on failure, because everything below reads Dados and the rows this lookup wrote.
    ASSERT_EQ(form->Consulta(QStringLiteral("01310100")), 0);

    // A reference into the form: the later lookups overwrite what it shows. The city key is
    // therefore copied into `cidade` before they run.
    const TDadosCEP& d = form->Dados;
    EXPECT_EQ(d.CodigoMunicipio, QStringLiteral("3550308"));
    EXPECT_EQ(d.Endereco, QStringLiteral("AVENIDA PAULISTA"));
    EXPECT_EQ(d.Municipio, QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(d.UF, QStringLiteral("SP"));
    EXPECT_EQ(d.Bairro, QStringLiteral("BELA VISTA"));
    const qlonglong cidade = static_cast<qlonglong>(d.IDCidade);
    EXPECT_GT(cidade, 0);
    // A city added by the lookup carries its new key in CODIGO as well, next to the municipality
    // code from the service.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.cidade where descricao = 'SÃO PAULO' and uf = 'SP' "
                                   "and codigo = id_cidade and codigo_municipio_ibge = 3550308 and id_cidade = %1")
                        .arg(cidade)),
              1);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.cep where cep = '01310-100' and codigo_cidade = %1 "
                                   "and logradouro = 'AVENIDA PAULISTA' and bairro = 'BELA VISTA'")
                        .arg(cidade)),
              1);

    // The same code again, and another code of the same city.
    responde(resposta({item("3550308", "01310100", "AVENIDA PAULISTA", "S\xC3\x83O PAULO", "BELA VISTA")}));
    // Two replies wait for the two lookups that follow: the first repeats a known postal code, the
    // second brings a new one for the same city.
    responde(resposta({item("3550308", "01310200", "AVENIDA PAULISTA - LADO PAR", "S\xC3\x83O PAULO", "BELA VISTA")}));
    EXPECT_EQ(form->Consulta(QStringLiteral("01310-100")), 0);
    EXPECT_EQ(form->Consulta(QStringLiteral("01310-200")), 0);

    EXPECT_EQ(static_cast<qlonglong>(form->Dados.IDCidade), cidade);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.cidade where descricao = 'SÃO PAULO'")), 1);
    // Three lookups leave two rows, 01310-100 and 01310-200; the repeated code added none.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.cep where cep like '01310-%'")), 2);

    // A city the plant already had (under the older key name) is reused as it is.
    banco.exec(QStringLiteral("insert into orbex_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) "
                              "values (900001, 'CAMPINAS', 'SP', 3509502)"));
    responde(resposta({item("3509502", "13010000", "RUA BARAO", "CAMPINAS", "CENTRO")}));
    EXPECT_EQ(form->Consulta(QStringLiteral("13010-000")), 0);
    // The row was inserted with CODIGO_CIDADE alone, yet its key 900001 is what the lookup finds
    // and returns. No key is drawn from the sequence for a city that matches.
    EXPECT_EQ(form->Dados.IDCidade, 900001);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.cidade where descricao = 'CAMPINAS'")), 1);
    EXPECT_EQ(conta(QStringLiteral("select codigo_cidade from orbex_fin.cep where cep = '13010-000'")), 900001);
    form->Free();
}

TEST_F(CepTest, EachFailureEndsInNineAndAnEmptyListInMinusOne)
{
    auto* form = ui::Create<TF_CEP>(nullptr);

    // A new city without its municipality code: nothing is written, Dados keeps what
    // the service gave.
    responde(resposta({item("", "79400000", "RUA A", "COXIM", "CENTRO")}));
    // COXIM is not in the table and the service gives no municipality code, so the city cannot be
    // added. The postal-code row needs the city's key and must stay out too.
    EXPECT_EQ(form->Consulta(QStringLiteral("79400-000")), 9);
    EXPECT_EQ(form->Dados.Municipio, QStringLiteral("COXIM"));
    EXPECT_EQ(form->Dados.CEP, QStringLiteral("79400-000"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.cidade where descricao = 'COXIM'")), 0);
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.cep where cep = '79400-000'")), 0);

    // A SOAP fault arrives with HTTP status 500, and its text must end as the plain result 9 and
    // not as an exception to the caller.
    responde(envelope("<SOAP-ENV:Fault><faultcode>SOAP-ENV:Server</faultcode><faultstring>Hash inv\xC3\xA1lido"
                      "</faultstring></SOAP-ENV:Fault>"),
             500);
    EXPECT_EQ(form->Consulta(QStringLiteral("79400-000")), 9);
    // COXIM from the previous lookup is gone: a failed request must not leave the data of an
    // earlier one in Dados.
    EXPECT_EQ(form->Dados.Municipio, QString());

    responde(resposta({}));
    // An answer without items is no failure, so it has its own result, apart from 9.
    EXPECT_EQ(form->Consulta(QStringLiteral("79400-000")), -1);

    qunsetenv("ORBEX_CEP_URL");
    EXPECT_EQ(form->Consulta(QStringLiteral("79400-000")), 9);
    // Four lookups but three requests: without an address the last one fails before anything is
    // sent.
    EXPECT_EQ(servico.requests().size(), 3u);
    form->Free();
}

TEST_F(CepTest, RequestCarriesTheSessionDescriptionAndTheHash)
{
    auto* form = ui::Create<TF_CEP>(nullptr);
    responde(resposta({item("3550308", "01310100", "AVENIDA PAULISTA", "S\xC3\x83O PAULO", "BELA VISTA")}));

    ASSERT_EQ(form->Consulta(QStringLiteral("01310100")), 0);

    // The expected values are computed after the lookup, on the same session and settings; they
    // match because neither the company nor the environment changed in between.
    EXPECT_EQ(parametro(0, "pInfo"), InformacaoSessao());
    EXPECT_EQ(parametro(0, "pHashAut"), HashAutenticacaoCEP());
    // Thirty-two characters is the length of an MD5 digest in hex. It also rules out two empty
    // texts passing as equal above.
    EXPECT_EQ(parametro(0, "pHashAut").size(), 32);
    form->Free();
}

TEST_F(CepTest, SearchFillsTheGridInTheServicesOrderAndADoubleClickReturnsItsConsulta)
{
    auto* form = ui::Create<TF_CEP>(nullptr);
    // The first reply serves the search and the next one the Consulta started by the double click.
    // The items are out of postal-code order on purpose, so a grid that sorted them would show.
    responde(resposta({item("3550308", "01310200", "AVENIDA PAULISTA - LADO PAR", "S\xC3\x83O PAULO", "BELA VISTA"),
                       item("3550308", "01310100", "AVENIDA PAULISTA", "S\xC3\x83O PAULO", "BELA VISTA")}));
    responde(resposta({item("3550308", "01310100", "AVENIDA PAULISTA", "S\xC3\x83O PAULO", "BELA VISTA")}));
    ui::ScriptedSeam seam;
    QStringList linhas;
    // Plays the user while the form is shown: fills the fields, searches, reads the grid and picks
    // a row. It has to be registered before Pesquisa() opens the window.
    seam.OnShowModal([&](QWidget& janela) {
        auto& f = dynamic_cast<TF_CEP&>(janela);
        f.edEndereco->SetText(QStringLiteral("AVENIDA PAULISTA"));
        f.edMunicipio->SetText(QStringLiteral("SÃO PAULO"));
        f.edUF->SetText(QStringLiteral("SP"));
        f.Pesquisar1->Click();
        // The search has finished when Click returns, so the rows can be read right away.
        for (f.mtResultado.First(); !f.mtResultado.Eof(); f.mtResultado.Next())
            linhas << f.mtResultado.FieldByName(QStringLiteral("Cep")).AsString() + u' ' +
                          f.mtResultado.FieldByName(QStringLiteral("Endereco")).AsString();
        // Moves to the second row, 01310-100. Picking the first would not tell the current row
        // from a fixed one.
        f.mtResultado.Last();
        f.cxGrid1DBTableView1DblClick(f.cxGrid1DBTableView1);
        // Passes on the result the form set for itself, so Pesquisa() sees the same ending as with
        // a real user.
        return f.ModalResult();
    });

    // The 0 is that of the Consulta run for the chosen row, not of the search.
    EXPECT_EQ(form->Pesquisa(), 0);

    EXPECT_EQ(linhas, QStringList({QStringLiteral("01310-200 AVENIDA PAULISTA - LADO PAR"),
                                   QStringLiteral("01310-100 AVENIDA PAULISTA")}));
    EXPECT_EQ(parametro(0, "endereco"), QStringLiteral("AVENIDA PAULISTA"));
    EXPECT_EQ(parametro(0, "nome_munic"), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(parametro(0, "uf"), QStringLiteral("SP"));
    // The field was left blank and the parameter still travels, empty; had it been left out,
    // parametro() would give "<sem bairro>".
    EXPECT_EQ(parametro(0, "bairro"), QString());
    EXPECT_EQ(parametro(0, "limit"), QStringLiteral("30"));
    // The second request carries the code of the chosen row without its dash, although the grid
    // shows "01310-100".
    EXPECT_EQ(parametro(1, "cep"), QStringLiteral("01310100"));
    EXPECT_EQ(form->Dados.CEP, QStringLiteral("01310-100"));
    form->Free();
}

TEST_F(CepTest, EscapeOrCancelReturnsMinusTwoWithoutARequest)
{
    auto* form = ui::Create<TF_CEP>(nullptr);
    ui::ScriptedSeam seam;
    // Counts the times the form is shown. The same handler is registered twice and captures this
    // by reference, so both runs share it: the first presses Esc, the second the button.
    int caso = 0;
    const auto fecha = [&](QWidget& janela) {
        auto& f = dynamic_cast<TF_CEP&>(janela);
        // Esc is looked up as a shortcut of the popup menu and its item is clicked, which also
        // proves that the shortcut is assigned.
        if (caso++ == 0)
            f.PopupMenu1->FindShortCut(ui::TextToShortCut(QStringLiteral("Esc")))->Click();
        else
            f.B_Cancela->Click();
        return f.ModalResult();
    };
    seam.OnShowModal(fecha);
    seam.OnShowModal(fecha);

    EXPECT_EQ(form->Pesquisa(), -2);
    // The same form is shown again, so the first cancellation must not leave it in a state that
    // changes the second result.
    EXPECT_EQ(form->Pesquisa(), -2);

    // The service has no reply queued either; leaving the window must not contact it at all.
    EXPECT_TRUE(servico.requests().empty());
    form->Free();
}

TEST_F(CepTest, SessionDescriptionCarriesTheFiveValuesWithOnlyTheirLabels)
{
    // What the client handed over at connect.
    const passwd* conta = ::getpwuid(::geteuid());
    // The account is dereferenced below, so the test stops here if the system knows none for the
    // effective user.
    ASSERT_NE(conta, nullptr);
    EXPECT_EQ(sessao(QStringLiteral("orbex.sys_context('USERENV', 'OS_USER')")), QString::fromLocal8Bit(conta->pw_name));
    // Asked in lower case here and in upper case above: neither the namespace nor the name depends
    // on case. A namespace other than USERENV gives an empty text.
    EXPECT_EQ(sessao(QStringLiteral("orbex.sys_context('userenv', 'host')")), QSysInfo::machineHostName());
    EXPECT_EQ(sessao(QStringLiteral("orbex.sys_context('OUTRO', 'HOST')")), QString());

    // The false keeps the setting for the whole session; with true it would end with the
    // transaction and InformacaoSessao() would not see it. Fixed values also free the expected
    // text below from the machine running the test.
    sessao(QStringLiteral("set_config('orbex.server_host', 'dbserver', false)"));
    sessao(QStringLiteral("set_config('app.client_host', 'estacao07', false)"));
    sessao(QStringLiteral("set_config('app.os_user', 'jsilva', false)"));
    const QString nomeBanco = sessao(QStringLiteral("current_database()"));
    // The database user appears in upper case, unlike the operating-system user, which is kept as
    // given.
    const QString usuario = sessao(QStringLiteral("upper(session_user::text)"));

    EXPECT_EQ(InformacaoSessao(),
              QStringLiteral("SR:dbserver CL:estacao07 DB:") + nomeBanco + QStringLiteral(" U:jsilva UC:") + usuario);
}

TEST_F(CepTest, HashIsOfTheIdentificationAndTheServiceCodeForFixedSettings)
{
    // The database is named anew for the tests, so its name is read and not written out; the
    // identification uses it in upper case.
    const QString nomeBanco = sessao(QStringLiteral("upper(current_database())"));

    EXPECT_EQ(IdentificacaoCliente(), nomeBanco + QStringLiteral("11222333000181"));
    // md5("12" + "ORBEX_PLANTA" + "11222333000181" + "7" + "3456789"), worked out
    // outside this code.
    EXPECT_EQ(GerarHashAutenticacao(QStringLiteral("ORBEX_PLANTA112223330001817")),
              QStringLiteral("ABB168ED97DE4CE963CAB9E0E0854C51"));

    const QString hash = HashAutenticacaoCEP();
    EXPECT_EQ(hash, GerarHashAutenticacao(nomeBanco + QStringLiteral("112223330001817")));
    // A second call gives the same hash, so nothing such as the time or a random part goes into
    // it.
    EXPECT_EQ(HashAutenticacaoCEP(), hash);

    // Another company of the same database: another identification, another hash.
    banco.insert(QStringLiteral("orbex_fis.empresa"), {{"codigo_empresa", 2},
                                                            {"razao_social", QStringLiteral("Filial")},
                                                            {"cgc", QStringLiteral("11.222.333/0002-62")}});
    empresaAtual(2);
    EXPECT_EQ(IdentificacaoCliente(), nomeBanco + QStringLiteral("11222333000262"));
    EXPECT_NE(HashAutenticacaoCEP(), hash);

    // A company without a row identifies as nothing.
    empresaAtual(99);
    // Not even the database name remains, so half an identification never comes out.
    EXPECT_EQ(IdentificacaoCliente(), QString());
}

TEST_F(CepTest, MissingOrMalformedAgreedValueNamesItsSettingNeverAValue)
{
    // Each row spoils one setting: empty, three digits where "12" is valid, a letter in the last
    // place, and two digits where "7" is valid.
    struct Case {
        const char* variavel;
        const char* valor;
        const char* nome;
    } cases[] = {
        {"ORBEX_CEP_PREFIXO", "", "ORBEX_CEP_PREFIXO"},
        {"ORBEX_CEP_PREFIXO", "123", "ORBEX_CEP_PREFIXO"},
        {"ORBEX_CEP_SUFIXO", "345678X", "ORBEX_CEP_SUFIXO"},
        {"ORBEX_CEP_CODIGO_SERVICO", "77", "ORBEX_CEP_CODIGO_SERVICO"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variavel + std::string("=") + c.valor);
        // All three are put back to good values before one is spoiled, or the previous row's bad
        // value would still be there and could be the one reported.
        qputenv("ORBEX_CEP_PREFIXO", "12");
        qputenv("ORBEX_CEP_SUFIXO", "3456789");
        qputenv("ORBEX_CEP_CODIGO_SERVICO", "7");
        qputenv(c.variavel, c.valor);
        try {
            HashAutenticacaoCEP();
            // Reached when nothing was thrown. An exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            const QString mensagem = QString::fromUtf8(e.what());
            EXPECT_TRUE(mensagem.contains(QString::fromLatin1(c.nome))) << e.what();
            // The empty value is left out because every text contains the empty text, and the
            // check would fail for no reason. For the others the message must not repeat the
            // value, since it is part of what goes into the hash.
            if (*c.valor) {
                EXPECT_FALSE(mensagem.contains(QString::fromLatin1(c.valor))) << e.what();
            }
        }
    }
}

TEST_F(CepTest, CityTableAnswersByItsKeyUnderBothNames)
{
    // The older statements give the key as CODIGO_CIDADE, the postal-code lookup as
    // ID_CIDADE with its own CODIGO.
    banco.exec(QStringLiteral("insert into orbex_fin.cidade (codigo_cidade, descricao, uf, codigo_municipio_ibge) "
                              "values (900001, 'ANTIGA', 'MS', 5003306)"));
    // The key is drawn from the sequence first and then given to both ID_CIDADE and CODIGO, so the
    // row looks like one the lookup adds.
    const qlonglong novo = banco.scalar(QStringLiteral("select nextval('orbex_fin.sq_cidade')")).toLongLong();
    banco.exec(QStringLiteral("insert into orbex_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) "
                              "values (%1, %1, 'NOVA', 'MS', 5002704)")
                   .arg(novo));

    // Each row is read by the name it was not inserted with, so the two names are checked in both
    // directions.
    EXPECT_EQ(banco.scalar(QStringLiteral("select id_cidade from orbex_fin.cidade where codigo_cidade = 900001")).toLongLong(),
              900001);
    EXPECT_EQ(banco.scalar(QStringLiteral("select codigo_cidade from orbex_fin.cidade where id_cidade = %1").arg(novo))
                  .toLongLong(),
              novo);
    // CODIGO is not a third name for the key: it stays null when the older form of the insert does
    // not give it.
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.cidade where codigo is null and id_cidade = 900001"))
                  .toLongLong(),
              1);
    EXPECT_GT(banco.scalar(QStringLiteral("select nextval('orbex_fin.sq_cidade')")).toLongLong(), novo);

    // A key changed under one name changes under the other; two different keys in one
    // row are refused.
    banco.exec(QStringLiteral("update orbex_fin.cidade set codigo_cidade = 900002 where id_cidade = 900001"));
    // The row was updated through CODIGO_CIDADE and is found through ID_CIDADE, so the two stay
    // equal after an update and not just after an insert.
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.cidade where id_cidade = 900002")).toLongLong(), 1);
    EXPECT_ANY_THROW(banco.exec(QStringLiteral(
        "insert into orbex_fin.cidade (id_cidade, codigo_cidade, descricao, uf) values (900010, 900011, 'X', 'MS')")));
}

namespace {

// The demo's stand-in services answer as the postal-code service: a code of a city the
// demo plant lacks comes back whole and adds the city, and the request is written to
// the peers' folder without the authentication hash.
TEST(CepDemo, TheDemoPeersAnswerAsThePostalCodeService)
{
    // Uses the demo template instead of the fixture's database, and so sets the company and the
    // service settings itself.
    TestDatabase base(TestDatabase::Template::Demo);
    auto sessao = base.openSession();
    db::StoredProc set(*sessao, QStringLiteral("orbex.pkg_orbex__set_empresa"));
    set.AddParam(QStringLiteral("p_codigo_empresa")).SetAsFloat(1);
    set.ExecProc();
    // Without this the count at the end would prove nothing: the city must be missing now to have
    // been added by the lookup.
    ASSERT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_fin.cidade where codigo_municipio_ibge = 5002209")).toLongLong(), 0);

    QTemporaryDir pasta;
    // The port is chosen here because both the started process and the address in ORBEX_CEP_URL
    // need it.
    const int porta = FakeHttpServer::unusedPort();
    QProcess peers;
    peers.start(QStringLiteral(ORBEX_DEMO_PEERS), {QStringLiteral("--porta"), QString::number(porta), QStringLiteral("--pasta"), pasta.path()});
    ASSERT_TRUE(peers.waitForStarted(5000));
    // The first output of the process is taken as the sign that it is ready; a lookup sent earlier
    // could find no one listening.
    ASSERT_TRUE(peers.waitForReadyRead(10000)) << "the peers did not start";
    qputenv("ORBEX_CEP_URL", QByteArrayLiteral("http://127.0.0.1:") + QByteArray::number(porta) + "/cep");
    qputenv("ORBEX_CEP_PREFIXO", "10");
    qputenv("ORBEX_CEP_SUFIXO", "2026001");
    qputenv("ORBEX_CEP_CODIGO_SERVICO", "1");
    // Computed while the settings are in place. It is the exact text searched for later in the
    // written request.
    const QString hash = HashAutenticacaoCEP();

    auto* form = ui::Create<TF_CEP>(nullptr);
    const int resultado = form->Consulta(QStringLiteral("79290-000"));
    // A copy, because the form is freed on the next line and the checks come after that.
    const TDadosCEP dados = form->Dados;
    form->Free();
    // An unknown code goes through a form of its own and leaves the first result untouched. It is
    // also the second request the peers write down.
    const int desconhecido = [] {
        auto* outro = ui::Create<TF_CEP>(nullptr);
        const int r = outro->Consulta(QStringLiteral("79999-999"));
        outro->Free();
        return r;
    }();
    // Settings and process are cleared before the first check of the results. A failing ASSERT
    // leaves the test at once and would skip any cleanup placed after it.
    for (const char* v : {"ORBEX_CEP_URL", "ORBEX_CEP_PREFIXO", "ORBEX_CEP_SUFIXO", "ORBEX_CEP_CODIGO_SERVICO"})
        qunsetenv(v);
    peers.terminate();
    peers.waitForFinished(5000);

    ASSERT_EQ(resultado, 0);
    EXPECT_EQ(dados.CEP, QStringLiteral("79290-000"));
    EXPECT_EQ(dados.Municipio, QStringLiteral("BONITO"));
    EXPECT_EQ(dados.UF, QStringLiteral("MS"));
    EXPECT_EQ(dados.CodigoMunicipio, QStringLiteral("5002209"));
    // Matching the key as well as the municipality code shows that IDCidade points to the added
    // row.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_fin.cidade where codigo_municipio_ibge = 5002209 "
                                         "and id_cidade = %1").arg(static_cast<qlonglong>(dados.IDCidade))).toLongLong(), 1);
    EXPECT_EQ(desconhecido, -1);

    const QDir recebidos(pasta.filePath(QStringLiteral("cep")));
    const QStringList arquivos = recebidos.entryList(QDir::Files, QDir::Name);
    // One file for each of the two lookups. Sorted by name, the first is expected to be that of
    // 79290-000, which the checks below look for.
    ASSERT_EQ(arquivos.size(), 2);
    QFile arquivo(recebidos.filePath(arquivos[0]));
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    const QString gravado = QString::fromUtf8(arquivo.readAll());
    EXPECT_TRUE(gravado.contains(QLatin1String("SOAPAction: \"urn:U_TZV-ITZVCep#ConsultaCep\""))) << gravado.toStdString();
    // The lookup was called with "79290-000"; the request holds the code without its dash.
    EXPECT_TRUE(gravado.contains(QLatin1String("<cep xsi:type=\"xsd:string\">79290000</cep>"))) << gravado.toStdString();
    EXPECT_TRUE(gravado.contains(QLatin1String("<pHashAut xsi:type=\"xsd:string\">********</pHashAut>"))) << gravado.toStdString();
    // Makes sure a full hash is being searched for; the absence of a shorter or wrong text would
    // say little about the masking.
    ASSERT_EQ(hash.size(), 32);
    EXPECT_FALSE(gravado.contains(hash));
}

}  // namespace
