-- Sales teams: the users who type orders for a team (EQUIPE_VENDA_USUARIO, USERNAME
-- the database login in upper case) and the agents who are its members.
CREATE TABLE IF NOT EXISTS orbex_ven.equipe_venda (
  id_equipe_venda     numeric(10)  NOT NULL PRIMARY KEY,
  codigo_equipe_venda numeric(10)  NOT NULL UNIQUE,
  descricao           varchar(100)
);
CREATE TABLE IF NOT EXISTS orbex_ven.equipe_venda_usuario (
  id_equipe_venda numeric(10) NOT NULL,
  username        varchar(63) NOT NULL,
  PRIMARY KEY (id_equipe_venda, username)
);
CREATE TABLE IF NOT EXISTS orbex_ven.equipe_venda_membro (
  id_equipe_venda      numeric(10) NOT NULL,
  codigo_representante numeric(10) NOT NULL,
  PRIMARY KEY (id_equipe_venda, codigo_representante)
);
