// The NF-e generator on outgoing invoices, headless through the scripted seam.
//
// Fixture (keys 990101..): company 2 (GO, NF-e in homologation, text-file emitter,
// municipal registration 7788) issues
// - manual return invoice 990101 (number 777) to client Agropecuária Boa Esperança
//   (a legal entity): a product sold by weight (900 kg at 5.50, ICMS 12%) and a
//   service line without product (discount 10.00, ICMS 41); it complements the
//   outgoing invoice 990102 (number 700, its electronic document keyed) and returns
//   the incoming invoice 990103 (number 5555) of settlement 990101; a carrier
//   without document on freight paid by the company; two receivable titles of a
//   representative paid on sale (the second with a 2% discount and its original due
//   date printed) and one of a representative paid on receipt, which is no billing;
// - the invoices 990201..990203 (numbers 9001..9003) of shipping list 990201 (seal
//   LAC-4455, driver Carlos Souza), all of order 88001 of Supermercado Central,
//   delivered at its northern depot: 990201 holds 250 kg of boneless beef from one
//   batch at 20.00 less 5%, below the state's guideline price of 22.50, and four
//   units of offal; the order's title bills it.
// Every expected text below was written by hand from the layout.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Forms.h"
#include "src/frame/U_ORBEX.h"
#include "src/incoming/U_NFe.h"
#include "src/incoming/U_NFe_Msg.h"
#include "tests/support/TestDatabase.h"

namespace {

using testsupport::TestDatabase;

// Row order counts, because the UPDATE and SELECT statements use rows inserted above them, and the
// fixed keys need a database that does not hold them yet. Some rows are there to be passed over:
// the price 0, the 30 of list 990299, and the ICMS group rows of another destination or category.
// The shipping list comes from generate_series, so n = 1 gives invoice 990201, number 9001, items
// 990211 and 990212. Its amounts are 250 kg x 20.00 less 5% = 4750, plus 4 x 15.00 = 4810, less
// 250 discount, plus 120 freight = 4680.
const char* const fixtureSql = R"SQL(
UPDATE orbex_fis.empresa SET inscricao_municipal = '7788', cnae = '1011201' WHERE codigo_empresa = 2;
INSERT INTO orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza)
VALUES (5201, 'DEVOLUCAO DE COMPRA', 'Devolução de compra p/ industrialização', 'S', 'DE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;
INSERT INTO orbex_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao)
VALUES (990101, 990101, '15/30 dias', 1), (990201, 990201, 'À vista', 0);
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (990101, 'Devolução'), (990201, 'Venda');
INSERT INTO orbex_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cep, uf, fone, id_pais)
VALUES (990101, 'Agropecuária Boa Esperança Ltda', 'J', '55.666.777/0001-88', '10.111.222-3', 'Av. Brasil', '500', 'Centro', '75900-000', 'GO', '(64) 3622-1234', 1058),
       (990201, 'Supermercado Central Ltda', 'J', '66.777.888/0001-99', '20.333.444-5', 'Rua Goiás', '10', 'Setor Sul', '75900-000', 'GO', '(64) 3611-0000', 1058);
INSERT INTO orbex_ven.transportadora (sequencial_transportadora, razao_social, cgc, uf) VALUES (990101, 'Retira na fábrica', NULL, 'GO');
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero, cep)
VALUES (990201, 990201, 'Transportes Rio Verde Ltda', 'J', '44.555.666/0001-77', '10.555.666-7', 'Av. Goiás', '55', '75900-000');
INSERT INTO orbex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, uf)
VALUES (990201, 990201, 'Transportes Rio Verde Ltda', '44555666000177', 'GO');
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, descricao_faturamento, descricao_exportacao,
                               codigo_unidade_medida, codigo_unidade_medida_peso, id_classificacao_fiscal)
VALUES (990101, 990101, 'Bovino', 'BOVINO', 'CATTLE', 'CB', 'KG', 1);
UPDATE orbex_ven.produto SET sequencial_grupo_icms = 1 WHERE sequencial_produto = 990101;
INSERT INTO orbex_ven.item_grupo_icms
  (sequencial_item_grupo_icms, sequencial_grupo_icms, codigo_natureza_operacao, destino, codigo_situacao_tributaria,
   sequencial_categoria_pedido, observacao)
VALUES (990101, 1, 5201, '5', '000', 990101, 'Retorno de mercadoria nao aplicada'),
       (990102, 1, 5201, '3', '000', 990101, 'Outra regiao'),
       (990103, 1, 5201, '5', '000', 990201, 'Outra categoria');
INSERT INTO orbex_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao)
VALUES (990201, '0202.30.00', 'Carnes desossadas de bovino, congeladas') ON CONFLICT DO NOTHING;
INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, descricao_faturamento, descricao_exportacao,
                               codigo_unidade_medida, id_classificacao_fiscal)
SELECT p.*, c.id_classificacao_fiscal
  FROM (VALUES (990201, 1201, 'Carne desossada', 'CARNE BOVINA DESOSSADA CONG', 'FROZEN BONELESS BEEF', 'KG'),
               (990202, 1202, 'Miúdos', 'MIUDOS BOVINOS', 'BEEF OFFAL', 'UN')) p
  JOIN orbex_fis.classificacao_fiscal c ON c.codigo_classificacao = '0202.30.00';
UPDATE orbex.config_orbex SET tabela_pauta = 990201;
INSERT INTO orbex_ven.item_preco (sequencial_item_preco, sequencial_tabela_preco, sequencial_produto, preco)
VALUES (990201, 990201, 990201, 22.5), (990202, 990201, 990201, 0), (990203, 990299, 990201, 30);
INSERT INTO orbex_fin.tipo_comissao (id_tipo_comissao, descricao, composicao) VALUES (990101, 'Na venda', 'V'), (990102, 'No recebimento', 'R');
INSERT INTO orbex_fin.representante (codigo_representante, nome, id_tipo_comissao) VALUES (990101, 'Ana Lima', 990101), (990102, 'Bruno Reis', 990102);
INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, impressao_vencimento_fat) VALUES (990101, 'Duplicata', 'O');

-- The manual return invoice and what it refers to.
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, chave_acesso)
VALUES (990102, 2, 700, '1', '52261011222333000262550010000007001000000015');
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, id_nota_fiscal)
VALUES (990102, 2, 700, '1', 'NFE', '2026-11-01', '2026-11-01', 990102);
INSERT INTO orbex_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, uf, origem, situacao)
VALUES (990103, 2, 5555, '1', 'NFE', '2026-11-03', '2026-11-03', 'GO', 'F', 'F');
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente,
   sequencial_categoria_pedido, sequencial_condicao_pagamento, sequencial_transportadora, tipo_frete, total_produtos,
   valor_total, frete, despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, peso_liquido, peso_bruto,
   placa_veiculo, uf_placa, observacoes, observacoes_corpo, id_nota_fiscal_referencia, origem)
