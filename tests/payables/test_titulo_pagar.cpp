// Payable titles on the demo plant (db/demo/55_titulos_pagar.sql), driven headless
// through the scripted seam, as the incoming invoice detail and the other callers
// of the opening protocol drive them.
//
// Invoice 90001 (supplier 39001) has its own title 95001 and the advance 95006 that
// pays 1 000,00 of it; 90002 has 95002, partly paid. 95004 is paid, 95005 approved
// (a visa and an approval), 95007 an unlinked advance of 39002, 95008 payroll.
// The demo login OPERADOR may use the species DUP, TIT, NP and FOL and sees every
// title; JCARVALHO only TIT and only his own titles.

#include <QDate>

#include <functional>
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"
#include "src/incoming/U_NotaEntradaDetalheTituloAdiantamento.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::TestDatabase;

class TituloPagar : public ::testing::Test {
protected:
    void SetUp() override {
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (notas != nullptr) notas->Free();
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }

    qint64 conta(const QString& sql) const { return banco.scalar(sql).toLongLong(); }
    double valor(const QString& sql) const { return banco.scalar(sql).toDouble(); }
    QString texto(const QString& sql) const { return banco.scalar(sql).toString(); }

    // The invoice list on one invoice, its editor shown and driven by `passos`.
    void naNota(qint64 nota, std::function<void(TF_NotaEntradaDetalhe&)> passos) {
        notas = ui::Create<TF_NotaEntrada>(nullptr);
        notas->Show();
        ASSERT_TRUE(notas->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), nota));
        seam.OnShowModal([passos](QWidget& janela) {
            passos(dynamic_cast<TF_NotaEntradaDetalhe&>(janela));
            return static_cast<int>(ui::mrNone);
        });
        notas->B_Altera->Click();
    }
    template <class Form>
    void quandoMostrar(std::function<int(Form&)> passos) {
        seam.OnShowModal([passos](QWidget& janela) { return passos(dynamic_cast<Form&>(janela)); });
    }
    // The protocol's hidden list opened on one key, as other screens open it.
    void abreLista(qint64 chave) {
        lista = ui::Create<TF_Titulo_Pagar>(nullptr);
        lista->Q_Empresa.Open();
        db::Query& q = lista->Q_TituloPagar;
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q.Open();
    }
    std::vector<qint64> chaves() const {
        std::vector<qint64> lidas;
        db::Query& q = lista->Q_TituloPagar;
        const int coluna = q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Index();
        for (int linha = 0; linha < q.RecordCount(); ++linha) lidas.push_back(q.RowValue(linha, coluna).toLongLong());
        return lidas;
    }

    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_NotaEntrada* notas = nullptr;
    TF_Titulo_Pagar* lista = nullptr;
};

TEST_F(TituloPagar, NewInvoiceTitleForTheOpenAmountThroughTheProtocol) {
    const double total = valor(QStringLiteral("select valor_total from orbex_mat.nota_entrada where sequencial_nota_entrada = 90001"));
    QStringList avisos;
    naNota(90001, [&](TF_NotaEntradaDetalhe& d) {
        // The supplier's advance 95006 still has 2 000,00 open: offered, nothing chosen.
        quandoMostrar<TF_NotaEntradaDetalheTituloAdiantamento>([](TF_NotaEntradaDetalheTituloAdiantamento& a) {
            EXPECT_EQ(a.Q_Titulo_Adiantamento.RecordCount(), 1);
            EXPECT_EQ(a.Q_Titulo_Adiantamento.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger(), 95006);
            EXPECT_DOUBLE_EQ(a.Q_Titulo_Adiantamento.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat(), 2000.00);
            return static_cast<int>(ui::mrCancel);
        });
        quandoMostrar<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
            db::Query& t = *e.MainTable;
            EXPECT_EQ(t.State(), db::DataSetState::Insert);
            EXPECT_EQ(t.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("M"));
            EXPECT_EQ(t.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger(), 90001);
            EXPECT_EQ(t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), QStringLiteral("15820/3"));
            EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("VALOR")).AsFloat(), total - 1000.00);
            EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(), QStringLiteral("DUP"));
            EXPECT_TRUE(e.RG_Origem->ReadOnly());
            EXPECT_FALSE(e.DBEdit2->Enabled());
            t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).SetAsDate(QDate::currentDate().addDays(30));
            t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(QDate::currentDate().addDays(30));
            e.B_Grava->Click();
            return static_cast<int>(ui::mrNone);
        });
        d.SpeedButton10->Click();
        avisos = seam.Texts();
        EXPECT_EQ(d.Q_Titulo_Pagar.RecordCount(), 3);
        EXPECT_FALSE(d.AdrockDBDateTimeEdit3->Enabled());
        EXPECT_TRUE(d.SpeedButton24->Enabled());
        d.B_Sair->Click();
    });
    EXPECT_THAT(avisos, IsEmpty());
    EXPECT_EQ(texto(QStringLiteral("select origem || ' ' || numero_titulo || ' ' || valor || ' ' || codigo_empresa_local || ' '"
                                   " || numero_titulo_banco from orbex_fin.titulo_pagar where sequencial_nota_entrada = 90001"
                                   " and sequencial_titulo_pagar > 95100")),
              QStringLiteral("M 15820/3 %1 1 .").arg(QString::number(total - 1000.00, 'f', 2)));
}

