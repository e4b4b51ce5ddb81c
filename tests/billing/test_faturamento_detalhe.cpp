// The billing detail of a purchase order on the demo plant, opened as the host opens
// it: DBSync, Ex_F_Faturamento, then "&Detalhe" on an order of the main window's list.
// Its settlements and their colours, the invoices of the settlement chosen, the
// category and payment-means rules, the checks of new, alter and delete with their
// refusals, the deletion, the close query and the value and check routines.
//
// Demo orders used (db/demo/20_ordens_compra.sql, 40_faturamento.sql,
// 50_faturamento_detalhe.sql), all of company 1:
//   24547  today, producer invoice, no settlement yet
//   24548  today, no settlement; its farmer (entity 232) is not a supplier
//   24549  today, one open settlement (40041) with lots, invoice and open title; an
//          advance of R$ 20.000,00 that no settlement deducted
//   24550  today, one closed settlement (40042), printed, title paid, advance deducted
//   24552  today, a cancelled settlement (40044) and a closed one (40045) with an
//          outgoing return invoice generated but not issued
//   24553  today, a settlement just opened (40046): no lots, no invoice
//   24539  yesterday, no settlement, a transfer order

#include <QApplication>
#include <QDate>

#include <functional>
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/billing/AcertoFormaPagamento.h"
#include "src/billing/FaturamentoDetalheRegras.h"
#include "src/billing/U_Bonus.h"
#include "src/billing/U_BonusDetalhe.h"
#include "src/billing/U_DetalheAcertoFormaPagamento.h"
#include "src/billing/ItemFaturamentoDetalheCalculo.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoDetalheObservacao.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "src/purchase/U_OrdemCompraDetalheRelAdiantamento.h"
#include "src/frame/U_Biblioteca.h"
#include "tests/billing/FixtureFaturamento.h"
#include "tests/support/FakeHttpServer.h"
#include "tests/support/QtPrint.h"
#include "tests/support/TestDatabase.h"

namespace {

// Caption expected on the message box that refuses a deletion because of paid titles. The other
// refusals are checked by their text alone.
const QString kAtencao = QStringLiteral("Atenção");

// The test bodies run inside the callback given to abreDetalhe, while the window is open, and what
// stands after that call sees the state left once the window has gone. An ASSERT_ inside such a
// callback leaves the callback only, so the rest of the test still runs. `base` is the test's own
// database access, and `seam` answers and records message boxes and modal forms.
class FaturamentoDetalhe : public testsupport::FixtureFaturamento {
protected:
    // The ids of the settlements the window lists, in order.
    static std::vector<qint64> acertos(TF_FaturamentoDetalhe& d) {
        // Reads the rows by number instead of walking the cursor, so the current settlement, and
        // with it the invoice list that follows it, stays where the caller left it. A window
        // without settlements gives an empty list.
        std::vector<qint64> lista;
        for (int linha = 0; linha < d.Q_Acerto.RecordCount(); ++linha)
            lista.push_back(d.Q_Acerto.RowValue(linha, d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Index()).toLongLong());
        return lista;
    }
    // Gives the text as the grid displays it, for example "8.400,00" for an amount. The column is
    // found by field name, so moving a column in the grid does not upset a test.
    static QString celula(ui::TDBGrid* grid, int linha, const QString& campo) {
        return grid->CellText(linha, grid->ColumnByField(campo)->Index());
    }

    // Serves for single ids as well as for counts, such as the sequencial_nota_entrada of a
    // settlement. The statement therefore has to yield one whole number. Amounts and texts are
    // read through base.scalar directly.
    qint64 count(const QString& sql) const { return base.scalar(sql).toLongLong(); }
};

// Order 24552 is used because its two settlements are in different states, which brings several
// row colours and invoice situations into one window. The test reads the settlement list and the
// legends first, then the invoices of the first settlement, and then moves one row down to see the
// invoice list change.
TEST_F(FaturamentoDetalhe, MostraOsAcertosDaOrdemComCoresELegendas) {
    abreDetalhe(24552, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(d.Caption(), "Detalhes do Faturamento de Entrada");
        EXPECT_EQ(d.DBEdit1->Text(), "24552");
        EXPECT_EQ(d.DBText1->Caption(), "Recebida");
        EXPECT_FALSE(d.B_Novo->Visible());
        // The button's name is that of a save button, but on this window it opens the order's
        // editor, which DetalhesAbreOEditorDaOrdem follows through.
        EXPECT_EQ(d.B_Grava->Caption(), "&Detalhes");
        // The order of the ids matters below. Grid row 0 is taken as the cancelled settlement and
        // row 1 as the closed one, and the single Next() counts on 40045 following 40044.
        EXPECT_THAT(acertos(d), testing::ElementsAre(40044, 40045));
        // The cancelled settlement in the "Cancelados" colour, the closed one in green.
        const int coluna = d.DBGrid1->ColumnByField(QStringLiteral("PROPRIETARIO"))->Index();
        EXPECT_EQ(d.DBGrid1->CellStyle(0, coluna).FontColor, ui::TColor(277905));
        EXPECT_EQ(d.DBGrid1->CellStyle(1, coluna).FontColor, ui::clGreen);
        EXPECT_EQ(d.Label26->Caption(), "Cancelados");
        EXPECT_EQ(d.Label25->Caption(), "Encerrados");
        // The invoice legend as the database words and colours it.
        EXPECT_EQ(d.Label4->Caption(), "* Não Emitidas");
        EXPECT_EQ(d.Label7->Caption(), "* Emitidas");
        EXPECT_EQ(d.Label8->Caption(), "* Canceladas");
        EXPECT_EQ(d.Label20->Caption(), "* Denegadas");
        EXPECT_EQ(d.Label7->FontColor(), ui::clGreen);
        EXPECT_EQ(d.Label8->FontColor(), ui::clRed);
        EXPECT_EQ(d.Label20->FontColor(), ui::TColor(8388736));
        // The caption depends on the order shown: 24547, which has no settlement yet, is expected
        // to read "&Encerrar" on the same button.
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Liberar");
        EXPECT_TRUE(d.SpeedButton5->Enabled());
        EXPECT_TRUE(d.SpeedButton6->Enabled());
        EXPECT_TRUE(d.SpeedButton8->Enabled());
        // Once the order has settlements the payment means is no longer chosen here.
        EXPECT_FALSE(d.DBLKPgtoSEFAZ->Enabled());

        // The cancelled settlement's invoice: its NF-e was cancelled.
        ASSERT_EQ(d.Q_ExibeNF.RecordCount(), 1);
        // SITUACAO is the code and DESC_SITUCAO the wording made from it. The grid colour checked
        // next goes with the same situation, the red that the legend uses for "* Canceladas".
        EXPECT_EQ(d.Q_ExibeNF.FieldByName(QStringLiteral("SITUACAO")).AsString(), "C");
        EXPECT_EQ(d.Q_ExibeNF.FieldByName(QStringLiteral("DESC_SITUCAO")).AsString(), "Cancelada");
        EXPECT_EQ(d.DBGridDevolucoes->CellStyle(0, 0).FontColor, ui::clRed);

        // The closed one: its authorised NF-e and the return invoice generated, not issued.
        d.Q_Acerto.Next();
        // Nothing is reopened by the test here. Moving the settlement cursor has to be enough for
        // the window to load the invoices of 40045, and a broken link would leave the one invoice
        // of 40044 in the list.
        ASSERT_EQ(d.Q_ExibeNF.RecordCount(), 2);
        ui::TDBGrid* notas = d.DBGridDevolucoes;
        // The return invoice comes first and the settlement's own NF-e second, so rows 0 and 1
        // below depend on the order in which the window's query returns them.
        EXPECT_EQ(celula(notas, 0, QStringLiteral("EMITENTE")), "Terceiro");  // no NF-e yet
        EXPECT_EQ(celula(notas, 0, QStringLiteral("ENTRADASAIDA")), "S");
        EXPECT_EQ(celula(notas, 0, QStringLiteral("DESC_SITUCAO")), "Não Emitida");
        EXPECT_EQ(celula(notas, 0, QStringLiteral("MODELO_DOCUMENTO")), "55");
        EXPECT_EQ(celula(notas, 0, QStringLiteral("VALOR_TOTAL")), "8.400,00");
        // An invoice without an NF-e has no creator and no time. The column then shows one blank,
        // not an empty text, so the comparison has to contain that blank.
        EXPECT_EQ(celula(notas, 0, QStringLiteral("CRIACAO")), " ");
        EXPECT_EQ(notas->CellStyle(0, 0).FontColor, ui::clBlack);
        EXPECT_EQ(celula(notas, 1, QStringLiteral("EMITENTE")), "Próprio");
        EXPECT_EQ(celula(notas, 1, QStringLiteral("ENTRADASAIDA")), "E");
        EXPECT_EQ(celula(notas, 1, QStringLiteral("DESC_SITUCAO")), "Autorizada");
        EXPECT_EQ(celula(notas, 1, QStringLiteral("DESCRICAO_FORMA_EMISSAO")), "Normal");
        EXPECT_EQ(celula(notas, 1, QStringLiteral("SEQUENCIAL_CATEGORIA_PEDIDO")), "1");
        EXPECT_EQ(notas->CellStyle(1, 0).FontColor, ui::clGreen);
        // The NF-e's creator and time on the 12-hour clock (created at 16:45).
        EXPECT_THAT(celula(notas, 1, QStringLiteral("CRIACAO")).toStdString(), testing::StartsWith("OPERADOR "));
        EXPECT_THAT(celula(notas, 1, QStringLiteral("CRIACAO")).toStdString(), testing::EndsWith(" 04:45"));
    });
    // Any message box raised while the window was open or closing would be recorded here. Its
    // texts are joined into the failure output, so an unexpected question can be read from the
    // test log.
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
}

// "&Detalhes" opens the order's own editor on the billing detail's order, through an
// order list that is never shown and is released when the editor closes.
TEST_F(FaturamentoDetalhe, DetalhesAbreOEditorDaOrdem) {
    // The flag tells whether the handler ran at all. Without it, a button that opens nothing would
    // pass, because the checks on the editor sit inside the handler.
    abreDetalhe(24552, [&](TF_FaturamentoDetalhe& d) {
        bool aberto = false;
        // The handler has to be registered before the click, because the modal form is shown and
        // dismissed within Click(). The value it returns is the modal result given back to the
        // code that opened the form.
        seam.OnShowModal([&](QWidget& janela) {
            auto* editor = dynamic_cast<TF_OrdemCompraDetalhe*>(&janela);
            // EXPECT_ is followed by a plain return because the handler returns an int, and the
            // ASSERT_ macros work only in functions returning void. The null test prevents the
            // checks below from using a failed cast.
            EXPECT_NE(editor, nullptr);
            if (editor == nullptr) return int(ui::mrCancel);
            aberto = true;
            EXPECT_EQ(editor->DBEdtNumero->Text(), QStringLiteral("24552"));
            // The editor works on an order list reached through the global F_OrdemCompra. The list
            // has to exist while the editor is open, stay invisible, and be gone again after the
            // click, which the last check of the test looks at.
            EXPECT_NE(F_OrdemCompra, nullptr);
            if (F_OrdemCompra != nullptr) {
                EXPECT_EQ(F_OrdemCompra->form, "F");
                EXPECT_FALSE(F_OrdemCompra->isVisible());
            }
            return int(ui::mrCancel);
        });
        d.B_Grava->Click();
        EXPECT_TRUE(aberto);
        EXPECT_EQ(F_OrdemCompra, nullptr);
    });
}

// For an order without a settlement the window itself proposes the category and the payment means.
// The test reads the proposal as it stands on opening, then changes the category twice to see the
// payment means and the description follow it.
TEST_F(FaturamentoDetalhe, OrdemSemAcertoPropoeCategoriaEMeioDePagamento) {
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_EQ(d.Q_Acerto.RecordCount(), 0);
        EXPECT_FALSE(d.SpeedButton5->Enabled());
        EXPECT_FALSE(d.SpeedButton6->Enabled());
        EXPECT_FALSE(d.SpeedButton8->Enabled());
        EXPECT_TRUE(d.DBLKPgtoSEFAZ->Enabled());
        EXPECT_EQ(d.B_Encerrar->Caption(), "&Encerrar");
        // CATEGORIA_A_PRAZO of company 1, with its default payment means.
        EXPECT_EQ(d.edtCategoriaEntrada->Value(), 1);
        EXPECT_EQ(d.lblDescricaoCategoria->Caption(), "COMPRA DE GADO PARA ABATE");
        EXPECT_EQ(d.DBLKPgtoSEFAZ->KeyValue().toString(), "16");
        EXPECT_TRUE(d.dbeDescricaoMeioPagamento->isReadOnly());
        // A category paid by "99 - Outros" brings its description, and the description
        // may be typed.
        d.edtCategoriaEntrada->SetValue(5);
        // The exit handler is called by hand because SetValue alone does not leave the field, and
        // it is on leaving that the category's description and payment means are brought in.
        d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
        EXPECT_EQ(d.DBLKPgtoSEFAZ->KeyValue().toString(), "99");
        EXPECT_EQ(d.dbeDescricaoMeioPagamento->Text(), "CREDITO EM CONTA");
        // Whether the description may be typed is decided on leaving the payment means, not on
        // leaving the category. With "99" in the field, this call turns the read-only description
        // seen at the start into an editable one.
        d.DBLKPgtoSEFAZExit(d.DBLKPgtoSEFAZ);
        EXPECT_FALSE(d.dbeDescricaoMeioPagamento->isReadOnly());
        // A category the billing does not offer shows no description.
        d.edtCategoriaEntrada->SetValue(3);
        d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
        EXPECT_EQ(d.lblDescricaoCategoria->Caption(), "");
    });
}

TEST_F(FaturamentoDetalhe, DataDeEntradaSegueAEmissao) {
    // The parameter is 0 or 1 and works as a number of days: 0 gives an entry date equal to the
    // issue date, 1 the day before it. The loop therefore uses the same value both for the update
    // and for the expected date.
    for (int inferior : {0, 1}) {
        SCOPED_TRACE(inferior);
        // Changed before the window opens, so that the dates proposed on opening already follow
        // it.
        base.exec(QStringLiteral("update orbex_pec.parametros set data_entrada_inferior_saida = %1").arg(inferior));
        abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
            const QDate hoje = QDate::currentDate();
            EXPECT_EQ(d.cxDateEdit1->Date(), hoje);
            EXPECT_EQ(d.cxDateEdit2->Date(), hoje.addDays(-inferior));
            d.cxDateEdit1->SetDate(QDate(2026, 3, 1));
            d.cxDateEdit1Exit(d.cxDateEdit1);
            // The first of March is chosen to cross the end of a month. With the parameter at 1,
            // 2026-03-01 gives 2026-02-28, since 2026 is not a leap year, and with 0 the date
            // stays 2026-03-01.
            EXPECT_EQ(d.cxDateEdit2->Date(), inferior ? QDate(2026, 2, 28) : QDate(2026, 3, 1));
        });
    }
}

TEST_F(FaturamentoDetalhe, BotaoBonusSoAntesDoPrimeiroAcerto) {
    // Two switches are set: the company's programme and the order's own participation. Order 24550
    // is left out of the second update on purpose for the check further down, where its button is
    // hidden, whereas 24549 takes part but has a settlement, so its button is visible and
    // disabled.
    base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set programa_bonus = 1;"
                             "update orbex_pec.ordem_compra_gado set participa_programa_bonus = 1 "
                             " where id_ordem_compra_gado in (24547, 24549)"));
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_TRUE(d.B_Bonus->Visible());
        EXPECT_TRUE(d.B_Bonus->Enabled());
        seam.OnShowModal([&](QWidget& janela) {
            EXPECT_NE(dynamic_cast<TF_Bonus*>(&janela), nullptr);
            return int(ui::mrCancel);
        });
        d.B_Bonus->Click();
    });
    EXPECT_TRUE(seam.messages.empty());
    // The bonus list is a global form that must be released after its modal run, even when it is
    // left by cancelling.
    EXPECT_EQ(F_Bonus, nullptr);
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        EXPECT_TRUE(d.B_Bonus->Visible());
        EXPECT_FALSE(d.B_Bonus->Enabled());
    });
    abreDetalhe(24550, [&](TF_FaturamentoDetalhe& d) { EXPECT_FALSE(d.B_Bonus->Visible()); });
    // An employee without the right is refused.
    seam.messages.clear();
    base.exec(QStringLiteral("update orbex_rh.funcionario set alterar_programa_bonus = 0 where username = 'OPERADOR'"));
    // No modal handler is registered for this click, since the refusal has to come before the
    // bonus list is created. The button itself stays clickable for this user, and the right is
    // checked when it is pressed.
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) { d.B_Bonus->Click(); });
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "Funcionário sem permissão para esta Operação!");
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
}

