-- How a payable title is paid electronically, one row per modality record: the
-- paying bank, the modality code and its description, the amount paid that way.
CREATE TABLE orbex_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar    numeric(12)   NOT NULL,
  codigo_banco               numeric(5),
  modalidade_pagamento       varchar(3),
  descricao                  varchar(100),
  valor                      numeric(15,2) DEFAULT 0,
  data_pagamento             timestamp(0)
);
CREATE INDEX titulo_pagar_modalidade_titulo ON orbex_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_titulo_pagar_modalidade;
-- Cost apportionment of a payable title.
CREATE TABLE orbex_fin.custo_titulo_pagar (
  id_custo_titulo_pagar   numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_titulo_pagar numeric(12)   NOT NULL,
  codigo_empenho          numeric(10),
  codigo_objeto_custo     numeric(10),
  valor                   numeric(15,2) DEFAULT 0
);
CREATE INDEX custo_titulo_pagar_titulo ON orbex_fin.custo_titulo_pagar (sequencial_titulo_pagar);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_custo_titulo_pagar;
