-- Sales parameters of the points of sale of each company: the series of the NF-e
-- issued for a coupon.
CREATE TABLE orbex_pdv.parametros_venda (
  codigo_empresa numeric(5) NOT NULL PRIMARY KEY,
  serie_nfe      numeric(3)
);
