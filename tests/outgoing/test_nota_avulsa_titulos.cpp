// The receivable titles and the closing of a manual invoice through its editor, as the
// demo plant's users reach them (the list, "Altera", the titles tab, the receivable-title
// screens), headless on a fresh clone of the demo plant: the titles generated on the tab
// and on the editor's closing question, added, altered and deleted through the title
// detail with their links, the sum warning by the formatted texts; the closing with and
// without divergences, the NF-e of a category transmitted elsewhere, the reopening and
// the cancellation of that NF-e.
//
// Fixture: payment condition 996621 (30, 60 and 90 days), category 996621 transmitted
// outside the system, category 996622 without titles; invoice 996621 (company 1,
// customer 27401, total 100.00, condition and charge kind set) and its NF-e 996621.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/forms/C_PesquisaGlobal.h"
#include "src/forms/C_PesquisaGlobal2.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Container.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Each test gets its own database clone, session, message seam and list window. noEditor is the
// route into the editor: it selects the invoice in the list, clicks "Altera" and runs the test's
// steps inside the modal call. Tests then check the outcome with valor, conta and titulos, which
// query the database through base rather than through the editor's datasets.
class NotaAvulsaTitulos : public ::testing::Test {
protected:
    void SetUp() override {
        // The invoice starts with no items, no titles and no situacao, under category 996101,
        // which this script does not insert. Tests that need another category update the row
        // before opening the editor. The installments go in as 90, 30 and 60 days, so generation
        // cannot rely on insertion order to find the first one.
        base.exec(QStringLiteral(
            "insert into orbex_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao)"
            "  values (996621, 996621, '30/60/90 dias', 1);"
            "insert into orbex_ven.parcela_condicao (sequencial_parcela_condicao, sequencial_condicao_pagamento, quantidade_dias)"
            "  values (996623, 996621, 90), (996621, 996621, 30), (996622, 996621, 60);"
            "insert into orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,"
            "  nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, nfe_transmitida_fora_sistema, obrigatorio_titulo_receber)"
            "  values (996621, 'Venda com NF-e Externa', 1, 1, 'V', 0, 0, 0, 1, 0),"
            "         (996622, 'Venda sem Títulos', 1, 1, 'V', 0, 0, 0, 0, 2);"
            "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, data_emissao,"
            "  data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total, tipo_frete,"
            "  finalidade_emissao, nota_manual, sequencial_condicao_pagamento, id_especie_cobranca, id_nota_fiscal)"
            "  values (996621, 1, 6621, 'NFe', '1', 'M', current_date, current_date, 27401, 996101, 1, 100.00, 100.00, 'C', 1, 0,"
            "          996621, (select min(id_especie_cobranca) from orbex_fin.especie_cobranca), 996621);"
            "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,"
            "  emitente, modelo_documento, sequencial_nota, tipo_documento, chave_acesso, usuario_criacao, data_criacao)"
            "  values (996621, 1, 6621, '1', 'NFe', 'E', 1, 0, '55', 996621, 1, '50261200000000000000550010000066211000066210',"
            "          'OPERADOR', localtimestamp(0));"
            // The module's audit switch off: the authorisation's row is written all the same.
            "update orbex.config_orbex set ativa_log_auditoria = 1;"));
        // The search windows hang on global pointers. They are created before the list and freed
        // after it, so they exist for as long as the list does.
        F_PesquisaGlobal = ui::Create<TF_PesquisaGlobal>(nullptr);
        F_PesquisaGlobal2 = ui::Create<TF_PesquisaGlobal2>(nullptr);
        F_PesquisaGlobal5 = ui::Create<TF_PesquisaGlobal5>(nullptr);
        lista = ui::Create<TF_Nota_Avulsa>(nullptr);
        lista->Show();
    }
    void TearDown() override {
        // Runs only when the test has already failed, so it adds the texts the seam collected
        // without changing the outcome.
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        lista->Free();
        F_PesquisaGlobal->Free();
        F_PesquisaGlobal2->Free();
        F_PesquisaGlobal5->Free();
        // The globals outlive the fixture; without the reset they would point at freed windows
        // until the next SetUp.
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
        F_PesquisaGlobal5 = nullptr;
    }

