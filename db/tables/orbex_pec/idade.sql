-- Age bands of slaughtered cattle (months, both bounds inclusive); a price row
-- may carry the band it was classified in (LOTE_ABATE_PRECO.ID_IDADE).
CREATE TABLE orbex_pec.idade (
  id_idade      numeric(10)  NOT NULL PRIMARY KEY,
  descricao     varchar(60)  NOT NULL,
  meses_inicial numeric(5),
  meses_final   numeric(5),
  ativo         numeric(1)   DEFAULT 1
);
