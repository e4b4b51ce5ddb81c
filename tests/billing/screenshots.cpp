// Pictures of the incoming-billing main window on the demo plant, its search panel, the
// carcass consultation of an order, the billing detail of an order (with open,
// closed and cancelled settlements) with its observation editor, its financial
// documents window with a receipt and a promissory note page, the editor of a
// settlement's payment line, the settlement detail (an open settlement on each of
// its tabs, and a new one whose single batch is added as it shows), and its
// invoice-line dialog (each type) with the species dialog, the document printing dialog
// with a model's run-time parameters, the registration lookup's interactive
// consultation before and after a consultation and the postal-code search with results
// (against the stand-in e-doc manager and stand-in services), opened as the host opens
// them.
//
//   billing_screenshots <database> <folder>
//
// The connection comes from PGHOST and PGPORT (scripts/pg.sh env); the program logs in
// as the plant's user "operador" with the application role and company 1, as the host
// does, and hands the connection to the module.

#include <cstdio>
#include <functional>
#include <memory>
#include <stdexcept>
#include <utility>

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <libpq-fe.h>

#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "src/frame/U_ORBEX.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Style.h"
#include "src/billing/AcertoFormaPagamento.h"
#include "src/billing/U_Bonus.h"
#include "src/billing/U_BonusDetalhe.h"
#include "src/billing/U_ConsultaCarcacas.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoDetalheObservacao.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_FaturamentoPesquisa.h"
#include "src/billing/U_FaturamentoDetalheDesconto.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/billing/U_ItemFaturamentoDetalheJustificativaAdiantamento.h"
#include "src/billing/U_ItemFaturamentoDetalheNotasFiscais.h"
#include "src/billing/U_ItemFaturamentoDetalheNotasFiscaisEspecieComplemento.h"
#include "src/billing/U_RFaturamentoEntrada.h"
#include "host/EdocManagerFake.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/documentos/U_ImprimeDocumento.h"
#include "src/edoc/layout/U_LayoutNotaFiscal.h"
#include "src/edoc/layout/U_eDocValidaNumeroNota.h"
#include "src/edoc/expedicao/U_eDoc_Impressao_Comprovantes.h"
#include "src/edoc/cancel/U_Inutilizacao_eDoc.h"
#include "src/edoc/cte/U_Inutilizacao_CTe.h"
#include "src/edoc/cte/U_ReimpressaoCartaFrete.h"
#include "src/edoc/documentos/U_eDocImpressaoDocumentos.h"
#include "src/edoc/cancel/U_eDocCancelamento.h"
#include "src/edoc/nfse/U_eDocSetaChaveNFSe.h"
#include "src/edoc/observacao/U_eDocObservacao.h"
#include "src/edoc/pdv/U_FitaPDV.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"
#include "src/forms/BaseForms.h"
#include "src/forms/C_PesquisaGlobal5.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_Erro.h"
#include "src/integration/U_CEP.h"
#include "src/integration/U_SEFAZ.h"

