// The payment terms and the discount tables of an order through its editor: the lines'
// checks before they are written, the steps of leaving each column of the grid, the
// minimum term of the accounting account, and the discount rows attached by the
// insertion dialog and negotiated in their record editor.
//
// Scenario map. Orders built per test on company 1 of the demo plant, slaughtered today.
// Payment forms 1 "À VISTA" (0 days, cash), 2 "15 DIAS", 3 "30 DIAS" (term) come from the
// demo; 4 "30 DDL" (30 days) is added so that two forms share their days. Title kinds 1
// "DUP", 2 "AD", 3 "DC". The editor is created without being shown; its grid is driven
// through its selected column, as the user's moves drive it.

#include <gtest/gtest.h>

#include "src/forms/C_PesquisaGlobal5.h"
#include "src/purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "src/purchase/U_TabelaDescontoDetalhe.h"
#include "tests/purchase/FixtureOrdemCompra.h"
#include "tests/support/OrdemCompraBuilder.h"
#include "tests/support/QtPrint.h"

namespace {

using testsupport::GravacaoOrdemCompra;
using testsupport::OrdemCompraBuilder;

// Positions of the columns in DBGrid14, as SelectedIndex, Columns() and CellText() take them. They
// must follow the grid's own column order: a column inserted or moved there shifts every step that
// the tests below check.
enum Coluna { cCodigo = 0, cDescricao, cFormaPag, cEspecie, cData, cPercentual };

// Expected both when one line alone passes 100 and when the order's lines together do.
const QString kSoma = QStringLiteral("Soma do Percentual não deve ultrapassar 100%");

// editor() has to run first in a test: linhas(), campo(), grade() and the helpers built on them
// reach through `detalhe`, which is null until then.
class FormaPagamentoOrdemCompra : public GravacaoOrdemCompra {
protected:
    void SetUp() override {
        GravacaoOrdemCompra::SetUp();
        base.exec(QStringLiteral("insert into orbex_mat.forma_pagamento (codigo_forma_pagamento, forma_pagamento, dias, a_vista) "
                                 "values (4, '30 DDL', 30, 0)"));
    }
    // The editor's MainTable points into `lista`, so the editor is freed before the base class
    // tears down what it holds.
    void TearDown() override {
        if (detalhe != nullptr) detalhe->Free();
        detalhe = nullptr;
        GravacaoOrdemCompra::TearDown();
    }
    // Opens the list on the order and then the editor over it. The order id is stored first
    // because reabre() binds it to the query, and the list comes before the editor because the
    // editor takes the address of the list's table. An editor left from an earlier call is not
    // freed here; a test that calls this twice frees it itself.
    TF_OrdemCompraDetalhe& editor(qint64 ordem) {
        ordem_ = ordem;
        abreLista(ordem);
        detalhe = ui::Create<TF_OrdemCompraDetalhe>(nullptr);
        detalhe->MainTable = &lista->MainTable;
        detalhe->forma_pagamento = true;  // as every show leaves it
        reabre();
        return *detalhe;
    }
    // Closing and opening again makes the dataset read rows that were changed by plain SQL behind
    // it; the parameter is bound between the two.
    void reabre() {
        linhas().Close();
        linhas().ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem_);
        linhas().Open();
    }
    // Replaces the order's stored lines by SQL, so none of the editor's checks run on them. Each
    // line is form 3, 30 days, "PR", title kind 1, and falls due 30 days from today. {60, 30}
    // stores ids 900001 with 60 and 900002 with 30; an empty list leaves the order without lines.
    void gravadas(std::initializer_list<double> percentuais) {
        base.exec(QStringLiteral("delete from orbex_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = %1").arg(ordem_));
        int i = 0;
        for (double p : percentuais)
            base.exec(QStringLiteral("insert into orbex_pec.forma_pagamento_ordem_compra (id_forma_pagamento_ordem_compra,"
                                     " id_ordem_compra_gado, codigo_forma_pagamento, porcentagem, data, sequencial_especie_titulo,"
                                     " dias, forma_pagamento) values (%1, %2, 3, %3, current_date + 30, 1, 30, 'PR')")
                          .arg(900000 + ++i)
                          .arg(ordem_)
                          .arg(p));
        reabre();
    }
    db::Query& linhas() { return detalhe->Q_Forma_Pagamento; }
    db::Field& campo(const char* nome) { return linhas().FieldByName(QString::fromUtf8(nome)); }
    ui::TDBGrid& grade() { return *detalhe->DBGrid14; }
    // Midnight of the slaughter day, which is today, moved by `dias`; a negative number gives a
    // date before the slaughter. The time is zero so that dates can be compared for equality.
    QDateTime abate(int dias = 0) const { return QDateTime(QDate::currentDate().addDays(dias), QTime(0, 0)); }
    // A line as leaving its columns fills it.
    void preenche(int forma, int dias, const char* tipo, const QVariant& percentual, const QString& especie = QStringLiteral("DUP")) {
        // The values are set directly, so the caller must pass days and a type that agree with the
        // form, such as 3, 30, "PR". Nothing here looks them up.
        campo("Código").SetAsInteger(forma);
        campo("DIAS").SetAsInteger(dias);
        campo("FORMA_PAGAMENTO").SetAsString(QString::fromUtf8(tipo));
        campo("DESCRICAO_FORMA_PAGAMENTO").SetAsString(QString::fromUtf8(tipo) == QLatin1String("VI") ? QStringLiteral("A Vista")
                                                                                                       : QStringLiteral("A Prazo"));
        campo("ESPECIE_TITULO").SetAsString(especie);
        // An empty kind leaves its id null too, which is the state of a line whose kind was never
        // chosen. Any other text gets id 1, which is right for "DUP" only.
        campo("SEQUENCIAL_ESPECIE_TITULO").SetValue(especie.isEmpty() ? QVariant() : QVariant(1));
        campo("Data").SetAsDateTime(abate(dias));
        campo("Percentual").SetValue(percentual);
    }
    // Posts the line; the message of a refusal, empty when written.
    QString posta() {
        // Messages pile up in the seam over the whole test, so the count before the post tells a
        // new message from an old one.
        const size_t antes = seam.messages.size();
        try {
            linhas().Post();
        } catch (const db::EAbort&) {
            // A refusal that shows nothing still returns a text, so it cannot pass for a written
            // line.
            return seam.messages.size() > antes ? seam.messages.back().text : QStringLiteral("<abort sem mensagem>");
        }
        // A post that succeeds but shows a message is marked as well; an empty result therefore
        // means written and silent.
        return seam.messages.size() > antes ? QStringLiteral("<mensagem: ") + seam.messages.back().text + '>' : QString();
    }
    // Moves the grid's selection as the user's move does; the message shown, if any.
    QString vaiPara(int coluna) {
        // Leaving a column may abort the move or choose another column. The abort is swallowed
        // here, so the caller checks SelectedIndex() to learn where the selection ended.
        const size_t antes = seam.messages.size();
        try {
            grade().SetSelectedIndex(coluna);
        } catch (const db::EAbort&) {
        }
        return seam.messages.size() > antes ? seam.messages.back().text : QString();
    }
    // Read from the table and not from the dataset, so a line still being edited does not count.
    // An order without lines gives 0.
    double somaGravada() {
        return valor(QStringLiteral("select coalesce(sum(porcentagem), 0) from orbex_pec.forma_pagamento_ordem_compra"
                                    " where id_ordem_compra_gado = %1")
                         .arg(ordem_))
            .toDouble();
    }

