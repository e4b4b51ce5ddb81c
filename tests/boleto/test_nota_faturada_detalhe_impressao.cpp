// The boleto print of outgoing invoices opened as the outgoing-invoice screens open it,
// on the demo plant (db/demo/96_boletos_notas.sql), company 2:
//   shipping list 26501  invoices 1211 to 1213 of order 26501, whose title 26511 (Sicoob,
//                        account 4, pair in homologation) is reached through the order
//   manual invoice 26501 the return invoice 1201 with titles 26501 and 26502 (26502
//                        numbered 75600026500, the last 11-character bank number); its
//                        NF-e 700038 is still in typing, so the gate refuses it until sent
// Company 2 prints by laser; the tests switch IMPRIME_BOLETO_LASER for the dot-matrix way.
// Every boleto page goes to a recording printer, every message through the seam.

#include <QDateTime>

#include <memory>
#include <ostream>
#include <stdexcept>

#include <gmock/gmock.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"

#include "src/boleto/CobreBemX.h"
#include "src/boleto/U_MensagemNossoNumero.h"
#include "src/boleto/U_Nota_Faturada_Detalhe_Impressao.h"
#include "src/boleto/classes/gbBoleto.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Impressao.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "tests/support/TestDatabase.h"

// gtest looks a PrintTo up by argument, and QString lives in the global namespace, so this
// overload has to stay outside the unnamed one below. Without it a failed comparison would not
// show the text in quotes.
static void PrintTo(const QString& texto, std::ostream* saida) { *saida << '"' << texto.toStdString() << '"'; }

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testsupport::TestDatabase;

// One boleto page as the printer received it, with the title the form had filled.
struct Pagina {
    // Copied out of the form while the page is printing. The form fills the same gbBoleto again
    // for the next title, so reading it after the run would show the last title alone.
    QString nossoNumero;
    QString documento;
    QString sacado;
    QStringList instrucoes;
    double valor = 0;
    // Kept for comparing addresses between pages. It is not owned, and the component may be gone
    // once the next title is under way, so the tests do not dereference it.
    const cobrebemx::TContaCorrente* componente = nullptr;
    // Counted at the moment of printing; 0 when the form holds no component.
    int documentosComponente = 0;
};

// Fixture of the print form. The mostra function shows a form and keeps it in the form member,
// from which the recording printer reads. A test that reopens the form in mid-run must free it and
// null the pointer itself, as TearDown frees whatever the pointer still holds.
class NotaFaturadaImpressao : public ::testing::Test {
protected:
    // Both hooks capture this fixture: the printer turns each page into a Pagina, and the modal
    // hook answers for windows that would otherwise wait for a user.
    void SetUp() override {
        setImpressaoBoleto([this](const report::PreparedReport&, const QString&) {
            Pagina p;
            // A page that came before mostra had set the pointer would still be counted, with
            // empty fields.
            if (form != nullptr) {
                p.nossoNumero = form->gbBoleto->NossoNumero;
                p.documento = form->gbBoleto->NumeroDocumento;
                p.sacado = form->gbBoleto->Sacado.Nome;
                p.instrucoes = form->gbBoleto->Instrucoes;
                p.valor = form->gbBoleto->ValorDocumento.ToDouble();
                p.componente = form->CobreBemX.get();
                p.documentosComponente = form->CobreBemX ? form->CobreBemX->DocumentosCobranca.Count() : 0;
            }
            paginas.push_back(p);
        });
        seam.OnShowModal([this](QWidget& janela) {
            // The caption is read while the window is open. Other modal windows get the same mrOk
            // but leave no trace here.
            if (janela.objectName() == QLatin1String("F_MensagemNossoNumero"))
                avisosFaixa << F_MensagemNossoNumero->lblMensagem->Caption();
            return int(ui::mrOk);
        });
    }
    // The form goes first, while its database session is still alive; the members are destroyed
    // after this returns. The hooks are set outside the fixture and would otherwise outlive it,
    // still holding a pointer to it.
    void TearDown() override {
        if (form != nullptr) form->Free();
        form = nullptr;
        setImpressaoBoleto({});
        // WithoutARegisteredRoutine needs this name free. If a routine stayed registered, that
        // test would depend on which one ran before it.
        RemoveRotinaImpressao(QStringLiteral("ImprimeBoletoSicoob"));
        // The manual-invoice list closes with its form.
        nota_saida::RegistraNotaAvulsa({});
        setServerClock({});
    }

