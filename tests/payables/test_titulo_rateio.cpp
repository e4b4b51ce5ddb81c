// The cost apportionment of payable titles on the demo plant
// (db/demo/56_titulos_rateio.sql), driven through the title editor and its cost row
// editor as a user drives them, with the scripted seam answering and recording.
//
// Title 96100 (company 1, species RAT, 1 000,00) has rows 600,00 + 400,00; 96101 the
// same with 399,99; 96102 belongs to invoice 96110 (3 000,00 distributed 1 800,00 to
// 96010/96020 and 1 200,00 to 96011/96020), entered after the distribution date,
// and has no rows yet; 96103 is a company-2 title for the unified chart. The demo
// login's objects are 96020, 96021 and the inactive 96022; 96023 is not his.

#include <QDate>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/payables/U_GerarParcelasContasPagar.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Vencimentos_Notas_Entrada.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "src/forms/U_Preview.h"
#include "tests/platform/report/ReportTestSupport.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testsupport::TestDatabase;

class TituloRateio : public ::testing::Test {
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
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }

    QString texto(const QString& sql) const { return banco.scalar(sql).toString(); }
    // The title's rows as "commitment/object value" in key order.
    QString linhas(qint64 titulo) const {
        return texto(QStringLiteral("select coalesce(string_agg(codigo_empenho || '/' || coalesce(codigo_objeto_custo::text, '-') || ' '"
                                    " || to_char(valor, 'FM9999990.00'), ', ' order by id_custo_titulo_pagar), '') from"
                                    " orbex_fin.custo_titulo_pagar where sequencial_titulo_pagar = %1")
                         .arg(titulo));
    }

    // The list opened hidden on one title, its editor shown through "Altera" and
    // driven by `passos`.
    void noEditor(qint64 chave, std::function<void(TF_Titulo_Pagar_Detalhe&)> passos) {
        lista = ui::Create<TF_Titulo_Pagar>(nullptr);
        lista->Q_Empresa.Open();
        db::Query& q = lista->Q_TituloPagar;
        q.Close();
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
        q.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
        q.Open();
        ASSERT_EQ(q.RecordCount(), 1);
        seam.OnShowModal([passos](QWidget& janela) {
            passos(dynamic_cast<TF_Titulo_Pagar_Detalhe&>(janela));
            return static_cast<int>(ui::mrNone);
        });
        // A distribution that does not add up keeps the editor from closing.
        try {
            lista->B_Altera->Click();
        } catch (const db::EAbort&) {
            fechamentoRecusado = true;
        }
    }
    // The installment dialog, shown from "Gerar Parcelas" of title `chave`: `passos` fills
    // it, the confirmation is answered Yes and "OK" pressed.
    void geraParcelas(qint64 chave, std::function<void(TF_GerarParcelasContasPagar&)> passos) {
        noEditor(chave, [this, passos](TF_Titulo_Pagar_Detalhe& e) {
            seam.OnShowModal([this, passos](QWidget& janela) {
                auto& g = dynamic_cast<TF_GerarParcelasContasPagar&>(janela);
                passos(g);
                seam.AnswerMessage(ui::mrYes);
                try {
                    g.B_OK->Click();
                } catch (const db::EAbort&) {
                }
                return static_cast<int>(ui::mrNone);
            });
            e.b_parcela->Click();
            if (forms::EmEdicao(*e.MainTable)) e.MainTable->Cancel();
        });
    }
    // The titles of a number pattern as "number value due-in-days origin | rows".
    QString parcelas(const QString& padrao) const {
        return texto(QStringLiteral(
                         "select coalesce(string_agg(t.numero_titulo || ' ' || to_char(t.valor, 'FM9999990.00') || ' ' ||"
                         " (t.data_vencimento::date - current_date) || ' ' || t.origem || ' | ' ||"
                         " coalesce((select string_agg(c.codigo_empenho || '/' || to_char(c.valor, 'FM9999990.00'), ', '"
                         " order by c.id_custo_titulo_pagar) from orbex_fin.custo_titulo_pagar c"
                         " where c.sequencial_titulo_pagar = t.sequencial_titulo_pagar), '-'), '; ' order by t.numero_titulo), '')"
                         " from orbex_fin.titulo_pagar t where t.numero_titulo like '%1' and t.sequencial_titulo_pagar > 96199")
                         .arg(padrao));
    }

    // The next cost row editor shown runs `passos`.
    void noCusto(std::function<void(TF_Titulo_Pagar_Detalhe_Custo&)> passos) {
        seam.OnShowModal([passos](QWidget& janela) {
            passos(dynamic_cast<TF_Titulo_Pagar_Detalhe_Custo&>(janela));
            return static_cast<int>(ui::mrNone);
        });
    }

    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_Titulo_Pagar* lista = nullptr;
    bool fechamentoRecusado = false;
};

// ---- The rule that the rows add up --------------------------------------------------

struct CasoRateio {
    const char* nome;
    qint64 titulo;
    const char* preparo;
    const char* esperado;
};

class RateioConfere : public TituloRateio, public ::testing::WithParamInterface<CasoRateio> {};

// The rule runs when the editor closes.
TEST_P(RateioConfere, StoredRowsAgainstTheTitleInCents) {
    const CasoRateio& c = GetParam();
    if (*c.preparo) banco.exec(QString::fromUtf8(c.preparo));
    TF_Titulo_Pagar_Detalhe* editor = nullptr;
    noEditor(c.titulo, [&](TF_Titulo_Pagar_Detalhe& e) {
        editor = &e;
        e.MainTable->Cancel();
    });
    const QString esperado = QString::fromUtf8(c.esperado);
    EXPECT_EQ(fechamentoRecusado, !esperado.isEmpty());
    ASSERT_NE(editor, nullptr);
    if (esperado.isEmpty())
        EXPECT_THAT(seam.Texts(), IsEmpty());
    else
        EXPECT_THAT(seam.Texts(), ElementsAre(esperado));
}

