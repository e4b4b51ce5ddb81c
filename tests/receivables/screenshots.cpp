// Pictures of the receivable-title screens on the demo plant: the detail of title 74001
// on each tab that has data (and 74002's comments, 74003's receipts, 74009's
// conversion), a new title of the manual invoice 26501 as its screen opens it, the
// installment dialog, the observation of an instruction and the follow-up editor; the
// instruction editor of 74005, the approval panel of 75002 (waiting) and a page of
// 75001's approval report; the batch
// instruction screen with two pending lines and its value dialog; the write-off screen
// on both tabs, its bank-movement receipt and the receipt detail, the cheque receipt with a
// cheque's editor and its bank and species searches, the conversion and its title editor;
// the goods-return screen, the goods-return wizard's pages and the manual export of
// shipped quantities.
//
//   receivables_screenshots <database> <folder>
//
// The connection comes from PGHOST and PGPORT (scripts/pg.sh env); the program logs in
// as the plant's user "operador" with the application role and company 1, as the host
// does, and hands the connection to the module.

#include <cstdio>

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QString>

#include "platform/data/Query.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Style.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/NotaSaidaServicos.h"
#include "src/receivables/U_Acompanhamento_Titulo_Receber.h"
#include "src/receivables/U_GerarParcelasContasReceber.h"
#include "src/receivables/U_Instrucao_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo.h"
#include "src/receivables/U_Recebimento_Titulo_Banco.h"
#include "src/receivables/U_Recebimento_Titulo_Banco_Detalhe.h"
#include "src/receivables/U_RRelatorioNotaPromissoria.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque.h"
#include "src/receivables/U_Recebimento_Titulo_Cheque_Detalhe.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao.h"
#include "src/receivables/U_Recebimento_Titulo_Conversao_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Boleto.h"
#include "src/receivables/U_Titulo_Receber_Novo_Detalhe_Instrucao.h"

#include "host/DevolucaoMercadoria.h"
#include "src/outgoing/U_DevolucaoExportacaoProdutosManual.h"
#include "src/receivables/U_DevolucaoMercadoriaAssistente.h"
#include "tests/support/FotografiasDemo.h"

namespace {

using fotografias::salva;

// Opens the title list without showing it. EMPRESA and CHAVE are set while the query is closed, so
// Open runs with the new key and not the one the form started with. The form has no owner, so the
// caller must Free it.
TF_Titulo_Receber_Novo* abreLista(qint64 chave) {
    auto* lista = ui::Create<TF_Titulo_Receber_Novo>(nullptr);
    db::Query& q = lista->Q_Titulo_Receber;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
    q.Open();
    return lista;
}

}  // namespace

