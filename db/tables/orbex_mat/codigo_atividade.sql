-- The municipal service activity codes a service invoice declares.
CREATE TABLE orbex_mat.codigo_atividade (
  codigo_atividade numeric(10)  NOT NULL PRIMARY KEY,
  descricao        varchar(200)
);
