-- Visas ("V"), approvals ("A") and refusals ("R") given to a payable title, one row
-- each, written by the approval workflow outside the module.
CREATE TABLE orbex_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar   numeric(12) NOT NULL,
  tipo                      varchar(1)  NOT NULL,
  usuario                   varchar(63),
  data                      timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX titulo_pagar_aprovacao_titulo ON orbex_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_titulo_pagar_aprovacao;
