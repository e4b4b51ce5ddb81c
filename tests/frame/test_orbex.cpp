/*
 * Checks the module's shared helpers against a real PostgreSQL database, from single-field lookups
 * to the audit log, the IN-list table and the switching of SQL sections. The helpers take no
 * connection: they work on the session registered as "Data_Base", which the fixture opens before
 * each test body. Rows are prepared and results counted through base, a separate connection, so
 * what it sees of the helpers' work has been committed. Messages meant for the user land in seam,
 * where a test reads them back. The audit flag and the server clock live outside the fixture, so
 * TearDown resets them.
 */
#include "src/frame/U_ORBEX.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <QBuffer>
#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QImage>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Params.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "tests/frame/PrintQt.h"
#include "tests/support/TestDatabase.h"

namespace {

// Each test gets a fresh clone of the stand-in database, the module's shared session
// "Data_Base" on it, and a scripted message seam.
class OrbexTest : public ::testing::Test {
protected:
    void SetUp() override { Data_Base = base.openSession(); }
    void TearDown() override {
        // The flag and the clock are set through free functions and would outlast the fixture.
        // Without this reset a test that turns the audit on or fixes the clock would change the
        // tests after it.
        SetAuditoriaHabilitada(false);
        setServerClock({});
    }

    // Reads through base and not through Data_Base, so rows of a transaction still open in the
    // module's session are not counted.
    qint64 count(const QString& sql) { return base.scalar(sql).toLongLong(); }

