-- Species groups of the cattle species, with the group's fiscal classification
-- (the NCM of the NF-e items).
CREATE TABLE IF NOT EXISTS orbex_pec.grupo_especie (
  id_grupo_especie        numeric(10)  NOT NULL PRIMARY KEY,
  descricao               varchar(60)  NOT NULL,
  id_classificacao_fiscal numeric(10)
);
