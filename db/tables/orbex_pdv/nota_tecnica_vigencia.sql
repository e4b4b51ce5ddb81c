-- When each version of a fiscal technical note takes effect, per company, document
-- model and environment ('P' production, 'H' homologation); read through
-- ORBEX_PDV.DATAVIGENCIANOTATECNICA. A note with no row is not in force.
CREATE TABLE orbex_pdv.nota_tecnica_vigencia (
  codigo_tecnico   varchar(20) NOT NULL,
  versao           numeric(6,2) NOT NULL,
  codigo_empresa   numeric(5)  NOT NULL,
  modelo_documento varchar(2)  NOT NULL,
  ambiente         varchar(1)  NOT NULL,
  data_vigencia    timestamp(0) NOT NULL,
  PRIMARY KEY (codigo_tecnico, versao, codigo_empresa, modelo_documento, ambiente)
);
