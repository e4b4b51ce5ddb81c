// Advances and occurrences of a settlement on the demo plant, driven through the
// settlement detail as the host opens it: DBSync, Ex_F_Faturamento, "&Detalhe" on the
// order, then alter on its settlement.
//
// Fixture: demo order 24549 (company 1) has an open settlement, 40041, and one advance
// of R$ 20.000,00 (account 3101) paid two days ago on a payable title, never deducted.
// Each test adds around that advance what it needs: a reimbursement, deductions on
// other invoices, staged rows.

#include <QApplication>

#include <algorithm>
#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoDetalheDesconto.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/billing/FixtureFaturamento.h"
#include "tests/support/TestDatabase.h"

namespace {

class AdiantamentosAcerto : public testsupport::FixtureFaturamento {
protected:
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    // Gross, advance and net value of the settlement of order 24547.
    QString Acerto() const {
        return valor(QStringLiteral("select valor_bruto || ' ' || valor_adiantamento || ' ' || valor_liquido "
                                    "from orbex_pec.acerto where id_ordem_compra_gado = 24547")).toString();
    }
};

// Around the advance of order 24549 (20000.00): a reimbursement received (1500.00) and
// one still open (700.00) on the supplier advance behind its title, 2000.00 deducted on
// an earlier invoice, and 3000.00 that a settlement in state 'R' recorded.
const char* kSaldoComRessarcimento =
    "insert into orbex_fin.adiantamento_fornecedor (id_adiantamento_fornecedor, codigo_empresa, sequencial_titulo_pagar, valor)"
    "  select 990201, 1, sequencial_titulo_pagar, valor from orbex_pec.adiantamento_compra_gado"
    "   where id_ordem_compra_gado = 24549;"
    "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, valor, data_baixa)"
    "  values (990201, 1, 1500, current_date - 1), (990202, 1, 700, null);"
    "insert into orbex_fin.adiantamento_resarcimento values (990201, 990201, 990201, 1500), (990202, 990201, 990202, 700);"
    "insert into orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada,"
    "  id_adiantamento_compra_gado, sequencial_titulo_pagar, codigo_empenho, valor)"
    "  select 990201, 990299, id_adiantamento_compra_gado, sequencial_titulo_pagar, codigo_empenho, 2000"
    "    from orbex_pec.adiantamento_compra_gado where id_ordem_compra_gado = 24549;"
    // The 2000 were deducted in invoice 990299, a line of settlement 40042; the 400 in
    // invoice 990298 were left by a line since deleted, and deduct nothing.
    "insert into orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada)"
    "  values (990299, 40042, 'J', 990299);"
    "insert into orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada,"
    "  id_adiantamento_compra_gado, sequencial_titulo_pagar, codigo_empenho, valor)"
    "  select 990203, 990298, id_adiantamento_compra_gado, sequencial_titulo_pagar, codigo_empenho, 400"
    "    from orbex_pec.adiantamento_compra_gado where id_ordem_compra_gado = 24549;"
    "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, situacao_acerto) values (990201, 24549, 'R');"
    "insert into orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada,"
    "  id_adiantamento_compra_gado, sequencial_titulo_pagar, codigo_empenho, valor, id_acerto)"
    "  select 990202, 0, id_adiantamento_compra_gado, sequencial_titulo_pagar, codigo_empenho, 3000, 990201"
    "    from orbex_pec.adiantamento_compra_gado where id_ordem_compra_gado = 24549";

TEST_F(AdiantamentosAcerto, SaldoDoAdiantamentoDescontaDeducoesERessarcimentoRecebido) {
    base.exec(QString::fromLatin1(kSaldoComRessarcimento));
    // 20000 - 2000 deducted - 1500 received = 16500; the open 700, the 'R' 3000 and the
    // 400 of a deleted line do not count.
    abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
        seam.AnswerMessage(ui::IDNO);
        bool podeFechar = true;
        item.FormCloseQuery(&item, podeFechar);
        EXPECT_FALSE(podeFechar);
        db::Query& v = item.Q_VerificaAdiantamento;
        ASSERT_EQ(v.RecordCount(), 1);
        EXPECT_EQ(v.FieldByName(QStringLiteral("Valor")).AsFloat(), 16500.0);
        EXPECT_EQ(v.FieldByName(QStringLiteral("RESSARCIMENTO_ABERTO")).AsFloat(), 0.0);
        EXPECT_EQ(v.FieldByName(QStringLiteral("DESC_TIPO")).AsString(), QStringLiteral("ORDEM COMPRA - COMPRA"));
        // The advances dialog offers the same balance.
        double oferecido = 0;
        seam.OnShowModal([&](QWidget& form) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(form);
            EXPECT_EQ(d.Q_Adiantamento.RecordCount(), 1);
            oferecido = d.Q_Adiantamento.FieldByName(QStringLiteral("Valor")).AsFloat();
            return int(ui::mrCancel);
        });
        item.SpeedButton3->Click();
        EXPECT_EQ(oferecido, 16500.0);
    });
}

