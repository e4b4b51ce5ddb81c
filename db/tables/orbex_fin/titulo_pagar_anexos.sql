-- Documents attached to a payable title (a scanned boleto, a contract, a receipt),
-- stored whole with the file name they were chosen under.
CREATE TABLE orbex_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos  numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar numeric(12) NOT NULL,
  descricao               varchar(250),
  nome_arquivo            varchar(250),
  arquivo                 bytea
);
CREATE INDEX titulo_pagar_anexos_titulo ON orbex_fin.titulo_pagar_anexos (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_titulo_pagar_anexos;
