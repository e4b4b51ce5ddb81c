-- Settlement types of titles: PAGAR 1 for the payable side; TIPO 'B', 'C' or 'D' the
-- kinds that the payment receipts count as payments.
CREATE TABLE orbex_fin.tipo_baixa (
  codigo_tipo_baixa varchar(5)  NOT NULL PRIMARY KEY,
  descricao         varchar(60) NOT NULL,
  pagar             numeric(1)  DEFAULT 1,
  tipo              varchar(1)
);

-- Receivable write-offs. RECEBER 1: the type settles receivable titles, by the letter
-- in TIPO: 'D' cash, 'F' payroll deduction, 'N' cancellation (one title each, written
-- as an invoice receipt), 'B' bank movement, 'C' post-dated cheques, 'V' conversion
-- into new titles. The type's current account and bank history are proposed by the
-- bank and cheque receipts; PERMITE_ALTERAR_* 0 locks them.
ALTER TABLE orbex_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS receber                   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS permite_alterar_conta     numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS codigo_historico_bancario numeric(10),
  ADD COLUMN IF NOT EXISTS permite_alterar_historico numeric(1) DEFAULT 1,
  -- 2: a conversion by this type moves the agents' commission of the converted titles
  -- to the new titles (the title detail names them)
  ADD COLUMN IF NOT EXISTS gerar_estorno_comissao    numeric(1) DEFAULT 0;

-- The users a write-off type is restricted to (a type without rows is everyone's),
-- and the current accounts it may use (a type without rows may use any).
CREATE TABLE IF NOT EXISTS orbex_fin.tipo_baixa_usuario (
  codigo_tipo_baixa varchar(5)  NOT NULL,
  usuario           varchar(63) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, usuario)
);
CREATE TABLE IF NOT EXISTS orbex_fin.tipo_baixa_conta_corrente (
  codigo_tipo_baixa         varchar(5)  NOT NULL,
  sequencial_conta_corrente numeric(10) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, sequencial_conta_corrente)
);
-- A row forbids the write-off type for the titles of that charging species (a title
-- in bank collection is not settled in cash at the counter, for one).
CREATE TABLE IF NOT EXISTS orbex_fin.tipo_baixa_especie_cobranca (
  codigo_tipo_baixa   varchar(5)  NOT NULL,
  id_especie_cobranca numeric(10) NOT NULL,
  PRIMARY KEY (codigo_tipo_baixa, id_especie_cobranca)
);