VALUES (990101, 2, 777, '1', 'NFE', '2026-11-10', '2026-11-10', 990101, 990101, 990101, 990101, 'C', 5050, 5040, 0, 0, 0,
        2, 'CABECAS', 900, NULL, 'KLM-1.234', 'GO', 'Devolução referente ao acerto 990101', 'Animais fora do padrão', 990102, 'M');
INSERT INTO orbex_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa) VALUES (990101, 2);
INSERT INTO orbex_pec.acerto (id_acerto, id_ordem_compra_gado, seq_nota_saida_devolucao, sequencial_nota_entrada)
VALUES (990101, 990101, 990101, 990103);
INSERT INTO orbex_mat.item_nota_servico
  (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, descricao, quantidade, peso, codigo_unidade_medida,
   valor_unitario, valor_total, desconto_valor, codigo_natureza_operacao, codigo_situacao_tributaria, base_calculo_icms,
   aliquota_icms_nfe, valor_icms_nfe, situacao_tributaria_pis, situacao_tributaria_cofins)
VALUES (990101, 990101, 990101, 'Devolução de bovinos', 2, 900, 'CB', 5.5, 4950, 0, 5201, '000', 4950, 12, 594, '07', '07'),
       (990102, 990101, NULL, 'Frete de retorno', 1, 0, 'UN', 100, 100, 10, 5201, '041', 0, 0, 0, '07', '07');
INSERT INTO orbex_mat.nota_saida_desconto (sequencial_nota_saida_desconto, sequencial_nota_saida, valor) VALUES (990101, 990101, 10);
INSERT INTO orbex_fis.tributacao_saida
  (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
   base_calculo, aliquota, imposto_debitado, observacoes)
VALUES (990101, 990101, 1, 1, 1, 5201, 4950, 12, 594, 'Devolucao parcial'),
       (990102, 990101, 1, 1, 2, 5201, 100, 0, 0, NULL);
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, data_vencimento_original, valor, desconto,
   id_especie_cobranca, codigo_representante)
VALUES (990101, 2, 'DV777-1', '2026-11-25', NULL, 2000, 0, NULL, 990101),
       (990102, 2, 'DV777-2', '2026-12-10', '2026-12-05', 2940, 2, 990101, 990101),
       (990103, 2, 'DV777-3', '2026-12-20', NULL, 500, 0, NULL, 990102);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_nota_saida)
VALUES (990101, 990101, 990101), (990102, 990102, 990101), (990103, 990103, 990101);

-- The shipping list.
INSERT INTO orbex_rh.funcionario (codigo_funcionario, nome, codigo_empresa) VALUES (990201, 'Carlos Souza', 2);
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, numero_lacre, codigo_motorista) VALUES (990201, 2, 'LAC-4455', 990201);
INSERT INTO orbex_fin.local_entrega (sequencial_local_entrega, codigo_cliente, descricao, endereco, numero, bairro, cep)
VALUES (990201, 990201, 'Depósito Norte', 'Av. Pres. Vargas', '2000', 'Setor Norte', '75900-000');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_categoria_pedido, codigo_cliente,
                              sequencial_condicao_pagamento, sequencial_local_entrega, sequencial_romaneio, ordem_carregamento)
VALUES (990201, 88001, 2, 990201, 990201, 990201, 990201, 990201, 3);
UPDATE orbex_ven.parametros SET imprime_icms_frete_nota = 1 WHERE codigo_empresa = 2;
INSERT INTO orbex_mat.nfe_planta_produtora (cnpj, nome_produtor) VALUES ('11222333000262', 'FRIGORIFICO QUERVANO S/A');
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, codigo_cliente, sequencial_pedido,
   sequencial_romaneio, sequencial_categoria_pedido, sequencial_transportadora, tipo_frete, total_produtos, valor_total, frete,
   aliquota_frete, desconto_valor, despesas_acessorias, valor_ipi, quantidade_volumes, especie_volumes, marca, peso_liquido,
   peso_bruto, placa_veiculo, uf_placa, observacoes_corpo, origem)
SELECT 990200 + n, 2, 9000 + n, '1', 'NFE', '2026-11-12', '2026-11-12', 990201, 990201, 990201, 990201, 990201, 'F', 4810, 4680,
       120, 12, 250, 0, 0, 10, 'CAIXAS', 'MODELO', 255.5, 270, 'ABC-1D23', 'GO', 'Entregar pela manhã', 'R'
  FROM generate_series(1, 3) n;
INSERT INTO orbex_ven.item_saida_produto
  (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, valor_unitario, tipo_unidade_medida, desconto,
   peso, codigo_natureza_operacao, aliquota_icms, codigo_situacao_tributaria, base_calculo_icms, valor_icms,
   situacao_tributaria_pis, situacao_tributaria_cofins)
SELECT 990200 + 10 * n + i, 990200 + n, CASE i WHEN 1 THEN 990201 ELSE 990202 END, CASE i WHEN 1 THEN 10 ELSE 4 END,
       CASE i WHEN 1 THEN 20 ELSE 15 END, CASE i WHEN 1 THEN 'P' ELSE 'U' END, CASE i WHEN 1 THEN 5 ELSE 0 END,
       CASE i WHEN 1 THEN 250.5 ELSE 2 END, 5101, CASE i WHEN 1 THEN 12 ELSE 0 END, CASE i WHEN 1 THEN '000' ELSE '040' END,
       CASE i WHEN 1 THEN 4750 ELSE 0 END, CASE i WHEN 1 THEN 570 ELSE 0 END, '07', '07'
  FROM generate_series(1, 3) n CROSS JOIN generate_series(1, 2) i;
INSERT INTO orbex_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, lote, peso)
VALUES (990211, 990211, 'L-0311', 250);
INSERT INTO orbex_fis.tributacao_saida
  (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, codigo_tipo_imposto, codigo_tipo_tributacao, codigo_natureza_operacao,
   base_calculo, aliquota, imposto_debitado)
SELECT 990200 + n, 990200 + n, 1, 1, 1, 5101, 4750, 12, 570 FROM generate_series(1, 3) n;
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_vencimento, valor, desconto, codigo_representante)
VALUES (990201, 2, 'PV88001-1', '2026-12-01', 4680, 0, 990101);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber, sequencial_pedido)
VALUES (990201, 990201, 990201);
)SQL";

