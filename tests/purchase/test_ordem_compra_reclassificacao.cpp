// The reclassification of a lot's weighings, the lot's closing and its dead animals,
// on orders built per test over the demo plant (company 1). Each lot here has three
// weighings of species 1 (BOI), 130,5 + 129,5 = 260 kg, typification 54, quality 24,
// class 103 (BOI 255,5 to 330 kg), each in the slaughter registry at sequence 1 to 3.
// Classes of company 1 for 260 kg: VACA (2) 113, NOVILHA (3) 122; the species
// 28120 added here has none.

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "src/purchase/U_LoteAbateQuantidadeMortos.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "src/purchase/U_ReclassificacaoPesagens.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/OrdemCompraBuilder.h"

namespace {

using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;
using testsupport::PrecoLote;

// Fixture for the tests that open the reclassification dialog from the order editor. A test calls
// lote() first, because naReclassificacao() uses the ordem and idLote it sets, and both start at
// 0. Results are read back through pesagem() and registro(), which query the tables and not the
// dialog, so they show what was stored.
class Reclassificacao : public GravacaoOrdemCompra {
protected:
    // The demo's company 1 records dead animals; these tests close lots without them.
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        // Runs after the parent's SetUp so that the flag is switched on whatever state that
        // leaves. AnimaisMortos turns the same flag back on in its own SetUp, so the order along
        // the chain of SetUps decides the final value.
        base.exec(QStringLiteral("update orbex_pec.parametros set informar_animais_mortos = 0 where codigo_empresa = 1"));
    }
    void TearDown() override {
        // The editor is created without an owner and points at the MainTable of lista, so it is
        // released here, before the parent fixture tears down its own state. It is still null when
        // a test never opened the dialog.
        if (detalhe != nullptr) detalhe->Free();
        detalhe = nullptr;
        GravacaoOrdemCompra::TearDown();
    }

    // An order whose lot has `carcacas` weighings as described above.
    void lote(int carcacas = 3) {
        OrdemCompraBuilder construtor(base);
        construtor.item(1, 20, 18, 300);
        // The price row keeps 780 kg for any count of weighings, and the tests still count on 260
        // kg a weighing: the lot of four expects "Peso: 260" in its message too.
        construtor.lote({PrecoLote{.peso = 780, .pesoLiquido = 780, .quantidade = carcacas}}, carcacas);
        ordem = construtor.cria();
        idLote = construtor.lotes().front();
        // One arg() fills all three %1 markers. The registry row takes the weighing's own id as
        // its key, and its sequence follows the same id order as pesagens. Resetting modificado to
        // 0 gives a known start, so a 1 read later comes from the dialog's confirmation.
        base.exec(QStringLiteral("update orbex_pec.carcaca_pesagem set id_tipificacao_gado = 54, id_qualidade_carcaca = 24,"
                                 "  id_classificacao_pesagem = 103, modificado = 0 where id_lote_abate = %1;"
                                 "insert into orbex_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem,"
                                 "  sequencia_abate, id_especie)"
                                 " select id_carcaca_pesagem, id_lote_abate, id_carcaca_pesagem,"
                                 "        row_number() over (order by id_carcaca_pesagem), 1"
                                 "   from orbex_pec.carcaca_pesagem where id_lote_abate = %1")
                      .arg(idLote));
        pesagens.clear();
        // The ids arrive as one comma-separated text in ascending order, so pesagens[i] is the
        // weighing that the tests address as grid row i. A lot with no weighings would give a
        // single 0 here, because splitting an empty text yields one empty item; lote() therefore
        // needs a count of at least one.
        for (const QString& id : valor(QStringLiteral("select string_agg(id_carcaca_pesagem::text, ',' order by id_carcaca_pesagem)"
                                                      "  from orbex_pec.carcaca_pesagem where id_lote_abate = %1")
                                           .arg(idLote))
                                     .toString()
                                     .split(QLatin1Char(',')))
            pesagens << id.toLongLong();
    }

