-- Collection kinds of receivable titles. IMPRESSAO_VENCIMENTO_FAT 'O': invoices
-- state a title's original due date rather than its current one.
CREATE TABLE IF NOT EXISTS orbex_fin.especie_cobranca (
  id_especie_cobranca      numeric(10) NOT NULL PRIMARY KEY,
  descricao                varchar(100),
  impressao_vencimento_fat varchar(1),
  -- TIPO 'CA': the titles of this kind go to the client as a duplicata; 'CO' charges
  -- through a fixed bank (CODIGO_BANCO) with the species' own daily interest and fine
  -- rates; the title species and expense code a new invoice title takes.
  tipo                      varchar(5),
  codigo_banco              numeric(5),
  percentual_mora_diaria    numeric(9,4) DEFAULT 0,
  multa                     numeric(9,4) DEFAULT 0,
  sequencial_especie_titulo numeric(10),
  codigo_empenho            numeric(10)
);
-- 1: the bank collects titles of this species electronically (goods returns then give
-- the instruction that is sent to the bank rather than the deposit one).
ALTER TABLE orbex_fin.especie_cobranca ADD COLUMN IF NOT EXISTS cobranca_eletronica numeric(1) DEFAULT 0;

-- The acquirer that captures the sales of a card species (kind 'CT').
ALTER TABLE orbex_fin.especie_cobranca ADD COLUMN IF NOT EXISTS id_credenciadora_cartao numeric(10);

-- Boletos of the species: its portfolio (ORBEX_FIN.CARTEIRA), the slip's identifier
-- type (null read as 4), registered collection (null read as 1) and whether the
-- invoicing neither prints nor mails its boletos (NAO_EMITE_BOLETO_FATURAMENTO 1).
ALTER TABLE orbex_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS codigo_carteira              varchar(10),
  ADD COLUMN IF NOT EXISTS tipo_identificador_boleto    numeric(2),
  ADD COLUMN IF NOT EXISTS cobranca_registrada          numeric(1),
  ADD COLUMN IF NOT EXISTS nao_emite_boleto_faturamento numeric(1) DEFAULT 0;

-- The dot-matrix boleto routines of the invoices print the species' smallest boleto
-- value and its additional fee.
ALTER TABLE orbex_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS taxa_adicional      numeric(15,2) DEFAULT 0;

-- The card checkout of a card species: TIPO_INTEGRACAO_API 1 charges its sales through
-- the acquirer's checkout service, whose API row (ORBEX_MAT.INTEGRACAO_API) is
-- ID_INTEGRACAO_API.
ALTER TABLE orbex_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS tipo_integracao_api numeric(2),
  ADD COLUMN IF NOT EXISTS id_integracao_api   numeric(10);

-- The percentage a card species' pre-authorisation adds to the order's value.
ALTER TABLE orbex_fin.especie_cobranca ADD COLUMN IF NOT EXISTS perc_pre_autorizacao numeric(5,2) DEFAULT 0;
