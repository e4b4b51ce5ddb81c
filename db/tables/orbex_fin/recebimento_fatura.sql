-- Receipts of export titles settled through exchange contracts: each receipt row of a
-- receivable title points to the movement of the exchange contract that paid it.
CREATE TABLE IF NOT EXISTS orbex_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio numeric(12) NOT NULL PRIMARY KEY,
  id_contrato_cambio           numeric(10) NOT NULL,
  valor                        numeric(15,2) DEFAULT 0
);
CREATE TABLE IF NOT EXISTS orbex_fin.recebimento_fatura (
  id_recebimento_fatura        numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber    numeric(12) NOT NULL,
  id_movimento_contrato_cambio numeric(12)
);
CREATE INDEX IF NOT EXISTS recebimento_fatura_titulo ON orbex_fin.recebimento_fatura (sequencial_titulo_receber);