    // Members are destroyed in reverse order: declared before Data_Base, this object outlives the
    // session opened from it.
    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> Data_Base;
    ui::ScriptedSeam seam;
};

std::string text(const QString& s) { return s.toStdString(); }

// Gives the message of an ELogicError, or a marker text when the call ends normally. Any other
// exception passes through and fails the test, so an error of another kind is not mistaken for the
// refusal of an argument.
template <typename F>
QString logicErrorOf(F&& call) {
    try {
        call();
    } catch (const db::ELogicError& e) {
        return e.Message();
    }
    return QStringLiteral("<nenhum erro>");
}

// ---- BuscaCampo ----------------------------------------------------------------

class BuscaCampoTest : public OrbexTest {
protected:
    void SetUp() override {
        OrbexTest::SetUp();
        // Each row serves a case: 101 has an apostrophe and accents in its name, 102 is inactive,
        // and 103 has no name at all. The doubled apostrophe is SQL quoting; one is stored.
        base.exec("insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa) values "
                  "(1, 101, 'João d''Ávila', 1), (2, 102, 'Maria', 0), (3, 103, null, 1)");
    }
};

TEST_F(BuscaCampoTest, ReadsTheFieldOfTheKeyedRow) {
    // The names are given in capitals here and in small letters below, and the key as a double;
    // neither changes which row is found.
    EXPECT_EQ(BuscaCampo("ORBEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", 101.0).toString(), "João d'Ávila");
    // A key typed into an edit arrives as text and still finds the numeric key.
    EXPECT_EQ(BuscaCampo("orbex_ven.entidade", "nome", "codigo_entidade", "", QStringLiteral("102")).toString(), "Maria");
}

TEST_F(BuscaCampoTest, NoRowOrNullColumnGiveNull) {
    // Key 999 has no row, while 103 has a row whose NOME is null. Both come back as a null value,
    // so a caller cannot tell a missing row from an empty field by this result.
    EXPECT_TRUE(BuscaCampo("ORBEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", 999).isNull());
    EXPECT_TRUE(BuscaCampo("ORBEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "", 103).isNull());
}

TEST_F(BuscaCampoTest, TheConditionIsASecondLineInParentheses) {
    // Row 102 has ATIVA = 0, so this condition lets it through; with ATIVA = 1 the same key finds
    // nothing, because key and condition must both hold.
    EXPECT_EQ(BuscaCampo("ORBEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "ATIVA = 0", 102).toString(), "Maria");
    EXPECT_TRUE(BuscaCampo("ORBEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "ATIVA = 1", 102).isNull());
    // Without the parentheses "KEY = 999 AND 1 = 0 OR 1 = 1" would find every row.
    EXPECT_TRUE(BuscaCampo("ORBEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE", "1 = 0 OR 1 = 1", 999).isNull());
}

TEST_F(BuscaCampoTest, TheKeyIsBoundNeverPasted) {
    // The key column is NOME, which holds text, so each of these strings is a legal value to
    // compare with. Bound as a parameter it simply matches no name; pasted into the statement, the
    // first one would make the condition true for every row.
    for (const QString& hostile : {QStringLiteral("101' OR '1'='1"), QStringLiteral("101; DELETE FROM orbex_ven.entidade"),
                                   QStringLiteral("101 -- \\"), QStringLiteral("Ávila'")}) {
        SCOPED_TRACE(text(hostile));
        EXPECT_TRUE(BuscaCampo("ORBEX_VEN.ENTIDADE", "NOME", "NOME", "", hostile).isNull());
    }
    // The apostrophe that would end a pasted literal is found as part of the name, with no
    // doubling by the caller.
    EXPECT_EQ(BuscaCampo("ORBEX_VEN.ENTIDADE", "CODIGO_ENTIDADE", "NOME", "", QStringLiteral("João d'Ávila")).toInt(), 101);
    EXPECT_EQ(count("select count(*) from orbex_ven.entidade"), 3);
}

TEST_F(BuscaCampoTest, FieldExpressionsTheScreensUse) {
    struct Case { const char* campo; double expected; };
    // All cases read row 101 alone, so the counts and sums are 1. LENGTH counts characters: "João
    // d'Ávila" has 12, although its UTF-8 form takes 14 bytes. The last case shows that a field
    // may carry its schema and table.
    const Case cases[] = {{"COUNT(1)", 1},          {"count(*)", 1},   {"SUM(ativa)", 1},
                          {"NVL(MAX(ativa), 0)", 1}, {"ativa", 1},      {"LENGTH(NOME)", 12},
                          {"orbex_ven.entidade.id_entidade", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.campo);
        EXPECT_DOUBLE_EQ(BuscaCampo("orbex_ven.entidade", c.campo, "codigo_entidade", "", 101).toDouble(), c.expected);
    }
}

TEST_F(BuscaCampoTest, RefusesAnythingButNamesInTheText) {
    struct Case { const char* name; const char* tabela; const char* campo; const char* chave; const char* message; };
    // Table, field and key are checked apart, each with its own message. The field may be an
    // expression such as COUNT(1), but the key must be a bare name, and pg_sleep shows that not
    // every function is accepted. A table alias is refused here, although BuscaRegistro takes one.
    const Case cases[] = {
        {"statement after the table", "ORBEX_VEN.ENTIDADE; DELETE FROM ORBEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE",
         "Nome de tabela inválido: \"ORBEX_VEN.ENTIDADE; DELETE FROM ORBEX_VEN.ENTIDADE\""},
        {"comment in the table", "ORBEX_VEN.ENTIDADE--", "NOME", "CODIGO_ENTIDADE",
         "Nome de tabela inválido: \"ORBEX_VEN.ENTIDADE--\""},
        {"sub-query as table", "(select * from orbex_ven.entidade)", "NOME", "CODIGO_ENTIDADE",
         "Nome de tabela inválido: \"(select * from orbex_ven.entidade)\""},
        {"field with a FROM", "ORBEX_VEN.ENTIDADE", "NOME FROM ORBEX_VEN.ENTIDADE --", "CODIGO_ENTIDADE",
         "Expressão de campo inválida: \"NOME FROM ORBEX_VEN.ENTIDADE --\""},
        {"field with a literal", "ORBEX_VEN.ENTIDADE", "NOME || 'x'", "CODIGO_ENTIDADE",
         "Expressão de campo inválida: \"NOME || 'x'\""},
        {"function with side effects", "ORBEX_VEN.ENTIDADE", "pg_sleep(5)", "CODIGO_ENTIDADE",
         "Expressão de campo inválida: \"pg_sleep(5)\""},
        {"quoted name", "ORBEX_VEN.ENTIDADE", "\"NOME\"", "CODIGO_ENTIDADE", "Expressão de campo inválida: \"\"NOME\"\""},
        {"key with a condition", "ORBEX_VEN.ENTIDADE", "NOME", "CODIGO_ENTIDADE = CODIGO_ENTIDADE OR 1",
         "Nome de campo inválido: \"CODIGO_ENTIDADE = CODIGO_ENTIDADE OR 1\""},
        {"empty field", "ORBEX_VEN.ENTIDADE", "", "CODIGO_ENTIDADE", "Expressão de campo inválida: \"\""},
        {"table with an alias", "ORBEX_VEN.ENTIDADE E", "NOME", "CODIGO_ENTIDADE",
         "Nome de tabela inválido: \"ORBEX_VEN.ENTIDADE E\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The message quotes the refused text unchanged, quotation marks included. The sources are
        // UTF-8, so the expected text is converted as such to keep its accents.
        EXPECT_EQ(logicErrorOf([&] { BuscaCampo(c.tabela, c.campo, c.chave, "", 101); }), QString::fromUtf8(c.message));
    }
    EXPECT_EQ(count("select count(*) from orbex_ven.entidade"), 3);
}

TEST_F(BuscaCampoTest, BuscaRegistroGivesTheRowAsTextParameters) {
    // Unlike BuscaCampo, this accepts a list of tables with aliases and a list of fields. The two
    // tables have no join between them: the key picks one entity and the extra condition one
    // company, which leaves a single row.
    auto registro = BuscaRegistro("ORBEX_VEN.ENTIDADE E, ORBEX_FIS.EMPRESA EMP", "E.NOME, E.ATIVA, EMP.RAZAO_SOCIAL \"Empresa\"",
                                  "E.CODIGO_ENTIDADE", "EMP.CODIGO_EMPRESA = 1", 101);
    ASSERT_NE(registro, nullptr);
    ASSERT_EQ(registro->Count(), 3);
    // A parameter is named after the result column: E.NOME becomes NOME without its prefix, and
    // the quoted alias "Empresa" names the third. The lookup ignores case, and the numeric ATIVA
    // comes back as the text "1".
    EXPECT_EQ(registro->ParamByName("NOME").AsString(), "João d'Ávila");
    EXPECT_EQ(registro->ParamByName("nome").Direction, db::ParamDirection::InputOutput);
    EXPECT_EQ(registro->ParamByName("ATIVA").AsString(), "1");
    EXPECT_EQ(registro->ParamByName("Empresa").AsString(), "Frigorífico Modelo Ltda");

    // A missing row gives a null pointer, while a row with a null column gives a parameter that is
    // null. Callers must test the pointer before they ask for a parameter.
    EXPECT_EQ(BuscaRegistro("ORBEX_VEN.ENTIDADE", "*", "CODIGO_ENTIDADE", "", 999), nullptr);
    auto nulo = BuscaRegistro("ORBEX_VEN.ENTIDADE", "*", "CODIGO_ENTIDADE", "", 103);
    ASSERT_NE(nulo, nullptr);
    EXPECT_TRUE(nulo->ParamByName("NOME").IsNull());
    // Compared with the marker of logicErrorOf: anything else means that an ELogicError was
    // raised. The wording is left open here.
    EXPECT_NE(logicErrorOf([] { BuscaRegistro("ORBEX_VEN.ENTIDADE", "NOME; DROP TABLE x", "CODIGO_ENTIDADE", "", 1); }),
              "<nenhum erro>");
}

// ---- Configuration, company, user, clock ---------------------------------------

TEST_F(OrbexTest, BuscaConfiguracaoReadsTheSwitchRow) {
    // These values belong to the configuration row the cloned database starts with. The column
    // name is accepted in either case.
    EXPECT_EQ(BuscaConfiguracao("CODIGO_PAIS_EMPRESA").toInt(), 1058);
    EXPECT_EQ(BuscaConfiguracao("calculo_faturamento").toString(), "METODO_A");
    EXPECT_TRUE(BuscaConfiguracao("empenho_a_vista").isNull());
    // With the row gone the answer is a null value and no exception, the same as for the empty
    // column just above.
    base.exec("delete from orbex.config_orbex");
    EXPECT_TRUE(BuscaConfiguracao("CODIGO_PAIS_EMPRESA").isNull());
}

TEST_F(OrbexTest, BuscaConfiguracaoOfAnUnknownColumnRaisesTheDatabaseError) {
    // The name is well formed, so it passes the check of the text and fails at the server. 42703
    // is PostgreSQL's SQLSTATE for an undefined column.
    try {
        BuscaConfiguracao("COLUNA_QUE_NAO_EXISTE");
        FAIL() << "no error";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), "42703");
    }
    EXPECT_EQ(logicErrorOf([] { BuscaConfiguracao("1 FROM pg_authid --"); }),
              "Nome de campo inválido: \"1 FROM pg_authid --\"");
    // A qualified name is refused here, although BuscaCampo accepts one as its field: this helper
    // takes the bare column name.
    EXPECT_EQ(logicErrorOf([] { BuscaConfiguracao("orbex.config_orbex.ativa_log_auditoria"); }),
              "Nome de campo inválido: \"orbex.config_orbex.ativa_log_auditoria\"");
}

TEST_F(OrbexTest, CurrentCompanyNameLineOfBusinessAndLogo) {
    // No company has been chosen in this session yet, so there is neither a number nor a logo to
    // give.
    EXPECT_TRUE(EmpresaAtual().isNull());
    EXPECT_TRUE(LogotipoEmpresa().isNull());

    // Unequal sides would show width and height swapped. PNG loses nothing, so the pixel read back
    // can be compared exactly.
    QImage logo(12, 7, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    base.exec("insert into orbex_fis.empresa (codigo_empresa, razao_social, ramo_atividade, logotipo) "
              "values (7, 'Filial Sete', 'Curtume', '\\x" + QString::fromLatin1(png.toHex()) + "'::bytea)");

    // The current company belongs to the database session, so it has to be set through Data_Base;
    // setting it through base would leave the helpers without one.
    db::StoredProc set(*Data_Base, "orbex.pkg_orbex__set_empresa");
    set.AddParam("p_codigo_empresa").SetAsFloat(7);
    set.ExecProc();
    EXPECT_EQ(EmpresaAtual().toLongLong(), 7);
    const QImage lido = LogotipoEmpresa();
    EXPECT_EQ(lido.size(), QSize(12, 7));
    EXPECT_EQ(lido.pixelColor(3, 3), QColor(Qt::red));

    // These bytes are no image format, so the column is filled but cannot be decoded. The result
    // is the same null image as with no logo, and nothing is raised.
    base.exec("update orbex_fis.empresa set logotipo = 'nao e imagem'::bytea where codigo_empresa = 7");
    EXPECT_TRUE(LogotipoEmpresa().isNull());

    // A report goes without a logo it cannot read, but a lost connection is reported.
    base.exec("select pg_terminate_backend(pid) from pg_stat_activity "
              "where datname = current_database() and pid <> pg_backend_pid() and usename = 'operador'");
    // The session learns that its server process has ended when it next uses the connection, which
    // is this call.
    EXPECT_THROW(LogotipoEmpresa(), db::EConnectionLost);

    // These lookups run after the loss, so they pass only if the session can be used again. They
    // take the company number as an argument and do not need the one set before. The name comes in
    // capitals, accented letters too, while the line of business keeps its case; an unknown
    // company gives an empty text for both.
    EXPECT_EQ(NomeEmpresa(1), "FRIGORÍFICO MODELO LTDA");
    EXPECT_EQ(NomeEmpresa(7), "FILIAL SETE");
    EXPECT_EQ(NomeEmpresa(99), "");
    EXPECT_EQ(RamoAtividadeEmpresa(7), "Curtume");
    EXPECT_EQ(RamoAtividadeEmpresa(99), "");
}

// A plain TEST, because the fixture would open the very session that must be missing here. Zero
// and negative numbers are answered with the fixed text before any lookup.
TEST(OrbexSemBanco, NomeEmpresaOfZeroOrLessNeedsNoDatabase) {
    // No session exists here: any query would raise.
    ASSERT_EQ(db::Database::Find("Data_Base"), nullptr);
    EXPECT_EQ(NomeEmpresa(0), "<Todas>");
    EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
}

TEST_F(OrbexTest, UserIsTheLoginNotTheEnabledRole) {
    // The session logs in as "operador" and then enables the role orbex_user.
    db::Query q(*Data_Base);
    q.SQL = {"select current_user from dual"};
    q.Open();
    // Makes sure that login and role really differ in this session; if they were equal, the checks
    // below would prove nothing.
    ASSERT_EQ(q.Fields(0).AsString(), "orbex_user");
    EXPECT_EQ(UsuarioBanco(), "OPERADOR");
    // An oid is an unsigned 32-bit number and may exceed a signed int, so it is compared as a
    // 64-bit value.
    EXPECT_EQ(CodigoUsuarioBanco(), base.scalar("select oid::bigint from pg_roles where rolname = 'operador'").toLongLong());
}

TEST_F(OrbexTest, InstallationNameAndServerClock) {
    EXPECT_EQ(NomeInstalacao(), "PLANTA MODELO");

    const QDateTime servidor = base.scalar("select sysdate()").toDateTime();
    // The two readings are separate calls on the server, so a few seconds may pass between them;
    // abs allows either sign.
    EXPECT_LE(std::abs(DataHoraServidor().secsTo(servidor)), 5);

    const QDateTime fixo(QDate(2024, 3, 1), QTime(10, 0));
    // The time is captured by copy: the clock stays installed until TearDown, when the local
    // variable no longer exists.
    setServerClock([fixo] { return fixo; });
    EXPECT_EQ(DataHoraServidor(), fixo);
}

// ---- Sequences -----------------------------------------------------------------

TEST_F(OrbexTest, ProximaSequenciaTrimsTheName) {
    // A fresh clone has its sequence unused, so the first number is 1. The second call writes the
    // name in small letters without blanks and gets 2, which shows that both names lead to the
    // same sequence.
    EXPECT_EQ(ProximaSequencia("  ORBEX_MAT.SQ_NOTA_ENTRADA \t"), 1.0);
    EXPECT_EQ(ProximaSequencia("orbex_mat.sq_nota_entrada"), 2.0);
}

TEST_F(OrbexTest, ProximaSequenciaFailureNamesTheSequence) {
    struct Case { const char* name; const char* message; };
    // The first name is reported without its blanks. The second is taken whole as a name, so its
    // DROP never runs, and the last names an existing table that is not a sequence. All three end
    // in the same message.
    const Case cases[] = {
        {" ORBEX_MAT.SQ_INEXISTENTE ", "Sequence ORBEX_MAT.SQ_INEXISTENTE não existe!"},
        {"orbex_mat.sq_nota_entrada'); drop table orbex.log_orbex; --",
         "Sequence orbex_mat.sq_nota_entrada'); drop table orbex.log_orbex; -- não existe!"},
        {"orbex_mat.natureza_operacao", "Sequence orbex_mat.natureza_operacao não existe!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            ProximaSequencia(c.name);
            ADD_FAILURE() << "no error";
        } catch (const db::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.message));
        }
    }
    // The log table named in the hostile text is still there.
    EXPECT_EQ(count("select count(*) from pg_tables where schemaname = 'orbex' and tablename = 'log_orbex'"), 1);
}

// ---- Audit log -----------------------------------------------------------------

class GravaLogAuditoriaTest : public OrbexTest {
protected:
    qint64 rows() { return count("select count(*) from orbex.log_orbex"); }
};

TEST_F(GravaLogAuditoriaTest, WritesWhenTheSwitchIsZeroAndAListWasCreated) {
    // Two conditions must hold for a row to be written: this flag, and ativa_log_auditoria at 0 in
    // the configuration. The clone starts with 0, so the flag is the one thing to set here.
    SetAuditoriaHabilitada(true);
    const QString log = "Espécie: Boi - Quantidade: 10";
    GravaLogAuditoria(log, "update", "F_OrdemCompraItens");
    ASSERT_EQ(rows(), 1);
    EXPECT_EQ(base.scalar("select usuario from orbex.log_orbex").toString(), UsuarioBanco());
    // Joining the columns with || gives null as soon as one of them is null, so this single
    // comparison also shows that all three were filled.
    EXPECT_EQ(base.scalar("select form || '|' || action || '|' || observacao from orbex.log_orbex").toString(),
              "F_OrdemCompraItens|update|Espécie: Boi - Quantidade: 10");
    // The time stored is compared with the server's own clock, with a minute to spare in either
    // direction, and not with the clock of the machine running the test.
    EXPECT_EQ(base.scalar("select count(*) from orbex.log_orbex where abs(extract(epoch from data - sysdate())) < 60")
                  .toLongLong(), 1);
}

TEST_F(GravaLogAuditoriaTest, WritesNothingOtherwise) {
    struct Case { const char* name; const char* ativa; bool auditoria; };
    // Each case breaks one condition and keeps the other, so the missing row can be put down to
    // it. Note that a null switch does not count as 0: it writes nothing, just like 1.
    const Case cases[] = {{"switch at 1", "1", true}, {"switch null", "null", true}, {"no browse list yet", "0", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The value goes into the statement unquoted, so the text "null" becomes an SQL null and
        // not a string.
        base.exec(QStringLiteral("update orbex.config_orbex set ativa_log_auditoria = %1").arg(c.ativa));
        SetAuditoriaHabilitada(c.auditoria);
        GravaLogAuditoria("texto", "insert", "F_Teste");
        EXPECT_EQ(rows(), 0);
    }
}

TEST_F(GravaLogAuditoriaTest, TheLoginOrbexIsNotAudited) {
    // The plant's owner login, made here as the plant has it: a login of the
    // application role like any user's.
    // The server checks the password of every plant login.
    base.exec("DO $$ BEGIN CREATE ROLE orbex LOGIN NOINHERIT IN ROLE orbex_user; "
              "EXCEPTION WHEN duplicate_object OR unique_violation THEN NULL; END $$; "
              "ALTER ROLE orbex PASSWORD 'Dono-da-Planta-1'");
    // The old session must be gone before the new one takes the name "Data_Base". Assigning
    // straight away would construct the second while the first still existed, since make_unique
    // runs before the old object is released.
    Data_Base.reset();
    Data_Base = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
    Data_Base->Params = base.connectionParams(QStringLiteral("orbex"));
    Data_Base->Params << QStringLiteral("PASSWORD=Dono-da-Planta-1");
    // The login is created NOINHERIT, so it holds the rights of orbex_user only after SET ROLE.
    // This hook enables the role once the connection is made, before the helpers use the session.
    Data_Base->AfterConnect = [](db::Database& database) {
        db::Query role(database);
        role.SQL = QStringList{QStringLiteral("SET ROLE orbex_user")};
        role.ExecSQL();
    };
    Data_Base->Open();
    // The enabled role is orbex_user, yet the user reported is the login. With the flag set below
    // and the switch at 0, that login is what keeps the row from being written.
    ASSERT_EQ(UsuarioBanco(), "ORBEX");
    SetAuditoriaHabilitada(true);
    GravaLogAuditoria("texto", "delete", "F_Teste");
    EXPECT_EQ(rows(), 0);
}

TEST_F(GravaLogAuditoriaTest, NeverCommitsTheCallersWork) {
    SetAuditoriaHabilitada(true);
    // First half: the audit joins the caller's open transaction and leaves it open, so the
    // rollback takes the log row away together with the category.
    Data_Base->StartTransaction();
    db::Query q(*Data_Base);
    q.SQL = {"insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, ativa) values (5, 1)"};
    q.ExecSQL();
    GravaLogAuditoria("texto", "insert", "F_Teste");
    EXPECT_TRUE(Data_Base->InTransaction());
    Data_Base->Rollback();
    EXPECT_EQ(count("select count(*) from orbex_ven.categoria_pedido"), 0);
    EXPECT_EQ(rows(), 0);

    // Second half: the same call followed by a commit keeps the row, so the zero above came from
    // the rollback and not from a log that was never written.
    Data_Base->StartTransaction();
    GravaLogAuditoria("texto", "insert", "F_Teste");
    Data_Base->Commit();
    EXPECT_EQ(rows(), 1);
}

// The audit never stops the user's work, but its failure leaves a trace with the
// server's reason in the module's log.
TEST_F(GravaLogAuditoriaTest, AFailedInsertDoesNotStopTheUserButIsLogged) {
    SetAuditoriaHabilitada(true);
    // A Qt message handler is a plain function pointer, so the lambda may capture nothing; a
    // static list can be reached without a capture. Being static it survives the test, hence the
    // clear.
    static QStringList avisos;
    avisos.clear();
    const QtMessageHandler anterior = qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo == QtWarningMsg) avisos << texto;
    });
    // The form name has 101 characters and its column takes 100, so the server refuses the insert.
    // The call must swallow that error.
    EXPECT_NO_THROW(GravaLogAuditoria("texto", "insert", QString(101, QChar('F'))));
    // Put back before the assertions, so that a failing one cannot leave the handler installed for
    // the tests that follow.
    qInstallMessageHandler(anterior);
    EXPECT_EQ(rows(), 0);
    ASSERT_EQ(avisos.size(), 1);
    EXPECT_TRUE(avisos[0].startsWith(QStringLiteral("data: aviso do servidor: O log de auditoria não foi gravado "
                                                     "(formulário FFFF")))
        << avisos[0].toStdString();
    EXPECT_TRUE(avisos[0].contains(QStringLiteral("value too long for type character varying(100)")))
        << avisos[0].toStdString();

    // The refused insert must not spoil the session: the next audit on the same connection writes
    // its row.
    GravaLogAuditoria("texto", "insert", "F_Teste");
    EXPECT_EQ(rows(), 1);
}

// ---- IN-list scratch table -----------------------------------------------------

TEST_F(OrbexTest, InsereClausulaInPicksTheColumnByType) {
    struct Case { const char* name; QVariant value; const char* column; const char* stored; };
    // The 64-bit value is 2^53 + 1, which a double cannot hold: on a detour through floating point
    // it would be stored as 9007199254740992. A date without a time is stored as midnight, and the
    // text keeps its quote, backslash and accents.
    const Case cases[] = {
        {"int", QVariant(42), "numero", "42"},
        {"64-bit", QVariant(qint64(9007199254740993LL)), "numero", "9007199254740993"},
        {"double", QVariant(1234.5), "numero", "1234.5"},
        {"date", QVariant(QDate(2024, 2, 29)), "data", "2024-02-29 00:00:00"},
        {"date-time", QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 45, 10))), "data", "2024-02-29 13:45:10"},
        {"text", QVariant(QStringLiteral("O'Brien; -- \\ ção")), "caracter", "O'Brien; -- \\ ção"},
    };
    int chave = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new key for each value keeps the rows apart, so the query below finds exactly one.
        ++chave;
        InsereClausulaIn(chave, c.value);
        db::Query q(*Data_Base);
        // The server turns number and date into text itself, so the comparison sees the stored
        // value and not a conversion made on the client.
        q.SQL = {QStringLiteral("select numero::text n, to_char(data, 'YYYY-MM-DD HH24:MI:SS') d, caracter c "
                                "from orbex.clausula_in where chave = :chave")};
        q.ParamByName("chave").SetAsInteger(chave);
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        const QString column = QString::fromLatin1(c.column);
        // One of the three columns must hold the value and the other two must be null, which
        // AsString gives as an empty text.
        EXPECT_EQ(q.FieldByName("N").AsString(), column == "numero" ? QString::fromUtf8(c.stored) : QString());
        EXPECT_EQ(q.FieldByName("D").AsString(), column == "data" ? QString::fromUtf8(c.stored) : QString());
        EXPECT_EQ(q.FieldByName("C").AsString(), column == "caracter" ? QString::fromUtf8(c.stored) : QString());
    }
}

