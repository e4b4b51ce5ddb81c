-- Demo plant: the NF-e of the incoming invoices. Company 2 issues NF-e in
-- homologation through the text-file emitter, whose folder the demo script creates;
-- its settlement invoice 500008 has an ICMS line, untaxed PIS and COFINS (the
-- layout's situation 07) and two payment lines, so "&Imprime" writes its text.
-- The cattle species belong to a group with the live-cattle NCM.

UPDATE orbex_ven.parametros
   SET utiliza_nfe = 1, identificacao_ambiente_nfe = 2, tipo_emissor = 2,
       pasta_destino_nfe = '/tmp/orbex-demo/nfe', ip_nfe = '127.0.0.1', porta_nfe = 8080,
       imprime_danfe_conferencia = 0, versao_xml_nfe = '4.00', versao_processo_emissao_nfe = 'ORBEX 1.0',
       formato_impressao_danfe = 1, exibe_valor_frete_nfe = 1, exibe_peso_nfe_entrada = 1, casa_decimal_peso_nfe = 3
 WHERE codigo_empresa = 2;
UPDATE orbex_ven.parametros
   SET versao_xml_nfe = '4.00', versao_processo_emissao_nfe = 'ORBEX 1.0', pasta_destino_nfe = '/tmp/orbex-demo/nfe'
 WHERE codigo_empresa = 1;

INSERT INTO orbex_pec.grupo_especie (id_grupo_especie, descricao, id_classificacao_fiscal) VALUES (1, 'BOVINOS', 1);
UPDATE orbex_pec.especie_gado SET id_grupo_especie = 1 WHERE id_grupo_especie IS NULL;

UPDATE orbex_ven.item_grupo_icms SET observacao = 'ICMS diferido conforme regulamento estadual'
 WHERE sequencial_item_grupo_icms = 1;

INSERT INTO orbex_pec.acerto_forma_pagamento (id_acerto_forma_pagamento, id_acerto, codigo_forma_pagamento, data, valor)
SELECT 1, a.id_acerto, 1, trunc(n.data_emissao), 60000 FROM orbex_pec.acerto a
  JOIN orbex_mat.nota_entrada n ON n.sequencial_nota_entrada = a.sequencial_nota_entrada WHERE n.sequencial_nota_entrada = 500008
UNION ALL
SELECT 2, a.id_acerto, 3, trunc(n.data_emissao) + 30, a.valor_liquido - 60000 FROM orbex_pec.acerto a
  JOIN orbex_mat.nota_entrada n ON n.sequencial_nota_entrada = a.sequencial_nota_entrada WHERE n.sequencial_nota_entrada = 500008;

UPDATE orbex_pec.item_especie_nota SET situacao_tributaria_pis = NULL, situacao_tributaria_cofins = NULL
 WHERE sequencial_nota_entrada = 500008;
INSERT INTO orbex_mat.tributacao_entrada
  (sequencial_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto, codigo_tipo_tributacao,
   codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem)
SELECT nextval('orbex_mat.sq_tributacao_entrada'), 500008, 1, 3, 1101, 0, 0, 0, 'A'
 WHERE NOT EXISTS (SELECT 1 FROM orbex_mat.tributacao_entrada WHERE sequencial_nota_entrada = 500008);
