/*
 * Runs read-only queries on the caller's connection to answer what the invoice header needs about
 * a customer, a weighing, a service activity or a sales order. The functions share no state and do
 * not call one another, so they may run in any order. ClienteDaNota has two stages: its first
 * query yields the entity whose relationships the second one counts. A code that finds nothing
 * comes back as an empty optional, a false or a flag with its text, and the shared message
 * constants are left for the caller to show.
 */
#include "src/outgoing/NotaAvulsaCabecalho.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "src/frame/U_ORBEX.h"

namespace outgoing {

const QString kAtividadeNaoCadastrada = QStringLiteral("Código Atividade não cadastrado!");
const QString kPedidoInexistente = QStringLiteral("Pedido inexistente!");

const QString kClienteInativo = QStringLiteral(
    "Atenção! Esse Cliente encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ");

ClienteNota ClienteDaNota(db::Database& base, double codigoCliente, double empresaNota,
                          const QString& calculoFaturamento) {
    db::Query q(base);
    // NVL turns a customer without an entity into entity 0, so the checks below always get a
    // number.
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ RAZAO_SOCIAL, UF, NVL(ID_ENTIDADE, 0) ID_ENTIDADE"),
             QStringLiteral("  FROM ORBEX_FIN.CLIENTE WHERE CODIGO_CLIENTE = :codigo_cliente")};
    q.ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(codigoCliente);
    q.Open();
    ClienteNota c;
    c.razaoSocial = q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString();
    c.uf = q.FieldByName(QStringLiteral("UF")).AsString();
    const double entidade = q.FieldByName(QStringLiteral("ID_ENTIDADE")).AsFloat();
    // Only an answer of exactly 1 counts as active; any other result leaves the customer inactive.
    c.ativo = EntidadeAtiva(entidade) == 1;

    // 0 means that no relationship is required: the line of business has then already settled
    // propriedadeRural and the second query is skipped.
    int tipoExigido = 0;
    // METODO_A is tested first and the line of business is then not looked at, so even an "AGRI"
    // company needs the type 9 relationship under it.
    if (calculoFaturamento == QLatin1String("METODO_A")) {
        tipoExigido = 9;
    } else {
        const QString ramo = RamoAtividadeEmpresa(empresaNota);
        if (ramo == QLatin1String("FRIG") || ramo == QLatin1String("SOAP"))
            tipoExigido = 5;
        else if (ramo == QLatin1String("AGRI"))
            c.propriedadeRural = PropriedadeRuralNota::Habilitada;
        else
            c.propriedadeRural = PropriedadeRuralNota::Oculta;
    }
    if (tipoExigido != 0) {
        db::Query r(base);
        r.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ COUNT(*) QUANTIDADE"),
                 QStringLiteral("  FROM ORBEX_VEN.RELACIONAMENTO_ENTIDADE R"),
                 QStringLiteral("  JOIN ORBEX_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE"),
                 QStringLiteral(" WHERE R.ID_ENTIDADE = :id_entidade AND T.CODIGO_TIPO_ENTIDADE = :codigo_tipo")};
        r.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(entidade);
        r.ParamByName(QStringLiteral("codigo_tipo")).SetAsInteger(tipoExigido);
        r.Open();
        // COUNT(*) without grouping returns one row even when nothing matches, so there is no
        // empty case to test. Two relationships of the type count the same as one.
        c.propriedadeRural = r.FieldByName(QStringLiteral("QUANTIDADE")).AsInteger() > 0
                                 ? PropriedadeRuralNota::Habilitada
                                 : PropriedadeRuralNota::Desabilitada;
    }
    return c;
}

const QString kClienteBloqueado = QStringLiteral("Não é possível realizar esta operação com um cliente bloqueado.");
const QString kTituloClienteBloqueado = QStringLiteral("Cliente bloqueado");

