// Pictures of the manual outgoing invoices on the demo plant (db/demo/99_notas_avulsas.sql),
// opened as the host's menu opens them: the list on its default period and boxes, the
// list with every status ticked, and the editor on the body and the carrier tab of an
// ordinary invoice, on the body of the price complement (reference-invoice panel) and
// on the body of the invoice of a fiscal coupon (coupon panel); the items and tax-line
// tabs of an invoice with both, and its manual tax line in the tax-line editor; and the
// item editor in its normal, IVA, complementary and ISS layouts
// (db/demo/99_nota_avulsa_itens.sql); the cancellation dialog with a typed reason. Nothing
// is saved: every editor is left with "Cancel" and the dialog is not confirmed.
// The sanitary certificate dialog on an issued invoice, and the text preview of its
// closing block. The referenced documents' tab of an invoice and the dialog that adds
// them, in list and key mode.
//
// The item editor's export page (invoice 996401 of db/demo/99_nota_avulsa_exportacao.sql)
// and fixed-asset page (invoice 996403), each hosted on a tab of a plain form over the
// item's query as the item editor hosts it, and the two export-reference editors on
// that item's references. Nothing is saved.
//
// The cancellation dialog of a shipping-list invoice (no. 51 of the AGRI company's list
// 997351, db/demo/99_romaneio_receituarios.sql) with a typed reason, and the prescription
// dialog over that list's prescriptions, emitted in a transaction that is rolled back.
//
//   outgoing_screenshots <database> <folder>
//
// The return reasons' list on its active view and the editor on the weight-break reason
// 997402, and the return details of title 997401 on its three pages
// (db/demo/99_devolucao_detalhes.sql); the editor is left with "Cancel".
//
// The re-billing order entry of return 997701 (db/demo/99_pedido_refaturamento.sql) on a
// new order with its header typed and the returned products added, on its products,
// discounts and observations pages, in a transaction that is rolled back.
//
// The shipping lists' invoice print: the form-number dialog on a proposed number, the
// divergence panel in both of its modes, and the first page of the simplified document
// of invoice 997311 (db/demo/99_notas_faturadas_documento.sql), not marked printed.
//
// The connection comes from PGHOST and PGPORT (scripts/pg.sh env); the program logs in
// as the plant's user "operador" with the application role and company 1, as the host
// does, and hands the connection to the module.

#include <cstdio>
#include <functional>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QString>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Style.h"
#include "src/frame/U_Biblioteca.h"
#include "platform/report/TextPreviewWindow.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_Nota_Avulsa_Cancela.h"
#include "src/outgoing/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Tributacao.h"
#include "src/outgoing/U_NotaAvulsaDetalheItemExportacaoRemessa.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item_Exportacao.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item_Patrimonio.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_item_exportacao.h"
#include "src/outgoing/U_Nota_Avulsa_Detalhe_Item.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_Faturamento_Nota_Saida.h"
#include "src/outgoing/U_Faturamento_Nota_Saida_Item.h"
#include "src/outgoing/U_nota_faturada.h"

#include "platform/report/ReportEngine.h"
#include "platform/report/ReportRender.h"
#include "src/frame/U_ORBEX.h"
#include "src/outgoing/NotaFaturadaDocumento.h"
#include "src/outgoing/NotaFaturadaImpressao.h"
#include "src/outgoing/U_Faturamento_Mensagem.h"
#include "src/outgoing/U_Numero_Nota.h"
#include "src/outgoing/U_Nota_Fiscal_Cancela.h"
#include "src/outgoing/U_Receituarios.h"
#include "src/outgoing/U_AprovacaoTituloPagarDetalhe.h"
#include "src/outgoing/PedidoDevolucao.h"
#include "src/outgoing/U_DevolucaoDigitacaoPedido.h"
#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"
#include "src/outgoing/U_MotivoDevolucao.h"
#include "src/outgoing/U_MotivoDevolucaoDetalhe.h"

