-- Budget commitments (empenhos) to which expenses and revenues are charged.
CREATE TABLE orbex_ger.empenho (
  codigo_empenho       numeric(10)  NOT NULL PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  codigo_grupo_empenho numeric(10),
  ativo                numeric(1)   DEFAULT 1
);
