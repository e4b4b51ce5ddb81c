-- Items of an NF-e.
CREATE TABLE orbex_nfe.item_nota (
  id_item_nota   numeric(12)   NOT NULL PRIMARY KEY,
  id_nota_fiscal numeric(12)   NOT NULL,
  numero_item    numeric(4),
  codigo_produto varchar(60),
  descricao      varchar(200),
  unidade        varchar(6),
  quantidade     numeric(15,4) DEFAULT 0,
  valor_unitario numeric(15,6) DEFAULT 0,
  valor_total    numeric(15,2) DEFAULT 0
);
CREATE INDEX item_nota_nota ON orbex_nfe.item_nota (id_nota_fiscal);
CREATE TABLE orbex_nfe.nota_fiscal_cce (
  id_nota_fiscal_cce numeric(12) NOT NULL,
  nf_origem          numeric(12),
  serie_origem       varchar(3)
);
