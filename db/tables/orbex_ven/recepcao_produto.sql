-- Physical receptions: goods taken back into the plant, closed (DATA_ENCERRAMENTO)
-- once counted. TIPO_RECEPCAO 'N' is a normal reception; SEQUENCIAL_NOTA_SAIDA the
-- outgoing invoice whose goods came back.
CREATE TABLE orbex_ven.recepcao_produto (
  id_recepcao_produto   numeric(12) NOT NULL PRIMARY KEY,
  numero_recepcao       numeric(12),
  codigo_empresa        numeric(5),
  tipo_recepcao         varchar(1) DEFAULT 'N',
  data_recepcao         timestamp(0),
  data_encerramento     timestamp(0),
  sequencial_nota_saida numeric(12)
);

-- The products counted in a reception.
CREATE TABLE orbex_ven.item_recepcao_produto (
  id_item_recepcao_produto numeric(12)   NOT NULL PRIMARY KEY,
  id_recepcao_produto      numeric(12)   NOT NULL,
  sequencial_produto       numeric(10),
  quantidade               numeric(15,3) DEFAULT 0,
  peso                     numeric(15,3) DEFAULT 0
);

-- The slaughter date and inspection number (SIF) of a received item's raw material, as
-- the sending unit declared them.
ALTER TABLE orbex_ven.item_recepcao_produto
  ADD COLUMN IF NOT EXISTS data_abate timestamp(0),
  ADD COLUMN IF NOT EXISTS sif        varchar(10);

-- The incoming invoice a reception counts (its number, series and supplier), and the
-- warehouse each counted product goes into.
ALTER TABLE orbex_ven.recepcao_produto
  ADD COLUMN IF NOT EXISTS nota_entrada      numeric(12),
  ADD COLUMN IF NOT EXISTS serie             varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10);
ALTER TABLE orbex_ven.item_recepcao_produto ADD COLUMN IF NOT EXISTS codigo_almoxarifado numeric(10);
