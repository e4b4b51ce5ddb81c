-- The demo shipping list's boxes traced back to the carcass they were deboned from: both
-- boxes of order 995601 were made in production table 995601 ("Traseiro") from the two
-- sides of animal 26300 of slaughter lot 26305, shipped on pallet 995650, with their
-- tare and shelf life; the product's packaging weighs the trip's items.
INSERT INTO orbex_ven.embalagem (codigo_embalagem, descricao, peso) VALUES (995601, 'Caixa papelão 25 kg', 0.6);
UPDATE orbex_ven.produto
   SET codigo_embalagem = 995601, embalagem_individual = 0.05, quantidade_embalagem = 4, tara_producao = 0.1,
       peso_embalagem_coletiva = 0.2
 WHERE sequencial_produto = 26501;
UPDATE orbex_ven.item_pedido SET quantidade_peso = 49.870, quantidade_faturar = 2 WHERE sequencial_item_pedido = 995601;

INSERT INTO orbex_pcp.familia (id_familia, descricao) VALUES (995601, 'Traseiro');
INSERT INTO orbex_pcp.tabela_pcp (id_tabela_pcp, id_familia, data_criacao) VALUES (995601, 995601, current_date - 2);
INSERT INTO orbex_pcp.ordem_producao (id_ordem_producao, id_tabela_pcp, data_abate, sif)
SELECT 995601, 995601, la.data, e.sif
  FROM orbex_pec.lote_abate la, orbex_fis.empresa e WHERE la.id_lote_abate = 26305 AND e.codigo_empresa = 1;

-- The boxes' lots and the two quarters.
INSERT INTO orbex_pcp.lote_entrada (id_lote_entrada, numero_caixa, numero_sif, tara_total, data_validade, data_abate,
                                    id_pallet_expedicao, id_tabela_pcp)
SELECT 995600 + n, '99560100000000' || n, 1940, 0.8, current_date + 90, la.data, 995650, 995601
  FROM orbex_pec.lote_abate la, generate_series(1, 2) n WHERE la.id_lote_abate = 26305;
UPDATE orbex_ven.item_pedido_lote SET id_lote = id_item_pedido_lote WHERE id_item_pedido_lote IN (995601, 995602);
INSERT INTO orbex_pcp.lote_entrada (id_lote_entrada, numero_caixa, numero_sif)
VALUES (995611, 'Q26300-1', 1940), (995612, 'Q26300-2', 1940);
INSERT INTO orbex_pcp.quarteio (id_quarteio, id_lote_entrada, id_registro_abate, banda)
VALUES (995611, 995611, 26300, 1), (995612, 995612, 26300, 2);
INSERT INTO orbex_pec.pesagem_desossa (id_pesagem_desossa, id_lote_entrada, id_ordem_producao, id_registro_abate, data_movimento)
VALUES (995611, 995611, 995601, 26300, current_date - 2 + time '04:50'),
       (995612, 995612, 995601, 26300, current_date - 2 + time '04:55');
