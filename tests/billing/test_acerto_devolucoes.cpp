// Returns of a settlement through the settlement detail on the demo plant, opened as
// the host opens it: DBSync, Ex_F_Faturamento, "&Detalhe" on the order, then a new
// settlement in the billing detail, whose single batch is calculated at showing.
//
// Fixture: demo order 24547 (company 1, MS, individual farmer 1201 (entity 201) at farm 301 in MS,
// registered as a customer by the demo) with one batch of 10 head of species 1 (BOI,
// group "BOVINOS") priced 60000.00. Company 1 numbers its invoices itself (species
// "NFE", series "1", NF-e in homologation), invoices by "METODO_A" (an outgoing return
// invoice takes its own key as number), writes its returns in "CB" and keeps them out
// of the incoming invoice; its return natures are 5201 in the state and 6201 out of it.

#include <QApplication>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/billing/FixtureFaturamento.h"
#include "tests/support/TestDatabase.h"

namespace {

// Common ground for the return tests. Each test opens the settlement through abreAcerto and does
// its work in the callback, while the detail is on screen: it drives the form's buttons, grid and
// datasets, then reads the outcome back from the tables with SQL. A failed ASSERT inside a
// callback leaves only that callback, so nothing after abreAcerto may rely on it having run to its
// end.
class Devolucoes : public testsupport::FixtureFaturamento {
protected:
    void SetUp() override {
        // The price row is deleted before it is inserted, so batch 70052 ends with exactly one
        // price whatever was there before. The call log is emptied so that a test can tell how
        // often a routine was called since this point.
        base.exec(QStringLiteral(
            "delete from orbex_pec.lote_abate_preco where id_lote_abate = 70052;"
            "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_especie_gado_nota,"
            "  quantidade, quantidade_acerto, peso, peso_liquido, valor_unitario)"
            "  values (990001, 70052, 'M', 1, 10, 10, 3000, 3000, 300);"
            "delete from orbex_pec.log_chamada_pacote"));
        FixtureFaturamento::SetUp();
    }

    // A return typed into the grid's new row and posted.
    static void inclui(TF_ItemFaturamentoDetalhe& item, const char* tipo, int especie, double quantidade, double unitario) {
        // Fields are set by name on the dataset, not through the grid, so no column is left and
        // the checks tied to column exits are not exercised here; what refuses a row is the button
        // or the post. An exception from either one reaches the caller, which is what the refusal
        // tests expect. The ASSERT on the state returns from this helper only, so a caller goes on
        // even if no row was opened.
        item.SpeedButton13->Click();
        db::Query& d = item.Q_Devolucao;
        ASSERT_EQ(d.State(), db::DataSetState::Insert);
        d.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(QString::fromUtf8(tipo));
        // Species 0 stands for "not typed": the field is left untouched instead of receiving a
        // zero, so the post meets a row without a species.
        if (especie != 0) d.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsInteger(especie);
        d.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(quantidade);
        d.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(unitario);
        d.Post();
    }