    // The forms as their openers prepare them, then shown.
    void abreRomaneio() { mostra(PreparaImpressaoBoletosRomaneio(2, 26501)); }
    // Two titles hang on this one invoice, so the list has one row and a full laser print gives
    // two pages.
    void abreNotaAvulsa() { mostra(PreparaImpressaoBoletosNotaAvulsa(2, 26501)); }
    // Q_Nota is already open when the opener hands the form over, and showing it does not open it
    // again. The counter therefore holds the reopenings after a print: 0 after a run that broke
    // off, 1 after one that reached its end.
    void mostra(TF_Nota_Faturada_Detalhe_Impressao* f) {
        form = f;
        aberturasNota = 0;
        // The form's own handler is kept and called from the wrapper, so counting does not take
        // away what the form does when its list opens.
        auto depois = form->Q_Nota.AfterOpen;
        form->Q_Nota.AfterOpen = [this, depois](db::DataSet& d) {
            ++aberturasNota;
            depois(d);
        };
        form->Show();
    }
    // Called before the form is opened in every test here, as the buttons and number fields are
    // set at the opening. 1 is the laser way, 0 the dot-matrix way with a proposed first number, 2
    // the dot-matrix way without one.
    void impressaoLaser(int valor) {
        banco.exec(QStringLiteral("update orbex_fin.parametros set imprime_boleto_laser = %1 where codigo_empresa = 2").arg(valor));
    }
    // The gate reads this status when the print is asked for, so it can be changed while the form
    // is open.
    void notaTransmitida() {
        banco.exec(QStringLiteral("update orbex_nfe.nota_fiscal set situacao = 'A' where id_nota_fiscal = 700038"));
    }
    QVariant valor(const QString& sql) { return banco.scalar(sql); }
    // A title that has no bank number yet answers ".", not an empty string; the tests compare with
    // that to show that nothing was numbered.
    QString numeroBanco(int titulo) {
        return valor(QStringLiteral("select numero_titulo_banco from orbex_fin.titulo_receber where sequencial_titulo_receber = %1")
                         .arg(titulo))
            .toString();
    }
    // Key 0 as the module's session left it.
    QStringList notasChave0() {
        db::Query q(db::Data_Base());
        // Sorted by number, so the result does not tell the print order. Invoice 26514 prints
        // first in the laser test and still comes last in this list.
        q.SQL = {QStringLiteral("select numero from orbex.clausula_in where chave = 0 order by numero")};
        q.Open();
        QStringList notas;
        for (; !q.Eof(); q.Next()) notas << q.FieldByName(QStringLiteral("numero")).AsString();
        return notas;
    }
    // Runs a print handler that refuses: the silent abort, after its message.
    template <class Acao>
    void recusa(Acao acao) {
        // The handler is called directly, so its exception reaches the test. Another exception
        // type fails here too. The message that goes with the refusal is checked by the caller.
        EXPECT_THROW(acao(), db::EAbort);
    }

    // Declared before the session because members are built in this order and destroyed in
    // reverse: the session needs the database to open and must close before it goes.
    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    TF_Nota_Faturada_Detalhe_Impressao* form = nullptr;
    // In print order, so an index stands for the position in the run.
    std::vector<Pagina> paginas;
    QStringList avisosFaixa;
    int aberturasNota = 0;
};

// ---- The opening and the way of printing ----------------------------------------------

