-- The point-of-sale module's switch per company: a company's points of sale issue
-- fiscal coupons only while it has a row here with UTILIZA_PDV 1.
CREATE TABLE orbex_pdv.parametro_empresa (
  codigo_empresa numeric(5) NOT NULL PRIMARY KEY,
  utiliza_pdv    numeric(1) DEFAULT 1 NOT NULL
);
