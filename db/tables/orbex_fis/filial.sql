-- Branches of a company (CODIGO_EMPRESA_FILIAL is a branch of CODIGO_EMPRESA).
CREATE TABLE orbex_fis.filial (
  codigo_empresa        numeric(5) NOT NULL,
  codigo_empresa_filial numeric(5) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);