// Empty when both texts are equal, else the first record where they part, readable
// in the failure message.
std::string diferenca(const QString& obtido, const QString& esperado) {
    // The empty result is the passing value: the tests compare it with "" in EXPECT_EQ, so
    // whatever text is returned further down ends up in the failure message.
    if (obtido == esperado) return {};
    // Records are separated by a carriage return alone, without a line feed. A text that ends in
    // one yields an extra empty element at the end of its list.
    const QStringList a = obtido.split(QLatin1Char('\r'));
    const QStringList b = esperado.split(QLatin1Char('\r'));
    // The loop runs to the longer list, and value() answers an empty string past the end, so a
    // record present on one side shows up against [] instead of reading out of range. Both record
    // texts go into one arg call, which keeps a percent sign followed by a digit inside a record
    // from being taken for a further placeholder.
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i)
        if (a.value(i) != b.value(i))
            return QStringLiteral("registro %1:\n obtido:   [%2]\n esperado: [%3]").arg(i).arg(a.value(i), b.value(i)).toStdString();
    // Reached when the strings differ although no pair of records does. "Y|\r" against "Y|" is
    // such a case: the extra last element is empty and equals what value() gives for the missing
    // one. The text is not empty, so the comparison still fails.
    return "mesmos registros";
}

// The separator is repeated after the last record, because the generated text closes its final
// record too. With join alone the Z record would stay open and an otherwise equal text would not
// match.
QString juntaRegistros(const QStringList& registros) { return registros.join(QLatin1Char('\r')) + QLatin1Char('\r'); }

// Manual return invoice 990101, record by record.
QString textoAvulsa990101() {
    // The amounts hang together: 900 kg x 5.50 = 4950.00 with 12% ICMS of 594.00; the 100.00
    // service line makes 5050.00, and the 10.00 discount leaves 5040.00 in W02. Y02 adds the two
    // titles paid on sale, 2000.00 + 2940.00 = 4940.00; its 98.80 is 2% of that sum, leaving
    // 4841.20. The 500.00 title has no Y07. Record A holds the number as 000000777 and the invoice
    // key as 00990101, and its last digit, 4, returns in B. A change to one fixture amount
    // therefore touches several records.
    return juntaRegistros({
        QStringLiteral("A|4.00|NFe52261111222333000262550010000007771009901014|"),
        QStringLiteral("B|52|000990101|5201 Devolucao de compra p/ industrializacao|1|55|1|777|2026-11-10|2026-11-10|1|5218805|1|1|4|2|1|3|ORBEX 1.0|"),
        QStringLiteral("B13|52261011222333000262550010000007001000000015|"),
        QStringLiteral("B14|52|2611|11222333000262|01|1|5555|"),
        QStringLiteral("C|Frigorifico Modelo Ltda - Filial Rio Verde|Frigorifico Modelo GO|106543210| |7788|1011201|"),
        QStringLiteral("C02|11222333000262|"),
        QStringLiteral("C05|Rodovia BR-060|km 388| |Zona Rural|5218805|Rio Verde|GO|75900000|1058|BRASIL|6436200000|"),
        QStringLiteral("E|Agropecuaria Boa Esperanca Ltda|101112223| |"),
        QStringLiteral("E02|55666777000188|"),
        QStringLiteral("E05|Av. Brasil|500| |Centro|5218805|Rio Verde|GO|75900000|1058|BRASIL|6436221234|"),
        QStringLiteral("H|1| |"),
        QStringLiteral("I|990101| |Devolucao de bovinos (2)|01022990| | |5201|KG|900.0000|5.5000|4950.00| |KG|900.0000|5.5000| | | |"),
        QStringLiteral("M|"),
        QStringLiteral("N|"),
        QStringLiteral("N02|0|00|3|4950.00|12.00|594.00|"),
        QStringLiteral("Q|"),
        QStringLiteral("Q04|07|"),
        QStringLiteral("S|"),
        QStringLiteral("S04|07|"),
        QStringLiteral("H|2| |"),
        QStringLiteral("I|CFOP5201| |Frete de retorno (1)| | | |5201|UN|1.0000|100.0000|100.00| |UN|1.0000|100.0000| | |10.00|"),
        QStringLiteral("M|"),
        QStringLiteral("N|"),
        QStringLiteral("N06|0|41|"),
        QStringLiteral("Q|"),
        QStringLiteral("Q04|07|"),
        QStringLiteral("S|"),
        QStringLiteral("S04|07|"),
        QStringLiteral("W|"),
        QStringLiteral("W02|4950.00|594.00|0.00|0.00|5050.00|0.00| |10.00| |0.00|0.00|0.00|0.00|5040.00|"),
        QStringLiteral("X|0|"),
        QStringLiteral("X03|Frigorifico Modelo Ltda - Filial Rio Verde|106543210|Rodovia BR-060 km 388|GO|Rio Verde|"),
        QStringLiteral("X04|11222333000262|"),
        QStringLiteral("X18|KLM1234|GO| |"),
        QStringLiteral("X26|2|CABECAS| | |900.000|0.000|"),
        QStringLiteral("Y|"),
        QStringLiteral("Y02|777|4940.00|98.80|4841.20|"),
        QStringLiteral("Y07|DV777-1|2026-11-25|2000.00|"),
        QStringLiteral("Y07|DV777-2|2026-12-05|2940.00|"),
        QStringLiteral("Z|Devolucao referente ao acerto 990101|Animais fora do padrao. Nat. Op.: 5201 Base Calc. Prod.: 4.950,00 "
                       "Valor ICMS Prod.: 594,00 Aliq.: 12,00 Devolucao parcial;  Retorno de mercadoria nao aplicada Nota Complementar referente a: Nota fiscal Nro. 700 "
                       "emitida em: 01/11/2026 Nota fiscal Nro. 5555 emitida em: 03/11/2026|"),
    });
}

