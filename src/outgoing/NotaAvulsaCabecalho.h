#pragma once

// What the manual invoice editor's header looks up when a field is left, without a
// window: the customer, the weighing, the service activity and the sales order of the
// invoice. The
// editor writes the values found into the row and shows the message of a refusal.

#include <QDate>
#include <QString>

#include <optional>

namespace db {
class Database;
}

namespace outgoing {

// The customer typed on the invoice: its name and state, whether its entity is
// active, and how the rural-property edit stands. Under "METODO_A" the entity needs a
// relationship of entity-type code 9; otherwise the invoice company's line of business
// decides: "FRIG" and "SOAP" need one of code 5, "AGRI" always enables, any other
// hides the rural property.
enum class PropriedadeRuralNota { Habilitada, Desabilitada, Oculta };
struct ClienteNota {
    QString razaoSocial;  // empty for an unknown customer
    QString uf;
    bool ativo = false;
    PropriedadeRuralNota propriedadeRural = PropriedadeRuralNota::Desabilitada;
};
ClienteNota ClienteDaNota(db::Database& base, double codigoCliente, double empresaNota,
                          const QString& calculoFaturamento);
// "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "
extern const QString kClienteInativo;

// A sale to a blocked customer is refused: the customer's current block entry is,
// among its rows of ORBEX_FIN.HISTORICO_BLOQUEIO_CLIENTE with the latest DATA, the
// one with the highest ID_HISTORICO_BLOQUEIO; true when its TIPO is "B". The refusal
// reads kClienteBloqueado in a box titled kTituloClienteBloqueado.
bool ClienteBloqueado(db::Database& base, double codigoCliente);
extern const QString kClienteBloqueado;
extern const QString kTituloClienteBloqueado;

// The weighing typed on the invoice: a valid one gives its weights, plate and state;
// a cancelled or unknown one gives the message to show (the editor then clears the
// weighing, plate and plate state, or only returns the focus).
struct PesagemNota {
    bool valida = false;
    bool cancelada = false;
    double pesoLiquido = 0;
    double pesoBruto = 0;
    QString placa;
    QString ufPlaca;
    QString mensagem;
};
PesagemNota PesagemDaNota(db::Database& base, double idPesagem);

// The service activity's description, or nothing for a code not registered
// ("Código Atividade não cadastrado!").
std::optional<QString> DescricaoAtividadeServico(db::Database& base, double codigoAtividade);
extern const QString kAtividadeNaoCadastrada;

// The sales order of the typed number for the invoice's company, when it is not
// finished, cancelled or refused ("F", "C", "R"); nothing otherwise ("Pedido inexistente!").
struct PedidoNota {
    double sequencialPedido = 0;
    double sequencialRomaneio = 0;  // 0 when the order has no shipping list
    QDate emissao;
};
std::optional<PedidoNota> PedidoDaNota(db::Database& base, double empresa, double numeroPedido);
extern const QString kPedidoInexistente;

}  // namespace outgoing
