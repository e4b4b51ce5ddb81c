-- The CFOP of a freight bill by the states of its sender and recipient.
CREATE TABLE orbex_ven.natureza_operacao_frete (
  id_natureza_operacao_frete numeric(10) NOT NULL PRIMARY KEY,
  uf_remetente               varchar(2) NOT NULL,
  uf_destinatario            varchar(2) NOT NULL,
  codigo_natureza_operacao   numeric(10) NOT NULL
);
CREATE UNIQUE INDEX natureza_operacao_frete_ufs ON orbex_ven.natureza_operacao_frete (uf_remetente, uf_destinatario);
