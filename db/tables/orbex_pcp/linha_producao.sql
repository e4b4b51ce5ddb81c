-- Production lines of a company; TIPO_PROCESSO 'M' marks slaughter lines, which
-- purchase orders belong to.
CREATE TABLE orbex_pcp.linha_producao (
  id_linha_producao          numeric(10)  NOT NULL PRIMARY KEY,
  codigo_empresa             numeric(5)   NOT NULL,
  descricao                  varchar(100) NOT NULL,
  tipo_processo              varchar(1),
  ativa                      numeric(1)   DEFAULT 1,
  pesagem_item_recebimento   numeric(1)   DEFAULT 0,
  utiliza_integ_api_talvenor numeric(1)   DEFAULT 0
);
CREATE SEQUENCE IF NOT EXISTS orbex_pcp.sq_linha_producao;
