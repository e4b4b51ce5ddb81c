-- Contracts that payable titles of origin 'T' pay. TIPO of the contract type: 'FO'
-- supplier, 'DP' deposit, 'CG' cattle purchase, others not payable. A contract
-- without a supplier is paid to its type's CODIGO_FORNECEDOR_TIT.
CREATE TABLE orbex_fin.tipo_contrato (
  id_tipo_contrato      numeric(10) NOT NULL PRIMARY KEY,
  descricao             varchar(60),
  tipo                  varchar(2)  NOT NULL,
  codigo_fornecedor_tit numeric(10)
);
CREATE TABLE orbex_fin.contrato (
  id_contrato       numeric(10)   NOT NULL PRIMARY KEY,
  codigo_empresa    numeric(5),
  id_tipo_contrato  numeric(10)   NOT NULL,
  codigo_fornecedor numeric(10),
  data              timestamp(0),
  data_vencimento   timestamp(0),
  valor             numeric(15,2) DEFAULT 0
);
-- Exchange contracts closed for a foreign-currency title, with their rate.
CREATE TABLE orbex_fin.contrato_cambio (
  id_contrato_cambio      numeric(10)   NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar numeric(12)   NOT NULL,
  valor_cambio            numeric(15,6) NOT NULL
);
CREATE INDEX contrato_cambio_titulo ON orbex_fin.contrato_cambio (sequencial_titulo_pagar);
