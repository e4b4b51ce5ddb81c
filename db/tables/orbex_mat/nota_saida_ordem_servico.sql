-- The containers of an outgoing invoice: the service order and the container's
-- number and type.
CREATE TABLE orbex_mat.nota_saida_ordem_servico (
  id_nota_saida_ordem_servico numeric(12) NOT NULL PRIMARY KEY,
  sequencial_nota_saida       numeric(12) NOT NULL,
  numero_os                   varchar(30) NOT NULL,
  numero_container            varchar(30) NOT NULL,
  tipo_container              varchar(10) NOT NULL
);
CREATE INDEX nota_saida_ordem_servico_nota ON orbex_mat.nota_saida_ordem_servico (sequencial_nota_saida);
CREATE SEQUENCE IF NOT EXISTS orbex_mat.sq_nota_saida_ordem_servico;