TEST_F(OrbexTest, InsereClausulaInRefusesOtherTypesBeforeWriting) {
    // A boolean is refused although it could be turned into a number, and so are an empty variant,
    // raw bytes and a time without a date.
    for (const QVariant& value : {QVariant(true), QVariant(), QVariant(QByteArray("x")), QVariant(QTime(1, 2))}) {
        // An empty QVariant has no type name and returns a null pointer, which must not reach
        // SCOPED_TRACE.
        SCOPED_TRACE(value.typeName() ? value.typeName() : "null");
        EXPECT_EQ(logicErrorOf([&] { InsereClausulaIn(1, value); }), "Tipo de dado inválido!");
    }
    // Counted in clausula_in_sessao, which holds the rows of all sessions. ORBEX.CLAUSULA_IN shows
    // a session its own rows, so base would see nothing there even if one had been written.
    EXPECT_EQ(count("select count(*) from orbex.clausula_in_sessao"), 0);
}

TEST_F(OrbexTest, ClausulaInFeedsAnInSubQuery) {
    base.exec("insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome) values (1, 1, 'A'), (2, 2, 'B'), (3, 3, 'C')");
    LimpaClausulaIn(1);
    // Key 1 holds the numbers 1 and 3, and key 2 holds 2. The sub-query asks for key 1, so A and C
    // come back and B does not.
    InsereClausulaIn(1, 1);
    InsereClausulaIn(1, 3);
    InsereClausulaIn(2, 2);
    // AbreQuery returns the query already open, on its first row. The text carries line breaks of
    // the \r\n kind and one at its end, and is accepted as it stands.
    auto q = AbreQuery("select nome from orbex_ven.entidade\r\nwhere id_entidade IN (SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1)\r\norder by nome\r\n");
    ASSERT_TRUE(q->Active());
    ASSERT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName("NOME").AsString(), "A");
    q->Next();
    EXPECT_EQ(q->FieldByName("NOME").AsString(), "C");

    LimpaClausulaIn(1);
    // Clearing works by key: the two rows of key 1 go and the row of key 2 stays.
    EXPECT_EQ(count("select count(*) from orbex.clausula_in_sessao where chave = 1"), 0);
    EXPECT_EQ(count("select count(*) from orbex.clausula_in_sessao where chave = 2"), 1);
}

