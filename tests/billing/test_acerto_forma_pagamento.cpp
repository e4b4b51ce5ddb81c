// The payment lines of a settlement and their editor, on a small fixture: settlement
// 301 of order 9001 (company 1), net value R$ 1.000,00 with R$ 200,00 of advances,
// dated 2026-12-01, slaughtered 2026-11-28; its incoming invoice 501 as invoice line
// 401 (R$ 1.200,00, the value a legal-entity settlement is paid on). The lines are
// opened for line 401 and edited through the editor's window, driven by the scripted
// seam as the settlement detail's payment buttons open it.
//
// Payment terms: 1 "À VISTA" (0 days, VI), 2 "10 DIAS" (PR), 3 "11 DIAS" (PR), 99 due
// date typed. Budget items: 3101 cash, 3102 term, 3103 transfer, 3104 inactive, 3105
// not for finance, 3106 outside the chart of accounts; only 3101 and 3102 are leaf
// accounts of company 1's chart.

#include <QDate>

#include <functional>
#include <memory>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Forms.h"
#include "src/billing/AcertoFormaPagamento.h"
#include "src/billing/U_DetalheAcertoFormaPagamento.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "tests/support/TestDatabase.h"

namespace {

using testing::ElementsAre;
using testsupport::TestDatabase;

// The tests compare this text whole with what the scripted seam recorded, so spacing and
// punctuation count.
const QString kCeiling = QStringLiteral("Porcentagem não deve ultrapassar a 100% !");
// The trailing space is part of the message; dropping it would fail the refusal cases that compare
// against it.
const QString kAcimaDoTotal = QStringLiteral("Valor ultrapassou o Valor Total da Nota Fiscal! ");
const QString kDivergente = QStringLiteral("Atenção! A(s) Forma(s) de Pagamento divergem da negociada na Ordem de Compra.");

// Each test gets its own database, session, window and buttons. A test usually stores rows through
// banco, calls abre() to load them, and works through noEditor(). Rows changed by SQL after abre()
// are not in the already opened queries until abre() runs again.
class AcertoFormaPagamento : public ::testing::Test {
protected:
    void SetUp() override {
        // The chart of accounts makes 3100 the parent of 3101 and 3102, so 3100 is no leaf and
        // only its two children are. The configuration names 3101 for cash, 3102 for term and
        // group 7 for the search, while 3103 sits in group 8 and reaches a line through the
        // billing parameter. The order negotiates terms 1 and 3 at 50% each.
        banco.exec(QStringLiteral(
            "insert into orbex_pec.parametros (codigo_empresa, soma_devolucao_nota_entrada, forma_calculo_vencimento,"
            "  empenho_transferencia) values (1, 0, 'F', 3103);"
            "insert into orbex_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa) values (9001, 1);"
            "insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, valor_liquido, valor_adiantamento,"
            "  acerto_pessoa_juridica, sequencial_nota_entrada) values (301, 9001, '2026-12-01', 1000, 200, 0, 501);"
            "insert into orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada,"
            "  serie, especie, data_emissao, valor_total, documento) values"
            "  (501, 1, 7001, 4410, '1', 'NFE', '2026-12-01', 1200.00, '4410'),"
            "  (502, 1, 7001, 4411, '1', 'NFE', '2026-12-01', 300.00, '4411');"
            "insert into orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota, sequencial_nota_entrada,"
            "  valor) values (401, 301, 'F', 501, 1200), (402, 301, 'J', 502, 300);"
            "insert into orbex_mat.forma_pagamento (codigo_forma_pagamento, forma_pagamento, dias, a_vista) values"
            "  (1, 'À VISTA', 0, 1), (2, '10 DIAS', 10, 0),"
            "  (3, '11 DIAS', 11, 0), (99, 'VENCIMENTO INFORMADO', 0, 0);"
            "insert into orbex_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) values"
            "  (1, 'DUP', 'DUPLICATA'), (3, 'DC', 'DEPÓSITO EM CONTA');"
            "insert into orbex_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro, codigo_grupo_empenho)"
            "  values (3101, 'GADO A VISTA', 1, 1, 7), (3102, 'GADO A PRAZO', 1, 1, 7), (3103, 'TRANSFERÊNCIA', 1, 1, 8),"
            "         (3104, 'DESATIVADO', 0, 1, 7), (3105, 'SÓ ORÇAMENTO', 1, 0, 7), (3106, 'FORA DO PLANO', 1, 1, 7),"
            "         (3100, 'GADO (SINTÉTICA)', 1, 1, 7);"
            "insert into orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, id_conta_pai) values"
            "  (1, 1, 3100, null), (2, 1, 3101, 1), (3, 1, 3102, 1);"
            "update orbex.config_orbex set empenho_a_vista = 3101, empenho_a_prazo = 3102, grupo_empenho = 7;"
            "insert into orbex_pec.forma_pagamento_ordem_compra (id_forma_pagamento_ordem_compra, id_ordem_compra_gado,"
            "  codigo_forma_pagamento, porcentagem) values (1, 9001, 1, 50), (2, 9001, 3, 50)"));
        // The three queries are only given their text here; abre() opens them, after the test has
        // stored the rows it needs.
        Q_Acerto.SQL = {QStringLiteral("select * from orbex_pec.acerto where id_acerto = 301")};
        Q_AcertoNotaFiscal.SQL = {
            QStringLiteral("select * from orbex_pec.acerto_nota_fiscal where id_acerto = 301 order by id_acerto_nota_fiscal")};
        Q_Parametros.SQL = {QStringLiteral("select * from orbex_pec.parametros where codigo_empresa = 1")};
        // A global pointer that the searches show as their dialog, so it must exist before an
        // editor asks for one. TearDown sets it back to null, so no later test meets a freed form.
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        dono = ui::Create<ui::TForm>(nullptr, QStringLiteral("F_ItemFaturamentoDetalhe"));
        // The grid and the buttons are created with dono as their owner and are released with it,
        // which is why TearDown frees dono alone.
        grade = new ui::TDBGrid(dono, QStringLiteral("DBGrid2"));
        SpeedButton1 = new ui::TSpeedButton(dono, QStringLiteral("SpeedButton1"));
        SpeedButton5 = new ui::TSpeedButton(dono, QStringLiteral("SpeedButton5"));
        SpeedButton2 = new ui::TSpeedButton(dono, QStringLiteral("SpeedButton2"));
    }
    void TearDown() override {
        // On a failure the texts shown so far are added to the report, since an unexpected message
        // is often what made a step stop.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        // The object under test goes before the form, while the grid and buttons it was connected
        // to still exist.
        pagamentos.reset();
        dono->Free();
        F_PesquisaGlobal5->Free();
        F_PesquisaGlobal5 = nullptr;
    }

