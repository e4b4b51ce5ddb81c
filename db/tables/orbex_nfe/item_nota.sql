-- Items of an NF-e.
CREATE TABLE orbex_nfe.item_nota (
  id_item_nota   numeric(12)   NOT NULL PRIMARY KEY,
  id_nota_fiscal numeric(12)   NOT NULL,
  numero_item    numeric(4),
  codigo_produto varchar(60),
  descricao      varchar(200),
  unidade        varchar(6),
  quantidade     numeric(15,4) DEFAULT 0,
  valor_unitario numeric(15,6) DEFAULT 0,
  valor_total    numeric(15,2) DEFAULT 0
);
CREATE INDEX item_nota_nota ON orbex_nfe.item_nota (id_nota_fiscal);

-- The plant's material the item carries (what an export lot's balance is kept by).
ALTER TABLE orbex_nfe.item_nota ADD COLUMN IF NOT EXISTS codigo_material numeric(10);

CREATE TABLE orbex_nfe.nota_fiscal_cce (
  id_nota_fiscal_cce numeric(12) NOT NULL,
  nf_origem          numeric(12),
  serie_origem       varchar(3)
);

-- What the NF-e text reads of an item: its codes, units, values and every tax. Money
-- in two decimals, rates in four; CST_ICMS is the origin digit and the ICMS CST
-- ("051") or a Simples Nacional CSOSN ("101"); ORIGEM is the item's source ('A' a
-- manual outgoing invoice, 'F' an order's). NUMERO_ITEM orders the items.
ALTER TABLE orbex_nfe.item_nota
  ADD COLUMN IF NOT EXISTS codigo_ean                  varchar(20),
  ADD COLUMN IF NOT EXISTS dun14_comercial             varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_barras               varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_produto_cliente      varchar(60),
  ADD COLUMN IF NOT EXISTS ncm                         varchar(8),
  ADD COLUMN IF NOT EXISTS codigo_cest                 varchar(7),
  ADD COLUMN IF NOT EXISTS codigo_beneficio_icms       varchar(10),
  ADD COLUMN IF NOT EXISTS cfop                        varchar(4),
  ADD COLUMN IF NOT EXISTS unidade_comercial           varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_comercial        numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_comercial    numeric(21,10),
  ADD COLUMN IF NOT EXISTS unidade_tributavel          varchar(6),
  ADD COLUMN IF NOT EXISTS quantidade_tributavel       numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_unitario_tributavel   numeric(21,10),
  ADD COLUMN IF NOT EXISTS quantidade_expedicao        numeric(15,4),
  ADD COLUMN IF NOT EXISTS quantidade_embalagem        numeric(15,4),
  ADD COLUMN IF NOT EXISTS kordalt                     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS tipo_devolucao              varchar(1),
  ADD COLUMN IF NOT EXISTS origem                      varchar(1),
  ADD COLUMN IF NOT EXISTS valor_frete                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_seguro                numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desconto              numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_acessorias         numeric(15,2),
  ADD COLUMN IF NOT EXISTS ind_tot                     numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS informacoes_adicionais      varchar(500),
  ADD COLUMN IF NOT EXISTS cst_icms                    varchar(3),
  ADD COLUMN IF NOT EXISTS regime_tributario           numeric(1),
  ADD COLUMN IF NOT EXISTS modalidade_icms             numeric(1),
  ADD COLUMN IF NOT EXISTS base_calculo_icms           numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms               numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao            numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_fcp                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS perc_fcp                    numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_fcp                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS modalidade_icms_st          numeric(1),
  ADD COLUMN IF NOT EXISTS margem_lucro                numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_calculo_st             numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st            numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_st               numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_reducao_st         numeric(9,4),
  ADD COLUMN IF NOT EXISTS base_fcpst                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS perc_fcpst                  numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_fcpst                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_icms_st_cf         numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_substituto       numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_st_retido numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_st_retido        numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_fcpstret               numeric(15,2),
  ADD COLUMN IF NOT EXISTS perc_fcpstret               numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_fcpstret              numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_desoneracao_icms      numeric(15,2),
  ADD COLUMN IF NOT EXISTS motivo_desoneracao_icms     numeric(2),
  ADD COLUMN IF NOT EXISTS icms_diferido               numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_operacao         numeric(15,2),
  ADD COLUMN IF NOT EXISTS pdif_n16b                   numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_icms_diferido         numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_enquadramento        varchar(3),
  ADD COLUMN IF NOT EXISTS cst_ipi                     varchar(2),
  ADD COLUMN IF NOT EXISTS tag_ipi                     varchar(2),
  ADD COLUMN IF NOT EXISTS base_calculo_ipi            numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_ipi                numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_ipi                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS base_calculo_importacao     numeric(15,2),
  ADD COLUMN IF NOT EXISTS despesas_aduaneiras         numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_imposto_importacao    numeric(15,2),
  ADD COLUMN IF NOT EXISTS iof                         numeric(15,2),
  ADD COLUMN IF NOT EXISTS cst_pis                     varchar(2),
  ADD COLUMN IF NOT EXISTS base_calculo_pis            numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_pis                numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_pis                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS cst_cofins                  varchar(2),
  ADD COLUMN IF NOT EXISTS base_calculo_cofins         numeric(15,2),
  ADD COLUMN IF NOT EXISTS aliquota_cofins             numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_cofins                numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_total_impostos        numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_produto_anp          numeric(9) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS descricao_produto_anp       varchar(95),
  ADD COLUMN IF NOT EXISTS uf_consumo                  varchar(2),
  ADD COLUMN IF NOT EXISTS numero_recopi               varchar(20),
  ADD COLUMN IF NOT EXISTS base_calculo_icms_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_combate_pobreza  numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliq_icms_interna_uf_destino numeric(9,4),
  ADD COLUMN IF NOT EXISTS aliquota_icms_inter         numeric(9,4),
  ADD COLUMN IF NOT EXISTS percentual_icms_inter_part  numeric(9,4),
  ADD COLUMN IF NOT EXISTS valor_combate_pobreza       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_destino numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_icms_inter_uf_rem     numeric(15,2),
  ADD COLUMN IF NOT EXISTS pedido_cliente              varchar(30),
  ADD COLUMN IF NOT EXISTS item_pedido_cliente         numeric(6),
  -- export: drawback act, export registration
  ADD COLUMN IF NOT EXISTS numero_drawback             varchar(20),
  ADD COLUMN IF NOT EXISTS numero_registro_exportacao  varchar(20),
  -- indirect export: the order the item was invoiced from and whether it is exported
  -- through a trading company
  ADD COLUMN IF NOT EXISTS sequencial_pedido           numeric(12),
  ADD COLUMN IF NOT EXISTS venda_exportacao_indireta   numeric(1) DEFAULT 0;

