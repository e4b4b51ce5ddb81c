-- Receivable titles of both companies in every state: open and not yet due, overdue,
-- settled, in foreign currency, charged through the correspondent account, with a
-- receipt, in a bordereau, with instructions, comments, boletos, remark lines, a
-- conversion and a cancelled write-off. The invoice titles of 72_nfe_saida.sql get the
-- record's own columns. Keys 74001 to 74020.

UPDATE orbex_rh.funcionario SET visualizar_titulo_receber = 1, alterar_titulo = '1' WHERE username = 'OPERADOR';
UPDATE orbex.config_orbex SET conta_corrente_titulo_receber = 1, utiliza_emitente_titulo = 1, calculo_mora = 'METODO_A',
       calculo_multa = 'METODO_A', controla_lucro_perda = 1, codigo_cooperativa = 1;
UPDATE orbex_fin.parametros SET codigo_especie_cobranca = 74001, juros_mora = 0.033, obrig_aprov_receber_manuais = 0,
       obrigatorio_objeto_custo = 0;

INSERT INTO orbex_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (42, 'RECEITAS NÃO OPERACIONAIS', 'I');
INSERT INTO orbex_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho) VALUES
  (4152, 'VENDA DE SEBO', 41), (4251, 'ALUGUEL DE PASTAGEM', 42);

INSERT INTO orbex_fin.especie_cobranca
  (id_especie_cobranca, descricao, impressao_vencimento_fat, tipo, codigo_banco, percentual_mora_diaria, multa,
   sequencial_especie_titulo, codigo_empenho) VALUES
  (74001, 'Cobrança Caixa', 'O', 'CO', 104, 0.0330, 2, 1, 4151),
  (74002, 'Carteira Simples', 'O', 'CS', NULL, 0, 0, 1, 4151);
UPDATE orbex_fin.especie_cobranca SET tipo = 'CS', sequencial_especie_titulo = 1, codigo_empenho = 4151 WHERE id_especie_cobranca = 26501;

INSERT INTO orbex_fin.carteira_cobranca (id_carteira_cobranca, descricao) VALUES (1, 'CARTEIRA SIMPLES'), (2, 'CARTEIRA DESCONTADA');

INSERT INTO orbex_fin.indice_valor (codigo_indice, data, valor)
SELECT 2, current_date - n, 5.1 + n / 100.0 FROM generate_series(0, 60) n
ON CONFLICT DO NOTHING;

INSERT INTO orbex_fin.cliente (codigo_cliente, id_entidade, razao_social, tipo_pessoa, cgc, endereco, numero, bairro, cep, uf, fone, id_pais)
SELECT 74001, e.id_entidade, e.nome, e.tipo_entidade, e.cpf_cnpj, e.endereco, e.numero, e.bairro, e.cep, e.uf, e.fone, 1058
  FROM orbex_ven.entidade e WHERE e.id_entidade = 214;
UPDATE orbex_fin.representante SET id_entidade = 215 WHERE codigo_representante = 26501;

-- The invoice titles.
UPDATE orbex_fin.titulo_receber
   SET codigo_empresa_local = codigo_empresa, sequencial_especie_titulo = 1, codigo_empenho = 4151, codigo_indice = 1,
       codigo_cliente = 26501, data_emissao = current_date, origem = 'F', manual = 0, usuario_criacao = 'OPERADOR',
       id_especie_cobranca = coalesce(id_especie_cobranca, 26501)
 WHERE sequencial_titulo_receber IN (26501, 26502, 26511);

INSERT INTO orbex_fin.titulo_receber
  (sequencial_titulo_receber, codigo_empresa, codigo_empresa_local, numero_titulo, codigo_cliente, codigo_representante,
   codigo_empenho, sequencial_especie_titulo, id_especie_cobranca, codigo_indice, codigo_banco, sequencial_conta_corrente,
   banco_correspondente, seq_conta_correspondente, data_emissao, data_vencimento_original, data_vencimento, data_baixa, valor,
   valor_recebido, multa, mora_diaria, desconto, origem, manual, situacao_aprovacao, usuario_criacao, observacao, sequencial_bordero,
   comissao, usuario_baixa)