#include "tests/support/FotografiasDemo.h"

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
    try {
        faturamento::DBSync(reinterpret_cast<std::intptr_t>(host.get()));
        auto* lista = ui::Create<TF_Nota_Avulsa>(nullptr);
        lista->Show();
        ok = fotografias::salva(*lista, pasta, QStringLiteral("nota-avulsa.png")) && ok;
        for (ui::TCheckBox* c : {lista->CkbEmitidas, lista->CkbCanceladas, lista->CkbDenegadas}) c->SetChecked(true);
        lista->B_LocalizaClick(nullptr);
        ok = fotografias::salva(*lista, pasta, QStringLiteral("nota-avulsa-todas.png")) && ok;

        // The certificate dialog on issued invoice 996551 (db/demo/99_notas_avulsas_certificado.sql),
        // and a page of its closing block in the text preview.
        if (!lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 996551)) {
            std::fprintf(stderr, "nota 996551 fora da lista\n");
            ok = false;
        } else {
            auto* certificado = ui::Create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(nullptr);
            certificado->Show();
            certificado->rgTipoDocumento->SetItemIndex(1);
            certificado->edMeioTransporte->SetText(QStringLiteral("CAMINHAO BAU"));
            ok = fotografias::salva(*certificado, pasta, QStringLiteral("certificado-inspecao.png")) && ok;
            db::Query& dados = certificado->Relatorio();
            dados.ParamByName(QStringLiteral("NOTA_SAIDA")).SetValue(996551);
            dados.Open();
            report::TRDprint& pagina = certificado->RDprint1;
            pagina.Abrir();
            certificado->Col = 2;
            int linha = 12;
            for (dados.First(); !dados.Eof(); dados.Next()) {
                pagina.Imp(linha++, certificado->Col, dados.FieldByName(QStringLiteral("DESCRICAO")).AsString());
                certificado->Total_Peso += dados.FieldByName(QStringLiteral("PESO")).AsFloat();
                certificado->Total_Quantidade += dados.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
            }
            dados.First();
            certificado->Consignatario_Ini = dados.FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
            certificado->ImprimeTotaisCertificadoSanitario();
            {
                report::TextPreviewWindow visualizacao(pagina, *pagina.Documento());
                ok = fotografias::salva(visualizacao, pasta, QStringLiteral("texto-visualizacao.png")) && ok;
            }
            pagina.Abandonar();
            certificado->Free();
        }

        // The cancellation dialog with a typed reason; nothing is confirmed.
        {
            auto* cancela = ui::Create<TF_Nota_Avulsa_Cancela>(lista);
            cancela->Edit_Motivo->SetText(QStringLiteral("Erro de digitação na quantidade"));
            cancela->Show();
            ok = fotografias::salva(*cancela, pasta, QStringLiteral("nota-avulsa-cancela.png")) && ok;
            cancela->Free();
        }

        // The editor on one invoice; the tab is turned for the picture without the tab
        // change's save.
        const auto editor = [&](int chave, const std::function<void(TF_Nota_Avulsa_Detalhe&)>& fotos) {
            if (!lista->Q_Nota_Saida.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), chave)) {
                std::fprintf(stderr, "nota %d fora da lista\n", chave);
                ok = false;
                return;
            }
            seam.OnShowModal([&](QWidget& janela) {
                auto& d = dynamic_cast<TF_Nota_Avulsa_Detalhe&>(janela);
                fotos(d);
                d.MainTable->Cancel();
                d.MainTable->CancelUpdates();
                return int(ui::mrCancel);
            });
            lista->B_Altera->Click();
        };
        editor(996001, [&](TF_Nota_Avulsa_Detalhe& d) {
            ok = fotografias::salva(d, pasta, QStringLiteral("nota-avulsa-detalhe.png")) && ok;
            const auto aoMudar = d.PageControl1->OnChange;
            d.PageControl1->OnChange = nullptr;
            d.PageControl1->SetActivePage(d.TabTransportador);
            ok = fotografias::salva(d, pasta, QStringLiteral("nota-avulsa-detalhe-transportador.png")) && ok;
            d.PageControl1->SetActivePage(d.TabCorpo);
            d.PageControl1->OnChange = aoMudar;
        });
        editor(996008, [&](TF_Nota_Avulsa_Detalhe& d) {
            ok = fotografias::salva(d, pasta, QStringLiteral("nota-avulsa-detalhe-referencia.png")) && ok;
        });
        editor(996009, [&](TF_Nota_Avulsa_Detalhe& d) {
            ok = fotografias::salva(d, pasta, QStringLiteral("nota-avulsa-detalhe-cupom.png")) && ok;
        });
        // The titles of an invoice with three installments and the divergences of one
        // closed with a divergence (db/demo/99_notas_avulsas_titulos.sql).
        editor(996601, [&](TF_Nota_Avulsa_Detalhe& d) {
            const auto aoMudar = d.PageControl1->OnChange;
            d.PageControl1->OnChange = nullptr;
            d.PageControl1->SetActivePage(d.TabTitulos);
            ok = fotografias::salva(d, pasta, QStringLiteral("nota-avulsa-detalhe-titulos.png")) && ok;
            d.PageControl1->SetActivePage(d.TabCorpo);
            d.PageControl1->OnChange = aoMudar;
        });
        // Titles with their last receipts ("Data Liquidação") and one written off
        // (db/demo/99_nota_avulsa_transferencia.sql).
        editor(996703, [&](TF_Nota_Avulsa_Detalhe& d) {
            const auto aoMudar = d.PageControl1->OnChange;
            d.PageControl1->OnChange = nullptr;
            d.PageControl1->SetActivePage(d.TabTitulos);
            ok = fotografias::salva(d, pasta, QStringLiteral("nota-avulsa-detalhe-titulos-recebidos.png")) && ok;
            d.PageControl1->SetActivePage(d.TabCorpo);
            d.PageControl1->OnChange = aoMudar;
        });
        editor(996604, [&](TF_Nota_Avulsa_Detalhe& d) {
            const auto aoMudar = d.PageControl1->OnChange;
            d.PageControl1->OnChange = nullptr;
            d.PageControl1->SetActivePage(d.TabDivergencias);
            ok = fotografias::salva(d, pasta, QStringLiteral("nota-avulsa-detalhe-divergencias.png")) && ok;
            d.PageControl1->SetActivePage(d.TabCorpo);
            d.PageControl1->OnChange = aoMudar;
        });
        // The referenced documents of invoice 996651 (db/demo/99_nota_avulsa_referenciados.sql)
        // on the editor's tab, and the dialog that adds them on the customer's NF-e and in
        // its key mode; nothing is confirmed.
        editor(996651, [&](TF_Nota_Avulsa_Detalhe& d) {
            const auto aoMudar = d.PageControl1->OnChange;
            d.PageControl1->OnChange = nullptr;
            d.PageControl1->SetActivePage(d.TabReferenciados);
            ok = fotografias::salva(d, pasta, QStringLiteral("nota-avulsa-detalhe-referenciados.png")) && ok;
            d.PageControl1->SetActivePage(d.TabCorpo);
            d.PageControl1->OnChange = aoMudar;
        });
        {
            auto* referenciados = ui::Create<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(nullptr);
            referenciados->vSeqeuncialNotaSaida = 996651;
            referenciados->Show();
            referenciados->blocaliza->Click();
            ok = fotografias::salva(*referenciados, pasta, QStringLiteral("nota-avulsa-documentos-referenciados.png")) && ok;
            referenciados->rdbTerceiro->SetChecked(true);
            referenciados->edtChaveAcesso->SetText(QStringLiteral("35261212345678000195550010000123451000123458"));
            ok = fotografias::salva(*referenciados, pasta, QStringLiteral("nota-avulsa-documentos-referenciados-chave.png")) && ok;
            referenciados->Free();
        }
        // The items and the tax lines of an invoice with both (db/demo/99_nota_avulsa_tributacao.sql),
        // and its manual tax line in the tax-line editor.
        editor(996351, [&](TF_Nota_Avulsa_Detalhe& d) {
            const auto aoMudar = d.PageControl1->OnChange;
            d.PageControl1->OnChange = nullptr;
            d.PageControl1->SetActivePage(d.TabItens);
            ok = fotografias::salva(d, pasta, QStringLiteral("nota-avulsa-detalhe-itens.png")) && ok;
            d.PageControl1->SetActivePage(d.TabTributacao);
            d.B_Reprocessar->SetVisible(d.CodigoPaisEmpresa() == QLatin1String("55"));
            ok = fotografias::salva(d, pasta, QStringLiteral("nota-avulsa-detalhe-tributacao.png")) && ok;
            if (!d.Q_Tributacao.Locate(QStringLiteral("SEQUENCIAL_TRIBUTACAO_SAIDA"), 996354)) {
                std::fprintf(stderr, "linha manual 996354 fora da tributação\n");
                ok = false;
            } else {
                seam.OnShowModal([&](QWidget& janela) {
                    ok = fotografias::salva(janela, pasta, QStringLiteral("nota-avulsa-tributacao-linha.png")) && ok;
                    return int(ui::mrCancel);
                });
                d.F_Tributacao->AlteraRegistro(d.Q_Tributacao);
            }
            d.PageControl1->SetActivePage(d.TabCorpo);
            d.PageControl1->OnChange = aoMudar;
        });

        // The item editor on the invoice editor's items (opened as its item buttons open
        // it, without their save of the header): a product of the ordinary invoice on
        // the normal tax page, the same editor in the IVA layout of a country-5860
        // company, a new item of the price complement on the complementary page, the
        // service of the service invoice on the ISS page. Nothing is saved.
        const auto itemEditor = [&](int chave, bool novo, const std::function<void(TF_Nota_Avulsa_Detalhe_Item&)>& fotos) {
            editor(chave, [&](TF_Nota_Avulsa_Detalhe& d) {
                seam.OnShowModal([&](QWidget& janela) {
                    auto& e = dynamic_cast<TF_Nota_Avulsa_Detalhe_Item&>(janela);
                    fotos(e);
                    e.MainTable->Cancel();
                    return int(ui::mrCancel);
                });
                if (novo)
                    F_Nota_Avulsa_Detalhe_Item->NovoRegistro(d.Q_Item_Servico);
                else
                    F_Nota_Avulsa_Detalhe_Item->AlteraRegistro(d.Q_Item_Servico);
            });
        };
        itemEditor(996001, false, [&](TF_Nota_Avulsa_Detalhe_Item& e) {
            ok = fotografias::salva(e, pasta, QStringLiteral("nota-avulsa-item.png")) && ok;
            e.ConfiguraLayoutIva(true);
            e.ConfiguraAbaDifal();
            e.PageControl1->SetActivePage(e.tsComplemento);
            ok = fotografias::salva(e, pasta, QStringLiteral("nota-avulsa-item-iva.png")) && ok;
            e.ConfiguraLayoutIva(false);
        });
        itemEditor(996008, true, [&](TF_Nota_Avulsa_Detalhe_Item& e) {
            ok = fotografias::salva(e, pasta, QStringLiteral("nota-avulsa-item-complemento.png")) && ok;
        });
        itemEditor(996301, false, [&](TF_Nota_Avulsa_Detalhe_Item& e) {
            ok = fotografias::salva(e, pasta, QStringLiteral("nota-avulsa-item-iss.png")) && ok;
        });
        lista->Free();

        // The item editor's pages, hosted on the item of one invoice.
        const auto paginasDoItem = [&](int nota, const std::function<void(ui::TForm&, ui::TPageControl&, ui::TTabSheet&, ui::TTabSheet&,
                                                                          db::Query&, db::Query&)>& fotos) {
            db::Query notaSaida(db::Data_Base());
            notaSaida.SQL = {QStringLiteral("SELECT * FROM ORBEX_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
            notaSaida.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(nota);
            notaSaida.Open();
            db::Query item(db::Data_Base());
            item.SQL = {QStringLiteral("SELECT I.*, TB.DESCRICAO DESC_TIPO_BAIXA, OC.DESCRICAO DESC_OBJETO_CUSTO, L.DESCRICAO DESC_LOCAL"),
                        QStringLiteral("  FROM ORBEX_MAT.ITEM_NOTA_SERVICO I"),
                        QStringLiteral("  LEFT JOIN ORBEX_FIS.TIPO_BAIXA_BEM TB ON TB.ID_TIPO_BAIXA_BEM = I.ID_TIPO_BAIXA_BEM"),
                        QStringLiteral("  LEFT JOIN ORBEX_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = I.CODIGO_OBJETO_CUSTO_BEM"),
                        QStringLiteral("  LEFT JOIN ORBEX_FIS.LOCAL L ON L.ID_LOCAL = I.ID_LOCAL_BEM"),
                        QStringLiteral(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA")};
            item.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).SetAsInteger(nota);
            item.CachedUpdates = true;
            item.Open();
            auto* hospede = ui::Create<ui::TForm>(nullptr, QStringLiteral("F_Nota_Avulsa_Detalhe_Item"));
            hospede->SetCaption(QStringLiteral("Detalhes Serviços"));
            hospede->SetClientSize(820, 380);
            auto* paginas = new ui::TPageControl(hospede, QStringLiteral("PageControl1"));
            paginas->SetAlign(ui::alClient);
            auto* tsExportacao = new ui::TTabSheet(paginas, QStringLiteral("tsExportacao"));
            tsExportacao->SetCaption(QStringLiteral("Exportação"));
            auto* tsPatrimonio = new ui::TTabSheet(paginas, QStringLiteral("tsPatrimonio"));
            tsPatrimonio->SetCaption(QStringLiteral("Patrimônio"));
            hospede->Show();
            fotos(*hospede, *paginas, *tsExportacao, *tsPatrimonio, item, notaSaida);
            hospede->Free();
        };
        paginasDoItem(996401, [&](ui::TForm& hospede, ui::TPageControl& paginas, ui::TTabSheet& tsExportacao, ui::TTabSheet& tsPatrimonio,
                                  db::Query& item, db::Query& notaSaida) {
            auto exportacao = std::make_unique<TNotaAvulsaDetalheItemExportacao>(&tsExportacao, item, notaSaida, &hospede);
            TNotaAvulsaDetalheItemPatrimonio patrimonio(&tsPatrimonio, item, notaSaida);
            exportacao->ConfiguraAbaExportacao();
            patrimonio.ConfiguraAbaPatrimonio();
            paginas.SetActivePage(&tsExportacao);
            ok = fotografias::salva(hospede, pasta, QStringLiteral("nota-avulsa-item-exportacao.png")) && ok;
            exportacao->pgExportacao->SetActivePage(exportacao->tsNotaSaida);
            exportacao->pgExportacaoChange(exportacao->pgExportacao);
            ok = fotografias::salva(hospede, pasta, QStringLiteral("nota-avulsa-item-exportacao-remessa.png")) && ok;
            const auto fotoDoEditor = [&](const QString& nome) {
                seam.OnShowModal([&, nome](QWidget& janela) {
                    ok = fotografias::salva(janela, pasta, nome) && ok;
                    return int(ui::mrCancel);
                });
            };
            fotoDoEditor(QStringLiteral("nota-avulsa-item-exportacao-entrada-detalhe.png"));
            exportacao->EditorEntrada->ConsultaRegistro(exportacao->Q_ItemExportacao);
            fotoDoEditor(QStringLiteral("nota-avulsa-item-exportacao-remessa-detalhe.png"));
            exportacao->EditorRemessa->ConsultaRegistro(exportacao->Q_ItemExportacaoSaida);
            exportacao.reset();
        });
        paginasDoItem(996403, [&](ui::TForm& hospede, ui::TPageControl& paginas, ui::TTabSheet& tsExportacao, ui::TTabSheet& tsPatrimonio,
                                  db::Query& item, db::Query& notaSaida) {
            auto exportacao = std::make_unique<TNotaAvulsaDetalheItemExportacao>(&tsExportacao, item, notaSaida, &hospede);
            TNotaAvulsaDetalheItemPatrimonio patrimonio(&tsPatrimonio, item, notaSaida);
            exportacao->ConfiguraAbaExportacao();
            patrimonio.ConfiguraAbaPatrimonio();
            patrimonio.ReabreBens();
            paginas.SetActivePage(&tsPatrimonio);
            ok = fotografias::salva(hospede, pasta, QStringLiteral("nota-avulsa-item-patrimonio.png")) && ok;
            patrimonio.pgPatrimonio->SetActivePage(patrimonio.tsLocalizacao);
            ok = fotografias::salva(hospede, pasta, QStringLiteral("nota-avulsa-item-patrimonio-localizacao.png")) && ok;
            exportacao.reset();
        });

        // The invoices of the shipping lists of db/demo/99_romaneio_faturamento.sql as the
        // host's billing screen shows them: the packing company's list 997001 and the AGRI
        // company's list 997003; on the first one the volumes dialog and the observation
        // dialog of its generated invoice. Nothing is saved.
        {
            const auto notasFaturadas = [&](double romaneio, const QString& nome) -> TF_Nota_Faturada* {
                if (!RomaneioCorrente.Carrega(db::Data_Base(), romaneio)) {
                    std::fprintf(stderr, "romaneio %.0f ausente\n", romaneio);
                    ok = false;
                    return nullptr;
                }
                auto* notas = ui::Create<TF_Nota_Faturada>(nullptr);
                notas->Show();
                ok = fotografias::salva(*notas, pasta, nome) && ok;
                return notas;
            };
            if (TF_Nota_Faturada* agro = notasFaturadas(997003, QStringLiteral("notas-faturadas-agri.png"))) agro->Free();
            if (TF_Nota_Faturada* notas = notasFaturadas(997001, QStringLiteral("notas-faturadas.png"))) {
                seam.OnShowModal([&](QWidget& janela) {
                    ok = fotografias::salva(janela, pasta, QStringLiteral("notas-faturadas-volumes.png")) && ok;
                    return int(ui::mrCancel);
                });
                notas->F_Nota_Faturada_Volumes->ConsultaRegistro(notas->Q_Nota_Fiscal);
                notas->Q_Nota_Fiscal.First();
                seam.OnShowModal([&](QWidget& janela) {
                    ok = fotografias::salva(janela, pasta, QStringLiteral("notas-faturadas-observacao.png")) && ok;
                    return int(ui::mrCancel);
                });
                notas->b_altera_obs->Click();
                notas->Free();
            }
            RomaneioCorrente.Limpa();
        }

        // The editor of a shipping-list invoice on each tab, and its item editor on an
        // item with lots (db/demo/99_faturamento_nota_saida.sql, the distributed shipping
        // list 997230). Nothing is saved.
        {
            RomaneioCorrente.Carrega(db::Data_Base(), 997230);
            auto* faturadas = ui::Create<TF_Nota_Faturada>(nullptr);
            if (F_Faturamento_Nota_Saida == nullptr) ui::Create<TF_Faturamento_Nota_Saida>(faturadas);
            faturadas->Show();
            if (!faturadas->Q_Nota_Fiscal.Locate(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"), 997231)) {
                std::fprintf(stderr, "nota 997231 fora da lista\n");
                ok = false;
            } else {
                seam.OnShowModal([&](QWidget& janela) {
                    auto& d = dynamic_cast<TF_Faturamento_Nota_Saida&>(janela);
                    const struct {
                        ui::TTabSheet* aba;
                        const char* arquivo;
                    } abas[] = {{d.TabItens, "faturamento-nota-saida.png"},
                                {d.TabTransporte, "faturamento-nota-saida-transporte.png"},
                                {d.TabValores, "faturamento-nota-saida-valores.png"},
                                {d.TabTitulos, "faturamento-nota-saida-titulos.png"}};
                    for (const auto& a : abas) {
                        d.PageControl1->SetActivePage(a.aba);
                        ok = fotografias::salva(d, pasta, QString::fromLatin1(a.arquivo)) && ok;
                    }
                    d.PageControl1->SetActivePage(d.TabItens);
                    if (d.Q_Item_Saida.Locate(QStringLiteral("ID_ITEM_SAIDA_PRODUTO"), 997233)) {
                        seam.OnShowModal([&](QWidget& item) {
                            auto& e = dynamic_cast<TF_Faturamento_Nota_Saida_Item&>(item);
                            ok = fotografias::salva(e, pasta, QStringLiteral("faturamento-nota-saida-item.png")) && ok;
                            e.MainTable->Cancel();
                            return int(ui::mrCancel);
                        });
                        F_Faturamento_Nota_Saida->EditorItem->AlteraRegistro(d.Q_Item_Saida);
                    } else {
                        ok = false;
                    }
                    d.MainTable->Cancel();
                    d.MainTable->CancelUpdates();
                    return int(ui::mrCancel);
                });
                F_Faturamento_Nota_Saida->AlteraRegistro(faturadas->Q_Nota_Fiscal);
            }
            faturadas->Free();
            RomaneioCorrente.Limpa();
        }

        // The shipping lists' invoice print.
        {
            auto* numero = ui::Create<TF_Numero_Nota>(nullptr);
            numero->v_numero_aux = 1501;
            numero->Show();
            ok = fotografias::salva(*numero, pasta, QStringLiteral("nota-faturada-numero-nota.png")) && ok;
            numero->Free();
            const outgoing::ConferenciaPedido conferencia{1317.75, 1417.75};
            for (const bool travado : {false, true}) {
                auto* mensagem = ui::Create<TF_Faturamento_Mensagem>(nullptr);
                const QStringList textos = outgoing::TextosDivergencia(997301, conferencia, travado);
                mensagem->Label1->SetCaption(textos.value(0));
                mensagem->Label2->SetCaption(textos.value(1));
                mensagem->MostraOpcaoContinuar(!travado);
                mensagem->Show();
                ok = fotografias::salva(*mensagem, pasta,
                                        travado ? QStringLiteral("nota-faturada-divergencia-travada.png")
                                                : QStringLiteral("nota-faturada-divergencia.png")) &&
                     ok;
                mensagem->Free();
            }
            LimpaClausulaIn(0);
            InsereClausulaIn(0, 997311.0);
            TR_Nota_Faturada_Documento documento(db::Data_Base());
            documento.ppReport_DocBeforePrint();
            ok = report::renderPageImage(report::prepareReport(documento.ppReport_Doc), 0, 110)
                     .save(pasta.filePath(QStringLiteral("nota-faturada-documento-sem-valor.png"))) &&
                 ok;
            LimpaClausulaIn(0);
        }

        // The shipping-list invoice's cancellation, not confirmed.
        auto* cancela = ui::Create<TF_Nota_Fiscal_Cancela>(nullptr);
        cancela->sequencial_nota_saida = 997351;
        cancela->sequencial_pedido = 997351;
        cancela->codigo_empresa = 9971;
        cancela->nota_saida = QStringLiteral("51");
        cancela->situacao = QStringLiteral("I");
        cancela->Show();
        cancela->Edit_Motivo->SetText(QStringLiteral("Produto trocado na expedição"));
        ok = fotografias::salva(*cancela, pasta, QStringLiteral("nota-faturada-cancela.png")) && ok;
        cancela->Free();

        // The prescriptions of invoices 51 and 52, gone again with the transaction.
        db::Data_Base().StartTransaction();
        {
            db::Query emite(db::Data_Base());
            emite.SQL = {QStringLiteral("CALL ORBEX_AGR.PKG_EMISSAO_RECEITUARIO__IMPRIME_RECEITUARIO(997351, :nota)")};
            LimpaClausulaIn(1);
            for (const int nota : {997351, 997352}) {
                emite.ParamByName(QStringLiteral("nota")).SetAsInteger(nota);
                emite.ExecSQL();
                InsereClausulaIn(1, double(nota));
            }
            auto* receituarios = ui::Create<TF_Receituarios>(nullptr);
            receituarios->Q_ReceituarioB.Open();
            receituarios->Show();
            ok = fotografias::salva(*receituarios, pasta, QStringLiteral("nota-faturada-receituarios.png")) && ok;
            receituarios->Free();
        }
        db::Data_Base().Rollback();

        // The return reasons and the editor on the weight-break reason, left unsaved.
        {
            auto* motivos = ui::Create<TF_MotivoDevolucao>(nullptr);
            motivos->Show();
            ok = fotografias::salva(*motivos, pasta, QStringLiteral("motivo-devolucao.png")) && ok;
            if (!motivos->Q_MotivoDevolucao.Locate(QStringLiteral("CODIGO_MOTIVO_DEVOLUCAO_VENDA"), 997402)) {
                std::fprintf(stderr, "motivo 997402 fora da lista\n");
                ok = false;
            } else {
                TF_MotivoDevolucaoDetalhe* editorMotivo = F_MotivoDevolucaoDetalhe;
                editorMotivo->MainTable = &motivos->Q_MotivoDevolucao;
                motivos->Q_MotivoDevolucao.Edit();
                editorMotivo->Show();
                ok = fotografias::salva(*editorMotivo, pasta, QStringLiteral("motivo-devolucao-detalhe.png")) && ok;
                motivos->Q_MotivoDevolucao.Cancel();
                editorMotivo->Hide();
            }
            motivos->Free();
        }
        // The return details of title 997401 as the financial approval list shows them.
        {
            struct AprovacaoDemo : TelaAprovacaoTituloPagar {
                QVariant TituloSelecionado() const override { return 997401; }
                QVariant EmpresaSelecionada() const override { return 1; }
                void MostraTituloSelecionado() override {}
            } aprovacao;
            F_AprovacaoTituloPagar = &aprovacao;
            auto* detalhes = ui::Create<TF_AprovacaoTituloPagarDetalhe>(nullptr);
            detalhes->Show();
            const struct {
                ui::TTabSheet* pagina;
                const char* arquivo;
            } paginas[] = {{detalhes->tsInstrucoes, "devolucao-detalhes-instrucoes.png"},
                           {detalhes->tsItensDevolvidos, "devolucao-detalhes-itens.png"},
                           {detalhes->tsContaCorrente, "devolucao-detalhes-conta-corrente.png"}};
            for (const auto& p : paginas) {
                detalhes->PageControl1->SetActivePage(p.pagina);
                ok = fotografias::salva(*detalhes, pasta, QString::fromLatin1(p.arquivo)) && ok;
            }
            detalhes->Free();
            F_AprovacaoTituloPagar = nullptr;
        }
        // The re-billing order entry of return 997701, gone again with the transaction.
        db::Data_Base().StartTransaction();
        {
            db::Query devolvidos(db::Data_Base());
            devolvidos.SQL = {QStringLiteral(
                "SELECT I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_DEVOLVIDA QUANTIDADE,"
                " I.QUANTIDADE_DEVOLVIDA QUANTIDADE_CAIXAS, I.VALOR_UNITARIO, I.UNIDADE_MEDIDA_FATURAMENTO,"
                " I.QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO, I.VALOR_UNITARIO_TABELA"
                " FROM ORBEX_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = 997701 ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")};
            devolvidos.Open();
            db::Query Q_Pedido(db::Data_Base());
            db::UpdateSQL UPD_Pedido(db::Data_Base());
            outgoing::RegrasPedidoDevolucao regras(Q_Pedido, UPD_Pedido, [] { return 1.0; });
            regras.AbrePedido(997701);
            DevolucaoEmAndamento devolucao;
            devolucao.codigoEmpresa = 1;
            devolucao.tipoDevolucao = 1;
            devolucao.idDevolucaoPedido = 997701;
            devolucao.Q_WorkItemPedido = &devolvidos;
            auto* digitacao = ui::Create<TF_DevolucaoDigitacaoPedido>(regras, devolucao, nullptr);
            digitacao->MainTable = &Q_Pedido;
            Q_Pedido.Insert();
            digitacao->Show();
            const struct {
                const char* campo;
                QVariant valor;
            } cabecalho[] = {{"RAZAO_SOCIAL", QStringLiteral("Frigorífico Modelo Ltda")},
                             {"CODIGO_REPRESENTANTE", 997701}, {"CODIGO_ENTIDADE_REPRESENTANTE", 997701},
                             {"NOME_FANTASIA_REPRESENTANTE", QStringLiteral("Representações Vale Sul")},
                             {"CODIGO_CLIENTE", 997702}, {"CODIGO_ENTIDADE_CLIENTE", 997702},
                             {"NOME_FANTASIA_CLIENTE", QStringLiteral("Mercado Bom Preço")},
                             {"SEQUENCIAL_REGIAO_VENDA", 997701}, {"REGIAO_VENDA", QStringLiteral("Região Vale Sul")},
                             {"SEQUENCIAL_CATEGORIA_PEDIDO", 997701}, {"DESCRICAO_CATEGORIA", QStringLiteral("Venda refaturada")},
                             {"NUMERO_TABELA", 7701}, {"DESCRICAO_TABELA_PRECO", QStringLiteral("Tabela Vale Sul")},
                             {"CODIGO_CONDICAO_PAGAMENTO", 997701},
                             {"DESCRICAO_CONDICAO_PAGAMENTO", QStringLiteral("28 dias (refaturamento)")},
                             {"ID_ESPECIE_COBRANCA", 997701}, {"DESCRICAO_ESPECIE_COBRANCA", QStringLiteral("Boleto refaturamento")}};
            for (const auto& c : cabecalho) Q_Pedido.FieldByName(QString::fromLatin1(c.campo)).SetValue(c.valor);
            digitacao->b_adicionaClick(digitacao->b_adiciona);
            digitacao->AbreCredito();
            digitacao->Visualiza_Descontos();
            digitacao->Memo_ObsRomaneio->SetText(QStringLiteral("Carga de refaturamento da devolução 997701"));
            const struct {
                ui::TTabSheet* pagina;
                const char* arquivo;
            } paginas[] = {{digitacao->TabSheet_Produtos, "pedido-refaturamento-produtos.png"},
                           {digitacao->TabSheet_Descontos, "pedido-refaturamento-descontos.png"},
                           {digitacao->TabSheet_Observacoes, "pedido-refaturamento-observacoes.png"}};
            for (const auto& p : paginas) {
                digitacao->PageControl1->SetActivePage(p.pagina);
                ok = fotografias::salva(*digitacao, pasta, QString::fromLatin1(p.arquivo)) && ok;
            }
            if (digitacao->Q_Item_Pedido.State() != db::DataSetState::Browse) digitacao->Q_Item_Pedido.Cancel();
            Q_Pedido.Cancel();
            digitacao->MainTable = nullptr;
            digitacao->Free();
        }
        db::Data_Base().Rollback();
        // The shipped-box transfer by hand: the returned order 997601 of this database
        // as origin, the order 997611 of the master database (two boxes) as destination, both
        // lists loaded and the first two boxes selected.
        {
            auto* transferencia = ui::Create<TF_ExportacaoProdutosExpedidos>(nullptr);
            transferencia->Show();
            transferencia->nedtPedOrigem->SetValue(997601);
            transferencia->nedtPedOrigemExit(nullptr);
            transferencia->Edt_ItemOrigemExit(nullptr);
            transferencia->nedtPedDestino->SetValue(997611);
            transferencia->nedtPedDestinoExit(nullptr);
            transferencia->Edt_ItemDestinoExit(nullptr);
            for (int i = 0; i < 2; ++i) {
                transferencia->GridOrigem->SetCurrentRowSelected(true);
                transferencia->Q_Origem.Next();
            }
            ok = fotografias::salva(*transferencia, pasta, QStringLiteral("exportacao-produtos-expedidos-manual.png")) && ok;
            transferencia->Free();
        }
    } catch (...) {
        ui::HandleException();
        ok = false;
    }
    for (const QString& texto : seam.Texts()) std::fprintf(stderr, "mensagem: %s\n", qPrintable(texto));
    faturamento::LibExit();
    faturamento::FinalizaModulo();
    return ok && seam.messages.empty() ? 0 : 1;
}
