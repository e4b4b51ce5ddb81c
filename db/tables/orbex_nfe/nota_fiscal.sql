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