#include "tests/support/FakeHttpServer.h"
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

    // The carcass consultation is modal: the scripted seam takes its picture and closes it.
    ui::ScriptedSeam seam;
    bool ok = true;
    seam.OnShowModal([&](QWidget& janela) {
        ok = salva(janela, pasta, QStringLiteral("consulta-carcacas.png")) && ok;
        return int(ui::mrCancel);
    });

    // The session's parameters the host leaves for the module: the point of sale's own
    // session opens from them.
    {
        QStringList linhas{QStringLiteral("SERVER NAME=") + QString::fromLocal8Bit(argv[1]), QStringLiteral("USER NAME=operador")};
        if (!qEnvironmentVariableIsEmpty("PGHOST")) linhas << QStringLiteral("HOST=") + qEnvironmentVariable("PGHOST");
        if (!qEnvironmentVariableIsEmpty("PGPORT")) linhas << QStringLiteral("PORT=") + qEnvironmentVariable("PGPORT");
        int ordem = 1;
        for (const QString& linha : linhas) {
            const qsizetype igual = linha.indexOf(u'=');
            const QString sql =
                QStringLiteral("insert into orbex.orbex_session (name, c_value, n_value) values ('*BDE*%1', '%2', %3)")
                    .arg(linha.left(igual), linha.mid(igual + 1).replace(u'\'', QStringLiteral("''")))
                    .arg(ordem++);
            ok = executa(host.get(), sql.toUtf8().constData()) && ok;
        }
    }

    try {
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        faturamento::Ex_F_Faturamento(false);
        TF_FaturamentoEntrada& principal = *F_FaturamentoEntrada;
        QApplication::setActiveWindow(&principal);
        ui::ProcessMessages();
        // The order with a printed invoice, whose carcasses the consultation shows.
        principal.MainTable.Locate(QStringLiteral("Número Ordem Compra"), 24550);
        ok = salva(principal, pasta, QStringLiteral("faturamento-entrada.png")) && ok;

        principal.B_Pesquisa_Principal->Click();
        TF_FaturamentoPesquisa& painel = *principal.Pesquisa();
        ok = salva(painel, pasta, QStringLiteral("pesquisa-periodo.png")) && ok;
        painel.PageControl1->SetActivePage(painel.TabSheet1);
        painel.NumEdit4->SetValue(603);
        painel.NumEdit4Exit(painel.NumEdit4);
        ok = salva(painel, pasta, QStringLiteral("pesquisa-detalhes.png")) && ok;
        painel.PageControl1->SetActivePage(painel.TabSheet3);
        ok = salva(painel, pasta, QStringLiteral("pesquisa-situacao.png")) && ok;
        painel.PageControl1->SetActivePage(painel.TabSheet2);
        painel.NumEdit4->SetValue(0);
        painel.NumEdit4Exit(painel.NumEdit4);

        principal.CheckBox1->SetChecked(true);
        ok = salva(principal, pasta, QStringLiteral("faturamento-entrada-todos.png")) && ok;
        principal.CheckBox1->SetChecked(false);

        principal.MainTable.Locate(QStringLiteral("Número Ordem Compra"), 24550);
        principal.B_Print->Click();

        // The billing detail of an order with a cancelled and a closed settlement, the
        // closed one chosen with its invoice and its return invoice; then the detail of
        // an order with an open settlement; each with the observation editor.
        auto detalhe = [&](qint64 ordem, const QString& nome, bool observacoes) {
            principal.MainTable.Locate(QStringLiteral("Número Ordem Compra"), ordem);
            seam.OnShowModal([&, nome, observacoes](QWidget& janela) {
                auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(janela);
                d.OnCloseQuery = nullptr;
                d.Q_Acerto.Last();
                ui::ProcessMessages();
                ok = salva(d, pasta, nome) && ok;
                if (observacoes) {
                    seam.OnShowModal([&](QWidget& editor) {
                        ui::ProcessMessages();
                        ok = salva(editor, pasta, QStringLiteral("faturamento-detalhe-observacoes.png")) && ok;
                        return int(ui::mrCancel);
                    });
                    F_FaturamentoDetalheObservacao->AlteraRegistro(d.Q_NotaEntrada);
                }
                return int(ui::mrCancel);
            });
            principal.B_Altera->Click();
        };
        detalhe(24552, QStringLiteral("faturamento-detalhe.png"), true);
        detalhe(24549, QStringLiteral("faturamento-detalhe-aberto.png"), false);

        // The first payment line of the open settlement of order 24528 (slaughtered three
        // days ago), in its editor.
        painel.AdrockDateTimeEdit1->SetDate(QDate::currentDate().addDays(-3));
        painel.SpeedButton1->Click();
        if (!principal.MainTable.Locate(QStringLiteral("Número Ordem Compra"), 24528)) {
            std::fprintf(stderr, "ordem 24528 fora da lista\n");
            ok = false;
        }
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(janela);
            d.OnCloseQuery = nullptr;
            db::Query notas(db::Data_Base());
            notas.SQL = {QStringLiteral("SELECT * FROM ORBEX_PEC.ACERTO_NOTA_FISCAL WHERE ID_ACERTO = :ID_ACERTO")};
            notas.ParamByName(QStringLiteral("ID_ACERTO")).SetValue(d.Q_Acerto.FieldByName(QStringLiteral("ID_ACERTO")).Value());
            notas.Open();
            TAcertoFormaPagamento pagamentos(HostDoFaturamento(d, notas, {}, {}));
            pagamentos.AbreNotaSelecionada();
            seam.OnShowModal([&](QWidget& editor) {
                ui::ProcessMessages();
                ok = salva(editor, pasta, QStringLiteral("acerto-forma-pagamento.png")) && ok;
                pagamentos.Q_FormaPagamento.Cancel();
                return int(ui::mrCancel);
            });
            pagamentos.EditaPagamento(TAcertoFormaPagamento::Operacao::Altera, true, &d);
            return int(ui::mrCancel);
        });
        principal.B_Altera->Click();
        // The settlement detail: the open settlement of 24549 on each tab, then a new
        // settlement of 24547, whose one open batch is added and calculated as it shows.
        // Their close checks are not pictured.
        auto acerto = [&](qint64 ordem, bool novo, const std::function<void(TF_ItemFaturamentoDetalhe&)>& fotos) {
            principal.MainTable.Locate(QStringLiteral("Número Ordem Compra"), ordem);
            seam.OnShowModal([&, novo, fotos](QWidget& janela) {
                auto& d = dynamic_cast<TF_FaturamentoDetalhe&>(janela);
                d.OnCloseQuery = nullptr;
                seam.OnShowModal([&, fotos](QWidget& editor) {
                    auto& item = dynamic_cast<TF_ItemFaturamentoDetalhe&>(editor);
                    item.OnCloseQuery = nullptr;
                    ui::ProcessMessages();
                    fotos(item);
                    return int(ui::mrCancel);
                });
                (novo ? d.SpeedButton4 : d.SpeedButton5)->Click();
                return int(ui::mrCancel);
            });
            principal.B_Altera->Click();
        };
        acerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
            const std::pair<ui::TTabSheet*, const char*> abas[] = {{item.TabSheet1, "pagamento"},
                                                                    {item.TabSheet2, "adiantamentos"},
                                                                    {item.TabSheet3, "ocorrencias"},
                                                                    {item.TabSheet4, "devolucoes"}};
            for (const auto& [aba, nome] : abas) {
                item.PageControl1->SetActivePage(aba);
                ok = salva(item, pasta, QStringLiteral("detalhe-acerto-%1.png").arg(QLatin1String(nome))) && ok;
            }
            item.PageControl2->SetActivePage(item.TabSheet6);
            ok = salva(item, pasta, QStringLiteral("detalhe-acerto-documentos.png")) && ok;
            // The advances dialog with the order's advance chosen (dismissed: nothing stays
            // staged), and the justification asked at closing (cancelled: nothing recorded).
            auto* desconto = ui::Create<TF_FaturamentoDetalheDesconto>(&item);
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_FaturamentoDetalheDesconto&>(janela);
                if (!d.Q_Adiantamento.IsEmpty()) d.SpeedButton2->Click();
                ui::ProcessMessages();
                ok = salva(d, pasta, QStringLiteral("acerto-adiantamentos.png")) && ok;
                return int(ui::mrCancel);
            });
            desconto->ShowModal();
            desconto->Free();
            auto* justificativa = ui::Create<TF_ItemFaturamentoDetalheJustificativaAdiantamento>(&item);
            seam.OnShowModal([&](QWidget& janela) {
                auto& j = dynamic_cast<TF_ItemFaturamentoDetalheJustificativaAdiantamento&>(janela);
                j.edtJustificativa->SetText(QStringLiteral("Adiantamento será descontado no próximo acerto do pecuarista."));
                ui::ProcessMessages();
                ok = salva(j, pasta, QStringLiteral("acerto-justificativa-adiantamento.png")) && ok;
                return int(ui::mrCancel);
            });
            justificativa->ShowModal();
            justificativa->Free();
        });
        // The invoice-line dialog on the open settlement of 24549, a new line of each type
        // (the third-party one with the order's producer invoice chosen), and the
        // species dialog of the own invoice; nothing is saved.
        acerto(24549, false, [&](TF_ItemFaturamentoDetalhe& item) {
            auto* notas = ui::Create<TF_ItemFaturamentoDetalheNotasFiscais>(item, &item);
            seam.OnShowModal([&](QWidget&) {
                TF_ItemFaturamentoDetalheNotasFiscais& d = *notas;
                db::Query& linha = item.Q_AcertoNotaFiscal;
                seam.OnShowModal([](QWidget&) { return int(ui::mrOk); });
                d.b_NumeroNota->Click();
                ui::ProcessMessages();
                ok = salva(d, pasta, QStringLiteral("acerto-nota-terceiro.png")) && ok;
                const std::pair<int, const char*> tipos[] = {{1, "complemento"}, {2, "propria"}};
                for (const auto& [indice, nome] : tipos) {
                    linha.FieldByName(QStringLiteral("TIPO_NOTA")).SetAsString(d.cxDBRadioTipoNota->Values().at(indice));
                    d.cxDBRadioTipoNotaClick(d.cxDBRadioTipoNota);
                    ui::ProcessMessages();
                    ok = salva(d, pasta, QStringLiteral("acerto-nota-%1.png").arg(QLatin1String(nome))) && ok;
                }
                seam.OnShowModal([&](QWidget& especie) {
                    ui::ProcessMessages();
                    ok = salva(especie, pasta, QStringLiteral("acerto-nota-especie.png")) && ok;
                    d.Q_AcertoEspecieComplemento.Cancel();
                    return int(ui::mrCancel);
                });
                d.F_Especie->NovoRegistro(d.Q_AcertoEspecieComplemento);
                linha.Cancel();
                d.OnCloseQuery = nullptr;
                return int(ui::mrCancel);
            });
            forms::ExecutaEDepois([&] { notas->NovoRegistro(item.Q_AcertoNotaFiscal); }, [&] { notas->Free(); });
        });
        acerto(24547, true, [&](TF_ItemFaturamentoDetalhe& item) {
            ok = salva(item, pasta, QStringLiteral("detalhe-acerto-novo.png")) && ok;
            // A return of two head, with its return invoices, pictured on its tab and
            // then deleted again (the invoices with it).
            item.PageControl1->SetActivePage(item.TabSheet4);
            item.SpeedButton13->Click();
            item.Q_Devolucao.FieldByName(QStringLiteral("DESCRICAO_TIPO")).SetAsString(QStringLiteral("Unidade"));
            item.Q_Devolucao.FieldByName(QStringLiteral("ID_ESPECIE_GADO")).SetAsInteger(1);
            item.Q_Devolucao.FieldByName(QStringLiteral("DESCRICAO_ESPECIE")).SetAsString(QStringLiteral("BOI"));
            item.Q_Devolucao.FieldByName(QStringLiteral("QUANTIDADE")).SetAsFloat(2);
            item.Q_Devolucao.FieldByName(QStringLiteral("VALOR_UNITARIO")).SetAsFloat(3000);
            item.Q_Devolucao.Post();
            ui::ProcessMessages();
            ok = salva(item, pasta, QStringLiteral("detalhe-acerto-devolucao-incluida.png")) && ok;
            item.SpeedButton14->Click();
            // Its batch goes back, and the emptied settlement with it, so that the other
            // picture programs find the demo plant as it was.
            item.SpeedButton6->Click();
        });

        // The console of electronic documents against the stand-in e-doc manager: on an
        // order with a closed settlement, as "e&Doc" opens it; on one NF-e; on a shipping
        // list of the demo's company 1; and with the manager gone, its failure panel.
        {
            edocfake::FakeEdocManager::Opcoes opcoes;
            opcoes.usuario = QStringLiteral("faturamento.demo");
            opcoes.senha = QStringLiteral("demo-edoc-senha");
            auto manager = std::make_unique<edocfake::FakeEdocManager>(std::move(opcoes));
            manager->defineVencimentoCertificado(
                QDate::currentDate().addDays(20).toString(QStringLiteral("dd/MM/yyyy 23:59:59")));
            ok = executa(host.get(), QStringLiteral("update orbex_nfe.parametros set edoc_host = '127.0.0.1', edoc_porta = %1")
                                         .arg(manager->porta())
                                         .toUtf8()
                                         .constData()) &&
                 ok;
            const auto console = [&](const QString& arquivo, const std::function<void(TF_eDoc&)>& entrada) {
                seam.OnShowModal([&](QWidget& janela) {
                    ui::ProcessMessages();
                    ok = salva(janela, pasta, arquivo) && ok;
                    return int(ui::mrOk);
                });
                F_eDoc = ui::Create<TF_eDoc>(nullptr);
                entrada(*F_eDoc);
                F_eDoc->Free();
                F_eDoc = nullptr;
            };
            console(QStringLiteral("edoc-ordem-compra.png"), [](TF_eDoc& c) { c.gerenciarOrdemCompra(24550); });
            console(QStringLiteral("edoc-nfe.png"), [](TF_eDoc& c) {
                c.exibirLog(QStringLiteral("Consultando a situação da NFe 18257"), ui::clBlack);
                c.exibirLog(QStringLiteral("NFe: 18257 : Autorizado o uso da NF-e"), ui::clGreen);
                c.gerenciarNFe(700035);
            });
            // The NFS-e tab with the demo's service invoices in typing, and the key-fix
            // dialog that a handle line of the send opens, its key typed.
            ok = executa(host.get(), "insert into orbex.clausula_in (chave, numero) values (10, 98101), (10, 98102);") && ok;
            console(QStringLiteral("edoc-nfse.png"), [](TF_eDoc& c) { c.gerenciarNFSe(10); });
            {
                auto* chave = ui::Create<TF_eDocSetaChaveNFSe>(nullptr);
                chave->edNFSe->SetText(QStringLiteral("501"));
                chave->edChave->SetText(QStringLiteral("ABCD-XYZW"));
                chave->Show();
                ok = salva(*chave, pasta, QStringLiteral("edoc-nfse-chave.png")) && ok;
                chave->Free();
            }
            ok = executa(host.get(),
                         "insert into orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio)"
                         " values (990001, 1, now());"
                         "insert into orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,"
                         " sequencial_romaneio) values (990001, 5001, 1, 26501, 990001);"
                         "insert into orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie,"
                         " especie, situacao, forma_emissao, valor_total, usuario_criacao, data_criacao, data_emissao)"
                         " select 991000 + n, 1, 3000 + n, '1', 'NFE', case when n < 4 then 'A' else 'D' end, 1,"
                         " 1520.5 * n, 'OPERADOR', now(), now() from generate_series(1, 8) n;"
                         "insert into orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida,"
                         " id_nota_fiscal, sequencial_romaneio, sequencial_pedido, codigo_cliente, peso_bruto, data_saida)"
                         " select 991000 + n, 1, 3000 + n, 991000 + n, 990001, 990001, 26501, 820.75 * n, now()"
                         " from generate_series(1, 8) n;"
                         "insert into orbex.clausula_in (chave, numero) values (14, 990001);") &&
                 ok;
            console(QStringLiteral("edoc-romaneio.png"), [](TF_eDoc& c) { c.gerenciarRomaneio(); });
            // The demo's CT-e of the plant's fleet on the tab "CTe" and its trip on "Viagem".
            ok = executa(host.get(), "insert into orbex.clausula_in (chave, numero) values (15, 995001), (15, 995002),"
                                     " (15, 995003), (14, 995001);") &&
                 ok;
            console(QStringLiteral("edoc-cte.png"), [](TF_eDoc& c) { c.gerenciarCTe(); });
            console(QStringLiteral("edoc-viagem.png"), [](TF_eDoc& c) { c.gerenciarViagem(); });
            // The demo's manifests on the tab "MDFe", and its shipping list 995501 with the
            // tabs of its trip and manifests (then the manifests' tab chosen).
            ok = executa(host.get(), "insert into orbex.clausula_in (chave, numero) values (16, 995501), (16, 995502),"
                                     " (14, 995501);") &&
                 ok;
            console(QStringLiteral("edoc-mdfe.png"), [](TF_eDoc& c) { c.gerenciarMDFe(); });
            console(QStringLiteral("edoc-romaneio-mdfe.png"), [](TF_eDoc& c) { c.gerenciarRomaneio(); });
            {
                ok = executa(host.get(), "insert into orbex.clausula_in (chave, numero) values (14, 995501);") && ok;
                seam.OnShowModal([&](QWidget& janela) {
                    F_eDoc->PageControl1->SetActivePage(F_eDoc->TabSheetMDFe);
                    F_eDoc->PageControl1Change(nullptr);
                    ui::ProcessMessages();
                    ok = salva(janela, pasta, QStringLiteral("edoc-romaneio-mdfe-aba.png")) && ok;
                    return int(ui::mrOk);
                });
                F_eDoc = ui::Create<TF_eDoc>(nullptr);
                F_eDoc->gerenciarRomaneio();
                F_eDoc->Free();
                F_eDoc = nullptr;
            }
            // "Inutiliza" of the tab "CTe": the voiding dialog with the fleet as its emitter.
            {
                seam.OnShowModal([&](QWidget&) {
                    seam.OnShowModal([&](QWidget& dialogo) {
                        auto& d = static_cast<TF_Inutilizacao_CTe&>(dialogo);
                        d.FormShow(&d);
                        ui::ProcessMessages();
                        ok = salva(dialogo, pasta, QStringLiteral("edoc-inutilizacao-cte.png")) && ok;
                        return int(ui::mrCancel);
                    });
                    F_eDoc->btnInutiliza->click();
                    return int(ui::mrOk);
                });
                F_eDoc = ui::Create<TF_eDoc>(nullptr);
                F_eDoc->gerenciarCTe();
                F_eDoc->Free();
                F_eDoc = nullptr;
            }
            // The transport documents of the demo's subcontracted trip: "Documentos" of the
            // tab "CTe" on the authorised 995751 (the documents dialog with its four kinds),
            // the reprint question of a freight letter, and a page of the DACTE conference
            // (the typed 995001), of the freight letter (5701) and of the fuelling orders.
            ok = executa(host.get(), "delete from orbex.clausula_in where chave = 15;"
                                     "insert into orbex.clausula_in (chave, numero) values (15, 995751);") &&
                 ok;
            {
                seam.OnShowModal([&](QWidget&) {
                    F_eDoc->marcarCTe(F_eDoc->Q_Cte, 1);
                    seam.OnShowModal([&](QWidget& dialogo) {
                        ui::ProcessMessages();
                        ok = salva(dialogo, pasta, QStringLiteral("edoc-cte-documentos.png")) && ok;
                        return int(ui::mrCancel);
                    });
                    F_eDoc->documentosCTe();
                    const auto pagina = [&](report::ReportLayout& r, const QString& arquivo) {
                        const report::PreparedReport paginas = report::prepareReport(r);
                        ok = paginas.pageCount() > 0 && report::renderPageImage(paginas, 0).save(pasta.filePath(arquivo)) && ok;
                    };
                    LimpaClausulaIn(5);
                    InsereClausulaIn(5, 995001);
                    F_eDoc->Q_DacteConferencia.Close();
                    F_eDoc->Q_DacteConferencia.ParamByName(QStringLiteral("manual")).SetAsInteger(0);
                    F_eDoc->Q_DacteConferencia.Open();
                    F_eDoc->DacteConferenciaBeforePrint();
                    pagina(F_eDoc->DacteConferencia, QStringLiteral("edoc-dacte-conferencia.png"));
                    LimpaClausulaIn(6);
                    InsereClausulaIn(6, 995751);
                    F_eDoc->Q_CartaFrete.Close();
                    F_eDoc->Q_CartaFrete.Open();
                    F_eDoc->ppCartaFrete.sections.front().dataSet = &F_eDoc->Q_CartaFrete;
                    F_eDoc->ppDetailBand7BeforePrint();
                    pagina(F_eDoc->ppCartaFrete, QStringLiteral("edoc-carta-frete.png"));
                    LimpaClausulaIn(5);
                    InsereClausulaIn(5, 995751);
                    F_eDoc->Q_CTE_Viagem_Abastecimento.Close();
                    F_eDoc->Q_CTE_Viagem_Abastecimento.Open();
                    F_eDoc->ppRViagemAbastecimentoBeforePrint();
                    pagina(F_eDoc->ppRViagemAbastecimento, QStringLiteral("edoc-abastecimento-viagem.png"));
                    return int(ui::mrOk);
                });
                F_eDoc = ui::Create<TF_eDoc>(nullptr);
                F_eDoc->gerenciarCTe();
                F_eDoc->Free();
                F_eDoc = nullptr;
                auto* pergunta = ui::Create<TF_ReimpressaoCartaFrete>(nullptr, QStringLiteral("5702"));
                pergunta->Show();
                ok = salva(*pergunta, pasta, QStringLiteral("edoc-reimpressao-carta-frete.png")) && ok;
                pergunta->Free();
            }
            // The same list after "Envia": its typed notes in one batch, one of them
            // rejected by the tax authority, the log in its colours.
            ok = executa(host.get(),
                         "update orbex_nfe.nota_fiscal set chave_acesso = '5026121122233300018155001' ||"
                         " lpad(numero_documento::text, 9, '0') || '1' || lpad(numero_documento::text, 9, '0')"
                         " where id_nota_fiscal > 991003;"
                         "insert into orbex.clausula_in (chave, numero) values (14, 990001);") &&
                 ok;
            {
                edocfake::Documento rejeitada;
                rejeitada.situacao = QStringLiteral("REJEITADA");
                rejeitada.cstat = QStringLiteral("225");
                rejeitada.motivo = QStringLiteral("Rejeição: Falha no Schema XML da NFe");
                manager->roteiroEnvio(QStringLiteral("50261211222333000181550010000030061000003006"), rejeitada);
                seam.OnShowModal([&](QWidget& janela) {
                    F_eDoc->btnEnvia->click();
                    ui::ProcessMessages();
                    ok = salva(janela, pasta, QStringLiteral("edoc-envio.png")) && ok;
                    return int(ui::mrOk);
                });
                F_eDoc = ui::Create<TF_eDoc>(nullptr);
                F_eDoc->gerenciarRomaneio();
                F_eDoc->Free();
                F_eDoc = nullptr;
            }
            // The demo's shipping list 997901 after "Envia": its three notes authorised and
            // the list registered as a trip of three deliveries at the demo's stand-in
            // monitoring service (orbex_demo_peers, with the demo login of company 2),
            // the log's start lines in black and the service's answer in bold green.
            {
                QTemporaryDir recebidosViagem;
                QProcess peersViagem;
                const int portaViagem = testsupport::FakeHttpServer::unusedPort();
                ok = executa(host.get(), QStringLiteral("update orbex_ven.parametros set web_service_url ="
                                                        " replace(web_service_url, ':18481', ':%1') where codigo_empresa = 2;"
                                                        "delete from orbex.clausula_in where chave = 14;"
                                                        "insert into orbex.clausula_in (chave, numero) values (14, 997901);")
                                             .arg(portaViagem)
                                             .toUtf8()
                                             .constData()) &&
                     ok;
                PGresult* senha = PQexec(host.get(), "select web_service_senha from orbex_ven.parametros where codigo_empresa = 2");
                QProcessEnvironment ambienteViagem = QProcessEnvironment::systemEnvironment();
                ambienteViagem.insert(QStringLiteral("ORBEX_MONITORAMENTO_USUARIO"), QStringLiteral("frigorifico-demo"));
                if (PQresultStatus(senha) == PGRES_TUPLES_OK && PQntuples(senha) == 1)
                    ambienteViagem.insert(QStringLiteral("ORBEX_MONITORAMENTO_SENHA"), QString::fromUtf8(PQgetvalue(senha, 0, 0)));
                PQclear(senha);
                peersViagem.setProcessEnvironment(ambienteViagem);
                peersViagem.start(QStringLiteral(ORBEX_DEMO_PEERS), {QStringLiteral("--porta"), QString::number(portaViagem),
                                                                      QStringLiteral("--pasta"), recebidosViagem.path()});
                ok = peersViagem.waitForStarted(5000) && peersViagem.waitForReadyRead(10000) && ok;
                seam.OnShowModal([&](QWidget& janela) {
                    F_eDoc->btnEnvia->click();
                    ui::ProcessMessages();
                    bool registrada = false;
                    for (const auto& l : F_eDoc->RichProgresso->Lines())
                        registrada = registrada || (l.text.endsWith(QStringLiteral(" - Viagem 997901 importada")) && l.color == ui::clGreen);
                    ok = registrada && ok;
                    ok = salva(janela, pasta, QStringLiteral("edoc-romaneio-viagem-monitoramento.png")) && ok;
                    return int(ui::mrOk);
                });
                F_eDoc = ui::Create<TF_eDoc>(nullptr);
                F_eDoc->gerenciarRomaneio();
                F_eDoc->Free();
                F_eDoc = nullptr;
                peersViagem.terminate();
                peersViagem.waitForFinished(5000);
                ok = executa(host.get(), QStringLiteral("update orbex_ven.parametros set web_service_url ="
                                                        " replace(web_service_url, ':%1', ':18481') where codigo_empresa = 2")
                                             .arg(portaViagem)
                                             .toUtf8()
                                             .constData()) &&
                     ok;
            }
            // The mode box of a company that bars FS-DA, its list dropped: the item greyed.
            ok = executa(host.get(), "update orbex_ven.parametros set permite_contigencia_fsda = 0 where codigo_empresa = 1;"
                                     "insert into orbex.clausula_in (chave, numero) values (14, 990001);") &&
                 ok;
            seam.OnShowModal([&](QWidget& janela) {
                ui::ProcessMessages();
                auto* caixa = static_cast<QComboBox*>(F_eDoc->comboModo);
                caixa->showPopup();
                ui::ProcessMessages();
                ok = salva(*caixa->view()->window(), pasta, QStringLiteral("edoc-modo-fsda-barrado.png")) && ok;
                caixa->hidePopup();
                ok = salva(janela, pasta, QStringLiteral("edoc-modo-fsda-console.png")) && ok;
                return int(ui::mrOk);
            });
            F_eDoc = ui::Create<TF_eDoc>(nullptr);
            F_eDoc->gerenciarRomaneio();
            F_eDoc->Free();
            F_eDoc = nullptr;
            ok = executa(host.get(), "update orbex_ven.parametros set permite_contigencia_fsda = null where codigo_empresa = 1;"
                                     "insert into orbex.clausula_in (chave, numero) values (14, 990001);") &&
                 ok;
            // The cancellation dialog of the list's authorised notes, its justification
            // typed (left with Sair: nothing is cancelled), and the voiding dialog of the
            // company's NF-e numbers with the demo's voided range.
            seam.OnShowModal([&](QWidget&) {
                F_eDoc->marcarRomaneio(0);
                for (F_eDoc->Q_Romaneio.First(); !F_eDoc->Q_Romaneio.Eof(); F_eDoc->Q_Romaneio.Next()) {
                    if (F_eDoc->Q_Romaneio.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"A") continue;
                    F_eDoc->Q_Romaneio.Edit();
                    F_eDoc->Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
                    F_eDoc->Q_Romaneio.Post();
                }
                seam.OnShowModal([&](QWidget& dialogo) {
                    auto& d = static_cast<TF_eDocCancelamento&>(dialogo);
                    d.MemoJustificativaCancelamento->SetText(
                        QStringLiteral("Notas emitidas com o peso errado da carga; serão emitidas novamente."));
                    ui::ProcessMessages();
                    ok = salva(dialogo, pasta, QStringLiteral("edoc-cancelamento.png")) && ok;
                    d.SpeedButton3->click();
                    return int(ui::mrCancel);
                });
                const size_t antes = seam.messages.size();
                F_eDoc->btnCancela->click();
                // The question before the dialog is the picture's, not a fault of the run.
                if (seam.messages.size() == antes + 1 &&
                    seam.messages.back().text == QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"))
                    seam.messages.pop_back();
                seam.OnShowModal([&](QWidget& dialogo) {
                    auto& d = static_cast<TF_Inutilizacao_eDoc&>(dialogo);
                    d.FormShow(&d);
                    ui::ProcessMessages();
                    ok = salva(dialogo, pasta, QStringLiteral("edoc-inutilizacao.png")) && ok;
                    return int(ui::mrCancel);
                });
                F_eDoc->btnInutiliza->click();
                // The observations of the list's typed notes.
                F_eDoc->marcarRomaneio(0);
                for (F_eDoc->Q_Romaneio.First(); !F_eDoc->Q_Romaneio.Eof(); F_eDoc->Q_Romaneio.Next()) {
                    if (F_eDoc->Q_Romaneio.FieldByName(QStringLiteral("SITUACAO")).AsString() != u"D") continue;
                    F_eDoc->Q_Romaneio.Edit();
                    F_eDoc->Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
                    F_eDoc->Q_Romaneio.Post();
                }
                seam.OnShowModal([&](QWidget& dialogo) {
                    auto& d = static_cast<TF_eDocObservacao&>(dialogo);
                    d.FormShow(&d);
                    d.DBMemo1->SetText(QStringLiteral("Entregar na doca 2. Carga refrigerada, lacre conferido na saída."));
                    ui::ProcessMessages();
                    ok = salva(dialogo, pasta, QStringLiteral("edoc-observacoes.png")) && ok;
                    return int(ui::mrCancel);
                });
                F_eDoc->btnObservacoesRomaneio->click();
                return int(ui::mrOk);
            });
            F_eDoc = ui::Create<TF_eDoc>(nullptr);
            F_eDoc->gerenciarRomaneio();
            F_eDoc->Free();
            F_eDoc = nullptr;
            ok = executa(host.get(), "insert into orbex.clausula_in (chave, numero) values (14, 990001);") && ok;
            // The delivery papers of the demo's shipping list 995801: the receipts dialog,
            // the first page of the receipts (invoice 5801, its first page group) and of
            // the stub list.
            LimpaClausulaIn(14);
            InsereClausulaIn(14, 995801.0);
            seam.OnShowModal([&](QWidget&) {
                F_eDoc->saidaComprovantes = [&](report::ReportLayout& r, bool) {
                    ok = report::renderPageImage(report::prepareReport(r), 0, 110)
                             .save(pasta.filePath(r.name == u"ppCanhotos" ? QStringLiteral("edoc-canhotos.png")
                                                                          : QStringLiteral("edoc-comprovante.png"))) &&
                         ok;
                };
                F_eDoc->b_SelecionarTodos->click();
                seam.OnShowModal([&](QWidget& dialogo) {
                    ui::ProcessMessages();
                    ok = salva(dialogo, pasta, QStringLiteral("edoc-impressao-comprovantes.png")) && ok;
                    static_cast<TF_eDoc_Impressao_Comprovantes&>(dialogo).B_Visualiza->click();
                    return int(ui::mrNone);
                });
                F_eDoc->btnComprovante->click();
                return int(ui::mrOk);
            });
            F_eDoc = ui::Create<TF_eDoc>(nullptr);
            F_eDoc->gerenciarRomaneio();
            F_eDoc->Free();
            F_eDoc = nullptr;
            LimpaClausulaIn(14);
            InsereClausulaIn(14, 990001.0);
            // Shipping list 98401: the cancellation dialog of one note shipped with the
            // barcode reader (reason "Novo Faturamento", its destination order typed) and
            // of two such notes (the grid of receptions); left with Sair, nothing moves.
            ok = executa(host.get(), "delete from orbex.clausula_in where chave = 14;"
                                     "insert into orbex.clausula_in (chave, numero) values (14, 98401);") &&
                 ok;
            const auto cancelamentoLeitor = [&](const QStringList& numeros, const QString& arquivo,
                                                const std::function<void(TF_eDocCancelamento&)>& prepara) {
                seam.OnShowModal([&, numeros, arquivo, prepara](QWidget&) {
                    F_eDoc->marcarRomaneio(0);
                    for (F_eDoc->Q_Romaneio.First(); !F_eDoc->Q_Romaneio.Eof(); F_eDoc->Q_Romaneio.Next()) {
                        if (!numeros.contains(F_eDoc->Q_Romaneio.FieldByName(QStringLiteral("NUMERO_DOCUMENTO")).AsString()))
                            continue;
                        F_eDoc->Q_Romaneio.Edit();
                        F_eDoc->Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
                        F_eDoc->Q_Romaneio.Post();
                    }
                    seam.OnShowModal([&, arquivo, prepara](QWidget& dialogo) {
                        auto& d = static_cast<TF_eDocCancelamento&>(dialogo);
                        d.MemoJustificativaCancelamento->SetText(
                            QStringLiteral("Cliente desistiu da compra; a mercadoria voltou na recepção da doca 1."));
                        prepara(d);
                        ui::ProcessMessages();
                        ok = salva(dialogo, pasta, arquivo) && ok;
                        d.SpeedButton3->click();
                        return int(ui::mrCancel);
                    });
                    const size_t antes = seam.messages.size();
                    F_eDoc->btnCancela->click();
                    if (seam.messages.size() == antes + 1 &&
                        seam.messages.back().text == QStringLiteral("Deseja realmente Cancelar esta(s) NFe(s)?"))
                        seam.messages.pop_back();
                    return int(ui::mrOk);
                });
                F_eDoc = ui::Create<TF_eDoc>(nullptr);
                F_eDoc->gerenciarRomaneio();
                F_eDoc->Free();
                F_eDoc = nullptr;
                ok = executa(host.get(), "insert into orbex.clausula_in (chave, numero) values (14, 98401);") && ok;
            };
            cancelamentoLeitor({QStringLiteral("18212")}, QStringLiteral("edoc-cancelamento-leitor.png"),
                               [](TF_eDocCancelamento& d) {
                                   d.rdbNovoFaturamento->SetChecked(true);
                                   d.edtPedidoDestino->SetText(QStringLiteral("98431"));
                                   d.edtPedidoDestinoExit(nullptr);
                               });
            cancelamentoLeitor({QStringLiteral("18212"), QStringLiteral("18213")},
                               QStringLiteral("edoc-cancelamento-varias-notas.png"), [](TF_eDocCancelamento&) {});
            // The shipped-box transfer from the invoiced order 98412 to 98431, both lists
            // loaded, as a cancellation opens it.
            seam.OnShowModal([&](QWidget& janela) {
                auto& t = static_cast<TF_ExportacaoProdutosExpedidos&>(janela);
                t.executandoCancelamentoNFe = true;
                t.nedtPedOrigem->SetValue(98412);
                t.nedtPedOrigemExit(nullptr);
                t.Edt_ItemOrigemExit(nullptr);
                t.nedtPedDestino->SetValue(98431);
                t.nedtPedDestinoExit(nullptr);
                t.Edt_ItemDestinoExit(nullptr);
                ui::ProcessMessages();
                ok = salva(janela, pasta, QStringLiteral("exportacao-produtos-expedidos.png")) && ok;
                return int(ui::mrCancel);
            });
            {
                auto* transferencia = ui::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
                transferencia->ShowModal();
                transferencia->Free();
            }
            // Company 2's console with its EPEC note pending, and the EPEC list.
            seam.OnShowModal([&](QWidget&) {
                seam.OnShowModal([&](QWidget& janela) {
                    ui::ProcessMessages();
                    ok = salva(janela, pasta, QStringLiteral("edoc-contingencia-epec.png")) && ok;
                    return int(ui::mrCancel);
                });
                F_eDoc->btnContingencia->click();
                return int(ui::mrOk);
            });
            F_eDoc = ui::Create<TF_eDoc>(nullptr);
            F_eDoc->gerenciarNFe(700038);
            F_eDoc->Free();
            F_eDoc = nullptr;
            ok = executa(host.get(), "delete from orbex.clausula_in where chave = 14;"
                                     "insert into orbex.clausula_in (chave, numero) values (14, 990001);") &&
                 ok;
            // The user's print preferences: printing through the manager, on a printer
            // of the company's list.
            seam.OnShowModal([&](QWidget& janela) {
                F_eDoc->CheckUtilizaImpressaoEdoc->SetChecked(true);
                F_eDoc->ComboBoxImpressoras->SetItemIndex(1);
                ui::ProcessMessages();
                ok = salva(janela, pasta, QStringLiteral("edoc-preferencias-impressao.png")) && ok;
                F_eDoc->CheckUtilizaImpressaoEdoc->SetChecked(false);
                return int(ui::mrOk);
            });
            F_eDoc = ui::Create<TF_eDoc>(nullptr);
            F_eDoc->gerenciarRomaneio();
            // The first page of the conference DANFE of a typed note of the list.
            LimpaClausulaIn(5);
            InsereClausulaIn(5, 991004);
            F_eDoc->Q_DanfeConferencia.Close();
            F_eDoc->Q_DanfeConferencia.Open();
            F_eDoc->definirTitulosConferencia(QStringLiteral("Documento"), QStringLiteral("para"), QStringLiteral("Conferência"));
            F_eDoc->RelatorioBeforePrint();
            ok = report::renderPageImage(report::prepareReport(F_eDoc->Relatorio), 0, 110)
                     .save(pasta.filePath(QStringLiteral("edoc-danfe-conferencia.png"))) &&
                 ok;
            LimpaClausulaIn(5);
            F_eDoc->Free();
            F_eDoc = nullptr;
            // Only the list's own eight notes: the demo's notes of higher ids stay.
            ok = executa(host.get(), "delete from orbex_mat.nota_saida where sequencial_nota_saida between 991001 and 991008;"
                                     "delete from orbex_nfe.nota_fiscal where id_nota_fiscal between 991001 and 991008;"
                                     "delete from orbex_ven.pedido where sequencial_pedido = 990001;"
                                     "delete from orbex_ven.romaneio where sequencial_romaneio = 990001;") &&
                 ok;
            // The point of sale's tape after the send and after the cancellation of the
            // demo's coupon 1, as the host's menu plays the point-of-sale caller.
            ok = executa(host.get(), QStringLiteral("update orbex_pdv.parametros set edoc_host = '127.0.0.1', edoc_porta = %1")
                                         .arg(manager->porta())
                                         .toUtf8()
                                         .constData()) &&
                 ok;
            const auto fitaPDV = [&](const QString& arquivo, const std::function<void(TF_eDoc&, ui::TRichEdit*)>& operacao) {
                auto* janela = ui::Create<TF_FitaPDV>(nullptr);
                F_eDoc = ui::Create<TF_eDoc>(nullptr);
                F_eDoc->setarParametrosEDocNFCe(1, TTipoConexao::tcDBE, 1, TOrigemEnvio_Log::oePDV);
                operacao(*F_eDoc, janela->mmFita);
                F_eDoc->Free();
                F_eDoc = nullptr;
                janela->SetCaption(QStringLiteral("Fita do PDV - Cupom 1"));
                janela->Show();
                ui::ProcessMessages();
                ok = salva(*janela, pasta, arquivo) && ok;
                janela->Free();
            };
            fitaPDV(QStringLiteral("pdv-fita-envio.png"), [](TF_eDoc& c, ui::TRichEdit* fita) {
                c.EnviarNFCe(1, fita, edoc::TFormaEmissao{}, TTipoEnvioNFCe::teNFCE);
            });
            fitaPDV(QStringLiteral("pdv-fita-cancelamento.png"), [](TF_eDoc& c, ui::TRichEdit* fita) {
                c.CancelarNFCe(1, QStringLiteral("50261211222333000181650010000000011876543210"),
                               QStringLiteral("Cliente desistiu da compra"), fita, QStringLiteral("operador"),
                               TTipoEnvioNFCe::teNFCE);
            });
            LiberaGlobalLibrary();
            manager->recusa();
            const size_t mensagens = seam.messages.size();
            console(QStringLiteral("edoc-falha-comunicacao.png"), [](TF_eDoc& c) { c.gerenciarOrdemCompra(24550); });
            // The certificate's query of a manager that is gone says so before the panel
            // shows: that message is the picture's, not a fault of the run.
            if (seam.messages.size() == mensagens + 1 &&
                seam.messages.back().text.startsWith(QStringLiteral("Não foi possível localizar o certificado digital.")))
                seam.messages.pop_back();
        }

        // The farmer bonus of order 26006 (in the bonus programme), its list and its
        // editor with the batch lines; nothing is saved.
        {
            db::MemTable ordem;
            ordem.AddFieldDef(QStringLiteral("Número Ordem Compra"), db::FieldType::Float, 0);
            ordem.Open();
            ordem.Append();
            ordem.FieldByName(QStringLiteral("Número Ordem Compra")).SetAsFloat(26006);
            ordem.Post();
            auto* bonus = ui::Create<TF_Bonus>(nullptr, ordem);
            seam.OnShowModal([&](QWidget& janela) {
                auto& lista = dynamic_cast<TF_Bonus&>(janela);
                ui::ProcessMessages();
                ok = salva(lista, pasta, QStringLiteral("bonus.png")) && ok;
                seam.OnShowModal([&](QWidget& editor) {
                    ui::ProcessMessages();
                    ok = salva(editor, pasta, QStringLiteral("bonus-detalhe.png")) && ok;
                    return int(ui::mrCancel);
                });
                lista.B_Altera->Click();
                return int(ui::mrCancel);
            });
            forms::ExecutaEDepois([&] { bonus->ShowModal(); }, [&] { bonus->Free(); });
        }

        // The financial documents of settlement 40028 (two payment lines): the window,
        // and the first page of its receipts, promissory notes and rural promissory notes
        // (first layout) as previewed.
        {
            auto* documentos = ui::Create<TF_RFaturamentoEntrada>(nullptr, 40028.0);
            seam.OnShowModal([&](QWidget& janela) {
                auto& j = dynamic_cast<TF_RFaturamentoEntrada&>(janela);
                ui::ProcessMessages();
                ok = salva(j, pasta, QStringLiteral("documentos-financeiros.png")) && ok;
                const std::pair<ui::TRadioButton*, const char*> tipos[] = {
                    {j.RadioButton3, "recibo"}, {j.RadioButton1, "nota-promissoria"}, {j.RadioButton2, "nota-promissoria-rural"}};
                for (const auto& [botao, nome] : tipos) {
                    botao->SetChecked(true);
                    if (report::ReportLayout* r = j.PreparaImpressao()) {
                        const QImage pagina = report::renderPageImage(report::prepareReport(*r), 0);
                        ok = pagina.save(pasta.filePath(QStringLiteral("documentos-financeiros-%1.png").arg(QLatin1String(nome)))) && ok;
                    } else {
                        ok = false;
                    }
                }
                return int(ui::mrCancel);
            });
            forms::ExecutaEDepois([&] { documentos->ShowModal(); }, [&] { documentos->Free(); });
        }
        // The second rural-note layout with its contract page: settlement 40031 of the
        // Rio Verde branch, whose parameters choose it.
        {
            auto* documentos = ui::Create<TF_RFaturamentoEntrada>(nullptr, 40031.0);
            seam.OnShowModal([&](QWidget& janela) {
                auto& j = dynamic_cast<TF_RFaturamentoEntrada&>(janela);
                j.RadioButton2->SetChecked(true);
                ok = j.cbContrato->isVisible() && ok;
                j.cbContrato->SetChecked(true);
                ui::ProcessMessages();
                ok = salva(j, pasta, QStringLiteral("documentos-financeiros-modelo2.png")) && ok;
                if (report::ReportLayout* r = j.PreparaImpressao()) {
                    const report::PreparedReport paginas = report::prepareReport(*r);
                    for (int p = 0; p < paginas.pageCount(); ++p)
                        ok = report::renderPageImage(paginas, p).save(
                                 pasta.filePath(QStringLiteral("documentos-financeiros-nota-promissoria-rural-modelo2-%1.png").arg(p + 1))) && ok;
                    ok = paginas.pageCount() == 2 && ok;
                } else {
                    ok = false;
                }
                return int(ui::mrCancel);
            });
            forms::ExecutaEDepois([&] { documentos->ShowModal(); }, [&] { documentos->Free(); });
        }

        // The document printing dialog on the demo's declaration model (ODT), its run-time
        // parameters built: the list of shipping lists with its search, the checker and the date.
        {
            F_ImprimeDocumento = ui::Create<TF_ImprimeDocumento>(nullptr);
            TF_ImprimeDocumento* dialogo = F_ImprimeDocumento;
            seam.OnShowModal([&](QWidget& janela) {
                dialogo->edtDocumento->SetText(QStringLiteral("2"));
                dialogo->edtDocumentoExit(dialogo->edtDocumento);
                if (auto* lista = dynamic_cast<ui::TMemo*>(dialogo->controleParametro(QStringLiteral("SEQUENCIAL_ROMANEIO"))))
                    lista->SetLines({QStringLiteral("26501"), QStringLiteral("26901")});
                ui::ProcessMessages();
                ok = salva(janela, pasta, QStringLiteral("imprime-documento.png")) && ok;
                return int(ui::mrCancel);
            });
            forms::ExecutaEDepois([&] { dialogo->ShowModal(); }, [&] {
                dialogo->Free();
                F_ImprimeDocumento = nullptr;
            });
        }

        // The registration lookup of a company farmer, as its interactive consultation
        // shows it before and after "Consultar" (the registry's address beside the
        // postal-code service's), and the postal-code search with the addresses of a
        // street, against the demo's stand-in e-doc manager and stand-in services.
        {
            QTemporaryFile registro;
            QFile sql(QStringLiteral(ORBEX_CADASTROS_SQL));
            if (!registro.open() || !sql.open(QIODevice::ReadOnly)) throw std::runtime_error("registro do manager de demonstração");
            PGresult* linhas = PQexec(host.get(), sql.readAll().constData());
            for (int i = 0; PQresultStatus(linhas) == PGRES_TUPLES_OK && i < PQntuples(linhas); ++i) {
                QStringList campos;
                for (int j = 0; j < PQnfields(linhas); ++j) campos << QString::fromUtf8(PQgetvalue(linhas, i, j));
                registro.write((campos.join(u'\t') + u'\n').toUtf8());
            }
            PQclear(linhas);
            registro.flush();
            edocfake::FakeEdocManager::Opcoes opcoes;
            opcoes.usuario = opcoes.usuarioCadastro = QStringLiteral("faturamento.demo");
            opcoes.senha = opcoes.senhaCadastro = QStringLiteral("demo-edoc-senha");
            opcoes.cadastros = edocfake::LeCadastros(registro.fileName());
            ok = !opcoes.cadastros.isEmpty() && ok;
            edocfake::FakeEdocManager manager(std::move(opcoes));
            ok = executa(host.get(), QStringLiteral("update orbex_nfe.parametros set edoc_host = '127.0.0.1', edoc_porta = %1")
                                         .arg(manager.porta())
                                         .toUtf8()
                                         .constData()) &&
                 ok;

            QTemporaryDir recebidos;
            QProcess peers;
            const int porta = testsupport::FakeHttpServer::unusedPort();
            // The peers are the insurer too, for the demo insurer's login.
            QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
            ambiente.insert(QStringLiteral("ORBEX_AVERBACAO_USUARIO"), QStringLiteral("frigorifico.demo"));
            ambiente.insert(QStringLiteral("ORBEX_AVERBACAO_SENHA"), QStringLiteral("averba-demo-2026"));
            peers.setProcessEnvironment(ambiente);
            peers.start(QStringLiteral(ORBEX_DEMO_PEERS),
                        {QStringLiteral("--porta"), QString::number(porta), QStringLiteral("--pasta"), recebidos.path()});
            ok = peers.waitForStarted(5000) && peers.waitForReadyRead(10000) && ok;
            qputenv("ORBEX_CEP_URL", QByteArrayLiteral("http://127.0.0.1:") + QByteArray::number(porta) + "/cep");
            qputenv("ORBEX_CEP_PREFIXO", "10");
            qputenv("ORBEX_CEP_SUFIXO", "2026001");
            qputenv("ORBEX_CEP_CODIGO_SERVICO", "1");

            auto* sefaz = ui::Create<TF_SEFAZ>(nullptr);
            seam.OnShowModal([&](QWidget& janela) {
                auto& f = dynamic_cast<TF_SEFAZ&>(janela);
                ui::ProcessMessages();
                ok = salva(f, pasta, QStringLiteral("consulta-cadastro.png")) && ok;
                f.cmbUF->SetItemIndex(f.cmbUF->Items().indexOf(QStringLiteral("MS")));
                f.cxButton1->Click();
                ui::ProcessMessages();
                ok = f.Resultado == 0 && f.Panel1->Visible() && ok;
                ok = salva(f, pasta, QStringLiteral("consulta-cadastro-resultado.png")) && ok;
                return int(ui::mrCancel);
            });
            forms::ExecutaEDepois([&] { sefaz->ConsultaNovoCNPJ(1, QStringLiteral("08.412.765/0001-40")); }, [&] { sefaz->Free(); });

            auto* cep = ui::Create<TF_CEP>(nullptr);
            seam.OnShowModal([&](QWidget& janela) {
                auto& f = dynamic_cast<TF_CEP&>(janela);
                f.edMunicipio->SetText(QStringLiteral("CAMPO GRANDE"));
                f.edUF->SetText(QStringLiteral("MS"));
                f.B_Localiza->Click();
                ui::ProcessMessages();
                ok = f.mtResultado.RecordCount() == 3 && ok;
                ok = salva(f, pasta, QStringLiteral("pesquisa-cep.png")) && ok;
                return int(ui::mrCancel);
            });
            forms::ExecutaEDepois([&] { cep->Pesquisa(); }, [&] { cep->Free(); });

            // "Averbar Seguro" on the demo's authorised CT-e 1200: endorsed at the insurer,
            // the green line in the log and "Aut" in the list.
            qputenv("ORBEX_AVERBACAO_URL", QByteArrayLiteral("http://127.0.0.1:") + QByteArray::number(porta) + "/averbacao");
            ok = executa(host.get(), "delete from orbex.clausula_in where chave = 15;"
                                     "insert into orbex.clausula_in (chave, numero) values (15, 995002);") &&
                 ok;
            seam.OnShowModal([&](QWidget& janela) {
                db::Query& lista = F_eDoc->Q_Cte;
                lista.First();
                lista.Edit();
                lista.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
                lista.Post();
                F_eDoc->btnAverbarSeguroCTe->Click();
                ui::ProcessMessages();
                lista.First();
                ok = lista.FieldByName(QStringLiteral("SITUACAO_AVERBACAO")).AsString() == u"Aut" && ok;
                ok = salva(janela, pasta, QStringLiteral("edoc-averbacao-cte.png")) && ok;
                return int(ui::mrOk);
            });
            F_eDoc = ui::Create<TF_eDoc>(nullptr);
            F_eDoc->gerenciarCTe();
            F_eDoc->Free();
            F_eDoc = nullptr;

            for (const char* v : {"ORBEX_CEP_URL", "ORBEX_CEP_PREFIXO", "ORBEX_CEP_SUFIXO", "ORBEX_CEP_CODIGO_SERVICO",
                                  "ORBEX_AVERBACAO_URL"})
                qunsetenv(v);
            peers.terminate();
            peers.waitForFinished(5000);
        }

        // Invoices printed on stored layouts: the layouts' list and a layout's detail, and
        // the console of the demo's branch without NF-e (list 995901) with its print
        // panel and the confirmation of the form's first number; nothing is printed.
        {
            auto* layouts = ui::Create<TF_LayoutNotaFiscal>(nullptr);
            seam.OnShowModal([&](QWidget& janela) {
                auto& lista = dynamic_cast<TF_LayoutNotaFiscal&>(janela);
                ui::ProcessMessages();
                ok = salva(lista, pasta, QStringLiteral("layout-nota-fiscal.png")) && ok;
                seam.OnShowModal([&](QWidget& editor) {
                    ui::ProcessMessages();
                    ok = salva(editor, pasta, QStringLiteral("layout-nota-fiscal-detalhe.png")) && ok;
                    return int(ui::mrCancel);
                });
                lista.B_Altera->Click();
                return int(ui::mrCancel);
            });
            forms::ExecutaEDepois([&] { layouts->ShowModal(); }, [&] { layouts->Free(); });
            ok = executa(host.get(), "delete from orbex.clausula_in where chave = 14;"
                                     "insert into orbex.clausula_in (chave, numero) values (14, 995901);") && ok;
            seam.OnShowModal([&](QWidget& janela) {
                auto& c = dynamic_cast<TF_eDoc&>(janela);
                ui::ProcessMessages();
                ok = salva(c, pasta, QStringLiteral("edoc-impressao-layout.png")) && ok;
                seam.OnShowModal([&](QWidget& confirmacao) {
                    dynamic_cast<TF_eDocValidaNumeroNota&>(confirmacao).edtNumero->SetText(QStringLiteral("1501"));
                    ui::ProcessMessages();
                    ok = salva(confirmacao, pasta, QStringLiteral("edoc-valida-numero-nota.png")) && ok;
                    return int(ui::mrCancel);
                });
                c.b_DesmarcarTodos->Click();
                for (c.Q_Romaneio.First(); !c.Q_Romaneio.Eof(); c.Q_Romaneio.Next())
                    if (c.Q_Romaneio.FieldByName(QStringLiteral("SITUACAO")).AsString() == u"D") {
                        c.Q_Romaneio.Edit();
                        c.Q_Romaneio.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
                        c.Q_Romaneio.Post();
                    }
                c.btnImprimeNota->Click();
                return int(ui::mrOk);
            });
            F_eDoc = ui::Create<TF_eDoc>(nullptr);
            F_eDoc->gerenciarRomaneio();
            F_eDoc->Free();
            F_eDoc = nullptr;
        }

        // The error window, as any failure of a screen reaches the user, and the list
        // of accounting inconsistencies that a failed online posting reports instead.
        seam.OnShowModal([&](QWidget& erro) {
            ok = salva(erro, pasta, QStringLiteral("erro.png")) && ok;
            return int(ui::mrOk);
        });
        F_Erro->Translate(nullptr, std::runtime_error("A data de vencimento não pode ser anterior à data de emissão."));
        seam.OnShowModal([&](QWidget& inconsistencias) {
            ok = salva(inconsistencias, pasta, QStringLiteral("erro-contabilizacao-inconsistencias.png")) && ok;
            return int(ui::mrOk);
        });
        F_Erro->Translate(nullptr, std::runtime_error(
            "Falha na contabilização\n"
            "CTB_ONLINE|1|2026-12-18|26001|NFE|7731|Conta contábil do fornecedor não informada\n"
            "CTB_ONLINE|1|2026-12-18|26001|NFE|7731|Centro de custo inativo"));
    } catch (...) {
        ui::HandleException();
        ok = false;
    }
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    return ok && seam.messages.empty() ? 0 : 1;
}