TEST_F(OrbexTest, TwoSessionsWithTheSameKeyDoNotMeet) {
    // A second connection under a name of its own, so the helpers go on using Data_Base. It writes
    // to the same table with the same key, 1.
    auto outra = base.openSession("Outra");
    db::Query daOutra(*outra);
    daOutra.SQL = {"INSERT INTO ORBEX.CLAUSULA_IN (CHAVE, NUMERO) VALUES (1, 77)"};
    daOutra.ExecSQL();

    InsereClausulaIn(1, 10);
    auto minha = AbreQuery("SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1");
    // Both sessions have a row with key 1, and each must find its own: 10 here, 77 in the other.
    ASSERT_EQ(minha->RecordCount(), 1);
    EXPECT_EQ(minha->FieldByName("NUMERO").AsInteger(), 10);

    // Clears key 1 for this session alone; the other session still reads its 77 afterwards.
    LimpaClausulaIn(1);
    daOutra.SQL = {"SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 1"};
    daOutra.Open();
    ASSERT_EQ(daOutra.RecordCount(), 1);
    EXPECT_EQ(daOutra.FieldByName("NUMERO").AsInteger(), 77);
    daOutra.Close();

    // Rows of a session that ended (its server process is gone) go with the next
    // clearing of any session; the live session's rows stay.
    base.exec("insert into orbex.clausula_in_sessao (sessao, pid, chave, numero) values ('encerrada', 2147483000, 1, 5)");
    // Key 9 has no rows, which shows that the sweep of ended sessions does not depend on the key
    // being cleared: the row that goes had key 1.
    LimpaClausulaIn(9);
    EXPECT_EQ(count("select count(*) from orbex.clausula_in_sessao where sessao = 'encerrada'"), 0);
    EXPECT_EQ(count("select count(*) from orbex.clausula_in_sessao where numero = 77"), 1);
}