    // Returns the single value of a query. The tests pack several columns into one string with
    // "||", and in PostgreSQL one null operand makes the whole string null, so a match with the
    // expected text also proves that no column in it was null.
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    QString texto(const char* sql) const { return valor(QString::fromUtf8(sql)).toString(); }
};

// The settlement is created while the test runs, so its key is looked up through the order and not
// written as a constant. It is used as a scalar subquery, which PostgreSQL refuses if it yields
// more than one row: the order may have only one settlement.
const char* kAcerto = "(select id_acerto from orbex_pec.acerto where id_ordem_compra_gado = 24547)";

// Puts the settlement subquery in place of %1. QString::arg fills the lowest numbered marker, so a
// text that also holds %2 comes back as a template whose next arg call fills the select list. Each
// arg returns a new string, so one template serves many queries.
QString doAcerto(const char* sql) { return QString::fromUtf8(sql).arg(QString::fromLatin1(kAcerto)); }

// Follows one settlement through the whole life of its returns: a first one of 6000.00, a second
// of 2500.00, then the deletion of both in reverse order. Each stage is compared with the stage
// before, so the steps can't be reordered or run alone.
TEST_F(Devolucoes, DuasDevolucoesPorUnidadeGeramAsNotasEAUltimaExcluidaLevaAsDuas) {
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        ASSERT_FALSE(item.Q_AcertoNotaFiscal.IsEmpty());
        // The number of the settlement's own invoice is taken before any return exists, because
        // the incoming return invoice is later expected to have exactly this number plus one.
        const QString notaAcerto =
            valor(doAcerto("select n.nota_entrada from orbex_mat.nota_entrada n join orbex_pec.acerto a"
                           " on a.sequencial_nota_entrada = n.sequencial_nota_entrada where a.id_acerto = %1"))
                .toString();
        ASSERT_FALSE(notaAcerto.isEmpty());

        inclui(item, "Unidade", 1, 2, 3000);
        // This test does not clear the recorded messages, so each later check for an empty list
        // also covers all the steps before it, down to the last one.
        EXPECT_EQ(seam.Texts(), QStringList());
        // "Unidade" is stored as 'C' and the total comes from quantity times unit value: 2 x
        // 3000.00 = 6000.00. A second row would show up after a comma, so the text also proves
        // that a single return was stored.
        EXPECT_EQ(valor(doAcerto("select string_agg(tipo || '|' || quantidade::numeric(9) || '|' || valor_total, ',')"
                                 " from orbex_pec.acerto_devolucao where id_acerto = %1")).toString(),
                  "C|2|6000.00");
        // The incoming return invoice: the next number of the plant's series after the
        // settlement's own invoice, type 'D', the return category, one item in "CB".
        const QString entrada = doAcerto("select %2 from orbex_mat.nota_entrada n join orbex_pec.acerto a"
                                         " on a.seq_nota_entrada_devolucao = n.sequencial_nota_entrada where a.id_acerto = %1");
        // The joined text pins the invoice to the return: total and products are both the 6000.00
        // returned, 3 is the incoming return category set in the parameters and 301 the farm of
        // the order.
        EXPECT_EQ(valor(entrada.arg(QStringLiteral("n.especie || '|' || n.serie || '|' || n.tipo || '|' || n.origem || '|' ||"
                                                   " n.situacao || '|' || n.valor_total || '|' || n.total_produtos || '|' ||"
                                                   " n.sequencial_categoria_entrada || '|' || n.id_propriedade_rural")))
                      .toString(),
                  "NFE|1|D|F|F|6000.00|6000.00|3|301");
        // From the farmer who sold, as the settlement's own invoice.
        EXPECT_EQ(valor(entrada.arg(QStringLiteral("n.codigo_fornecedor"))),
                  valor(doAcerto("select n.codigo_fornecedor from orbex_mat.nota_entrada n join orbex_pec.acerto a"
                                 " on a.sequencial_nota_entrada = n.sequencial_nota_entrada where a.id_acerto = %1")));
        EXPECT_EQ(valor(entrada.arg(QStringLiteral("n.nota_entrada"))).toLongLong(), notaAcerto.toLongLong() + 1);
        // Ordering by the item key lists the items in the order of their keys, which keeps the
        // text stable once a second return adds another item.
        const QString itensEntrada = doAcerto(
            "select string_agg(i.quantidade::numeric(9) || '|' || i.valor_unitario::numeric(12,2) || '|' ||"
            " i.valor_total_item::numeric(12,2) || '|' || i.codigo_unidade_medida || '|' || i.id_especie_gado, ','"
            " order by i.id_item_descricao_nota) from orbex_pec.item_descricao_nota i join orbex_pec.acerto a"
            " on a.seq_nota_entrada_devolucao = i.sequencial_nota_entrada where a.id_acerto = %1");
        EXPECT_EQ(valor(itensEntrada).toString(), "2|3000.00|6000.00|CB|1");
        // The outgoing return invoice: its key as number, generated, to the farmer as client.
        const QString saida = doAcerto("select %2 from orbex_mat.nota_saida n join orbex_pec.acerto a"
                                       " on a.seq_nota_saida_devolucao = n.sequencial_nota_saida where a.id_acerto = %1");
        // The key is kept for two later uses: to show that a second return goes to the same
        // invoice, and to look for the invoice after the last deletion, when the settlement no
        // longer links to it and the join finds nothing.
        const qint64 chaveSaida = valor(saida.arg(QStringLiteral("n.sequencial_nota_saida"))).toLongLong();
        EXPECT_EQ(valor(saida.arg(QStringLiteral("n.nota_saida"))).toLongLong(), chaveSaida);
        // The volumes follow the head returned, here 2, and their kind is the group of the
        // species. 90 is the outgoing return category of the parameters and 1201 the farmer in his
        // role as customer.
        EXPECT_EQ(valor(saida.arg(QStringLiteral("n.especie || '|' || n.serie || '|' || n.origem || '|' || n.situacao || '|' ||"
                                                 " n.valor_total || '|' || n.quantidade_volumes || '|' || n.especie_volumes ||"
                                                 " '|' || n.sequencial_categoria_pedido || '|' || n.codigo_cliente || '|' ||"
                                                 " n.id_propriedade_rural")))
                      .toString(),
                  "NFE|1|M|G|6000.00|2|BOVINOS|90|1201|301");
        // The weight is 0 because the company writes its returns in "CB"; the quantity carries the
        // head instead. The nature is 5201, the one for inside the state, since company and farm
        // are both in MS. The last column repeats the 'C' of the stored return.
        const QString itensSaida = doAcerto(
            "select string_agg(i.quantidade::numeric(9) || '|' || i.peso::numeric(9) || '|' || i.valor_total || '|' ||"
            " i.codigo_unidade_medida || '|' || i.codigo_natureza_operacao || '|' || i.tipo || '|' || i.tipo_devolucao, ','"
            " order by i.sequencial_item_nota_servico) from orbex_mat.item_nota_servico i join orbex_pec.acerto a"
            " on a.seq_nota_saida_devolucao = i.sequencial_nota_saida where a.id_acerto = %1");
        EXPECT_EQ(valor(itensSaida).toString(), "2|0|6000.00|CB|5201|P|C");
        // With distinct, one value in the result means that all payment lines hold the same
        // deduction, the full 6000.00. A line without one would add a "-" to the text, and a line
        // with another amount would add that amount.
        EXPECT_EQ(valor(doAcerto("select string_agg(distinct coalesce(valor_abatimento_dev::text, '-'), ',')"
                                 " from orbex_pec.acerto_forma_pagamento where id_acerto = %1")).toString(),
                  "6000.00");
        // The names are not reduced with distinct, so the result equals the bare name only if the
        // routine was logged exactly once since the setup emptied the log; two calls would give
        // the name twice.
        EXPECT_EQ(texto("select string_agg(rotina, ',') from orbex_pec.log_chamada_pacote"
                        " where rotina = 'rateio_funrural_tributacao'"),
                  "rateio_funrural_tributacao");

        // A second return rewrites totals and items and keeps both numbers.
        const qint64 numeroEntrada = valor(entrada.arg(QStringLiteral("n.nota_entrada"))).toLongLong();
        inclui(item, "Unidade", 1, 1, 2500);
        EXPECT_EQ(seam.Texts(), QStringList());
        // The same number with a new total shows that the invoice was rewritten and not replaced:
        // 6000.00 + 1 x 2500.00 = 8500.00. The outgoing one behaves alike, and its volumes go from
        // 2 to 2 + 1 = 3.
        EXPECT_EQ(valor(entrada.arg(QStringLiteral("n.nota_entrada || '|' || n.valor_total"))).toString(),
                  QString::number(numeroEntrada) + QStringLiteral("|8500.00"));
        EXPECT_EQ(valor(saida.arg(QStringLiteral("n.sequencial_nota_saida || '|' || n.valor_total || '|' || n.quantidade_volumes")))
                      .toString(),
                  QString::number(chaveSaida) + QStringLiteral("|8500.00|3"));
        EXPECT_EQ(valor(itensEntrada).toString(), "2|3000.00|6000.00|CB|1,1|2500.00|2500.00|CB|1");
        EXPECT_EQ(valor(itensSaida).toString(), "2|0|6000.00|CB|5201|P|C,1|0|2500.00|CB|5201|P|C");

        // Deleting one regenerates; deleting the last deletes both invoices.
        ASSERT_TRUE(item.Q_Devolucao.Locate(QStringLiteral("VALOR_TOTAL"), 2500.0));
        item.SpeedButton14->Click();
        EXPECT_EQ(valor(entrada.arg(QStringLiteral("n.valor_total::text"))).toString(), "6000.00");
        EXPECT_EQ(valor(itensSaida).toString(), "2|0|6000.00|CB|5201|P|C");
        item.SpeedButton14->Click();
        EXPECT_TRUE(item.Q_Devolucao.IsEmpty());
        // Adding the two links, with null read as 0, checks both at once: keys are positive, so
        // the sum is 0 only when neither invoice is linked.
        EXPECT_EQ(valor(doAcerto("select coalesce(seq_nota_entrada_devolucao, 0) + coalesce(seq_nota_saida_devolucao, 0)"
                                 " from orbex_pec.acerto where id_acerto = %1")).toInt(), 0);
        // The rows are searched by the key and number saved earlier. A query through the
        // settlement would find nothing even if an invoice had merely been unlinked and left in
        // the table.
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_saida where sequencial_nota_saida = %1").arg(chaveSaida))
                      .toInt(),
                  0);
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_entrada where tipo = 'D' and nota_entrada = %1")
                            .arg(numeroEntrada)).toInt(),
                  0);
        // The payment lines no longer deduct a return (the lines the settlement's save
        // writes again start at 0).
        EXPECT_EQ(valor(doAcerto("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto = %1"
                                 " and coalesce(valor_abatimento_dev, 0) <> 0")).toInt(),
                  0);
        EXPECT_EQ(seam.Texts(), QStringList());
    });
}

