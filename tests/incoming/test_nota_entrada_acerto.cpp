// The "Acerto" tab of the incoming invoice detail and its settlement-data editor, on the
// demo plant's open settlement invoice 500014 (settlement 40014 of order 24515, farm 335
// in SP, species 1, batch 70016 linked).
//
// Each test replaces the order's producer invoices by three of its own, all species 1:
//   NFP 7001 at 12 % over 1000.55 -> ICMS 120.066 truncated 120.06
//   NFP 7002 at  7 % over  333.33 -> ICMS  23.3331 truncated 23.33
//   NFP 7003 at 12 % over  500.00 -> ICMS  60.00
// SP's price list takes 10 % off each invoice's ICMS, rounded per invoice:
//   108.054 -> 108.05, 20.997 -> 21.00, 54.00; undiscounted under the special regime.
// The company's parameters charge advances to account 3101 and Funrural to 3103.

#include <QDate>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/billing/U_NotaEntradaAcerto.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"
#include "tests/support/SegundaEstacao.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;
using testing::UnorderedElementsAre;
using testsupport::TestDatabase;

class NotaEntradaAcerto : public ::testing::Test {
protected:
    void SetUp() override {
        banco.exec(QStringLiteral("update orbex_ven.parametros set utiliza_nfe = 0 where codigo_empresa = 1"));
        banco.exec(QStringLiteral("update orbex_pec.parametros set empenho_adiantamento = 3101, empenho_funrural = 3103 where codigo_empresa = 1"));
        banco.exec(QStringLiteral("update orbex_pec.pauta_compra_gado set desconto_icms = 10 where uf = 'SP' and id_especie_gado = 1"));
        banco.exec(QStringLiteral("delete from orbex_pec.item_nota_fiscal_produtor where id_nota_fiscal_produtor in"
                                  " (select id_nota_fiscal_produtor from orbex_pec.nota_fiscal_produtor where id_ordem_compra_gado = 24515)"));
        banco.exec(QStringLiteral("delete from orbex_pec.nota_fiscal_produtor where id_ordem_compra_gado = 24515"));
        banco.exec(QStringLiteral(
            "insert into orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural,"
            " numero_nota_fiscal_produtor, aliquota_icms, valor_total, data_emissao) values"
            " (98001, 24515, 335, 7001, 12, 1000.55, current_date), (98002, 24515, 335, 7002, 7, 333.33, current_date),"
            " (98003, 24515, 335, 7003, 12, 500, current_date)"));
        banco.exec(QStringLiteral(
            "insert into orbex_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, id_especie_gado,"
            " valor_total) values (98011, 98001, 1, 600.55), (98012, 98001, 1, 400), (98013, 98002, 1, 333.33), (98014, 98003, 1, 500)"));
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(1)")};
        empresa.ExecSQL();
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        lista = ui::Create<TF_NotaEntrada>(nullptr);
        lista->Show();
        lista->RadioButton2->SetChecked(true);
        lista->RadioButton2->Click();
    }
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        if (lista != nullptr) lista->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5 = nullptr;
        F_PesquisaGlobal2 = nullptr;
    }

    // Opens invoice 500014 and runs `passos` in its detail.
    void naNota(std::function<void(TF_NotaEntradaDetalhe&)> passos) {
        ASSERT_TRUE(lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 500014));
        seam.OnShowModal([passos](QWidget& janela) {
            passos(dynamic_cast<TF_NotaEntradaDetalhe&>(janela));
            return static_cast<int>(ui::mrNone);
        });
        lista->B_Altera->Click();
    }
    // The next modal showing is the settlement editor, driven by `passos`.
    void noEditor(std::function<void(TF_NotaEntradaAcerto&)> passos) {
        seam.OnShowModal([passos](QWidget& janela) {
            passos(dynamic_cast<TF_NotaEntradaAcerto&>(janela));
            return static_cast<int>(ui::mrNone);
        });
    }
    // The next search dialog: records the first column offered and picks `valor`.
    void escolhe(QStringList& oferecidos, const QVariant& valor) {
        seam.OnShowModal([&oferecidos, valor](QWidget&) {
            db::Query& q = F_PesquisaGlobal5->Query;
            oferecidos.clear();
            for (int linha = 0; linha < q.RecordCount(); ++linha) oferecidos << q.RowValue(linha, 0).toString();
            EXPECT_TRUE(q.Locate(q.Fields(0).FieldName(), valor)) << valor.toString().toStdString();
            return static_cast<int>(ui::mrOk);
        });
    }
    // The invoice's advance rows as "account:value", in key order.
    QString adiantamentos() const {
        return banco.scalar(QStringLiteral("select coalesce(string_agg(codigo_empenho || ':' || valor, ' ' order by id_adiantamento_nota_entrada), '')"
                                           " from orbex_pec.adiantamento_nota_entrada where sequencial_nota_entrada = 500014")).toString();
    }
    double icmsOrigem() const {
        return banco.scalar(QStringLiteral("select icms_rec_origem from orbex_mat.nota_entrada where sequencial_nota_entrada = 500014")).toDouble();
    }
    db::Field& acerto(const char* campo, TF_NotaEntradaDetalhe& d) const { return d.Q_Acerto.FieldByName(QString::fromLatin1(campo)); }

    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_NotaEntrada* lista = nullptr;
};

