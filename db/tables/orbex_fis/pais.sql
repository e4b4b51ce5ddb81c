-- Countries; CODIGO_PAIS is the country's dialling code as the invoice screens compare
-- it ("55" Brazil), ID_PAIS the key companies point to (the central bank's code).
CREATE TABLE IF NOT EXISTS orbex_fis.pais (
  id_pais     numeric(5)  NOT NULL PRIMARY KEY,
  codigo_pais varchar(5)  NOT NULL,
  nome        varchar(60) NOT NULL
);