    TF_OrdemCompraDetalhe* detalhe = nullptr;
    // The order under test, set by editor() and used by each helper that queries or fills its
    // lines.
    qint64 ordem_ = 0;
};

// The limit is inclusive: 60 + 30 + 10 = 100 is written, while 60 + 30 + 10.01 = 100.01 is refused
// and the stored sum stays 90. For an altered line the old percentage must leave the sum first: 30
// changed to 40 gives 60 + 40 = 100, which would be 130 if the old 30 still counted. A missing
// percentage and a zero one get the same message.
TEST_F(FormaPagamentoOrdemCompra, PercentuaisDasLinhasAteCem) {
    editor(OrdemCompraBuilder(base).cria());
    struct Caso {
        const char* nome;
        std::initializer_list<double> salvas;
        int altera;  // index of the saved line altered; -1: a new line
        QVariant percentual;
        QString mensagem;
        double soma;  // stored afterwards
    } casos[] = {
        {"nova_de_10_sobre_60_e_30", {60, 30}, -1, 10.0, {}, 100},
        {"nova_de_10_01_sobre_60_e_30", {60, 30}, -1, 10.01, kSoma, 90},
        {"altera_30_para_40", {60, 30}, 1, 40.0, {}, 100},
        {"altera_30_para_40_01", {60, 30}, 1, 40.01, kSoma, 90},
        {"sem_percentual", {}, -1, QVariant(), QStringLiteral("Atenção, Percentual é um campo necessário"), 0},
        {"percentual_zero", {}, -1, 0.0, QStringLiteral("Atenção, Percentual é um campo necessário"), 0},
        {"acima_de_100", {}, -1, 100.5, kSoma, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravadas(c.salvas);
        if (c.altera < 0) {
            linhas().Append();
            preenche(3, 30, "PR", c.percentual);
        } else {
            // MoveBy takes the index in the order the query lists the lines, so index 1 is
            // expected to be the line of 30.
            linhas().First();
            linhas().MoveBy(c.altera);
            detalhe->DBGrid14ColEnter(nullptr);  // the percentage as the column was entered
            campo("Percentual").SetValue(c.percentual);
        }
        EXPECT_EQ(posta(), c.mensagem);
        // The refused line is still pending in the dataset; cancelling it keeps it out of the next
        // case, which reloads the lines.
        if (!c.mensagem.isEmpty()) linhas().Cancel();
        EXPECT_DOUBLE_EQ(somaGravada(), c.soma);
    }
}

// Each case is a complete cash line of 100% with one thing changed, so the message can only come
// from that change. The date limit is inclusive: due on the slaughter day is accepted, one day
// earlier is refused.
TEST_F(FormaPagamentoOrdemCompra, DataEspecieELinhaVaziaAntesDeGravar) {
    editor(OrdemCompraBuilder(base).cria());
    struct Caso {
        const char* nome;
        int diasData;
        QString especie;
        QString mensagem;
    } casos[] = {
        {"vence_no_abate", 0, QStringLiteral("DUP"), {}},
        {"vence_antes_do_abate", -1, QStringLiteral("DUP"), QStringLiteral("A Data do Pagamento não pode ser menor do que a Data do Abate !")},
        {"sem_especie", 0, QString(), QStringLiteral("Informe a espécie corretamente !")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        gravadas({});
        linhas().Append();
        preenche(1, 0, "VI", 100.0, c.especie);
        // Replaces the date that preenche() has just put on the slaughter day.
        campo("Data").SetAsDateTime(abate(c.diasData));
        EXPECT_EQ(posta(), c.mensagem);
        if (!c.mensagem.isEmpty()) linhas().Cancel();
        // With no stored row the query yields nothing and the text is empty, so the same check
        // covers a written line, "VI 0 1", and a refused one.
        EXPECT_EQ(valor(QStringLiteral("select forma_pagamento || ' ' || dias || ' ' || sequencial_especie_titulo from "
                                       "orbex_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = %1")
                            .arg(ordem_))
                      .toString(),
                  c.mensagem.isEmpty() ? QStringLiteral("VI 0 1") : QString());
    }

    // Without form nor percentage the line is dropped after its post, never written.
    gravadas({});
    linhas().Append();
    // Only the title kind is filled. A missing percentage is refused when the line has a form, as
    // in "sem_percentual" above; with the form missing too, the post must neither show a message
    // nor abort.
    campo("ESPECIE_TITULO").SetAsString(QStringLiteral("DUP"));
    EXPECT_EQ(posta(), QString());
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = %1")
                        .arg(ordem_))
                  .toInt(),
              0);
    // The dropped line must leave the dataset as well as stay out of the table, or the grid would
    // go on showing it.
    EXPECT_TRUE(linhas().IsEmpty());
}