TEST_F(NotaFaturadaImpressao, TheShippingListOpensWithEveryInvoiceSelectedOnTheFirstBank) {
    abreRomaneio();
    EXPECT_EQ(form->Caption(), QStringLiteral("Detalhe Nota Faturada"));
    // Asserted rather than expected, because the cell read below needs the first row to exist.
    ASSERT_EQ(form->Q_Nota.RecordCount(), 3);
    EXPECT_EQ(form->DBGrid1->SelectedRowsCount(), 3);
    EXPECT_EQ(form->DBGrid1->CellText(0, 1), QStringLiteral("1211"));
    EXPECT_EQ(form->Q_Nota.FieldByName(QStringLiteral("valor_total")).DisplayFormat, QStringLiteral("###,###,##0.00"));
    EXPECT_EQ(form->CurrencyEdit1->Value(), 756);
    EXPECT_EQ(form->L_NomeBanco->Caption(), QStringLiteral("BANCO COOPERATIVO SICOOB S.A."));
    // No order of the list is priced in an index: no base date to type.
    EXPECT_FALSE(form->DataBase->Enabled());
    // Leaving an empty bank field shows every bank.
    form->CurrencyEdit1->SetValue(0);
    // The handler is called by hand: setting the value does not move the focus, and the bank's
    // name changes on leaving the field.
    form->CurrencyEdit1Exit(form->CurrencyEdit1);
    EXPECT_EQ(form->L_NomeBanco->Caption(), QStringLiteral("<Todos>"));
    // "Selecionar Todos" selects, checked or not, and never clears.
    form->DBGrid1->ClearSelection();
    form->CheckBox1->SetChecked(true);
    form->CheckBox1Click(form->CheckBox1);
    EXPECT_EQ(form->DBGrid1->SelectedRowsCount(), 3);
    // The box is cleared with all three rows selected, so a handler that followed the check mark
    // would leave 0 here.
    form->CheckBox1->SetChecked(false);
    form->CheckBox1Click(form->CheckBox1);
    EXPECT_EQ(form->DBGrid1->SelectedRowsCount(), 3);
}

// The proposed number is the last 11-character bank number of the demo plant plus one: 75600026500
// + 1 = 75600026501. It is proposed both as the first number and as its confirmation, and only for
// setting 0. A double holds whole numbers of this size exactly, so EXPECT_EQ is fit for it.
TEST_F(NotaFaturadaImpressao, TheCompanysWayOfPrintingDecidesTheButtonsAndTheFirstNumber) {
    const struct {
        int laser;
        bool botaoLaser, imprimir, numeros;
        double proposto;
    } casos[] = {
        {1, true, false, false, 0},
        {0, false, true, true, 75600026501.0},
        {2, false, true, false, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.laser);
        // The setting must be written before the form opens; hence a new form for each case.
        impressaoLaser(c.laser);
        abreRomaneio();
        EXPECT_EQ(form->B_ImpressaoLaser->Visible(), c.botaoLaser);
        EXPECT_EQ(form->b_imprime->Enabled(), c.imprimir);
        EXPECT_EQ(form->CurrencyEdit2->Enabled(), c.numeros);
        EXPECT_EQ(form->CurrencyEdit3->Enabled(), c.numeros);
        EXPECT_EQ(form->CurrencyEdit2->Value(), c.proposto);
        EXPECT_EQ(form->CurrencyEdit3->Value(), c.proposto);
        if (c.laser == 2) {
            // The fields stay at 0, so the dot-matrix print can only refuse.
            recusa([&] { form->b_imprimeClick(nullptr); });
            // Stops the test before back() is taken from an empty list.
            ASSERT_FALSE(seam.messages.empty());
            EXPECT_EQ(seam.messages.back().text, QStringLiteral("Digite o número do primeiro boleto!"));
            EXPECT_EQ(seam.messages.back().type, ui::MsgDlgType::Error);
        }
        // Nulled after the Free so that TearDown does not free the same form a second time.
        form->Free();
        form = nullptr;
    }
}

// Titles priced in an index open "Data Base" on the server's date, and the laser print
// values them at it: through the price table of an order of the shipping list, or the
// index of a manual invoice's title.
TEST_F(NotaFaturadaImpressao, AnIndexOpensTheBaseDateAndTheTitlesAreValuedAtIt) {
    // Fixed at ten o'clock of the current day, so the date proposed in the form can be compared
    // with the machine's own date.
    setServerClock([] { return QDateTime(QDate::currentDate(), QTime(10, 0)); });
    // Two separate things are set. The order's price table carries index 2, which opens the date
    // field; the title carries index 2 as well, which makes its value count in index units when it
    // is printed.
    banco.exec(QStringLiteral("insert into orbex_ven.tabela_preco (sequencial_tabela_preco, descricao, codigo_indice)"
                              " values (26501, 'Tabela em índice', 2);"
                              "update orbex_ven.pedido set sequencial_tabela_preco = 26501 where sequencial_pedido = 26501;"
                              "update orbex_fin.titulo_receber set codigo_indice = 2 where sequencial_titulo_receber = 26511"));
    abreRomaneio();
    EXPECT_TRUE(form->DataBase->Enabled());
    EXPECT_EQ(form->DataBase->Date(), QDate::currentDate());
    form->B_ImpressaoLaserClick(nullptr);
    // Three invoices are selected but they share one order and its one title, so a single page
    // comes out.
    ASSERT_EQ(paginas.size(), 1u);
    // 28.680,00 at the index's 5,10 of today.
    EXPECT_DOUBLE_EQ(paginas[0].valor, 146268.0);
    form->Free();
    form = nullptr;

    // The index given to the order's price table does not touch the manual invoice, whose date
    // field stays closed until one of its own titles has an index.
    abreNotaAvulsa();
    EXPECT_FALSE(form->DataBase->Enabled());
    form->Free();
    form = nullptr;
    // One title is enough: 26501 keeps the index it had.
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set codigo_indice = 2 where sequencial_titulo_receber = 26502"));
    abreNotaAvulsa();
    EXPECT_TRUE(form->DataBase->Enabled());
}

