-- Sanitary slaughters of a lot: animals slaughtered apart, each counted as one head
-- with its average weight, without a carcass weighing.
CREATE TABLE orbex_pec.abate_sanitario (
  id_abate_sanitario   numeric(10) NOT NULL PRIMARY KEY,
  id_lote_abate        numeric(10) NOT NULL,
  id_especie_gado      numeric(10),
  id_tipificacao_gado  numeric(10),
  id_qualidade_carcaca numeric(10),
  peso_medio           numeric(15,3)
);
CREATE INDEX abate_sanitario_lote ON orbex_pec.abate_sanitario (id_lote_abate);