// One new line is carried through all the columns, so each step starts from what the previous one
// left: the form, days, kind and date set on the way are the ones found in the stored row at the
// end.
TEST_F(FormaPagamentoOrdemCompra, SaidaDasColunasPreencheEConfereALinha) {
    editor(OrdemCompraBuilder(base).cria());
    linhas().Append();
    grade().SetSelectedIndex(cCodigo);

    // The form fills its description, type and days, opens the date and dates the line.
    EXPECT_TRUE(grade().Columns(cData)->ReadOnly());
    campo("Código").SetAsInteger(2);
    // The move asks for the title kind but ends on "Forma Pag.", because leaving the form's column
    // picks the next column itself.
    EXPECT_EQ(vaiPara(cEspecie), QString());
    EXPECT_EQ(grade().SelectedIndex(), cFormaPag);  // the step's own choice wins
    EXPECT_EQ(campo("Descrição").AsString(), QStringLiteral("15 DIAS"));
    EXPECT_EQ(campo("FORMA_PAGAMENTO").AsString(), QStringLiteral("PR"));
    EXPECT_EQ(campo("DESCRICAO_FORMA_PAGAMENTO").AsString(), QStringLiteral("A Prazo"));
    EXPECT_EQ(campo("Data").AsDateTime(), abate(15));
    EXPECT_FALSE(grade().Columns(cData)->ReadOnly());

    // Another form redates the line only when its days differ.
    struct Troca {
        int forma;
        int diasDigitados;  // the date typed before the change
        int diasEsperados;
    } trocas[] = {{3, 20, 30}, {4, 45, 45}, {1, 45, 0}};
    // The comparison is with the days the line already has. It starts at 15 from form 2: form 3
    // has 30, so the typed date of +20 becomes +30; form 4 also has 30, so the typed +45 stays;
    // form 1 has 0, so +45 becomes the slaughter day. The order of the rows matters, as each
    // depends on the days left by the one before.
    for (const Troca& t : trocas) {
        SCOPED_TRACE(t.forma);
        grade().SetSelectedIndex(cCodigo);
        campo("Data").SetAsDateTime(abate(t.diasDigitados));
        campo("Código").SetAsInteger(t.forma);
        vaiPara(cEspecie);
        EXPECT_EQ(campo("Data").AsDateTime(), abate(t.diasEsperados));
    }
    // The type follows the last form chosen, number 1, which is cash.
    EXPECT_EQ(campo("FORMA_PAGAMENTO").AsString(), QStringLiteral("VI"));

    // A code of no form is refused where it was typed.
    grade().SetSelectedIndex(cCodigo);
    campo("Código").SetAsInteger(99);
    EXPECT_EQ(vaiPara(cEspecie), QStringLiteral("Atenção: Forma de Pagamento não cadastrada!"));
    EXPECT_EQ(grade().SelectedIndex(), cCodigo);
    // A valid form again, which lets the selection leave the column. Form 3 is also the one
    // expected in the stored row below.
    campo("Código").SetAsInteger(3);
    vaiPara(cFormaPag);

    // The title kind: an unknown code keeps the column; a known one moves to the date.
    grade().SetSelectedIndex(cEspecie);
    campo("ESPECIE_TITULO").SetAsString(QStringLiteral("XX"));
    EXPECT_EQ(vaiPara(cPercentual), QStringLiteral("Atenção, Espécie é um campo necessário"));
    EXPECT_EQ(grade().SelectedIndex(), cEspecie);
    EXPECT_EQ(campo("SEQUENCIAL_ESPECIE_TITULO").AsInteger(), 0);
    campo("ESPECIE_TITULO").SetAsString(QStringLiteral("DC"));
    // The move asks for the percentage but stops at the date, so the date column is not skipped
    // after a kind is accepted.
    EXPECT_EQ(vaiPara(cPercentual), QString());
    EXPECT_EQ(grade().SelectedIndex(), cData);
    EXPECT_EQ(campo("SEQUENCIAL_ESPECIE_TITULO").AsInteger(), 3);

    // A date before the slaughter keeps the column.
    campo("Data").SetAsDateTime(abate(-2));
    EXPECT_EQ(vaiPara(cPercentual), QStringLiteral("A Data do Pagamento não pode ser menor do que a Data do Abate !"));
    EXPECT_EQ(grade().SelectedIndex(), cData);
    campo("Data").SetAsDateTime(abate(30));
    vaiPara(cPercentual);

    // Leaving the percentage writes the line and goes back to the form's column.
    campo("Percentual").SetAsFloat(100);
    // This move posts the line. An empty result means that the checks before the write all passed.
    EXPECT_EQ(vaiPara(cCodigo), QString());
    EXPECT_EQ(grade().SelectedIndex(), cCodigo);
    EXPECT_TRUE(detalhe->forma_pagamento);
    // The row gathers the outcome of every step: form 3 with its 30 days and "PR", kind 3 for
    // "DC", and the date typed last.
    EXPECT_EQ(valor(QStringLiteral("select codigo_forma_pagamento || ' ' || sequencial_especie_titulo || ' ' || porcentagem || ' ' "
                                   "|| forma_pagamento || ' ' || dias || ' ' || to_char(data, 'DD/MM/YYYY') from "
                                   "orbex_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = %1")
                        .arg(ordem_))
                  .toString(),
              QStringLiteral("3 3 100.0000 PR 30 ") + abate(30).toString(QStringLiteral("dd/MM/yyyy")));
    // The database keeps four decimals, 100.0000; the grid shows two, with a decimal comma and the
    // percent sign.
    EXPECT_EQ(grade().CellText(0, cPercentual), QStringLiteral("100,00%"));
}