// Only the newest history row decides: a "B" followed by a later row of another type is no longer
// a block, and a customer without history is not blocked. The second sort key settles rows with
// the same DATA; without it, which of them came first would be undefined.
bool ClienteBloqueado(db::Database& base, double codigoCliente) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4486*/ TIPO FROM ORBEX_FIN.HISTORICO_BLOQUEIO_CLIENTE"),
             QStringLiteral(" WHERE CODIGO_CLIENTE = :codigo_cliente"),
             QStringLiteral(" ORDER BY DATA DESC, ID_HISTORICO_BLOQUEIO DESC"),
             QStringLiteral(" FETCH FIRST 1 ROWS ONLY")};
    q.ParamByName(QStringLiteral("codigo_cliente")).SetAsFloat(codigoCliente);
    q.Open();
    return !q.IsEmpty() && q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("B");
}

PesagemNota PesagemDaNota(db::Database& base, double idPesagem) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ PESO_LIQUIDO, PESO_BRUTO, PLACA, UF_PLACA, NVL(CANCELADO, 0) CANCELADO"),
             QStringLiteral("  FROM ORBEX_PEC.PESAGEM WHERE ID_PESAGEM = :id_pesagem")};
    q.ParamByName(QStringLiteral("id_pesagem")).SetAsFloat(idPesagem);
    q.Open();
    PesagemNota p;
    // The empty result has to be ruled out before CANCELADO is read, since an unknown weighing has
    // no row to read it from.
    if (q.IsEmpty()) {
        p.mensagem = QStringLiteral("Pesagem inválida ou não cadastrada no sistema!");
        return p;
    }
    // A cancelled weighing returns before the fields are read, so its weights stay 0 and its plate
    // empty. A null CANCELADO was made 0 by the query and counts as not cancelled.
    if (q.FieldByName(QStringLiteral("CANCELADO")).AsInteger() == 1) {
        p.cancelada = true;
        p.mensagem = QStringLiteral("ATENÇÃO! Pesagem Balanção informada foi Cancelada.");
        return p;
    }
    p.valida = true;
    p.pesoLiquido = q.FieldByName(QStringLiteral("PESO_LIQUIDO")).AsFloat();
    p.pesoBruto = q.FieldByName(QStringLiteral("PESO_BRUTO")).AsFloat();
    p.placa = q.FieldByName(QStringLiteral("PLACA")).AsString();
    p.ufPlaca = q.FieldByName(QStringLiteral("UF_PLACA")).AsString();
    return p;
}

std::optional<QString> DescricaoAtividadeServico(db::Database& base, double codigoAtividade) {
    db::Query q(base);
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ DESCRICAO FROM ORBEX_MAT.CODIGO_ATIVIDADE"),
             QStringLiteral(" WHERE CODIGO_ATIVIDADE = :codigo_atividade")};
    q.ParamByName(QStringLiteral("codigo_atividade")).SetAsFloat(codigoAtividade);
    q.Open();
    // Tells an unregistered code from a registered one whose description is blank: the latter
    // returns an optional that holds an empty string.
    if (q.IsEmpty())
        return std::nullopt;
    return q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
}

std::optional<PedidoNota> PedidoDaNota(db::Database& base, double empresa, double numeroPedido) {
    db::Query q(base);
    // The NVL on SITUACAO matters: in SQL a null compared by NOT IN is neither true nor false, so
    // an order with no status would drop out of the result without it.
    q.SQL = {QStringLiteral("SELECT /*PRG# 4488*/ SEQUENCIAL_PEDIDO, NVL(SEQUENCIAL_ROMANEIO, 0) SEQUENCIAL_ROMANEIO,"),
             QStringLiteral("       DATA_EMISSAO"),
             QStringLiteral("  FROM ORBEX_VEN.PEDIDO"),
             QStringLiteral(" WHERE NUMERO_PEDIDO = :numero_pedido AND CODIGO_EMPRESA = :codigo_empresa"),
             QStringLiteral("   AND NVL(SITUACAO, ' ') NOT IN ('F', 'C', 'R')")};
    q.ParamByName(QStringLiteral("numero_pedido")).SetAsFloat(numeroPedido);
    q.ParamByName(QStringLiteral("codigo_empresa")).SetAsFloat(empresa);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    PedidoNota p;
    p.sequencialPedido = q.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).AsFloat();
    p.sequencialRomaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsFloat();
    // Only the day is kept; a time of day stored in DATA_EMISSAO is dropped.
    p.emissao = q.FieldByName(QStringLiteral("DATA_EMISSAO")).AsDateTime().date();
    return p;
}

}  // namespace outgoing
