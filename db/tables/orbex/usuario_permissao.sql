-- Rights of a database login in the record editors and browse lists, read by
-- ORBEX.PKG_ORBEX.GET_NO_INSERT / GET_NO_UPDATE / GET_NO_DELETE. A login without a
-- row has every right; 1 in a column takes that right away.
CREATE TABLE orbex.usuario_permissao (
  usuario   varchar(63) NOT NULL PRIMARY KEY,  -- the login in upper case
  no_insert numeric(1) DEFAULT 0 NOT NULL CHECK (no_insert IN (0, 1)),
  no_update numeric(1) DEFAULT 0 NOT NULL CHECK (no_update IN (0, 1)),
  no_delete numeric(1) DEFAULT 0 NOT NULL CHECK (no_delete IN (0, 1))
);
