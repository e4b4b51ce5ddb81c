-- Documents related to an incoming or an outgoing invoice (the plant's notes the
-- entry answers, the producer notes typed with it): by the related NF-e's note, or by
-- key, or (TIPO 'P', producer notes) by their own data.
CREATE TABLE orbex_mat.nota_entrada_documentos (
  id_nota_entrada_documentos numeric(12) NOT NULL PRIMARY KEY,
  sequencial_nota_entrada    numeric(12) NOT NULL,
  -- 'N' the plant's NF-e, 'P' a producer note
  tipo                       varchar(1)  DEFAULT 'N',
  id_nota_fiscal             numeric(12),
  chave_acesso               varchar(44),
  uf_ibge                    varchar(2),
  aamm                       varchar(4),
  cnpj                       varchar(14),
  cpf                        varchar(11),
  inscricao_estadual         varchar(20),
  modelo                     varchar(2),
  serie                      varchar(3),
  numero                     numeric(12)
);
CREATE INDEX nota_entrada_documentos_nota ON orbex_mat.nota_entrada_documentos (sequencial_nota_entrada);
-- The documents a manual outgoing invoice references: one of the system's electronic
-- documents (ID_NOTA_FISCAL_REFERENCIADA, without a key of its own) or a third party's
-- document by the key typed for it (CHAVE_ACESSO, without a document).
CREATE TABLE orbex_mat.nota_saida_documentos (
  id_nota_saida_documentos    numeric(12) NOT NULL PRIMARY KEY,
  sequencial_nota_saida       numeric(12) NOT NULL,
  chave_acesso                varchar(44),
  id_nota_fiscal_referenciada numeric(12)
);
CREATE INDEX nota_saida_documentos_nota ON orbex_mat.nota_saida_documentos (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_nota_saida_documento;
-- An electronic document is referenced once by an invoice: a second workstation that
-- offered it before the first confirmed is refused.
CREATE UNIQUE INDEX nota_saida_documentos_referenciada
  ON orbex_mat.nota_saida_documentos (sequencial_nota_saida, id_nota_fiscal_referenciada)
  WHERE id_nota_fiscal_referenciada IS NOT NULL;
