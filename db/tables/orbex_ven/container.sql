-- Export containers of a sales order and the export invoice they travel under.
CREATE TABLE IF NOT EXISTS orbex_ven.invoice (
  id_invoice     numeric(12) NOT NULL PRIMARY KEY,
  numero_invoice varchar(30) NOT NULL
);
CREATE TABLE IF NOT EXISTS orbex_ven.container (
  sequencial_container numeric(12) NOT NULL PRIMARY KEY,
  sequencial_pedido    numeric(12) NOT NULL,
  id_invoice           numeric(12)
);
CREATE INDEX IF NOT EXISTS container_pedido ON orbex_ven.container (sequencial_pedido);

-- What an exported item names of the container its order filled: the drawback act
-- and the export registration.
ALTER TABLE orbex_ven.container
  ADD COLUMN IF NOT EXISTS numero_drawback            varchar(20),
  ADD COLUMN IF NOT EXISTS numero_registro_exportacao varchar(20);
