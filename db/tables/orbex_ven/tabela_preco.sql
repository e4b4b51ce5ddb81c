-- Price tables of sales orders; a table whose CODIGO_INDICE is not 1 (the national
-- currency) prices in an index, and the titles of its orders are worth their value
-- times the index at the boleto's base date.
CREATE TABLE orbex_ven.tabela_preco (
  sequencial_tabela_preco numeric(10)  NOT NULL PRIMARY KEY,
  descricao               varchar(60),
  codigo_indice           numeric(5)   DEFAULT 1
);

-- The number the user types for a price table, its company (price tables of a company
-- of their own when the company's parameters decentralise them), whether it is
-- cancelled (CANCELADO 1) and its kind of price ('CA' and 'CO' price in cash).
ALTER TABLE orbex_ven.tabela_preco
  ADD COLUMN IF NOT EXISTS numero_tabela  numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5),
  ADD COLUMN IF NOT EXISTS cancelado      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_preco     varchar(2);

-- The agents who may sell by a price table.
CREATE TABLE IF NOT EXISTS orbex_ven.tabela_preco_representante (
  sequencial_tabela_preco numeric(10) NOT NULL,
  codigo_representante    numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_tabela_preco, codigo_representante)
);

-- A price table priced over a base table: its items may not go below the base
-- table's prices unless a released or promotion price allows it.
ALTER TABLE orbex_ven.tabela_preco ADD COLUMN IF NOT EXISTS sequencial_tabela_base numeric(10);
