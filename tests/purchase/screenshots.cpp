// Pictures of the purchase-order editor on the demo plant, each visible tab, in both
// of its modes: from the order list (an approved order, 24561) and from the incoming
// billing (the received order 24547, through the one-order opening); its header with a
// valid, an expired and no signature card (24547, 24525, 24505); the page "Propriedade
// Recebimento" of 24566; the monitoring tab of 24681 (its farm released, the receiving
// farm's request open) with the priority dialog of a new request; and the
// re-authentication dialog; the payment terms and discount tables of 26202 with the
// dialog that attaches discount rows and the record editor of one row; the closed
// order 26702 and the two justification dialogs of closing and cancelling; the print
// of 26701 in its preview, its PDF page and its approval layout's page, and the
// e-mail password prompt;
// the advances of 27701 with the advance dialog, the advance sheet and the receipt, its
// payee accounts with their dialog and its ICMS guides;
// from the
// lots tab: the settlements of 28020 with the detail of one and the editor of its
// first payment line, the day's slaughter schedule of 28000, the reclassification of
// 28010's weighings without and with the band-B columns and its dead-animals dialog;
// the list shown as a screen with its slaughter calendar (maximised, as it opens, and
// restored), its search dialog's three pages and its two scheduling dialogs;
// the settlement report's form and the first page of its layouts A and B for 29400.
//
//   purchase_screenshots <database> <folder>
//
// The connection comes from PGHOST, PGPORT and PGPASSFILE (scripts/pg.sh env); the
// program logs in as the plant's user "operador" with the application role and
// company 1, as the host does.

#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Style.h"
#include "src/forms/U_Preview.h"
#include "src/integration/U_AutenticaSenha.h"
#include "src/purchase/U_Acerto.h"
#include "src/purchase/U_AcertoDetalhe.h"
#include "src/purchase/U_AcertoDetalheItem.h"
#include "src/purchase/U_JustificativaOrdemCompraGado.h"
#include "src/purchase/U_LoteAbateQuantidadeMortos.h"
#include "src/purchase/U_OrdemCompraAdiantamento.h"
#include "src/purchase/U_OrdemCompraContaFavorecido.h"
#include "src/purchase/U_LoginOrdemCompra.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/purchase/U_OrdemCompraAlteraEscalaAbate.h"
#include "src/purchase/U_OrdemCompraDetalhe.h"
#include "src/purchase/U_OrdemCompraDetalheInsereTabelaDesconto.h"
#include "src/purchase/U_OrdemCompraDetalhePrioridadeMonitoramento.h"
#include "src/purchase/U_OrdemCompraDetalheRelAdiantamento.h"
#include "src/purchase/U_OrdemCompraItens.h"
#include "src/purchase/U_OrdemCompraJustificativaPreco.h"
#include "src/purchase/U_ReclassificacaoPesagens.h"
#include "src/purchase/U_TabelaDescontoDetalhe.h"
#include "src/purchase/U_OrdemCompraDetalheRomaneioAbate.h"
#include "src/purchase/U_OrdemCompraEscala.h"
#include "src/purchase/U_OrdemCompraPesquisa.h"
#include "src/forms/U_Preview.h"
#include "src/weighing/U_RomaneioRelatorio.h"

#include "tests/support/FotografiasDemo.h"

namespace {

using fotografias::salva;

void executa(const QString& sql) {
    db::Query q(db::Data_Base());
    q.SQL = {sql};
    q.ExecSQL();
}

// Every visible tab of the editor, and the inner negotiation pages.
bool salvaAbas(TF_OrdemCompraDetalhe& detalhe, const QDir& pasta, const QString& prefixo) {
    bool ok = true;
    QApplication::setActiveWindow(&detalhe);
    for (int i = 0; i < detalhe.PageControl2->PageCount(); ++i) {
        ui::TTabSheet* aba = detalhe.PageControl2->Pages(i);
        if (!aba->TabVisible()) continue;
        detalhe.PageControl2->SetActivePage(aba);
        ui::ProcessMessages();
        ok = salva(detalhe, pasta, QStringLiteral("%1-%2.png").arg(prefixo, aba->Name())) && ok;
    }
    detalhe.PageControl2->SetActivePage(detalhe.TabSheet2);
    return ok;
}

// The first page of a prepared report as its PDF prints it (pdftoppm, 90 dpi).
bool paginaPdf(const report::PreparedReport& relatorio, const QDir& pasta, const QString& nome) {
    QTemporaryDir trabalho;
    const QString pdf = trabalho.filePath(QStringLiteral("pagina.pdf"));
    report::exportPdf(relatorio, pdf);
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("90"), QStringLiteral("-singlefile"),
                                               QStringLiteral("-f"), QStringLiteral("1"), pdf, pasta.filePath(nome)});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitCode() != 0) {
        std::fprintf(stderr, "pdftoppm falhou para %s\n", qPrintable(nome));
        return false;
    }
    std::printf("%s.png\n", qPrintable(pasta.filePath(nome)));
    return true;
}