// The handlers are called directly with the selected column set beforehand, since what a key does
// depends on that column.
TEST_F(FormaPagamentoOrdemCompra, TeclasDaGradeEBotoes) {
    editor(OrdemCompraBuilder(base).cria());
    gravadas({40});
    // P and V choose the column's text; other letters are typed in upper case.
    detalhe->DBGrid14ColEnter(nullptr);
    grade().SetSelectedIndex(cFormaPag);
    int tecla = 'V';
    // The key is passed by reference; coming back as 0 it counts as handled and is not typed into
    // the cell as well.
    detalhe->DBGrid14KeyDown(nullptr, tecla, 0);
    EXPECT_EQ(tecla, 0);
    EXPECT_EQ(campo("DESCRICAO_FORMA_PAGAMENTO").AsString(), QStringLiteral("A Vista"));
    QChar letra('d');
    // The letter is changed in place, so the grid receives the upper-case one.
    detalhe->DBGrid14KeyPress(nullptr, letra);
    EXPECT_EQ(letra, QChar('D'));
    // A post from "Forma Pag." goes on to the title kind instead.
    EXPECT_EQ(posta(), QStringLiteral("<abort sem mensagem>"));
    // The post aborts without a message and moves the selection to the title kind. The line stays
    // pending, and the same post succeeds once the selection is on another column.
    EXPECT_EQ(grade().SelectedIndex(), cEspecie);
    grade().SetSelectedIndex(cCodigo);
    EXPECT_EQ(posta(), QString());
    EXPECT_EQ(valor(QStringLiteral("select forma_pagamento from orbex_pec.forma_pagamento_ordem_compra where id_ordem_compra_gado = %1")
                        .arg(ordem_))
                  .toString(),
              QStringLiteral("VI"));

    // F3 on the form's column searches the forms and leaves the column with the choice.
    if (F_PesquisaGlobal5 == nullptr) F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
    // The line is put in edit before the search so that the chosen form can be written into it;
    // the Cancel further down drops the choice and keeps the stored line as it was.
    linhas().Edit();
    grade().SetSelectedIndex(cCodigo);
    // Plays the user in the search window: finds form 2 and confirms it.
    seam.OnShowModal([](QWidget& janela) {
        auto& pesquisa = dynamic_cast<TF_PesquisaGlobal5&>(janela);
        EXPECT_TRUE(pesquisa.Query.Locate(QStringLiteral("Código"), 2));
        pesquisa.B_OK->Click();
        return static_cast<int>(ui::mrOk);
    });
    tecla = ui::VK_F3;
    detalhe->DBGrid14KeyDown(nullptr, tecla, 0);
    EXPECT_EQ(campo("Código").AsInteger(), 2);
    // The description is filled because the key handler also runs the step of leaving the form's
    // column, not just the search.
    EXPECT_EQ(campo("Descrição").AsString(), QStringLiteral("15 DIAS"));
    linhas().Cancel();

    // The buttons: a new line taken from the sequence for this order; the delete is written at once.
    detalhe->SpeedButton15->Click();
    EXPECT_EQ(linhas().State(), db::DataSetState::Insert);
    EXPECT_EQ(campo("ID_ORDEM_COMPRA_GADO").AsInteger(), ordem_);
    // The line has its key as soon as it is inserted, before any post.
    EXPECT_FALSE(campo("ID_FORMA_PAGAMEN_ORDEM_COMPRA").IsNull());
    linhas().Cancel();
    linhas().First();
    detalhe->SpeedButton16->Click();
    // The only stored line was the one of 40, so a sum of 0 shows that the delete reached the
    // table without a further post.
    EXPECT_DOUBLE_EQ(somaGravada(), 0);

    // Locked as the billing opens the order: entering the grid starts no line and the
    // menu's Insert adds none.
    gravadas({40});
    // Both locks are set by hand. The grid's enter event and the menu item are separate ways to a
    // new line, so each has to respect the locks; the dataset must still be browsing after both.
    grade().SetReadOnly(true);
    detalhe->SpeedButton15->SetEnabled(false);
    detalhe->DBGrid14Enter(nullptr);
    detalhe->AdicionaFormaPagamento1->Click();
    EXPECT_EQ(linhas().State(), db::DataSetState::Browse);
    EXPECT_TRUE(grade().ReadOnly());
}

