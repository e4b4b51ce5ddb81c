-- Who a bordereau hands its titles to: a bank (CODIGO_BANCO), a factoring company
-- (CODIGO_FACTORING), or an affiliated company of the group (CODIGO_EMPRESA_COLIGADA).
ALTER TABLE orbex_fin.bordero
  ADD COLUMN IF NOT EXISTS codigo_factoring        numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa_coligada numeric(5);