    // The dialog opened by the lot button of the order's editor; `passos` works in it.
    void naReclassificacao(const std::function<void(TF_ReclassificacaoPesagens&)>& passos) {
        // The list and the editor are built on the first call of a test only. A second call clicks
        // the same editor's button again, with its queries still open from before, which is how a
        // test reopens the dialog after changing a parameter or closing the lot.
        if (lista == nullptr) {
            abreLista(ordem);
            detalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
            detalhe->MainTable = &lista->MainTable;
            detalhe->Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
            detalhe->Q_Parametros.Open();
            detalhe->Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(ordem);
            detalhe->Q_LoteAbate.Open();
            detalhe->Q_LoteAbatePreco.ParamByName(QStringLiteral("ID_LOTE_ABATE")).SetValue(idLote);
        }
        // The checks inside passos run only if the dialog really opens. Without this flag, a
        // button that opened nothing would let the test pass with none of them executed.
        bool aberto = false;
        // The handler stands in for the modal loop and runs during the Click below, so capturing
        // local variables by reference is valid. The cast to a reference throws std::bad_cast if
        // some other window is shown instead.
        seam.OnShowModal([&](QWidget& janela) {
            aberto = true;
            passos(dynamic_cast<TF_ReclassificacaoPesagens&>(janela));
            return static_cast<int>(ui::mrOk);
        });
        detalhe->SpeedButton4->Click();
        EXPECT_TRUE(aberto);
        // The global form pointer must be null again once the button's handler returns; a leftover
        // pointer would refer to a dialog that has ended.
        EXPECT_EQ(F_ReclassificacaoPesagens, nullptr);
    }

    // A choice in the grid as the user makes it: the column's check, the value, the post.
    static void escolhe(TF_ReclassificacaoPesagens& r, int linha, ui::TColumn* coluna, const QVariant& valor) {
        db::Query& q = r.Q_Pesagens;
        // Rows are counted from 0, starting at the first record in the query's current order.
        // Moving there first makes the call independent of where the previous choice left the
        // cursor.
        q.First();
        for (int i = 0; i < linha; ++i) q.Next();
        if (q.State() == db::DataSetState::Browse) q.Edit();
        // OnValidate receives a modifiable value, so it works on a copy, and what it leaves there
        // is what gets stored. When it refuses the choice it raises EAbort, and the field is never
        // assigned.
        QVariant v = valor;
        coluna->OnValidate(*coluna, v);
        q.FieldByName(coluna->FieldName()).SetValue(v);
        // No Post is called here; running the pending events is what completes the choice. The
        // test of the closing question depends on this, as it asserts that the dataset is back in
        // Browse right after the call.
        QCoreApplication::processEvents();
    }
    // Turns a database error raised by the confirmation into false and hands its message over when
    // erro is given. Other exceptions, EAbort among them, pass through to the test.
    static bool confirma(TF_ReclassificacaoPesagens& r, QString* erro = nullptr) {
        try {
            r.B_Confirma->Click();
            return true;
        } catch (const db::EDatabaseError& e) {
            if (erro) *erro = e.Message();
            return false;
        }
    }
    // "species|class|quality|typification|band B typification|band B quality|modified" of a weighing.
    QString pesagem(qint64 id) const {
        // concat_ws leaves nulls out together with their separator, which would shift the later
        // positions. The band-B columns may be null, so they are read as 0 to keep seven places in
        // the text.
        return valor(QStringLiteral("select concat_ws('|', id_especie_gado, id_classificacao_pesagem, id_qualidade_carcaca,"
                                    "  id_tipificacao_gado, coalesce(id_tipificacao_gado_b, 0), coalesce(id_qualidade_carcaca_b, 0),"
                                    "  modificado) from orbex_pec.carcaca_pesagem where id_carcaca_pesagem = %1")
                         .arg(id))
            .toString();
    }
    // "species|quality|typification|band B typification|band B quality" of its registry row.
    QString registro(qint64 id) const {
        // Quality, typification and both band-B columns are read as 0 when null, for the same
        // fixed positions. The registry text carries neither class nor modified mark, so a
        // weighing "2|113|24|54|0|0|1" corresponds to "2|24|54|0|0" here.
        return valor(QStringLiteral("select concat_ws('|', id_especie, coalesce(id_qualidade, 0), coalesce(id_tipificacao, 0),"
                                    "  coalesce(id_tipificacao_b, 0), coalesce(id_qualidade_b, 0))"
                                    "  from orbex_pec.registro_abate where id_carcaca_pesagem = %1")
                         .arg(id))
            .toString();
    }
    // Gives the texts in the order shown, questions as well as warnings, since the seam's messages
    // were last cleared.
    QStringList textos() const {
        QStringList t;
        for (const ui::Message& m : seam.messages) t << m.text;
        return t;
    }