    // "Altera" on invoice 996621; `passos` works in the editor, which is then left
    // without saving whatever is still pending.
    void noEditor(const std::function<void(TF_Nota_Avulsa_Detalhe&)>& passos) {
        // Every status listed: a closed invoice is issued ("I") or in emission.
        for (ui::TCheckBox* c : {lista->CkbEmitidas, lista->CkbCanceladas, lista->CkbDenegadas}) c->SetChecked(true);
        // Refills the list under the statuses just ticked. It runs on each call, so a test can
        // enter the editor repeatedly and find the invoice after its status has changed.
        lista->B_LocalizaClick(nullptr);
        // A failed ASSERT returns from noEditor only, not from the calling test: the steps are
        // skipped and the test's later checks still run.
        ASSERT_TRUE(lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 996621));
        // Registered before the click, because the editor's modal call happens inside Click. The
        // cast is by reference, so a different window throws std::bad_cast instead of being
        // handled as the editor.
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
            passos(d);
            // The steps may have left the table closed, hence the guard. The record in edit is
            // cancelled first, then the updates still cached, so a value set by a test and not
            // saved never reaches the next pass.
            if (d.MainTable->Active()) {
                d.MainTable->Cancel();
                d.MainTable->CancelUpdates();
            }
            return int(ui::mrCancel);
        });
        lista->B_Altera->Click();
    }
    QVariant valor(const QString& sql) const { return base.scalar(sql); }
    // A value that cannot be converted also comes back as 0, so this suits count(*) queries, which
    // return a row even when nothing matches.
    int conta(const QString& sql) const { return base.scalar(sql).toInt(); }
    // Counts the links to the invoice, not the titles themselves. A title left behind without its
    // link is invisible here and needs its own query.
    int titulos() const {
        return conta(QStringLiteral("select count(*) from orbex_fin.relacionamento_titulo_receber where sequencial_nota_saida = 996621"));
    }
    // Picks out the sum warnings by their opening words, in the order they were raised, so other
    // messages do not disturb an exact comparison. It covers everything since the seam's messages
    // were last cleared.
    QStringList avisos() const {
        QStringList r;
        for (const ui::Message& m : seam.messages)
            if (m.text.startsWith(QStringLiteral("AVISO: O valor total das duplicatas"))) r << m.text;
        return r;
    }

    TestDatabase base{TestDatabase::Template::Demo};
    // Opened from base, so it must be declared after it: members are built in this order and
    // destroyed in reverse, which ends the session before the clone goes.
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    // Not owned by a smart pointer: TearDown releases it with Free.
    TF_Nota_Avulsa* lista = nullptr;
};

// The tab's work sits in PageControl1Change, which the test calls itself after choosing the page.
// The second call is the one that proves generation happens once.
TEST_F(NotaAvulsaTitulos, TheTabGeneratesOneTitlePerInstallmentOnceAndLocksTheCustomer) {
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        // The customer can be changed while the invoice has no titles; the same field is checked
        // again after the generation.
        EXPECT_TRUE(d.DBEditCliente->Enabled());
        d.PageControl1->SetActivePage(d.TabTitulos);
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(d.Q_Titulo_Receber.RecordCount(), 3);
        EXPECT_FALSE(d.DBEditCliente->Enabled());
        EXPECT_TRUE(d.B_Modifica_Titulo->Enabled());
        EXPECT_TRUE(d.B_Exclui_Titulo->Enabled());
        // Opened again: nothing more is generated.
        d.PageControl1Change(d.PageControl1);
        EXPECT_EQ(d.Q_Titulo_Receber.RecordCount(), 3);
        d.Total_Titulo();
    });
    // Counted after noEditor has cancelled whatever was pending, so the three titles were already
    // stored and did not depend on saving the invoice.
    ASSERT_EQ(titulos(), 3);
    // Total_Titulo ran on 33.34 + 33.33 + 33.33 = 100.00, the invoice total, so no warning is due.
    EXPECT_TRUE(avisos().isEmpty()) << avisos().join(QLatin1Char('|')).toStdString();
    // The cents left over go to the first installment; due dates by the days, in order.
    const QString sql = QStringLiteral(
        "select string_agg(t.valor::text || '@' || (t.data_vencimento::date - t.data_emissao::date) || '@' || t.origem || '@' || t.codigo_cliente,"
        " ' ' order by t.data_vencimento) from orbex_fin.titulo_receber t join orbex_fin.relacionamento_titulo_receber r"
        " on r.sequencial_titulo_receber = t.sequencial_titulo_receber where r.sequencial_nota_saida = 996621 and r.sequencial_pedido is null");
    // Each entry reads value@days@origin@customer. 100.00 over three gives 33.33 each, 99.99
    // together, and the missing 0.01 makes 33.34. It has to fall on the 30-day title although the
    // 90-day installment was inserted first.
    EXPECT_EQ(valor(sql).toString(), QStringLiteral("33.34@30@F@27401 33.33@60@F@27401 33.33@90@F@27401"));
}