// Every refusal before a return is inserted or posted, one after another on the same
// settlement, each with its fixture set up and taken back. Nothing is stored.
TEST_F(Devolucoes, CadaRecusaComSuaMensagem) {
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        // Read once as text, because the statements for the missing producer invoice need the
        // plain number to build both the key and its negative.
        const QString acertoId = valor(QString::fromLatin1(kAcerto)).toString();
        // The setup statements change the tables behind the open dataset, which still holds the
        // rows it fetched before. Closing and opening it makes the form see the change; it is done
        // again after the undo, so that the next case starts from the restored rows.
        auto reabreNotas = [&] {
            item.Q_AcertoNotaFiscal.Close();
            item.Q_AcertoNotaFiscal.Open();
        };
        // One refusal when the insert button is pressed: the statement that breaks a single
        // precondition, the statement that restores it, and the exact message expected. Only one
        // precondition is broken at a time, so the message identifies the check that fired.
        struct Inclusao {
            const char* nome;
            QString prepara, desfaz;
            QString mensagem;
        };
        const QString semParametro = QStringLiteral("update orbex_pec.parametros set %1 = null where codigo_empresa = 1");
        const QString volta = QStringLiteral("update orbex_pec.parametros set %1 = %2 where codigo_empresa = 1");
        // The nature for outside the state is demanded although this settlement is inside it and
        // its items use 5201; both natures must be set before any return is accepted. The producer
        // invoice is hidden by negating its settlement key: a key of 7 becomes -7, and the undo
        // turns -7 back into 7 without having to recreate the row.
        const Inclusao inclusoes[] = {
            {"categoria de entrada", semParametro.arg("categoria_devolucao_entrada"), volta.arg("categoria_devolucao_entrada").arg(3),
             QStringLiteral("Categoria Devolução NF Entrada não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Categoria.")},
            {"categoria de saida", semParametro.arg("categoria_devolucao_saida"), volta.arg("categoria_devolucao_saida").arg(90),
             QStringLiteral("Categoria Devolução NF Saída não parametrizada! Verifique em parâmetros Compra Gado Aba Faturamento - Categoria.")},
            {"natureza no estado", semParametro.arg("natureza_dev_dentro_estado"), volta.arg("natureza_dev_dentro_estado").arg(5201),
             QStringLiteral("Natureza Operação Devolução Dentro Estado não parametrizada! Verifique em parâmetros Compra Gado Aba "
                            "Faturamento - Natureza Operação.")},
            {"natureza fora do estado", semParametro.arg("natureza_dev_fora_estado"), volta.arg("natureza_dev_fora_estado").arg(6201),
             QStringLiteral("Natureza Operação Devolução Fora Estado não parametrizada! Verifique em parâmetros Compra Gado Aba "
                            "Faturamento - Natureza Operação.")},
            {"pecuarista sem cadastro de cliente", QStringLiteral("update orbex_fin.cliente set id_entidade = -201 where id_entidade = 201"),
             QStringLiteral("update orbex_fin.cliente set id_entidade = 201 where id_entidade = -201"),
             QStringLiteral("O Pecuarista precisa ser configurado como Cliente, Verifique o Cadastro de Entidades!")},
            {"acerto sem lotes", QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat = null where id_lote_abate = 70052"),
             QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat = sysdate() where id_lote_abate = 70052"),
             QStringLiteral("Operação não Permitida!\rPara Prosseguir Inclua os Lotes neste Acerto.")},
            {"sem nota do produtor",
             QStringLiteral("update orbex_pec.acerto_nota_fiscal set id_acerto = -id_acerto where id_acerto = %1").arg(acertoId),
             QStringLiteral("update orbex_pec.acerto_nota_fiscal set id_acerto = -id_acerto where id_acerto = -%1").arg(acertoId),
             QStringLiteral("Necessário informar a nota fiscal do produtor antes de informar a devolução !")},
        };
        for (const Inclusao& c : inclusoes) {
            SCOPED_TRACE(c.nome);
            base.exec(c.prepara);
            reabreNotas();
            seam.messages.clear();
            // The refusal shows its message and then aborts, so both are checked: the exception
            // and a single recorded text. The state check after it shows that the refusal comes
            // before a new row is opened.
            EXPECT_THROW(item.SpeedButton13->Click(), db::EAbort);
            EXPECT_EQ(seam.Texts(), QStringList{c.mensagem});
            EXPECT_NE(item.Q_Devolucao.State(), db::DataSetState::Insert);
            // The undo has to run before the next case. With two preconditions broken, the next
            // click might stop at the earlier one and show its message instead.
            base.exec(c.desfaz);
            reabreNotas();
        }

        // One refusal when a typed row is posted. An empty message means that the post aborts
        // silently.
        struct Gravacao {
            const char* nome;
            const char* tipo;
            int especie;
            double quantidade, unitario;
            QString mensagem;
            // Tells whether the refused row stays open for correction or is dropped. A missing or
            // wrong value keeps it in insert; a species absent from the receipt and an untouched
            // row take it away.
            bool continuaInserindo;
        };
        // Shared because the same text is expected from two places: the post of a row and the exit
        // from the type column.
        const QString tipoValor =
            QStringLiteral("Atenção! Devolução do Tipo \"Valor\" só é permitida para Acerto de Pessoa Jurídica!");
        // Each row has a first fault that decides the message. Species 3 was not received with
        // this order, whose batch is of species 1. The "Valor" row also has quantity 0, yet only
        // the message about the type appears. The last row has no type, no species and zeros, and
        // is discarded without a word.
        const Gravacao gravacoes[] = {
            {"sem especie", "Unidade", 0, 1, 100, QStringLiteral("Espécie não informada!"), true},
            {"especie nao recebida", "Unidade", 3, 1, 100,
             QStringLiteral("Atenção!\rEspécie não lançada no Recebimento de Gado. Verifique!"), false},
            {"quantidade zero", "Unidade", 1, 0, 100, QStringLiteral("A Quantidade tem que ser maior que Zero"), true},
            {"valor unitario negativo", "Unidade", 1, 2, -5, QStringLiteral("O Valor Unitário tem que ser maior que Zero"), true},
            {"valor num acerto individual", "Valor", 1, 0, 0, tipoValor, true},
            {"linha intocada", "", 0, 0, 0, QString(), false},
        };
        for (const Gravacao& c : gravacoes) {
            SCOPED_TRACE(c.nome);
            seam.messages.clear();
            EXPECT_THROW(inclui(item, c.tipo, c.especie, c.quantidade, c.unitario), db::EAbort);
            EXPECT_EQ(seam.Texts(), c.mensagem.isEmpty() ? QStringList() : QStringList{c.mensagem});
            EXPECT_EQ(item.Q_Devolucao.State() == db::DataSetState::Insert, c.continuaInserindo);
            // Cancel is called only if the row is still open. It clears the way for the next case,
            // which begins by pressing the insert button and expects a fresh row.
            if (item.Q_Devolucao.State() == db::DataSetState::Insert) item.Q_Devolucao.Cancel();
        }
        // Leaving the type column refuses "Valor" on an individual settlement at once.
        item.SpeedButton13->Click();
        item.Q_Devolucao.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(QStringLiteral("Valor"));
        seam.messages.clear();
        // Moving to column 1 leaves the type column, and this is what runs the check. The
        // exception stops the move, so the selected column is still 0 afterwards.
        EXPECT_THROW(item.DBGrid5->SetSelectedIndex(1), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{tipoValor});
        EXPECT_EQ(item.DBGrid5->SelectedIndex(), 0);
        item.Q_Devolucao.Cancel();

        // After all the refusals the table has no return and the settlement no link to a return
        // invoice, so none of the aborted attempts left a partial result.
        EXPECT_EQ(valor(doAcerto("select count(*) from orbex_pec.acerto_devolucao where id_acerto = %1")).toInt(), 0);
        EXPECT_EQ(valor(doAcerto("select count(*) from orbex_pec.acerto where id_acerto = %1"
                                 " and (seq_nota_entrada_devolucao is not null or seq_nota_saida_devolucao is not null)")).toInt(),
                  0);
    });
}