    TF_OrdemCompraDetalhe* detalhe = nullptr;
    qint64 ordem = 0;
    qint64 idLote = 0;
    QList<qint64> pesagens;
};

// A new species moves the weighing to that species' class for the same 260 kg, and
// the registry follows; the other weighings keep their class and are marked modified.
TEST_F(Reclassificacao, EspecieNovaLevaAClasseDaEspecie) {
    lote();
    naReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        // ASSERT leaves only the lambda, not the test: on a wrong count the choices are skipped,
        // but the checks after naReclassificacao() still run.
        ASSERT_EQ(r.Q_Pesagens.RecordCount(), 3);
        escolhe(r, 0, r.CXG_PesagensDBTVEspecie, 2);
        escolhe(r, 1, r.CXG_PesagensDBTVEspecie, 3);
        // The third row changes its quality and keeps its species, so its class must stay 103
        // while the quality goes from 24 to 25.
        escolhe(r, 2, r.CXG_PesagensDBTVQualidade, 25);
        EXPECT_TRUE(confirma(r));
        r.Q_Pesagens.First();
        EXPECT_EQ(r.Q_Pesagens.FieldByName(QStringLiteral("ESPECIE_A")).AsInteger(), 2);
        // The confirmation must leave the grid showing the stored species with no cached update
        // behind it; otherwise leaving the dialog would still count as leaving with changes.
        EXPECT_FALSE(r.Q_Pesagens.UpdatesPending());
    });
    EXPECT_EQ(pesagem(pesagens[0]), QStringLiteral("2|113|24|54|0|0|1"));
    EXPECT_EQ(pesagem(pesagens[1]), QStringLiteral("3|122|24|54|0|0|1"));
    EXPECT_EQ(pesagem(pesagens[2]), QStringLiteral("1|103|25|54|0|0|1"));
    EXPECT_EQ(registro(pesagens[0]), QStringLiteral("2|24|54|0|0"));
    EXPECT_EQ(registro(pesagens[2]), QStringLiteral("1|25|54|0|0"));
}

// The third weighing has no class: the first two are stored, the third and nothing
// after it, and the message names its species, weight and company.
TEST_F(Reclassificacao, PesagemSemClasseParaDepoisDeGravarAsAnteriores) {
    lote(4);
    base.exec(QStringLiteral("insert into orbex_pec.especie_gado (id_especie_gado, descricao, sexo) values (28120, 'BÚFALO', 'M')"));
    naReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        escolhe(r, 0, r.CXG_PesagensDBTVEspecie, 2);
        // Row 1 is left untouched on purpose. The confirmation works through the rows in order:
        // row 0 is stored, row 1 is stored unchanged with modificado 1, row 2 fails for lack of a
        // class, and row 3 keeps modificado 0 despite its valid choice.
        escolhe(r, 2, r.CXG_PesagensDBTVEspecie, 28120);
        escolhe(r, 3, r.CXG_PesagensDBTVEspecie, 2);
        QString erro;
        EXPECT_FALSE(confirma(r, &erro));
        // The text carries 1-BOI, the species stored for the weighing, not the 28120 chosen in the
        // grid.
        EXPECT_EQ(erro, QStringLiteral("Atenção! Classificação Pesagem não localizada! Espécie: 1-BOI Peso: 260 Empresa: 1"));
        EXPECT_FALSE(r.Q_Pesagens.UpdatesPending());
    });
    EXPECT_EQ(pesagem(pesagens[0]), QStringLiteral("2|113|24|54|0|0|1"));
    EXPECT_EQ(pesagem(pesagens[1]), QStringLiteral("1|103|24|54|0|0|1"));
    EXPECT_EQ(pesagem(pesagens[2]), QStringLiteral("1|103|24|54|0|0|0"));
    EXPECT_EQ(pesagem(pesagens[3]), QStringLiteral("1|103|24|54|0|0|0"));
    // The failed confirmation must also end its transaction; one left open would take in whatever
    // the program writes next on the same connection.
    EXPECT_FALSE(db::Data_Base().InTransaction());
}

