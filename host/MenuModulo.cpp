#include "host/MenuModulo.h"

#include <QDate>
#include <QPointer>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>

#include <functional>
#include <vector>

#include "platform/data/Query.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "host/DevolucaoMercadoria.h"
#include "src/boleto/U_Banco.h"
#include "src/boleto/U_EdocImpressaoBoleto.h"
#include "src/boleto/U_Nota_Faturada_Detalhe_Impressao.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/layout/U_LayoutNotaFiscal.h"
#include "src/edoc/documentos/U_ImprimeDocumento.h"
#include "src/edoc/pdv/U_FitaPDV.h"
#include "src/edoc/pdv/U_Global_Library.h"
#include "src/forms/BaseForms.h"
#include "src/freight/FreteCTRCNotas.h"
#include "src/freight/U_Fretes_CTRC_Titulo.h"
#include "src/freight/U_Fretes_CTRC.h"
#include "src/freight/U_ManifestoCarga.h"
#include "src/frame/U_Biblioteca.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/U_NotaEntrada.h"
#include "src/integration/U_CEP.h"
#include "src/integration/U_Notify.h"
#include "src/integration/U_SEFAZ.h"
#include "src/outgoing/RomaneioCorrente.h"
#include "src/outgoing/U_AprovacaoTituloPagarDetalhe.h"
#include "src/outgoing/PedidoDevolucao.h"
#include "src/outgoing/PedidoDevolucaoConsulta.h"
#include "src/outgoing/U_DevolucaoDigitacaoPedido.h"
#include "src/outgoing/U_ExportacaoProdutosExpedidos.h"
#include "src/outgoing/U_MotivoDevolucao.h"
#include "src/outgoing/U_Nota_Avulsa.h"
#include "src/outgoing/U_nota_faturada.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/purchase/U_OrdemCompra.h"
#include "src/receivables/TituloReceberConsulta.h"
#include "src/receivables/U_Titulo_Receber_Novo.h"
#include "src/receivables/U_Recebimento_Titulo.h"

