-- Demo plant: NF-e in typing that a user sends to the demo's stand-in e-doc manager,
-- which authorises them. The return invoice 90001 of order 24552's closed settlement
-- (two head given back to the farmer) is NF-e 700037, listed when "e&Doc" of the
-- billing detail opens the order's notes; the return invoice 26501 of company 2 to the
-- farmer Cláudio Roberto Lemes is NF-e 700038, opened by the console's NF-e entry of the
-- host's menu. Their access keys are of the companies' CNPJ, model 55, series 1 and
-- their numbers, in normal emission.
INSERT INTO orbex_nfe.nota_fiscal
  (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao, emitente, modelo_documento,
   tipo_documento, usuario_criacao, data_criacao, data_emissao, valor_total, chave_acesso)
VALUES (700037, 1, 18258, '1', 'NFE', 'D', 1, 0, '55', 1, 'OPERADOR', now(), current_date, 8400,
        '50' || to_char(current_date, 'YYMM') || '11222333000181' || '55001' || '000018258' || '1' || '000018258'),
       (700038, 2, 5110, '1', 'NFE', 'D', 1, 0, '55', 1, 'OPERADOR', now(), current_date, 9000,
        '52' || to_char(current_date, 'YYMM') || '11222333000262' || '55001' || '000005110' || '1' || '000005110');
UPDATE orbex_mat.nota_saida SET id_nota_fiscal = 700037, nota_saida = 18258 WHERE sequencial_nota_saida = 90001;
UPDATE orbex_mat.nota_saida SET id_nota_fiscal = 700038 WHERE sequencial_nota_saida = 26501;
SELECT setval('orbex_nfe.sq_nota_fiscal',
              greatest((SELECT last_value FROM orbex_nfe.sq_nota_fiscal), (SELECT max(id_nota_fiscal)::bigint FROM orbex_nfe.nota_fiscal)));
