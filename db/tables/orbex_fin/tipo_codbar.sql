-- Barcode types of payable boletos, per bank; CODIGO_BARRA_PADRAO = 1 marks the
-- bank's default type, proposed when a supplier's bank is chosen.
CREATE TABLE orbex_fin.tipo_codbar (
  id_tipo_codbar      numeric(10)  NOT NULL PRIMARY KEY,
  descricao           varchar(60)  NOT NULL,
  codigo_banco        numeric(5)   NOT NULL,
  codigo_barra_padrao numeric(1)   DEFAULT 0
);
CREATE INDEX tipo_codbar_banco ON orbex_fin.tipo_codbar (codigo_banco);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_tipo_codbar;
