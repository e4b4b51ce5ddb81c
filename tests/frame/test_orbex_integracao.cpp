// The integration-console hooks, printing by configured name and the boleto checks,
// on a fresh clone of the stand-in database with the module's session "Data_Base".

#include "src/frame/U_ORBEX_Integracao.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/frame/U_ORBEX_Boleto.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "tests/frame/PrintQt.h"
#include "tests/support/TestDatabase.h"

namespace {

// Gives each test its own database and an open session on it. Tests prepare and inspect data
// through base, while the code under test works on the session. The member order matters: the
// session is declared after the database, so it is closed before the database goes away.
class FrameDbTest : public ::testing::Test {
protected:
    // A subclass that overrides this must call it, or Data_Base stays null. Both subclasses do so
    // after loading their data.
    void SetUp() override { Data_Base = base.openSession(); }

    // Reads the first value of the query as a number; a null would read as 0, so it is meant for
    // counting queries.
    qint64 count(const QString& sql) { return base.scalar(sql).toLongLong(); }

    testsupport::TestDatabase base;
    std::unique_ptr<db::Database> Data_Base;
    ui::ScriptedSeam seam;
};

// ---- Integration console ------------------------------------------------------------

// The console's procedures record what they received, so the test reads the very
// values the procedure got.
class IntegracaoTest : public FrameDbTest {
protected:
    // Each recording procedure writes a fixed 2 or 3 into argumentos, which tells a test which one
    // ran. PostgreSQL procedures run with the caller's rights unless declared otherwise, so
    // orbex_user needs its own insert grant. Of the two APIs, 1 has "Protheus" in its name and 2
    // does not, and several tests turn on that difference.
    void SetUp() override {
        base.exec(R"(
            create table orbex_mat.teste_recebido (chave text, operacao text, extra text, argumentos int);
            grant insert, select on orbex_mat.teste_recebido to orbex_user;
            create procedure orbex_mat.pkg_teste_protheus__registra(p_chave text, p_operacao text)
              language sql as $$ insert into orbex_mat.teste_recebido values (p_chave, p_operacao, null, 2) $$;
            create procedure orbex_mat.pkg_teste_protheus__reclassifica(p_chave text, p_operacao text, p_extra text)
              language sql as $$ insert into orbex_mat.teste_recebido values (p_chave, p_operacao, p_extra, 3) $$;
            create procedure orbex_mat.pkg_teste_protheus__recusa(p_chave text, p_operacao text)
              language plpgsql as $$ begin raise exception 'Produto % sem grupo no Protheus', p_chave; end $$;
            insert into orbex_mat.integracao_api (id_integracao_api, nome, url)
              values (1, 'Console Protheus', 'http://127.0.0.1:1/console'), (2, 'WEBHOOK', 'http://127.0.0.1:1/hook');
        )");
        // The session is opened once the table, the procedures and the API rows exist.
        FrameDbTest::SetUp();
    }

    // Ties a resource name to a procedure name under one API. The default, 1, is the Protheus
    // console; passing 2 files the resource under the webhook instead.
    void configura(int id, const QString& recurso, const QString& procedimento, int api = 1) {
        base.insert(QStringLiteral("orbex_mat.integracao_recurso"), {{"id_integracao_recurso", id},
                                                                     {"id_integracao_api", api},
                                                                     {"nome_recurso", recurso},
                                                                     {"stored_procedure", procedimento}});
    }

