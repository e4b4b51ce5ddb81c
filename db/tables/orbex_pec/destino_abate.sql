-- Destinations of a slaughter (domestic market, EU, China, ...) and whether
-- their documents need a signature check.
CREATE TABLE orbex_pec.destino_abate (
  id_destino_abate             numeric(10)  NOT NULL PRIMARY KEY,
  sigla                        varchar(10),
  descricao                    varchar(100) NOT NULL,
  exige_conferencia_assinatura numeric(1)   DEFAULT 0,
  ativo                        numeric(1)   DEFAULT 1,
  rastreado                    numeric(1)   DEFAULT 0,   -- 1: the animals of this origin are traced
  -- 'P': a procedência, the origin programme an order's cattle come under
  tipo_destino                 varchar(1)   DEFAULT 'P'
);
