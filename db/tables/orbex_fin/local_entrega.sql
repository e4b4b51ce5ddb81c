-- Delivery places of a client (where a sales order is delivered when it is not
-- the client's own address).
CREATE TABLE orbex_fin.local_entrega (
  sequencial_local_entrega numeric(10) NOT NULL PRIMARY KEY,
  codigo_cliente           numeric(10) NOT NULL,
  descricao                varchar(100),
  endereco                 varchar(100),
  numero                   varchar(10),
  bairro                   varchar(60),
  cep                      varchar(10)
);

-- The place's own code, city and coordinates (a trip's delivery point).
ALTER TABLE orbex_fin.local_entrega
  ADD COLUMN IF NOT EXISTS codigo_local varchar(30),
  ADD COLUMN IF NOT EXISTS cidade       varchar(60),
  ADD COLUMN IF NOT EXISTS latitude     numeric(12,8),
  ADD COLUMN IF NOT EXISTS longitude    numeric(12,8);
