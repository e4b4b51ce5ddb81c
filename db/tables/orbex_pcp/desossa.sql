-- Deboning. A production table (ORBEX_PCP.TABELA_PCP) makes the products of one family
-- (FAMILIA, the cut's name: "Dianteiro", "Traseiro", ...). A carcass
-- quarter (QUARTEIO, one side BANDA 1 or 2 of an animal's slaughter record) is a lot that
-- a deboning weighing (ORBEX_PEC.PESAGEM_DESOSSA) takes into a production order; the
-- boxes made there are lots of its production table (LOTE_ENTRADA.ID_TABELA_PCP).
CREATE TABLE orbex_pcp.familia (
  id_familia numeric(10)  NOT NULL PRIMARY KEY,
  descricao  varchar(60)
);
CREATE TABLE orbex_pcp.quarteio (
  id_quarteio       numeric(12) NOT NULL PRIMARY KEY,
  id_lote_entrada   numeric(12) NOT NULL,
  id_registro_abate numeric(12) NOT NULL,
  banda             numeric(1)
);
CREATE INDEX quarteio_lote ON orbex_pcp.quarteio (id_lote_entrada);
