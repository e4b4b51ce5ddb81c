-- The slaughter at the Rio Verde unit of the quarter that the head office received and
-- deboned into the demo shipping list's boxes (db/demo/99_safetrace.sql): animal 997951
-- of slaughter lot 997951, bought from Fazenda Rio Claro of Antônio Goiano. The
-- traceability document reads these rows over the link FILIAL.
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj)
VALUES (997951, 997951, 'Antônio Goiano', '321.654.987-00');
INSERT INTO orbex_fin.cidade (id_cidade, codigo_cidade, descricao, uf, latitude, longitude)
VALUES (997951, 997951, 'Rio Verde', 'GO', -17.7923, -50.9192);
INSERT INTO orbex_fin.cep (cep, codigo_cidade) VALUES ('75901-997', 997951);
INSERT INTO orbex_pec.propriedade_rural (id_propriedade_rural, id_entidade, descricao, cep, nirf, numero_car)
VALUES (997951, 997951, 'Fazenda Rio Claro', '75901-997', '7654321-0', 'GO-5208707-997951');
INSERT INTO orbex_pec.ordem_compra_gado (id_ordem_compra_gado, tipo_registro, codigo_empresa, situacao,
                                         id_propriedade_rural, id_entidade_proprietario)
VALUES (997951, 'O', 2, 'F', 997951, 997951);
INSERT INTO orbex_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, sequencia, data)
VALUES (997951, 997951, 3, current_date - 4 + time '06:30');
INSERT INTO orbex_pec.qualidade_carcaca (id_qualidade_carcaca, descricao) VALUES (997951, 'Uniforme');
INSERT INTO orbex_pec.carcaca_pesagem (id_carcaca_pesagem, id_lote_abate, modificado, id_qualidade_carcaca, peso1, peso2)
VALUES (997951, 997951, 0, 997951, 128.4, 127.9);
INSERT INTO orbex_pec.registro_abate (id_registro_abate, id_lote_abate, id_carcaca_pesagem, sequencia_abate, sexo,
                                      numero_dentes)
VALUES (997951, 997951, 997951, 17, 'F', 2);
INSERT INTO orbex_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, numero_nota_fiscal_produtor)
VALUES (997951, 997951, 4417);
INSERT INTO orbex_pec.gta (id_gta, id_ordem_compra_gado, numero_gta) VALUES (997951, 997951, 'GO-GTA-997951');
INSERT INTO orbex_pec.grupo_especie (id_grupo_especie, descricao) VALUES (997951, 'Bovinos');
INSERT INTO orbex_pec.especie_gado (id_especie_gado, descricao, sexo, id_grupo_especie)
VALUES (997951, 'Vaca', 'F', 997951);
INSERT INTO orbex_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (997951, 997951);
INSERT INTO orbex_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado)
VALUES (997951, 997951, 997951);