// The titles are inserted already linked to the invoice, so opening the tab shows exactly these
// four and generates none. Their values, 40 + 30 + 20 + 10, make up the invoice total of 100.00.
TEST_F(NotaAvulsaTitulos, TheGridShowsEachTitlesPayerRepresentativeAndLastReceipt) {
    // Four titles of the invoice: open and untouched; partly received five days ago;
    // received in two parts (three days ago and yesterday), so settled; settled ten
    // days ago before receipts were kept. Their payers: the customer, an issuing client
    // only, the customer; the representative 996631 has an entity whose name is longer
    // than 40 characters, 996632 has none.
    base.exec(QStringLiteral(
        "insert into orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa)"
        "  values (996631, 996631, 'Representações Comerciais do Centro-Oeste Limitada', 1);"
        "insert into orbex_fin.cliente (codigo_cliente, razao_social) values (996631, 'Emitente Sem Cliente');"
        "insert into orbex_fin.representante (codigo_representante, nome, id_entidade)"
        "  values (996631, 'Nome do cadastro', 996631), (996632, 'Vendedor Interno', null);"
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, numero_titulo, codigo_cliente,"
        "  codigo_cliente_emitente, codigo_representante, data_emissao, data_vencimento, valor, data_baixa)"
        "  values (996631, 1, '6621-1', 27401, null, null, current_date, current_date + 10, 40.00, null),"
        "         (996632, 1, '6621-2', null, 996631, 996631, current_date, current_date + 20, 30.00, null),"
        "         (996633, 1, '6621-3', 27401, null, 996632, current_date, current_date + 30, 20.00, null),"
        "         (996634, 1, '6621-4', 27401, null, null, current_date, current_date + 40, 10.00, current_date - 10);"
        "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
        "  sequencial_nota_saida) values (996631, 996631, 996621), (996632, 996632, 996621), (996633, 996633, 996621),"
        "  (996634, 996634, 996621);"
        "insert into orbex_fin.recebimento_fatura (sequencial_recebimento_fatura, sequencial_titulo_receber, codigo_tipo_baixa,"
        "  valor_bruto, valor_liquido, data) values (996631, 996632, '10', 12.50, 12.50, localtimestamp(0) - interval '5 days'),"
        "  (996632, 996633, '10', 5.00, 5.00, localtimestamp(0) - interval '3 days'),"
        "  (996633, 996633, '10', 15.00, 15.00, localtimestamp(0) - interval '1 day')"));
    // Filled inside the editor and compared after it is left, since the grid and its query are
    // only reachable while the window is open.
    QStringList linhas;
    QStringList colunas;
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        d.PageControl1->SetActivePage(d.TabTitulos);
        d.PageControl1Change(d.PageControl1);
        for (int i = 0; i < d.DBGridTitulos->ColumnCount(); ++i) colunas << d.DBGridTitulos->Columns(i)->TitleCaption();
        // Days from today, "-" when empty.
        const auto dia = [](const db::Field& f) {
            // daysTo is negative for a past date, so a receipt of five days ago reads -5. Relative
            // days keep the expected texts valid whatever day the test runs.
            return f.IsNull() ? QStringLiteral("-") : QString::number(QDate::currentDate().daysTo(f.AsDate()));
        };
        // Walks the grid's own query forward from its current record, without going back to the
        // first. Four expected lines therefore also mean that the tab leaves the query on its
        // first record.
        for (db::Query& q = d.Q_Titulo_Receber; !q.Eof(); q.Next()) {
            const auto campo = [&q](const char* nome) -> const db::Field& { return q.FieldByName(QString::fromLatin1(nome)); };
            // One line per title: number, payer, representative, settlement date, write-off date
            // and net value. QString::number drops trailing zeros, so 40.00 reads 40.
            linhas << campo("NUMERO_TITULO").AsString() + QLatin1Char('|') + campo("DESCRICAO_TITULO").AsString() + QLatin1Char('|') +
                          campo("RAZAO_SOCIAL_REPRESENTANTE").AsString() + QLatin1Char('|') + dia(campo("DATA_LIQUIDACAO")) +
                          QLatin1Char('|') + dia(campo("DATA_BAIXA")) + QLatin1Char('|') + QString::number(campo("VALOR_LIQUIDO").AsFloat());
        }
    });
    EXPECT_EQ(colunas, (QStringList{QStringLiteral("Esp."), QStringLiteral("Título"), QStringLiteral("Cliente"), QStringLiteral("Empenho"),
                                    QStringLiteral("Emissão"), QStringLiteral("Vencimento"), QStringLiteral("Venc. Original"),
                                    QStringLiteral("Valor"), QStringLiteral("Data Liquidação"), QStringLiteral("Data Baixa"),
                                    QStringLiteral("Valor Baixa"), QStringLiteral("Tipo Baixa")}));
    // The grid's names are cut to 40 characters, so the expected customer name is cut the same
    // way.
    const QString cliente = valor(QStringLiteral("select razao_social from orbex_fin.cliente where codigo_cliente = 27401")).toString().left(40);
    // 6621-2 has received 12.50 of 30.00: 17.5 remains, the last receipt shows and the write-off
    // stays empty. 6621-3 was inserted without data_baixa, yet 5.00 + 15.00 settle its 20.00, so
    // both dates are the last receipt's. 6621-4 has no receipts: both dates come from its own
    // data_baixa and its value stays 10. The representative shows the entity's name, "Nome do
    // cadastro" being passed over, or their own name when there is no entity.
    EXPECT_EQ(linhas, (QStringList{QStringLiteral("6621-1|%1||-|-|40").arg(cliente),
                                   QStringLiteral("6621-2|Emitente Sem Cliente|Representações Comerciais do Centro-Oest|-5|-|17.5"),
                                   QStringLiteral("6621-3|%1|Vendedor Interno|-1|-1|0").arg(cliente),
                                   QStringLiteral("6621-4|%1||-10|-10|10").arg(cliente)}));
}