INSTANTIATE_TEST_SUITE_P(
    Titulos, RateioConfere,
    ::testing::Values(
        CasoRateio{"RowsAddUp", 96100, "", ""},
        CasoRateio{"ACentMissing", 96101, "", "O total do rateio custo ( 999,99 ) não confere com o \r\nvalor do título ( 1.000,00 ) !"},
        CasoRateio{"AMillShortRoundsToTheValue", 96101,
                   "update orbex_fin.custo_titulo_pagar set valor = 399.999 where id_custo_titulo_pagar = 96123", ""},
        CasoRateio{"SpeciesWithoutTheRule", 96101,
                   "update orbex_fin.especie_titulo set obrigatorio_rateio_custo_pagar = 0 where codigo_especie = 'RAT'", ""},
        CasoRateio{"TitleOfValueZero", 96101, "update orbex_fin.titulo_pagar set valor = 0 where sequencial_titulo_pagar = 96101", ""},
        CasoRateio{"NoRowsAtAll", 96101, "delete from orbex_fin.custo_titulo_pagar where sequencial_titulo_pagar = 96101",
                   "O total do rateio custo ( 0,00 ) não confere com o \r\nvalor do título ( 1.000,00 ) !"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// ---- The checks before a row is stored ------------------------------------------------

struct CasoLinha {
    const char* nome;
    qint64 titulo;
    const char* preparo;
    qint64 empenho;
    qint64 objeto;  // 0: none
    const char* esperado;  // empty: stored
    const char* gravado;   // the title's rows after the attempt
};

class RateioLinha : public TituloRateio, public ::testing::WithParamInterface<CasoLinha> {};

// A new row typed into the cost row editor and saved, as a user adds it.
TEST_P(RateioLinha, NewRowIsCheckedInOrder) {
    const CasoLinha& c = GetParam();
    banco.exec(QStringLiteral("delete from orbex_fin.custo_titulo_pagar where sequencial_titulo_pagar = %1").arg(c.titulo));
    // One row of 300 does not cover the title: the whole-apportionment rule is not this test's.
    banco.exec(QStringLiteral("update orbex_fin.especie_titulo set obrigatorio_rateio_custo_pagar = 0"));
    if (*c.preparo) banco.exec(QString::fromUtf8(c.preparo));
    noEditor(c.titulo, [&](TF_Titulo_Pagar_Detalhe& e) {
        noCusto([&](TF_Titulo_Pagar_Detalhe_Custo& d) {
            db::Query& linha = *d.MainTable;
            // The first row of a title starts with the whole value.
            EXPECT_EQ(linha.FieldByName(QStringLiteral("VALOR")).AsString(), e.MainTable->FieldByName(QStringLiteral("VALOR")).AsString());
            linha.FieldByName(QStringLiteral("VALOR")).SetAsFloat(300);
            linha.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(c.empenho);
            // Saved with the focus away from the code: only the checks before post judge it
            // (under the unified chart with its account read, as leaving the code reads it).
            if (d.plano_contas_unificado == 1) d.verifica_conta_contabil(static_cast<double>(c.empenho));
            if (c.objeto != 0 && d.DBEdit2->Enabled() && !d.DBEdit2->ReadOnly())
                linha.FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsInteger(c.objeto);
            linha.FieldByName(QStringLiteral("CODIGO_HISTORICO")).SetAsInteger(96041);
            try {
                d.B_Grava->Click();
            } catch (const db::EAbort&) {
                linha.Cancel();
                d.B_Sair->Click();
            }
        });
        // The title is in edit: the first press saves it and opens the row editor.
        e.b_adiciona->Click();
        e.MainTable->Cancel();
    });
    const QString esperado = QString::fromUtf8(c.esperado);
    if (esperado.isEmpty())
        EXPECT_THAT(seam.Texts(), IsEmpty());
    else
        EXPECT_EQ(seam.Texts().value(0), esperado);
    EXPECT_EQ(linhas(c.titulo), QString::fromUtf8(c.gravado));
}

INSTANTIATE_TEST_SUITE_P(
    PlanoProprio, RateioLinha,
    ::testing::Values(
        CasoLinha{"Stored", 96100, "", 96011, 96020, "", "96011/96020 300.00"},
        CasoLinha{"CommitmentNotTheUsers", 96100, "", 4201, 0, "Empenho Inexistente ou não permitido para o usuário!", ""},
        CasoLinha{"ObjectNotTheUsers", 96100, "", 96012, 96021, "Objeto Custo Inexistente ou não permitido para o usuário!", ""},
        CasoLinha{"CommitmentWithoutTheEmptyObject", 96100, "", 96012, 0,
                  "Empenho não cadastrado ou não permitido para o objeto de custo!", ""},
        CasoLinha{"MethodCStillChecksTheObject", 96100, "update orbex.config_orbex set calculo_faturamento = 'METODO_C'", 96010, 96023,
                  "Objeto Custo não cadastrado ou não permitido para o usuário!", ""},
        CasoLinha{"RevenueGroup", 96100, "", 96013, 96020,
                  "O empenho deve pertencer a um grupo de empenho do tipo 'Despesas' ou 'Não Operacionais' !", ""},
        CasoLinha{"CompanyMinimumTerm", 96100, "update orbex_fin.parametros set dias_minimo_vencimento = 45 where codigo_empresa = 1", 96010,
                  96020, "O prazo de vencimento deve ser maior que 45 dias!", ""},
        CasoLinha{"CommitmentMinimumReplacesTheCompanys", 96100,
                  "update orbex_fin.parametros set dias_minimo_vencimento = 45 where codigo_empresa = 1", 96011, 96020, "",
                  "96011/96020 300.00"}),
    [](const auto& caso) { return std::string(caso.param.nome); });

INSTANTIATE_TEST_SUITE_P(
    PlanoUnificado, RateioLinha,
    ::testing::Values(
        CasoLinha{"SingleObjectOfTheAccountIsTaken", 96103, "update orbex.config_orbex set plano_contas_unificado = 1", 96012, 96020, "",
                  "96012/96021 300.00"},
        CasoLinha{"AccountWithoutCostCentreClearsTheObject", 96103, "update orbex.config_orbex set plano_contas_unificado = 1", 96011,
                  96020, "", "96011/- 300.00"},
        CasoLinha{"InactiveObjectOfAnAccountWithSeveral", 96103, "update orbex.config_orbex set plano_contas_unificado = 1", 96010,
                  96022,
                  "Objeto Custo não permitido para o usuário ou Objeto de Custo não configurado para a conta, verifique no Plano de "
                  "Contas Unificado, aba Objeto Custo!",
                  ""},
        CasoLinha{"AccountWithSubAccounts", 96103,
                  "update orbex.config_orbex set plano_contas_unificado = 1;"
                  " insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao, id_conta_pai)"
                  " values (96035, 2, 96019, 'ENERGIA - PICO', 96031)",
                  96011, 0,
                  "Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ",
                  ""}),
    [](const auto& caso) { return std::string(caso.param.nome); });

// Leaving the code field looks the code up as its search offers it.
TEST_F(TituloRateio, LeavingTheCodeRefusesWhatTheSearchWouldNotOffer) {
    struct Caso {
        const char* nome;
        qint64 titulo;
        const char* preparo;
        qint64 codigo;
        const char* esperado;
        const char* descricao;
    } casos[] = {
        {"commitment of the login's objects", 96100, "", 96010, "", "(96010) MANUTENÇÃO DE MÁQUINAS"},
        {"commitment not linked to the login's objects", 96100, "", 4201,
         "Este empenho pode não estar cadastrado ou então não permitido para o usuário, pode não estar ativo ou não ser um empenho "
         "financeiro! Verifique no cadastro de empenho!",
         ""},
        {"account with sub-accounts", 96103,
         "update orbex.config_orbex set plano_contas_unificado = 1;"
         " update orbex_fin.especie_titulo set obrigatorio_rateio_custo_pagar = 0;"
         " insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao, id_conta_pai)"
         " values (96035, 2, 96019, 'ENERGIA - PICO', 96031)",
         96011,
         "Esta conta contábil pode não estar cadastrada, pode não estar ativa ou não estar marcada como visível para o módulo "
         "financeiro! Verifique o cadastro de Conta Contábil!",
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) banco.exec(QString::fromUtf8(c.preparo));
        const qsizetype antes = seam.Texts().size();
        QString descricao;
        noEditor(c.titulo, [&](TF_Titulo_Pagar_Detalhe& e) {
            noCusto([&](TF_Titulo_Pagar_Detalhe_Custo& d) {
                d.MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(c.codigo);
                try {
                    d.DBEdit3Exit(d.DBEdit3);
                } catch (const db::EAbort&) {
                }
                descricao = d.MainTable->FieldByName(QStringLiteral("DESCRICAO_EMPENHO")).AsString();
                d.MainTable->Cancel();
                return;
            });
            e.b_adiciona->Click();
            e.MainTable->Cancel();
        });
        EXPECT_EQ(seam.Texts().mid(antes), *c.esperado ? QStringList{QString::fromUtf8(c.esperado)} : QStringList{});
        EXPECT_EQ(descricao, QString::fromUtf8(c.descricao));
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(TituloRateio, CostRowEditorRefusesAnEmptyCodeAndFollowsTheHistoryParameter) {
    struct Caso {
        const char* nome;
        const char* preparo;
        bool historico;
    } casos[] = {
        {"history shown by the accounting parameter", "", true},
        {"history hidden without it",
         "update orbex_fis.parametro_contabil set valor_n = 0 where nome = 'p$_visualiza_historico_titulo_pagar'", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.preparo) banco.exec(QString::fromUtf8(c.preparo));
        const qsizetype antes = seam.Texts().size();
        bool aberto = false;
        bool historico = false;
        bool pesquisou = false;
        noEditor(96100, [&](TF_Titulo_Pagar_Detalhe& e) {
            noCusto([&](TF_Titulo_Pagar_Detalhe_Custo& d) {
                historico = d.Panelhistorico->Visible();
                // The first row of a title with rows starts with what is left: nothing.
                EXPECT_EQ(d.MainTable->FieldByName(QStringLiteral("VALOR")).AsFloat(), 0.0);
                EXPECT_THROW(d.B_Grava->Click(), db::EAbort);
                aberto = forms::EmEdicao(*d.MainTable);
                // F3 in the object field of a button that is disabled opens no search.
                d.b_objeto->SetEnabled(false);
                const size_t mostradas = seam.shownForms.size();
                int tecla = 114;
                d.DBEdit2->OnKeyDown(d.DBEdit2->Widget(), tecla, {});
                pesquisou = seam.shownForms.size() != mostradas;
                // With its button enabled F3 in the code field opens the code's search.
                d.DBEdit3->OnKeyDown(d.DBEdit3->Widget(), tecla, {});
                EXPECT_EQ(seam.shownForms.size(), mostradas + 1);
                d.MainTable->Cancel();
            });
            e.b_adiciona->Click();
            e.MainTable->Cancel();
        });
        EXPECT_EQ(seam.Texts().mid(antes), QStringList{QStringLiteral("Cadastre um empenho válido!")});
        EXPECT_TRUE(aberto);
        EXPECT_EQ(historico, c.historico);
        EXPECT_FALSE(pesquisou);
        lista->Free();
        lista = nullptr;
    }
}

// ---- The invoice's own distribution ---------------------------------------------------

TEST_F(TituloRateio, InvoiceTitleTakesTheInvoiceDistributionAndLocksIt) {
    noEditor(96102, [&](TF_Titulo_Pagar_Detalhe& e) {
        // Choosing the tab generates the rows from the invoice: 1 500 of 3 000.
        e.PageControl1->SetActivePage(e.TabSheet2);
        e.PageControl1Change(e.PageControl1);
        EXPECT_EQ(e.Q_Custo_Titulo_Pagar.RecordCount(), 2);
        // Adding is refused; the value of a row may still change; deleting is refused.
        noCusto([&](TF_Titulo_Pagar_Detalhe_Custo& d) {
            d.MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(96010);
            d.MainTable->FieldByName(QStringLiteral("CODIGO_OBJETO_CUSTO")).SetAsInteger(96021);
            try {
                d.B_Grava->Click();
            } catch (const db::EAbort&) {
                d.MainTable->Cancel();
                d.B_Sair->Click();
            }
        });
        e.b_adiciona->Click();
        ASSERT_TRUE(e.Q_Custo_Titulo_Pagar.Locate(QStringLiteral("CODIGO_EMPENHO"), 96011));
        noCusto([&](TF_Titulo_Pagar_Detalhe_Custo& d) {
            EXPECT_FALSE(d.DBEdit3->Enabled());
            EXPECT_FALSE(d.b_objeto->Enabled());
            d.MainTable->FieldByName(QStringLiteral("VALOR")).SetAsFloat(650);
            d.B_Grava->Click();
        });
        e.b_modifica->Click();
        seam.AnswerMessage(ui::mrYes);
        e.b_exclui->Click();
        e.MainTable->Cancel();
    });
    const QString bloqueio = QStringLiteral(
        "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos originados de Notas de Entrada, é necessário ajustar a "
        "Distribuição Financeira da Nota!");
    EXPECT_THAT(seam.Texts(), ElementsAre(bloqueio, QStringLiteral("Deseja excluir registro?"), bloqueio));
    EXPECT_EQ(linhas(96102), QStringLiteral("96010/96020 900.00, 96011/96020 650.00"));
    EXPECT_EQ(texto(QStringLiteral("select string_agg(distinct origem, '') from orbex_fin.custo_titulo_pagar where sequencial_titulo_pagar = 96102")),
              QStringLiteral("A"));
}

// ---- The distribution tab's buttons -----------------------------------------------------

TEST_F(TituloRateio, ApportionmentTableAddsItsRows) {
    banco.exec(QStringLiteral("delete from orbex_fin.custo_titulo_pagar where sequencial_titulo_pagar = 96101"));
    noEditor(96101, [&](TF_Titulo_Pagar_Detalhe& e) {
        e.Edit2->SetText(QStringLiteral("96050"));
        e.Edit2Exit(e.Edit2);
        EXPECT_EQ(e.Label44->Caption(), QStringLiteral("MANUTENÇÃO ABATE/DESOSSA 60/40"));
        seam.AnswerMessage(ui::mrYes);
        e.SpeedButton5->Click();
        EXPECT_EQ(e.Q_Custo_Titulo_Pagar.RecordCount(), 2);
        e.MainTable->Cancel();
    });
    EXPECT_THAT(seam.Texts(),
                ElementsAre(QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela MANUTENÇÃO ABATE/DESOSSA 60/40?")));
    EXPECT_EQ(linhas(96101), QStringLiteral("96010/96020 600.00, 96010/96021 400.00"));
}

TEST_F(TituloRateio, DeletingARowWarnsOfWhatIsLeftToDistribute) {
    noEditor(96100, [&](TF_Titulo_Pagar_Detalhe& e) {
        ASSERT_TRUE(e.Q_Custo_Titulo_Pagar.Locate(QStringLiteral("ID_CUSTO_TITULO_PAGAR"), 96121));
        seam.AnswerMessage(ui::mrYes);
        e.b_exclui->Click();
        e.MainTable->Cancel();
    });
    // What is left stops the editor from closing.
    EXPECT_TRUE(fechamentoRecusado);
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Deseja excluir registro?"),
                                          QStringLiteral("Atenção! Faltam 400 a serem distribuídos na apuração dos custos!!!"),
                                          QStringLiteral("O total do rateio custo ( 600,00 ) não confere com o \r\nvalor do título ( 1.000,00 ) !")));
    EXPECT_EQ(linhas(96100), QStringLiteral("96010/96020 600.00"));
}

TEST_F(TituloRateio, DistributionRightsOfTheLogin) {
    struct Caso {
        const char* nome;
        const char* preparo;
        const char* esperado;
    };
    const Caso casos[] = {
        {"no right at all", "update orbex_rh.funcionario set permite_excluir_distrib_fin = 0 where username = 'OPERADOR'",
         "Usuário não possui permissão para excluir a Distribuição Financeira !"},
        {"approved title without the right to alter it",
         "update orbex_rh.funcionario set alterar_distribuicao = 0 where username = 'OPERADOR';"
         " update orbex_fin.titulo_pagar set situacao_aprovacao = 'A' where sequencial_titulo_pagar = 96100",
         "Usuário não possui permissão para excluir a Distribuição Financeira de Títulos Aprovados ou Vistados !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        banco.exec(QString::fromUtf8(c.preparo));
        const qsizetype antes = seam.Texts().size();
        noEditor(96100, [&](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_THROW(e.b_exclui->Click(), db::EAbort);
            e.MainTable->Cancel();
        });
        EXPECT_EQ(seam.Texts().mid(antes), QStringList{QString::fromUtf8(c.esperado)});
        lista->Free();
        lista = nullptr;
        banco.exec(QStringLiteral("update orbex_rh.funcionario set permite_excluir_distrib_fin = 1, alterar_distribuicao = 1"
                                  " where username = 'OPERADOR'"));
    }
    EXPECT_EQ(linhas(96100), QStringLiteral("96010/96020 600.00, 96011/96020 400.00"));
}

// ---- The favoured party -------------------------------------------------------------------

TEST_F(TituloRateio, FavouredPartyRegisteredUnderTheSupplier) {
    noEditor(96100, [&](TF_Titulo_Pagar_Detalhe& e) {
        db::Query& t = *e.MainTable;
        t.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).SetAsInteger(39002);
        e.edtFavorecidoExit(e.edtFavorecido);
        EXPECT_EQ(t.FieldByName(QStringLiteral("RAZAO_FAVORECIDO")).AsString(), QStringLiteral("Embalagens Paulista S/A"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("BANCO_FAV")).AsString(), QStringLiteral("237-BANCO BRADESCO S.A."));
        EXPECT_EQ(t.FieldByName(QStringLiteral("CODIGO_AGENCIA_FAV")).AsString(), QStringLiteral("4321-0"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("CONTA_CORRENTE_FAV")).AsString(), QStringLiteral("0098765-4"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE")).AsString(), QStringLiteral("J"));
        EXPECT_EQ(e.lblCNPJ->Caption(), QStringLiteral("CNPJ"));
        EXPECT_EQ(t.FieldByName(QStringLiteral("CGC_FAVORECIDO")).EditMask, QStringLiteral("99.999.999/9999-99;0"));

        // The chemicals supplier has no account under the diesel station.
        t.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).SetAsInteger(39003);
        EXPECT_THROW(e.edtFavorecidoExit(e.edtFavorecido), db::EAbort);
        EXPECT_TRUE(t.FieldByName(QStringLiteral("RAZAO_FAVORECIDO")).IsNull());
        EXPECT_TRUE(t.FieldByName(QStringLiteral("CONTA_CORRENTE_FAV")).IsNull());
        t.Cancel();
    });
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!")));
}

// ---- Installments --------------------------------------------------------------------

TEST_F(TituloRateio, FixedDayKeepsTheLastDayOfTheMonth) {
    struct Caso {
        QDate base;
        int meses;
        QDate esperado;
    } casos[] = {
        {QDate(2027, 1, 31), 1, QDate(2027, 2, 28)}, {QDate(2027, 1, 31), 2, QDate(2027, 3, 31)},
        {QDate(2026, 4, 30), 1, QDate(2026, 5, 31)}, {QDate(2027, 2, 28), 1, QDate(2027, 3, 31)},
        {QDate(2027, 1, 15), 1, QDate(2027, 2, 15)}, {QDate(2028, 2, 29), 12, QDate(2029, 2, 28)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.base.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(TF_GerarParcelasContasPagar::DiaFixo(c.base, c.meses), c.esperado);
    }
}

TEST_F(TituloRateio, InstallmentsOutsideAContractCopyTheCostRows) {
    geraParcelas(96100, [](TF_GerarParcelasContasPagar& g) {
        EXPECT_EQ(g.Edit1->Text(), QStringLiteral("1"));
        EXPECT_EQ(g.Label7->Caption(), QStringLiteral("1.000,00"));
        EXPECT_FALSE(g.Label8->Visible());
        g.Edit1->SetText(QStringLiteral("2"));
    });
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Confirma a criação das parcelas?"), QStringLiteral("Parcelas geradas com sucesso !")));
    // Thirty days apart from the title's due date (26 days from today).
    EXPECT_EQ(parcelas(QStringLiteral("MNT-10_")),
              QStringLiteral("MNT-101 1000.00 56 D | 96010/600.00, 96011/400.00; MNT-102 1000.00 86 D | 96010/600.00, 96011/400.00"));
}

TEST_F(TituloRateio, CopiedRowsKeepTheMillAndTheLastTakesTheRemainder) {
    // Rows of 333,333 and 666,667 (a thousand between them): the copy keeps the mill of
    // the first row and gives the last one what the installment leaves, 666,667.
    banco.exec(QStringLiteral("update orbex_fin.custo_titulo_pagar set valor = 333.333 where id_custo_titulo_pagar = 96120;"
                              " update orbex_fin.custo_titulo_pagar set valor = 666.667 where id_custo_titulo_pagar = 96121"));
    geraParcelas(96100, [](TF_GerarParcelasContasPagar& g) { g.Edit1->SetText(QStringLiteral("1")); });
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Confirma a criação das parcelas?"), QStringLiteral("Parcelas geradas com sucesso !")));
    EXPECT_EQ(texto(QStringLiteral("select string_agg(c.codigo_empenho || '/' || to_char(c.valor, 'FM9999990.000'), ', '"
                                   " order by c.id_custo_titulo_pagar) from orbex_fin.custo_titulo_pagar c"
                                   " join orbex_fin.titulo_pagar t using (sequencial_titulo_pagar)"
                                   " where t.numero_titulo = 'MNT-101' and t.sequencial_titulo_pagar > 96199")),
              QStringLiteral("96010/333.333, 96011/666.667"));
}

TEST_F(TituloRateio, ForecastInstallmentsOnAFixedDay) {
    geraParcelas(96100, [](TF_GerarParcelasContasPagar& g) {
        g.AdrockRadioGroup1->SetItemIndex(1);
        g.cxDateEdit1->SetDate(QDate::currentDate().addDays(26));
        g.cxRadioGroup1->SetItemIndex(1);
        EXPECT_TRUE(g.Panel2->Visible());
        EXPECT_EQ(g.EditEmpresaLocal->Text(), QStringLiteral("1"));
        g.Edit1->SetText(QStringLiteral("1"));
    });
    const QDate base = QDate::currentDate().addDays(26);
    EXPECT_EQ(parcelas(QStringLiteral("MNT-101")),
              QStringLiteral("MNT-101 1000.00 %1 P | 96010/600.00, 96011/400.00").arg(QDate::currentDate().daysTo(TF_GerarParcelasContasPagar::DiaFixo(base, 1))));
}

TEST_F(TituloRateio, DuplicateNumberStopsAndKeepsTheEarlierInstallments) {
    banco.exec(QStringLiteral(
        "insert into orbex_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, sequencial_especie_titulo,"
        " numero_titulo, origem, data_emissao, data_vencimento, valor, codigo_indice) values"
        " (96199, 1, 39001, 96001, 'MNT-102', 'D', current_date, current_date + 90, 10, 1)"));
    geraParcelas(96100, [](TF_GerarParcelasContasPagar& g) { g.Edit1->SetText(QStringLiteral("3")); });
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Confirma a criação das parcelas?"),
                                          QStringLiteral("Operação não permitida! Já existe um título a pagar com este mesmo número, "
                                                         "fornecedor, espécie e empresa!")));
    EXPECT_EQ(parcelas(QStringLiteral("MNT-10_")), QStringLiteral("MNT-101 1000.00 56 D | 96010/600.00, 96011/400.00"));
}

TEST_F(TituloRateio, LastInstallmentOfAnInvoiceTakesTheRemainder) {
    // Without the distribution date the invoice's rows are not generated.
    banco.exec(QStringLiteral("update orbex.config_orbex set data_sistema_custo_ne = null;"
                              " update orbex_fin.titulo_pagar set valor = 1200 where sequencial_titulo_pagar = 96102"));
    geraParcelas(96102, [](TF_GerarParcelasContasPagar& g) { g.Edit1->SetText(QStringLiteral("2")); });
    EXPECT_EQ(parcelas(QStringLiteral("96110-_")), QStringLiteral("96110-2 1200.00 50 M | -; 96110-3 600.00 80 M | -"));
}

TEST_F(TituloRateio, InstallmentBelowTheRowsToCopyIsRefused) {
    // The invoice's distribution gives the title 720 + 480; an installment of 600
    // cannot carry the 720 before the last row.
    banco.exec(QStringLiteral("update orbex_fin.titulo_pagar set valor = 1200 where sequencial_titulo_pagar = 96102"));
    geraParcelas(96102, [](TF_GerarParcelasContasPagar& g) { g.Edit1->SetText(QStringLiteral("2")); });
    EXPECT_THAT(seam.Texts(),
                ElementsAre(QStringLiteral("Confirma a criação das parcelas?"),
                            QStringLiteral("O valor da parcela ( 600,00 ) é menor que a Distribuição Financeira a copiar ( 720,00 ) ! "
                                           "Ajuste a Distribuição Financeira do título antes de gerar as parcelas.")));
    EXPECT_EQ(parcelas(QStringLiteral("96110-_")), QStringLiteral("96110-2 1200.00 50 M | 96010/720.00, 96011/480.00"));
}

TEST_F(TituloRateio, ContractInstallmentsCompleteTheContractValue) {
    banco.exec(QStringLiteral("update orbex_fin.especie_titulo set obrigatorio_rateio_custo_pagar = 0;"
                              " update orbex_fin.titulo_pagar set valor = 300 where sequencial_titulo_pagar = 96103"));
    struct Caso {
        const char* nome;
        double contrato;
        const char* contagem;
        const char* mensagem;
        const char* criadas;
    } casos[] = {
        {"three installments", 1000, "3", "Parcelas geradas com sucesso !",
         "MNT-104 300.00 28 D | -; MNT-105 400.00 28 D | -"},
        {"below half the title leaves no count", 100, "", "Digite a quantidade de parcelas !",
         "MNT-104 300.00 28 D | -; MNT-105 400.00 28 D | -"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qsizetype antes = seam.Texts().size();
        QString contagem;
        noEditor(96103, [&](TF_Titulo_Pagar_Detalhe& e) {
            lista->v_CadastroContrato = true;
            lista->v_ValorContrato = c.contrato;
            seam.OnShowModal([&](QWidget& janela) {
                auto& g = dynamic_cast<TF_GerarParcelasContasPagar&>(janela);
                contagem = g.Edit1->Text();
                EXPECT_TRUE(g.Label8->Visible());
                seam.AnswerMessage(ui::mrYes);
                try {
                    g.B_OK->Click();
                } catch (const db::EAbort&) {
                }
                return static_cast<int>(ui::mrNone);
            });
            e.b_parcela->Click();
        });
        EXPECT_EQ(contagem, QString::fromUtf8(c.contagem));
        EXPECT_EQ(seam.Texts().mid(antes).value(1), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(parcelas(QStringLiteral("MNT-10_")), QString::fromUtf8(c.criadas));
        lista->Free();
        lista = nullptr;
    }
}

TEST_F(TituloRateio, CountThatIsNotAWholeNumberIsRefused) {
    geraParcelas(96100, [](TF_GerarParcelasContasPagar& g) { g.Edit1->SetText(QStringLiteral("2,5")); });
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Confirma a criação das parcelas?"), QStringLiteral("Digite a quantidade de parcelas !")));
    EXPECT_EQ(parcelas(QStringLiteral("MNT-10_")), QString());
}

// ---- Payment history -------------------------------------------------------------------

TEST_F(TituloRateio, HistoryOfATitlePaidInTwoCurrenciesWithAReversal) {
    QStringList linhas;
    QStringList cores;
    QString resumo;
    QString paineis;
    noEditor(96104, [&](TF_Titulo_Pagar_Detalhe& e) {
        e.PageControl1->SetActivePage(e.TabSheet3);
        e.PageControl1Change(e.PageControl1);
        db::Query& b = e.Q_Baixa;
        const int estorno = b.FieldByName(QStringLiteral("ESTORNO")).Index();
        for (b.First(); !b.Eof(); b.Next()) {
            QStringList l;
            for (const char* campo : {"CONCILIADO", "CODIGO_TIPO_BAIXA", "CIFRA", "VALOR_BRUTO", "VALOR_LIQUIDO", "CODIGO_BANCO", "CODIGO_AGENCIA",
                                      "NUMERO_CONTA", "DOCUMENTO", "ESTORNO", "SITUACAO"})
                l << b.FieldByName(QString::fromLatin1(campo)).AsString();
            linhas << l.join(QLatin1Char(' '));
        }
        for (int linha = 0; linha < b.RecordCount(); ++linha)
            cores << (e.DBGrid1->CellStyle(linha, 1).FontColor == ui::clRed ? QStringLiteral("vermelho") : QStringLiteral("preto"));
        Q_UNUSED(estorno);
        resumo = QStringList{e.Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDADO_N")).AsString(),
                             e.Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDADO1_E")).AsString(),
                             e.Q_Resumo.FieldByName(QStringLiteral("VALOR_LIQUIDADO2_E")).AsString()}
                     .join(QLatin1Char('|'));
        paineis = QStringList{e.lbMoedaNacional->Caption(), e.lbMoedaEstrangeira->Caption(), e.LbEstrangeira1->Caption(),
                              e.LbEstrangeira2->Caption(), QString::number(e.pMoedaEstrangeira->Visible()),
                              QString::number(e.pnlFechamentoCambio->Visible()), QString::number(e.Label45->Visible())}
                      .join(QLatin1Char('|'));
        e.MainTable->Cancel();
    });
    // One line per write-off in date order; the reversal's own movement is the red one.
    EXPECT_EQ(linhas.join(QLatin1Char('\n')).toStdString(),
              QStringLiteral("* PG US$ 500 500 237 1234 55001 (CH) 001234 0 Aprovado\n"
                             "*  US$ 100 100 237 1234 55001 (CH) 001230 0 Aprovado\n"
                             " PG € 300 300 237 1234 55001 (TED) TED-77 0 Aprovado\n"
                             "  US$ 100 100 237 1234 55001 (EST) EST-9 1 Aprovado\n"
                             " FAT R$ 50 50 0 0 0 (TIT) IMP-104 0 Aguardando Aprovação")
                  .toStdString());
    EXPECT_THAT(cores, ElementsAre(QStringLiteral("preto"), QStringLiteral("preto"), QStringLiteral("preto"), QStringLiteral("vermelho"),
                                   QStringLiteral("preto")));
    EXPECT_EQ(resumo.toStdString(), "0|500|300");
    // Choosing the tab captions the foreign panel with the title's own symbol.
    EXPECT_EQ(paineis.toStdString(), QStringLiteral("Moeda Nacional (R$) |US$|Liquidado (US$) |Liquidado (€) |1|1|1").toStdString());
}

TEST_F(TituloRateio, HistoryPrintoutHasItsHeaderOneLinePerWriteOffAndTheSummary) {
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("historico.pdf"));
    noEditor(96104, [&](TF_Titulo_Pagar_Detalhe& e) {
        seam.OnShowModal([&](QWidget& janela) {
            EXPECT_NE(dynamic_cast<TF_Preview*>(&janela), nullptr);
            report::exportPdf(report::prepareReport(e.RB_Relatorio), pdf);
            return static_cast<int>(ui::mrNone);
        });
        e.b_imprimir->Click();
        e.MainTable->Cancel();
    });
    QStringList linhas;
    for (const QString& l : reporttest::pdfText(pdf).split(QLatin1Char('\n')))
        // pdftotext gives the font's "fi" ligature as one character.
        if (!l.trimmed().isEmpty()) linhas << l.simplified().replace(QChar(0xFB01), QStringLiteral("fi"));
    const QString texto = linhas.join(QLatin1Char('\n'));
    const QString vencimento = QDate::currentDate().addDays(10).toString(QStringLiteral("dd/MM/yyyy"));
    for (const QString& cabecalho : {QStringLiteral("Histórico Pagamento"), QStringLiteral("Empresa: Frigorífico Modelo Ltda"),
                                     QStringLiteral("N° Título: IMP-104"), QStringLiteral("Fornecedor: Química Uruguaya S.A."),
                                     QStringLiteral("Vencimento: ") + vencimento, QStringLiteral("Valor: 2.000,00")})
        EXPECT_TRUE(linhas.contains(cabecalho)) << cabecalho.toStdString() << "\n" << texto.toStdString();
    // One line per write-off, in date order.
    QStringList baixas;
    for (const QString& l : linhas)
        if (QRegularExpression(QStringLiteral("^(\\* )?\\d\\d/\\d\\d/\\d{4} ")).match(l).hasMatch()) baixas << l;
    const auto dia = [](int dias) { return QDate::currentDate().addDays(dias).toString(QStringLiteral("dd/MM/yyyy")); };
    EXPECT_EQ(baixas.join(QLatin1Char('\n')).toStdString(),
              (QStringList{QStringLiteral("* ") + dia(-20) + QStringLiteral(" PG US$ 500,00 0,00 0,00 500,00 237 1234 55001 (CH) 001234 OPERADOR"),
                           QStringLiteral("* ") + dia(-15) + QStringLiteral(" US$ 100,00 0,00 0,00 100,00 237 1234 55001 (CH) 001230 SUPERVISOR"),
                           dia(-10) + QStringLiteral(" PG € 300,00 0,00 0,00 300,00 237 1234 55001 (TED) TED-77 OPERADOR"),
                           dia(-5) + QStringLiteral(" US$ 100,00 0,00 0,00 100,00 237 1234 55001 (EST) EST-9 SUPERVISOR"),
                           dia(-2) + QStringLiteral(" FAT R$ 50,00 0,00 0,00 50,00 0 0 0 (TIT) IMP-104 OPERADOR")}
                   .join(QLatin1Char('\n')))
                  .toStdString());
    // The summary lines in their order.
    QStringList resumo;
    for (const QString& l : linhas)
        if (QRegularExpression(QStringLiteral("^(Original|Atualizado|Liquidado|Em Aberto)\\b")).match(l).hasMatch()) resumo << l;
    ASSERT_EQ(resumo.size(), 5) << texto.toStdString();
    EXPECT_EQ(resumo[0], QStringLiteral("Original 2.000,00"));
    EXPECT_TRUE(resumo[1].startsWith(QStringLiteral("Atualizado ")));
    EXPECT_EQ(resumo[2], QStringLiteral("Liquidado 0,00"));
    EXPECT_EQ(resumo[3], QStringLiteral("Liquidado (US$) 500,00"));
    EXPECT_TRUE(resumo[4].startsWith(QStringLiteral("Em Aberto ")));
    EXPECT_TRUE(texto.contains(QStringLiteral("ORBEX - Sistemas Corporativos (RB)")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Página 1 de 1")));
}

TEST_F(TituloRateio, PrintingWithoutWriteOffsIsRefused) {
    noEditor(96100, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.b_imprimir->Enabled());
        EXPECT_THROW(e.b_imprimir->Click(), db::EAbort);
        e.MainTable->Cancel();
    });
    EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("Não há Dados para Imprimir! ")));
}

// ---- Linked documents ------------------------------------------------------------------

TEST_F(TituloRateio, LinkedDocumentTabsOnTheirRows) {
    const auto linhas = [](db::Query& q, std::initializer_list<const char*> campos) {
        QStringList todas;
        for (int linha = 0; linha < q.RecordCount(); ++linha) {
            QStringList l;
            for (const char* campo : campos) l << q.RowValue(linha, q.FieldByName(QString::fromLatin1(campo)).Index()).toString();
            todas << l.join(QLatin1Char(' '));
        }
        return todas.join(QLatin1Char('|')).toStdString();
    };
    // The destination of a conversion lists the origin with the item's value and itself in navy.
    noEditor(96106, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.tbs_Conversao->TabVisible());
        EXPECT_EQ(linhas(e.Q_ConversaoOrigem, {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR"}), "96105 CNV-105 600");
        EXPECT_EQ(linhas(e.Q_ConversaoDestino, {"SEQUENCIAL_TITULO_PAGAR", "SEQUENCIAL_CONVERSAO", "VALOR_CONVERSAO"}), "96106 96096 600");
        const ui::TCellStyle proprio = e.DBGrid_ConversaoDestino->CellStyle(0, 2);
        EXPECT_EQ(proprio.FontColor, ui::clNavy);
        EXPECT_EQ(proprio.FontStyle, ui::fsBold);
        EXPECT_FALSE(e.tabTitulosAdiantamento->TabVisible());
        e.MainTable->Cancel();
    });
    lista->Free();
    lista = nullptr;
    // A title paid with an advance lists it with the total.
    noEditor(96101, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.tabTitulosAdiantamento->TabVisible());
        EXPECT_EQ(linhas(e.Q_TitulosAdiantamento, {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_PAGO", "TOTAL_PAGO"}),
                  "95007 ADT-002 200 200");
        EXPECT_FALSE(e.tbs_Conversao->TabVisible());
        e.MainTable->Cancel();
    });
    lista->Free();
    lista = nullptr;
    // The advance lists the titles it paid under "Tipo Baixa".
    noEditor(95007, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.gbTipoBaixa->Visible());
        EXPECT_EQ(e.TabSheet6->Caption(), QStringLiteral("Compensação"));
        EXPECT_EQ(linhas(e.Q_TipoBaixa, {"SEQUENCIAL_TITULO_PAGAR", "NUMERO_TITULO", "VALOR_PAGO"}), "96101 MNT-101 200");
        e.MainTable->Cancel();
    });
    lista->Free();
    lista = nullptr;
    // The cancelled write-offs, always on their tab.
    noEditor(96104, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.tbHistoricoCancelamentoBaixa->TabVisible());
        EXPECT_EQ(linhas(e.Q_HistoricoCancelamento, {"USUARIO", "VALOR"}), "SUPERVISOR 250");
        e.MainTable->Cancel();
    });
}

}  // namespace

