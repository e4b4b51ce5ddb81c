-- Demo plant: manual outgoing invoices of company 1 for the list "Nota Fiscal de Saída
-- Manual" (host menu "Notas Fiscais de Saída Manuais"), issued over the last days so
-- that the list's default period (30 days) shows them: one of every status (open
-- 996001, divergent 996002, in emission 996003, issued by hand 996004 with its
-- authorised NF-e, cancelled 996005, denied 996006) and one of each kind of category:
-- ordinary sale (996101), rural-producer NF-e in series 920 (996102, invoice 996007),
-- price complement naming invoice 996004 (996103, invoice 996008) and a sale made with
-- the factory shop's fiscal coupon 501 (996104, invoice 996009; the coupon's own
-- invoice 996010). The shop's ECF is code 1 of company 1.
INSERT INTO orbex_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, permite_nota_avulsa, operacao,
       nota_complemento, cupom_fiscal_referenciado, nfe_produtor_rural, id_modelo_documento_efd)
VALUES (996101, 'Venda Avulsa', 1, 1, 'V', 0, 0, 0, 1),
       (996102, 'NF-e de Produtor Rural', 1, 1, 'C', 0, 0, 1, 1),
       (996103, 'Complemento de Preço', 1, 1, 'V', 1, 0, 0, 1),
       (996104, 'Venda com Cupom Fiscal', 1, 1, 'V', 0, 1, 0, 1);

UPDATE orbex_ven.parametros
   SET serie_nfe_sai_produtor_rural = coalesce(serie_nfe_sai_produtor_rural, '920'),
       especie_nfe_sai_produtor_rural = coalesce(especie_nfe_sai_produtor_rural, 'NFe')
 WHERE codigo_empresa = 1;

INSERT INTO orbex_fin.pdv (sequencial_pdv, codigo_empresa, codigo_pdv, nome_pdv, modelo, numero_serie)
VALUES (1, 1, 1, 'Caixa 1 - Loja de Fábrica', 'NFC-e', 'LF-0001');
INSERT INTO orbex_pdv.parametro_empresa (codigo_empresa, utiliza_pdv) VALUES (1, 1);

INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
       emitente, modelo_documento, usuario_criacao, data_criacao)
VALUES (996004, 1, 6004, '1', 'NFe', 'A', 1, 0, '55', 'OPERADOR', localtimestamp(0) - interval '5 days'),
       (996010, 1, 501, '1', 'NFCe', 'A', 1, 0, '65', 'OPERADOR', localtimestamp(0) - interval '3 days');
INSERT INTO orbex_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, situacao, data_emissao,
       id_modelo_documento_efd, valor_liquido)
VALUES (996010, 1, 1, 501, 1, 'A', localtimestamp(0) - interval '3 days', 4, 187.40);

INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, especie, serie, origem, situacao,
       data_emissao, data_saida, codigo_cliente, sequencial_categoria_pedido, codigo_indice, total_produtos, valor_total,
       tipo_frete, finalidade_emissao, nota_manual, id_nota_fiscal, observacoes_corpo, data_cancelamento,
       usuario_cancelamento, observacoes_livros_fiscais, id_nota_fiscal_referencia, sequencial_pdv, numero_cupom_fiscal,
       data_emissao_cupom_fiscal, id_cupom, sequencial_transportadora, peso_liquido, peso_bruto, quantidade_volumes,
       especie_volumes)
VALUES
  (996001, 1, 6001, 'NFe', '1', 'M', NULL, current_date - 1, current_date - 1, 27401, 996101, 1, 1250.00, 1250.00,
   'C', 1, 0, NULL, 'Venda de miúdos à Casa de Carnes', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 3, 480.000, 500.000, 24, 'CAIXA'),
  (996002, 1, 6002, 'NFe', '1', 'M', NULL, current_date - 2, current_date - 2, 27401, 996101, 1, 830.50, 845.50,
   'C', 1, 0, NULL, 'Total digitado diferente dos itens', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL),
  (996003, 1, 6003, 'NFe', '1', 'M', 'G', current_date - 4, current_date - 4, 27401, 996101, 1, 2100.00, 2100.00,
   'F', 1, 0, NULL, 'Liberada para nova impressão', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL),
  (996004, 1, 6004, 'NFe', '1', 'M', 'I', current_date - 5, current_date - 5, 27401, 996101, 1, 3400.00, 3400.00,
   'C', 1, 1, 996004, 'Impressa manualmente', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL),
  (996005, 1, 6005, 'NFe', '1', 'M', 'C', current_date - 6, current_date - 6, 27401, 996101, 1, 150.00, 150.00,
   'C', 1, 0, NULL, NULL, current_date - 6, 'OPERADOR', 'Cancelada: digitada em duplicidade', NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL),
  (996006, 1, 6006, 'NFe', '1', 'M', 'R', current_date - 7, current_date - 7, 27401, 996101, 1, 990.00, 990.00,
   'C', 1, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL),
  (996007, 1, 1, 'NFe', '920', 'M', NULL, current_date - 3, current_date - 3, 27401, 996102, 1, 5200.00, 5200.00,
   'C', 1, 0, NULL, 'Remessa de gado do produtor', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL),
  (996008, 1, 6008, 'NFe', '1', 'M', NULL, current_date - 2, current_date - 2, 27401, 996103, 1, 120.00, 120.00,
   'C', 2, 0, NULL, 'Complemento de preço da nota 6004', NULL, NULL, NULL, 996004, NULL, NULL, NULL, NULL, NULL, 0, 0, NULL, NULL),
  (996009, 1, 6009, 'NFe', '1', 'M', NULL, current_date - 1, current_date - 1, 27401, 996104, 1, 187.40, 187.40,
   'C', 1, 0, NULL, 'Nota do cupom 501 da loja', NULL, NULL, NULL, 996010, 1, 501, current_date - 3, NULL, NULL, 0, 0, NULL, NULL),
  (996010, 1, 501, 'NFCe', '1', 'P', 'I', current_date - 3, current_date - 3, 27401, NULL, 1, 187.40, 187.40,
   'C', 1, 0, 996010, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 996010, NULL, 0, 0, NULL, NULL);

INSERT INTO orbex_mat.nota_saida_divergencia (id_nota_saida_divergencia, sequencial_nota_saida, descricao, data_divergencia)
VALUES (996002, 996002, 'Valor total difere da soma dos itens em R$ 15,00', current_date - 2);

-- The recipient's state, as the editor takes it from the customer: the items' CFOP rules
-- compare it with the company's.
UPDATE orbex_mat.nota_saida n SET uf = c.uf
  FROM orbex_fin.cliente c
 WHERE c.codigo_cliente = n.codigo_cliente AND n.sequencial_nota_saida BETWEEN 996001 AND 996010 AND n.uf IS NULL;
