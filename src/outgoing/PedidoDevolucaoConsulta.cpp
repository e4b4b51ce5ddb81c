/*
 * Lets the re-billing order entry and the return details open each other. In one direction an
 * order is loaded into a temporary dataset under the record rules and shown in an entry with its
 * controls off; in the other, an entry receives a callback that shows the details for its order.
 * In both, the screen is created, given its state, run, and freed through forms::ExecutaEDepois.
 */
#include "src/outgoing/PedidoDevolucaoConsulta.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Forms.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Controles.h"
#include "src/outgoing/PedidoDevolucao.h"
#include "src/outgoing/U_AprovacaoTituloPagarDetalhe.h"
#include "src/outgoing/U_DevolucaoDigitacaoPedido.h"

namespace outgoing {

namespace {

// The order read-only: its record rules on an order dataset of its own, no return in
// progress (so the close finds no new order to remove).
void abrePedidoConsulta(QWidget* dono, const QVariant& sequencialPedido) {
    // The rules keep references to both objects, so these are declared first and destroyed last.
    // The entry works on these locals too and must be finished before the function returns.
    db::Query Q_Pedido(db::Data_Base());
    db::UpdateSQL UPD_Pedido(db::Data_Base());
    // With no return in progress, the company comes from the order's own row; a null result
    // becomes 0.
    const double empresa = BuscaCampo(QStringLiteral("ORBEX_VEN.PEDIDO"), QStringLiteral("CODIGO_EMPRESA"),
                                      QStringLiteral("SEQUENCIAL_PEDIDO"), {}, sequencialPedido)
                               .toDouble();
    RegrasPedidoDevolucao regras(Q_Pedido, UPD_Pedido, [empresa] { return empresa; });
    regras.AbrePedido(sequencialPedido.toDouble());
    DevolucaoEmAndamento devolucao;
    devolucao.codigoEmpresa = empresa;
    auto* digitacao = ui::Create<TF_DevolucaoDigitacaoPedido>(regras, devolucao, dono);
    digitacao->somenteLeitura = true;
    // The order matters: switching everything off after enabling B_Sair would disable the exit
    // button as well.
    HabilitaControles(digitacao, false);
    digitacao->B_Sair->SetEnabled(true);
    forms::ExecutaEDepois([&] { digitacao->AlteraRegistro(Q_Pedido); }, [digitacao] { digitacao->Free(); });
}

}  // namespace

// The target is a static member, so one call serves every details screen.
void InstalaConsultaPedidoDevolucao() { TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta = abrePedidoConsulta; }

void LigaDetalhesDevolucao(TF_DevolucaoDigitacaoPedido& digitacao) {
    digitacao.Historico_Pedido = 1;
    // The callback is stored in the entry it refers to, so the reference lasts as long as the
    // callback does. Its first argument is ignored; the order's key alone selects what is shown.
    digitacao.AbreDetalhesDevolucao = [&digitacao](const QVariant&, double sequencialPedido) {
        auto* detalhes = ui::Create<TF_AprovacaoTituloPagarDetalhe>(&digitacao);
        detalhes->titulo_historico = 1;
        detalhes->pedido_digitacao = sequencialPedido;
        forms::ExecutaEDepois([detalhes] { detalhes->ShowModal(); }, [detalhes] { detalhes->Free(); });
    };
}

}  // namespace outgoing