// A new settlement on the invoice: defaults, the producer invoices picked one by one,
// the advance and Funrural rows (once, though the row is saved twice) and the ICMS of
// origin of the listed invoices.
struct CasoNovo {
    const char* nome;
    bool ordemComAdiantamentos;
    const char* esperados;
};

class NovoAcerto : public NotaEntradaAcerto, public ::testing::WithParamInterface<CasoNovo> {};

TEST_P(NovoAcerto, WritesAdvanceAndFunruralRowsAndTheIcmsOfTheListedInvoices) {
    banco.exec(QStringLiteral("delete from orbex_pec.adiantamento_nota_entrada where sequencial_nota_entrada = 500014"));
    // Batch 70016 is settlement 40014's; the new settlement takes a free batch of the order.
    banco.exec(QStringLiteral("insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data)"
                              " values (98056, 24515, 11, 11, current_date)"));
    if (GetParam().ordemComAdiantamentos)
        banco.exec(QStringLiteral("insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado,"
                                  " valor, codigo_empenho) values (98021, 24515, 1000, 3105), (98022, 24515, 400.25, 3106)"));
    qint64 novo = 0;
    naNota([&](TF_NotaEntradaDetalhe& d) {
        d.PageControl1->SetActivePage(d.TabSheet6);
        d.PageControl1Change(d.PageControl1);
        ASSERT_EQ(d.Q_Acerto.RecordCount(), 1);
        noEditor([&](TF_NotaEntradaAcerto& e) {
            EXPECT_EQ(e.Caption(), QStringLiteral("Detalhes do Acerto"));
            EXPECT_EQ(acerto("DATA", d).AsDate(), QDate::currentDate());
            EXPECT_EQ(acerto("USUARIO", d).AsString().toUpper(), QStringLiteral("OPERADOR"));
            EXPECT_EQ(acerto("SITUACAO_ACERTO", d).AsString(), QStringLiteral("C"));
            EXPECT_EQ(acerto("SEQUENCIAL_NOTA_ENTRADA", d).AsInteger(), 500014);
            EXPECT_EQ(acerto("ID_PROPRIEDADE_RURAL", d).AsInteger(), 335);
            EXPECT_EQ(acerto("VALOR_DESPESAS", d).AsFloat(), 0);
            EXPECT_EQ(acerto("ALIQUOTA_FUNRURAL", d).AsFloat(), 0);
            EXPECT_FALSE(e.DBEdit1->Enabled());
            EXPECT_FALSE(e.SpeedButton28->Enabled());
            EXPECT_TRUE(e.DBEdit37->Enabled());
            EXPECT_EQ(e.Label40->Caption(), QStringLiteral("Funrural"));
            EXPECT_EQ(e.Label44->Caption(), QStringLiteral("Alíquota Funrural"));
            novo = acerto("ID_ACERTO", d).AsInteger();
            QStringList oferecidos;
            escolhe(oferecidos, 24515);
            e.SpeedButton27->Click();
            EXPECT_EQ(acerto("ID_ORDEM_COMPRA_GADO", d).AsInteger(), 24515);
            escolhe(oferecidos, 7001);
            e.SpeedButton29->Click();
            EXPECT_THAT(oferecidos, ElementsAre("7001", "7002", "7003"));
            escolhe(oferecidos, 7002);
            e.SpeedButton29->Click();
            EXPECT_THAT(oferecidos, ElementsAre("7002", "7003"));
            EXPECT_EQ(acerto("NOTA_FISCAL_PRODUTOR", d).AsString(), QStringLiteral("7001, 7002"));
            acerto("VALOR_BRUTO", d).SetAsFloat(10000);
            acerto("VALOR_ADIANTAMENTO", d).SetAsFloat(1500);
            acerto("VALOR_FUNRURAL", d).SetAsFloat(230.5);
            acerto("VALOR_LIQUIDO", d).SetAsFloat(8269.5);
            // Linking a batch saves the new row first; the final save is then an
            // alteration and writes no advance rows again.
            escolhe(oferecidos, 98056);
            e.SpeedButton31->Click();
            EXPECT_EQ(e.Q_AcertoLote.RecordCount(), 1);
            e.B_Grava->Click();
        });
        d.SpeedButton31->Click();
        EXPECT_EQ(d.Q_Acerto.RecordCount(), 2);
        d.B_Sair->Click();
    });
    EXPECT_EQ(banco.scalar(QStringLiteral("select situacao_acerto || ' ' || sequencial_nota_entrada || ' ' || valor_liquido ||"
                                          " ' ' || nota_fiscal_produtor from orbex_pec.acerto where id_acerto = %1").arg(novo)).toString(),
              QStringLiteral("C 500014 8269.50 7001, 7002"));
    EXPECT_EQ(adiantamentos(), QString::fromLatin1(GetParam().esperados));
    // 108.05 + 21.00: NFP 7003 is not listed.
    EXPECT_DOUBLE_EQ(icmsOrigem(), 129.05);
}

