-- Bank movements of the plant's current accounts: the payments and reversals of titles
-- leave through one. SITUACAO 'C' once reconciled with the bank statement.
CREATE TABLE orbex_fin.movimento_bancario (
  sequencial_movimento_bancario numeric(12) NOT NULL PRIMARY KEY,
  sequencial_conta_corrente     numeric(10) NOT NULL,
  data                          timestamp(0),
  especie                       varchar(5),
  documento                     varchar(30),
  valor                         numeric(15,2) DEFAULT 0,
  situacao                      varchar(1)    DEFAULT 'A'
);

-- Receivable write-offs: a receipt by bank movement writes the movement with its
-- history and movement species (ORBEX_FIN.HISTORICO_BANCARIO, ESPECIE_MOVIMENTO),
-- ORIGEM 'R', and the company of the titles it settles; the reversal columns stay
-- empty until the treasury reverses it.
ALTER TABLE orbex_fin.movimento_bancario
  ADD COLUMN IF NOT EXISTS sequencial_cobranca      numeric(12),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo      numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho           numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_historico         numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_especie_movimento varchar(5),
  ADD COLUMN IF NOT EXISTS complemento              varchar(200),
  ADD COLUMN IF NOT EXISTS nominal                  varchar(100),
  ADD COLUMN IF NOT EXISTS data_conciliacao         timestamp(0),
  ADD COLUMN IF NOT EXISTS origem                   varchar(1),
  ADD COLUMN IF NOT EXISTS usuario_estorno          varchar(63),
  ADD COLUMN IF NOT EXISTS justificativa_estorno    varchar(500),
  ADD COLUMN IF NOT EXISTS data_estorno             timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_empresa           numeric(5);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_movimento_bancario;
CREATE INDEX IF NOT EXISTS movimento_bancario_documento
  ON orbex_fin.movimento_bancario (sequencial_conta_corrente, documento, codigo_especie_movimento);
CREATE INDEX IF NOT EXISTS movimento_bancario_data ON orbex_fin.movimento_bancario (data);
