-- The GTIN codes of a product per company: PADRAO '13' the unit's EAN, '14' a box's
-- GTIN-14 (the box sold as a commercial unit).
CREATE TABLE orbex_ven.produto_ean (
  id_produto_ean numeric(12) NOT NULL PRIMARY KEY,
  codigo_produto varchar(60) NOT NULL,
  codigo_empresa numeric(5)  NOT NULL,
  codigo_ean     varchar(14) NOT NULL,
  padrao         varchar(2)  NOT NULL
);
CREATE INDEX produto_ean_produto ON orbex_ven.produto_ean (codigo_produto, codigo_empresa);
