-- The billing days of each company: a day must be opened before notes are billed on
-- it and is closed when its billing ends. SITUACAO 'A' open, 'F' closed, 'P' (or
-- empty) prepared but not yet opened.
CREATE TABLE orbex_fis.controle_data_faturamento (
  id_controle_data_faturamento numeric(12)  NOT NULL PRIMARY KEY,
  codigo_empresa               numeric(5)   NOT NULL,
  data_faturamento             timestamp(0) NOT NULL,
  situacao                     varchar(1),
  UNIQUE (codigo_empresa, data_faturamento)
);
