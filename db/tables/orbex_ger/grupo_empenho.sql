-- Groups of budget commitments; TIPO 'D' expense, 'R' revenue.
CREATE TABLE orbex_ger.grupo_empenho (
  codigo_grupo_empenho numeric(10)  NOT NULL PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  tipo                 varchar(1)   NOT NULL
);
