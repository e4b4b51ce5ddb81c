// Pictures of the payable-title screens on the demo plant: the title editor of a new
// title of an incoming invoice with the advance-title dialog before it, an approved
// title shown for reading and a payroll title; the payment-modality editor on a
// credit, a boleto, a tax and a PIX record, and the bank registry opened from it; the
// cost apportionment tab with the cost row editor, the installment dialog outside and
// inside a contract, and the payment history of a title paid in two currencies with a
// reversal and a page of its printout, the compensation tab of an advance, a title's
// occurrences and attachments with their editors, and the title list as a screen.
//
//   payables_screenshots <database> <folder>
//
// The connection comes from PGHOST and PGPORT (scripts/pg.sh env); the program logs in
// as the plant's user "operador" with the application role and company 1, as the host
// does, and hands the connection to the module.

#include <functional>
#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDir>
#include <QString>

#include <libpq-fe.h>

#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Style.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/incoming/U_NotaEntradaDetalhe.h"
#include "src/payables/U_GerarParcelasContasPagar.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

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
        // Invoice 90002 of supplier 39002, whose advance 95007 is still unlinked.
        lista->MainTable.Locate(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), 90002);
        seam.OnShowModal([&](QWidget& janela) {
            auto& d = dynamic_cast<TF_NotaEntradaDetalhe&>(janela);
            seam.OnShowModal([&](QWidget& adiantamento) {
                pagina(adiantamento, QStringLiteral("titulo-adiantamento-nota.png"));
                return int(ui::mrCancel);
            });
            seam.OnShowModal([&](QWidget& editor) {
                pagina(editor, QStringLiteral("titulo-pagar-novo-da-nota.png"));
                // Closing asks about the unsaved title: nothing is kept.
                seam.AnswerMessage(ui::mrNo);
                return int(ui::mrCancel);
            });
            d.SpeedButton10->Click();
            return int(ui::mrCancel);
        });
        lista->B_Altera->Click();

        // Existing titles opened as the other callers open them.
        const struct { qint64 chave; const char* arquivo; } titulos[] = {
            {95005, "titulo-pagar-aprovado-leitura.png"},
            {95008, "titulo-pagar-folha.png"},
            {96104, "titulo-pagar-historico.png"},
            {95007, "titulo-pagar-compensacao-adiantamento.png"},
            {96133, "titulo-pagar-compensacao-saldo.png"},
            {96131, "titulo-pagar-cancelamento-pagfor.png"},
        };
        for (const auto& t : titulos) {
            auto* titulo = ui::Create<TF_Titulo_Pagar>(nullptr);
            titulo->Q_Empresa.Open();
            titulo->Q_TituloPagar.Close();
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(t.chave);
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
            titulo->Q_TituloPagar.Open();
            seam.OnShowModal([&](QWidget& editor) {
                if (t.chave == 96104) {
                    auto& detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(editor);
                    detalhe.PageControl1->SetActivePage(detalhe.TabSheet3);
                    detalhe.PageControl1Change(detalhe.PageControl1);
                    pagina(editor, QString::fromLatin1(t.arquivo));
                    seam.OnShowModal([&](QWidget& preview) {
                        pagina(preview, QStringLiteral("titulo-pagar-historico-impressao.png"));
                        return int(ui::mrCancel);
                    });
                    detalhe.b_imprimir->Click();
                    return int(ui::mrCancel);
                }
                if (t.chave == 95007 || t.chave == 96133) {
                    auto& detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(editor);
                    detalhe.PageControl1->SetActivePage(detalhe.TabSheet6);
                }
                if (t.chave == 96131) {
                    auto& detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(editor);
                    detalhe.PageControl1->SetActivePage(detalhe.TabSheet7);
                }
                pagina(editor, QString::fromLatin1(t.arquivo));
                return int(ui::mrCancel);
            });
            titulo->B_Altera->Click();
            titulo->Free();
        }

        // Title 96100 with its two cost rows, and its installments: as a title and, with
        // a contract of 3 000,00, as the contract's.
        for (const bool contrato : {false, true}) {
            auto* titulo = ui::Create<TF_Titulo_Pagar>(nullptr);
            titulo->Q_Empresa.Open();
            titulo->Q_TituloPagar.Close();
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(96100);
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
            titulo->Q_TituloPagar.Open();
            titulo->v_CadastroContrato = contrato;
            titulo->v_ValorContrato = 3000;
            seam.OnShowModal([&](QWidget& janela) {
                auto& editor = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(janela);
                if (!contrato) {
                    editor.PageControl1->SetActivePage(editor.TabSheet2);
                    editor.PageControl1Change(editor.PageControl1);
                    pagina(editor, QStringLiteral("titulo-pagar-distribuicao.png"));
                    seam.OnShowModal([&](QWidget& custo) {
                        pagina(custo, QStringLiteral("titulo-pagar-custo.png"));
                        // The global search over the commitments of the title's company.
                        seam.OnShowModal([&](QWidget& pesquisa) {
                            pagina(pesquisa, QStringLiteral("titulo-pagar-custo-pesquisa-empenho.png"));
                            return int(ui::mrCancel);
                        });
                        dynamic_cast<TF_Titulo_Pagar_Detalhe_Custo&>(custo).b_empenho->Click();
                        return int(ui::mrCancel);
                    });
                    editor.b_modifica->Click();
                }
                seam.OnShowModal([&](QWidget& parcelas) {
                    pagina(parcelas, contrato ? QStringLiteral("titulo-pagar-parcelas-contrato.png") : QStringLiteral("titulo-pagar-parcelas.png"));
                    return int(ui::mrCancel);
                });
                editor.b_parcela->Click();
                return int(ui::mrCancel);
            });
            titulo->B_Altera->Click();
            titulo->Free();
        }

        // The modality editor on the demo's records, opened with "Modifica" of the
        // title's "Modalidade Pagamento" tab.
        using Modalidade = TF_Titulo_Pagar_Detalhe_Modalidade;
        const auto texto = [](Modalidade& e, const char* nome, const QString& valor) {
            dynamic_cast<ui::TEdit*>(e.FindComponent(QString::fromLatin1(nome)))->SetText(valor);
        };
        const struct {
            qint64 titulo;
            qint64 modalidade;
            const char* arquivo;
            bool bancos;
            std::function<void(Modalidade&)> prepara;
        } modalidades[] = {
            {95001, 96201, "modalidade-credito-bradesco.png", false, {}},
            {95001, 96202, "modalidade-boleto-brasil.png", false, {}},
            {95005, 96204, "modalidade-tributo-brasil.png", false, {}},
            {95002, 96203, "modalidade-pix-itau.png", true, {}},
            // The demo's boleto to type, split on Enter by the Banco do Brasil layout.
            {27901, 27902, "modalidade-boleto-dividido.png", false,
             [&](Modalidade& e) {
                 texto(e, "edtCodBarBB", QStringLiteral("00193373700000001000500940144816060680935031"));
                 auto* campo = dynamic_cast<ui::TEdit*>(e.FindComponent(QStringLiteral("edtCodBarBB")));
                 int enter = ui::VK_RETURN;
                 campo->OnKeyDown(campo, enter, {});
             }},
            // The utility bill in both layouts of Santander's collection page.
            {27901, 27901, "modalidade-conta-barras.png", false, {}},
            {27901, 27901, "modalidade-conta-linha.png", false,
             [](Modalidade& e) {
                 dynamic_cast<ui::TRadioGroup*>(e.FindComponent(QStringLiteral("rgTipoLayoutSantanderCtaTriComCodigoBarra")))->SetItemIndex(1);
             }},
            // The serial reader's port set-up.
            {27901, 27902, "modalidade-boleto-leitor.png", false,
             [&](Modalidade& e) {
                 seam.OnShowModal([&](QWidget& leitor) {
                     pagina(leitor, QStringLiteral("modalidade-leitor-configuracao.png"));
                     return int(ui::mrCancel);
                 });
                 e.B_Leitor->Click();
             }},
        };
        for (const auto& m : modalidades) {
            auto* titulo = ui::Create<TF_Titulo_Pagar>(nullptr);
            titulo->Q_Empresa.Open();
            titulo->Q_TituloPagar.Close();
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(m.titulo);
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
            titulo->Q_TituloPagar.Open();
            seam.OnShowModal([&](QWidget& janela) {
                auto& editor = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(janela);
                editor.PageControl1->SetActivePage(editor.TabSheet4);
                editor.Q_Titulo_Modalidade.Locate(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE"), m.modalidade);
                seam.OnShowModal([&](QWidget& modalidade) {
                    if (m.prepara) m.prepara(dynamic_cast<Modalidade&>(modalidade));
                    pagina(modalidade, QString::fromLatin1(m.arquivo));
                    if (m.bancos) {
                        seam.OnShowModal([&](QWidget& bancos) {
                            pagina(bancos, QStringLiteral("modalidade-cadastro-bancos.png"));
                            return int(ui::mrCancel);
                        });
                        F_Titulo_Pagar_Detalhe_Modalidade->SpeedButton7->Click();
                    }
                    F_Titulo_Pagar_Detalhe_Modalidade->MainTable->Cancel();
                    return int(ui::mrCancel);
                });
                editor.SpeedButton2->Click();
                seam.AnswerMessage(ui::mrNo);
                return int(ui::mrCancel);
            });
            titulo->B_Altera->Click();
            titulo->Free();
        }

        // Title 95001 with its occurrences and attachments, and their editors.
        {
            auto* titulo = ui::Create<TF_Titulo_Pagar>(nullptr);
            titulo->Q_Empresa.Open();
            titulo->Q_TituloPagar.Close();
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(95001);
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
            titulo->Q_TituloPagar.Open();
            seam.OnShowModal([&](QWidget& janela) {
                auto& editor = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(janela);
                editor.PageControl1->SetActivePage(editor.TabSheet5);
                editor.AbreOcorrencias();
                pagina(editor, QStringLiteral("titulo-pagar-ocorrencias.png"));
                seam.OnShowModal([&](QWidget& observacao) {
                    pagina(observacao, QStringLiteral("titulo-pagar-ocorrencia-observacao.png"));
                    return int(ui::mrCancel);
                });
                editor.MostraObservacaoOcorrencia();
                seam.OnShowModal([&](QWidget& ocorrencia) {
                    auto& o = dynamic_cast<TF_Titulo_Pagar_Detalhe_Ocorrencia&>(ocorrencia);
                    o.MainTable->FieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).SetAsInteger(96402);
                    o.DBEdit1Exit(o.DBEdit1);
                    o.MainTable->FieldByName(QStringLiteral("OBSERVACAO")).SetAsString(QStringLiteral("Número corrigido pelo fornecedor"));
                    pagina(ocorrencia, QStringLiteral("titulo-pagar-ocorrencia-editor.png"));
                    seam.AnswerMessage(ui::mrNo);
                    return int(ui::mrCancel);
                });
                editor.b_add_ocorrenciaClick(nullptr);
                editor.PageControl1->SetActivePage(editor.tabAnexos);
                editor.tabAnexosShow(nullptr);
                pagina(editor, QStringLiteral("titulo-pagar-anexos.png"));
                seam.OnShowModal([&](QWidget& anexo) {
                    pagina(anexo, QStringLiteral("titulo-pagar-anexo-editor.png"));
                    return int(ui::mrCancel);
                });
                editor.B_ModificaAnexosClick(nullptr);
                seam.AnswerMessage(ui::mrNo);
                return int(ui::mrCancel);
            });
            titulo->B_Altera->Click();
            titulo->Free();
        }

        // The list as a screen of its own, a receipt of the paid title REC-0412 in the
        // demo's layout and a page of the listing.
        {
            auto* tela = ui::Create<TF_Titulo_Pagar>(nullptr);
            tela->Show();
            pagina(*tela, QStringLiteral("titulo-pagar-lista.png"));
            // The list's filter builder over its columns.
            seam.OnShowModal([&](QWidget& filtro) {
                pagina(filtro, QStringLiteral("titulo-pagar-filtro.png"));
                return int(ui::mrCancel);
            });
            tela->B_Filtro->Click();
            tela->CheckBox2->SetChecked(true);
            tela->B_PesquisaClick(tela->B_Pesquisa);
            if (tela->Q_TituloPagar.Locate(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 95004)) {
                tela->DBGrid1->SetCurrentRowSelected(true);
                seam.OnShowModal([&](QWidget& preview) {
                    pagina(preview, QStringLiteral("titulo-pagar-recibo.png"));
                    return int(ui::mrCancel);
                });
                tela->B_Recibo->Click();
            }
            seam.OnShowModal([&](QWidget& preview) {
                pagina(preview, QStringLiteral("titulo-pagar-listagem.png"));
                return int(ui::mrCancel);
            });
            tela->B_Print->Click();
            tela->Free();
        }

        // The invoice tab of a title paying part of invoice 96143: the invoice's due dates;
        // of a title of invoice 90001: the invoice's scanned copy.
        for (const bool anexos : {false, true}) {
            const qint64 chave = anexos ? 95006 : 96132;
            auto* titulo = ui::Create<TF_Titulo_Pagar>(nullptr);
            titulo->Q_Empresa.Open();
            titulo->Q_TituloPagar.Close();
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(0);
            titulo->Q_TituloPagar.ParamByName(QStringLiteral("USUARIO")).SetAsString(UsuarioBanco());
            titulo->Q_TituloPagar.Open();
            seam.OnShowModal([&](QWidget& editor) {
                auto& detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe&>(editor);
                detalhe.PageControl1->SetActivePage(detalhe.TabSheet6);
                seam.OnShowModal([&](QWidget& janela) {
                    pagina(janela, anexos ? QStringLiteral("titulo-pagar-anexos-nota.png") : QStringLiteral("titulo-pagar-vencimentos-nota.png"));
                    return int(ui::mrCancel);
                });
                if (anexos)
                    detalhe.B_AnexosNotaEntrada->Click();
                else
                    detalhe.SpeedButton6->Click();
                return int(ui::mrCancel);
            });
            titulo->B_Altera->Click();
            titulo->Free();
        }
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
