-- The plant's switch table: one row, one column per switch, read by column name
-- (BuscaConfiguracao). Columns are added as the screens that read them arrive.
CREATE TABLE orbex.config_orbex (
  -- 0 writes the audit log ORBEX.LOG_ORBEX; any other value or null writes nothing.
  ativa_log_auditoria          numeric(1),
  -- Name of the printing routine of the incoming cattle invoice.
  imprime_nota_entrada_gado    varchar(100),
  -- Country of the plant (1058 Brazil; 5860 switches printouts to Spanish).
  codigo_pais_empresa          numeric(5),
  -- Currency index of the national currency.
  moeda_nacional               numeric(5),
  -- Invoicing method ("METODO_A", "METODO_C", "METODO_I", ...).
  calculo_faturamento          varchar(20),
  metodo_pis_cofins            varchar(20),
  -- Budget commitments of cash and term payment lines, and the commitment group.
  empenho_a_vista              numeric(10),
  empenho_a_prazo              numeric(10),
  grupo_empenho                numeric(10),
  -- 1: unified chart of accounts.
  plano_contas_unificado       numeric(1),
  -- Default issuer of promissory notes (an entity code; 0 or null: none).
  emitente_default             numeric(10),
  -- Not 0: the farmer's advances are deducted in the incoming cattle invoice.
  deduz_adiantamento_nota_gado numeric(1),
  -- 1: purchase orders are received through a receiving order (the order shows
  -- its link); not 0: the order's lots are released for billing from the order.
  utiliza_ordem_recebimento      numeric(1),
  gera_faturamento_ordem_compra  numeric(1),
  -- 1: every purchase order needs its procedência, traced animals or not.
  utiliza_rastreabilidade        numeric(1),
  -- Currency indexes of the two foreign currencies an order may be negotiated in.
  moeda_estrangeira1             numeric(5),
  moeda_estrangeira2             numeric(5),
  -- 1: the favoured party's CNPJ or CPF of a payment modality must have valid digits.
  validar_cnpj_cpf               numeric(1),
  -- The slip of the lot's print button ("LAYOUT_G" to "LAYOUT_N", upper-cased
  -- when read; anything else the weighing romaneio) and that romaneio's carcass
  -- layout ("LAYOUT_A" to "LAYOUT_D" as stored; anything else the plain one).
  layout_romaneio_ordem_compra   varchar(20),
  layout_pesagem_carcaca         varchar(20)
);
-- One row only: an index on a constant lets no second row in.
CREATE UNIQUE INDEX config_orbex_uma_linha ON orbex.config_orbex ((true));

-- Switches of the incoming invoice detail.
ALTER TABLE orbex.config_orbex
  -- 1: the invoice's document number (DOCUMENTO) is shown beside the number.
  ADD COLUMN IF NOT EXISTS documento_nota_entrada       numeric(1),
  -- 1: the last number of a range of invoices (NUMERO_COMPLEMENTO) is shown.
  ADD COLUMN IF NOT EXISTS visualiza_numero_complemento numeric(1),
  -- 1: the invoice carries an account and a cost object.
  ADD COLUMN IF NOT EXISTS utiliza_objeto_custo_entrada numeric(1),
  -- 1: the plant reports to the Uruguayan ERP (its taxes are generated on the invoice).
  ADD COLUMN IF NOT EXISTS integracao_mertol            numeric(1),
  -- 1: the invoice total is the products less discounts plus freight, expenses and IPI.
  ADD COLUMN IF NOT EXISTS valor_liquido_total_nota     numeric(1);
