// The order editor's lots tab on orders built per test over the demo plant: the lot
// panel's buttons walked lot by lot through every state, the lot checks other screens
// call with their messages, and saving a price row (heads limit, a new invoice
// species, a lot released meanwhile by another session).

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "src/forms/C_PesquisaGlobal5.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "src/purchase/U_OrdemCompraDetalheJustificativa.h"
#include "src/weighing/RomaneioBanco.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/OrdemCompraBuilder.h"
#include "tests/support/QtPrint.h"

namespace {

using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;
using testsupport::PrecoLote;

// Each test seeds orders through the builder and direct SQL, opens the editor form on one of them,
// drives its buttons, queries and methods, and compares the captured messages, field values and
// stored rows. The editor borrows the order list's main table, so the list has to be open first
// and outlive the editor. A derived fixture adds a closed lot with two price rows, for the tests
// that save prices or release the lot to invoicing. SQL run by a test goes behind the queries the
// form has already loaded, which is why several tests close and reopen a query before the next
// click.
class LotesOrdemCompra : public GravacaoOrdemCompra {
protected:
    // Frees the editor before the base teardown, because it still points at the list's main table.
    // The null test covers a test that stopped before opening the editor or had already freed it.
    void TearDown() override {
        if (detalhe != nullptr) detalhe->Free();
        detalhe = nullptr;
        GravacaoOrdemCompra::TearDown();
    }
    // Opens the list on the order, then builds the form around it. The company and order
    // parameters are set before their queries open. An editor left from an earlier call is not
    // freed here: a test that moves to a second order must free both detalhe and lista and set
    // them to nullptr first, or the old form is lost.
    TF_OrdemCompraDetalhe& editor(qint64 ordem) {
        abreLista(ordem);
        detalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
        // The editor works on the list's own dataset and not on a copy, so an edit started by an
        // editor method shows up in lista->MainTable.
        detalhe->MainTable = &lista->MainTable;
        detalhe->Q_Parametros.ParamByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(1);
        detalhe->Q_Parametros.Open();
        detalhe->Q_LoteAbate.ParamByName(QStringLiteral("ID_ORDEM_COMPRA")).SetValue(ordem);
        detalhe->Q_LoteAbate.Open();
        return *detalhe;
    }
    // Moves the lot cursor, which is what makes the form refresh its lot panel. A fatal assertion
    // needs a void function and leaves just this helper, so after a failed Locate the calling test
    // still runs on.
    void focaLote(qint64 lote) { ASSERT_TRUE(detalhe->Q_LoteAbate.Locate(QStringLiteral("ID_LOTE_ABATE"), lote)); }
    // The lot's price rows: a weight class of company 1, heads settled as weighed.
    void classifica(qint64 ordem) {
        // Applies to the price rows of all the order's lots. Taking the lowest class id of company
        // 1 avoids tying the tests to one demo id. It has to run before the editor opens, since
        // the price rows are loaded then.
        base.exec(QStringLiteral(
                      "update orbex_pec.lote_abate_preco set id_classificacao_pesagem = (select min(id_classificacao_pesagem)"
                      "  from orbex_pec.classificacao_pesagem where codigo_empresa = 1), quantidade_acerto = quantidade,"
                      "  tipo_peso = 'M' where id_lote_abate in (select id_lote_abate from orbex_pec.lote_abate"
                      "  where id_ordem_compra_gado = %1)")
                      .arg(ordem));
    }
    // Texts in the order they were shown since the list was last cleared. Comparing the whole list
    // therefore also proves that no further message appeared.
    QStringList textos() const {
        QStringList t;
        for (const ui::Message& m : seam.messages) t << m.text;
        return t;
    }

