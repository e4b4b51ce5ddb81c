-- Every change of the emission type of a point of sale: when, why, to which type and
-- form, by whom.
CREATE TABLE orbex_pdv.pdv_log_tipo_emissao (
  id_pdv_log_tipo_emissao numeric(12)  NOT NULL PRIMARY KEY,
  sequencial_pdv          numeric(5)   NOT NULL,
  data                    timestamp(0) NOT NULL,
  motivo                  varchar(2000),
  tipo_emissao            numeric(2),
  usuario                 varchar(60),
  id_usuario              numeric(10),
  contingencia_forma      varchar(30)
);
CREATE SEQUENCE IF NOT EXISTS orbex_pdv.sq_pdv_log_tipo_emissao;
