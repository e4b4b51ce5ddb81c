-- Demo plant: what the slaughter romaneio by register (layout N) reads of lot 26800
-- (db/demo/79_romaneios.sql): the line's readings of each register (sex, age,
-- carcass typification, quality, destination, cold chamber), two quality
-- occurrences with a weight discount and one without, the truck weighings of the
-- order, the lot's farm weight and its transit permit.
--
-- The report layouts of the print button: LAYOUT_H, LAYOUT_M and LAYOUT_N, e.g.
--   UPDATE orbex.config_orbex SET layout_romaneio_ordem_compra = 'LAYOUT_N';
-- and for the negotiation section of layout N:
--   UPDATE orbex_pec.parametros SET agrupar_itens_valor_unitario = 1 WHERE codigo_empresa = 1;

INSERT INTO orbex_pec.tipificacao_carcaca (id_tipificacao_carcaca, descricao, sigla) VALUES
  (28400, 'GORDURA MEDIANA', 'GM'), (28401, 'GORDURA ESCASSA', 'GE');
INSERT INTO orbex_pec.ocorrencia_qualidade (id_ocorrencia_qualidade, codigo, descricao, desconto_quilo) VALUES
  (28400, 'CT01', 'CONTUSÃO GRAU 1', 2.5), (28401, 'AB02', 'ABSCESSO', 4.0), (28402, 'HM', 'HEMATOMA LEVE', 0);
INSERT INTO orbex_mat.camara (id_camara, codigo, descricao) VALUES
  (28400, 'C1', 'CÂMARA RESFRIAMENTO 1'), (28401, 'C2', 'CÂMARA RESFRIAMENTO 2');
INSERT INTO orbex_mat.endereco_almoxarifado (id_endereco_almoxarifado, codigo_almoxarifado, descricao, id_camara) VALUES
  (28400, 90, 'TRILHO 01', 28400), (28401, 90, 'TRILHO 02', 28401);

UPDATE orbex_pec.registro_abate r
   SET sexo = CASE WHEN w.id_especie_gado = 2 THEN 'F' ELSE 'M' END,
       id_idade = CASE WHEN w.id_especie_gado = 2 THEN 26302 ELSE 26301 END,
       id_tipificacao_carcaca = CASE WHEN w.peso1 >= 140 THEN 28400 ELSE 28401 END,
       id_qualidade_carcaca = w.id_qualidade_carcaca,
       id_tipificacao_gado = w.id_tipificacao_gado,
       id_especie_gado = w.id_especie_gado,
       id_endereco_almoxarifado = CASE WHEN r.sequencia_abate <= 4 THEN 28400 ELSE 28401 END
  FROM orbex_pec.carcaca_pesagem w
 WHERE w.id_carcaca_pesagem = r.id_carcaca_pesagem AND r.id_lote_abate = 26800;

INSERT INTO orbex_pec.registro_abate_ocorrencia
  (id_registro_abate_ocorrencia, id_registro_abate, id_ocorrencia_qualidade, descricao, desconto_quilos) VALUES
  (28400, 26801, 28400, 'CONTUSÃO GRAU 1', 2.5),
  (28401, 26806, 28401, 'ABSCESSO', 4.0),
  (28402, 26806, 28402, 'HEMATOMA LEVE', 0);

UPDATE orbex_pec.lote_abate SET peso_fazenda = 4800 WHERE id_lote_abate = 26800;
INSERT INTO orbex_pec.pesagem_gado
  (id_pesagem_gado, id_ordem_compra_gado, codigo_empresa, data_entrada, data_saida, placa, quantidade_cabecas,
   peso_entrada, peso_saida, peso_liquido, usuario) VALUES
  (28400, 26800, 1, current_date - 2 + time '15:10', current_date - 2 + time '15:50', 'DEM1A23', 12,
   20150, 15400, 4750, 'OPERADOR');
INSERT INTO orbex_pec.gta (id_gta, id_ordem_compra_gado, id_lote_abate, numero_gta, serie, quantidade) VALUES
  (28400, 26800, 26800, '512784', 'E', 10);
