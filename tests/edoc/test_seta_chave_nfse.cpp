// The NFS-e key-fix dialog over ODBC: the data source "EdocNFSe" is defined in a
// private ODBC configuration (ODBCSYSINI, ODBCINI) on a scratch database of the
// project's cluster holding the manager's table "TspdNFSe", reached through the
// cluster's socket with the password file of the cluster (PGPASSFILE).
//
//   key         shorter than 8 refused; typed in lower case, written in upper case
//   row         the rejected RPS gets the key, "ENVIADA", the protocol, the date and
//               the note number; another RPS or one not rejected is left alone, and
//               the user is told that no rejected RPS was found
//   right       a login without the update right is refused and nothing is written
//   audit       every applied key writes one row of ORBEX.LOG_ORBEX

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>
#include <libpq-fe.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/nfse/U_eDocSetaChaveNFSe.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// A database of the cluster beside the test's, dropped with the object.
class BaseManager {
public:
    // One name per process: the driver manager keeps the configuration it read once.
    explicit BaseManager(const TestDatabase& base)
        : base_(base), nome_(QStringLiteral("edoc_%1").arg(QCoreApplication::applicationPid())) {
        base_.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + nome_ + QStringLiteral(" WITH (FORCE)"));
        base_.exec(QStringLiteral("CREATE DATABASE ") + nome_);
        executa(QStringLiteral(
            "CREATE TABLE \"TspdNFSe\" (handle serial PRIMARY KEY, nrps varchar(20), serie varchar(5),"
            " situacao varchar(20), nprotocolo varchar(100), dtautorizacao date, nnota varchar(20),"
            " codverificacao varchar(20));"
            "GRANT SELECT, UPDATE ON \"TspdNFSe\" TO operador;"
            "INSERT INTO \"TspdNFSe\" (nrps, serie, situacao, nprotocolo, codverificacao) VALUES"
            " ('501', '900', 'REJEITADA', NULL, 'X1'), ('502', '900', 'AUTORIZADA', 'P502', 'X2'),"
            " ('503', '900', 'REJEITADA', NULL, 'X3');"));
    }
    ~BaseManager() {
        try {
            base_.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + nome_ + QStringLiteral(" WITH (FORCE)"));
        } catch (...) {
        }
    }
    const QString& nome() const { return nome_; }

    void executa(const QString& sql) const {
        const QByteArray info = "dbname=" + nome_.toUtf8() + " user=postgres";
        PGconn* c = PQconnectdb(info.constData());
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK || PQresultStatus(r) == PGRES_TUPLES_OK;
        const std::string erro = PQerrorMessage(c);
        PQclear(r);
        PQfinish(c);
        if (!ok) throw std::runtime_error(erro);
    }
    QString valor(const QString& sql) const {
        const QByteArray info = "dbname=" + nome_.toUtf8() + " user=postgres";
        PGconn* c = PQconnectdb(info.constData());
        PGresult* r = PQexec(c, sql.toUtf8().constData());
        const QString v = PQntuples(r) > 0 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QString();
        PQclear(r);
        PQfinish(c);
        return v;
    }

private:
    const TestDatabase& base_;
    QString nome_;
};

class SetaChave : public ::testing::Test {
protected:
    void SetUp() override {
        // The configuration is written once per process (the driver manager reads it once).
        static QTemporaryDir pasta;
        ASSERT_TRUE(pasta.isValid());
        auto grava = [](const char* nome, const QString& texto) {
            QFile f(pasta.filePath(QString::fromLatin1(nome)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Text));
            f.write(texto.toUtf8());
        };
        grava("odbcinst.ini", QStringLiteral("[PostgreSQL Unicode]\nDriver=psqlodbcw.so\n"));
        grava("odbc.ini", QStringLiteral("[EdocNFSe]\nDriver=PostgreSQL Unicode\nServername=%1\nPort=%2\nDatabase=%3\n"
                                         "Username=operador\n")
                              .arg(QString::fromLocal8Bit(qgetenv("PGHOST")), QString::fromLocal8Bit(qgetenv("PGPORT")),
                                   manager.nome()));
        qputenv("ODBCSYSINI", pasta.path().toLocal8Bit());
        qputenv("ODBCINI", pasta.filePath(QStringLiteral("odbc.ini")).toLocal8Bit());
        dialogo = ui::Create<TF_eDocSetaChaveNFSe>(nullptr);
        dialogo->hoje = [] { return QDate(2026, 12, 19); };
    }
    void TearDown() override {
        if (dialogo != nullptr) dialogo->Free();
    }

