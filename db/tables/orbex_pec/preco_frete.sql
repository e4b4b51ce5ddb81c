-- A company's freight prices: value per ton and toll, for a destination (its city
-- complement) and a kind of cargo (1 meat, 2 meal, 3 tallow).
CREATE TABLE orbex_pec.preco_frete (
  id_preco_frete     numeric(10) NOT NULL PRIMARY KEY,
  codigo_empresa     numeric(5) NOT NULL,
  complemento_cidade varchar(60),
  tipo_frete         numeric(1),
  valor_frete        numeric(15,2),
  valor_pedagio      numeric(15,2)
);
CREATE INDEX preco_frete_empresa ON orbex_pec.preco_frete (codigo_empresa);