TEST_F(TituloPagar, ModifyAndDeleteAnOwnTitleUnlinkAnAdvance) {
    naNota(90001, [&](TF_NotaEntradaDetalhe& d) {
        ASSERT_TRUE(d.Q_Titulo_Pagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 95001));
        quandoMostrar<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& e) {
            db::Query& t = *e.MainTable;
            EXPECT_EQ(t.State(), db::DataSetState::Edit);
            EXPECT_FALSE(e.B_Novo->Enabled());
            EXPECT_FALSE(e.RG_Origem->Enabled());
            // The invoice is closed ("F"): only observations and the modality may change.
            EXPECT_TRUE(e.v_nota_entrada_fechado);
            t.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Pagar no posto"));
            e.B_Grava->Click();
            return static_cast<int>(ui::mrNone);
        });
        d.SpeedButton11->Click();
        EXPECT_EQ(d.Q_Titulo_Pagar.RecordCount(), 2);

        // The advance is only unlinked, without a question.
        ASSERT_TRUE(d.Q_Titulo_Pagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 95006));
        d.SpeedButton12->Click();
        EXPECT_EQ(d.Q_Titulo_Pagar.RecordCount(), 1);

        // The own title is deleted after the question.
        ASSERT_TRUE(d.Q_Titulo_Pagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 95001));
        seam.AnswerMessage(ui::mrYes);
        d.SpeedButton12->Click();
        EXPECT_EQ(d.Q_Titulo_Pagar.RecordCount(), 0);
        EXPECT_TRUE(d.AdrockDBDateTimeEdit3->Enabled());
        EXPECT_FALSE(d.SpeedButton24->Enabled());
        d.B_Sair->Click();
    });
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Deseja excluir registro?")));
    EXPECT_EQ(texto(QStringLiteral("select observacao from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001 union all"
                                   " select 'excluído' where not exists (select 1 from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001)")),
              QStringLiteral("excluído"));
    EXPECT_EQ(texto(QStringLiteral("select coalesce(sequencial_nota_entrada::text, '-') from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95006")),
              QStringLiteral("-"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.vencimentos_nota where sequencial_titulo_pagar = 95006")), 0);
}

TEST_F(TituloPagar, ModifiedObservationIsStored) {
    naNota(90002, [&](TF_NotaEntradaDetalhe& d) {
        ASSERT_TRUE(d.Q_Titulo_Pagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 95002));
        quandoMostrar<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& e) {
            e.MainTable->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Conferir canhoto"));
            e.B_Grava->Click();
            return static_cast<int>(ui::mrNone);
        });
        d.SpeedButton11->Click();
        d.B_Sair->Click();
    });
    EXPECT_EQ(texto(QStringLiteral("select observacao from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95002")),
              QStringLiteral("Conferir canhoto"));
}

// Title 95002 open in the editor while another workstation writes it off or changes
// it; the other one commits while this save waits for the title. The save is refused
// naming the title, and what the other stored stays.
TEST_F(TituloPagar, TitleWrittenOffOrChangedWhileOpenIsNotSavedOver) {
    struct Caso {
        const char* nome;
        const char* outra;
        const char* acao;
        const char* conferencia;  // the other workstation's value, read back
        const char* esperado;
    };
    const Caso casos[] = {
        {"written off", "update orbex_fin.titulo_pagar set data_baixa = current_date where sequencial_titulo_pagar = 95002",
         "baixado", "select (data_baixa = current_date)::text from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95002",
         "true"},
        {"value changed", "update orbex_fin.titulo_pagar set valor = 1234.56 where sequencial_titulo_pagar = 95002", "alterado",
         "select valor::text from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95002", "1234.56"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.exec(QStringLiteral("update orbex_fin.titulo_pagar set data_baixa = null where sequencial_titulo_pagar = 95002"));
        auto outra = banco.openSession(QStringLiteral("Outra"));
        seam.messages.clear();
        bool recusado = false;
        naNota(90002, [&](TF_NotaEntradaDetalhe& d) {
            ASSERT_TRUE(d.Q_Titulo_Pagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 95002));
            quandoMostrar<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
                e.MainTable->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Conferir canhoto"));
                outra->StartTransaction();
                db::Query muda(*outra);
                muda.SQL = {QString::fromLatin1(c.outra)};
                muda.ExecSQL();
                std::thread commit([&] {
                    // Commits once this workstation's save waits for the title.
                    banco.waitForLockWait();
                    outra->Commit();
                });
                try {
                    e.B_Grava->Click();
                } catch (const db::EAbort&) {
                    recusado = true;
                }
                commit.join();
                e.MainTable->Cancel();
                return static_cast<int>(ui::mrNone);
            });
            d.SpeedButton11->Click();
            d.B_Sair->Click();
        });
        notas->Free();
        notas = nullptr;
        EXPECT_TRUE(recusado);
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Atenção! O título 7731/1 (chave 95002) foi %1 por outro usuário depois "
                                                             "de aberto. As alterações não foram gravadas: feche o título e abra-o "
                                                             "novamente.")
                                                  .arg(QString::fromLatin1(c.acao))));
        EXPECT_EQ(texto(QString::fromLatin1(c.conferencia)), QString::fromLatin1(c.esperado));
        EXPECT_TRUE(banco.scalar(QStringLiteral("select observacao from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95002"))
                        .isNull());
    }
}