    // The column name is pasted into the statement because an identifier cannot be bound as a
    // parameter. The helper expects a single recorded row, and it turns a null into an empty text,
    // so a test that must tell the two apart reads the value itself.
    QString recebido(const QString& coluna) {
        return base.scalar(QStringLiteral("select %1 from orbex_mat.teste_recebido").arg(coluna)).toString();
    }
};

TEST_F(IntegracaoTest, NomeDoRecursoEhOEnumeradorSemRi) {
    EXPECT_EQ(NomeRecursoIntegracao(riGRUPO), "GRUPO");
    EXPECT_EQ(NomeRecursoIntegracao(riACERTOPECUARISTA), "ACERTOPECUARISTA");
    EXPECT_EQ(NomeRecursoIntegracao(riRECEPCAOPRODUTO), "RECEPCAOPRODUTO");
}

TEST_F(IntegracaoTest, AcertoPecuaristaPassaChaveEOperacao) {
    // The configured name has three dotted parts in upper case. The call has to reach
    // orbex_mat.pkg_teste_protheus__registra, the procedure created in SetUp, so this also
    // exercises the translation of the name.
    configura(1, QStringLiteral("ACERTOPECUARISTA"), QStringLiteral("ORBEX_MAT.PKG_TESTE_PROTHEUS.REGISTRA"));

    // The extra value is given on purpose: this resource passes just the key and the operation
    // letter. A call with three arguments would not match the two-parameter procedure.
    EXPECT_TRUE(ExecutaRecursoIntegracao(riACERTOPECUARISTA, QStringLiteral("4711"), 0, QStringLiteral("ignorado")));

    EXPECT_EQ(count("select count(*) from orbex_mat.teste_recebido"), 1);
    EXPECT_EQ(recebido("chave"), "4711");
    EXPECT_EQ(recebido("operacao"), "I");
    EXPECT_EQ(recebido("argumentos"), "2");
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(IntegracaoTest, ReclassificacaoPassaTresArgumentos) {
    configura(1, QStringLiteral("RECLASSIFICACAO"), QStringLiteral("orbex_mat.pkg_teste_protheus.reclassifica"));

    // For this resource the extra value does count and becomes the third argument. Operation 1
    // arrives as "U".
    EXPECT_TRUE(ExecutaRecursoIntegracao(riRECLASSIFICACAO, QStringLiteral("88"), 1, QStringLiteral("LOTE-7")));

    EXPECT_EQ(recebido("chave"), "88");
    EXPECT_EQ(recebido("operacao"), "U");
    EXPECT_EQ(recebido("extra"), "LOTE-7");
    EXPECT_EQ(recebido("argumentos"), "3");
}

TEST_F(IntegracaoTest, LetraDeCadaOperacao) {
    configura(1, QStringLiteral("ABATE"), QStringLiteral("ORBEX_MAT.PKG_TESTE_PROTHEUS.REGISTRA"));
    struct Caso { int operacao; const char* letra; };
    for (const Caso caso : {Caso{0, "I"}, Caso{1, "U"}, Caso{2, "D"}}) {
        SCOPED_TRACE(caso.operacao);
        // Leaves the table empty, so that recebido reads the row of this round and not an earlier
        // one.
        base.exec(QStringLiteral("delete from orbex_mat.teste_recebido"));
        // Stops at once on failure, as there would be no recorded letter to compare.
        ASSERT_TRUE(ExecutaRecursoIntegracao(riABATE, QStringLiteral("1"), caso.operacao));
        EXPECT_EQ(recebido("operacao"), caso.letra);
    }
    // Any other operation has no letter: the argument arrives empty (null).
    base.exec(QStringLiteral("delete from orbex_mat.teste_recebido"));
    // The call still succeeds: an operation outside 0 to 2 is passed on without a letter and is
    // not refused.
    ASSERT_TRUE(ExecutaRecursoIntegracao(riABATE, QStringLiteral("1"), 5));
    EXPECT_TRUE(base.scalar(QStringLiteral("select operacao from orbex_mat.teste_recebido")).isNull());
}

TEST_F(IntegracaoTest, ChaveHostilChegaIntacta) {
    configura(1, QStringLiteral("ACERTOPECUARISTA"), QStringLiteral("ORBEX_MAT.PKG_TESTE_PROTHEUS.REGISTRA"));
    // Quote, semicolon, comment mark, backslash and accented letters would each alter the
    // statement or the value if the key were pasted into the SQL text. Bound as a value, it
    // arrives letter for letter.
    const QString chave = QStringLiteral("O'Brien'); drop table orbex_mat.teste_recebido; -- \\ ação");

    ASSERT_TRUE(ExecutaRecursoIntegracao(riACERTOPECUARISTA, chave, 2));

    // Reading the key back also shows that the table still exists after the call.
    EXPECT_EQ(recebido("chave"), chave);
    EXPECT_EQ(recebido("operacao"), "D");
}

TEST_F(IntegracaoTest, RecursoAusenteAvisaComONomeSemRi) {
    // Configured only for another API, and for the console without a URL: neither counts.
    configura(1, QStringLiteral("ACERTOPECUARISTA"), QStringLiteral("ORBEX_MAT.PKG_TESTE_PROTHEUS.REGISTRA"), 2);

    // API 2 has a URL, but its name does not contain "Protheus", so the resource configured there
    // is not found.
    EXPECT_FALSE(ExecutaRecursoIntegracao(riACERTOPECUARISTA, QStringLiteral("1"), 0));

    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text,
              QStringLiteral("Recurso (ACERTOPECUARISTA) não lozalizado no Console de Integração. Por favor verifique."));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Information);
    // Nothing may have run: a warning together with a recorded row would mean that the wrong API's
    // procedure was called.
    EXPECT_EQ(count("select count(*) from orbex_mat.teste_recebido"), 0);
}

