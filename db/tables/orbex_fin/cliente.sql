-- The plant's clients (entities in the client role), with their CNPJ or CPF and
-- state registration.
CREATE TABLE orbex_fin.cliente (
  codigo_cliente     numeric(10)  NOT NULL PRIMARY KEY,
  id_entidade        numeric(10),
  cgc                varchar(20),
  inscricao_estadual varchar(20),
  -- name, person type ('J' legal entity, 'F' natural person, 'E' foreign), address
  -- and the free-trade-zone registration (SUFRAMA) with its validity
  razao_social       varchar(100),
  tipo_pessoa        varchar(1),
  endereco           varchar(100),
  numero             varchar(10),
  bairro             varchar(60),
  cidade             varchar(60),
  cep                varchar(10),
  uf                 varchar(2),
  fone               varchar(20),
  id_pais            numeric(5),
  suframa            varchar(20),
  data_validade_suframa timestamp(0)
);
CREATE INDEX cliente_entidade ON orbex_fin.cliente (id_entidade);
-- The billing address, printed on the client's boletos when it is filled.
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS endereco_cobranca varchar(100),
  ADD COLUMN IF NOT EXISTS numero_cobranca   varchar(10),
  ADD COLUMN IF NOT EXISTS bairro_cobranca   varchar(60),
  ADD COLUMN IF NOT EXISTS cep_cobranca      varchar(10);

-- The client's own daily interest on its boletos: with UTILIZA_MORA_DIARIA 1 the
-- invoice boleto print takes PERCENTUAL_MORA_DIARIA instead of the species' rate.
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS utiliza_mora_diaria    numeric(1)   DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_mora_diaria numeric(9,4) DEFAULT 0;

-- How the client's credit is analysed: FORMA_ANALISE_CREDITO 2 finances it through the
-- outside B2B payment service Supplier Pay (null reads as 0), of the analysis type
-- ID_TIPO_ANALISE_CREDITO.
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS forma_analise_credito   numeric(1),
  ADD COLUMN IF NOT EXISTS id_tipo_analise_credito numeric(10);

-- The head office's CNPJ of a branch customer: a manual invoice's reference search
-- lists the invoices of the customer's whole company group.
ALTER TABLE orbex_fin.cliente
  ADD COLUMN IF NOT EXISTS cgc_matriz varchar(20);
