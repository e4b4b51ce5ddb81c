-- NF-e parameters of each company: where its e-doc manager listens and the
-- credentials of the manager's HTTP interface (basic authentication).
-- EDOC_HOST may carry its scheme ("https://..."); without one the manager is
-- reached over plain HTTP.
CREATE TABLE orbex_nfe.parametros (
  codigo_empresa numeric(5)   NOT NULL PRIMARY KEY,
  edoc_host      varchar(200),
  edoc_porta     numeric(5),
  edoc_grupo     varchar(50),
  edoc_usuario   varchar(100),
  edoc_senha     varchar(100)
);
