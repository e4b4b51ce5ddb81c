-- The company's NF-e parameters: where and how the generator hands the text on.
ALTER TABLE orbex_ven.parametros
  -- Folder that receives the text files of the emitter (emitter type 2).
  ADD COLUMN IF NOT EXISTS pasta_destino_nfe          varchar(500),
  -- Address and port of the in-house web emitter (emitter type 1).
  ADD COLUMN IF NOT EXISTS ip_nfe                     varchar(100),
  ADD COLUMN IF NOT EXISTS porta_nfe                  numeric(6),
  -- 1: the conference report is previewed after a generation.
  ADD COLUMN IF NOT EXISTS imprime_danfe_conferencia  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS versao_xml_nfe             varchar(10),
  ADD COLUMN IF NOT EXISTS versao_processo_emissao_nfe varchar(20),
  ADD COLUMN IF NOT EXISTS formato_impressao_danfe    numeric(1),
  ADD COLUMN IF NOT EXISTS exibe_valor_frete_nfe      numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_entrada     numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS casa_decimal_peso_nfe      numeric(1) DEFAULT 3,
  -- outgoing invoices: weights in the text, the freight's ICMS in the notes, the
  -- fiscal seal
  ADD COLUMN IF NOT EXISTS exibe_peso_nfe_saida       numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS imprime_icms_frete_nota    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_selo_fiscal        numeric(1) DEFAULT 0;