// ---- The farmer bonus ------------------------------------------------------------
//
// Order 24547 (company 1) carries bonus 29201 with two batch lines: 29211 on batch
// 29221 with a justification of 150 letters "J", and 29212 on batch 29222 without one.
// Order 24549 has bonus 29202 and batch 29223, which the list and the batch search of
// 24547 never show.
TEST_F(FaturamentoDetalhe, BonusListaEditorELinhasGravadasAoPostar) {
    base.exec(QStringLiteral(
        "update orbex_pec.parametro_ordem_compra_gado set programa_bonus = 1;"
        "update orbex_pec.ordem_compra_gado set participa_programa_bonus = 1 where id_ordem_compra_gado = 24547;"
        "insert into orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data) values"
        " (29221, 24547, 91, 1, current_date), (29222, 24547, 92, 2, current_date), (29223, 24549, 93, 1, current_date);"
        "insert into orbex_pec.bonus_pecuarista values (29201, 24547, 1.25, 'FIDELIDADE'), (29202, 24549, 9, 'OUTRA');"
        "insert into orbex_pec.bonus_pecuarista_lote (id_bonus_pecuarista_lote, id_bonus_pecuarista, id_lote_abate,"
        " bonus_peso, bonus_acabamento, bonus_idade, bonus_ue, justificativa) values"
        " (29211, 29201, 29221, 1, 1, 1, 1, repeat('J', 150)), (29212, 29201, 29222, 2, 2, 2, 2, null)"));
    // The blank after the exclamation mark is part of the message, and the comparisons below are
    // exact.
    const QString justificativa = QStringLiteral("É necessário informar a justificativa! ");
    auto campo = [](db::DataSet& q, const char* nome) -> db::Field& { return q.FieldByName(QString::fromLatin1(nome)); };
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        // Three modal levels nest here: the bonus list, its editor and, from the editor, the batch
        // search. Each handler is registered just before the click that opens its form, inside the
        // handler of the form above it.
        seam.OnShowModal([&](QWidget& janela) -> int {
            auto& lista = dynamic_cast<TF_Bonus&>(janela);
            EXPECT_EQ(lista.DBLookupComboBox1->KeyValue().toInt(), 1);
            EXPECT_EQ(lista.MainTable.RecordCount(), 1);
            EXPECT_EQ(campo(lista.MainTable, "ID_BONUS_PECUARISTA").AsInteger(), 29201);
            // The grid shows 1.25 with a decimal comma, while the checks made by SQL below see the
            // stored number.
            EXPECT_EQ(lista.cxGrid1->CellText(0, 1), QStringLiteral("1,25"));

            // A new bonus: refused without a justification, then stored for the order.
            seam.OnShowModal([&](QWidget& e) -> int {
                auto& editor = dynamic_cast<TF_BonusDetalhe&>(e);
                campo(*editor.MainTable, "BONUS_FIDELIDADE").SetAsFloat(2.5);
                // The refusal leaves Click() as an EAbort after the message has been shown. The
                // editor stays open with the typed 2.5 in the record, which is why filling in the
                // justification and clicking again is enough to store it.
                EXPECT_THROW(editor.B_Grava->Click(), db::EAbort);
                EXPECT_EQ(seam.messages.size(), 1u);
                EXPECT_EQ(seam.messages[0].text, justificativa);
                EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Error);
                campo(*editor.MainTable, "JUSTIFICATIVA").SetAsString(QStringLiteral("NOVO PROGRAMA"));
                editor.B_Grava->Click();
                // The handler returns mrNone because the click on B_Grava has already finished the
                // editing. The handlers that merely dismiss a form return mrCancel instead.
                return int(ui::mrNone);
            });
            lista.B_Novo->Click();
            EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.bonus_pecuarista where id_ordem_compra_gado = 24547"
                                           " and bonus_fidelidade = 2.5 and justificativa = 'NOVO PROGRAMA'")),
                      1);

            // The batch lines of bonus 29201.
            EXPECT_TRUE(lista.MainTable.Locate(QStringLiteral("ID_BONUS_PECUARISTA"), 29201));
            seam.OnShowModal([&](QWidget& e) -> int {
                auto& editor = dynamic_cast<TF_BonusDetalhe&>(e);
                db::Query& linhas = editor.Q_BonusLote;
                EXPECT_EQ(linhas.RecordCount(), 2);
                // The grid's query brings the first 100 letters of the justification, not the 150
                // that are stored. A line posted from this dataset must therefore not write the
                // shortened text back, which is checked further down by the stored length.
                EXPECT_EQ(campo(linhas, "JUSTIFICATIVA").AsString(), QString(100, QLatin1Char('J')));
                // Adding a line stores the header being altered first.
                campo(*editor.MainTable, "BONUS_FIDELIDADE").SetAsFloat(3);
                // The header has a pending change of 3 at this point. The SQL that follows reads
                // it from the database, so it had to be written by this click and not by the later
                // closing of the editor.
                editor.SpeedButton1->Click();
                EXPECT_EQ(base.scalar(QStringLiteral("select bonus_fidelidade from orbex_pec.bonus_pecuarista where id_bonus_pecuarista = 29201"))
                              .toDouble(),
                          3.0);
                EXPECT_EQ(linhas.State(), db::DataSetState::Insert);
                // The batch search offers the order's batches only; a new line needs no justification.
                QStringList oferecidos;
                // The search form is reached through the global F_PesquisaGlobal5 while it is
                // shown. Its rows are collected into a list outside the handler, and batch 29222
                // is made current before mrOk, as a user would choose it.
                seam.OnShowModal([&](QWidget&) -> int {
                    db::Query& q = F_PesquisaGlobal5->Query;
                    for (int linha = 0; linha < q.RecordCount(); ++linha) oferecidos << q.RowValue(linha, 0).toString();
                    EXPECT_TRUE(q.Locate(q.Fields(0).FieldName(), 29222));
                    return int(ui::mrOk);
                });
                ui::TColumn* lote = editor.cxGrid1->ColumnByField(QStringLiteral("ID_LOTE_ABATE"));
                // The column's button handler is called directly in place of a click in the grid
                // cell. The batch chosen in the search has to land in ID_LOTE_ABATE of the line
                // being inserted, which the SQL after the post confirms with 29222.
                lote->OnButtonClick(*lote);
                EXPECT_TRUE(oferecidos.contains(QStringLiteral("29221")));
                EXPECT_TRUE(oferecidos.contains(QStringLiteral("29222")));
                EXPECT_FALSE(oferecidos.contains(QStringLiteral("29223")));
                campo(linhas, "BONUS_PESO").SetAsFloat(1.5);
                linhas.Post();
                EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.bonus_pecuarista_lote where id_bonus_pecuarista = 29201"
                                               " and id_lote_abate = 29222 and bonus_peso = 1.5 and justificativa is null")),
                          1);
                // Altering a line: its untouched justification keeps the whole stored text.
                EXPECT_TRUE(linhas.Locate(QStringLiteral("ID_BONUS_PECUARISTA_LOTE"), 29211));
                // The weight bonus alone is changed. The expected "4.0000:150" combines the new
                // value with the length of the stored justification, so writing back the shortened
                // text would show as 4.0000:100.
                linhas.Edit();
                campo(linhas, "BONUS_PESO").SetAsFloat(4);
                linhas.Post();
                EXPECT_EQ(base.scalar(QStringLiteral("select bonus_peso || ':' || length(justificativa) from orbex_pec.bonus_pecuarista_lote"
                                                     " where id_bonus_pecuarista_lote = 29211"))
                              .toString(),
                          QStringLiteral("4.0000:150"));
                // Altering a line without a justification is refused.
                EXPECT_TRUE(linhas.Locate(QStringLiteral("ID_BONUS_PECUARISTA_LOTE"), 29212));
                linhas.Edit();
                campo(linhas, "BONUS_UE").SetAsFloat(7);
                // The refusal comes from posting the line, not from a button of the editor. The
                // line stays in edit state afterwards, and Cancel below puts the old values back
                // before the deletion is tried on the same row.
                EXPECT_THROW(linhas.Post(), db::EAbort);
                EXPECT_EQ(seam.messages.back().text, justificativa);
                linhas.Cancel();
                // Deleting asks first and writes at once.
                seam.AnswerMessage(ui::mrNo);
                editor.SpeedButton2->Click();
                EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.bonus_pecuarista_lote where id_bonus_pecuarista_lote = 29212")), 1);
                seam.AnswerMessage(ui::mrYes);
                editor.SpeedButton2->Click();
                EXPECT_EQ(seam.messages.back().text, QStringLiteral("Deseja excluir registro?"));
                EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.bonus_pecuarista_lote where id_bonus_pecuarista_lote = 29212")), 0);
                editor.B_Sair->Click();
                return int(ui::mrNone);
            });
            lista.B_Altera->Click();
            return int(ui::mrCancel);
        });
        d.B_Bonus->Click();
    });
    // Two lines remain out of three: 29211 and 29212 were there at the start, one was added on
    // batch 29222, and 29212 was deleted. The other order's bonus must come out with its 9 and its
    // text unchanged.
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.bonus_pecuarista_lote where id_bonus_pecuarista = 29201")), 2);
    EXPECT_EQ(base.scalar(QStringLiteral("select bonus_fidelidade || justificativa from orbex_pec.bonus_pecuarista where id_bonus_pecuarista = 29202"))
                  .toString(),
              QStringLiteral("9.0000OUTRA"));
}

// ---- New, alter and delete: each refusal -----------------------------------------

struct Recusa {
    // Becomes the suffix of the test's name, so it has to be unique in the suite and made of
    // characters GoogleTest accepts there, such as letters and digits without blanks.
    const char* nome;
    // The order also decides what the window has to work with: 24547 has no settlement, 24549 an
    // open one, 24550 a closed one, and 24539 is the transfer order.
    qint64 ordem;
    int dias;              // the order's slaughter, days ago
    const char* fixture;   // SQL run before the window opens
    const char* botao;     // "novo", "altera", "exclui"
    // Runs on the open window just before the button is pressed, for states that the database
    // cannot prepare, such as a category typed by the user. It may be empty, and it is tested
    // before the call.
    std::function<void(TF_FaturamentoDetalhe&)> prepara;
    // Queued before the window opens and consumed in order. The test requires that none is left
    // over, so an entry for a question that is not asked makes the case fail.
    std::vector<int> respostas;  // answers to the questions, in order
    // The whole sequence of messages expected from opening the window to leaving it, questions
    // included. A message too many fails the case just as an absent one does.
    std::vector<const char*> mensagens;
};

// GoogleTest finds this function by the argument's type and uses it when it prints the parameter.
// Without it a failing case would be shown as a dump of the structure's bytes.
void PrintTo(const Recusa& caso, std::ostream* os) { *os << caso.nome; }

class RecusasDoAcerto : public FaturamentoDetalhe, public ::testing::WithParamInterface<Recusa> {};

// Runs one refusal: apply the SQL, take the counts, queue the answers, open the window, prepare
// it, press the button. Then the messages have to match exactly and the numbers of settlements and
// incoming invoices have to be the same as before.
TEST_P(RecusasDoAcerto, MostraAMensagemENaoMudaNada) {
    const Recusa& caso = GetParam();
    // An empty text means no SQL. The pointer itself must not be null, because its first character
    // is read here.
    if (*caso.fixture) base.exec(QString::fromUtf8(caso.fixture));
    // Counted after the case's SQL has run, so rows that the fixture itself adds or deletes do not
    // count as a change made by the window.
    const qint64 acertosAntes = count(QStringLiteral("select count(*) from orbex_pec.acerto"));
    const qint64 notasAntes = count(QStringLiteral("select count(*) from orbex_mat.nota_entrada"));
    for (int resposta : caso.respostas) seam.AnswerMessage(resposta);
    abreDetalhe(caso.ordem, [&](TF_FaturamentoDetalhe& d) {
        if (caso.prepara) caso.prepara(d);
        const std::string botao = caso.botao;
        // Any text other than "novo" and "altera" ends at the delete button, so a mistyped name in
        // a case would test the deletion.
        ui::TSpeedButton* b = botao == "novo" ? d.SpeedButton4 : botao == "altera" ? d.SpeedButton5 : d.SpeedButton6;
        b->Click();
    }, caso.dias);
    QStringList esperadas;
    for (const char* m : caso.mensagens) esperadas << QString::fromUtf8(m);
    EXPECT_EQ(seam.Texts(), esperadas);
    EXPECT_EQ(seam.PendingAnswers(), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto")), acertosAntes);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_mat.nota_entrada")), notasAntes);
}

// Types a category and leaves the field, which loads its description and payment means. The case
// "SemCategoria" sets the value without this helper, so the zero is met by the button's own check
// and not by the exit.
void categoria(TF_FaturamentoDetalhe& d, double valor) {
    d.edtCategoriaEntrada->SetValue(valor);
    d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
}

// The cases on one button differ in which check they reach. The deletion cases that are not about
// lots delete the rows of acerto_lote first, since the refusal over lots would otherwise be the
// one met. The transfer cases need an answer to the confirmation: IDNO ends there, while IDYES
// goes on to the checks of the transfer's species and commitment.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusasDoAcerto,
    ::testing::Values(
        Recusa{"SemCategoria", 24547, 0, "", "novo", [](TF_FaturamentoDetalhe& d) { d.edtCategoriaEntrada->SetValue(0); }, {},
               {"Atenção! Informe a Categoria de Entrada!"}},
        Recusa{"CategoriaZeradaNoAcertoComCategoria", 24549, 0, "", "altera",
               [](TF_FaturamentoDetalhe& d) { d.edtCategoriaEntrada->SetValue(0); }, {},
               {"Atenção!\rPor Favor Informe uma Categoria de Entrada! (Detalhes do Faturamento de Entrada)"}},
        Recusa{"CategoriaInexistente", 24547, 0, "", "novo", [](TF_FaturamentoDetalhe& d) { categoria(d, 999); }, {},
               {"Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! (Detalhes do Faturamento de Entrada)"}},
        Recusa{"CategoriaQueNaoImprimeNota", 24547, 0, "", "novo", [](TF_FaturamentoDetalhe& d) { categoria(d, 2); }, {},
               {"Atenção!\rPor Favor Informe uma Categoria de Entrada Válida! A opção Imprime Nota deve estar Marcada. "}},
        Recusa{"OutrosSemDescricao", 24547, 0, "", "novo",
               [](TF_FaturamentoDetalhe& d) {
                   // Category 5 fills in the payment means "99" and also its description. The
                   // description therefore has to be emptied after the category's exit has run, or
                   // the exit would bring it back.
                   categoria(d, 5);
                   d.Q_CodSEFAZ.FieldByName(QStringLiteral("DESC_MEIO_PAGAMENTO_SEFAZ")).Clear();
               },
               {},
               {"Atenção! Quando selecionado o Meio de Pagamento Sefaz igual a 99 - Outros, é necessário informar a "
                "Descrição do Meio de Pagamento na aba NF-e! Por favor, verifique!",
                "Atenção! A Descrição do Meio de Pagamento deverá ter no mínimo 2 posições e deverá ser diferente de "
                "\"OUTROS\"! Por favor, verifique!"}},
        Recusa{"DivergenciaDeICMSNaNotaDoProdutor", 24547, 0,
               "update orbex_pec.item_nota_fiscal_produtor i set valor_icms = i.valor_icms + 1 from "
               "orbex_pec.nota_fiscal_produtor n where n.id_nota_fiscal_produtor = i.id_nota_fiscal_produtor and "
               "n.id_ordem_compra_gado = 24547",
               "novo", nullptr, {},
               {"Atenção! Essa Ordem de Compra possui Notas do Produtor com divergência de valor na Base e Valor de "
                "ICMS! A soma dos valores dos itens não conferem com a nota! Por favor, verifique!"}},
        Recusa{"TransferenciaNaoConfirmada", 24539, 1, "", "novo", nullptr, {ui::IDNO},
               {"Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?"}},
        Recusa{"TransferenciaSemEspecie", 24539, 1, "update orbex_pec.parametros set especie_transferencia = null", "novo",
               nullptr, {ui::IDYES},
               {"Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?",
                "ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro Compra de Gado, na aba geral "}},
        Recusa{"TransferenciaComEmpenhoDeReceita", 24539, 1,
               "update orbex_pec.parametros set empenho_transferencia = 4151", "novo", nullptr, {ui::IDYES},
               {"Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?",
                "ATENÇÃO: O Empenho Transferência não pertence a um Grupo do Tipo 'D'espesa.\rVerique o cadastro de "
                "Parâmetro Compra de Gado, Aba Geral."}},
        Recusa{"TransferenciaSemEmpenho", 24539, 1, "update orbex_pec.parametros set empenho_transferencia = null",
               "novo", nullptr, {ui::IDYES},
               {"Esta Ordem de Compra está marcada como Transferência. Confirma esta Operação?",
                "ATENÇÃO: O Empenho Transferência não Configurado.\rVerique o cadastro de Parâmetro Compra de Gado, Aba "
                "Geral."}},
        Recusa{"ExclusaoDeAcertoEncerrado", 24550, 0, "delete from orbex_pec.acerto_lote where id_acerto = 40042",
               "exclui", nullptr, {}, {"Exclusão não permitida! Nota já impressa!"}},
        Recusa{"ExclusaoComLotesAbreOAcertoENaoExclui", 24549, 0, "", "exclui", nullptr, {},
               {"Atenção!\rAntes de Excluir este Acerto é necessário excluir os Lotes Abatidos relacionados a este "
                "Acerto.",
                // leaving the settlement detail: 24549's advance was never deducted (the
                // justification dialog that follows is dismissed)
                "Atenção!\r\nExistem adiantamentos pendentes que não foram incluídos no acerto. Deseja continuar?"}},
        Recusa{"ExclusaoComNFeAutorizada", 24549, 0,
               "delete from orbex_pec.acerto_lote where id_acerto = 40041;"
               "update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = (select n.id_nota_fiscal from "
               "orbex_mat.nota_entrada n join orbex_pec.acerto a on a.sequencial_nota_entrada = n.sequencial_nota_entrada "
               "where a.id_acerto = 40041)",
               "exclui", nullptr, {}, {"Exclusão não permitida! A NF-e do Acerto 40041 já foi autorizada ou cancelada."}}),
    [](const ::testing::TestParamInfo<Recusa>& p) { return std::string(p.param.nome); });

