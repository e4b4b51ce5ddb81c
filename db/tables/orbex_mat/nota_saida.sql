-- Outgoing invoices. NOTA_SAIDA is the invoice's number; ID_NOTA_FISCAL its
-- electronic document in ORBEX_NFE.NOTA_FISCAL, when it has one.
CREATE TABLE orbex_mat.nota_saida (
  sequencial_nota_saida numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa        numeric(5),
  nota_saida            numeric(12),
  serie                 varchar(3),
  data_emissao          timestamp(0),
  id_nota_fiscal        numeric(12),
  especie                     varchar(10),
  situacao                    varchar(1),   -- empty or 'G' generated, 'I' printed, 'C' cancelled, 'R' denied
  data_saida                  timestamp(0),
  valor_total                 numeric(15,2) DEFAULT 0,
  sequencial_categoria_pedido numeric(10),
  codigo_cliente              numeric(10),
  tipo                        varchar(1),   -- 'D' return
  observacoes                 varchar(4000),
  -- the outgoing (return) invoice as the settlement's returns write it
  sequencial_lancamento         numeric(12),
  sequencial_pedido             numeric(12),
  codigo_fornecedor             numeric(10),
  total_produtos                numeric(15,2) DEFAULT 0,
  desconto                      numeric(15,2) DEFAULT 0,
  frete                         numeric(15,2) DEFAULT 0,
  despesas_acessorias           numeric(15,2) DEFAULT 0,
  observacoes_livros_fiscais    varchar(4000),
  observacoes_corpo             varchar(4000),
  observacoes_adicionais        varchar(4000),
  quantidade_volumes            numeric(10),
  especie_volumes               varchar(30),
  marca                         varchar(30),
  desconto_valor                numeric(15,2) DEFAULT 0,
  sequencial_romaneio           numeric(12),
  tipo_frete                    varchar(1),
  sequencial_tipo_transferencia numeric(10),
  numero_livros                 numeric(10),
  codigo_empresa_origem         numeric(5),
  sequencial_display            numeric(10),
  data_cancelamento             timestamp(0),
  sequencial_transportadora     numeric(10),
  usuario_cancelamento          varchar(30),
  peso_bruto                    numeric(15,3),
  peso_liquido                  numeric(15,3),
  origem                        varchar(1),
  placa_veiculo                 varchar(10),
  uf                            varchar(2),
  id_propriedade_rural          numeric(10),
  nota_manual                   numeric(1)    DEFAULT 0,
  valor_ipi                     numeric(15,2) DEFAULT 0,
  selo_fiscal                   varchar(30),
  aliquota_frete                numeric(9,4)  DEFAULT 0,
  id_especie_cobranca           numeric(10),
  sequencial_condicao_pagamento numeric(10),
  numero_complemento            numeric(12),
  codigo_indice                 numeric(5),
  valor_icms_frete              numeric(15,2) DEFAULT 0,
  usuario_cartacorrecao         varchar(30),
  data_impressao_cartacorrecao  timestamp(0),
  chave_acesso_nfe              varchar(44),
  uf_placa                      varchar(2),
  finalidade_emissao            numeric(1),
  -- the electronic invoice (ORBEX_NFE.NOTA_FISCAL) that this one complements
  id_nota_fiscal_referencia     numeric(12)
);

-- The invoice's species; outgoing and incoming invoices of one species and series
-- share one number range.
ALTER TABLE orbex_mat.nota_saida ADD COLUMN IF NOT EXISTS especie varchar(10);

-- The plant's own manual outgoing invoices (the settlements' return invoices) never
-- share a number of a species and series. The numbering reads MAX + 1 under a
-- transaction-scoped lock; this index is the last guard.
CREATE UNIQUE INDEX nota_saida_numero_proprio
  ON orbex_mat.nota_saida (codigo_empresa, upper(especie), serie, nota_saida)
  WHERE origem = 'M' AND nota_saida IS NOT NULL;

-- The order a remittance-on-order note ships (its own order is the sale's).
ALTER TABLE orbex_mat.nota_saida ADD COLUMN IF NOT EXISTS sequencial_pedido_remessa numeric(12);

-- The NF-e payment means an outgoing invoice declares (SEFAZ code and description).
ALTER TABLE orbex_mat.nota_saida
  ADD COLUMN IF NOT EXISTS forma_pgto_sefaz          varchar(2),
  ADD COLUMN IF NOT EXISTS desc_meio_pagamento_sefaz varchar(100);

-- The municipal service activity code of a service invoice (NFS-e).
ALTER TABLE orbex_mat.nota_saida ADD COLUMN IF NOT EXISTS codigo_atividade_servico varchar(20);

-- The manual outgoing invoice's own columns: the due-date extension of its titles,
-- the fiscal coupon it was issued for (ID_CUPOM, set by the point of sale) or that it
-- names (the point of sale SEQUENCIAL_PDV of ORBEX_FIN.PDV, the coupon's number and
-- date; a coupon number 0 is stored as null), the scale weighing it copied its weights from
-- (ORBEX_PEC.PESAGEM), the port of shipment of an export (ORBEX_VEN.PORTO), the ICMS
-- substitution total of its items, and the point of sale (ORBEX_PDV.PDV) of a model
-- "2D" invoice issued there.
ALTER TABLE orbex_mat.nota_saida
  ADD COLUMN IF NOT EXISTS prorrogacao_vencimento    numeric(5)    DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_cupom                  numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_pdv            numeric(10),
  ADD COLUMN IF NOT EXISTS numero_cupom_fiscal       numeric(9),
  ADD COLUMN IF NOT EXISTS data_emissao_cupom_fiscal timestamp(0),
  ADD COLUMN IF NOT EXISTS id_pesagem                numeric(12),
  ADD COLUMN IF NOT EXISTS sequencial_porto          numeric(10),
  ADD COLUMN IF NOT EXISTS valor_icms_st             numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sequencial_ponto_venda    numeric(5);

-- The manual invoices' list reads one company's invoices of one origin over a period
-- of issue dates.
CREATE INDEX IF NOT EXISTS nota_saida_empresa_origem_emissao
  ON orbex_mat.nota_saida (codigo_empresa, origem, data_emissao);

-- The number of the delivery receipt's stub once it came back signed.
ALTER TABLE orbex_mat.nota_saida ADD COLUMN IF NOT EXISTS numero_canhoto varchar(20);

-- An electronic document's outgoing invoice: the invoice a manual invoice references,
-- the console's invoices of its documents.
CREATE INDEX IF NOT EXISTS nota_saida_nota_fiscal ON orbex_mat.nota_saida (id_nota_fiscal);

-- The fiscal stamp of a shipping list's invoice as typed: its number, check digit and
-- series (SELO_FISCAL keeps the whole stamp that another printed invoice may not carry).
ALTER TABLE orbex_mat.nota_saida
  ADD COLUMN IF NOT EXISTS selo_fiscal_numero varchar(10),
  ADD COLUMN IF NOT EXISTS selo_fiscal_digito varchar(2),
  ADD COLUMN IF NOT EXISTS selo_fiscal_serie  varchar(5);
-- A shipping list's invoices, read by the list of the shipping list being billed.
CREATE INDEX IF NOT EXISTS nota_saida_romaneio ON orbex_mat.nota_saida (sequencial_romaneio);