// A new settlement of demo order 24547 (farmer entity 1201, supplier 31201): its one
// batch priced at 10 head, 3000 kg at 300/@ = 60000.00, less 1.5 % Funrural = 59100.00
// gross and net. Around it, advances of the order on account 3101:
//   990301 COMPRA       20000.00  title paid five days ago
//   990302 COMPRA        5000.00  title not paid
//   990303 ICMS COMPRA   1000.00  title not paid, due tomorrow
//   990304 ICMS COMPRA   1000.00  title not paid, due yesterday
//   990305 COMPRA       70000.00  title paid (above the settlement's gross)
const char* kAcertoComAdiantamentos =
    "delete from orbex_pec.lote_abate_preco where id_lote_abate = 70052;"
    "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado_nota,"
    "  quantidade, quantidade_acerto, peso, peso_liquido, valor_unitario)"
    "  values (990001, 70052, 'M', 1, 10, 10, 3000, 3000, 300);"
    "insert into orbex_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, data_emissao,"
    "  data_vencimento, data_baixa, valor, valor_total, valor_aberto) values"
    "  (990301, 1, 31201, current_date - 5, current_date - 5, current_date - 5, 20000, 20000, 0),"
    "  (990302, 1, 31201, current_date - 5, current_date + 5, null, 5000, 5000, 5000),"
    "  (990303, 1, 31201, current_date - 5, current_date + 1, null, 1000, 1000, 1000),"
    "  (990304, 1, 31201, current_date - 5, current_date - 1, null, 1000, 1000, 1000),"
    "  (990305, 1, 31201, current_date - 5, current_date - 5, current_date - 5, 70000, 70000, 0);"
    "insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, data, valor, tipo,"
    "  deduz_acerto, codigo_empenho, sequencial_titulo_pagar) values"
    "  (990301, 24547, current_date - 5, 20000, 'COMPRA', 1, 3101, 990301),"
    "  (990302, 24547, current_date - 5, 5000, 'COMPRA', 1, 3101, 990302),"
    "  (990303, 24547, current_date - 5, 1000, 'ICMS COMPRA', 1, 3101, 990303),"
    "  (990304, 24547, current_date - 5, 1000, 'ICMS COMPRA', 1, 3101, 990304),"
    "  (990305, 24547, current_date - 5, 70000, 'COMPRA', 1, 3101, 990305)";

// Adds the advances of these title keys in the dialog, one click each; the messages of
// refused ones are in the seam.
void adiciona(TF_FaturamentoDetalheDesconto& d, std::initializer_list<int> chaves) {
    for (const int chave : chaves) {
        ASSERT_TRUE(d.Q_Adiantamento.Locate(QStringLiteral("CHAVE"), chave)) << chave;
        try {
            d.SpeedButton2->Click();
        } catch (const db::EAbort&) {
        }
    }
}

QString staged(const testsupport::TestDatabase&, TF_FaturamentoDetalheDesconto& d) {
    QStringList linhas;
    for (d.Q_TempAdiantamentoNotaEntrada.First(); !d.Q_TempAdiantamentoNotaEntrada.Eof(); d.Q_TempAdiantamentoNotaEntrada.Next())
        linhas << d.Q_TempAdiantamentoNotaEntrada.FieldByName(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO")).AsString() + QLatin1Char(':') +
                      QString::number(d.Q_TempAdiantamentoNotaEntrada.FieldByName(QStringLiteral("VALOR")).AsFloat(), 'f', 2);
    return linhas.join(QLatin1Char(' '));
}

TEST_F(AdiantamentosAcerto, AdicionarAdiantamentosPagosAbertosEVencidos) {
    base.exec(QString::fromLatin1(kAcertoComAdiantamentos));
    const QString naoLiquidado = QStringLiteral(
        "O adiantamento não está liquidado! Efetue a liquidação deste título para poder inclui-lo no acerto!");
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        seam.messages.clear();
        seam.OnShowModal([&](QWidget& form) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(form);
            EXPECT_EQ(d.Q_Adiantamento.RecordCount(), 5);
            adiciona(d, {990301, 990302, 990303, 990304});
            // The same advance a second time (its balance left, still listed).
            d.Q_TempAdiantamentoNotaEntrada.First();
            d.Q_TempAdiantamentoNotaEntrada.Edit();
            d.Q_TempAdiantamentoNotaEntrada.FieldByName(QStringLiteral("VALOR")).SetAsFloat(19000);
            d.Q_TempAdiantamentoNotaEntrada.Post();
            adiciona(d, {990301});
            d.Q_TempAdiantamentoNotaEntrada.First();
            d.Q_TempAdiantamentoNotaEntrada.Edit();
            d.Q_TempAdiantamentoNotaEntrada.FieldByName(QStringLiteral("VALOR")).SetAsFloat(20000);
            d.Q_TempAdiantamentoNotaEntrada.Post();
            // The paid purchase advance and the ICMS advance not yet due are staged at their
            // balance; the purchase advance total and the ICMS total follow.
            EXPECT_EQ(staged(base, d), QStringLiteral("990301:20000.00 990303:1000.00"));
            EXPECT_EQ(d.NumEdit3->Value(), 20000.0);
            EXPECT_EQ(d.NumEdit2->Value(), 1000.0);
            // A staged advance leaves the list of those still open.
            EXPECT_FALSE(d.Q_Adiantamento.Locate(QStringLiteral("CHAVE"), 990301));
            // Above the advance's maximum: refused, the value kept.
            EXPECT_TRUE(d.Q_TempAdiantamentoNotaEntrada.Locate(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), 990301));
            d.Q_TempAdiantamentoNotaEntrada.Edit();
            d.Q_TempAdiantamentoNotaEntrada.FieldByName(QStringLiteral("VALOR")).SetAsFloat(20000.01);
            EXPECT_THROW(d.Q_TempAdiantamentoNotaEntrada.Post(), db::EAbort);
            d.Q_TempAdiantamentoNotaEntrada.Cancel();
            // A lower value is written at once.
            d.Q_TempAdiantamentoNotaEntrada.Edit();
            d.Q_TempAdiantamentoNotaEntrada.FieldByName(QStringLiteral("VALOR")).SetAsFloat(15000);
            d.Q_TempAdiantamentoNotaEntrada.Post();
            EXPECT_EQ(staged(base, d), QStringLiteral("990301:15000.00 990303:1000.00"));
            EXPECT_EQ(d.NumEdit3->Value(), 15000.0);
            // The rest of the advance is open again.
            EXPECT_TRUE(d.Q_Adiantamento.Locate(QStringLiteral("CHAVE"), 990301));
            EXPECT_EQ(d.Q_Adiantamento.FieldByName(QStringLiteral("Valor")).AsFloat(), 5000.0);
            return int(ui::mrCancel);
        });
        item.SpeedButton3->Click();
        EXPECT_EQ(seam.Texts().join(QLatin1Char('|')).toStdString(),
                  (QStringList{naoLiquidado,
                               QStringLiteral("O adiantamento está vencido! Efetue a liquidação do título 990304 para poder "
                                              "inclui-lo no acerto!"),
                               QStringLiteral("Este adiantamento já foi adicionado parcialmente neste Acerto! Exclua e efetue um "
                                              "único lançamento com o valor total."),
                               QStringLiteral("Operação não permitida! O Valor informado 20.000,01 é maior que o valor máximo "
                                              "20.000,00 (Valor - Ressarcimento em Aberto).")}).join(QLatin1Char('|')).toStdString());
        // Dismissed without Ok: nothing staged stays, the settlement is as it was.
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.temp_adiantamento_nota_entrada_sessao")).toInt(), 0);
        EXPECT_EQ(Acerto(), QStringLiteral("59100.00 0.00 59100.00"));
    });
}