TEST_F(FaturamentoDetalhe, TituloBaixadoRecusaAExclusaoListandoOsTitulos) {
    // The lots go first so that the deletion gets past the refusal over lots. The payment date is
    // a fixed one because it appears in the message, where 2026-03-05 is expected as 05/03/2026.
    base.exec(QStringLiteral(
        "delete from orbex_pec.acerto_lote where id_acerto = 40041;"
        "update orbex_fin.titulo_pagar set data_baixa = date '2026-03-05' where sequencial_titulo_pagar = "
        "(select sequencial_titulo_pagar from orbex_pec.acerto_forma_pagamento where id_acerto = 40041)"));
    // The title's key is given by the demo data, so it is read from the database to build the
    // expected line instead of being written into the test.
    const QString titulo = base.scalar(QStringLiteral("select sequencial_titulo_pagar::text from "
                                                      "orbex_pec.acerto_forma_pagamento where id_acerto = 40041")).toString();
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) { d.SpeedButton6->Click(); });
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].caption, kAtencao);
    // The message is compared letter by letter: carriage returns alone as line ends, a heading
    // line, then one line per title with four blanks between the key and the date.
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Atenção!\r\rO Acerto não pode ser modificado. Existem títulos a pagar "
                                                    "baixados.\rChave     Data Baixa\r") +
                                         titulo + QStringLiteral("    05/03/2026\r"));
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_acerto = 40041")), 1);
}

TEST_F(FaturamentoDetalhe, NovoEAlteracaoAposAsVerificacoesChegamAoDetalheDoAcerto) {
    // The settlement detail is shown on the billing detail's settlement row: in insert
    // state for a new one, in edit for an altered one.
    std::vector<db::DataSetState> estados;
    // Registers a handler for one opening of the settlement detail, so it is called again before
    // the second button. The handler records the state of the window's settlement row and removes
    // the form's close query, whose checks would otherwise run when the form is dismissed.
    auto detalheDoAcerto = [&] {
        seam.OnShowModal([&](QWidget& form) {
            auto* item = dynamic_cast<TF_ItemFaturamentoDetalhe*>(&form);
            EXPECT_EQ(item, F_ItemFaturamentoDetalhe);
            if (item == nullptr) return int(ui::mrCancel);
            estados.push_back(F_FaturamentoDetalhe->Q_Acerto.State());
            item->OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
    };
    // With its one batch not released for billing, nothing is calculated while the new
    // settlement of 24547 is shown.
    base.exec(QStringLiteral("update orbex_pec.lote_abate set data_liberacao_fat = null where id_ordem_compra_gado = 24547"));
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        detalheDoAcerto();
        d.SpeedButton4->Click();
        EXPECT_EQ(d.situacao_acerto, "NFP");  // the header saved to link the producer invoices
    });
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        // Ticked beforehand although settlement 40041 is not of that kind. The unticked box found
        // afterwards shows that altering takes the value from the settlement and not from what the
        // window had.
        d.CheckBox1->SetChecked(true);
        detalheDoAcerto();
        d.SpeedButton5->Click();
        EXPECT_EQ(d.situacao_acerto, "A");
        EXPECT_FALSE(d.CheckBox1->Checked());  // the settlement's own kind
        EXPECT_EQ(d.nota_entrada, d.Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsFloat());
    });
    EXPECT_EQ(seam.Texts(), QStringList());
    // Both states are Edit. For the new settlement of 24547 the header has already been posted to
    // link the producer invoices, which situacao_acerto "NFP" also shows, and the row is in edit
    // again by the time the detail is opened.
    EXPECT_THAT(estados, testing::ElementsAre(db::DataSetState::Edit, db::DataSetState::Edit));
    // The list of forms shown proves that the two clicks reached the settlement detail and that no
    // other form came up in between.
    EXPECT_THAT(seam.shownForms, testing::ElementsAre("F_FaturamentoDetalhe", "F_ItemFaturamentoDetalhe",
                                                      "F_FaturamentoDetalhe", "F_ItemFaturamentoDetalhe"));
}

// ---- The deletion --------------------------------------------------------------

// The open settlement 40041 of 24549 without its lots, with every kind of row a
// settlement carries (the species line under a key clear of the demo invoices' lines).
const char* kAcertoCompleto =
    "delete from orbex_pec.acerto_lote where id_acerto = 40041;"
    "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, origem, "
    "  acerto_pessoa_juridica) values (990001, 1, 77001, '2', 'NFE', 'F', 0);"
    "update orbex_pec.acerto set sequencial_nota_complemento = 990001 where id_acerto = 40041;"
    "insert into orbex_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) values (1, 'FRETE', 'D');"
    "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) "
    "  values (1, 40041, 1, 50);"
    "insert into orbex_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, tipo, valor_total) values (1, 40041, 'V', 10);"
    "insert into orbex_pec.item_especie_nota (id_item_especie_nota, sequencial_nota_entrada) "
    "  select 990001, sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041;"
    "insert into orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada, valor) "
    "  select 1, sequencial_nota_entrada, 100 from orbex_pec.acerto where id_acerto = 40041;"
    "insert into orbex_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
    "  imposto_creditado) select 1, sequencial_nota_entrada, 5, 12 from orbex_pec.acerto where id_acerto = 40041;"
    "insert into orbex_mat.tributacao_entrada (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, "
    "  imposto_creditado) values (2, 990001, 11, 3);";

// Rows that belong to settlement 40041 (and its invoice and complement), by table.
std::map<std::string, qint64> linhasDoAcerto(const testsupport::TestDatabase& base, qint64 nota) {
    // The invoice's key is spliced into the statements as text. It is a number read by the test,
    // and two of the queries put it in a list with 990001, the complement that kAcertoCompleto
    // creates.
    const QString n = QString::number(nota);
    const std::pair<const char*, QString> consultas[] = {
        {"acerto", QStringLiteral("select count(*) from orbex_pec.acerto where id_acerto = 40041")},
        {"forma_pagamento", QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto = 40041")},
        {"nota_fiscal", QStringLiteral("select count(*) from orbex_pec.acerto_nota_fiscal where id_acerto = 40041")},
        {"devolucao", QStringLiteral("select count(*) from orbex_pec.acerto_devolucao where id_acerto = 40041")},
        {"ocorrencia", QStringLiteral("select count(*) from orbex_pec.ocorrencia_acerto where id_acerto = 40041")},
        {"vencimentos", QStringLiteral("select count(*) from orbex_mat.vencimentos_nota where sequencial_nota_entrada = ") + n},
        {"titulos_da_nota", QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_nota_entrada = ") + n},
        {"adiantamentos", QStringLiteral("select count(*) from orbex_pec.adiantamento_nota_entrada where sequencial_nota_entrada = ") + n},
        {"itens", QStringLiteral("select count(*) from orbex_pec.item_especie_nota where sequencial_nota_entrada = ") + n},
        {"irrf_csll", QStringLiteral("select count(*) from orbex_mat.tributacao_entrada where sequencial_nota_entrada in (990001, ") + n + QStringLiteral(")")},
        {"notas", QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada in (990001, ") + n + QStringLiteral(")")},
    };
    // Counts are kept by a short label. The label names the table in a failure message, and two of
    // these maps can be compared as a whole to see that nothing changed.
    std::map<std::string, qint64> linhas;
    for (const auto& [nome, sql] : consultas) linhas[nome] = base.scalar(sql).toLongLong();
    return linhas;
}

TEST_F(FaturamentoDetalhe, ExclusaoRemoveOAcertoESuasNotasNumaTransacao) {
    base.exec(QString::fromUtf8(kAcertoCompleto));
    // The invoice and its title are looked up now, because after the deletion the settlement that
    // leads to them no longer exists.
    const qint64 nota = count(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041"));
    const qint64 titulo = count(QStringLiteral("select sequencial_titulo_pagar from orbex_fin.titulo_pagar where "
                                               "sequencial_nota_entrada = %1").arg(nota));
    const qint64 outrosAcertos = count(QStringLiteral("select count(*) from orbex_pec.acerto where id_acerto <> 40041"));
    const std::map<std::string, qint64> antes = linhasDoAcerto(base, nota);
    // Each table has to hold at least one row before the deletion. Otherwise the zero found
    // afterwards would prove nothing for that table.
    for (const auto& [tabela, linhas] : antes) EXPECT_GT(linhas, 0) << tabela;

    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        // Set by hand, as if a calculation had been left in progress, to see that the deletion
        // clears the flag.
        d.gerando_acerto = true;
        d.SpeedButton6->Click();
        EXPECT_EQ(d.Q_Acerto.RecordCount(), 0);
        EXPECT_FALSE(d.gerando_acerto);
        EXPECT_FALSE(d.SpeedButton6->Enabled());
        EXPECT_EQ(d.Q_ExibeNF.RecordCount(), 0);
    });
    EXPECT_TRUE(seam.messages.empty()) << seam.Texts().join(QLatin1Char('|')).toStdString();
    // The same queries run again with the remembered invoice key, so rows that lost their
    // settlement but stayed in a table are still found.
    for (const auto& [tabela, linhas] : linhasDoAcerto(base, nota)) EXPECT_EQ(linhas, 0) << tabela;
    // The invoice's payable title was its payment line's: the database deletes it with
    // the line, before the deletion would unlink it from the invoice.
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_titulo_pagar = %1")
                        .arg(titulo)),
              0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_acerto <> 40041")), outrosAcertos);
}

TEST_F(FaturamentoDetalhe, ExclusaoQueFalhaNumComandoDeixaTudo) {
    base.exec(QString::fromUtf8(kAcertoCompleto));
    // The trigger makes the deletion of the invoice's due dates fail, one statement among several.
    // What was deleted before it has to come back, so the test catches a deletion that is split
    // over more than one transaction.
    base.exec(QStringLiteral(
        "create function pg_temp_falha() returns trigger language plpgsql as $$ begin raise exception 'disco cheio'; end $$;"
        "create trigger falha before delete on orbex_mat.vencimentos_nota for each row execute function pg_temp_falha()"));
    const qint64 nota = count(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041"));
    const std::map<std::string, qint64> antes = linhasDoAcerto(base, nota);
    QString erro;
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        // The error is expected to come out of Click(). If none came, `erro` would stay empty and
        // the checks on its text after the window closes would fail, so the absence of a throw is
        // noticed as well.
        try {
            d.SpeedButton6->Click();
        } catch (const db::EDatabaseError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(d.Q_Acerto.RecordCount(), 1);
        EXPECT_TRUE(d.SpeedButton6->Enabled());
        // PostgreSQL refuses further statements in a transaction that has failed. The handler
        // therefore has to have rolled it back by now, with the settlement still listed and the
        // delete button still enabled.
        EXPECT_FALSE(db::Data_Base().InTransaction());
    });
    EXPECT_THAT(erro.toStdString(), testing::StartsWith("Erro ao excluir o acerto \r"));
    EXPECT_THAT(erro.toStdString(), testing::HasSubstr("disco cheio"));
    // Compares the counts of the settlement's tables with those taken before the click, so a
    // partial deletion shows up whichever table it touched.
    EXPECT_EQ(linhasDoAcerto(base, nota), antes);
}

// ---- Closing the window ---------------------------------------------------------

TEST_F(FaturamentoDetalhe, FecharComAdiantamentoNaoDescontadoPerguntaSeCancela) {
    // The three passes below use the same order and the same question. "No" leaves everything,
    // "Yes" with a paid title is refused, and "Yes" without one cancels the settlements. The
    // question comes because 24549 has an advance that its settlement did not deduct.
    const QString pergunta = QStringLiteral(
        "ATENÇÃO: Esta Ordem de Compra possui Adiantamento e o(s) Acerto(s) não possui(em). Deseja Cancelar?");
    // No: nothing changes and the window stays.
    seam.AnswerMessage(ui::IDNO);
    // CloseQuery() is called directly and its result says whether the window may close. False
    // keeps it open.
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) { EXPECT_FALSE(d.CloseQuery()); });
    EXPECT_EQ(seam.Texts(), QStringList{pergunta});
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24549")), 1);

    // Yes, with a title of the settlement paid: refused, naming the settlement.
    seam.messages.clear();
    base.exec(QStringLiteral("update orbex_fin.titulo_pagar set data_baixa = current_date where sequencial_titulo_pagar = "
                             "(select sequencial_titulo_pagar from orbex_pec.acerto_forma_pagamento where id_acerto = 40041)"));
    seam.AnswerMessage(ui::IDYES);
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) { EXPECT_FALSE(d.CloseQuery()); });
    EXPECT_EQ(seam.Texts(), QStringList({pergunta, QStringLiteral("Os Acertos desta Ordem de Compra não podem ser "
                                                                  "cancelados.\rO Acerto 40041 possui títulos a pagar baixados.")}));
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24549")), 1);

    // Yes: the order's settlements go with their invoices and titles; the advance's own
    // title stays.
    seam.messages.clear();
    // Takes back the payment made for the second pass, which would otherwise refuse the cancelling
    // again.
    base.exec(QStringLiteral("update orbex_fin.titulo_pagar set data_baixa = null where sequencial_titulo_pagar = "
                             "(select sequencial_titulo_pagar from orbex_pec.acerto_forma_pagamento where id_acerto = 40041)"));
    const qint64 nota = count(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041"));
    seam.AnswerMessage(ui::IDYES);
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        // The call that cancels the settlements still returns false, so the user stays on a window
        // whose list is now empty. The second call returns true without asking, and the single
        // question found in seam.Texts() confirms it.
        EXPECT_FALSE(d.CloseQuery());
        EXPECT_EQ(d.Q_Acerto.RecordCount(), 0);
        EXPECT_TRUE(d.CloseQuery());  // nothing left to deduct from
    });
    EXPECT_EQ(seam.Texts(), QStringList{pergunta});
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24549")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto_lote where id_acerto = 40041")), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada = %1").arg(nota)), 0);
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_fin.titulo_pagar where sequencial_nota_entrada = %1").arg(nota)), 0);
    // The advance is joined to its title, so the count of 1 needs both rows. Cancelling removes
    // the titles that belong to the settlement's invoice and must stop short of this one.
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.adiantamento_compra_gado a join orbex_fin.titulo_pagar t "
                                   "using (sequencial_titulo_pagar) where a.id_ordem_compra_gado = 24549")),
              1);
}

TEST_F(FaturamentoDetalhe, FecharComAcertoEncerradoNaoCancelaNenhum) {
    base.exec(QStringLiteral("insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, "
                             "id_ordem_compra_gado, valor) values (1, 24552, 500)"));
    // Emptied so that no settlement counts as having deducted an advance. Together with the
    // advance of 500 just added to 24552, this brings up the question on closing.
    base.exec(QStringLiteral("delete from orbex_pec.adiantamento_nota_entrada"));
    seam.AnswerMessage(ui::IDYES);
    abreDetalhe(24552, [&](TF_FaturamentoDetalhe& d) {
        // The cursor stands on 40045, yet the refusal expected below names 40044. The check goes
        // through the order's settlements and reports the first one that prevents the cancelling,
        // whatever row is current.
        d.Q_Acerto.Last();
        EXPECT_FALSE(d.CloseQuery());
    });
    ASSERT_EQ(seam.messages.size(), 2u);
    EXPECT_EQ(seam.messages[1].text, "Os Acertos desta Ordem de Compra não podem ser cancelados.\rO Acerto 40044 está encerrado.");
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24552")), 2);
}

TEST_F(FaturamentoDetalhe, FecharEsvaziaSoOsAdiantamentosDaPropriaSessao) {
    // Another workstation stages an advance for its own settlement.
    auto outra = base.openSession(QStringLiteral("Outra"));
    db::Query outraQ(*outra);
    outraQ.SQL = {QStringLiteral("insert into orbex_pec.temp_adiantamento_nota_entrada (id_adiantamento_compra_gado, valor) "
                                 "values (1, 300)")};
    outraQ.ExecSQL();
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe&) {
        // Uses the application's own connection, so this row belongs to the session of the window.
        // A row written through `base` would belong to a different session and the window would
        // not be expected to clear it.
        db::Query minha(db::Data_Base());
        minha.SQL = {QStringLiteral("insert into orbex_pec.temp_adiantamento_nota_entrada (id_adiantamento_compra_gado, "
                                    "valor) values (2, 400)")};
        minha.ExecSQL();
    });
    // The window closed through its close handler: its own row went, the other's stays.
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.temp_adiantamento_nota_entrada_sessao")), 1);
    outraQ.SQL = {QStringLiteral("select valor from orbex_pec.temp_adiantamento_nota_entrada")};
    outraQ.Open();
    ASSERT_EQ(outraQ.RecordCount(), 1);
    EXPECT_EQ(outraQ.Fields(0).AsFloat(), 300);
}

// ---- Value and check routines on the open window -----------------------------------

TEST_F(FaturamentoDetalhe, RotinasDeValorDoAcerto) {
    // Two switches decide how an occurrence counts: its type, C for credit or D for debit, and
    // whether it goes to a complement invoice. Settlement 40041 gets one of each of the four
    // combinations plus one with a null value, which must add nothing and must not turn the sum
    // into null.
    base.exec(QStringLiteral(
        "insert into orbex_pec.ocorrencia (codigo_ocorrencia, descricao, tipo, gera_nota_complemento) values "
        "  (1, 'BONIFICAÇÃO', 'C', 0), (2, 'PRÊMIO EM COMPLEMENTO', 'C', 1), (3, 'FRETE', 'D', 0), (4, 'DESCONTO EM COMPLEMENTO', 'D', 1);"
        "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) values "
        "  (1, 40041, 1, 100.50), (2, 40041, 2, 999), (3, 40041, 3, 30.25), (4, 40041, 4, 12), (5, 40041, 1, null),"
        "  (6, 40046, 2, 80);"
        "insert into orbex_pec.acerto_devolucao (id_acerto_devolucao, id_acerto, valor_total) values (1, 40041, 7), (2, 40041, 3.5)"));
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        // Credits 100,50 (the complement's 999 left out) less debits 30,25 + 12.
        EXPECT_DOUBLE_EQ(d.ValorOcorrencia(40041), 58.25);
        // Only credit occurrences that go to a complement: nothing.
        EXPECT_DOUBLE_EQ(d.ValorOcorrencia(40046), 0);
        // 40042 has no occurrences at all. The sum over no rows has to come back as 0, as the
        // return value below does for the same settlement.
        EXPECT_DOUBLE_EQ(d.ValorOcorrencia(40042), 0);
        // The debit of 12 is the one that goes to a complement. It is reported here on its own,
        // although ValorOcorrencia has taken it off as well.
        EXPECT_DOUBLE_EQ(d.ValorOcorrenciaNFComplementoDebito(40041), 12);
        EXPECT_DOUBLE_EQ(d.ValorDevolucaoAcerto(40041), 10.5);
        EXPECT_DOUBLE_EQ(d.ValorDevolucaoAcerto(40042), 0);
    });
}

