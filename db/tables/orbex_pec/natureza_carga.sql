-- Natures of the cargo a freight bill carries; 'I' marks one no longer offered. A nature
-- that includes the payable title asks the title data for its cost object; the accounts
-- and cost objects a nature fixes are locked in the title data.
CREATE TABLE orbex_pec.natureza_carga (
  id_natureza_carga      numeric(10) NOT NULL PRIMARY KEY,
  descricao_natureza     varchar(60) NOT NULL,
  situacao               varchar(1) DEFAULT 'A',
  inclui_titulo_pagar    numeric(1) DEFAULT 0,
  codigo_empenho_pagar   numeric(10),
  codigo_empenho_receber numeric(10),
  objeto_custo_pagar     numeric(10),
  objeto_custo_receber   numeric(10)
);
