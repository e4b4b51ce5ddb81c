-- Suppliers; a farmer who sells cattle is a supplier of his entity.
CREATE TABLE orbex_mat.fornecedor (
  codigo_fornecedor  numeric(10)  NOT NULL PRIMARY KEY,
  id_entidade        numeric(10),
  razao_social       varchar(100) NOT NULL,
  nome_fantasia      varchar(100),
  cgc                varchar(20),   -- CNPJ or CPF, digits
  cgc_matriz         varchar(20),
  inscricao_estadual varchar(20),
  uf                 varchar(2),
  ativo              numeric(1)   DEFAULT 1
);
CREATE INDEX fornecedor_entidade ON orbex_mat.fornecedor (id_entidade);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_fornecedor;