// A printed outgoing return invoice keeps the returns as they are; cancelled, it is
// only unlinked when the last return goes, and the incoming one without NF-e, never
// printed, is deleted.
TEST_F(Devolucoes, NotaImpressaRecusaACanceladaSoEDesvinculada) {
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        inclui(item, "Unidade", 1, 2, 3000);
        // Both keys are taken while the settlement still links to the invoices. After the last
        // deletion the links are cleared, and only these keys can tell an unlinked invoice from a
        // deleted one.
        const qint64 saida = valor(doAcerto("select seq_nota_saida_devolucao from orbex_pec.acerto where id_acerto = %1")).toLongLong();
        const qint64 entrada = valor(doAcerto("select seq_nota_entrada_devolucao from orbex_pec.acerto where id_acerto = %1")).toLongLong();
        ASSERT_GT(saida, 0);
        ASSERT_GT(entrada, 0);
        const QString numero = valor(QStringLiteral("select nota_saida from orbex_mat.nota_saida where sequencial_nota_saida = %1")
                                         .arg(saida)).toString();

        // The situation is written straight into the table, standing in for the printing itself.
        // From here on, adding a return is refused as a change ("alterada") and deleting one as a
        // deletion ("excluída"), both with the number of the outgoing invoice.
        base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'I' where sequencial_nota_saida = %1").arg(saida));
        seam.messages.clear();
        EXPECT_THROW(inclui(item, "Unidade", 1, 1, 100), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("A NF de Devolução (") + numero +
                                            QStringLiteral(") já foi impressa, portanto não pode ser alterada.")});
        seam.messages.clear();
        EXPECT_THROW(item.SpeedButton14->Click(), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("A NF de Devolução (") + numero +
                                            QStringLiteral(") já foi impressa, portanto não pode ser excluída.")});
        EXPECT_EQ(valor(doAcerto("select count(*) from orbex_pec.acerto_devolucao where id_acerto = %1")).toInt(), 1);

        // Printed incoming invoice: refused the same way.
        base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'G' where sequencial_nota_saida = %1;"
                                 "update orbex_mat.nota_entrada set uso_interno = 'I' where sequencial_nota_entrada = %2")
                      .arg(saida).arg(entrada));
        seam.messages.clear();
        EXPECT_THROW(item.SpeedButton14->Click(), db::EAbort);
        ASSERT_EQ(seam.Texts().size(), 1);
        // Only the end of the message is compared, since the number in the middle is that of the
        // incoming invoice, which this test does not read.
        EXPECT_TRUE(seam.Texts().front().endsWith(QStringLiteral(") já foi impressa, portanto não pode ser excluída.")));

        // Cancelled outgoing invoice (no NF-e): it stays, unlinked.
        base.exec(QStringLiteral("update orbex_mat.nota_saida set situacao = 'C' where sequencial_nota_saida = %1;"
                                 "update orbex_mat.nota_entrada set uso_interno = null where sequencial_nota_entrada = %2")
                      .arg(saida).arg(entrada));
        seam.messages.clear();
        item.SpeedButton14->Click();
        EXPECT_EQ(seam.Texts(), QStringList());
        // The cancelled invoice is still in the table with its situation unchanged, while the
        // incoming one is gone and both links are empty.
        EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_mat.nota_saida where sequencial_nota_saida = %1").arg(saida))
                      .toString(),
                  "C");
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = %1").arg(entrada))
                      .toInt(),
                  0);
        EXPECT_EQ(valor(doAcerto("select coalesce(seq_nota_entrada_devolucao, 0) + coalesce(seq_nota_saida_devolucao, 0)"
                                 " from orbex_pec.acerto where id_acerto = %1")).toInt(), 0);

        // A new return after that gets a new outgoing invoice.
        inclui(item, "Unidade", 1, 1, 1000);
        EXPECT_EQ(seam.Texts(), QStringList());
        const qint64 nova = valor(doAcerto("select seq_nota_saida_devolucao from orbex_pec.acerto where id_acerto = %1")).toLongLong();
        EXPECT_GT(nova, 0);
        EXPECT_NE(nova, saida);
    });
}

