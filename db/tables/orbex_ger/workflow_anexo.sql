-- Documents the approvers read in the approval workflow, one row per document of a
-- record: ID_TABELA_BASE names the kind of record (8: purchase orders) and CHAVE its
-- key. The purchase order keeps one approval attachment (a new one replaces the old).
CREATE TABLE orbex_ger.workflow_anexo (
  id_workflow_anexo numeric(12)  NOT NULL PRIMARY KEY,
  id_tabela_base    numeric(5)   NOT NULL,
  chave             varchar(100) NOT NULL,
  data_criacao      timestamp(0),
  usuario_criacao   varchar(63),
  nome_anexo        varchar(255),
  anexo             bytea
);
CREATE INDEX workflow_anexo_chave ON orbex_ger.workflow_anexo (id_tabela_base, chave);
CREATE SEQUENCE IF NOT EXISTS orbex_ger.sq_workflow_anexo;
