-- The demo's stand-in of the e-doc manager's own NFS-e table, which the key-fix dialog
-- ("Informe Chave NFSe") updates through the ODBC data source "EdocNFSe": the demo's
-- RPS held as rejected, waiting for the city hall's key.
SET client_min_messages = warning;
CREATE TABLE IF NOT EXISTS "TspdNFSe" (
  handle         serial PRIMARY KEY,
  nrps           varchar(20),
  serie          varchar(5),
  situacao       varchar(20),
  nprotocolo     varchar(100),
  dtautorizacao  date,
  nnota          varchar(20),
  codverificacao varchar(20)
);
GRANT SELECT, UPDATE ON "TspdNFSe" TO operador;
INSERT INTO "TspdNFSe" (nrps, serie, situacao)
SELECT n, '900', 'REJEITADA' FROM unnest(ARRAY['501', '502', '71', '72']) n
 WHERE NOT EXISTS (SELECT 1 FROM "TspdNFSe");
