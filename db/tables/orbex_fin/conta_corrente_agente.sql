-- The current account of the sales agents: one entry per commission that a receivable
-- title, an order or a collection instruction (an abatement that takes the agent's
-- share back) gave an agent. The kind of entry (ORBEX_FIN.ESPECIE_COMISSAO) says
-- whether it credits or debits the agent; TIPO_COMISSAO how the commission was
-- reckoned (ORBEX_FIN.TIPO_COMISSAO). STATUS: 'A' open, 'L' released on DATA_LIBERACAO,
-- 'P' paid by the payable title SEQUENCIAL_TITULO_PAGAR.
CREATE TABLE orbex_fin.conta_corrente_agente (
  id_conta_corrente_agente  numeric(12)   NOT NULL PRIMARY KEY,
  codigo_empresa            numeric(5)    NOT NULL,
  codigo_representante      numeric(10)   NOT NULL,
  sequencial_titulo_receber numeric(12),
  data_criacao              timestamp(0)  DEFAULT LOCALTIMESTAMP(0),
  data_liberacao            timestamp(0),
  status                    varchar(1)    DEFAULT 'A',
  id_especie_comissao       numeric(10),
  documento                 varchar(30),
  valor_base                numeric(15,2) DEFAULT 0,
  aliquota                  numeric(7,4)  DEFAULT 0,
  valor_comissao            numeric(15,2) DEFAULT 0,
  id_tipo_comissao          numeric(10),
  sequencial_pedido         numeric(12),
  codigo_instrucao_cobranca numeric(10),
  sequencial_titulo_pagar   numeric(12)
);
CREATE INDEX conta_corrente_agente_titulo ON orbex_fin.conta_corrente_agente (sequencial_titulo_receber);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_conta_corrente_agente;

-- How an entry was released: TIPO_LIBERACAO 'D' a debit that takes commission back
-- (a return's reversal), anything else a credit; USUARIO_CRIACAO the login that wrote it.
ALTER TABLE orbex_fin.conta_corrente_agente
  ADD COLUMN IF NOT EXISTS tipo_liberacao  varchar(1),
  ADD COLUMN IF NOT EXISTS usuario_criacao varchar(63) DEFAULT upper(session_user::text);
