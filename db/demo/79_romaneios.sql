-- Demo plant: an approved order of company 1 slaughtered yesterday on Sítio Bela
-- Vista, with two lots to walk every slip of the lot panel's print button:
--
--   26800  6 BOI and 3 VACA weighed in halves, a sanitary slaughter of a VACA,
--          a carcass whose second half has its own typification and quality, a
--          condemned carcass (typification "TF" with a discount), a typification
--          "N" (not printed), weight discounts of 2 %, a destination, a long
--          observation, one carcass without a slaughter register, price rows
--   26801  2 BUBALINO weighed whole, no start date or time, no destination
--
-- The slip printed is chosen by ORBEX.CONFIG_ORBEX; to switch it:
--   UPDATE orbex.config_orbex SET layout_romaneio_ordem_compra = 'LAYOUT_G';  -- G, H, I, J, K, L, M or NULL
--   UPDATE orbex.config_orbex SET layout_pesagem_carcaca = 'LAYOUT_A';        -- A, B, C, D or NULL
UPDATE orbex.config_orbex SET layout_romaneio_ordem_compra = NULL, layout_pesagem_carcaca = 'LAYOUT_C';

INSERT INTO orbex_pec.especie_gado (id_especie_gado, descricao, sigla, sexo, ativo, pesagem) VALUES
  (26800, 'BUBALINO', 'BU', 'M', 1, 'U');
INSERT INTO orbex_pec.classificacao_pesagem
  (id_classificacao_pesagem, descricao, codigo_empresa, id_especie_gado, peso_inicial, peso_final,
   tipo_desconto, percentual_desconto, renegociar, ativo) VALUES
  (26800, 'BUBALINO', 1, 26800, 0, 999, 'P', 0, 0, 1);
INSERT INTO orbex_pec.tipificacao_gado (id_tipificacao_gado, descricao, sigla, desconto, graxaria, condenacao) VALUES
  (26800, 'TF', 'TF', 50.0, 0, 1),
  (26801, 'NORMAL', 'N', 0.0, 0, 0);
INSERT INTO orbex_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES
  (26800, 'NORMAL'), (26801, 'REGULAR');

CREATE TEMP TABLE demo_ordem_romaneio AS
SELECT * FROM orbex_pec.ordem_compra_gado WHERE id_ordem_compra_gado = 24565;
UPDATE demo_ordem_romaneio d
   SET id_ordem_compra_gado = 26800, situacao = 'AP', data_abate = current_date - 1,
       id_propriedade_rural = 306, id_entidade_proprietario = p.id_entidade,
       id_propriedade_rural_receb = NULL, id_entidade_proprietario_receb = NULL, id_ordem_recebimento = NULL
  FROM orbex_pec.propriedade_rural p
 WHERE p.id_propriedade_rural = 306;
INSERT INTO orbex_pec.ordem_compra_gado SELECT * FROM demo_ordem_romaneio;
DROP TABLE demo_ordem_romaneio;

INSERT INTO orbex_pec.recebimento_gado
  (id_recebimento_gado, id_ordem_compra_gado, codigo_empresa, data_emissao, id_entidade_proprietario,
   id_propriedade_rural, conferente, usuario)
SELECT 26800, 26800, 1, current_date - 2 + time '16:00', p.id_entidade, 306, 'Dirceu Amaral', 'OPERADOR'
  FROM orbex_pec.propriedade_rural p WHERE p.id_propriedade_rural = 306;
INSERT INTO orbex_pec.item_recebimento_gado
  (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_curral, quantidade) VALUES
  (26800, 26800, 1, 101, 6), (26801, 26800, 2, 102, 4), (26802, 26800, 26800, 103, 2);

INSERT INTO orbex_pec.lote_abate
  (id_lote_abate, id_ordem_compra_gado, numero_lote, sequencia, data, data_inicio, data_fim,
   situacao_lote, integral, id_destino_abate, observacoes) VALUES
  (26800, 26800, 1, 1, current_date - 1, current_date - 1 + time '06:05', current_date - 1 + time '06:40',
   'C', 1, 1, 'Lote recebido com duas vacas contundidas; uma carcaça condenada pela inspeção (TF) e uma vaca '
   || 'abatida no sanitário antes da linha.'),
  (26801, 26800, 2, 2, current_date - 1, NULL, NULL, 'C', 1, NULL, 'Bubalinos pesados inteiros');
