-- Bases of the PIS/COFINS credit (EFD codes).
CREATE TABLE IF NOT EXISTS orbex_fis.base_credito_pis_cofins (
  codigo_credito numeric(3)   NOT NULL PRIMARY KEY,
  descricao      varchar(200) NOT NULL
);
