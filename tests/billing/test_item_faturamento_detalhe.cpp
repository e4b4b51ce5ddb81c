// The settlement detail on the demo plant, opened as the host opens it: DBSync,
// Ex_F_Faturamento, "&Detalhe" on the order, then new or alter in the billing detail.
//
// Fixture: demo order 24547 (company 1, MS, buys by the arroba on carcass weight) has
// one owner (entity 1201, a natural person, incidence 'R'), one farm (301, MS), one
// producer invoice and one batch (70052), released and slaughtered. Its price rows are
// replaced by one: 10 head of species 1, 3000 kg at 300/@ = 3000 x 300 / 15 = 60000.00.
// Company 1 takes the registered rate (UTILIZA_ALIQUOTA_DESCONTO 1): 1.5 % for a
// natural person, so Funrural = 900.00 and the settlement is worth 60000 - 900 =
// 59100.00 (farm in the state: no ICMS of origin, no advance, no bonus).

#include <QApplication>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/billing/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/billing/FixtureFaturamento.h"
#include "tests/support/TestDatabase.h"

namespace {

const char* kLoteSimples =
    "delete from orbex_pec.lote_abate_preco where id_lote_abate = 70052;"
    "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado_nota,"
    "  quantidade, quantidade_acerto, peso, peso_liquido, valor_unitario)"
    "  values (990001, 70052, 'M', 1, 10, 10, 3000, 3000, 300);"
    "delete from orbex_pec.log_chamada_pacote";

class DetalheAcerto : public testsupport::FixtureFaturamento {
protected:
    // The settlement detail closes through its own checks, as the user closes it.
    DetalheAcerto() { acertoFechaPelasChecagens = true; }

    void SetUp() override {
        base.exec(QString::fromLatin1(kLoteSimples));
        FixtureFaturamento::SetUp();
    }

    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    QString acerto(const char* colunas) const {
        return valor(QStringLiteral("select %1 from orbex_pec.acerto where id_ordem_compra_gado = 24547")
                         .arg(QLatin1String(colunas)))
            .toString();
    }
    QStringList chamadas() const {
        return valor(QStringLiteral("select string_agg(rotina, ',' order by id_log_chamada_pacote) "
                                    "from orbex_pec.log_chamada_pacote"))
            .toString()
            .split(QLatin1Char(','), Qt::SkipEmptyParts);
    }
};

TEST_F(DetalheAcerto, NovoAcertoDeUmLoteCalculaAoMostrarERemoverOLoteZeraEExcluiAoFechar) {
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        db::Query& a = F_FaturamentoDetalhe->Q_Acerto;
        // Owner, farm and producer invoice filled, the one open batch added and calculated.
        EXPECT_EQ(a.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).AsInteger(), 1201);
        EXPECT_EQ(a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).AsInteger(), 301);
        ASSERT_EQ(item.Q_LotesAbatidos.RecordCount(), 1);
        EXPECT_EQ(item.Q_LotesAbatidos.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger(), 70052);
        EXPECT_EQ(F_FaturamentoDetalhe->situacao_acerto, "A");
        EXPECT_EQ(acerto("valor_bruto || ' ' || valor_funrural || ' ' || valor_liquido || ' ' || aliquota_funrural "
                         "|| ' ' || icms_origem"),
                  "59100.00 900.00 59100.00 1.5000 0.00");
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_lote al join orbex_pec.acerto a "
                                       "on a.id_acerto = al.id_acerto where a.id_ordem_compra_gado = 24547 "
                                       "and al.id_lote_abate = 70052")).toInt(), 1);
        // Settled whole: its one price row's settled heads are all its heads.
        EXPECT_EQ(valor(QStringLiteral("select integral from orbex_pec.lote_abate where id_lote_abate = 70052")).toInt(), 1);
        EXPECT_EQ(valor(QStringLiteral("select id_acerto from orbex_pec.nota_fiscal_produtor where id_nota_fiscal_produtor = 30035")),
                  a.FieldByName(QStringLiteral("ID_ACERTO")).Value());
        // The header is locked once a batch is in; the totals show.
        EXPECT_FALSE(item.DBEdit1->Enabled());
        EXPECT_FALSE(item.SpeedButton9->Enabled());
        EXPECT_TRUE(item.txtTotalPagar->Visible());

        item.SpeedButton6->Click();
        EXPECT_TRUE(item.Q_LotesAbatidos.IsEmpty());
        EXPECT_EQ(acerto("valor_bruto || ' ' || valor_funrural || ' ' || valor_liquido"), "0.00 0.00 0.00");
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_lote where id_lote_abate = 70052")).toInt(), 0);
        // The first batch's save wrote the settlement's incoming invoice: the header stays
        // locked without batches.
        EXPECT_GT(a.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat(), 0);
        EXPECT_FALSE(item.DBEdit1->Enabled());
        EXPECT_FALSE(item.txtTotalPagar->Visible());
    });
    // The emptied settlement went when the detail closed.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24547")).toInt(), 0);
    // No levy is switched on for company 1: the batch's invoice is offered the precocious
    // item, and removing the batch only undoes the three levies.
    EXPECT_EQ(chamadas(),
              QStringList({"gera_item_precoce", "desfazer_fundepec", "desfazer_fundeinfra", "desfazer_fundesa"}));
}

