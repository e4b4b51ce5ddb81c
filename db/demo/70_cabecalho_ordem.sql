-- Demo plant: what the purchase order's header and its save check.
--
-- * Slaughter dates may lie 30 days around today.
-- * "Fazenda Santa Rita" (307, Valdir Antônio Costa) is blocked (10_cadastros);
--   "Fazenda Capão Alto" (340, João Batista Ferreira) was blocked and the block
--   approved away, so it may be bought from.
-- * Company farmers (1231 .. 1235) are checked against the state's registry on a new
--   order or a changed farm; "Pecuária Três Irmãos Ltda" (1233) is not active there.
-- * The procedências "UE" and "CN" require the signature check of the receipts.
-- * Slaughter on behalf of others: only Maria Aparecida de Souza (1202) has a
--   warehouse of third-party stock; every other farmer lacks one.
-- * Signature cards: João Batista Ferreira (1201) has a valid card, Maria Aparecida
--   de Souza (1202) an expired one, the others none.
-- * Receiving orders 24601 .. 24603 wait for a purchase order to link them; 24604 is
--   already linked to order 24547.

UPDATE orbex_pec.parametros SET dias_limite_abate = 30;

-- The employees are entities too: the buyer of an order must be an active one.
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, ativa, tipo_entidade)
SELECT 260 + f.codigo_funcionario, 1260 + f.codigo_funcionario, f.nome, 1, 'F' FROM orbex_rh.funcionario f;
UPDATE orbex_rh.funcionario SET id_entidade = 260 + codigo_funcionario;
UPDATE orbex.config_orbex SET utiliza_ordem_recebimento = 1, utiliza_rastreabilidade = 0;

INSERT INTO orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep, numero_car, roteiro) VALUES
  (340, 201, 'Fazenda Capão Alto', '79200-000', 'MS-5000203-CAPAO', 'MS-040, km 32, porteira azul');
INSERT INTO orbex_pec.propriedade_rural_distancia (id_propriedade_rural, codigo_empresa, distancia_terra, distancia_asfalto)
VALUES (340, 1, 18, 96);
INSERT INTO orbex_pec.historico_bloqueio_propriedade
  (id_historico_bloqueio_propriedade, id_propriedade_rural, data, tipo, motivo, usuario, situacao_aprovacao) VALUES
  (40, 340, current_date - 10, 'B', 'Pendência de GTA regularizada', 'SUPERVISOR', 'A');

UPDATE orbex_pec.pecuarista SET tipo_pessoa = (SELECT e.tipo_entidade FROM orbex_ven.entidade e
                                                WHERE e.id_entidade = orbex_pec.pecuarista.id_entidade);
UPDATE orbex_ven.entidade e SET uf = c.uf
  FROM orbex_fin.cep p JOIN orbex_fin.cidade c ON c.codigo_cidade = p.codigo_cidade
 WHERE p.cep = e.cep AND e.uf IS NULL;

INSERT INTO orbex_mat.almoxarifado (codigo_almoxarifado, descricao, codigo_empresa, terceiros, id_entidade_relacionada) VALUES
  (90, 'ESTOQUE DE TERCEIRO - MARIA APARECIDA DE SOUZA', 1, 2, 202),
  (10, 'ALMOXARIFADO GERAL', 1, 0, NULL);
INSERT INTO orbex_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao) VALUES
  (901, 90, 'CURRAL DE TERCEIROS'), (101, 10, 'PRATELEIRA A');

-- The cards are small PDF files; what the module shows is the stored file.
INSERT INTO orbex_pec.pecuarista_assinatura
  (id_pecuarista_assinatura, id_pecuarista, data_inclusao, data_vigencia, cartao_assinatura_nome, cartao_assinatura_arquivo) VALUES
  (1, 1, current_date - 200, NULL, 'cartao_joao_batista.pdf',
   convert_to('%PDF-1.4' || chr(10) || '% Cartão de assinatura de demonstração' || chr(10) || '%%EOF' || chr(10), 'UTF8')),
  (2, 2, current_date - 400, current_date - 30, 'cartao_maria_aparecida.pdf',
   convert_to('%PDF-1.4' || chr(10) || '%%EOF' || chr(10), 'UTF8'));

-- The state's reference prices of the demo's species.
INSERT INTO orbex_pec.pauta_compra_gado (id_pauta_compra_gado, uf, id_especie_gado, valor)
SELECT row_number() OVER (ORDER BY u.uf, g.id_especie_gado), u.uf, g.id_especie_gado,
       CASE u.uf WHEN 'MS' THEN 285 WHEN 'MT' THEN 270 ELSE 290 END - 10 * (g.id_especie_gado - 1)
  FROM (VALUES ('MS'), ('MT'), ('SP')) u(uf)
  CROSS JOIN orbex_pec.especie_gado g
 WHERE g.id_especie_gado <= 2;

-- Receiving orders: cattle that arrived before a purchase order existed.
INSERT INTO orbex_pec.ordem_compra_gado
  (id_ordem_compra_gado, tipo_registro, codigo_empresa, id_linha_producao, situacao, data_compra, data_emissao,
   usuario, id_entidade_proprietario, id_propriedade_rural, procedencia, codigo_indice)
SELECT v.id, 'R', 1, (SELECT min(id_linha_producao) FROM orbex_pcp.linha_producao WHERE codigo_empresa = 1),
       'PE', current_date - v.dias, current_date - v.dias, 'OPERADOR', v.entidade, v.fazenda, v.procedencia, 1
  FROM (VALUES (24601, 1, 203, 303, 'Fazenda Boa Esperança - Nioaque'),
               (24602, 2, 206, 306, 'Fazenda Dois Irmãos - Campo Grande'),
               (24603, 2, NULL::numeric, NULL::numeric, 'Carga sem nota - Sidrolândia'),
               (24604, 5, 201, 301, 'Fazenda Santa Fé - Bandeirantes')) v(id, dias, entidade, fazenda, procedencia);
UPDATE orbex_pec.ordem_compra_gado SET id_ordem_recebimento = 24604 WHERE id_ordem_compra_gado = 24547;

-- Orders whose procedência requires the signature check, one per card state: 24547
-- (valid card), 24525 (expired card), 24505 (no card). Order 24566 records the farmer
-- and farm its cattle are received from.
UPDATE orbex_pec.ordem_compra_gado SET id_destino_abate = 2 WHERE id_ordem_compra_gado = 24525;
UPDATE orbex_pec.ordem_compra_gado SET id_entidade_proprietario_receb = 203, id_propriedade_rural_receb = 303
 WHERE id_ordem_compra_gado = 24566;

-- How the assessors are paid: Marcos Vinícius Tavares (603) a fixed value per order,
-- the others a rate on the cattle's value.
INSERT INTO orbex_pec.tipo_comissao (id_tipo_comissao, descricao, metodo_calculo) VALUES
  (1, 'PERCENTUAL SOBRE O VALOR', 'P'), (2, 'VALOR FIXO POR ORDEM', 'F');
INSERT INTO orbex_pec.assessor_pecuario (id_assessor_pecuario, id_entidade, id_tipo_comissao)
SELECT id_entidade - 100, id_entidade, CASE id_entidade WHEN 103 THEN 2 ELSE 1 END
  FROM orbex_ven.entidade WHERE id_entidade BETWEEN 101 AND 105;