TEST_F(IntegracaoTest, ConsoleSemUrlNaoConta) {
    // The console row stays in place and only its URL goes, which is enough to make the
    // integration inactive.
    base.exec(QStringLiteral("update orbex_mat.integracao_api set url = null where id_integracao_api = 1"));
    configura(1, QStringLiteral("ACERTOPECUARISTA"), QStringLiteral("ORBEX_MAT.PKG_TESTE_PROTHEUS.REGISTRA"));

    EXPECT_FALSE(IntegracaoProtheusAtiva());
    // The resource is properly configured this time, yet the call fails and warns the user once,
    // because its console does not count.
    EXPECT_FALSE(ExecutaRecursoIntegracao(riACERTOPECUARISTA, QStringLiteral("1"), 0));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(count("select count(*) from orbex_mat.teste_recebido"), 0);
}

// The configured name is the one part of the call that is not a bound value: only a
// schema-qualified routine name may reach the server.
TEST_F(IntegracaoTest, NomeDeProcedimentoInvalidoEhRecusado) {
    // Each name breaks the accepted form in its own way: an added statement, an argument list,
    // four parts where three are the limit, a quoted identifier, an empty part between two dots.
    const char* nomes[] = {
        "REGISTRA",                                                       // no schema
        "ORBEX_MAT.PKG_TESTE_PROTHEUS.REGISTRA; DELETE FROM ORBEX_MAT.TESTE_RECEBIDO",
        "orbex_mat.pkg_teste_protheus.registra('x','I')",
        "a.b.c.d",
        "orbex_mat.\"registra\"",
        "orbex_mat..registra",
        "",
    };
    int id = 1;
    for (const char* nome : nomes) {
        SCOPED_TRACE(nome);
        // Keeps a single row for the resource, so the name under test is the one that gets looked
        // up.
        base.exec(QStringLiteral("delete from orbex_mat.integracao_recurso"));
        configura(id++, QStringLiteral("ACERTOPECUARISTA"), QString::fromUtf8(nome));
        seam.messages.clear();

        EXPECT_FALSE(ExecutaRecursoIntegracao(riACERTOPECUARISTA, QStringLiteral("1"), 0));

        ASSERT_EQ(seam.messages.size(), 1u);
        // Only the beginning of the message is fixed here; what follows it may change without
        // breaking the test.
        EXPECT_TRUE(seam.messages[0].text.startsWith(
            QStringLiteral("Procedimento configurado para o recurso (ACERTOPECUARISTA) no Console de Integração é inválido")));
        // The count also proves that the statement added to the second name did not run, and that
        // no procedure recorded anything.
        EXPECT_EQ(count("select count(*) from orbex_mat.teste_recebido"), 0);
    }
}

