-- The cost objects an employee may charge.
CREATE TABLE orbex_ger.objeto_custo_funcionario (
  codigo_funcionario  numeric(10) NOT NULL,
  codigo_objeto_custo numeric(10) NOT NULL,
  PRIMARY KEY (codigo_funcionario, codigo_objeto_custo)
);