// Demo order 26001 (slaughtered 45 days ago, farm 301 in MS, the owner 1201 alone) has
// one open batch of two species priced by the arroba on carcass weight: BOI 3000 kg x
// 300 / 15 = 60000.00 and VACA 1200.05 kg x 270 / 15 = 21600.90, gross 81600.90.
// Funrural at 1.5 %: 900.00 + 324.0135 = 1224.01, net 80376.89. Company 1 shows the
// Funrural as the invoice's discount (its farmer leaves it to the company). The order's
// terms are 33.33 % cash, 33.33 % at 15 and 33.34 % at 30 days from shipping: 26789.62,
// 26789.62 and 26797.66 add up to 80376.90, so the line of the lowest title key gives
// the cent back.
TEST_F(DetalheAcerto, NovoAcertoDaDemoGravaNotaItensEPagamentosEAsSaidasConferemAOrdem) {
    const QDate embarque =
        valor(QStringLiteral("select data_embarque::date from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = 26001"))
            .toDate();
    ASSERT_TRUE(embarque.isValid());
    const QString doAcerto = QStringLiteral(" from orbex_pec.acerto a join orbex_mat.nota_entrada n"
                                            " on n.sequencial_nota_entrada = a.sequencial_nota_entrada"
                                            " where a.id_ordem_compra_gado = 26001");
    abreAcerto(
        26001, true,
        [&](TF_ItemFaturamentoDetalhe& item) {
            ASSERT_EQ(item.Q_LotesAbatidos.RecordCount(), 1);
            EXPECT_EQ(item.Q_LotesAbatidos.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger(), 26001);
            EXPECT_EQ(F_FaturamentoDetalhe->situacao_acerto, "A");
            EXPECT_EQ(valor(QStringLiteral("select a.valor_bruto || ' ' || a.valor_funrural || ' ' || a.valor_liquido"
                                           " || ' ' || a.aliquota_funrural from orbex_pec.acerto a"
                                           " where a.id_ordem_compra_gado = 26001"))
                          .toString(),
                      "80376.89 1224.01 80376.89 1.5000");
            // The invoice: total, products, discount, accessory expenses, ICMS; origin 'F'.
            EXPECT_EQ(valor(QStringLiteral("select n.valor_total || '|' || n.total_produtos || '|' || n.descontos || '|' ||"
                                           " n.despesas_acessorias || '|' || n.valor_icms || '|' || n.origem") + doAcerto)
                          .toString(),
                      "80376.89|81600.90|1224.01|0.00|0.00|F");
            // One item per species at the gross value, unit price per head.
            EXPECT_EQ(valor(QStringLiteral("select string_agg(i.id_especie_gado || '|' || i.quantidade::numeric(12) || '|' ||"
                                           " i.valor_total::numeric(15,2) || '|' || i.valor_unitario::numeric(15,6), ','"
                                           " order by i.id_especie_gado) from orbex_pec.item_especie_nota i"
                                           " join orbex_pec.acerto a on a.sequencial_nota_entrada = i.sequencial_nota_entrada"
                                           " where a.id_ordem_compra_gado = 26001"))
                          .toString(),
                      "1|10|60000.00|6000.000000,2|5|21600.90|4320.180000");
            EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_lote al join orbex_pec.acerto a"
                                           " on a.id_acerto = al.id_acerto where a.id_ordem_compra_gado = 26001"
                                           " and al.id_lote_abate = 26001"))
                          .toInt(),
                      1);
            EXPECT_EQ(valor(QStringLiteral("select integral from orbex_pec.lote_abate where id_lote_abate = 26001")).toInt(), 1);

            // The "Pagamento" tab lists the three lines by due date.
            ui::TDBGrid* grade = item.DBGrid2;
            ASSERT_EQ(grade->RowCount(), 3);
            const int vencimento = grade->ColumnByField(QStringLiteral("DATA"))->Index();
            const int percentagem = grade->ColumnByField(QStringLiteral("PERCENTAGEM"))->Index();
            const int liquido = grade->ColumnByField(QStringLiteral("VALOR_LIQUIDO"))->Index();
            const struct {
                int dias;
                const char *percentagem, *valor;
            } esperadas[] = {{0, "33,33", "26.789,61"}, {15, "33,33", "26.789,62"}, {30, "33,34", "26.797,66"}};
            for (int linha = 0; linha < 3; ++linha) {
                SCOPED_TRACE(linha);
                EXPECT_EQ(grade->CellText(linha, vencimento), embarque.addDays(esperadas[linha].dias).toString(QStringLiteral("dd/MM/yyyy")));
                EXPECT_EQ(grade->CellText(linha, percentagem), esperadas[linha].percentagem);
                EXPECT_EQ(grade->CellText(linha, liquido), esperadas[linha].valor);
            }
            // The cent went back on the lowest title key, and each title follows its line.
            EXPECT_EQ(valor(QStringLiteral("select string_agg(f.valor || '=' || t.valor, ',' order by f.sequencial_titulo_pagar)"
                                           " from orbex_pec.acerto_forma_pagamento f join orbex_pec.acerto a on a.id_acerto = f.id_acerto"
                                           " join orbex_fin.titulo_pagar t on t.sequencial_titulo_pagar = f.sequencial_titulo_pagar"
                                           " where a.id_ordem_compra_gado = 26001"))
                          .toString(),
                      "26789.61=26789.61,26789.62=26789.62,26797.66=26797.66");

            // The order negotiated one cash payment: with the cash line moved to the 30-day
            // term, leaving is refused and the form stays.
            base.exec(QStringLiteral("update orbex_pec.acerto_forma_pagamento set codigo_forma_pagamento = 3"
                                     " where codigo_forma_pagamento = 1 and id_acerto = (select id_acerto"
                                     " from orbex_pec.acerto where id_ordem_compra_gado = 26001)"));
            item.AbrePagamentos();
            seam.messages.clear();
            EXPECT_THROW(item.B_Sair->Click(), db::EAbort);
            EXPECT_EQ(seam.Texts(),
                      QStringList({"Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra."}));
            EXPECT_EQ(item.ModalResult(), ui::mrNone);
            item.OnCloseQuery = nullptr;
        },
        45);
}