TEST_F(TituloPagar, TitleOfASpeciesTheUserMayNotUseIsRefused) {
    banco.exec(QStringLiteral("delete from orbex_fin.especie_titulo_usuario where usuario = 'OPERADOR' and id_especie_titulo = 1"));
    naNota(90001, [&](TF_NotaEntradaDetalhe& d) {
        ASSERT_TRUE(d.Q_Titulo_Pagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 95001));
        d.SpeedButton11->Click();
        ASSERT_TRUE(d.Q_Titulo_Pagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 95001));
        d.SpeedButton12->Click();
        d.B_Sair->Click();
    });
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Usuário não possui direitos para alterar este vencimento !"),
                                          QStringLiteral("Usuário não possui direitos para excluir este vencimento !")));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95001")), 1);
}

TEST_F(TituloPagar, ApprovedTitleOpensForReadingUnlessTheCompanyAllows) {
    abreLista(95005);
    ASSERT_EQ(chaves(), std::vector<qint64>{95005});
    quandoMostrar<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.AtivaOuDesativa);
        EXPECT_EQ(e.MainTable->State(), db::DataSetState::Browse);
        EXPECT_FALSE(e.DBEdit7->Enabled());
        EXPECT_FALSE(e.DBDateEdit3->Enabled());
        EXPECT_FALSE(e.B_Novo->Enabled());
        EXPECT_TRUE(e.edmObservacao->ReadOnly());
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    lista->Free();
    lista = nullptr;

    banco.exec(QStringLiteral("update orbex_fin.parametros set altera_titulo_pagar = 1 where codigo_empresa = 1"));
    abreLista(95005);
    quandoMostrar<TF_Titulo_Pagar_Detalhe>([](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.AtivaOuDesativa);
        EXPECT_EQ(e.MainTable->State(), db::DataSetState::Edit);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    EXPECT_THAT(seam.Texts(), IsEmpty());
}

