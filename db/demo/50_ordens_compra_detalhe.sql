-- Demo plant: what the purchase-order editor reads beyond the billing. The rights
-- of the logins (the demo login "operador" sees the lots, cancels, changes discount
-- tables and negotiated values; "supervisor" is a colleague with a password of his
-- own, who may approve in company 1), the approvers of each company, the carriers,
-- the farms' routes, a price table in force, a closed slaughter forecast, a
-- monitoring request per scenario and a blocked farm.

UPDATE orbex_rh.funcionario
   SET permissao_ordem_compra_gado = 1, cancelar_ordem_compra_gado = 1,
       altera_tab_desconto_gado = 1, alterar_valor_negociado = 1
 WHERE username = 'OPERADOR';
UPDATE orbex_rh.funcionario
   SET permissao_ordem_compra_gado = 1, cancelar_ordem_compra_gado = 0,
       altera_tab_desconto_gado = 0, alterar_valor_negociado = 0
 WHERE username IN ('JCARVALHO', 'MSANTOS', 'RPAIVA');
INSERT INTO orbex_rh.funcionario
  (codigo_funcionario, nome, cpf, username, codigo_empresa, alterar_programa_bonus, liberar_acerto,
   permite_alterar_precos_lote, permissao_ordem_compra_gado, cancelar_ordem_compra_gado,
   altera_tab_desconto_gado, alterar_valor_negociado)
VALUES (5, 'Supervisor de Compras', pg_temp.cpf('264813097'), 'SUPERVISOR', 1, 0, 0, 0, 1, 1, 1, 0);
INSERT INTO orbex.usuario_empresa (usuario, codigo_empresa) VALUES ('SUPERVISOR', 1);

INSERT INTO orbex_pec.permissao_aprovacao (codigo_empresa, usuario) VALUES
  (1, 'OPERADOR'), (2, 'OPERADOR'), (1, 'SUPERVISOR');
UPDATE orbex_pec.parametros SET aprovacao_ordem_compra = 1, imprime_despesas_acessorias_oc = 1;
UPDATE orbex_pec.parametro_ordem_compra_gado SET informar_comprador_oc = 1 WHERE codigo_empresa = 1;

INSERT INTO orbex_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES
  (1, 'Transportadora Pantanal de Bovinos Ltda', pg_temp.cnpj('14552781', 1)),
  (2, 'Rodoboi Transportes Ltda', pg_temp.cnpj('22019376', 1));
UPDATE orbex_pec.ordem_compra_gado
   SET sequencial_transportadora = 1 + (id_ordem_compra_gado % 2), quantidade_caminhao = 1 + (id_ordem_compra_gado % 3),
       codigo_funcionario = 1 + (id_ordem_compra_gado % 2)
 WHERE codigo_empresa = 1;
UPDATE orbex_pec.propriedade_rural
   SET roteiro = 'Pela ' || (ARRAY['BR-163', 'BR-262', 'MS-040', 'BR-060'])[1 + (id_propriedade_rural % 4)::int]
                 || ', km ' || (10 + id_propriedade_rural % 90) || ', entrada à '
                 || CASE WHEN id_propriedade_rural % 2 = 0 THEN 'direita' ELSE 'esquerda' END
                 || ', mais ' || (3 + id_propriedade_rural % 20) || ' km de estrada de terra até a sede.';

INSERT INTO orbex_pec.preco_originacao
  (id_preco_originacao, codigo_empresa, descricao, vigencia_inicial, vigencia_final, situacao, encerrada)
VALUES (1, 1, 'Tabela de originação - mês corrente', date_trunc('month', CURRENT_DATE),
        date_trunc('month', CURRENT_DATE) + INTERVAL '1 month' - INTERVAL '1 second', 'A', 0);
INSERT INTO orbex_pec.preco_originacao_item
  (id_preco_originacao_item, id_preco_originacao, id_especie_gado, valor_base, valor_margem_negociacao)
SELECT row_number() OVER (ORDER BY e.id_especie_gado), 1, e.id_especie_gado,
       CASE e.sexo WHEN 'M' THEN 305 ELSE 285 END, 5
  FROM orbex_pec.especie_gado e;

-- Tomorrow's forecast of the Campo Grande line is closed.
INSERT INTO orbex_pec.escala_abate_previsao (id_linha_producao, data_abate, situacao, usuario)
VALUES (1, CURRENT_DATE + 1, 'F', 'SUPERVISOR');

-- Monitoring requests: a farm released, one blocked and one still being analysed.
INSERT INTO orbex_pec.ordem_compra_monitoramento
  (id_ordem_compra_monitoramento, id_ordem_compra_gado, id_solicitacao, data_solicitacao, data_conclusao,
   situacao_solicitacao, id_monitoramento, usuario_solicitacao, situacao_monitoramento, id_propriedade_rural)
SELECT 1 + row_number() OVER (ORDER BY o.id_ordem_compra_gado), o.id_ordem_compra_gado,
       'SOL-' || o.id_ordem_compra_gado, o.data_compra, o.data_compra + INTERVAL '1 day',
       CASE WHEN o.id_ordem_compra_gado = 24563 THEN 1 ELSE 2 END,
       'MON-' || o.id_ordem_compra_gado, 'OPERADOR',
       CASE WHEN o.id_ordem_compra_gado = 24562 THEN 3 WHEN o.id_ordem_compra_gado = 24563 THEN NULL ELSE 1 END,
       o.id_propriedade_rural
  FROM orbex_pec.ordem_compra_gado o
 WHERE o.id_ordem_compra_gado IN (24547, 24550, 24561, 24562, 24563);

INSERT INTO orbex_pec.historico_bloqueio_propriedade
  (id_historico_bloqueio_propriedade, id_propriedade_rural, data, tipo, motivo, usuario)
SELECT 1, o.id_propriedade_rural, CURRENT_DATE - 30, 'B', 'Embargo ambiental em análise', 'SUPERVISOR'
  FROM orbex_pec.ordem_compra_gado o WHERE o.id_ordem_compra_gado = 24565;

SELECT setval('orbex_pec.sq_ordem_compra_monitoramento', 100);
SELECT setval('orbex_pec.sq_preco_originacao', 10);
SELECT setval('orbex_pec.sq_preco_originacao_item', 100);
SELECT setval('orbex_ven.sq_transportadora', 10);
SELECT setval('orbex_pec.sq_historico_bloqueio_propriedade', 10);