TEST_F(FaturamentoDetalhe, ValidaValorTitulosPagar) {
    // 40041's payment line covers its net value exactly.
    const double liquido = base.scalar(QStringLiteral("select valor_liquido from orbex_pec.acerto where id_acerto = 40041")).toDouble();
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        // The second argument chooses what happens on a shortfall. With 0 the routine shows the
        // message and returns false, and with 1 it asks whether to go on and returns the user's
        // answer. Titles that cover the net value return true without a message.
        EXPECT_TRUE(d.ValidaValorTitulosPagar(40041, 0));
        // One cent short.
        base.exec(QStringLiteral("update orbex_pec.acerto_forma_pagamento set valor = valor - 0.01 where id_acerto = 40041"));
        EXPECT_FALSE(d.ValidaValorTitulosPagar(40041, 0));
        seam.AnswerMessage(ui::IDNO);
        EXPECT_FALSE(d.ValidaValorTitulosPagar(40041, 1));
        seam.AnswerMessage(ui::IDYES);
        EXPECT_TRUE(d.ValidaValorTitulosPagar(40041, 1));
        // A debit occurrence makes up for it.
        base.exec(QStringLiteral("insert into orbex_pec.ocorrencia (codigo_ocorrencia, descricao, tipo) values (3, 'FRETE', 'D');"
                                 "insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor) "
                                 "values (1, 40041, 3, 0.01)"));
        // With titles 0.01 below the net value, a debit occurrence of 0.01 closes the gap. The
        // amount the titles must reach is the net value less such debits.
        EXPECT_TRUE(d.ValidaValorTitulosPagar(40041, 0));
        // The debit is removed so that the titles are short by one cent again. The two exemptions
        // that follow have to pass in spite of a real shortfall.
        base.exec(QStringLiteral("delete from orbex_pec.ocorrencia_acerto"));
        // A category that generates no payables passes whatever the titles.
        base.exec(QStringLiteral("update orbex_pec.parametros_natureza_operacao set gera_financeiro = 0 where codigo_empresa = 1"));
        EXPECT_TRUE(d.ValidaValorTitulosPagar(40041, 0));
        // Put back before the last case, so that it passes because the settlement has no lots and
        // not because the category makes no payables.
        base.exec(QStringLiteral("update orbex_pec.parametros_natureza_operacao set gera_financeiro = 1 where codigo_empresa = 1"));
        // A settlement without lots passes.
        base.exec(QStringLiteral("delete from orbex_pec.acerto_lote where id_acerto = 40041"));
        EXPECT_TRUE(d.ValidaValorTitulosPagar(40041, 0));
    });
    EXPECT_GT(liquido, 0);
    const QString falta = QStringLiteral("O Valor dos Títulos a Pagar está menor que o Valor Total da Nota!");
    // Three messages for the three calls that met the shortfall without an exemption. The calls
    // that return true by themselves add none, and the last two texts are the questions answered
    // with No and Yes.
    EXPECT_EQ(seam.Texts(), QStringList({falta, falta + QStringLiteral("\rDeseja continuar?"),
                                         falta + QStringLiteral("\rDeseja continuar?")}));
}

TEST_F(FaturamentoDetalhe, ValidaValorTitulosPagarPassaParaAcertoEncerrado) {
    // Titles of zero would be refused on an open settlement. On the closed 40042 the routine
    // returns true before comparing amounts, and without a message.
    base.exec(QStringLiteral("update orbex_pec.acerto_forma_pagamento set valor = 0 where id_acerto = 40042"));
    abreDetalhe(24550, [&](TF_FaturamentoDetalhe& d) { EXPECT_TRUE(d.ValidaValorTitulosPagar(40042, 0)); });
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(FaturamentoDetalhe, VerificarAcertoPessoaJuridicaApontaDiferencaDeUmCentavo) {
    // 40041 becomes a legal-entity settlement whose farmer's NF-e add up to its gross
    // value; an NF-e cancelled or denied does not count.
    base.exec(QStringLiteral(
        "update orbex_pec.acerto set acerto_pessoa_juridica = 1, valor_bruto = 1000 where id_acerto = 40041;"
        "update orbex_pec.acerto_nota_fiscal set valor = 600 where id_acerto = 40041;"
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao) values (990001, 1, 'A'), (990002, 1, 'G');"
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
        "  id_nota_fiscal, acerto_pessoa_juridica) values (990001, 1, 5, '1', 'NFE', 990001, 1), "
        "  (990002, 1, 6, '1', 'NFE', 990002, 1);"
        "insert into orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada, valor) "
        "  values (990001, 40041, 'J', 990001, 400), (990002, 40041, 'J', 990002, 250)"));
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        // The value suggested for a complement is what the gross value exceeds the farmer's
        // invoices by: 1000 less 1000 here, and 0.01 after the gross value is raised to 1000.01
        // further down.
        EXPECT_DOUBLE_EQ(d.vValorsugeridoNFComplemento(40041), 0);
        // The settlement's own line gives 600 and invoice 990001 gives 400. Counting the 250 of
        // invoice 990002, whose NF-e has situation 'G', would give 1250.
        EXPECT_DOUBLE_EQ(d.TotalNotasPessoaJuridica(40041), 1000);
        EXPECT_TRUE(d.VerificarAcertoPessoaJuridica());
        base.exec(QStringLiteral("update orbex_pec.acerto set valor_bruto = 1000.01 where id_acerto = 40041"));
        EXPECT_DOUBLE_EQ(d.vValorsugeridoNFComplemento(40041), 0.01);
        // The settlement detail opens for the user to mend it (its own close checks are
        // not this test's).
        seam.OnShowModal([](QWidget& form) {
            // The check itself opens the settlement detail after its message, so the handler is
            // registered before the call. The routine returns false even after the detail has been
            // closed, and the caller has to check again.
            EXPECT_EQ(&form, F_ItemFaturamentoDetalhe);
            dynamic_cast<ui::TForm&>(form).OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
        // A difference of one cent is enough to fail. The tolerance used in the comparison has to
        // stay below that.
        EXPECT_FALSE(d.VerificarAcertoPessoaJuridica());
    });
    EXPECT_EQ(seam.Texts(), QStringList({QStringLiteral("Atenção! O Valor Bruto do Acerto está diferente da somatória do "
                                                        "Valor das Notas de PJ/NFe lançadas no Acerto!")}));
}

TEST_F(FaturamentoDetalhe, ObservacoesVaziasComecamDasUltimasDaPlanta) {
    const qint64 nota = count(QStringLiteral("select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041"));
    // Gives the invoice of 40041 empty observations but additional ones of its own, and gives the
    // other invoices one common text. The editor must fill in the first field from those and leave
    // the second as it is.
    base.exec(QStringLiteral("update orbex_mat.nota_entrada set observacoes = null, observacoes_adicionais = 'Própria' "
                             "where sequencial_nota_entrada = %1;"
                             "update orbex_mat.nota_entrada set observacoes = 'ZZ Observação mais alta' "
                             "where sequencial_nota_entrada <> %1").arg(nota));
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        // The observation form lives as long as the billing detail: it exists here without having
        // been opened, and the check after the window closes expects the global pointer to be
        // null.
        ASSERT_NE(F_FaturamentoDetalheObservacao, nullptr);
        EXPECT_EQ(F_FaturamentoDetalheObservacao->Caption(), "Faturamento Detalhe Observações");
        seam.OnShowModal([&](QWidget&) {
            EXPECT_EQ(F_FaturamentoDetalheObservacao->DBMemo1->Text(), "ZZ Observação mais alta");
            EXPECT_EQ(F_FaturamentoDetalheObservacao->DBMemo2->Text(), "Própria");
            F_FaturamentoDetalheObservacao->B_Grava->Click();
            return int(ui::mrOk);
        });
        // The form edits the record of the dataset it is handed, the window's current invoice. The
        // proposed text reaches the database because the handler presses B_Grava, as the last
        // check shows.
        F_FaturamentoDetalheObservacao->AlteraRegistro(d.Q_NotaEntrada);
    });
    EXPECT_EQ(F_FaturamentoDetalheObservacao, nullptr);
    EXPECT_EQ(base.scalar(QStringLiteral("select observacoes from orbex_mat.nota_entrada where sequencial_nota_entrada = %1")
                              .arg(nota)).toString(),
              "ZZ Observação mais alta");
}

}  // namespace

namespace {

TEST_F(FaturamentoDetalhe, RedondaArredondaOsCentavosPeloParMaisProximo) {
    struct Caso {
        double valor;
        double esperado;
    };
    // Ties go to the even cent: 0.125 is 12.5 cents and gives 12, 0.375 is 37.5 and gives 38,
    // 2.675 is 267.5 and gives 268, and 1.005 is 100.5 and gives 100. Negative values do the same.
    // 0.126 and 1234.5649 are not ties and show that ordinary rounding is left alone.
    const Caso casos[] = {{0.125, 0.12}, {0.375, 0.38}, {0.135, 0.14}, {2.675, 2.68}, {1.005, 1.0},
                          {-0.125, -0.12}, {0.126, 0.13}, {1234.5649, 1234.56}, {10, 10}};
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.valor);
            // The first argument is the number of decimal places. EXPECT_DOUBLE_EQ allows for the
            // last bits in which two doubles of the same decimal value may differ.
            EXPECT_DOUBLE_EQ(d.Redonda(2, caso.valor), caso.esperado);
        }
    });
}

TEST_F(FaturamentoDetalhe, ProximoNumeroDaNotaComSerieEEspecieDaEmpresa) {
    // Company 1 numbers its own cattle invoices (series 1, NFE) with NF-e in
    // homologation: the greatest of its own numbers plus one.
    base.exec(QStringLiteral("update orbex.config_orbex set calculo_faturamento = 'METODO_A'"));
    // Read from the demo data so that the expected number follows it. The test needs the greatest
    // number, not a fixed one, because other demo rows may raise it.
    const qint64 maior = count(QStringLiteral(
        "select max(nota_entrada) from orbex_mat.nota_entrada where codigo_empresa = 1 and serie = '1' and origem = 'F'"));
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        // Filled in by the call: series, species and next number come back together in one
        // structure.
        TNotaEntrada nota;
        d.proximoNumeroNotaEntradaEspecieSerie(nota);
        EXPECT_EQ(nota.serie, "1");
        EXPECT_EQ(nota.especie, "NFE");
        EXPECT_EQ(nota.numero_nota, maior + 1);
        // In production the company's electronic numbering gives it.
        d.tipo_ambiente = 1;
        base.exec(QStringLiteral("insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, "
                                 "emitente) values (990001, 1, 25000, 0)"));
        EXPECT_EQ(d.ProximoNumeroNF(), 25001);
    });
}

}  // namespace

namespace {

// ---- The registration of a company farmer ------------------------------------------

// The e-doc manager's reply for one registration of the farmer's CNPJ.
std::string retornoCadastro(const char* cSit) {
    // Builds a complete reply around the registration status. The tests use "1" for an active
    // registration and "0" for one that is not, and the rest of the document stays the same, so
    // the status alone decides the outcome.
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\"><infCons>"
                       "<cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo><UF>MS</UF>"
                       "<infCad><IE>100200300</IE><CNPJ>00000000000000</CNPJ><UF>MS</UF><cSit>") +
           cSit + "</cSit><xNome>FAZENDAS REUNIDAS RIO NEGRO S/A</xNome></infCad></infCons></retConsCad>";
}

// Extends the fixture with a local HTTP server that takes the place of the e-doc manager, so that
// the registration check can be answered at will and its requests counted.
class CadastroDoPecuarista : public FaturamentoDetalhe {
protected:
    void SetUp() override {
        // The server's host and port are written to the parameters before the base class sets
        // itself up. The server is a member and already exists by then, so its port is known.
        base.exec(QStringLiteral("update orbex_nfe.parametros set edoc_host = '%1', edoc_porta = %2")
                      .arg(QString::fromStdString(manager.host()))
                      .arg(manager.port()));
        FaturamentoDetalhe::SetUp();
    }
    // Sets the reply for whatever is requested from now on. The status can be changed to play a
    // failing manager, as the case with 500 does.
    void responde(const std::string& corpo, int status = 200) {
        testsupport::ScriptedReply reply;
        reply.status = status;
        reply.body = corpo;
        reply.contentType = "application/xml";
        manager.setDefaultReply(reply);
    }
    testsupport::FakeHttpServer manager;
};

TEST_F(CadastroDoPecuarista, NovoAcertoDePessoaJuridicaSoComCNPJAtivo) {
    // The stored number may contain punctuation, which is stripped here because the request
    // carries the digits alone.
    const QString cnpj = base.scalar(QStringLiteral("select regexp_replace(cpf_cnpj, '[^0-9]', '', 'g') from "
                                                    "orbex_ven.entidade where id_entidade = 232")).toString();
    struct Caso {
        const char* nome;
        std::string resposta;
        int status;
        const char* mensagem;
    };
    // Each case ends in one message. The active one is recognised by a later check, that the
    // farmer is not a supplier, which is reached only when the registration has been accepted. The
    // other two stop at the registration itself, with different texts for an inactive number and
    // for an unanswered request.
    const Caso casos[] = {
        // Active: the checks go on, to the farmer who is no supplier.
        {"ativo", retornoCadastro("1"), 200, "É necessário cadastrar o Pecuarista como Fornecedor! "},
        {"inativo", retornoCadastro("0"), 200,
         "ATENÇÃO! O CNPJ do Pecuarista não está ativo. Por favor, verifique e tente novamente."},
        {"sem resposta", "erro interno", 500,
         "ATENÇÃO! Não foi possível verificar o status do CNPJ. Algum problema de conexão ocorreu. Por favor, tente "
         "novamente mais tarde."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Replies are cached in the database. Without clearing the cache, the second and third
        // cases could be answered from the first one's active reply and would send no request.
        base.exec(QStringLiteral("delete from orbex.cache_cadastro"));
        responde(caso.resposta, caso.status);
        seam.messages.clear();
        const size_t antes = manager.requests().size();
        abreDetalhe(24548, [&](TF_FaturamentoDetalhe& d) { d.SpeedButton4->Click(); });
        ASSERT_EQ(seam.messages.size(), 1u);
        EXPECT_EQ(seam.messages[0].text, QString::fromUtf8(caso.mensagem));
        // One click sends one request, even when the reply is an error. A repeated attempt would
        // raise the count and fail here.
        ASSERT_EQ(manager.requests().size(), antes + 1);
        EXPECT_NE(manager.requests().back().target.find(cnpj.toStdString()), std::string::npos)
            << manager.requests().back().target;
    }
    EXPECT_EQ(count(QStringLiteral("select count(*) from orbex_pec.acerto where id_ordem_compra_gado = 24548")), 0);
}

TEST_F(CadastroDoPecuarista, PessoaFisicaNuncaEConsultada) {
    // The reply is an inactive registration on purpose: if the window did ask about this natural
    // person, the new settlement would be refused as well as the request being counted.
    responde(retornoCadastro("0"));
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        // The settlement detail opens; its own checks are not this test's.
        seam.OnShowModal([](QWidget& form) {
            dynamic_cast<ui::TForm&>(form).OnCloseQuery = nullptr;
            return int(ui::mrCancel);
        });
        d.SpeedButton4->Click();
    });
    EXPECT_TRUE(manager.requests().empty());
    EXPECT_EQ(seam.Texts(), QStringList());
    // Altering a company farmer's settlement asks nothing either.
    abreDetalhe(24544, [&](TF_FaturamentoDetalhe& d) { d.SpeedButton5->Click(); }, 1);
    EXPECT_TRUE(manager.requests().empty());
}

}  // namespace

namespace {

TEST_F(FaturamentoDetalhe, NovoAcertoRecebeOsPadroesEGravaPeloObjetoDeAtualizacao) {
    // With the parameter at 1 the entry date falls a day before the issue date, so 2026-03-02
    // typed below gives 2026-03-01 in the settlement. The two fields cannot be mixed up unnoticed.
    base.exec(QStringLiteral("update orbex_pec.parametros set data_entrada_inferior_saida = 1"));
    qint64 novo = 0;
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        d.cxDateEdit1->SetDate(QDate(2026, 3, 2));
        d.cxDateEdit1Exit(d.cxDateEdit1);
        d.CheckBox1->SetChecked(true);
        // The defaults are given on Insert, from what the window shows at that moment. The dates
        // and the check box are therefore set first, and the box becomes ACERTO_PESSOA_JURIDICA =
        // 1.
        d.Q_Acerto.Insert();
        // The key is assigned on Insert, before anything is posted, and is kept outside the
        // callback to find the row after the window has closed.
        novo = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        EXPECT_GT(novo, 0);
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).AsInteger(), 24547);
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("DATA")).AsDateTime().date(), QDate(2026, 3, 2));
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDateTime().date(), QDate(2026, 3, 1));
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("USUARIO")).AsString(), "OPERADOR");
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("SITUACAO_ACERTO")).AsString(), "C");
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("VALOR_INCENTIVO")).AsFloat(), 0);
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).AsFloat(), 0);
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("DEVOLUCAO_FINANCEIRA")).AsString(), "AB");
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger(), 1);
        // The farm is not among the defaults checked above. It is taken from the order's row in
        // the main window, which d.Principal() gives access to.
        d.Q_Acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
            .SetValue(d.Principal().MainTable.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        d.Q_Acerto.Post();
        // Post leaves the change pending in the dataset, and ApplyUpdates sends it to the database
        // inside this transaction. CommitUpdates comes after the commit, so the pending change is
        // dropped only once it is stored.
        db::Data_Base().StartTransaction();
        d.Q_Acerto.ApplyUpdates();
        db::Data_Base().Commit();
        d.Q_Acerto.CommitUpdates();
        // Altered: the values and the category go back by the update object.
        d.Q_Acerto.Edit();
        d.Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(1234.56);
        d.Q_Acerto.FieldByName(QStringLiteral("SEQ_CATEGORIA_ENTRADA_ACERTO")).SetAsInteger(5);
        // Emptied to see how a null travels back: the row read at the end holds 0.00 for the
        // incentive, so the update stores zero in place of null.
        d.Q_Acerto.FieldByName(QStringLiteral("VALOR_INCENTIVO")).Clear();
        d.Q_Acerto.Post();
        d.Q_Acerto.ApplyUpdates();
        d.Q_Acerto.CommitUpdates();
    });
    EXPECT_EQ(base.scalar(QStringLiteral("select valor_bruto::text || '|' || sequencial_categoria_entrada || '|' || "
                                         "valor_incentivo || '|' || acerto_pessoa_juridica || '|' || situacao_acerto "
                                         "from orbex_pec.acerto where id_acerto = %1").arg(novo)).toString(),
              "1234.56|5|0.00|1|C");
}

