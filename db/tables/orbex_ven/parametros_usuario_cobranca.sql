-- The collection users of a company: with BO_PERMITE_OUTROS_EXCLUIR of the sales
-- parameters they may delete the follow-up comments of other users.
CREATE TABLE IF NOT EXISTS orbex_ven.parametros_usuario_cobranca (
  codigo_empresa numeric(5)  NOT NULL,
  usuario        varchar(63) NOT NULL,
  PRIMARY KEY (codigo_empresa, usuario)
);
