-- Items of a producer invoice, by species; their ICMS base and value add up to the
-- invoice's.
CREATE TABLE orbex_pec.item_nota_fiscal_produtor (
  id_item_nota_fiscal_produtor numeric(10)   NOT NULL PRIMARY KEY,
  id_nota_fiscal_produtor      numeric(10)   NOT NULL,
  id_especie_gado              numeric(10),
  quantidade                   numeric(10)   DEFAULT 0,
  peso                         numeric(15,3) DEFAULT 0,
  valor_unitario               numeric(15,6) DEFAULT 0,
  valor_total                  numeric(15,2) DEFAULT 0,
  base_calculo_icms            numeric(15,2) DEFAULT 0,
  aliquota_icms                numeric(9,4)  DEFAULT 0,
  valor_icms                   numeric(15,2) DEFAULT 0
);
CREATE INDEX item_nota_fiscal_produtor_nota ON orbex_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_item_nota_fiscal_produtor;