// Invoice 990201 of the shipping list, numbered `numero` in record B.
QString textoRomaneio990201(const QString& numero) {
    // `numero` goes into B and Y02 alone; the access key in A is fixed text built with 9001, so it
    // is expected unchanged when 120 is passed. Item 1 shows 250.0000 kg, the weight of the batch
    // row, where the item row has 250.5, and its 4750.00 is already net of the 5%, with a blank
    // discount field. The freight ICMS in Z is 120.00 x 12% = 14.40. The runs of spaces before the
    // amounts belong to the expected bytes.
    return juntaRegistros({
        QStringLiteral("A|4.00|NFe52261111222333000262550010000090011009902015|"),
        QStringLiteral("B|52|000990201|5101 Venda de producao do estabelecimento|0|55|1|") + numero +
            QStringLiteral("|2026-11-12|2026-11-12|1|5218805|1|1|5|2|1|3|ORBEX 1.0|"),
        QStringLiteral("C|Frigorifico Modelo Ltda - Filial Rio Verde|Frigorifico Modelo GO|106543210| |7788|1011201|"),
        QStringLiteral("C02|11222333000262|"),
        QStringLiteral("C05|Rodovia BR-060|km 388| |Zona Rural|5218805|Rio Verde|GO|75900000|1058|BRASIL|6436200000|"),
        QStringLiteral("E|Supermercado Central Ltda|203334445| |"),
        QStringLiteral("E02|66777888000199|"),
        QStringLiteral("E05|Rua Goias|10| |Setor Sul|5218805|Rio Verde|GO|75900000|1058|BRASIL|6436110000|"),
        QStringLiteral("G|66777888000199|Av. Pres. Vargas|2000| |Setor Norte|5218805|Rio Verde|GO|"),
        QStringLiteral("H|1|Pauta Fiscal: Prod.: 1201 Valor Pauta: 22.50.|"),
        QStringLiteral("I|1201| |CARNE BOVINA DESOSSADA CONG (10)|02023000| | |5101|KG|250.0000|20.0000|4750.00| |KG|250.0000|20.0000| | | |"),
        QStringLiteral("M|"),
        QStringLiteral("N|"),
        QStringLiteral("N02|0|00|3|4750.00|12.00|570.00|"),
        QStringLiteral("Q|"),
        QStringLiteral("Q04|07|"),
        QStringLiteral("S|"),
        QStringLiteral("S04|07|"),
        QStringLiteral("H|2| |"),
        QStringLiteral("I|1202| |MIUDOS BOVINOS (4)|02023000| | |5101|UN|4.0000|15.0000|60.00| |UN|4.0000|15.0000| | | |"),
        QStringLiteral("M|"),
        QStringLiteral("N|"),
        QStringLiteral("N06|0|40|"),
        QStringLiteral("Q|"),
        QStringLiteral("Q04|07|"),
        QStringLiteral("S|"),
        QStringLiteral("S04|07|"),
        QStringLiteral("W|"),
        QStringLiteral("W02|4750.00|570.00|0.00|0.00|4810.00|120.00| |250.00| |0.00|0.00|0.00|0.00|4680.00|"),
        QStringLiteral("X|1|"),
        QStringLiteral("X03|Transportes Rio Verde Ltda|105556667|Av. Goias 55|GO|Rio Verde|"),
        QStringLiteral("X04|44555666000177|"),
        QStringLiteral("X18|ABC1D23|GO| |"),
        QStringLiteral("X26|10|CAIXAS|MODELO| |255.500|270.000|"),
        QStringLiteral("X33|LAC-4455|"),
        QStringLiteral("Y|"),
        QStringLiteral("Y02|") + numero + QStringLiteral("|4680.00| |4680.00|"),
        QStringLiteral("Y07|PV88001-1|2026-12-01|4680.00|"),
        QStringLiteral("Z| |MERCADORIA PRODUZIDA POR FRIGORIFICO QUERVANO S/A SIF 2451. Romaneio: 990201. Nro pedido: 88001. Seq.: 3. "
                       "Motorista: Carlos Souza. Valor frete:          120,00.  Base Calculo Frete:          120,00 "
                       "Valor ICMS frete:           14,40 Aliq.: 12,00. Nro lacre: LAC-4455. Entregar pela manha. . "
                       "Nat. Op.: 5101 Base Calc. Prod.: 4.750,00 Valor ICMS Prod.: 570,00 Aliq.: 12,00 ;  |"),
    });
}

// Googletest builds a new object for each test, so each one gets its own database object, session,
// folder and empty `grade`. A test calls gera, which leaves the path of the written file in
// `arquivo` and any message rows in `grade`; then it checks the file through le and the stored
// copy through armazenado.
class NFeSaida : public ::testing::Test {
protected:
    // A fatal assertion in SetUp makes googletest skip the test body, so no test runs the
    // generator without a valid folder.
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        banco.exec(QString::fromUtf8(fixtureSql));
        // Points the output folder of company 2 at the temporary one, so that the tests can list,
        // read and delete what the generator writes. The path is placed between single quotes in
        // the SQL, so it must not contain one.
        banco.exec(QStringLiteral("update orbex_ven.parametros set pasta_destino_nfe = '%1' where codigo_empresa = 2").arg(pasta.path()));
        db::Query empresa(*sessao);
        empresa.SQL = {QStringLiteral("CALL orbex.pkg_orbex__set_empresa(2)")};
        empresa.ExecSQL();
        // Pins the server time, because it reaches the results: 2026-11-12 16:30:00 appears as
        // 12112026163000 in the file name and as the creation time of the stored row. With a
        // running clock neither could be compared exactly.
        setServerClock([] { return QDateTime(QDate(2026, 11, 12), QTime(16, 30, 0)); });
    }
    // Runs after a failed test as well. The dialog texts caught by the seam are added just when
    // something has already failed, since they often tell why the generation stopped, and a
    // passing test is left untouched by this ADD_FAILURE.
    void TearDown() override {
        if (HasFailure()) ADD_FAILURE() << "mensagens: " << seam.Texts().join(QLatin1Char('|')).toStdString();
        // The clock is set through a free function and not held by the fixture, so the pinned time
        // has to be taken out here, or it would stay in place for the next test of the same
        // process.
        setServerClock({});
    }

    // Runs one generation through the form, as the tests need it. `modo` is "A" for the manual
    // invoice and "F" for invoices of a shipping list; `nfini` is the number of the first form,
    // and the default -1 means that none is given. The number of keys is passed beside the keys
    // and is taken from the list itself, so the two cannot disagree.
    void gera(TNronf chaves, const char* modo, double nfini = -1.0) {
        // Takes the place of the user at modal windows. The rows of the message grid are copied
        // while the window is still being shown, each as its first three cells joined by slashes,
        // and whatever window it is gets the answer mrOk, so the headless run does not wait for
        // input.
        seam.OnShowModal([this](QWidget& janela) {
            if (auto* msg = dynamic_cast<TF_NFe_Msg*>(&janela))
                for (int r = 0; r < msg->StringGrid1->RowCount(); ++r)
                    grade << msg->StringGrid1->Cell(0, r) + QLatin1Char('/') + msg->StringGrid1->Cell(1, r) + QLatin1Char('/') +
                                 msg->StringGrid1->Cell(2, r);
            return static_cast<int>(ui::mrOk);
        });
        // The form is created without an owner, so nothing else frees it; both the normal path and
        // the catch block below call Free.
        TF_NFe* nfe = ui::Create<TF_NFe>(nullptr);
        nfe->Show();
        try {
            nfe->gerarNFe(chaves, static_cast<int>(chaves.size()), QString::fromLatin1(modo), nfini, 1);
        } catch (...) {
            // Frees the form before passing the exception on, since a test expects the error
            // itself. `arquivo` is not assigned on this path and keeps the value of the previous
            // call, or stays empty when there was none.
            nfe->Free();
            throw;
        }
        // The path has to be copied before Free, because the form that holds it is gone
        // afterwards.
        arquivo = nfe->ArquivoGerado;
        nfe->Free();
    }
    // Turns each byte into one character, which is what makes the comparison a comparison of
    // bytes: an accented letter written as UTF-8 would arrive as two characters and show up as a
    // difference.
    QString le(const QString& caminho) const {
        QFile f(caminho);
        // A file that cannot be opened reads as empty text, also when `arquivo` was never set. The
        // comparison with the expected text then fails at the first record, so a missing file does
        // not go unnoticed there.
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll());
    }
    // Reads the copy kept in the database for one invoice. Each copy has its own "NOTA FISCAL|1|"
    // heading, even when the invoice was generated with others, so its records stand at fixed
    // positions: heading 0, A 1, B 2.
    QString armazenado(int chave) {
        return banco.scalar(QStringLiteral("select nfe from orbex_mat.arquivo_texto_nfe where sequencial_nota_saida = %1").arg(chave))
            .toString();
    }
    // The numbers that record B of each invoice in the file carries.
    QStringList numerosDoArquivo() const {
        // Collects in file order, so the callers check the sequence of the numbers as well as
        // their values. The list is empty when the file cannot be read.
        QStringList numeros;
        for (const QString& registro : le(arquivo).split(QLatin1Char('\r')))
            if (registro.startsWith(QStringLiteral("B|"))) numeros << registro.section(QLatin1Char('|'), 7, 7);
        return numeros;
    }

    // Members are constructed in the order of declaration, and `sessao` is opened from `banco`, so
    // `banco` must stay above it. Destruction runs the other way round and closes the session
    // while the database object still exists.
    TestDatabase banco{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = banco.openSession();
    ui::ScriptedSeam seam;
    // QTemporaryDir deletes the folder with its contents when the fixture object is destroyed, so
    // generated files need no cleaning up at the end of a test.
    QTemporaryDir pasta;
    QString arquivo;
    // Rows are appended and not cleared between calls of gera. An isEmpty check at the end of a
    // test therefore covers all generations of that test.
    QStringList grade;
};

