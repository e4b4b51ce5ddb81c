-- Species lines of a settlement's complement or own invoice line.
CREATE TABLE orbex_pec.acerto_especie_complemento (
  id_acerto_especie_complemento numeric(10)   NOT NULL PRIMARY KEY,
  id_acerto                     numeric(10)   NOT NULL,
  id_acerto_nota_fiscal         numeric(10),
  id_especie_gado               numeric(10),
  quantidade                    numeric(10)   DEFAULT 0,
  valor_unitario                numeric(15,6) DEFAULT 0,
  valor_total                   numeric(15,2) DEFAULT 0
);
CREATE INDEX acerto_especie_complemento_acerto ON orbex_pec.acerto_especie_complemento (id_acerto);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_acerto_especie_complemento;
