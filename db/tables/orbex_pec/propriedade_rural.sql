-- Rural properties (farms) of an entity, with the producer's state registration
-- (INSCRICAO_PRODUTOR), the farm's own CNPJ when it has one, its postal code
-- (city and state through ORBEX_FIN.CEP), the rural environmental register
-- (NUMERO_CAR) and position, the Funrural rate and the EU-export clearance.
CREATE TABLE orbex_pec.propriedade_rural (
  id_propriedade_rural numeric(10)   NOT NULL PRIMARY KEY,
  id_entidade          numeric(10)   NOT NULL,
  descricao            varchar(100)  NOT NULL,
  inscricao_produtor   varchar(20),
  cnpj_propriedade     varchar(20),
  endereco             varchar(200),
  numero               varchar(10),
  telefone             varchar(20),
  cep                  varchar(10),
  fone                 varchar(20),
  fax                  varchar(20),
  numero_car           varchar(60),
  codigo_fazenda_integracao varchar(30),  -- the farm's id at the monitoring service
  id_integracao_vinculo     varchar(30),  -- its farmer link's id there
  latitude             numeric(12,8),
  longitude            numeric(12,8),
  area_hectares        numeric(12,2),
  aliquota_funrural    numeric(9,4),
  habilitado_ue        numeric(1)    DEFAULT 0,
  ativa                numeric(1)    DEFAULT 1,
  roteiro              varchar(4000)  -- how a truck reaches the farm
);
CREATE INDEX propriedade_rural_entidade ON orbex_pec.propriedade_rural (id_entidade);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_propriedade_rural;

-- The farm's federal rural property number (NIRF).
ALTER TABLE orbex_pec.propriedade_rural ADD COLUMN IF NOT EXISTS nirf varchar(20);