TEST_F(NFeSaida, ManualReturnWithReferencesAndBillingIsStoredAndWrittenByteForByte) {
    // The carrier of this invoice has no document, and the expected X03 and X04 carry the issuing
    // company's name, registration and CNPJ in its place. The keyed data also lose accents and
    // punctuation on the way: plate KLM-1.234 becomes KLM1234 and registration 10.111.222-3
    // becomes 101112223.
    gera({990101}, "A");

    // The range in the name is first number to last number, so a single invoice repeats its own:
    // 777-777. A manual invoice has no shipping list suffix after the time.
    EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("NFe_777-777_%1_12112026163000.txt").arg(UsuarioBanco()));
    // The file goes through diferenca to name the record that parts; the stored copy below is
    // compared directly, and must be the same text including the heading with the count of
    // invoices.
    EXPECT_EQ(diferenca(le(arquivo), QStringLiteral("NOTA FISCAL|1|\r") + textoAvulsa990101()), "");
    EXPECT_EQ(armazenado(990101), QStringLiteral("NOTA FISCAL|1|\r") + textoAvulsa990101());
    EXPECT_EQ(banco.scalar(QStringLiteral("select to_char(data_criacao, 'DD/MM/YYYY HH24:MI') || ' ' || usuario_criacao"
                                          "  from orbex_mat.arquivo_texto_nfe where sequencial_nota_saida = 990101"))
                  .toString(),
              QStringLiteral("12/11/2026 16:30 ") + UsuarioBanco());
    // No row was copied from a message window, so the generation ended without reporting anything
    // in that grid.
    EXPECT_TRUE(grade.isEmpty());
}

TEST_F(NFeSaida, ShippingListInvoiceWithDeliveryPlaceAndSealIsWrittenByteForByte) {
    // The expected text has parts the manual invoice lacks: record G for the delivery place, X33
    // for the seal, and the guideline price note in H, written because 20.00 is below 22.50. The
    // entries 0 in the same price list and 30 in another list must not show up there.
    gera({990201}, "F");

    EXPECT_EQ(QFileInfo(arquivo).fileName(),
              QStringLiteral("NFe_9001-9001_%1_12112026163000(Romaneio_990201).txt").arg(UsuarioBanco()));
    EXPECT_EQ(diferenca(le(arquivo), QStringLiteral("NOTA FISCAL|1|\r") + textoRomaneio990201(QStringLiteral("9001"))), "");
    EXPECT_EQ(armazenado(990201), QStringLiteral("NOTA FISCAL|1|\r") + textoRomaneio990201(QStringLiteral("9001")));
}

