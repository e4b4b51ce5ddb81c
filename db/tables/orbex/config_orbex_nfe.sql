ALTER TABLE orbex.config_orbex
  -- 1: the NF-e items carry the IPI records (the plant recovers IPI).
  ADD COLUMN IF NOT EXISTS recupera_ipi              numeric(1),
  -- Name of the printing routine of the incoming invoices printed from their list.
  ADD COLUMN IF NOT EXISTS imprime_nota_servico_gado varchar(100),
  -- The price table (ORBEX_VEN.ITEM_PRECO) of the state's guideline prices.
  ADD COLUMN IF NOT EXISTS tabela_pauta              numeric(10);
