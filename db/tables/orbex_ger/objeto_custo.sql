-- Cost objects (cost centres) that invoices and titles are charged to.
CREATE TABLE IF NOT EXISTS orbex_ger.objeto_custo (
  codigo_objeto_custo numeric(10)  NOT NULL PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  ativo               numeric(1)   DEFAULT 1
);
