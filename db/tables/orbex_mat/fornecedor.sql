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
  ativo              numeric(1)   DEFAULT 1,
  -- The supplier's PIX key and its type ("01" phone ... "05" bank data) and the kind
  -- of its account ("2" savings), proposed to its payment modalities.
  tipo_chave         varchar(2),
  chave_pix          varchar(100),
  tipo_conta         varchar(2)
);
CREATE INDEX fornecedor_entidade ON orbex_mat.fornecedor (id_entidade);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_fornecedor;
-- The supplier's situation ('A' active, 'I' inactive), kind of person, default
-- commitment and the bank account it is paid into.
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS situacao varchar(1) DEFAULT 'A';
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10);
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_banco numeric(5);
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10);
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS digito_agencia varchar(2);
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor varchar(20);
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS digito_conta_corrente varchar(2);
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS bloqueado numeric(1) DEFAULT 0;
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS cidade varchar(60);
