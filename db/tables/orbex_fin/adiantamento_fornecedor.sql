-- Advances paid to a supplier outside a purchase order (the payable title of origin
-- "A"), and what the supplier paid back of them (receivable titles).
CREATE TABLE orbex_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric(10)   NOT NULL PRIMARY KEY,
  codigo_empresa             numeric(5),
  codigo_fornecedor          numeric(10),
  sequencial_titulo_pagar    numeric(12),
  valor                      numeric(15,2) DEFAULT 0,
  data                       timestamp(0)
);
CREATE TABLE orbex_fin.adiantamento_resarcimento (
  id_adiantamento_resarcimento numeric(10)   NOT NULL PRIMARY KEY,
  id_adiantamento_fornecedor   numeric(10)   NOT NULL,
  sequencial_titulo_receber    numeric(12),
  valor                        numeric(15,2) DEFAULT 0
);
