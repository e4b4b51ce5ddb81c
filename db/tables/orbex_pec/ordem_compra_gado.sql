-- Cattle purchase orders: what was bought from a farmer (through an advisor),
-- where the cattle come from, when they ship and are slaughtered, how they are
-- priced and taxed, and how far the order has gone (SITUACAO: PE pending, FE
-- closed, AP approved, RE received, AC calculated, CA cancelled).
-- DATA_LIBERACAO_FAT is stamped when the order's slaughter lots are released for
-- billing; the billing window lists only released orders.
CREATE TABLE orbex_pec.ordem_compra_gado (
  id_ordem_compra_gado           numeric(10)   NOT NULL PRIMARY KEY,
  tipo_registro                  varchar(1)    DEFAULT 'C' NOT NULL,  -- 'C' purchase order
  codigo_empresa                 numeric(5)    NOT NULL,
  id_linha_producao              numeric(10),
  situacao                       varchar(2)    DEFAULT 'PE' NOT NULL,
  -- dates
  data_compra                    timestamp(0),
  data_emissao                   timestamp(0),
  data_embarque                  timestamp(0),
  data_abate                     timestamp(0),
  data_validade                  timestamp(0),
  data_fechamento                timestamp(0),
  usuario_fechamento             varchar(30),
  data_aprovacao                 timestamp(0),
  usuario_aprovacao              varchar(30),
  data_liberacao_fat             timestamp(0),
  usuario                        varchar(30),   -- the buyer's login
  codigo_funcionario             numeric(10),   -- the buyer (ORBEX_RH.FUNCIONARIO)
  -- people and farms
  id_entidade_acessor            numeric(10),
  id_entidade_proprietario       numeric(10),
  id_propriedade_rural           numeric(10),
  id_entidade_responsavel_abate  numeric(10),
  id_entidade_proprietario_receb numeric(10),
  id_propriedade_rural_receb     numeric(10),
  id_ordem_recebimento           numeric(10),   -- the receiving order, another row of this table
  procedencia                    varchar(200),
  tipo_procedencia               varchar(1),    -- 'C': the procedência is the owner's name
  -- negotiation
  pesar_balanca                  numeric(1)    DEFAULT 1,
  peso_morto                     numeric(1)    DEFAULT 1,  -- 1 carcass weight, 0 live weight
  funrural_livre                 numeric(1)    DEFAULT 0,
  aliquota_icms                  numeric(9,4)  DEFAULT 0,
  reducao_icms                   numeric(9,4)  DEFAULT 0,
  valor_icms                     numeric(15,2) DEFAULT 0,
  aliquota_funrural              numeric(9,4)  DEFAULT 0,
  valor_funrural                 numeric(15,2) DEFAULT 0,
  porcentagem_comissao           numeric(9,4),
  valor_comissao                 numeric(15,2),
  valor_total                    numeric(15,2) DEFAULT 0,
  total_pauta                    numeric(15,2) DEFAULT 0,
  cabeca                         numeric(10)   DEFAULT 0,
  compra_transferencia           numeric(1)    DEFAULT 0,
  codigo_indice                  numeric(5)    DEFAULT 1,
  tipo_abate                     varchar(1)    DEFAULT 'P',  -- 'P' own, 'T' third parties
  participa_programa_bonus       numeric(1)    DEFAULT 0,
  desconsidera_despesa_acessoria numeric(1)    DEFAULT 0,
  rastreado                      numeric(1)    DEFAULT 0,
  id_preco_originacao            numeric(10),
  justificativa_acima_tabela     varchar(4000),
  prioridade_solicitacao         numeric(1)    DEFAULT 0,
  justificativa_cancelamento     varchar(4000),
  id_modifica_oc                 numeric(10),
  id_destino_abate               numeric(10),
  -- futures market
  negociacao_mercado_futuro      numeric(1)    DEFAULT 0,
  situacao_negociacao_m_futuro   varchar(1),   -- 'A' accepted, 'R' refused, 'P' pending
  resposta_negociacao_m_futuro   timestamp(0), -- when the answer came
  justifica_recusa_negociacao    varchar(4000),
  -- the order print the farmer accepts, stored when a future-market order is closed
  pdf_aceite_negociacao_m_futuro bytea,
  -- transport
  quantidade_caminhao            numeric(5),
  tipo_frete                     varchar(1)    DEFAULT 'C',  -- 'C' buyer, 'P' producer
  sequencial_transportadora      numeric(10),
  km_frete                       numeric(15,2) DEFAULT 0,
  valor_total_frete              numeric(15,2) DEFAULT 0,
  observacao_transporte          varchar(4000),
  numero_monitoramento_tac       varchar(60),
  numero_monit_tac_receb         varchar(60),
  id_ordem_compra_integracao     varchar(60),
  -- live-weight result
  peso_origem                    numeric(15,3),
  peso_liquido_balancao          numeric(15,3),
  rendimento_negociado           numeric(9,4),
  rendimento_real                numeric(9,4),
  quebra_peso_viagem_cb          numeric(15,3),
  quebra_sobra_cb                numeric(15,3),
  prejuizo_lucro_lote            numeric(15,2),
  aumento_diminuicao_custo       numeric(15,2),
  observacao                     varchar(4000),
  observacao_recebimento         varchar(4000)
);
CREATE INDEX ordem_compra_gado_empresa_abate ON orbex_pec.ordem_compra_gado (codigo_empresa, data_abate);
CREATE INDEX ordem_compra_gado_proprietario ON orbex_pec.ordem_compra_gado (id_entidade_proprietario);
CREATE INDEX ordem_compra_gado_acessor ON orbex_pec.ordem_compra_gado (id_entidade_acessor);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_ordem_compra_gado;
