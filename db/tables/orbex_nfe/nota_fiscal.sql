-- Electronic fiscal documents (NF-e) of the plant's invoices. SITUACAO 'A' is
-- authorised, 'C' cancelled, 'G' denied; FORMA_EMISSAO 1 is the normal
-- (non-contingency) emission.
CREATE TABLE orbex_nfe.nota_fiscal (
  id_nota_fiscal   numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa   numeric(5),
  numero_documento numeric(12),
  serie            varchar(3),
  especie          varchar(10),
  situacao         varchar(1),
  forma_emissao    numeric(2),
  -- 0 the plant issued it, 1 a third party did
  emitente         numeric(1)  DEFAULT 0,
  modelo_documento varchar(2)  DEFAULT '55',
  usuario_criacao  varchar(30),
  data_criacao     timestamp(0),
  -- the document's 44-digit access key once it has one
  chave_acesso     varchar(44),
  -- the document's sequence in its series, as the ICMS guides of an order list it
  sequencial_nota  numeric(12),
  -- what the settlement webhook reports of the document
  natureza_operacao varchar(60),
  cnpj_cpf_dest     varchar(14),
  data_emissao      timestamp(0),
  valor_total       numeric(15,2)
);
CREATE SEQUENCE IF NOT EXISTS orbex_nfe.sq_nota_fiscal;

-- The incoming invoice of the document and who emitted it (0 the plant's own emitter).
ALTER TABLE orbex_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS sequencial_nota numeric(12),
  ADD COLUMN IF NOT EXISTS emitente        numeric(1);

-- What the console of electronic documents reads and writes: the document's
-- direction (TIPO_DOCUMENTO 1 outgoing, else incoming), its recipient, where it
-- came from (ORIGEM 'FE' a farmer settlement's incoming invoice, 'A' a manual
-- outgoing invoice), the protocols and times of authorisation and cancellation,
-- the batch it was sent in and the TX2 text sent; who sent it to the e-doc manager
-- and the authorised XML that came back (two blanks when the manager had none to
-- give, so that the note shows it was asked).
ALTER TABLE orbex_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS tipo_documento             numeric(1),
  ADD COLUMN IF NOT EXISTS id_entidade_dest           numeric(10),
  ADD COLUMN IF NOT EXISTS nome_dest                  varchar(100),
  ADD COLUMN IF NOT EXISTS origem                     varchar(2),
  ADD COLUMN IF NOT EXISTS categoria                  numeric(10),
  ADD COLUMN IF NOT EXISTS numero_protocolo           varchar(30),
  ADD COLUMN IF NOT EXISTS usuario_transmissao        varchar(30),
  ADD COLUMN IF NOT EXISTS arquivo_nfe                text,
  ADD COLUMN IF NOT EXISTS data_autorizacao           timestamp(0),
  ADD COLUMN IF NOT EXISTS protocolo_cancelamento     varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento          timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario_cancelamento       varchar(30),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento varchar(255),
  ADD COLUMN IF NOT EXISTS numero_lote                numeric(12),
  ADD COLUMN IF NOT EXISTS arquivo_tx2                text;
CREATE SEQUENCE IF NOT EXISTS orbex_nfe.sq_numero_lote;

-- The emission form's contingency data (written with the form by
-- PKG_NOTA_FISCAL.SETARFORMAEMISSAO), the note's purpose (1 normal, 2 complement,
-- 3 adjustment, 4 return) and whether an intermediary (a marketplace) took part.
ALTER TABLE orbex_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS data_contingencia          timestamp(0),
  ADD COLUMN IF NOT EXISTS justificativa_contingencia varchar(256),
  ADD COLUMN IF NOT EXISTS finalidade_emissao         numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS utiliza_intermediador      numeric(1);

