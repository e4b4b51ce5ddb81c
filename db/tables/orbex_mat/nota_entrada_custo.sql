-- The cost distribution of an incoming invoice, which its payable titles inherit.
CREATE TABLE orbex_mat.nota_entrada_custo (
  id_nota_entrada_custo   numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_entrada numeric(12)   NOT NULL,
  codigo_empenho          numeric(10)   NOT NULL,
  codigo_objeto_custo     numeric(10),
  valor                   numeric(15,2) NOT NULL
);
CREATE INDEX nota_entrada_custo_nota ON orbex_mat.nota_entrada_custo (sequencial_nota_entrada);
