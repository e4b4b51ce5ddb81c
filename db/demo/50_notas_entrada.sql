-- Demo plant: incoming invoices. The fiscal registers the invoice screens read
-- (natures, ICMS group, carriers, payment conditions, accounts, cost objects, fiscal
-- classifications), the lines and tax lines of the settlement invoices already
-- written by 40_faturamento.sql, and service invoices of suppliers: one from
-- another state, one from abroad, a carrier on some, items in KG and in other
-- units, other taxes, a cancelled and a denied invoice.

INSERT INTO orbex_mat.natureza_operacao
  (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza) VALUES
  (1101, 'COMPRA PARA INDUSTRIALIZACAO', 'Compra p/ industrialização', 'E', 'DE'),
  (1102, 'COMPRA PARA COMERCIALIZACAO', 'Compra p/ comercialização', 'E', 'DE'),
  (1933, 'AQUISICAO DE SERVICO', 'Aquisição de serviço tributado pelo ISSQN', 'E', 'DE'),
  (2101, 'COMPRA PARA INDUSTRIALIZACAO', 'Compra p/ industrialização - fora do estado', 'E', 'FE'),
  (2933, 'AQUISICAO DE SERVICO', 'Aquisição de serviço - fora do estado', 'E', 'FE'),
  (3101, 'COMPRA DO EXTERIOR', 'Compra p/ industrialização - exterior', 'E', 'EI'),
  (5101, 'VENDA DE PRODUCAO', 'Venda de produção do estabelecimento', 'S', 'DE')
ON CONFLICT (codigo_natureza_operacao) DO UPDATE SET nome = EXCLUDED.nome, tipo_natureza = EXCLUDED.tipo_natureza;

UPDATE orbex_mat.estado SET codigo_regiao_uf = CASE uf WHEN 'SP' THEN '3' WHEN 'MG' THEN '3' ELSE '5' END;

INSERT INTO orbex_ven.grupo_icms (sequencial_grupo_icms, descricao) VALUES (1, 'GADO E INSUMOS');
INSERT INTO orbex_ven.item_grupo_icms
  (sequencial_item_grupo_icms, sequencial_grupo_icms, codigo_natureza_operacao, destino, codigo_situacao_tributaria, aliquota) VALUES
  (1, 1, 1101, '5', '090', 0), (2, 1, 2101, '5', '000', 12), (3, 1, 2101, '3', '000', 7);

UPDATE orbex_pec.parametros
   SET categoria_a_vista = 1, natureza_dentro_estado = 1101, natureza_fora_estado = 2101,
       observacao_corpo_nota = NULL, observacao_adicional = 'Documento emitido pelo Frigorífico Modelo.';

-- The returns of raw material take the same species and series as the purchases.
UPDATE orbex_ven.parametros SET especie_dev_materia_prima = 'NFE', serie_dev_materia_prima = '1';

INSERT INTO orbex_mat.categoria_nota_entrada
  (sequencial_categoria_entrada, descricao, frete, gera_financeiro, complemento, ativa) VALUES
  (8, 'SERVIÇOS DE TERCEIROS', 0, 1, 0, 1),
  (6, 'MATERIAL DE CONSUMO', 0, 1, 0, 1),
  (7, 'MATERIAL DE EMBALAGEM (DESATIVADA)', 0, 1, 0, 0);

INSERT INTO orbex_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao) VALUES
  (1, 10, 'À VISTA'), (2, 30, '30 DIAS'), (3, 3060, '30/60 DIAS');

INSERT INTO orbex_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES
  (4101, 'MATÉRIA-PRIMA - GADO', 1, 1), (4201, 'MATERIAL DE CONSUMO', 1, 1),
  (4301, 'SERVIÇOS DE TERCEIROS', 1, 1), (4401, 'FRETES E CARRETOS', 1, 1),
  (4901, 'CONTA ENCERRADA', 0, 1), (4902, 'PROVISÃO (NÃO FINANCEIRA)', 1, 0);
INSERT INTO orbex_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  (10, 'ABATE', 1), (20, 'DESOSSA', 1), (30, 'MANUTENÇÃO', 1), (40, 'ADMINISTRAÇÃO', 1), (90, 'CÂMARA ANTIGA', 0);

