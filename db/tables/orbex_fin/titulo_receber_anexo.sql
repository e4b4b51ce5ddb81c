-- The approval report of a manual receivable title, stored as a PDF when the title is
-- sent to approval: one row per title, replaced by every new sending.
CREATE TABLE IF NOT EXISTS orbex_fin.titulo_receber_anexo (
  id_titulo_receber_anexo   numeric(12)  NOT NULL PRIMARY KEY,
  sequencial_titulo_receber numeric(12)  NOT NULL UNIQUE,
  nome_relatorio            varchar(200),
  relatorio_aprovacao       bytea
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_titulo_receber_anexo;
