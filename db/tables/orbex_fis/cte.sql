-- Electronic freight documents (CT-e), as far as the console of electronic documents
-- reads them yet: the general observations the document prints.
CREATE TABLE orbex_fis.cte (
  id_cte             numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa     numeric(5),
  numero_documento   numeric(12),
  serie              varchar(3),
  situacao           varchar(1) DEFAULT 'D',
  observacoes_gerais varchar(4000)
);
