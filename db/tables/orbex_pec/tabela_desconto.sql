-- The company's discount tables (a percent per weighing classification, typification and
-- carcass quality) and each order's own negotiable copy of the rows that apply to it.
CREATE TABLE orbex_pec.tabela_desconto (
  id_tabela_desconto       numeric(10)  NOT NULL PRIMARY KEY,
  codigo_empresa           numeric(5)   NOT NULL,
  id_classificacao_pesagem numeric(10)  NOT NULL,
  id_tipificacao_gado      numeric(10),
  id_qualidade_carcaca     numeric(10),
  percentual_desconto      numeric(9,4) DEFAULT 0
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_tabela_desconto;

CREATE TABLE orbex_pec.ordem_compra_tabela_desconto (
  id_oc_tabela_desconto numeric(10)  NOT NULL PRIMARY KEY,
  id_tabela_desconto    numeric(10)  NOT NULL,
  id_ordem_compra_gado  numeric(10)  NOT NULL,
  percentual_desconto   numeric(9,4),
  data_criacao          timestamp(0),
  usuario_criacao       varchar(30),
  data_alteracao        timestamp(0),
  usuario_alteracao     varchar(30),
  UNIQUE (id_ordem_compra_gado, id_tabela_desconto)
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_ordem_compra_tabela_descont;
