-- Documents attached to an incoming invoice.
CREATE TABLE orbex_mat.nota_entrada_anexos (
  id_nota_entrada_anexos  numeric(12) NOT NULL PRIMARY KEY,
  sequencial_nota_entrada numeric(12) NOT NULL,
  descricao               varchar(250),
  nome_arquivo            varchar(250),
  arquivo                 bytea
);
CREATE INDEX nota_entrada_anexos_nota ON orbex_mat.nota_entrada_anexos (sequencial_nota_entrada);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_nota_entrada_anexos;
