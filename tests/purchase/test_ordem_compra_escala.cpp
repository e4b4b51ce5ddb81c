// The day's slaughter schedule ("Altera Escala de Abate") opened from an order's lots
// tab, on orders built per test over the demo plant. Every order here is of company 1
// and its production line, slaughtered on 10/03/2027 (a day with no demo lots) unless
// a test moves it; company 2 has a lot on that day too, which no sequence of company
// 1 counts.

#include <gtest/gtest.h>

#include "src/purchase/U_OrdemCompraAlteraEscalaAbate.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/OrdemCompraBuilder.h"

namespace {

using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;
using testsupport::PrecoLote;

const QString kDia = QStringLiteral("2027-03-10");

class EscalaAbate : public GravacaoOrdemCompra {
protected:
    void TearDown() override {
        qunsetenv("ORBEX_USUARIO_EXPORTACAO_ESCALA");
        if (detalhe != nullptr) detalhe->Free();
        detalhe = nullptr;
        GravacaoOrdemCompra::TearDown();
    }

    // An order of company `empresa` on the day, with `lotes` lots at the given sequences.
    qint64 ordem(std::vector<int> sequencias, int empresa = 1, const QString& dia = kDia) {
        OrdemCompraBuilder construtor(base);
        construtor.empresa(empresa).item(1, 20, 18, 300);
        for (size_t i = 0; i < sequencias.size(); ++i) construtor.lote({PrecoLote{.peso = 500, .pesoLiquido = 500}});
        const qint64 id = construtor.cria();
        base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set data_abate = '%1' where id_ordem_compra_gado = %2;"
                                 "update orbex_pec.lote_abate set data = '%1' where id_ordem_compra_gado = %2")
                      .arg(dia)
                      .arg(id));
        const auto& lotes = construtor.lotes();
        for (size_t i = 0; i < lotes.size(); ++i)
            base.exec(QStringLiteral("update orbex_pec.lote_abate set sequencia = %1 where id_lote_abate = %2")
                          .arg(sequencias[i])
                          .arg(lotes[i]));
        ultimosLotes = lotes;
        return id;
    }

    // The order's editor as the list opens it, and the dialog opened by its button;
    // `passos` works in the shown dialog.
    void naEscala(qint64 id, const std::function<void(TF_OrdemCompraAlteraEscalaAbate&)>& passos) {
        if (lista == nullptr) {
            abreLista(id);
            detalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
            detalhe->MainTable = &lista->MainTable;
            detalhe->Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(id);
            detalhe->Q_LoteAbate.Open();
        }
        bool aberto = false;
        seam.OnShowModal([&](QWidget& janela) {
            aberto = true;
            passos(dynamic_cast<TF_OrdemCompraAlteraEscalaAbate&>(janela));
            return static_cast<int>(ui::mrOk);
        });
        detalhe->SpeedButton39->Click();
        EXPECT_TRUE(aberto);
        EXPECT_EQ(F_OrdemCompraAlteraEscalaAbate, nullptr);
    }

    // "lot:sequence" of the day's company-1 lots as the database holds them.
    QString sequencias() const {
        return valor(QStringLiteral("select string_agg(l.id_lote_abate || ':' || l.sequencia, ' ' order by l.sequencia, l.id_lote_abate)"
                                    "  from orbex_pec.lote_abate l join orbex_pec.ordem_compra_gado o using (id_ordem_compra_gado)"
                                    " where trunc(l.data) = '%1' and o.codigo_empresa = 1")
                         .arg(kDia))
            .toString();
    }
    static QList<qint64> lotesDaLista(TF_OrdemCompraAlteraEscalaAbate& e) {
        QList<qint64> ids;
        for (e.MainTable.First(); !e.MainTable.Eof(); e.MainTable.Next())
            ids << e.MainTable.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger();
        return ids;
    }
    QStringList textos() const {
        QStringList t;
        for (const ui::Message& m : seam.messages) t << m.text;
        return t;
    }

    // Adds a lot for a new order of the day through "&Novo"; "sequence|date" stored.
    QString novoLote() {
        const qint64 nova = ordem({});
        naEscala(nova, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
            EXPECT_EQ(e.AdrockDateTimeEdit1->Date(), QDate(2027, 3, 10));
            EXPECT_FALSE(e.AdrockDateTimeEdit1->Enabled());
            ASSERT_TRUE(e.B_Novo->Enabled());
            e.B_Novo->Click();
        });
        return valor(QStringLiteral("select string_agg(sequencia || '|' || to_char(data, 'DD/MM/YYYY'), ',')"
                                    "  from orbex_pec.lote_abate where id_ordem_compra_gado = %1")
                         .arg(nova))
            .toString();
    }

    TF_OrdemCompraDetalhe* detalhe = nullptr;
    std::vector<qint64> ultimosLotes;
};

