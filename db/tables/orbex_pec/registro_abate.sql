-- The slaughter register: one row per carcass that passed the slaughter line, in
-- the day's slaughter sequence, with what happened to it on the line (bruises,
-- trimmings, ...). Each occurrence may take kilograms off the farm weight the lot
-- was negotiated on (REGISTRO_ABATE_OCORRENCIA.DESCONTO_QUILOS).
CREATE TABLE orbex_pec.registro_abate (
  id_registro_abate  numeric(12)  NOT NULL PRIMARY KEY,
  id_lote_abate      numeric(10),
  id_carcaca_pesagem numeric(12),
  sequencia_abate    numeric(10),
  -- what the line read of the animal: sex ('F' female), age, carcass typification,
  -- quality, the destination's typification and where the carcass is stored
  sexo                     varchar(1),
  id_idade                 numeric(10),
  id_tipificacao_carcaca   numeric(10),
  id_qualidade_carcaca     numeric(10),
  id_tipificacao_gado      numeric(10),
  id_especie_gado          numeric(10),
  id_endereco_almoxarifado numeric(10),
  data               timestamp(0) DEFAULT LOCALTIMESTAMP(0),
  usuario            varchar(30)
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
