-- The plant's clients (entities in the client role), with their CNPJ or CPF and
-- state registration.
CREATE TABLE orbex_fin.cliente (
  codigo_cliente     numeric(10)  NOT NULL PRIMARY KEY,
  id_entidade        numeric(10),
  cgc                varchar(20),
  inscricao_estadual varchar(20)
);
CREATE INDEX cliente_entidade ON orbex_fin.cliente (id_entidade);