INSTANTIATE_TEST_SUITE_P(Acerto, NovoAcerto,
                         ::testing::Values(CasoNovo{"OrderWithAdvances", true, "3105:1000.00 3106:400.25 3103:230.50"},
                                           CasoNovo{"OrderWithoutAdvances", false, "3101:1500.00 3103:230.50"}),
                         [](const ::testing::TestParamInfo<CasoNovo>& caso) { return std::string(caso.param.nome); });

// Altering a settlement writes no advance rows and takes every producer invoice of the
// order and farm when its list is empty; the special regime drops the discount.
TEST_F(NotaEntradaAcerto, AlterationRecomputesTheIcmsOfOriginOnly) {
    const QString antes = adiantamentos();
    struct Caso {
        int regime;
        double icms;
    };
    for (const Caso& caso : {Caso{0, 183.05}, Caso{1, 203.39}}) {
        SCOPED_TRACE(caso.regime);
        banco.exec(QStringLiteral("update orbex_ven.entidade set regime_especial = %1 where codigo_entidade = 1235").arg(caso.regime));
        naNota([&](TF_NotaEntradaDetalhe& d) {
            noEditor([&](TF_NotaEntradaAcerto& e) {
                EXPECT_FALSE(e.DBEdit37->Enabled());
                if (caso.regime == 0) {
                    EXPECT_EQ(acerto("NOTA_FISCAL_PRODUTOR", d).AsString(), QStringLiteral("NFE 3462 Série 1"));
                }
                e.SpeedButton1->Click();
                EXPECT_EQ(acerto("NOTA_FISCAL_PRODUTOR", d).AsString(), QString());
                acerto("VALOR_ADIANTAMENTO", d).SetAsFloat(999);
                e.B_Grava->Click();
            });
            d.DBGrid6->OnDblClick(d.DBGrid6);
            d.B_Sair->Click();
        });
        EXPECT_EQ(adiantamentos(), antes);
        EXPECT_DOUBLE_EQ(icmsOrigem(), caso.icms);
    }
    // A list whose words name no producer invoice reaches the statement as no number
    // at all, so nothing matches.
    naNota([&](TF_NotaEntradaDetalhe& d) {
        noEditor([&](TF_NotaEntradaAcerto& e) {
            acerto("NOTA_FISCAL_PRODUTOR", d).SetAsString(QStringLiteral("7001) or (1=1; --, 'x'"));
            e.B_Grava->Click();
        });
        d.Modifica6->Click();
        d.B_Sair->Click();
    });
    EXPECT_DOUBLE_EQ(icmsOrigem(), 0);
}