// Band declassification off: the band-B columns are hidden, an empty choice there is
// not refused and the stored band-B values stay. On: they show, are checked and written.
TEST_F(Reclassificacao, ColunasDaBandaBPeloParametro) {
    lote(1);
    // Band-B values that differ from those chosen below (52 and 22 against an empty choice and 21)
    // make it visible whether the confirmation wrote them.
    base.exec(QStringLiteral("update orbex_pec.carcaca_pesagem set id_tipificacao_gado_b = 52, id_qualidade_carcaca_b = 22"
                             " where id_lote_abate = %1")
                  .arg(idLote));
    naReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        EXPECT_FALSE(r.CXG_PesagensDBTVTipificacao_B->Visible());
        EXPECT_FALSE(r.CXG_PesagensDBTVQualidade_B->Visible());
        escolhe(r, 0, r.CXG_PesagensDBTVTipificacao_B, QVariant());
        escolhe(r, 0, r.CXG_PesagensDBTVQualidade_B, 21);
        EXPECT_EQ(textos(), QStringList{});
        EXPECT_TRUE(confirma(r));
    });
    // The weighing is marked as modified, so the row was written, yet 52 and 22 survive both
    // choices made in the hidden columns.
    EXPECT_EQ(pesagem(pesagens[0]), QStringLiteral("1|103|24|54|52|22|1"));

    base.exec(QStringLiteral("update orbex_pec.parametros set utiliza_desclassificacao_banda = 1 where codigo_empresa = 1"));
    naReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        EXPECT_TRUE(r.CXG_PesagensDBTVTipificacao_B->Visible());
        EXPECT_THROW(escolhe(r, 0, r.CXG_PesagensDBTVTipificacao_B, QVariant()), db::EAbort);
        // The band-B message has no "um" before "campo", unlike the band-A message of the same
        // field in the next test. The texts are compared whole, so the two cannot be swapped.
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Tipificação é campo obrigatório. Por favor, verifique!")});
        escolhe(r, 0, r.CXG_PesagensDBTVTipificacao_B, 53);
        escolhe(r, 0, r.CXG_PesagensDBTVQualidade_B, 21);
        EXPECT_TRUE(confirma(r));
    });
    EXPECT_EQ(pesagem(pesagens[0]), QStringLiteral("1|103|24|54|53|21|1"));
    EXPECT_EQ(registro(pesagens[0]), QStringLiteral("1|24|54|53|21"));
}

TEST_F(Reclassificacao, EscolhasVaziasSaoRecusadasComAMensagemDaColuna) {
    lote(1);
    naReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        struct Caso {
            ui::TColumn* coluna;
            const char* texto;
        };
        for (const Caso& c : {Caso{r.CXG_PesagensDBTVEspecie, "Espécie é um campo obrigatório. Por favor, verifique!"},
                              Caso{r.CXG_PesagensDBTVTipificacao, "Tipificação é um campo obrigatório. Por favor, verifique!"},
                              Caso{r.CXG_PesagensDBTVQualidade, "Qualidade é um campo obrigatório. Por favor, verifique!"}}) {
            // Each round compares the complete list of messages, so the text of the previous
            // column has to be removed first.
            seam.messages.clear();
            EXPECT_THROW(escolhe(r, 0, c.coluna, QVariant()), db::EAbort);
            EXPECT_EQ(textos(), QStringList{QString::fromUtf8(c.texto)});
        }
        // After three refusals the species still reads 1: a refused value never reaches the field.
        EXPECT_EQ(r.Q_Pesagens.FieldByName(QStringLiteral("ESPECIE_A")).AsInteger(), 1);
    });
}

// Leaving with a posted, unconfirmed choice asks; No keeps the dialog, Yes leaves and
// stores nothing. Without changes nothing is asked.
TEST_F(Reclassificacao, PerguntaAoSairComAlteracoesJaPostadas) {
    lote(1);
    naReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        EXPECT_TRUE(r.CloseQuery());
        EXPECT_EQ(textos(), QStringList{});
        escolhe(r, 0, r.CXG_PesagensDBTVEspecie, 2);
        // The record must already be posted here. The question that follows is then caused by the
        // unconfirmed changes and not by a record still being edited.
        ASSERT_EQ(r.Q_Pesagens.State(), db::DataSetState::Browse);
        seam.AnswerMessage(ui::mrNo);
        EXPECT_FALSE(r.CloseQuery());
        seam.AnswerMessage(ui::mrYes);
        EXPECT_TRUE(r.CloseQuery());
        // Two equal texts: CloseQuery asked once for the No and once more for the Yes.
        EXPECT_EQ(textos(), QStringList(2, QStringLiteral("As alterações realizadas não serão salvas. Deseja realmente sair?")));
    });
    EXPECT_EQ(pesagem(pesagens[0]), QStringLiteral("1|103|24|54|0|0|0"));
}

