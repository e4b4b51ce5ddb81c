-- Signature cards of a farmer: the scanned card (CARTAO_ASSINATURA_ARQUIVO, under
-- the file name CARTAO_ASSINATURA_NOME) against which receipts' documents are
-- checked. The newest row (DATA_INCLUSAO) is the card in use; DATA_VIGENCIA set
-- means that card has expired.
CREATE TABLE orbex_pec.pecuarista_assinatura (
  id_pecuarista_assinatura  numeric(10)  NOT NULL PRIMARY KEY,
  id_pecuarista             numeric(10)  NOT NULL,
  data_inclusao             timestamp(0) NOT NULL,
  data_vigencia             timestamp(0),
  cartao_assinatura_nome    varchar(255),
  cartao_assinatura_arquivo bytea
);
CREATE INDEX pecuarista_assinatura_pecuarista ON orbex_pec.pecuarista_assinatura (id_pecuarista, data_inclusao);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_pecuarista_assinatura;