-- Import declarations of an item and their additions.
CREATE TABLE orbex_nfe.item_nota_di (
  id_item_nota_di                numeric(12) NOT NULL PRIMARY KEY,
  id_item_nota                   numeric(12) NOT NULL,
  numero_di                      varchar(15),
  data_di                        date,
  local_desembaraco              varchar(60),
  uf_desembaraco                 varchar(2),
  data_desembaraco               date,
  tpvia_transporte_intermediario numeric(2),
  despesas_aduaneiras            numeric(15,2),
  -- 1 on own account, 2 on order, 3 by order
  import_tipo_intermediador      numeric(1),
  cnpj_intermediario             varchar(14),
  uf_intermediario               varchar(2),
  id_entidade_exportador         numeric(10)
);
CREATE INDEX item_nota_di_item ON orbex_nfe.item_nota_di (id_item_nota);
CREATE TABLE orbex_nfe.item_nota_di_adicao (
  id_item_nota_di_adicao numeric(12) NOT NULL PRIMARY KEY,
  id_item_nota           numeric(12) NOT NULL,
  numero_adicao          numeric(3),
  codigo_fabricante      varchar(60),
  desconto               numeric(15,2),
  numero_acdraw          varchar(20)
);
CREATE INDEX item_nota_di_adicao_item ON orbex_nfe.item_nota_di_adicao (id_item_nota);

-- Indirect export: the incoming or shipping notes an exported item's quantity came
-- from (one row per source note, with its registration), and the containers of an
-- indirect-export order with the key of the incoming note each was filled from.
CREATE TABLE orbex_nfe.item_nota_exportacao_indireta (
  id_item_nota_exportacao_indireta numeric(12) NOT NULL PRIMARY KEY,
  id_item_nota                     numeric(12) NOT NULL,
  numero_registro_exportacao       varchar(20),
  chave_acesso                     varchar(44),
  quantidade                       numeric(15,4)
);
CREATE INDEX item_nota_exportacao_indireta_item ON orbex_nfe.item_nota_exportacao_indireta (id_item_nota);

-- The IVA clause and the destination's reduced internal rate of the DIFAL, which a
-- complementary manual invoice copies from the items of the invoice it complements.
ALTER TABLE orbex_nfe.item_nota
  ADD COLUMN IF NOT EXISTS iva_inciso                  varchar(10),
  ADD COLUMN IF NOT EXISTS aliq_int_reducao_dest_difal numeric(9,4);
