-- Who a bordereau hands its titles to: a bank (CODIGO_BANCO), a factoring company
-- (CODIGO_FACTORING), or an affiliated company of the group (CODIGO_EMPRESA_COLIGADA).
ALTER TABLE orbex_fin.bordero
  ADD COLUMN IF NOT EXISTS codigo_factoring        numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa_coligada numeric(5);

-- The terms of a bordereau: the rate and the registration cost the bank or factoring
-- company charges, the agent who negotiated it and the financial product it was
-- negotiated under; the factoring companies by code.
ALTER TABLE orbex_fin.bordero
  ADD COLUMN IF NOT EXISTS taxa                  numeric(9,4)  DEFAULT 0,
  ADD COLUMN IF NOT EXISTS custo_registro        numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_representante  numeric(10),
  ADD COLUMN IF NOT EXISTS id_produto_financeiro numeric(10);
CREATE TABLE IF NOT EXISTS orbex_fin.produto_financeiro (
  id_produto_financeiro numeric(10)  NOT NULL PRIMARY KEY,
  descricao             varchar(100) NOT NULL
);
CREATE TABLE IF NOT EXISTS orbex_fin.factoring (
  codigo_factoring numeric(10)  NOT NULL PRIMARY KEY,
  razao_social     varchar(100) NOT NULL
);
