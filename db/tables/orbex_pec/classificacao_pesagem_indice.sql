-- The discount of a weight class whose TIPO_DESCONTO is not 'P': a value per
-- unit price in each currency index the orders may be negotiated in.
CREATE TABLE orbex_pec.classificacao_pesagem_indice (
  id_classificacao_pesagem numeric(10)   NOT NULL,
  codigo_indice            numeric(5)    NOT NULL,
  valor_desconto           numeric(15,4) NOT NULL DEFAULT 0,
  PRIMARY KEY (id_classificacao_pesagem, codigo_indice)
);