// ---- The laser print ------------------------------------------------------------------

// A second order on the shipping list, whose invoice 1200 comes before 1211.
void segundoPedido(TestDatabase& banco) {
    // Each row uses the ids of the rows before it. The new title is tied to order 26502 and not to
    // an invoice, and gets no bank number, so the run has to give it one. Call this before opening
    // the form, as the list is read at the opening.
    banco.exec(QStringLiteral(
        "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio,"
        "  id_especie_cobranca) values (26502, 26502, 2, 26502, 26501, 26502);"
        "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, data_emissao, codigo_cliente,"
        "  sequencial_pedido, sequencial_romaneio, valor_total) values (26514, 2, 1200, '2', current_date, 26502, 26502, 26501, 640);"
        "insert into orbex_fin.titulo_receber (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo,"
        "  codigo_cliente, id_especie_cobranca, codigo_indice, codigo_banco, sequencial_conta_corrente, data_emissao,"
        "  data_vencimento, valor) values (26514, 2, 2, 'PV26502-1', 26502, 26502, 1, 756, 4, current_date, current_date + 28, 640);"
        "insert into orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,"
        "  sequencial_pedido) values (26514, 26514, 26502)"));
}

// The order of the pages shows in the numbers. Invoice 1200 has the higher id, 26514, but the
// lower invoice number, so its title takes 99990 + 1 = 99991 and the title of 1211 to 1213 takes
// 99992.
TEST_F(NotaFaturadaImpressao, TheLaserPrintOfTheShippingListNumbersAndPrintsInInvoiceOrder) {
    // Sicoob's range numbered per account, five numbers from its end.
    banco.exec(QStringLiteral("update orbex_fin.banco set tipo_numeracao_boleto = 'C' where codigo_banco = 756;"
                              "update orbex_fin.conta_corrente set numero_boleto = 99990, nosso_numero_fim = 99995"
                              " where sequencial_conta_corrente = 4"));
    segundoPedido(banco);
    abreRomaneio();
    // Three invoices of the first order and one of the second; they give two pages, one for each
    // order's title.
    ASSERT_EQ(form->Q_Nota.RecordCount(), 4);
    form->B_ImpressaoLaserClick(nullptr);

    ASSERT_EQ(paginas.size(), 2u);
    EXPECT_EQ(paginas[0].documento, QStringLiteral("PV26502-1"));
    EXPECT_EQ(paginas[1].documento, QStringLiteral("PV26501-1"));
    EXPECT_EQ(paginas[0].nossoNumero + QLatin1Char('|') + paginas[1].nossoNumero, QStringLiteral("99991|99992"));
    // The number on the page and the number stored on the title must be the same, or the bank
    // would know the boleto by another number than the customer.
    EXPECT_EQ(numeroBanco(26514) + QLatin1Char('|') + numeroBanco(26511), QStringLiteral("99991|99992"));
    // The invoice copy of the fill: the fine as a plain number; the title's relation
    // names its order, not an invoice.
    EXPECT_THAT(paginas[1].instrucoes,
                ElementsAre(QStringLiteral("  "), QStringLiteral("Referente à nota . Após o vencimento cobrar multa de R$ 0.")));
    // The range near its end warns (once: the account's flag is then down); the print
    // goes on.
    ASSERT_EQ(avisosFaixa.size(), 1);
    EXPECT_THAT(avisosFaixa.first().toStdString(), HasSubstr("está acabando!!"));
    // All four selected invoices are bound, not just one for each printed title.
    EXPECT_EQ(notasChave0(), (QStringList{QStringLiteral("26511"), QStringLiteral("26512"), QStringLiteral("26513"),
                                          QStringLiteral("26514")}));
    EXPECT_EQ(aberturasNota, 1);
    // The range warning comes in its own modal window, so it does not show among the messages of
    // the seam.
    EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(QLatin1Char('\n')).toStdString();
}