INSERT INTO orbex_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, id_curral, quantidade) VALUES
  (26800, 26800, 26800, 101, 6), (26801, 26800, 26801, 102, 4), (26802, 26801, 26802, 103, 2);

INSERT INTO orbex_pec.carcaca_pesagem
  (id_carcaca_pesagem, id_lote_abate, id_especie_gado, id_classificacao_pesagem, id_tipificacao_gado,
   id_qualidade_carcaca, id_tipificacao_gado_b, id_qualidade_carcaca_b, carcaca1, carcaca2, peso1, peso2,
   origem, modificado, liberado_entrada, data_pesagem, usuario, percentual_desconto_peso) VALUES
  (26800, 26800, 1, 104, 54, 26800, NULL, NULL, 1, 2, 140.5, 139.0, 'B', 1, 1, current_date - 1 + time '06:06', 'OPERADOR', 0),
  (26801, 26800, 1, 103, 26801, 26800, NULL, NULL, 3, 4, 128.0, 127.5, 'B', 1, 1, current_date - 1 + time '06:08', 'OPERADOR', 0),
  (26802, 26800, 1, 103, 55, 26800, 52, 26801, 5, 6, 150.2, 149.6, 'B', 1, 1, current_date - 1 + time '06:10', 'OPERADOR', 0),
  (26803, 26800, 1, 103, 26800, 26801, NULL, NULL, 7, 8, 145.0, 144.0, 'B', 1, 1, current_date - 1 + time '06:12', 'OPERADOR', 2),
  (26804, 26800, 1, 103, 54, 26800, NULL, NULL, 9, 10, 160.0, 158.5, 'B', 1, 1, current_date - 1 + time '06:14', 'OPERADOR', 2),
  (26805, 26800, 1, 103, 54, 26800, NULL, NULL, 11, 12, 135.0, 134.0, 'B', 1, 1, current_date - 1 + time '06:16', 'OPERADOR', 0),
  (26806, 26800, 2, 112, 52, 26800, NULL, NULL, 13, 14, 105.0, 104.5, 'B', 1, 1, current_date - 1 + time '06:18', 'OPERADOR', 0),
  (26807, 26800, 2, 112, 54, 26801, NULL, NULL, 15, 16, 98.0, 97.5, 'B', 1, 1, current_date - 1 + time '06:20', 'OPERADOR', 0),
  (26808, 26800, 2, 112, 51, 26800, NULL, NULL, 17, 18, 110.0, 109.0, 'B', 1, 1, current_date - 1 + time '06:22', 'OPERADOR', 0),
  (26810, 26801, 26800, 26800, 54, 26800, NULL, NULL, 19, 0, 420.0, 0, 'B', 1, 1, current_date - 1 + time '07:02', 'OPERADOR', 0),
  (26811, 26801, 26800, 26800, 54, 26800, NULL, NULL, 20, 0, 435.5, 0, 'B', 1, 1, current_date - 1 + time '07:04', 'OPERADOR', 0);

-- The slaughter line's register; 26808 was weighed but never registered.
INSERT INTO orbex_pec.registro_abate (id_registro_abate, id_carcaca_pesagem, id_lote_abate, sequencia_abate) VALUES
  (26800, 26800, 26800, 1), (26801, 26801, 26800, 2), (26802, 26802, 26800, 3), (26803, 26803, 26800, 4),
  (26804, 26804, 26800, 5), (26805, 26805, 26800, 6), (26806, 26806, 26800, 7), (26807, 26807, 26800, 8),
  (26810, 26810, 26801, 9), (26811, 26811, 26801, 10);

INSERT INTO orbex_pec.abate_sanitario
  (id_abate_sanitario, id_lote_abate, id_especie_gado, id_tipificacao_gado, id_qualidade_carcaca, peso_medio) VALUES
  (26800, 26800, 2, 54, 26800, 210.0);

-- Prices per arroba of the first lot's classes (the priced romaneio's table).
INSERT INTO orbex_pec.lote_abate_preco
  (id_lote_abate_preco, id_lote_abate, tipo_peso, id_classificacao_pesagem, id_especie_gado, quantidade, peso,
   valor_unitario_original, valor_unitario) VALUES
  (26800, 26800, 'M', 103, 1, 5, 1405.8, 315, 315),
  (26801, 26800, 'M', 104, 1, 1, 279.5, 318, 318),
  (26802, 26800, 'M', 112, 2, 3, 624.0, 290, 290);
