-- Weight classes of a whole carcass per company and species (kilograms, both
-- bounds inclusive), with the discount a class carries: PERCENTUAL_DESCONTO when
-- TIPO_DESCONTO is 'P', a value per currency index otherwise.
CREATE TABLE orbex_pec.classificacao_pesagem (
  id_classificacao_pesagem numeric(10)   NOT NULL PRIMARY KEY,
  descricao                varchar(100)  NOT NULL,
  codigo_empresa           numeric(5),
  id_especie_gado          numeric(10),
  peso_inicial             numeric(15,3),
  peso_final               numeric(15,3),
  tipo_desconto            varchar(1)    DEFAULT 'P',
  percentual_desconto      numeric(9,4)  DEFAULT 0,
  renegociar               numeric(1)    DEFAULT 0,
  ativo                    numeric(1)    DEFAULT 1
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_classificacao_pesagem;