TEST_F(TituloPagar, DeleteRefusalsByOriginAndApproval) {
    struct Caso {
        qint64 chave;
        const char* origemLista;
        const char* mensagem;
    } casos[] = {
        {95001, "T", "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por "
                     "suas respectivas Telas!"},
        {95006, "T", "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por "
                     "suas respectivas Telas!"},
        {95005, "O", "Atenção! Não é permitido excluir um título já aprovado!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        seam.messages.clear();
        abreLista(c.chave);
        lista->v_origem = QString::fromLatin1(c.origemLista);
        seam.AnswerMessage(ui::mrYes);
        EXPECT_THROW(lista->B_Exclui->Click(), db::EAbort);
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Deseja excluir registro?"), QString::fromUtf8(c.mensagem)));
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar = %1").arg(c.chave)), 1);
        lista->Free();
        lista = nullptr;
    }
    // A visa alone refuses too; a refusal ("R") as well.
    banco.exec(QStringLiteral("insert into orbex_fin.titulo_pagar_aprovacao (id_titulo_pagar_aprovacao, sequencial_titulo_pagar, tipo)"
                              " values (1, 95004, 'V'), (2, 95008, 'R')"));
    for (const auto& [chave, mensagem] : {std::pair{95004, "Atenção! Não é permitido excluir um título já vistado!"},
                                          std::pair{95008, "Atenção! Não é permitido excluir um título reprovado!"}}) {
        seam.messages.clear();
        abreLista(chave);
        seam.AnswerMessage(ui::mrYes);
        EXPECT_THROW(lista->B_Exclui->Click(), db::EAbort);
        EXPECT_EQ(seam.Texts().value(1), QString::fromUtf8(mensagem));
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(TituloPagar, StatusRuleAndUserRestrictionOnTheRowsRead) {
    lista = ui::Create<TF_Titulo_Pagar>(nullptr);
    db::Query& q = lista->Q_TituloPagar;
    struct Caso {
        const char *aberto, *liquidado, *vencido;
        std::vector<qint64> titulos;
    } casos[] = {
        // Open: not paid, due today or later (the apportionment demo's 96100-96102 and the
        // import title 96104 too).
        // Paid: 95004. Late: 95006, 95007 (due in the past, open). The advance titles of
        // purchase order 27701: 27702 open, 27701 paid.
        {"S", "N", "N", {95003, 95001, 95002, 95005, 95008, 96100, 96101, 96102, 96104, 27702}},
        {"N", "S", "N", {95004, 27701}},
        {"N", "N", "S", {95006, 95007}},
        {"S", "N", "S", {95006, 95007, 95003, 95001, 95002, 95005, 95008, 96100, 96101, 96102, 96104, 27702}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.aberto) + c.liquidado + c.vencido);
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(0);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(1);
        q.ParamByName(QStringLiteral("ABERTO")).SetAsString(QString::fromLatin1(c.aberto));
        q.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(QString::fromLatin1(c.liquidado));
        q.ParamByName(QStringLiteral("VENCIDO")).SetAsString(QString::fromLatin1(c.vencido));
        q.Open();
        std::vector<qint64> lidas = chaves();
        std::vector<qint64> esperadas = c.titulos;
        std::sort(lidas.begin(), lidas.end());
        std::sort(esperadas.begin(), esperadas.end());
        EXPECT_EQ(lidas, esperadas);
    }
    // Without the right to see every title, only the own ones; and only of allowed species.
    banco.exec(QStringLiteral("update orbex_rh.funcionario set visualizar_titulo_pagar = 0 where username = 'OPERADOR';"
                              "update orbex_fin.titulo_pagar set usuario_criacao = 'JCARVALHO' where sequencial_titulo_pagar = 95002;"
                              "delete from orbex_fin.especie_titulo_usuario where usuario = 'OPERADOR' and id_especie_titulo = 4"));
    q.Close();
    q.ParamByName(QStringLiteral("ABERTO")).SetAsString(QStringLiteral("S"));
    q.ParamByName(QStringLiteral("LIQUIDADO")).SetAsString(QStringLiteral("S"));
    q.ParamByName(QStringLiteral("VENCIDO")).SetAsString(QStringLiteral("S"));
    q.Open();
    std::vector<qint64> lidas = chaves();
    std::sort(lidas.begin(), lidas.end());
    EXPECT_EQ(lidas, (std::vector<qint64>{27701, 27702, 95001, 95003, 95004, 95005, 95006, 95007, 96100, 96101, 96102, 96104}));
    // A key opens only that title.
    q.Close();
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(1);
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
}

TEST_F(TituloPagar, NewLooseTitleDefaultsAndChecksBeforePost) {
    abreLista(1);
    db::Query& t = lista->Q_TituloPagar;
    t.Insert();
    EXPECT_EQ(t.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("D"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(), QStringLiteral("DUP"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsInteger(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsInteger(), 1);
    EXPECT_EQ(t.FieldByName(QStringLiteral("DESC_TIPO_DESCONTO")).AsString(), QStringLiteral("%"));
    EXPECT_EQ(t.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).AsString(), QStringLiteral("00"));
    EXPECT_TRUE(lista->habilitarDataEmissao(t));

    // Without supplier.
    EXPECT_THROW(t.Post(), db::EAbort);
    t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetAsInteger(39001);
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).SetAsString(QStringLiteral("Posto Rodovia Diesel Ltda"));
    t.FieldByName(QStringLiteral("NUMERO_TITULO")).SetAsString(QStringLiteral("REC-1"));
    t.FieldByName(QStringLiteral("VALOR")).SetAsFloat(100);
    // A discount without its date.
    t.FieldByName(QStringLiteral("DESCONTO")).SetAsFloat(5);
    EXPECT_THROW(t.Post(), db::EAbort);
    t.FieldByName(QStringLiteral("DATA_DESCONTO")).SetAsDate(QDate::currentDate());
    // Issued six days back with five allowed.
    t.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDate(QDate::currentDate().addDays(-6));
    EXPECT_THROW(t.Post(), db::EAbort);
    const QString formato = QStringLiteral("dd/MM/yyyy");
    EXPECT_THAT(seam.Texts(),
                ElementsAre(QStringLiteral("Fornecedor inexistente ou inativo!"),
                            QStringLiteral("Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. "
                                           "Por favor, verifique!"),
                            QStringLiteral("Data de Emissão não permitida!\r Informe uma data entre ") +
                                QDate::currentDate().addDays(-5).toString(formato) + QStringLiteral(" e ") +
                                QDate::currentDate().toString(formato)));
    t.FieldByName(QStringLiteral("DATA_EMISSAO")).SetAsDate(QDate::currentDate().addDays(-5));
    t.Post();
    EXPECT_FALSE(F_Titulo_Pagar_Detalhe->DBDateEdit1->Enabled());
    EXPECT_EQ(t.FieldByName(QStringLiteral("TIPO_DESCONTO")).AsString(), QStringLiteral("P"));
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("ABATIMENTO")).AsFloat(), 0);
    t.ApplyUpdates();
    t.CommitUpdates();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where numero_titulo = 'REC-1' and origem = 'D'"
                                   " and numero_titulo_banco = '.' and multa = 0")),
              1);
}