-- Payable titles: 1 when the plant runs the school (academic origin), replicates
-- its data to another base (a title's company is then fixed), approves payments
-- (visas and approvals lock titles), prints payment receipts.
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS utiliza_academico numeric(1);
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1);
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS aprovacao_pagamento numeric(1);
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS recibo_titulo_pagar numeric(1);
-- The payable receipts' layout: LAYOUT_B to LAYOUT_F, anything else the default one.
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS imprime_recibo_pagar varchar(20);
-- Payable titles' cost rows: invoices entered from this date on carry their cost
-- distribution to their titles; the edit masks of the favoured party's CNPJ and CPF.
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS data_sistema_custo_ne timestamp(0);
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS mascara_cnpj varchar(30);
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS mascara_cpf varchar(30);
-- 1: payments in foreign currency are accounted in an international-currency account.
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric(1);
-- Receivable titles: the shown bank account, the issuing client, the local company
-- rule, the interest and fine methods ('METODO_C'), the agent filter, profit and loss,
-- cooperatives' remark lines.
ALTER TABLE orbex.config_orbex
  ADD COLUMN IF NOT EXISTS conta_corrente_titulo_receber numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_emitente_titulo       numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_empresa_local         numeric(1),
  ADD COLUMN IF NOT EXISTS calculo_mora                  varchar(20),
  ADD COLUMN IF NOT EXISTS calculo_multa                 varchar(20),
  ADD COLUMN IF NOT EXISTS filtra_agente_titulo_receber  numeric(1),
  ADD COLUMN IF NOT EXISTS controla_lucro_perda          numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_cooperativa            numeric(10);
-- Receivable write-offs: 1 draws a bank movement's key when its receipt opens, proposes
-- it as the document and refuses a document repeated for the same account and
-- species; 1 reads post-dated cheques with the workstation's cheque reader.
ALTER TABLE orbex.config_orbex
  ADD COLUMN IF NOT EXISTS gera_doc_sequencial_bancario  numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_leitor_cheque         numeric(1);

-- The printing routine of a manual invoice's duplicates (the module exports none).
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS imprime_duplicata varchar(100);

-- The printing routines of sanitary certificates and transit guides (none is registered).
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS imprime_guia_transito varchar(100),
  ADD COLUMN IF NOT EXISTS imprime_certificado_inspecao varchar(100);

-- UTILIZA_EXPORTACAO: 0 (the default) shows the export page of a manual invoice's items
-- for the export categories; any other value hides it for every category.
ALTER TABLE orbex.config_orbex ADD COLUMN IF NOT EXISTS utiliza_exportacao numeric(1) DEFAULT 0;

-- The billing of shipping lists: CONTROLA_FORMULARIO above 0 controls the numbers of
-- the pre-printed forms (a printed invoice is printed again only after its release),
-- FORMA_FATURAMENTO 'P' lets the billing of a list be undone, FATURAMENTO_MANUAL 1
-- lets the users add, alter and delete the list's invoices by hand, EXPORTACAO_FRETE 1
-- offers the freight bills for every list, IMPRIME_NOTA_SAIDA names the invoices'
-- printing routine.
ALTER TABLE orbex.config_orbex
  ADD COLUMN IF NOT EXISTS controla_formulario numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS forma_faturamento   varchar(1),
  ADD COLUMN IF NOT EXISTS faturamento_manual  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS exportacao_frete    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_nota_saida  varchar(100);

-- Freight bills: the printing routine named for them, and whether a bill's freight
-- generates titles.
ALTER TABLE orbex.config_orbex
  ADD COLUMN IF NOT EXISTS imprime_ctrc            varchar(100),
  ADD COLUMN IF NOT EXISTS gerar_titulo_frete_ctrc numeric(1) DEFAULT 0;

-- Sales orders: an occurrence for every new order (CONTROLA_NUMERACAO_PEDIDO 1), the
-- most items an order may take, the price checks of the items (UTILIZA_TABELA_PRECO 1)
-- with the cash payment condition of cash price tables, and where an agent on
-- commission by composition takes the table value of an item ('T' from the table).
ALTER TABLE orbex.config_orbex
  ADD COLUMN IF NOT EXISTS controla_numeracao_pedido   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS limite_itens_pedido         numeric(5),
  ADD COLUMN IF NOT EXISTS utiliza_tabela_preco        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS condicao_pagamento_vista    numeric(10),
  ADD COLUMN IF NOT EXISTS valor_unitario_tabela_preco varchar(1);