// A failure while printing stops the run at that title: the one before stays printed
// and numbered, and the list is not reopened.
TEST_F(NotaFaturadaImpressao, AFailureStopsTheLaserPrintAtItsTitle) {
    // Two titles are needed here: one that prints and one that fails.
    segundoPedido(banco);
    abreRomaneio();
    // Replaces the recorder of SetUp. It throws before adding anything, so the second title leaves
    // no page behind and the first page still holds what was printed.
    setImpressaoBoleto([this](const report::PreparedReport&, const QString&) {
        if (!paginas.empty()) throw std::runtime_error("impressora desligada");
        paginas.push_back({form->gbBoleto->NossoNumero, form->gbBoleto->NumeroDocumento});
    });
    // The exact type matters: the handler lets the printer's error through and does not turn it
    // into a silent abort.
    EXPECT_THROW(form->B_ImpressaoLaserClick(nullptr), std::runtime_error);
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(paginas[0].documento, QStringLiteral("PV26502-1"));
    EXPECT_EQ(numeroBanco(26514), paginas[0].nossoNumero);
    // Rules out that the line above passed because page and title were both still without a
    // number.
    EXPECT_NE(numeroBanco(26514), QStringLiteral("."));
    EXPECT_EQ(aberturasNota, 0);
}

// A shipping list whose order a marchant buys lists the invoices' own clients.
TEST_F(NotaFaturadaImpressao, AMarchantsShippingListTakesTheInvoicesClients) {
    // First opened without the marchant, to show whose name column 5 carries before the change.
    abreRomaneio();
    EXPECT_EQ(form->DBGrid1->CellText(0, 5), QStringLiteral("Cláudio Roberto Lemes"));
    form->Free();
    form = nullptr;
    // Both updates are in place before the form is opened again, since the list is queried at the
    // opening.
    banco.exec(QStringLiteral("update orbex_fin.cliente set id_entidade = 215 where codigo_cliente = 26502;"
                              "update orbex_fin.tipo_comissao set composicao = 'R' where id_tipo_comissao = 26501"));
    abreRomaneio();
    // The change of client must neither drop nor double an invoice.
    ASSERT_EQ(form->Q_Nota.RecordCount(), 3);
    EXPECT_EQ(form->Q_Nota.FieldByName(QStringLiteral("MARCHANT")).AsInteger(), 1);
    EXPECT_EQ(form->DBGrid1->CellText(0, 5), QStringLiteral("Supermercado Central Ltda"));
}

TEST_F(NotaFaturadaImpressao, TheGateOfTheManualInvoiceRefusesUntilItsNFeIsSent) {
    abreNotaAvulsa();
    ASSERT_EQ(form->Q_Nota.RecordCount(), 1);
    // The gate does not abort like the refusals that go through recusa. It tells its message,
    // prints nothing and returns normally, and the list is reopened. An exception here is
    // therefore a failure, reported with the messages shown so far.
    try { form->B_ImpressaoLaserClick(nullptr); } catch (...) { ADD_FAILURE() << seam.Texts().join("\n").toStdString(); }
    EXPECT_TRUE(paginas.empty());
    // The gate comes before the numbering, so a refused title does not use up a number.
    EXPECT_EQ(numeroBanco(26501), QStringLiteral("."));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("ATENÇÃO: o boleto só poderá ser impresso após a transmissão da nota !"));

    // The reopened list starts without a selection.
    EXPECT_EQ(form->DBGrid1->SelectedRowsCount(), 0);
    notaTransmitida();
    // Needed because the reopening dropped the selection; without it the print would refuse for
    // lack of a selected invoice.
    form->DBGrid1->SelectAll();
    form->B_ImpressaoLaserClick(nullptr);
    ASSERT_EQ(paginas.size(), 2u);
    // Each with its nosso número; 26502 keeps the one it had.
    EXPECT_NE(numeroBanco(26501), QStringLiteral("."));
    // Sorted so that the check does not depend on which title prints first. The expected list is
    // written in text order, so it also relies on the new number of 26501 sorting before
    // 75600026500.
    QStringList numeros{paginas[0].nossoNumero, paginas[1].nossoNumero};
    numeros.sort();
    EXPECT_EQ(numeros, (QStringList{numeroBanco(26501), QStringLiteral("75600026500")}));
    // QStringList::value answers an empty string when the index is out of range, so a shorter list
    // fails the comparison instead of crashing. The invoice number appears here because these
    // titles belong to the invoice itself.
    EXPECT_EQ(paginas[0].instrucoes.value(1), QStringLiteral("Referente à nota 1201. Após o vencimento cobrar multa de R$ 0."));
    EXPECT_EQ(paginas[0].sacado, QStringLiteral("Cláudio Roberto Lemes"));
    // One reopening after the gate's refusal and one after the print.
    EXPECT_EQ(aberturasNota, 2);
}