TEST_F(NFeSaida, HomologationNumbersTheShippingListFromTheFirstForm) {
    // With three keys and first form 120 the invoices are numbered 120, 121 and 122 in the order
    // of the keys, in place of their own 9001 to 9003. The file name takes its range from these
    // numbers too.
    gera({990201, 990202, 990203}, "F", 120.0);

    EXPECT_EQ(QFileInfo(arquivo).fileName(),
              QStringLiteral("NFe_120-122_%1_12112026163000(Romaneio_990201).txt").arg(UsuarioBanco()));
    // Checks the heading with the count 3 and the first invoice in full. The other two follow in
    // the same file, which is why this is startsWith and not equality; their numbers are checked
    // separately below.
    EXPECT_TRUE(le(arquivo).startsWith(QStringLiteral("NOTA FISCAL|3|\r") + textoRomaneio990201(QStringLiteral("120"))));
    EXPECT_EQ(numerosDoArquivo(), (QStringList{QStringLiteral("120"), QStringLiteral("121"), QStringLiteral("122")}));
    // The stored copy must carry the new number as well, not just the file. Record 2 is B, after
    // the heading and A, and its field 7 is the number; the third invoice shows that the count
    // went on to 120 + 2.
    EXPECT_EQ(armazenado(990203).section(QLatin1Char('\r'), 2, 2).section(QLatin1Char('|'), 7, 7), QStringLiteral("122"));

    // In production, or without a first form, the stored numbers stand.
    struct Caso {
        const char* nome;
        const char* ambiente;
        double nfini;
        QStringList numeros;
    };
    // Each case takes away one of the two conditions for renumbering: the first gives a form
    // number in environment 1, the second stays in environment 2 but passes -1. Both must fall
    // back to the numbers kept in the database.
    const Caso casos[] = {
        {"ProducaoComFormulario", "1", 120.0, {QStringLiteral("9001"), QStringLiteral("9002"), QStringLiteral("9003")}},
        {"HomologacaoSemFormulario", "2", -1.0, {QStringLiteral("9001"), QStringLiteral("9002"), QStringLiteral("9003")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.exec(QStringLiteral("update orbex_ven.parametros set identificacao_ambiente_nfe = %1 where codigo_empresa = 2")
                       .arg(QLatin1String(caso.ambiente)));
        // With the clock pinned, both cases produce the same file name. Emptying the folder first
        // makes sure that the numbers read afterwards come from this run and not from a file left
        // by the one before.
        for (const QString& f : QDir(pasta.path()).entryList(QDir::Files)) QFile::remove(QDir(pasta.path()).filePath(f));
        gera({990201, 990202, 990203}, "F", caso.nfini);
        EXPECT_EQ(numerosDoArquivo(), caso.numeros);
        // Part 1 between underscores is the number range. It stands before the user name, so an
        // underscore in that name does not shift it.
        EXPECT_EQ(QFileInfo(arquivo).fileName().section(QLatin1Char('_'), 1, 1), QStringLiteral("9001-9003"));
    }
}

// The key of the check is the count of 1: a second generation has to replace the stored row of the
// invoice, not add another. The clock moves on to 13/11 08:00 between the runs, and the date in
// the row tells that the text kept is the later one.
TEST_F(NFeSaida, RegenerationKeepsOneStoredRowWithTheNewerText) {
    gera({990101}, "A");
    banco.exec(QStringLiteral("update orbex_mat.nota_saida set observacoes_corpo = null where sequencial_nota_saida = 990101"));
    // Has to come before the second generation. With the first time still pinned, a row left over
    // from the first run could not be told from a renewed one.
    setServerClock([] { return QDateTime(QDate(2026, 11, 13), QTime(8, 0, 0)); });
    gera({990101}, "A");
    EXPECT_EQ(banco.scalar(QStringLiteral("select count(*) || ' ' || to_char(max(data_criacao), 'DD/MM HH24:MI')"
                                          "  from orbex_mat.arquivo_texto_nfe where sequencial_nota_saida = 990101"))
                  .toString(),
              QStringLiteral("1 13/11 08:00"));
    // An empty information column keeps its blank before the composed text.
    EXPECT_TRUE(armazenado(990101).contains(QStringLiteral("| Nat. Op.: 5201 Base Calc.")));
}

TEST_F(NFeSaida, ReferenceNoteFollowsTheFirstReferenceAndBillingMayBeEmpty) {
    // Without the complemented invoice the settlement's incoming invoice comes first:
    // a return. Without titles Y and an empty Y02 stay, with no Y07.
    banco.exec(QStringLiteral("update orbex_mat.nota_saida set id_nota_fiscal_referencia = null where sequencial_nota_saida = 990101;"
                              "delete from orbex_fin.relacionamento_titulo_receber where sequencial_nota_saida = 990101"));
    gera({990101}, "A");
    // Splitting into whole records lets contains check a complete record, so a record that merely
    // starts the same way does not count as a match.
    const QStringList registros = armazenado(990101).split(QLatin1Char('\r'));
    EXPECT_FALSE(registros.contains(QStringLiteral("B13|52261011222333000262550010000007001000000015|")));
    EXPECT_TRUE(registros.contains(QStringLiteral("B14|52|2611|11222333000262|01|1|5555|")));
    EXPECT_TRUE(registros.contains(QStringLiteral("Y|")));
    EXPECT_TRUE(registros.contains(QStringLiteral("Y02|||||")));
    EXPECT_FALSE(armazenado(990101).contains(QStringLiteral("Y07|")));
    // The text ends in a separator, so the last element is empty and the Z record is the one
    // before it, at size - 2. This check guards the index used just below.
    EXPECT_TRUE(registros.last().isEmpty());
    // The sentence in front of the references depends on which one comes first. With invoice 700
    // present it reads "Nota Complementar referente a:" and lists both; here 5555 stands alone and
    // the wording becomes "Saida devolucao referente a:".
    EXPECT_TRUE(registros.value(registros.size() - 2)
                    .endsWith(QStringLiteral("Devolucao parcial;  Retorno de mercadoria nao aplicada Saida devolucao referente a: Nota fiscal Nro. 5555 emitida em: 03/11/2026|")));
}

TEST_F(NFeSaida, FailingReferencesAndTitlesCarryTheirPrefix) {
    struct Caso {
        const char* tabela;
        const char* modo;
        int chave;
        const char* prefixo;
    };
    // Each case makes one query fail by hiding a table it reads: the settlement for the references
    // of the manual invoice, the receivable titles for the billing of a shipping list invoice. The
    // prefix includes its closing carriage return, so that is checked too.
    const Caso casos[] = {
        {"orbex_pec.acerto", "A", 990101, " - Erro ao selecionar os dados da(s) nota(s) referenciada(s): \r"},
        {"orbex_fin.titulo_receber", "F", 990201, " - Erro ao selecionar as informações do(s) título(s): \r"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tabela);
        // Renaming keeps the table in its schema with all its rows, so the failure is a real
        // database error and can be undone afterwards without loading data again.
        banco.exec(QStringLiteral("alter table %1 rename to tabela_x").arg(QLatin1String(caso.tabela)));
        try {
            // The cast is written out because the keys are passed as double, and a braced list
            // does not accept a narrowing conversion from an int variable.
            gera({static_cast<double>(caso.chave)}, caso.modo);
            // Reached when no exception came. ADD_FAILURE records the failure without leaving the
            // function, so the table below still gets its name back for the next case.
            ADD_FAILURE() << "the generation must fail";
        } catch (const db::EDatabaseError& e) {
            // startsWith leaves open what comes after the prefix. The prefix is decoded as UTF-8
            // because the second one contains accented letters, which would not match if read byte
            // by byte.
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8(caso.prefixo))) << e.Message().toStdString();
        }
        // Takes the full name apart at the dot: orbex_pec.acerto gives "alter table
        // orbex_pec.tabela_x rename to acerto". The new name in a rename carries no schema.
        banco.exec(QStringLiteral("alter table %1.tabela_x rename to %2")
                       .arg(QString::fromLatin1(caso.tabela).section(QLatin1Char('.'), 0, 0),
                            QString::fromLatin1(caso.tabela).section(QLatin1Char('.'), 1, 1)));
        // A failed generation must not leave a partial file behind. No generation succeeds in this
        // test, so the folder has to be empty after each case.
        EXPECT_TRUE(QDir(pasta.path()).entryList(QDir::Files).isEmpty());
    }
}

}  // namespace