    TF_OrdemCompraDetalhe* detalhe = nullptr;
};

// Five lots with equal weights are each taken one stage further, and casos[i] describes lotes[i].
// The position is the only link between the two arrays, so a new state needs an entry in both and
// in the SQL.
TEST_F(LotesOrdemCompra, BotoesDoPainelLoteALote) {
    OrdemCompraBuilder construtor(base);
    construtor.item(1, 50, 18, 300);
    for (int i = 0; i < 5; ++i) construtor.lote({PrecoLote{.peso = 1000, .pesoLiquido = 1000, .quantidade = 4}});
    const qint64 ordem = construtor.cria();
    const std::vector<qint64> lotes = construtor.lotes();
    // In the pens; closed; closed and released; released in an open settlement; settled.
    base.exec(QStringLiteral(
                  "update orbex_pec.lote_abate set data_encerramento = localtimestamp, usuario_encerramento = 'ANA'"
                  "  where id_lote_abate in (%2, %3, %4, %5);"
                  "update orbex_pec.lote_abate set data_liberacao_fat = localtimestamp where id_lote_abate in (%3, %4, %5);"
                  "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, encerrado, cancelado) values"
                  "  (26301, %1, 0, 0), (26302, %1, 1, 0);"
                  "insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate) values"
                  "  (26311, 26301, %4), (26312, 26302, %5);")
                  .arg(ordem)
                  .arg(lotes[1])
                  .arg(lotes[2])
                  .arg(lotes[3])
                  .arg(lotes[4]));
    // Opened after the SQL above, so the form loads the lots already in their final states.
    TF_OrdemCompraDetalhe& d = editor(ordem);
    ASSERT_EQ(d.Q_LoteAbate.RecordCount(), 5);
    // One expected panel state. altera is for SpeedButton1, libera for the release button, and
    // liberar for the direction of its next click; a null dica means that no hint is expected.
    struct Caso {
        const char* estado;
        bool altera, libera;
        const char* dica;
        bool liberar;
    };
    const Caso casos[] = {
        {"curral", false, false, nullptr, false},
        {"encerrado", true, true, "Libera Ordem de Compra para o Faturamento.", true},
        {"liberado", false, true, "Desfaz Liberação da Ordem de Compra para o Faturamento.", false},
        {"liberado em acerto aberto", false, false, nullptr, false},
        {"acertado", false, false, nullptr, false},
    };
    for (size_t i = 0; i < lotes.size(); ++i) {
        // Clearing the hint first shows what this focus did. Otherwise the fourth lot could still
        // carry the hint of the third, and a missing hint could not be told from an old one.
        d.b_LiberaFaturamento->SetHint({});
        focaLote(lotes[i]);
        const Caso& c = casos[i];
        EXPECT_EQ(d.SpeedButton1->Enabled(), c.altera) << c.estado;
        EXPECT_EQ(d.b_LiberaFaturamento->Enabled(), c.libera) << c.estado;
        EXPECT_EQ(d.b_LiberaFaturamento->Hint(), c.dica == nullptr ? QString() : QString::fromUtf8(c.dica)) << c.estado;
        // The flag gives the direction of the button: true for the closed lot, where a click
        // releases, and false for the released one, where a click undoes. For the other three lots
        // the button is disabled and the flag is left unchecked.
        if (c.dica != nullptr) {
            EXPECT_EQ(d.liberado_faturamento, c.liberar) << c.estado;
        }
        // A payment-term line is refused only while the lot is settled.
        seam.messages.clear();
        // Just the last lot counts as invoiced, because its settlement 26302 has encerrado = 1.
        // The fourth is in settlement 26301, still open: that is enough to disable both buttons
        // but not to make this method true.
        EXPECT_EQ(d.LoteAtualFaturado(), i == 4) << c.estado;
        EXPECT_EQ(textos(), i == 4 ? QStringList{"Operação não Permitida!\nOrdem de Compra Faturada!"} : QStringList{})
            << c.estado;
    }
    // The cursor still stands on the fifth lot here. Its SITUACAO reads CURRAL although the lot is
    // closed, released and settled, so the column does not follow the dates and settlement rows
    // written above.
    EXPECT_EQ(d.Q_LoteAbate.FieldByName(QStringLiteral("SITUACAO")).AsString(), "CURRAL");
}

// The lot panel's slip button prints from the focused lot's weighings, reopened at
// each lot focus: a lot weighed nothing says so and opens no document nor preview,
// whatever the layout.
TEST_F(LotesOrdemCompra, RomaneioDoLoteFocadoSemPesagensEDeLeiauteDeRelatorio) {
    OrdemCompraBuilder construtor(base);
    construtor.item(1, 50, 18, 300);
    construtor.lote({PrecoLote{.peso = 1000, .pesoLiquido = 1000, .quantidade = 4}});
    const qint64 ordem = construtor.cria();
    const qint64 lote = construtor.lotes().front();
    // The lot and its price row stay and only the weighings go, so the lot can be focused while
    // its slip has nothing to print.
    base.exec(QStringLiteral("delete from orbex_pec.carcaca_pesagem where id_lote_abate = %1").arg(lote));
    TF_OrdemCompraDetalhe& d = editor(ordem);
    focaLote(lote);
    ASSERT_TRUE(d.SpeedButton3->Enabled());
    // Active and empty are checked together, to tell a query that was opened and found no rows
    // from one that was not opened at all.
    EXPECT_TRUE(d.RomaneioDados->Q_PesagemCarcaca.Active());
    EXPECT_TRUE(d.RomaneioDados->Q_PesagemCarcaca.IsEmpty());
    d.SpeedButton3->Click();
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Não há dados para impressão do relatório!")});

    // The names come in lower, upper and mixed case, and the setting changes while the editor is
    // open. The answer has to stay the same single message each time, so the check for data may
    // not depend on the layout.
    for (const char* layout : {"layout_h", "LAYOUT_M", "Layout_N"}) {
        seam.messages.clear();
        base.exec(QStringLiteral("update orbex.config_orbex set layout_romaneio_ordem_compra = '%1'").arg(QLatin1String(layout)));
        d.SpeedButton3->Click();
        EXPECT_EQ(textos(), QStringList{QStringLiteral("Não há dados para impressão do relatório!")}) << layout;
    }
}

// This lot is not closed. In BotoesDoPainelLoteALote an unclosed lot leaves both buttons disabled;
// what differs here is peso_morto = 0 on the item, which lets a live-weight lot be priced and
// released before its closing.
TEST_F(LotesOrdemCompra, LoteDePesoVivoNaoEncerradoPodeSerPrecificado) {
    OrdemCompraBuilder construtor(base);
    construtor.item(1, 50, 18, 300).coluna(QStringLiteral("peso_morto"), 0);
    construtor.lote({PrecoLote{.peso = 1000, .pesoLiquido = 1000, .quantidade = 4}});
    const qint64 ordem = construtor.cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    EXPECT_TRUE(d.SpeedButton1->Enabled());
    EXPECT_TRUE(d.b_LiberaFaturamento->Enabled());
    EXPECT_TRUE(d.liberado_faturamento);
}

TEST_F(LotesOrdemCompra, ChecagensDoLoteComSuasMensagens) {
    OrdemCompraBuilder construtor(base);
    construtor.item(1, 50, 18, 300).lote({PrecoLote{.peso = 1000, .pesoLiquido = 1000, .quantidade = 4}});
    const qint64 ordem = construtor.cria();
    const qint64 lote = construtor.lotes()[0];
    // An order without a lot, for the branch in which LancarLoteAbatePreco agrees. It needs no
    // editor of its own, because the method takes the order id as its argument.
    const qint64 semLote = OrdemCompraBuilder(base).item(1, 10, 18, 300).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);

    // The three calls get different answers although nothing in the form is reopened between them:
    // the lot's closing is read from the database at the call. The two false answers each add a
    // warning and the true one adds none.
    EXPECT_FALSE(d.VerificaLoteEncerrado(lote));
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_encerramento = localtimestamp where id_lote_abate = %1").arg(lote));
    EXPECT_FALSE(d.VerificaLoteEncerrado(lote));  // closed needs the user as well
    base.exec(QStringLiteral("update orbex_pec.lote_abate set usuario_encerramento = 'ANA' where id_lote_abate = %1").arg(lote));
    EXPECT_TRUE(d.VerificaLoteEncerrado(lote));
    // An order that already has a lot gets false and the third message; the order without one gets
    // true in silence. That makes three messages from five calls.
    EXPECT_FALSE(d.LancarLoteAbatePreco(ordem));
    EXPECT_TRUE(d.LancarLoteAbatePreco(semLote));
    EXPECT_EQ(textos(), (QStringList{
                            "Atenção!! \n\nEste lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate.",
                            "Atenção!! \n\nEste lote não pode ser liberado para o faturamento, pois não foi encerrado no Abate.",
                            "Já existe um Lote Abate lançado para esta Ordem de Compra\nCaso deseje incluir um novo lote, somente "
                            "será possível após o Recebimento do Gado, através do programa \"Altera Escala do Abate\""}));
    EXPECT_EQ(seam.messages.front().caption, "Atenção");
}

TEST_F(LotesOrdemCompra, NegociacaoDePesoVivoPorLote) {
    // A live-weight lot of 4 weighed heads of 130.5 + 129.5 kg: 1040 kg slaughtered.
    OrdemCompraBuilder construtor(base);
    // The empty list gives the lot no price rows and the 4 asks for four weighings. A live row
    // found later must therefore have been made by saving the negotiation.
    construtor.item(1, 4, 18, 300).coluna(QStringLiteral("peso_morto"), 0).lote({}, 4);
    const qint64 ordem = construtor.cria();
    const qint64 lote = construtor.lotes()[0];
    TF_OrdemCompraDetalhe& d = editor(ordem);
    d.AbreLoteAbateNegociacao();
    db::Query& n = d.Q_LoteAbateNegociacao;
    ASSERT_EQ(n.RecordCount(), 1);
    // Reads the stored figures and not the form's. In PostgreSQL concat turns nulls into empty
    // text, so ";;" means no farm weight, no negotiated yield and no live-weight row.
    auto gravado = [&] {
        return base.scalar(QStringLiteral("select concat(l.peso_fazenda, ';', l.rendimento_negociado, ';', (select"
                                          " string_agg(concat(p.tipo_peso, p.quantidade, '/', p.peso, '/', p.peso_liquido), ' ')"
                                          " from orbex_pec.lote_abate_preco p where p.id_lote_abate = l.id_lote_abate"
                                          " and p.tipo_peso = 'V')) from orbex_pec.lote_abate l where l.id_lote_abate = %1")
                               .arg(lote))
            .toString();
    };
    // Only the yield changed: the edit is cancelled, nothing saved.
    d.bNegociacaoPesoVivoLote->Click();
    n.FieldByName(QStringLiteral("RENDIMENTO_NEGOCIADO")).SetAsFloat(52);
    EXPECT_THROW(n.Post(), db::EAbort);
    // The return to Browse is checked after the pending events have run. Checking straight after
    // the exception could still find the row in edit.
    QCoreApplication::processEvents();
    EXPECT_EQ(n.State(), db::DataSetState::Browse);
    EXPECT_EQ(gravado(), ";;");
    // A farm weight: saved, the live row made (1000 kg x 52 % = 520 kg), yield 1040 / 1000 = 104 %.
    d.bNegociacaoPesoVivoLote->Click();
    n.FieldByName(QStringLiteral("PESO_FAZENDA")).SetAsFloat(1000);
    n.FieldByName(QStringLiteral("RENDIMENTO_NEGOCIADO")).SetAsFloat(52);
    n.Post();
    EXPECT_EQ(gravado(), "1000.000;52.0000;V4/1000.000/520.000");
    // The actual yield from the weighings, apart from the negotiated 52. The query is not
    // reopened, so saving has to bring this field up to date by itself.
    EXPECT_DOUBLE_EQ(n.FieldByName(QStringLiteral("RENDIMENTO")).AsFloat(), 104);
    // Released: refused with its warning.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat = localtimestamp where id_lote_abate = %1").arg(lote));
    // The release was written behind the open form and the test reopens nothing. The click and the
    // new weight still go through; the refusal comes at Post.
    d.bNegociacaoPesoVivoLote->Click();
    n.FieldByName(QStringLiteral("PESO_FAZENDA")).SetAsFloat(1100);
    EXPECT_THROW(n.Post(), db::EAbort);
    // The messages are not cleared in this test, so finding a single one also proves that the
    // first refused Post, with only the yield changed, was silent.
    EXPECT_EQ(textos(), QStringList{"Atenção! Operção não permitida, os dados da negociação não podem ser alterados com o "
                                    "Lote Liberado para Faturamento!"});
    EXPECT_EQ(gravado(), "1000.000;52.0000;V4/1000.000/520.000");
}