INSERT INTO orbex_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao) VALUES
  (1, '01022990', 'Outros bovinos domésticos, vivos'),
  (2, '27101921', 'Óleo diesel'),
  (3, '39232190', 'Sacos de polímeros de etileno'),
  (4, '28011000', 'Cloro');

UPDATE orbex_pec.especie_gado SET codigo_unidade_medida = 'CB';

-- Suppliers of goods and services, a carrier, one supplier abroad and one deactivated.
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, cep, data_cadastro) VALUES
  (901, 9001, 'Posto Rodovia Diesel Ltda', 1, 'J', '04512876000110', '79000-000', date '2020-02-01'),
  (902, 9002, 'Embalagens Paulista S/A', 1, 'J', '61298470000144', '16000-000', date '2020-03-01'),
  (903, 9003, 'Química Uruguaya S.A.', 1, 'J', NULL, NULL, date '2021-05-01'),
  (904, 9004, 'Transportes Pantanal Ltda', 1, 'J', '07245318000190', '79200-000', date '2020-06-01'),
  (905, 9005, 'Manutenção Industrial Antiga Ltda', 0, 'J', '02981437000155', '79000-000', date '2018-01-01');
INSERT INTO orbex_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, nome_fantasia, cgc, uf, ativo) VALUES
  (39001, 901, 'Posto Rodovia Diesel Ltda', 'Posto Rodovia', '04512876000110', 'MS', 1),
  (39002, 902, 'Embalagens Paulista S/A', 'Embalagens Paulista', '61298470000144', 'SP', 1),
  (39003, 903, 'Química Uruguaya S.A.', 'Química Uruguaya', NULL, 'EX', 1),
  (39005, 905, 'Manutenção Industrial Antiga Ltda', NULL, '02981437000155', 'MS', 0);
INSERT INTO orbex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, uf) VALUES
  (3, 904, 'Transportes Pantanal Ltda', '07245318000190', 'MS');

-- Lines of the settlement invoices: one per species of the order, its heads and the
-- invoice's products shared by heads.
INSERT INTO orbex_pec.item_especie_nota
  (id_item_especie_nota, sequencial_nota_entrada, id_especie_gado, quantidade, valor_unitario, valor_total,
   aliquota_icms, codigo_situacao_tributaria, codigo_unidade_medida, situacao_tributaria_ipi,
   situacao_tributaria_pis, situacao_tributaria_cofins, base_calculo_pis, base_calculo_cofins,
   aliquota_percentual_pis, aliquota_percentual_cofins, valor_pis_nfe, valor_cofins_nfe,
   codigo_base_credito_piscofins, codigo_tipo_credito_piscofins, cred_presumido_piscofins)
SELECT row_number() OVER (ORDER BY x.sequencial_nota_entrada, x.id_especie_gado),
       x.sequencial_nota_entrada, x.id_especie_gado, x.cabecas,
       round(x.valor / x.cabecas, 6), x.valor, 0, '090', 'CB', 49, 60, 60, x.valor, x.valor, 0, 0, 0, 0, 2, 6, 0
  FROM (SELECT ne.sequencial_nota_entrada, i.id_especie_gado, sum(i.quantidade) cabecas,
               round(ne.total_produtos * sum(i.quantidade) / sum(sum(i.quantidade)) OVER (PARTITION BY ne.sequencial_nota_entrada), 2) valor
          FROM orbex_mat.nota_entrada ne
          JOIN orbex_pec.item_ordem_compra_gado i ON i.id_ordem_compra_gado = ne.id_ordem_compra_gado
         WHERE ne.id_ordem_compra_gado IS NOT NULL
         GROUP BY ne.sequencial_nota_entrada, ne.total_produtos, i.id_especie_gado) x
 WHERE x.cabecas > 0;

-- Service invoices of company 1 (numbers of the supplier, series 1) and of company 2.
INSERT INTO orbex_mat.nota_entrada
  (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, nota_entrada, serie, especie, senha, data_emissao,
   data_entrada, total_produtos, valor_total, descontos, frete, despesas_acessorias, valor_ipi, situacao, origem,
   conferida, acerto_pessoa_juridica, sequencial_categoria_entrada, codigo_indice, tipo_frete,
   sequencial_transportadora, codigo_empenho, codigo_objeto_custo, peso_bruto, peso_liquido, especie_volumes, uf,
   usuario, observacoes, sequencial_condicao_pagamento)