-- What the plant's database derives for a note's NF-e text from tables this stand-in
-- does not hold (tax totals, the recipient's registration indicator, city codes,
-- the carrier's vehicle ...), one row per note, read by ORBEX_NFE.VW_NFE2 before the
-- stand-in tables. Tests and the demo plant fill it; a note without a row reads what
-- the stand-in tables hold.
CREATE TABLE orbex_nfe.nota_fiscal_tx2 (
  id_nota_fiscal                numeric(12) NOT NULL PRIMARY KEY,
  uf_ibge                       varchar(2),
  senha_chave_acesso            numeric(9),
  dv_chave_acesso               numeric(1),
  forma_pagamento               numeric(1),
  data_saida_entrada            timestamp(0),
  consumidor_final              numeric(1),
  codigo_municipio_emit         varchar(7),
  complemento_emit              varchar(60),
  iest                          varchar(20),
  regime_tributario             numeric(1),
  identificacao_ie_destinatario numeric(1),
  logradouro_dest               varchar(100),
  numero_dest                   varchar(10),
  bairro_dest                   varchar(60),
  codigo_municipio_dest         varchar(7),
  municipio_dest                varchar(60),
  uf_dest                       varchar(2),
  cep_dest                      varchar(10),
  codigo_pais_dest              varchar(4),
  pais_dest                     varchar(60),
  telefone_dest                 varchar(20),
  inscricao_estadual_dest       varchar(20),
  suframa_dest                  varchar(20),
  base_calculo_icms             numeric(15,2),
  valor_icms                    numeric(15,2),
  valor_fcp                     numeric(15,2),
  valor_desoneracao_icms        numeric(15,2),
  base_calculo_icms_st          numeric(15,2),
  valor_icms_st                 numeric(15,2),
  valor_fcpst                   numeric(15,2),
  valor_fcpstret                numeric(15,2),
  valor_seguro                  numeric(15,2),
  valor_imposto_importacao      numeric(15,2),
  valor_pis                     numeric(15,2),
  valor_cofins                  numeric(15,2),
  valor_total_impostos          numeric(15,2),
  modalidade_frete              numeric(1),
  placa                         varchar(10),
  uf_placa                      varchar(2),
  rntc                          varchar(20),
  quantidade_volumes            numeric(10),
  marca                         varchar(30),
  numero_lacre                  varchar(60),
  informacoes_complementares    varchar(4000),
  valor_combate_pobreza         numeric(15,2),
  valor_icms_inter_uf_destino   numeric(15,2),
  valor_icms_inter_uf_rem       numeric(15,2),
  transp_valor_servico_retencao numeric(15,2),
  transp_base_icms_retencao     numeric(15,2),
  transp_aliquota_icms_retencao numeric(9,4),
  transp_valor_icms_retencao    numeric(15,2),
  transp_cfop_retencao          varchar(4),
  -- export notes: where the goods leave the country
  uf_embarque                   varchar(2),
  local_embarque                varchar(60),
  -- a fixture that sets this raises PKG_NOTA_FISCAL.VALIDAREGRATRANSPORTADORA
  regra_transportadora_erro     varchar(200)
);

-- The documents a return note (purpose 4) returns: NF-e and CT-e by key, producer
-- and paper notes by state, month, document, registration, model, series and number,
-- fiscal-printer coupons (models 2B, 2D) by printer and COO, CF-e SAT and NFC-e
-- (models 59, 65) by key.
CREATE TABLE orbex_nfe.nota_fiscal_devolucao (
  id_nota_fiscal_devolucao numeric(12) NOT NULL PRIMARY KEY,
  id_nota_fiscal           numeric(12) NOT NULL,
  -- 'NFE', 'CTE', 'NFP' producer note, 'NF' paper note, 'ECF', 'CUPOM'
  tipo                     varchar(5)  NOT NULL,
  -- the returned note when it is one of the plant's own
  id_nota_fiscal_ref       numeric(12),
  chave_acesso             varchar(44),
  uf_ibge                  varchar(2),
  aamm                     varchar(4),
  cnpj                     varchar(14),
  cpf                      varchar(11),
  inscricao_estadual       varchar(20),
  modelo                   varchar(2),
  serie                    varchar(3),
  numero                   numeric(12),
  numero_ecf               varchar(3),
  numero_coo               varchar(6)
);
CREATE INDEX nota_fiscal_devolucao_nota ON orbex_nfe.nota_fiscal_devolucao (id_nota_fiscal);

-- Entities authorised to obtain a note's XML from the tax authority (an accountant, a
-- carrier): their CNPJ or CPF.
CREATE TABLE orbex_nfe.nota_fiscal_autoriza_xml (
  id_nota_fiscal_autoriza_xml numeric(12) NOT NULL PRIMARY KEY,
  id_nota_fiscal              numeric(12) NOT NULL,
  cnpj_cpf                    varchar(20) NOT NULL
);
CREATE INDEX nota_fiscal_autoriza_xml_nota ON orbex_nfe.nota_fiscal_autoriza_xml (id_nota_fiscal);

-- The cancellation's XML as the e-doc manager returned it (up to its closing tag).
ALTER TABLE orbex_nfe.nota_fiscal
  ADD COLUMN IF NOT EXISTS xml_cancelamento text;

-- When Supplier Pay confirmed the cancellation of the note's billing (written by the
-- service's side, never by the console).
ALTER TABLE orbex_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS supplier_pay_data_cancelada timestamp(0);

-- The origins of an incoming-invoice note carry three letters ("FEA", "FEM").
ALTER TABLE orbex_nfe.nota_fiscal ALTER COLUMN origem TYPE varchar(3);

-- The documents of a recipient by direction and issue date, as the referenced-documents
-- search of a manual invoice lists them.
CREATE INDEX IF NOT EXISTS nota_fiscal_destinatario ON orbex_nfe.nota_fiscal (id_entidade_dest, tipo_documento, data_emissao);
