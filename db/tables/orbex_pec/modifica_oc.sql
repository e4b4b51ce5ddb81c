-- Modifications of an approved or received purchase order: the order's state
-- when the modification was opened (its items in MODIFICA_OC_ITEM, its payment
-- terms in MODIFICA_OC_PRAZO) and, once approved, who approved it and when.
CREATE TABLE orbex_pec.modifica_oc (
  id_modifica_oc       numeric(10)  NOT NULL PRIMARY KEY,
  id_ordem_compra_gado numeric(10)  NOT NULL,
  situacao_anterior    varchar(2),
  data_modificacao     timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario_modificacao  varchar(63)  DEFAULT upper(session_user),
  aprovada             numeric(1)   DEFAULT 0,
  data_aprovacao       timestamp(0),
  usuario_aprovacao    varchar(63)
);
CREATE INDEX modifica_oc_ordem ON orbex_pec.modifica_oc (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_modifica_oc;

CREATE TABLE orbex_pec.modifica_oc_item (
  id_modifica_oc_item       numeric(10)   NOT NULL PRIMARY KEY,
  id_modifica_oc            numeric(10)   NOT NULL,
  id_ordem_compra_gado      numeric(10)   NOT NULL,
  id_item_ordem_compra_gado numeric(10),
  id_especie_gado           numeric(10),
  quantidade                numeric(10),
  peso_medio                numeric(15,4),
  valor_arroba              numeric(15,4),
  aliquota_comissao         numeric(9,4),
  situacao                  varchar(2)
);
CREATE INDEX modifica_oc_item_ordem ON orbex_pec.modifica_oc_item (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_modifica_oc_item;

CREATE TABLE orbex_pec.modifica_oc_prazo (
  id_modifica_oc_prazo numeric(10)  NOT NULL PRIMARY KEY,
  id_modifica_oc       numeric(10)  NOT NULL,
  id_ordem_compra_gado numeric(10)  NOT NULL,
  codigo_forma_pagamento numeric(10),
  data_vencimento      timestamp(0),
  porcentagem          numeric(9,4)
);
CREATE INDEX modifica_oc_prazo_ordem ON orbex_pec.modifica_oc_prazo (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_modifica_oc_prazo;