TEST_F(NotaAvulsaTitulos, TheSumWarnsOnlyWhenTheFormattedTextsDiffer) {
    // Generates the titles straight in the database, so the sum of 100.00 is there before the
    // editor first opens.
    base.exec(QStringLiteral("call orbex_mat.pkg_nota_saida__gerar_titulo_nota_saida_avulsa(996621)"));
    // 100.004 and 99.996 both format as 100,00 and so match the titles, while 100.01 does not. The
    // last case has the same difference as the fourth but a category without titles, which
    // silences the warning.
    const struct {
        double total;
        int categoria;
        const char* aviso;  // empty: no warning
    } casos[] = {
        {100.00, 996101, ""},
        {100.004, 996101, ""},
        {99.996, 996101, ""},
        {100.01, 996101, "AVISO: O valor total das duplicatas ( 100,00 ) não confere com o total da nota ( 100,01 ) !"},
        {12345.6, 996101, "AVISO: O valor total das duplicatas ( 100,00 ) não confere com o total da nota ( 12.345,60 ) !"},
        {100.01, 996622, ""},
    };
    for (const auto& c : casos) {
        // Messages pile up across passes; clearing them makes the comparison below cover this case
        // alone.
        seam.messages.clear();
        noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
            d.MainTable->Edit();
            // Lives only in the edit buffer, which noEditor cancels, so each case starts again
            // from the stored 100.00.
            d.MainTable->FieldByName(QStringLiteral("VALOR_TOTAL")).SetAsFloat(c.total);
            // The invoice's category is not changed. The case's number only selects the value
            // given to the editor: 2, as category 996622 has in obrigatorio_titulo_receber, or 0.
            d.vObrigatorioTituloReceber = c.categoria == 996622 ? 2 : 0;
            d.Total_Titulo();
        });
        const QStringList a = avisos();
        if (QString::fromUtf8(c.aviso).isEmpty())
            EXPECT_TRUE(a.isEmpty()) << c.total << " " << a.join(QLatin1Char('|')).toStdString();
        else
            EXPECT_EQ(a, QStringList{QString::fromUtf8(c.aviso)}) << c.total;
    }
    // Without titles a positive total warns with a sum of zero.
    base.exec(QStringLiteral("delete from orbex_fin.titulo_receber where sequencial_nota_saida = 996621;"
                             "delete from orbex_fin.relacionamento_titulo_receber where sequencial_nota_saida = 996621"));
    seam.messages.clear();
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        // With the titles gone the sum is 0,00 against 100,00. The customer is free again and
        // there is nothing to delete.
        d.Total_Titulo();
        EXPECT_TRUE(d.DBEditCliente->Enabled());
        EXPECT_FALSE(d.B_Exclui_Titulo->Enabled());
    });
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("AVISO: O valor total das duplicatas ( 0,00 ) não confere com o total da nota ( 100,00 ) !")});
}

