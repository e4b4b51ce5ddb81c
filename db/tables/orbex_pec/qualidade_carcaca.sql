-- Carcass qualities (bruising, maturity, grade).
CREATE TABLE orbex_pec.qualidade_carcaca (
  id_qualidade_carcaca numeric(10)  NOT NULL PRIMARY KEY,
  descricao            varchar(100) NOT NULL,
  ativo                numeric(1)   DEFAULT 1
);