TEST_F(AdiantamentosAcerto, OkRecalculaOAcertoERemoverDesfaz) {
    base.exec(QString::fromLatin1(kAcertoComAdiantamentos));
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        // 70000.00 is more than the gross value: refused, the settlement as it was and the
        // dialog still open; dismissing it then drops what was staged.
        QString recusa;
        seam.OnShowModal([&](QWidget& form) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(form);
            adiciona(d, {990305});
            try {
                d.SpeedButton1->Click();
            } catch (const db::EDatabaseError& e) {
                recusa = e.Message();
            }
            EXPECT_FALSE(d.confirmado);
            EXPECT_TRUE(d.Visible());
            return int(ui::mrCancel);
        });
        item.SpeedButton3->Click();
        EXPECT_EQ(recusa.toStdString(),
                  "Operação não permitida! O Valor do Adiantamento (70.000,00) é maior que o Valor Bruto do Acerto "
                  "(59.100,00)! Ajuste a coluna \"Valor\" em Adiantamentos - Nota Fiscal de Entrada");
        EXPECT_EQ(Acerto(), QStringLiteral("59100.00 0.00 59100.00"));
        EXPECT_FALSE(db::Data_Base().InTransaction());
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.temp_adiantamento_nota_entrada_sessao")).toInt(), 0);

        // 20000.00 of the paid advance: the settlement deducts it and its invoice records it
        // against the advance's title.
        seam.OnShowModal([&](QWidget& form) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(form);
            adiciona(d, {990301});
            d.SpeedButton1->Click();
            EXPECT_TRUE(d.confirmado);
            return int(ui::mrOk);
        });
        item.SpeedButton3->Click();
        EXPECT_EQ(Acerto(), QStringLiteral("59100.00 20000.00 39100.00"));
        EXPECT_EQ(valor(QStringLiteral("select string_agg(ane.sequencial_titulo_pagar || ':' || ane.valor, ' ') "
                                       "from orbex_pec.adiantamento_nota_entrada ane join orbex_pec.acerto a "
                                       "on a.sequencial_nota_entrada = ane.sequencial_nota_entrada "
                                       "where a.id_ordem_compra_gado = 24547")).toString(),
                  QStringLiteral("990301:20000.00"));
        EXPECT_EQ(item.Q_AdiantamentosNotaEntrada.RecordCount(), 1);
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.temp_adiantamento_nota_entrada_sessao")).toInt(), 0);
        EXPECT_EQ(F_FaturamentoDetalhe->adiantamento_compra, 20000.0);

        // With that deduction on the invoice, two more advances of the same account are
        // each staged at their own balance (none rewrites the other's value).
        seam.OnShowModal([&](QWidget& form) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(form);
            adiciona(d, {990303, 990305});
            EXPECT_EQ(staged(base, d), QStringLiteral("990303:1000.00 990305:70000.00"));
            return int(ui::mrCancel);
        });
        item.SpeedButton3->Click();
        EXPECT_EQ(Acerto(), QStringLiteral("59100.00 20000.00 39100.00"));

        // Removing fails in the database: everything stays, the values of the billing
        // detail are those of the settlement again.
        base.exec(QStringLiteral(
            "create function public.recusa() returns trigger language plpgsql as "
            "$$ begin raise exception 'remoção recusada'; end $$;"
            "create trigger recusa before delete on orbex_pec.adiantamento_nota_entrada "
            "for each row execute function public.recusa()"));
        seam.AnswerMessage(ui::IDYES);
        EXPECT_THROW(item.SpeedButton8->Click(), db::EDatabaseError);
        base.exec(QStringLiteral("drop trigger recusa on orbex_pec.adiantamento_nota_entrada"));
        EXPECT_EQ(Acerto(), QStringLiteral("59100.00 20000.00 39100.00"));
        EXPECT_EQ(item.Q_AdiantamentosNotaEntrada.RecordCount(), 1);
        EXPECT_EQ(F_FaturamentoDetalhe->adiantamento, 20000.0);
        EXPECT_FALSE(db::Data_Base().InTransaction());

        // Removing: the deduction goes and the settlement is worth its gross again.
        seam.messages.clear();
        seam.AnswerMessage(ui::IDYES);
        item.SpeedButton8->Click();
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Confirma a Exclusão dos Adiantamentos deste Acerto?")});
        EXPECT_EQ(Acerto(), QStringLiteral("59100.00 0.00 59100.00"));
        EXPECT_TRUE(item.Q_AdiantamentosNotaEntrada.IsEmpty());
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.adiantamento_nota_entrada ane join orbex_pec.acerto a "
                                       "on a.sequencial_nota_entrada = ane.sequencial_nota_entrada "
                                       "where a.id_ordem_compra_gado = 24547")).toInt(), 0);
    });
}