// Closing the lot: the bonuses of its typifications and the closing date, both
// packages called in one block; a lot already closed is refused and nothing is called.
TEST_F(Reclassificacao, EncerraOLoteERecusaUmLoteJaEncerrado) {
    lote(2);
    base.exec(QStringLiteral("update orbex_pec.tipificacao_gado set bonus = 1.5 where id_tipificacao_gado = 54"));
    naReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        EXPECT_TRUE(r.btnEncerrarLote->Enabled());
        seam.AnswerMessage(ui::mrYes);
        r.btnEncerrarLote->Click();
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Deseja Encerrar o Lote?")});
    });
    // The log is joined in the order of its ids, so the comparison also fixes the sequence: the
    // bonuses first, the closing second, both with the lot and 1 as arguments.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(rotina || '(' || argumentos || ')', ' ' order by id_log_chamada_pacote)"
                                   "  from orbex_pec.log_chamada_pacote where rotina in ('atualiza_bonus_tipificacao', 'encerrar_pesagem')"))
                  .toString(),
              QStringLiteral("atualiza_bonus_tipificacao(%1,1) encerrar_pesagem(%1,1)").arg(idLote));
    // Two weighings of typification 54 at a bonus of 1.5 give 3.0.
    EXPECT_EQ(valor(QStringLiteral("select sum(bonus_tipificacao) from orbex_pec.carcaca_pesagem where id_lote_abate = %1").arg(idLote)).toDouble(),
              3.0);
    EXPECT_FALSE(valor(QStringLiteral("select data_encerramento from orbex_pec.lote_abate where id_lote_abate = %1").arg(idLote)).isNull());

    seam.messages.clear();
    naReclassificacao([&](TF_ReclassificacaoPesagens& r) {
        EXPECT_FALSE(r.btnEncerrarLote->Enabled());
        seam.AnswerMessage(ui::mrYes);
        // The button is disabled for a closed lot, so its handler is called directly to reach the
        // check behind it. The question is still asked first, and the refusal comes after the Yes.
        r.btnEncerrarLoteClick(r.btnEncerrarLote);
        EXPECT_EQ(textos(), (QStringList{QStringLiteral("Deseja Encerrar o Lote?"), QStringLiteral("Atenção!\nEste Lote já foi encerrado.")}));
    });
    EXPECT_EQ(valor(QStringLiteral("select count(1) from orbex_pec.log_chamada_pacote where rotina = 'encerrar_pesagem'")).toInt(), 1);
}

// ---- Dead animals ------------------------------------------------------------------