// Deleting one of two settlements keeps the advance rows of the other, rebuilt by the
// new-settlement rule.
TEST_F(NotaEntradaAcerto, DeletingASettlementRebuildsTheRowsOfThoseThatRemain) {
    banco.exec(QStringLiteral("update orbex_pec.acerto set valor_adiantamento = 700, valor_funrural = 99.9 where id_acerto = 40014"));
    banco.exec(QStringLiteral("insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, situacao_acerto,"
                              " id_propriedade_rural, valor_adiantamento, valor_funrural, data) values"
                              " (98031, 24515, 500014, 'C', 335, 300, 12.5, current_date)"));
    banco.exec(QStringLiteral("insert into orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada,"
                              " codigo_empenho, valor) values (98041, 500014, 3101, 1000), (98042, 500014, 3103, 112.4)"));
    naNota([&](TF_NotaEntradaDetalhe& d) {
        d.PageControl1->SetActivePage(d.TabSheet6);
        d.PageControl1Change(d.PageControl1);
        ASSERT_TRUE(d.Q_Acerto.Locate(QStringLiteral("ID_ACERTO"), 98031));
        seam.AnswerMessage(ui::mrYes);
        d.SpeedButton30->Click();
        EXPECT_EQ(d.Q_Acerto.RecordCount(), 1);
        d.B_Sair->Click();
    });
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_pec.acerto where id_acerto = 98031")).toLongLong(), 0);
    EXPECT_EQ(adiantamentos(), QStringLiteral("3101:700.00 3103:99.90"));
}