TEST_F(FaturamentoDetalhe, AliquotaEDestaqueDoFunruralDoPecuarista) {
    // 24549's farmer is a natural person; company 1 charges 1.5 % of
    // natural persons and 2.05 % of companies, and highlights the Funrural (1).
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        const QString farmer = QStringLiteral("update orbex_pec.pecuarista set %1 where id_entidade = "
                                              "(select id_entidade_proprietario from orbex_pec.ordem_compra_gado "
                                              "where id_ordem_compra_gado = 24549)");
        // The farmer has no incidence of his own yet, so the company's rate for natural persons
        // applies.
        EXPECT_DOUBLE_EQ(d.BuscaAliquotaFunrural(), 1.5);
        // Incidence 'F' makes the farmer's own rate count. It replaces the company's 1.5 even when
        // it is null, in which case the result is 0 and not a fall back to the company.
        base.exec(farmer.arg(QStringLiteral("incidencia_funrural = 'F', aliquota_funrural = 0.2")));
        EXPECT_DOUBLE_EQ(d.BuscaAliquotaFunrural(), 0.2);
        base.exec(farmer.arg(QStringLiteral("incidencia_funrural = 'F', aliquota_funrural = null")));
        EXPECT_DOUBLE_EQ(d.BuscaAliquotaFunrural(), 0);

        EXPECT_EQ(d.VerificaDestacaFunrural(), 1);
        base.exec(QStringLiteral("update orbex_pec.parametros set destaca_funrural_nota = 0"));
        // The window holds the company's parameters in an open dataset, which does not see a
        // change made by SQL. The farmer's values need no such step: the checks around this one
        // see them right after the update.
        d.Q_Parametros.Close();
        d.Q_Parametros.Open();
        base.exec(farmer.arg(QStringLiteral("destaca_funrural = 2")));
        // With the company's own setting at 0 the farmer's decides, here 2. A null on the farmer
        // counts as 0.
        EXPECT_EQ(d.VerificaDestacaFunrural(), 2);
        base.exec(farmer.arg(QStringLiteral("destaca_funrural = null")));
        EXPECT_EQ(d.VerificaDestacaFunrural(), 0);

        EXPECT_DOUBLE_EQ(d.ContabilizaCategoria(), 1);  // category 1 is booked
        // The category is read from the field when the routine is called, so setting the value is
        // enough and no exit handler is needed.
        d.edtCategoriaEntrada->SetValue(2);
        EXPECT_DOUBLE_EQ(d.ContabilizaCategoria(), 0);
    });
}

}  // namespace

namespace {

// The seven sources of the invoice list on settlement 40046 (no invoice lines) and
// on 40041 (its invoice line, with a complement).
TEST_F(FaturamentoDetalhe, ListaDeNotasDeCadaOrigemComSituacaoECor) {
    // Rows written whole, as a plant older than the NF-e left them: the database's own
    // line 'F' and typed NF-e of a newly linked invoice would add sources.
    base.exec(QStringLiteral(
        "set session_replication_role = replica;"
        "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, situacao, emitente, forma_emissao) values "
        "  (990001, 1, 'R', 0, 1), (990002, 1, 'R', 0, 1), (990003, 1, 'G', 0, 1);"
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
        "  situacao, origem, acerto_pessoa_juridica, sequencial_categoria_entrada, valor_total) values "
        "  (990010, 1, 91010, '1', 'NFE', 'F', 'F', 0, 1, 100),"
        "  (990011, 1, 91011, '1', 'NFE', 'R', 'D', 0, 3, 200),"
        "  (990012, 1, 91012, '1', 'NFE', 'C', 'F', 0, 1, 300);"
        "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, situacao, "
        "  id_nota_fiscal, sequencial_categoria_pedido, valor_total) values "
        "  (990020, 1, 92020, '1', 'NFE', 'I', 990001, 90, 400),"
        "  (990021, 1, 92021, '1', 'NFE', 'C', 990002, 90, 500);"
        "update orbex_pec.acerto set sequencial_nota_entrada = 990010, seq_nota_entrada_devolucao = 990011, "
        "  seq_nota_saida_devolucao = 990020 where id_acerto = 40046;"
        "insert into orbex_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_saida) values (40046, 990021);"
        "insert into orbex_pec.acerto_nota_cancelada (id_acerto, sequencial_nota_entrada) values (40046, 990012);"
        // 40041's invoice has a complement, denied by the tax authority.
        "update orbex_mat.nota_entrada set nota_complemento = 1 where sequencial_nota_entrada = "
        "  (select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041);"
        "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, "
        "  situacao, origem, id_nota_fiscal, nota_complemento, serie_complemento, valor_total) "
        "  select 990030, 1, 93030, '1', 'NFE', 'F', 'F', 990003, nota_entrada, serie, 50 from orbex_mat.nota_entrada "
        "   where sequencial_nota_entrada = (select sequencial_nota_entrada from orbex_pec.acerto where id_acerto = 40041);"
        "set session_replication_role = origin"));

    // One expected row of the invoice list. The number, issuer, direction and wording are compared
    // as the grid shows them, while the kind of invoice and the situation code are read from the
    // dataset. The texts are plain pointers, so whatever they point to has to outlive the
    // comparison.
    struct Linha {
        const char* nota;
        const char* emitente;
        const char* tipo;
        const char* tipoNota;
        const char* situacaoTexto;
        const char* situacao;
        ui::TColor cor;
    };
    // Compares the complete list in order. The count comes first and leaves the lambda on a
    // mismatch, so the loop does not read rows that are not there.
    auto confere = [](TF_FaturamentoDetalhe& d, const std::vector<Linha>& linhas) {
        ASSERT_EQ(d.Q_ExibeNF.RecordCount(), static_cast<int>(linhas.size()));
        for (int i = 0; i < static_cast<int>(linhas.size()); ++i) {
            const Linha& l = linhas[static_cast<size_t>(i)];
            SCOPED_TRACE(l.nota);
            ui::TDBGrid* g = d.DBGridDevolucoes;
            EXPECT_EQ(celula(g, i, QStringLiteral("NOTA")), QString::fromLatin1(l.nota));
            EXPECT_EQ(celula(g, i, QStringLiteral("EMITENTE")), QString::fromUtf8(l.emitente));
            EXPECT_EQ(celula(g, i, QStringLiteral("ENTRADASAIDA")), QString::fromLatin1(l.tipo));
            EXPECT_EQ(celula(g, i, QStringLiteral("DESC_SITUCAO")), QString::fromUtf8(l.situacaoTexto));
            EXPECT_EQ(d.Q_ExibeNF.RowValue(i, d.Q_ExibeNF.FieldByName(QStringLiteral("TIPO_NOTA")).Index()).toString(),
                      QString::fromLatin1(l.tipoNota));
            EXPECT_EQ(d.Q_ExibeNF.RowValue(i, d.Q_ExibeNF.FieldByName(QStringLiteral("SITUACAO")).Index()).toString(),
                      QString::fromLatin1(l.situacao));
            EXPECT_EQ(g->CellStyle(i, 0).FontColor, l.cor);
        }
    };
    // The same colour value that the legend label for denied invoices has in the first test.
    const ui::TColor denegada = 8388736;
    abreDetalhe(24553, [&](TF_FaturamentoDetalhe& d) {
        // The two invoices kept as cancelled carry situation X and stay black, although one reads
        // "Rejeitada" from its NF-e and the other "Cancelada". The invoices without an NF-e show
        // how the invoice's own situation is translated: 'R' becomes G and denied, 'F' becomes A
        // and issued.
        confere(d, {
                       // the outgoing return invoice, its NF-e rejected: not issued
                       {"92020", "Próprio", "S", "D", "Rejeitada", "R", ui::clBlack},
                       // an outgoing invoice kept as cancelled
                       {"92021", "Próprio", "S", "D", "Rejeitada", "X", ui::clBlack},
                       // the incoming return invoice, denied, without NF-e
                       {"91011", "Próprio", "E", "D", "Denegada", "G", denegada},
                       // the settlement's own invoice (no invoice lines), issued without NF-e
                       {"91010", "Próprio", "E", "F", "Emitida", "A", ui::clGreen},
                       // an incoming invoice kept as cancelled
                       {"91012", "Próprio", "E", "F", "Cancelada", "X", ui::clBlack},
                   });
    });
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        const QString numero = base.scalar(QStringLiteral("select nota_entrada::text from orbex_mat.nota_entrada where "
                                                          "sequencial_nota_entrada = (select sequencial_nota_entrada from "
                                                          "orbex_pec.acerto where id_acerto = 40041)")).toString();
        // Keeps the text alive while the rows are compared, since the first row holds only the
        // pointer returned by c_str().
        const std::string n = numero.toStdString();
        confere(d, {
                       {n.c_str(), "Próprio", "E", "F", "Em Digitação", "D", ui::clBlack},
                       {"93030", "Próprio", "E", "C", "Denegada", "G", denegada},
                   });
    });
}

TEST_F(FaturamentoDetalhe, NumeroDoDocumentoComAMascaraDoPais5860) {
    // Both the country code and the mask are set before the window opens, because the number's
    // format is expected to be in place as soon as the list is shown.
    base.exec(QStringLiteral("update orbex.config_orbex set codigo_pais_empresa = 5860;"
                             "update orbex_mat.nota_entrada_parametros set mascara_numero_documento = '000000000'"));
    abreDetalhe(24550, [&](TF_FaturamentoDetalhe& d) {
        // The field still gives the bare number. The zeros on the left are added by the display
        // alone, so the expected text pads the number to the nine places of the mask.
        const QString numero = d.Q_ExibeNF.FieldByName(QStringLiteral("NOTA")).AsString();
        EXPECT_EQ(d.DBGridDevolucoes->CellText(0, d.DBGridDevolucoes->ColumnByField(QStringLiteral("NOTA"))->Index()),
                  numero.rightJustified(9, QLatin1Char('0')));
        EXPECT_EQ(d.Q_ExibeNF.FieldByName(QStringLiteral("NOTA")).EditMask, "000000000");
    });
}

}  // namespace

namespace {

TEST_F(FaturamentoDetalhe, PesquisaDaCategoriaOfereceSoAsQueImprimemNota) {
    QStringList oferecidas;
    abreDetalhe(24547, [&](TF_FaturamentoDetalhe& d) {
        seam.OnShowModal([&](QWidget& dialogo) {
            // The search is one shared form behind a global pointer, so the test also makes sure
            // that the form shown is that one and not another dialog.
            EXPECT_EQ(&dialogo, F_PesquisaGlobal5);
            for (int linha = 0; linha < F_PesquisaGlobal5->Query.RecordCount(); ++linha)
                oferecidas << F_PesquisaGlobal5->Query.RowValue(linha, 1).toString();
            // Makes the row with code 5 current, and returning mrOk then takes it. The choice also
            // has to bring the description and the payment means, just as typing the category and
            // leaving the field does.
            F_PesquisaGlobal5->Query.Locate(QStringLiteral("Código"), 5);
            return int(ui::mrOk);
        });
        d.spbCategoriaEntrada->Click();
        EXPECT_EQ(d.edtCategoriaEntrada->Value(), 5);
        EXPECT_EQ(d.lblDescricaoCategoria->Caption(), "COMPRA DE GADO - ACERTO EM CONTA CORRENTE");
        EXPECT_EQ(d.DBLKPgtoSEFAZ->KeyValue().toString(), "99");
        // A search left without a choice keeps the category.
        seam.OnShowModal([](QWidget&) { return int(ui::mrCancel); });
        d.spbCategoriaEntrada->Click();
        EXPECT_EQ(d.edtCategoriaEntrada->Value(), 5);
    });
    // The order of the rows does not matter, but the set must be complete. Category 2, refused
    // elsewhere because it does not print an invoice, must not be offered.
    EXPECT_THAT(oferecidas, testing::UnorderedElementsAre("COMPRA DE GADO PARA ABATE",
                                                          "COMPRA DE GADO - ACERTO EM CONTA CORRENTE",
                                                          "COMPRA DE GADO - SEM FINANCEIRO"));
}

}  // namespace

namespace {

// The payment lines of the open settlement of order 24528 (db/demo/85_acerto_pagamentos.sql:
// half at 15 and half at 30 days, as the order's two term payments) read through the
// billing detail shown: its settlement, parameters and main row.
TEST_F(FaturamentoDetalhe, LinhasDePagamentoDoAcertoLeemODetalheDoFaturamento) {
    abreDetalhe(
        24528,
        [&](TF_FaturamentoDetalhe& d) {
            // The payment lines are read for the window's current settlement, so the cursor is
            // placed on 40028 before the payment object is created.
            ASSERT_TRUE(d.Q_Acerto.Locate(QStringLiteral("ID_ACERTO"), 40028));
            // Declared before the payment object, which is given a host built on this query. Being
            // destroyed in reverse order, the query is still there when the object goes.
            db::Query notas(db::Data_Base());
            notas.SQL = {QStringLiteral("SELECT * FROM ORBEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = 40028")};
            notas.Open();
            TAcertoFormaPagamento pagamentos(HostDoFaturamento(d, notas, {}, {}));
            pagamentos.AbreNotaSelecionada();
            ASSERT_EQ(pagamentos.Q_FormaPagamento.RecordCount(), 2);
            // The lines as the demo data has them agree with the order. The check returns quietly
            // here, and the refusal later in the test comes from the changes made in between.
            pagamentos.VerificaFormaPagamento();

            // The first line moved to the 30-day term: due 30 days after the settlement
            // (the company computes due dates from it), the term's budget item.
            const QDate acerto = d.Q_Acerto.FieldByName(QStringLiteral("DATA")).AsDate();
            pagamentos.Q_FormaPagamento.First();
            seam.OnShowModal([&](QWidget& janela) {
                auto& e = dynamic_cast<TF_DetalheAcertoFormaPagamento&>(janela);
                e.MainTable->FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).SetAsInteger(3);
                // Leaving the field for the term is what recalculates the line. The date and the
                // budget item checked next have been filled in by this handler and not by the
                // test.
                e.DBEdit1Exit(e.DBEdit1);
                EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("DATA")).AsDate(), acerto.addDays(30));
                EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsInteger(), 26101);
                e.B_Grava->Click();
                return int(ui::mrNone);
            });
            pagamentos.EditaPagamento(TAcertoFormaPagamento::Operacao::Altera, true, &d);
            // Both lines are now on a term, and the order was negotiated with two term payments,
            // so the check still passes.
            pagamentos.VerificaFormaPagamento();

            // A cash line where the order negotiated two term payments is refused at the exits.
            pagamentos.Q_FormaPagamento.First();
            seam.OnShowModal([&](QWidget& janela) {
                auto& e = dynamic_cast<TF_DetalheAcertoFormaPagamento&>(janela);
                e.MainTable->FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).SetAsInteger(1);
                e.DBEdit1Exit(e.DBEdit1);
                e.B_Grava->Click();
                return int(ui::mrNone);
            });
            pagamentos.EditaPagamento(TAcertoFormaPagamento::Operacao::Altera, true, &d);
            // The edit itself was accepted and stored. It is this check, run when the user wants
            // to leave, that shows the message and raises EAbort.
            EXPECT_THROW(pagamentos.VerificaFormaPagamento(), db::EAbort);
        },
        3);
    EXPECT_THAT(seam.Texts(),
                testing::ElementsAre("Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra."));
    // Reads the lines together with their titles, so the expected text proves that the changed
    // line kept a title with its amount. The first line ends on term 1 with the settlement's own
    // date, the second keeps term 3 at 30 days. The expectation is built from the settlement's
    // date and so does not depend on the day of the run.
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(codigo_forma_pagamento || '/' || to_char(data, 'YYYY-MM-DD')"
                                         " || '/' || t.valor, ',' order by id_acerto_forma_pagamento)"
                                         " from orbex_pec.acerto_forma_pagamento f"
                                         " join orbex_fin.titulo_pagar t using (sequencial_titulo_pagar)"
                                         " where f.id_acerto = 40028"))
                  .toString(),
              base.scalar(QStringLiteral("select '1/' || to_char(data, 'YYYY-MM-DD') || '/53494.44,3/'"
                                         " || to_char(data + 30, 'YYYY-MM-DD') || '/53494.44'"
                                         " from orbex_pec.acerto where id_acerto = 40028"))
                  .toString());
}

}  // namespace
// ---- The settlement save ------------------------------------------------------------
//
// Each post of the settlement header writes the settlement's incoming invoice. These
// tests post Q_Acerto as the calculation run leaves it (the header saved alone while
// producer invoices are linked, then each batch's values posted in the run's
// transaction, the batch linked after the commit; a failure rolled back, the invoice
// deleted and the run's message raised), with the settlement detail's values given
// by a fixed stand-in. Orders of db/demo/84_acertos.sql, company 1 (MS, Funrural
// highlighted as a discount, NF-e numbering under control: series "1", species
// "NFE"), prices per arroba: 26001 BOI 10 heads 3000 kg at 300 = 60000.00 and VACA
// 5 heads 1200.05 kg at 270 = 21600.90, at 1.5 % Funrural 900.00 and 324.01 (per
// species 21276.8865 -> 21276.89), net 80376.89, three terms of 33.33/33.33/33.34 %.