class AnimaisMortos : public Reclassificacao {
protected:
    void SetUp() override {
        // The parent's SetUp sets informar_animais_mortos to 0, so it has to run before the update
        // that turns it on.
        Reclassificacao::SetUp();
        base.exec(QStringLiteral("update orbex_pec.parametros set informar_animais_mortos = 1 where codigo_empresa = 1"));
    }
    // Closes the lot through the dead-animals dialog: `sequestro` typed, then saved.
    void encerra(double sequestro) {
        naReclassificacao([&](TF_ReclassificacaoPesagens& r) {
            // The answer and the inner handler are set up before the Click at the end, because the
            // question and the dead-animals dialog both appear while that Click is running. The
            // inner handler is registered while the outer one is still executing.
            seam.AnswerMessage(ui::mrYes);
            seam.OnShowModal([&](QWidget& janela) {
                auto& m = dynamic_cast<TF_LoteAbateQuantidadeMortos&>(janela);
                // Taken before anything is typed, so it holds what the dialog filled in by itself:
                // trip, pens, total, weight and weighed count. Each call of encerra() overwrites
                // it.
                preenchido = m.Q_LoteAbate.FieldByName(QStringLiteral("QTDE_MORTOS_VIAGEM")).AsString() + '|' +
                             m.Q_LoteAbate.FieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO")).AsString() + '|' +
                             m.Q_LoteAbate.FieldByName(QStringLiteral("TOTAL_MORTOS")).AsString() + '|' +
                             m.Q_LoteAbate.FieldByName(QStringLiteral("PESO_TOTAL_MORTOS")).AsString() + '|' +
                             m.Q_LoteAbate.FieldByName(QStringLiteral("QTDE_PESADAS")).AsString();
                m.Q_LoteAbate.FieldByName(QStringLiteral("QTDE_MORTOS_SEQUESTRO")).SetAsFloat(sequestro);
                // Assigning the field does not leave the edit control, so its exit handler is
                // called by hand before the total is read.
                m.DBEdit9Exit(m.DBEdit9);
                total = m.Q_LoteAbate.FieldByName(QStringLiteral("TOTAL_MORTOS")).AsFloat();
                try {
                    // EAbort is swallowed because the checks have already shown their warning,
                    // which avisos() returns. A database error keeps its message in erro, so the
                    // two kinds of failure can be told apart.
                    m.B_Grava->Click();
                } catch (const db::EAbort&) {
                } catch (const db::EDatabaseError& e) {
                    erro = e.Message();
                }
                confirmado = m.vConfirmado;
                // A refused save leaves the record changed: the close's question is answered No.
                if (!confirmado) seam.AnswerMessage(ui::mrNo);
                return static_cast<int>(ui::mrOk);
            });
            r.btnEncerrarLote->Click();
        });
    }
    bool encerrado() const {
        return !valor(QStringLiteral("select data_encerramento from orbex_pec.lote_abate where id_lote_abate = %1").arg(idLote)).isNull();
    }
    // The warnings shown (the questions of the closing left out).
    QStringList avisos() const {
        QStringList t;
        for (const ui::Message& m : seam.messages)
            if (m.type == ui::MsgDlgType::Warning) t << m.text;
        return t;
    }
    // Two of the lot's three weighings typified as dead: one on the trip (56), one in the pens (51).
    void mortosNasPesagens() {
        // Call it after lote() with at least two weighings. With three, one stays at typification
        // 54. The pen row records 2 living and 1 dead, 3 received, which matches the 3 weighed, so
        // closing with one animal typed for the pens passes the checks.
        base.exec(QStringLiteral("update orbex_pec.parametros set tipificacao_mortos = 56, tipificacao_sequestro = 51"
                                 " where codigo_empresa = 1;"
                                 "update orbex_pec.carcaca_pesagem set id_tipificacao_gado = 56 where id_carcaca_pesagem = %1;"
                                 "update orbex_pec.carcaca_pesagem set id_tipificacao_gado = 51 where id_carcaca_pesagem = %2;"
                                 "insert into orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, quantidade,"
                                 "  quantidade_morto) values (28110, %3, 2, 1)")
                      .arg(pesagens[0])
                      .arg(pesagens[1])
                      .arg(idLote));
    }

    QString preenchido;
    QString erro;
    // Starts at a value no count can have, so a dialog that never opened cannot pass for a
    // computed total.
    double total = -1;
    bool confirmado = false;
};

