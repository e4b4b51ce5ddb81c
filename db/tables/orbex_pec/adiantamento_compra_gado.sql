-- Advances paid to the farmer on a purchase order, each with its payable title.
-- DEDUZ_ACERTO 1: to be deducted from the settlement. The billing reads the payment
-- date as DATA and the deduction switch as DEDUZ_ACERTO; the order's advances tab
-- shows them as "Data Pagamento" and DEDUZ_ACERTO_FINAL. TIPO is the kind of advance
-- ("COMPRA", "ICMS COMPRA", "FRETE", "ICMS FRETE", "TAXA", "GTA", "OUTROS"); the
-- payee columns name the person or firm paid, often a third party of the farmer.
CREATE TABLE orbex_pec.adiantamento_compra_gado (
  id_adiantamento_compra_gado numeric(10)   NOT NULL PRIMARY KEY,
  id_ordem_compra_gado        numeric(10)   NOT NULL,
  data                        timestamp(0),
  valor                       numeric(15,2) DEFAULT 0,
  tipo                        varchar(20),
  deduz_acerto                numeric(1)    DEFAULT 1,
  codigo_empenho              numeric(10),
  sequencial_titulo_pagar     numeric(12),
  usuario                     varchar(30),
  observacao                  varchar(4000),
  favorecido                  varchar(100),
  cnpj_cpf_favorecido         varchar(20),
  tipo_pessoa_favorecido      varchar(1),
  codigo_banco                numeric(5),
  agencia                     varchar(10),
  digito_agencia              varchar(2),
  conta_corrente              varchar(20),
  digito_conta_corrente       varchar(2),
  tipo_conta                  numeric(1),
  sequencial_especie_titulo   numeric(10),
  codigo_empresa_local        numeric(5)
);
CREATE INDEX adiantamento_compra_gado_ordem ON orbex_pec.adiantamento_compra_gado (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_adiantamento_compra_gado;
