-- Items of an outgoing invoice (the return invoice's and the manual invoice's lines),
-- with their taxes.
CREATE TABLE orbex_mat.item_nota_servico (
  sequencial_item_nota_servico  numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_saida         numeric(12)   NOT NULL,
  descricao                     varchar(1400),
  quantidade                    numeric(15,3) DEFAULT 0,
  valor_unitario                numeric(15,6) DEFAULT 0,
  valor_total                   numeric(15,2) DEFAULT 0,
  inss                          numeric(15,2) DEFAULT 0,
  irrf                          numeric(15,2) DEFAULT 0,
  ipi                           numeric(15,2) DEFAULT 0,
  icms                          numeric(15,2) DEFAULT 0,
  peso                          numeric(15,3) DEFAULT 0,
  codigo_unidade_medida         varchar(6),
  codigo_situacao_tributaria    varchar(3),
  reducao_base_icms             numeric(9,4)  DEFAULT 0,
  desconto_percentual           numeric(9,4)  DEFAULT 0,
  desconto_valor                numeric(15,2) DEFAULT 0,
  ipi_valor                     numeric(15,2) DEFAULT 0,
  iss                           numeric(15,2) DEFAULT 0,
  csll                          numeric(15,2) DEFAULT 0,
  tipo                          varchar(1),
  codigo_natureza_operacao      numeric(10),
  situacao_tributaria_icms      varchar(3),
  situacao_tributaria_ipi       varchar(3),
  situacao_tributaria_pis       varchar(3),
  situacao_tributaria_cofins    varchar(3),
  aliquota_percentual_pis       numeric(9,4)  DEFAULT 0,
  aliquota_percentual_cofins    numeric(9,4)  DEFAULT 0,
  codigo_tipo_credito_piscofins varchar(3),
  codigo_base_credito_piscofins varchar(3),
  cred_presumido_piscofins      numeric(1)    DEFAULT 0,
  id_especie_gado               numeric(10),
  codigo_ncm                    varchar(10),
  tipo_devolucao                varchar(1),
  icms_diferido                 numeric(15,2) DEFAULT 0,
  -- the product, and the taxes as the NF-e states them
  codigo_produto                numeric(10),
  sequencial_produto            numeric(10),
  modalidade_icms               numeric(1),
  base_calculo_icms             numeric(15,2),
  aliquota_icms_nfe             numeric(9,4),
  valor_icms_nfe                numeric(15,2),
  modalidade_icms_st            numeric(1),
  aliquota_icms_st              numeric(9,4),
  reducao_base_icms_st          numeric(9,4),
  base_calculo_icms_st          numeric(15,2),
  valor_icms_st                 numeric(15,2),
  base_calculo_ipi              numeric(15,2),
  aliquota_ipi_nfe              numeric(9,4),
  valor_ipi_nfe                 numeric(15,2),
  base_calculo_pis              numeric(15,2),
  valor_pis_nfe                 numeric(15,2),
  base_calculo_cofins           numeric(15,2),
  valor_cofins_nfe              numeric(15,2)
);
CREATE INDEX item_nota_servico_nota ON orbex_mat.item_nota_servico (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_item_nota_servico;

-- The service taxes of an item as the NFS-e states them: the ISSQN rate and the
-- withheld CSLL, IRRF and INSS rates (percent of the item's total).
ALTER TABLE orbex_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS aliquota_issqn numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_csll  numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_irrf  numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_inss  numeric(9,4) DEFAULT 0;

-- The manual invoice's item: the service's material (or the product's), the guideline
-- unit price, the item's share of the invoice's accessory expenses and of its
-- discounts (spread by RATEIO_VALOR_DESCONTO), the stock warehouse.
ALTER TABLE orbex_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS codigo_material               numeric(10),
  ADD COLUMN IF NOT EXISTS valor_unitario_pauta          numeric(15,6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS despesas_acessorias           numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS valor_desconto_rateio         numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_almoxarifado           numeric(10);

-- ST withheld earlier ("Sem Aproveitamento de Crédito"), the ICMS relief, the ST/DIEF
-- operation code.
ALTER TABLE orbex_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS formato_icms_st_retido        numeric(2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido   numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st_retido       numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_red_icms_st_retido   numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido          numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_desoneracao          numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_desoneracao             numeric(15,2),
  ADD COLUMN IF NOT EXISTS operacao_st_dief              varchar(10);

-- The interstate difference of rates (DIFAL) and the poverty fund (FCP);
-- FORMA_CALCULO_DIFAL 'U' single base, 'D' double base.
ALTER TABLE orbex_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS base_calculo_icms_uf_destino  numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_inter           numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliq_icms_interna_uf_destino  numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliq_int_reducao_dest_difal   numeric(9,4),
  ADD COLUMN IF NOT EXISTS percentual_icms_inter_part    numeric(9,4),
  ADD COLUMN IF NOT EXISTS percentual_combate_pobreza    numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_destino   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_rem       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_combate_pobreza         numeric(15,2),
  ADD COLUMN IF NOT EXISTS forma_calculo_difal           varchar(1);

-- The presumed credit and the withholding of the ICMS group's tax benefit; the IVA
-- clause; the PIS/COFINS revenue nature and observation; the ISS of a service
-- invoice.
ALTER TABLE orbex_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS aliquota_credito_presumido    numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_credito_presumido_mt numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_retencao             numeric(9,4),
  ADD COLUMN IF NOT EXISTS cod_ajuste_credito_presumido  varchar(10),
  ADD COLUMN IF NOT EXISTS id_historico_cred_presumido   numeric(10),
  ADD COLUMN IF NOT EXISTS cod_ajuste_presumido_apuracao varchar(10),
  ADD COLUMN IF NOT EXISTS iva_inciso                    varchar(10),
  ADD COLUMN IF NOT EXISTS id_natureza_receita_pis_cofins numeric(10),
  ADD COLUMN IF NOT EXISTS id_observacao_pis_cofins      numeric(10),
  ADD COLUMN IF NOT EXISTS base_calculo_iss              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_iss                     numeric(15,2);

-- The drawback act of an exported item; the fixed asset the item sells or transfers
-- (write-off type, cost object, place, responsible person); the fuel product (ANP)
-- and the state of consumption.
ALTER TABLE orbex_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS numero_drawnback              varchar(20),
  ADD COLUMN IF NOT EXISTS id_bem                        numeric(10),
  ADD COLUMN IF NOT EXISTS id_tipo_baixa_bem             numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_baixa_bem          varchar(400),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo_bem       numeric(10),
  ADD COLUMN IF NOT EXISTS id_local_bem                  numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel_bem               varchar(100),
  ADD COLUMN IF NOT EXISTS observacao_local_bem          varchar(400),
  ADD COLUMN IF NOT EXISTS codigo_produto_anp            numeric(10),
  ADD COLUMN IF NOT EXISTS descricao_produto_anp         varchar(95),
  ADD COLUMN IF NOT EXISTS uf_consumo                    varchar(2);

-- The export references of an item: the incoming invoice of an indirect export or
-- the shipment invoice of a lot formation, with the quantity exported from it (kept
-- as typed, of any scale: their sum is rounded to three decimals where it is compared
-- to the item's quantity).
CREATE TABLE orbex_mat.item_nota_exportacao (
  id_item_nota_exportacao      numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_item_nota_servico numeric(12)   NOT NULL,
  codigo_material              numeric(10),
  sequencial_nota_entrada      numeric(12),
  sequencial_nota_saida        numeric(12),
  quantidade_exportada         numeric       DEFAULT 0,
  numero_re                    varchar(20)
);
CREATE INDEX item_nota_exportacao_item ON orbex_mat.item_nota_exportacao (sequencial_item_nota_servico);
CREATE INDEX item_nota_exportacao_saida ON orbex_mat.item_nota_exportacao (sequencial_nota_saida, codigo_material);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_item_nota_exportacao;

-- The fixed assets (ORBEX_FIS.BEM) an item sells or transfers.
CREATE TABLE orbex_mat.item_nota_servico_bem (
  id_item_nota_servico_bem     numeric(12) NOT NULL PRIMARY KEY,
  sequencial_item_nota_servico numeric(12) NOT NULL,
  id_bem                       numeric(10) NOT NULL
);
CREATE INDEX item_nota_servico_bem_item ON orbex_mat.item_nota_servico_bem (sequencial_item_nota_servico);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_item_nota_servico_bem;

-- The presumed credit's base and value and the withheld value of the item's ICMS
-- group benefit, as the tax routines write them (the invoice editor only reads them).
ALTER TABLE orbex_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS base_credito_presumido        numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_credito_presumido       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_retencao                numeric(15,2);

-- Where the item's asset stood before the invoice (cost object, place, responsible
-- person, status, note of the place): the invoice's cancellation puts it back there.
ALTER TABLE orbex_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS objeto_custo_bem_anterior     numeric(10),
  ADD COLUMN IF NOT EXISTS id_local_bem_anterior         numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel_bem_anterior      varchar(100),
  ADD COLUMN IF NOT EXISTS situacao_anterior             varchar(2),
  ADD COLUMN IF NOT EXISTS observacao_local_bem_anterior varchar(400);

-- The item's share of the invoice's freight, as the freight apportionment writes it.
ALTER TABLE orbex_mat.item_nota_servico
  ADD COLUMN IF NOT EXISTS valor_frete_rateio            numeric(15,2) DEFAULT 0;