// Every step repairs the condition broken before it and breaks the next one, so the four messages
// also show the order of the checks: bank, selection, titles of the bank, account.
TEST_F(NotaFaturadaImpressao, EachRefusalOfTheLaserPrintStopsBeforeAnythingPrints) {
    abreRomaneio();
    // Bank 0.
    form->CurrencyEdit1->SetValue(0);
    // For the laser way 0 is no bank at all, while the dot-matrix way takes it as every bank.
    recusa([&] { form->B_ImpressaoLaserClick(nullptr); });
    // Nothing selected.
    form->CurrencyEdit1->SetValue(756);
    form->DBGrid1->ClearSelection();
    recusa([&] { form->B_ImpressaoLaserClick(nullptr); });
    // No title of that bank.
    form->DBGrid1->SelectAll();
    form->CurrencyEdit1->SetValue(1);
    // The title belongs to 756, so bank 1 finds nothing even with all the invoices selected.
    recusa([&] { form->B_ImpressaoLaserClick(nullptr); });
    // No account on the title nor on its bank.
    banco.exec(QStringLiteral("update orbex_fin.titulo_receber set sequencial_conta_corrente = null where sequencial_titulo_receber = 26511;"
                              "update orbex_fin.banco set sequencial_conta_corrente = null where codigo_banco = 756"));
    // Back to the title's own bank, so that the run gets past the title check and reaches the
    // account. The account had to be emptied in both places, because the bank's default steps in
    // for a title without one.
    form->CurrencyEdit1->SetValue(756);
    recusa([&] { form->B_ImpressaoLaserClick(nullptr); });

    // Asserted, because the loop below reads four messages by index.
    ASSERT_EQ(seam.messages.size(), 4u);
    // In the order in which the refusals were provoked. An empty titulo means that the caption is
    // not checked.
    const struct {
        const char* texto;
        const char* titulo;
        ui::MsgDlgType tipo;
    } esperadas[] = {
        {"Não é possível imprimir os boletos para o banco 000!!!", "", ui::MsgDlgType::Custom},
        {"Selecione alguma Nota para poder imprimir o boleto!!!", ".:: Advertência ::.", ui::MsgDlgType::Warning},
        {"Não há boletos a serem impressos para este banco!", "", ui::MsgDlgType::Error},
        {"Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!", "", ui::MsgDlgType::Error},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seam.messages[i].text, QString::fromUtf8(esperadas[i].texto));
        if (*esperadas[i].titulo) {
            EXPECT_EQ(seam.messages[i].caption, QString::fromUtf8(esperadas[i].titulo));
        }
        EXPECT_EQ(seam.messages[i].type, esperadas[i].tipo);
    }
    EXPECT_TRUE(paginas.empty());
    // None of the four refusals got as far as numbering the title.
    EXPECT_EQ(numeroBanco(26511), QStringLiteral("."));
}

TEST_F(NotaFaturadaImpressao, TitlesOfTheOtherComponentPrintOneDocumentEachAndTheRunGoesOn) {
    // The flag on the account sends its titles through the CobreBemX component instead of the
    // form's own boleto.
    banco.exec(QStringLiteral("update orbex_fin.conta_corrente set utiliza_cobrebemx = 1 where sequencial_conta_corrente = 4;"
                              "update orbex_fin.parametros set caminho_imagens_cobrebemx = 'C:\\CobreBemX\\Imagens'"
                              " where codigo_empresa = 2"));
    // The manual invoice has to pass the gate first, or there would be no page to look at.
    notaTransmitida();
    abreNotaAvulsa();
    form->B_ImpressaoLaserClick(nullptr);
    ASSERT_EQ(paginas.size(), 2u);
    for (const Pagina& p : paginas) {
        EXPECT_NE(p.componente, nullptr);
        // With one component shared by the run, the second page would count 2 documents here.
        EXPECT_EQ(p.documentosComponente, 1);
    }
    EXPECT_NE(paginas[0].componente, paginas[1].componente);
    // The invoice copy hands the document number over as it stands.
    EXPECT_TRUE(form->CobreBemX->DocumentosCobranca[0].NumeroDocumento.startsWith(QStringLiteral("DV1201-")));
    EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(QLatin1Char('\n')).toStdString();
}

