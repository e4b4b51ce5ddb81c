-- Finance parameters per company. CODIGO_EMPRESA_LOCAL_TIT_PAGAR: the collection
-- local of new payable titles; ALTERA_TITULO_PAGAR not 0: approved or visaed titles
-- may still be altered; DIAS_VENCIMENTO_FUTURO_PAGAR: the longest term from issue to
-- due date of a title with cost rows (0: any); DIAS_MINIMO_VENCIMENTO: the shortest.
-- OCORRENCIA_ADIANTAMENTO: the occurrence that marks an advance as offset.
CREATE TABLE orbex_fin.parametros (
  codigo_empresa                 numeric(5) NOT NULL PRIMARY KEY,
  codigo_empresa_local_tit_pagar numeric(5),
  altera_titulo_pagar            numeric(1) DEFAULT 0,
  dias_vencimento_futuro_pagar   numeric(5) DEFAULT 0,
  dias_minimo_vencimento         numeric(5) DEFAULT 0,
  ocorrencia_adiantamento        numeric(10),
  -- 1: the console mails the boletos of the notes it sends
  enviar_email_boleto            numeric(1) DEFAULT 0,
  -- Receivables: the default charging species (0: the company does not charge by
  -- species), its daily interest, whether manual titles need approval and whether a
  -- new title must name a cost object.
  codigo_especie_cobranca        numeric(10) DEFAULT 0,
  juros_mora                     numeric(9,4) DEFAULT 0,
  obrig_aprov_receber_manuais    numeric(1) DEFAULT 0,
  obrigatorio_objeto_custo       numeric(1) DEFAULT 0
);
-- The shortest term of the titles of a company charged to a commitment.
CREATE TABLE orbex_fin.parametros_empenho (
  codigo_empresa         numeric(5)  NOT NULL,
  codigo_empenho         numeric(10) NOT NULL,
  dias_minimo_vencimento numeric(5)  DEFAULT 0,
  PRIMARY KEY (codigo_empresa, codigo_empenho)
);

-- Collection instructions: the highest instruction code the batch screen offers
-- (empty: every one), and the instruction codes a goods return gives, each for
-- electronic collection and for deposit: partial and whole returns, classification
-- with and without sending, and a return credited on another sale.
ALTER TABLE orbex_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca     numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_instrucao_parcial      numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_instrucao_integral     numeric(10),
  ADD COLUMN IF NOT EXISTS instrucao_parcial_deposito    numeric(10),
  ADD COLUMN IF NOT EXISTS instrucao_integral_deposito   numeric(10),
  ADD COLUMN IF NOT EXISTS classificacao_com_envio       numeric(10),
  ADD COLUMN IF NOT EXISTS classificacao_sem_envio       numeric(10),
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_c_envio numeric(10),
  ADD COLUMN IF NOT EXISTS devolucao_outra_venda_s_envio numeric(10);

-- Boletos of the company: the delivery receipt on the slip, the image folder of the
-- outside COM boleto component, and the preset text of the boleto e-mail.
ALTER TABLE orbex_fin.parametros
  ADD COLUMN IF NOT EXISTS imprime_comprovante_entrega numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS caminho_imagens_cobrebemx   varchar(250),
  ADD COLUMN IF NOT EXISTS id_auto_texto               numeric(10);

-- Receivable write-offs (write-off screen and its receipt dialogs): the accounting
-- accounts (ORBEX_FIS.CONTA_CONTABIL keys) proposed for surcharges 1 and 2 and
-- discounts 1 and 2; which surcharge takes the fine (MULTA) and the interest (MORA),
-- which discount takes the early-payment discount (DESCONTO_ATE) and the rebate
-- (ABATIMENTO), 1 = on; whether the receipt detail lets the user change each account
-- (PERMITE_CONTA) and each amount (PERMITE_VALOR); the title species of cheques.
ALTER TABLE orbex_fin.parametros
  ADD COLUMN IF NOT EXISTS rec_acrescimo1               numeric(10),
  ADD COLUMN IF NOT EXISTS rec_acrescimo2               numeric(10),
  ADD COLUMN IF NOT EXISTS rec_desconto1                numeric(10),
  ADD COLUMN IF NOT EXISTS rec_desconto2                numeric(10),
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_multa         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_mora          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_multa         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_mora          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_desconto_ate   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_abatimento     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_desconto_ate   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_abatimento     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_conta numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_conta numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_conta  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_conta  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_valor numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_valor numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_valor  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_valor  numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS sequencial_especie_cheque    numeric(10);

-- How the company prints the boletos of its invoices: 1 on laser printers through the
-- boleto classes, 0 on dot-matrix printers through the bank's printing routine (any
-- other value: dot-matrix without a proposed first boleto number).
ALTER TABLE orbex_fin.parametros ADD COLUMN IF NOT EXISTS imprime_boleto_laser numeric(1) DEFAULT 0;

-- Goods returns: the collection instruction a bonus return (or the return of a bonus)
-- gives the order's titles.
ALTER TABLE orbex_fin.parametros ADD COLUMN IF NOT EXISTS codigo_bonificacao numeric(10);
