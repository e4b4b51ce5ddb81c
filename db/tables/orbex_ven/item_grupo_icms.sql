-- Rows of an ICMS group (DESTINO is the destination state's region code, as
-- ORBEX_MAT.ESTADO's CODIGO_REGIAO_UF writes it).
CREATE TABLE IF NOT EXISTS orbex_ven.item_grupo_icms (
  sequencial_item_grupo_icms numeric(10) NOT NULL PRIMARY KEY,
  sequencial_grupo_icms      numeric(10) NOT NULL,
  codigo_natureza_operacao   numeric(10) NOT NULL,
  destino                    varchar(2)  NOT NULL,
  codigo_situacao_tributaria varchar(3)  NOT NULL,
  aliquota                   numeric(9,4),  -- the ICMS rate
  sequencial_categoria_pedido numeric(10)  -- the sales-order category the row applies to
);

-- The ICMS rules of the manual invoice's items: the base reduction and deferral of an
-- ordinary customer, and the situation, rate, reduction and deferral of a final
-- consumer and of a Simples Nacional customer (applied when
-- POSSUI_EXCEC_SIMPLES_NACIONAL is 1);
-- the IVA clause; the DIFAL internal rates and the poverty fund (TIPO_FUNDO_POBREZA_DIFAL
-- 'G': the row's own rate, else ALIQUOTA_FUNDO_POBREZA by state and classification);
-- the relief rate; the ST reduction and internal rate; the DIFAL form of a
-- final-consumer contributor ('U' single base, 'D' double base, 'N' none); and the
-- row's own deductions of ICMS and FCP from the PIS/COFINS bases, which replace the
-- company's when POSSUI_EXCECAO_BASE_PIS_COFINS is 1.
ALTER TABLE orbex_ven.item_grupo_icms
  ADD COLUMN IF NOT EXISTS cst_consumidor_final           varchar(3),
  ADD COLUMN IF NOT EXISTS cst_simples_nacional           varchar(3),
  ADD COLUMN IF NOT EXISTS aliquota_consumidor_final      numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_simples_nacional      numeric(9,4),
  ADD COLUMN IF NOT EXISTS reducao                        numeric(9,4),
  ADD COLUMN IF NOT EXISTS reducao_consumidor_final       numeric(9,4),
  ADD COLUMN IF NOT EXISTS reducao_simples_nacional       numeric(9,4),
  ADD COLUMN IF NOT EXISTS possui_excec_simples_nacional  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS icms_diferido                  numeric(9,4),
  ADD COLUMN IF NOT EXISTS icms_diferido_consumidor_final numeric(9,4),
  ADD COLUMN IF NOT EXISTS icms_diferido_simples_nacional numeric(9,4),
  ADD COLUMN IF NOT EXISTS iva_inciso                     varchar(10),
  ADD COLUMN IF NOT EXISTS aliquota_interna_dest_difal    numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliq_int_reducao_dest_difal    numeric(9,4),
  ADD COLUMN IF NOT EXISTS tipo_fundo_pobreza_difal       varchar(1),
  ADD COLUMN IF NOT EXISTS aliquota_fundo_pobreza_difal   numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_desoneracao_beneficio numeric(9,4),
  ADD COLUMN IF NOT EXISTS reducao_substituicao           numeric(9,4),
  ADD COLUMN IF NOT EXISTS icms_interno                   numeric(9,4),
  ADD COLUMN IF NOT EXISTS forma_difal_consumidor_final   varchar(1),
  ADD COLUMN IF NOT EXISTS possui_excecao_base_pis_cofins numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_pis            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_icms_base_cofins         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_pis            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS deduz_fecp_base_cofins         numeric(1) DEFAULT 0;

-- A company's tax benefits on a group row; BENEFICIO_FISCAL 'CP' is a presumed credit,
-- whose adjustment codes, history and observation the tax books need.
CREATE TABLE IF NOT EXISTS orbex_ven.grupo_icms_beneficio_fiscal (
  sequencial_item_grupo_icms  numeric(10)  NOT NULL,
  codigo_empresa              numeric(5)   NOT NULL,
  beneficio_fiscal            varchar(2)   NOT NULL,
  uf                          varchar(2)   NOT NULL,
  aliquota_credito_presumido  numeric(9,4),
  aliquota_retencao           numeric(9,4),
  aliquota_custo_icms         numeric(9,4),
  codigo_ajuste               varchar(10),
  codigo_ajuste_apuracao      varchar(10),
  id_historico_icms           numeric(10),
  observacao                  varchar(400),
  gerar_titulo_pagar_retencao numeric(1)   DEFAULT 0,
  decreto                     varchar(100),
  empresa_local_retencao      numeric(10),
  especie_retencao            varchar(5),
  fornecedor_retencao         numeric(10),
  conta_contabil_retencao     varchar(30),
  objeto_custo_retencao       numeric(10),
  PRIMARY KEY (sequencial_item_grupo_icms, codigo_empresa, beneficio_fiscal, uf)
);

-- The poverty-fund (FCP) percentage of a state for a fiscal classification.
CREATE TABLE IF NOT EXISTS orbex_ven.aliquota_fundo_pobreza (
  uf                       varchar(2)  NOT NULL,
  id_classificacao_fiscal  numeric(10) NOT NULL,
  percentual_fundo_pobreza numeric(9,4),
  PRIMARY KEY (uf, id_classificacao_fiscal)
);
