#pragma once

// How the return details and the re-billing order entry open each other: the details'
// "&Pedido" shows a return's order read-only in the order entry (every control off but
// "&Sair"), and the entry's "&Devolução" shows the return details of the history
// screen's title for the entry's order.

class TF_DevolucaoDigitacaoPedido;

namespace outgoing {

// Sets the details' "&Pedido" opening (TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta).
// The system calls it once its screens are up (the host's menu does).
void InstalaConsultaPedidoDevolucao();

// Gives an order entry opened from the history screen its "&Devolução" (and sets its
// Historico_Pedido to 1).
void LigaDetalhesDevolucao(TF_DevolucaoDigitacaoPedido& digitacao);

}  // namespace outgoing
