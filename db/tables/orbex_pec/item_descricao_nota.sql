-- Described items of an incoming invoice (the return invoice's lines).
CREATE TABLE orbex_pec.item_descricao_nota (
  id_item_descricao_nota  numeric(10)   NOT NULL PRIMARY KEY,
  sequencial_nota_entrada numeric(12)   NOT NULL,
  descricao               varchar(200),
  codigo_unidade_medida   varchar(6),
  quantidade              numeric(15,3) DEFAULT 0,
  valor_unitario          numeric(15,6) DEFAULT 0,
  valor_total             numeric(15,2) DEFAULT 0
);
CREATE INDEX item_descricao_nota_nota ON orbex_pec.item_descricao_nota (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_item_descricao_nota;