TEST_F(AnimaisMortos, CadaVerificacaoComSeuTexto) {
    struct Caso {
        const char* nome;
        const char* sql;
        double sequestro;
        const char* aviso;
    };
    // The statements build on each other, so the order matters. The second case restores 56 after
    // the first cleared it, the third restores 51, the fourth raises the pens' dead to 2 against
    // one weighing of type 56, and the fifth sets that back to 1 and lowers the living to 1,
    // giving 1 + 1 = 2 received against 3 weighed.
    const Caso casos[] = {
        {"sem destino de mortos em viagem", "update orbex_pec.parametros set tipificacao_mortos = null, tipificacao_sequestro = 51",
         1, "Atenção! Não existe Destino parametrizado para Animais Mortos em Viagem nos Parametros de Compra Gado! Verifique!"},
        {"sem destino de mortos em sequestro", "update orbex_pec.parametros set tipificacao_mortos = 56, tipificacao_sequestro = 0",
         1, "Atenção! Não existe Destino parametrizado para Animais Mortos em Sequestro nos Parametros de Compra Gado! Verifique!"},
        {"sequestro diferente das pesagens", "update orbex_pec.parametros set tipificacao_sequestro = 51", 2,
         "\"Atenção! A quantidade de animais mortos em sequestro não confere com as pesagens cadastradas para este Lote! Verifique!"},
        {"viagem diferente das pesagens", "update orbex_pec.lote_abate_curral set quantidade_morto = 2", 1,
         "\"Atenção! A quantidade de animais mortos em Viagem não confere com as pesagens cadastradas para este Lote! Verifique!"},
        {"mais pesadas que recebidas", "update orbex_pec.lote_abate_curral set quantidade_morto = 1, quantidade = 1", 1,
         "\"Operação não permitida! Quantidade de animais Pesadas(3) ultrapassou a quantidade Recebida(2)!"},
    };
    lote();
    mortosNasPesagens();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        base.exec(QString::fromUtf8(c.sql));
        seam.messages.clear();
        encerra(c.sequestro);
        EXPECT_EQ(avisos(), QStringList{QString::fromUtf8(c.aviso)});
        EXPECT_FALSE(confirmado);
        EXPECT_FALSE(encerrado());
    }
    // Filled from the list: 1 dead in the pens' records, 1 typified in the pens, 520 kg, 3 weighed.
    EXPECT_EQ(preenchido, QStringLiteral("1|1|2|520|3"));
    // Like preenchido, this comes from the last case: 1 dead on the trip plus the 1 typed for the
    // pens.
    EXPECT_EQ(total, 2);
}

TEST_F(AnimaisMortos, LoteEncerradoSoDepoisDaGravacaoConfirmada) {
    lote();
    mortosNasPesagens();
    encerra(1);
    EXPECT_EQ(avisos(), QStringList{});
    EXPECT_TRUE(confirmado);
    EXPECT_TRUE(encerrado());
    // Concatenating with || gives null as soon as either count is null, so "1|1" also shows that
    // both were stored.
    EXPECT_EQ(valor(QStringLiteral("select qtde_mortos_viagem || '|' || qtde_mortos_sequestro from orbex_pec.lote_abate"
                                   " where id_lote_abate = %1")
                        .arg(idLote))
                  .toString(),
              QStringLiteral("1|1"));
}

// The received count of 50 weighings against 48 living and 1 dead animal in the pens.
TEST_F(AnimaisMortos, CinquentaPesadasContraQuarentaENoveRecebidas) {
    lote(50);
    // One weighing is typified as dead on the trip, matching the 1 dead in the pen row, and none
    // as dead in the pens, matching the 0 typed below. Both comparisons pass, and the count is
    // what refuses the closing: 50 weighed against 48 + 1 = 49.
    base.exec(QStringLiteral("update orbex_pec.parametros set tipificacao_mortos = 56, tipificacao_sequestro = 51 where codigo_empresa = 1;"
                             "update orbex_pec.carcaca_pesagem set id_tipificacao_gado = 56 where id_carcaca_pesagem = %1;"
                             "insert into orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, quantidade, quantidade_morto)"
                             " values (28111, %2, 48, 1)")
                  .arg(pesagens[0])
                  .arg(idLote));
    encerra(0);
    EXPECT_EQ(avisos(), QStringList{QStringLiteral(
                            "\"Operação não permitida! Quantidade de animais Pesadas(50) ultrapassou a quantidade Recebida(49)!")});
    EXPECT_FALSE(encerrado());
}

// A save the database refuses after the checks passed leaves the lot open.
TEST_F(AnimaisMortos, GravacaoQueFalhaDeixaOLoteAberto) {
    lote();
    mortosNasPesagens();
    // The constraint accepts the existing rows, whose count is null or 0, and refuses the 1 typed
    // below, so the failure happens at the write itself.
    base.exec(QStringLiteral("alter table orbex_pec.lote_abate add constraint sem_sequestro check (coalesce(qtde_mortos_sequestro, 0) = 0)"));
    encerra(1);
    // A message here shows that the database refused the save; a refused check would have raised
    // EAbort and left erro empty.
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_FALSE(confirmado);
    EXPECT_FALSE(encerrado());
    EXPECT_TRUE(valor(QStringLiteral("select qtde_mortos_sequestro from orbex_pec.lote_abate where id_lote_abate = %1").arg(idLote)).isNull());
}

}  // namespace
