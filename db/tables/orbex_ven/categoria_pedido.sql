-- Categories of sales orders; an inactive category cannot be used on new documents.
CREATE TABLE orbex_ven.categoria_pedido (
  sequencial_categoria_pedido numeric(10) NOT NULL PRIMARY KEY,
  descricao                   varchar(100),
  ativa                       numeric(1) DEFAULT 1 NOT NULL,
  id_modelo_documento_efd     numeric(10),
  nota_complemento            numeric(1) DEFAULT 0,  -- 1: complementary invoices
  venda_orgao_publico         numeric(1) DEFAULT 0,
  calcula_icms_sobre_frete    numeric(1) DEFAULT 0,
  categoria_serosa            numeric(1) DEFAULT 0,
  valida_suframa              numeric(1) DEFAULT 0
);

-- 1: the category's notes also print a document without fiscal value (delivery receipts).
ALTER TABLE orbex_ven.categoria_pedido ADD COLUMN IF NOT EXISTS gera_doc_sem_validade_fiscal numeric(1);

-- Sales through an intermediary (a marketplace): its CNPJ and the seller's profile
-- there; SUB_OPERACAO 'EXP' marks export categories, VENDA_EXPORTACAO_INDIRETA 1 those
-- exported through a trading company.
ALTER TABLE orbex_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS cnpj_intermediador        varchar(14),
  ADD COLUMN IF NOT EXISTS identificacao_perfil      varchar(60),
  ADD COLUMN IF NOT EXISTS sub_operacao              varchar(3),
  ADD COLUMN IF NOT EXISTS venda_exportacao_indireta numeric(1) DEFAULT 0;

-- 1: the category's orders keep reception-consistency rows of their boxes.
ALTER TABLE orbex_ven.categoria_pedido ADD COLUMN IF NOT EXISTS gera_consistencia_entrada numeric(1) DEFAULT 0;

-- 1: the category's sales go through the intermediary (the point of sale's coupons).
ALTER TABLE orbex_ven.categoria_pedido ADD COLUMN IF NOT EXISTS utiliza_intermediador numeric(1);

-- What a category decides of a manual outgoing invoice: whether it may be used on
-- one (PERMITE_NOTA_AVULSA 1) and by which companies (PERMISSAO_EMPRESA 1: only those
-- of ORBEX_VEN.CATEGORIA_PEDIDO_EMPRESA); the operation ('V' sale) and its species and
-- series (ESPECIE, SERIE for documents without fiscal validity; the specific series
-- and species that the NF-e numbering then follows when UTILIZA_SERIE_ESPECIFICA is
-- 1); the kind of invoice (rural-producer NF-e, electronic service invoice, ICMS
-- credit transfer, an NF-e transmitted outside the system); receivable titles (1
-- required, 2 not allowed); the panels of the editor (a referenced fiscal coupon, a
-- referenced NF-e, a third party's service order); items typed by their total; and
-- the fixed-asset control with its operation ('B' write-off, 'T' transfer).
ALTER TABLE orbex_ven.categoria_pedido
  ADD COLUMN IF NOT EXISTS permite_nota_avulsa           numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS permissao_empresa             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS operacao                      varchar(1),
  ADD COLUMN IF NOT EXISTS especie                       varchar(10),
  ADD COLUMN IF NOT EXISTS serie                         varchar(3),
  ADD COLUMN IF NOT EXISTS utiliza_serie_especifica      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS serie_especifica              varchar(3),
  ADD COLUMN IF NOT EXISTS especie_especifica            varchar(10),
  ADD COLUMN IF NOT EXISTS nfe_produtor_rural            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nota_servico_eletronica       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nota_transferencia_icms       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nfe_transmitida_fora_sistema  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS obrigatorio_titulo_receber    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cupom_fiscal_referenciado     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS informar_ref_nfe              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS informar_os_terceiro          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS lancar_item_valor_total       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS controle_patrimonial          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS operacao_controle_patrimonial varchar(1);

-- The stored layout (ORBEX_FIS.LAYOUT_NOTA_FISCAL) the category's invoices print on
-- when the company does not transmit NF-e.
ALTER TABLE orbex_ven.categoria_pedido ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric(10);

-- VENDA_EXPORTACAO_LOTE 1: an export category whose items are exported from a formed
-- lot (their export references name the plant's shipment invoices to the lot).
ALTER TABLE orbex_ven.categoria_pedido ADD COLUMN IF NOT EXISTS venda_exportacao_lote numeric(1) DEFAULT 0;

-- FRETE_VALOR_FIXO 1: the invoice's freight value enters a packing company's invoice
-- total.
ALTER TABLE orbex_ven.categoria_pedido ADD COLUMN IF NOT EXISTS frete_valor_fixo numeric(1) DEFAULT 0;

-- REGISTRO_70 1: the category's outgoing freight enters record 70 of the Sintegra file,
-- which needs the transported invoice's series, date, total and model.
ALTER TABLE orbex_ven.categoria_pedido ADD COLUMN IF NOT EXISTS registro_70 numeric(1) DEFAULT 0;

-- The default category of an agent's or a client's list (CATEGORIA_DEFAULT 1), and the
-- categories an agent or a client may use on an order.
ALTER TABLE orbex_ven.categoria_pedido ADD COLUMN IF NOT EXISTS categoria_default numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS orbex_ven.categoria_pedido_representante (
  sequencial_categoria_pedido numeric(10) NOT NULL,
  codigo_representante        numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_representante)
);
CREATE TABLE IF NOT EXISTS orbex_ven.categoria_pedido_cliente (
  sequencial_categoria_pedido numeric(10) NOT NULL,
  codigo_cliente              numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_cliente)
);
