-- Groups of cattle species as invoiced (the volumes' kind, the fiscal classification).
CREATE TABLE orbex_pec.grupo_especie (
  id_grupo_especie        numeric(10)  NOT NULL PRIMARY KEY,
  descricao               varchar(60)  NOT NULL,
  id_classificacao_fiscal numeric(10)
);
