-- The number ranges of NF-e and NFS-e voided at the tax authority, one row a granted
-- voiding with the e-doc manager's protocol. INDICADOR_OPERACAO 0 incoming, 1 outgoing.
CREATE TABLE orbex_mat.inutilizacao_nfe (
  id_inutilizacao_nfe numeric(12) NOT NULL PRIMARY KEY,
  serie               varchar(3)  NOT NULL,
  numero_inicial      numeric(12) NOT NULL,
  numero_final        numeric(12) NOT NULL,
  data_criacao        timestamp(0) DEFAULT localtimestamp(0),
  usuario_criacao     varchar(30),
  motivo              varchar(4000),
  codigo_empresa      numeric(5)  NOT NULL,
  numero_protocolo    varchar(30),
  indicador_operacao  numeric(1)  DEFAULT 1
);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_inutilizacao_nfe;
CREATE INDEX inutilizacao_nfe_empresa ON orbex_mat.inutilizacao_nfe (codigo_empresa);
