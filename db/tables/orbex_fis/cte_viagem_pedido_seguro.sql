-- The insurance of a trip's order: its insurer and the endorsement number that the
-- endorsement of the order's CT-e writes back (orders of ORBEX_FIS.CTE_VIAGEM_PEDIDO).

CREATE TABLE orbex_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro numeric(12) NOT NULL PRIMARY KEY,
  id_cte_viagem_pedido        numeric(12) NOT NULL,
  id_seguradora               numeric(12),
  numero_apolice              varchar(20),
  numero_averbacao            varchar(40)
);
CREATE INDEX cte_viagem_pedido_seguro_pedido ON orbex_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido);