// ---- The dot-matrix print --------------------------------------------------------------

TEST_F(NotaFaturadaImpressao, WithoutARegisteredRoutineTheDotMatrixPrintEndsInItsMessage) {
    // The form proposes 75600026501 in both number fields, so the checks pass and the print gets
    // as far as looking for the bank's routine.
    impressaoLaser(0);
    abreRomaneio();
    form->b_imprimeClick(nullptr);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, QStringLiteral("Não foi possível executar a impressão de boletos do banco"));
    EXPECT_EQ(seam.messages[0].caption, QStringLiteral("Erro na impressão"));
    EXPECT_EQ(seam.messages[0].type, ui::MsgDlgType::Warning);
    // A missing routine is told and not thrown: the handler runs on to its end and reopens the
    // list.
    EXPECT_EQ(aberturasNota, 1);
}

TEST_F(NotaFaturadaImpressao, TheBanksRoutineReceivesTheUnopenedQueryAndTheTextPrinter) {
    impressaoLaser(0);
    // The starting values are the opposite of what is expected where that matters. Had the routine
    // not been called, aberta would still be true, banco -1 and dataNula false, and the checks
    // below would fail.
    struct Recebido {
        bool aberta = true;
        QString sql;
        double primeiro = 0, banco = -1;
        bool dataNula = false;
        int colunas = 0, linhas = 0;
        QStringList titulos;
        QString cnpj, minimo, cepCidade;
    } recebido;
    RegistraRotinaImpressao(QStringLiteral("ImprimeBoletoSicoob"),
                            std::function<TRotinaImpressaoBoleto>([&](db::Query& q, report::TRDprint& rd) {
                                // Everything down to the text printer's sizes is read before Open,
                                // as this is the state in which the form hands the query over.
                                // Opening it is the routine's task.
                                recebido.aberta = q.Active();
                                recebido.sql = q.SQL.join(QLatin1Char('\n'));
                                recebido.primeiro = q.ParamByName(QStringLiteral("numero_primeiro_boleto")).AsFloat();
                                recebido.banco = q.ParamByName(QStringLiteral("banco")).AsFloat();
                                recebido.dataNula = q.ParamByName(QStringLiteral("data_base")).IsNull();
                                recebido.colunas = rd.TamanhoQteColunas;
                                recebido.linhas = rd.TamanhoQteLinhas;
                                q.Open();
                                for (; !q.Eof(); q.Next()) {
                                    recebido.titulos << q.FieldByName(QStringLiteral("numero_titulo")).AsString();
                                    recebido.cnpj = q.FieldByName(QStringLiteral("cnpj_cliente")).AsString();
                                    recebido.minimo = q.FieldByName(QStringLiteral("valor_minimo_boleto")).AsString();
                                    recebido.cepCidade = q.FieldByName(QStringLiteral("cep_cidade_cliente")).AsString();
                                    // The parameter comes back as a column of each row, so a
                                    // routine can take the first number from the data.
                                    EXPECT_EQ(q.FieldByName(QStringLiteral("numero_primeiro_boleto")).AsFloat(), 75600026501.0);
                                }
                            }));
    abreRomaneio();
    // The dot-matrix way takes every bank.
    form->CurrencyEdit1->SetValue(0);
    // The routine registered for Sicoob is called although the bank field holds 0.
    form->b_imprimeClick(nullptr);

    EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(recebido.aberta);
    EXPECT_THAT(recebido.sql.toStdString(),
                HasSubstr("and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM ORBEX.CLAUSULA_IN WHERE CHAVE = 0) "));
    EXPECT_TRUE(recebido.sql.endsWith(QStringLiteral(" order by titulo_receber.numero_titulo ")));
    // The ids of the invoices travel in the table under key 0, so the text of the query does not
    // change with the selection.
    EXPECT_FALSE(recebido.sql.contains(QStringLiteral("26511")));
    EXPECT_EQ(recebido.primeiro, 75600026501.0);
    EXPECT_EQ(recebido.banco, 0);
    // No base date is passed, as no order on this list is priced in an index.
    EXPECT_TRUE(recebido.dataNula);
    EXPECT_EQ(recebido.colunas, 82);
    EXPECT_EQ(recebido.linhas, 24);
    // The order's title once per invoice of the order that carries it.
    EXPECT_EQ(recebido.titulos, (QStringList{QStringLiteral("PV26501-1"), QStringLiteral("PV26501-1"), QStringLiteral("PV26501-1")}));
    EXPECT_EQ(recebido.minimo, QStringLiteral("5"));
    // The slash shows that the number arrives formatted and not as bare digits.
    EXPECT_TRUE(recebido.cnpj.contains(QLatin1Char('/'))) << recebido.cnpj.toStdString();
    EXPECT_TRUE(recebido.cepCidade.startsWith(QStringLiteral("CEP: "))) << recebido.cepCidade.toStdString();
    EXPECT_EQ(aberturasNota, 1);
}

