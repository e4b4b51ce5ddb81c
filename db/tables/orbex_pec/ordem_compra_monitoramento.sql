-- Geo-monitoring requests of the farms of a purchase order: one row per request
-- to the monitoring service, with its status (SITUACAO_SOLICITACAO 0 to 3) and,
-- once done, the monitoring's verdict (SITUACAO_MONITORAMENTO 0 to 3) and
-- details. Rows made outside an order have no ID_ORDEM_COMPRA_GADO until an order
-- adopts them.
CREATE TABLE orbex_pec.ordem_compra_monitoramento (
  id_ordem_compra_monitoramento numeric(10)   NOT NULL PRIMARY KEY,
  id_ordem_compra_gado          numeric(10),
  id_solicitacao                varchar(60),
  data_solicitacao              timestamp(0),
  data_conclusao                timestamp(0),
  situacao_solicitacao          numeric(1),
  id_monitoramento              varchar(60),
  usuario_solicitacao           varchar(63),
  situacao_monitoramento        numeric(1),
  mensagem                      varchar(4000),
  bioma                         varchar(100),
  latitude                      varchar(30),
  longitude                     varchar(30),
  coordenadas_alteradas         varchar(10),
  parecer                       varchar(4000),
  tipo_monitoramento            varchar(60),
  data_monitoramento            timestamp(0),
  anotacoes                     varchar(4000),
  status                        varchar(60),
  latitude_decimal              numeric(12,8),
  longitude_decimal             numeric(12,8),
  id_smba                       varchar(60),
  comercializacao               varchar(10),
  data_cadastro_partida         timestamp(0),
  usuario_alteracao_pertida     varchar(100),
  blockchainhash                varchar(200),
  analise_cartografica_compl    varchar(4000),
  analise_cartografica_parecer  varchar(4000),
  link_pdf_resultado            varchar(1000),
  id_propriedade_rural          numeric(10)
);
CREATE INDEX ordem_compra_monitoramento_ordem ON orbex_pec.ordem_compra_monitoramento (id_ordem_compra_gado);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_ordem_compra_monitoramento;
