-- The deliveries of a sales order: a re-delivery is controlled on the shipping list
-- that carries it again (SEQUENCIAL_ROMANEIO_REENTREGA); SITUACAO 'F' finished.
CREATE TABLE orbex_ven.controle_pedido_entregas (
  id_controle_pedido_entregas   numeric(12) NOT NULL PRIMARY KEY,
  sequencial_pedido             numeric(12) NOT NULL,
  sequencial_romaneio           numeric(12),
  sequencial_romaneio_reentrega numeric(12),
  situacao                      varchar(1),
  data                          timestamp(0)
);
CREATE INDEX controle_pedido_entregas_pedido ON orbex_ven.controle_pedido_entregas (sequencial_pedido);