namespace host {

namespace {

struct Entrada {
    const char* titulo;
    std::function<void()> abre;
};

// A list screen shown without waiting, one at a time: a second click brings it back.
template <class Tela>
Entrada tela(const char* titulo) {
    auto aberta = std::make_shared<QPointer<Tela>>();
    return {titulo, [aberta] {
                if (*aberta == nullptr) *aberta = ui::Create<Tela>(nullptr);
                (*aberta)->Show();
                (*aberta)->raise();
                (*aberta)->activateWindow();
            }};
}

// A screen its callers show modally and free when it closes.
template <class Tela>
Entrada modal(const char* titulo) {
    return {titulo, [] {
                auto* janela = ui::Create<Tela>(nullptr);
                janela->ShowModal();
                janela->Free();
            }};
}

// A screen its callers open on one record: the key is asked first, and nothing opens
// when the user cancels or types something that is not a number.
Entrada porChave(const char* titulo, const char* pergunta, std::function<void(qlonglong)> abre) {
    return {titulo, [titulo, pergunta, abre = std::move(abre)] {
                QString texto;
                if (!ui::InputQuery(QString::fromUtf8(titulo), QString::fromUtf8(pergunta), texto)) return;
                bool numero = false;
                const qlonglong chave = texto.trimmed().toLongLong(&numero);
                if (!numero) return;
                abre(chave);
            }};
}

// The console opened through one of its entries, as the screens that call it do.
void abreConsole(const std::function<void(TF_eDoc&)>& entrada) {
    F_eDoc = ui::Create<TF_eDoc>(nullptr);
    auto libera = [] {
        TF_eDoc* console = F_eDoc;
        F_eDoc = nullptr;
        if (console != nullptr) console->Free();
    };
    try {
        entrada(*F_eDoc);
    } catch (...) {
        libera();
        throw;
    }
    libera();
}

// The point of sale's caller of the console's coupon routines, as a point-of-sale
// program plays them: the console set up for the coupon's point of sale on the
// point-of-sale connection, the coupon's NFC-e (or NF-e of the coupon) sent in the
// normal emission (resent once out of typing) or cancelled with the reason typed, and the
// point of sale's tape of the operation shown. A key of no coupon opens nothing.
void caixaPDV(qlonglong idCupom, bool cancelar) {
    const auto campo = [idCupom](const char* nome) {
        return BuscaCampo(QStringLiteral("ORBEX_PDV.CUPOM"), QString::fromLatin1(nome), QStringLiteral("ID_CUPOM"), QString(),
                          idCupom);
    };
    const QVariant empresa = campo("CODIGO_EMPRESA");
    if (empresa.isNull()) return;
    const double pdv = campo("SEQUENCIAL_PDV").toDouble();
    const QString chave = campo("CHAVE_ACESSO").toString();
    const TTipoEnvioNFCe tipo =
        campo("TIPO_NOTA").toString() == u"NFE" ? TTipoEnvioNFCe::TeNFE : TTipoEnvioNFCe::teNFCE;
    // A coupon out of typing is resent: the console asks the manager what it holds first.
    const bool digitacao = campo("SITUACAO").toString() == u"D";
    QString justificativa;
    if (cancelar && !ui::InputQuery(QStringLiteral("Cancelar Cupom"), QStringLiteral("Justificativa do cancelamento:"),
                                    justificativa))
        return;
    auto* janela = ui::Create<TF_FitaPDV>(nullptr);
    try {
        ui::TRichEdit* fita = janela->mmFita;
        abreConsole([&](TF_eDoc& console) {
            console.setarParametrosEDocNFCe(empresa.toInt(), TTipoConexao::tcDBE, pdv, TOrigemEnvio_Log::oePDV);
            if (cancelar)
                console.CancelarNFCe(double(idCupom), chave, justificativa.trimmed(), fita, UsuarioBanco(), tipo);
            else if (!digitacao)
                console.ReenviarNFCe(double(idCupom), fita, edoc::TFormaEmissao{}, UsuarioBanco(), tipo, 0);
            else
                console.EnviarNFCe(double(idCupom), fita, edoc::TFormaEmissao{}, tipo);
        });
        janela->SetCaption(QStringLiteral("Fita do PDV - Cupom %1").arg(idCupom));
        janela->ShowModal();
    } catch (...) {
        janela->Free();
        throw;
    }
    janela->Free();
}

// The boletos of one receivable title generated as the title's print dialog asks for
// them: the title under key 10, a new boleto stored, mailed and printed.
void geraBoletoTitulo(qlonglong titulo) {
    LimpaClausulaIn(10);
    InsereClausulaIn(10, titulo);
    F_eDocImpressaoBoleto = ui::Create<TF_eDocImpressaoBoleto>(nullptr);
    TF_eDocImpressaoBoleto* form = F_eDocImpressaoBoleto;
    try {
        form->GerarBoleto(QStringLiteral("M"), QStringLiteral("I"), 0, QDate::currentDate(), QString(), true, true, false);
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
}

// The boleto print of outgoing invoices as their screens open it, on the company of the
// manual invoice or of the shipping list; an unknown key opens nothing.
void imprimeBoletosNota(const char* tabela, const char* chave, qlonglong valor,
                        const std::function<void(double empresa)>& abre) {
    const QVariant empresa = BuscaCampo(QString::fromLatin1(tabela), QStringLiteral("CODIGO_EMPRESA"),
                                        QString::fromLatin1(chave), QString(), valor);
    if (!empresa.isNull()) abre(empresa.toDouble());
}

// The title detail opened for editing on one title of company 1, as the outgoing-invoice
// screens open it: the list hidden on the key, its "Altera". Its tab "Boleto" reaches the
// boleto print dialog, the substitute and complementary titles and the e-mail notice.
void abreTituloReceberBoletos(qlonglong chave) {
    auto* lista = ui::Create<TF_Titulo_Receber_Novo>(nullptr);
    try {
        db::Query& q = lista->Q_Titulo_Receber;
        q.Close();
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(1);
        q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(chave);
        for (const char* p : {"ABERTO", "LIQUIDADO", "VENCIDO"}) q.ParamByName(QString::fromLatin1(p)).SetAsString(QStringLiteral("S"));
        q.Open();
        if (q.IsEmpty())
            ui::MessageDlg(QStringLiteral("Título %1 não encontrado na empresa 1.").arg(chave), ui::MsgDlgType::Warning, ui::mbOK);
        else
            lista->B_Altera->Click();
    } catch (...) {
        lista->Free();
        throw;
    }
    lista->Free();
}

// The notification composer on one entity of notification process 1, as a receivable
// title fills it for its client: the entity's name as "<CLIENTE_RAZAO_SOCIAL>" and the
// list of files. A key of no entity opens nothing.
void abreNotificacao(qlonglong idEntidade) {
    const QVariant nome = BuscaCampo(QStringLiteral("ORBEX_VEN.ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("ID_ENTIDADE"),
                                     QString(), idEntidade);
    if (nome.isNull()) return;
    TEntidade entidade;
    entidade.idEntidade = idEntidade;
    entidade.adicionarTag(QStringLiteral("<CLIENTE_RAZAO_SOCIAL>"), nome);
    entidade.adicionarTag(QStringLiteral("<LISTA_ANEXO>"), QString());
    auto* notify = ui::Create<TF_Notify>(nullptr);
    notify->gerenciarNotificacoes(1, QStringLiteral("ORBEX_VEN.ENTIDADE"), {{QString::number(idEntidade), &entidade}},
                                  EmpresaAtual().toDouble(), true);
    notify->ShowModal();
    notify->Free();
}

// The document printing dialog as its callers make it: into its global instance,
// through which it finds itself.
void abreImprimeDocumento() {
    F_ImprimeDocumento = ui::Create<TF_ImprimeDocumento>(nullptr);
    TF_ImprimeDocumento* dialogo = F_ImprimeDocumento;
    forms::ExecutaEDepois([dialogo] { dialogo->ShowModal(); }, [dialogo] {
        dialogo->Free();
        F_ImprimeDocumento = nullptr;
    });
}

// The interactive consultation of a CNPJ in the registry of the current company's
// state service; nothing opens when the user cancels or leaves the CNPJ empty.
void consultaCadastro() {
    QString cnpj;
    if (!ui::InputQuery(QStringLiteral("Consulta Cadastro"), QStringLiteral("CNPJ (08.412.765/0001-40):"), cnpj) ||
        cnpj.trimmed().isEmpty())
        return;
    auto* sefaz = ui::Create<TF_SEFAZ>(nullptr);
    forms::ExecutaEDepois([&] { sefaz->ConsultaNovoCNPJ(EmpresaAtual().toDouble(), cnpj.trimmed()); }, [&] { sefaz->Free(); });
}

// The ERP's shipping-list billing screen, as far as the module needs it: the shipping
// list chosen fills the billing context and its invoices are shown; choosing another
// list closes the invoices of the previous one first.
void faturamentoRomaneio(qlonglong romaneio) {
    static QPointer<TF_Nota_Faturada> aberta;
    if (aberta != nullptr) {
        aberta->Close();
        aberta->Free();
    }
    if (!RomaneioCorrente.Carrega(db::Data_Base(), double(romaneio))) {
        RomaneioCorrente.Limpa();
        ui::MessageDlg(QStringLiteral("Romaneio %1 não encontrado.").arg(romaneio), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    aberta = ui::Create<TF_Nota_Faturada>(nullptr);
    aberta->Show();
    aberta->raise();
    aberta->activateWindow();
}

// The surrounding system's goods-return screen, opened on the returned order typed: its
// "&Assistente" starts the goods-return wizard. An unknown order opens nothing.
void devolucaoMercadoria(qlonglong pedido) {
    auto* tela = ui::Create<TF_DevolucaoMercadoria>(nullptr);
    forms::ExecutaEDepois(
        [tela, pedido] {
            if (tela->CarregaPedido(double(pedido))) tela->ShowModal();
            else ui::MessageDlg(QStringLiteral("Pedido %1 não encontrado.").arg(pedido), ui::MsgDlgType::Information, ui::mbOK);
        },
        [tela] { tela->Free(); });
}

// The module's screens in the ERP's menu; a new one is one line.
// The financial approval list of the surrounding system stands in for the return
// details as one title of company 1 typed at the menu: the details read it and the
// title opens read-only as that list opens it.
class AprovacaoTituloPagarMenu : public TelaAprovacaoTituloPagar {
public:
    explicit AprovacaoTituloPagarMenu(qlonglong titulo) : titulo_(titulo) {}
    QVariant TituloSelecionado() const override { return titulo_; }
    QVariant EmpresaSelecionada() const override { return 1; }
    void MostraTituloSelecionado() override { AbrirTituloReceberConsulta(nullptr, EmpresaSelecionada(), titulo_); }

private:
    qlonglong titulo_;
};

void detalhesDevolucao(qlonglong titulo) {
    AprovacaoTituloPagarMenu aprovacao(titulo);
    F_AprovacaoTituloPagar = &aprovacao;
    auto* detalhes = ui::Create<TF_AprovacaoTituloPagarDetalhe>(nullptr);
    forms::ExecutaEDepois([detalhes] { detalhes->ShowModal(); },
                          [detalhes] {
                              detalhes->Free();
                              F_AprovacaoTituloPagar = nullptr;
                          });
}

// The re-billing order entry of a registered return, as the goods-return wizard opens
// it ("&Gerar Pedido") until the wizard reaches it from this menu: the order dataset
// on the returned order, and as returned products the returned order's items with
// their returned quantities.
void pedidoRefaturamento(qlonglong idDevolucao) {
    db::Query retorno(db::Data_Base());
    retorno.SQL = {QStringLiteral("SELECT D.SEQUENCIAL_PEDIDO, D.TIPO_DEVOLUCAO, P.CODIGO_EMPRESA FROM ORBEX_VEN.DEVOLUCAO_PEDIDO D"
                                  " JOIN ORBEX_VEN.PEDIDO P ON P.SEQUENCIAL_PEDIDO = D.SEQUENCIAL_PEDIDO"
                                  " WHERE D.ID_DEVOLUCAO_PEDIDO = :devolucao")};
    retorno.ParamByName(QStringLiteral("devolucao")).SetAsInteger(idDevolucao);
    retorno.Open();
    if (retorno.IsEmpty()) {
        ui::ShowMessage(QStringLiteral("Devolução não encontrada."));
        return;
    }
    db::Query devolvidos(db::Data_Base());
    devolvidos.SQL = {QStringLiteral("SELECT I.SEQUENCIAL_PRODUTO, I.TIPO_UNIDADE_MEDIDA, I.QUANTIDADE_DEVOLVIDA QUANTIDADE,"
                                     " I.QUANTIDADE_DEVOLVIDA QUANTIDADE_CAIXAS, I.VALOR_UNITARIO, I.UNIDADE_MEDIDA_FATURAMENTO,"
                                     " I.QUANTIDADE_FATURAMENTO, I.VALOR_UNITARIO_FATURAMENTO, I.VALOR_UNITARIO_TABELA"
                                     " FROM ORBEX_VEN.ITEM_PEDIDO I WHERE I.SEQUENCIAL_PEDIDO = :pedido AND I.QUANTIDADE_DEVOLVIDA > 0"
                                     " ORDER BY I.SEQUENCIAL_ITEM_PEDIDO")};
    devolvidos.ParamByName(QStringLiteral("pedido")).SetValue(retorno.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsVariant());
    devolvidos.Open();
    db::Query Q_Pedido(db::Data_Base());
    db::UpdateSQL UPD_Pedido(db::Data_Base());
    const double empresa = retorno.FieldByName(QStringLiteral("CODIGO_EMPRESA")).AsFloat();
    outgoing::RegrasPedidoDevolucao regras(Q_Pedido, UPD_Pedido, [empresa] { return empresa; });
    regras.AbrePedido(retorno.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat());
    DevolucaoEmAndamento devolucao;
    devolucao.codigoEmpresa = empresa;
    devolucao.tipoDevolucao = retorno.FieldByName(QStringLiteral("TIPO_DEVOLUCAO")).AsString() == QLatin1String("R") ? 1 : 0;
    devolucao.idDevolucaoPedido = static_cast<double>(idDevolucao);
    devolucao.Q_WorkItemPedido = &devolvidos;
    LimpaClausulaIn(0);
    auto* digitacao = ui::Create<TF_DevolucaoDigitacaoPedido>(regras, devolucao, nullptr);
    forms::ExecutaEDepois([&] { digitacao->NovoRegistro(Q_Pedido); }, [digitacao] { digitacao->Free(); });
}

// The transported invoices of a freight bill as the bill's editor will hold them: their
// group on a window of its own, on the bill typed.
void notasTransportadas(qlonglong frete) {
    auto* janela = ui::Create<ui::TForm>(nullptr);
    janela->setObjectName(QStringLiteral("F_NotasTransportadas"));
    janela->SetCaption(QStringLiteral("Dados Notas Fiscais Transportadas"));
    janela->SetClientSize(880, 260);
    // The group frees its record editor, which the window owns: it goes first.
    auto* notas = new freight::FreteCTRCNotas(janela, janela);
    notas->IdFrete = [frete] { return QVariant(frete); };
    notas->Reabre();
    forms::ExecutaEDepois([janela] { janela->ShowModal(); },
                          [janela, notas] {
                              delete notas;
                              janela->Free();
                          });
}

// The title data of a freight bill as its list will ask for it: the bill's company, due
// dates 30 days ahead, neither an affiliated bill nor an outside payer.
void tituloFrete(qlonglong frete) {
    db::Query consulta(db::Data_Base());
    consulta.SQL = {QStringLiteral("SELECT CODIGO_EMPRESA FROM ORBEX_PEC.FRETE_CTRC WHERE ID_FRETE_CTRC = :frete")};
    consulta.ParamByName(QStringLiteral("frete")).SetAsFloat(double(frete));
    consulta.Open();
    if (consulta.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Frete %1 não encontrado.").arg(frete), ui::MsgDlgType::Information, ui::mbOK);
        return;
    }
    auto* titulo = ui::Create<TF_Fretes_CTRC_Titulo>(nullptr);
    titulo->Empresa = consulta.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    titulo->IdFreteCtrc = frete;
    titulo->VencimentoPagar = DataHoraServidor().addDays(30);
    titulo->VencimentoReceber = titulo->VencimentoPagar;
    forms::ExecutaEDepois([titulo] { titulo->ShowModal(); }, [titulo] { titulo->Free(); });
}

const std::vector<Entrada>& entradas() {
    static const std::vector<Entrada> lista{
        tela<TF_OrdemCompra>("Ordens de Compra de Gado"),
        tela<TF_NotaEntrada>("Notas Fiscais de Entrada"),
        tela<TF_Titulo_Pagar>("Títulos a Pagar"),
        porChave("Título a Receber", "Chave do título (empresa 1):",
                 [](qlonglong chave) { AbrirTituloReceberConsulta(nullptr, 1, chave); }),
        porChave("Boleto de um Título a Receber", "Chave do título (74401 a 74407):", geraBoletoTitulo),
        porChave("Boletos do Título a Receber", "Chave do título (74401 a 74424):", abreTituloReceberBoletos),
        modal<TF_Recebimento_Titulo>("Liquidação de Títulos a Receber"),
        modal<TF_Banco>("Bancos"),
        {"Consulta Cadastro (CNPJ)", consultaCadastro},
        {"Pesquisa CEP", [] {
             auto* cep = ui::Create<TF_CEP>(nullptr);
             forms::ExecutaEDepois([&] { cep->Pesquisa(); }, [&] { cep->Free(); });
         }},
        porChave("Notificação por E-mail", "Chave da entidade (213 ou 214):", abreNotificacao),
        porChave("Boletos de uma Nota Avulsa", "Sequencial da nota de saída (26501):", [](qlonglong nota) {
            imprimeBoletosNota("ORBEX_MAT.NOTA_SAIDA", "SEQUENCIAL_NOTA_SAIDA", nota,
                               [nota](double empresa) { ImprimeBoletosNotaAvulsa(empresa, double(nota)); });
        }),
        porChave("Boletos das Notas de um Romaneio", "Sequencial do romaneio (26501):", [](qlonglong romaneio) {
            imprimeBoletosNota("ORBEX_VEN.ROMANEIO", "SEQUENCIAL_ROMANEIO", romaneio,
                               [romaneio](double empresa) { ImprimeBoletosRomaneio(empresa, double(romaneio)); });
        }),
        porChave("e-Doc da Ordem de Compra", "Número da ordem de compra:",
                 [](qlonglong ordem) { abreConsole([ordem](TF_eDoc& c) { c.gerenciarOrdemCompra(int(ordem)); }); }),
        porChave("e-Doc de uma NF-e", "Id da nota fiscal:",
                 [](qlonglong nota) { abreConsole([nota](TF_eDoc& c) { c.gerenciarNFe(int(nota)); }); }),
        porChave("e-Doc das NFS-e de uma Empresa", "Empresa (1 Campo Grande, 3 Birigui):", [](qlonglong empresa) {
            // The service invoices of the company's manual outgoing invoices, as the
            // outgoing invoice hands them over (key 10).
            db::Query q(db::Data_Base());
            q.SQL = {QStringLiteral("SELECT NF.ID_NOTA_FISCAL FROM ORBEX_NFE.NOTA_FISCAL NF"
                                    " JOIN ORBEX_MAT.NOTA_SAIDA NS ON NS.ID_NOTA_FISCAL = NF.ID_NOTA_FISCAL"
                                    " WHERE NF.CODIGO_EMPRESA = :EMPRESA AND UPPER(NS.ESPECIE) = 'NFSE'")};
            q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(int(empresa));
            q.Open();
            LimpaClausulaIn(10);
            for (q.First(); !q.Eof(); q.Next()) InsereClausulaIn(10, q.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
            abreConsole([](TF_eDoc& c) { c.gerenciarNFSe(10); });
        }),
        porChave("PDV: Enviar Cupom", "Id do cupom (1 ou 2):", [](qlonglong cupom) { caixaPDV(cupom, false); }),
        porChave("PDV: Cancelar Cupom", "Id do cupom (1 ou 2):", [](qlonglong cupom) { caixaPDV(cupom, true); }),
        porChave("e-Doc de um Romaneio", "Sequencial do romaneio:", [](qlonglong romaneio) {
            LimpaClausulaIn(14);
            InsereClausulaIn(14, romaneio);
            abreConsole([](TF_eDoc& c) { c.gerenciarRomaneio(); });
        }),
        {"Impressão de Documentos", abreImprimeDocumento},
        porChave("e-Doc de um CT-e", "Id do CT-e (995001 a 995003, 995751, 995752):", [](qlonglong cte) {
            LimpaClausulaIn(15);
            InsereClausulaIn(15, cte);
            abreConsole([](TF_eDoc& c) { c.gerenciarCTe(); });
        }),
        porChave("e-Doc de uma Viagem", "Id da viagem (995001, 995751):", [](qlonglong viagem) {
            LimpaClausulaIn(14);
            InsereClausulaIn(14, viagem);
            abreConsole([](TF_eDoc& c) { c.gerenciarViagem(); });
        }),
        tela<TF_LayoutNotaFiscal>("Layouts de Nota Fiscal"),
        porChave("e-Doc de MDF-e", "Id do MDF-e (995501 ou 995502):", [](qlonglong mdfe) {
            LimpaClausulaIn(16);
            InsereClausulaIn(16, mdfe);
            abreConsole([](TF_eDoc& c) { c.gerenciarMDFe(); });
        }),
        tela<TF_Nota_Avulsa>("Notas Fiscais de Saída Manuais"),
        porChave("Faturamento de Romaneio", "Sequencial do romaneio (997001 a 997003, 997220, 997230, 997301, 997351, 26501):", faturamentoRomaneio),
        tela<TF_MotivoDevolucao>("Motivos de Devolução"),
        porChave("Detalhes da Devolução", "Chave do título a receber (997401):", detalhesDevolucao),
        porChave("Digitação Pedido (refaturamento)", "Chave da devolução (997701):", pedidoRefaturamento),
        porChave("Notas Transportadas de um Frete", "Chave do frete (997451 a 997453):", notasTransportadas),
        porChave("Título de um Frete", "Chave do frete (997551):", tituloFrete),
        // The shipped-box transfer by hand: both orders typed (997601/997602 here,
        // 997611/997612 in the master database).
        modal<TF_ExportacaoProdutosExpedidos>("Exportação de Produtos Expedidos"),
        // Cargo manifests of the freight bills (demo manifests 997851 to 997853).
        tela<TF_ManifestoCarga>("Manifestos de Carga"),
        tela<TF_Fretes_CTRC>("Conhecimentos de Transporte (CTRC)"),
        porChave("Devolução de Mercadoria", "Sequencial do pedido devolvido (997651 a 997653):", devolucaoMercadoria),
    };
    return lista;
}

}  // namespace

MenuModulo::MenuModulo(std::intptr_t conexao) {
    setObjectName(QStringLiteral("MenuModulo"));
    setWindowTitle(QStringLiteral("Orbex - Menu"));
    // Wide enough for the window manager to show the whole title.
    setMinimumWidth(240);
    faturamento::Fronteira("DBSync", [conexao] { faturamento::DBSync(conexao); });
    // The return details' "&Pedido" shows the order in the re-billing order entry.
    outgoing::InstalaConsultaPedidoDevolucao();
    auto* coluna = new QVBoxLayout(this);
    for (const Entrada& entrada : entradas()) {
        auto* botao = new QPushButton(QString::fromUtf8(entrada.titulo), this);
        connect(botao, &QPushButton::clicked, this, [this, titulo = QString::fromUtf8(entrada.titulo)] { Abre(titulo); });
        coluna->addWidget(botao);
    }
    coluna->addStretch();
}

MenuModulo::~MenuModulo() {
    // The screens of the menu go with the module's shared objects, before the host
    // lets the session go.
    faturamento::Fronteira("LibExit", [] { faturamento::LibExit(); }, false);
    // The point of sale's own session, when the menu played the point-of-sale caller.
    LiberaGlobalLibrary();
    faturamento::FinalizaModulo();
}

bool MenuModulo::Abre(const QString& titulo) {
    for (const Entrada& entrada : entradas())
        if (titulo == QString::fromUtf8(entrada.titulo)) {
            faturamento::Fronteira("Menu", entrada.abre);
            return true;
        }
    return false;
}

}  // namespace host
