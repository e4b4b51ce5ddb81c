-- Road freight bills (CTRC) the plant issues for the carriage of its goods: one bill
-- per outgoing invoice carried. The shipping-list billing reads which invoices of a
-- list have a bill; the freight-bill record itself grows with its own screens.
CREATE TABLE orbex_pec.frete_ctrc (
  id_frete_ctrc           numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa          numeric(5),
  sequencial_nota_saida   numeric(12),
  nota_saida_transportada numeric(12),
  sequencial_romaneio     numeric(12),
  situacao                varchar(1),
  data_emissao            timestamp(0)
);
CREATE INDEX frete_ctrc_nota_saida ON orbex_pec.frete_ctrc (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_frete_ctrc;

-- The freight bill's own record, edited by the freight-bill screens. The screens' insert
-- writes neither the situation nor the creation data: the table gives a new bill the
-- situation "P" (pending) and stamps its creation with the server's clock and user.
ALTER TABLE orbex_pec.frete_ctrc
  ALTER COLUMN situacao SET DEFAULT 'P',
  ADD COLUMN IF NOT EXISTS numero_ctrc                    numeric(12),
  ADD COLUMN IF NOT EXISTS serie                          varchar(5),
  ADD COLUMN IF NOT EXISTS data_retorno                   timestamp(0),
  ADD COLUMN IF NOT EXISTS data_previsao_entrega          timestamp(0),
  ADD COLUMN IF NOT EXISTS liberado                       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS situacao_cte                   varchar(1) DEFAULT 'D',
  ADD COLUMN IF NOT EXISTS tipo_conhecimento              varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_servico                   numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_frete                     varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_viagem                    varchar(1),
  ADD COLUMN IF NOT EXISTS quempaga                       numeric(1),
  ADD COLUMN IF NOT EXISTS tipo_preco                     numeric(1),
  ADD COLUMN IF NOT EXISTS id_preco_frete                 numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_frete                   numeric(10) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS empresa_origem_frete           numeric(5),
  ADD COLUMN IF NOT EXISTS id_entidade_remetente          numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_destinatario       numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_consignatario      numeric(10),
  ADD COLUMN IF NOT EXISTS propriedade_rural_remetente    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS propriedade_rural_destinatario numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_propriedade_remetente       numeric(10),
  ADD COLUMN IF NOT EXISTS id_propriedade_destinatario    numeric(10),
  ADD COLUMN IF NOT EXISTS endereco_destinatario          varchar(100),
  ADD COLUMN IF NOT EXISTS cidade_destinatario            varchar(60),
  ADD COLUMN IF NOT EXISTS uf_destinatario                varchar(2),
  ADD COLUMN IF NOT EXISTS endereco_consignatario         varchar(100),
  ADD COLUMN IF NOT EXISTS cidade_consignatario           varchar(60),
  ADD COLUMN IF NOT EXISTS uf_consignatario               varchar(2),
  ADD COLUMN IF NOT EXISTS id_cidade_coleta               numeric(10),
  ADD COLUMN IF NOT EXISTS id_cidade_entrega              numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_veiculo                 numeric(10),
  ADD COLUMN IF NOT EXISTS marca_veiculo                  varchar(15),
  ADD COLUMN IF NOT EXISTS placa                          varchar(10),
  ADD COLUMN IF NOT EXISTS placa_carreta                  varchar(10),
  ADD COLUMN IF NOT EXISTS uf_placa                       varchar(2),
  ADD COLUMN IF NOT EXISTS id_cidade_placa                numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_motorista               numeric(10),
  ADD COLUMN IF NOT EXISTS transportadora                 numeric(10),
  ADD COLUMN IF NOT EXISTS id_viagem_transportadora       numeric(12),
  ADD COLUMN IF NOT EXISTS id_natureza_carga              numeric(10),
  ADD COLUMN IF NOT EXISTS qtde_volumes                   numeric(12,3),
  ADD COLUMN IF NOT EXISTS especie                        varchar(30),
  ADD COLUMN IF NOT EXISTS peso_fatura                    numeric(15,3),
  ADD COLUMN IF NOT EXISTS m3_litros                      numeric(15,3),
  ADD COLUMN IF NOT EXISTS total_fatura                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS unidade_medida                 numeric(1),
  ADD COLUMN IF NOT EXISTS peso_frete                     numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor_subtotal                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_sec_cat                  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_despesas                 numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_pedagio                  numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_outros                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS base_calculo                   numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota                       numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_icms                     numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_reducao               numeric(7,4),
  ADD COLUMN IF NOT EXISTS valor_total                    numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS situacao_tributacao_icms       varchar(3),
  ADD COLUMN IF NOT EXISTS codigo_natureza_operacao       numeric(10),
  ADD COLUMN IF NOT EXISTS observacao                     varchar(200),
  ADD COLUMN IF NOT EXISTS nota_propria                   numeric(1),
  ADD COLUMN IF NOT EXISTS serie_nf_transportada          varchar(3),
  ADD COLUMN IF NOT EXISTS emissao_nf_transportada        timestamp(0),
  ADD COLUMN IF NOT EXISTS total_nf_transportada          numeric(15,2),
  ADD COLUMN IF NOT EXISTS modelo_nf_transportada         varchar(2),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada        numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida_frete    numeric(12),
  ADD COLUMN IF NOT EXISTS numero_rntrc                   varchar(20),
  ADD COLUMN IF NOT EXISTS seguradora                     varchar(60),
  ADD COLUMN IF NOT EXISTS numero_apolice                 varchar(30),
  ADD COLUMN IF NOT EXISTS averbacao                      varchar(40),
  ADD COLUMN IF NOT EXISTS responsavel_seguro             numeric(1),
  ADD COLUMN IF NOT EXISTS data_cancelamento              timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS data_inclusao                  timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  ADD COLUMN IF NOT EXISTS usuario_inclusao               varchar(30) DEFAULT upper(session_user),
  ADD COLUMN IF NOT EXISTS alterado                       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS usuario_alteracao              varchar(30),
  -- the numbers of the invoices the bill carries, comma-separated, as the cargo
  -- manifest reads them
  ADD COLUMN IF NOT EXISTS notas_manifesto                varchar(4000);
CREATE INDEX IF NOT EXISTS frete_ctrc_empresa_emissao ON orbex_pec.frete_ctrc (codigo_empresa, data_emissao);
CREATE INDEX IF NOT EXISTS frete_ctrc_numero ON orbex_pec.frete_ctrc (codigo_empresa, numero_ctrc);

-- The titles a bill's documents generation created (the incoming invoice is
-- SEQUENCIAL_NOTA_ENTRADA): undoing the documents removes exactly these.
ALTER TABLE orbex_pec.frete_ctrc
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar   numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(12);