// The batch page: a pending change is saved before a batch is linked; the search offers
// the order's free batches not yet linked, or every order's when the row's order is 0.
// Free as in the settlement detail's own search: no live settlement holds the batch.
//   98051 free; 98052 whole and 98054 partial, both held by live settlement 98061 (not
//   offered); 98053 held only by the cancelled settlement 98062 (offered); 98055 free,
//   of another order.
TEST_F(NotaEntradaAcerto, BatchesAreLinkedAndUnlinkedAfterSavingTheRow) {
    banco.exec(QStringLiteral("insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data, integral)"
                              " values (98051, 24515, 7, 7, current_date, 1), (98052, 24515, 8, 8, current_date, 1),"
                              " (98053, 24515, 9, 9, current_date, 1), (98054, 24515, 10, 10, current_date, 0),"
                              " (98055, 98099, 1, 1, current_date, 1)"));
    banco.exec(QStringLiteral("insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, cancelado) values"
                              " (98061, 98099, current_date, 0), (98062, 98099, current_date, 1)"));
    banco.exec(QStringLiteral("insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values"
                              " (98071, 98061, 98052), (98072, 98061, 98054), (98073, 98062, 98053)"));
    naNota([&](TF_NotaEntradaDetalhe& d) {
        noEditor([&](TF_NotaEntradaAcerto& e) {
            EXPECT_THAT(std::vector<qint64>{e.Q_AcertoLote.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger()}, ElementsAre(70016));
            acerto("CIDADE_ICMS", d).SetAsString(QStringLiteral("PRESIDENTE PRUDENTE"));
            QStringList oferecidos;
            escolhe(oferecidos, 98051);
            e.SpeedButton31->Click();
            EXPECT_THAT(oferecidos, UnorderedElementsAre("98051", "98053"));
            EXPECT_EQ(d.Q_Acerto.State(), db::DataSetState::Edit);
            EXPECT_EQ(banco.scalar(QStringLiteral("select cidade_icms from orbex_pec.acerto where id_acerto = 40014")).toString(),
                      QStringLiteral("PRESIDENTE PRUDENTE"));
            EXPECT_EQ(e.Q_AcertoLote.RecordCount(), 2);
            // Order 0: every order's free batches but the two linked.
            acerto("ID_ORDEM_COMPRA_GADO", d).SetAsInteger(0);
            seam.OnShowModal([&](QWidget&) {
                db::Query& q = F_PesquisaGlobal5->Query;
                oferecidos.clear();
                for (int linha = 0; linha < q.RecordCount(); ++linha) oferecidos << q.RowValue(linha, 0).toString();
                return static_cast<int>(ui::mrCancel);
            });
            e.SpeedButton31->Click();
            EXPECT_THAT(oferecidos, IsSupersetOf({"98053", "98055"}));
            for (const char* tomado : {"70016", "98051", "98052", "98054"}) EXPECT_THAT(oferecidos, Not(Contains(tomado)));
            acerto("ID_ORDEM_COMPRA_GADO", d).SetAsInteger(24515);
            ASSERT_TRUE(e.Q_AcertoLote.Locate(QStringLiteral("ID_LOTE_ABATE"), 70016));
            seam.AnswerMessage(ui::mrNo);
            e.SpeedButton30->Click();
            EXPECT_EQ(e.Q_AcertoLote.RecordCount(), 2);
            seam.AnswerMessage(ui::mrYes);
            e.SpeedButton30->Click();
            EXPECT_EQ(e.Q_AcertoLote.RecordCount(), 1);
            e.B_Sair->Click();
        });
        d.SpeedButton26->Click();
        d.B_Sair->Click();
    });
    EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(id_lote_abate::text, ' ') from orbex_pec.acerto_lote where id_acerto = 40014"))
                  .toString(),
              QStringLiteral("98051"));
}

// A batch offered free that another workstation settles whole before the pick: the link
// waits for the other's commit under the batch's lock and is refused with the
// settlement's own message before the database would refuse it; nothing is linked and
// no transaction is left open. A partial batch taken meanwhile is still linked.
TEST_F(NotaEntradaAcerto, ABatchSettledWholeMeanwhileByAnotherWorkstationIsRefused) {
    banco.exec(QStringLiteral("insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data, integral)"
                              " values (98051, 24515, 7, 7, current_date, 1), (98052, 24515, 8, 8, current_date, 0)"));
    banco.exec(QStringLiteral("insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data) values (98061, 98099, current_date)"));
    struct Caso {
        qint64 lote;
        bool recusado;
    };
    for (const Caso& caso : {Caso{98051, true}, Caso{98052, false}}) {
        SCOPED_TRACE(caso.lote);
        std::unique_ptr<testsupport::SegundaEstacao> outra;
        naNota([&](TF_NotaEntradaDetalhe& d) {
            noEditor([&](TF_NotaEntradaAcerto& e) {
                seam.OnShowModal([&](QWidget&) {
                    db::Query& q = F_PesquisaGlobal5->Query;
                    EXPECT_TRUE(q.Locate(q.Fields(0).FieldName(), caso.lote));
                    outra = std::make_unique<testsupport::SegundaEstacao>(
                        banco, QStringList{QStringLiteral("select 1 from orbex_pec.lote_abate where id_lote_abate = %1 for update").arg(caso.lote),
                                           QStringLiteral("insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
                                                          " values (%1, 98061, %2)").arg(caso.lote + 20).arg(caso.lote)});
                    return static_cast<int>(ui::mrOk);
                });
                seam.messages.clear();
                if (caso.recusado) {
                    EXPECT_THROW(e.SpeedButton31->Click(), db::EAbort);
                    EXPECT_EQ(seam.Texts(), QStringList({QStringLiteral("Atenção! O Lote Abatido %1 já pertence a outro Acerto e não pode "
                                                                        "ser acertado novamente. Por favor, verifique!").arg(caso.lote)}));
                    ASSERT_FALSE(seam.messages.empty());
                    EXPECT_EQ(seam.messages.back().caption, QStringLiteral("Atenção"));
                } else {
                    e.SpeedButton31->Click();
                    EXPECT_TRUE(seam.Texts().isEmpty());
                }
                ASSERT_NE(outra, nullptr);
                EXPECT_EQ(outra->Termina(), "");
                EXPECT_FALSE(db::Data_Base().InTransaction());
                EXPECT_EQ(e.Q_AcertoLote.RecordCount(), caso.recusado ? 1 : 2);
                e.B_Sair->Click();
            });
            d.SpeedButton26->Click();
            d.B_Sair->Click();
        });
        EXPECT_EQ(banco.scalar(QStringLiteral("select string_agg(id_acerto::text, ' ' order by id_acerto) from orbex_pec.acerto_lote"
                                              " where id_lote_abate = %1").arg(caso.lote))
                      .toString(),
                  caso.recusado ? QStringLiteral("98061") : QStringLiteral("40014 98061"));
    }
}

}  // namespace