TEST_F(IntegracaoTest, RotinaDoNomeConfigurado) {
    // Outer spaces are dropped, letters become lower case, and package and procedure are joined by
    // two underscores, since PostgreSQL has no packages. So PKG_X.PROC becomes pkg_x__proc inside
    // the schema.
    EXPECT_EQ(RotinaRecursoIntegracao(QStringLiteral(" ORBEX_MAT.PKG_X.PROC ")), "orbex_mat.pkg_x__proc");
    // With just schema and procedure there is nothing to join, and the name stays as it is.
    EXPECT_EQ(RotinaRecursoIntegracao(QStringLiteral("orbex_mat.proc_1")), "orbex_mat.proc_1");
    // A refused name comes back as an empty text, not as an exception.
    EXPECT_EQ(RotinaRecursoIntegracao(QStringLiteral("proc")), "");
    EXPECT_EQ(RotinaRecursoIntegracao(QStringLiteral("orbex_mat.proc()")), "");
}

TEST_F(IntegracaoTest, FalhaDoProcedimentoMostraMensagemEMantemATransacao) {
    configura(1, QStringLiteral("ACERTOPECUARISTA"), QStringLiteral("ORBEX_MAT.PKG_TESTE_PROTHEUS.RECUSA"));
    // The transaction belongs to the caller, as on a screen that is saving; the hook has to work
    // inside it.
    Data_Base->StartTransaction();
    {
        // This row is written on the same session before the failure, and its survival is what the
        // test is about.
        db::Query q(*Data_Base);
        q.SQL = QStringList{QStringLiteral("insert into orbex_mat.teste_recebido (chave) values ('antes')")};
        q.ExecSQL();
    }

    // In PostgreSQL a failed statement blocks the whole transaction until a rollback, at least to
    // a savepoint. Unless the failing call is isolated, the commit below would store nothing and
    // the row 'antes' would be lost.
    EXPECT_FALSE(ExecutaRecursoIntegracao(riACERTOPECUARISTA, QStringLiteral("77"), 0));

    ASSERT_EQ(seam.messages.size(), 1u);
    // The procedure's own text, with the key 77 filled in, has to reach the user inside the
    // message.
    EXPECT_TRUE(seam.messages[0].text.contains(QStringLiteral("Produto 77 sem grupo no Protheus")));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Information);
    // The caller's transaction goes on, as after a failed statement on the plant's server.
    ASSERT_TRUE(Data_Base->InTransaction());
    // Being still in a transaction is not enough; the commit and the count show that it was
    // usable.
    Data_Base->Commit();
    EXPECT_EQ(count("select count(*) from orbex_mat.teste_recebido where chave = 'antes'"), 1);
}

TEST_F(IntegracaoTest, FalhaDoProcedimentoNaoDesfazAsAlteracoesJaAplicadasNaTransacao) {
    configura(1, QStringLiteral("ACERTOPECUARISTA"), QStringLiteral("ORBEX_MAT.PKG_TESTE_PROTHEUS.RECUSA"));
    // A screen's save: its cached rows applied in the transaction, then the hook fails.
    db::UpdateSQL atualizacao(*Data_Base);
    // The parameter has the name of the field, so it takes the value of the cached row being
    // applied.
    atualizacao.InsertSQL = QStringList{QStringLiteral("insert into orbex_mat.teste_recebido (chave) values (:CHAVE)")};
    // Declared after the update object it points to, so it is destroyed first.
    db::Query q(*Data_Base);
    q.SQL = QStringList{QStringLiteral("select chave from orbex_mat.teste_recebido")};
    // With cached updates Post keeps the row in memory, and the insert is sent by ApplyUpdates.
    q.CachedUpdates = true;
    q.UpdateObject = &atualizacao;
    q.Open();
    q.Append();
    q.FieldByName(QStringLiteral("CHAVE")).SetAsString(QStringLiteral("lote 12"));
    q.Post();
    // The transaction starts after the row was posted and before it is applied, so the insert
    // belongs to it.
    Data_Base->StartTransaction();
    q.ApplyUpdates();

    // Fails like the previous test, but this time after rows came in through the cache. The hook
    // may undo its own work and nothing applied before it.
    EXPECT_FALSE(ExecutaRecursoIntegracao(riACERTOPECUARISTA, QStringLiteral("77"), 0));

    Data_Base->Commit();
    q.CommitUpdates();  // what the transaction stored is not sent a second time
    // Exactly one row: zero would mean the failure undid the insert, two that it was sent again.
    EXPECT_EQ(count("select count(*) from orbex_mat.teste_recebido where chave = 'lote 12'"), 1);
}

