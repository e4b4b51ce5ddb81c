-- Layout rows of a bank's payable boletos: each row cuts TAMANHO positions from
-- POSICAO (counted from 1) of the barcode (TIPO 0) or of the typeable line (TIPO 1)
-- into the payment-data column NOME_CAMPO, rows taken in ORDEM. A row inserted
-- without its key (the registry's layout copy) takes the next value of the sequence,
-- as the plant's trigger gives it.
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_config_boleto;
CREATE TABLE orbex_fin.config_boleto (
  sequencial_config_boleto numeric(10)  NOT NULL PRIMARY KEY DEFAULT nextval('orbex_fin.sq_config_boleto'),
  codigo_banco             numeric(5)   NOT NULL REFERENCES orbex_fin.banco ON UPDATE CASCADE,
  tipo                     numeric(1)   NOT NULL DEFAULT 0 CHECK (tipo IN (0, 1)),
  ordem                    numeric(5),
  nome_campo               varchar(30),
  descricao                varchar(60),
  posicao                  numeric(3),
  tamanho                  numeric(3)
);
CREATE INDEX config_boleto_banco ON orbex_fin.config_boleto (codigo_banco, tipo, ordem);
