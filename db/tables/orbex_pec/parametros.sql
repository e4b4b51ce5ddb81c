-- Cattle-purchase and settlement parameters of a company (one row per company).
-- FUNCAO is the key combination of the billing shortcuts ("Ctrl+Shift+F11");
-- DESCRICAO_FUNRURAL the name under which the Funrural discount is shown.
CREATE TABLE orbex_pec.parametros (
  codigo_empresa                 numeric(5)    NOT NULL PRIMARY KEY,
  funcao                         varchar(30),
  descricao_funrural             varchar(30)   DEFAULT 'Funrural',
  utiliza_aliquota_desconto      numeric(1)    DEFAULT 0,
  funrural_pessoa_fisica         numeric(9,4),
  funrural_pessoa_juridica       numeric(9,4),
  destaca_funrural_nota          numeric(1)    DEFAULT 0,
  imprime_inss                   numeric(1)    DEFAULT 0,
  empenho_funrural               numeric(10),
  -- state levies: Fundepec / Fundesa / Fundeinfra
  descontar_fundepec             numeric(1)    DEFAULT 0,
  aliquota_fundepec              numeric(15,4) DEFAULT 0,
  descricao_campo_fundepec       varchar(30)   DEFAULT 'Fundepec',
  descontar_fundeinfra           numeric(1)    DEFAULT 0,
  aliquota_fundeinfra            numeric(9,4)  DEFAULT 0,
  descricao_campo_fundeinfra     varchar(30)   DEFAULT 'Fundeinfra',
  fundesa_calcular               numeric(1)    DEFAULT 0,
  -- purchase orders
  filtra_ordem_fechada           numeric(1)    DEFAULT 0,
  aprovacao_ordem_compra         numeric(1)    DEFAULT 0,
  bloq_negociacao_oc_aprovada    numeric(1)    DEFAULT 0,
  imprime_despesas_acessorias_oc numeric(1)    DEFAULT 0,
  utiliza_tfsa                   numeric(1)    DEFAULT 0,   -- the farm-sanitation levy (TFSA) is charged
  utiliza_validade_oc            numeric(1)    DEFAULT 0,
  -- days before and after today within which an order's slaughter date may lie
  dias_limite_abate              numeric(5)    DEFAULT 0,
  habilitado_ue                  numeric(1)    DEFAULT 0,
  utiliza_motivo_reclassificacao numeric(1)    DEFAULT 0,
  validar_especie_negociada_oc   numeric(1)    DEFAULT 0,
  fechamento_escala_abate        numeric(1)    DEFAULT 0,
  id_especie_gado_novilho        numeric(10),
  tipificacao_mortos             numeric(10),
  tipificacao_sequestro          numeric(10),
  utiliza_desclassificacao_banda numeric(1)    DEFAULT 0,
  digita_funrural_ordem_compra   numeric(1)    DEFAULT 0,
  -- the settlement report's layout: 'A' one statement over the lots, 'B' one group per lot
  layout_acerto                  varchar(1)    DEFAULT 'A',
  empenho_adiantamento_icms      numeric(10),
  cota_abate_data_digitacao      numeric(1)    DEFAULT 0,
  impr_frete_comiss_despesa_gta  numeric(1)    DEFAULT 0,
  pesagem_item_recebimento       numeric(1)    DEFAULT 0,
  utiliza_workflow_preco_acerto  numeric(1)    DEFAULT 0,
  forma_controle_workflow_acerto varchar(1),
  informar_animais_mortos        numeric(1)    DEFAULT 0,
  -- settlement and its incoming invoice
  sequencial_grupo_icms          numeric(10),
  gera_icms_nfp                  numeric(1)    DEFAULT 0,
  categoria_complemento          numeric(10),
  categoria_a_prazo              numeric(10),
  soma_devolucao_nota_entrada    numeric(1)    DEFAULT 0,
  obrigatorio_desc_adiantamento  numeric(1)    DEFAULT 0,
  forma_calculo_vencimento       varchar(1),
  especie_transferencia          numeric(10),
  empenho_transferencia          numeric(10),
  serie                          varchar(3),
  modelo_npr                     varchar(30),
  data_entrada_inferior_saida    numeric(1)    DEFAULT 0,
  agrupar_itens_valor_unitario   numeric(1)    DEFAULT 0,
  ratear_icms_itens              numeric(1)    DEFAULT 0,
  imprime_pauta_nota             numeric(1)    DEFAULT 0,
  imprime_data_entrada_nota      numeric(1)    DEFAULT 0,
  unidade_medida_nota_entrada    varchar(6),
  -- returns of a settlement: their invoices' categories and natures, the recipient of
  -- a legal person's return ('P' the farmer, not the farm) and the purpose of a
  -- value return's NF-e
  observacao_adicional           varchar(4000),
  categoria_devolucao_entrada    numeric(10),
  categoria_devolucao_saida      numeric(10),
  natureza_dev_dentro_estado     numeric(10),
  natureza_dev_fora_estado       numeric(10),
  destinatario_nf_devolucao_pj   varchar(1),
  finalidade_emissao_dev_valor   numeric(1),
  -- 1: the company pays the precocious-animal incentive
  utiliza_novilho_precoce        numeric(1)    DEFAULT 0,
  -- the settlement's printouts: the nature of a transfer purchase and the text of the
  -- rural promissory note
  natureza_transf_fora_uf        numeric(10),
  observacao_npr                 varchar(4000)
);

-- Defaults of a new incoming invoice and of its lines.
ALTER TABLE orbex_pec.parametros
  ADD COLUMN IF NOT EXISTS categoria_a_vista      numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_corpo_nota  varchar(4000),
  ADD COLUMN IF NOT EXISTS observacao_adicional   varchar(4000),
  ADD COLUMN IF NOT EXISTS natureza_dentro_estado numeric(10),
  ADD COLUMN IF NOT EXISTS natureza_fora_estado   numeric(10),
  ADD COLUMN IF NOT EXISTS empenho_adiantamento   numeric(10);

-- Fundesa per head settled; the TFSA rate on the settlement invoice and the debit
-- occurrence that records its discount.
ALTER TABLE orbex_pec.parametros
  ADD COLUMN IF NOT EXISTS valor_fundesa_cabeca   numeric(15,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aliquota_tfsa          numeric(9,4)  DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_ocorrencia_tfsa numeric(10);