// The minimum comes from the account the order would use, or from the company's general value when
// that account has none. Cash uses 3001 with 5 days, so 0 days is refused. Term uses 3002, which
// has no row, so the general 20 applies: 15 is refused and 30 is written. A transfer order uses
// 3102 with 45 days, so 30 is refused.
TEST_F(FormaPagamentoOrdemCompra, PrazoMinimoDaContaContabil) {
    base.exec(QStringLiteral("update orbex.config_orbex set empenho_a_vista = 3001, empenho_a_prazo = 3002"));
    base.exec(QStringLiteral("delete from orbex_fin.parametros_empenho"));
    // Account 3002 is left out on purpose of the test: a row for it would take the term cases off
    // the general minimum.
    base.exec(QStringLiteral("insert into orbex_fin.parametros_empenho (codigo_empresa, codigo_empenho, dias_minimo_vencimento) values (1, 3001, 5), (1, 3102, 45)"));
    base.exec(QStringLiteral("update orbex_fin.parametros set dias_minimo_vencimento = 20 where codigo_empresa = 1"));
    base.exec(QStringLiteral("update orbex_pec.parametros set empenho_transferencia = 3102 where codigo_empresa = 1"));
    // The parts shared by both messages. The one for the general minimum names no account and ends
    // with an extra space, which the comparison needs.
    const QString cabeca = QStringLiteral("A forma de pagamento nao será gravada!\r\n");
    const QString rodape = QStringLiteral(" dias! Por favor, verifique a configuração nos Parametros Financeiros, Guia Vencimentos!");
    struct Caso {
        const char* nome;
        int transferencia;
        int forma, dias;
        const char* tipo;
        QString mensagem;
    } casos[] = {
        {"a_vista_pela_conta", 0, 1, 0, "VI",
         cabeca + QStringLiteral("Para a conta contabil 3001 a data informada deverá ser maior que 5") + rodape},
        {"a_prazo_pelo_padrao", 0, 2, 15, "PR",
         cabeca + QStringLiteral("A data informada deverá ser maior que 20") + rodape + QLatin1Char(' ')},
        {"a_prazo_atende_o_padrao", 0, 3, 30, "PR", {}},
        {"transferencia_pela_conta_da_empresa", 1, 3, 30, "PR",
         cabeca + QStringLiteral("Para a conta contabil 3102 a data informada deverá ser maior que 45") + rodape},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const qint64 ordem = OrdemCompraBuilder(base).coluna(QStringLiteral("compra_transferencia"), c.transferencia).cria();
        // The editor goes before the list because it points into the list's table. Each case needs
        // both anew, as each has its own order.
        if (detalhe != nullptr) detalhe->Free();
        if (lista != nullptr) lista->Free();
        lista = nullptr;
        editor(ordem);
        linhas().Append();
        preenche(c.forma, c.dias, c.tipo, 100.0);
        EXPECT_EQ(posta(), c.mensagem);
        if (!c.mensagem.isEmpty()) {
            // The refusal is an error dialog with the form's own caption, so its type and title
            // are checked besides the text.
            EXPECT_EQ(seam.messages.back().type, ui::MsgDlgType::Error);
            EXPECT_EQ(seam.messages.back().caption, QStringLiteral("Detalhe das Ordens de Compra de Matéria Prima"));
            linhas().Cancel();
        }
        EXPECT_DOUBLE_EQ(somaGravada(), c.mensagem.isEmpty() ? 100 : 0);
    }
}

