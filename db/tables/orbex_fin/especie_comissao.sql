-- Kinds of entry of the entities' current accounts (commission, freight, ...): an
-- entry of a kind with OPERACAO 'C' credits the entity, 'D' debits it.
CREATE TABLE orbex_fin.especie_comissao (
  id_especie_comissao numeric(10)  NOT NULL PRIMARY KEY,
  descricao           varchar(60)  NOT NULL,
  operacao            varchar(1)   NOT NULL CHECK (operacao IN ('C', 'D'))
);
