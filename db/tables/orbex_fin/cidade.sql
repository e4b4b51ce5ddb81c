-- Cities, with their state and IBGE municipality code.
CREATE TABLE orbex_fin.cidade (
  codigo_cidade         numeric(10)  NOT NULL PRIMARY KEY,
  descricao             varchar(100) NOT NULL,
  uf                    varchar(2)   NOT NULL,
  codigo_municipio_ibge numeric(7)
);
