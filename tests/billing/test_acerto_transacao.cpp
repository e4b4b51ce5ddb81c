// A settlement's save holds whole: the demo plant opened as the host opens it, the
// settlement detail driven through its buttons, failures injected at the statements the
// save writes, and second workstations as real sessions of their own.
//
// Scenario map (db/demo/84_acertos.sql, company 1, prices per arroba):
//   - 26001, one batch (26001): BOI 3000 kg at 300 = 60000.00 and VACA 1200.05 kg at 270 =
//     21600.90; Funrural 1.5 % = 900.00 + 324.01, net 80376.89; three terms of 33.33,
//     33.33 and 33.34 %: 26789.62 + 26789.62 + 26797.66 = 80376.90, the lowest title
//     gives the cent back. The batch's release is taken away before the settlement opens
//     (so that nothing is added while it shows) and given back before the click.
//   - 26002, two batches: 26002 first (the invoice is written), then 26003 (the
//     alteration path: the invoice, its items, lines and titles rewritten).
// "Nothing of the attempt remains" is checked on a picture of every table the save
// writes, taken just before the click and again after the failure.

#include <QApplication>

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "tests/billing/FixtureFaturamento.h"
#include "tests/support/InjecaoFalha.h"
#include "tests/support/SegundaEstacao.h"
#include "tests/support/SenhaLogin.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::Falha;

const QString kFalhaRun = QStringLiteral("Problemas ao gerar o Acerto, por favor exclua o acerto e refaça o processo.\rErro: ");

// Every table the save writes or changes.
const char* const kTabelasDaGravacao[] = {
    "orbex_pec.acerto",          "orbex_mat.nota_entrada",         "orbex_pec.item_especie_nota",
    "orbex_mat.tributacao_entrada", "orbex_pec.adiantamento_nota_entrada", "orbex_pec.acerto_forma_pagamento",
    "orbex_fin.titulo_pagar",    "orbex_pec.acerto_lote",          "orbex_pec.lote_abate",
    "orbex_pec.acerto_nota_fiscal", "orbex_nfe.nota_fiscal",       "orbex_pec.log_chamada_pacote",
    "orbex_pec.temp_adiantamento_nota_entrada_sessao",
};

// A statement of the save made to fail.
struct CasoFalha {
    const char* nome;
    const char* tabela;
    const char* evento;
    const char* condicao;
    Falha falha;
};

}  // namespace

