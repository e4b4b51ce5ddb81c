-- The occurrences of a settlement (per invoice line of a legal-entity settlement).
CREATE TABLE orbex_pec.ocorrencia_acerto (
  id_ocorrencia_acerto  numeric(10)   NOT NULL PRIMARY KEY,
  id_acerto             numeric(10)   NOT NULL,
  id_acerto_nota_fiscal numeric(10),
  codigo_ocorrencia     numeric(10)   NOT NULL,
  data                  timestamp(0),
  valor                 numeric(15,2) DEFAULT 0,
  observacao            varchar(4000),
  origem                varchar(1),
  id_retencao_iva       numeric(10)
);
CREATE INDEX ocorrencia_acerto_acerto ON orbex_pec.ocorrencia_acerto (id_acerto);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_ocorrencia_acerto;
