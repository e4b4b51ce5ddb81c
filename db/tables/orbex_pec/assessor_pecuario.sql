-- Livestock assessors (brokers) and how their commission is worked out:
-- METODO_CALCULO 'F' a fixed value per order, 'P' a rate on the cattle's value.
CREATE TABLE orbex_pec.tipo_comissao (
  id_tipo_comissao numeric(10)  NOT NULL PRIMARY KEY,
  descricao        varchar(100) NOT NULL,
  metodo_calculo   varchar(1)   NOT NULL,   -- 'P' percentage, 'F' fixed value per order
  tipo_valor_percentual       varchar(1), -- 'E' a rate per cattle species
  alterar_aliquota_negociacao numeric(1)  DEFAULT 0
);
CREATE TABLE orbex_pec.assessor_pecuario (
  id_assessor_pecuario numeric(10) NOT NULL PRIMARY KEY,
  id_entidade          numeric(10) NOT NULL UNIQUE,
  id_tipo_comissao     numeric(10)
);