// Covers the order's own figures with and without weighings, whereas the previous test covers
// those of a single lot.
TEST_F(LotesOrdemCompra, PesoVivoDaOrdemComESemPesagens) {
    // Two lots of 4 weighings each of 130.5 + 129.5 kg: 2080 kg over 8 heads. Origin
    // 2400 kg, scale 2300 kg, yield 52.4 % (read as 0.52): actual yield 2080 / 2400 =
    // 86.666...; travel loss (2400 - 2300) / 8 = 12.50; loss per head (2400 x 0.52 -
    // 2080) / 8 = -104.00.
    OrdemCompraBuilder construtor(base);
    construtor.item(1, 8, 18, 300).coluna(QStringLiteral("peso_morto"), 0).lote({}, 4).lote({}, 4);
    const qint64 comPesagens = construtor.cria();
    const qint64 semPesagens = OrdemCompraBuilder(base).item(1, 8, 18, 300).coluna(QStringLiteral("peso_morto"), 0).cria();
    for (const qint64 ordem : {comPesagens, semPesagens}) {
        // Both orders get the same weights and yield, so the zeros expected of the second one come
        // from its missing weighings and not from missing input.
        base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set peso_origem = 2400, peso_liquido_balancao = 2300,"
                                 " rendimento_negociado = 52.4 where id_ordem_compra_gado = %1").arg(ordem));
        // The editor goes before the list, whose main table it points at. Clearing both pointers
        // lets editor() start afresh and keeps TearDown from freeing a form twice.
        if (detalhe != nullptr) detalhe->Free();
        if (lista != nullptr) lista->Free();
        detalhe = nullptr;
        lista = nullptr;
        TF_OrdemCompraDetalhe& d = editor(ordem);
        d.AtualizaNegociacaoPesoVivo();
        // The method puts the main table in edit and leaves it there, with its results unsaved.
        // That is why the loop ends with a Cancel before the forms are freed.
        EXPECT_EQ(lista->MainTable.State(), db::DataSetState::Edit);
        auto valor = [this](const char* c) { return campo(c).AsFloat(); };
        if (ordem == comPesagens) {
            EXPECT_NEAR(valor("RENDIMENTO_REAL"), 2080.0 / 2400 * 100, 1e-9);
            EXPECT_DOUBLE_EQ(valor("PESO_LIQUIDO_BALANCAO"), 2300);
            EXPECT_DOUBLE_EQ(valor("QUEBRA_PESO_VIAGEM_CB"), 12.5);
            // Worked through: 2400 x 0.52 = 1248 kg agreed, 1248 - 2080 = -832 kg, and -832 / 8
            // heads = -104. It is negative because the slaughtered weight is above the agreed one.
            EXPECT_DOUBLE_EQ(valor("QUEBRA_SOBRA_CB"), -104);
        } else {
            // The scale weight reads 0 as well, although 2300 is stored: without weighings the
            // method also overwrites this field in the edited row.
            for (const char* c : {"RENDIMENTO_REAL", "PESO_LIQUIDO_BALANCAO", "QUEBRA_PESO_VIAGEM_CB", "QUEBRA_SOBRA_CB"})
                EXPECT_DOUBLE_EQ(valor(c), 0) << c;
        }
        lista->MainTable.Cancel();
    }
}

TEST_F(LotesOrdemCompra, EstadosDaNegociacaoNoMercadoFuturo) {
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 8, 18, 300).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    // Joins the code and its description, so one comparison shows that both moved together:
    // "P/Pendente" when set, a bare "/" when both are empty.
    auto situacao = [this] {
        return campo("SITUACAO_NEGOCIACAO_M_FUTURO").AsString() + QLatin1Char('/') +
               campo("DESCR_SIT_NEGOCIACAO_M_FUTURO").AsString();
    };
    // Browsing: ticking shows the state without writing it.
    d.HabilitaNegociacaoMercadoFuturo(true);
    EXPECT_EQ(campo("SITUACAO_NEGOCIACAO_M_FUTURO").AsString(), QString());
    // Edited: empty becomes pending; an answer already given stays; unticking clears it.
    edita();
    d.HabilitaNegociacaoMercadoFuturo(true);
    EXPECT_EQ(situacao(), "P/Pendente");
    EXPECT_FALSE(d.txtDescricaoSituacaoMercadoFuturo->isHidden());
    EXPECT_EQ(d.txtDescricaoSituacaoMercadoFuturo->Color(), ui::TColor(0x93F4FF));
    // An answer put in by hand, to show that ticking again fills just an empty state and does not
    // set it back to P. The label's colour follows the state, so it must differ from the pending
    // one.
    campo("SITUACAO_NEGOCIACAO_M_FUTURO").SetAsString(QStringLiteral("A"));
    d.HabilitaNegociacaoMercadoFuturo(true);
    EXPECT_EQ(campo("SITUACAO_NEGOCIACAO_M_FUTURO").AsString(), "A");
    EXPECT_EQ(d.txtDescricaoSituacaoMercadoFuturo->Color(), ui::TColor(0x79BD9E));
    // Filled so that unticking has a reason to clear; on an empty field the null check below would
    // prove nothing.
    campo("JUSTIFICA_RECUSA_NEGOCIACAO").SetAsString(QStringLiteral("preço"));
    d.HabilitaNegociacaoMercadoFuturo(false);
    EXPECT_EQ(situacao(), "/");
    EXPECT_TRUE(campo("JUSTIFICA_RECUSA_NEGOCIACAO").IsNull());
    EXPECT_TRUE(d.txtDescricaoSituacaoMercadoFuturo->isHidden());
    lista->MainTable.Cancel();
}

