-- Demo plant: NF-e in typing that a user sends to the demo's stand-in e-doc manager,
-- which authorises them. The farmer's invoice of order 24559's closed settlement
-- (company 2) is NF-e 700036, listed when "e&Doc" of the billing detail opens the
-- order's notes; the return invoice 26501 of company 2 to the farmer Cláudio Roberto
-- Lemes is NF-e 700038, opened by the console's NF-e entry of the host's menu. Their
-- access keys are of the company's CNPJ, model 55, series 1 and their numbers, in normal
-- emission.
UPDATE orbex_nfe.nota_fiscal
   SET situacao = 'D', data_autorizacao = NULL, numero_protocolo = NULL,
       chave_acesso = '52' || to_char(current_date, 'YYMM') || '11222333000262' || '55001' || '000005109' || '1' || '000005109'
 WHERE id_nota_fiscal = 700036;
INSERT INTO orbex_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao, emitente, modelo_documento,
   tipo_documento, usuario_criacao, data_criacao, data_emissao, valor_total, chave_acesso)
VALUES (700038, 2, 5110, '1', 'NFE', 'D', 1, 0, '55', 1, 'OPERADOR', now(), current_date, 9000,
        '52' || to_char(current_date, 'YYMM') || '11222333000262' || '55001' || '000005110' || '1' || '000005110');
UPDATE orbex_mat.nota_saida SET id_nota_fiscal = 700038 WHERE sequencial_nota_saida = 26501;
SELECT setval('orbex_nfe.sq_nota_fiscal',
              greatest((SELECT last_value FROM orbex_nfe.sq_nota_fiscal), (SELECT max(id_nota_fiscal)::bigint FROM orbex_nfe.nota_fiscal)));