namespace {

// The save asks the settlement detail form for a few values through this interface. Here the form
// is not needed: the state and the two ICMS rates are plain members that a test sets before
// saving, and the actions on the form's own datasets do nothing.
struct DetalheFixo : TDetalheAcertoGravacao {
    QString uf = QStringLiteral("MS");
    double icmsFora = 0;
    double icmsEstado = 0;
    QString UFPropriedade() override { return uf; }
    double AliquotaICMSForaDoEstado() override { return icmsFora; }
    double AliquotaICMSEstado() override { return icmsEstado; }
    // An empty answer means that the user has typed no invoice of the farmer. The test of the
    // farmer's invoice overrides it.
    NotaTerceirosDigitada NotaTerceiros() override { return {}; }
    void PostaOcorrenciaPendente() override {}
    void ReabreQuantidadeItens(double, double, const QVariant&) override {}
    QVariant FormaPagamentoAtual() override { return {}; }
    void ReabreFormaPagamento(const QVariant&) override {}
};

// The values a calculation run writes for the settlement with its batches so far.
struct ValoresLote {
    // The batch goes to the window as NumeroLote and is linked to the settlement after the commit.
    // The rate below is handed over twice, as ValorCalculado and as the settlement's
    // ALIQUOTA_FUNRURAL.
    double lote = 0;
    double aliquota = 1.5;
    // These are totals of the settlement including the batches before, not the batch alone. For
    // order 26002 the second call passes 64300.80, which covers the 47280.00 of the first batch
    // too.
    double bruto = 0, liquido = 0, funrural = 0, icmsOrigem = 0, icmsFrete = 0;
};

// What the calculation run puts before the text of any database error. The failure tests append
// the step's own message and then the database's.
const QString kFalhaRun = QStringLiteral("Problemas ao gerar o Acerto, por favor exclua o acerto e refaça o processo.\rErro: ");

}  // namespace

// Holds the steps by which these tests play the calculation run: novoAcerto saves the header,
// adicionaLote adds one batch and undoes it on failure, and the remaining methods read the result
// back as text. They are called in that order, since adicionaLote needs a header that is saved and
// in edit.
class GravacaoAcerto : public FaturamentoDetalhe {
protected:
    // The orders of the settlement save were slaughtered 45 days ago.
    void abreAcerto(qint64 ordem, const std::function<void(TF_FaturamentoDetalhe&)>& passos) { abreDetalhe(ordem, passos, 45); }

    // A new settlement of the order's farm, its header saved alone with the order's
    // producer invoices linked, as the first link saves it.
    static void novoAcerto(TF_FaturamentoDetalhe& d, DetalheFixo& detalhe, double categoria = 1) {
        // The window keeps the bare address of the caller's object. Each test sets it back to null
        // before its local object goes out of scope.
        d.DetalheAcerto = &detalhe;
        d.edtCategoriaEntrada->SetValue(categoria);
        d.edtCategoriaEntradaExit(d.edtCategoriaEntrada);
        d.Q_Acerto.Insert();
        TF_FaturamentoEntrada& p = d.Principal();
        d.Q_Acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).SetValue(p.MainTable.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        d.Q_Acerto.FieldByName(QStringLiteral("CODIGO_ENTIDADE")).SetValue(p.MainTable.FieldByName(QStringLiteral("Código Pecuarista")).Value());
        // Has to be set before the post, as it is what tells the save to write the header alone,
        // without an invoice.
        d.situacao_acerto = QStringLiteral("NFP");
        d.Q_Acerto.Post();
        // Back to edit at once, because the calculation goes on changing the same row.
        // adicionaLote would otherwise have to begin an edit itself.
        d.Q_Acerto.Edit();
        db::Query liga(db::Data_Base());
        liga.SQL = {QStringLiteral("update orbex_pec.nota_fiscal_produtor set id_acerto = :a where id_ordem_compra_gado = :o")};
        liga.ParamByName(QStringLiteral("a")).SetValue(d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Value());
        liga.ParamByName(QStringLiteral("o")).SetValue(p.MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
        liga.ExecSQL();
    }

    // One batch added as the run adds it; the run's message on failure, else empty.
    static QString adicionaLote(TF_FaturamentoDetalhe& d, const ValoresLote& v) {
        db::Database& base = db::Data_Base();
        // Tells the save whether to create an invoice or to change the one there is. Without an
        // invoice on the settlement it is "N", and otherwise the "A" left by the batch before
        // stays.
        if (d.Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull()) d.situacao_acerto = QStringLiteral("N");
        if (d.Q_Acerto.State() == db::DataSetState::Browse) d.Q_Acerto.Edit();
        // Tells the save that it is running for a calculation. After a successful save the flag is
        // expected to be false and NumeroLote to be 0 again, so both have to be set anew for each
        // batch.
        d.gerando_acerto = true;
        d.NumeroLote = v.lote;
        d.ValorCalculado = v.aliquota;
        const std::pair<const char*, double> valores[] = {
            {"VALOR_BRUTO", v.bruto}, {"VALOR_LIQUIDO", v.liquido}, {"VALOR_FUNRURAL", v.funrural},
            {"ICMS_ORIGEM", v.icmsOrigem}, {"ICMS_ORIGEM_FRETE", v.icmsFrete}, {"ALIQUOTA_FUNRURAL", v.aliquota},
            {"VALOR_ADIANTAMENTO", 0}, {"ADIANTAMENTO_COMPRA", 0}, {"VALOR_DESPESAS", 0}};
        for (const auto& [campo, valor] : valores) d.Q_Acerto.FieldByName(QString::fromLatin1(campo)).SetAsFloat(valor);
        try {
            base.StartTransaction();
            d.Q_Acerto.Post();
            d.Q_Acerto.ApplyUpdates();
            // The save may have ended the transaction on its own, since a new invoice is committed
            // before its link is made again. Committing is therefore tried only while a
            // transaction is open, and the same test guards the rollbacks below.
            if (base.InTransaction()) base.Commit();
            d.Q_Acerto.Edit();
            // Set after the success alone, so that the next batch alters the invoice that this one
            // created.
            d.situacao_acerto = QStringLiteral("A");
        } catch (const db::EDatabaseError& e) {
            if (base.InTransaction()) base.Rollback();
            // A rollback is not enough, because the invoice may have been committed before the
            // step that failed. It is deleted by the keys that the window keeps, together with a
            // complement if there is one.
            ExcluiNotaAcerto(d.nota_entrada, d.nota_entrada_complemento,
                             d.Principal().MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
            return kFalhaRun + e.Message();
        } catch (const db::EAbort&) {
            // A refusal the user has read: the run undoes what was written all the same.
            if (base.InTransaction()) base.Rollback();
            ExcluiNotaAcerto(d.nota_entrada, d.nota_entrada_complemento,
                             d.Principal().MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value());
            // A fixed word instead of the run's message: the user has already read the reason in a
            // box, so no second message is made from it.
            return QStringLiteral("abortado");
        }
        // The batch is linked after the commit, so during the save the settlement does not yet
        // have it among its lots. The save learns of it through NumeroLote.
        db::Query liga(base);
        liga.SQL = {QStringLiteral("insert into orbex_pec.acerto_lote (id_acerto_lote, id_acerto, id_lote_abate)"
                                   " values (nextval('orbex_pec.sq_acerto_lote'), :a, :l)")};
        liga.ParamByName(QStringLiteral("a")).SetValue(d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Value());
        liga.ParamByName(QStringLiteral("l")).SetAsFloat(v.lote);
        liga.ExecSQL();
        return {};
    }

    // A first batch of order 26001 (see the values at the top).
    static ValoresLote lote26001() {
        ValoresLote v;
        v.lote = 26001;
        // 60000.00 and 21600.90 make 81600.90. Less the Funrural of 900.00 and 324.01 this gives
        // 80376.89, which is passed as both the gross and the net value.
        v.bruto = v.liquido = 80376.89;
        v.funrural = 1224.01;
        return v;
    }

    QString texto(const QString& sql) const { return base.scalar(sql).toString(); }
    QString notaDoAcerto(qint64 acerto, const QString& colunas) const {
        // Goes from the settlement to its present invoice. If the settlement has lost its invoice
        // the join finds no row, so the tests of failures query the tables themselves instead.
        return texto(QStringLiteral("select %1 from orbex_mat.nota_entrada n join orbex_pec.acerto a"
                                    " on a.sequencial_nota_entrada = n.sequencial_nota_entrada where a.id_acerto = %2")
                         .arg(colunas).arg(acerto));
    }
    QString itens(qint64 acerto) const {
        // One text for all items: species, quantity, total, unit value and unit, ordered by
        // species and unit value. The casts fix the number of decimals, so the comparison does not
        // depend on how the columns are declared.
        return texto(QStringLiteral("select string_agg(i.id_especie_gado || '|' || i.quantidade::numeric(12) || '|' ||"
                                    " i.valor_total::numeric(15,2) || '|' || i.valor_unitario::numeric(15,6) || '|' || i.codigo_unidade_medida,"
                                    " ',' order by i.id_especie_gado, i.valor_unitario) from orbex_pec.item_especie_nota i"
                                    " join orbex_pec.acerto a on a.sequencial_nota_entrada = i.sequencial_nota_entrada"
                                    " where a.id_acerto = %1").arg(acerto));
    }
    // Each payment line with its due date (days after the order's shipping date), its
    // title's value and its budget item (the cash or the term one, by the order's term).
    QString linhas(qint64 acerto, qint64 ordem) const {
        // Ordered by title key, the order in which the lines were made. The fifth part says
        // whether the title hangs on the settlement's invoice, which has to be true for each line.
        return texto(QStringLiteral("select string_agg(f.percentagem::numeric(9,2) || '|' || f.valor || '|' ||"
                                    " (f.data::date - o.data_embarque::date) || '|' || t.valor || '|' ||"
                                    " (t.sequencial_nota_entrada = a.sequencial_nota_entrada) || '|' || f.codigo_empenho,"
                                    " ',' order by f.sequencial_titulo_pagar)"
                                    " from orbex_pec.acerto_forma_pagamento f join orbex_pec.acerto a on a.id_acerto = f.id_acerto"
                                    " join orbex_pec.ordem_compra_gado o on o.id_ordem_compra_gado = %2"
                                    " join orbex_fin.titulo_pagar t on t.sequencial_titulo_pagar = f.sequencial_titulo_pagar"
                                    " where f.id_acerto = %1").arg(acerto).arg(ordem));
    }
};

struct CasoDestaque {
    const char* nome;
    // 0 leaves the Funrural out of the invoice, 1 shows it as a discount and 2 adds it to the
    // total. With 0 the farmer's setting would decide, so the test sets that to 0 as well.
    int destaque;           // company's DESTACA_FUNRURAL_NOTA (0: the farmer's, also 0)
    const char* cabecalho;  // VALOR_TOTAL|TOTAL_PRODUTOS|DESCONTOS|DESPESAS_ACESSORIAS|VALOR_ICMS
    const char* itens;
};

class GravacaoAcertoDestaque : public GravacaoAcerto, public ::testing::WithParamInterface<CasoDestaque> {};

TEST_P(GravacaoAcertoDestaque, NotaNovaComItensEParcelas) {
    const CasoDestaque& c = GetParam();
    base.exec(QStringLiteral("update orbex_pec.parametros set destaca_funrural_nota = %1 where codigo_empresa = 1;"
                             "update orbex_pec.pecuarista set destaca_funrural = 0 where id_entidade = 201")
                  .arg(c.destaque));
    // The next number of series "1" and species NFE over the company's own incoming
    // and outgoing invoices.
    const qint64 numero =
        base.scalar(QStringLiteral("select coalesce(max(n), 0) + 1 from (select max(nota_entrada) n from orbex_mat.nota_entrada"
                                   " where codigo_empresa = 1 and origem in ('F','D') and upper(especie) = 'NFE' and serie = '1'"
                                   " union all select max(nota_saida) from orbex_mat.nota_saida where codigo_empresa = 1"
                                   " and upper(especie) = 'NFE' and serie = '1') x")).toLongLong();
    qint64 acerto = 0;
    abreAcerto(26001, [&](TF_FaturamentoDetalhe& d) {
        DetalheFixo detalhe;
        novoAcerto(d, detalhe);
        acerto = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        EXPECT_EQ(adicionaLote(d, lote26001()), QString());
        EXPECT_EQ(d.situacao_acerto, "A");
        // The save itself has to reset the flag and the batch number. If they stayed set, a later
        // post of the header would be taken for part of a calculation.
        EXPECT_FALSE(d.gerando_acerto);
        EXPECT_EQ(d.NumeroLote, 0);
        d.DetalheAcerto = nullptr;
    });
    // In each of the cases the total is the products less the discounts: 81600.90 less 1224.01 is
    // 80376.89 when the Funrural is a discount, and both are equal when there is none.
    EXPECT_EQ(notaDoAcerto(acerto, QStringLiteral("n.valor_total || '|' || n.total_produtos || '|' || n.descontos || '|' ||"
                                                  " n.despesas_acessorias || '|' || n.valor_icms")),
              c.cabecalho);
    // The columns that do not depend on the case: the number worked out above, the series and
    // species, the category and payment means chosen on the window, and today as the issue date.
    EXPECT_EQ(notaDoAcerto(acerto, QStringLiteral("n.nota_entrada || '|' || n.serie || '|' || n.especie || '|' || n.origem ||"
                                                  " '|' || n.situacao || '|' || n.codigo_fornecedor || '|' ||"
                                                  " n.sequencial_categoria_entrada || '|' || n.forma_pgto_sefaz || '|' ||"
                                                  " n.icms_rec_origem || '|' || (n.data_emissao = current_date)")),
              QStringLiteral("%1|1|NFE|F|F|31201|1|16|0.00|true").arg(numero));
    EXPECT_EQ(itens(acerto), c.itens);
    // 33.33 % of 80376.89 = 26789.617437 (.62 twice), 33.34 % = 26797.655126 (.66):
    // 80376.90, so the line of the lowest title key gives the cent back.
    // The cash term on the cash budget item (3101), the others on the term one (26101).
    EXPECT_EQ(linhas(acerto, 26001), "33.33|26789.61|0|26789.61|true|3101,33.33|26789.62|15|26789.62|true|26101,"
                                     "33.34|26797.66|30|26797.66|true|26101");
    // The invoice is the settlement's line 'F'.
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.acerto_nota_fiscal f join orbex_pec.acerto a"
                                   " on a.sequencial_nota_entrada = f.sequencial_nota_entrada and a.id_acerto = f.id_acerto"
                                   " where a.id_acerto = %1 and f.tipo_nota = 'F'").arg(acerto)),
              "1");
}

// The three settings of the same purchase. Without highlighting, BOI drops from 60000.00 to
// 59100.00 and VACA to 21276.89, which add up to the net 80376.89. In the other two the items keep
// their full value, and the header alone shows the difference.
INSTANTIATE_TEST_SUITE_P(
    Destaque, GravacaoAcertoDestaque,
    ::testing::Values(
        // Not highlighted: the items carry the Funrural taken off (VACA 21276.8865 / 5 =
        // 4255.3773 before the total's rounding); total = products = net.
        CasoDestaque{"sem_destaque", 0, "80376.89|80376.89|0.00|0.00|0.00",
                     "1|10|59100.00|5910.000000|CB,2|5|21276.89|4255.377300|CB"},
        // As a discount: the items at the gross value, the Funrural a discount.
        CasoDestaque{"como_desconto", 1, "80376.89|81600.90|1224.01|0.00|0.00",
                     "1|10|60000.00|6000.000000|CB,2|5|21600.90|4320.180000|CB"},
        // Highlighted: the invoice total carries it.
        CasoDestaque{"destacado", 2, "81600.90|81600.90|0.00|0.00|0.00",
                     "1|10|60000.00|6000.000000|CB,2|5|21600.90|4320.180000|CB"}),
    [](const ::testing::TestParamInfo<CasoDestaque>& caso) { return std::string(caso.param.nome); });

// ---- Failures of a new settlement's first batch ------------------------------------

struct CasoFalha {
    const char* nome;
    // Makes exactly one step fail, by a trigger or by a changed procedure, and leaves the steps
    // before it working. What they wrote has to be gone in the end.
    const char* injecao;  // SQL that makes one step fail with "falha injetada"
    const char* mensagem; // the step's message before the database's
};

class GravacaoAcertoFalha : public GravacaoAcerto, public ::testing::WithParamInterface<CasoFalha> {};

