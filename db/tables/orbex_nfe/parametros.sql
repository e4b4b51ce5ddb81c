-- NF-e parameters of each company: where its e-doc manager listens and the
-- credentials of the manager's HTTP interface (basic authentication for the
-- registration lookup, the cookie line for the console's requests).
-- EDOC_HOST may carry its scheme ("https://..."); without one the manager is
-- reached over plain HTTP. EDOC_DELIMITADOR separates the fields of the manager's
-- reply lines (one or more characters); EDOC_MOTIVOS_CONTINGENCIA and
-- IMPRESSORAS_EDOC are lists separated by ";"; QTD_DIAS_NOTIFICACAO: the days
-- before the certificate expires from which the console warns (50 when null);
-- ATIVA_CONTROLE_EPEC 1 watches the contingency notes every
-- CONTROLE_EPEC_INTERVALO minutes.
CREATE TABLE orbex_nfe.parametros (
  codigo_empresa            numeric(5)   NOT NULL PRIMARY KEY,
  edoc_host                 varchar(200),
  edoc_porta                numeric(5),
  edoc_grupo                varchar(50),
  edoc_usuario              varchar(100),
  edoc_senha                varchar(100),
  edoc_delimitador          varchar(10),
  edoc_serie_scan           varchar(3),
  edoc_motivos_contingencia varchar(2000),
  impressoras_edoc          varchar(2000),
  versao_nfe                varchar(10),
  versao_cte                varchar(10),
  versao_cte_modal          varchar(10),
  versao_mdfe               varchar(10),
  id_csrt_resp_tecnico      numeric(5),
  envia_hash_resp_tecnico   numeric(1),
  ativa_controle_epec       numeric(1),
  controle_epec_intervalo   numeric(5),
  qtd_dias_notificacao      numeric(5)
);

-- The technical responsible for the emitting software, named on every NF-e of the
-- company (the CSRT code itself is a secret kept in the installation's settings).
ALTER TABLE orbex_nfe.parametros
  ADD COLUMN IF NOT EXISTS reponsavel_tecnico_cnpj    varchar(14),
  ADD COLUMN IF NOT EXISTS reponsavel_tecnico_contato varchar(60),
  ADD COLUMN IF NOT EXISTS reponsavel_tecnico_email   varchar(60),
  ADD COLUMN IF NOT EXISTS reponsavel_tecnico_fone    varchar(14);
