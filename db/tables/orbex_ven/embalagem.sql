-- Packagings: the box a product is packed in (PRODUTO.CODIGO_EMBALAGEM) and its own
-- weight in kg (PESO).
CREATE TABLE orbex_ven.embalagem (
  codigo_embalagem numeric(10)   NOT NULL PRIMARY KEY,
  descricao        varchar(60),
  peso             numeric(15,3)
);