TEST_F(IntegracaoTest, RecursoConfiguradoPorNomeDeApi) {
    // The procedure does not exist in the database, which does no harm: the function under test
    // reports the configuration and calls nothing.
    configura(1, QStringLiteral("AcertoPecuarista"), QStringLiteral("orbex_mat.x"), 2);

    EXPECT_TRUE(RecursoIntegracaoConfigurado(QStringLiteral("webhook"), QStringLiteral("ACERTOPECUARISTA")));
    // Part of the API name is enough, as "HOOK" is found in "WEBHOOK", and case is ignored in both
    // names. The resource name, in contrast, has to match whole.
    EXPECT_TRUE(RecursoIntegracaoConfigurado(QStringLiteral("HOOK"), QStringLiteral("acertopecuarista")));
    // An API with that name exists, but the resource is filed under the other one, so both
    // conditions must hold on the same API.
    EXPECT_FALSE(RecursoIntegracaoConfigurado(QStringLiteral("PROTHEUS"), QStringLiteral("ACERTOPECUARISTA")));
    EXPECT_FALSE(RecursoIntegracaoConfigurado(QStringLiteral("WEBHOOK"), QStringLiteral("ABATE")));
    // A name part with LIKE's wildcards is text, not a pattern.
    EXPECT_FALSE(RecursoIntegracaoConfigurado(QStringLiteral("%"), QStringLiteral("ACERTOPECUARISTA")));
    // As with the console, an API without a URL does not count, even though its resource row is
    // still there.
    base.exec(QStringLiteral("update orbex_mat.integracao_api set url = null where id_integracao_api = 2"));
    EXPECT_FALSE(RecursoIntegracaoConfigurado(QStringLiteral("WEBHOOK"), QStringLiteral("ACERTOPECUARISTA")));
}

TEST_F(IntegracaoTest, ProtheusAtivaPeloNomeDaApi) {
    // No resource is configured at this point: the answer depends on the API row alone.
    EXPECT_TRUE(IntegracaoProtheusAtiva());
    // The URL is kept and just the name changes, so the name is what decides here.
    base.exec(QStringLiteral("update orbex_mat.integracao_api set nome = 'ERP' where id_integracao_api = 1"));
    EXPECT_FALSE(IntegracaoProtheusAtiva());
}

// ---- Printing by configured name ----------------------------------------------------

const QString impressaoMensagem = QStringLiteral("Não foi possível executar a impressão da(s) nota(s)!");

// These tests use no database, as the routines are looked up in a registry in memory. An empty
// name, a blank one and an unregistered one end the same way: false, and the message the calling
// screen supplied.
TEST(ImpressaoPorNome, NomeVazioOuDesconhecidoMostraAMensagemDaTela) {
    ui::ScriptedSeam seam;
    for (const char* nome : {"", "   ", "ImprimeNotaEntradaGado", "DBSync", "Ex_F_Faturamento", "LibExit"}) {
        SCOPED_TRACE(nome);
        seam.messages.clear();
        // The template argument is the signature of the wanted routine, and the values after the
        // message are its arguments. With no routine found, the 10 goes nowhere.
        EXPECT_FALSE(ExecutaImpressaoPorNome<void(int)>(QString::fromUtf8(nome), impressaoMensagem, 10));
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, impressaoMensagem);
        EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
    }
}

