-- The signature check of a receipt's documents: whether the documents that came
-- with the cattle carry the farmer's signature as on the card of the register
-- (DOCUMENTACAO_ACEITA 1) or were refused (0).
CREATE TABLE orbex_pec.recebimento_gado_assinatura (
  id_recebimento_gado_assinatura numeric(10)  NOT NULL PRIMARY KEY,
  documentacao_aceita            numeric(1)   DEFAULT 0,
  data_conferencia               timestamp(0),
  usuario_conferencia            varchar(30),
  observacao                     varchar(4000)
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_recebimento_gado_assinatura;
