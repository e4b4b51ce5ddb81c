-- Reasons a user gives when changing the unit price of a carcass-weight price row
-- (the company switch PARAMETROS.UTILIZA_MOTIVO_RECLASSIFICACAO); the row keeps
-- the reason chosen in LOTE_ABATE_PRECO.ID_MOTIVO_RECLASSIFICACAO.
CREATE TABLE orbex_pec.motivo_reclassificacao (
  id_motivo_reclassificacao numeric(10)  NOT NULL PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  ativo                     numeric(1)   DEFAULT 1
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_motivo_reclassificacao;
