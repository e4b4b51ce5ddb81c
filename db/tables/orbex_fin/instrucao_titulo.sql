-- Collection instructions and the instructions given on a receivable title.
-- CAMPO_MODIFICACAO names the title field an instruction changes ('T' the discount,
-- 'L' the local company, 'V' the due date, ...).
CREATE TABLE IF NOT EXISTS orbex_fin.instrucao_cobranca (
  codigo_instrucao  numeric(10)  NOT NULL PRIMARY KEY,
  descricao         varchar(100) NOT NULL,
  campo_modificacao varchar(1)
);
CREATE TABLE IF NOT EXISTS orbex_fin.instrucao_titulo (
  id_instrucao_titulo       numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber numeric(12) NOT NULL,
  codigo_instrucao          numeric(10) NOT NULL,
  data                      timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario                   varchar(63) DEFAULT upper(session_user::text),
  complemento               varchar(100),
  observacao                varchar(1024),
  data_remessa              timestamp(0),
  data_retorno              timestamp(0),
  data_criacao              timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS instrucao_titulo_titulo ON orbex_fin.instrucao_titulo (sequencial_titulo_receber);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_instrucao_titulo;

-- Receipts of receivable titles through bank movements.
CREATE TABLE IF NOT EXISTS orbex_fin.recebimento_titulo (
  id_recebimento_titulo     numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber numeric(12) NOT NULL,
  data                      timestamp(0),
  codigo_tipo_baixa         varchar(5),
  sequencial_conta_corrente numeric(10),
  documento                 varchar(30),
  valor                     numeric(15,2) DEFAULT 0,
  acrescimo1                numeric(15,2) DEFAULT 0,
  acrescimo2                numeric(15,2) DEFAULT 0,
  desconto1                 numeric(15,2) DEFAULT 0,
  desconto2                 numeric(15,2) DEFAULT 0,
  valor_liquido             numeric(15,2) DEFAULT 0,
  codigo_indice             numeric(5),
  cotacao                   numeric(15,6) DEFAULT 1,
  usuario                   varchar(63),
  data_criacao              timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
CREATE INDEX IF NOT EXISTS recebimento_titulo_titulo ON orbex_fin.recebimento_titulo (sequencial_titulo_receber);

-- Conversions of receivable titles into new titles.
CREATE TABLE IF NOT EXISTS orbex_fin.item_conversao_receber (
  id_item_conversao_receber  numeric(12) NOT NULL PRIMARY KEY,
  sequencial_conversao       numeric(12) NOT NULL,
  sequencial_titulo_origem   numeric(12),
  sequencial_titulo_destino  numeric(12),
  valor                      numeric(15,2) DEFAULT 0
);