// Starts each test with one closed, unreleased lot of two price rows, 6 and 4 heads, with adjusted
// price 0. The order has species 1 at 300 and species 2 at 280, so a change of species shows as a
// change of price. The editor is already open when the test body begins, so a test that changes
// parameters or the order by SQL must reopen the queries concerned.
class PrecosDoLote : public LotesOrdemCompra {
protected:
    void SetUp() override {
        LotesOrdemCompra::SetUp();
        OrdemCompraBuilder construtor(base);
        construtor.item(1, 50, 18, 300).item(2, 10, 16, 280);
        construtor.lote({PrecoLote{.peso = 1500, .pesoLiquido = 1500, .quantidade = 6},
                         PrecoLote{.peso = 1000, .pesoLiquido = 1000, .quantidade = 4}});
        ordem = construtor.cria();
        lote = construtor.lotes()[0];
        classifica(ordem);
        // Closing the lot is what allows its pricing in a carcass-weight order. The price is set
        // to 0 because a zero adjusted price is the one a species change may fill.
        base.exec(QStringLiteral("update orbex_pec.lote_abate set data_encerramento = localtimestamp,"
                                 " usuario_encerramento = 'ANA' where id_lote_abate = %1;"
                                 "update orbex_pec.lote_abate_preco set valor_unitario = 0, id_especie_gado_nota = 1,"
                                 " especie_pauta = 1 where id_lote_abate = %1")
                      .arg(lote));
        editor(ordem);
        // Nothing here opens the price query, so the two rows also show that opening the lots
        // brings their prices along. A fatal failure in SetUp keeps the test body from running.
        ASSERT_EQ(precos().RecordCount(), 2);
    }
    db::Query& precos() { return detalhe->Q_LoteAbatePreco; }
    db::Field& preco(const char* nome) { return precos().FieldByName(QString::fromUtf8(nome)); }
    // Reads one SQL expression per price row, joined with '|' in id order, so the first part
    // belongs to the first row. The text is pasted into the query as it is. string_agg skips
    // nulls, so a column that may be null has to be wrapped in concat or its row disappears from
    // the result.
    QString gravado(const char* colunas) const {
        return base
            .scalar(QStringLiteral("select string_agg((%1)::text, '|' order by id_lote_abate_preco) from orbex_pec.lote_abate_preco"
                                   " where id_lote_abate = %2")
                        .arg(QLatin1String(colunas))
                        .arg(lote))
            .toString();
    }
    qint64 ordem = 0;
    qint64 lote = 0;
};

TEST_F(PrecosDoLote, LimiteDeCabecasEEspecieNovaDaNota) {
    // The lot holds 10 heads (6 + 4): 7 on the first row would make 11.
    EXPECT_DOUBLE_EQ(detalhe->quantidade_inicial, 10);
    precos().First();
    precos().Edit();
    preco("QUANTIDADE_ACERTO").SetAsFloat(7);
    EXPECT_THROW(precos().Post(), db::EAbort);
    EXPECT_EQ(textos(), QStringList{"Quantidade maior que a permitida! "});
    // This refusal leaves the row in edit for the user to correct, and the steps below go on
    // within the same edit. With 5 heads the sum is 5 + 4 = 9, within the ten.
    EXPECT_EQ(precos().State(), db::DataSetState::Edit);

    // 5 heads and the invoice species 2: its item's 280.00 becomes the negotiated,
    // calculated and (being 0) the adjusted price; stored at once.
    preco("QUANTIDADE_ACERTO").SetAsFloat(5);
    preco("ID_ESPECIE_GADO_NOTA").SetAsInteger(2);
    precos().Post();
    // The second row is listed too, to show that saving the first leaves it alone: 4 heads,
    // species 1, no calculated price (the empty part) and an adjusted price of 0.
    EXPECT_EQ(gravado("concat(quantidade_acerto, ';', id_especie_gado_nota, ';', valor_unitario_original, ';',"
                      " valor_unitario)"),
              "5;2;280.000000;280.000000|4;1;;0.000000");
    // A non-zero adjusted price stays when the species changes back.
    precos().First();
    precos().Edit();
    preco("ID_ESPECIE_GADO_NOTA").SetAsInteger(1);
    precos().Post();
    EXPECT_EQ(gravado("concat(valor_unitario_original, ';', valor_unitario)"), "300.000000;280.000000|;0.000000");
}

TEST_F(PrecosDoLote, LinhaDeLoteLiberadoPorOutraSessaoERecusada) {
    precos().First();
    precos().Edit();
    preco("VALOR_UNITARIO").SetAsFloat(999);
    // The release comes after the edit has begun, so the row was still open to changes when Edit
    // was called. The check at Post has to notice what happened since.
    base.exec(QStringLiteral("call orbex_pec.pkg_lote_abate__liberar_faturamento(%1)").arg(lote));
    EXPECT_THROW(precos().Post(), db::EAbort);
    QCoreApplication::processEvents();
    EXPECT_EQ(textos(), QStringList{"Atenção! Não é possivel alterar as informações pois o lote ja foi liberado para o "
                                    "Faturamento. Por favor, verifique."});
    EXPECT_EQ(seam.messages.front().type, ui::MsgDlgType::Error);
    // Unlike the refusal for too many heads, this one drops the edit: the row is back in Browse
    // and the typed 999 is gone from the field as well as absent from the table.
    EXPECT_EQ(precos().State(), db::DataSetState::Browse);
    EXPECT_DOUBLE_EQ(preco("VALOR_UNITARIO").AsFloat(), 0);
    EXPECT_EQ(gravado("valor_unitario"), "0.000000|0.000000");
}

