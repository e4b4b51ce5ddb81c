-- Outside services the module reports to (webhooks, the ERP's integration
-- console), maintained outside the module. An API counts as configured only
-- when it has a URL; USUARIO and SENHA are its Basic-auth credentials (the
-- monitoring service's login e-mail and password, with DOMINIO the customer's
-- domain there). ID_INTEGRACAO_API_PRINCIPAL groups an API under a main one.
CREATE TABLE orbex_mat.integracao_api (
  id_integracao_api numeric(10)   NOT NULL PRIMARY KEY,
  id_integracao_api_principal numeric(10),
  dominio           varchar(200),
  nome              varchar(100)  NOT NULL,
  url               varchar(1000),
  usuario           varchar(100),
  senha             varchar(200)
);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_integracao_api;

-- The bearer token in force of an API that issues tokens (the card checkout) and its
-- expiry; the token is renewed by the client when it has expired.
ALTER TABLE orbex_mat.integracao_api
  ADD COLUMN IF NOT EXISTS token          varchar(4000),
  ADD COLUMN IF NOT EXISTS validade_token timestamp(0);