TEST(ImpressaoPorNome, RotinaRegistradaRecebeOsArgumentos) {
    ui::ScriptedSeam seam;
    QString recebido;
    // The registration is stored under both name and signature, so the function type here must be
    // the same as in the later call. It outlasts this call, hence the removal at the end of the
    // test.
    RegistraRotinaImpressao(QStringLiteral("ImprimeTeste"),
                            std::function<void(QString&, int)>([](QString& destino, int nota) {
                                destino = QStringLiteral("nota %1").arg(nota);
                            }));

    // The blanks around the name are ignored. The QString is passed by reference all the way, so
    // what the routine writes lands in the test's own variable.
    EXPECT_TRUE(ExecutaImpressaoPorNome<void(QString&, int)>(QStringLiteral(" ImprimeTeste "), impressaoMensagem,
                                                            recebido, 4321));
    EXPECT_EQ(recebido, "nota 4321");
    // Another signature is not that routine.
    EXPECT_FALSE(ExecutaImpressaoPorNome<void(int)>(QStringLiteral("ImprimeTeste"), impressaoMensagem, 1));
    // The name is looked up as written, as a library's export is.
    EXPECT_FALSE(ExecutaImpressaoPorNome<void(QString&, int)>(QStringLiteral("imprimeteste"), impressaoMensagem,
                                                             recebido, 1));
    // The two refused calls gave one message each, and the successful one gave none.
    EXPECT_EQ(seam.messages.size(), 2u);
    // Takes the routine out of the shared registry, so that later tests in the same process do not
    // find it.
    RemoveRotinaImpressao(QStringLiteral("ImprimeTeste"));
}

TEST(ImpressaoPorNome, OutrosErrosDaRotinaPropagam) {
    ui::ScriptedSeam seam;
    // This routine exists and runs, but fails by itself, which differs from a routine that cannot
    // be found.
    RegistraRotinaImpressao(QStringLiteral("ImprimeFalha"),
                            std::function<void()>([] { throw std::runtime_error("impressora desligada"); }));
    // The exception must reach the caller unchanged. Turning it into the "could not print" message
    // would hide the real cause.
    EXPECT_THROW(ExecutaImpressaoPorNome<void()>(QStringLiteral("ImprimeFalha"), impressaoMensagem),
                 std::runtime_error);
    EXPECT_TRUE(seam.messages.empty());
    RemoveRotinaImpressao(QStringLiteral("ImprimeFalha"));
}

TEST(ImpressaoPorNome, ErroCarregandoDllDizErroTratado) {
    // Compares the characters of the text, not the two pointers.
    EXPECT_STREQ(ErroCarregandoDll().what(), "erro tratado");
}

// ---- Boleto checks ------------------------------------------------------------------

class BoletoTest : public FrameDbTest {
protected:
    // The invoices cover the states that matter for printing: 900 has an authorised NF-e, 901 one
    // in normal emission that was not transmitted, 902 the same situation but in contingency, and
    // 903 has no NF-e at all. Bank 1 is the only bank, with account 10 as its default.
    void SetUp() override {
        // Accounts: 10 the bank's default, 20 a title's own, 30 a correspondent one.
        base.exec(R"(
            insert into orbex_fin.conta_corrente (sequencial_conta_corrente, numero_conta, digito)
              values (10, '1000', '1'), (20, '2000', '2'), (30, '3000', 'X');
            insert into orbex_fin.banco (codigo_banco, nome, sequencial_conta_corrente) values (1, 'BANCO UM', 10);
            insert into orbex_nfe.nota_fiscal (id_nota_fiscal, situacao, forma_emissao)
              values (500, 'A', 1), (501, 'E', 1), (502, 'E', 2);
            insert into orbex_mat.nota_saida (sequencial_nota_saida, nota_saida, id_nota_fiscal)
              values (900, 1, 500), (901, 2, 501), (902, 3, 502), (903, 4, null);
        )");
        FrameDbTest::SetUp();
    }

