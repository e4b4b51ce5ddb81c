-- Commercial sections of a client, each selling by a price table of its own.
CREATE TABLE IF NOT EXISTS orbex_ven.secao_comercial (
  id_secao_comercial numeric(10)  NOT NULL PRIMARY KEY,
  descricao          varchar(100)
);
CREATE TABLE IF NOT EXISTS orbex_ven.secao_comercial_cliente (
  id_secao_comercial      numeric(10) NOT NULL,
  codigo_cliente          numeric(10) NOT NULL,
  sequencial_tabela_preco numeric(10),
  PRIMARY KEY (id_secao_comercial, codigo_cliente)
);
