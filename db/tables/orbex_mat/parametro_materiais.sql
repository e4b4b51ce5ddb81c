-- Materials parameters of a company (one row per company). The flags tell which
-- financial treatments of a settlement's returns the company offers: abatement
-- of titles (AB), an advance (AD), a receivable title (TR), an occurrence (OC);
-- DEVOLUCAO_MT_PRIMA_DEFAULT is the treatment a new settlement starts with.
CREATE TABLE orbex_mat.parametro_materiais (
  codigo_empresa               numeric(5)   NOT NULL PRIMARY KEY,
  abatimento_titulo_devolucao  numeric(1)   DEFAULT 0,
  gera_adiantamento_devolucao  numeric(1)   DEFAULT 0,
  gerar_titulo_receber         numeric(1)   DEFAULT 0,
  gerar_ocorrencia             numeric(1)   DEFAULT 0,
  devolucao_mt_prima_default   varchar(2),
  categoria_devolucao_entrada  numeric(10),
  categoria_devolucao_saida    numeric(10),
  natureza_dev_dentro_estado   numeric(10),
  natureza_dev_fora_estado     numeric(10),
  serie_dev_materia_prima      varchar(3),
  especie_dev_materia_prima    varchar(10),
  finalidade_emissao_dev_valor numeric(1),
  destinatario_nf_devolucao_pj varchar(1)
);
-- The text between an invoice's number and the order of its title in a new title's
-- number (ORBEX_FIN.COMPLEMENTO_TITULO).
ALTER TABLE orbex_mat.parametro_materiais ADD COLUMN IF NOT EXISTS complemento_titulo varchar(5);