// ---- Nature of operation, entity, category, rights -----------------------------

TEST_F(OrbexTest, OperacaoSTDiefWithAndWithoutTax) {
    base.exec("insert into orbex_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, operacao_st_dief, "
              "operacao_st_dief_sem) values (5101, 'DE', 10, 20), (6101, 'FE', 30, 40)");
    // The third argument chooses the column: 0 reads operacao_st_dief_sem, here 20, and a tax
    // above zero reads operacao_st_dief, here 10. The blanks around the list items do not matter.
    EXPECT_EQ(OperacaoSTDief("'DE','FE'", 5101, 0).toInt(), 20);
    EXPECT_EQ(OperacaoSTDief("'DE', 'FE'", 5101, 12.34).toInt(), 10);
    EXPECT_EQ(OperacaoSTDief(" 'FE' ", 6101, 1).toInt(), 30);
    // Nature 5101 exists but its type is 'DE', so a list with 'FE' alone leaves it out and the
    // result is null.
    EXPECT_TRUE(OperacaoSTDief("'FE'", 5101, 1).isNull());
    // The list must consist of quoted items parted by commas. An empty list and a trailing comma
    // are refused as well as the attempts to close the parenthesis, each with a message that
    // quotes the text.
    for (const char* hostile : {"'DE') OR (1=1", "'DE'); DELETE FROM orbex_mat.natureza_operacao; --", "", "'DE',"}) {
        SCOPED_TRACE(hostile);
        EXPECT_EQ(logicErrorOf([&] { OperacaoSTDief(hostile, 5101, 0); }),
                  QStringLiteral("Lista de tipos de natureza inválida: \"%1\"").arg(hostile));
    }
    EXPECT_EQ(count("select count(*) from orbex_mat.natureza_operacao"), 2);
}

