-- Bank branches; a current account belongs to one (CONTA_CORRENTE.SEQUENCIAL_AGENCIA).
CREATE TABLE orbex_fin.agencia (
  sequencial_agencia numeric(10)  NOT NULL PRIMARY KEY,
  codigo_banco       numeric(5)   NOT NULL,
  numero_agencia     varchar(10)  NOT NULL,
  digito             varchar(2),
  nome               varchar(100)
);
CREATE INDEX agencia_banco ON orbex_fin.agencia (codigo_banco);

-- The branch's code as the cheques and the receivable write-offs name it.
ALTER TABLE orbex_fin.agencia
  ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10) GENERATED ALWAYS AS (numero_agencia) STORED;
