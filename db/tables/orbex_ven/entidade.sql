-- People and companies the plant deals with (farmers, suppliers, clients, agents).
-- The entity register's columns arrive with the screens that read them.
CREATE TABLE IF NOT EXISTS orbex_ven.entidade (
  id_entidade     numeric(10) NOT NULL PRIMARY KEY,
  codigo_entidade numeric(10) NOT NULL UNIQUE,
  nome            varchar(100),
  ativa           numeric(1) DEFAULT 1 NOT NULL,
  -- 'F' natural person (CPF_CNPJ a CPF, RG_INSCRICAO the identity card),
  -- 'J' legal entity (a CNPJ and the state registration); the document may be
  -- stored with or without its punctuation.
  tipo_entidade   varchar(1) CHECK (tipo_entidade IN ('F', 'J')),
  cpf_cnpj        varchar(20),
  rg_inscricao    varchar(30),
  nome_fantasia   varchar(100),
  endereco        varchar(200),
  numero          varchar(10),
  complemento     varchar(60),
  bairro          varchar(60),
  cep             varchar(10),
  uf              varchar(2),
  fone            varchar(20),
  celular         varchar(20),
  e_mail          varchar(200),
  data_cadastro   timestamp(0),
  -- not 0: a farmer under the state's special ICMS regime, whose invoice takes the
  -- producer invoices' ICMS of origin without the price list's discount
  regime_especial numeric(1) DEFAULT 0
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_entidade;

-- The municipal registration and the collection address (NFS-e, boletos).
ALTER TABLE orbex_ven.entidade
  ADD COLUMN IF NOT EXISTS inscricao_municipal varchar(20),
  ADD COLUMN IF NOT EXISTS endereco_cobranca   varchar(200);

-- 1: an entity that does not pay ICMS (its documents declare it so).
ALTER TABLE orbex_ven.entidade ADD COLUMN IF NOT EXISTS nao_contribuinte_icms numeric(1) DEFAULT 0;

-- SIMPLES_NACIONAL 1: the entity is taxed under the Simples Nacional (the ICMS group's
-- Simples Nacional rules apply to it where the row has that exception).
ALTER TABLE orbex_ven.entidade ADD COLUMN IF NOT EXISTS simples_nacional numeric(1) DEFAULT 0;

-- The entity's city (ORBEX_FIN.CIDADE), as the freight bills list and print their
-- sender and recipient.
ALTER TABLE orbex_ven.entidade ADD COLUMN IF NOT EXISTS id_cidade numeric(10);
