-- The freight-bill list (ids 997751-997799): bills of several situations of company 1
-- (without CT-e) and of company 2 (CT-e in homologation), with the parties that decide
-- each bill's documents. Entity 997751 is the group's own carrier (company 2's CNPJ)
-- and freight supplier 997751 of both companies; entity 997752, a customer outside the
-- group (customer 997751); entity 997753, company 1 as the sender of its goods.
-- Company 1, today: 7751 pending and affiliated (paid by the sender, company 1), 7752
-- pending with an outside payer (the recipient), 7753 issued, 7754 cancelled.
-- Company 2, today: 7755 released and authorised (cannot be taken back), 7756 released,
-- 7757 pending and not released. Every pending bill carries one transported invoice.
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero,
                                uf, fone, id_cidade)
SELECT 997751, 997751, 'Transportes Frigorífico Modelo Ltda', 1, 'J', e.cgc, '106543299', 'Rodovia BR-060', 'km 390', 'GO',
       '(64) 3620-1000', NULL
  FROM orbex_fis.empresa e WHERE e.codigo_empresa = 2;
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero,
                                uf, fone, id_cidade)
VALUES (997752, 997752, 'Distribuidora de Carnes Pantanal Ltda', 1, 'J', '47.852.963/0001-10', '283555101', 'Avenida Afonso Pena',
        '4120', 'MS', '(67) 3325-4400', 5002704);
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade, cpf_cnpj, rg_inscricao, endereco, numero,
                                uf, fone, id_cidade)
SELECT 997753, 997753, e.razao_social, 1, 'J', e.cgc, e.inscricao_estadual, e.endereco, e.numero, e.uf, e.fone, 5002704
  FROM orbex_fis.empresa e WHERE e.codigo_empresa = 1;

INSERT INTO orbex_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social, cgc, uf, ativo)
SELECT 997751, 997751, e.nome, regexp_replace(e.cpf_cnpj, '[^0-9]', '', 'g'), e.uf, 1
  FROM orbex_ven.entidade e WHERE e.id_entidade = 997751;
INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, uf)
VALUES (997751, 997752, 'Distribuidora de Carnes Pantanal Ltda', 'J', '47852963000110', 'MS');

INSERT INTO orbex_mat.natureza_operacao (codigo_natureza_operacao, descricao, nome, operacao, tipo_natureza)
VALUES (5353, 'PRESTACAO DE SERVICO DE TRANSPORTE', 'Prestação de serviço de transporte', 'S', 'DE')
ON CONFLICT (codigo_natureza_operacao) DO NOTHING;

-- Both companies take the group's carrier as freight supplier where none is set, and
-- generate a receivable for bills paid outside the group; company 2 issues CT-e in
-- homologation.
INSERT INTO orbex_ven.parametros (codigo_empresa) VALUES (1), (2) ON CONFLICT DO NOTHING;
UPDATE orbex_ven.parametros
   SET fornecedor_titulo_frete = COALESCE(fornecedor_titulo_frete, 997751),
       fornecedor_frete = COALESCE(fornecedor_frete, 997751),
       especie_nota_frete = COALESCE(especie_nota_frete, 'CTRC'),
       serie_nota_frete = COALESCE(serie_nota_frete, 'U'),
       gerar_receber_frete_terceiro = 1
 WHERE codigo_empresa IN (1, 2);
UPDATE orbex_ven.parametros SET utiliza_cte = 1, identificacao_ambiente_cte = 2, serie_cte = COALESCE(serie_cte, '1')
 WHERE codigo_empresa = 2;

INSERT INTO orbex_pec.frete_ctrc (
    id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
    tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, quempaga, tipo_preco, id_entidade_remetente,
    id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, codigo_veiculo, placa, uf_placa, id_natureza_carga,
    qtde_volumes, especie, peso_fatura, total_fatura, unidade_medida, peso_frete, valor_subtotal, valor_pedagio, base_calculo,
    valor_total, situacao_tributacao_icms, codigo_natureza_operacao, nota_propria, observacao, data_cancelamento,
    usuario_cancelamento)
