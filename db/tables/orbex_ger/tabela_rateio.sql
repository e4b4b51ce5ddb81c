-- Apportionment tables: a title's value spread over commitments and cost objects
-- by percentage.
CREATE TABLE orbex_ger.tabela_rateio (
  id_tabela_rateio numeric(10)  NOT NULL PRIMARY KEY,
  descricao        varchar(100) NOT NULL
);
CREATE TABLE orbex_ger.tabela_rateio_item (
  id_tabela_rateio_item numeric(10)  NOT NULL PRIMARY KEY,
  id_tabela_rateio      numeric(10)  NOT NULL,
  codigo_empenho        numeric(10)  NOT NULL,
  codigo_objeto_custo   numeric(10),
  percentual            numeric(7,4) NOT NULL
);
