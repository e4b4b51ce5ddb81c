-- Kinds of bank movement ('C' credit, 'D' debit) and the bank histories that name a
-- movement's reason; a history proposes its species, which the user may change only
-- where PERMITE_ALTERAR_ESPECIE is not 0.
CREATE TABLE orbex_fin.especie_movimento (
  codigo_especie_movimento varchar(5)  NOT NULL PRIMARY KEY,
  descricao                varchar(60),
  tipo                     varchar(1)  NOT NULL
);
CREATE TABLE orbex_fin.historico_bancario (
  codigo_historico_bancario numeric(10) NOT NULL PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  codigo_especie_movimento  varchar(5),
  permite_alterar_especie   numeric(1) DEFAULT 1
);