// ---- Discount tables ------------------------------------------------------------------

class TabelaDescontoOrdemCompra : public FormaPagamentoOrdemCompra {
protected:
    void SetUp() override {
        FormaPagamentoOrdemCompra::SetUp();
        base.exec(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set controle_desconto = 1"));
        // Leaves only the rows inserted next, so the counts and ids expected by the tests do not
        // depend on the demo's own tables.
        base.exec(QStringLiteral("delete from orbex_pec.tabela_desconto"));
        // Rows A and B of BOI, C of VACA, D of BOI with a typification that no longer
        // exists, and E of company 2.
        base.exec(QStringLiteral(
            "insert into orbex_pec.tabela_desconto (id_tabela_desconto, codigo_empresa, id_classificacao_pesagem,"
            " id_tipificacao_gado, id_qualidade_carcaca, percentual_desconto)"
            " select 800 + n, e, c, t, (select min(id_qualidade_carcaca) from orbex_pec.qualidade_carcaca), p from ("
            "  select 1 n, 1 e, (select min(id_classificacao_pesagem) from orbex_pec.classificacao_pesagem where codigo_empresa = 1"
            "    and id_especie_gado = 1) c, (select min(id_tipificacao_gado) from orbex_pec.tipificacao_gado) t, 2.5 p union all"
            "  select 2, 1, (select max(id_classificacao_pesagem) from orbex_pec.classificacao_pesagem where codigo_empresa = 1"
            "    and id_especie_gado = 1), (select min(id_tipificacao_gado) from orbex_pec.tipificacao_gado), 3 union all"
            "  select 3, 1, (select min(id_classificacao_pesagem) from orbex_pec.classificacao_pesagem where codigo_empresa = 1"
            "    and id_especie_gado = 2), (select min(id_tipificacao_gado) from orbex_pec.tipificacao_gado), 4 union all"
            "  select 4, 1, (select min(id_classificacao_pesagem) from orbex_pec.classificacao_pesagem where codigo_empresa = 1"
            "    and id_especie_gado = 1), 999, 5 union all"
            "  select 5, 2, (select min(id_classificacao_pesagem) from orbex_pec.classificacao_pesagem where codigo_empresa = 2),"
            "    (select min(id_tipificacao_gado) from orbex_pec.tipificacao_gado), 6) x"));
    }
    // The attached table ids in ascending order, such as "801,802,804"; empty when the order has
    // none.
    QString anexadas() {
        return valor(QStringLiteral("select string_agg(id_tabela_desconto::text, ',' order by id_tabela_desconto) from "
                                    "orbex_pec.ordem_compra_tabela_desconto where id_ordem_compra_gado = %1")
                         .arg(ordem_))
            .toString();
    }
    // Shows the insertion dialog; `conduz` drives it.
    void insere(const std::function<void(TF_OrdemCompraDetalheInsereTabelaDesconto&)>& conduz) {
        // The handler is installed before the click because the dialog is shown and finished
        // inside it. `conduz` is captured by copy, so the handler does not depend on the caller's
        // temporary function.
        seam.OnShowModal([conduz](QWidget& janela) {
            conduz(dynamic_cast<TF_OrdemCompraDetalheInsereTabelaDesconto&>(janela));
            return static_cast<int>(ui::mrOk);
        });
        detalhe->btnIncluirTabelaDesconto->Click();
    }
};

// Rows already attached are left out of the next count, which is why the three insertions find 3
// rows, then 1, then none. Row 805 belongs to company 2 and is never offered to this order.
TEST_F(TabelaDescontoOrdemCompra, InsercaoPorFiltrosContaConfirmaEAvisa) {
    editor(OrdemCompraBuilder(base).cria());
    // Starts at a value the bar is not expected to have, and is read inside the dialog, while its
    // controls still exist.
    int progresso = -1;
    insere([&](TF_OrdemCompraDetalheInsereTabelaDesconto& d) {
        EXPECT_EQ(d.edtEmpresa->Text().left(5), QStringLiteral("01 - "));
        // A classification needs a species first.
        d.btnClassificacao->Click();
        EXPECT_EQ(seam.messages.back().text, QStringLiteral("É necessário informar a Espécie Gado!"));
        d.nedtEspecie->SetValue(1);
        // Setting the value by code does not move the focus, so the exit step that looks up the
        // species name is called by hand.
        d.nedtEspecieExit(nullptr);
        EXPECT_EQ(d.lblEspecie->Caption(), QStringLiteral("BOI"));
        // The answer is queued before the click that asks the question. "No" must leave the order
        // without rows, and the same button with "Yes" then attaches them.
        seam.AnswerMessage(ui::mrNo);
        d.btnConfirma->Click();
        EXPECT_EQ(anexadas(), QString());
        seam.AnswerMessage(ui::mrYes);
        d.btnConfirma->Click();
        progresso = d.ProgressBar1->Progress();
    });
    EXPECT_EQ(progresso, 3);
    EXPECT_EQ(anexadas(), QStringLiteral("801,802,804"));
    // The first message, about the missing species, is skipped. The question appears twice with
    // the same count because the "No" changed nothing.
    EXPECT_EQ(seam.Texts().mid(1), QStringList({QStringLiteral("Existem 3 registro(s) a ser(em) gerados. Deseja continuar?"),
                                                QStringLiteral("Existem 3 registro(s) a ser(em) gerados. Deseja continuar?")}));

    // All filters at 0: the species' remaining row; then nothing is left to attach.
    insere([&](TF_OrdemCompraDetalheInsereTabelaDesconto& d) {
        seam.AnswerMessage(ui::mrYes);
        d.btnConfirma->Click();
    });
    EXPECT_EQ(anexadas(), QStringLiteral("801,802,803,804"));
    // No answer is queued here: with nothing to attach, the dialog informs instead of asking.
    insere([&](TF_OrdemCompraDetalheInsereTabelaDesconto& d) { d.btnConfirma->Click(); });
    EXPECT_EQ(seam.messages.back().text, QStringLiteral("Não existem registros a serem gerado(s)."));
    // All four rows carry the user and date of creation and a percentage above zero, so the
    // discount is copied with the row and not just its id.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.ordem_compra_tabela_desconto where id_ordem_compra_gado = %1"
                                   " and usuario_criacao is not null and data_criacao is not null and percentual_desconto > 0")
                        .arg(ordem_))
                  .toInt(),
              4);

    // The row whose typification is gone stays attached but is not listed.
    db::Query& tab = detalhe->Q_TabelaDesconto;
    QStringList listadas;
    for (tab.First(); !tab.Eof(); tab.Next()) listadas << tab.FieldByName(QStringLiteral("ID_TABELA_DESCONTO")).AsString();
    // 804 is missing here although anexadas() returned it, so the grid can show fewer rows than
    // the order has attached.
    EXPECT_EQ(listadas, QStringList({QStringLiteral("801"), QStringLiteral("802"), QStringLiteral("803")}));
    tab.First();
    EXPECT_EQ(tab.FieldByName(QStringLiteral("DESC_EMPRESA")).AsString().left(5), QStringLiteral("01 - "));
    EXPECT_EQ(detalhe->tbvTabelaDesconto->CellText(0, 7), QStringLiteral("2,50"));
}

