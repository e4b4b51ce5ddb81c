-- Items of a settlement's incoming invoice by species of cattle.
CREATE TABLE orbex_pec.item_especie_nota (
  id_item_especie_nota    numeric(10)   NOT NULL PRIMARY KEY,
  sequencial_nota_entrada numeric(12)   NOT NULL,
  id_especie_gado         numeric(10),
  quantidade              numeric(10)   DEFAULT 0,
  peso                    numeric(15,3) DEFAULT 0,
  valor_unitario          numeric(15,6) DEFAULT 0,
  valor_total             numeric(15,2) DEFAULT 0,
  valor_pauta             numeric(15,2) DEFAULT 0,
  base_icms               numeric(15,2) DEFAULT 0,
  valor_icms              numeric(15,2) DEFAULT 0
);
CREATE INDEX item_especie_nota_nota ON orbex_pec.item_especie_nota (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_item_especie_nota;
