-- The plant's current accounts. The boleto checks show an account as
-- NUMERO_CONTA || '-' || DIGITO.
CREATE TABLE orbex_fin.conta_corrente (
  sequencial_conta_corrente numeric(10)  NOT NULL PRIMARY KEY,
  sequencial_agencia        numeric(10),
  numero_conta              varchar(20)  NOT NULL,
  digito                    varchar(2),
  nome                      varchar(100),
  codigo_empresa            numeric(5),
  seq_conta_correspondente  numeric(10),
  ativa                     varchar(1) DEFAULT 'S'
);
