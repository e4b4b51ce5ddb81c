-- Demo plant: the factory shop's point of sale. Company 1's points of sale reach the
-- demo's stand-in e-doc manager (50_edoc_manager.sql) in homologation; point of sale 1,
-- "Caixa 1 - Loja de Fábrica", issues its coupons as NFC-e in the normal emission and
-- prints them on the manager's printer. Coupons 1 and 2 are typed and wait to be sent
-- from the host's menu ("PDV: Enviar Cupom", then "PDV: Cancelar Cupom").
INSERT INTO orbex_pdv.parametros
  (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha, edoc_delimitador,
   edoc_motivos_contingencia, impressoras_edoc, versao_xml_nfce, versao_xml, identificacao_ambiente_nfce,
   cnpj_resp_tecnico, nome_resp_tecnico, email_resp_tecnico, fone_resp_tecnico)
VALUES (1, '127.0.0.1', 18480, 'FRIGORIFICO_MS', 'faturamento.demo', 'demo-edoc-senha', '|',
        'Sem internet na loja;Manager parado', 'Impressora Padrão eDoc', '4.00', '4.00', 2,
        '11222333000181', 'Informática Frigorífico Modelo', 'ti@frigorificomodelo.com.br', '6733456000');
INSERT INTO orbex_pdv.pdv (sequencial_pdv, codigo_empresa, descricao, ativo, modo_integracao, tipo_emissao,
       forma_impressao, nfce_impressora, serie_nota)
VALUES (1, 1, 'Caixa 1 - Loja de Fábrica', 1, 'ONLINE', 1, 'E', 'Impressora Padrão eDoc', 1);
INSERT INTO orbex_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao)
VALUES (4, '65', 'Nota Fiscal de Consumidor Eletrônica');
INSERT INTO orbex_pdv.forma_pagamento (sequencial_forma_pagamento, descricao, codigo_forma_pgto_sefaz)
VALUES (1, 'Dinheiro', '01'), (4, 'Cartão de Débito', '04');
INSERT INTO orbex_pdv.cupom (id_cupom, codigo_empresa, sequencial_pdv, numero_cupom, serie, tipo_nota, chave_acesso,
       senha_chave_acesso, codigo_modelo_documento, id_modelo_documento_efd, cpf, email, observacoes, valor_troco,
       data_emissao, tipo_emissao_nfce)
VALUES (1, 1, 1, 1, 1, 'NFCE', '50261211222333000181650010000000011876543210', 87654321, '65', 4,
        NULL, NULL, 'Obrigado pela preferência', 4.75, timestamp '2026-12-18 09:15:00', 1),
       (2, 1, 1, 2, 1, 'NFCE', '50261211222333000181650010000000021876543226', 87654322, '65', 4,
        '52998224725', 'cliente.loja@exemplo.com.br', NULL, 0, timestamp '2026-12-18 09:40:00', 1);
INSERT INTO orbex_pdv.cupom_item (id_cupom_item, id_cupom, numero_item, sequencial_ins, sequencial_produto,
       codigo_barra, codigo_natureza_operacao, quantidade, valor_unitario, valor_bruto, valor_total,
       valor_desconto, origem, icms_cst, icms_base_calculo, icms_aliquota, icms_valor, pis_cst, pis_base_calculo,
       pis_aliquota, pis_valor, cofins_cst, cofins_base_calculo, cofins_aliquota, cofins_valor,
       valor_aproximado_tributos, valor_total_tributos)
VALUES (1, 1, 1, 1, 26501, NULL, 5101, 2.5, 38.10, 95.25, 95.25, 0, 0, '000', 95.25, 17, 16.19,
        '01', 95.25, 1.65, 1.57, '01', 95.25, 7.60, 7.24, 25.63, 25.00),
       (2, 2, 1, 1, 26501, NULL, 5101, 1.2, 38.10, 45.72, 45.72, 0, 0, '000', 45.72, 17, 7.77,
        '01', 45.72, 1.65, 0.75, '01', 45.72, 7.60, 3.47, 12.30, 12.00),
       (3, 2, 2, 2, 26502, NULL, 5101, 3, 9.90, 29.70, 28.70, 1.00, 0, '000', 28.70, 17, 4.88,
        '01', 28.70, 1.65, 0.47, '01', 28.70, 7.60, 2.18, 7.72, 7.50);
INSERT INTO orbex_pdv.cupom_recebimento (id_cupom_recebimento, id_cupom, sequencial_forma_pagamento, origem, valor)
VALUES (1, 1, 1, 'M', 100.00),
       (2, 2, 1, 'M', 24.42),
       (3, 2, 4, NULL, 50.00);
SELECT setval('orbex_pdv.sq_cupom', 2);
