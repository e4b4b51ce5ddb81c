-- Agricultural properties of the plant's clients (companies in agriculture,
-- RAMO_ATIVIDADE 'AGRI'): an outgoing invoice that names one is addressed to it.
CREATE TABLE orbex_agr.propriedade_rural (
  id_propriedade_rural numeric(10)  NOT NULL PRIMARY KEY,
  codigo_cliente       numeric(10),
  descricao            varchar(100),
  inscricao_estadual   varchar(20),
  endereco             varchar(200),
  cep                  varchar(10),
  fone                 varchar(20)
);

-- The property's own CNPJ (a farm registered as a company), its number and district.
ALTER TABLE orbex_agr.propriedade_rural
  ADD COLUMN IF NOT EXISTS cnpj   varchar(14),
  ADD COLUMN IF NOT EXISTS numero varchar(10),
  ADD COLUMN IF NOT EXISTS bairro varchar(60);

-- The property's city and state, as its prescriptions and delivery orders print them;
-- COMPLEMENTO is the itinerary to reach it.
ALTER TABLE orbex_agr.propriedade_rural
  ADD COLUMN IF NOT EXISTS cidade      varchar(60),
  ADD COLUMN IF NOT EXISTS uf          varchar(2),
  ADD COLUMN IF NOT EXISTS complemento varchar(200);
