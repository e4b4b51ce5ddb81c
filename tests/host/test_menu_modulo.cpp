// The host's menu of the module's screens on a clone of the demo plant, on the host's
// own connection as the host hands it over: every entry opens its screen (a list shown
// without waiting, the bank registry, the write-off of receivable titles and the document printing dialog modally, a receivable title on the key typed), a second click brings the same list
// back, and closing the menu frees them with the module's shared objects. The menu is
// also the point of sale's caller of the console's coupon routines: the demo's coupon
// sent and cancelled against the stand-in manager, the tape of each shown.

#include "host/MenuModulo.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>

#include <cstdint>

#include <gtest/gtest.h>

#include "host/DevolucaoMercadoria.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "src/boleto/U_Banco.h"
#include "src/boleto/U_Nota_Faturada_Detalhe_Impressao.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/documentos/U_ImprimeDocumento.h"
#include "src/edoc/pdv/U_FitaPDV.h"
#include "src/freight/U_Fretes_CTRC_Titulo.h"
#include "src/freight/U_Fretes_CTRC.h"
#include "src/freight/U_ManifestoCarga.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/integration/U_CEP.h"
#include "src/integration/U_Notify.h"
#include "src/integration/U_SEFAZ.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_AprovacaoTituloPagarDetalhe.h"
#include "src/outgoing/U_DevolucaoDigitacaoPedido.h"
#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"
#include "src/outgoing/U_MotivoDevolucao.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_nota_faturada.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "tests/support/HostConnection.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

