-- Traceability of the demo: company 2's documents go through the demo's traceability
-- library beside the host (host/DLLSafeTrace.cpp), which writes each call into
-- out/demo-peers/safetrace/ and answers "Recebido". The address is only handed to the
-- library; no service is reached.
UPDATE orbex_ven.parametros SET url_safe_trace = 'https://safetrace.demo.invalid/envio' WHERE codigo_empresa = 2;

-- The Rio Verde unit of company 2 keeps its slaughter in its own database, reached
-- through the link FILIAL (db/demo_filial/20_rastreio_abate.sql). A quarter of its
-- animal 997951, received here (reception consistency 997951 from company 2), was
-- deboned with the two sides of animal 26300 in production order 995601, so the demo
-- list's boxes also carry that quarter, read over the link.
INSERT INTO orbex.unidade (id_unidade, codigo_empresa, descricao, dblink)
VALUES (997951, 2, 'Unidade Rio Verde', 'FILIAL');
INSERT INTO orbex_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, data_abate, sif)
VALUES (997951, 997951, current_date - 4 + time '06:30', '2112');
INSERT INTO orbex_ven.consistencia_item_recepcao (id_consistencia_item_recepcao, numero_caixa, id_item_recepcao_produto,
                                                  codigo_empresa_origem)
VALUES (997951, 'Q997951-1', 997951, 2);
INSERT INTO orbex_pcp.lote_entrada (id_lote_entrada, numero_caixa, numero_sif, id_item_recepcao_produto)
VALUES (997951, 'Q997951-1', 2112, 997951);
INSERT INTO orbex_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda) VALUES (997951, 997951, 997951, 1);
INSERT INTO orbex_pec.pesagem_desossa (id_pesagem_desossa, id_lote_entrada, id_ordem_producao, id_registro_abate, data_movimento)
VALUES (997951, 997951, 995601, 997951, current_date - 2 + time '05:10');
