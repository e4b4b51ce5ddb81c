-- Stand-in rate table of the tax packages: per company and tax type, the rate the
-- other-tax computation (and the Uruguayan generation, for companies outside Brazil)
-- applies over the invoice's products. The plant's packages keep their own rules.
CREATE TABLE IF NOT EXISTS orbex_mat.aliquota_imposto_entrada (
  codigo_empresa      numeric(5)   NOT NULL,
  codigo_tipo_imposto numeric(5)   NOT NULL,
  aliquota            numeric(9,4) NOT NULL,
  PRIMARY KEY (codigo_empresa, codigo_tipo_imposto)
);
