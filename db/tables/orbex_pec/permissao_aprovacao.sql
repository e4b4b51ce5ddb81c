-- Who may approve the purchase orders of a company: one row per company and
-- database login (upper case, as the session user reads).
CREATE TABLE orbex_pec.permissao_aprovacao (
  codigo_empresa numeric(5)  NOT NULL,
  usuario        varchar(30) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
