-- The clients a sales representative serves.
CREATE TABLE IF NOT EXISTS orbex_fin.cliente_representante (
  codigo_cliente       numeric(10) NOT NULL,
  codigo_representante numeric(10) NOT NULL,
  PRIMARY KEY (codigo_cliente, codigo_representante)
);