class AcertoTransacao : public testsupport::FixtureFaturamento {
protected:
    void SetUp() override {
        base.exec(QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat = null where id_lote_abate = 26001"));
        FixtureFaturamento::SetUp();
        // A connection lost in the save is replaced by one of the module's own.
        db::Data_Base().Params = base.connectionParams();
        db::Data_Base().Params << QStringLiteral("PASSWORD=") + testsupport::senhaDoLogin(QStringLiteral("operador"));
    }

    QString fotografia() const {
        QString texto;
        for (const char* tabela : kTabelasDaGravacao)
            texto += QString::fromLatin1(tabela) + QLatin1Char('\n') +
                     base.scalar(QStringLiteral("select string_agg(t::text, E'\\n' order by t::text) from %1 t")
                                     .arg(QString::fromLatin1(tabela)))
                         .toString() +
                     QLatin1Char('\n');
        return texto;
    }
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    static QString clica(ui::TSpeedButton* botao) {
        try {
            botao->Click();
        } catch (const db::EDatabaseError& e) {
            return e.Message();
        } catch (const db::ELogicError& e) {
            return e.Message();
        }
        return {};
    }
    static double acertoAtual() { return F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(); }
    // The batch search answered with `lote`.
    void escolheLote(qint64 lote) {
        seam.OnShowModal([lote](QWidget& dialogo) {
            EXPECT_EQ(&dialogo, F_PesquisaGlobal5);
            EXPECT_TRUE(F_PesquisaGlobal5->Query.Locate(QStringLiteral("Lote"), lote)) << lote;
            return int(ui::mrOk);
        });
    }
    void liberaLote26001() {
        base.exec(QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat = sysdate() where id_lote_abate = 26001"));
    }
    // The payment lines of the settlement and their titles, by title key.
    QString linhas(double acerto) const {
        return valor(QStringLiteral("select string_agg(f.valor || '=' || t.valor, ',' order by f.sequencial_titulo_pagar)"
                                    " from orbex_pec.acerto_forma_pagamento f"
                                    " join orbex_fin.titulo_pagar t on t.sequencial_titulo_pagar = f.sequencial_titulo_pagar"
                                    " where f.id_acerto = %1")
                         .arg(acerto, 0, 'f', 0))
            .toString();
    }
    int conta(const QString& sql) const { return valor(sql).toInt(); }
    // The batch button clicked with the case's failure injected: the run reports it
    // with the server's reason, ends its transaction and leaves every table as before.
    void clicaComFalha(TF_ItemFaturamentoDetalhe& item, const CasoFalha& c) {
        const QString antes = fotografia();
        testsupport::InjetaFalha(base, QString::fromLatin1(c.tabela), QString::fromLatin1(c.evento), c.falha,
                                 QString::fromLatin1(c.condicao));
        const QString mensagem = clica(item.SpeedButton4);
        EXPECT_TRUE(mensagem.startsWith(kFalhaRun)) << mensagem.toStdString();
        if (c.falha == Falha::Erro) {
            EXPECT_TRUE(mensagem.endsWith(QStringLiteral("falha injetada"))) << mensagem.toStdString();
        }
        EXPECT_FALSE(db::Data_Base().InTransaction());
        EXPECT_EQ(fotografia(), antes);
        testsupport::RetiraFalhas(base);
    }
};

// ---- A failure at each statement of a new settlement's first batch -----------------

class FalhaNaGravacaoNova : public AcertoTransacao, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaNaGravacaoNova, NadaDaTentativaFicaEOLoteEAcertadoUmaVez) {
    const CasoFalha& c = GetParam();
    base.exec(QStringLiteral("insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado,"
                             " valor, codigo_empenho, deduz_acerto) values (99001, 26001, 1000, 3101, 0)"));
    abreAcerto(
        26001, true,
        [&](TF_ItemFaturamentoDetalhe& item) {
            ASSERT_TRUE(item.Q_LotesAbatidos.IsEmpty());
            liberaLote26001();
            // An advance staged for the invoice, as the advances dialog leaves it.
            db::Query staged(db::Data_Base());
            staged.SQL = {QStringLiteral("insert into orbex_pec.temp_adiantamento_nota_entrada (id_adiantamento_compra_gado,"
                                         " id_ordem_compra_gado, codigo_empenho, valor, titulo_pagar) values (99001, 26001, 3101, 1000, 0)")};
            staged.ExecSQL();
            const double acerto = acertoAtual();
            clicaComFalha(item, c);
            // The settlement shown is the stored one, still without its batch.
            EXPECT_EQ(acertoAtual(), acerto);
            EXPECT_EQ(F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat(), 0);
            EXPECT_TRUE(F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull());
            EXPECT_TRUE(item.Q_LotesAbatidos.IsEmpty());

            // Without the failure the batch is settled once: one link, one invoice, its
            // three titles adding up to the net value.
            EXPECT_EQ(clica(item.SpeedButton4), QString());
            EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.acerto_lote where id_lote_abate = 26001")), 1);
            EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_entrada n join orbex_pec.acerto a"
                                           " on a.sequencial_nota_entrada = n.sequencial_nota_entrada where a.id_ordem_compra_gado = 26001")),
                      1);
            EXPECT_EQ(linhas(acerto), QStringLiteral("26789.61=26789.61,26789.62=26789.62,26797.66=26797.66"));
        },
        45);
}

INSTANTIATE_TEST_SUITE_P(
    Passos, FalhaNaGravacaoNova,
    ::testing::Values(
        CasoFalha{"nota", "orbex_mat.nota_entrada", "before insert", "", Falha::Erro},
        CasoFalha{"itens", "orbex_pec.item_especie_nota", "before insert", "", Falha::Erro},
        CasoFalha{"itens_conexao", "orbex_pec.item_especie_nota", "before insert", "", Falha::ConexaoPerdida},
        CasoFalha{"tributos", "orbex_mat.tributacao_entrada", "before insert", "", Falha::Erro},
        CasoFalha{"adiantamentos", "orbex_pec.adiantamento_nota_entrada", "before insert", "", Falha::Erro},
        CasoFalha{"linhas_de_pagamento", "orbex_pec.acerto_forma_pagamento", "before insert", "", Falha::Erro},
        CasoFalha{"linhas_de_pagamento_conexao", "orbex_pec.acerto_forma_pagamento", "before insert", "",
                  Falha::ConexaoPerdida},
        CasoFalha{"titulos", "orbex_fin.titulo_pagar", "before insert", "", Falha::Erro},
        CasoFalha{"ajuste_do_centavo", "orbex_pec.acerto_forma_pagamento", "before update of valor", "", Falha::Erro},
        CasoFalha{"icms_de_origem", "orbex_mat.nota_entrada", "before update of icms_rec_origem", "", Falha::Erro},
        CasoFalha{"categoria", "orbex_pec.acerto", "before update of sequencial_categoria_entrada",
                  "new.sequencial_categoria_entrada is distinct from old.sequencial_categoria_entrada", Falha::Erro},
        CasoFalha{"situacao_do_lote", "orbex_pec.lote_abate", "before update of integral", "", Falha::Erro},
        CasoFalha{"situacao_do_lote_conexao", "orbex_pec.lote_abate", "before update of integral", "", Falha::ConexaoPerdida},
        CasoFalha{"vinculo_do_lote", "orbex_pec.acerto_lote", "before insert", "", Falha::Erro},
        CasoFalha{"item_precoce", "orbex_pec.log_chamada_pacote", "before insert", "new.rotina = 'gera_item_precoce'",
                  Falha::Erro}),
    [](const ::testing::TestParamInfo<CasoFalha>& caso) { return std::string(caso.param.nome); });

