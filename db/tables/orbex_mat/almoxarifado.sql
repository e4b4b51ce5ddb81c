-- Warehouses. TERCEIROS 2 is a warehouse of third-party stock ("Estoque de
-- Terceiro") held for the entity ID_ENTIDADE_RELACIONADA: a farmer whose cattle the
-- plant slaughters on his behalf needs one. Each warehouse has its stock addresses
-- in ENDERECO_ALMOXARIFADO.
CREATE TABLE orbex_mat.almoxarifado (
  codigo_almoxarifado     numeric(10)  NOT NULL PRIMARY KEY,
  descricao               varchar(100) NOT NULL,
  codigo_empresa          numeric(5),
  terceiros               numeric(1)   DEFAULT 0,
  id_entidade_relacionada numeric(10),
  ativo                   numeric(1)   DEFAULT 1
);
CREATE TABLE orbex_mat.endereco_almoxarifado (
  id_endereco_almoxarifado numeric(10)  NOT NULL PRIMARY KEY,
  codigo_almoxarifado      numeric(10)  NOT NULL,
  descricao                varchar(100),
  id_camara                numeric(10)   -- the cold chamber the address lies in
);

-- Cold chambers of the plant's stores.
CREATE TABLE orbex_mat.camara (
  id_camara numeric(10)  NOT NULL PRIMARY KEY,
  codigo    varchar(10)  NOT NULL,
  descricao varchar(100) NOT NULL
);
CREATE INDEX endereco_almoxarifado_almoxarifado ON orbex_mat.endereco_almoxarifado (codigo_almoxarifado);

-- The stock of a material in a warehouse: a warehouse holds a material when it has
-- its row.
CREATE TABLE orbex_mat.estoque (
  codigo_almoxarifado numeric(10)   NOT NULL,
  codigo_material     numeric(10)   NOT NULL,
  quantidade          numeric(15,3) DEFAULT 0,
  PRIMARY KEY (codigo_almoxarifado, codigo_material)
);
