-- Cattle species as the plant buys and bills them (BOI, VACA, NOVILHA, ...);
-- SEXO 'M' or 'F' splits the heads into "Bois" and "Vacas" in the totals.
CREATE TABLE orbex_pec.especie_gado (
  id_especie_gado   numeric(10)  NOT NULL PRIMARY KEY,
  descricao         varchar(60)  NOT NULL,
  sigla             varchar(10),
  sexo              varchar(1)   NOT NULL CHECK (sexo IN ('M', 'F')),
  id_grupo_especie  numeric(10),
  ativo             numeric(1)   DEFAULT 1,
  -- the material the receiving books the species under (sent to the webhook)
  codigo_material_recebimento numeric(10),
  -- 'U': the species is weighed whole, one weight per animal (no half-carcasses)
  pesagem           varchar(1)
);

-- The unit the species is invoiced in (an ORBEX_MAT.UNIDADE_MEDIDA code).
ALTER TABLE orbex_pec.especie_gado ADD COLUMN IF NOT EXISTS codigo_unidade_medida varchar(6);
