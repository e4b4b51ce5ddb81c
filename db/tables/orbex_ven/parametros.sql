-- Sales and invoicing parameters of a company (one row per company): whether it
-- issues electronic invoices (UTILIZA_NFE 1) and in which environment
-- (IDENTIFICACAO_AMBIENTE_NFE 1 production, 2 homologation), the species and series
-- of its cattle invoices and of their returns, and whether the plant numbers its
-- invoices itself (CONTROLA_NUMERACAO_NOTA 1).
CREATE TABLE IF NOT EXISTS orbex_ven.parametros (
  codigo_empresa             numeric(5)  NOT NULL PRIMARY KEY,
  utiliza_nfe                numeric(1)  DEFAULT 0,
  identificacao_ambiente_nfe numeric(1)  DEFAULT 2,
  tipo_emissor               numeric(2)  DEFAULT 0,
  serie_materia_prima        varchar(3),
  especie_materia_prima      varchar(10),
  controla_numeracao_nota    numeric(1)  DEFAULT 0,
  -- series of the plant's own return invoices numbered with species "NF"
  serie_devolucao_entrada    varchar(3)
);
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_nfe                numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_nfe numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS tipo_emissor               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS especie_materia_prima      varchar(10),
  ADD COLUMN IF NOT EXISTS serie_materia_prima        varchar(3),
  ADD COLUMN IF NOT EXISTS especie_dev_materia_prima  varchar(10),
  ADD COLUMN IF NOT EXISTS serie_dev_materia_prima    varchar(3),
  ADD COLUMN IF NOT EXISTS controla_numeracao_nota    numeric(1) DEFAULT 0;

-- What the console of electronic documents reads of a company: trip monitoring
-- (on only with the integration layout 'R'), the traceability integration, the
-- delivery-receipt print, the commitment-term document, whether the FS-DA
-- contingency is allowed (1 when null), the "cancelled" stamp and the PDF print.
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS utiliza_monitoramento_viagem   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS layout_integracao              varchar(1),
  ADD COLUMN IF NOT EXISTS imprime_recibo_pgto_entrega    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS integra_safe_trace             numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nao_enviar_transp_op_intermun  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_documento_termo_compromisso numeric(10),
  ADD COLUMN IF NOT EXISTS permite_contigencia_fsda       numeric(1),
  ADD COLUMN IF NOT EXISTS nfe_tarja_cancelada            numeric(1),
  ADD COLUMN IF NOT EXISTS imprime_documento_pdf          numeric(1) DEFAULT 0;

-- Follow-up comments of receivable titles: 1 lets the author delete a comment
-- (BO_PERMITE_USUARIO_EXCLUIR), 1 lets the company's collection users delete those of
-- others (BO_PERMITE_OUTROS_EXCLUIR).
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS bo_permite_usuario_excluir numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS bo_permite_outros_excluir  numeric(1) DEFAULT 0;

-- 1: the collection instructions' deduction prints in the boleto's deduction box
-- (unless the observation text already states it).
ALTER TABLE orbex_ven.parametros ADD COLUMN IF NOT EXISTS desconto_abatimento_boleto numeric(1) DEFAULT 0;

-- The collection instruction that withdraws a title from the bank: a title that
-- carries it may get a substitute or complementary title with a boleto of its own.
ALTER TABLE orbex_ven.parametros ADD COLUMN IF NOT EXISTS codigo_instrucao_cancelamento numeric(10);

-- The series of the company's NFS-e (the voidings of the NFS-e list only this series).
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS serie_nfse varchar(3);

-- The cancellation of a note shipped with the barcode reader: EXIGE_RECEPCAO_CANCELAMENTO
-- 1 asks a closed physical reception for the reason "Desistência da Venda";
-- REALIZA_RECEPCAO_AUTO 1: the reception is made automatically.
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS exige_recepcao_cancelamento numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS realiza_recepcao_auto       numeric(1) DEFAULT 0;

-- The manual outgoing invoices of a company: their species and series (ESPECIE_NFSE
-- and SERIE_NFSE for electronic service invoices), the rural-producer NF-e's species
-- and series (series 920 to 969), whether the fiscal stamp is used, the NF-e layout
-- version (the freight modalities offered follow it) and whether the editor shows the
-- sales order (1 shows, 0 hides).
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS especie                        varchar(10),
  ADD COLUMN IF NOT EXISTS serie                          varchar(3),
  ADD COLUMN IF NOT EXISTS especie_nfse                   varchar(10),
  ADD COLUMN IF NOT EXISTS especie_nfe_sai_produtor_rural varchar(10),
  ADD COLUMN IF NOT EXISTS serie_nfe_sai_produtor_rural   varchar(3),
  ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS versao_xml_nfe                 varchar(10) DEFAULT '3.10',
  ADD COLUMN IF NOT EXISTS exibir_pedido_nota_avulsa      numeric(1);

-- Sanitary certificates and transit guides: the defaults of the printing dialog, whether
-- the plant's inspection number is typed and whether the layouts print the document's
-- city and company; the pending delivery receipts the documents of an invoice list
-- (stubs without a number older than the days).
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS serie_certificado          numeric(3),
  ADD COLUMN IF NOT EXISTS graus_certificado          numeric(5),
  ADD COLUMN IF NOT EXISTS vias_certificado           numeric(2),
  ADD COLUMN IF NOT EXISTS informar_numero_sif        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_dados_certificado  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_canhoto_pendente   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS canhoto_pendente_dias      numeric(5) DEFAULT 0;

