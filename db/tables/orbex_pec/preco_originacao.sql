-- Origination price tables of a company: per species a base price and the margin
-- a buyer may negotiate above it, in force between two dates. SITUACAO 'A' is
-- active; ENCERRADA 1 a table closed before its end.
CREATE TABLE orbex_pec.preco_originacao (
  id_preco_originacao numeric(10)  NOT NULL PRIMARY KEY,
  codigo_empresa      numeric(5)   NOT NULL,
  descricao           varchar(100),
  vigencia_inicial    timestamp(0) NOT NULL,
  vigencia_final      timestamp(0) NOT NULL,
  situacao            varchar(1)   DEFAULT 'A',
  encerrada           numeric(1)   DEFAULT 0
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_preco_originacao;

CREATE TABLE orbex_pec.preco_originacao_item (
  id_preco_originacao_item numeric(10)   NOT NULL PRIMARY KEY,
  id_preco_originacao      numeric(10)   NOT NULL,
  id_especie_gado          numeric(10)   NOT NULL,
  valor_base               numeric(15,4),
  valor_margem_negociacao  numeric(15,4),
  UNIQUE (id_preco_originacao, id_especie_gado)
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_preco_originacao_item;
