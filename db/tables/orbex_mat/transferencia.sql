-- Stock transfers between the company's warehouses, each made with the outgoing
-- invoice that carries the goods (SEQUENCIAL_NOTA_SAIDA).
CREATE TABLE IF NOT EXISTS orbex_mat.transferencia (
  id_transferencia             numeric(12)  NOT NULL PRIMARY KEY,
  sequencial_nota_saida        numeric(12),
  codigo_almoxarifado_origem   numeric(10),
  codigo_almoxarifado_destino  numeric(10),
  data_transferencia           timestamp(0),
  usuario_transferencia        varchar(30)
);
CREATE INDEX IF NOT EXISTS transferencia_nota_saida ON orbex_mat.transferencia (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_transferencia;
