-- What the regeneration of a note's NF-e called, one row a call: the stand-ins of
-- ORBEX_NFE.PKG_NOTA_FISCAL.GERAR_NFE (the note's source document) and
-- PKG_ITEM_NOTA.GERAR_ITEM_NFE (each of its items) keep the routine, the key, the
-- origin and the flag they were called with. The rows go with the caller's rollback.
CREATE TABLE orbex_nfe.gerar_nfe_chamada (
  id_chamada bigserial PRIMARY KEY,
  rotina     varchar(30),
  codigo     numeric(12),
  origem     varchar(3),
  parametro  numeric(1)
);