// The outgoing writer fails on its items: the error names the step, and neither the
// return nor any return invoice is left behind.
TEST_F(Devolucoes, FalhaNaNotaDeSaidaNaoDeixaNotaNemDevolucao) {
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        // The trigger makes the database reject each new outgoing item, so the failure comes in
        // the middle of writing the invoice and not from a check made beforehand.
        base.exec(QStringLiteral(
            "create function orbex_mat.falha_item_servico() returns trigger language plpgsql as $$"
            " begin raise exception 'item recusado'; end $$;"
            "create trigger falha_item_servico before insert on orbex_mat.item_nota_servico"
            " for each row execute function orbex_mat.falha_item_servico()"));
        // Outgoing invoices of origin 'M' may exist before the return, so their number is recorded
        // and compared afterwards instead of being expected to be 0.
        const int manuais = valor(QStringLiteral("select count(*) from orbex_mat.nota_saida where origem = 'M'")).toInt();
        seam.messages.clear();
        // A try block is used in place of EXPECT_THROW because the text of the exception matters:
        // it must begin with the name of the step and also carry the database's own reason.
        // Without an exception, ADD_FAILURE reports that the return went through.
        try {
            inclui(item, "Unidade", 1, 2, 3000);
            ADD_FAILURE() << "the return was posted";
        } catch (const db::EDatabaseError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao gerar a Nota de Saída: \r"))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("item recusado")));
        }
        EXPECT_EQ(valor(doAcerto("select count(*) from orbex_pec.acerto_devolucao where id_acerto = %1")).toInt(), 0);
        EXPECT_EQ(valor(doAcerto("select coalesce(seq_nota_entrada_devolucao, 0) + coalesce(seq_nota_saida_devolucao, 0)"
                                 " from orbex_pec.acerto where id_acerto = %1")).toInt(), 0);
        // Invoices are counted by type and origin and not through the settlement, so that one left
        // behind without a link would be noticed too.
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_entrada where tipo = 'D' and origem = 'F'")).toInt(), 0);
        EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_mat.nota_saida where origem = 'M'")).toInt(), manuais);
        EXPECT_TRUE(item.Q_Devolucao.IsEmpty());
    });
}

// With the unit "KG" the outgoing items carry the weight, the invoice no volumes.
TEST_F(Devolucoes, EmQuilosOPesoVaiParaOsItens) {
    // The unit is changed before the detail is opened, so the settlement is worked under "KG" from
    // the start.
    base.exec(QStringLiteral("update orbex_pec.parametros set unidade_medida_nota_entrada = 'KG' where codigo_empresa = 1"));
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        // In "KG" the typed quantity is a weight: 450 x 10 = 4500.00. It is written to the weight
        // of the outgoing item, whose quantity stays 0, the reverse of what "CB" does.
        inclui(item, "Unidade", 1, 450, 10);
        EXPECT_EQ(seam.Texts(), QStringList());
        EXPECT_EQ(valor(doAcerto("select string_agg(i.quantidade::numeric(9) || '|' || i.peso::numeric(9) || '|' || i.valor_total"
                                 " || '|' || i.codigo_unidade_medida, ',') from orbex_mat.item_nota_servico i join orbex_pec.acerto a"
                                 " on a.seq_nota_saida_devolucao = i.sequencial_nota_saida where a.id_acerto = %1")).toString(),
                  "0|450|4500.00|KG");
        // Nulls are turned into "-" here, so the expected text states that volumes and their kind
        // are both empty, not merely 0.
        EXPECT_EQ(valor(doAcerto("select coalesce(n.quantidade_volumes::text, '-') || '|' || coalesce(n.especie_volumes, '-')"
                                 " from orbex_mat.nota_saida n join orbex_pec.acerto a on a.seq_nota_saida_devolucao ="
                                 " n.sequencial_nota_saida where a.id_acerto = %1")).toString(),
                  "-|-");
        EXPECT_EQ(valor(doAcerto("select string_agg(i.codigo_unidade_medida, ',') from orbex_pec.item_descricao_nota i"
                                 " join orbex_pec.acerto a on a.seq_nota_entrada_devolucao = i.sequencial_nota_entrada"
                                 " where a.id_acerto = %1")).toString(),
                  "KG");
    });
}