SELECT 90000 + n.n, n.empresa, n.fornecedor, n.numero, '1', 'NFE', 800000 + n.n,
       current_date - n.dias, current_date - n.dias + 1, z.produtos, z.produtos + z.ipi, 0, 0, 0, z.ipi,
       n.situacao, 'F', 'N', 0, n.categoria, 1, n.frete, n.transportadora, n.empenho, n.objeto, z.peso, z.peso,
       n.volumes, n.uf, 'OPERADOR', n.obs, 2
  FROM (VALUES
    (1, 1, 39001, 15820, 6, 'F', 6, 'F', NULL, 4201, 30, 'Óleo diesel para a frota', 'MS', 'LITROS'),
    (2, 1, 39002, 7731, 4, 'F', 6, 'C', 3, 4201, 20, 'Sacos de embalagem da desossa', 'SP', 'FARDOS'),
    (3, 1, 39003, 215, 9, 'F', 6, 'F', 3, 4201, 10, 'Cloro para a estação de tratamento', 'EX', 'BOMBONAS'),
    (4, 1, 39001, 15790, 20, 'C', 6, 'F', NULL, 4201, 30, 'Lançada em duplicidade', 'MS', NULL),
    (5, 1, 39002, 7702, 15, 'R', 6, 'F', NULL, 4201, 20, 'Uso denegado pela SEFAZ de origem', 'SP', NULL),
    (6, 2, 39001, 16004, 3, 'F', 8, 'F', NULL, 4301, 40, 'Serviço de lavagem de caminhões', 'MS', NULL)
  ) AS n(n, empresa, fornecedor, numero, dias, situacao, categoria, frete, transportadora, empenho, objeto, obs, uf, volumes)
  CROSS JOIN LATERAL (SELECT 0::numeric produtos, 0::numeric ipi, 0::numeric peso) z;

INSERT INTO orbex_pec.item_descricao_nota
  (id_item_descricao_nota, sequencial_nota_entrada, descricao, peso, codigo_unidade_medida, valor_unitario, quantidade,
   valor_total_item, aliquota_icms, reducao_icms, aliquota_ipi, valor_ipi, codigo_situacao_tributaria,
   situacao_tributaria_ipi, id_classificacao_fiscal, codigo_base_credito_piscofins, codigo_tipo_credito_piscofins,
   situacao_tributaria_pis, situacao_tributaria_cofins, base_calculo_pis, base_calculo_cofins, aliquota_percentual_pis,
   aliquota_percentual_cofins, cred_presumido_piscofins, valor_pis_nfe, valor_cofins_nfe)
SELECT row_number() OVER (ORDER BY i.nota, i.seq), 90000 + i.nota, i.descricao, i.peso, i.unidade, i.unitario, i.qtde,
       CASE WHEN i.unidade = 'KG' THEN i.unitario * i.peso ELSE i.unitario * i.qtde END,
       i.icms, 0, i.ipi,
       round(CASE WHEN i.unidade = 'KG' THEN i.unitario * i.peso ELSE i.unitario * i.qtde END * i.ipi / 100, 2),
       CASE WHEN i.icms > 0 THEN '000' ELSE '090' END, CASE WHEN i.ipi > 0 THEN 0 ELSE 49 END, i.ncm, 2, 6, 70, 70,
       CASE WHEN i.unidade = 'KG' THEN i.unitario * i.peso ELSE i.unitario * i.qtde END, NULL, 0, 0, 0, 0, 0
  FROM (VALUES
    (1, 1, 'ÓLEO DIESEL S10', 0, 'L', 5.89, 3000, 17, 0, 2),
    (1, 2, 'ARLA 32', 0, 'L', 3.20, 400, 17, 0, 2),
    (2, 1, 'SACO PLÁSTICO 60X90 TRANSPARENTE', 1250.5, 'KG', 14.30, 50, 12, 5, 3),
    (2, 2, 'FILME STRETCH 500MM', 0, 'UN', 89.90, 40, 12, 5, 3),
    (3, 1, 'HIPOCLORITO DE SÓDIO 12%', 2000, 'KG', 2.15, 40, 0, 0, 4),
    (4, 1, 'ÓLEO DIESEL S10', 0, 'L', 5.79, 1500, 17, 0, 2),
    (5, 1, 'CAIXA DE PAPELÃO ONDULADO', 0, 'UN', 4.80, 1200, 12, 0, 3),
    (6, 1, 'LAVAGEM DE CARRETA BOIADEIRA', 0, 'SV', 380.00, 6, 0, 0, NULL)
  ) AS i(nota, seq, descricao, peso, unidade, unitario, qtde, icms, ipi, ncm);

