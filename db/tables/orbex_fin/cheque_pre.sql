-- Post-dated cheques received from clients. BANCO/AGENCIA/CONTA/CHEQUE are the
-- drawer's, CODIGO_BARRA the cleaned 30-digit magnetic line (CMC-7);
-- SEQUENCIAL_CONTA_CORRENTE the plant's account that receives the cheque;
-- SEQUENCIAL_ESPECIE_TITULO the title species of cheques of the company's finance
-- parameters; DATA the day it was received.
CREATE TABLE orbex_fin.cheque_pre (
  sequencial_cheque_pre     numeric(12) NOT NULL PRIMARY KEY,
  sequencial_cobranca       numeric(12),
  codigo_cliente            numeric(10),
  codigo_empenho            numeric(10),
  codigo_tipo_baixa         varchar(5),
  codigo_banco              numeric(5),
  codigo_agencia            varchar(10),
  numero_conta              varchar(20),
  numero_cheque             varchar(20),
  tipo_pessoa               varchar(1)   DEFAULT 'F',
  cpf                       varchar(20),
  valor                     numeric(15,2) DEFAULT 0,
  data                      timestamp(0),
  vencimento_original       timestamp(0),
  vencimento                timestamp(0),
  data_devolucao            timestamp(0),
  numero_cobranca           numeric(12)  DEFAULT 0,
  acrescimo                 numeric(15,2) DEFAULT 0,
  desconto                  numeric(15,2) DEFAULT 0,
  codigo_empresa            numeric(5),
  sequencial_agencia        numeric(10),
  portador                  varchar(100),
  codigo_representante      numeric(10),
  codigo_empresa_local      numeric(5),
  sequencial_conta_corrente numeric(10),
  sequencial_especie_titulo numeric(10),
  codigo_barra              varchar(30),
  usuario                   varchar(63)  DEFAULT upper(session_user::text),
  data_criacao              timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_cheque_pre;
CREATE INDEX cheque_pre_data ON orbex_fin.cheque_pre (data);