// ---- Invoices paid and an advance's balance (company 2 rows 96130-96168 of the demo) ----

namespace {

std::string valores(db::Query& q, std::initializer_list<const char*> campos) {
    QStringList todas;
    for (int linha = 0; linha < q.RecordCount(); ++linha) {
        QStringList l;
        for (const char* campo : campos) l << q.RowValue(linha, q.FieldByName(QString::fromLatin1(campo)).Index()).toString();
        todas << l.join(QLatin1Char(';'));
    }
    return todas.join(QLatin1Char('|')).toStdString();
}

struct CasoVinculo {
    qint64 titulo;
    const char* notas;  // invoice;paid;advance;purchase orders, by entry date
    const char* saldo;  // title value;offset;reimbursed;balance of an advance
};

}  // namespace

TEST_F(TituloRateio, InvoicesPaidAndAdvanceBalance) {
    const CasoVinculo casos[] = {
        // The settlement's invoices with its advance, not the title's own invoice link.
        {96130, "96140;1200;300;96150 - 05/03/2026|96141;800;300;96150 - 05/03/2026", nullptr},
        // The own invoice, its orders once each in order.
        {96131, "96142;850;;7001, 7002", nullptr},
        // Due-date rows: the title's part, and what the advances paid of the invoice.
        {96132, "96143;700;400;", nullptr},
        // 300 against the invoice + 40 by write-off; 120 of the paid receivable, the open one 0.
        {96133, "96143;300;400;", "500;340;120;40"},
        // An advance without movement keeps its whole value as balance.
        {96137, "", "800;0;0;800"},
        // Linked directly: the invoice total (smaller) is offset; the advance column is the title.
        {96138, "96144;600;900;", "900;600;0;300"},
        // The offset occurrence counts what the invoices did not take (400 - 100).
        {96139, "96143;100;400;", "400;400;0;0"},
        // A refused advance counts nothing.
        {96146, "", ""},
    };
    for (const CasoVinculo& c : casos) {
        SCOPED_TRACE(c.titulo);
        noEditor(c.titulo, [&](TF_Titulo_Pagar_Detalhe& e) {
            EXPECT_EQ(valores(e.Q_NotaEntrada, {"NOTA_ENTRADA", "VALOR_PAGO", "ADIANTAMENTO", "ORDEM_COMPRA"}), c.notas);
            EXPECT_EQ(e.p_Total->Visible(), c.saldo != nullptr);
            if (c.saldo != nullptr) {
                EXPECT_EQ(e.TabSheet6->Caption(), QStringLiteral("Compensação"));
                EXPECT_EQ(valores(e.Q_Total, {"VALOR_ADIANTAMENTO", "T_COMPENSADO", "T_RESARCIDO", "SALDO"}), c.saldo);
            } else {
                EXPECT_EQ(e.TabSheet6->Caption(), QStringLiteral("Nota Entrada"));
            }
            e.MainTable->Cancel();
        });
        lista->Free();
        lista = nullptr;
    }
}

