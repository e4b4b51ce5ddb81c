-- Prices of a product in a price table (among them the state's guideline prices,
-- the table CONFIG_ORBEX.TABELA_PAUTA names).
CREATE TABLE orbex_ven.item_preco (
  sequencial_item_preco   numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_tabela_preco numeric(10)   NOT NULL,
  sequencial_produto      numeric(10)   NOT NULL,
  preco                   numeric(15,4) DEFAULT 0
);
CREATE INDEX item_preco_produto ON orbex_ven.item_preco (sequencial_produto, sequencial_tabela_preco);

-- What the price list gives an order item (ORBEX_VEN.PKG_TABELA_PRECO): the minimum
-- price, a released price and a promotion price below it, and the minimum negotiated
-- weight.
ALTER TABLE orbex_ven.item_preco
  ADD COLUMN IF NOT EXISTS preco_minimo          numeric(15,4),
  ADD COLUMN IF NOT EXISTS preco_liberado        numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS preco_promocao        numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS peso_minimo_negociado numeric(15,3);
