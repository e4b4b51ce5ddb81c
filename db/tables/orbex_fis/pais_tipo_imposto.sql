-- The tax types of each country.
CREATE TABLE IF NOT EXISTS orbex_fis.pais_tipo_imposto (
  id_pais             numeric(5) NOT NULL,
  codigo_tipo_imposto numeric(5) NOT NULL,
  PRIMARY KEY (id_pais, codigo_tipo_imposto)
);