// Runs the scenes in a fixed order on one connection. Each scene registers a handler for the next
// modal dialog, triggers the action that opens it, and takes the picture from inside the handler.
// The exit code is 0 on success, 1 when the connection, a picture or a scene fails, and 2 on wrong
// usage.
int main(int argc, char** argv) {
    // argc counts the program name, so 3 means exactly one database and one folder.
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s BANCO PASTA\n", argv[0]);
        return 2;
    }
    // Qt needs the application object before the first widget exists, and the style is applied
    // before any form is built.
    QApplication aplicacao(argc, argv);
    ui::ApplyStyle(aplicacao);
    const QDir pasta(QString::fromLocal8Bit(argv[2]));
    // mkpath also creates missing parent folders and accepts a folder that already exists, so the
    // program can be run again into the same place.
    QDir().mkpath(pasta.path());

    // The connection object stays in main until it returns, because the module is only lent its
    // pointer below.
    const fotografias::Conexao host = fotografias::conectaComoHost(argv[1]);
    if (!host) return 1;

    // Answers the modal dialogs in place of a user. Each OnShowModal call must come before the
    // click or call that opens its dialog. Dialogs opened from within a dialog are registered
    // inside the outer handler, so only one handler is waiting at a time.
    ui::ScriptedSeam seam;
    bool ok = true;
    // salva stands on the left of && so that it runs even after an earlier failure. One bad
    // picture leaves ok false for good, but the remaining ones are still taken.
    auto pagina = [&](QWidget& janela, const QString& nome) { ok = salva(janela, pasta, nome) && ok; };
    // Leaves a title detail without saving: Cancel ends the edit of the current row, then
    // CancelUpdates drops the changes still held in the dataset's cache. The result is the modal
    // code the handler returns, hence the conversion to int.
    auto desiste = [](TF_Titulo_Receber_Novo_Detalhe& d) {
        d.MainTable->Cancel();
        d.MainTable->CancelUpdates();
        return int(ui::mrCancel);
    };

    try {
        // The module receives the raw pointer as an integer, and ownership stays with host. This
        // must precede the first form, since the forms' queries run on that connection.
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        // Title 74001 on every tab that has data.
        {
            TF_Titulo_Receber_Novo* lista = abreLista(74001);
            // Capturing by reference is sound here: the handler runs during the B_Altera click
            // below, while this block's locals are still alive.
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
                // Pairs each tab with the suffix of its picture, so {TabBoleto, "boleto"} ends up
                // as titulo-receber-boleto.png.
                const std::pair<ui::TTabSheet*, const char*> abas[] = {
                    {d.TabSheet1, "documento"}, {d.TabSheet5, "instrucoes"}, {d.TabBoleto, "boleto"}, {d.TabSheet4, "negociacao"},
                    {d.TabSheet7, "lucros-perdas"}, {d.TabSheet3, "observacoes"}, {d.TabSheet8, "comissao"},
                };
                for (const auto& [aba, nome] : abas) {
                    d.PageControl1->SetActivePage(aba);
                    // The change handler is called by hand, because in the VCL setting the active
                    // page from code raises no change event.
                    d.PageControl1Change(d.PageControl1);
                    pagina(d, QStringLiteral("titulo-receber-%1.png").arg(QString::fromLatin1(nome)));
                }
                // The observation of its protest instruction, as a double click on the
                // instruction opens it.
                d.PageControl1->SetActivePage(d.TabSheet5);
                d.PageControl1Change(d.PageControl1);
                // Registered before the double click below, which opens the observation while the
                // title detail is still on screen.
                seam.OnShowModal([&](QWidget& observacao) {
                    pagina(observacao, QStringLiteral("titulo-receber-observacao-instrucao.png"));
                    return int(ui::mrOk);
                });
                d.DBGrid2DblCick(d.DBGrid2);
                // The installments of the title.
                seam.OnShowModal([&](QWidget& parcelas) {
                    pagina(parcelas, QStringLiteral("titulo-receber-gerar-parcelas.png"));
                    return int(ui::mrCancel);
                });
                // Enabled by force so that the click does not depend on the state the form gave
                // the button for this title.
                d.b_parcela->SetEnabled(true);
                d.b_parcela->Click();
                return desiste(d);
            });
            lista->B_Altera->Click();
            // The list is freed only after the click has returned, when the detail it opened is
            // already closed.
            lista->Free();
        }
        // 74002: comments, the follow-up editor and the cancelled write-off.
        {
            TF_Titulo_Receber_Novo* lista = abreLista(74002);
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
                d.PageControl1->SetActivePage(d.TabSheet6);
                d.PageControl1Change(d.PageControl1);
                pagina(d, QStringLiteral("titulo-receber-comentarios.png"));
                d.PageControl1->SetActivePage(d.TabSheet9);
                pagina(d, QStringLiteral("titulo-receber-cancelamento-baixa.png"));
                // AlteraRegistro is handed this dataset, so moving to the first row decides which
                // comment the editor shows.
                d.Q_Comentario.First();
                seam.OnShowModal([&](QWidget& editor) {
                    pagina(editor, QStringLiteral("titulo-receber-acompanhamento.png"));
                    return int(ui::mrCancel);
                });
                d.F_Acompanhamento->AlteraRegistro(d.Q_Comentario);
                return desiste(d);
            });
            lista->B_Altera->Click();
            lista->Free();
        }
        // 74003: its receipt; 74009: the conversion it came from.
        for (const auto& [chave, nome] : {std::pair<qint64, const char*>{74003, "historico-recebimento"}, {74009, "conversao"}}) {
            TF_Titulo_Receber_Novo* lista = abreLista(chave);
            // For 74003 this gives titulo-receber-historico-recebimento.png, and for 74009
            // titulo-receber-conversao.png.
            const QString arquivo = QStringLiteral("titulo-receber-%1.png").arg(QString::fromLatin1(nome));
            // The lambda needs this as a plain variable: C++17 does not let a lambda capture a
            // structured binding such as chave.
            const bool conversao = chave == 74009;
            seam.OnShowModal([&, arquivo, conversao](QWidget& janela) {
                auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
                // 74009 goes to TabConversao, and 74003 to TabSheet2.
                d.PageControl1->SetActivePage(conversao ? d.TabConversao : d.TabSheet2);
                d.PageControl1Change(d.PageControl1);
                pagina(d, arquivo);
                return desiste(d);
            });
            lista->B_Altera->Click();
            lista->Free();
        }
        // 74422: the boleto tab with its stored boleto, the print dialog of "Atualizar"
        // (opened directly: the title has receipts), the complementary-title dialog, its
        // PEFIN twin 74424 on the Serasa/PEFIN tab.
        {
            TF_Titulo_Receber_Novo* lista = abreLista(74422);
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
                d.PageControl1->SetActivePage(d.TabBoleto);
                d.PageControl1Change(d.PageControl1);
                pagina(d, QStringLiteral("titulo-receber-boleto-gerados.png"));
                // Created with the detail as its owner. As the form's own button is bypassed, the
                // title key and the value option must be set here before ShowModal.
                auto* dialogo = ui::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(&d);
                dialogo->setSequencialTitulo(74422);
                dialogo->habilitaOpcaoValorDocumento(false);
                seam.OnShowModal([&](QWidget& impressao) {
                    pagina(impressao, QStringLiteral("titulo-receber-impressao-boleto.png"));
                    return int(ui::mrCancel);
                });
                dialogo->ShowModal();
                dialogo->Release();
                // Registered only after the print dialog has closed; registered earlier, it could
                // have answered that dialog instead.
                seam.OnShowModal([&](QWidget& complementar) {
                    pagina(complementar, QStringLiteral("titulo-receber-boleto-complementar.png"));
                    return int(ui::mrCancel);
                });
                d.btnComplementar->Click();
                return desiste(d);
            });
            lista->B_Altera->Click();
            lista->Free();
            // The variable is reused for a second list. The first one was freed just above, so the
            // two titles are never open together.
            lista = abreLista(74424);
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
                d.PageControl1->SetActivePage(d.TabSerasa);
                d.PageControl1Change(d.PageControl1);
                pagina(d, QStringLiteral("titulo-receber-serasa-pefin.png"));
                return desiste(d);
            });
            lista->B_Altera->Click();
            lista->Free();
        }
        // 74005: the instruction editor on a new row, left without saving.
        {
            TF_Titulo_Receber_Novo* lista = abreLista(74005);
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
                d.PageControl1->SetActivePage(d.TabSheet5);
                d.PageControl1Change(d.PageControl1);
                // The editor works on the detail form's Q_Instrucao, so the values are written
                // through d while the picture is taken of the editor.
                seam.OnShowModal([&](QWidget& editor) {
                    auto& e = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe_Instrucao&>(editor);
                    d.Q_Instrucao.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetAsInteger(7);
                    // No focus really leaves the field in a scripted run, so the exit handler is
                    // called by hand on the code just written.
                    e.DBEdit1Exit(e.DBEdit1);
                    d.Q_Instrucao.FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("30/06/2026"));
                    d.Q_Instrucao.FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Cliente pediu novo prazo."));
                    pagina(editor, QStringLiteral("titulo-receber-instrucao-detalhe.png"));
                    // The new instruction row is dropped before the editor closes. The outer
                    // handler then calls desiste for the title itself.
                    d.Q_Instrucao.Cancel();
                    return int(ui::mrCancel);
                });
                d.b_adiciona_instrucao->Click();
                return desiste(d);
            });
            lista->B_Altera->Click();
            lista->Free();
        }
        // 75002: the approval panel of a title waiting for approval; 75001's report.
        {
            TF_Titulo_Receber_Novo* lista = abreLista(75002);
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
                // No tab is chosen here: the picture shows the detail just as it opens.
                pagina(d, QStringLiteral("titulo-receber-aprovacao.png"));
                return desiste(d);
            });
            lista->B_Altera->Click();
            // The first handler was used up by the detail, so the report's window needs its own.
            seam.OnShowModal([&](QWidget& janela) {
                pagina(janela, QStringLiteral("titulo-receber-relatorio-aprovacao.png"));
                return int(ui::mrCancel);
            });
            // The report takes its title as an argument, so 75001 can be printed from a list that
            // is open on 75002. The date comes from the server and not from this machine.
            lista->GeraRelatorio(75001, DataHoraServidor().date(), false);
            lista->Free();
        }
        // The batch instruction screen: two pending protest orders of company 1's titles.
        {
            auto* tela = ui::Create<TF_Instrucao_Titulo>(nullptr);
            seam.OnShowModal([&](QWidget& janela) {
                auto& t = dynamic_cast<TF_Instrucao_Titulo&>(janela);
                t.Edit_Instrucao->SetText(QStringLiteral("1"));
                // Setting the text from code does not move the focus, so the exit handler that
                // reacts to the instruction code is run explicitly.
                t.Edit_InstrucaoExit(t.Edit_Instrucao);
                // The entries are looked up by their text, so reordering the combo does not change
                // the search. A text that is not in the list gives -1, which in the VCL means no
                // selection.
                t.ComboBox_Campo->SetItemIndex(static_cast<int>(t.ComboBox_Campo->Items().indexOf(QStringLiteral("Numero"))));
                t.ComboBox_Operador->SetItemIndex(static_cast<int>(t.ComboBox_Operador->Items().indexOf(QStringLiteral("Iniciado"))));
                t.Edit_Valor->SetText(QStringLiteral("RC-"));
                t.B_Pesquisar->Click();
                t.Q_Titulo.First();
                // Marks at most two rows and stops early at the end of the data, so a search with
                // a single hit marks one row. The mark applies to the current row, so it has to
                // come before Next.
                for (int i = 0; i < 2 && !t.Q_Titulo.Eof(); ++i) {
                    t.DBGrid_Titulos->SetCurrentRowSelected(true);
                    t.Q_Titulo.Next();
                }
                seam.OnShowModal([&](QWidget& dialogo) {
                    auto& dlg = dynamic_cast<TF_Instrucao_Titulo_Detalhe&>(dialogo);
                    // The dialog edits its pending line through this data source. The dataset is
                    // only borrowed here and must not be freed.
                    db::DataSet* linha = dlg.DS_Pendente.GetDataSet();
                    linha->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(QStringLiteral("5 dias"));
                    linha->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Protesto dos títulos vencidos do lote."));
                    pagina(dialogo, QStringLiteral("instrucao-titulo-detalhe.png"));
                    // mrOk accepts the values, unlike most handlers here, because the batch screen
                    // is photographed next with its pending lines.
                    return int(ui::mrOk);
                });
                t.B_Adiciona->Click();
                pagina(t, QStringLiteral("instrucao-titulo.png"));
                return int(ui::mrCancel);
            });
            tela->ShowModal();
            tela->Free();
        }
        // A new title of the manual invoice 26501, as its screen opens it.
        {
            // The callback stands in for the invoice screen and supplies the current invoice,
            // 26501. It must be registered before the list and its detail are opened.
            nota_saida::RegistraNotaAvulsa([] { return QVariant(26501); });
            // The manual-invoice list's hidden shipping-list invoices and their billing form.
            nota_saida::RegistraNotaFaturada([] { return QVariant(); });
            nota_saida::RegistraFaturamentoNotaSaida();
            // Key -1 matches no title, so the list starts empty and the only row is the one B_Novo
            // inserts.
            TF_Titulo_Receber_Novo* lista = abreLista(-1);
            lista->avulsa = true;
            db::Query& q = lista->Q_Titulo_Receber;
            // Replaces the list's own insert handler, so that handler is called first by hand. The
            // invoice's values come after it and win over any defaults it sets. The lambda holds a
            // plain pointer to the list, which owns the query and therefore outlives the handler.
            q.AfterInsert = [lista](db::DataSet& d) {
                lista->Q_Titulo_ReceberAfterInsert(d);
                d.FieldByName(QStringLiteral("CODIGO_EMPRESA")).SetAsInteger(2);
                d.FieldByName(QStringLiteral("CODIGO_CLIENTE")).SetAsInteger(26501);
                d.FieldByName(QStringLiteral("ORIGEM")).SetAsString(QStringLiteral("F"));
                d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(26501);
                d.FieldByName(QStringLiteral("CODIGO_ESPECIE")).SetAsString(QStringLiteral("DUP"));
            };
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_Titulo_Receber_Novo_Detalhe&>(janela);
                pagina(d, QStringLiteral("titulo-receber-novo-nota-avulsa.png"));
                return desiste(d);
            });
            lista->B_Novo->Click();
            lista->Free();
            // Releases the invoice registrations after the list is gone, so the later scenes start
            // without them.
            nota_saida::Libera();
        }
        // The write-off screen: client 26501's open titles, a bank-movement write-off of
        // two of them with the receipt detail of one, and the settled write-offs.
        {
            auto* baixa = ui::Create<TF_Recebimento_Titulo>(nullptr);
            baixa->Show();
            baixa->ComboBox1->SetItemIndex(2);
            // The screen is driven by setting a control and then calling its event handler, in the
            // order a user would: filter kind, client, search. The null sender is passed because
            // no control raised the event.
            baixa->ComboBox1Change(nullptr);
            baixa->Edit_Codigo->SetValue(26501);
            baixa->Edit_CodigoExit(nullptr);
            baixa->B_ExecutaClick(nullptr);
            // This code decides which dialog B_BaixarClick opens. The casts in the handlers show
            // the pairs used here: 13 opens the bank receipt, 15 the cheque receipt and 16 the
            // conversion.
            baixa->Edit3->SetText(QStringLiteral("13"));
            baixa->Edit3Exit(nullptr);
            for (qint64 t : {74111, 74112}) {
                // Locate moves to the title and returns false when it is not listed, in which case
                // no row is marked. Without the test, the row that happened to be current would be
                // selected instead.
                if (baixa->Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), t)) baixa->DBGrid3->SetCurrentRowSelected(true);
            }
            pagina(*baixa, QStringLiteral("liquidacao-titulos-pendentes.png"));
            seam.OnShowModal([&](QWidget& janela) {
                auto& banco = dynamic_cast<TF_Recebimento_Titulo_Banco&>(janela);
                pagina(banco, QStringLiteral("liquidacao-recebimento-banco.png"));
                seam.OnShowModal([&](QWidget& detalhe) {
                    pagina(detalhe, QStringLiteral("liquidacao-recebimento-detalhe.png"));
                    auto& d = dynamic_cast<TF_Recebimento_Titulo_Banco_Detalhe&>(detalhe);
                    // Ends the edit of the receipt detail before it closes. The bank dialog also
                    // answers mrCancel, so the two titles are not settled.
                    d.MainTable->Cancel();
                    return int(ui::mrCancel);
                });
                banco.b_modificaClick(nullptr);
                return int(ui::mrCancel);
            });
            baixa->B_BaixarClick(nullptr);
            baixa->PageControl1->SetActivePage(baixa->TabSheet2);
            baixa->PageControl1Change(nullptr);
            // The period follows this machine's clock: run on 16 March, it goes from 11 to 16
            // March.
            baixa->DataInicial2->SetDate(QDate::currentDate().addDays(-5));
            baixa->DataFinal2->SetDate(QDate::currentDate());
            baixa->B_Executa2Click(nullptr);
            // Only places the cursor on one bank movement for the picture; the search above has
            // already filled the grid.
            baixa->Q_Baixa.Locate(QStringLiteral("MOVIMENTO_BANCARIO"), 74101);
            pagina(*baixa, QStringLiteral("liquidacao-titulos-liquidados.png"));
            baixa->Free();
        }
        // The cheque receipt of 74111 with a cheque in its editor, and the conversion of
        // client 74001's 74109 and 74110 into a new title with its promissory note; both
        // cancelled, so the demo keeps its open titles.
        {
            // Opens the write-off screen on given titles with a given receipt type, and leaves
            // closing it to the caller. Every title is entered by key first, then the type is set,
            // and only then are the rows marked, in a second pass over the complete list.
            auto abreBaixa = [](std::initializer_list<qint64> titulos, const char* tipo) {
                auto* baixa = ui::Create<TF_Recebimento_Titulo>(nullptr);
                baixa->Show();
                for (qint64 t : titulos) {
                    // The edit control takes a double, which holds whole numbers exactly up to
                    // 2^53, so keys of this size are not rounded.
                    baixa->Edit_Chave->SetValue(static_cast<double>(t));
                    baixa->Edit_ChaveExit(nullptr);
                }
                baixa->Edit3->SetText(QString::fromLatin1(tipo));
                baixa->Edit3Exit(nullptr);
                for (qint64 t : titulos)
                    if (baixa->Q_Titulo_Aberto.Locate(QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), t)) baixa->DBGrid3->SetCurrentRowSelected(true);
                return baixa;
            };
            TF_Recebimento_Titulo* baixa = abreBaixa({74111}, "15");
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_Recebimento_Titulo_Cheque&>(janela);
                seam.OnShowModal([&](QWidget& editor) {
                    auto& e = dynamic_cast<TF_Recebimento_Titulo_Cheque_Detalhe&>(editor);
                    db::Query& c = *e.MainTable;
                    // Splits one cheque-reader line into bank, branch, cheque number, account and
                    // bar code. The pieces are then written to the editor's fields one by one.
                    const LeituraCheque lida = CamposLeituraCheque(QStringLiteral("<23704567<0180012345>300001234568:"));
                    c.FieldByName(QStringLiteral("CODIGO_BANCO")).SetAsString(lida.banco);
                    // The bank's exit handler runs on the code just set, before the remaining
                    // cheque fields are filled in.
                    e.DBEdit1Exit(nullptr);
                    c.FieldByName(QStringLiteral("CODIGO_AGENCIA")).SetAsString(lida.agencia);
                    c.FieldByName(QStringLiteral("NUMERO_CHEQUE")).SetAsString(lida.cheque);
                    c.FieldByName(QStringLiteral("NUMERO_CONTA")).SetAsString(lida.conta);
                    c.FieldByName(QStringLiteral("CODIGO_BARRA")).SetAsString(lida.codigoBarra);
                    c.FieldByName(QStringLiteral("VENCIMENTO_ORIGINAL")).SetAsDate(QDate::currentDate().addDays(30));
                    c.FieldByName(QStringLiteral("VENCIMENTO")).SetAsDate(QDate::currentDate().addDays(30));
                    c.FieldByName(QStringLiteral("PORTADOR")).SetAsString(QStringLiteral("O PRÓPRIO CLIENTE"));
                    pagina(e, QStringLiteral("liquidacao-cheque-detalhe.png"));
                    // The searches of the cheque's bank (by name) and of its species.
                    seam.OnShowModal([&](QWidget& pesquisa) {
                        pagina(pesquisa, QStringLiteral("liquidacao-cheque-pesquisa-banco.png"));
                        return int(ui::mrCancel);
                    });
                    // Each search is opened by its own handler call and cancelled, so the cheque
                    // keeps the bank and species it already had.
                    e.b_bancoClick(e.b_banco);
                    seam.OnShowModal([&](QWidget& pesquisa) {
                        pagina(pesquisa, QStringLiteral("liquidacao-cheque-pesquisa-especie.png"));
                        return int(ui::mrCancel);
                    });
                    e.B_EspecieClick(e.B_Especie);
                    // Saves the cheque into the receipt dialog only. The picture taken after the
                    // editor closes can therefore show it, and B_CancelaClick then discards the
                    // whole receipt.
                    e.B_Grava->Click();
                    return int(ui::mrOk);
                });
                // Opens the cheque editor and returns once the nested handler has finished, so the
                // next picture is taken with the editor closed.
                d.SpeedButton1Click(nullptr);
                pagina(d, QStringLiteral("liquidacao-recebimento-cheque.png"));
                d.B_CancelaClick(nullptr);
                return int(ui::mrCancel);
            });
            baixa->B_BaixarClick(nullptr);
            baixa->Free();

            // The pointer is reused after the cheque screen has been freed. Both titles are marked
            // here, so one conversion covers the two.
            baixa = abreBaixa({74109, 74110}, "16");
            seam.OnShowModal([&](QWidget& janela) {
                auto& c = dynamic_cast<TF_Recebimento_Titulo_Conversao&>(janela);
                seam.OnShowModal([&](QWidget& editor) {
                    auto& e = dynamic_cast<TF_Recebimento_Titulo_Conversao_Detalhe&>(editor);
                    // Both due dates get the same day, 45 days from today, so the picture shows a
                    // title whose due date was never changed.
                    e.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).SetAsDate(QDate::currentDate().addDays(45));
                    e.MainTable->FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetAsDate(QDate::currentDate().addDays(45));
                    pagina(e, QStringLiteral("liquidacao-conversao-detalhe.png"));
                    e.B_Grava->Click();
                    return int(ui::mrOk);
                });
                // Runs the title editor above. The destination title read further down exists only
                // after this call has returned.
                c.b_adicionaClick(nullptr);
                pagina(c, QStringLiteral("liquidacao-conversao.png"));
                // The new title's promissory note, as its preview shows the page.
                LimpaClausulaIn(0);
                // The key goes into list 0 before the report's query is opened, and the list is
                // emptied first so that no key from an earlier use joins it. It is read from the
                // destination dataset because the title was created a moment ago.
                InsereClausulaIn(0, c.Q_Titulo_Destino.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
                TF_RRelatorioNotaPromissoria nota;
                nota.Q_Relatorio.Open();
                const report::PreparedReport paginas = nota.Prepara();
                const QString arquivo = pasta.filePath(QStringLiteral("nota-promissoria.png"));
                // The page count is tested first, so page 0 is rendered only when the note has
                // exactly one page. With none or two, no image is written and ok becomes false.
                // The old ok stands last so that an earlier failure does not skip this picture.
                ok = paginas.pageCount() == 1 && report::renderPageImage(paginas, 0).save(arquivo) && ok;
                std::printf("%s\n", qPrintable(arquivo));
                // Must come after the note is prepared: cancelling drops the new title that the
                // report prints.
                c.B_CancelaClick(nullptr);
                return int(ui::mrCancel);
            });
            baixa->B_BaixarClick(nullptr);
            baixa->Free();
        }
        // The goods return of order 997651 on the stand-in goods-return screen, the
        // wizard's twelve pages (reason 997401 typed) and the manual export of the order's
        // shipped quantities.
        {
            auto* devolucao = ui::Create<TF_DevolucaoMercadoria>(nullptr);
            devolucao->CarregaPedido(997651);
            pagina(*devolucao, QStringLiteral("devolucao-mercadoria.png"));
            auto* assistente = ui::Create<TF_DevolucaoMercadoriaAssistente>(devolucao);
            // The module also reaches the wizard through this global, so it is set before the form
            // is shown and its handlers run.
            F_DevolucaoMercadoriaAssistente = assistente;
            assistente->Show();
            assistente->Edit_Motivo->SetValue(997401);
            assistente->Edit_MotivoExit(assistente->Edit_Motivo);
            assistente->Edit_PedidoAbatimento->SetValue(997652);
            // The page count comes from the wizard's class, so added pages are photographed
            // without a change here. The number is padded to two digits: page 3 is saved as
            // pagina03, which keeps the files in order when sorted by name.
            for (int i = 0; i < TF_DevolucaoMercadoriaAssistente::kPaginas; ++i) {
                assistente->MostraPagina(i);
                pagina(*assistente, QStringLiteral("devolucao-assistente-pagina%1.png").arg(i, 2, 10, QLatin1Char('0')));
            }
            // The wizard is freed before the return screen that owns it; in the VCL an owned form
            // removes itself from its owner, so it is not freed twice.
            assistente->Free();
            LimpaClausulaIn(0);
            // List 0 still held the promissory note's title, so it was cleared first. The order
            // key must be in place before the export screen is created and shown.
            InsereClausulaIn(0, 997651);
            auto* manual = ui::Create<TF_DevolucaoExportacaoProdutosManual>(nullptr);
            manual->Show();
            pagina(*manual, QStringLiteral("devolucao-exportacao-manual.png"));
            manual->Free();
            devolucao->Free();
        }
    } catch (...) {
        // Called inside the catch block, where the current exception is still available to the
        // handler. The failure ends the remaining scenes but not the shutdown below.
        ui::HandleException();
        ok = false;
    }
    // Messages the forms raised during the run were collected and not shown; printing them tells
    // why a picture may be missing.
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    // The module is closed while host still holds the connection, which is released only when main
    // returns.
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    return ok ? 0 : 1;
}