TEST_F(PrecosDoLote, LiberacaoParaFaturamentoCadaChecagemEDesfazer) {
    // Prepares the fields that the checks look at, but leaves the adjusted price at the 0 from
    // SetUp, which is the first refusal wanted. utiliza_liberacao_preco = 1 turns on the price
    // release that the later steps go through.
    base.exec(QStringLiteral(
                  "update orbex_pec.ordem_compra_gado set valor_comissao = 100 where id_ordem_compra_gado = %1;"
                  "update orbex_pec.parametro_ordem_compra_gado set utiliza_liberacao_preco = 1, validar_cota_oc = 0,"
                  "  controle_desconto = 0 where codigo_empresa = 1;"
                  "update orbex_pec.lote_abate_preco p set valor_unitario_original = 300, id_tipificacao_gado ="
                  "  (select min(id_tipificacao_gado) from orbex_pec.tipificacao_gado where graxaria = 0), especie_pauta ="
                  "  (select c.id_especie_gado from orbex_pec.classificacao_pesagem c"
                  "    where c.id_classificacao_pesagem = p.id_classificacao_pesagem) where id_lote_abate = %2")
                  .arg(ordem)
                  .arg(lote));
    // The list was loaded in SetUp, before the order and the parameters changed. It is opened
    // again, the editor is pointed at its table once more, and the purchase parameters are read
    // anew.
    abreLista(ordem);
    detalhe->MainTable = &lista->MainTable;
    lista->Q_Parametro_Compra.Close();
    lista->Q_Parametro_Compra.Open();
    // One click with its answers queued beforehand, since the dialogs take them while the click
    // runs. Reopening the lots makes the form see the SQL of the step before. Some refusals end in
    // EAbort and that is swallowed, because the steps judge the outcome by messages and stored
    // rows; the busy flag must be down again either way.
    auto clica = [this](std::initializer_list<int> respostas) {
        seam.messages.clear();
        for (int r : respostas) seam.AnswerMessage(r);
        detalhe->Q_LoteAbate.Close();
        detalhe->Q_LoteAbate.Open();
        ASSERT_TRUE(detalhe->b_LiberaFaturamento->Enabled());
        try {
            detalhe->b_LiberaFaturamento->Click();
        } catch (const db::EAbort&) {
        }
        EXPECT_FALSE(detalhe->vLiberandoFaturamento);
    };
    // The question is shown first, so a refusal is the last message. When the question itself is
    // last, nothing followed it.
    auto ultima = [this] { return seam.messages.empty() ? QString() : seam.messages.back().text; };
    // The order has two items, and distinct folds equal states into one letter. "A" or "L" thus
    // means that both items agree; a partial release would read "A,L".
    auto situacaoItens = [this] {
        return base.scalar(QStringLiteral("select string_agg(distinct situacao, ',') from orbex_pec.item_ordem_compra_gado"
                                          " where id_ordem_compra_gado = %1").arg(ordem)).toString();
    };
    auto liberado = [this] {
        return base.scalar(QStringLiteral("select data_liberacao_fat is not null from orbex_pec.lote_abate where id_lote_abate = %1")
                               .arg(lote)).toBool();
    };

    // No: nothing happens.
    clica({ui::mrNo});
    EXPECT_EQ(ultima(), "Deseja liberar a ordem de compra para o faturamento?");
    clica({ui::mrYes});
    EXPECT_EQ(ultima(), "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero.\n"
                        "Processo Interrompido");
    // 310 gets both rows past the price check, then the wrong pauta species on the second row
    // alone shows that one bad row is enough to stop the release.
    base.exec(QStringLiteral("update orbex_pec.lote_abate_preco set valor_unitario = 310 where id_lote_abate = %1;"
                             "update orbex_pec.lote_abate_preco set especie_pauta = 999 where id_lote_abate_preco ="
                             " (select max(id_lote_abate_preco) from orbex_pec.lote_abate_preco where id_lote_abate = %1)")
                  .arg(lote));
    clica({ui::mrYes});
    EXPECT_EQ(ultima(), "Existe Espécie Pauta diferente da Espécie Abatida.\nProcesso Interrompido");
    base.exec(QStringLiteral("update orbex_pec.lote_abate_preco p set especie_pauta = (select c.id_especie_gado from"
                             " orbex_pec.classificacao_pesagem c where c.id_classificacao_pesagem = p.id_classificacao_pesagem)"
                             " where id_lote_abate = %1").arg(lote));

    // The price checks: payment forms first, then 310 above the calculated 300 needs a
    // release; a release of 305 is not enough; one of 310 is.
    base.exec(QStringLiteral("delete from orbex_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = %1").arg(ordem));
    clica({ui::mrYes});
    EXPECT_EQ(ultima(), "É necessário cadastrar a(s) forma(s) de pagamento(s) para a Ordem de Compra!");
    base.exec(QStringLiteral(
                  "insert into orbex_mat.forma_pagamento (codigo_forma_pagamento, forma_pagamento, a_vista) values"
                  "  (26301, 'A VISTA T', 1);"
                  "insert into orbex_pec.forma_pagamento_ordem_compra (id_forma_pagamento_ordem_compra, id_ordem_compra_gado,"
                  "  codigo_forma_pagamento, forma_pagamento) values (26301, %1, 26301, 'VI')")
                  .arg(ordem));
    clica({ui::mrYes});
    EXPECT_EQ(ultima(), "É Necessário Fazer a Liberação de Preço para este Lote!");
    // The refusals so far have left the items in their first state.
    EXPECT_EQ(situacaoItens(), "A");
    // Gives each of the two price rows a release of 305, under ids 26301 and 26302. It lies above
    // the calculated 300 but below the adjusted 310, so the check has to name the limit.
    base.exec(QStringLiteral("insert into orbex_pec.lote_abate_preco_liberado (id_lote_abate_preco_liberado,"
                             " id_lote_abate_preco, preco_liberado) select 26300 + row_number() over (order by id_lote_abate_preco),"
                             " id_lote_abate_preco, 305 from orbex_pec.lote_abate_preco where id_lote_abate = %1").arg(lote));
    clica({ui::mrYes});
    EXPECT_EQ(ultima(), "Valor ultrapassa a Liberação de Preço! O Valor à Vista permitido é 305,00");
    EXPECT_FALSE(liberado());
    // The limit is inclusive: an adjusted price of 310 against a release of 310 goes through.
    base.exec(QStringLiteral("update orbex_pec.lote_abate_preco_liberado set preco_liberado = 310"));
    clica({ui::mrYes});
    EXPECT_EQ(situacaoItens(), "L");
    EXPECT_TRUE(liberado());
    // The lots were reopened before the click and not after it, so the new flag, buttons and hint
    // come from the click itself.
    EXPECT_FALSE(detalhe->liberado_faturamento);
    EXPECT_FALSE(detalhe->SpeedButton1->Enabled());
    EXPECT_EQ(detalhe->b_LiberaFaturamento->Hint(), "Desfaz Liberação da Ordem de Compra para o Faturamento.");

    // The undo, after its question.
    clica({ui::mrYes});
    EXPECT_EQ(ultima(), "Deseja desfazer a liberação da ordem de compra para o faturamento?");
    EXPECT_FALSE(liberado());
    EXPECT_TRUE(detalhe->liberado_faturamento);
    EXPECT_TRUE(detalhe->SpeedButton1->Enabled());
}

}  // namespace

namespace {

TEST_F(PrecosDoLote, MotivoDaReclassificacaoAoMudarOPreco) {
    // The demo plant's reasons (26300 "ACORDO COMERCIAL").
    base.exec(QStringLiteral("update orbex_pec.parametros set utiliza_motivo_reclassificacao = 1 where codigo_empresa = 1"));
    // The editor read its parameters when it was opened in SetUp, so the new setting is seen only
    // after this reopening.
    detalhe->Q_Parametros.Close();
    detalhe->Q_Parametros.Open();
    // Cancel: refused with its error, the row stays in edit.
    seam.OnShowModal([](QWidget& janela) {
        dynamic_cast<TFilter5&>(janela).SpeedButton1->Click();
        return static_cast<int>(ui::mrNone);
    });
    precos().First();
    precos().Edit();
    preco("VALOR_UNITARIO").SetAsFloat(305);
    EXPECT_THROW(precos().Post(), db::EAbort);
    EXPECT_EQ(textos(), QStringList{"Para alterar o Valor unitário, é necessário informar a Justificativa! "});
    EXPECT_EQ(precos().State(), db::DataSetState::Edit);
    // OK without a reason keeps the dialog open; with one, the reason and the price are stored.
    seam.messages.clear();
    // The first click comes with no reason chosen: it gives the message and the dialog stays
    // usable. The second comes after a reason is picked, and the result the dialog then holds is
    // handed back as the modal answer.
    seam.OnShowModal([](QWidget& janela) {
        auto& dialogo = dynamic_cast<TF_OrdemCompraDetalheJustificativa&>(janela);
        dialogo.FormShow(nullptr);
        dialogo.SpeedButton2->Click();
        dialogo.cmbMotivo->SetKeyValue(26300);
        dialogo.SpeedButton2->Click();
        return static_cast<int>(dialogo.ModalResult());
    });
    // The refused row is still in edit with its 305, so this saves the same change again without
    // retyping it.
    precos().Post();
    EXPECT_EQ(textos(), QStringList{"É necessário informar a Justificativa! "});
    // The reason is stored with the changed row; the second row keeps its price of 0 and has no
    // reason.
    EXPECT_EQ(gravado("concat(valor_unitario, ';', id_motivo_reclassificacao)"), "305.000000;26300|0.000000;");
    // An unchanged price asks nothing.
    seam.messages.clear();
    precos().Edit();
    // The same 6 heads as before, with the price untouched. 6 + 4 = 10 is exactly the limit, so
    // the head count raises no message either.
    preco("QUANTIDADE_ACERTO").SetAsFloat(6);
    precos().Post();
    EXPECT_TRUE(seam.messages.empty());
}

}  // namespace