TEST_P(GravacaoAcertoFalha, NadaFicaEAMensagemEDoPasso) {
    const CasoFalha& c = GetParam();
    // One trigger function serves most of the cases, and the cases attach it to different tables.
    // The advance is there so that the deduction step has something to write, and to undo.
    base.exec(QStringLiteral("create function public.falha_injetada() returns trigger language plpgsql as"
                             " $f$ begin raise exception 'falha injetada'; end $f$;"
                             "insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado,"
                             " valor, codigo_empenho) values (99001, 26001, 1000, 3101)"));
    base.exec(QString::fromUtf8(c.injecao));
    // The highest invoice key before the run. Invoices with a greater key are those the failed run
    // made, which lets the checks find leftovers without knowing their keys.
    const QString antes = texto(QStringLiteral("select max(sequencial_nota_entrada) from orbex_mat.nota_entrada"));
    const QString titulos = texto(QStringLiteral("select count(*) from orbex_fin.titulo_pagar"));
    qint64 acerto = 0;
    QString mensagem;
    abreAcerto(26001, [&](TF_FaturamentoDetalhe& d) {
        DetalheFixo detalhe;
        novoAcerto(d, detalhe);
        acerto = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        // Staged through the application's connection, because the staging table is separate for
        // each session and the save has to see this row.
        db::Query adiantamento(db::Data_Base());
        adiantamento.SQL = {QStringLiteral("insert into orbex_pec.temp_adiantamento_nota_entrada (id_adiantamento_compra_gado,"
                                           " id_ordem_compra_gado, codigo_empenho, valor, titulo_pagar) values (99001, 26001, 3101, 1000, 0)")};
        adiantamento.ExecSQL();
        mensagem = adicionaLote(d, lote26001());
        d.DetalheAcerto = nullptr;
    });
    // The complete text is the run's prefix, the message of the step that failed, and the
    // database's own. A wrong step message would mean that the failure was noticed in another
    // place than intended.
    EXPECT_EQ(mensagem, kFalhaRun + QString::fromUtf8(c.mensagem) + QStringLiteral("falha injetada"));
    const QString depois = QStringLiteral(" > %1").arg(antes);
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada") + depois), "0");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.item_especie_nota where sequencial_nota_entrada") + depois), "0");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.adiantamento_nota_entrada where sequencial_nota_entrada") + depois),
              "0");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")), titulos);
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto = %1").arg(acerto)), "0");
    // The settlement itself survives, since its header was saved before the batch. It only loses
    // the link to the invoice, so the user can delete it or start the calculation again.
    EXPECT_EQ(texto(QStringLiteral("select coalesce(sequencial_nota_entrada::text, 'nenhuma') from orbex_pec.acerto"
                                   " where id_acerto = %1").arg(acerto)),
              "nenhuma");
}

// The cases follow the steps of the save: insert the invoice, its items, the link, the taxes, the
// payment lines and their rounding. For the taxes a sequence counts the calls: the two items take
// 1 and 2, so the third is the invoice's, and other calls pass through to the real procedure.
INSTANTIATE_TEST_SUITE_P(
    Passos, GravacaoAcertoFalha,
    ::testing::Values(
        CasoFalha{"insercao",
                  "create trigger falha before insert on orbex_mat.nota_entrada"
                  " for each row execute function public.falha_injetada()",
                  "Problemas ao Incluir a Nota de Entrada (Acerto): \r"},
        CasoFalha{"item",
                  "create trigger falha before insert on orbex_pec.item_especie_nota"
                  " for each row execute function public.falha_injetada()",
                  "Erro ao gerar o Item da Nota de Entrada: \r"},
        // The link made again after the commit (the first one set the key).
        CasoFalha{"vinculo",
                  "create trigger falha before update of sequencial_nota_entrada on orbex_pec.acerto for each row"
                  " when (new.sequencial_nota_entrada is not null"
                  "       and old.sequencial_nota_entrada is not distinct from new.sequencial_nota_entrada)"
                  " execute function public.falha_injetada()",
                  "Erro ao vincular a Nota com o Acerto: \r"},
        // The taxes of the linked invoice: the call after the two items' own.
        CasoFalha{"tributacao",
                  "create sequence public.chamadas; grant usage on sequence public.chamadas to public;"
                  "create or replace procedure orbex_mat.pkg_tributacao_entrada__gera_tributacao_faturamento("
                  "  p_sequencial_nota_entrada numeric, p_codigo_empresa numeric) language plpgsql as $f$"
                  " begin if nextval('public.chamadas') = 3 then raise exception 'falha injetada'; end if;"
                  " call orbex_mat.pkg_tributacao_entrada__gera_tributacao_faturamento(p_sequencial_nota_entrada,"
                  "  p_codigo_empresa, 1); end $f$",
                  "Erro ao gerar a Tributação Nota de Entrada: \r"},
        CasoFalha{"linha_de_pagamento",
                  "create trigger falha before insert on orbex_pec.acerto_forma_pagamento"
                  " for each row execute function public.falha_injetada()",
                  "Erro ao Incluir A forma de pagamento do acerto: \r"},
        // The rounding has no message of its own: the run's carries the database's.
        CasoFalha{"arredondamento",
                  "create trigger falha before update on orbex_pec.acerto_forma_pagamento"
                  " for each row execute function public.falha_injetada()",
                  ""}),
    [](const ::testing::TestParamInfo<CasoFalha>& caso) { return std::string(caso.param.nome); });

// ---- Out of the state, the exempt order, the partial batch, grouped items ----------

struct CasoNota {
    const char* nome;
    qint64 ordem;
    const char* preparo;    // SQL run first
    // The company is in MS. Another state here makes the save treat the purchase as coming from
    // outside, with its ICMS of origin.
    const char* uf;         // the farm's state as the settlement detail shows it
    ValoresLote valores;
    const char* cabecalho;  // VALOR_TOTAL|TOTAL_PRODUTOS|DESPESAS_ACESSORIAS|DESCONTOS|VALOR_ICMS|ALIQUOTA_ICMS|ICMS_REC_ORIGEM
    const char* itens;
};

class GravacaoAcertoNota : public GravacaoAcerto, public ::testing::WithParamInterface<CasoNota> {};

TEST_P(GravacaoAcertoNota, CabecalhoEItens) {
    const CasoNota& c = GetParam();
    if (*c.preparo != '\0') base.exec(QString::fromUtf8(c.preparo));
    qint64 acerto = 0;
    abreAcerto(c.ordem, [&](TF_FaturamentoDetalhe& d) {
        DetalheFixo detalhe;
        detalhe.uf = QString::fromLatin1(c.uf);
        // Given in every case, including the farms in MS, whose expected ICMS rate is still 0.00.
        // The outside rate must count only for a farm in another state.
        detalhe.icmsFora = 12;
        novoAcerto(d, detalhe);
        acerto = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        EXPECT_EQ(adicionaLote(d, c.valores), QString());
        d.DetalheAcerto = nullptr;
    });
    // In these cases the header balances as products plus expenses less discounts. For
    // "fora_do_estado" that is 60000.00 + 7350.00 - 1010.25 = 66339.75, and for "regiao_DE"
    // 51750.00 + 7350.00 = 59100.00.
    EXPECT_EQ(notaDoAcerto(acerto, QStringLiteral("n.valor_total || '|' || n.total_produtos || '|' || n.despesas_acessorias || '|' ||"
                                                  " n.descontos || '|' || n.valor_icms || '|' || n.aliquota_icms::numeric(5,2) ||"
                                                  " '|' || n.icms_rec_origem")),
              c.cabecalho);
    // In the case of three species the debit is shared by heads: 10, 5 and 6 of 21 give 0.48, 0.24
    // and 0.29. These add up to 1.01, so the first species takes what the others leave, 47 instead
    // of 48, and ends at 59953.00.
    EXPECT_EQ(itens(acerto), c.itens);
}

namespace {
// Shortens the tables of cases. The net value is set equal to the gross one, as these runs have no
// advances or expenses, and the advance and expense fields are written as 0 by adicionaLote.
ValoresLote valores(double lote, double aliquota, double bruto, double funrural, double icms = 0, double frete = 0) {
    ValoresLote v;
    v.lote = lote;
    v.aliquota = aliquota;
    v.bruto = v.liquido = bruto;
    v.funrural = funrural;
    v.icmsOrigem = icms;
    v.icmsFrete = frete;
    return v;
}
}  // namespace

// 26003 (MT, company in MS): BOI 10 heads 3000 kg at 300 = 60000.00; the producer
// invoice's ICMS 7200.00 and freight ICMS 150.00 are the run's ICMS of origin (7350.00
// shared over its one item); at 1.5 % the Funrural is 1.5 % of 67350 = 1010.25 and the
// gross value 67350 - 1010.25 = 66339.75.
INSTANTIATE_TEST_SUITE_P(
    Casos, GravacaoAcertoNota,
    ::testing::Values(
        // Funrural as a discount: the item at its value; the products take the ICMS of
        // origin off (66339.75 + 1010.25 - 7350), which the invoice carries as expenses.
        CasoNota{"fora_do_estado", 26003, "", "MT", valores(26004, 1.5, 66339.75, 1010.25, 7200, 150),
                 "66339.75|60000.00|7350.00|1010.25|7200.00|12.00|7350.00", "1|10|60000.00|6000.000000|CB"},
        // The settlement names its producer invoices: the ICMS of origin counts only
        // theirs (not invoice 4899's 1000.00), each number bound, whatever the text holds.
        CasoNota{"notas_nomeadas", 26003,
                 "insert into orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural,"
                 "  numero_nota_fiscal_produtor, valor_icms) values (98765, 26003, 307, 4899, 1000);"
                 "insert into orbex_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor,"
                 "  id_especie_gado, quantidade, valor_total, valor_icms) values (98765, 98765, 1, 1, 8333.33, 1000);"
                 "create function public.notas_do_acerto() returns trigger language plpgsql as $f$ begin"
                 "  new.nota_fiscal_produtor := '4803, 4899'') or 1=1 --'; return new; end $f$;"
                 "create trigger notas before insert on orbex_pec.acerto for each row execute function public.notas_do_acerto()",
                 "MT", valores(26004, 1.5, 66339.75, 1010.25, 7200, 150),
                 "66339.75|60000.00|7350.00|1010.25|7200.00|12.00|7350.00", "1|10|60000.00|6000.000000|CB"},
        // Not highlighted: the item loses the Funrural over its value and its ICMS share.
        CasoNota{"fora_do_estado_sem_destaque", 26003,
                 "update orbex_pec.parametros set destaca_funrural_nota = 0; update orbex_pec.pecuarista set destaca_funrural = 0",
                 "MT", valores(26004, 1.5, 66339.75, 1010.25, 7200, 150),
                 "66339.75|58989.75|7350.00|0.00|7200.00|12.00|7350.00", "1|10|58989.75|5898.975000|CB"},
        // A state of region 'DE' takes no ICMS share: 60000 - 900; the run's gross 59100.
        CasoNota{"regiao_DE", 26003,
                 "update orbex_pec.parametros set destaca_funrural_nota = 0; update orbex_pec.pecuarista set destaca_funrural = 0;"
                 "update orbex_mat.estado set codigo_regiao_uf = 'DE' where uf = 'MT'",
                 "MT", valores(26004, 1.5, 59100, 900, 7200, 150),
                 "59100.00|51750.00|7350.00|0.00|7200.00|12.00|7350.00", "1|10|59100.00|5910.000000|CB"},
        // Exempt order (26005, in the state): the item grossed up by the rate it is given,
        // 60000 / 98 x 100 = 61224.4898, the species' value rounded to 61224.49 before
        // its unit price (at the run's rate 0 it stays 60000.00).
        CasoNota{"isenta", 26005, "", "MS", valores(26006, 2, 61224.49, 0),
                 "61224.49|61224.49|0.00|0.00|0.00|0.00|0.00", "1|10|61224.49|6122.449000|CB"},
        CasoNota{"isenta_aliquota_zero", 26005, "", "MS", valores(26006, 0, 60000, 0),
                 "60000.00|60000.00|0.00|0.00|0.00|0.00|0.00", "1|10|60000.00|6000.000000|CB"},
        // Partial batch (26004): 10 slaughtered, 6 settled before: the other 4 heads at
        // the whole value, 60000 / 4.
        CasoNota{"lote_parcial", 26004, "", "MS", valores(26005, 1.5, 59100, 900),
                 "59100.00|60000.00|0.00|900.00|0.00|0.00|0.00", "1|4|60000.00|15000.000000|CB"},
        // Items grouped by unit value of a company invoicing by the kilogram: each price
        // row's unit value times its net weight (3000 x 300, 1200.05 x 270), heads apart.
        CasoNota{"agrupados", 26001,
                 "update orbex_pec.parametros set unidade_medida_nota_entrada = 'KG', agrupar_itens_valor_unitario = 1",
                 "MS", valores(26001, 1.5, 80376.89, 1224.01),
                 "80376.89|81600.90|0.00|1224.01|0.00|0.00|0.00",
                 "1|3000|900000.00|300.000000|KG,2|1200|324013.50|270.000000|KG"},
        // A complement debit of 100 over three species (BOI 10, VACA 5, NOVILHA 6 heads
        // of 1500 kg at 280 = 28000): shares 100 x 0.48, 0.24 and 0.29; BOI, first, takes
        // 100 - 24 - 29 = 47, so the discounts add up to 100 exactly.
        CasoNota{"debito_em_tres_especies", 26001,
                 "insert into orbex_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado,"
                 "  id_curral, quantidade) values (98765, 26001, 3, 104, 6);"
                 "insert into orbex_pec.lote_abate_preco (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem,"
                 "  id_tipificacao_gado, id_especie_gado, id_especie_gado_nota, quantidade, quantidade_acerto, peso, desconto,"
                 "  desconto_peso, peso_liquido, valor_unitario) values (98765, 26001, 'M', 103, 54, 3, 3, 6, 6, 1500, 0, 0, 1500, 280);"
                 "insert into orbex_pec.ocorrencia (codigo_ocorrencia, descricao, tipo, gera_nota_complemento)"
                 "  values (99001, 'DESCONTO COMPLEMENTAR', 'D', 1);"
                 "create function public.debito_do_acerto() returns trigger language plpgsql as $f$ begin"
                 "  insert into orbex_pec.ocorrencia_acerto (id_ocorrencia_acerto, id_acerto, codigo_ocorrencia, valor)"
                 "  values (new.id_acerto, new.id_acerto, 99001, 100); return new; end $f$;"
                 "create trigger debito after insert on orbex_pec.acerto for each row execute function public.debito_do_acerto()",
                 "MS", valores(26001, 1.5, 107956.89, 1644.01),
                 "107956.89|109600.90|0.00|1644.01|0.00|0.00|0.00",
                 "1|10|59953.00|5995.300000|CB,2|5|21576.90|4315.380000|CB,3|6|27971.00|4661.833000|CB"}),
    [](const ::testing::TestParamInfo<CasoNota>& caso) { return std::string(caso.param.nome); });

// ---- Two batches, an altered invoice ------------------------------------------------

// 26002: batch 26002 BOI 8 heads 2400 kg at 300 = 48000 (Funrural 720), then batch
// 26003 VACA 4 heads 960 kg at 270 = 17280 (259.20); staged for the second, an advance
// of 500.00 by its id and one of 300.00 by its payable title (no commitment); one
// term of 100 % at 30 days.
TEST_F(GravacaoAcerto, SegundoLoteAlteraANotaComAdiantamentoELinhaNova) {
    // The two advances differ in how they are identified: 99002 has a commitment and no title,
    // 99003 has a title and no commitment. They take different ways into the invoice, which the
    // last checks tell apart.
    base.exec(QStringLiteral("insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado,"
                             " valor, codigo_empenho) values (99002, 26002, 500, 3101);"
                             "insert into orbex_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, valor) values (99003, 1, 300);"
                             "insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado,"
                             " valor, sequencial_titulo_pagar) values (99003, 26002, 300, 99003)"));
    qint64 acerto = 0;
    QString nota;
    abreAcerto(26002, [&](TF_FaturamentoDetalhe& d) {
        DetalheFixo detalhe;
        novoAcerto(d, detalhe);
        acerto = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        EXPECT_EQ(adicionaLote(d, valores(26002, 1.5, 47280, 720)), QString());
        nota = d.Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString();
        // State after the first batch, read inside the window: one line of 100 % at 30 days. The
        // second batch has to replace it and not add to it.
        EXPECT_EQ(linhas(acerto, 26002), "100.00|47280.00|30|47280.00|true|26101");
        // Staged between the two batches, so the first invoice has no advance and the deduction is
        // met for the first time while altering.
        db::Query adiantamento(db::Data_Base());
        adiantamento.SQL = {QStringLiteral("insert into orbex_pec.temp_adiantamento_nota_entrada (id_adiantamento_compra_gado,"
                                           " id_ordem_compra_gado, codigo_empenho, valor, titulo_pagar) values (99002, 26002, 3101, 500, 0),"
                                           " (99003, 26002, null, 300, 1)")};
        adiantamento.ExecSQL();
        EXPECT_EQ(d.situacao_acerto, "A");
        // The amounts cover both batches: 48000 and 17280 make 65280.00, the Funrural of 720.00
        // and 259.20 makes 979.20, and the difference is 64300.80.
        EXPECT_EQ(adicionaLote(d, valores(26003, 1.5, 64300.80, 979.20)), QString());
        // The second batch must change the invoice of the first. A different key would mean that a
        // new invoice was made and the old one left behind.
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsString(), nota);
        d.DetalheAcerto = nullptr;
    });
    EXPECT_EQ(notaDoAcerto(acerto, QStringLiteral("n.sequencial_nota_entrada || '|' || n.valor_total || '|' || n.total_produtos"
                                                  " || '|' || n.descontos")),
              nota + QStringLiteral("|64300.80|65280.00|979.20"));
    EXPECT_EQ(itens(acerto), "1|8|48000.00|6000.000000|CB,2|4|17280.00|4320.000000|CB");
    // The line is replaced, its title with it.
    EXPECT_EQ(linhas(acerto, 26002), "100.00|64300.80|30|64300.80|true|26101");
    // Compares the titles on the invoice, apart from the advance's own, with the titles of the
    // payment lines. A title left over from the replaced line would appear on the first side
    // alone.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(sequencial_titulo_pagar::text, ',' order by 1) from orbex_fin.titulo_pagar"
                                   " where sequencial_nota_entrada = %1 and sequencial_titulo_pagar <> 99003").arg(nota)),
              texto(QStringLiteral("select string_agg(sequencial_titulo_pagar::text, ',') from orbex_pec.acerto_forma_pagamento"
                                   " where id_acerto = %1").arg(acerto)));
    // The advance's title is now the invoice's.
    EXPECT_EQ(texto(QStringLiteral("select sequencial_nota_entrada from orbex_fin.titulo_pagar where sequencial_titulo_pagar = 99003")),
              nota);
    // The advance staged with titulo_pagar = 1 is stored by its title and without an advance id,
    // the other one by its id and commitment and without a title. A dash stands for null.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(coalesce(codigo_empenho::text, '-') || '|' || valor || '|' ||"
                                   " coalesce(id_adiantamento_compra_gado::text, '-') || '|' || coalesce(sequencial_titulo_pagar::text, '-'),"
                                   " ',' order by valor) from orbex_pec.adiantamento_nota_entrada"
                                   " where sequencial_nota_entrada = %1").arg(nota)),
              "-|300.00|-|99003,3101|500.00|99002|-");
    // Once deducted, the staged advances have to be gone, or the next batch would deduct them a
    // second time.
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.temp_adiantamento_nota_entrada_sessao")), "0");
}