    // OK with the key typed; true when the dialog closed.
    bool ok(const QString& rps, const QString& chave) {
        dialogo->edNFSe->SetText(rps);
        dialogo->edChave->SetText(chave);
        try {
            dialogo->B_OK->Click();
        } catch (const db::EAbort&) {
            return false;
        }
        return dialogo->ModalResult() == ui::mrOk;
    }

    int auditorias() const {
        return base.scalar(QStringLiteral("select count(*) from orbex.log_orbex where form = 'TF_eDocSetaChaveNFSe'")).toInt();
    }

    TestDatabase base;
    std::unique_ptr<db::Database> sessao = base.openSession();
    BaseManager manager{base};
    ui::ScriptedSeam seam;
    TF_eDocSetaChaveNFSe* dialogo = nullptr;
};

TEST_F(SetaChave, ChaveCurtaRecusadaSemEscrever) {
    EXPECT_FALSE(ok(QStringLiteral("501"), QStringLiteral("ABC-XYZ")));
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Informe a chave!"));
    EXPECT_EQ(manager.valor(QStringLiteral("select situacao from \"TspdNFSe\" where nrps = '501'")), u"REJEITADA");
    EXPECT_EQ(auditorias(), 0);
}

TEST_F(SetaChave, MinusculasChegamMaiusculasNaLinhaRejeitadaComAuditoria) {
    EXPECT_TRUE(ok(QStringLiteral("501"), QStringLiteral("abcd-xyzw")));
    EXPECT_EQ(seam.Texts().last(), QStringLiteral("Ok, chave aplicada!"));
    EXPECT_EQ(manager.valor(QStringLiteral("select situacao || ';' || nprotocolo || ';' || dtautorizacao || ';' || nnota"
                                           " || ';' || codverificacao from \"TspdNFSe\" where nrps = '501'")),
              u"ENVIADA;ABCD-XYZW_19/12/2026 00:00:00_1_2705101;2026-12-19;501;");
    // The other RPS are untouched.
    EXPECT_EQ(manager.valor(QStringLiteral("select situacao || codverificacao from \"TspdNFSe\" where nrps = '503'")),
              u"REJEITADAX3");
    EXPECT_EQ(auditorias(), 1);
    EXPECT_EQ(base.scalar(QStringLiteral("select observacao from orbex.log_orbex where form = 'TF_eDocSetaChaveNFSe'"))
                  .toString(),
              u"Chave da NFSe aplicada no Manager e-Doc: RPS 501, chave ABCD-XYZW, linhas alteradas 1");
}

TEST_F(SetaChave, RpsNaoRejeitadoFicaComoEstavaEODialogoDiz) {
    EXPECT_FALSE(ok(QStringLiteral("502"), QStringLiteral("ABCDEFGH")));
    EXPECT_TRUE(seam.Texts().last().startsWith(QStringLiteral("Atenção! Nenhum RPS 502 rejeitado")));
    EXPECT_EQ(manager.valor(QStringLiteral("select situacao || nprotocolo from \"TspdNFSe\" where nrps = '502'")),
              u"AUTORIZADAP502");
    EXPECT_EQ(auditorias(), 0);
}

TEST_F(SetaChave, SemDireitoDeAlterarRecusaENadaEscreve) {
    base.exec(QStringLiteral("insert into orbex.usuario_permissao (usuario, no_update) values ('OPERADOR', 1)"));
    EXPECT_FALSE(ok(QStringLiteral("501"), QStringLiteral("ABCD-XYZW")));
    EXPECT_TRUE(seam.Texts().last().contains(QStringLiteral("não tem permissão")));
    EXPECT_EQ(manager.valor(QStringLiteral("select situacao from \"TspdNFSe\" where nrps = '501'")), u"REJEITADA");
    EXPECT_EQ(auditorias(), 0);
}

}  // namespace