// A lot added on a day without lots takes sequence 1; on a busy day one more than the
// highest of the company's day (company 2's lots do not count).
TEST_F(EscalaAbate, NovoLoteNoDiaVazioTemSequenciaUm) { EXPECT_EQ(novoLote(), QStringLiteral("1|10/03/2027")); }

TEST_F(EscalaAbate, NovoLoteNoDiaOcupadoVemDepoisDoUltimoDaEmpresa) {
    ordem({1, 2});
    ordem({5});
    ordem({9}, 2);
    EXPECT_EQ(novoLote(), QStringLiteral("6|10/03/2027"));
}

// A lot whose pens are allocated stays, with the message; one without pens goes
// without a question.
TEST_F(EscalaAbate, LoteComCurralNaoPodeSerExcluido) {
    const qint64 id = ordem({1, 2});
    const std::vector<qint64> lotes = ultimosLotes;
    base.exec(QStringLiteral("insert into orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, quantidade)"
                             " values (28100, %1, 10)")
                  .arg(lotes[0]));
    naEscala(id, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
        ASSERT_TRUE(e.MainTable.Locate(QStringLiteral("ID_LOTE_ABATE"), lotes[0]));
        e.B_Exclui->Click();
        EXPECT_EQ(textos(), QStringList{QStringLiteral("O Lote não pode ser excluído.\rVerifique na Escala do Abate a Alocação de Currais")});
        seam.messages.clear();
        ASSERT_TRUE(e.MainTable.Locate(QStringLiteral("ID_LOTE_ABATE"), lotes[1]));
        e.B_Exclui->Click();
        EXPECT_EQ(textos(), QStringList{});
        EXPECT_EQ(lotesDaLista(e), QList<qint64>{lotes[0]});
    });
    EXPECT_EQ(sequencias(), QStringLiteral("%1:1").arg(lotes[0]));
}

// The move buttons swap the selected lot with its neighbour and keep it selected.
TEST_F(EscalaAbate, AdiantaERetardaOLoteSelecionado) {
    const qint64 a = ordem({1});
    const qint64 la = ultimosLotes[0];
    ordem({2});
    const qint64 lb = ultimosLotes[0];
    ordem({3});
    const qint64 lc = ultimosLotes[0];
    naEscala(a, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
        ASSERT_TRUE(e.MainTable.Locate(QStringLiteral("ID_LOTE_ABATE"), lc));
        e.SpeedButton3->Click();
        EXPECT_EQ(e.MainTable.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger(), lc);
        EXPECT_EQ(lotesDaLista(e), (QList<qint64>{la, lc, lb}));
        ASSERT_TRUE(e.MainTable.Locate(QStringLiteral("ID_LOTE_ABATE"), la));
        e.SpeedButton1->Click();
        EXPECT_EQ(e.MainTable.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger(), la);
        // The last lot of the day stays last.
        ASSERT_TRUE(e.MainTable.Locate(QStringLiteral("ID_LOTE_ABATE"), lb));
        e.SpeedButton1->Click();
    });
    EXPECT_EQ(sequencias(), QStringLiteral("%1:1 %2:2 %3:3").arg(lc).arg(la).arg(lb));
}

