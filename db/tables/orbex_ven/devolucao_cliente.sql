-- Goods returned by a client (origin "DS" of a note): the return with the incoming
-- invoice that takes them in, the client's notes it returns and their items.
CREATE TABLE orbex_ven.devolucao_cliente (
  id_devolucao_cliente    numeric(12) NOT NULL PRIMARY KEY,
  sequencial_nota_entrada numeric(12)
);
CREATE TABLE orbex_ven.devolucao_cliente_nota (
  id_devolucao_cliente_nota numeric(12) NOT NULL PRIMARY KEY,
  id_devolucao_cliente      numeric(12) NOT NULL
);
CREATE TABLE orbex_ven.devolucao_cliente_item (
  id_devolucao_cliente_item numeric(12) NOT NULL PRIMARY KEY,
  id_devolucao_cliente_nota numeric(12) NOT NULL
);