    // The accounts are variants so that a test can leave one out: an invalid QVariant is stored as
    // null, and the account then has to come from the next source. The invoice is left out in the
    // same way.
    void titulo(int id, QVariant banco, QVariant contaPropria, QVariant contaCorrespondente, int especie = 12,
                QVariant nota = {}) {
        base.insert(QStringLiteral("orbex_fin.titulo_receber"), {{"sequencial_titulo_receber", id},
                                                                {"codigo_banco", banco},
                                                                {"id_especie_cobranca", especie},
                                                                {"sequencial_conta_corrente", contaPropria},
                                                                {"seq_conta_correspondente", contaCorrespondente}});
        // Without an invoice no link row is written. The link reuses the title's id as its own
        // key, so one title can be linked once.
        if (nota.isValid())
            base.insert(QStringLiteral("orbex_fin.relacionamento_titulo_receber"),
                        {{"id_relacionamento_titulo_receb", id}, {"sequencial_titulo_receber", id},
                         {"sequencial_nota_saida", nota}});
    }

    // The key is built from both numbers, so species 12 with account 10 gives 1210 and species 13
    // with account 20 gives 1320. It stays unique as long as account numbers are below 100.
    void homologa(int especie, int conta) {
        base.exec(QStringLiteral("insert into orbex_fin.homologacao_boleto "
                                 "(id_homologacao_boleto, id_especie_cobranca, sequencial_conta_corrente) "
                                 "values (%1, %2, %3)").arg(especie * 100 + conta).arg(especie).arg(conta));
    }

    // Builds the expected warning, including its double space before "e não". The species is
    // passed as text because the message shows it padded to five digits.
    static QString naoHomologado(const QString& conta, const QString& especie) {
        return QStringLiteral("ATENÇÃO: Não está homologada a impressão de boleto para a conta ") + conta +
               QStringLiteral(", espécie de cobrança ") + especie +
               QStringLiteral("  e não será possível a emissão do boleto, por favor, contacte o administrador do "
                              "sistema!");
    }
};

TEST_F(BoletoTest, HomologadoComLinha) {
    // The approval holds for a pair of species and account, here exactly the pair asked for.
    homologa(12, 10);
    EXPECT_TRUE(BoletoHomologado(QStringLiteral("1000-1"), 10, 12));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(BoletoTest, NaoHomologadoAvisa) {
    // The species is right but the account is another one, which is not enough for account 10.
    homologa(12, 20);
    EXPECT_FALSE(BoletoHomologado(QStringLiteral("1000-1"), 10, 12));
    ASSERT_EQ(seam.messages.size(), 1u);
    // Species 12 appears as 00012, while the account label is shown just as the caller gave it.
    EXPECT_EQ(seam.messages[0].text, naoHomologado(QStringLiteral("1000-1"), QStringLiteral("00012")));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral(".:: Advertência ::."));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
}

// The boleto's account is the correspondent one, else the title's own, else the bank's.
TEST_F(BoletoTest, ContaDoTitulo) {
    // The two account fields are the inputs, homologada is the account expected to be chosen, and
    // conta its number and digit as the warning prints them.
    struct Caso { const char* nome; QVariant propria; QVariant correspondente; int homologada; const char* conta; };
    const Caso casos[] = {
        {"correspondente", 20, 30, 30, "3000-X"},
        {"propria", 20, QVariant(), 20, "2000-2"},
        {"do banco", QVariant(), QVariant(), 10, "1000-1"},
    };
    int id = 1;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Approvals from the round before would make the refusal below fail, so they are cleared
        // first.
        base.exec(QStringLiteral("delete from orbex_fin.homologacao_boleto"));
        titulo(id, 1, caso.propria, caso.correspondente);
        // Homologated for another account only: refused, naming the title's account.
        homologa(12, caso.homologada == 10 ? 20 : 10);
        seam.messages.clear();
        // In the first case the title has accounts 20 and 30 and just account 10 is approved, so
        // the warning must name 3000-X. That shows the correspondent account was chosen over the
        // title's own and over the bank's default.
        EXPECT_FALSE(PodeImprimirBoleto(id));
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, naoHomologado(QString::fromUtf8(caso.conta), QStringLiteral("00012")));
        // Homologated for the title's account: printable.
        homologa(12, caso.homologada);
        // The approval for the other account is still there; adding the right one is what changes
        // the answer.
        EXPECT_TRUE(PodeImprimirBoleto(id));
        ++id;
    }
}