// The checks run in the order of the cases: a number must be given, both fields must agree, then
// the length. The limit of eleven digits holds for FRIG and SOAP: 12345678901 passes and
// 123456789012 is refused. VAREJO prints with the twelve digits.
TEST_F(NotaFaturadaImpressao, TheFirstNumberIsCheckedAndTheInvoicesAreBoundForEveryLineOfBusiness) {
    impressaoLaser(0);
    // Counts over all the cases, so each one compares with the count before its own click.
    int chamadas = 0;
    RegistraRotinaImpressao(QStringLiteral("ImprimeBoletoSicoob"),
                            std::function<TRotinaImpressaoBoleto>([&](db::Query&, report::TRDprint&) { ++chamadas; }));
    const struct {
        const char* ramo;
        double primeiro, confirma;
        const char* mensagem;  // empty: printed
        // Not compared in the cases that print, where no message is expected.
        ui::MsgDlgType tipo;
    } casos[] = {
        {"FRIG", 0, 0, "Digite o número do primeiro boleto!", ui::MsgDlgType::Error},
        {"FRIG", 123, 124, "Número do boleto não confere! Digite novamente!", ui::MsgDlgType::Warning},
        {"FRIG", 123456789012.0, 123456789012.0, "Número de Boleto inválido!", ui::MsgDlgType::Error},
        {"SOAP", 123456789012.0, 123456789012.0, "Número de Boleto inválido!", ui::MsgDlgType::Error},
        {"FRIG", 12345678901.0, 12345678901.0, "", ui::MsgDlgType::Information},
        {"SOAP", 1, 1, "", ui::MsgDlgType::Information},
        {"VAREJO", 123456789012.0, 123456789012.0, "", ui::MsgDlgType::Information},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.ramo) + " " + std::to_string(c.primeiro));
        banco.exec(QStringLiteral("update orbex_fis.empresa set ramo_atividade = '%1' where codigo_empresa = 2").arg(QString::fromLatin1(c.ramo)));
        abreRomaneio();
        // Overwrites the number proposed at the opening, which would pass the checks.
        form->CurrencyEdit2->SetValue(c.primeiro);
        form->CurrencyEdit3->SetValue(c.confirma);
        // Drops the messages of the cases before, so that the size below counts this case alone.
        seam.messages.clear();
        const int antes = chamadas;
        if (*c.mensagem) {
            recusa([&] { form->b_imprimeClick(nullptr); });
            ASSERT_EQ(seam.messages.size(), 1u);
            EXPECT_EQ(seam.messages[0].text, QString::fromUtf8(c.mensagem));
            EXPECT_EQ(seam.messages[0].type, c.tipo);
            EXPECT_EQ(chamadas, antes);
            // True for the 123 and 124 pair alone. The other refusals are not checked for what
            // they leave in the fields.
            if (c.primeiro != c.confirma) {
                // Both fields emptied.
                EXPECT_TRUE(form->CurrencyEdit2->Text().isEmpty());
                EXPECT_TRUE(form->CurrencyEdit3->Text().isEmpty());
            }
        } else {
            form->b_imprimeClick(nullptr);
            EXPECT_TRUE(seam.messages.empty());
            EXPECT_EQ(chamadas, antes + 1);
            EXPECT_EQ(notasChave0(), (QStringList{QStringLiteral("26511"), QStringLiteral("26512"), QStringLiteral("26513")}));
        }
        form->Free();
        form = nullptr;
    }
}

}  // namespace