namespace {

TEST_F(NFeSaida, RecipientAtTheFarmTheAgriculturalPropertyOrAbroad) {
    struct Caso {
        const char* nome;
        const char* sql;
        const char* modo;
        int chave;
        QStringList registros;
    };
    // The second case inserts rows with id 990101 in both property tables, so the branch AGRI
    // decides which one counts: registration 201113334 and phone 6436305555 come from the
    // agricultural row, where the cattle farm keeps the client's phone. The client abroad gets E03
    // in place of E02, municipality 9999999 "Exterior", state EX, and the export description of
    // the product. A missing street number is written as SN.
    const Caso casos[] = {
        {"FazendaDeGado",
         "insert into orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, inscricao_produtor, endereco, cep)"
         " values (990101, 990101, 'Fazenda Boa Vista', '10.987.654-3', 'Rodovia GO-174 km 20', '75900-000');"
         "update orbex_mat.nota_saida set id_propriedade_rural = 990101 where sequencial_nota_saida = 990101",
         "A", 990101,
         {QStringLiteral("E|Agropecuaria Boa Esperanca Ltda|109876543| |"), QStringLiteral("E02|55666777000188|"),
          QStringLiteral("E05|Rodovia GO-174 km 20|SN| | |5218805|Rio Verde|GO|75900000|1058|BRASIL|6436221234|")}},
        {"PropriedadeAgricola",
         "insert into orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, inscricao_produtor, endereco, cep)"
         " values (990101, 990101, 'Fazenda Boa Vista', '10.987.654-3', 'Rodovia GO-174 km 20', '75900-000');"
         "insert into orbex_agr.propriedade_rural (id_propriedade_rural, codigo_cliente, descricao, inscricao_estadual, endereco, cep, fone)"
         " values (990101, 990101, 'Sítio do Milho', '20.111.333-4', 'Estrada do Milho km 3', '75900-000', '(64) 3630-5555');"
         "update orbex_fis.empresa set ramo_atividade = 'AGRI' where codigo_empresa = 2;"
         "update orbex_mat.nota_saida set id_propriedade_rural = 990101 where sequencial_nota_saida = 990101",
         "A", 990101,
         {QStringLiteral("E|Agropecuaria Boa Esperanca Ltda|201113334| |"),
          QStringLiteral("E05|Estrada do Milho km 3|SN| |Sem bairro|5218805|Rio Verde|GO|75900000|1058|BRASIL|6436305555|")}},
        {"ClienteEstrangeiro",
         "update orbex_fin.cliente set tipo_pessoa = 'E', cep = null, uf = 'EX', id_pais = 5860, inscricao_estadual = null"
         " where codigo_cliente = 990201",
         "F", 990201,
         {QStringLiteral("E|Supermercado Central Ltda| | |"), QStringLiteral("E03| |"),
          QStringLiteral("E05|Rua Goias|10| |Setor Sul|9999999|Exterior|EX| |5860|URUGUAI|6436110000|"),
          QStringLiteral("G| |Av. Pres. Vargas|2000| |Setor Norte|9999999|Exterior|EX|"),
          QStringLiteral("I|1201| |FROZEN BONELESS BEEF (10)|02023000| | |5101|KG|250.0000|20.0000|4750.00| |KG|250.0000|20.0000| | | |")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Wrapping the statements in one transaction means a case is applied as a whole or not at
        // all, so the generator does not meet half of its changes.
        banco.exec(QStringLiteral("begin; ") + QString::fromUtf8(caso.sql) + QStringLiteral("; commit"));
        gera({static_cast<double>(caso.chave)}, caso.modo);
        const QStringList registros = armazenado(caso.chave).split(QLatin1Char('\r'));
        // Compares whole records, not pieces of text, and prints the record looked for, since the
        // name of the case alone would not tell which one is missing.
        for (const QString& esperado : caso.registros) EXPECT_TRUE(registros.contains(esperado)) << esperado.toStdString();
        // Needed between the first two cases, which insert the same property id 990101. The
        // changes to client 990201 are not undone here: that case stands last, and one added after
        // it would find the client still abroad.
        banco.exec(QStringLiteral("delete from orbex_pec.propriedade_rural where id_propriedade_rural = 990101;"
                                  "delete from orbex_agr.propriedade_rural;"
                                  "update orbex_fis.empresa set ramo_atividade = null where codigo_empresa = 2;"
                                  "update orbex_mat.nota_saida set id_propriedade_rural = null where sequencial_nota_saida = 990101"));
    }
}

}  // namespace

namespace {

// The demo plant's outgoing invoices, as a user generates them.
TEST_F(NFeSaida, DemoPlantReturnAndShippingListGenerate) {
    // Keys 26501 and 26511 to 26513 are not in the fixture SQL; they come from the Demo template,
    // so a change to that data can break this test while the others still pass.
    gera({26501}, "A");
    const QStringList devolucao = armazenado(26501).split(QLatin1Char('\r'));
    // A farmer without a company: a CPF, the farm's producer registration and address.
    EXPECT_TRUE(devolucao.contains(QStringLiteral("E|Claudio Roberto Lemes|288696847| |")));
    // A person is identified in E03, where the companies of the other tests have their CNPJ in
    // E02.
    EXPECT_TRUE(devolucao.contains(QStringLiteral("E03|44556677840|")));
    EXPECT_TRUE(devolucao.contains(QStringLiteral("E05|Estrada vicinal, 55 km da sede do municipio|SN| | |5218805|Rio Verde|GO|75900000|1058|BRASIL|4981511409|")));
    EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith(QStringLiteral("NFe_1201-1201_")));

    // The first form is 1 here, so the three invoices become 1, 2 and 3 and the range in the name
    // 1-3. The lowest sensible number is thereby told apart from the -1 that stands for no form.
    gera({26511, 26512, 26513}, "F", 1.0);
    EXPECT_TRUE(QFileInfo(arquivo).fileName().startsWith(QStringLiteral("NFe_1-3_")));
    EXPECT_TRUE(QFileInfo(arquivo).fileName().endsWith(QStringLiteral("(Romaneio_26501).txt")));
    EXPECT_EQ(numerosDoArquivo(), (QStringList{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_TRUE(le(arquivo).startsWith(QStringLiteral("NOTA FISCAL|3|\r")));
    // Covers both generations above, because `grade` keeps its rows from one call of gera to the
    // next.
    EXPECT_TRUE(grade.isEmpty());
}

}  // namespace

namespace {

// Each piece of the complementary text, and the fields that follow the same
// switches, under its own condition; every case undoes what it changed.
TEST_F(NFeSaida, ComplementaryTextPiecesFollowTheirConditions) {
    // `sql` sets the condition and `desfaz` puts back the state from before, column by column. A
    // new case has to restore the fixture's values, such as 1 for imprime_icms_frete_nota, because
    // the cases after it rely on them.
    struct Caso {
        const char* nome;
        const char* modo;
        int chave;
        const char* sql;
        const char* desfaz;
        // Many fragments reach over the joint between two pieces. "Entregar pela manha. . Nat.
        // Op.:" therefore also shows that nothing was written between the observation and the tax
        // text.
        QStringList contem;
        // The search is case sensitive, which is why the freight case lists both "frete" and
        // "Frete".
        QStringList naoContem;
    };
    // The 513,00 of the first case equals the 570.00 ICMS less the 10% reduction. SUFRAMA is
    // tested at its edge: validity 12/11, the invoice's own date, still counts, and 11/11 drops
    // both the sentence and the field in E, which holds the first nine of the twelve digits.
    // Operation 5101.5 prints as 5101,5, while 5101 has no decimals. In the last case the
    // complement flag turns field 16 of B, counted from 0, from 1 into 2, and the freight sentence
    // goes before the observation.
    const Caso casos[] = {
        {"OrgaoPublico", "F", 990201,
         "update orbex_ven.categoria_pedido set venda_orgao_publico = 1 where sequencial_categoria_pedido = 990201;"
         "update orbex_ven.item_saida_produto set aliquota_reducao = 10 where id_item_saida_produto = 990211",
         "update orbex_ven.categoria_pedido set venda_orgao_publico = 0 where sequencial_categoria_pedido = 990201;"
         "update orbex_ven.item_saida_produto set aliquota_reducao = 0 where id_item_saida_produto = 990211",
         {QStringLiteral("Entregar pela manha. . VALOR DO ICMS DESCONTADO R$      513,00 Nat. Op.: 5101 Base")}, {}},
        {"PlantaSemNomeConfigurado", "F", 990201,
         "update orbex_mat.nfe_planta_produtora set nome_produtor = null",
         "update orbex_mat.nfe_planta_produtora set nome_produtor = 'FRIGORIFICO QUERVANO S/A'",
         {QStringLiteral("Z| |MERCADORIA PRODUZIDA POR Frigorifico Modelo Ltda - Filial Rio Verde SIF 2451. Romaneio: 990201.")}, {}},
        {"EstrangeiroEmpresaSemSif", "F", 990201,
         "update orbex_fin.cliente set tipo_pessoa = 'E', cep = null, uf = 'EX', id_pais = 5860 where codigo_cliente = 990201;"
         "update orbex_fis.empresa set sif = null where codigo_empresa = 2",
         "update orbex_fin.cliente set tipo_pessoa = 'J', cep = '75900-000', uf = 'GO', id_pais = 1058 where codigo_cliente = 990201;"
         "update orbex_fis.empresa set sif = '2451' where codigo_empresa = 2",
         {QStringLiteral("Z| |Pais destino: URUGUAI. Romaneio: 990201. Nro pedido: 88001.")}, {QStringLiteral("MERCADORIA")}},
        {"FreteForaDaNota", "F", 990201,
         "update orbex_ven.parametros set exibe_valor_frete_nfe = 0, imprime_icms_frete_nota = 0 where codigo_empresa = 2",
         "update orbex_ven.parametros set exibe_valor_frete_nfe = 1, imprime_icms_frete_nota = 1 where codigo_empresa = 2",
         {QStringLiteral("W02|4750.00|570.00|0.00|0.00|4810.00| | |250.00| |0.00|0.00|0.00|0.00|4680.00|"),
          QStringLiteral("Motorista: Carlos Souza. Nro lacre: LAC-4455.")},
         {QStringLiteral("frete"), QStringLiteral("Frete")}},
        {"SuframaValidoESelo", "F", 990201,
         "update orbex_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 990201;"
         "update orbex_fin.cliente set suframa = '123456789012', data_validade_suframa = '2026-11-12' where codigo_cliente = 990201;"
         "update orbex_ven.parametros set utiliza_selo_fiscal = 1 where codigo_empresa = 2;"
         "update orbex_mat.nota_saida set selo_fiscal = 'SF-778' where sequencial_nota_saida = 990201",
         "update orbex_ven.categoria_pedido set valida_suframa = 0 where sequencial_categoria_pedido = 990201;"
         "update orbex_fin.cliente set suframa = null, data_validade_suframa = null where codigo_cliente = 990201;"
         "update orbex_ven.parametros set utiliza_selo_fiscal = 0 where codigo_empresa = 2;"
         "update orbex_mat.nota_saida set selo_fiscal = null where sequencial_nota_saida = 990201",
         {QStringLiteral("E|Supermercado Central Ltda|203334445|123456789|"),
          QStringLiteral("Entregar pela manha. Cadastro SUFRAMA nro: 123456789012 Validade: 12/11/2026. "
                         "Esta NF-e acompanha selo fiscal nro. SF-778. . Nat. Op.:")},
         {}},
        {"SuframaVencido", "F", 990201,
         "update orbex_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 990201;"
         "update orbex_fin.cliente set suframa = '123456789012', data_validade_suframa = '2026-11-11' where codigo_cliente = 990201",
         "update orbex_ven.categoria_pedido set valida_suframa = 0 where sequencial_categoria_pedido = 990201;"
         "update orbex_fin.cliente set suframa = null, data_validade_suframa = null where codigo_cliente = 990201",
         {QStringLiteral("Entregar pela manha. . Nat. Op.:")}, {QStringLiteral("SUFRAMA")}},
        {"NaturezaFracionadaCategoriaSemFrete", "F", 990201,
         "update orbex_fis.tributacao_saida set codigo_natureza_operacao = 5101.5 where id_tributacao_saida = 990201",
         "update orbex_fis.tributacao_saida set codigo_natureza_operacao = 5101 where id_tributacao_saida = 990201",
         {QStringLiteral("Nat. Op.: 5101,5 Base Calc. Prod.: 4.750,00 Valor ICMS Prod.: 570,00 Aliq.: 12,00 ;  |")}, {}},
        {"CategoriaSerosa", "F", 990201,
         "update orbex_ven.categoria_pedido set categoria_serosa = 1 where sequencial_categoria_pedido = 990201",
         "update orbex_ven.categoria_pedido set categoria_serosa = 0 where sequencial_categoria_pedido = 990201",
         {QStringLiteral("Entregar pela manha. . |")}, {QStringLiteral("Nat. Op.")}},
        {"FreteAvulsaNotaComplementar", "A", 990101,
         "update orbex_mat.nota_saida set frete = 35.5 where sequencial_nota_saida = 990101;"
         "update orbex_ven.categoria_pedido set nota_complemento = 1 where sequencial_categoria_pedido = 990101",
         "update orbex_mat.nota_saida set frete = 0 where sequencial_nota_saida = 990101;"
         "update orbex_ven.categoria_pedido set nota_complemento = 0 where sequencial_categoria_pedido = 990101",
         {QStringLiteral("Z|Devolucao referente ao acerto 990101|Vlr frete:           35,50. Animais fora do padrao. Nat. Op.:"),
          QStringLiteral("B|52|000990101|5201 Devolucao de compra p/ industrializacao|1|55|1|777|2026-11-10|2026-11-10|1|5218805|1|1|4|2|2|3|ORBEX 1.0|")},
         {}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        banco.exec(QStringLiteral("begin; ") + QString::fromUtf8(caso.sql) + QStringLiteral("; commit"));
        gera({static_cast<double>(caso.chave)}, caso.modo);
        // Reads the stored copy, not the file: the cases share one folder and a pinned clock,
        // while the row is looked up by the key of the invoice.
        const QString texto = armazenado(caso.chave);
        for (const QString& trecho : caso.contem) EXPECT_TRUE(texto.contains(trecho)) << trecho.toStdString();
        for (const QString& trecho : caso.naoContem) EXPECT_FALSE(texto.contains(trecho)) << trecho.toStdString();
        // The checks above are EXPECT and do not leave the loop, so the undo runs after a failed
        // case too and one failure does not spread to the next cases. An exception from gera would
        // end the test before this point.
        banco.exec(QStringLiteral("begin; ") + QString::fromUtf8(caso.desfaz) + QStringLiteral("; commit"));
    }
}

}  // namespace
