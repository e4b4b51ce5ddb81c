-- The points of sale of each company. TIPO_EMISSAO: the emission type it issues its
-- coupons in (1 normal, 5 FS-DA, 9 offline contingency), CONTINGENCIA_DATA and
-- CONTINGENCIA_MOTIVO since when and why it is in contingency, CONTINGENCIA_FORMA and
-- TIPO_EMISSAO_CONTINGENCIA the form and type it falls back to (9 when null or 0).
-- MODO_INTEGRACAO 'ONLINE' or 'OFFLINE'. FORMA_IMPRESSAO 'E' prints the NFC-e on the
-- manager's printer NFCE_IMPRESSORA. SAT_IP and SAT_PORTA: the point's SAT instance
-- (the e-doc manager that drives its SAT device).
CREATE TABLE orbex_pdv.pdv (
  sequencial_pdv            numeric(5)   NOT NULL PRIMARY KEY,
  codigo_empresa            numeric(5)   NOT NULL,
  descricao                 varchar(60),
  ativo                     numeric(1)   DEFAULT 1 NOT NULL,
  modo_integracao           varchar(10)  DEFAULT 'ONLINE' NOT NULL,
  tipo_emissao              numeric(2)   DEFAULT 1,
  contingencia_data         timestamp(0),
  contingencia_motivo       varchar(256),
  contingencia_forma        varchar(30),
  tipo_emissao_contingencia numeric(2),
  nfce_impressora           varchar(200),
  forma_impressao           varchar(1),
  serie_nota                numeric(3),
  sat_ip                    varchar(60),
  sat_porta                 numeric(5),
  -- The SAT device of the point: its series, the layout version of its data and the
  -- signature of the commercial application.
  sat_serie                 numeric(9),
  sat_versao                varchar(10),
  sat_sign_ac               varchar(400)
);
CREATE INDEX pdv_empresa ON orbex_pdv.pdv (codigo_empresa);
