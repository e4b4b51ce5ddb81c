-- Price tables of sales orders; a table whose CODIGO_INDICE is not 1 (the national
-- currency) prices in an index, and the titles of its orders are worth their value
-- times the index at the boleto's base date.
CREATE TABLE orbex_ven.tabela_preco (
  sequencial_tabela_preco numeric(10)  NOT NULL PRIMARY KEY,
  descricao               varchar(60),
  codigo_indice           numeric(5)   DEFAULT 1
);