// ---- A failure at each statement of a second batch (the alteration path) -----------

class FalhaNaGravacaoAlterada : public AcertoTransacao, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(FalhaNaGravacaoAlterada, OAcertoFicaComoEstavaComOPrimeiroLote) {
    const CasoFalha& c = GetParam();
    abreAcerto(
        26002, true,
        [&](TF_ItemFaturamentoDetalhe& item) {
            ASSERT_TRUE(item.Q_LotesAbatidos.IsEmpty());
            escolheLote(26002);
            ASSERT_EQ(clica(item.SpeedButton4), QString());
            const double acerto = acertoAtual();
            const QString nota = F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString();
            ASSERT_FALSE(nota.isEmpty());
            const double bruto = F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat();
            // The invoice, its items, lines and titles stay those of the first batch.
            escolheLote(26003);
            clicaComFalha(item, c);
            EXPECT_EQ(acertoAtual(), acerto);
            EXPECT_EQ(F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat(), bruto);
            EXPECT_EQ(F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString(), nota);
            EXPECT_EQ(item.Q_LotesAbatidos.RecordCount(), 1);

            escolheLote(26003);
            EXPECT_EQ(clica(item.SpeedButton4), QString());
            EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.acerto_lote where id_lote_abate in (26002, 26003)")), 2);
            // One term of 100 %: one line and one title, the whole net value.
            EXPECT_EQ(linhas(acerto), valor(QStringLiteral("select valor_liquido || '=' || valor_liquido from orbex_pec.acerto"
                                                           " where id_acerto = %1").arg(acerto, 0, 'f', 0))
                                          .toString());
        },
        45);
}

INSTANTIATE_TEST_SUITE_P(
    Passos, FalhaNaGravacaoAlterada,
    ::testing::Values(
        CasoFalha{"nota", "orbex_mat.nota_entrada", "before update of valor_total", "", Falha::Erro},
        CasoFalha{"itens", "orbex_pec.item_especie_nota", "before insert", "", Falha::Erro},
        CasoFalha{"tributos", "orbex_mat.tributacao_entrada", "before insert", "", Falha::Erro},
        CasoFalha{"linhas_de_pagamento", "orbex_pec.acerto_forma_pagamento", "before insert", "", Falha::Erro},
        CasoFalha{"linhas_de_pagamento_conexao", "orbex_pec.acerto_forma_pagamento", "before insert", "",
                  Falha::ConexaoPerdida},
        CasoFalha{"titulos", "orbex_fin.titulo_pagar", "before insert", "", Falha::Erro},
        CasoFalha{"icms_de_origem", "orbex_mat.nota_entrada", "before update of icms_rec_origem", "", Falha::Erro},
        CasoFalha{"situacao_do_lote", "orbex_pec.lote_abate", "before update of integral", "", Falha::Erro},
        CasoFalha{"vinculo_do_lote", "orbex_pec.acerto_lote", "before insert", "", Falha::Erro},
        CasoFalha{"vinculo_do_lote_conexao", "orbex_pec.acerto_lote", "before insert", "", Falha::ConexaoPerdida},
        CasoFalha{"item_precoce", "orbex_pec.log_chamada_pacote", "before insert", "new.rotina = 'gera_item_precoce'",
                  Falha::Erro}),
    [](const ::testing::TestParamInfo<CasoFalha>& caso) { return std::string(caso.param.nome); });

// ---- Two workstations ------------------------------------------------------------------

