-- The coupons of the points of sale, issued as NFC-e (model 65), as an NF-e of the
-- coupon (model 55, TIPO_NOTA 'NFE') or as CF-e SAT. SITUACAO: D typed, P in
-- processing, A authorised, G denied, C cancelled. TXT2 keeps the last text sent to
-- the e-doc manager; LOG_OPERACAO_VENDA the point of sale's tape as its rich edit
-- saves it, LOG_OPERACAO_ENVIO the last line of a send without a tape; XML_SEFAZ and
-- RETORNO_SEFAZ the authority's XML and the manager's raw answer.
CREATE TABLE orbex_pdv.cupom (
  id_cupom                      numeric(12)  NOT NULL PRIMARY KEY,
  codigo_empresa                numeric(5)   NOT NULL,
  sequencial_pdv                numeric(5)   NOT NULL,
  numero_cupom                  numeric(9),
  serie                         numeric(3),
  serie_nfe                     numeric(9),   -- the NF-e series, or the SAT device's of a CF-e
  numero_documento              numeric(9),
  tipo_nota                     varchar(4)   DEFAULT 'NFCE',
  chave_acesso                  varchar(44),
  senha_chave_acesso            numeric(8),
  codigo_modelo_documento       varchar(2),
  id_modelo_documento_efd       numeric(5),
  sequencial_categoria_pedido   numeric(5),
  codigo_cliente                numeric(10),
  id_propriedade_rural          numeric(10),
  cpf                           varchar(14),
  inscricao_estadual            varchar(20),
  email                         varchar(200),
  observacoes                   varchar(2000),
  valor_troco                   numeric(15,2),
  desc_meio_pagamento_sefaz     varchar(60),
  data_emissao                  timestamp(0),
  data_autorizacao              timestamp(0),
  tipo_emissao_nfce             numeric(2)   DEFAULT 1,
  id_transmitido                numeric(1)   DEFAULT 0,
  situacao                      varchar(1)   DEFAULT 'D' NOT NULL,
  numero_protocolo              varchar(20),
  criacao_user                  varchar(60),
  resolver_contingencia_offline numeric(1)   DEFAULT 0,
  txt2                          text,
  log_operacao_venda            text,
  log_operacao_envio            varchar(4000),
  xml_sefaz                     text,
  retorno_sefaz                 text,
  -- The cancellation: when, why and by whom, the event's protocol; SITUACAO_WS_OFFLINE
  -- 'P' tells the point of sale's offline service the change is still to be taken.
  criacao_data                  timestamp(0),
  cancelamento_data             timestamp(0),
  cancelamento_motivo           varchar(255),
  cancelamento_user             varchar(60),
  cancelamento_protocolo        varchar(20),
  situacao_ws_offline           varchar(1)
);
CREATE INDEX cupom_pdv ON orbex_pdv.cupom (codigo_empresa, sequencial_pdv);
CREATE SEQUENCE IF NOT EXISTS orbex_pdv.sq_cupom;
-- The batch numbers of the NFC-e and of the NF-e of coupons sent to the manager.
CREATE SEQUENCE IF NOT EXISTS orbex_pdv.sq_numero_lote_nfce;
CREATE SEQUENCE IF NOT EXISTS orbex_pdv.sq_numero_lote_nfe;

-- The coupon's net value (what a manual invoice issued for it lists).
ALTER TABLE orbex_pdv.cupom ADD COLUMN IF NOT EXISTS valor_liquido numeric(15,2);