TEST_F(DetalheAcerto, FalhaAoGravarOCalculoDesfazTudoEAvisa) {
    // The batch is not released yet when the settlement is opened: nothing is added.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat = null where id_lote_abate = 70052"));
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        ASSERT_TRUE(item.Q_LotesAbatidos.IsEmpty());
        base.exec(QStringLiteral(
            "update orbex_pec.lote_abate set data_liberacao_fat = sysdate() where id_lote_abate = 70052;"
            "create function orbex_pec.falha_acerto() returns trigger language plpgsql as $$"
            " begin if new.valor_bruto > 0 then raise exception 'valor recusado'; end if; return new; end $$;"
            "create trigger falha_acerto before update on orbex_pec.acerto for each row"
            " execute function orbex_pec.falha_acerto()"));
        // The billing detail still holds the invoice of the settlement altered before
        // (40041 of 24549): that invoice is another settlement's and stays.
        const double outraNota =
            valor(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041")).toDouble();
        F_FaturamentoDetalhe->nota_entrada = outraNota;
        try {
            item.SpeedButton4->Click();
            ADD_FAILURE() << "the run should have failed";
        } catch (const db::EDatabaseError& e) {
            EXPECT_EQ(e.Message(), QStringLiteral("Problemas ao gerar o Acerto, por favor exclua o acerto e refaça o processo."
                                                  "\rErro: valor recusado"));
        }
        EXPECT_EQ(acerto("valor_bruto::text"), "0.00");
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_lote where id_lote_abate = 70052")).toInt(), 0);
        EXPECT_FALSE(db::Data_Base().InTransaction());
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = %1")
                            .arg(outraNota, 0, 'f', 0))
                      .toInt(),
                  1);
        base.exec(QStringLiteral("drop trigger falha_acerto on orbex_pec.acerto"));
    });
}