TEST_F(AcertoTransacao, OMesmoLoteDeDuasEstacoesUmaRecusada) {
    abreAcerto(
        26001, true,
        [&](TF_ItemFaturamentoDetalhe& item) {
            liberaLote26001();
            const double acerto = acertoAtual();
            // The other workstation settles the same whole batch in a settlement of its own.
            testsupport::SegundaEstacao outra(base, {QStringLiteral("select 1 from orbex_pec.lote_abate where id_lote_abate = 26001 for update"),
                                      QStringLiteral("insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data)"
                                                     " values (990777, 26001, current_date)"),
                                      QStringLiteral("insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
                                                     " values (990777, 990777, 26001)")});
            seam.messages.clear();
            EXPECT_THROW(item.SpeedButton4->Click(), db::EAbort);
            EXPECT_EQ(outra.Termina(), "");
            EXPECT_EQ(seam.Texts(), QStringList({"Atenção! O Lote Abatido 26001 já pertence a outro Acerto e não pode ser acertado "
                                                 "novamente. Por favor, verifique!"}));
            EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.acerto_lote where id_lote_abate = 26001")), 1);
            EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.acerto_lote where id_acerto = %1").arg(acerto, 0, 'f', 0)),
                      0);
            EXPECT_TRUE(valor(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = %1")
                                  .arg(acerto, 0, 'f', 0))
                            .isNull());
            EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto = %1")
                                .arg(acerto, 0, 'f', 0)),
                      0);
            EXPECT_FALSE(db::Data_Base().InTransaction());
        },
        45);
}

TEST_F(AcertoTransacao, OBancoRecusaUmSegundoAcertoVivoDoLoteInteiro) {
    base.exec(QStringLiteral("insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data) values"
                             " (990777, 26001, current_date), (990778, 26001, current_date), (990779, 26001, current_date);"
                             "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values (990777, 990777, 26001)"));
    const QString segundo = QStringLiteral("insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
                                           " values (990778, 990778, 26001)");
    EXPECT_THROW(base.exec(segundo), std::runtime_error);
    // The first settlement cancelled, or the batch settled in part: a second one may hold it.
    base.exec(QStringLiteral("update orbex_pec.acerto set cancelado = 1 where id_acerto = 990777"));
    EXPECT_NO_THROW(base.exec(segundo));
    base.exec(QStringLiteral("update orbex_pec.lote_abate set integral = 0 where id_lote_abate = 26001"));
    EXPECT_NO_THROW(base.exec(QStringLiteral("insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
                                             " values (990779, 990779, 26001)")));
}

TEST_F(AcertoTransacao, UmEncerramentoDuranteAGravacaoARecusa) {
    abreAcerto(
        26001, true,
        [&](TF_ItemFaturamentoDetalhe& item) {
            liberaLote26001();
            const QString acerto = QString::number(acertoAtual(), 'f', 0);
            const QString antes = fotografia();
            testsupport::SegundaEstacao outra(base, {QStringLiteral("update orbex_pec.acerto set encerrado = 1 where id_acerto = ") + acerto});
            seam.messages.clear();
            EXPECT_THROW(item.SpeedButton4->Click(), db::EAbort);
            EXPECT_EQ(outra.Termina(), "");
            EXPECT_EQ(seam.Texts(), QStringList({"Atenção! Acerto já foi encerrado. Por favor, verifique!"}));
            // Only the other workstation's close was stored.
            base.exec(QStringLiteral("update orbex_pec.acerto set encerrado = 0 where id_acerto = ") + acerto);
            EXPECT_EQ(fotografia(), antes);
        },
        45);
}

// A save that reaches the update object of a settlement closed meanwhile writes
// nothing: the update's condition finds no open row.
TEST_F(AcertoTransacao, AGravacaoDeUmAcertoEncerradoNaoEscreveNada) {
    abreAcerto(
        26001, true,
        [&](TF_ItemFaturamentoDetalhe&) {
            db::Query& a = F_FaturamentoDetalhe->Q_Acerto;
            const QString acerto = QString::number(acertoAtual(), 'f', 0);
            base.exec(QStringLiteral("update orbex_pec.acerto set encerrado = 1 where id_acerto = ") + acerto);
            // The save's own check refuses first.
            if (a.State() == db::DataSetState::Browse) a.Edit();
            a.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(1);
            F_FaturamentoDetalhe->situacao_acerto = QStringLiteral("NFP");
            seam.messages.clear();
            EXPECT_THROW(a.Post(), db::EAbort);
            EXPECT_EQ(seam.Texts(), QStringList({"Atenção! Acerto já foi encerrado. Por favor, verifique!"}));
            // Past the check, the update object's condition still keeps the row.
            db::DataSetEvent checagem = std::move(a.BeforePost);
            a.BeforePost = nullptr;
            EXPECT_THROW(a.Post(), db::EDatabaseError);
            a.BeforePost = std::move(checagem);
            a.Cancel();
            a.CancelUpdates();
            EXPECT_EQ(valor(QStringLiteral("select valor_bruto::text from orbex_pec.acerto where id_acerto = ") + acerto).toString(),
                      QStringLiteral("0.00"));
        },
        45);
}