// The occurrence register: a credit, a debit and a statement-only line.
const char* kOcorrencias =
    "insert into orbex_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) values"
    "  (990401, 'BONIFICACAO', 'C'), (990402, 'DESCONTO AVARIA', 'D'), (990403, 'OBSERVACAO', 'M')";

// Types one occurrence line of settlement 40041 (invoice line 41040, worth 139705.36)
// and posts it; the messages are in the seam.
void digitaOcorrencia(TF_ItemFaturamentoDetalhe& item, const QVariant& data, const QVariant& codigo, const QString& observacao,
                      double valor) {
    item.SpeedButton7->Click();
    db::Query& o = item.Q_OcorrenciaAcerto;
    o.FieldByName(QStringLiteral("DATA")).SetValue(data);
    o.FieldByName(QStringLiteral("CODIGO_OCORRENCIA")).SetValue(codigo);
    o.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(observacao);
    o.FieldByName(QStringLiteral("VALOR")).SetAsFloat(valor);
    try {
        o.Post();
    } catch (const db::EAbort&) {
    }
}

TEST_F(AdiantamentosAcerto, OcorrenciaChecadaAntesDeGravar) {
    base.exec(QString::fromLatin1(kOcorrencias));
    const QDate hoje = QDate::currentDate();
    const QString piso = QStringLiteral(
        "O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!");
    struct Caso {
        const char* nome;
        QVariant data, codigo;
        QString observacao;
        double valor;
        QStringList mensagens;
        const char* gravadas;  // the settlement's stored occurrences afterwards
    };
    const Caso casos[] = {
        {"em branco", {}, {}, {}, 0, {}, ""},
        {"sem data", {}, 990401, QStringLiteral("bônus"), 10, {QStringLiteral("Data da Ocorrência não informada!")}, ""},
        {"sem código", hoje, {}, QStringLiteral("bônus"), 10, {QStringLiteral("Código da Ocorrência não informado!")}, ""},
        {"sem observação", hoje, 990401, {}, 10, {QStringLiteral("Observação da Ocorrência não informada!")}, ""},
        {"código desconhecido", hoje, 990499, QStringLiteral("x"), 10, {QStringLiteral("Código da Ocorrência não cadastrado!")}, ""},
        {"débito acima da nota", hoje, 990402, QStringLiteral("avaria"), 139705.37, {piso}, ""},
        {"débito do valor da nota", hoje, 990402, QStringLiteral("avaria"), 139705.36, {}, "990402:139705.36:M"},
        {"crédito", hoje, 990401, QStringLiteral("bônus"), 50, {}, "990401:50.00:M"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        base.exec(QStringLiteral("delete from orbex_pec.ocorrencia_acerto"));
        seam.messages.clear();
        abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
            digitaOcorrencia(item, caso.data, caso.codigo, caso.observacao, caso.valor);
            EXPECT_EQ(seam.Texts(), caso.mensagens);
            // A refused line stays in edit; a blank one is gone.
            if (caso.mensagens.isEmpty()) EXPECT_EQ(item.Q_OcorrenciaAcerto.State(), db::DataSetState::Browse);
            else item.Q_OcorrenciaAcerto.Cancel();
        });
        EXPECT_EQ(valor(QStringLiteral("select coalesce(string_agg(codigo_ocorrencia || ':' || valor || ':' || origem, ' '), '') "
                                       "from orbex_pec.ocorrencia_acerto where id_acerto = 40041 "
                                       "and id_acerto_nota_fiscal = 41040")).toString(),
                  QString::fromLatin1(caso.gravadas));
    }
}

