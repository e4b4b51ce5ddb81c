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

-- The acquirer that captures the sales of a card species (kind 'CT').
ALTER TABLE orbex_fin.especie_cobranca ADD COLUMN IF NOT EXISTS id_credenciadora_cartao numeric(10);
