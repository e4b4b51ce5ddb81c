-- Demo plant: occurrences and attachments of payable titles. Keys 96400-96599.
--
-- Occurrence types: 96401 "PRORROGAÇÃO" (a date), 96402 "ALTERAÇÃO DO NÚMERO" (the
-- title number), 96403 "ALTERAÇÃO Nº BANCO" (the bank's number), 96404 "ABATIMENTO"
-- (a value that updates the title's rebate), 96405 "PROTESTO" (no complement), 96406
-- "BAIXA POR ACORDO" (only the login SUPERVISOR may use it).
-- Title 95001 carries a protest note and an extension; the occurrence 96421 of
-- title 95002 belongs to the logistics occurrence 96431. OPERADOR may delete
-- occurrences. Title 95001 has two attachments: a boleto (PDF) and a contract (text);
-- invoice 90001 has its scanned copy.
INSERT INTO orbex_fin.ocorrencia_pagar
  (id_ocorrencia_pagar, descricao, complemento, tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo) VALUES
  (96401, 'PRORROGAÇÃO', 1, 'D', NULL, NULL, 0),
  (96402, 'ALTERAÇÃO DO NÚMERO', 1, 'C', 'U', NULL, 0),
  (96403, 'ALTERAÇÃO Nº BANCO', 1, 'C', 'R', NULL, 0),
  (96404, 'ABATIMENTO', 1, 'N', 'A', 'A', 1),
  (96405, 'PROTESTO', 0, NULL, NULL, NULL, 0),
  (96406, 'BAIXA POR ACORDO', 1, 'C', 'G', NULL, 0);
INSERT INTO orbex_fin.ocorrencia_pagar_usuario (id_ocorrencia_pagar, usuario) VALUES (96406, 'SUPERVISOR');

INSERT INTO orbex_fin.historico_ocorrencia
  (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data, usuario, complemento, observacao, data_criacao) VALUES
  (96411, 96405, 95001, trunc(sysdate()) - 3, 'OPERADOR', '.', 'Título enviado a protesto pelo banco', trunc(sysdate()) - 3 + interval '9 hours'),
  (96412, 96401, 95001, trunc(sysdate()) - 2, 'OPERADOR', to_char(trunc(sysdate()) + 10, 'DDMMYYYY'), 'Prorrogação pedida pelo fornecedor', trunc(sysdate()) - 2 + interval '10 hours'),
  (96421, 96402, 95002, trunc(sysdate()) - 1, 'OPERADOR', '7731/1-A', 'Número corrigido pela logística', trunc(sysdate()) - 1 + interval '8 hours');
INSERT INTO orbex_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia, descricao) VALUES
  (96431, 96421, 'Devolução parcial de carga');

UPDATE orbex_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username = 'OPERADOR';

INSERT INTO orbex_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo, arquivo) VALUES
  (96441, 95001, 'Boleto digitalizado', 'boleto_15820.pdf',
   convert_to('%PDF-1.4' || chr(10) || '% boleto de demonstração' || chr(10) || '%%EOF' || chr(10), 'UTF8')),
  (96442, 95001, 'Contrato de fornecimento de diesel', 'contrato_diesel.txt',
   convert_to('Contrato de fornecimento de diesel - demonstração' || chr(10), 'UTF8'));
-- Invoice 90001 has a scanned copy of its own.
INSERT INTO orbex_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo, arquivo) VALUES
  (96443, 90001, 'Nota fiscal digitalizada', 'nota_15820.pdf',
   convert_to('%PDF-1.4' || chr(10) || '% nota de demonstração' || chr(10) || '%%EOF' || chr(10), 'UTF8'));

-- Settlements on an incoming invoice (keys 28200-28399): company 1 charges the advances
-- deducted on an invoice and its Funrural to accounts of their own; invoice 500019
-- (order 24519) covers a second settlement of the same order beside 40019, with an
-- advance of its own and Funrural, to walk on the invoice's "Acerto" tab.
INSERT INTO orbex_ger.empenho (codigo_empenho, descricao) VALUES
  (28201, 'ADIANTAMENTO A PECUARISTAS'),
  (28202, 'FUNRURAL A RECOLHER');
UPDATE orbex_pec.parametros SET empenho_adiantamento = 28201, empenho_funrural = 28202
 WHERE codigo_empresa = 1 AND empenho_adiantamento IS NULL AND empenho_funrural IS NULL;
INSERT INTO orbex_pec.acerto
  (id_acerto, id_ordem_compra_gado, sequencial_nota_entrada, situacao_acerto, id_propriedade_rural, data, usuario,
   valor_bruto, icms_origem, aliquota_funrural, valor_adiantamento, valor_funrural, valor_liquido, valor_despesas,
   nota_fiscal_produtor)
SELECT 28210, a.id_ordem_compra_gado, a.sequencial_nota_entrada, 'C', a.id_propriedade_rural, current_date - 2, 'OPERADOR',
       12000, 0, 1.5, 2500, 180, 9320, 0, '3594'
  FROM orbex_pec.acerto a WHERE a.id_acerto = 40019;
INSERT INTO orbex_pec.adiantamento_nota_entrada (id_adiantamento_nota_entrada, sequencial_nota_entrada, codigo_empenho, valor)
SELECT k, a.sequencial_nota_entrada, e, v
  FROM orbex_pec.acerto a, (VALUES (28220, 28201, 2500), (28221, 28202, 180)) x(k, e, v)
 WHERE a.id_acerto = 28210;
-- The issuer of service invoices' promissory notes (entity type 7).
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, endereco, numero, uf) VALUES
  (28230, 28230, 'Lenheira Três Lagoas Ltda', 'J', '45.678.912/0001-30', 'Rua das Acácias', '120', 'MS');
INSERT INTO orbex_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)
SELECT 28231, 28230, id_tipo_entidade FROM orbex_ven.tipo_entidade WHERE codigo_tipo_entidade = 7;
-- The titles of invoice 500019 carry their local company, so the invoice's title list
-- shows them and the rural promissory note can be printed from it.
UPDATE orbex_fin.titulo_pagar SET codigo_empresa_local = codigo_empresa
 WHERE sequencial_nota_entrada = 500019 AND codigo_empresa_local IS NULL;

-- Payment receipts: the settlement types the receipts count as payments, and the
-- list's "&Recibo" button switched on in layout B; set IMPRIME_RECIBO_PAGAR to
-- LAYOUT_C .. LAYOUT_F (or anything else for the default layout) to walk the others.
INSERT INTO orbex_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
  ('PG', 'PAGAMENTO', 1, 'B'),
  ('FAT', 'COMPENSAÇÃO DE FATURA', 1, 'C'),
  ('29', 'DÉBITO AUTOMÁTICO', 1, 'D');
UPDATE orbex.config_orbex SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_B';
