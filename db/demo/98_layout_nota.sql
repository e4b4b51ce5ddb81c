-- Demo plant: a branch that does not transmit NF-e and prints its invoices on
-- pre-printed 18 x 18 cm forms. Company 9959 (UTILIZA_NFE 0) ships list 995901 with
-- three invoices of the category "Venda em Formulário", which prints on the stored layout
-- "Nota Fiscal Formulário 18x18" ("Layouts de Nota Fiscal" in the host's menu):
--   - 995901 and 995902 (numbers 1501 and 1502) in typing: "e-Doc de um Romaneio",
--     995901, shows the print panel; "Imprime" asks for the form's first number (1501),
--     prints both and marks them "Impressa";
--   - 995903 (number 1500), printed already and collected by duplicate: "Documentos"
--     previews its duplicate (the plant prints duplicates with the standard report).
INSERT INTO orbex_fis.empresa
  (codigo_empresa, razao_social, nome_fantasia, tipo_pessoa, cgc, inscricao_estadual, endereco, numero, bairro, cidade, uf,
   cep, id_pais, fone, email)
VALUES (9959, 'Frigorífico Modelo Ltda - Unidade Formulário', 'Frigorífico Modelo Formulário', 'J', '11222333000424',
        '283456789', 'Rodovia BR-163', 'km 12', 'Distrito Industrial', 'Campo Grande', 'MS', '79100-000', 1058,
        '(67) 3321-9959', 'formulario@frigorificomodelo.com.br');
INSERT INTO orbex_nfe.parametros
SELECT (jsonb_populate_record(NULL::orbex_nfe.parametros, to_jsonb(p) || '{"codigo_empresa": 9959}')).*
  FROM orbex_nfe.parametros p WHERE p.codigo_empresa = 1;
INSERT INTO orbex_ven.parametros
SELECT (jsonb_populate_record(NULL::orbex_ven.parametros, to_jsonb(p) || '{"codigo_empresa": 9959, "utiliza_nfe": 0}')).*
  FROM orbex_ven.parametros p WHERE p.codigo_empresa = 1;
UPDATE orbex.config_orbex SET imprime_duplicata = 'PADRAO' WHERE imprime_duplicata IS NULL;

INSERT INTO orbex_fis.layout_nota_fiscal (id_layout_nota_fiscal, descricao, layout)
VALUES (995901, 'Nota Fiscal Formulário 18x18', convert_to($json${"format": "orbex-relatorio", "version": 1, "unit": "mm",
 "page": {"size": "A4"},
 "sections": [
  {"name": "nota", "dataSet": "RBpp_NotaFiscal", "detail": {"kind": "detail", "height": 62, "items": [
   {"kind": "text", "source": "field", "field": "SAIDA", "rect": [120, 4, 6, 5]},
   {"kind": "text", "source": "field", "field": "ENTRADA", "rect": [140, 4, 6, 5]},
   {"kind": "text", "source": "field", "field": "NUMERO_DOCUMENTO", "rect": [150, 4, 25, 5], "font": {"bold": true}},
   {"kind": "text", "source": "field", "field": "DESC_NATUREZA_OPERACAO", "rect": [5, 14, 90, 5]},
   {"kind": "text", "source": "field", "field": "CODIGO_NATUREZA_OPERACAO", "rect": [100, 14, 20, 5]},
   {"kind": "text", "source": "field", "field": "NOME_DEST", "rect": [5, 24, 110, 5]},
   {"kind": "text", "source": "field", "field": "CNPJ_CPF_DEST", "rect": [120, 24, 50, 5]},
   {"kind": "text", "source": "field", "field": "ENDERECO_DEST", "rect": [5, 30, 110, 5]},
   {"kind": "text", "source": "field", "field": "MUNICIPIO_DEST", "rect": [120, 30, 50, 5]},
   {"kind": "text", "source": "field", "field": "CONDICAO_VENDA", "rect": [5, 36, 40, 5]},
   {"kind": "text", "source": "field", "field": "DATA_EMISSAO", "rect": [120, 36, 30, 5], "format": "dd/mm/yyyy"},
   {"kind": "text", "source": "field", "field": "HORA_EMISSAO", "rect": [150, 36, 20, 5]}]}},
  {"name": "itens", "dataSet": "RBpp_ItemNota", "detail": {"kind": "detail", "height": 5, "items": [
   {"kind": "text", "source": "field", "field": "CODIGO_PRODUTO", "rect": [5, 0, 20, 5]},
   {"kind": "text", "source": "field", "field": "DESC_ITEM", "rect": [26, 0, 100, 5]},
   {"kind": "text", "source": "field", "field": "VALOR_UNITARIO", "rect": [128, 0, 20, 5], "align": "right"},
   {"kind": "text", "source": "field", "field": "TOTAL_ITEM", "rect": [150, 0, 25, 5], "align": "right"}]}},
  {"name": "totais", "dataSet": "RBpp_NotaFiscal", "detail": {"kind": "detail", "height": 20, "items": [
   {"kind": "text", "source": "field", "field": "TOTAL_PRODUTOS", "rect": [130, 2, 45, 5]},
   {"kind": "text", "source": "field", "field": "VALOR_TOTAL_EXTENSO", "rect": [5, 8, 170, 5]},
   {"kind": "text", "source": "field", "field": "RODAPE", "rect": [5, 14, 170, 5]}]}}]}$json$, 'UTF8'));
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, id_layout_nota_fiscal)
VALUES (995901, 'Venda em Formulário', 995901);
INSERT INTO orbex_fin.especie_cobranca (id_especie_cobranca, descricao, tipo)
VALUES (995901, 'Duplicata em Carteira', 'CA');

INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, codigo_motorista, placa_veiculo)
VALUES (995901, 9959, current_date, 'LAC-995901', 26501, 'QRS-9E59');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, data_emissao, sequencial_categoria_pedido,
                              codigo_cliente, sequencial_romaneio, reentrega, id_especie_cobranca)
VALUES (995901, 995901, 9959, current_date, 995901, 26501, 995901, 0, NULL),
       (995902, 995902, 9959, current_date, 995901, 26501, 995901, 0, NULL),
       (995903, 995903, 9959, current_date, 995901, 26501, 995901, 0, 995901);

INSERT INTO orbex_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao, valor_total, data_emissao,
   data_criacao, usuario_criacao, tipo_documento, id_entidade_dest, nome_dest, cnpj_cpf_dest, natureza_operacao)
SELECT n.id, 9959, n.numero, '1', 'NF', n.situacao, 1, n.valor, current_date, current_date + n.ordem * interval '1 minute',
       'OPERADOR', 1, e.id_entidade, e.nome, regexp_replace(e.cpf_cnpj, '[^0-9]', '', 'g'), '5101Venda de produção do estabelecimento'
  FROM (VALUES (995901, 1501, 'D', 2469.00, 2), (995902, 1502, 'D', 1234.50, 3), (995903, 1500, 'A', 3702.75, 1))
       n(id, numero, situacao, valor, ordem)
  JOIN orbex_ven.entidade e ON e.id_entidade = 213;
INSERT INTO orbex_nfe.nota_fiscal_tx2
  (id_nota_fiscal, logradouro_dest, numero_dest, bairro_dest, municipio_dest, uf_dest, cep_dest, base_calculo_icms, valor_icms)
SELECT n.id, e.endereco, e.numero, e.bairro, 'Campo Grande', 'MS', e.cep, 0, 0
  FROM (VALUES (995901), (995902), (995903)) n(id)
  JOIN orbex_ven.entidade e ON e.id_entidade = 213;
INSERT INTO orbex_mat.nota_saida
  (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, data_emissao, data_saida, id_nota_fiscal, valor_total,
   total_produtos, codigo_cliente, situacao, sequencial_romaneio, sequencial_pedido, sequencial_categoria_pedido, peso_bruto,
   peso_liquido, id_especie_cobranca)
VALUES (995901, 9959, 1501, '1', 'NF', current_date, current_date, 995901, 2469.00, 2469.00, 26501, 'G', 995901, 995901, 995901,
        96.5, 92.0, NULL),
       (995902, 9959, 1502, '1', 'NF', current_date, current_date, 995902, 1234.50, 1234.50, 26501, 'G', 995901, 995902, 995901,
        48.2, 46.0, NULL),
       (995903, 9959, 1500, '1', 'NF', current_date, current_date, 995903, 3702.75, 3702.75, 26501, 'I', 995901, 995903, 995901,
        144.7, 138.0, 995901);
INSERT INTO orbex_nfe.item_nota
  (id_item_nota, id_nota_fiscal, numero_item, codigo_produto, descricao, unidade, quantidade, quantidade_embalagem,
   valor_unitario, valor_total, ncm, cst_icms)
VALUES (9959011, 995901, 1, '1001', 'PICANHA BOVINA RESFRIADA', 'KG', 46.0, 4, 35.00, 1610.00, '02013000', '0'),
       (9959012, 995901, 2, '1002', 'CONTRAFILÉ BOVINO RESFRIADO', 'KG', 46.0, 4, 18.67, 859.00, '02013000', '0'),
       (9959021, 995902, 1, '1001', 'PICANHA BOVINA RESFRIADA', 'KG', 35.27, 3, 35.00, 1234.50, '02013000', '0'),
       (9959031, 995903, 1, '1002', 'CONTRAFILÉ BOVINO RESFRIADO', 'KG', 198.33, 12, 18.67, 3702.75, '02013000', '0');
INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, numero_titulo, data_emissao, data_vencimento, valor, codigo_cliente)
VALUES (995903, 9959, '1500/1', current_date, current_date + 28, 3702.75, 26501);
INSERT INTO orbex_fin.relacionamento_titulo_receber (id_relacionamento_titulo_receb, sequencial_titulo_receber,
                                                     sequencial_pedido, sequencial_nota_saida)
VALUES (995903, 995903, 995903, 995903);
