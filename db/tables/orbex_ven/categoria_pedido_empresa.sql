-- The companies a category with PERMISSAO_EMPRESA 1 is open to (one row each).
CREATE TABLE orbex_ven.categoria_pedido_empresa (
  sequencial_categoria_pedido numeric(10) NOT NULL,
  codigo_empresa              numeric(5)  NOT NULL,
  PRIMARY KEY (sequencial_categoria_pedido, codigo_empresa)
);