TEST_F(OrbexTest, EntidadeAtiva) {
    base.exec("insert into orbex_ven.entidade (id_entidade, codigo_entidade, ativa) values (1, 1, 1), (2, 2, 0)");
    // An inactive entity and one that does not exist both give 0, so the result does not tell them
    // apart.
    EXPECT_EQ(EntidadeAtiva(1), 1);
    EXPECT_EQ(EntidadeAtiva(2), 0);
    EXPECT_EQ(EntidadeAtiva(3), 0);
}

TEST_F(OrbexTest, CategoriaPedidoAtivaTellsTheUserWhy) {
    base.exec("insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa) "
              "values (1, 'Venda', 1), (2, 'Antiga', 0)");
    // Category 0 has no row and is still accepted without a message, unlike 3 below, which is
    // missing too and is refused.
    EXPECT_TRUE(CategoriaPedidoAtiva(0));
    EXPECT_TRUE(CategoriaPedidoAtiva(1));
    EXPECT_TRUE(seam.messages.empty());

    // An inactive category is shown as an error and a missing one as a warning. The messages add
    // up in seam, which is why the second is read at index 1.
    EXPECT_FALSE(CategoriaPedidoAtiva(2));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "Atenção! Esta categoria está desativada!");
    EXPECT_EQ(seam.messages[0].caption, "Atenção");
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);

    EXPECT_FALSE(CategoriaPedidoAtiva(3));
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[1].text, "Categoria não cadastrada!");
    EXPECT_EQ(seam.messages[1].caption, "Atenção");
    EXPECT_EQ(seam.messages[1].type, ui::MsgDlgType::Warning);
}

