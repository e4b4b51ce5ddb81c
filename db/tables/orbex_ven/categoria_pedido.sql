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