namespace {

// Every case breaks one rule, clicks the release button, compares the message and mends the rule,
// so the cases do not lean on one another. The final release proves that the mended state really
// passes.
TEST_F(PrecosDoLote, ChecagensDaLiberacaoUmaAUma) {
    // Priced lines that pass every check but the one each case breaks, then mends.
    base.exec(QStringLiteral(
                  "update orbex_pec.ordem_compra_gado set valor_comissao = 100 where id_ordem_compra_gado = %1;"
                  "update orbex_pec.parametro_ordem_compra_gado set utiliza_liberacao_preco = 0, validar_cota_oc = 0,"
                  "  controle_desconto = 0 where codigo_empresa = 1;"
                  "update orbex_pec.lote_abate_preco p set valor_unitario_original = 300, valor_unitario = 300, desconto = 0,"
                  "  id_tipificacao_gado = 54, especie_pauta = (select c.id_especie_gado from orbex_pec.classificacao_pesagem c"
                  "  where c.id_classificacao_pesagem = p.id_classificacao_pesagem) where id_lote_abate = %2")
                  .arg(ordem)
                  .arg(lote));
    // arg() fills the lowest-numbered marker first, so the assignment has to be given before the
    // id.
    const QString linha = QStringLiteral("update orbex_pec.lote_abate_preco set %1 where id_lote_abate = %2");
    const QString ordemSql = QStringLiteral("update orbex_pec.ordem_compra_gado set %1 where id_ordem_compra_gado = %2");
    // quebra and conserta are SQL run before and after the click, and mensagem is the refusal
    // expected in between. conserta must bring back the starting state in full, or the following
    // cases fail for the wrong reason.
    struct Caso {
        QString quebra, conserta, mensagem;
    };
    // The net weight of 0.5 and the price of 0.004 are above zero and still refused, so these
    // checks do not compare with an exact zero. The net weight is mended from peso because both
    // were equal when built. The pen case deletes its rows in the reverse order of their
    // insertion.
    const Caso casos[] = {
        {linha.arg("id_especie_gado_nota = null").arg(lote), linha.arg("id_especie_gado_nota = 1").arg(lote),
         "Existe Classificação sem Espécie Nota Preenchida.\nProcesso Interrompido"},
        {linha.arg("desconto = null").arg(lote), linha.arg("desconto = 0").arg(lote),
         "Existe Classificação sem Desconto Preenchido.\nProcesso Interrompido"},
        {linha.arg("peso_liquido = 0.5").arg(lote), linha.arg("peso_liquido = peso").arg(lote),
         "Existe Classificação sem Peso Líquido Preenchido ou Peso Líquido menor ou igual a zero.\nProcesso Interrompido"},
        {linha.arg("valor_unitario = 0.004").arg(lote), linha.arg("valor_unitario = 300").arg(lote),
         "Existe Classificação sem Valor Unitário Preenchido ou Valor Unitário menor ou igual a zero.\nProcesso Interrompido"},
        {linha.arg("id_tipificacao_gado = null").arg(lote), linha.arg("id_tipificacao_gado = 54").arg(lote),
         "Tipificação das Pesagens não informada.\nProcesso Interrompido"},
        {ordemSql.arg("valor_comissao = null").arg(ordem), ordemSql.arg("valor_comissao = 100").arg(ordem),
         "É necessário informar o Valor da Comissão para poder liberar a Ordem de Compra para Faturamento!\n"
         "Processo Interrompido"},
        // Cattle of the order's slaughter day in a pen of no lot.
        {QStringLiteral("insert into orbex_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa,"
                        " id_entidade_proprietario, id_propriedade_rural) select 26399, id_ordem_compra_gado, codigo_empresa,"
                        " id_entidade_proprietario, id_propriedade_rural from orbex_pec.ordem_compra_gado"
                        " where id_ordem_compra_gado = %1;"
                        "insert into orbex_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado,"
                        " id_especie_gado, id_curral, quantidade) values (26399, 26399, 1, 101, 3);"
                        "insert into orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado,"
                        " quantidade) values (26399, null, 26399, 3)")
             .arg(ordem),
         QStringLiteral("delete from orbex_pec.lote_abate_curral where id_lote_abate_curral = 26399;"
                        "delete from orbex_pec.item_recebimento_gado where id_item_recebimento_gado = 26399;"
                        "delete from orbex_pec.recebimento_gado where id_recebimento_gado = 26399"),
         "Atenção!\n\nExiste Curral não alocado para o Abate:\nC01 - ( BOI )\n\nVerifique a Escala do Abate!"},
    };
    abreLista(ordem);
    detalhe->MainTable = &lista->MainTable;
    for (const Caso& c : casos) {
        base.exec(c.quebra);
        // The commission belongs to the order, so the main table is reopened as well as the lots;
        // with stale rows the form would judge the state of the case before.
        lista->MainTable.Close();
        lista->MainTable.Open();
        seam.messages.clear();
        seam.AnswerMessage(ui::mrYes);
        detalhe->Q_LoteAbate.Close();
        detalhe->Q_LoteAbate.Open();
        try {
            detalhe->b_LiberaFaturamento->Click();
        } catch (const db::EAbort&) {
        }
        EXPECT_EQ(seam.messages.empty() ? QString() : seam.messages.back().text, c.mensagem);
        EXPECT_EQ(seam.messages.empty() ? QString() : seam.messages.back().caption, "Atenção") << qPrintable(c.mensagem);
        // Runs even after a failed comparison, since EXPECT does not end the test, so one failing
        // case does not spoil the next.
        base.exec(c.conserta);
    }
    // Checked before the final click, so that a release slipping through in one of the cases is
    // not mistaken for the one below.
    EXPECT_FALSE(base.scalar(QStringLiteral("select data_liberacao_fat is not null from orbex_pec.lote_abate"
                                            " where id_lote_abate = %1").arg(lote)).toBool());
    // All mended: released.
    seam.messages.clear();
    seam.AnswerMessage(ui::mrYes);
    // The main table can stay as it is: its last reload, for the pen case, came after the
    // commission had been mended. This click has no catch around it, so an abort would fail the
    // test.
    detalhe->Q_LoteAbate.Close();
    detalhe->Q_LoteAbate.Open();
    detalhe->b_LiberaFaturamento->Click();
    EXPECT_TRUE(base.scalar(QStringLiteral("select data_liberacao_fat is not null from orbex_pec.lote_abate"
                                           " where id_lote_abate = %1").arg(lote)).toBool());
}

}  // namespace

