-- Collection instructions: the kinds an instruction may be, and the instructions given
-- on a receivable title. CAMPO_MODIFICACAO is what an instruction changes ('I' the
-- charging species, through the batch screen only; 'L' the local company; 'T' the
-- discount; 'A' an abatement; 'V' the value); TIPO_COMPLEMENTO the kind of its
-- complement ('D' a date, 'C' free text, 'V' none, written '.', 'N' a number that may
-- not be negative). A title's instruction is sent to the bank by a remittance
-- (SEQUENCIAL_REMESSA) and answered by a return (SEQUENCIAL_RETORNO); USUARIO is the
-- numeric id of the database login that gave it.
CREATE TABLE IF NOT EXISTS orbex_fin.instrucao_cobranca (
  codigo_instrucao_cobranca numeric(10)  NOT NULL PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  campo_modificacao         varchar(1),
  tipo_complemento          varchar(1)   DEFAULT 'V',
  complemento               numeric(1)   DEFAULT 0,
  gera_remessa              numeric(1)   DEFAULT 0,
  visivel_titulo_receber    numeric(1)   DEFAULT 1,
  necessita_aprovacao       numeric(1)   DEFAULT 0,
  atualiza_titulo           numeric(1)   DEFAULT 0
);
-- The logins allowed to give a kind of instruction; a kind without rows is open to all.
CREATE TABLE IF NOT EXISTS orbex_fin.instrucao_cobranca_usuario (
  codigo_instrucao_cobranca numeric(10) NOT NULL,
  usuario                   varchar(63) NOT NULL,
  PRIMARY KEY (codigo_instrucao_cobranca, usuario)
);
CREATE TABLE IF NOT EXISTS orbex_fin.instrucao_titulo (
  sequencial_instrucao_receber numeric(12)  NOT NULL PRIMARY KEY,
  codigo_instrucao_cobranca    numeric(10)  NOT NULL,
  sequencial_titulo_receber    numeric(12)  NOT NULL,
  data                         timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario                      numeric(12),
  complemento                  varchar(100),
  observacao                   varchar(1024),
  seq_conta_corrente           numeric(10),
  data_criacao                 timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario_criacao              varchar(63)  DEFAULT upper(session_user::text),
  situacao_aprovacao           varchar(1),
  id_boletim_ocorrencia_dev    numeric(12),
  sequencial_remessa           numeric(12),
  sequencial_retorno           numeric(12)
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

-- Where a title's instruction came from: 'A' given automatically with the title (the
-- manual invoice's new total deletes these with its titles), 'M' typed by a user
-- (which keeps the manual invoice's total from changing).
ALTER TABLE orbex_fin.instrucao_titulo ADD COLUMN IF NOT EXISTS origem varchar(1) DEFAULT 'M';
