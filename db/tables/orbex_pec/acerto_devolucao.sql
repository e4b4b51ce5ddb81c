-- Returns of a settlement: TIPO 'C' animals returned at a unit value, 'V' an
-- amount returned.
CREATE TABLE orbex_pec.acerto_devolucao (
  id_acerto_devolucao    numeric(10)   NOT NULL PRIMARY KEY,
  id_acerto              numeric(10)   NOT NULL,
  tipo                   varchar(1)    DEFAULT 'C' CHECK (tipo IN ('C', 'V')),
  id_especie_gado        numeric(10),
  descricao              varchar(200),
  codigo_unidade_medida  varchar(6),
  quantidade             numeric(15,3) DEFAULT 0,
  valor_unitario         numeric(15,4) DEFAULT 0,
  valor_total            numeric(15,2) DEFAULT 0,
  funrural               numeric(15,2) DEFAULT 0,
  data                   timestamp(0),
  usuario                varchar(30)
);
CREATE INDEX acerto_devolucao_acerto ON orbex_pec.acerto_devolucao (id_acerto);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_acerto_devolucao;
