-- Units of measure of invoice items ("CB" head, "KG", "@").
CREATE TABLE orbex_mat.unidade_medida (
  codigo_unidade_medida varchar(6)  NOT NULL PRIMARY KEY,
  descricao             varchar(60) NOT NULL
);
