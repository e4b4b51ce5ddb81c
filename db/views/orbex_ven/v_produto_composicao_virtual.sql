-- Whether a product is kept as a virtual composition (ORBEX_MAT.COMPOSICAO_VIRTUAL of
-- its material), for the composed-product check of an order read over a link.
CREATE OR REPLACE VIEW orbex_ven.v_produto_composicao_virtual AS
SELECT p.sequencial_produto, orbex_mat.composicao_virtual(p.codigo_material) AS composicao_virtual
  FROM orbex_ven.produto p;
