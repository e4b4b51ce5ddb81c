-- A shipping list of company 1 with its invoices, trip and manifests (menu "e-Doc de um
-- Romaneio" with 995501, "e-Doc de uma Viagem" with 995501, "e-Doc de MDF-e" with 995501
-- and 995502): two authorised invoices of the order 995501 go by the plant's own fleet
-- from Campo Grande to Goiânia on the trip 995501, whose freight bill 995590 (number
-- 1301) is authorised; the manifest 995501 (number 501) of that shipping list and trip is in
-- typing, with its tractor, one trailer, its driver, a seal, its insurance and a freight
-- payment; the manifest 995502 (number 502) of the same shipping list and trip is in
-- typing too, with none of the optional records.
INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio, numero_lacre, codigo_motorista, placa_veiculo)
VALUES (995501, 1, current_date, 'LAC-995501', 26501, 'KLM2B34');
INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente, sequencial_romaneio, reentrega)
VALUES (995501, 995501, 1, 26501, 995501, 0);
INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
                                   valor_total, data_criacao, data_emissao, chave_acesso, id_entidade_dest, nome_dest,
                                   numero_protocolo, data_autorizacao)
VALUES (995501, 1, 5501, '1', 'NFE', 'A', 1, 18450.00, now(), current_date,
        pg_temp.chave_nfe(50, current_date, '11222333000181', 55, 1, 5501), 995004, 'Mercado Central S/A',
        '150260099550101', now()),
       (995502, 1, 5502, '1', 'NFE', 'A', 1, 12300.00, now(), current_date,
        pg_temp.chave_nfe(50, current_date, '11222333000181', 55, 1, 5502), 995004, 'Mercado Central S/A',
        '150260099550201', now());
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, id_nota_fiscal, sequencial_romaneio,
                                  sequencial_pedido, codigo_cliente, peso_bruto, data_saida, data_emissao, total_produtos,
                                  valor_total)
VALUES (995501, 1, 5501, 995501, 995501, 995501, 26501, 6150.0, current_date, current_date, 18450.00, 18450.00),
       (995502, 1, 5502, 995502, 995501, 995501, 26501, 4100.0, current_date, current_date, 12300.00, 12300.00);
INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (995501, 995004, 'FA', 'fiscal@mercadocentral.example');

-- The trip and its authorised freight bill.
INSERT INTO orbex_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente, data_viagem) VALUES
  (995501, 1, 995001, date_trunc('day', now()));
INSERT INTO orbex_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem, sequencial_nota_saida) VALUES
  (995501, 995501, 995501), (995502, 995501, 995502);
INSERT INTO orbex_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, fechado, id_categoria_cte,
       id_entidade_emitente, id_entidade_remetente, id_entidade_destinatario, tomador_papel, tipo_cte, versao_modal,
       chave_acesso, data_emissao, valor_prestacao_servico_total, valor_total_carga, id_cte_viagem_pedido,
       usuario_criacao, data_criacao, numero_protocolo, data_autorizacao) VALUES
  (995590, 1, 1301, '1', 'CTe', 'A', 1, 1, 995001, 995001, 995004, 0, 0, '3.00',
   pg_temp.chave_nfe(50, current_date, '11222333000181', 57, 1, 1301), date_trunc('day', now()), 2100.00, 30750.00, 995501,
   'OPERADOR', now(), '150260099550301', now());

-- The manifests.
INSERT INTO orbex_fis.mdfe (id_mdfe, codigo_empresa, numero_documento, serie, chave_acesso, situacao_mdfe, situacao_fechamento,
       emitente_uf_codigo_ibge, tipo_ambiente, tipo_emitente, tipo_transportador, modelo_codigo_documento, data_emissao,
       data_saida, chave_acesso_digito, modalidade_transporte, forma_emissao, processo_emissao, processo_emissao_versao,
       uf_carregamento_inicial, uf_carregamento_inicial_codigo, uf_descarregamento_final, uf_descarregamento_final_cod,
       emitente_id_entidade, emitente_cnpj, emitente_inscricao_estadual, emitente_razao_social, emitente_nome_fantasia,
       emitente_endereco, emitente_endereco_numero, emitente_bairro, emitente_municipio_id, emitente_municipio_codigo,
       emitente_municipio_nome, emitente_cep, emitente_uf, emitente_fone, emitente_email, rntrc,
       total_quantidade_cte, total_quantidade_nfe, total_valor_mercadoria_transp, total_unidade_medida_carga,
       total_peso_bruto_carga, tipo_carga, produto_predominante, cep_inicial, cep_final,
       veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidadekg, veiculo1_capacidadem3, veiculo1_uf,
       veiculo1_tipo_rodado, veiculo1_tipo_carroceria, veiculo2_codigo, veiculo2_placa, veiculo2_tara,
       veiculo2_capacidadekg, veiculo2_capacidadem3, veiculo2_uf, veiculo2_tipo_carroceria,
       sequencial_romaneio, id_cte_viagem, data_criacao, usuario_criacao)
