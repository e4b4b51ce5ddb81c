-- Companies a database login may work in (ORBEX.PERMISSAO_EMPRESA). A login
-- without any row may use every company; a login with rows only those listed.
CREATE TABLE orbex.usuario_empresa (
  usuario        varchar(63) NOT NULL,  -- the login in upper case
  codigo_empresa numeric(5)  NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);