TEST_F(NotaAvulsaTitulos, AddedAlteredAndDeletedThroughTheTitleScreens) {
    // Taken from the title screen and used to follow the same title afterwards. It stays 0 if that
    // screen never opens, which the ASSERT_GT below catches.
    qint64 chave = 0;
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        // Registered while the editor's own handler is still running: the title screen is a second
        // modal window, opened by the click on B_Adiciona_Titulo.
        seam.OnShowModal([&](QWidget& janela) {
            auto& t = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
            db::Query& q = *t.MainTable;
            // These values are in the record before the test types anything: the customer, origin,
            // invoice and company are filled in for a title added from the invoice.
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_CLIENTE")).AsInteger(), 27401);
            EXPECT_EQ(q.FieldByName(QStringLiteral("ORIGEM")).AsString(), QStringLiteral("F"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger(), 996621);
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_ESPECIE")).AsString(), QStringLiteral("DUP"));
            EXPECT_EQ(q.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsInteger(), 1);
            // The key is already assigned before the record is saved.
            chave = q.FieldByName(QStringLiteral("CHAVE")).AsInteger();
            const QDate vencimento = QDate::currentDate().addDays(40);
            q.FieldByName(QStringLiteral("NUMERO_TITULO")).SetAsString(QStringLiteral("6621-A"));
            q.FieldByName(QStringLiteral("CODIGO_EMPENHO")).SetAsInteger(4151);
            q.FieldByName(QStringLiteral("VALOR")).SetAsFloat(60);
            q.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).SetAsDate(vencimento);
            q.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(vencimento);
            t.B_Grava->Click();
            return int(ui::mrOk);
        });
        d.B_Adiciona_Titulo->Click();
        EXPECT_EQ(d.Q_Titulo_Receber.RecordCount(), 1);
        // A failure here returns from the lambda only. The alteration is skipped, but noEditor
        // still cancels and leaves the editor.
        ASSERT_TRUE(d.B_Modifica_Titulo->Enabled());
        seam.OnShowModal([&](QWidget& janela) {
            auto& t = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
            // The same key shows that the existing title was opened, so the save changes it
            // instead of adding a second one.
            EXPECT_EQ(t.MainTable->FieldByName(QStringLiteral("CHAVE")).AsInteger(), chave);
            t.MainTable->FieldByName(QStringLiteral("VALOR")).SetAsFloat(100);
            t.B_Grava->Click();
            return int(ui::mrOk);
        });
        d.B_Modifica_Titulo->Click();
    });
    ASSERT_GT(chave, 0);
    EXPECT_EQ(titulos(), 1);
    // Read from the table after the editor was left without saving the invoice: the title screen's
    // own save is what stored the 100.
    EXPECT_DOUBLE_EQ(valor(QStringLiteral("select valor from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chave)).toDouble(), 100);
    // 60 against 100 warned once, after the addition; 100 after the alteration did not.
    EXPECT_EQ(avisos(), QStringList{QStringLiteral("AVISO: O valor total das duplicatas ( 60,00 ) não confere com o total da nota ( 100,00 ) !")});

    // Deleted: "Não" keeps it, "Sim" removes the title with its link.
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        // Answers are handed to the seam before the click that raises the question, because the
        // message is shown and answered inside Click.
        seam.AnswerMessage(ui::mrNo);
        d.B_Exclui_Titulo->Click();
        EXPECT_EQ(titulos(), 1);
        seam.AnswerMessage(ui::mrYes);
        d.B_Exclui_Titulo->Click();
        // The editor's closing then asks about the invoice left without titles: "Não".
        seam.AnswerMessage(ui::mrNo);
        // Deleting the last title undoes the lock: the customer can be changed again and there is
        // no title left to alter.
        EXPECT_TRUE(d.DBEditCliente->Enabled());
        EXPECT_FALSE(d.B_Modifica_Titulo->Enabled());
    });
    EXPECT_EQ(titulos(), 0);
    // titulos counts links only, so the title row is checked separately; a deletion that removed
    // just the link would fail here.
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_fin.titulo_receber where sequencial_titulo_receber = %1").arg(chave)), 0);
}