// The invoice tab's buttons: the current invoice's due dates with the titles that pay
// it (its own title left out, since all three come through its due dates), and its
// attachments, of which invoice 96143 has none.
TEST_F(TituloRateio, InvoiceDueDatesAndAttachmentsOfTheCurrentInvoice) {
    QStringList linhas;
    noEditor(96132, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.B_AnexosNotaEntrada->Enabled());
        seam.OnShowModal([&](QWidget& janela) {
            auto& v = dynamic_cast<TF_Titulo_Pagar_Vencimentos_Notas_Entrada&>(janela);
            EXPECT_EQ(v.Caption(), QStringLiteral("Vencimentos da Nota de Entrada"));
            EXPECT_EQ(v.pb_Sequencial_Nota_Entrada, 96143);
            db::Query& q = v.Q_VencimentosNotaEntrada;
            for (q.First(); !q.Eof(); q.Next())
                linhas << QStringList{q.FieldByName(QStringLiteral("ORIGEM")).AsString(),
                                      q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString(),
                                      q.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString(), q.FieldByName(QStringLiteral("VALOR")).DisplayText()}
                              .join(QLatin1Char(';'));
            return static_cast<int>(ui::mrNone);
        });
        e.Vencimentos1->Click();
        seam.messages.clear();
        e.B_AnexosNotaEntrada->Click();
        EXPECT_THAT(seam.Texts(), ElementsAre(QStringLiteral("ATENÇÃO! A Nota Fiscal selecionada não possue anexos.")));
        e.MainTable->Cancel();
    });
    EXPECT_THAT(linhas, ElementsAre(QStringLiteral("Outras Despesas;96132;NF-96143;740,00"), QStringLiteral("Adiantamentos;96133;ADT-133;500,00"),
                                    QStringLiteral("Adiantamentos;96139;ADT-139;400,00")));
}

