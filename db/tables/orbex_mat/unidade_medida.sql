-- Units of measure ("KG", "UN", "CB", ...).
CREATE TABLE IF NOT EXISTS orbex_mat.unidade_medida (
  codigo_unidade_medida varchar(6)  NOT NULL PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);
