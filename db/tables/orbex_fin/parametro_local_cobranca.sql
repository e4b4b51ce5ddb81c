-- The collection local (a company) a user's invoice titles of a company are paid at.
CREATE TABLE orbex_fin.parametro_local_cobranca (
  codigo_empresa       numeric(5)  NOT NULL,
  usuario              varchar(63) NOT NULL,
  codigo_empresa_local numeric(5)  NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
