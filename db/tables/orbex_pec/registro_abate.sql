-- The slaughter register: one row per carcass that passed the slaughter line, in
-- the day's slaughter sequence, with what happened to it on the line (bruises,
-- trimmings, ...). Each occurrence may take kilograms off the farm weight the lot
-- was negotiated on (REGISTRO_ABATE_OCORRENCIA.DESCONTO_QUILOS).
CREATE TABLE orbex_pec.registro_abate (
  id_registro_abate  numeric(12)  NOT NULL PRIMARY KEY,
  id_lote_abate      numeric(10),
  id_carcaca_pesagem numeric(12),
  sequencia_abate    numeric(10),
  -- what the line read of the animal: sex ('F' female), age, carcass typification
  -- and where the carcass is stored
  sexo                     varchar(1),
  id_idade                 numeric(10),
  id_tipificacao_carcaca   numeric(10),
  id_endereco_almoxarifado numeric(10),
  data               timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario            varchar(30),
  -- the carcass as registered at slaughter; the reclassification of the weighings
  -- keeps them equal to the weighing's species, quality and typification
  id_especie         numeric(10),
  id_qualidade       numeric(10),
  id_qualidade_b     numeric(10),
  id_tipificacao     numeric(10),
  id_tipificacao_b   numeric(10)
);
CREATE INDEX registro_abate_lote ON orbex_pec.registro_abate (id_lote_abate);
CREATE INDEX registro_abate_carcaca ON orbex_pec.registro_abate (id_carcaca_pesagem);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_registro_abate;

CREATE TABLE orbex_pec.registro_abate_ocorrencia (
  id_registro_abate_ocorrencia numeric(10)   NOT NULL PRIMARY KEY,
  id_registro_abate            numeric(12)   NOT NULL,
  id_ocorrencia_qualidade      numeric(10),
  descricao                    varchar(200),
  desconto_quilos              numeric(15,3)
);
CREATE INDEX registro_abate_ocorrencia_registro ON orbex_pec.registro_abate_ocorrencia (id_registro_abate);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_registro_abate_ocorrencia;

-- The animal's number of teeth at slaughter.
ALTER TABLE orbex_pec.registro_abate ADD COLUMN IF NOT EXISTS numero_dentes numeric(2);
