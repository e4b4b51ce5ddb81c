-- Carcass weighings: one row per slaughtered head, with the numbers and weights
-- of its two half-carcasses, the weight class of their sum, the typification,
-- the carcass quality and the species. ORIGEM 'B' comes from the scale, 'M'
-- from the weighing generator; MODIFICADO 1 once the classification or quality
-- was confirmed or changed (by hand or by tolerance).
CREATE TABLE orbex_pec.carcaca_pesagem (
  id_carcaca_pesagem       numeric(12)   NOT NULL PRIMARY KEY,
  id_lote_abate            numeric(10)   NOT NULL,
  id_especie_gado          numeric(10),
  id_classificacao_pesagem numeric(10),
  id_tipificacao_gado      numeric(10),
  id_qualidade_carcaca     numeric(10),
  id_tipificacao_gado_b    numeric(10),
  id_qualidade_carcaca_b   numeric(10),
  carcaca1                 numeric(10),
  carcaca2                 numeric(10),
  peso1                    numeric(15,3),
  peso2                    numeric(15,3),
  origem                   varchar(1),
  modificado               numeric(1)    DEFAULT 0 NOT NULL,
  liberado_entrada         numeric(1)    DEFAULT 0,  -- 1: the carcass entered stock (the slaughter happened)
  data_pesagem             timestamp(0),
  usuario                  varchar(30),
  -- the current accounts of the two half-carcasses; only one set marks a difference
  sequencial_conta_corrente1 numeric(12),
  sequencial_conta_corrente2 numeric(12),
  -- weight discount of this carcass in percent (the slaughter romaneio's bands)
  percentual_desconto_peso numeric(9,4) DEFAULT 0,
  -- the typification bonus of the carcass in percent, worked out when the lot closes
  bonus_tipificacao        numeric(9,4)  DEFAULT 0
);
CREATE INDEX carcaca_pesagem_lote ON orbex_pec.carcaca_pesagem (id_lote_abate);
-- The billing list counts each order's confirmed carcasses: read from the index alone.
CREATE INDEX carcaca_pesagem_lote_modificada ON orbex_pec.carcaca_pesagem (id_lote_abate) WHERE modificado = 1;
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_carcaca_pesagem;