// The dialog is confirmed with its filters untouched, which attaches 801 to 804 at once; one of
// them is then negotiated.
TEST_F(TabelaDescontoOrdemCompra, PercentualAlteradoCarimbaDataEUsuario) {
    editor(OrdemCompraBuilder(base).cria());
    insere([&](TF_OrdemCompraDetalheInsereTabelaDesconto& d) {
        seam.AnswerMessage(ui::mrYes);
        d.btnConfirma->Click();
    });
    db::Query& tab = detalhe->Q_TabelaDesconto;
    // The record editor opens on the dataset's current row, so the cursor must be on 802 before
    // the double click.
    ASSERT_TRUE(tab.Locate(QStringLiteral("ID_TABELA_DESCONTO"), 802));
    seam.OnShowModal([&](QWidget& janela) {
        auto& e = dynamic_cast<TF_TabelaDescontoDetalhe&>(janela);
        // From an order the row can only be negotiated: there is no new record, and the species
        // and classification that identify it are locked.
        EXPECT_FALSE(e.B_Novo->Visible());
        EXPECT_FALSE(e.Grava1->Visible());
        EXPECT_FALSE(e.edtEspecie->Enabled());
        EXPECT_FALSE(e.btnClassificacao->Enabled());
        EXPECT_EQ(e.vCodigoEmpresa.toInt(), 1);
        // The percentage is set on the order's own dataset, which the record editor shares and its
        // save button writes.
        tab.FieldByName(QStringLiteral("PERCENTUAL_DESCONTO")).SetAsFloat(1.75);
        e.B_Grava->Click();
        return static_cast<int>(ui::mrOk);
    });
    detalhe->tbvTabelaDescontoDblClick(nullptr);
    EXPECT_EQ(valor(QStringLiteral("select percentual_desconto || ' ' || (usuario_alteracao is not null) || ' ' || "
                                   "(data_alteracao is not null) from orbex_pec.ordem_compra_tabela_desconto"
                                   " where id_ordem_compra_gado = %1 and id_tabela_desconto = 802")
                        .arg(ordem_))
                  .toString(),
              QStringLiteral("1.7500 true true"));
    // Only the altered row may be stamped; 801, 803 and 804 keep their change date empty.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from orbex_pec.ordem_compra_tabela_desconto where id_ordem_compra_gado = %1"
                                   " and data_alteracao is not null")
                        .arg(ordem_))
                  .toInt(),
              1);
}

}  // namespace