// The list hidden on one order, as the list shown as a screen holds it.
TF_OrdemCompra* listaDaOrdem(qint64 ordem) {
    auto* lista = ui::Create<TF_OrdemCompra>(nullptr);
    lista->Q_Empresa.Open();
    db::Query& q = lista->MainTable;
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(1);
    for (const char* zero : {"ID_LINHA_PRODUCAO", "ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                             "ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"})
        q.ParamByName(QString::fromUtf8(zero)).SetAsInteger(0);
    q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(ordem);
    q.ParamByName(QStringLiteral("DATA_INICIO")).SetAsDateTime(QDateTime::currentDateTime());
    q.ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(QDateTime::currentDateTime());
    const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
    for (int i = 0; i < 6; ++i) q.ParamByName(QStringLiteral("SITUACAO%1").arg(i + 1)).SetAsString(QString::fromUtf8(situacoes[i]));
    q.Open();
    lista->form = QStringLiteral("O");
    return lista;
}

// The editor on one order; `fotografa` takes its pictures while it is shown.
bool mostraOrdem(ui::ScriptedSeam& seam, qint64 ordem, const std::function<bool(TF_OrdemCompraDetalhe&)>& fotografa) {
    bool ok = true;
    TF_OrdemCompra* lista = listaDaOrdem(ordem);
    seam.OnShowModal([&](QWidget& janela) {
        auto& detalhe = dynamic_cast<TF_OrdemCompraDetalhe&>(janela);
        QApplication::setActiveWindow(&detalhe);
        ui::ProcessMessages();
        ok = fotografa(detalhe);
        seam.AnswerMessage(ui::mrNo);
        try {
            detalhe.B_Sair->Click();
        } catch (const db::EAbort&) {
        }
        return int(ui::mrNone);
    });
    try {
        lista->B_Altera->Click();
    } catch (const db::EAbort&) {
    }
    lista->Free();
    return ok;
}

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

    ui::ScriptedSeam seam;
    bool ok = true;
    try {
        db::Database sessao(QStringLiteral("Data_Base"));
        sessao.Params = {QStringLiteral("SERVER NAME=") + QString::fromLocal8Bit(argv[1]), QStringLiteral("USER NAME=operador")};
        sessao.Open();
        executa(QStringLiteral("SET ROLE orbex_user"));
        executa(QStringLiteral("call orbex.set_nls_parameters()"));
        executa(QStringLiteral("call orbex.pkg_orbex__set_empresa(1)"));

        // From the list: an approved order with lots.
        auto* lista = ui::Create<TF_OrdemCompra>(nullptr);
        lista->Q_Empresa.Open();
        db::Query& q = lista->MainTable;
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(1);
        for (const char* zero : {"ID_LINHA_PRODUCAO", "ASSESSOR", "PROPRIETARIO_NOTA", "PROPRIETARIO", "ID_ESPECIE_GADO",
                                 "ORDEM_COMPRA", "ABATE", "FECHAMENTO", "EMISSAO"})
            q.ParamByName(QString::fromUtf8(zero)).SetAsInteger(0);
        q.ParamByName(QStringLiteral("ID_ORDEM_COMPRA_GADO")).SetAsInteger(24561);
        q.ParamByName(QStringLiteral("DATA_INICIO")).SetAsDateTime(QDateTime::currentDateTime());
        q.ParamByName(QStringLiteral("DATA_FIM")).SetAsDateTime(QDateTime::currentDateTime());
        const char* situacoes[] = {"PE", "FE", "RE", "AC", "AP", "CA"};
        for (int i = 0; i < 6; ++i) q.ParamByName(QStringLiteral("SITUACAO%1").arg(i + 1)).SetAsString(QString::fromUtf8(situacoes[i]));
        q.Open();
        lista->form = QStringLiteral("O");
        seam.OnShowModal([&](QWidget& janela) {
            auto& detalhe = dynamic_cast<TF_OrdemCompraDetalhe&>(janela);
            ok = salvaAbas(detalhe, pasta, QStringLiteral("ordem-compra-lista")) && ok;
            // The re-authentication that "&Modificar" asks for, as the user sees it.
            seam.OnShowModal([&](QWidget& login) {
                auto& dialogo = dynamic_cast<TF_LoginOrdemCompra&>(login);
                QApplication::setActiveWindow(&dialogo);
                ok = salva(dialogo, pasta, QStringLiteral("login-ordem-compra.png")) && ok;
                return int(ui::mrCancel);
            });
            try {
                detalhe.ValidaAlteracaoNegociacao();
            } catch (const db::EAbort&) {
            }
            seam.AnswerMessage(ui::mrNo);
            detalhe.B_Sair->Click();
            return int(ui::mrNone);
        });
        lista->B_Altera->Click();
        lista->Free();

        // From the billing: one received order.
        seam.OnShowModal([&](QWidget& janela) {
            auto& detalhe = dynamic_cast<TF_OrdemCompraDetalhe&>(janela);
            ok = salvaAbas(detalhe, pasta, QStringLiteral("ordem-compra-faturamento")) && ok;
            seam.AnswerMessage(ui::mrNo);
            detalhe.B_Sair->Click();
            return int(ui::mrNone);
        });
        AbreOrdemCompra(nullptr, 24547, 1, 1);

        // The header's signature-card indicator in its three states (the procedência
        // "UE" requires the check): a valid card, an expired one, none.
        const std::pair<qint64, const char*> cartoes[] = {
            {24547, "cabecalho-cartao-anexado.png"}, {24525, "cabecalho-cartao-expirado.png"}, {24505, "cabecalho-sem-cartao.png"}};
        for (const auto& [ordem, nome] : cartoes)
            ok = mostraOrdem(seam, ordem, [&](TF_OrdemCompraDetalhe& d) { return salva(d, pasta, QString::fromUtf8(nome)); }) && ok;

        // The farmer and farm the cattle are received from.
        ok = mostraOrdem(seam, 24566, [&](TF_OrdemCompraDetalhe& d) {
                 d.tbPropriedadeRecebimento->SetTabVisible(true);
                 d.PageControl1->SetActivePage(d.tbPropriedadeRecebimento);
                 ui::ProcessMessages();
                 return salva(d, pasta, QStringLiteral("ordem-compra-propriedade-recebimento.png"));
             }) && ok;

        // The monitoring of both farms: the requests, the monitoring of the released
        // farm below them, and the priority dialog a new request asks (cancelled).
        ok = mostraOrdem(seam, 24681, [&](TF_OrdemCompraDetalhe& d) {
                 d.PageControl2->SetActivePage(d.tabMonitoramento);
                 d.Q_OrdemCompraMonitoramento.Locate(QStringLiteral("ID_MONITORAMENTO"), QStringLiteral("88306"));
                 ui::ProcessMessages();
                 bool fotos = salva(d, pasta, QStringLiteral("ordem-compra-monitoramento.png"));
                 seam.OnShowModal([&](QWidget& janela) {
                     auto& dialogo = dynamic_cast<TF_OrdemCompraDetalhePrioridadeMonitoramento&>(janela);
                     QApplication::setActiveWindow(&dialogo);
                     ui::ProcessMessages();
                     fotos = salva(dialogo, pasta, QStringLiteral("prioridade-monitoramento.png")) && fotos;
                     return int(ui::mrCancel);
                 });
                 d.bNovaSolicitacao->Click();
                 d.PageControl1->SetActivePage(d.tbPropriedadeRecebimento);
                 d.PageControl2->SetActivePage(d.TabSheet2);
                 ui::ProcessMessages();
                 return salva(d, pasta, QStringLiteral("ordem-compra-monitoramento-recebimento.png")) && fotos;
             }) && ok;
        // The item dialog of an approved order whose species are renegotiated: an item
        // being altered (breed, species and weight locked) and a new one with its
        // justification (the taller dialog).
        executa(QStringLiteral("update orbex_pec.parametros set validar_especie_negociada_oc = 1 where codigo_empresa = 1"));
        ok = mostraOrdem(seam, 24561, [&](TF_OrdemCompraDetalhe& d) {
                 d.AtivaQuery();
                 db::Query& itens = d.Q_Item_Ordem_Compra_Gado;
                 auto* dialogo = ui::Create<TF_OrdemCompraItens>(&d);
                 bool r = true;
                 for (const char* nome : {"ordem-compra-item-alteracao.png", "ordem-compra-item-novo.png"}) {
                     if (std::string(nome).find("novo") != std::string::npos)
                         itens.Append();
                     else
                         itens.Edit();
                     dialogo->FormShow(nullptr);
                     dialogo->show();
                     QApplication::setActiveWindow(dialogo);
                     ui::ProcessMessages();
                     r = salva(*dialogo, pasta, QString::fromUtf8(nome)) && r;
                     dialogo->hide();
                     itens.Cancel();
                 }
                 dialogo->Free();
                 return r;
             }) && ok;
        // The payment terms and the discount tables of the pending order 26202: the
        // negotiation tab with its terms, the discount page, the dialog that attaches the
        // company's rows (BOI chosen) and the record editor of one attached row.
        ok = mostraOrdem(seam, 26202, [&](TF_OrdemCompraDetalhe& d) {
                 d.PageControl2->SetActivePage(d.TabSheet2);
                 ui::ProcessMessages();
                 bool r = salva(d, pasta, QStringLiteral("ordem-compra-condicoes-pagamento.png"));
                 d.pageControlItens->SetActivePage(d.tabTabelaDesconto);
                 ui::ProcessMessages();
                 r = salva(d, pasta, QStringLiteral("ordem-compra-tabela-desconto.png")) && r;
                 seam.OnShowModal([&](QWidget& janela) {
                     auto& dialogo = dynamic_cast<TF_OrdemCompraDetalheInsereTabelaDesconto&>(janela);
                     dialogo.nedtEspecie->SetValue(1);
                     dialogo.nedtEspecieExit(nullptr);
                     QApplication::setActiveWindow(&dialogo);
                     ui::ProcessMessages();
                     r = salva(dialogo, pasta, QStringLiteral("ordem-compra-insere-tabela-desconto.png")) && r;
                     return int(ui::mrCancel);
                 });
                 d.btnIncluirTabelaDesconto->Click();
                 seam.OnShowModal([&](QWidget& janela) {
                     auto& editor = dynamic_cast<TF_TabelaDescontoDetalhe&>(janela);
                     QApplication::setActiveWindow(&editor);
                     ui::ProcessMessages();
                     r = salva(editor, pasta, QStringLiteral("tabela-desconto-detalhe.png")) && r;
                     return int(ui::mrCancel);
                 });
                 d.btnAlterarTabelaDesconto->Click();
                 d.pageControlItens->SetActivePage(d.tabItens);
                 return r;
             }) && ok;
        // The lots tab: a carcass-weight order on its priced lot, the same lot in the
        // price-change mode, and a live-weight order on its live rows.
        ok = mostraOrdem(seam, 26300, [&](TF_OrdemCompraDetalhe& d) {
                 d.PageControl2->SetActivePage(d.TabSheet12);
                 d.Q_LoteAbate.Locate(QStringLiteral("ID_LOTE_ABATE"), 26302);
                 ui::ProcessMessages();
                 bool r = salva(d, pasta, QStringLiteral("ordem-compra-lotes-carcaca.png"));
                 d.login_alteracao_LoteAbatePreco = true;
                 d.permite_alterar_precos_lote = true;
                 d.Q_LoteAbatePreco.Edit();
                 d.AplicaRegrasColunas(true);
                 d.cxGrid1->SetSelectedIndex(d.cxGrid1->ColumnByField(QStringLiteral("VALOR_UNITARIO"))->Index());
                 ui::ProcessMessages();
                 r = salva(d, pasta, QStringLiteral("ordem-compra-lotes-alteracao-precos.png")) && r;
                 d.Q_LoteAbatePreco.Cancel();
                 // A price above the table asks for its justification.
                 seam.OnShowModal([&](QWidget& dialogo) {
                     r = salva(dialogo, pasta, QStringLiteral("ordem-compra-lotes-justificativa-preco.png")) && r;
                     return int(ui::mrCancel);
                 });
                 d.PedeJustificativaPreco(d.Q_LoteAbatePreco.FieldByName(QStringLiteral("ID_LOTE_ABATE_PRECO")).Value());
                 return r;
             }) && ok;
        ok = mostraOrdem(seam, 26301, [&](TF_OrdemCompraDetalhe& d) {
                 d.PageControl2->SetActivePage(d.TabSheet12);
                 d.PageControlPrecosLote->SetActivePage(d.TabSheetPesoVivo);
                 d.PageControlPrecosLoteChange(d.PageControlPrecosLote);
                 ui::ProcessMessages();
                 return salva(d, pasta, QStringLiteral("ordem-compra-lotes-peso-vivo.png"));
             }) && ok;
        // The per-lot live-weight negotiation, where company 1 negotiates by lot.
        executa(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set visualiza_negociacao_peso_vivo = 1,"
                               " negociacao_peso_vivo_lote = 1 where codigo_empresa = 1"));
        ok = mostraOrdem(seam, 26301, [&](TF_OrdemCompraDetalhe& d) {
                 d.PageControl2->SetActivePage(d.TabSheet2);
                 d.PageControl1->SetActivePage(d.TabPesoVivoLote);
                 ui::ProcessMessages();
                 return salva(d, pasta, QStringLiteral("ordem-compra-negociacao-peso-vivo-lote.png"));
             }) && ok;
        executa(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set visualiza_negociacao_peso_vivo = 0,"
                               " negociacao_peso_vivo_lote = 0 where codigo_empresa = 1"));

        // Closing and cancelling: the editor's toolbar on the demo's closed order 26702
        // (its undo picture), the cancellation's justification on the cancelled 26704
        // and the justification of prices above the table.
        ok = mostraOrdem(seam, 26702, [&](TF_OrdemCompraDetalhe& d) {
                 return salva(d, pasta, QStringLiteral("ordem-compra-fechada.png"));
             }) && ok;
        {
            TF_OrdemCompra* lista26704 = listaDaOrdem(26704);
            auto* justificativa = ui::Create<TF_JustificativaOrdemCompraGado>(nullptr, &lista26704->DS_MainTable);
            justificativa->Show();
            QApplication::setActiveWindow(justificativa);
            ui::ProcessMessages();
            ok = salva(*justificativa, pasta, QStringLiteral("justificativa-cancelamento.png")) && ok;
            justificativa->Free();
            lista26704->Free();
            auto* preco = ui::Create<TF_OrdemCompraJustificativaPreco>(nullptr);
            preco->MemoJustificativa->SetText(QStringLiteral("Lote de novilhos precoces, acabamento acima da média da região."));
            preco->Show();
            QApplication::setActiveWindow(preco);
            ui::ProcessMessages();
            ok = salva(*preco, pasta, QStringLiteral("justificativa-preco-acima-tabela.png")) && ok;
            preco->Free();
        }
        {
            // The report romaneios of the slip lot 26800: layouts H, M and N in the preview.
            auto previa = [&](const QString& nome, const std::function<void(TF_Preview&)>& executa) {
                seam.OnShowModal([&](QWidget& janela) {
                    ok = salva(janela, pasta, nome) && ok;
                    return int(ui::mrCancel);
                });
                auto* preview = ui::Create<TF_Preview>(nullptr);
                executa(*preview);
                preview->Free();
            };
            weighing::TRomaneioLayoutH h(db::Data_Base());
            h.Abre(26800);
            previa(QStringLiteral("romaneio-layout-h.png"), [&](TF_Preview& p) { p.Execute(h.rbRelatorioRomaneioAbate); });
            weighing::TRomaneioLayoutM m(db::Data_Base());
            m.Abre(26800);
            previa(QStringLiteral("romaneio-layout-m.png"), [&](TF_Preview& p) { p.Execute(m.ppLayout_M); });
            auto* n = ui::Create<TF_OrdemCompraDetalheRomaneioAbate>(nullptr);
            n->ReabreRomaneio(26800);
            previa(QStringLiteral("romaneio-layout-n.png"), [&](TF_Preview& p) { p.Execute(n->ppReport1); });
            n->Free();
        }

        // The order's documents on the demo's pending order 26701: the print in its
        // preview, and both layouts' first PDF page as the printer gets it.
        {
            TF_OrdemCompra* lista26701 = listaDaOrdem(26701);
            seam.OnShowModal([&](QWidget& janela) {
                auto& preview = dynamic_cast<TF_Preview&>(janela);
                preview.Show();
                QApplication::setActiveWindow(&preview);
                preview.FormActivate(&preview);
                ui::ProcessMessages();
                ok = salva(preview, pasta, QStringLiteral("ordem-compra-impressao.png")) && ok;
                ok = paginaPdf(report::prepareReport(lista26701->ppReport1), pasta, QStringLiteral("ordem-compra-impressao-pdf")) && ok;
                ok = paginaPdf(report::prepareReport(lista26701->ppReportAnexo), pasta, QStringLiteral("ordem-compra-anexo-aprovacao")) && ok;
                preview.Close();
                return int(ui::mrNone);
            });
            lista26701->B_Print->Click();
            lista26701->Free();
            auto* senha = ui::Create<TF_AutenticaSenha>(nullptr);
            senha->edtEmail->SetText(QStringLiteral("compras@frigorificomodelo.com.br"));
            senha->edtSenha->SetText(QStringLiteral("lembrada"));
            senha->cbGravaSenha->SetChecked(true);
            senha->Show();
            QApplication::setActiveWindow(senha);
            ui::ProcessMessages();
            ok = salva(*senha, pasta, QStringLiteral("autentica-senha-email.png")) && ok;
            senha->Free();
        }

        // The advances of order 27701: the tab, the dialog of its first advance with a
        // page of the advance sheet, a page of the receipt; the payee accounts with the
        // dialog of a new link; the ICMS guides.
        ok = mostraOrdem(seam, 27701, [&](TF_OrdemCompraDetalhe& d) {
                 bool fotos = true;
                 auto aba = [&](ui::TTabSheet* pagina, const QString& nome) {
                     d.PageControl2->SetActivePage(pagina);
                     d.PageControl2Change(d.PageControl2);
                     ui::ProcessMessages();
                     fotos = salva(d, pasta, nome) && fotos;
                 };
                 auto janela = [&](const QString& nome) {
                     seam.OnShowModal([&, nome](QWidget& tela) {
                         QApplication::setActiveWindow(&tela);
                         ui::ProcessMessages();
                         fotos = salva(tela, pasta, nome) && fotos;
                         return int(ui::mrCancel);
                     });
                 };
                 aba(d.TabSheet5, QStringLiteral("ordem-compra-adiantamentos.png"));
                 seam.OnShowModal([&](QWidget& tela) {
                     auto& dialogo = dynamic_cast<TF_OrdemCompraAdiantamento&>(tela);
                     QApplication::setActiveWindow(&dialogo);
                     ui::ProcessMessages();
                     fotos = salva(dialogo, pasta, QStringLiteral("adiantamento-dialogo.png")) && fotos;
                     janela(QStringLiteral("adiantamento-ficha.png"));
                     dialogo.B_Imprimir->Click();
                     return int(ui::mrCancel);
                 });
                 d.SpeedButton19->Click();
                 janela(QStringLiteral("adiantamento-recibo.png"));
                 d.SpeedButton8->Click();
                 aba(d.tabContaBancaria, QStringLiteral("ordem-compra-contas-bancarias.png"));
                 seam.OnShowModal([&](QWidget& tela) {
                     auto& dialogo = dynamic_cast<TF_OrdemCompraContaFavorecido&>(tela);
                     QApplication::setActiveWindow(&dialogo);
                     ui::ProcessMessages();
                     fotos = salva(dialogo, pasta, QStringLiteral("conta-favorecido-dialogo.png")) && fotos;
                     dialogo.B_Sair->Click();
                     return int(ui::mrCancel);
                 });
                 d.btn_NovoContaBancaria->Click();
                 aba(d.TbS_GuiaRecolhimentoICMS, QStringLiteral("ordem-compra-guias-icms.png"));
                 return fotos;
             }) && ok;
        // The lot panel's follow-ups.
        auto fotoModal = [&](const QString& nome, int resultado, const std::function<void(QWidget&)>& depois = {}) {
            seam.OnShowModal([&, nome, resultado, depois](QWidget& janela) {
                QApplication::setActiveWindow(&janela);
                ui::ProcessMessages();
                ok = salva(janela, pasta, nome) && ok;
                if (depois) depois(janela);
                return resultado;
            });
        };
        ok = mostraOrdem(seam, 28020, [&](TF_OrdemCompraDetalhe& d) {
                 d.PageControl2->SetActivePage(d.TabSheet12);
                 fotoModal(QStringLiteral("acerto-lista.png"), int(ui::mrOk), [&](QWidget& janela) {
                     fotoModal(QStringLiteral("acerto-detalhe.png"), int(ui::mrCancel), [&](QWidget& detalhe) {
                         fotoModal(QStringLiteral("acerto-detalhe-item.png"), int(ui::mrCancel));
                         dynamic_cast<TF_AcertoDetalhe&>(detalhe).SpeedButton5->Click();
                     });
                     dynamic_cast<TF_Acerto&>(janela).B_Altera->Click();
                 });
                 d.btnAcerto->Click();
                 return true;
             }) && ok;
        ok = mostraOrdem(seam, 28000, [&](TF_OrdemCompraDetalhe& d) {
                 d.PageControl2->SetActivePage(d.TabSheet12);
                 fotoModal(QStringLiteral("altera-escala-abate.png"), int(ui::mrOk));
                 d.SpeedButton39->Click();
                 return true;
             }) && ok;
        for (const int banda : {1, 0}) {
            executa(QStringLiteral("update orbex_pec.parametros set utiliza_desclassificacao_banda = %1 where codigo_empresa = 1")
                        .arg(banda));
            ok = mostraOrdem(seam, 28010, [&](TF_OrdemCompraDetalhe& d) {
                     d.PageControl2->SetActivePage(d.TabSheet12);
                     fotoModal(banda ? QStringLiteral("reclassificacao-pesagens-banda.png") : QStringLiteral("reclassificacao-pesagens.png"),
                               int(ui::mrOk));
                     d.SpeedButton4->Click();
                     return true;
                 }) && ok;
        }
        executa(QStringLiteral("update orbex_pec.parametros set utiliza_desclassificacao_banda = 0 where codigo_empresa = 1"));
        {
            // The dead-animals dialog as the closing of lot 28010 fills it.
            auto* mortos = ui::Create<TF_LoteAbateQuantidadeMortos>(nullptr);
            mortos->AbreLote(28010);
            db::Query& r = mortos->Q_LoteAbate;
            const std::pair<const char*, double> valores[] = {
                {"QTDE_MORTOS_VIAGEM", 1}, {"QTDE_MORTOS_SEQUESTRO", 1}, {"TOTAL_MORTOS", 2},     {"PESO_MORTOS_VIAGEM", 280},
                {"PESO_MORTOS_SEQUESTRO", 290}, {"PESO_TOTAL_MORTOS", 570}, {"CODIGO_EMPRESA", 1}, {"QTDE_PESADAS", 6}};
            for (const auto& [campo, valor] : valores) r.FieldByName(QString::fromUtf8(campo)).SetAsFloat(valor);
            mortos->Show();
            QApplication::setActiveWindow(mortos);
            ui::ProcessMessages();
            ok = salva(*mortos, pasta, QStringLiteral("lote-abate-quantidade-mortos.png")) && ok;
            r.Cancel();
            mortos->Free();
        }
        // The list as a screen, at the size it opens at (maximised on the plant's
        // screen): the calendar of the month around today; then restored.
        {
            auto* tela = ui::Create<TF_OrdemCompra>(nullptr);
            tela->Show();
            QApplication::setActiveWindow(tela);
            ui::ProcessMessages();
            if (tela->WindowState() != ui::wsMaximized) {
                std::fprintf(stderr, "a lista de ordens de compra não abriu maximizada\n");
                ok = false;
            }
            tela->MainTable.Locate(QStringLiteral("Número Ordem Compra"), 28542);
            ui::ProcessMessages();
            ok = salva(*tela, pasta, QStringLiteral("ordem-compra-calendario.png")) && ok;
            tela->SetWindowState(ui::wsNormal);
            ui::ProcessMessages();
            ok = salva(*tela, pasta, QStringLiteral("ordem-compra-calendario-restaurada.png")) && ok;
            tela->SetWindowState(ui::wsMaximized);
            ui::ProcessMessages();
            tela->B_Pesquisa_Principal->Click();
            if (TF_OrdemCompraPesquisa* pesquisa = F_OrdemCompraPesquisa) {
                pesquisa->CheckBox7->SetChecked(true);
                for (ui::TTabSheet* pagina : {pesquisa->TabSheet1, pesquisa->TabSheet2, pesquisa->TabSheet3}) {
                    pesquisa->PageControl1->SetActivePage(pagina);
                    ui::ProcessMessages();
                    ok = salva(*pesquisa, pasta, QStringLiteral("ordem-compra-pesquisa-%1.png").arg(pagina->Name())) && ok;
                }
                pesquisa->Close();
            }
            seam.OnShowModal([&](QWidget& janela) {
                ok = salva(janela, pasta, QStringLiteral("fechar-previsao-abate.png")) && ok;
                return int(ui::mrCancel);
            });
            tela->btnFecharPrevisao->Click();
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_OrdemCompraReprogramar&>(janela);
                d.edtDataAbate->SetDate(QDate::currentDate().addDays(3));
                d.edtDataEmbarque->SetDate(QDate::currentDate().addDays(2));
                ok = salva(janela, pasta, QStringLiteral("reprogramar-ordem-compra.png")) && ok;
                return int(ui::mrCancel);
            });
            tela->btnReprogramar->Click();
            tela->Free();
        }
        {
            // The settlement report of order 29400: its form as "Imprimir Acerto" opens
            // it, and the first page of each layout.
            auto* acerto = ui::Create<TF_OrdemCompraDetalheRelAdiantamento>(nullptr);
            acerto->vORDEM_COMPRA = 29400;
            acerto->v_aliquota_funrural = 1.5;
            acerto->Show();
            QApplication::setActiveWindow(acerto);
            ui::ProcessMessages();
            ok = salva(*acerto, pasta, QStringLiteral("ordem-compra-relatorio-acerto.png")) && ok;
            executa(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set conta_bancaria_favorecido = 1 where codigo_empresa = 1"));
            for (const char* leiaute : {"A", "B"}) {
                executa(QStringLiteral("update orbex_pec.parametros set layout_acerto = '%1' where codigo_empresa = 1").arg(QLatin1String(leiaute)));
                acerto->PreparaRelatorio(29400, acerto->vVALOR_ADIANTAMENTO, 0, 0, 0, 0);
                report::ReportLayout* r = acerto->RelatorioDoLeiaute();
                ok = r != nullptr && paginaPdf(report::prepareReport(*r), pasta, QStringLiteral("acerto-leiaute-%1").arg(QLatin1String(leiaute))) && ok;
            }
            executa(QStringLiteral("update orbex_pec.parametros set layout_acerto = 'A' where codigo_empresa = 1"));
            executa(QStringLiteral("update orbex_pec.parametro_ordem_compra_gado set conta_bancaria_favorecido = 0 where codigo_empresa = 1"));
            acerto->Free();
        }
    } catch (...) {
        ui::HandleException();
        ok = false;
    }
    return ok ? 0 : 1;
}
