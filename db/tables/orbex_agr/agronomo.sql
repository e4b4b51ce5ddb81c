-- The agronomists who sign the plant's agronomic prescriptions: name, address, CPF,
-- professional registration (CREA) and its visa in the state.
CREATE TABLE orbex_agr.agronomo (
  id_agronomo numeric(10)  NOT NULL PRIMARY KEY,
  nome        varchar(100) NOT NULL,
  endereco    varchar(200),
  bairro      varchar(60),
  cidade      varchar(60),
  uf          varchar(2),
  cpf         varchar(14),
  crea        varchar(20),
  visto       varchar(20)
);