TEST_F(AdiantamentosAcerto, PisoDasOcorrenciasSomaAsOutrasDaNota) {
    // The invoice's occurrences: a credit of 50 and a debit of 139800. Editing the credit
    // counts the others (-139800) and the line once, with its new value.
    base.exec(QString::fromLatin1(kOcorrencias));
    base.exec(QStringLiteral(
        "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, id_acerto_nota_fiscal, codigo_ocorrencia,"
        "  data, valor, observacao, origem) values"
        "  (990501, 40041, 41040, 990401, current_date, 50, 'bônus', 'M'),"
        "  (990502, 40041, 41040, 990402, current_date, 139800, 'avaria', 'M')"));
    // -139800 + 94.64 = -139705.36, the invoice's value: the floor; 94.63 goes below it.
    // The legal entity's settlement reads the invoice's text.
    struct Caso {
        int pj;
        double credito;
        QStringList mensagens;
    };
    const QString pf = QStringLiteral(
        "O Valor Líquido do Acerto menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!");
    const QString pj = QStringLiteral(
        "O Valor da Nota menos a Soma (Créditos menos Débitos) das Ocorrências não pode ser menor que zero!");
    const Caso casos[] = {{0, 94.63, {pf}}, {1, 94.63, {pj}}, {0, 94.64, {}}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.credito);
        base.exec(QStringLiteral("update orbex_pec.acerto set acerto_pessoa_juridica = %1 where id_acerto = 40041").arg(caso.pj));
        seam.messages.clear();
        abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
            ASSERT_TRUE(item.Q_OcorrenciaAcerto.Locate(QStringLiteral("ID_OCORRENCIA_ACERTO"), 990501));
            item.Q_OcorrenciaAcerto.Edit();
            item.Q_OcorrenciaAcerto.FieldByName(QStringLiteral("VALOR")).SetAsFloat(caso.credito);
            try {
                item.Q_OcorrenciaAcerto.Post();
            } catch (const db::EAbort&) {
                item.Q_OcorrenciaAcerto.Cancel();
            }
        });
        EXPECT_EQ(seam.Texts(), caso.mensagens);
    }
    EXPECT_EQ(valor(QStringLiteral("select valor from orbex_pec.ocorrencia_acerto where id_ocorrencia_acerto = 990501")).toString(),
              QStringLiteral("94.64"));

    // Compared in cents: an invoice of 0.01, a debit of 0.04 and a credit of 0.03 reach the
    // floor exactly (in binary floating point the sum falls a hair below it).
    base.exec(QStringLiteral("update orbex_pec.acerto_nota_fiscal set valor = 0.01 where id_acerto_nota_fiscal = 41040;"
                             "update orbex_pec.ocorrencia_acerto set valor = 0.04 where id_ocorrencia_acerto = 990502"));
    seam.messages.clear();
    abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
        ASSERT_TRUE(item.Q_OcorrenciaAcerto.Locate(QStringLiteral("ID_OCORRENCIA_ACERTO"), 990501));
        item.Q_OcorrenciaAcerto.Edit();
        item.Q_OcorrenciaAcerto.FieldByName(QStringLiteral("VALOR")).SetAsFloat(0.03);
        item.Q_OcorrenciaAcerto.Post();
    });
    EXPECT_TRUE(seam.Texts().isEmpty());
}

TEST_F(AdiantamentosAcerto, ExcluirOcorrencia) {
    base.exec(QString::fromLatin1(kOcorrencias));
    base.exec(QStringLiteral(
        "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, id_acerto_nota_fiscal, codigo_ocorrencia,"
        "  data, valor, observacao, origem, id_retencao_iva) values"
        "  (990501, 40041, 41040, 990402, current_date, 100, 'TFSA', 'A', null),"
        "  (990502, 40041, 41040, 990402, current_date, 30, 'retenção', 'M', 7),"
        "  (990503, 40041, 41040, 990401, current_date, 50, 'bônus', 'M', null);"
        "update orbex.config_orbex set codigo_pais_empresa = 5860"));
    const QString titulos = QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_nota_entrada = 500040");
    ASSERT_GT(valor(titulos).toInt(), 0);
    auto exclui = [&](TF_ItemFaturamentoDetalhe& item, int id) {
        ASSERT_TRUE(item.Q_OcorrenciaAcerto.Locate(QStringLiteral("ID_OCORRENCIA_ACERTO"), id));
        try {
            item.SpeedButton10->Click();
        } catch (const db::EAbort&) {
        }
    };
    abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
        // The TFSA line is undone by its own button; the IVA retention is the calculation's.
        exclui(item, 990501);
        seam.AnswerMessage(ui::IDYES);
        exclui(item, 990502);
        EXPECT_EQ(seam.Texts(),
                  (QStringList{QStringLiteral("Ocorrência de cálculo de TFSA automático deve ser excluído através do "
                                              "\"Desfazer TFSA\"?"),
                               QStringLiteral("Confirma a exclusão desta Ocorrência?"),
                               QStringLiteral("Esta Ocorrência não pode ser excluida pois foi gerada automaticamente pelo "
                                              "Cálculo de Retenção IVA!")}));
        // An ordinary line goes; the invoice's titles stay while other lines are listed.
        seam.AnswerMessage(ui::IDYES);
        exclui(item, 990503);
        EXPECT_EQ(item.Q_OcorrenciaAcerto.RecordCount(), 2);
    });
    EXPECT_EQ(valor(QStringLiteral("select string_agg(id_ocorrencia_acerto::text, ' ' order by 1) from orbex_pec.ocorrencia_acerto"))
                  .toString(),
              QStringLiteral("990501 990502"));
    EXPECT_GT(valor(titulos).toInt(), 0);

    // The IVA retention left alone is still refused, and the invoice keeps its titles.
    base.exec(QStringLiteral("delete from orbex_pec.ocorrencia_acerto where id_ocorrencia_acerto = 990501"));
    abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
        seam.messages.clear();
        seam.AnswerMessage(ui::IDYES);
        exclui(item, 990502);
        EXPECT_EQ(seam.Texts().value(1), QStringLiteral("Esta Ocorrência não pode ser excluida pois foi gerada automaticamente pelo "
                                                        "Cálculo de Retenção IVA!"));
        EXPECT_FALSE(db::Data_Base().InTransaction());
    });
    EXPECT_GT(valor(titulos).toInt(), 0);

    // The last occurrence of the invoice takes the invoice's titles and their payment lines.
    base.exec(QStringLiteral("delete from orbex_pec.ocorrencia_acerto where id_ocorrencia_acerto in (990501, 990502);"
                             "update orbex.config_orbex set codigo_pais_empresa = null"));
    base.exec(QStringLiteral(
        "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, id_acerto_nota_fiscal, codigo_ocorrencia,"
        "  data, valor, observacao, origem) values (990504, 40041, 41040, 990401, current_date, 50, 'bônus', 'M')"));
    // The order's paid advance was deducted in this invoice, its title hung on it.
    base.exec(QStringLiteral("update orbex_fin.titulo_pagar set sequencial_nota_entrada = 500040 where sequencial_titulo_pagar ="
                             " (select sequencial_titulo_pagar from orbex_pec.adiantamento_compra_gado where id_ordem_compra_gado = 24549)"));
    const QString adiantamento = QStringLiteral(
        "select count(*) || ' ' || count(tp.sequencial_nota_entrada) from orbex_fin.titulo_pagar tp where tp.sequencial_titulo_pagar ="
        " (select sequencial_titulo_pagar from orbex_pec.adiantamento_compra_gado where id_ordem_compra_gado = 24549)");
    abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
        seam.AnswerMessage(ui::IDYES);
        exclui(item, 990504);
        EXPECT_TRUE(item.Q_OcorrenciaAcerto.IsEmpty());
    });
    EXPECT_EQ(valor(titulos).toInt(), 0);
    // The advance's payment stays, let go of the invoice.
    EXPECT_EQ(valor(adiantamento).toString(), QStringLiteral("1 0"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento f join orbex_pec.acerto a "
                                   "on a.id_acerto = f.id_acerto where a.id_acerto = 40041 and f.sequencial_titulo_pagar is not null"))
                  .toInt(),
              0);
}