TEST_F(OrbexTest, VerificaPermissaoFaturarCTe) {
    const QString refused = "O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de Funcionário aba "
                            "\"Permissões\" sub-aba \"CTe\". Por Favor Verifique!";
    struct Case { const char* name; const char* row; bool allowed; };
    // The null pointer means that no row is inserted at all, while the text "null" inserts a row
    // with an empty column. The first is refused and the second allowed: of the values tried, 0
    // alone takes the right away from an employee who has a row.
    const Case cases[] = {{"no employee row", nullptr, false},
                          {"right taken away", "0", false},
                          {"right given", "1", true},
                          {"column null", "null", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case inserts the employee with the same code, so the row of the case before has to
        // go first. The user name is in capitals, as UsuarioBanco gives it.
        base.exec("delete from orbex_rh.funcionario");
        if (c.row)
            base.exec(QStringLiteral("insert into orbex_rh.funcionario (codigo_funcionario, username, cte_permitir_faturar) "
                                     "values (1, 'OPERADOR', %1)").arg(c.row));
        seam.messages.clear();
        if (c.allowed) {
            EXPECT_NO_THROW(VerificaPermissaoFaturarCTe());
            EXPECT_TRUE(seam.messages.empty());
        } else {
            // The refusal ends the caller's action with EAbort, after the reason has been shown
            // once.
            EXPECT_THROW(VerificaPermissaoFaturarCTe(), db::EAbort);
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_EQ(seam.messages[0].text, refused);
            EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
        }
    }
}

TEST_F(OrbexTest, TraduzMensagemErro) {
    // The name of the constraint is taken from between the quotes and kept in the Portuguese text;
    // the second line, with the key's value, is dropped.
    EXPECT_EQ(TraduzMensagemErro("duplicate key value violates unique constraint \"categoria_pedido_pkey\"\n"
                                 "Key (sequencial_categoria_pedido)=(1) already exists."),
              "Registro já cadastrado: já existe um registro com esta chave (categoria_pedido_pkey).");
    // Messages raised by the database's own code come through without their wrapping: the ORA
    // number here, and below the severity, the code P0001 and the CONTEXT line.
    EXPECT_EQ(TraduzMensagemErro("ORA-20001: Acerto já encerrado!"), "Acerto já encerrado!");
    EXPECT_EQ(TraduzMensagemErro("ERROR:  P0001: Falta a espécie\nCONTEXT:  PL/pgSQL function x() line 3"),
              "Falta a espécie");
    // A text with nothing in it to translate comes back as it was, blanks included.
    EXPECT_EQ(TraduzMensagemErro("   "), "   ");

    // The wording of a real failure of the server.
    db::Query q(*Data_Base);
    // The null breaks the NOT NULL rule of codigo_entidade, so the wording translated here is the
    // server's own. The column name comes out in capitals.
    q.SQL = {"insert into orbex_ven.entidade (id_entidade, codigo_entidade) values (1, null)"};
    try {
        q.ExecSQL();
        FAIL() << "no error";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(TraduzMensagemErro(e.Message()), "O campo CODIGO_ENTIDADE é de preenchimento obrigatório.");
    }
}

// ---- Change detection ----------------------------------------------------------

TEST_F(OrbexTest, RegistroAlterado) {
    db::Query q(*Data_Base);
    // No data set, a closed one and one that is just being browsed all count as unchanged, so a
    // caller need not check the state first.
    EXPECT_FALSE(RegistroAlterado(nullptr));
    q.SQL = {"select 1.0::numeric QUANTIDADE, 'Boi'::varchar NOME, null::varchar OBS from dual"};
    EXPECT_FALSE(RegistroAlterado(&q));  // closed
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q));  // browse

    q.Edit();
    // The old value is 1.0 and the new one 1. The fields are compared by value, so another way of
    // writing the same number is no change, while 1.5 is.
    q.FieldByName("QUANTIDADE").SetAsInteger(1);
    EXPECT_FALSE(RegistroAlterado(&q)) << "1.0 and 1 read the same";
    q.FieldByName("QUANTIDADE").SetAsFloat(1.5);
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();

    q.Edit();
    // The old value is null, so typing anything counts as a change. Each Cancel puts the row back,
    // and the next step starts from the original values.
    q.FieldByName("OBS").SetAsString("nota");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();

    // A new row has no old values: it counts as changed once a field has been given one.
    q.Append();
    EXPECT_FALSE(RegistroAlterado(&q)) << "a new row with nothing typed";
    q.FieldByName("NOME").SetAsString("Vaca");
    EXPECT_TRUE(RegistroAlterado(&q));
    q.Cancel();

    q.Close();
    q.SQL = {"select 1 N from dual where 1 = 0"};
    q.Open();
    EXPECT_FALSE(RegistroAlterado(&q));  // empty
}

// A calculated field is no change of the user's: it has a value on a new row nobody
// typed in, and has no old value to compare with.
TEST_F(OrbexTest, RegistroAlteradoIgnoresCalculatedFields) {
    db::Query q(*Data_Base);
    q.SQL = {"select 2::numeric QUANTIDADE, 10.5::numeric PRECO from dual"};
    // Calculated fields are declared before the query opens. On the row read, TOTAL is 2 * 10.5 =
    // 21; ROTULO gets "lote" on any row, a new one too.
    q.AddCalcField("TOTAL", db::FieldType::Float);
    q.AddCalcField("ROTULO", db::FieldType::String, 20);
    q.OnCalcFields = [](db::DataSet& ds) {
        ds.FieldByName("TOTAL").SetAsFloat(ds.FieldByName("QUANTIDADE").AsFloat() * ds.FieldByName("PRECO").AsFloat());
        ds.FieldByName("ROTULO").SetAsString("lote");
    };
    q.Open();

    q.Edit();
    EXPECT_FALSE(RegistroAlterado(&q)) << "nothing typed in edit";
    q.Cancel();
    // ROTULO holds a value here although nobody typed it; comparing it like a typed field would
    // report a change on each new row.
    q.Append();
    EXPECT_FALSE(RegistroAlterado(&q)) << "nothing typed in a new row";
    q.Cancel();
}

// ---- SQL text ------------------------------------------------------------------

