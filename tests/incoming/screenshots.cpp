// Pictures of the incoming invoice screens on the demo plant: the list in its four
// modes, the record editor on each tab, both line editors and both tax-line editors.
//
//   incoming_screenshots <database> <folder>
//
// The connection comes from PGHOST and PGPORT (scripts/pg.sh env); the program logs in
// as the plant's user "operador" with the application role and company 1, as the host
// does, and hands the connection to the module.

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QString>

#include <libpq-fe.h>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Style.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/U_NFe.h"
#include "src/incoming/U_NFe_Msg.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"
#include "src/incoming/U_NotaEntradaDetalheCompraReferente.h"
#include "src/incoming/U_NotaEntradaDetalheItem.h"
#include "src/incoming/U_NotaEntradaDetalheItemEspecie.h"
#include "src/incoming/U_NotaEntradaDetalheOutraTributacao.h"
#include "src/incoming/U_NotaEntradaDetalheTributacao.h"

#include "tests/support/FotografiasDemo.h"

namespace {

using fotografias::executa;
using fotografias::salva;

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: %s BANCO PASTA\n", argv[0]);
        return 2;
    }
    QApplication aplicacao(argc, argv);
    ui::ApplyStyle(aplicacao);
    const QDir pasta(QString::fromLocal8Bit(argv[2]));
    QDir().mkpath(pasta.path());

    const fotografias::Conexao host = fotografias::conectaComoHost(argv[1]);
    if (!host) return 1;

    ui::ScriptedSeam seam;
    bool ok = true;
    auto pagina = [&](QWidget& janela, const QString& nome) { ok = salva(janela, pasta, nome) && ok; };

    TF_NotaEntrada* lista = nullptr;
    try {
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        lista = ui::Create<TF_NotaEntrada>(nullptr);
        lista->Show();
        pagina(*lista, QStringLiteral("nota-entrada-servico.png"));
        const struct { ui::TRadioButton* modo; const char* arquivo; } modos[] = {
            {lista->RadioButton2, "nota-entrada-automatica.png"},
            {lista->RadioButton3, "nota-entrada-canceladas.png"},
            {lista->RbDenegadas, "nota-entrada-denegadas.png"},
        };
        for (const auto& m : modos) {
            m.modo->SetChecked(true);
            m.modo->Click();
            pagina(*lista, QString::fromLatin1(m.arquivo));
        }
        // The list's filter builder over its columns.
        seam.OnShowModal([&](QWidget& filtro) {
            pagina(filtro, QStringLiteral("nota-entrada-filtro.png"));
            return int(ui::mrCancel);
        });
        lista->B_Filtro->Click();

        // A service invoice of a supplier from another state: every tab of its editor,
        // a described line and an other tax.
        lista->RadioButton1->SetChecked(true);
        lista->RadioButton1->Click();
        lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90002);
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_NotaEntradaDetalhe&>(janela);
            pagina(d, QStringLiteral("nota-entrada-detalhe-corpo.png"));
            d.PageControl1->SetActivePage(d.TabSheet2);
            pagina(d, QStringLiteral("nota-entrada-detalhe-itens.png"));
            d.PageControl1->SetActivePage(d.TabSheet3);
            d.PageControl1Change(d.PageControl1);
            pagina(d, QStringLiteral("nota-entrada-detalhe-icms-ipi.png"));
            d.PageControl1->SetActivePage(d.TabSheet4);
            pagina(d, QStringLiteral("nota-entrada-detalhe-outras.png"));
            seam.OnShowModal([&](QWidget& item) {
                auto& editor = dynamic_cast<TF_NotaEntradaDetalheItem&>(item);
                editor.PageControl4->SetActivePage(editor.TabSheet13);
                pagina(item, QStringLiteral("nota-entrada-item.png"));
                seam.AnswerMessage(ui::mrNo);
                return int(ui::mrCancel);
            });
            d.SpeedButton14->Click();
            seam.OnShowModal([&](QWidget& linha) {
                pagina(linha, QStringLiteral("nota-entrada-tributacao.png"));
                return int(ui::mrCancel);
            });
            d.SpeedButton17->Click();
            seam.OnShowModal([&](QWidget& outra) {
                pagina(outra, QStringLiteral("nota-entrada-outra-tributacao.png"));
                return int(ui::mrCancel);
            });
            d.SpeedButton21->Click();
            return int(ui::mrCancel);
        });
        lista->B_Altera->Click();

        // A settlement invoice still open: its species lines and settlement, with a
        // script of its own, so that a handler the pictures above left unused does not
        // take its window.
        {
            ui::ScriptedSeam aberta;
            lista->RadioButton2->SetChecked(true);
            lista->RadioButton2->Click();
            lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 500014);
            aberta.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_NotaEntradaDetalhe&>(janela);
                d.PageControl1->SetActivePage(d.TabSheet5);
                pagina(d, QStringLiteral("nota-entrada-detalhe-especies.png"));
                d.PageControl1->SetActivePage(d.TabSheet6);
                d.PageControl1Change(d.PageControl1);
                pagina(d, QStringLiteral("nota-entrada-detalhe-acerto.png"));
                // Its settlement data editor, left without a change.
                aberta.OnShowModal([&](QWidget& editor) {
                    ui::ProcessMessages();
                    pagina(editor, QStringLiteral("nota-entrada-acerto.png"));
                    return int(ui::mrCancel);
                });
                d.DBGrid6->OnDblClick(d.DBGrid6);
                d.PageControl1->SetActivePage(d.TabSheet5);
                aberta.OnShowModal([&](QWidget& item) {
                    pagina(item, QStringLiteral("nota-entrada-item-especie.png"));
                    // Showing ran the IPI rule; leave the line as it was.
                    aberta.AnswerMessage(ui::mrNo);
                    return int(ui::mrCancel);
                });
                d.SpeedButton9->Click();
                return int(ui::mrCancel);
            });
            lista->B_Altera->Click();
            for (const QString& texto : aberta.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
        }

        // The promissory notes and the settlement tab of another invoice, on a seam of
        // their own so that nothing left over above answers their windows.
        {
            ui::ScriptedSeam seamNotas;
            // Invoice 500019 covers two settlements: the tab, and the rural promissory note of
            // its first title with its purchase text.
            lista->RadioButton2->SetChecked(true);
            lista->RadioButton2->Click();
            lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 500019);
            seamNotas.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_NotaEntradaDetalhe&>(janela);
                d.PageControl1->SetActivePage(d.TabSheet6);
                d.PageControl1Change(d.PageControl1);
                pagina(d, QStringLiteral("nota-entrada-detalhe-acertos.png"));
                {
                    // The settlement-data editor on the first settlement.
                    ui::ScriptedSeam seamEditor;
                    seamEditor.OnShowModal([&](QWidget& editor) {
                        pagina(editor, QStringLiteral("nota-entrada-acerto-editor.png"));
                        return int(ui::mrCancel);
                    });
                    d.SpeedButton26->Click();
                }
                d.PageControl1->SetActivePage(d.TabSheet1);
                seamNotas.OnShowModal([&](QWidget& compra) {
                    pagina(compra, QStringLiteral("nota-promissoria-compra-referente.png"));
                    auto& dialogo = dynamic_cast<TF_NotaEntradaDetalheCompraReferente&>(compra);
                    dialogo.SpeedButton2->Click();
                    return dialogo.ModalResult();
                });
                seamNotas.OnShowModal([&](QWidget& preview) {
                    pagina(preview, QStringLiteral("nota-promissoria-rural.png"));
                    return int(ui::mrCancel);
                });
                d.SpeedButton25->Click();
                seamNotas.AnswerMessage(ui::mrNo);
                return int(ui::mrCancel);
            });
            lista->B_Altera->Click();

            // The promissory note of service invoice 90001, issued by the demo's issuer.
            lista->RadioButton1->SetChecked(true);
            lista->RadioButton1->Click();
            lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90001);
            seamNotas.OnShowModal([&](QWidget&) {
                seamNotas.OnShowModal([&](QWidget&) {
                    F_PesquisaGlobal5->Query.Locate(QStringLiteral("Entidade"), 28230);
                    return int(ui::mrOk);
                });
                seamNotas.OnShowModal([&](QWidget& preview) {
                    pagina(preview, QStringLiteral("nota-promissoria-servico.png"));
                    return int(ui::mrCancel);
                });
                auto& d = *F_NotaEntradaDetalhe;
                d.SpeedButton24->Click();
                seamNotas.AnswerMessage(ui::mrNo);
                return int(ui::mrCancel);
            });
            lista->B_Altera->Click();
        }

        // The NF-e generator at work on three invoices, the list of invoices left
        // without text (closed and with its tip) and a page of the conference report.
        TF_NFe* nfe = ui::Create<TF_NFe>(nullptr);
        nfe->Show();
        nfe->lblBuscandoNFs->SetCaption(QStringLiteral("Buscando dados das Notas Fiscais"));
        nfe->lblBuscandoNFs->SetVisible(true);
        nfe->lblMontandoNFe->SetVisible(true);
        nfe->lblMontandoNFe->SetFontStyle(ui::fsBold);
        nfe->GaugeProgressao->SetMaxValue(3);
        nfe->GaugeProgressao->SetProgress(2);
        pagina(*nfe, QStringLiteral("nfe-gerando.png"));
        LimpaClausulaIn(2);
        db::Query registros(db::Data_Base());
        registros.SQL = {QStringLiteral("SELECT ID_NOTA_FISCAL FROM ORBEX_NFE.NOTA_FISCAL WHERE CODIGO_EMPRESA = 1 ORDER BY 1 LIMIT 12")};
        registros.Open();
        for (registros.First(); !registros.Eof(); registros.Next())
            InsereClausulaIn(2, registros.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsFloat());
        nfe->RelatorioBeforePrint();
        const QString conferencia = pasta.filePath(QStringLiteral("nfe-conferencia.png"));
        if (report::renderPageImage(report::prepareReport(nfe->Relatorio), 0).save(conferencia))
            std::printf("%s\n", qPrintable(conferencia));
        else
            ok = false;
        LimpaClausulaIn(2);
        nfe->Free();

        TF_NFe_Msg* mensagem = ui::Create<TF_NFe_Msg>(nullptr);
        const TMnota notas{
            {QStringLiteral("500001"), QStringLiteral("Nota: 000018231"), QStringLiteral("Série: 001"),
             QStringLiteral("Destinatário: 201 - João Batista Ferreira")},
            {QStringLiteral("500003"), QStringLiteral("Nota: 000018232"), QStringLiteral("Série: 001"),
             QStringLiteral("Destinatário: 202 - Pecuária Três Irmãos Ltda")},
        };
        mensagem->preencher_grid(notas, static_cast<int>(notas.size()));
        mensagem->Show();
        mensagem->FormShow(mensagem);
        pagina(*mensagem, QStringLiteral("nfe-mensagem.png"));
        mensagem->BitBtn_DicaClick(mensagem->BitBtn_Dica);
        pagina(*mensagem, QStringLiteral("nfe-mensagem-dica.png"));
        mensagem->Free();
    } catch (...) {
        ui::HandleException();
        ok = false;
    }
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    if (lista != nullptr) lista->Free();
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    return ok ? 0 : 1;
}