VALUES
  (74001, 1, 1, 'RC-1001-1', 26501, 26501, 4151, 1, 74002, 1, 1, 1, NULL, NULL, current_date - 5, current_date + 25,
   current_date + 25, NULL, 12500.00, 0, 2, 4.13, 0, 'D', 1, NULL, 'OPERADOR', 'Venda de couros salgados, lote 12.', 74001, 2.5, NULL),
  (74002, 1, 1, 'RC-1002-1', 74001, NULL, 4152, 1, 74002, 1, NULL, NULL, NULL, NULL, current_date - 60, current_date - 30,
   current_date - 30, NULL, 3840.50, 0, 2, 1.27, 0, 'D', 1, NULL, 'OPERADOR', NULL, NULL, 0, NULL),
  (74003, 1, 1, 'RC-1003-1', 26501, 26501, 4151, 1, 74002, 1, 1, 1, NULL, NULL, current_date - 45, current_date - 15,
   current_date - 15, NULL, 8900.00, 0, 0, 0, 0, 'D', 1, NULL, 'OPERADOR', NULL, NULL, 0, NULL),
  (74004, 1, 1, 'EXP-2201', 74001, NULL, 4151, 1, 74002, 2, NULL, NULL, NULL, NULL, current_date - 10, current_date + 50,
   current_date + 50, NULL, 21000.00, 0, 0, 0, 0, 'D', 1, NULL, 'OPERADOR', 'Exportação de miúdos, contrato 88/2026.', NULL, 0, NULL),
  (74005, 1, 1, 'RC-1005-1', 26501, NULL, 4151, 1, 74002, 1, 1, 1, 756, 6, current_date - 3, current_date + 27,
   current_date + 27, NULL, 5600.00, 0, 2, 1.85, 0, 'D', 1, NULL, 'OPERADOR', NULL, NULL, 0, NULL),
  (74006, 1, 1, 'RC-1006-1', 74001, NULL, 4251, 1, 74001, 1, 104, 5, NULL, NULL, current_date - 20, current_date + 10,
   current_date + 10, NULL, 2400.00, 0, 2, 0.79, 0, 'D', 1, NULL, 'OPERADOR', NULL, NULL, 0, NULL),
  (74007, 2, 2, 'RV-3001-1', 26501, 26501, 4151, 1, 74002, 1, 756, 4, NULL, NULL, current_date - 8, current_date + 22,
   current_date + 22, NULL, 9750.00, 0, 2, 3.22, 0, 'D', 1, NULL, 'OPERADOR', NULL, NULL, 0, NULL),
  (74008, 2, 2, 'RV-3002-1', 74001, NULL, 4152, 1, 74002, 1, 756, 4, NULL, NULL, current_date - 70, current_date - 40,
   current_date - 40, NULL, 1320.00, 0, 0, 0, 0, 'D', 1, NULL, 'OPERADOR', NULL, NULL, 0, NULL),
  (74009, 2, 2, 'RV-3003-1', 74001, NULL, 4152, 1, 74002, 1, NULL, NULL, NULL, NULL, current_date - 35, current_date - 5,
   current_date - 5, NULL, 2275.40, 0, 2, 0.75, 0, 'D', 1, NULL, 'OPERADOR', NULL, NULL, 0, NULL),
  (74010, 1, 1, 'PV-1010', 26501, NULL, 4151, 1, 74002, 1, NULL, NULL, NULL, NULL, current_date, current_date + 40,
   current_date + 40, NULL, 4000.00, 0, 0, 0, 0, 'D', 1, 'P', 'OPERADOR', NULL, NULL, 0, NULL);

-- The receipt that settled 74003 (the database settles the title from it).
INSERT INTO orbex_fin.recebimento_titulo
  (id_recebimento_titulo, sequencial_titulo_receber, data, codigo_tipo_baixa, sequencial_conta_corrente, documento, valor,
   valor_bruto, acrescimo1, desconto1, valor_liquido, codigo_indice, cotacao, usuario)