namespace {

TEST_F(LotesOrdemCompra, RecebimentosDaOrdemComAsCabecasPorEspecie) {
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 8, 18, 300).cria();
    // The series 0 and 1 makes receipts 26398 and 26399. The first gets three item rows, two of
    // them of the same species, so that summing by species can be told from listing the items. The
    // note is 120 characters long.
    base.exec(QStringLiteral(
                  "insert into orbex_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa,"
                  " id_entidade_proprietario, id_propriedade_rural, placa_caminhao, observacao)"
                  " select 26398 + n, id_ordem_compra_gado, codigo_empresa, id_entidade_proprietario, id_propriedade_rural,"
                  " 'ABC' || n, repeat('x', 120) from orbex_pec.ordem_compra_gado, generate_series(0, 1) n"
                  " where id_ordem_compra_gado = %1;"
                  "insert into orbex_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado,"
                  " quantidade) values (26398, 26398, 1, 5), (26399, 26398, 1, 2), (26400, 26398, 2, 3), (26401, 26399, 2, 4)")
                  .arg(ordem));
    TF_OrdemCompraDetalhe& d = editor(ordem);
    d.AbreRecebimentos();
    ASSERT_EQ(d.Q_Recebimento.RecordCount(), 2);
    // The heads of the first receipt over both species: 5 + 2 + 3 = 10.
    EXPECT_EQ(d.Q_Recebimento.FieldByName(QStringLiteral("quantidade")).AsInteger(), 10);
    // The list shows the first 100 of the 120 characters stored.
    EXPECT_EQ(d.Q_Recebimento.FieldByName(QStringLiteral("Observação")).AsString().size(), 100);
    // The first receipt: BOI 5 + 2, VACA 3; the second only VACA 4.
    QStringList especies;
    for (d.Q_GadoRecebido.First(); !d.Q_GadoRecebido.Eof(); d.Q_GadoRecebido.Next())
        especies << d.Q_GadoRecebido.FieldByName(QStringLiteral("Espécie Gado")).AsString() + QLatin1Char('=') +
                        d.Q_GadoRecebido.FieldByName(QStringLiteral("Quantidade")).AsString();
    EXPECT_EQ(especies, (QStringList{"BOI=7", "VACA=3"}));
    // Moving to the next receipt is enough to refill the cattle query; the test does not reopen
    // it.
    d.Q_Recebimento.Next();
    EXPECT_EQ(d.Q_GadoRecebido.RecordCount(), 1);
    EXPECT_EQ(d.Q_GadoRecebido.FieldByName(QStringLiteral("Quantidade")).AsInteger(), 4);
}

}  // namespace

namespace {

TEST_F(LotesOrdemCompra, AliquotaFunruralDoPecuaristaPelosParametros) {
    // The two company rates differ from each other and from the farmer's rates in the cases, so
    // each result shows which source was used.
    base.exec(QStringLiteral("update orbex_pec.parametros set imprime_inss = 1, funrural_pessoa_fisica = 1.5,"
                             " funrural_pessoa_juridica = 2.05, descricao_funrural = 'Senar' where codigo_empresa = 1"));
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 8, 18, 300).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    struct Caso {
        const char* pecuarista;  // destaca_funrural, tipo_pessoa, incidencia_funrural, aliquota_funrural
        double aliquota;         // 9: left as it was
        const char* rotulo;
    };
    const Caso casos[] = {
        {"1, 'F', 'R', 5", 1.5, "1.5"},       // revenue: the company's rate for a natural person
        {"1, 'J', 'R', 5", 2.05, "2.05"},     // ... and for a company
        {"1, 'F', null::text, 5", 1.5, "1.5"},      // no incidence reads as revenue
        {"1, 'J', 'F', 3.25", 3.25, "3.25"},  // the farmer's own rate
        {"1, 'F', 'F', null::numeric", 0, "0"},        // ... none reads as 0
        {"0, 'F', 'R', 5", 9, "1.5"},         // not highlighted: nothing changes
        {"1, 'F', 'X', 5", 9, "1.5"},         // an unknown incidence: nothing changes
    };
    for (const Caso& c : casos) {
        // The case text is pasted in as a select list, so its values must follow the order of the
        // four columns. The nulls carry a type there for PostgreSQL to assign them.
        base.exec(QStringLiteral("update orbex_pec.pecuarista set (destaca_funrural, tipo_pessoa, incidencia_funrural,"
                                 " aliquota_funrural) = (select %1) where id_entidade = (select id_entidade_proprietario"
                                 " from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = %2)")
                      .arg(QString::fromUtf8(c.pecuarista))
                      .arg(ordem));
        // Set before each call to a value that no source can give, so that 9 afterwards means the
        // rate was left alone.
        d.v_aliquota_funrural = 9;
        d.ApresentaFunrural();
        EXPECT_DOUBLE_EQ(d.v_aliquota_funrural, c.aliquota) << c.pecuarista;
        // The case with destaca_funrural 0 follows one that showed "0", yet its label reads 1.5.
        // The label is thus written again even where the rate is left as it was.
        EXPECT_EQ(d.lblFunrural->Caption(), QString::fromUtf8(c.rotulo)) << c.pecuarista;
        EXPECT_FALSE(d.lblFunrural->isHidden());
        EXPECT_EQ(d.lblDescontoFunrural->Caption(), "Senar");
    }
    // Without the Funrural on the settlement the discount is hidden and the rate stays.
    base.exec(QStringLiteral("update orbex_pec.parametros set imprime_inss = 0 where codigo_empresa = 1"));
    d.Q_Parametros.Close();
    d.Q_Parametros.Open();
    // Set once more so that the check below can tell an untouched rate from a recalculated one.
    d.v_aliquota_funrural = 9;
    d.ApresentaFunrural();
    EXPECT_DOUBLE_EQ(d.v_aliquota_funrural, 9);
    EXPECT_TRUE(d.lblFunrural->isHidden());
    EXPECT_TRUE(d.lblDescontoFunrural->isHidden());
    EXPECT_TRUE(d.txtValorFunrural->isHidden());
}

