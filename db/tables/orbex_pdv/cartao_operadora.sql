-- Card operators of the points of sale: the brand's description, the entity that
-- holds its CNPJ and the card network (REDE) it travels on.
CREATE TABLE orbex_pdv.cartao_operadora (
  id_cartao_operadora numeric(10)  NOT NULL PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  id_entidade         numeric(10),
  rede                varchar(30)
);