// Weighed carcasses freeze the sequence only where the company closes its scale by
// weighing; an exported day freezes adding, deleting and moving.
TEST_F(EscalaAbate, BotoesCongeladosPorPesagemEPorExportacao) {
    const qint64 id = ordem({1, 2});
    struct Caso {
        const char* nome;
        const char* sql;
        bool novo, move;
    };
    const Caso casos[] = {
        {"livre", "", true, true},
        {"pesado sem fechamento por pesagem",
         "insert into orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, peso1, peso2) "
         "select 28101, min(id_lote_abate), 120, 120 from orbex_pec.lote_abate where trunc(data) = '2027-03-10'",
         true, true},
        {"pesado com fechamento por pesagem", "update orbex_pec.parametros set fechamento_escala_abate = 1 where codigo_empresa = 1",
         true, false},
        {"exportado",
         "delete from orbex_pec.carcaca_pesagem where id_carcaca_pesagem = 28101;"
         "insert into escala_exportacao.historico_exportacao_escala (id_historico, data_abate, codigo_empresa) "
         "values (28102, '2027-03-10', 1)",
         false, false},
    };
    qputenv("ORBEX_USUARIO_EXPORTACAO_ESCALA", "escala_exportacao");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.sql) base.exec(QString::fromUtf8(c.sql));
        naEscala(id, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
            EXPECT_EQ(e.B_Novo->Enabled(), c.novo);
            EXPECT_EQ(e.B_Exclui->Enabled(), c.novo);
            EXPECT_EQ(e.SpeedButton1->Enabled(), c.move);
            EXPECT_EQ(e.SpeedButton3->Enabled(), c.move);
        });
    }
}

// A failing export check is ignored, and a configured name that is no database user
// never reaches a statement: the buttons follow the rights and the data.
TEST_F(EscalaAbate, VerificacaoDeExportacaoQueFalhaOuNomeQueNaoEUsuario) {
    const qint64 id = ordem({1});
    base.exec(QStringLiteral("insert into escala_exportacao.historico_exportacao_escala (id_historico, data_abate, codigo_empresa)"
                             " values (28103, '2027-03-10', 1)"));
    // Every statement the dialog sends, to see which ones name the history.
    QList<QByteArray> enviadas;
    db::Data_Base().OnStatementSent = [&](const db::Database::SentStatement& s) { enviadas << s.sql; };
    for (const char* usuario : {"operador", "escala_exportacao\".historico_exportacao_escala; drop table orbex_pec.lote_abate; --",
                                "escala_exportacao\" --"}) {
        SCOPED_TRACE(usuario);
        enviadas.clear();
        qputenv("ORBEX_USUARIO_EXPORTACAO_ESCALA", usuario);
        naEscala(id, [&](TF_OrdemCompraAlteraEscalaAbate& e) {
            EXPECT_TRUE(e.B_Novo->Enabled());
            EXPECT_TRUE(e.SpeedButton3->Enabled());
            EXPECT_EQ(lotesDaLista(e), QList<qint64>{ultimosLotes[0]});
        });
        QList<QByteArray> historico;
        for (const QByteArray& sql : enviadas)
            if (sql.contains("HISTORICO_EXPORTACAO_ESCALA")) historico << sql.simplified();
        // The login "operador" exists and has no such schema: the check is tried and
        // its failure ignored. The other names are no user: nothing is tried.
        if (QByteArray(usuario) == "operador")
            EXPECT_EQ(historico, QList<QByteArray>{"SELECT /*PRG# 3359*/ 1 FROM \"operador\".HISTORICO_EXPORTACAO_ESCALA WHERE "
                                                   "TRUNC(DATA_ABATE) = TRUNC(CAST($1 AS TIMESTAMP)) AND CODIGO_EMPRESA = $2"});
        else
            EXPECT_EQ(historico, QList<QByteArray>{});
    }
    db::Data_Base().OnStatementSent = nullptr;
    EXPECT_EQ(valor(QStringLiteral("select count(1) from orbex_pec.lote_abate where id_ordem_compra_gado = %1").arg(id)).toInt(), 1);
}

}  // namespace
