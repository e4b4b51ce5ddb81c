-- The agronomist's technical-responsibility notes (ART): prescriptions are emitted
-- under an open one (ENCERRADO 0).
CREATE TABLE orbex_agr.agronomo_art (
  id_agronomo_art numeric(10) NOT NULL PRIMARY KEY,
  id_agronomo     numeric(10) NOT NULL,
  numero_art      numeric(15) NOT NULL,
  data_abertura   timestamp(0),
  encerrado       numeric(1)  DEFAULT 0
);
CREATE INDEX agronomo_art_agronomo ON orbex_agr.agronomo_art (id_agronomo);