    // Opens the settlement and the lines of invoice line 401 (or the one given).
    void abre(qint64 linhaNota = 401) {
        // The grid lets go of the payment query before the object that holds that query is
        // destroyed. Without this, a second abre() in the same test would leave the grid on a dead
        // dataset.
        grade->SetDataSource(nullptr);
        pagamentos.reset();
        // Closing and opening again makes the queries read what the test changed through banco,
        // such as another billing parameter or another kind of settlement.
        for (db::Query* q : {&Q_Acerto, &Q_AcertoNotaFiscal, &Q_Parametros}) {
            q->Close();
            q->Open();
        }
        // The current row of this query is the selected invoice line. When the table was emptied,
        // as in the button test, nothing is found and the object sees a settlement without an
        // invoice.
        Q_AcertoNotaFiscal.Locate(QStringLiteral("ID_ACERTO_NOTA_FISCAL"), linhaNota);
        TAcertoFormaPagamentoHost host;
        host.Q_Acerto = &Q_Acerto;
        host.Q_AcertoNotaFiscal = &Q_AcertoNotaFiscal;
        host.Q_Parametros = &Q_Parametros;
        // Three days before the settlement's date, so a due date counted from the slaughter can be
        // told from one counted from the settlement.
        host.DataAbate = [] { return QVariant(QDate(2026, 11, 28)); };
        // The callbacks capture the fixture and read its fields when called, not when abre() runs.
        // A test can therefore change transferencia, ocorrencia or encerrado on an object that is
        // already open.
        host.CompraTransferencia = [this] { return transferencia; };
        host.CodigoEmpresa = [] { return QVariant(1); };
        // Checks in passing that the occurrences are asked for settlement 301, then answers with
        // the amount the test chose.
        host.ValorOcorrencia = [this](double acerto) {
            EXPECT_EQ(acerto, 301);
            return ocorrencia;
        };
        host.AcertoEncerradoAlterado = [this] { return encerrado; };
        // Counts the calls, so a test can tell how many abandoned editors reported back.
        host.NotasAposCancelar = [this] { ++cancelamentos; };
        pagamentos = std::make_unique<TAcertoFormaPagamento>(host);
        pagamentos->ConfiguraGrade(grade);
        // The tests click SpeedButton1 to add, SpeedButton5 to alter and SpeedButton2 to delete.
        // The last three arguments stay null because no test here uses them.
        pagamentos->LigaBotoes(dono, SpeedButton1, SpeedButton5, SpeedButton2, nullptr, nullptr, nullptr);
        pagamentos->Abre(linhaNota);
    }
    // Stored lines of the invoice 501: (id, term, percentage, value).
    void linhas(std::initializer_list<std::tuple<int, int, double, double>> guardadas) {
        for (const auto& [id, forma, porcentagem, valor] : guardadas)
            banco.exec(QStringLiteral("insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto,"
                                      " sequencial_nota_entrada, codigo_forma_pagamento, sequencial_especie_titulo,"
                                      " codigo_empenho, data, percentagem, valor, situacao_pagamento) values"
                                      " (%1, 301, 501, %2, 3, 3101, '2026-12-31', %3, %4, 'C')")
                           .arg(id)
                           .arg(forma)
                           .arg(porcentagem)
                           .arg(valor));
    }
    // The editor opened by the button, driven by `passos`; a save it refuses leaves
    // the editor, which then closes unsaved.
    void noEditor(ui::TSpeedButton* botao, const std::function<void(TF_DetalheAcertoFormaPagamento&)>& passos) {
        bool aberto = false;
        seam.OnShowModal([&](QWidget& janela) {
            aberto = true;
            // A cast of a reference throws when the window shown is another form, so the steps
            // never run against the wrong one.
            auto& editor = dynamic_cast<TF_DetalheAcertoFormaPagamento&>(janela);
            EXPECT_EQ(pagamentos->Editor, &editor);
            passos(editor);
            // Whatever the steps left unsaved is given up, as the user answering No.
            if (editor.MainTable != nullptr && forms::EmEdicao(*editor.MainTable)) editor.MainTable->Cancel();
            return static_cast<int>(ui::mrCancel);
        });
        botao->Click();
        // Without this check, a button that opened nothing would skip every expectation inside
        // passos and the test would still pass.
        EXPECT_TRUE(aberto);
        EXPECT_EQ(pagamentos->Editor, nullptr);
    }
    // Typing into the editor: the term, then the percentage and/or the value.
    static void digita(TF_DetalheAcertoFormaPagamento& e, std::optional<int> forma, std::optional<double> porcentagem,
                       std::optional<double> valor) {
        db::Query& linha = *e.MainTable;
        if (forma) {
            linha.FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).SetAsInteger(*forma);
            e.DBEdit1Exit(e.DBEdit1);
        }
        if (porcentagem) {
            // Enter has to come before the new value and exit after it. The exit handler is what
            // turns a percentage into a value, for example 25% into 250,00 on a net value of
            // 1.000,00.
            e.DBEdit3Enter(e.DBEdit3);
            linha.FieldByName(QStringLiteral("PERCENTAGEM")).SetAsFloat(*porcentagem);
            e.DBEdit3Exit(e.DBEdit3);
        }
        if (valor) {
            // The same order for the value, whose exit works the other way round: 333,33 typed on
            // 1.000,00 becomes 33,33%.
            e.DBEdit4Enter(e.DBEdit4);
            linha.FieldByName(QStringLiteral("VALOR")).SetAsFloat(*valor);
            e.DBEdit4Exit(e.DBEdit4);
        }
    }
    // Saves; false when a check refused it (after its message).
    static bool grava(TF_DetalheAcertoFormaPagamento& e) {
        try {
            e.B_Grava->Click();
            return true;
        } catch (const db::EAbort&) {
            return false;
        }
    }
    QString texto(const QString& sql) const { return banco.scalar(sql).toString(); }
    // Reads the row from the table and not from the dataset. The cast gives the percentage two
    // decimals, so the text can be compared as a whole. In SQL a null in any of the four columns
    // makes the joined text null, so a match also proves that none of them is null.
    QString linhaGravada(int id) const {
        return texto(QStringLiteral("select percentagem::numeric(9,2) || '|' || valor || '|' || valor_adiantamento || '|'"
                                    " || valor_ocorrencia from orbex_pec.acerto_forma_pagamento"
                                    " where id_acerto_forma_pagamento = %1")
                         .arg(id));
    }