TEST_F(NotaAvulsaTitulos, TheClosingQuestionGeneratesOnYesOnly) {
    // The order matters: "Não" leaves the invoice without titles, so the question comes up again
    // for "Sim". The other way round, three titles would already exist when "Não" expects none.
    for (const int resposta : {int(ui::mrNo), int(ui::mrYes)}) {
        noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
            seam.AnswerMessage(resposta);
            d.Close();
        });
        EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Não existe título gerado para esta nota! Deseja gerar um título neste momento?")));
        EXPECT_EQ(titulos(), resposta == int(ui::mrYes) ? 3 : 0);
        // Otherwise the question recorded in the first pass would satisfy the check of the second.
        seam.messages.clear();
    }
}

TEST_F(NotaAvulsaTitulos, ClosingWithAndWithoutDivergences) {
    // The freight has no part in the divergence; it is there to be spread over the items at the
    // second closing.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set frete = 10 where sequencial_nota_saida = 996621"));
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("Fec&har"));
        d.b_conferir_nota->Click();
        // A refused closing stays in the editor: it turns to the divergences tab and keeps the
        // record in edit, so the user can correct it there.
        EXPECT_EQ(d.PageControl1->ActivePage(), d.TabDivergencias);
        EXPECT_EQ(d.Q_Divergencias.RecordCount(), 1);
        EXPECT_EQ(d.MainTable->State(), db::DataSetState::Edit);
    });
    // Still open; the divergence rows make the list show it divergent.
    EXPECT_EQ(valor(QStringLiteral("select coalesce(situacao, '-') from orbex_mat.nota_saida where sequencial_nota_saida = 996621")).toString(),
              QStringLiteral("-"));
    EXPECT_EQ(valor(QStringLiteral("select descricao from orbex_mat.nota_saida_divergencia where sequencial_nota_saida = 996621")).toString(),
              QStringLiteral("Nota fiscal sem itens"));

    // Corrected: two items of 60 and 40; closed again, validated again.
    base.exec(QStringLiteral("insert into orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, valor_total)"
                             " values (996621, 996621, 60), (996622, 996621, 40)"));
    // The two items add up to the invoice total of 100.00, so this closing finds nothing to object
    // to and the earlier divergence row is gone afterwards.
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) { d.b_conferir_nota->Click(); });
    EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_mat.nota_saida where sequencial_nota_saida = 996621")).toString(),
              QStringLiteral("G"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_saida_divergencia where sequencial_nota_saida = 996621")), 0);
    // The freight spread over the items, after either outcome.
    EXPECT_EQ(valor(QStringLiteral("select string_agg(valor_frete_rateio::text, ' ' order by sequencial_item_nota_servico)"
                                   " from orbex_mat.item_nota_servico where sequencial_nota_saida = 996621")).toString(),
              QStringLiteral("6.00 4.00"));
    // Not a category transmitted elsewhere: the NF-e and the audit log are untouched.
    EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_nfe.nota_fiscal where id_nota_fiscal = 996621")).toString(), QStringLiteral("E"));
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex.log_orbex where action = 'AutorizaNFeExterna'")), 0);
}