// The weighing side's searches: a class of the row's species and the order's company,
// a typification with its discount (and the net weight after it), a quality. A
// live-weight row of 1000 kg with 5 kg off: 1000 - 3 % - 5 = 965 kg.
TEST_F(LotesOrdemCompra, PesquisasDaGradeDePrecosNoPesoVivo) {
    // The search form is a global shared by its callers. It is made here if still missing and is
    // not freed by this test.
    if (F_PesquisaGlobal5 == nullptr) F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    // Two orders that differ in peso_morto alone, 1 for carcass and 0 for live weight, so any
    // difference in the buttons comes from that value.
    auto ordemDe = [this](int pesoMorto) {
        OrdemCompraBuilder construtor(base);
        construtor.item(1, 50, 18, 300).coluna(QStringLiteral("peso_morto"), pesoMorto);
        construtor.lote({PrecoLote{.peso = 1000, .descontoPeso = 5, .pesoLiquido = 1000, .quantidade = 4}});
        const qint64 ordem = construtor.cria();
        classifica(ordem);
        return ordem;
    };
    const qint64 carcaca = ordemDe(1);
    const qint64 vivo = ordemDe(0);
    // The same lowest class that classifica gives the rows, so the new class inserted below has
    // the species of the row being edited and belongs in the search result.
    const QString especie = base.scalar(QStringLiteral(
        "select id_especie_gado from orbex_pec.classificacao_pesagem where id_classificacao_pesagem ="
        " (select min(id_classificacao_pesagem) from orbex_pec.classificacao_pesagem where codigo_empresa = 1)")).toString();
    // The two classes share the species and differ in company, so 26394 can be missing from the
    // search only because of its company.
    base.exec(QStringLiteral("insert into orbex_pec.classificacao_pesagem (id_classificacao_pesagem, descricao, codigo_empresa,"
                             " id_especie_gado) values (26391, 'Novilha Leve', 1, %1), (26394, 'De Outra Empresa', 2, %1);"
                             "insert into orbex_pec.tipificacao_gado (id_tipificacao_gado, descricao, desconto)"
                             " values (26392, 'Macho Castrado', 3);"
                             "insert into orbex_pec.qualidade_carcaca (id_qualidade_carcaca, descricao)"
                             " values (26393, 'Acabamento Uniforme')")
                  .arg(especie));
    const QString descricaoEspecie =
        base.scalar(QStringLiteral("select descricao from orbex_pec.especie_gado where id_especie_gado = %1").arg(especie)).toString();

    int pesquisas = 0;
    // Makes the column editable and focusable first, so that a button opening nothing is due to
    // the order and not to a locked column.
    auto clica = [this](const char* campo) {
        ui::TColumn* coluna = detalhe->cxGrid1->ColumnByField(QString::fromUtf8(campo));
        coluna->SetEditable(true);
        coluna->SetFocusable(true);
        detalhe->cxGrid1->SetSelectedIndex(coluna->Index());
        return detalhe->cxGrid1->ClickColumnButton();
    };
    // Answers the next search by picking the given code. The checks inside run only if a window
    // opens, which is why the searches are counted and the count is compared at the end.
    auto escolhe = [this, &pesquisas, &clica](const char* campo, int codigo) {
        seam.OnShowModal([&pesquisas, codigo](QWidget& janela) {
            auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(janela);
            ++pesquisas;
            EXPECT_FALSE(pesquisa.Query.Locate(QStringLiteral("Código"), 26394));  // another company's class
            EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), codigo));
            pesquisa.B_OK->Click();
            return static_cast<int>(ui::mrOk);
        });
        clica(campo);
    };

    // A carcass-weight order: the buttons open no search and change nothing.
    editor(carcaca);
    // No handler is set for these clicks. An empty list of shown forms and a row still in Browse
    // prove that the buttons did nothing.
    for (const char* campo : {"CLASSIFICACAO", "TIPIFICACAO", "DESCRICAO"}) clica(campo);
    EXPECT_TRUE(seam.shownForms.empty());
    EXPECT_EQ(detalhe->Q_LoteAbatePreco.State(), db::DataSetState::Browse);
    detalhe->Free();
    detalhe = nullptr;
    lista->Free();
    lista = nullptr;

    editor(vivo);
    db::Query& p = detalhe->Q_LoteAbatePreco;
    ASSERT_EQ(p.RecordCount(), 1);
    auto texto = [&p](const char* c) { return p.FieldByName(QString::fromUtf8(c)).AsString(); };
    escolhe("CLASSIFICACAO", 26391);
    // The test does not call Edit; accepting the search puts the row in edit by itself.
    EXPECT_EQ(p.State(), db::DataSetState::Edit);
    EXPECT_EQ(texto("ID_CLASSIFICACAO_PESAGEM"), "26391");
    EXPECT_EQ(texto("CLASSIFICACAO"), "Novilha Leve");
    EXPECT_EQ(texto("ID_ESPECIE_GADO"), especie);
    EXPECT_EQ(texto("ESPECIE PESAGEM"), descricaoEspecie);
    escolhe("TIPIFICACAO", 26392);
    EXPECT_EQ(texto("ID_TIPIFICACAO_GADO"), "26392");
    // The grid shows the first three letters of "Macho Castrado", while the id field holds the
    // full reference.
    EXPECT_EQ(texto("TIPIFICACAO"), "Mac");
    EXPECT_DOUBLE_EQ(p.FieldByName(QStringLiteral("Desconto")).AsFloat(), 3);
    EXPECT_DOUBLE_EQ(p.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsFloat(), 965);
    escolhe("DESCRICAO", 26393);
    EXPECT_EQ(texto("ID_QUALIDADE_CARCACA"), "26393");
    EXPECT_EQ(texto("DESCRICAO"), "Acabamento Uniforme");
    EXPECT_EQ(pesquisas, 3);
    EXPECT_EQ(seam.PendingAnswers(), 0);
    // Saved, a live row's net weight is made again from the discount effected (none
    // here) and the yield (100 %): 1000 - 5 = 995 kg.
    p.Post();
    EXPECT_EQ(base.scalar(QStringLiteral("select concat(id_classificacao_pesagem, ';', id_tipificacao_gado, ';',"
                                         " id_qualidade_carcaca, ';', peso_liquido) from orbex_pec.lote_abate_preco"
                                         " where id_lote_abate in (select id_lote_abate from orbex_pec.lote_abate"
                                         " where id_ordem_compra_gado = %1)")
                      .arg(vivo))
                  .toString(),
              "26391;26392;26393;995.000");
}

// A new lot row takes its key from the lot sequence and the order's slaughter date;
// the negotiation lock also greys the four live-weight figures the user types.
TEST_F(LotesOrdemCompra, NovoLoteETravaDaNegociacaoDePesoVivo) {
    const qint64 ordem = OrdemCompraBuilder(base).item(1, 8, 18, 300).coluna(QStringLiteral("peso_morto"), 0).cria();
    TF_OrdemCompraDetalhe& d = editor(ordem);
    // Appending draws the next sequence number, so the sequence's last value has to match the key
    // as long as nothing else draws from it in between.
    d.Q_LoteAbate.Append();
    EXPECT_EQ(d.Q_LoteAbate.FieldByName(QStringLiteral("ID_LOTE_ABATE")).AsInteger(),
              base.scalar(QStringLiteral("select last_value from orbex_pec.sq_lote_abate")).toLongLong());
    EXPECT_EQ(d.Q_LoteAbate.FieldByName(QStringLiteral("DATA")).AsDateTime(), campo("Data Abate").AsDateTime());
    // Two null dates would also compare as equal, so the date is checked to be there.
    EXPECT_FALSE(d.Q_LoteAbate.FieldByName(QStringLiteral("DATA")).IsNull());
    // Drops the new row unsaved. The number drawn is not returned, because a PostgreSQL sequence
    // does not step back.
    d.Q_LoteAbate.Cancel();

    // Locks first and then unlocks, so the second pass shows the fields coming back from grey and
    // not merely keeping their first look.
    for (const bool libera : {false, true}) {
        d.liberaDadosNegociacao(libera);
        for (ui::TDBEdit* e : {d.edtPesoOrigem, d.edtRendimentoNegociado, d.edtLucroLote, d.edtReducaoCusto}) {
            EXPECT_EQ(e->Enabled(), libera) << e->Name().toStdString();
            EXPECT_EQ(e->Color(), libera ? ui::clWindow : ui::clBtnFace) << e->Name().toStdString();
        }
    }
}

}  // namespace
