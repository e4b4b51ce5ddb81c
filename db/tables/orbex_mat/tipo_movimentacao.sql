-- Stock movement types; CLASSIFICACAO 'R' marks a reclassification of goods.
CREATE TABLE orbex_mat.tipo_movimentacao (
  id_tipo_movimentacao numeric(10) NOT NULL PRIMARY KEY,
  descricao            varchar(60),
  classificacao        varchar(1)
);