TEST_F(TituloPagar, ReloadTakesTheStoredRowWithoutWritingIt) {
    abreLista(95002);
    db::Query& t = lista->Q_TituloPagar;
    F_Titulo_Pagar_Detalhe->MainTable = &t;
    banco.exec(QStringLiteral("update orbex_fin.titulo_pagar set abatimento = 120, observacao = 'Abatido' where sequencial_titulo_pagar = 95002"));
    F_Titulo_Pagar_Detalhe->RecarregaTitulo();
    EXPECT_DOUBLE_EQ(t.FieldByName(QStringLiteral("ABATIMENTO")).AsFloat(), 120);
    EXPECT_EQ(t.FieldByName(QStringLiteral("OBSERVACAO")).AsString(), QStringLiteral("Abatido"));
    EXPECT_FALSE(t.UpdatesPending());
    EXPECT_FALSE(F_Titulo_Pagar_Detalhe->DBEdit7->Enabled());
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex.clausula_in")), 0);
}

TEST_F(TituloPagar, WriteOffsWithoutModalitySubtractReversals) {
    banco.exec(QStringLiteral(
        "insert into orbex_fin.pagamento_titulo (sequencial_pagamento_titulo, sequencial_titulo_pagar, data_pagamento, valor,"
        " valor_bruto, id_titulo_pagar_modalidade) values (1, 95002, current_date, 500, 500, 7);"
        "insert into orbex_fin.estorno_pagamento (id_estorno_pagamento, data, usuario) values (1, current_date, 'OPERADOR');"
        "insert into orbex_fin.estorno_pagamento_titulo (id_estorno_pagamento, sequencial_titulo_pagar, data_pagamento,"
        " valor_bruto, valor_liquido) values (1, 95002, current_date - 1, 100, 100)"));
    abreLista(95002);
    F_Titulo_Pagar_Detalhe->MainTable = &lista->Q_TituloPagar;
    const double pago = valor(QStringLiteral("select valor_bruto from orbex_fin.pagamento_titulo where sequencial_pagamento_titulo = 95001"));
    // The demo's 40 %, the reversed payment (+100) and its reversal (-100); the payment of
    // modality 7 left out.
    EXPECT_DOUBLE_EQ(F_Titulo_Pagar_Detalhe->TotalBaixasSemModalidade(), pago);
}

TEST_F(TituloPagar, AdvanceLinkSetsTheInvoiceOfTheChosenTitles) {
    naNota(90002, [&](TF_NotaEntradaDetalhe& d) {
        auto* a = ui::Create<TF_NotaEntradaDetalheTituloAdiantamento>(&d);
        a->Q_Titulo_Adiantamento.ParamByName(QStringLiteral("CGC")).SetAsString(QStringLiteral("61298470000144"));
        a->Q_Titulo_Adiantamento.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        a->Q_Titulo_Adiantamento.Open();
        ASSERT_EQ(a->Q_Titulo_Adiantamento.RecordCount(), 1);
        EXPECT_THROW(a->SpeedButton1->Click(), db::EAbort);
        a->DBGrid1->SetCurrentRowSelected(true);
        a->SpeedButton1->Click();
        EXPECT_TRUE(a->Q_Titulo_Adiantamento.IsEmpty());
        a->Free();
        EXPECT_EQ(d.Q_Titulo_Pagar.RecordCount(), 2);
        d.B_Sair->Click();
    });
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("ATENÇÃO: É necessário selecionar o(s) Titulo(s) !")));
    EXPECT_EQ(conta(QStringLiteral("select sequencial_nota_entrada from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95007")), 90002);
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor_pago from orbex_mat.vencimentos_nota where sequencial_titulo_pagar = 95007")), 1500.00);
}

