-- Link of a receivable title to the freight bill (CT-e) it charges.
CREATE TABLE IF NOT EXISTS orbex_fis.cte_titulo_receber (
  id_cte_titulo_receber     numeric(12) NOT NULL PRIMARY KEY,
  sequencial_titulo_receber numeric(12) NOT NULL,
  id_cte                    numeric(12) NOT NULL
);
CREATE SEQUENCE IF NOT EXISTS orbex_fis.sq_cte_titulo_receber;