struct Contribuicao {
    const char* nome;
    int fundepec, fundeinfra, fundesa;
    std::vector<const char*> chamadas;
};

class ContribuicoesAoCalcular : public DetalheAcerto, public ::testing::WithParamInterface<Contribuicao> {};

TEST_P(ContribuicoesAoCalcular, SoAsLigadasNaOrdemDepoisDoCalculo) {
    const Contribuicao& c = GetParam();
    base.exec(QStringLiteral("update orbex_pec.parametros set descontar_fundepec = %1, aliquota_fundepec = 0.2,"
                             " descontar_fundeinfra = %2, aliquota_fundeinfra = 1.65, fundesa_calcular = %3,"
                             " valor_fundesa_cabeca = 2.5 where codigo_empresa = 1")
                  .arg(c.fundepec)
                  .arg(c.fundeinfra)
                  .arg(c.fundesa));
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        ASSERT_FALSE(item.Q_LotesAbatidos.IsEmpty());
        // The batch's save wrote the invoice, so the run offers it the precocious item
        // (the package pays none for this batch) before the levies.
        QStringList esperadas{QStringLiteral("gera_item_precoce")};
        for (const char* r : c.chamadas) esperadas << QString::fromLatin1(r);
        EXPECT_EQ(chamadas(), esperadas);
        // The settlement on screen shows what the levies left: FUNDEPEC 59100 x 0.2% =
        // 118.20, Fundeinfra 59100 x 1.65% = 975.15, Fundesa 10 heads x 2.50 = 25.00.
        const double liquido = 59100 - (c.fundepec ? 118.20 : 0) - (c.fundeinfra ? 975.15 : 0) - (c.fundesa ? 25.00 : 0);
        EXPECT_DOUBLE_EQ(F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat(), liquido);
        item.OnCloseQuery = nullptr;
    });
}

INSTANTIATE_TEST_SUITE_P(
    Casos, ContribuicoesAoCalcular,
    ::testing::Values(Contribuicao{"Nenhuma", 0, 0, 0, {}},
                      Contribuicao{"SoFundesa", 0, 0, 1, {"calcular_fundesa"}},
                      Contribuicao{"FundepecEFundesa", 1, 0, 1, {"calcular_fundepec", "calcular_fundesa"}},
                      Contribuicao{"Todas", 1, 1, 1, {"calcular_fundepec", "calcular_fundeinfra", "calcular_fundesa"}}),
    [](const ::testing::TestParamInfo<Contribuicao>& p) { return std::string(p.param.nome); });

TEST_F(DetalheAcerto, BotaoFundepecSoNoAcertoAbertoComDireitoDeAlterar) {
    // The open settlement 40041 of 24549, then closed, then opened by a user without
    // the update right.
    struct Caso {
        const char* nome;
        const char* preparo;
        bool habilitado;
    };
    const Caso casos[] = {
        {"aberto", "", true},
        {"encerrado", "update orbex_pec.acerto set encerrado = 1 where id_acerto = 40041", false},
        {"sem direito", "update orbex_pec.acerto set encerrado = 0 where id_acerto = 40041;"
                        "insert into orbex.usuario_permissao (usuario, no_update) values ('OPERADOR', 1)",
         false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        if (*caso.preparo != '\0') base.exec(QString::fromLatin1(caso.preparo));
        bool habilitado = !caso.habilitado;
        abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
            habilitado = item.btnFundepec->Enabled();
            EXPECT_TRUE(item.btnFundepec->Visible());
            item.OnCloseQuery = nullptr;
        });
        EXPECT_EQ(habilitado, caso.habilitado);
    }
    // Its click recalculates FUNDEPEC from scratch.
    base.exec(QStringLiteral("delete from orbex.usuario_permissao; delete from orbex_pec.log_chamada_pacote"));
    abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
        item.btnFundepec->Click();
        item.OnCloseQuery = nullptr;
    });
    EXPECT_EQ(chamadas(), QStringList({"desfazer_fundepec", "calcular_fundepec"}));
}