// The editor's field rules on an existing title, each refusal with its text and kind.
TEST_F(TituloPagar, EditorFieldRulesAndRefusals) {
    banco.exec(QStringLiteral("update orbex_mat.fornecedor set bloqueado = 1 where codigo_fornecedor = 39003"));
    abreLista(95002);
    struct Visto {
        QString texto;
        ui::MsgDlgType tipo;
    };
    std::vector<Visto> vistos;
    quandoMostrar<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& t = *e.MainTable;
        auto campo = [&t](const char* nome) -> db::Field& { return t.FieldByName(QString::fromLatin1(nome)); };
        EXPECT_EQ(t.State(), db::DataSetState::Edit);

        // The daily discount and the discount exclude each other, the last typed wins.
        campo("DESCONTO").SetAsFloat(10);
        campo("DATA_DESCONTO").SetAsDate(QDate::currentDate());
        campo("DESCONTO_DIARIO").SetAsFloat(2);
        e.DBEdit16Exit(e.DBEdit16);
        EXPECT_DOUBLE_EQ(campo("DESCONTO").AsFloat(), 0);
        EXPECT_TRUE(campo("DATA_DESCONTO").IsNull());
        campo("DESCONTO").SetAsFloat(10);
        e.AdrockDBCalcEdit4Exit(e.AdrockDBCalcEdit4);
        EXPECT_DOUBLE_EQ(campo("DESCONTO_DIARIO").AsFloat(), 0);
        // So do the daily interest and the interest value; percentages give amounts.
        campo("VALOR_JUROS").SetAsFloat(15);
        campo("JUROS_MORA").SetAsFloat(0.1);
        e.dbMoraPercExit(e.dbMoraPerc);
        EXPECT_NEAR(campo("MORA_DIARIA").AsFloat(), campo("VALOR").AsFloat() * 0.001, 1e-9);
        EXPECT_DOUBLE_EQ(campo("VALOR_JUROS").AsFloat(), 0);
        campo("VALOR_JUROS").SetAsFloat(15);
        e.DBEdit12Exit(e.DBEdit12);
        EXPECT_DOUBLE_EQ(campo("MORA_DIARIA").AsFloat(), 0);
        EXPECT_DOUBLE_EQ(campo("JUROS_MORA").AsFloat(), 0);
        campo("JUROS_MULTA").SetAsFloat(2);
        e.dbMultaPercExit(e.dbMultaPerc);
        EXPECT_NEAR(campo("MULTA").AsFloat(), campo("VALOR").AsFloat() * 0.02, 1e-9);

        // A discount date after the due date is cleared.
        campo("DATA_VENCIMENTO").SetAsDate(QDate::currentDate().addDays(10));
        campo("DATA_DESCONTO").SetAsDate(QDate::currentDate().addDays(11));
        e.DBEdit8Exit(e.DBEdit8);
        EXPECT_TRUE(campo("DATA_DESCONTO").IsNull());

        // The typed number loses what the banks refuse.
        e.DBEdit1->SetText(QStringLiteral("Nº São@7"));
        e.DBEdit1Exit(e.DBEdit1);
        EXPECT_EQ(campo("NUMERO_TITULO").AsString(), QStringLiteral("N. Sao.7"));

        // Refusals.
        campo("DATA_VENCIMENTO").Clear();
        EXPECT_THROW(e.DBDateEdit3Exit(e.DBDateEdit3), db::EAbort);
        e.DBEdit15->SetText(QStringLiteral("XYZ"));
        EXPECT_THROW(e.DBEdit15Exit(e.DBEdit15), db::EAbort);
        EXPECT_TRUE(campo("CODIGO_ESPECIE").IsNull());
        campo("CODIGO_FORNECEDOR").SetAsInteger(39003);
        EXPECT_THROW(e.DBEdit2Exit(e.DBEdit2), db::EAbort);
        EXPECT_EQ(campo("RAZAO_SOCIAL_FORNECEDOR").AsString(), QStringLiteral("Química Uruguaya S.A."));
        campo("CODIGO_EMPRESA").SetAsInteger(7);
        try {
            e.DBEdit20Exit(e.DBEdit20);
            ADD_FAILURE() << "a company the user may not see was taken";
        } catch (const db::EDatabaseError& erro) {
            EXPECT_EQ(erro.Message(), QStringLiteral("Empresa não permitida!"));
        }
        campo("NUMERO_TITULO").Clear();
        EXPECT_THROW(e.B_GravaClick(e.B_Grava), db::EAbort);
        for (const ui::Message& m : seam.messages) vistos.push_back({m.text, m.type});
        seam.AnswerMessage(ui::mrNo);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    ASSERT_EQ(vistos.size(), 5u);
    const Visto esperados[] = {
        {QStringLiteral("ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!"),
         ui::MsgDlgType::Information},
        {QStringLiteral("Atenção! Informe a data de vencimento! "), ui::MsgDlgType::Information},
        {QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), ui::MsgDlgType::Information},
        {QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"), ui::MsgDlgType::Warning},
        {QStringLiteral("Numero do Titulo Precisa Ser Preenchido !"), ui::MsgDlgType::Error},
    };
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(vistos[i].texto, esperados[i].texto);
        EXPECT_EQ(vistos[i].tipo, esperados[i].tipo);
    }
    EXPECT_EQ(seam.messages[3].caption, QStringLiteral("Fornecedor bloqueado"));
    // Nothing of it reached the title.
    EXPECT_EQ(texto(QStringLiteral("select numero_titulo || ' ' || codigo_fornecedor from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95002")),
              QStringLiteral("7731/1 39002"));
}