TEST_F(OrbexTest, AlternaSecoesSQL) {
    struct Case { const char* name; QStringList sql; QStringList secoes; bool ativar; QStringList expected; };
    const Case cases[] = {
        {"on: doubled colons become single",
         {"select * from t", "/*PERIODO(R)", "  where data >= ::inicio and data < ::fim", "PERIODO(R)*/"},
         {"PERIODO"}, true,
         {"select * from t", "/*PERIODO(I)*/", "  where data >= :inicio and data < :fim", "/*PERIODO(F)*/"}},
        {"off: every colon doubled, assignments too",
         {"begin", "/*BLOCO(I)*/", "  v := :valor;", "/*BLOCO(F)*/", "end;"},
         {"BLOCO"}, false,
         {"begin", "/*BLOCO(R)", "  v ::= ::valor;", "BLOCO(R)*/", "end;"}},
        {"every section of the name, other names untouched",
         {"a /*X(R) ::p X(R)*/ b /*X(R) ::q X(R)*/ /*Y(R) ::r Y(R)*/"},
         {"X"}, true,
         {"a /*X(I)*/ :p /*X(F)*/ b /*X(I)*/ :q /*X(F)*/ /*Y(R) ::r Y(R)*/"}},
        {"several names", {"/*A(I)*/ :a /*A(F)*/ /*B(I)*/ :b /*B(F)*/"}, {"A", "B"}, false,
         {"/*A(R) ::a A(R)*/ /*B(R) ::b B(R)*/"}},
        {"missing end marker leaves the text", {"/*A(R) ::a"}, {"A"}, true, {"/*A(R) ::a"}},
        {"already in the wanted state", {"/*A(I)*/ :a /*A(F)*/"}, {"A"}, true, {"/*A(I)*/ :a /*A(F)*/"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        db::Query q(*Data_Base);
        q.SQL = c.sql;
        AlternaSecoesSQL(q, c.secoes, c.ativar);
        // Compared line by line: the switch must keep the division into lines, not just the text.
        EXPECT_EQ(q.SQL, c.expected);
    }
}

TEST_F(OrbexTest, ASectionSwitchedOnRunsWithItsParameter) {
    base.exec("insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome) values (1, 1, 'A'), (2, 2, 'B')");
    db::Query q(*Data_Base);
    q.SQL = {"select count(*) N from orbex_ven.entidade", "/*FILTRO(R)", "where id_entidade = ::id",
             "FILTRO(R)*/"};
    // With the section off the filter is a comment, so both rows are counted and no parameter
    // needs a value.
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 2);
    q.Close();
    AlternaSecoesSQL(q, {"FILTRO"}, true);
    // The parameter is set after the switch, because until then the text holds ::id inside a
    // comment. With :id = 2 the count falls from 2 to 1.
    q.ParamByName("id").SetAsInteger(2);
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);
}

TEST_F(OrbexTest, SubstituiTextoSQLFillsAPlaceholderOnEveryLine) {
    db::Query q(*Data_Base);
    q.SQL = {"select 1 from dual /*FILTRO*/", "union all select 2 from dual /*FILTRO*/"};
    // The placeholder is itself an SQL comment, so the statement would also run with it left in
    // place. Both lines carry it and both are filled.
    SubstituiTextoSQL(q, "/*FILTRO*/", "where 1 = 0");
    EXPECT_EQ(q.SQL, QStringList({"select 1 from dual where 1 = 0", "union all select 2 from dual where 1 = 0"}));
}

// ---- Text helpers --------------------------------------------------------------

TEST(OrbexTexto, SubstituiTexto) {
    EXPECT_EQ(SubstituiTexto("a-b-c", "-", "--"), "a--b--c");
    // Each "a" becomes "aa" once, which gives six letters from three. Scanning the replacement
    // again would find a new "a" each time and never end.
    EXPECT_EQ(SubstituiTexto("aaa", "a", "aa"), "aaaaaa") << "the replacement is not scanned again";
    // An empty search text matches nothing and leaves the text alone.
    EXPECT_EQ(SubstituiTexto("abc", "", "x"), "abc");
    EXPECT_EQ(SubstituiTexto("Ação", "ç", "c"), "Acão");
    EXPECT_EQ(SubstituiTexto("ABC", "b", "x"), "ABC") << "case matters";
}

TEST(OrbexTexto, TextoEmLinha) {
    // Each line loses its outer blanks and is joined to the next by one space. The empty line
    // between "from t" and "where" adds a space of its own, hence the two in the result.
    EXPECT_EQ(TextoEmLinha("  select *\r\n   from t  \n\n where x = 1\r"), "select * from t  where x = 1");
    EXPECT_EQ(TextoEmLinha(""), "");
}

TEST(OrbexTexto, SeparaTexto) {
    // Each character of the second argument is a separator by itself, so ";," splits at either
    // one.
    EXPECT_EQ(SeparaTexto("a;b,c", ";,"), QStringList({"a", "b", "c"}));
    // Three separators give four pieces, the last two empty. The line break after the first
    // separator is dropped and does not become part of "b".
    EXPECT_EQ(SeparaTexto("a;\r\nb;;", ";"), QStringList({"a", "b", "", ""}));
    EXPECT_EQ(SeparaTexto("abc", ";"), QStringList({"abc"}));
    // An empty text gives an empty list and not a list with one empty piece.
    EXPECT_EQ(SeparaTexto("", ";"), QStringList());
}

TEST(OrbexTexto, IIFAndNomeMes) {
    EXPECT_EQ(IIF(true, 1, 2).toInt(), 1);
    // The condition is a variant: 0 counts as false, and so does an empty variant.
    EXPECT_EQ(IIF(0, "sim", "não").toString(), "não");
    EXPECT_EQ(IIF(QVariant(), "sim", "não").toString(), "não");
    EXPECT_EQ(NomeMes(1), "Janeiro");
    EXPECT_EQ(NomeMes(3), "Março");
    EXPECT_EQ(NomeMes(12), "Dezembro");
    // A month outside the calendar gives an empty text and raises nothing.
    EXPECT_EQ(NomeMes(13), "");
}

}  // namespace
