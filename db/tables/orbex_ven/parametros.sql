-- Sales and invoicing parameters of a company (one row per company): whether it
-- issues electronic invoices (UTILIZA_NFE 1) and in which environment
-- (IDENTIFICACAO_AMBIENTE_NFE 1 production, 2 homologation), the species and series
-- of its cattle invoices and of their returns, and whether the plant numbers its
-- invoices itself (CONTROLA_NUMERACAO_NOTA 1).
CREATE TABLE IF NOT EXISTS orbex_ven.parametros (
  codigo_empresa             numeric(5)  NOT NULL PRIMARY KEY,
  utiliza_nfe                numeric(1)  DEFAULT 0,
  identificacao_ambiente_nfe numeric(1)  DEFAULT 2,
  tipo_emissor               numeric(2)  DEFAULT 0,
  serie_materia_prima        varchar(3),
  especie_materia_prima      varchar(10),
  controla_numeracao_nota    numeric(1)  DEFAULT 0,
  -- series of the plant's own return invoices numbered with species "NF"
  serie_devolucao_entrada    varchar(3)
);
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_nfe                numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS tipo_emissor               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS especie_materia_prima      varchar(10),
  ADD COLUMN IF NOT EXISTS serie_materia_prima        varchar(3),
  ADD COLUMN IF NOT EXISTS especie_dev_materia_prima  varchar(10),
  ADD COLUMN IF NOT EXISTS serie_dev_materia_prima    varchar(3),
  ADD COLUMN IF NOT EXISTS controla_numeracao_nota    numeric(1) DEFAULT 0;
