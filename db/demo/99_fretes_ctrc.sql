-- Road freight bills of company 1 with the invoices they carry (ids 997451-997499).
-- Bill 997451 (no. 7451, pending) carries two of the plant's own NF-e, invoices 7451
-- and 7452; bill 997452 (no. 7452, issued) a paper invoice of
-- model 1A of another issuer; bill 997453 (no. 7453, cancelled) another issuer's NF-e by
-- its access key. The nature of cargo, the freight price, the vehicle and its brand are
-- the bills' own reference rows.
INSERT INTO orbex_pec.natureza_carga (id_natureza_carga, descricao_natureza, situacao, inclui_titulo_pagar)
VALUES (997451, 'CARNE BOVINA RESFRIADA', 'A', 0),
       (997452, 'SEBO BOVINO', 'A', 1);

INSERT INTO orbex_pec.preco_frete (id_preco_frete, codigo_empresa, complemento_cidade, tipo_frete, valor_frete, valor_pedagio)
VALUES (997451, 1, 'CAMPO GRANDE - AQUIDAUANA', 1, 80.00, 35.40);

INSERT INTO orbex_fro.marca (id_marca, descricao) VALUES (997451, 'VOLVO');
INSERT INTO orbex_fro.equipamento (id_equipamento, placa, uf, descricao, id_marca, placa_carreta, rntrc)
VALUES (997451, 'HRT 4B51', 'MS', 'CAMINHAO BAU FRIGORIFICO', 997451, 'HRT 4C52', '04512345');

INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, especie, situacao, forma_emissao,
                                   emitente, modelo_documento, tipo_documento, chave_acesso, usuario_criacao, data_criacao)
VALUES (997451, 1, 7451, '1', 'NFe', 'A', 1, 0, '55', 1, '50261211222333000181550010000074511000074514', 'OPERADOR', LOCALTIMESTAMP(0)),
       (997452, 1, 7452, '1', 'NFe', 'A', 1, 0, '55', 1, '50261211222333000181550010000074521000074520', 'OPERADOR', LOCALTIMESTAMP(0));
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, origem, situacao, data_emissao,
                                  data_saida, codigo_cliente, total_produtos, valor_total, id_nota_fiscal)
VALUES (997451, 1, 7451, '1', 'NFe', 'F', 'I', current_date, current_date, NULL, 4120.00, 4120.00, 997451),
       (997452, 1, 7452, '1', 'NFe', 'F', 'I', current_date, current_date, NULL, 2260.50, 2260.50, 997452);

INSERT INTO orbex_pec.frete_ctrc (
    id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
    tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, quempaga, tipo_preco, id_preco_frete, id_entidade_remetente,
    id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, codigo_veiculo, marca_veiculo, placa, placa_carreta,
    uf_placa, id_natureza_carga, qtde_volumes, especie, peso_fatura, total_fatura, unidade_medida, peso_frete,
    valor_subtotal, valor_pedagio, base_calculo, valor_total, nota_propria, sequencial_nota_saida,
    nota_saida_transportada, observacao, data_cancelamento, usuario_cancelamento)
VALUES
  (997451, 1, 7451, 'U', current_date, current_date, 'P', 0, 'D', 'N', 0, 'P', 'I', 0, 1, 997451, 101, 102, 5002704, 5001102,
   997451, 'VOLVO', 'HRT 4B51', 'HRT 4C52', 'MS', 997451, 180, 'CAIXAS', 3250.000, 6380.50, 1, 3250.000,
   260.00, 35.40, 295.40, 295.40, 1, 997451, 7451, 'MANTER RESFRIADO DE 0C A 5C', NULL, NULL),
  (997452, 1, 7452, 'U', current_date, current_date, 'I', 0, 'D', 'N', 0, 'P', 'I', 1, 3, NULL, 102, 103, 5001102, 5002704,
   NULL, NULL, 'NRX 7A12', NULL, 'MS', 997452, 40, 'TAMBORES', 8000.000, 15200.00, 1, 8000.000,
   640.00, 0, 640.00, 640.00, 0, NULL, NULL, NULL, NULL, NULL),
  (997453, 1, 7453, 'U', current_date - 3, current_date - 3, 'C', 0, 'D', 'N', 0, 'P', 'V', 0, 1, NULL, 101, 103, 5002704,
   5002704, NULL, NULL, 'QAB 1C23', NULL, 'MS', 997451, 12, 'CAIXAS', 600.000, 1450.00, 1, 600.000,
   48.00, 0, 48.00, 48.00, 0, NULL, NULL, NULL, LOCALTIMESTAMP(0), 'OPERADOR');

INSERT INTO orbex_pec.frete_ctrc_nota (id_frete_ctrc_nota, id_frete_ctrc, modelo_nf, nota_fiscal_propria, sequencial_nota_saida,
                                       numero_documento, chave_acesso_nfe, serie, data_emissao, codigo_natureza_operacao,
                                       base_calculo_icms, valor_icms, base_calculo_icms_st, valor_icms_st, valor_produtos, valor_total_nf)
VALUES (997451, 997451, '55', 1, 997451, 7451, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (997452, 997451, '55', 1, 997452, 7452, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
       (997453, 997452, '1A', 0, NULL, 3318, NULL, '1', current_date - 1, 5101, 15200.00, 1824.00, 0, 0, 15200.00, 15200.00),
       (997454, 997453, '55', 0, NULL, 1234, '35261211111111111111550010000012341000012348', NULL, NULL, NULL,
        NULL, NULL, NULL, NULL, NULL, NULL);
