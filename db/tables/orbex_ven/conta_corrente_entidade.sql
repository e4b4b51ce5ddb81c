-- Current account of the entities paid through the plant's purchases: the broker's
-- commission (TIPO 'CG', entity type 10) and the carrier's freight (TIPO 'FG', entity
-- type 7) of a cattle order. DOCUMENTO is the cattle receiving or the invoice the
-- entry belongs to; FATURADO turns 1 once the entry went into an invoice. Not the
-- bank-account register ORBEX_FIN.CONTA_CORRENTE_ENTIDADE.
CREATE TABLE orbex_ven.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(12)   NOT NULL PRIMARY KEY,
  id_entidade                numeric(10)   NOT NULL,
  tipo_entidade              numeric(3)    NOT NULL,
  tipo                       varchar(2)    NOT NULL,
  id_especie_comissao        numeric(10),
  id_acerto                  numeric(10),
  documento                  varchar(20),
  valor                      numeric(15,2) DEFAULT 0 NOT NULL,
  faturado                   numeric(1)    DEFAULT 0 NOT NULL,
  data_lancamento            timestamp     DEFAULT LOCALTIMESTAMP,
  historico                  varchar(200)
);
CREATE INDEX conta_corrente_entidade_acerto ON orbex_ven.conta_corrente_entidade (id_acerto);
CREATE INDEX conta_corrente_entidade_documento ON orbex_ven.conta_corrente_entidade (tipo, documento);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_conta_corrente_entidade;

-- The shipping-list invoice an entry was billed in: printing the invoice writes its
-- number into DOCUMENTO.
ALTER TABLE orbex_ven.conta_corrente_entidade ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(12);
CREATE INDEX IF NOT EXISTS conta_corrente_entidade_nota ON orbex_ven.conta_corrente_entidade (sequencial_nota_saida);