// The settlement turned into a legal person's (the farmer invoices the cattle himself):
// his invoice lines add up to the gross value plus 1000.00, which a value return gives
// back by default; it gets only the outgoing return invoice, with the value return's
// observation naming the farmer's invoice typed in the detail (producer invoice 4089,
// series 890 of farm 301).
TEST_F(Devolucoes, DevolucaoDeValorNoAcertoDePessoaJuridica) {
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        // This is the settlement dataset of the billing detail underneath, not one of the item
        // form. The tests of this block change it both through SQL and through its fields, so the
        // two must be kept in step.
        db::Query& a = F_FaturamentoDetalhe->Q_Acerto;
        const QVariant id = a.FieldByName(QStringLiteral("ID_ACERTO")).Value();
        // Brings changes made by SQL into the form. A pending edit is cancelled first, the query
        // is run again, and the row is found by the saved key because reopening loses the
        // position. It ends in edit state, which the later changes to DEVOLUCAO_FINANCEIRA need.
        auto releAcerto = [&] {
            if (a.State() != db::DataSetState::Browse) a.Cancel();
            F_FaturamentoDetalhe->AtivaQueryAcerto();
            ASSERT_TRUE(a.Locate(QStringLiteral("ID_ACERTO"), id));
            a.Edit();
        };
        const double bruto = a.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat();
        // The first arg replaces both occurrences of %1. The value is formatted with two decimals
        // and a point so that it is valid SQL. Each producer invoice line of the settlement
        // receives the full gross value, so their sum equals it only with a single line.
        base.exec(QStringLiteral("update orbex_pec.acerto set acerto_pessoa_juridica = 1 where id_acerto = %1;"
                                 "update orbex_pec.acerto_nota_fiscal set valor = %2 where id_acerto = %1")
                      .arg(id.toString())
                      .arg(bruto, 0, 'f', 2));
        releAcerto();
        ASSERT_EQ(a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger(), 1);

        // Nothing left to give back: the type's exit drops the row.
        item.SpeedButton13->Click();
        item.Q_Devolucao.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(QStringLiteral("Valor"));
        seam.messages.clear();
        // Unlike on an individual settlement, leaving the type column does not raise here: the
        // message is shown and the row is dropped, so the call stands outside EXPECT_THROW.
        item.DBGrid5->SetSelectedIndex(1);
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Atenção! Não existe valor para ser devolvido!")});
        EXPECT_NE(item.Q_Devolucao.State(), db::DataSetState::Insert);

        // Raises the invoiced value above the gross one. With a gross value of 59100.00 the line
        // becomes 60100.00, which leaves 1000.00 to give back.
        base.exec(QStringLiteral("update orbex_pec.acerto_nota_fiscal set valor = %2 where id_acerto = %1")
                      .arg(id.toString())
                      .arg(bruto + 1000, 0, 'f', 2));
        // The treatment of returns is required on a legal person's settlement.
        a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).Clear();
        item.SpeedButton13->Click();
        item.Q_Devolucao.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(QStringLiteral("Valor"));
        item.Q_Devolucao.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsInteger(1);
        seam.messages.clear();
        // The type is set on the dataset and its column is not left, so the check of the required
        // field is reached by the post itself. The row is cancelled afterwards, and the field
        // filled, before the next attempt.
        EXPECT_THROW(item.Q_Devolucao.Post(), db::EAbort);
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Atenção! É obrigatório informar o campo Financeiro. Por favor verifique!")});
        item.Q_Devolucao.Cancel();
        a.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).SetAsString(QStringLiteral("AB"));

        // The producer's invoice is typed before the post, since posting writes the outgoing
        // invoice and with it the observation that names this number.
        item.Edit1->SetText(QStringLiteral("4089"));
        item.Edit3->SetText(QStringLiteral("890"));
        item.SpeedButton13->Click();
        item.Q_Devolucao.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(QStringLiteral("Valor"));
        // Leaving the type column fills the total with what is left to return: the invoiced value
        // less the gross value, 1000.00.
        item.DBGrid5->SetSelectedIndex(1);
        EXPECT_DOUBLE_EQ(item.Q_Devolucao.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(), 1000);
        item.Q_Devolucao.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsInteger(1);
        seam.messages.clear();
        item.Q_Devolucao.Post();
        EXPECT_EQ(seam.Texts(), QStringList());
        EXPECT_EQ(valor(doAcerto("select string_agg(tipo || '|' || quantidade::numeric(9) || '|' || valor_total, ',')"
                                 " from orbex_pec.acerto_devolucao where id_acerto = %1")).toString(),
                  "V|0|1000.00");
        EXPECT_EQ(valor(doAcerto("select coalesce(seq_nota_entrada_devolucao, 0) from orbex_pec.acerto where id_acerto = %1")).toInt(), 0);
        const QString saida = doAcerto("select %2 from orbex_mat.nota_saida n join orbex_pec.acerto a"
                                       " on a.seq_nota_saida_devolucao = n.sequencial_nota_saida where a.id_acerto = %1");
        // A value return moves no cattle, so the volumes are 0 while the total is the value
        // returned. The date in the observation is read from the producer's invoice and not
        // written here, so the test does not depend on the day the demo data carries.
        EXPECT_EQ(valor(saida.arg(QStringLiteral("n.valor_total || '|' || n.quantidade_volumes || '|' || n.finalidade_emissao"
                                                 " || '|' || n.id_propriedade_rural || '|' || n.observacoes_corpo")))
                      .toString(),
                  QStringLiteral("1000.00|0|4|301|DEVOLUCAO DE VALOR REF. NF. 4089 DO DIA ") +
                      valor(QStringLiteral("select to_char(data_emissao, 'DD/MM/YY') from orbex_pec.nota_fiscal_produtor"
                                           " where id_nota_fiscal_produtor = 30035")).toString());
        // The item has neither quantity nor unit value, only a total, and its unit is "UN" instead
        // of the company's "CB".
        EXPECT_EQ(valor(doAcerto("select string_agg(i.quantidade::numeric(9) || '|' || i.valor_unitario::numeric(9) || '|' ||"
                                 " i.valor_total || '|' || i.codigo_unidade_medida || '|' || i.tipo_devolucao, ',')"
                                 " from orbex_mat.item_nota_servico i join orbex_pec.acerto a"
                                 " on a.seq_nota_saida_devolucao = i.sequencial_nota_saida where a.id_acerto = %1")).toString(),
                  "0|0|1000.00|UN|V");
        // A unit return beside it: still only the outgoing invoice, now with both items.
        inclui(item, "Unidade", 1, 1, 500);
        EXPECT_EQ(seam.Texts(), QStringList());
        // The two kinds add up on one invoice: 1000.00 + 1 x 500.00 = 1500.00, with the value item
        // first because it was entered first.
        EXPECT_EQ(valor(saida.arg(QStringLiteral("n.valor_total::text"))).toString(), "1500.00");
        EXPECT_EQ(valor(doAcerto("select coalesce(seq_nota_entrada_devolucao, 0) from orbex_pec.acerto where id_acerto = %1")).toInt(), 0);
        EXPECT_EQ(valor(doAcerto("select string_agg(i.tipo_devolucao || '|' || i.valor_total, ',' order by i.sequencial_item_nota_servico)"
                                 " from orbex_mat.item_nota_servico i join orbex_pec.acerto a"
                                 " on a.seq_nota_saida_devolucao = i.sequencial_nota_saida where a.id_acerto = %1")).toString(),
                  "V|1000.00,C|500.00");
        // A legal person's payment lines never carry the return.
        EXPECT_EQ(valor(doAcerto("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto = %1"
                                 " and coalesce(valor_abatimento_dev, 0) <> 0")).toInt(),
                  0);
    });
}