TEST_F(DetalheAcerto, IncentivoDoLoteRetiradoNuncaDeixaOAcertoNegativo) {
    // Settlement 40041 carries an incentive; its batch 70055 gives back its own.
    struct Caso {
        double acerto, lote, esperado;
    };
    const Caso casos[] = {{100.0, 123.45, 0.0}, {200.0001, 123.45, 76.5501}, {50.01, 50.01, 0.0}, {80.0, 0.0, 80.0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.lote);
        base.exec(QStringLiteral("update orbex_pec.lote_abate set valor_incentivo = %1, incentivo_utilizado = 1"
                                 " where id_lote_abate = 70055")
                      .arg(c.lote, 0, 'f', 2));
        abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
            db::Query& a = F_FaturamentoDetalhe->Q_Acerto;
            a.FieldByName(QStringLiteral("VALOR_INCENTIVO")).SetAsFloat(c.acerto);
            item.RetiraIncentivoPrecoce(70055);
            EXPECT_DOUBLE_EQ(a.FieldByName(QStringLiteral("VALOR_INCENTIVO")).AsFloat(), c.esperado);
            item.OnCloseQuery = nullptr;
        });
        EXPECT_EQ(valor(QStringLiteral("select incentivo_utilizado from orbex_pec.lote_abate where id_lote_abate = 70055")).toInt(),
                  0);
    }
}

TEST_F(DetalheAcerto, ItemPrecoceSoComNotaEForaDoComplemento) {
    // Settlement 40041 of 24549 and its invoice; the item's taxes follow the item.
    const double nota = valor(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041")).toDouble();
    struct Caso {
        const char* nome;
        double nota;
        int complemento;
        QStringList esperadas;
    };
    const Caso casos[] = {
        {"com nota", nota, 0, {QStringLiteral("gera_item_precoce")}},
        {"sem nota", 0, 0, {}},
        {"complemento", nota, 1, {}},
    };
    abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            base.exec(QStringLiteral("delete from orbex_pec.log_chamada_pacote"));
            item.GeraItemPrecoce(1, 40041, 70055, c.nota, c.complemento);
            EXPECT_EQ(chamadas(), c.esperadas);
        }
        item.OnCloseQuery = nullptr;
    });
}

TEST_F(DetalheAcerto, FazendaDeOutroEstadoLevaOICMSDeOrigemDasNotasDoProdutor) {
    // Farm 301's city is placed in SP: the farm is out of the plant's state (MS). Its producer invoice
    // carries ICMS 1200.00 and freight ICMS 100.00, shared over the one item line:
    // (60000 + 1300) - 1.5% = 61300 - 919.50 = 60380.50; Funrural 919.50.
    base.exec(QStringLiteral("update orbex_fin.cidade set uf = 'SP' where codigo_cidade = (select ce.codigo_cidade"
                             " from orbex_fin.cep ce join orbex_pec.propriedade_rural pr on pr.cep = ce.cep"
                             " where pr.id_propriedade_rural = 301);"
                             "update orbex_pec.nota_fiscal_produtor set valor_icms = 1200, valor_icms_frete_rec_origem = 100"
                             " where id_nota_fiscal_produtor = 30035;"
                             // its items add up to its ICMS, or the billing detail refuses the settlement
                             "update orbex_pec.item_nota_fiscal_produtor set valor_icms = 0 where id_nota_fiscal_produtor = 30035;"
                             "update orbex_pec.item_nota_fiscal_produtor set valor_icms = 1200 where id_item_nota_fiscal_produtor ="
                             " (select min(id_item_nota_fiscal_produtor) from orbex_pec.item_nota_fiscal_produtor"
                             "   where id_nota_fiscal_produtor = 30035)"));
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        ASSERT_FALSE(item.Q_LotesAbatidos.IsEmpty());
        EXPECT_EQ(acerto("valor_bruto || ' ' || valor_funrural || ' ' || valor_liquido || ' ' || icms_origem || ' ' "
                         "|| icms_origem_frete"),
                  "60380.50 919.50 60380.50 1200.00 100.00");
        EXPECT_DOUBLE_EQ(item.despesas_acessorias, 1200);
        item.OnCloseQuery = nullptr;
    });
}