    // Members are destroyed in reverse order of declaration, so the queries go before the session
    // they run on, and the session before the database. Keep this order when adding members.
    TestDatabase banco;
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    db::Query Q_Acerto{*sessao};
    db::Query Q_AcertoNotaFiscal{*sessao};
    db::Query Q_Parametros{*sessao};
    ui::TForm* dono = nullptr;
    ui::TDBGrid* grade = nullptr;
    ui::TSpeedButton* SpeedButton1 = nullptr;
    ui::TSpeedButton* SpeedButton5 = nullptr;
    ui::TSpeedButton* SpeedButton2 = nullptr;
    std::unique_ptr<TAcertoFormaPagamento> pagamentos;
    // Zero means the order is not paid by transfer; the due date test sets 1 to switch the
    // transfer budget item on.
    qint64 transferencia = 0;
    // The settlement's total of occurrences, of which a line takes its percentage.
    double ocorrencia = 0;
    bool encerrado = false;
    int cancelamentos = 0;
};

// Stores five rows of which two belong in the list, then reads the grid cell by cell. The same
// rows are listed under both settings of the returns parameter, and only the return and net
// columns may differ.
TEST_F(AcertoFormaPagamento, LinhasDaNotaComValoresBrutoLiquidoEDevolucao) {
    banco.exec(QStringLiteral(
        "insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_nota_entrada,"
        "  codigo_forma_pagamento, sequencial_especie_titulo, codigo_empenho, data, percentagem, valor, situacao_pagamento,"
        "  valor_adiantamento, valor_ocorrencia, valor_abatimento_dev) values"
        "  (11, 301, 501, 3, 3, 3102, '2027-01-10', 60, 1234.5, 'C', 120, 30, 50),"
        "  (12, 301, 501, 1, 1, 3101, '2026-12-01', 40, 400, 'C', null, null, null),"
        "  (13, 301, 501, 1, 1, null, '2026-12-02', 10, 100, 'C', 0, 0, 0),"     // no budget item: not listed
        "  (14, 301, 501, 1, 1, 3101, '2026-12-03', 10, 100, 'D', 0, 0, 0),"     // not a line of the invoice
        "  (15, 301, 502, 1, 1, 3101, '2026-12-04', 10, 100, 'C', 0, 0, 0)"));    // another invoice's
    struct Caso {
        const char* nome;
        int somaDevolucao;
        const char* devolucao;
        const char* liquido;
    };
    const Caso casos[] = {
        {"devolução somada à nota", 1, "50,00", "1.184,50"},
        {"devolução fora da nota", 0, "0,00", "1.234,50"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.exec(QStringLiteral("update orbex_pec.parametros set soma_devolucao_nota_entrada = %1").arg(caso.somaDevolucao));
        abre();
        db::Query& q = pagamentos->Q_FormaPagamento;
        // Rows 13, 14 and 15 are left out, leaving 11 and 12. Row 12 was inserted second but is
        // due first, so the order seen below can't be the order of insertion.
        ASSERT_EQ(q.RecordCount(), 2);
        // By due date: the cash line first.
        EXPECT_EQ(q.FieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO")).AsInteger(), 12);
        EXPECT_EQ(grade->CellText(0, 0), "À VISTA");
        EXPECT_EQ(grade->CellText(0, 1), "DUP");
        EXPECT_EQ(grade->CellText(0, 3), "01/12/2026");
        EXPECT_EQ(grade->CellText(0, 4), "400,00");  // no shares: gross is the value
        // The shares of this row are null in the table and must still show as zero.
        EXPECT_EQ(grade->CellText(0, 5), "0,00");
        EXPECT_EQ(grade->CellText(1, 0), "11 DIAS");
        EXPECT_EQ(grade->CellText(1, 2), "60,00");
        EXPECT_EQ(grade->CellText(1, 3), "10/01/2027");
        EXPECT_EQ(grade->CellText(1, 4), "1.324,50");  // 1234,50 + 120 - 30
        EXPECT_EQ(grade->CellText(1, 5), "120,00");
        EXPECT_EQ(grade->CellText(1, 6), "30,00");
        EXPECT_EQ(grade->CellText(1, 7), caso.devolucao);
        EXPECT_EQ(grade->CellText(1, 8), caso.liquido);
        // The fields below come from the joined tables and are read on the current row, so the
        // cursor moves to the term line first.
        q.Last();
        EXPECT_EQ(q.FieldByName(QStringLiteral("Descrição Espécie Titulo")).AsString(), "DEPÓSITO EM CONTA");
        EXPECT_EQ(q.FieldByName(QStringLiteral("Empenho")).AsString(), "GADO A PRAZO");
        EXPECT_EQ(q.FieldByName(QStringLiteral("TIPO")).AsString(), "PR");
        EXPECT_EQ(q.FieldByName(QStringLiteral("DIAS")).AsInteger(), 11);
    }
    // The other invoice line lists its own line only.
    abre(402);
    EXPECT_EQ(pagamentos->Q_FormaPagamento.RecordCount(), 1);
    EXPECT_EQ(pagamentos->Q_FormaPagamento.FieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO")).AsInteger(), 15);
}

// The columns depend on the current row, not on the whole list, so the test walks the rows and
// compares the complete layout at each one.
TEST_F(AcertoFormaPagamento, ColunasSeguemAsParcelasEADevolucaoDaLinha) {
    banco.exec(QStringLiteral(
        "update orbex_pec.parametros set soma_devolucao_nota_entrada = 1;"
        "insert into orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, sequencial_nota_entrada,"
        "  codigo_forma_pagamento, sequencial_especie_titulo, codigo_empenho, data, percentagem, valor, situacao_pagamento,"
        "  valor_adiantamento, valor_ocorrencia, valor_abatimento_dev) values"
        "  (21, 301, 501, 1, 3, 3101, '2026-12-01', 30, 300, 'C', 0, 0, 0),"
        "  (22, 301, 501, 1, 3, 3101, '2026-12-02', 30, 300, 'C', 60, 0, 0),"
        "  (23, 301, 501, 1, 3, 3101, '2026-12-03', 40, 400, 'C', 0, 0, 25)"));
    abre();
    struct Caso {
        const char* nome;
        std::vector<bool> visiveis;
        std::vector<int> larguras;
    };
    // The cases must stand in the order of the due dates, since the loop advances one row per
    // case. An advance brings out the gross, advance and occurrence columns together, even with an
    // occurrence of zero. A return brings out the gross and the return, and hides the other two
    // again.
    const Caso casos[] = {
        {"sem parcelas nem devolução", {true, true, true, true, false, false, false, false, true},
         {120, 200, 100, 100, 70, 80, 82, 130, 90}},
        {"com adiantamento", {true, true, true, true, true, true, true, false, true},
         {74, 95, 80, 78, 70, 80, 82, 90, 90}},
        {"com devolução", {true, true, true, true, true, false, false, true, true},
         {74, 95, 80, 78, 70, 80, 82, 90, 90}},
    };
    db::Query& q = pagamentos->Q_FormaPagamento;
    q.First();
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::vector<bool> visiveis;
        std::vector<int> larguras;
        for (int i = 0; i < grade->ColumnCount(); ++i) {
            visiveis.push_back(grade->Columns(i)->Visible());
            // Widths are compared for hidden columns as well, because they change with the layout
            // too: the return column goes from 130 to 90 while still hidden.
            larguras.push_back(grade->Columns(i)->Width());
        }
        EXPECT_EQ(visiveis, caso.visiveis);
        EXPECT_EQ(larguras, caso.larguras);
        q.Next();
    }
    EXPECT_EQ(grade->Columns(7)->TitleCaption(), "Devolução");
    EXPECT_EQ(grade->Columns(8)->TitleCaption(), "Valor Líquido");
}

// The checks before a line is posted, new lines through "Inclui Pagamento" and altered
// ones through "Altera Pagamento" on the stored line 31 (when there is one).
TEST_F(AcertoFormaPagamento, RegrasAntesDeGravarUmaLinha) {
    struct Caso {
        const char* nome;
        std::vector<std::tuple<int, int, double, double>> guardadas;
        bool altera;
        std::optional<double> porcentagem;
        std::optional<double> valor;
        int pessoaJuridica;
        double ocorrencia;
        QString mensagem;    // the refusal, or empty
        QString esperado;    // percentage|value|advance share|occurrence share of the line saved
    };
    // Percentages apply to 1.000,00 and the advance share to 200,00. Typing 333,33 gives 33,33%,
    // and the share is 33,33% of 200,00 = 66,66, so the rounded percentage is the one used. Typing
    // 1,25 gives 0,125%, which rounds to 0,12, with a share of 0,24. A legal entity is paid on the
    // invoice: 50% of 1.200,00 = 600,00. Occurrences of 100,00 raise the base: 50% of 1.100,00 =
    // 550,00.
    const std::vector<Caso> casos = {
        {"primeira linha de 100%", {}, false, 100.0, std::nullopt, 0, 0, {}, "100.00|1000.00|200.00|0.00"},
        {"primeira linha de 100,01%", {}, false, 100.01, std::nullopt, 0, 0, kCeiling, {}},
        {"60% depois de 50% gravados", {{31, 1, 50, 500}}, false, 60.0, std::nullopt, 0, 0, kCeiling, {}},
        {"altera para 60% com outra de 50%", {{31, 1, 50, 500}, {32, 3, 50, 500}}, true, 60.0, std::nullopt, 0, 0,
         kCeiling, {}},
        {"altera para 50% com outra de 50%", {{31, 1, 40, 400}, {32, 3, 50, 500}}, true, 50.0, std::nullopt, 0, 0, {},
         "50.00|500.00|100.00|0.00"},
        {"valor digitado vira porcentagem", {}, false, std::nullopt, 333.33, 0, 0, {}, "33.33|333.33|66.66|0.00"},
        {"porcentagem do valor digitado arredonda meio para o par", {}, false, std::nullopt, 1.25, 0, 0, {},
         "0.12|1.25|0.24|0.00"},
        {"valor acima do total da nota", {{31, 1, 70, 700}}, false, std::nullopt, 400.01, 0, 0, kAcimaDoTotal, {}},
        {"valor que completa o total", {{31, 1, 70, 700}}, false, std::nullopt, 300.0, 0, 0, {}, "30.00|300.00|60.00|0.00"},
        {"alteração compara com o valor anterior", {{31, 1, 70, 700}, {32, 3, 20, 200}}, true, std::nullopt, 800.0, 0,
         0, {}, "80.00|800.00|160.00|0.00"},
        {"alteração acima do total", {{31, 1, 70, 700}, {32, 3, 20, 200}}, true, std::nullopt, 800.01, 0, 0,
         kAcimaDoTotal, {}},
        {"pessoa jurídica pela nota selecionada", {}, false, 50.0, std::nullopt, 1, 0, {}, "50.00|600.00|100.00|0.00"},
        {"ocorrências entram no valor", {}, false, 50.0, std::nullopt, 0, 100, {}, "50.00|550.00|100.00|50.00"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Titles are cleared along with the lines, since a saved line creates one and the next
        // case must start from nothing. The update needs no condition because the fixture has a
        // single settlement.
        banco.exec(QStringLiteral("delete from orbex_pec.acerto_forma_pagamento; delete from orbex_fin.titulo_pagar;"
                                  "update orbex_pec.acerto set acerto_pessoa_juridica = %1")
                       .arg(caso.pessoaJuridica));
        for (const auto& g : caso.guardadas) linhas({g});
        ocorrencia = caso.ocorrencia;
        seam.messages.clear();
        abre();
        if (caso.altera) pagamentos->Q_FormaPagamento.Locate(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO"), 31);
        QVariant id;
        bool gravou = false;
        noEditor(caso.altera ? SpeedButton5 : SpeedButton1, [&](TF_DetalheAcertoFormaPagamento& e) {
            // An altered line keeps its stored term, so only the percentage or the value is typed.
            // A new line has none yet and gets term 1.
            digita(e, caso.altera ? std::nullopt : std::optional<int>(1), caso.porcentagem, caso.valor);
            // The key is already set before the save, and is taken here because the editor no
            // longer exists when the result is checked.
            id = e.MainTable->FieldByName(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO")).Value();
            gravou = grava(e);
        });
        // The texts are joined, so a second message, or one on a line that was accepted, also
        // fails the case. A value over the total must give its own message alone, even where the
        // percentages would pass 100 too.
        EXPECT_EQ(seam.Texts().join(QLatin1Char('|')), caso.mensagem);
        EXPECT_EQ(gravou, caso.mensagem.isEmpty());
        if (caso.mensagem.isEmpty()) {
            EXPECT_EQ(linhaGravada(id.toInt()), caso.esperado);
        } else {
            // Refused: nothing new stored, a stored line as it was.
            EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento")).toInt(),
                      static_cast<int>(caso.guardadas.size()));
            if (caso.altera) {
                EXPECT_EQ(linhaGravada(31), QStringLiteral("%1.00|%2.00|0.00|0.00")
                                                .arg(std::get<2>(caso.guardadas[0]))
                                                .arg(std::get<3>(caso.guardadas[0])));
            }
        }
    }
}

// Follows one new line from the button to the tables: the defaults set on opening, the save, the
// payable title linked to it, and the grid read again.
TEST_F(AcertoFormaPagamento, LinhaNovaGravadaGanhaTituloEApareceNaGrade) {
    abre();
    noEditor(SpeedButton1, [&](TF_DetalheAcertoFormaPagamento& e) {
        EXPECT_EQ(e.Caption(), "Detalhes da Forma de Pagamento");
        db::Query& linha = *e.MainTable;
        EXPECT_EQ(linha.FieldByName(QStringLiteral("ID_ACERTO")).AsInteger(), 301);
        EXPECT_EQ(linha.FieldByName(QStringLiteral("SITUACAO_PAGAMENTO")).AsString(), "C");
        EXPECT_EQ(linha.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger(), 501);
        digita(e, 3, 100.0, std::nullopt);
        // The title species chosen in the list.
        e.DBLookupComboBox1->SetKeyValue(1);
        EXPECT_TRUE(grava(e));
    });
    EXPECT_EQ(pagamentos->situacao_pagamento, "N");
    // The join finds a row only if the line was given its title. Term 3 adds 11 days to
    // 2026-12-01, hence 2026-12-12, and takes the term budget item 3102. The title carries the
    // full 1000.00 and invoice 501.
    EXPECT_EQ(texto(QStringLiteral(
                  "select a.codigo_forma_pagamento || '|' || a.sequencial_especie_titulo || '|' || to_char(a.data, 'YYYY-MM-DD')"
                  " || '|' || a.codigo_empenho || '|' || t.valor || '|' || t.sequencial_nota_entrada"
                  " from orbex_pec.acerto_forma_pagamento a"
                  " join orbex_fin.titulo_pagar t on t.sequencial_titulo_pagar = a.sequencial_titulo_pagar")),
              "3|1|2026-12-12|3102|1000.00|501");
    // The grid was read again for the invoice line.
    ASSERT_EQ(pagamentos->Q_FormaPagamento.RecordCount(), 1);
    EXPECT_EQ(grade->CellText(0, 0), "11 DIAS");
    // Saving a payment leaves the settlement itself in edit state, so its own save still has to
    // follow.
    EXPECT_EQ(Q_Acerto.State(), db::DataSetState::Edit);
}

TEST_F(AcertoFormaPagamento, BotoesRecusamSemNotaEExcluemComPergunta) {
    linhas({{41, 1, 100, 1000}});
    banco.exec(QStringLiteral("delete from orbex_pec.acerto_nota_fiscal"));
    abre();
    // Disabled buttons do nothing; a settlement closed meanwhile stops silently.
    SpeedButton1->SetEnabled(false);
    // A disabled button returns without an abort, unlike the two refusals that follow.
    pagamentos->EditaPagamento(TAcertoFormaPagamento::Operacao::Inclui, SpeedButton1->Enabled(), dono);
    encerrado = true;
    // The closed settlement is tested before the missing invoice: both hold at this point, and yet
    // no message appears.
    EXPECT_THROW(pagamentos->EditaPagamento(TAcertoFormaPagamento::Operacao::Inclui, true, dono), db::EAbort);
    EXPECT_TRUE(seam.messages.empty());
    encerrado = false;
    EXPECT_THROW(pagamentos->EditaPagamento(TAcertoFormaPagamento::Operacao::Inclui, true, dono), db::EAbort);
    EXPECT_THAT(seam.Texts(),
                ElementsAre("Necessário informar a nota fiscal do produtor antes de informar a forma de pagamento !"));
    // The refusal comes before any window is created.
    EXPECT_TRUE(seam.shownForms.empty());

    banco.exec(QStringLiteral("insert into orbex_pec.acerto_nota_fiscal (id_acerto_nota_fiscal, id_acerto, tipo_nota,"
                              " sequencial_nota_entrada, valor) values (401, 301, 'F', 501, 1200)"));
    seam.messages.clear();
    SpeedButton1->SetEnabled(true);
    abre();
    ASSERT_EQ(pagamentos->Q_FormaPagamento.RecordCount(), 1);
    // The answer must be queued before the click, because the question is asked and answered
    // within it.
    seam.AnswerMessage(ui::mrYes);
    SpeedButton2->Click();
    EXPECT_THAT(seam.Texts(), ElementsAre("Deseja excluir registro?"));
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_pec.acerto_forma_pagamento")).toInt(), 0);
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) from orbex_fin.titulo_pagar")).toInt(), 0);
    EXPECT_TRUE(pagamentos->Q_FormaPagamento.IsEmpty());
}

// Due date and budget item from the payment term, by the billing parameter and the
// order's transfer flag.
TEST_F(AcertoFormaPagamento, FormaDePagamentoDaVencimentoEEmpenho) {
    struct Caso {
        const char* nome;
        int forma;
        const char* calculo;  // FORMA_CALCULO_VENCIMENTO
        qint64 transferencia;
        QDate vencimento;     // invalid: left as typed
        bool travado;
        int empenho;
        const char* descricao;
    };
    const QDate digitado(2027, 2, 15);
    // Counting from the settlement, 11 days give 2026-12-12; from the slaughter on 2026-11-28 they
    // give 2026-12-09. Ten days still take the cash item 3101, and eleven are the first to take
    // 3102. The transfer flag replaces the item but not the date. Code 99 and an unknown code keep
    // the typed date, leave its edit enabled and take 3101.
    const Caso casos[] = {
        {"à vista pela data do acerto", 1, "F", 0, QDate(2026, 12, 1), true, 3101, "À VISTA"},
        {"10 dias é à vista no empenho", 2, "F", 0, QDate(2026, 12, 11), true, 3101, "10 DIAS"},
        {"11 dias é a prazo", 3, "F", 0, QDate(2026, 12, 12), true, 3102, "11 DIAS"},
        {"pela data do abate", 3, "A", 0, QDate(2026, 12, 9), true, 3102, "11 DIAS"},
        {"transferência leva o empenho de transferência", 3, "F", 1, QDate(2026, 12, 12), true, 3103, "11 DIAS"},
        {"código 99 deixa o vencimento ao usuário", 99, "F", 0, QDate(), false, 3101, "VENCIMENTO INFORMADO"},
        {"forma inexistente", 7, "F", 0, QDate(), false, 3101, ""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.exec(QStringLiteral("update orbex_pec.parametros set forma_calculo_vencimento = '%1'").arg(caso.calculo));
        transferencia = caso.transferencia;
        abre();
        noEditor(SpeedButton1, [&](TF_DetalheAcertoFormaPagamento& e) {
            db::Query& linha = *e.MainTable;
            // The date is typed before the term, so leaving the term has something to overwrite.
            // 2027-02-15 matches none of the calculated dates, so a date left alone can be told
            // from a calculated one.
            linha.FieldByName(QStringLiteral("DATA")).SetAsDate(digitado);
            digita(e, caso.forma, std::nullopt, std::nullopt);
            EXPECT_EQ(linha.FieldByName(QStringLiteral("DATA")).AsDate(), caso.vencimento.isValid() ? caso.vencimento : digitado);
            EXPECT_EQ(e.AdrockDBDateTimeEdit1->Enabled(), !caso.travado);
            EXPECT_EQ(linha.FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsInteger(), caso.empenho);
            EXPECT_EQ(e.DBText1->Caption(), caso.descricao);
            EXPECT_EQ(e.DBText2->Caption(),
                      caso.empenho == 3101 ? "GADO A VISTA" : caso.empenho == 3102 ? "GADO A PRAZO" : "TRANSFERÊNCIA");
        });
    }
}

TEST_F(AcertoFormaPagamento, AlterarTravaOVencimentoSalvoNoCodigo99) {
    linhas({{51, 3, 50, 500}, {52, 99, 50, 500}});
    abre();
    for (int id : {51, 52}) {
        SCOPED_TRACE(id);
        // The cursor picks the line that SpeedButton5 opens. Term 3 calculated its date, so the
        // edit is locked; term 99 had it typed, so it stays open.
        pagamentos->Q_FormaPagamento.Locate(QStringLiteral("ID_ACERTO_FORMA_PAGAMENTO"), id);
        noEditor(SpeedButton5, [&](TF_DetalheAcertoFormaPagamento& e) {
            EXPECT_EQ(e.AdrockDBDateTimeEdit1->Enabled(), id == 52);
            // The stored value and percentage are taken on opening. The checks need them to leave
            // the line's own old share out of the sum.
            EXPECT_EQ(e.valor_anterior, 500);
            EXPECT_EQ(e.porcentagem_anterior, 50);
            EXPECT_EQ(e.DBLookupComboBox1->KeyValue().toInt(), 3);
        });
    }
    // Each editor left unsaved handed the invoice lines back to their own handler.
    EXPECT_EQ(cancelamentos, 2);
}

// A line posted without the editor (no percentage edited) counts its value as typed.
TEST_F(AcertoFormaPagamento, LinhaGravadaSemEditorTomaOValorComoDigitado) {
    linhas({{81, 1, 50, 500}});
    abre();
    db::Query& q = pagamentos->Q_FormaPagamento;
    q.Edit();
    q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(250);
    q.Post();
    // The check below reads the table, so the posted change has to be applied first. The value
    // leads: 250,00 of 1.000,00 is 25%, and the advance share is 25% of 200,00 = 50,00.
    q.ApplyUpdates();
    EXPECT_EQ(linhaGravada(81), "25.00|250.00|50.00|0.00");
}

TEST_F(AcertoFormaPagamento, PorcentagemIgualMantemValorDigitado) {
    // The stored 480 is deliberately not 50% of 1.000,00. If leaving an unchanged percentage
    // recalculated the value, it would turn into 500 and show here.
    linhas({{61, 1, 50, 480}});
    abre();
    noEditor(SpeedButton5, [&](TF_DetalheAcertoFormaPagamento& e) {
        db::Field& valor = e.MainTable->FieldByName(QStringLiteral("VALOR"));
        digita(e, std::nullopt, 50.0, std::nullopt);
        EXPECT_EQ(valor.AsFloat(), 480);
        digita(e, std::nullopt, 25.0, std::nullopt);
        EXPECT_EQ(valor.AsFloat(), 250);
        // The value edit shows the plain number while it is being typed.
        e.DBEdit4Enter(e.DBEdit4);
        EXPECT_EQ(valor.DisplayText(), "250");
        e.DBEdit4Exit(e.DBEdit4);
        EXPECT_EQ(valor.DisplayText(), "250,00");
    });
}

TEST_F(AcertoFormaPagamento, EmpenhoConferidoNaSaidaENoPlanoDeContas) {
    abre();
    struct Caso {
        const char* nome;
        int empenho;
        QString aviso;
    };
    const Caso casos[] = {
        {"ativo e financeiro", 3102, {}},
        {"desativado", 3104, QStringLiteral("Empenho Desativado!!")},
        {"só orçamento", 3105, QStringLiteral("Empenho não ativado para Financeiro!!")},
    };
    noEditor(SpeedButton1, [&](TF_DetalheAcertoFormaPagamento& e) {
        EXPECT_EQ(e.Label6->Caption(), "Empenho");
        for (const Caso& caso : casos) {
            SCOPED_TRACE(caso.nome);
            seam.messages.clear();
            // The field and the text of the edit are both set, since no real typing takes place
            // that would keep the two in step.
            e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(caso.empenho);
            e.DBEdit2->SetText(QString::number(caso.empenho));
            if (caso.aviso.isEmpty()) {
                e.DBEdit2Exit(e.DBEdit2);
                EXPECT_TRUE(seam.messages.empty());
            } else {
                EXPECT_THROW(e.DBEdit2Exit(e.DBEdit2), db::EAbort);
                ASSERT_EQ(seam.messages.size(), 1u);
                EXPECT_EQ(seam.messages[0].text, caso.aviso);
                EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
            }
        }
    });

    // Under the unified chart the item is an account of the company's chart, a leaf.
    banco.exec(QStringLiteral("update orbex.config_orbex set plano_contas_unificado = 1"));
    const Caso contas[] = {
        {"folha do plano", 3101, {}},
        {"fora do plano", 3106,
         QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
                        "de Plano de Contas! ")},
        {"conta sintética", 3100,
         QStringLiteral("Conta Contábil inválida ou não visível no Módulo Financeiro! É necessário configurá-la no cadastro "
                        "de Plano de Contas! ")},
    };
    for (const Caso& caso : contas) {
        SCOPED_TRACE(caso.nome);
        // The first case saves a line of 100%. Left in place, it would make the next case fail on
        // the percentage limit instead of on the account.
        banco.exec(QStringLiteral("delete from orbex_pec.acerto_forma_pagamento"));
        seam.messages.clear();
        bool gravou = false;
        noEditor(SpeedButton1, [&](TF_DetalheAcertoFormaPagamento& e) {
            EXPECT_EQ(e.Label6->Caption(), "Conta Contábil");
            digita(e, 1, 100.0, std::nullopt);
            // Comes after digita(), because leaving the term writes its own budget item and would
            // overwrite this one.
            e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(caso.empenho);
            gravou = grava(e);
        });
        EXPECT_EQ(gravou, caso.aviso.isEmpty());
        EXPECT_EQ(seam.Texts().join(QLatin1Char('|')), caso.aviso);
    }
}

TEST_F(AcertoFormaPagamento, PesquisasOferecemFormasEEmpenhosDoGrupoEDoPlano) {
    abre();
    QStringList oferecidos;
    // Prepares the next search: it notes the codes offered, then picks one and confirms. It is
    // called from inside the editor's steps, so it serves the dialog opened next. codigo is
    // captured by value because the handler runs after escolhe has returned.
    auto escolhe = [&](qint64 codigo) {
        seam.OnShowModal([&oferecidos, codigo](QWidget& dialogo) {
            EXPECT_EQ(&dialogo, F_PesquisaGlobal5);
            oferecidos.clear();
            db::Query& q = F_PesquisaGlobal5->Query;
            // Reads the first column by row number, which leaves the dialog's cursor alone until
            // the choice is made.
            for (int linha = 0; linha < q.RecordCount(); ++linha) oferecidos << q.RowValue(linha, 0).toString();
            EXPECT_TRUE(q.Locate(QStringLiteral("Código"), codigo));
            return static_cast<int>(ui::mrOk);
        });
    };
    noEditor(SpeedButton1, [&](TF_DetalheAcertoFormaPagamento& e) {
        escolhe(3);
        int f3 = ui::VK_F3;
        e.DBEdit1KeyDown(e.DBEdit1, f3, {});
        EXPECT_THAT(oferecidos, testing::UnorderedElementsAre("1", "2", "3", "99"));
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("CODIGO_FORMA_PAGAMENTO")).AsInteger(), 3);
        EXPECT_EQ(e.DBText1->Caption(), "11 DIAS");
        // The group's active items for finance.
        escolhe(3106);
        e.SpeedButton1->Click();
        // Outside the unified chart the group decides: 3103 belongs to group 8, 3104 is inactive
        // and 3105 is not for finance. Both 3100 and 3106 are offered, as the chart is not
        // consulted here.
        EXPECT_THAT(oferecidos, testing::UnorderedElementsAre("3100", "3101", "3102", "3106"));
        EXPECT_EQ(e.DBText2->Caption(), "FORA DO PLANO");
    });
    banco.exec(QStringLiteral("update orbex.config_orbex set plano_contas_unificado = 1"));
    noEditor(SpeedButton1, [&](TF_DetalheAcertoFormaPagamento& e) {
        escolhe(3102);
        int f3 = ui::VK_F3;
        e.DBEdit2KeyDown(e.DBEdit2, f3, {});
        // Under the unified chart the leaves decide: 3100 has children and 3106 has no account, so
        // both drop out.
        EXPECT_THAT(oferecidos, testing::UnorderedElementsAre("3101", "3102"));
        EXPECT_EQ(e.MainTable->FieldByName(QStringLiteral("CODIGO_EMPENHO")).AsInteger(), 3102);
    });
}

// The order's terms are one cash and one term payment (1 and 3).
TEST_F(AcertoFormaPagamento, FormasDivergentesDaOrdemRecusamASaida) {
    struct Caso {
        const char* nome;
        std::vector<int> formas;  // of the invoice's lines
        bool divergente;
    };
    // The check asks whether the negotiated terms are present, so an additional term is accepted.
    // An invoice without lines is not compared at all, although the order has two terms.
    const Caso casos[] = {
        {"sem linhas não confere", {}, false},
        {"uma à vista e uma a prazo", {1, 3}, false},
        {"falta a à vista", {3}, true},
        {"duas a prazo sem à vista", {2, 3}, true},
        {"a mais não diverge", {1, 2, 3}, false},
        {"falta a prazo", {1}, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.exec(QStringLiteral("delete from orbex_pec.acerto_forma_pagamento"));
        int id = 70;
        // Every line holds 10%, while the order negotiated 50% for each term. The matching cases
        // still pass, so the percentages play no part in the comparison.
        for (int forma : caso.formas) linhas({{++id, forma, 10, 100}});
        seam.messages.clear();
        abre();
        if (caso.divergente) {
            EXPECT_THROW(pagamentos->VerificaFormaPagamento(), db::EAbort);
            EXPECT_THAT(seam.Texts(), ElementsAre(kDivergente));
            // After a divergence the list stands past its last row, so code that goes on to use
            // the current line has to position it again.
            EXPECT_TRUE(pagamentos->Q_FormaPagamento.Eof());
        } else {
            EXPECT_NO_THROW(pagamentos->VerificaFormaPagamento());
            EXPECT_TRUE(seam.messages.empty());
        }
    }
}

}  // namespace
