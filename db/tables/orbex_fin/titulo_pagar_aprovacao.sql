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
-- The same workflow visas ("V") and approves ("A") the collection instructions that
-- need approval: such a row names the instruction and no payable title.
ALTER TABLE orbex_fin.titulo_pagar_aprovacao ADD COLUMN IF NOT EXISTS sequencial_instrucao_receber numeric(12);
ALTER TABLE orbex_fin.titulo_pagar_aprovacao ALTER COLUMN sequencial_titulo_pagar DROP NOT NULL;
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_instrucao ON orbex_fin.titulo_pagar_aprovacao (sequencial_instrucao_receber);