TEST_F(DetalheAcerto, TFSACalculaFechaOsBotoesEDesfazReabre) {
    // Company 1 uses TFSA at 1.5% recorded as occurrence 77; settlement 40041's invoice
    // is worth 10000.00, so the discount is 150.00.
    base.exec(QStringLiteral("update orbex_pec.parametros set utiliza_tfsa = 1, aliquota_tfsa = 1.5,"
                             " codigo_ocorrencia_tfsa = 77 where codigo_empresa = 1;"
                             "update orbex_mat.nota_entrada set valor_total = 10000, desconto_tfsa = 0"
                             " where sequencial_nota_entrada = (select sequencial_nota_entrada from orbex_pec.acerto"
                             " where id_acerto = 40041)"));
    const QString tfsa = QStringLiteral("select coalesce(n.desconto_tfsa, 0)::text || ' ' || (select count(*) from "
                                        "orbex_pec.ocorrencia_acerto o where o.id_acerto = 40041 and o.origem = 'A') "
                                        "from orbex_mat.nota_entrada n join orbex_pec.acerto a on a.sequencial_nota_entrada"
                                        " = n.sequencial_nota_entrada where a.id_acerto = 40041");
    abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
        ASSERT_TRUE(item.B_CalcularTFSA->Visible());
        EXPECT_EQ(item.B_CalcularTFSA->Caption(), "Calcular &TFSA");
        seam.AnswerMessage(ui::mrYes);
        item.B_CalcularTFSA->Click();
        EXPECT_EQ(valor(tfsa).toString(), "150.00 1");
        EXPECT_EQ(item.B_CalcularTFSA->Caption(), "Desfazer &TFSA");
        EXPECT_TRUE(item.B_CalcularTFSA->Enabled());
        EXPECT_FALSE(item.SpeedButton4->Enabled());
        EXPECT_FALSE(item.btnFundepec->Enabled());
        EXPECT_EQ(F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("ENCERRADO")).AsInteger(), 1);

        // "No" changes nothing; "Yes" undoes it and the editing buttons come back.
        seam.AnswerMessage(ui::mrNo);
        item.B_CalcularTFSA->Click();
        EXPECT_EQ(valor(tfsa).toString(), "150.00 1");
        seam.AnswerMessage(ui::mrYes);
        item.B_CalcularTFSA->Click();
        EXPECT_EQ(valor(tfsa).toString(), "0.00 0");
        EXPECT_EQ(item.B_CalcularTFSA->Caption(), "Calcular &TFSA");
        EXPECT_TRUE(item.SpeedButton4->Enabled());
        item.OnCloseQuery = nullptr;
    });
    EXPECT_EQ(seam.Texts(), QStringList({
                                "Deseja calcular o Desconto TFSA para a Nota de Entrada gerara no Acerto? ",
                                "Deseja desfazer o Cálculo do Desconto TFSA para a Nota de Entrada gerara no Acerto? ",
                                "Deseja desfazer o Cálculo do Desconto TFSA para a Nota de Entrada gerara no Acerto? ",
                            }));
}

