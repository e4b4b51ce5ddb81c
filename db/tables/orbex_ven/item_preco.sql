-- Prices of a product in a price table (among them the state's guideline prices,
-- the table CONFIG_ORBEX.TABELA_PAUTA names).
CREATE TABLE orbex_ven.item_preco (
  sequencial_item_preco   numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_tabela_preco numeric(10)   NOT NULL,
  sequencial_produto      numeric(10)   NOT NULL,
  preco                   numeric(15,4) DEFAULT 0
);
CREATE INDEX item_preco_produto ON orbex_ven.item_preco (sequencial_produto, sequencial_tabela_preco);