VALUES
  (997751, 1, 7751, 'U', current_date, current_date, 'P', 0, 'D', 'N', 0, 'P', 'I', 0, 1, 997753, 997752, 5002704, 5001102,
   997451, 'HRT 4B51', 'MS', 997451, 120, 'CAIXAS', 2400.000, 18600.00, 1, 2400.000, 192.00, 35.40, 227.40, 227.40, NULL, 5353, 1,
   'CARGA RESFRIADA', NULL, NULL),
  (997752, 1, 7752, 'U', current_date, current_date, 'P', 0, 'D', 'N', 0, 'P', 'I', 1, 1, 997753, 997752, 5002704, 5001102,
   997451, 'HRT 4B51', 'MS', 997451, 60, 'CAIXAS', 1250.000, 9875.00, 1, 1250.000, 100.00, 0, 100.00, 100.00, NULL, 5353, 1,
   NULL, NULL, NULL),
  (997753, 1, 7753, 'U', current_date, current_date, 'I', 0, 'D', 'N', 0, 'P', 'I', 0, 1, 997753, 997752, 5002704, 5001102,
   997451, 'HRT 4B51', 'MS', 997451, 80, 'CAIXAS', 1600.000, 12400.00, 1, 1600.000, 128.00, 0, 128.00, 128.00, NULL, 5353, 1,
   NULL, NULL, NULL),
  (997754, 1, 7754, 'U', current_date, current_date, 'C', 0, 'D', 'N', 0, 'P', 'V', 0, 1, 997753, 997752, 5002704, 5001102,
   NULL, 'QAB 1C23', 'MS', 997451, 20, 'CAIXAS', 400.000, 3100.00, 1, 400.000, 32.00, 0, 32.00, 32.00, NULL, 5353, 1,
   NULL, LOCALTIMESTAMP(0), 'OPERADOR'),
  (997755, 2, 7755, '1', current_date, current_date, 'P', 1, 'A', 'N', 0, 'P', 'I', 1, 1, 997753, 997752, 5002704, 5001102,
   997451, 'HRT 4B51', 'MS', 997451, 100, 'CAIXAS', 2000.000, 15500.00, 1, 2000.000, 160.00, 0, 160.00, 160.00, '000', 5353, 1,
   NULL, NULL, NULL),
  (997756, 2, 7756, '1', current_date, current_date, 'P', 1, 'D', 'N', 0, 'P', 'I', 1, 1, 997753, 997752, 5002704, 5001102,
   997451, 'HRT 4B51', 'MS', 997451, 90, 'CAIXAS', 1800.000, 13950.00, 1, 1800.000, 144.00, 0, 144.00, 144.00, '000', 5353, 1,
   NULL, NULL, NULL),
  (997757, 2, 7757, '1', current_date, current_date, 'P', 0, 'D', 'N', 0, 'P', 'I', 1, 1, 997753, 997752, 5002704, 5001102,
   997451, 'HRT 4B51', 'MS', 997451, 70, 'CAIXAS', 1400.000, 10850.00, 1, 1400.000, 112.00, 0, 112.00, 112.00, '000', 5353, 1,
   NULL, NULL, NULL);

INSERT INTO orbex_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria, numero_documento, serie,
                                       data_emissao, codigo_natureza_operacao, valor_produtos, valor_total_nf)
VALUES (997751, 997751, '1A', 0, 7751, '1', current_date, 5101, 18600.00, 18600.00),
       (997752, 997752, '1A', 0, 7752, '1', current_date, 5101, 9875.00, 9875.00),
       (997753, 997755, '1A', 0, 7755, '1', current_date, 5101, 15500.00, 15500.00),
       (997754, 997756, '1A', 0, 7756, '1', current_date, 5101, 13950.00, 13950.00),
       (997755, 997757, '1A', 0, 7757, '1', current_date, 5101, 10850.00, 10850.00);