VALUES (74001, 74003, current_date - 14, 'BCO', 1, 'DEP 55120', 8900.00, 8900.00, 0, 0, 8900.00, 1, 1, 'OPERADOR');

-- The bordereau of 74001, its portfolio, an instruction, a comment, a boleto, remark lines.
INSERT INTO orbex_fin.bordero (sequencial_bordero, codigo_empresa, data, codigo_banco, sequencial_conta_corrente, valor_bruto,
                               juros, tarifa, recompra, outras_taxas, valor_liquido)
VALUES (74001, 1, current_date - 4, 1, 1, 12500.00, 187.50, 12.00, 0, 0, 12300.50);
INSERT INTO orbex_fin.carteira_atual (sequencial_titulo_receber, id_carteira_cobranca) VALUES (74001, 2);
INSERT INTO orbex_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES (74001, 'DESCONTO DE DUPLICATAS');
UPDATE orbex_fin.bordero SET taxa = 1.5, custo_registro = 8.50, codigo_representante = 26501, id_produto_financeiro = 74001
 WHERE sequencial_bordero = 74001;
INSERT INTO orbex_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao, tipo_complemento, complemento) VALUES
  (1, 'PROTESTAR APÓS 5 DIAS', NULL, 'C', 1), (2, 'CONCEDER DESCONTO', 'T', 'N', 1), (3, 'ALTERAR LOCAL DE COBRANÇA', 'L', 'C', 1);
INSERT INTO orbex_fin.instrucao_titulo (sequencial_instrucao_receber, sequencial_titulo_receber, codigo_instrucao_cobranca, usuario_criacao,
                                        complemento, observacao)
VALUES (74001, 74001, 1, 'OPERADOR', '5 dias', 'Protestar se não houver pagamento em cinco dias úteis após o vencimento.'),
       (74002, 74002, 2, 'OPERADOR', '.', NULL);
INSERT INTO orbex_fin.comentario_titulo_receber
  (id_comentario_titulo_receber, sequencial_titulo_receber, data_ocorrencia, data_prox_ocorrencia, comentario, usuario)
VALUES (74001, 74002, current_date - 20, current_date + 2, 'Cliente informou que pagará na próxima semana.', 'OPERADOR'),
       (74002, 74002, current_date - 2, NULL, 'Enviada segunda via do boleto por e-mail.', 'OPERADOR');
INSERT INTO orbex_fin.titulo_receber_boleto (id_titulo_receber_boleto, sequencial_titulo_receber, valor_boleto, justificativa, usuario_criacao)
VALUES (74001, 74001, 12500.00, NULL, 'OPERADOR');
INSERT INTO orbex_fin.titulo_receber_observacao
  (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1, observacao2, observacao3, observacao4)
VALUES (74001, 74001, current_date - 5, '12045', '1', 7500.00), (74002, 74001, current_date - 5, '12046', '1', 5000.00);

-- 74008 was converted into 74009 (the conversion settled 74008); a write-off of 74002
-- was cancelled.
INSERT INTO orbex_fin.conversao_titulo_receber (sequencial_conversao, data, codigo_cliente, usuario)
VALUES (74001, current_date - 38, 74001, 'OPERADOR');
INSERT INTO orbex_fin.item_conversao_receber (id_item_conversao_receber, sequencial_conversao, sequencial_titulo_origem,
                                              sequencial_titulo_destino, valor)
VALUES (74001, 74001, 74008, 74009, 1320.00);
INSERT INTO orbex_fin.historico_cancelamento_liquida (id_historico_cancelamento, tipo, id_documento, data, valor, usuario)
VALUES (74001, 'R', 74002, current_date - 25, 3840.50, 'OPERADOR');
UPDATE orbex_fin.titulo_receber SET usuario_baixa = 'OPERADOR' WHERE sequencial_titulo_receber = 74008;
