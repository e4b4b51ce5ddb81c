// The postal-code lookup's identification and its stand-ins, on a fresh clone of the
// stand-in database per test:
//   identification  the session description of the five USERENV values, the client's
//                   operating-system user and host handed over at connect, the hash
//                   for fixed settings and identification, another company another hash
//   settings        a missing or malformed agreed value names its setting, never a value
//   cities          ORBEX_FIN.CIDADE answers by its key under both names, and the
//                   sequence of new keys exists

#include "src/integration/U_CEP.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include <pwd.h>
#include <unistd.h>

#include <QSysInfo>
#include <QVariant>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

class CepTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("ORBEX_CEP_PREFIXO", "12");
        qputenv("ORBEX_CEP_SUFIXO", "3456789");
        qputenv("ORBEX_CEP_CODIGO_SERVICO", "7");
        dataBase = banco.openSession();
        empresaAtual(1);
    }
    void TearDown() override
    {
        qunsetenv("ORBEX_CEP_PREFIXO");
        qunsetenv("ORBEX_CEP_SUFIXO");
        qunsetenv("ORBEX_CEP_CODIGO_SERVICO");
    }

    QString sessao(const QString& sql) const
    {
        db::Query q(*dataBase);
        q.SQL = {QStringLiteral("SELECT (") + sql + QStringLiteral(")::text V")};
        q.Open();
        return q.FieldByName(QStringLiteral("V")).AsString();
    }

    void empresaAtual(int codigo)
    {
        db::StoredProc set(*dataBase, QStringLiteral("orbex.pkg_orbex__set_empresa"));
        set.AddParam(QStringLiteral("p_codigo_empresa")).SetAsFloat(codigo);
        set.ExecProc();
    }

    TestDatabase banco;
    std::unique_ptr<db::Database> dataBase;
};

}  // namespace

TEST_F(CepTest, SessionDescriptionCarriesTheFiveValuesWithOnlyTheirLabels)
{
    // What the client handed over at connect.
    const passwd* conta = ::getpwuid(::geteuid());
    ASSERT_NE(conta, nullptr);
    EXPECT_EQ(sessao(QStringLiteral("orbex.sys_context('USERENV', 'OS_USER')")), QString::fromLocal8Bit(conta->pw_name));
    EXPECT_EQ(sessao(QStringLiteral("orbex.sys_context('userenv', 'host')")), QSysInfo::machineHostName());
    EXPECT_EQ(sessao(QStringLiteral("orbex.sys_context('OUTRO', 'HOST')")), QString());

    sessao(QStringLiteral("set_config('orbex.server_host', 'dbserver', false)"));
    sessao(QStringLiteral("set_config('app.client_host', 'estacao07', false)"));
    sessao(QStringLiteral("set_config('app.os_user', 'jsilva', false)"));
    const QString nomeBanco = sessao(QStringLiteral("current_database()"));
    const QString usuario = sessao(QStringLiteral("upper(session_user::text)"));

    EXPECT_EQ(InformacaoSessao(),
              QStringLiteral("SR:dbserver CL:estacao07 DB:") + nomeBanco + QStringLiteral(" U:jsilva UC:") + usuario);
}

TEST_F(CepTest, HashIsOfTheIdentificationAndTheServiceCodeForFixedSettings)
{
    const QString nomeBanco = sessao(QStringLiteral("upper(current_database())"));

    EXPECT_EQ(IdentificacaoCliente(), nomeBanco + QStringLiteral("11222333000181"));
    // md5("12" + "ORBEX_PLANTA" + "11222333000181" + "7" + "3456789"), worked out
    // outside this code.
    EXPECT_EQ(GerarHashAutenticacao(QStringLiteral("ORBEX_PLANTA112223330001817")),
              QStringLiteral("ABB168ED97DE4CE963CAB9E0E0854C51"));

    const QString hash = HashAutenticacaoCEP();
    EXPECT_EQ(hash, GerarHashAutenticacao(nomeBanco + QStringLiteral("112223330001817")));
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
    EXPECT_EQ(IdentificacaoCliente(), QString());
}

TEST_F(CepTest, MissingOrMalformedAgreedValueNamesItsSettingNeverAValue)
{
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
        qputenv("ORBEX_CEP_PREFIXO", "12");
        qputenv("ORBEX_CEP_SUFIXO", "3456789");
        qputenv("ORBEX_CEP_CODIGO_SERVICO", "7");
        qputenv(c.variavel, c.valor);
        try {
            HashAutenticacaoCEP();
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& e) {
            const QString mensagem = QString::fromUtf8(e.what());
            EXPECT_TRUE(mensagem.contains(QString::fromLatin1(c.nome))) << e.what();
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
    const qlonglong novo = banco.scalar(QStringLiteral("select nextval('orbex_fin.sq_cidade')")).toLongLong();
    banco.exec(QStringLiteral("insert into orbex_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) "
                              "values (%1, %1, 'NOVA', 'MS', 5002704)")
                   .arg(novo));

    EXPECT_EQ(banco.scalar(QStringLiteral("select id_cidade from orbex_fin.cidade where codigo_cidade = 900001")).toLongLong(),
              900001);
    EXPECT_EQ(banco.scalar(QStringLiteral("select codigo_cidade from orbex_fin.cidade where id_cidade = %1").arg(novo))
                  .toLongLong(),
              novo);
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.cidade where codigo is null and id_cidade = 900001"))
                  .toLongLong(),
              1);
    EXPECT_GT(banco.scalar(QStringLiteral("select nextval('orbex_fin.sq_cidade')")).toLongLong(), novo);

    // A key changed under one name changes under the other; two different keys in one
    // row are refused.
    banco.exec(QStringLiteral("update orbex_fin.cidade set codigo_cidade = 900002 where id_cidade = 900001"));
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.cidade where id_cidade = 900002")).toLongLong(), 1);
    EXPECT_ANY_THROW(banco.exec(QStringLiteral(
        "insert into orbex_fin.cidade (id_cidade, codigo_cidade, descricao, uf) values (900010, 900011, 'X', 'MS')")));
}
