-- Brazilian states, with the ICMS rate of cattle within the state.
CREATE TABLE orbex_mat.estado (
  uf                 varchar(2)   NOT NULL PRIMARY KEY,
  nome               varchar(60)  NOT NULL,
  codigo_ibge        numeric(2),
  aliquota_icms_gado numeric(9,4),
  codigo_regiao_uf   varchar(2),   -- the state's region code, the DESTINO of the ICMS group rows; 'DE' the company's own region
  -- the state's tax-authority code in NF-e access keys: its IBGE code
  codigo_orgao_sefaz numeric(2)    GENERATED ALWAYS AS (codigo_ibge) STORED
);

-- The state's time zone as the fiscal documents write it ("-04:00").
ALTER TABLE orbex_mat.estado ADD COLUMN IF NOT EXISTS fuso_horario varchar(6);
