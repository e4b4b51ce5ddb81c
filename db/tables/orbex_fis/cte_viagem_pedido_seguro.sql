-- The insurance of a trip's order: its insurer and the endorsement number that the
-- endorsement of the order's CT-e writes back.
--
-- The trip orders themselves belong to the trips' stand-in; the endorsement needs
-- only their id and the CT-e an order names, so the table is made here only when the
-- trips' file (which sorts before this one) has not made it.
CREATE TABLE IF NOT EXISTS orbex_fis.cte_viagem_pedido (
  id_cte_viagem_pedido numeric(12) NOT NULL PRIMARY KEY
);
ALTER TABLE orbex_fis.cte_viagem_pedido ADD COLUMN IF NOT EXISTS id_cte numeric(12);

CREATE TABLE orbex_fis.cte_viagem_pedido_seguro (
  id_cte_viagem_pedido_seguro numeric(12) NOT NULL PRIMARY KEY,
  id_cte_viagem_pedido        numeric(12) NOT NULL,
  id_seguradora               numeric(12),
  numero_apolice              varchar(20),
  numero_averbacao            varchar(40)
);
CREATE INDEX cte_viagem_pedido_seguro_pedido ON orbex_fis.cte_viagem_pedido_seguro (id_cte_viagem_pedido);