// Deleting a return whose regeneration fails is reported, and the return stays.
TEST_F(Devolucoes, FalhaDepoisDeExcluirEAvisadaEADevolucaoFica) {
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        inclui(item, "Unidade", 1, 2, 3000);
        // Two returns are needed. Deleting one of them makes the form write the invoices again for
        // the other, which inserts items and meets the trigger below. Deleting a lone return would
        // delete the invoices and insert nothing.
        inclui(item, "Unidade", 1, 1, 2500);
        ASSERT_EQ(valor(doAcerto("select count(*) from orbex_pec.acerto_devolucao where id_acerto = %1")).toInt(), 2);
        // Created only after both returns are posted, because posting a return inserts incoming
        // items as well and would already fail.
        base.exec(QStringLiteral(
            "create function orbex_pec.falha_item_descricao() returns trigger language plpgsql as $$"
            " begin raise exception 'item recusado'; end $$;"
            "create trigger falha_item_descricao before insert on orbex_pec.item_descricao_nota"
            " for each row execute function orbex_pec.falha_item_descricao()"));
        ASSERT_TRUE(item.Q_Devolucao.Locate(QStringLiteral("VALOR_TOTAL"), 2500.0));
        try {
            item.SpeedButton14->Click();
            ADD_FAILURE() << "the deletion went through";
        } catch (const db::EDatabaseError& e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Erro ao gerar a Nota de Entrada (Devolução) \r")))
                << e.Message().toStdString();
        }
        // The table and the dataset are checked separately: the deletion must be undone in the
        // database, and the grid must show the row again.
        EXPECT_EQ(valor(doAcerto("select count(*) from orbex_pec.acerto_devolucao where id_acerto = %1")).toInt(), 2);
        EXPECT_EQ(item.Q_Devolucao.RecordCount(), 2);
    });
}

// A company whose returns add to the settlement's own incoming invoice: the return
// raises the settlement's gross and net values (59100.00 + 2 x 3000.00), gets no
// incoming return invoice, and its deletion takes the values back.
TEST_F(Devolucoes, DevolucaoSomadaANotaDoAcertoMudaOsValores) {
    base.exec(QStringLiteral("update orbex_pec.parametros set soma_devolucao_nota_entrada = 1 where codigo_empresa = 1"));
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        // The filled query is kept and run three times, before the return, after it and after its
        // deletion, so the three results can be compared directly.
        const QString valores = doAcerto("select valor_bruto || '|' || valor_liquido from orbex_pec.acerto where id_acerto = %1");
        ASSERT_EQ(valor(valores).toString(), "59100.00|59100.00");
        EXPECT_TRUE(item.pnlDevolucaoFinanceira->Visible());
        inclui(item, "Unidade", 1, 2, 3000);
        EXPECT_EQ(seam.Texts(), QStringList());
        // Both values grow by the full return: 59100.00 + 6000.00 = 65100.00. The outgoing return
        // invoice is still made, and the payment lines deduct the same 6000.00.
        EXPECT_EQ(valor(valores).toString(), "65100.00|65100.00");
        EXPECT_EQ(valor(doAcerto("select coalesce(seq_nota_entrada_devolucao, 0) from orbex_pec.acerto where id_acerto = %1")).toInt(), 0);
        EXPECT_EQ(valor(doAcerto("select n.valor_total::text from orbex_mat.nota_saida n join orbex_pec.acerto a"
                                 " on a.seq_nota_saida_devolucao = n.sequencial_nota_saida where a.id_acerto = %1")).toString(),
                  "6000.00");
        EXPECT_EQ(valor(doAcerto("select string_agg(distinct valor_abatimento_dev::text, ',') from orbex_pec.acerto_forma_pagamento"
                                 " where id_acerto = %1")).toString(),
                  "6000.00");
        // The treatment of returns is read-only while the settlement has returns.
        EXPECT_TRUE(item.cmbDevolucaoFinanceiraDefault->ReadOnly());

        item.SpeedButton14->Click();
        EXPECT_EQ(seam.Texts(), QStringList());
        EXPECT_EQ(valor(valores).toString(), "59100.00|59100.00");
        EXPECT_EQ(valor(doAcerto("select coalesce(seq_nota_saida_devolucao, 0) from orbex_pec.acerto where id_acerto = %1")).toInt(), 0);
        // The field opens again once the last return is gone, so the lock follows the presence of
        // returns and not the first insertion.
        EXPECT_FALSE(item.cmbDevolucaoFinanceiraDefault->ReadOnly());
    });
}

