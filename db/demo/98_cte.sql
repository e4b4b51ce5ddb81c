-- Freight bills (CT-e) of the plant's own fleet for the console's tabs "CTe" and
-- "Viagem" (menu "e-Doc de um CT-e", ids 995001 to 995003, and "e-Doc de uma Viagem",
-- trip 995001): the plant (company 1's CNPJ) carries cattle of a butcher's to a market.
-- 995001 is typed, 995002 authorised, 995003 a paper bill typed by hand; the trip hauls
-- 995001 and 995002.
INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao, uf) VALUES
  (995001, 995001, 'Frigorífico Modelo Ltda (Frota)', 'J', '11.222.333/0001-81', '283197450', 'MS'),
  (995003, 995003, 'Açougue Bom Corte Ltda', 'J', '44555666000177', '281234567', 'MS'),
  (995004, 995004, 'Mercado Central S/A', 'J', '33444555000122', 'ISENTO', 'GO');
-- The plant's fleet issues freight bills of its own (the emitter of the CT-e voiding).
INSERT INTO orbex_ven.transportadora (sequencial_transportadora, id_entidade, razao_social, cgc, uf,
       gerar_conhecimento_transporte) VALUES
  (995001, 995001, 'Frigorífico Modelo Ltda (Frota)', '11.222.333/0001-81', 'MS', 1);
INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES
  (995001, 995003, 'FA', 'faturamento@bomcorte.example');
INSERT INTO orbex_fis.categoria_cte (id_categoria_cte, descricao, documento_manual, documento_emitido_fora_sistema) VALUES
  (1, 'CTe Rodoviário', 0, 0), (2, 'CT Manual', 1, 0);
INSERT INTO orbex_mat.material (codigo_material, descricao) VALUES (995001, 'FRETE PESO DE CARGA VIVA');
INSERT INTO orbex_fis.v_cte_tipo_medida (codigo_unidade, tipo_medida) VALUES ('01', 'PESO BRUTO');
UPDATE orbex_nfe.parametros SET versao_cte_modal = '3.00' WHERE codigo_empresa = 1;
UPDATE orbex_mat.estado SET fuso_horario = '-04:00' WHERE uf IN ('MS', 'MT', 'RO', 'AM');
UPDATE orbex_mat.estado SET fuso_horario = '-03:00' WHERE fuso_horario IS NULL;

INSERT INTO orbex_fis.cte_viagem (id_cte_viagem, codigo_empresa, id_emitente, data_viagem) VALUES
  (995001, 1, 995001, date_trunc('day', now()));
INSERT INTO orbex_fis.cte_viagem_pedido (id_cte_viagem_pedido, id_cte_viagem) VALUES (995001, 995001), (995002, 995001);

INSERT INTO orbex_fis.cte (id_cte, codigo_empresa, numero_documento, serie, especie, situacao, fechado, id_categoria_cte,
       id_entidade_emitente, id_entidade_remetente, id_entidade_destinatario, tomador_papel, tipo_cte, versao_modal,
       chave_acesso, data_emissao, valor_prestacao_servico_total, valor_total_carga, id_cte_viagem_pedido,
       usuario_criacao, data_criacao, numero_protocolo, data_autorizacao) VALUES
  (995001, 1, 1201, '1', 'CTe', 'D', 1, 1, 995001, 995003, 995004, 0, 0, '3.00',
   '50261211222333000181570010000012011000012011', date_trunc('day', now()), 1850.00, 52000.00, 995001,
   'OPERADOR', now(), NULL, NULL),
  (995002, 1, 1200, '1', 'CTe', 'A', 1, 1, 995001, 995003, 995004, 0, 0, '3.00',
   '50261211222333000181570010000012001000012001', date_trunc('day', now()) - interval '1 day', 1620.00, 47500.00, 995002,
   'OPERADOR', now() - interval '1 day', '150260000012345', now() - interval '1 day'),
  (995003, 1, 88, '1', 'CT', 'D', 1, 2, 995001, 995003, 995004, 0, 0, '3.00',
   NULL, date_trunc('day', now()), 900.00, 20000.00, NULL, 'OPERADOR', now(), NULL, NULL);

-- The typed bill as its text reads it, with its vehicle and driver.
INSERT INTO orbex_fis.v_cte (id_cte, codigo_empresa, versao_modal, chave_acesso, chave_acesso_dv, cct, emitente_uf_codigo_ibge,
       cfop, cfop_descricao, modelo_documento_fiscal, serie, numero_documento, data_emissao_formatada, fuso_horario,
       tipo_impressao, forma_emissao, tipo_ambiente, tipo_cte, processo_emissao_cte, processo_emissao_cte_versao,
       emitente_cidade_codigo_ibge, emitente_cidade, emitente_uf, modal, tipo_servico, cidade_ini_cmun, cidade_ini_xmun,
       cidade_ini_uf, cidade_fim_cmun, cidade_fim_xmun, cidade_fim_uf, retira, tomador_papel, rem_naocontribuinte_icms,
       emitente_cnpj, emitente_inscricao_estadual, emitente_razao_social)
VALUES (995001, 1, '3.00', '50261211222333000181570010000012011000012011', '1', '00001201', '50', '5353',
        'PRESTACAO DE SERVICO DE TRANSPORTE', '57', '1', '1201', to_char(now(), 'YYYY-MM-DD"T"HH24:MI:SS'), '-04:00',
        '1', '1', '2', '0', '0', 'ORBEX 1.0', '5002704', 'Campo Grande', 'MS', '01', '0', '5002704', 'Campo Grande', 'MS',
        '5208707', 'Goiania', 'GO', '1', 0, 0, '11222333000181', '283197450', 'Frigorífico Modelo Ltda');
INSERT INTO orbex_fis.cte_veiculo (id_cte_veiculo, id_cte, placa, tipo_rodado, uf) VALUES (995001, 995001, 'ABC1D23', '03', 'MS');
INSERT INTO orbex_fis.cte_motorista (id_cte_motorista, id_cte, nome, cpf) VALUES (995001, 995001, 'José da Silva', '12345678909');