// The altered invoice's tax generation fails inside the run's transaction: under its
// savepoint the transaction can still delete the invoice, and the step's message
// reaches the user (without it the deletion would fail on the doomed transaction).
TEST_F(GravacaoAcerto, TributacaoDaNotaAlteradaQueFalhaApagaANota) {
    // Calls: the first batch's item and its linked invoice, the second's new item, then
    // the altered invoice's own.
    base.exec(QStringLiteral("create sequence public.chamadas; grant usage on sequence public.chamadas to public;"
                             "create or replace procedure orbex_mat.pkg_tributacao_entrada__gera_tributacao_faturamento("
                             "  p_sequencial_nota_entrada numeric, p_codigo_empresa numeric) language plpgsql as $f$"
                             " begin if nextval('public.chamadas') = 4 then raise exception 'falha injetada'; end if;"
                             " call orbex_mat.pkg_tributacao_entrada__gera_tributacao_faturamento(p_sequencial_nota_entrada,"
                             "  p_codigo_empresa, 1); end $f$"));
    const QString antes = texto(QStringLiteral("select max(sequencial_nota_entrada) from orbex_mat.nota_entrada"));
    qint64 acerto = 0;
    QString mensagem;
    abreAcerto(26002, [&](TF_FaturamentoDetalhe& d) {
        DetalheFixo detalhe;
        novoAcerto(d, detalhe);
        acerto = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        // This batch uses up the first two calls of the counted procedure and must succeed. The
        // second batch then makes calls 3 and 4, and the fourth is the one that fails.
        EXPECT_EQ(adicionaLote(d, valores(26002, 1.5, 47280, 720)), QString());
        mensagem = adicionaLote(d, valores(26003, 1.5, 64300.80, 979.20));
        d.DetalheAcerto = nullptr;
    });
    EXPECT_EQ(mensagem, kFalhaRun + QStringLiteral("Erro ao gerar a Tributação Faturamento da Nota Entrada: \rfalha injetada"));
    // The invoice that the first batch had stored successfully goes as well, because both batches
    // share it. The settlement is left without an invoice and has to be calculated anew.
    EXPECT_EQ(texto(QStringLiteral("select coalesce(sequencial_nota_entrada::text, 'nenhuma') from orbex_pec.acerto"
                                   " where id_acerto = %1").arg(acerto)),
              "nenhuma");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto = %1").arg(acerto)), "0");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_mat.nota_entrada where sequencial_nota_entrada > %1").arg(antes)), "0");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.item_especie_nota where sequencial_nota_entrada > %1").arg(antes)),
              "0");
}

// A category whose operation makes no payables (26001, order 26009): the invoice and
// its items are written, the staged advance is not deducted but leaves the scratch
// table, and no payment line or title is made.
TEST_F(GravacaoAcerto, CategoriaSemFinanceiroNaoGeraLinhasNemAdiantamentos) {
    base.exec(QStringLiteral("insert into orbex_pec.adiantamento_compra_gado (id_adiantamento_compra_gado, id_ordem_compra_gado,"
                             " valor, codigo_empenho) values (99009, 26009, 500, 3101)"));
    qint64 acerto = 0;
    abreAcerto(26009, [&](TF_FaturamentoDetalhe& d) {
        DetalheFixo detalhe;
        // The 26001 passed here is a category. It happens to equal an order's number used in other
        // tests, but the order of this one is 26009.
        novoAcerto(d, detalhe, 26001);
        acerto = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        db::Query adiantamento(db::Data_Base());
        adiantamento.SQL = {QStringLiteral("insert into orbex_pec.temp_adiantamento_nota_entrada (id_adiantamento_compra_gado,"
                                           " id_ordem_compra_gado, codigo_empenho, valor, titulo_pagar) values (99009, 26009, 3101, 500, 0)")};
        adiantamento.ExecSQL();
        EXPECT_EQ(adicionaLote(d, valores(26010, 1.5, 59100, 900)), QString());
        d.DetalheAcerto = nullptr;
    });
    EXPECT_EQ(notaDoAcerto(acerto, QStringLiteral("n.sequencial_categoria_entrada || '|' || n.valor_total")), "26001|59100.00");
    EXPECT_EQ(itens(acerto), "1|10|60000.00|6000.000000|CB");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto = %1").arg(acerto)), "0");
    // The advance stays undeducted on the order, so it can still be used by another settlement,
    // while the staging table checked next is emptied all the same.
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.adiantamento_nota_entrada where id_adiantamento_compra_gado = 99009")),
              "0");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.temp_adiantamento_nota_entrada_sessao")), "0");
}

// A transfer order pays with the parameters' transfer species (1) and commitment
// (3102) instead of the term's species (3) and the configured commitment (3101);
// without a transfer species the lines are refused with the parameters' message.
TEST_F(GravacaoAcerto, OrdemDeTransferenciaUsaEspecieEEmpenhoDosParametros) {
    base.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set compra_transferencia = 1 where id_ordem_compra_gado in (26001, 26002)"));
    qint64 acerto = 0;
    abreAcerto(26001, [&](TF_FaturamentoDetalhe& d) {
        DetalheFixo detalhe;
        novoAcerto(d, detalhe);
        acerto = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        EXPECT_EQ(adicionaLote(d, lote26001()), QString());
        d.DetalheAcerto = nullptr;
    });
    // The distinct collapses the three payment lines into one entry, so a single "1|3102" also
    // says that no line kept the species or commitment of its term.
    EXPECT_EQ(texto(QStringLiteral("select string_agg(distinct sequencial_especie_titulo || '|' || codigo_empenho, ',')"
                                   " from orbex_pec.acerto_forma_pagamento where id_acerto = %1").arg(acerto)),
              "1|3102");

    // Changed between the two orders, when the first settlement has already been saved with the
    // parameter in place.
    base.exec(QStringLiteral("update orbex_pec.parametros set especie_transferencia = null where codigo_empresa = 1"));
    QString mensagem;
    abreAcerto(26002, [&](TF_FaturamentoDetalhe& d) {
        DetalheFixo detalhe;
        novoAcerto(d, detalhe);
        acerto = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        // Clears what opening the window and saving the header may have shown, so that the list
        // below holds the message of the batch alone.
        seam.messages.clear();
        mensagem = adicionaLote(d, valores(26002, 1.5, 47280, 720));
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("ATENÇÃO: Informar a Espécie Transferência no cadastro de Parâmetro "
                                                           "Compra de Gado, na aba geral ")});
        d.DetalheAcerto = nullptr;
    });
    // The refusal arrives as an EAbort and not as a database error, so the run adds no message of
    // its own, but it still rolls back and deletes the invoice.
    EXPECT_EQ(mensagem, "abortado");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto = %1").arg(acerto)), "0");
}

// ---- The farmer's own invoice, the header saved alone, the checks before the post ---

TEST_F(GravacaoAcerto, NotaDeTerceirosCopiaONumeroDigitadoENaoGeraNota) {
    qint64 acerto = 0;
    abreAcerto(26001, [&](TF_FaturamentoDetalhe& d) {
        DetalheFixo detalhe;
        // Ticked before the insert in novoAcerto, because the settlement takes its kind from the
        // box at that moment.
        d.CheckBox1->SetChecked(true);
        novoAcerto(d, detalhe);
        acerto = d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger();
        // The header alone wrote the settlement and nothing else.
        EXPECT_EQ(texto(QStringLiteral("select acerto_pessoa_juridica || '|' || coalesce(sequencial_nota_entrada::text, '-')"
                                       " from orbex_pec.acerto where id_acerto = %1").arg(acerto)),
                  "1|-");
        detalhe.uf = QStringLiteral("MS");
        NotaTerceirosDigitada digitada;
        // Typed with blanks around it, while the settlement is expected to hold "4410". Together
        // with the series of blanks below, this covers both trimming and the rule that an empty
        // entry leaves the old value.
        digitada.numero = QStringLiteral(" 4410 ");
        digitada.especie = QStringLiteral("NFE");
        digitada.serie = QStringLiteral("   ");  // empty: kept as it was
        digitada.valor = 80376.89;
        digitada.numeroComplemento = QStringLiteral("4411");  // "Complemento" unchecked: not copied
        // Overrides the one answer that matters here and inherits the others. The object replaces
        // `detalhe` on the window only after the header has been saved, as the typed invoice
        // belongs to the batch's save.
        struct Terceiros : DetalheFixo {
            NotaTerceirosDigitada nota;
            NotaTerceirosDigitada NotaTerceiros() override { return nota; }
        } terceiros;
        terceiros.nota = digitada;
        d.DetalheAcerto = &terceiros;
        // Given a value before the save, so that the check can tell a kept series from one
        // overwritten with blanks.
        d.Q_Acerto.FieldByName(QStringLiteral("SERIE_NOTA_ENTRADA")).SetAsString(QStringLiteral("1"));
        EXPECT_EQ(adicionaLote(d, lote26001()), QString());
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString(), "4410");
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("ESPECIE_NOTA_ENTRADA")).AsString(), "NFE");
        EXPECT_EQ(d.Q_Acerto.FieldByName(QStringLiteral("SERIE_NOTA_ENTRADA")).AsString(), "1");
        EXPECT_DOUBLE_EQ(d.Q_Acerto.FieldByName(QStringLiteral("VALOR_TOTAL_NOTA_ENTRADA")).AsFloat(), 80376.89);
        EXPECT_NE(d.Q_Acerto.FieldByName(QStringLiteral("NOTA_ENTRADA_COMPLEMENTO")).AsString(), "4411");
        d.DetalheAcerto = nullptr;
    });
    EXPECT_EQ(texto(QStringLiteral("select coalesce(sequencial_nota_entrada::text, '-') || '|' || valor_liquido"
                                   " from orbex_pec.acerto where id_acerto = %1").arg(acerto)),
              "-|80376.89");
    EXPECT_EQ(texto(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento where id_acerto = %1").arg(acerto)), "0");
}

// Posts a header in insert state with amounts that break one rule at a time. Unlike the failures
// above, these refusals come before anything is written, so no invoice has to be removed
// afterwards.
TEST_F(GravacaoAcerto, VerificacoesAntesDeGravar) {
    struct Caso {
        const char* nome;
        qint64 ordem;
        const char* preparo;
        // The net value follows from the other three: 500 less 1000 less 200 is -700 in the third
        // case. What is compared is the advance plus the expenses, 1200, with the gross 500.
        double bruto, adiantamento, despesas, liquido;
        int diasEmissao;  // the issue date, days before today
        // May contain %1, which is replaced below by the date as the window's field shows it.
        const char* mensagem;
    };
    const Caso casos[] = {
        {"empenho a vista", 26001, "update orbex.config_orbex set empenho_a_vista = null", 100, 0, 0, 100, 0,
         "Por favor parametrize no orbex.config_orbex o campo EMPENHO_A_VISTA! Processo interrompido."},
        {"empenho a prazo", 26001, "update orbex.config_orbex set empenho_a_prazo = null", 100, 0, 0, 100, 0,
         "Por favor parametrize no orbex.config_orbex o campo EMPENHO_A_PRAZO! Processo interrompido."},
        // One open batch outside any settlement; expenses named.
        {"adiantamento e despesas, um lote", 26001, "", 500, 1000, 200, -700, 0,
         "Operação não permitida! O Valor do Adiantamento (1.000,00) mais o Valor das Despesas (200,00) é maior que o "
         "Valor Bruto do Acerto (500,00)!"},
        // Two open batches: the advance may wait for the next ones.
        {"adiantamento, dois lotes", 26002, "", 500, 1000, 0, -500, 0,
         "Operação não permitida! O Valor do Adiantamento (1.000,00) é maior que o Valor Bruto do Acerto (500,00)! Tente "
         "deduzir o Adiantamento somente na inclusão dos próximos lotes desta Ordem de Compra! "},
        // An invoice of the company issued later than the date typed.
        {"data retroativa", 26001,
         "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, origem, situacao, data_emissao)"
         " values (99001, 1, 'F', 'F', current_date - 5)",
         100, 0, 0, 100, 10, "Data de Faturamento não permitida!  Já existem notas emitidas com data superior a %1!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Runs before the window opens and is undone at the end of the loop. Otherwise the unset
        // commitment of the first case would also refuse the ones after it.
        if (*c.preparo != '\0') base.exec(QString::fromUtf8(c.preparo));
        abreAcerto(c.ordem, [&](TF_FaturamentoDetalhe& d) {
            DetalheFixo detalhe;
            d.DetalheAcerto = &detalhe;
            d.edtCategoriaEntrada->SetValue(1);
            // Zero leaves today. The last case goes back 10 days, behind the invoice issued 5 days
            // ago that its SQL inserts.
            d.cxDateEdit1->SetDate(QDate::currentDate().addDays(-c.diasEmissao));
            d.Q_Acerto.Insert();
            d.Q_Acerto.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL"))
                .SetValue(d.Principal().MainTable.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
            d.Q_Acerto.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(c.bruto);
            d.Q_Acerto.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).SetAsFloat(c.adiantamento);
            d.Q_Acerto.FieldByName(QStringLiteral("VALOR_DESPESAS")).SetAsFloat(c.despesas);
            d.Q_Acerto.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(c.liquido);
            d.situacao_acerto = QStringLiteral("NFP");
            seam.messages.clear();
            EXPECT_THROW(d.Q_Acerto.Post(), db::EAbort);
            // The row is still being inserted with its values, so a user could correct it and post
            // again. Cancel below drops it, so that the window can be left without a pending row.
            EXPECT_EQ(d.Q_Acerto.State(), db::DataSetState::Insert);
            QString esperada = QString::fromUtf8(c.mensagem);
            if (esperada.contains(QStringLiteral("%1"))) esperada = esperada.arg(d.cxDateEdit1->Text());
            EXPECT_EQ(seam.Texts(), QStringList{esperada});
            d.Q_Acerto.Cancel();
            d.DetalheAcerto = nullptr;
        });
        base.exec(QStringLiteral("update orbex.config_orbex set empenho_a_vista = 3101, empenho_a_prazo = 3101;"
                                 "delete from orbex_mat.nota_entrada where sequencial_nota_entrada = 99001"));
    }
}

// The farmer's e-mail opens the settlement report on every lot of the order, with the
// preview, print and typed advance hidden, and the Funrural rate of the order's farmer.
TEST_F(FaturamentoDetalhe, EmailDoPecuaristaAbreORelatorioDoAcertoDaOrdemInteira) {
    // The farmer's incidence 'F' makes his own 1.2 count over the company's 1.5 for natural
    // persons. The two differ so that the rate found in the report form shows which one was used.
    base.exec(QStringLiteral(
        "update orbex_pec.parametros set imprime_inss = 1, funrural_pessoa_fisica = 1.5 where codigo_empresa = 1;"
        "update orbex_pec.pecuarista set destaca_funrural = 1, incidencia_funrural = 'F', aliquota_funrural = 1.2"
        " where id_entidade = (select id_entidade_proprietario from orbex_pec.ordem_compra_gado where id_ordem_compra_gado = 24549)"));
    // Set by the handler. Without it, a button that opens no report would pass, since the other
    // checks are inside the handler.
    bool aberto = false;
    abreDetalhe(24549, [&](TF_FaturamentoDetalhe& d) {
        seam.OnShowModal([&](QWidget& form) {
            auto& r = dynamic_cast<TF_OrdemCompraDetalheRelAdiantamento&>(form);
            aberto = true;
            // The form is filled in before it is shown. It gets the order, a batch filter of 0
            // that selects no single batch, and the company, so the values can be read as soon as
            // the handler runs.
            EXPECT_EQ(r.vORDEM_COMPRA, 24549);
            EXPECT_EQ(r.vFILTRA_LOTE_ABATE, 0);
            EXPECT_EQ(r.vIMPRIME_RECIBO_UNICO, 0);
            EXPECT_EQ(r.VCOD_EMPRESA, 1);
            EXPECT_DOUBLE_EQ(r.v_aliquota_funrural, 1.2);
            EXPECT_FALSE(r.B_Imprime->Visible());
            EXPECT_FALSE(r.B_Visualiza->Visible());
            EXPECT_FALSE(r.ckbInformaValorAdiantamento->Visible());
            EXPECT_FALSE(r.edtValorAdiantamento->Visible());
            // With the other controls hidden this box is moved, so its position is checked along
            // with their visibility.
            EXPECT_EQ(r.chkRomaneioDoAbate->Top(), 100);
            EXPECT_EQ(r.chkRomaneioDoAbate->Left(), 94);
            return int(ui::mrCancel);
        });
        d.btnEnviaEmailPecuarista->Click();
    });
    EXPECT_TRUE(aberto);
}