-- The trip-monitoring service of a company (layout "R"): its address, login and
-- password, the anomaly code of a cancellation, the trip's kind and temperature range.
-- The traceability service: address, login and password, the address written into
-- each order and told of a failed send, and the text of that notice.
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS web_service_url          varchar(300),
  ADD COLUMN IF NOT EXISTS web_service_usuario      varchar(100),
  ADD COLUMN IF NOT EXISTS web_service_senha        varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_cancelamento      varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_monitoramento       varchar(30),
  ADD COLUMN IF NOT EXISTS temperatura_minima       numeric(5),
  ADD COLUMN IF NOT EXISTS temperatura_maxima       numeric(5),
  ADD COLUMN IF NOT EXISTS url_safe_trace           varchar(300),
  ADD COLUMN IF NOT EXISTS usuario_safe_trace       varchar(100),
  ADD COLUMN IF NOT EXISTS senha_safe_trace         varchar(100),
  ADD COLUMN IF NOT EXISTS destinatario_safe_trace  varchar(200),
  ADD COLUMN IF NOT EXISTS id_auto_texto_safe_trace numeric(10);

-- The automatic text (ORBEX.AUTO_TEXTO of notification process 7) of the e-mail that
-- carries an invoice's shipping data file.
ALTER TABLE orbex_ven.parametros ADD COLUMN IF NOT EXISTS id_auto_texto_exped_fat_email numeric(10);

-- 1: the delivery receipts end with the slaughter traceability of their orders.
ALTER TABLE orbex_ven.parametros ADD COLUMN IF NOT EXISTS imp_rastreab_comprov_entrega numeric(1) DEFAULT 0;

-- The transport documents of a company's CT-e: the service-contract model of its
-- subcontracted trips (ORBEX.MODELO_DOCUMENTO), and, on the row of a carrier
-- (SEQUENCIAL_TRANSPORTADORA), 1 when its freight letters print the issuer's header
-- only as a CIOT transport contract.
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS id_modelo_documento_contrato  numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_transportadora     numeric(10),
  ADD COLUMN IF NOT EXISTS retirar_cabecalho_carta_frete numeric(1) DEFAULT 0;

-- The write-off type that an outgoing invoice's cancellation gives its receivable titles.
ALTER TABLE orbex_ven.parametros ADD COLUMN IF NOT EXISTS codigo_baixa_cancelamento_nota varchar(5);
-- The billing of shipping lists: whether the freight and the IPI print on the invoice
-- and which kind of invoice prints, the base percentage, the freight discount per item,
-- the freight's natures of operation within and outside the state, the freight
-- supplier, and TRAVAR_FAT_VALOR_DIVERGENTE 1: an invoice whose order value differs
-- from its titles is not printed.
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS imprime_frete_nota          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_base             numeric(9,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_tipo_nota           varchar(1),
  ADD COLUMN IF NOT EXISTS imprime_ipi_nota            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_frete_item         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cfop_frete_de               numeric(10),
  ADD COLUMN IF NOT EXISTS cfop_frete_fe               numeric(10),
  ADD COLUMN IF NOT EXISTS fornecedor_frete            numeric(10),
  ADD COLUMN IF NOT EXISTS travar_fat_valor_divergente numeric(1) DEFAULT 0;

-- The company's road freight bills: the supplier of the freight's payable title and
-- incoming invoice, the bill's standard remark, whether the ICMS is added to the total
-- (paid by the service taker), the species and series of the freight's invoice,
-- numbering per company, electronic bills (CT-e) with their environment (1 production,
-- 2 homologation) and series, receivable titles for outside payers, the order category
-- of outgoing freight, and the automatic freight of a shipping list.
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS fornecedor_titulo_frete      numeric(10),
  ADD COLUMN IF NOT EXISTS observacao_ctrc              varchar(100),
  ADD COLUMN IF NOT EXISTS icms_pago_tomador            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS especie_nota_frete           varchar(5),
  ADD COLUMN IF NOT EXISTS serie_nota_frete             varchar(3),
  ADD COLUMN IF NOT EXISTS controla_ctrc_empresa        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_cte                  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS identificacao_ambiente_cte   numeric(1),
  ADD COLUMN IF NOT EXISTS serie_cte                    varchar(3),
  ADD COLUMN IF NOT EXISTS gerar_receber_frete_terceiro numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS categoria_frete_saida        numeric(10),
  ADD COLUMN IF NOT EXISTS calcula_frete_automatico     numeric(1) DEFAULT 0,
  -- the title data a freight bill proposes: the receivable's cost object and collection
  -- kind, the receivable account by the sender's region (inside or outside the state's
  -- region) and the payable account
  ADD COLUMN IF NOT EXISTS objeto_custo_receber_frete   numeric(10),
  ADD COLUMN IF NOT EXISTS especie_cobranca_frete       numeric(10),
  ADD COLUMN IF NOT EXISTS empenho_receber_de_frete     numeric(10),
  ADD COLUMN IF NOT EXISTS empenho_receber_fe_frete     numeric(10),
  ADD COLUMN IF NOT EXISTS empenho_frete                numeric(10);

-- Sales orders of a company: the sequence of their keys (a schema-qualified name; the
-- plant's own when empty), the category list an order offers (0 the agent's, 1 the
-- client's, 2 and 3 both), how the order entry is filtered ('E' by sales team, 'R' by
-- region), price tables per company (1) and the billing columns of the items (1).
ALTER TABLE orbex_ven.parametros
  ADD COLUMN IF NOT EXISTS sq_pedido                     varchar(61),
  ADD COLUMN IF NOT EXISTS filtro_categoria_pedido       numeric(1),
  ADD COLUMN IF NOT EXISTS filtro_digitacao_pedido       varchar(1),
  ADD COLUMN IF NOT EXISTS tabela_preco_descentralizada  numeric(1),
  ADD COLUMN IF NOT EXISTS habilita_criterio_faturamento numeric(1) DEFAULT 0;