TEST_F(AdiantamentosAcerto, OcorrenciasColoridasPeloTipo) {
    base.exec(QString::fromLatin1(kOcorrencias));
    base.exec(QStringLiteral(
        "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, id_acerto_nota_fiscal, codigo_ocorrencia,"
        "  data, valor, observacao, origem) values"
        "  (990501, 40041, 41040, 990401, current_date, 50, 'bônus', 'M'),"
        "  (990502, 40041, 41040, 990402, current_date, 20, 'avaria', 'M'),"
        "  (990503, 40041, 41040, 990403, current_date, 0, 'aviso', 'M')"));
    abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
        item.PageControl1->SetActivePage(item.TabSheet3);
        // Credit blue, debit red, statement line as the grid draws it (column "Observação").
        EXPECT_EQ(item.DBGrid4->CellStyle(0, 4).FontColor, ui::clBlue);
        EXPECT_EQ(item.DBGrid4->CellStyle(1, 4).FontColor, ui::clRed);
        EXPECT_EQ(item.DBGrid4->CellStyle(2, 4).FontColor, ui::clDefault);
        EXPECT_EQ(item.DBGrid4->CellText(1, 3), QStringLiteral("Débito"));
    });
}

TEST_F(AdiantamentosAcerto, FalhaAoExcluirOcorrenciaEInformada) {
    base.exec(QString::fromLatin1(kOcorrencias));
    base.exec(QStringLiteral(
        "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, id_acerto_nota_fiscal, codigo_ocorrencia,"
        "  data, valor, observacao, origem) values"
        "  (990501, 40041, 41040, 990401, current_date, 50, 'bônus', 'M'), (990502, 40041, 41040, 990401, current_date, 5, 'b', 'M');"
        "create function public.recusa() returns trigger language plpgsql as "
        "$$ begin raise exception 'exclusão recusada'; end $$;"
        "create trigger recusa before delete on orbex_pec.ocorrencia_acerto "
        "for each row execute function public.recusa()"));
    abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
        ASSERT_TRUE(item.Q_OcorrenciaAcerto.Locate(QStringLiteral("ID_OCORRENCIA_ACERTO"), 990501));
        seam.AnswerMessage(ui::IDYES);
        try {
            item.SpeedButton10->Click();
            ADD_FAILURE() << "the failure should reach the user";
        } catch (const db::EDatabaseError& e) {
            EXPECT_THAT(e.Message().toStdString(), testing::HasSubstr("exclusão recusada"));
        }
    });
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.ocorrencia_acerto")).toInt(), 2);
}

TEST_F(AdiantamentosAcerto, IncluirAdiantamentoRecusadoAntesDoDialogo) {
    struct Caso {
        const char* nome;
        const char* preparo;
        QString inicio;  // the message shown starts so
    };
    // In this order: each case keeps what the one before removed.
    const Caso casos[] = {
        {"título baixado",
         "update orbex_fin.titulo_pagar set data_baixa = current_date where sequencial_titulo_pagar in "
         "(select sequencial_titulo_pagar from orbex_pec.acerto_forma_pagamento where id_acerto = 40041)",
         QStringLiteral("Atenção!\r\rO Acerto não pode ser modificado. Existem títulos a pagar baixados.\r")},
        {"devolução", "insert into orbex_pec.acerto_devolucao (id_acerto_devolucao, id_acerto) values (990601, 40041)",
         QStringLiteral("Atenção! Operação não permitida, existe devolução lançada neste acerto. \rPara continuar exclua a "
                        "devolução!")},
        {"sem lotes", "delete from orbex_pec.acerto_lote where id_acerto = 40041",
         QStringLiteral("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.")},
        {"sem nota", "delete from orbex_pec.acerto_nota_fiscal where id_acerto = 40041",
         QStringLiteral("Necessário informar a nota fiscal do produtor antes de informar o adiantamento !")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        base.exec(QString::fromUtf8(caso.preparo));
        seam.messages.clear();
        seam.shownForms.clear();
        abreAcerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
            EXPECT_THROW(item.SpeedButton3->Click(), db::EAbort);
        });
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_TRUE(seam.messages.front().text.startsWith(caso.inicio)) << seam.messages.front().text.toStdString();
        EXPECT_EQ(std::count(seam.shownForms.begin(), seam.shownForms.end(), QStringLiteral("F_FaturamentoDetalheDesconto")), 0);
        base.exec(QStringLiteral("update orbex_fin.titulo_pagar set data_baixa = null where sequencial_titulo_pagar in "
                                 "(select sequencial_titulo_pagar from orbex_pec.acerto_forma_pagamento where id_acerto = 40041);"
                                 "delete from orbex_pec.acerto_devolucao where id_acerto_devolucao = 990601"));
    }
}