SELECT v.id, 1, v.numero, '1', pg_temp.chave_nfe(50, current_date, '11222333000181', 58, 1, v.numero), 'D', 'F',
       50, 2, 2, NULL, '58', now(), now(), NULL, 1, 1, 0, 'ORBEX 1.0',
       'MS', 50, 'GO', 52, 995001, '11222333000181', '283197450', 'Frigorífico Modelo Ltda', 'Frigorífico Modelo',
       'Rodovia BR 163', 'KM 10', 'Zona Industrial', 5002704, 5002704, 'Campo Grande', '79000-000', 'MS', '6733210000',
       'fiscal@frigorificomodelo.example', '12345678', v.qcte, 2, 30750.00, '01', 10250.0, 5, 'CARNE BOVINA RESFRIADA',
       '79000-000', '74000-000', 'F01', 'KLM2B34', 9800, 27000, 90, 'MS', '03', '02',
       CASE WHEN v.id = 995501 THEN 'R01' END, CASE WHEN v.id = 995501 THEN 'QWE4R56' END,
       CASE WHEN v.id = 995501 THEN 7200 END, CASE WHEN v.id = 995501 THEN 30000 END, CASE WHEN v.id = 995501 THEN 95 END,
       CASE WHEN v.id = 995501 THEN 'MS' END, CASE WHEN v.id = 995501 THEN '02' END,
       995501, 995501, now(), 'OPERADOR'
  FROM (VALUES (995501, 501, 1), (995502, 502, 0)) v(id, numero, qcte);
UPDATE orbex_fis.mdfe SET chave_acesso_digito = CAST(substr(chave_acesso, 44, 1) AS numeric) WHERE id_mdfe IN (995501, 995502);
INSERT INTO orbex_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal, id_cte, modelo_tipo, municipio_descarregamento_id)
VALUES (995501, 995501, 995501, NULL, 3, 5208707), (995502, 995501, 995502, NULL, 3, 5208707),
       (995503, 995501, NULL, 995590, 1, 5208707),
       (995504, 995502, 995501, NULL, 3, 5208707), (995505, 995502, 995502, NULL, 3, 5208707);
INSERT INTO orbex_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome) VALUES
  (995501, 995501, 5002704, 'Campo Grande'), (995502, 995502, 5002704, 'Campo Grande');
INSERT INTO orbex_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, lacre) VALUES (995501, 995501, 'LAC-995501');
INSERT INTO orbex_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, id_entidade, nome, cpf) VALUES
  (995501, 995501, NULL, 'José da Silva', '12345678909');
INSERT INTO orbex_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora,
       cnpj_seguradora, numero_apolice) VALUES
  (995501, 995501, 4, '11222333000181', 'Seguradora Rodoviária S/A', '55666777000188', 'AP-2026-0042');
INSERT INTO orbex_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES
  (995501, 995501, '0042202600000012');
INSERT INTO orbex_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_responsavel_pagamento, valor_contrato,
       tipo_pagamento, codigo_banco, agencia, digito_agencia) VALUES
  (995501, 995501, 995001, 2100.00, 0, '1', '1234', '5');
INSERT INTO orbex_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, tipo_componente,
       valor_componente) VALUES (995501, 995501, 4, 2100.00);
-- The employees who drive for the plant (function 55).
UPDATE orbex.config_orbex SET codigo_funcao_motorista = '55';
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf) VALUES
  (995501, 995501, 'Antônio Pereira', 'F', '529.982.247-25', 'MS');
INSERT INTO orbex_rh.funcionario (codigo_funcionario, nome, cpf, codigo_empresa, id_entidade, codigo_funcao) VALUES
  (995501, 'Antônio Pereira', '52998224725', 1, 995501, 55);