TEST_F(NotaAvulsaTitulos, OutsideNFeClosedAuthorisedReopenedAndCancelled) {
    // Set before the editor opens. The single item of 100 equals the invoice total, so the closing
    // is not stopped by divergences.
    base.exec(QStringLiteral("update orbex_mat.nota_saida set sequencial_categoria_pedido = 996621 where sequencial_nota_saida = 996621;"
                             "insert into orbex_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, valor_total)"
                             " values (996621, 996621, 100)"));
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        EXPECT_TRUE(d.b_conferir_nota->Enabled());
        // One click does three things that are checked below: it closes the invoice with "I",
        // where the ordinary category ended in "G", moves the NF-e from "E" to "A" and writes one
        // audit row.
        d.b_conferir_nota->Click();
    });
    EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_mat.nota_saida where sequencial_nota_saida = 996621")).toString(),
              QStringLiteral("I"));
    EXPECT_EQ(valor(QStringLiteral("select situacao from orbex_nfe.nota_fiscal where id_nota_fiscal = 996621")).toString(), QStringLiteral("A"));
    // Rows are joined with ";" so that a surplus one shows up in the failure text; the count below
    // is what requires exactly one.
    const QString log = valor(QStringLiteral("select string_agg(usuario || '|' || observacao, ';') from orbex.log_orbex"
                                             " where action = 'AutorizaNFeExterna'")).toString();
    EXPECT_TRUE(log.contains(QStringLiteral("6621")) && log.contains(QStringLiteral("50261200000000000000550010000066211000066210")))
        << log.toStdString();
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex.log_orbex where action = 'AutorizaNFeExterna'")), 1) << log.toStdString();

    // Reopened: the editor opens locked with "&Reabrir".
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("&Reabrir"));
        EXPECT_EQ(d.Fechar1->Caption(), QStringLiteral("&Reabrir"));
        EXPECT_TRUE(d.B_Cancela->Visible());
        // The button switches role within the open window: after reopening, its caption and hint
        // are those of the closing again.
        d.b_conferir_nota->Click();
        EXPECT_EQ(d.b_conferir_nota->Caption(), QStringLiteral("Fec&har"));
        EXPECT_EQ(d.b_conferir_nota->Hint(), QStringLiteral("Efetua o Fechamento da Nota Fiscal"));
    });
    EXPECT_EQ(valor(QStringLiteral("select coalesce(situacao, '-') from orbex_mat.nota_saida where sequencial_nota_saida = 996621")).toString(),
              QStringLiteral("-"));

    // Closed again, then cancelled: "Não" does nothing, "Sim" calls the database's cancellation.
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) { d.b_conferir_nota->Click(); });
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        // "Não" is tried and checked first; once "Sim" has left its row, the count of 0 could no
        // longer be shown.
        seam.AnswerMessage(ui::mrNo);
        d.B_Cancela->Click();
        EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_nfe.cancelar_nfe_chamada")), 0);
        seam.AnswerMessage(ui::mrYes);
        d.B_Cancela->Click();
    });
    // In PostgreSQL, joining text with a null yields null, so each column that may be empty goes
    // through coalesce; otherwise one null would blank the whole line. The cancellation date
    // varies and is reduced to whether it is present.
    EXPECT_EQ(valor(QStringLiteral("select id_nota_fiscal || '|' || reimprime_nota || '|' || justificativa || '|'"
                                   " || coalesce(motivo_cancelamento, 'null') || '|' || coalesce(id_recepcao_fisica::text, 'null') || '|'"
                                   " || coalesce(sequencia_pedido_destino::text, 'null') || '|' || (data_cancelamento is not null)"
                                   " from orbex_nfe.cancelar_nfe_chamada")).toString(),
              QStringLiteral("996621|0|Erro na Digitação da Nota Fiscal|null|null|null|true"));
}