// Leaving the invoice origin asks before unlinking the title's invoices at once. (95002:
// the invoice of 95001 is also paid through an advance's due-date row, so 95001 lists
// nothing of its own link.)
TEST_F(TituloPagar, LeavingTheInvoiceOriginUnlinksAfterTheQuestion) {
    abreLista(95002);
    quandoMostrar<TF_Titulo_Pagar_Detalhe>([&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.Q_NotaEntrada.IsEmpty());
        e.RG_Origem->SetReadOnly(false);
        // Choosing "Outras Despesas" (the group's click), answered No, then Yes.
        e.RG_OrigemEnter(e.RG_Origem);
        seam.AnswerMessage(ui::mrNo);
        e.RG_Origem->SetItemIndex(3);
        EXPECT_EQ(e.RG_Origem->ItemIndex(), 0);
        EXPECT_FALSE(e.Q_NotaEntrada.IsEmpty());
        e.RG_OrigemEnter(e.RG_Origem);
        seam.AnswerMessage(ui::mrYes);
        e.RG_Origem->SetItemIndex(3);
        EXPECT_TRUE(e.Q_NotaEntrada.IsEmpty());
        seam.AnswerMessage(ui::mrNo);
        return static_cast<int>(ui::mrCancel);
    });
    lista->B_Altera->Click();
    const QString pergunta = QStringLiteral("As notas relacionadas ao título serão excluidas!") + QChar(13) + QStringLiteral("Confirma a exclusão?");
    ASSERT_GE(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[0].text, pergunta);
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
    // Final at once, whatever the user does with the title afterwards.
    EXPECT_EQ(texto(QStringLiteral("select coalesce(sequencial_nota_entrada::text, '-') from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 95002")),
              QStringLiteral("-"));
}

// The invoice's own title rows: defaults, the bank's check digits, the supplier's
// registry updated, and the promissory-note texts in Portuguese.
TEST_F(TituloPagar, InvoiceTitleRowRulesAndPromissoryTexts) {
    naNota(90001, [&](TF_NotaEntradaDetalhe& d) {
        db::Query& q = d.Q_Titulo_Pagar;
        ASSERT_TRUE(q.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 95001));
        const QDate vencimento = q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
        static const char* const meses[] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                            "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};
        const QString mes = QString::fromUtf8(meses[vencimento.month() - 1]);
        EXPECT_EQ(q.FieldByName(QStringLiteral("Vencimento NP")).AsString(),
                  vencimento.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + mes + QStringLiteral(" de ") +
                      vencimento.toString(QStringLiteral("yyyy")));
        EXPECT_EQ(q.FieldByName(QStringLiteral("Mes Ano Vencimento")).AsString(),
                  mes + QStringLiteral(" de ") + vencimento.toString(QStringLiteral("yyyy")));
        EXPECT_EQ(q.FieldByName(QStringLiteral("CGC_FORNECEDOR")).AsString(), QStringLiteral("04.512.876/0001-10"));
        EXPECT_DOUBLE_EQ(q.FieldByName(QStringLiteral("VALOR_TITULO")).AsFloat(), q.FieldByName(QStringLiteral("VALOR")).AsFloat());

        q.Edit();
        q.FieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR")).SetAsInteger(237);
        q.FieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).SetAsString(QStringLiteral("31"));
        q.FieldByName(QStringLiteral("CODIGO_AGENCIA_FORNECEDOR")).SetAsString(QStringLiteral("1234"));
        q.FieldByName(QStringLiteral("CONTA_CORRENTE_FORNECEDOR")).SetAsString(QStringLiteral("0098765"));
        q.Post();
        q.ApplyUpdates();
        q.CommitUpdates();
        d.B_Sair->Click();
    });
    // By the weights 2,7,6,5,4,3,2: agency 0001234 gives 5+8+9+8 = 30, 30 mod 11 = 8, digit 3;
    // account 0098765 gives 54+40+28+18+10 = 150, 150 mod 11 = 7, digit 4.
    EXPECT_EQ(texto(QStringLiteral("select digito_agencia_fornecedor || '/' || digito_conta_fornecedor from orbex_fin.titulo_pagar"
                                   " where sequencial_titulo_pagar = 95001")),
              QStringLiteral("3/4"));
    EXPECT_EQ(texto(QStringLiteral("select codigo_banco || ' ' || codigo_agencia || '-' || digito_agencia || ' ' ||"
                                   " conta_corrente_fornecedor from orbex_mat.fornecedor where codigo_fornecedor = 39001")),
              QStringLiteral("237 1234-3 0098765"));
}