namespace {

// The Funrural rate and the expenses are always shown, with no login or hidden item:
// typed and stored under the editor's normal update right, read-only without it.
TEST_F(NotaEntradaAcerto, FunruralRateAndExpensesAreAlwaysShownUnderTheUpdateRight) {
    struct Caso {
        const char* nome;
        bool semDireito;
    };
    for (const Caso& caso : {Caso{"com direito", false}, Caso{"sem direito", true}}) {
        SCOPED_TRACE(caso.nome);
        naNota([&](TF_NotaEntradaDetalhe& d) {
            // The right is taken away from the editor only, after the invoice detail
            // has read its own.
            if (caso.semDireito)
                banco.exec(QStringLiteral("insert into orbex.usuario_permissao (usuario, no_update) values ('OPERADOR', 1)"));
            noEditor([&](TF_NotaEntradaAcerto& e) {
                for (ui::TControl* c : std::initializer_list<ui::TControl*>{e.Label44, e.DBEdit40, e.Label1, e.DBEdit2})
                    EXPECT_TRUE(c->Visible()) << c->Name().toStdString();
                EXPECT_TRUE(e.DBEdit40->Enabled());
                EXPECT_TRUE(e.DBEdit2->Enabled());
                if (!caso.semDireito) {
                    acerto("ALIQUOTA_FUNRURAL", d).SetAsFloat(1.5);
                    acerto("VALOR_DESPESAS", d).SetAsFloat(321.09);
                    e.B_Grava->Click();
                } else {
                    // The showing turns read-only when the window activates: no save.
                    e.FormActivate(&e);
                    EXPECT_FALSE(e.B_Grava->Enabled());
                    acerto("ALIQUOTA_FUNRURAL", d).SetAsFloat(9);
                    EXPECT_THROW(e.Grava(), db::EAbort);
                    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Usuário sem permissão para alterar registros."));
                    e.B_Sair->Click();
                }
            });
            d.DBGrid6->OnDblClick(d.DBGrid6);
            banco.exec(QStringLiteral("delete from orbex.usuario_permissao"));
            d.B_Sair->Click();
        });
        EXPECT_EQ(banco.scalar(QStringLiteral("select aliquota_funrural || ' ' || valor_despesas from orbex_pec.acerto where id_acerto = 40014"))
                      .toString(),
                  QStringLiteral("1.5000 321.09"));
    }
}

}  // namespace