TEST_F(NotaAvulsaTitulos, ContainersWithTheirThreeRequiredFields) {
    // Category 996622 gets informar_os_terceiro, and the container tab is then visible for its
    // invoices. Its title setting of 2 is put to 0, and the invoice is moved to it last.
    base.exec(QStringLiteral("update orbex_ven.categoria_pedido set informar_os_terceiro = 1 where sequencial_categoria_pedido = 996622;"
                             "update orbex_ven.categoria_pedido set obrigatorio_titulo_receber = 0 where sequencial_categoria_pedido = 996622;"
                             "update orbex_mat.nota_saida set sequencial_categoria_pedido = 996622 where sequencial_nota_saida = 996621"));
    // The refused cases come first because each expects no stored container; the saved one would
    // spoil their count. Blanks alone count as missing, and with all three empty the service order
    // number is reported first.
    const struct {
        const char* os;
        const char* numero;
        const char* tipo;
        const char* recusa;  // empty: saved
    } casos[] = {
        {"  ", "MSCU1234565", "40RF", "O Número OS deve ser informado!"},
        {"OS-1", "   ", "40RF", "O Número Container deve ser informado!"},
        {"OS-1", "MSCU1234565", "", "O Tipo Container deve ser informado!"},
        {"", "", "", "O Número OS deve ser informado!"},
        {"OS-1", "MSCU1234565", "40RF", ""},
    };
    for (const auto& c : casos) {
        seam.messages.clear();
        noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
            EXPECT_TRUE(d.TabContainer->TabVisible());
            seam.OnShowModal([&](QWidget& janela) {
                auto& e = dynamic_cast<TF_Nota_Avulsa_Detalhe_Container&>(janela);
                db::Query& q = *e.MainTable;
                q.FieldByName(QStringLiteral("NUMERO_OS")).SetAsString(QString::fromUtf8(c.os));
                q.FieldByName(QStringLiteral("NUMERO_CONTAINER")).SetAsString(QString::fromUtf8(c.numero));
                q.FieldByName(QStringLiteral("TIPO_CONTAINER")).SetAsString(QString::fromUtf8(c.tipo));
                // A refused save shows its message and then raises EAbort. It is caught here so
                // that it does not leave the modal handler, and the half-filled record is dropped,
                // leaving nothing pending for the next case.
                try {
                    e.B_Grava->Click();
                } catch (const db::EAbort&) {
                    q.Cancel();
                    q.CancelUpdates();
                }
                return int(ui::mrOk);
            });
            d.B_Adiciona_Container->Click();
        });
        const int gravados = conta(QStringLiteral("select count(*) from orbex_mat.nota_saida_ordem_servico where sequencial_nota_saida = 996621"));
        if (QString::fromUtf8(c.recusa).isEmpty()) {
            EXPECT_EQ(gravados, 1);
        } else {
            EXPECT_EQ(gravados, 0) << c.recusa;
            EXPECT_TRUE(seam.Texts().contains(QString::fromUtf8(c.recusa))) << c.recusa;
        }
    }
    // Altered and deleted through the same editor.
    noEditor([&](TF_Nota_Avulsa_Detalhe& d) {
        ASSERT_TRUE(d.B_Modifica_Container->Enabled());
        seam.OnShowModal([&](QWidget& janela) {
            auto& e = dynamic_cast<TF_Nota_Avulsa_Detalhe_Container&>(janela);
            e.MainTable->FieldByName(QStringLiteral("NUMERO_CONTAINER")).SetAsString(QStringLiteral("TGHU7654321"));
            e.B_Grava->Click();
            return int(ui::mrOk);
        });
        d.B_Modifica_Container->Click();
        // Read while the editor is still open: the container screen's save has reached the
        // database by itself. No filter is needed, as the loop stored a single row.
        EXPECT_EQ(valor(QStringLiteral("select numero_container from orbex_mat.nota_saida_ordem_servico")).toString(), QStringLiteral("TGHU7654321"));
        seam.AnswerMessage(ui::mrYes);
        d.B_Exclui_Container->Click();
        // The only container is gone, so there is nothing left to delete and the button is
        // disabled.
        EXPECT_FALSE(d.B_Exclui_Container->Enabled());
    });
    EXPECT_EQ(conta(QStringLiteral("select count(*) from orbex_mat.nota_saida_ordem_servico")), 0);
}

}  // namespace