// ---- Money rules of the save, pinned ----------------------------------------------------

TEST_F(AcertoTransacao, AdiantamentoADeduzirNoAcertoFinalSaiDoLiquidoEDasLinhas) {
    struct Caso {
        const char* nome;
        int deduz;
        const char* liquido;
        const char* linhas;
    };
    // 80376.89 less the advance of 1000.00 = 79376.89: 33.33 % = 26456.32 (26456.317...),
    // 33.34 % = 26464.26 (26464.255...), 79376.90 in all, the cent back on the first.
    const Caso casos[] = {
        {"deduz", 1, "79376.89", "26456.31=26456.31,26456.32=26456.32,26464.26=26464.26"},
        {"nao_deduz", 0, "80376.89", "26789.61=26789.61,26789.62=26789.62,26797.66=26797.66"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QStringLiteral("delete from orbex_pec.acerto where id_ordem_compra_gado = 26001;"
                                 "delete from orbex_pec.adiantamento_compra_gado where id_adiantamento_compra_gado = 99001;"
                                 "update orbex_pec.lote_abate set data_liberacao_fat = null where id_lote_abate = 26001;"
                                 "insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado,"
                                 " valor, codigo_empenho, deduz_acerto) values (99001, 26001, 1000, 3101, %1)")
                      .arg(c.deduz));
        abreAcerto(
            26001, true,
            [&](TF_ItemFaturamentoDetalhe& item) {
                liberaLote26001();
                const double acerto = acertoAtual();
                // The purchase advance the advances dialog staged for this settlement.
                F_FaturamentoDetalhe->adiantamento_compra = 1000;
                EXPECT_EQ(clica(item.SpeedButton4), QString());
                EXPECT_EQ(valor(QStringLiteral("select valor_liquido::text from orbex_pec.acerto where id_acerto = %1")
                                    .arg(acerto, 0, 'f', 0))
                              .toString(),
                          QString::fromLatin1(c.liquido));
                EXPECT_EQ(linhas(acerto), QString::fromLatin1(c.linhas));
                // Each line carries its share of the advance.
                EXPECT_EQ(valor(QStringLiteral("select string_agg(valor_adiantamento::text, ',' order by id_acerto_forma_pagamento)"
                                               " from orbex_pec.acerto_forma_pagamento where id_acerto = %1")
                                    .arg(acerto, 0, 'f', 0))
                              .toString(),
                          QStringLiteral("333.30,333.30,333.40"));
                base.exec(QStringLiteral("delete from orbex_pec.acerto_lote where id_lote_abate = 26001"));
            },
            45);
    }
}

TEST_F(AcertoTransacao, OcorrenciaDeDebitoDeCemEmTresPrazos) {
    abreAcerto(
        26001, true,
        [&](TF_ItemFaturamentoDetalhe& item) {
            liberaLote26001();
            const double acerto = acertoAtual();
            base.exec(QStringLiteral("insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia,"
                                     " data, valor) values (990001, %1, 27202, current_date, 100)")
                          .arg(acerto, 0, 'f', 0));
            EXPECT_EQ(clica(item.SpeedButton4), QString());
            // Each line's share of the debit: 33.33 % and 33.34 % of -100.00.
            EXPECT_EQ(valor(QStringLiteral("select string_agg(valor_ocorrencia::text, ',' order by id_acerto_forma_pagamento)"
                                           " from orbex_pec.acerto_forma_pagamento where id_acerto = %1")
                                .arg(acerto, 0, 'f', 0))
                          .toString(),
                      QStringLiteral("-33.33,-33.33,-33.34"));
            // The titles add up to the net value plus the occurrences, 80376.89 - 100.00:
            // 80376.90 of the lines, 100.01 off the line of the lowest title.
            EXPECT_EQ(linhas(acerto), QStringLiteral("26689.61=26689.61,26789.62=26789.62,26797.66=26797.66"));
            EXPECT_EQ(valor(QStringLiteral("select sum(t.valor)::text from orbex_fin.titulo_pagar t join orbex_pec.acerto a"
                                           " on a.sequencial_nota_entrada = t.sequencial_nota_entrada where a.id_acerto = %1")
                                .arg(acerto, 0, 'f', 0))
                          .toString(),
                      QStringLiteral("80276.89"));
        },
        45);
}