TEST_F(DetalheAcerto, DoisLotesPelaPesquisaERemoverUmRecalculaSobreOOutro) {
    // A second batch of 24547 (990002) from the same pen: 5 head, 1500 kg at 300/@ =
    // 30000.00. With two open batches nothing is added at showing; each comes through
    // the batch search.
    base.exec(QStringLiteral(
        "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, data, situacao_lote,"
        "  integral, data_liberacao_fat) values (990002, 24547, 2, current_date, 'C', 1, current_date);"
        "insert into orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, quantidade)"
        "  values (990002, 990002, 81052, 5);"
        "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado_nota,"
        "  quantidade, quantidade_acerto, peso, peso_liquido, valor_unitario)"
        "  values (990002, 990002, 'M', 1, 5, 5, 1500, 1500, 300)"));
    auto escolhe = [&](qint64 lote, QStringList& oferecidos) {
        seam.OnShowModal([&, lote](QWidget& dialogo) {
            EXPECT_EQ(&dialogo, F_PesquisaGlobal5);
            oferecidos.clear();
            for (int linha = 0; linha < F_PesquisaGlobal5->Query.RecordCount(); ++linha)
                oferecidos << F_PesquisaGlobal5->Query.RowValue(linha, 0).toString();
            F_PesquisaGlobal5->Query.Locate(QStringLiteral("Lote"), lote);
            return int(ui::mrOk);
        });
    };
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        EXPECT_TRUE(item.Q_LotesAbatidos.IsEmpty());
        QStringList oferecidos;
        escolhe(70052, oferecidos);
        item.SpeedButton4->Click();
        EXPECT_THAT(oferecidos, testing::UnorderedElementsAre("70052", "990002"));
        EXPECT_EQ(acerto("valor_bruto || ' ' || valor_funrural"), "59100.00 900.00");
        escolhe(990002, oferecidos);
        item.SpeedButton4->Click();
        EXPECT_THAT(oferecidos, testing::ElementsAre("990002"));
        // 90000 - 1.5% = 88650.00, Funrural 1350.00.
        EXPECT_EQ(acerto("valor_bruto || ' ' || valor_funrural || ' ' || valor_liquido"), "88650.00 1350.00 88650.00");
        ASSERT_EQ(item.Q_LotesAbatidos.RecordCount(), 2);

        // The first row (70052) goes; the settlement is worth the other: 30000 - 450.
        item.Q_LotesAbatidos.First();
        item.SpeedButton6->Click();
        EXPECT_EQ(acerto("valor_bruto || ' ' || valor_funrural || ' ' || valor_liquido"), "29550.00 450.00 29550.00");
        ASSERT_EQ(item.Q_LotesAbatidos.RecordCount(), 1);
        EXPECT_EQ(item.Q_LotesAbatidos.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger(), 990002);
        item.OnCloseQuery = nullptr;
    });
    // The settlement keeps its remaining batch when the detail closes.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24547")).toInt(), 1);
}

TEST_F(DetalheAcerto, FecharComAdiantamentoPendentePedeJustificativa) {
    // Settlement 40041 of 24549 (net value above 0, entered after the order's advance of
    // R$ 20.000,00) never deducted that advance: leaving asks; "No" stays; "Yes" asks the
    // justification and leaves only once one of at least three characters is recorded.
    const QString pergunta =
        QStringLiteral("Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?");
    const QString curta = QStringLiteral("É necessário informar uma justificativa contendo ao menos 3 caracteres.");
    struct Caso {
        int resposta;
        QStringList textos;  // typed and confirmed one after the other; empty: cancelled
        bool fecha;
        QStringList mensagens;
    };
    const Caso casos[] = {
        {int(ui::IDNO), {}, false, {pergunta}},
        {int(ui::IDYES), {}, false, {pergunta}},
        {int(ui::IDYES), {QStringLiteral("ok"), QStringLiteral("sim")}, true, {pergunta, curta}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.resposta);
        seam.messages.clear();
        base.exec(QStringLiteral("delete from orbex_pec.log_adiantamento"));
        bool podeFechar = !caso.fecha;
        abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
            seam.AnswerMessage(caso.resposta);
            if (caso.resposta == ui::IDYES) seam.OnShowModal([&](QWidget& form) {
                auto& j = dynamic_cast<TF_ItemFaturamentoDetalheJustificativaAdiantamento&>(form);
                for (const QString& texto : caso.textos) {
                    j.edtJustificativa->SetText(texto);
                    j.b_Confirmar->Click();
                }
                return int(ui::mrCancel);
            });
            item.FormCloseQuery(&item, podeFechar);
            item.OnCloseQuery = nullptr;
        });
        EXPECT_EQ(podeFechar, caso.fecha);
        EXPECT_EQ(seam.Texts(), caso.mensagens);
        EXPECT_EQ(valor(QStringLiteral("select string_agg(a.id_ordem_compra_gado || ':' || l.justificativa, ',') "
                                       "from orbex_pec.log_adiantamento l join orbex_pec.acerto a on a.id_acerto = l.id_acerto"))
                      .toString(),
                  caso.fecha ? QStringLiteral("24549:sim") : QString());
    }
}

}  // namespace