// Typing a return in the grid: the species column checks the species and fills its
// description; leaving "Valor Un." of a complete row posts it and opens the next one.
TEST_F(Devolucoes, DigitacaoNaGrade) {
    // Species 3 is made inactive before the detail opens. It stays in the register, which
    // separates this refusal from that of species 999, which is not registered at all.
    base.exec(QStringLiteral("update orbex_pec.especie_gado set ativo = 0 where id_especie_gado = 3"));
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        ui::TDBGrid* grade = item.DBGrid5;
        db::Query& d = item.Q_Devolucao;
        item.SpeedButton13->Click();
        d.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(QStringLiteral("Unidade"));
        grade->SetSelectedIndex(1);
        // An unknown species and an inactive one keep the cursor on the species.
        const struct {
            int especie;
            QString mensagem;
        } recusadas[] = {{999, QStringLiteral("Espécie não Cadastrada!")},
                         {3, QStringLiteral("Atenção! Esta espécie NOVILHA está inativado no sistema!")}};
        for (const auto& r : recusadas) {
            SCOPED_TRACE(r.especie);
            d.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsInteger(r.especie);
            seam.messages.clear();
            // The move to column 4 leaves the species column and triggers its check. The exception
            // cancels the move, so the cursor stays on column 1 and the next species can be typed
            // into the same row.
            EXPECT_THROW(grade->SetSelectedIndex(4), db::EAbort);
            EXPECT_EQ(seam.Texts(), QStringList{r.mensagem});
            EXPECT_EQ(grade->SelectedIndex(), 1);
        }
        d.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsInteger(1);
        seam.messages.clear();
        grade->SetSelectedIndex(4);
        EXPECT_EQ(d.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).AsString(), "BOI");
        // Column 4 was requested, but a valid species sends the cursor to column 2 itself, after
        // filling the description. A caller can't assume that it lands on the column it asked for.
        EXPECT_EQ(grade->SelectedIndex(), 2);
        d.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(2);
        grade->SetSelectedIndex(5);
        d.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(3000);
        // Leaving column 5 with type, species, quantity and unit value filled posts the row: 2 x
        // 3000.00 = 6000.00. A new row is then opened with the cursor back on column 0.
        grade->SetSelectedIndex(6);
        EXPECT_EQ(seam.Texts(), QStringList());
        EXPECT_EQ(valor(doAcerto("select string_agg(quantidade::numeric(9) || '|' || valor_total, ',')"
                                 " from orbex_pec.acerto_devolucao where id_acerto = %1")).toString(),
                  "2|6000.00");
        EXPECT_EQ(d.State(), db::DataSetState::Insert);
        EXPECT_EQ(grade->SelectedIndex(), 0);
        // Discards the empty row that the automatic post opened, so the detail is not left with an
        // insertion pending.
        d.Cancel();
    });
}

// A row typed without choosing its type is stored as a value return, its quantity and
// unit value kept with the total the grid made of them (2 × 3000.00 = 6000.00), and
// the incoming return invoice's item adds up to it.
TEST_F(Devolucoes, TipoNaoEscolhidoGuardaQuantidadeEValorUnitario) {
    abreAcerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
        ui::TDBGrid* grade = item.DBGrid5;
        db::Query& d = item.Q_Devolucao;
        item.SpeedButton13->Click();
        // The type column is left empty and passes without a message, whereas an explicit "Valor"
        // on this individual settlement would be refused at this very move.
        grade->SetSelectedIndex(1);
        d.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsInteger(1);
        grade->SetSelectedIndex(4);
        d.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(2);
        grade->SetSelectedIndex(5);
        d.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(3000);
        grade->SetSelectedIndex(6);
        EXPECT_EQ(seam.Texts(), QStringList());
        // The 'V' here comes with quantity 2 and unit value 3000.00, unlike a chosen value return,
        // which is stored with quantity 0 and only a total.
        EXPECT_EQ(valor(doAcerto("select string_agg(tipo || '|' || quantidade::numeric(9) || '|' || valor_unitario::numeric(12,2) || '|' || valor_total, ',')"
                                 " from orbex_pec.acerto_devolucao where id_acerto = %1")).toString(),
                  "V|2|3000.00|6000.00");
        EXPECT_EQ(valor(doAcerto("select string_agg(i.valor_total_item::numeric(12,2)::text, ',') from orbex_pec.item_descricao_nota i"
                                 " join orbex_pec.acerto a on a.seq_nota_entrada_devolucao = i.sequencial_nota_entrada"
                                 " where a.id_acerto = %1")).toString(),
                  "6000.00");
        // The cancel depends on the state because leaving the last column may have opened a
        // further row; if none is open there is nothing to discard.
        if (d.State() == db::DataSetState::Insert) d.Cancel();
    });
}

}  // namespace
