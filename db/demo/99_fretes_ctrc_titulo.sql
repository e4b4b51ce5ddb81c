-- Title data of a freight bill (ids 997551-997569). Bill 997551 (no. 7551, pending,
-- paid by the sender) carries its nature of cargo 997551, which includes the payable
-- title and fixes its account (997551) and cost object (997551): the title-data dialog
-- shows both locked. The receivable side takes company 1's freight defaults, filled
-- here only where the company has none: cost object 997552, collection kind 997551,
-- accounts 997552 (inside the region) and 997553 (outside it). Account 997553 is a
-- ledger account of company 1 with a cost centre and one linked cost object (997553),
-- so under the unified chart it fills and locks the receivable cost object.
INSERT INTO orbex_ger.objeto_custo (codigo_objeto_custo, descricao, ativo)
VALUES (997551, 'EXPEDICAO - FRETES', 1), (997552, 'COMERCIAL - FRETES', 1), (997553, 'LOGISTICA - TRANSPORTE', 1);

INSERT INTO orbex_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro)
VALUES (997551, 'FRETES SOBRE VENDAS', 1, 1), (997552, 'RECEITA DE FRETES', 1, 1), (997553, 'RECEITA DE FRETES INTERESTADUAIS', 1, 1);

INSERT INTO orbex_fis.conta_contabil (id_conta_contabil, codigo_empresa, conta, descricao, possui_centro_custo)
VALUES (997551, 1, 997551, 'FRETES SOBRE VENDAS', 0), (997552, 1, 997552, 'RECEITA DE FRETES', 0),
       (997553, 1, 997553, 'RECEITA DE FRETES INTERESTADUAIS', 1);
INSERT INTO orbex_fis.conta_contabil_objeto_custo (id_conta_contabil, codigo_objeto_custo) VALUES (997553, 997553);

INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao) VALUES (997551, 'CARTEIRA - FRETES');

UPDATE orbex_ven.parametros
   SET objeto_custo_receber_frete = COALESCE(objeto_custo_receber_frete, 997552),
       especie_cobranca_frete = COALESCE(especie_cobranca_frete, 997551),
       empenho_receber_de_frete = COALESCE(empenho_receber_de_frete, 997552),
       empenho_receber_fe_frete = COALESCE(empenho_receber_fe_frete, 997553),
       empenho_frete = COALESCE(empenho_frete, 997551)
 WHERE codigo_empresa = 1;

INSERT INTO orbex_pec.natureza_carga (id_natureza_carga, descricao_natureza, situacao, inclui_titulo_pagar,
                                      codigo_empenho_pagar, objeto_custo_pagar)
VALUES (997551, 'MIUDOS BOVINOS CONGELADOS', 'A', 1, 997551, 997551);

INSERT INTO orbex_pec.frete_ctrc (
    id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
    tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, quempaga, tipo_preco, id_entidade_remetente,
    id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, placa, uf_placa, id_natureza_carga, qtde_volumes, especie,
    peso_fatura, total_fatura, unidade_medida, peso_frete, valor_subtotal, valor_pedagio, base_calculo, valor_total, nota_propria)
VALUES (997551, 1, 7551, 'U', current_date, current_date, 'P', 0, 'D', 'N', 0, 'P', 'I', 0, 1, 101, 102, 5002704, 5001102,
        'HRT 5D51', 'MS', 997551, 90, 'CAIXAS', 1800.000, 9120.00, 1, 1800.000, 144.00, 0, 144.00, 144.00, 0);
