-- Kinds of payable and receivable titles (duplicata, promissory note, ...).
CREATE TABLE orbex_fin.especie_titulo (
  sequencial_especie_titulo numeric(10)  NOT NULL PRIMARY KEY,
  descricao                 varchar(60)  NOT NULL,
  sigla                     varchar(5),
  ativo                     numeric(1)   DEFAULT 1
);