// The record's checks before post that depend on its origin, its approval and its
// company, each with its text and kind; the row stays in edit after each.
TEST_F(TituloPagar, ChecksBeforePostByOriginApprovalAndCompany) {
    banco.exec(QStringLiteral(
        "insert into orbex_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) values (1, 'FORNECIMENTO', 'FO');"
        "insert into orbex_fin.contrato (id_contrato, codigo_empresa, id_tipo_contrato, codigo_fornecedor, valor)"
        " values (10, 1, 1, 39002, 5000), (11, 1, 1, NULL, 800);"
        "insert into orbex_acad.curso values (1, 2, 'CURSO TÉCNICO'); insert into orbex_acad.serie values (1, 1, '1º ANO');"
        "insert into orbex_acad.matricula values (500, 2026, NULL, 1, 77, 'A');"
        "insert into orbex.usuario_empresa values ('OPERADOR', 9)"));
    struct Caso {
        const char* nome;
        qint64 chave;
        std::function<void(db::Query&)> altera;
        const char* mensagem;
        ui::MsgDlgType tipo;
    };
    auto campo = [](db::Query& t, const char* nome) -> db::Field& { return t.FieldByName(QString::fromLatin1(nome)); };
    const Caso casos[] = {
        {"contrato ausente", 95004, [&](db::Query& t) { campo(t, "ORIGEM").SetAsString(QStringLiteral("T")); },
         "É necessário informar o contrato !", ui::MsgDlgType::Warning},
        {"contrato de outro fornecedor", 95004,
         [&](db::Query& t) {
             campo(t, "ORIGEM").SetAsString(QStringLiteral("T"));
             campo(t, "ID_CONTRATO").SetAsInteger(10);
         },
         "Este contrato não pertence a este fornecedor !", ui::MsgDlgType::Warning},
        {"matrícula de outra empresa", 95004,
         [&](db::Query& t) {
             campo(t, "ORIGEM").SetAsString(QStringLiteral("C"));
             campo(t, "DOCUMENTO").SetAsString(QStringLiteral("500"));
         },
         "A matrícula informada não pertence a mesma empresa do título!", ui::MsgDlgType::Error},
        {"fornecedor inativo", 95004, [&](db::Query& t) { campo(t, "CODIGO_FORNECEDOR").SetAsInteger(39005); },
         "ATENÇÃO: Este fornecedor está inativo !", ui::MsgDlgType::Error},
        {"local não permitido", 95004, [&](db::Query& t) { campo(t, "CODIGO_EMPRESA_LOCAL").SetAsInteger(2); },
         "Local de Cobrança não permitido para este usuário! ", ui::MsgDlgType::Error},
        {"favorecido de título aprovado", 95005, [&](db::Query& t) { campo(t, "CODIGO_FAVORECIDO").SetAsInteger(39001); },
         "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!",
         ui::MsgDlgType::Error},
    };
    // Company 2 is no longer the demo login's (the local of the case above).
    banco.exec(QStringLiteral("delete from orbex.usuario_empresa where usuario = 'OPERADOR' and codigo_empresa = 2"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        seam.messages.clear();
        abreLista(c.chave);
        db::Query& t = lista->Q_TituloPagar;
        t.Edit();
        c.altera(t);
        EXPECT_THROW(t.Post(), db::EAbort);
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(seam.messages[0].type, c.tipo);
        EXPECT_EQ(t.State(), db::DataSetState::Edit);
        t.Cancel();
        lista->Free();
        lista = nullptr;
    }
    // A contract without supplier serves any; removing the favoured party of an approved
    // title clears its account without the approval check.
    seam.messages.clear();
    abreLista(95004);
    lista->Q_TituloPagar.Edit();
    campo(lista->Q_TituloPagar, "ORIGEM").SetAsString(QStringLiteral("T"));
    campo(lista->Q_TituloPagar, "ID_CONTRATO").SetAsInteger(11);
    lista->Q_TituloPagar.Post();
    lista->Free();
    lista = nullptr;
    banco.exec(QStringLiteral("update orbex_fin.titulo_pagar set codigo_favorecido = 39001, id_conta_corrente_entidade = 5"
                              " where sequencial_titulo_pagar = 95005"));
    abreLista(95005);
    lista->Q_TituloPagar.Edit();
    campo(lista->Q_TituloPagar, "CODIGO_FAVORECIDO").SetAsInteger(0);
    lista->Q_TituloPagar.Post();
    EXPECT_TRUE(campo(lista->Q_TituloPagar, "ID_CONTA_CORRENTE_ENTIDADE").IsNull());
    EXPECT_THAT(seam.Texts(), IsEmpty());
}

}  // namespace
