-- Cargo manifests of company 1's road freight bills (ids 997851-997899).
-- Bill 997851 (no. 7851, issued) carries the plant's own invoices 7451 and 7452 of the
-- freight-bill demo; bill 997852 (no. 7852, issued) the invoices 7851 and 7852 of its
-- own, to two customers. Manifest 997851 (no. 1) of bill 997851 is printed; manifest
-- 997852 (no. 2) of bill 997852 is generated, with invoice 7851 only, so F8 in its
-- editor adds the bill's two invoices; manifest 997853 (no. 3) of the same bill was
-- cancelled and can be released back to generated.
INSERT INTO orbex_mat.nota_saida (sequencial_nota_saida, codigo_empresa, nota_saida, serie, especie, origem, situacao, data_emissao,
                                  data_saida, codigo_cliente, total_produtos, valor_total)
VALUES (997851, 1, 7851, '1', 'NFe', 'F', 'I', current_date, current_date, 26501, 3890.40, 3890.40),
       (997852, 1, 7852, '1', 'NFe', 'F', 'I', current_date, current_date, 26502, 1275.90, 1275.90);

INSERT INTO orbex_pec.frete_ctrc (
    id_frete_ctrc, codigo_empresa, numero_ctrc, serie, data_emissao, data_retorno, situacao, liberado, situacao_cte,
    tipo_conhecimento, tipo_servico, tipo_frete, tipo_viagem, quempaga, tipo_preco, id_entidade_remetente,
    id_entidade_destinatario, id_cidade_coleta, id_cidade_entrega, marca_veiculo, placa, uf_placa, id_natureza_carga,
    qtde_volumes, especie, peso_fatura, total_fatura, unidade_medida, peso_frete, valor_subtotal, valor_pedagio,
    base_calculo, aliquota, valor_icms, valor_total, nota_propria, sequencial_nota_saida, nota_saida_transportada,
    observacao, numero_rntrc, notas_manifesto)
VALUES
  (997851, 1, 7851, 'U', current_date, current_date, 'I', 0, 'D', 'N', 0, 'P', 'I', 0, 1, 101, 102, 5002704, 5001102,
   'VOLVO', 'HRT 4B51', 'MS', 997451, 260, 'CAIXAS', 4620.000, 6380.50, 1, 4620.000, 369.60, 35.40, 405.00, 12.0000,
   48.6000, 405.00, 1, 997451, 7451, 'MANTER RESFRIADO DE 0C A 5C', '04512345', '7451,7452'),
  (997852, 1, 7852, 'U', current_date, current_date, 'I', 0, 'D', 'N', 0, 'P', 'I', 1, 1, 101, 103, 5002704, 5002704,
   'VOLVO', 'HRT 4B51', 'MS', 997451, 95, 'CAIXAS', 1710.000, 5166.30, 1, 1710.000, 136.80, 0, 0, 0, 0, 136.80, 1,
   997851, 7851, 'ENTREGA EM DUAS PARADAS', '04512345', '7851, 7852');

INSERT INTO orbex_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, usuario_emissao,
                                       usuario_cancelamento, data_cancelamento, observacao, id_frete_ctrc, codigo_empresa)
VALUES (997851, 1, current_date, 'I', 'OPERADOR', NULL, NULL, 'CARGA LACRADA NA ORIGEM', 997851, 1),
       (997852, 2, current_date, 'G', 'OPERADOR', NULL, NULL, 'ENTREGAR PELA MANHA', 997852, 1),
       (997853, 3, current_date - 1, 'C', 'OPERADOR', 'OPERADOR', LOCALTIMESTAMP(0) - INTERVAL '1 day', 'EMITIDO EM DUPLICIDADE',
        997852, 1);

INSERT INTO orbex_pec.item_manifesto_carga (id_item_manifesto_carga, id_manifesto_carga, sequencial_nota_saida, valor_nota)
VALUES (997851, 997851, 997451, 4120.00),
       (997852, 997851, 997452, 2260.50),
       (997853, 997852, 997851, 3890.40);

-- The sequences start past the demo's keys.
SELECT setval('orbex_pec.sq_manifesto_carga', (SELECT MAX(id_manifesto_carga) FROM orbex_pec.manifesto_carga)::bigint);
SELECT setval('orbex_pec.sq_item_manifesto_carga', (SELECT MAX(id_item_manifesto_carga) FROM orbex_pec.item_manifesto_carga)::bigint);
