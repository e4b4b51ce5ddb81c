-- Holding pens of a plant, where received cattle wait for slaughter.
CREATE TABLE orbex_pec.curral (
  id_curral      numeric(10)  NOT NULL PRIMARY KEY,
  codigo_empresa numeric(5)   NOT NULL,
  descricao      varchar(30)  NOT NULL,
  numero_curral  varchar(10),   -- the number painted on the pen
  capacidade     numeric(5),
  ativo          numeric(1)   DEFAULT 1
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_curral;
