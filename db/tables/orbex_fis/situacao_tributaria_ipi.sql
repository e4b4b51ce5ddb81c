-- IPI tax situations; a return takes the reverse situation when there is one.
CREATE TABLE orbex_fis.situacao_tributaria_ipi (
  codigo_situacao_ipi         varchar(3)  NOT NULL PRIMARY KEY,
  descricao                   varchar(100),
  codigo_situacao_ipi_reversa varchar(3)
);