UPDATE orbex_mat.nota_entrada ne
   SET total_produtos = x.itens, valor_ipi = x.ipi, valor_total = x.itens + x.ipi,
       peso_bruto = x.peso, peso_liquido = x.peso
  FROM (SELECT sequencial_nota_entrada, sum(valor_total_item) itens, sum(valor_ipi) ipi, sum(peso) peso
          FROM orbex_pec.item_descricao_nota GROUP BY sequencial_nota_entrada) x
 WHERE x.sequencial_nota_entrada = ne.sequencial_nota_entrada;

-- Rates of the other taxes the computation writes: ISS and IRRF over services of
-- company 2, Funrural-like contribution of company 1.
INSERT INTO orbex_mat.aliquota_imposto_entrada (codigo_empresa, codigo_tipo_imposto, aliquota) VALUES
  (2, 8, 5), (2, 9, 1.5);

-- Tax lines: the ICMS/IPI generation of every invoice with lines, an IPI line typed
-- by hand, and other taxes typed on the service invoices.
DO $$
DECLARE n record;
BEGIN
  FOR n IN SELECT DISTINCT sequencial_nota_entrada, codigo_empresa FROM orbex_mat.nota_entrada ne
            WHERE EXISTS (SELECT 1 FROM orbex_pec.item_especie_nota i WHERE i.sequencial_nota_entrada = ne.sequencial_nota_entrada)
            ORDER BY 1 LOOP
    CALL orbex_mat.pkg_tributacao_entrada__gera_tributacao_faturamento(n.sequencial_nota_entrada, n.codigo_empresa, 1);
  END LOOP;
  FOR n IN SELECT sequencial_nota_entrada, codigo_empresa FROM orbex_mat.nota_entrada
            WHERE sequencial_nota_entrada > 90000 ORDER BY 1 LOOP
    CALL orbex_mat.pkg_tributacao_entrada__gera_trib_gado_avulsa(n.sequencial_nota_entrada, n.codigo_empresa);
  END LOOP;
  CALL orbex_mat.pkg_tributacao_entrada__calcula_outros_impostos(90006);
END $$;

INSERT INTO orbex_mat.tributacao_entrada
  (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
   codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem, imposto_calculado)
SELECT (SELECT max(sequencial_tributacao_entrada) FROM orbex_mat.tributacao_entrada) + t.n, 90000 + t.nota, t.tipo, 1,
       t.natureza, t.base, t.aliquota, t.valor, 'M', 0
  FROM (VALUES
    (1, 1, 5, NULL::numeric, 0::numeric, 0::numeric, 95.00::numeric),
    (2, 2, 7, NULL, 22640.02, 0.5, 113.20),
    (3, 3, 6, NULL, 0, 0, 43.00)
  ) AS t(n, nota, tipo, natureza, base, aliquota, valor);

SELECT setval('orbex_mat.sq_tributacao_entrada', (SELECT max(sequencial_tributacao_entrada) FROM orbex_mat.tributacao_entrada)::bigint);
SELECT setval('orbex_pec.sq_item_especie_nota', (SELECT max(id_item_especie_nota) FROM orbex_pec.item_especie_nota)::bigint);
SELECT setval('orbex_pec.sq_item_descricao_nota', (SELECT max(id_item_descricao_nota) FROM orbex_pec.item_descricao_nota)::bigint);
SELECT setval('orbex_mat.sq_nota_entrada', (SELECT max(sequencial_nota_entrada) FROM orbex_mat.nota_entrada)::bigint);