TEST_F(TituloRateio, InvoiceCategoryAndBalanceFormats) {
    noEditor(96131, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(e.Q_NotaEntrada.FieldByName(QStringLiteral("DESC_CATEGORIA")).AsString(), QStringLiteral("96147 - SERVIÇOS DE MANUTENÇÃO"));
        EXPECT_EQ(e.Q_NotaEntrada.FieldByName(QStringLiteral("VALOR_PAGO")).DisplayText(), QStringLiteral("850,00"));
        e.MainTable->Cancel();
    });
    lista->Free();
    lista = nullptr;
    noEditor(96133, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_EQ(e.Q_Total.FieldByName(QStringLiteral("T_COMPENSADO")).DisplayText(), QStringLiteral("340,00"));
        EXPECT_EQ(e.DBText_Saldo->Caption(), QStringLiteral("40,00"));
        EXPECT_EQ(e.DBText_ValorAdiantamento->Caption(), QStringLiteral("500,00"));
        e.MainTable->Cancel();
    });
}

TEST_F(TituloRateio, CancelledElectronicPaymentsNewestFirst) {
    noEditor(96131, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_TRUE(e.TabSheet7->TabVisible());
        EXPECT_EQ(valores(e.Q_HistoricoCancelamentoPagFor,
                          {"SEQUENCIAL_PAGAMENTO", "NUMERO_PAGAMENTO", "MODALIDADE_PAGAMENTO", "RETORNO", "USUARIO_CANCELAMENTO"}),
                  "96165;12;31;Rejeitado;SUPERVISOR|96165;12;31;Enviado;OPERADOR");
        e.MainTable->Cancel();
    });
    lista->Free();
    lista = nullptr;
    noEditor(96132, [&](TF_Titulo_Pagar_Detalhe& e) {
        EXPECT_FALSE(e.TabSheet7->TabVisible());
        e.MainTable->Cancel();
    });
}
