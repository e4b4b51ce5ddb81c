#include "tests/support/OrdemCompraBuilder.h"

#include <QDate>
#include <QDateTime>

#include "tests/support/TestDatabase.h"

namespace testsupport {

OrdemCompraBuilder::OrdemCompraBuilder(const TestDatabase& base) : base_(base) {}

OrdemCompraBuilder& OrdemCompraBuilder::empresa(int codigo) {
    empresa_ = codigo;
    return *this;
}

OrdemCompraBuilder& OrdemCompraBuilder::situacao(const QString& codigo) {
    situacao_ = codigo;
    return *this;
}

OrdemCompraBuilder& OrdemCompraBuilder::observacao(const QString& texto) {
    observacao_ = texto;
    return *this;
}

OrdemCompraBuilder& OrdemCompraBuilder::coluna(const QString& nome, const QVariant& valor) {
    colunas_.emplace_back(nome, valor);
    return *this;
}

OrdemCompraBuilder& OrdemCompraBuilder::item(int especie, int quantidade, double pesoMedio, double valorArroba) {
    itens_.push_back({especie, quantidade, pesoMedio, valorArroba});
    return *this;
}

OrdemCompraBuilder& OrdemCompraBuilder::lote(std::vector<PrecoLote> precos, int carcacas) {
    lotesACriar_.push_back({std::move(precos), carcacas});
    return *this;
}

OrdemCompraBuilder& OrdemCompraBuilder::pesagem() {
    ++pesagens_;
    return *this;
}

OrdemCompraBuilder& OrdemCompraBuilder::recebimento() {
    ++recebimentos_;
    return *this;
}

OrdemCompraBuilder& OrdemCompraBuilder::acerto(bool cancelado) {
    acertos_.push_back(cancelado);
    return *this;
}

qint64 OrdemCompraBuilder::proximo(const QString& sequencia) const {
    return base_.scalar(QStringLiteral("select nextval('%1')").arg(sequencia)).toLongLong();
}

void OrdemCompraBuilder::garanteReferencias() const {
    base_.exec(QStringLiteral(
        "insert into orbex_fis.empresa (codigo_empresa, razao_social, uf) values (%1, 'Empresa %1', 'MS') on conflict do nothing;"
        "insert into orbex_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo, ativa)"
        "  select 900 + %1, %1, 'ABATE EMPRESA %1', 'M', 1"
        "   where not exists (select 1 from orbex_pcp.linha_producao where codigo_empresa = %1 and tipo_processo = 'M');"
        "insert into orbex_fin.indice (codigo_indice, descricao) values (1, 'REAL') on conflict do nothing;"
        "insert into orbex_pec.parametros (codigo_empresa) values (%1) on conflict do nothing;"
        "insert into orbex_pec.parametro_ordem_compra_gado (codigo_empresa) values (%1) on conflict do nothing;"
        "insert into orbex_pec.especie_gado (id_especie_gado, descricao, sexo) values (1, 'BOI', 'M'), (2, 'VACA', 'F')"
        "  on conflict do nothing;"
        "insert into orbex_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao)"
        "  select 15, 5, 'Pecuarista' where not exists (select 1 from orbex_ven.tipo_entidade where codigo_tipo_entidade = 5);"
        "insert into orbex_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao)"
        "  select 16, 6, 'Assessor' where not exists (select 1 from orbex_ven.tipo_entidade where codigo_tipo_entidade = 6);")
                   .arg(empresa_));
}

qint64 OrdemCompraBuilder::cria() {
    garanteReferencias();
    lotes_.clear();
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));

    // The farmer: an entity related as farmer, its farmer row and a farm.
    const qint64 entidade = base_.scalar(QStringLiteral("select coalesce(max(id_entidade), 0) + 1 from orbex_ven.entidade")).toLongLong();
    const qint64 codigo = base_.scalar(QStringLiteral("select coalesce(max(codigo_entidade), 0) + 1 from orbex_ven.entidade")).toLongLong();
    base_.insert(QStringLiteral("orbex_ven.entidade"), {{"id_entidade", entidade},
                                                        {"codigo_entidade", codigo},
                                                        {"nome", QStringLiteral("Pecuarista de Teste %1").arg(codigo)},
                                                        {"ativa", 1},
                                                        {"tipo_entidade", QStringLiteral("F")},
                                                        {"cpf_cnpj", QStringLiteral("123.456.789-09")}});
    base_.exec(QStringLiteral("insert into orbex_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)"
                              " select coalesce(max(id_relacionamento_entidade), 0) + 1, %1,"
                              "        (select id_tipo_entidade from orbex_ven.tipo_entidade where codigo_tipo_entidade = 5)"
                              "   from orbex_ven.relacionamento_entidade")
                   .arg(entidade));
    base_.insert(QStringLiteral("orbex_pec.pecuarista"),
                 {{"id_pecuarista", proximo(QStringLiteral("orbex_pec.sq_pecuarista"))}, {"id_entidade", entidade}});
    const qint64 fazenda = base_.scalar(QStringLiteral("select coalesce(max(id_propriedade_rural), 0) + 1 from orbex_pec.propriedade_rural")).toLongLong();
    base_.insert(QStringLiteral("orbex_pec.propriedade_rural"), {{"id_propriedade_rural", fazenda},
                                                                {"id_entidade", entidade},
                                                                {"descricao", QStringLiteral("Fazenda de Teste %1").arg(fazenda)},
                                                                {"roteiro", QStringLiteral("BR-163, km 10, à direita")}});

    const qint64 ordem = proximo(QStringLiteral("orbex_pec.sq_ordem_compra_gado"));
    const QVariant linha = base_.scalar(
        QStringLiteral("select min(id_linha_producao) from orbex_pcp.linha_producao where codigo_empresa = %1 and tipo_processo = 'M'")
            .arg(empresa_));
    base_.insert(QStringLiteral("orbex_pec.ordem_compra_gado"), {{"id_ordem_compra_gado", ordem},
                                                                 {"codigo_empresa", empresa_},
                                                                 {"id_linha_producao", linha},
                                                                 {"situacao", situacao_},
                                                                 {"data_compra", hoje},
                                                                 {"data_emissao", hoje},
                                                                 {"data_embarque", hoje},
                                                                 {"data_abate", hoje},
                                                                 {"usuario", QStringLiteral("OPERADOR")},
                                                                 // a buyer and a procedência without signature check where the
                                                                 // plant has them: companies may require both
                                                                 {"id_destino_abate", base_.scalar(QStringLiteral(
                                                                      "select min(id_destino_abate) from orbex_pec.destino_abate "
                                                                      "where coalesce(exige_conferencia_assinatura, 0) = 0"))},
                                                                 {"codigo_funcionario", base_.scalar(QStringLiteral(
                                                                      "select min(codigo_funcionario) from orbex_rh.funcionario"))},
                                                                 {"id_entidade_proprietario", entidade},
                                                                 {"id_propriedade_rural", fazenda},
                                                                 {"codigo_indice", 1},
                                                                 {"observacao", observacao_.isEmpty() ? QVariant() : QVariant(observacao_)}});
    for (const auto& [nome, valor] : colunas_) {
        base_.exec(QStringLiteral("update orbex_pec.ordem_compra_gado set %1 = %2 where id_ordem_compra_gado = %3")
                       .arg(nome, valor.isNull() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(valor.toString()))
                       .arg(ordem));
    }
    for (const Item& i : itens_) {
        base_.insert(QStringLiteral("orbex_pec.item_ordem_compra_gado"),
                     {{"id_item_ordem_compra_gado", proximo(QStringLiteral("orbex_pec.sq_item_ordem_compra_gado"))},
                      {"id_ordem_compra_gado", ordem},
                      {"id_especie_gado", i.especie},
                      {"quantidade", i.quantidade},
                      {"peso_medio", i.pesoMedio},
                      {"valor_arroba", i.valorArroba},
                      {"situacao", QStringLiteral("O")}});
    }
    int numero = 0;
    for (const Lote& l : lotesACriar_) {
        const qint64 lote = proximo(QStringLiteral("orbex_pec.sq_lote_abate"));
        lotes_.push_back(lote);
        base_.insert(QStringLiteral("orbex_pec.lote_abate"),
                     {{"id_lote_abate", lote}, {"id_ordem_compra_gado", ordem}, {"numero_lote", ++numero}, {"sequencia", 1}, {"data", hoje}});
        for (const PrecoLote& p : l.precos) {
            base_.insert(QStringLiteral("orbex_pec.lote_abate_preco"),
                         {{"id_lote_abate_preco", proximo(QStringLiteral("orbex_pec.sq_lote_abate_preco"))},
                          {"id_lote_abate", lote},
                          {"id_especie_gado", 1},
                          {"quantidade", p.quantidade},
                          {"quantidade_acerto", 0},
                          {"peso", p.peso},
                          {"desconto", p.desconto},
                          {"desconto_peso", p.descontoPeso},
                          {"percentual_aproveitamento", p.aproveitamento},
                          {"peso_liquido", p.pesoLiquido}});
        }
        for (int c = 0; c < l.carcacas; ++c) {
            base_.insert(QStringLiteral("orbex_pec.carcaca_pesagem"),
                         {{"id_carcaca_pesagem", proximo(QStringLiteral("orbex_pec.sq_carcaca_pesagem"))},
                          {"id_lote_abate", lote},
                          {"id_especie_gado", 1},
                          {"carcaca1", c + 1},
                          {"peso1", 130.5},
                          {"peso2", 129.5},
                          {"modificado", 1},
                          {"data_pesagem", hoje}});
        }
    }
    for (int p = 0; p < pesagens_; ++p) {
        base_.exec(QStringLiteral("insert into orbex_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, codigo_empresa)"
                                  " select coalesce(max(id_pesagem_gado), 0) + 1, %1, %2 from orbex_pec.pesagem_gado")
                       .arg(ordem)
                       .arg(empresa_));
    }
    for (int r = 0; r < recebimentos_; ++r) {
        base_.insert(QStringLiteral("orbex_pec.recebimento_gado"),
                     {{"id_recebimento_gado", proximo(QStringLiteral("orbex_pec.sq_recebimento_gado"))},
                      {"id_ordem_compra_gado", ordem},
                      {"codigo_empresa", empresa_},
                      {"data_emissao", hoje}});
    }
    for (const bool cancelado : acertos_) {
        base_.exec(QStringLiteral("insert into orbex_pec.acerto (id_acerto, id_ordem_compra_gado, data, cancelado)"
                                  " values (nextval('orbex_pec.sq_acerto'), %1, localtimestamp(0), %2)")
                       .arg(ordem)
                       .arg(cancelado ? 1 : 0));
    }
    return ordem;
}

}  // namespace testsupport