// When the legal entity's deductions cannot be written, the levies undone before the
// dialog go back with everything else: the inclusion is one transaction, and the
// settlement stays as stored, levies included.
TEST_F(AdiantamentosAcerto, FalhaAoGravarAsDeducoesDeixaOAcertoComoEstava) {
    base.exec(QStringLiteral(
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, situacao) values (990701, 'D');"
        "update orbex_mat.nota_entrada set id_nota_fiscal = 990701 where sequencial_nota_entrada = 500007;"
        "insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, data, valor, tipo,"
        "  deduz_acerto, codigo_empenho, sequencial_titulo_pagar) values (990702, 24508, current_date - 9, 500, 'COMPRA', 1, 3101, null);"
        "create function orbex_pec.teste_recusa_deducao() returns trigger language plpgsql as"
        "  $$ begin raise exception 'disco cheio'; end $$;"
        "create trigger teste_recusa before insert on orbex_pec.adiantamento_nota_entrada"
        "  for each row execute function orbex_pec.teste_recusa_deducao();"
        "delete from orbex_pec.log_chamada_pacote"));
    const QString acerto = QStringLiteral("select a::text from orbex_pec.acerto a where id_acerto = 40007");
    const QString deducoes = QStringLiteral("select count(*) from orbex_pec.adiantamento_nota_entrada where sequencial_nota_entrada = 500007");
    const QString antes = valor(acerto).toString();
    const int deducoesAntes = valor(deducoes).toInt();
    QString erro;
    abreAcerto(24508, false, [&](TF_ItemFaturamentoDetalhe& item) {
        seam.OnShowModal([&](QWidget& form) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(form);
            adiciona(d, {990702});
            d.SpeedButton1->Click();
            return int(ui::mrOk);
        });
        try {
            item.SpeedButton3->Click();
        } catch (const db::EDatabaseError& e) {
            erro = e.Message();
        }
    }, 6);
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Problemas ao Incluir Adiantamento Nota de Entrada (Acerto): \r"))) << erro.toStdString();
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.log_chamada_pacote where rotina like '%fund%'")).toInt(), 0);
    EXPECT_EQ(valor(acerto).toString(), antes);
    EXPECT_EQ(valor(deducoes).toInt(), deducoesAntes);
}

TEST_F(AdiantamentosAcerto, PessoaJuridicaGravaAsDeducoesNaNotaDaLinha) {
    // Open legal-entity settlement 40007 of order 24508 (6 days back; invoice line 41007
    // on incoming invoice 500007, worth 122914.10): a titled paid advance of 1000.00 and
    // an advance of 500.00 without a title. The invoice gets the NF-e being typed that the
    // invoice lines list.
    base.exec(QStringLiteral(
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, situacao) values (990701, 'D');"
        "update orbex_mat.nota_entrada set id_nota_fiscal = 990701 where sequencial_nota_entrada = 500007;"
        "insert into orbex_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, data_emissao,"
        "  data_vencimento, data_baixa, valor, valor_total, valor_aberto)"
        "  values (990701, 1, 31232, current_date - 9, current_date - 9, current_date - 9, 1000, 1000, 0);"
        "insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado, data, valor, tipo,"
        "  deduz_acerto, codigo_empenho, sequencial_titulo_pagar) values"
        "  (990701, 24508, current_date - 9, 1000, 'COMPRA', 1, 3101, 990701),"
        "  (990702, 24508, current_date - 9, 500, 'COMPRA', 1, 3101, null)"));
    abreAcerto(24508, false, [&](TF_ItemFaturamentoDetalhe& item) {
        seam.OnShowModal([&](QWidget& form) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(form);
            adiciona(d, {990701, 990702});
            d.SpeedButton1->Click();
            return int(ui::mrOk);
        });
        item.SpeedButton3->Click();
        // The settlement's advance counts the titled deduction only.
        EXPECT_EQ(F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat(), 1000.0);
        EXPECT_EQ(item.Q_AdiantamentosNotaEntrada.RecordCount(), 2);
    }, 6);
    EXPECT_EQ(valor(QStringLiteral("select string_agg(coalesce(sequencial_titulo_pagar::text, '-') || '/' ||"
                                   " coalesce(id_adiantamento_compra_gado::text, '-') || ':' || valor, ' ' order by valor desc)"
                                   " from orbex_pec.adiantamento_nota_entrada where sequencial_nota_entrada = 500007"))
                  .toString(),
              QStringLiteral("990701/-:1000.00 -/990702:500.00"));
    EXPECT_EQ(valor(QStringLiteral("select sequencial_nota_entrada from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 990701"))
                  .toInt(),
              500007);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.temp_adiantamento_nota_entrada_sessao")).toInt(), 0);
}