TEST_F(BoletoTest, TituloSemBancoRecusaSemMensagem) {
    // Bank 99 does not exist, while the title's own account is approved. The refusal therefore
    // comes from the missing bank and not from the account.
    titulo(1, 99, 20, QVariant());
    homologa(12, 20);
    EXPECT_FALSE(PodeImprimirBoleto(1));
    // A title that does not exist is refused just as quietly.
    EXPECT_FALSE(PodeImprimirBoleto(404));
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(BoletoTest, NotaPrecisaEstarTransmitida) {
    // The account is approved for each case, so the state of the invoice alone decides the result.
    homologa(12, 10);
    struct Caso { const char* nome; QVariant nota; bool pode; };
    // The difference between the last two is the form of emission: both are in situation E, but
    // 901 has form 1 and is held back, while 902 has form 2 and may print. Without an invoice, or
    // without an NF-e, there is nothing to wait for.
    const Caso casos[] = {
        {"sem nota", QVariant(), true},
        {"nota sem NF-e", 903, true},
        {"NF-e autorizada", 900, true},
        {"NF-e em emissão normal não transmitida", 901, false},
        {"NF-e em contingência", 902, true},
    };
    int id = 1;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Neither account is given, so the title falls back to the bank's account 10, the approved
        // one.
        titulo(id, 1, QVariant(), QVariant(), 12, caso.nota);
        seam.messages.clear();
        EXPECT_EQ(PodeImprimirBoleto(id), caso.pode);
        if (caso.pode) {
            EXPECT_TRUE(seam.messages.empty());
        } else {
            ASSERT_EQ(seam.messages.size(), 1u);
            // The account is approved, so this is the only warning, and it speaks of the
            // transmission.
            EXPECT_EQ(seam.messages[0].text, QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"));
            EXPECT_EQ(seam.messages[0].caption, QStringLiteral(".:: Advertência ::."));
        }
        ++id;
    }
}

TEST_F(BoletoTest, NotaVerificaCadaGrupoMesmoAposFalha) {
    // Invoice 903: two titles in species 12 / account 10 (one group), one in species 13 /
    // account 20 and one in species 14 / account 10; only species 12 is homologated.
    titulo(1, 1, QVariant(), QVariant(), 12, 903);
    titulo(2, 1, QVariant(), QVariant(), 12, 903);
    titulo(3, 1, 20, QVariant(), 13, 903);
    titulo(4, 1, QVariant(), QVariant(), 14, 903);
    // Invoice 903 has no NF-e, so its transmission cannot be the reason for a refusal and the
    // approvals alone are tested.
    homologa(12, 10);

    EXPECT_FALSE(PodeImprimirBoletosNota(903));

    // The first group passes and the other two fail, each with its own warning. One message would
    // mean that checking stopped at the first failure; a third would mean that a group was checked
    // twice or wrongly refused.
    ASSERT_EQ(seam.messages.size(), 2u);
    // The order is fixed too: species 13 is reported before species 14.
    EXPECT_EQ(seam.messages[0].text, naoHomologado(QStringLiteral("2000-2"), QStringLiteral("00013")));
    EXPECT_EQ(seam.messages[1].text, naoHomologado(QStringLiteral("1000-1"), QStringLiteral("00014")));

    // With the two missing pairs approved all groups pass, so the same invoice becomes printable
    // without any change to its titles.
    homologa(13, 20);
    homologa(14, 10);
    seam.messages.clear();
    EXPECT_TRUE(PodeImprimirBoletosNota(903));
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_TRUE(PodeImprimirBoletosNota(900));  // no titles at all
}

}  // namespace