namespace {

// Walks the application's top-level windows and returns the first one that is both of class Tela
// and visible, so a window that exists but is hidden counts as absent. The tests call it right
// after Abre to get hold of a list shown without waiting. It gives nullptr when nothing matches,
// which is why callers assert on the result before using it. The pointer is borrowed: the window
// still belongs to whoever opened it.
template <class Tela>
Tela* janelaVisivel() {
    for (QWidget* janela : QApplication::topLevelWidgets())
        if (auto* tela = dynamic_cast<Tela*>(janela); tela != nullptr && tela->isVisible())
            return tela;
    return nullptr;
}

// One long session through many entries, with a single list, modais, collecting what the modal
// handlers saw. The count asserted after each step depends on the steps before it: 1 after the
// banks, 2 after the title, 4 after the two boleto prints, 5 after the e-mail, 6 after the
// document printing, 8 after the lookups. Inserting or moving a step means shifting the later
// sizes and the mid() offsets.
TEST(MenuModulo, OpensEachScreenAsItsCallerOnTheHostsSession) {
    // The order of these locals matters, since they are destroyed in reverse: the menu's inner
    // block ends first, then the seam goes, then the host's connection, then the database clone.
    // The menu gets the connection as a plain integer and holds no ownership through it, so the
    // connection has to outlive the menu.
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    ui::ScriptedSeam seam;
    QStringList modais;
    // The handler stands in for the user at a modal window: it notes what was shown and returns
    // the result that closes it, so nobody has to click. A window of another class is cancelled
    // without leaving a trace in modais.
    seam.OnShowModal([&](QWidget& janela) {
        if (dynamic_cast<TF_Banco*>(&janela) != nullptr)
            modais << QStringLiteral("TF_Banco");
        return int(ui::mrCancel);
    });
    // Declared outside the menu's block on purpose. A QPointer turns null when its object is
    // destroyed, not when it is merely hidden, so the check after the block proves that the end of
    // the menu really deleted the list.
    QPointer<TF_OrdemCompra> ordens;
    {
        host::MenuModulo menu(reinterpret_cast<std::intptr_t>(host.get()));
        ASSERT_TRUE(menu.Abre(QStringLiteral("Ordens de Compra de Gado")));
        ordens = janelaVisivel<TF_OrdemCompra>();
        // ASSERT rather than EXPECT, because the next line goes through the pointer; a failure
        // here leaves the test function and still runs the destructors.
        ASSERT_NE(ordens, nullptr);
        EXPECT_TRUE(ordens->MainTable.Active());
        // The second click must yield the same object, so the address is compared and not just the
        // class.
        EXPECT_TRUE(menu.Abre(QStringLiteral("Ordens de Compra de Gado")));
        EXPECT_EQ(janelaVisivel<TF_OrdemCompra>(), ordens.data());

        EXPECT_TRUE(menu.Abre(QStringLiteral("Notas Fiscais de Entrada")));
        EXPECT_NE(janelaVisivel<TF_NotaEntrada>(), nullptr);
        EXPECT_TRUE(menu.Abre(QStringLiteral("Títulos a Pagar")));
        EXPECT_NE(janelaVisivel<TF_Titulo_Pagar>(), nullptr);
        EXPECT_TRUE(menu.Abre(QStringLiteral("Notas Fiscais de Saída Manuais")));
        const QPointer<TF_Nota_Avulsa> avulsas = janelaVisivel<TF_Nota_Avulsa>();
        ASSERT_NE(avulsas, nullptr);
        EXPECT_TRUE(avulsas->Q_Nota_Saida.Active());
        EXPECT_GE(avulsas->Q_Nota_Saida.RecordCount(), 3);
        EXPECT_TRUE(menu.Abre(QStringLiteral("Bancos")));
        EXPECT_EQ(modais, QStringList{QStringLiteral("TF_Banco")});
        // The write-off opens on the host's current company.
        seam.OnShowModal([&](QWidget& janela) {
            if (auto* baixa = dynamic_cast<TF_Recebimento_Titulo*>(&janela); baixa != nullptr)
                modais << baixa->DBLookupComboBox_Local->KeyValue().toString();
            return int(ui::mrCancel);
        });
        EXPECT_TRUE(menu.Abre(QStringLiteral("Liquidação de Títulos a Receber")));
        EXPECT_EQ(modais, (QStringList{QStringLiteral("TF_Banco"), QStringLiteral("1")}));
        // Takes the write-off's entry out again, leaving the list at one entry, which is the base
        // the sizes checked below count from.
        modais.removeLast();

        // Screens opened on one record ask for its key first; a cancelled or
        // non-numeric answer opens nothing.
        seam.AnswerInput(std::nullopt);
        // True from Abre means that the entry was found, not that a screen came up: it is expected
        // here for a cancelled question and below for a text that is not a number.
        EXPECT_TRUE(menu.Abre(QStringLiteral("e-Doc de uma NF-e")));
        seam.AnswerInput(QStringLiteral("abc"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Título a Receber")));
        EXPECT_EQ(modais.size(), 1);
        seam.OnShowModal([&](QWidget& janela) {
            if (auto* detalhe = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe*>(&janela); detalhe != nullptr)
                modais << detalhe->objectName();
            return int(ui::mrCancel);
        });
        seam.AnswerInput(QStringLiteral("74001"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Título a Receber")));
        ASSERT_EQ(modais.size(), 2);
        // The boleto print of outgoing invoices, on a manual invoice and on a shipping list.
        auto notas = [&](QWidget& janela) {
            if (auto* boletos = dynamic_cast<TF_Nota_Faturada_Detalhe_Impressao*>(&janela); boletos != nullptr)
                modais << QStringLiteral("%1 notas").arg(boletos->Q_Nota.RecordCount());
            return int(ui::mrCancel);
        };
        seam.OnShowModal(notas);
        seam.AnswerInput(QStringLiteral("26501"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Boletos de uma Nota Avulsa")));
        seam.OnShowModal(notas);
        seam.AnswerInput(QStringLiteral("26501"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Boletos das Notas de um Romaneio")));
        // The size is asserted before the content is compared, so that a screen that failed to
        // open is reported as a wrong count and stops the test there.
        ASSERT_EQ(modais.size(), 4);
        EXPECT_EQ(modais.mid(2), (QStringList{QStringLiteral("1 notas"), QStringLiteral("3 notas")}));
        // The notification composer on an entity, with its financial addresses.
        seam.OnShowModal([&](QWidget& janela) {
            // Reads the current row of the recipients table. The expected text holds two addresses
            // joined by a semicolon in one field, so it checks how they are joined as well as
            // which ones were found.
            if (auto* notify = dynamic_cast<TF_Notify*>(&janela); notify != nullptr)
                modais << notify->mtDestinatarios.FieldByName(QStringLiteral("EMAIL")).AsString();
            return int(ui::mrCancel);
        });
        seam.AnswerInput(QStringLiteral("213"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Notificação por E-mail")));
        ASSERT_EQ(modais.size(), 5);
        EXPECT_EQ(modais.last(), QStringLiteral("claudio.lemes@fazendalemes.com.br;contas@fazendalemes.com.br"));
        // The document printing dialog, into its global instance, released on close.
        seam.OnShowModal([&](QWidget& janela) {
            // The comparison with the global pointer is formatted as a number, so the trailing 1
            // in the expected text says that the dialog on screen was the global instance. The
            // null check after the call then covers its release, which can't be seen from inside
            // the handler.
            if (auto* documentos = dynamic_cast<TF_ImprimeDocumento*>(&janela); documentos != nullptr)
                modais << QStringLiteral("%1 %2").arg(documentos->Caption()).arg(F_ImprimeDocumento == documentos);
            return int(ui::mrCancel);
        });
        EXPECT_TRUE(menu.Abre(QStringLiteral("Impressão de Documentos")));
        ASSERT_EQ(modais.size(), 6);
        EXPECT_EQ(modais.last(), QStringLiteral("Impressão de Documentos 1"));
        EXPECT_EQ(F_ImprimeDocumento, nullptr);
        // The registration lookup on the typed CNPJ (none typed: nothing opens) and the
        // postal-code search.
        const auto consultas = [&](QWidget& janela) {
            if (auto* sefaz = dynamic_cast<TF_SEFAZ*>(&janela); sefaz != nullptr)
                modais << sefaz->edDocumento->Text();
            if (dynamic_cast<TF_CEP*>(&janela) != nullptr)
                modais << QStringLiteral("TF_CEP");
            return int(ui::mrCancel);
        };
        seam.OnShowModal(consultas);
        seam.AnswerInput(QString());
        EXPECT_TRUE(menu.Abre(QStringLiteral("Consulta Cadastro (CNPJ)")));
        seam.AnswerInput(QStringLiteral("08.412.765/0001-40"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Consulta Cadastro (CNPJ)")));
        seam.OnShowModal(consultas);
        EXPECT_TRUE(menu.Abre(QStringLiteral("Pesquisa CEP")));
        ASSERT_EQ(modais.size(), 8);
        EXPECT_EQ(modais.mid(6), (QStringList{QStringLiteral("08.412.765/0001-40"), QStringLiteral("TF_CEP")}));
        // The only e-Doc entry used in this test had its key question cancelled, so its global
        // must never have been left set.
        EXPECT_EQ(F_eDoc, nullptr);
        // The one caption here for which false is expected: Abre refuses a name it does not offer,
        // unlike an entry whose question was cancelled.
        EXPECT_FALSE(menu.Abre(QStringLiteral("Contas a Receber")));
        // No message box may have come up during the whole session. The texts are joined into the
        // failure output so that an unexpected one can be read there.
        EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(QLatin1Char('\n')).toStdString();
    }
    // Checked after the block because the menu's destructor does the freeing; inside the block
    // both lists would still be alive.
    EXPECT_EQ(ordens, nullptr);
    EXPECT_EQ(janelaVisivel<TF_NotaEntrada>(), nullptr);
}

// Opens the same entry with different keys in one session, so each pass also checks that the
// screen and the shared RomaneioCorrente move on from the previous shipping list instead of
// keeping its state.
TEST(MenuModulo, TheShippingListBillingScreenShowsTheDemoListsInvoices) {
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    ui::ScriptedSeam seam;
    {
        host::MenuModulo menu(reinterpret_cast<std::intptr_t>(host.get()));
        struct Caso {
            // The key is kept as text because it is fed to the input question as typed, and it
            // also appears in the expected caption.
            const char* romaneio;
            const char* notas;  // the numbers listed
            // Expected visibility of the two buttons. In the table below they are opposites:
            // 997003 shows b_receituario and hides b_libera_notas, the other two lists do the
            // reverse.
            bool receituario, libera;
        };
        // The packing company's plain and meat-dealer lists, the AGRI company's list.
        const Caso casos[] = {{"997001", "301,302,303", false, true},
                              {"997002", "311,312", false, true},
                              {"997003", "41,42,43", true, false}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.romaneio);
            seam.AnswerInput(QString::fromLatin1(c.romaneio));
            ASSERT_TRUE(menu.Abre(QStringLiteral("Faturamento de Romaneio")));
            TF_Nota_Faturada* lista = janelaVisivel<TF_Nota_Faturada>();
            ASSERT_NE(lista, nullptr);
            // The caption carries the typed key, which tells a freshly loaded screen from one
            // still showing the list of the previous pass.
            EXPECT_EQ(lista->Caption(), QStringLiteral("Notas Faturadas  -  Romaneio: ") + QString::fromLatin1(c.romaneio));
            QStringList notas;
            // Walks the screen's own query, moving the cursor the grid shows, so it is put back on
            // the first row afterwards. The numbers are joined in the order they come, so
            // "301,302,303" checks the sorting as well as the content.
            for (lista->Q_Nota_Fiscal.First(); !lista->Q_Nota_Fiscal.Eof(); lista->Q_Nota_Fiscal.Next())
                notas << lista->Q_Nota_Fiscal.FieldByName(QStringLiteral("NOTA_SAIDA")).AsString();
            EXPECT_EQ(notas.join(u','), QString::fromLatin1(c.notas));
            lista->Q_Nota_Fiscal.First();
            EXPECT_EQ(lista->b_receituario->Visible(), c.receituario);
            EXPECT_EQ(lista->b_libera_notas->Visible(), c.libera);
        }
        // RomaneioCorrente follows the last shipping list opened. After the loop that is 997003,
        // with MARCHANT 0; opening 997002 again must turn it to 1, and MarchantOuDistribuido()
        // with it.
        EXPECT_EQ(RomaneioCorrente.romaneio.MARCHANT, 0);
        seam.AnswerInput(QStringLiteral("997002"));
        ASSERT_TRUE(menu.Abre(QStringLiteral("Faturamento de Romaneio")));
        EXPECT_EQ(RomaneioCorrente.romaneio.MARCHANT, 1);
        EXPECT_TRUE(RomaneioCorrente.MarchantOuDistribuido());
        // A key of no shipping list shows no invoices.
        seam.AnswerInput(QStringLiteral("997199"));
        // The entry still answers true for an unknown key, but the list left visible by 997002
        // must be gone, one message must be shown and the shared shipping list must become
        // undefined. Otherwise later code could work on the previous list's data.
        ASSERT_TRUE(menu.Abre(QStringLiteral("Faturamento de Romaneio")));
        EXPECT_EQ(janelaVisivel<TF_Nota_Faturada>(), nullptr);
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Romaneio 997199 não encontrado.")});
        EXPECT_FALSE(RomaneioCorrente.Definido());
    }
}

// Covers a plain list and then a modal screen that opens a second modal from inside. What both
// modals show goes into vistos in the order it happens, so the final comparison also fixes the
// sequence.
TEST(MenuModulo, OpensTheReturnReasonsAndTheReturnDetailsOfATypedTitle) {
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    ui::ScriptedSeam seam;
    {
        host::MenuModulo menu(reinterpret_cast<std::intptr_t>(host.get()));
        ASSERT_TRUE(menu.Abre(QStringLiteral("Motivos de Devolução")));
        TF_MotivoDevolucao* motivos = janelaVisivel<TF_MotivoDevolucao>();
        ASSERT_NE(motivos, nullptr);
        EXPECT_EQ(motivos->Q_MotivoDevolucao.RecordCount(), 3);
        // The details read the typed title as the approval list's; its title opens read-only.
        QStringList vistos;
        seam.OnShowModal([&](QWidget& janela) {
            // A cast to a reference throws std::bad_cast when another window comes up, so a wrong
            // screen can't pass unnoticed as it would with a skipped pointer check.
            auto& d = dynamic_cast<TF_AprovacaoTituloPagarDetalhe&>(janela);
            vistos << d.DBTitulo->Caption() << QString::number(d.Q_Comissao.RecordCount());
            // Has to be registered before the click below: the button opens the editor modally and
            // Click() returns only once that editor is closed. The editor's name is therefore the
            // third entry, after the caption and the commission count.
            seam.OnShowModal([&](QWidget& editor) {
                vistos << editor.objectName();
                return int(ui::mrCancel);
            });
            d.b_detalhe->Click();
            return int(ui::mrCancel);
        });
        seam.AnswerInput(QStringLiteral("997401"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Detalhes da Devolução")));
        EXPECT_EQ(vistos, (QStringList{QStringLiteral("19741-1"), QStringLiteral("2"), QStringLiteral("F_Titulo_Receber_Novo_Detalhe")}));
        // Opening the details this way must not leave the approval list's global instance behind.
        EXPECT_EQ(F_AprovacaoTituloPagar, nullptr);
        EXPECT_TRUE(seam.Texts().isEmpty());
    }
}

// Two entries that each ask for a freight bill's key, checked through what the modal window holds
// at the moment it is shown.
TEST(MenuModulo, OpensTheTransportedInvoicesAndTheTitleDataOfATypedFreightBill) {
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    ui::ScriptedSeam seam;
    {
        host::MenuModulo menu(reinterpret_cast<std::intptr_t>(host.get()));
        QStringList vistos;
        seam.OnShowModal([&](QWidget& janela) {
            // The window is examined through its title and a grid found by object name, without
            // its class being named. If the grid is missing or of another type the count becomes
            // -1, which can't be confused with the 0 of an empty grid.
            auto* grade = dynamic_cast<ui::TDBGrid*>(janela.findChild<QWidget*>(QStringLiteral("DBGridNotas")));
            vistos << janela.windowTitle()
                   << QString::number(grade != nullptr ? grade->DataSource()->GetDataSet()->RecordCount() : -1);
            return int(ui::mrCancel);
        });
        seam.AnswerInput(QStringLiteral("997451"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Notas Transportadas de um Frete")));
        EXPECT_EQ(vistos, (QStringList{QStringLiteral("Dados Notas Fiscais Transportadas"), QStringLiteral("2")}));
        // The title data on the bill's company.
        vistos.clear();
        seam.OnShowModal([&](QWidget& janela) {
            auto& titulo = dynamic_cast<TF_Fretes_CTRC_Titulo&>(janela);
            // The key must arrive unchanged from the question, while the company is looked up from
            // the bill itself, since it was never typed.
            vistos << titulo.Empresa.toString() << titulo.IdFreteCtrc.toString();
            return int(ui::mrCancel);
        });
        seam.AnswerInput(QStringLiteral("997551"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Título de um Frete")));
        EXPECT_EQ(vistos, (QStringList{QStringLiteral("1"), QStringLiteral("997551")}));
        EXPECT_EQ(F_Fretes_CTRC_Titulo, nullptr);
        EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(u'\n').toStdString();
    }
}

// The handler plays the user on the transfer screen: it types both orders, lets the screen load,
// and reads the result before cancelling.
TEST(MenuModulo, OpensTheShippedBoxTransferByHandOverBothDatabases) {
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    ui::ScriptedSeam seam;
    {
        host::MenuModulo menu(reinterpret_cast<std::intptr_t>(host.get()));
        QStringList vistos;
        // Only looked at: the demo clones share one far database.
        seam.OnShowModal([&](QWidget& janela) {
            auto& t = dynamic_cast<TF_ExportacaoProdutosExpedidos&>(janela);
            // Taken before anything is typed: "0" and "1" show that the source order opens blank
            // and can be edited.
            vistos << QString::number(t.nedtPedOrigem->Value()) << QString::number(t.nedtPedOrigem->Enabled());
            // Setting a value from code moves no focus, so the exit handlers that a user would
            // trigger by leaving the field are called by hand. The order is that of the screen:
            // source order, destination order, then the two items. What is read below depends on
            // these calls having run.
            t.nedtPedOrigem->SetValue(997611);
            t.nedtPedOrigemExit(nullptr);
            t.nedtPedDestino->SetValue(997602);
            t.nedtPedDestinoExit(nullptr);
            t.Edt_ItemOrigemExit(nullptr);
            t.Edt_ItemDestinoExit(nullptr);
            // The transfer button is just read for its enabled state. Clicking it here would start
            // a real transfer, which this test has to avoid because of the shared database.
            vistos << t.lb_ClienteDestino->Caption() << QString::number(t.Q_Origem.RecordCount())
                   << t.Q_Origem.FieldByName(QStringLiteral("TIPO")).AsString() << QString::number(t.btnTransfereTodos->Enabled());
            return int(ui::mrCancel);
        });
        EXPECT_TRUE(menu.Abre(QStringLiteral("Exportação de Produtos Expedidos")));
        EXPECT_EQ(vistos, (QStringList{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("SUPERMERCADO BOA MESA LTDA"),
                                       QStringLiteral("2"), QStringLiteral("REMOTO"), QStringLiteral("1")}));
        EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(u'\n').toStdString();
    }
}

// Takes one coupon through its life in a fixed order: unknown key, sending, sending again,
// cancellation without a reason, cancellation. Each step relies on the state left by the one
// before, and is checked in up to three places: the requests the test manager received, the
// coupon's row, and the tape shown.
TEST(MenuModulo, PlaysThePointOfSaleCallerOnTheDemoCoupon) {
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    testsupport::ManagerEdocTeste manager(base);
    ui::ScriptedSeam seam;
    // The session's parameters the host leaves for the module, as the host program writes
    // them: the point of sale's own session opens from them.
    int ordem = 1;
    for (const QString& parametro : base.connectionParams()) {
        // Each parameter is cut at its first equals sign, so a value may contain further ones:
        // "options=a=b" gives the name "options" and the value "a=b".
        const qsizetype igual = parametro.indexOf(u'=');
        // The arg call with two texts fills %1 and %2 in one pass, and the later one fills the
        // marker that is left, %3, with the running number starting at 1. Quotes in the value are
        // doubled because it ends up inside an SQL literal.
        const QString sql =
            QStringLiteral("insert into orbex.orbex_session (name, c_value, n_value) values ('*BDE*%1', '%2', %3)")
                .arg(parametro.left(igual), parametro.mid(igual + 1).replace(u'\'', QStringLiteral("''")))
                .arg(ordem++);
        // These rows must be in place before the menu is built and a coupon is sent, as the point
        // of sale's session is opened from them.
        testsupport::hostExec(host.get(), sql.toUtf8().constData());
    }
    // The tapes shown, one text each, and the colour of their lines that tell the outcome.
    QStringList fitas;
    QList<ui::TColor> cores;
    // Each tape shown is answered once.
    const auto mostraFita = [&](QWidget& janela) {
        auto* fita = dynamic_cast<TF_FitaPDV*>(&janela);
        if (fita == nullptr) return int(ui::mrCancel);
        QStringList linhas;
        for (const auto& linha : fita->mmFita->Lines()) {
            linhas << linha.text.trimmed();
            if (linha.text.trimmed() == u"Autorizado o uso da NFCe" ||
                linha.text.trimmed() == u"Evento Registrado e Vinculado a NFCe!")
                cores << linha.color;
        }
        fitas << fita->Caption() + u'\n' + linhas.join(u'\n');
        return int(ui::mrOk);
    };
    // Reads one column of coupon 1 straight from the database, past the module. The cast to text
    // lets columns of different types be compared the same way.
    const auto cupom = [&](const char* coluna) {
        return base.scalar(QStringLiteral("select %1::text from orbex_pdv.cupom where id_cupom = 1").arg(QLatin1String(coluna)))
            .toString();
    };
    {
        host::MenuModulo menu(reinterpret_cast<std::intptr_t>(host.get()));
        // A key of no coupon does nothing.
        seam.AnswerInput(QStringLiteral("999"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("PDV: Enviar Cupom")));
        EXPECT_TRUE(fitas.isEmpty());
        // The request count is checked along with the tapes, so a sending that failed silently
        // would be noticed too.
        EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/nfce/envia").empty());

        seam.AnswerInput(QStringLiteral("1"));
        seam.OnShowModal(mostraFita);
        EXPECT_TRUE(menu.Abre(QStringLiteral("PDV: Enviar Cupom")));
        ASSERT_EQ(manager.pedidosA("/ManagerAPIWeb/nfce/envia").size(), 1u);
        EXPECT_EQ(cupom("situacao"), "A");
        ASSERT_EQ(fitas.size(), 1);
        EXPECT_TRUE(fitas.last().startsWith(QStringLiteral("Fita do PDV - Cupom 1\n")));
        EXPECT_TRUE(fitas.last().contains(QStringLiteral("\nAutorizado o uso da NFCe\n"))) << fitas.last().toStdString();
        // Comparing the whole list also demands that the first tape has exactly one outcome line,
        // and in green.
        EXPECT_EQ(cores, (QList<ui::TColor>{ui::clGreen}));
        EXPECT_TRUE(cupom("log_operacao_venda").startsWith(QStringLiteral("{\\rtf")));

        // Sent again once out of typing: resent, the manager already shows it authorised.
        seam.AnswerInput(QStringLiteral("1"));
        seam.OnShowModal(mostraFita);
        EXPECT_TRUE(menu.Abre(QStringLiteral("PDV: Enviar Cupom")));
        // The number of sending requests stays at 1 while the tapes go up to 2: the second run
        // shows its result without asking the manager to issue the coupon again.
        EXPECT_EQ(manager.pedidosA("/ManagerAPIWeb/nfce/envia").size(), 1u);
        EXPECT_EQ(cupom("situacao"), "A");
        EXPECT_EQ(fitas.size(), 2);

        // A cancellation whose reason is not typed sends nothing.
        seam.AnswerInput(QStringLiteral("1"));
        seam.AnswerInput(std::nullopt);
        EXPECT_TRUE(menu.Abre(QStringLiteral("PDV: Cancelar Cupom")));
        EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/nfce/cancela").empty());

        // Kept as a starting point because the earlier count is an EXPECT: should it fail, the
        // cancellation is still judged on adding exactly one tape.
        const qsizetype vistas = fitas.size();
        seam.AnswerInput(QStringLiteral("1"));
        seam.AnswerInput(QStringLiteral("Cliente desistiu da compra"));
        seam.OnShowModal(mostraFita);
        EXPECT_TRUE(menu.Abre(QStringLiteral("PDV: Cancelar Cupom")));
        // Asserted to hold one request before its first element is read. The typed reason is then
        // followed to both ends, the field of the request and the column of the coupon.
        const auto cancelamentos = manager.pedidosA("/ManagerAPIWeb/nfce/cancela");
        ASSERT_EQ(cancelamentos.size(), 1u);
        EXPECT_EQ(cancelamentos[0].campo(QStringLiteral("Justificativa")), "Cliente desistiu da compra");
        EXPECT_EQ(cupom("situacao"), "C");
        EXPECT_EQ(cupom("cancelamento_motivo"), "Cliente desistiu da compra");
        ASSERT_EQ(fitas.size(), vistas + 1);
        EXPECT_TRUE(fitas.last().contains(QStringLiteral("\nEvento Registrado e Vinculado a NFCe!\n")))
            << fitas.last().toStdString();
        EXPECT_EQ(cores.last(), ui::clGreen);
        EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(u'\n').toStdString();
        EXPECT_EQ(F_eDoc, nullptr);
    }
}

// Reads the list through its global instance, which the entry must have set. The test looks for
// particular numbers instead of a full match, so further pending bills in the demo data do not
// break it, while 7753 must stay out.
TEST(MenuModulo, OpensTheFreightBillListOnTheCompanysPendingBillsOfToday) {
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    ui::ScriptedSeam seam;
    {
        host::MenuModulo menu(reinterpret_cast<std::intptr_t>(host.get()));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Conhecimentos de Transporte (CTRC)")));
        ASSERT_NE(F_Fretes_CTRC, nullptr);
        QStringList numeros;
        db::Query& q = F_Fretes_CTRC->Q_Fretes;
        for (q.First(); !q.Eof(); q.Next()) numeros << q.FieldByName(QStringLiteral("NUMERO_CTRC")).AsString();
        // Company 1's pending bills of today with all their parties.
        EXPECT_TRUE(numeros.contains(QStringLiteral("7751")) && numeros.contains(QStringLiteral("7752"))) << numeros.join(u',').toStdString();
        EXPECT_FALSE(numeros.contains(QStringLiteral("7753")));
        EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(u'\n').toStdString();
        F_Fretes_CTRC->Close();
    }
}

// Checks the list first with its opening filter and then with printed and cancelled manifests let
// in.
TEST(MenuModulo, TheCargoManifestListShowsTheDemoManifests) {
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    ui::ScriptedSeam seam;
    {
        host::MenuModulo menu(reinterpret_cast<std::intptr_t>(host.get()));
        ASSERT_TRUE(menu.Abre(QStringLiteral("Manifestos de Carga")));
        TF_ManifestoCarga* lista = janelaVisivel<TF_ManifestoCarga>();
        ASSERT_NE(lista, nullptr);
        // Collects the manifest numbers and returns to the first row. The check of NUMERO_CTRC
        // below depends on that: it reads the current row, which must again be manifest 2.
        const auto numeros = [lista] {
            QStringList n;
            for (lista->Q_ManifestoCarga.First(); !lista->Q_ManifestoCarga.Eof(); lista->Q_ManifestoCarga.Next())
                n << lista->Q_ManifestoCarga.FieldByName(QStringLiteral("NUMERO_MANIFESTO")).AsString();
            lista->Q_ManifestoCarga.First();
            return n.join(u',');
        };
        EXPECT_EQ(numeros(), QStringLiteral("2"));
        EXPECT_EQ(lista->Q_ManifestoCarga.FieldByName(QStringLiteral("NUMERO_CTRC")).AsString(), QStringLiteral("7852"));
        // Ticking the boxes from code has to reload the list by itself, as nothing else happens
        // between the two readings: "2" becomes "1,2,3".
        lista->cbImpressos->SetChecked(true);
        lista->cbCancelados->SetChecked(true);
        EXPECT_EQ(numeros(), QStringLiteral("1,2,3"));
        EXPECT_TRUE(seam.Texts().isEmpty()) << seam.Texts().join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace

// The re-billing order entry of a typed return, on a new order of the return's company
// with the returned products ready to be added; closed unsaved, it leaves no order.
TEST(MenuModulo, OpensTheRebillingOrderEntryOfATypedReturn) {
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    ui::ScriptedSeam seam;
    {
        host::MenuModulo menu(reinterpret_cast<std::intptr_t>(host.get()));
        QStringList vistos;
        seam.OnShowModal([&](QWidget& janela) {
            auto& digitacao = dynamic_cast<TF_DevolucaoDigitacaoPedido&>(janela);
            // Notes the title, the company of the new order, the count of returned products on
            // offer and the return type, which gives the expected "1", "4" and "1" after the
            // title.
            vistos << janela.windowTitle() << digitacao.MainTable->FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsString()
                   << QString::number(digitacao.Devolucao().Q_WorkItemPedido->RecordCount())
                   << QString::number(digitacao.Devolucao().tipoDevolucao);
            return int(ui::mrCancel);
        });
        seam.AnswerInput(QStringLiteral("997701"));
        // Must be given before Abre, since the screen opens, is cancelled and asks its question
        // all within that one call.
        seam.AnswerMessage(ui::mrNo);  // the new order is not saved
        EXPECT_TRUE(menu.Abre(QStringLiteral("Digitação Pedido (refaturamento)")));
        EXPECT_EQ(vistos, (QStringList{QStringLiteral("Digitação Pedido"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("1")}));
        EXPECT_EQ(F_DevolucaoDigitacaoPedido, nullptr);
        // The question about unsaved data must be the sole message. The key prompt answered
        // earlier does not count among these texts.
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    }
    // Asked of the database after the menu is gone, so that an order written while closing or
    // while freeing the screens would be counted as well.
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_ven.pedido where sequencial_pedido between 997731 and 997749")).toInt(), 0);
}

// The goods-return screen opens on the typed returned order, loaded, and starts the
// wizard from "&Assistente"; an order that does not exist opens nothing.
TEST(MenuModulo, OpensTheGoodsReturnScreenOnATypedOrderAndStartsTheWizard) {
    testsupport::TestDatabase base(testsupport::TestDatabase::Template::Demo);
    testsupport::PgConn host = testsupport::conectaComoHost(base);
    ui::ScriptedSeam seam;
    {
        host::MenuModulo menu(reinterpret_cast<std::intptr_t>(host.get()));
        QStringList vistos;
        seam.OnShowModal([&](QWidget& janela) {
            auto& tela = dynamic_cast<TF_DevolucaoMercadoria&>(janela);
            // The customer's name and the count of products are read before the wizard starts,
            // which shows that the order was loaded on opening and not by the wizard.
            vistos << tela.Lb_Cliente->Caption() << QString::number(tela.mtWorkItemPedido.RecordCount());
            // Registered before the click for the wizard that opens on top of this screen; its
            // name and starting page become the last two entries of vistos.
            seam.OnShowModal([&](QWidget& assistente) {
                vistos << assistente.objectName() << QString::number(dynamic_cast<TF_DevolucaoMercadoriaAssistente&>(assistente).PaginaAtual());
                return int(ui::mrCancel);
            });
            tela.B_Assistente->Click();
            return int(ui::mrCancel);
        });
        seam.AnswerInput(QStringLiteral("997651"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Devolução de Mercadoria")));
        EXPECT_EQ(vistos, (QStringList{QStringLiteral("Cláudio Roberto Lemes"), QStringLiteral("2"),
                                       QStringLiteral("F_DevolucaoMercadoriaAssistente"), QStringLiteral("6")}));
        EXPECT_EQ(F_DevolucaoMercadoria, nullptr);
        // Being empty at this point, the message list can be compared as a whole after the unknown
        // order, where exactly one text is expected.
        EXPECT_TRUE(seam.Texts().isEmpty());

        seam.AnswerInput(QStringLiteral("997699"));
        EXPECT_TRUE(menu.Abre(QStringLiteral("Devolução de Mercadoria")));
        EXPECT_EQ(seam.Texts(), QStringList{QStringLiteral("Pedido 997699 não encontrado.")});
    }
}