TEST_F(AdiantamentosAcerto, DispensarODialogoLimpaSoAsLinhasDestaSessao) {
    base.exec(QString::fromLatin1(kAcertoComAdiantamentos));
    // Another workstation staged an advance of its own settlement.
    base.exec(QStringLiteral("insert into orbex_pec.temp_adiantamento_nota_entrada_sessao (sessao, pid, id_ordem_compra_gado,"
                             " id_adiantamento_compra_gado, tipo, titulo_pagar, valor, valor_maximo)"
                             " values ('outra-estacao', pg_backend_pid(), 24549, 80053, 'COMPRA', 1, 100, 100)"));
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        seam.OnShowModal([&](QWidget& form) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(form);
            adiciona(d, {990301});
            EXPECT_EQ(d.Q_TempAdiantamentoNotaEntrada.RecordCount(), 1);
            return int(ui::mrCancel);
        });
        item.SpeedButton3->Click();
    });
    EXPECT_EQ(valor(QStringLiteral("select string_agg(sessao || ':' || id_adiantamento_compra_gado, ' ') "
                                   "from orbex_pec.temp_adiantamento_nota_entrada_sessao")).toString(),
              QStringLiteral("outra-estacao:80053"));
}

TEST_F(AdiantamentosAcerto, RemoverEscolhidoDesfazOVinculoDoTitulo) {
    // A chosen titled advance whose title already points at the settlement's invoice
    // (with its maturity row): removing it from the chosen grid drops the staged row, the
    // maturity row and the title's link.
    base.exec(QString::fromLatin1(kAcertoComAdiantamentos));
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        const QString nota = F_FaturamentoDetalhe->Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString();
        base.exec(QStringLiteral("update orbex_fin.titulo_pagar set sequencial_nota_entrada = %1 where sequencial_titulo_pagar = 990301;"
                                 "insert into orbex_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)"
                                 " values (%1, 990301, 0)").arg(nota));
        seam.OnShowModal([&](QWidget& form) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(form);
            adiciona(d, {990301});
            EXPECT_TRUE(d.SpeedButton3->Enabled());
            d.SpeedButton3->Click();
            EXPECT_TRUE(d.Q_TempAdiantamentoNotaEntrada.IsEmpty());
            EXPECT_FALSE(d.SpeedButton3->Enabled());
            // Nothing chosen while advances are open: closing after Ok asks, No stays.
            d.SpeedButton1->Click();
            EXPECT_TRUE(d.confirmado);
            seam.AnswerMessage(ui::mrNo);
            d.Close();
            EXPECT_TRUE(d.Visible());
            return int(ui::mrCancel);
        });
        item.SpeedButton3->Click();
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.vencimentos_nota where sequencial_titulo_pagar = 990301"))
                      .toInt(),
                  0);
        EXPECT_TRUE(valor(QStringLiteral("select sequencial_nota_entrada from orbex_fin.titulo_pagar "
                                         "where sequencial_titulo_pagar = 990301")).isNull());
    });
    EXPECT_THAT(seam.Texts(), testing::Contains(QStringLiteral(
                                  "Não foi selecionado adiantamentos para a Nota Fiscal. Deseja continuar?")));
}

TEST_F(AdiantamentosAcerto, DemoListaOsAdiantamentosDeCadaTipo) {
    // The demo's order 26008 (company 2, 45 days back): its own advances, the farmer's
    // paid advance of order 24509 and a financial advance with a reimbursement.
    ui::TDBLookupComboBox* combo = F_FaturamentoEntrada->DBLookupComboBox1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i).contains(QStringLiteral("Rio Verde"))) {
            combo->setCurrentIndex(i);
            emit combo->activated(i);
        }
    QStringList lista;
    abreAcerto(26008, true, [&](TF_ItemFaturamentoDetalhe& item) {
        seam.OnShowModal([&](QWidget& form) {
            auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(form);
            for (d.Q_Adiantamento.First(); !d.Q_Adiantamento.Eof(); d.Q_Adiantamento.Next()) {
                auto campo = [&](const char* n) -> db::Field& { return d.Q_Adiantamento.FieldByName(QString::fromLatin1(n)); };
                lista << campo("CHAVE").AsString() + QLatin1Char(' ') + QString::number(campo("Valor").AsFloat(), 'f', 2) +
                             QLatin1Char(' ') + QString::number(campo("RESSARCIMENTO_ABERTO").AsFloat(), 'f', 2) +
                             QLatin1Char(' ') + campo("DESC_TIPO").AsString();
            }
            return int(ui::mrCancel);
        });
        item.SpeedButton3->Click();
    }, 45);
    EXPECT_EQ(lista, (QStringList{QStringLiteral("27201 8000.00 0.00 ORDEM COMPRA - COMPRA"),
                                  QStringLiteral("27202 3000.00 0.00 ORDEM COMPRA - COMPRA"),
                                  QStringLiteral("27203 1200.00 0.00 ORDEM COMPRA - ICMS COMPRA"),
                                  QStringLiteral("27204 900.00 0.00 ORDEM COMPRA - ICMS COMPRA"),
                                  QStringLiteral("27205 2100.00 300.00 FINANCEIRO"),
                                  QStringLiteral("27206 1500.00 0.00 ORDEM COMPRA - 24509")}));
}

}  // namespace
