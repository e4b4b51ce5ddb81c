-- Point-of-sale parameters of each company: where the e-doc manager that serves its
-- points of sale listens and the credentials of its cookie line, the contingency
-- reasons and the manager's printers (lists separated by ";"), the layout versions of
-- NFC-e (VERSAO_XML_NFCE) and of the NF-e of a coupon (VERSAO_XML), the NFC-e
-- environment (1 production, 2 homologation) and the technical person in charge.
CREATE TABLE orbex_pdv.parametros (
  codigo_empresa              numeric(5)   NOT NULL PRIMARY KEY,
  edoc_host                   varchar(200),
  edoc_porta                  numeric(5),
  edoc_grupo                  varchar(50),
  edoc_usuario                varchar(100),
  edoc_senha                  varchar(100),
  edoc_delimitador            varchar(10),
  edoc_serie_scan             varchar(3),
  edoc_motivos_contingencia   varchar(2000),
  impressoras_edoc            varchar(2000),
  versao_xml_nfce             varchar(10),
  versao_xml                  varchar(10),
  identificacao_ambiente_nfce numeric(1),
  cnpj_resp_tecnico           varchar(14),
  nome_resp_tecnico           varchar(60),
  email_resp_tecnico          varchar(60),
  fone_resp_tecnico           varchar(14),
  -- The CF-e SAT: the delimiter of the SAT instance's answers, the software house's
  -- CNPJ and the document model of the CF-e.
  sat_delimitador             varchar(10),
  cnpj_software_house         varchar(14),
  sat_id_modelo_documento     numeric(5)
);
