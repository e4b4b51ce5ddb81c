-- ORBEX.CLAUSULA_IN: the keyed IN-list scratch table as the screens write it
-- (CHAVE, NUMERO, DATA, CARACTER), showing and changing only the rows of the
-- current session (see db/tables/orbex/clausula_in_sessao.sql). The view is
-- simple, so INSERT, UPDATE and DELETE through it reach the table directly and a
-- new row takes the session's identity from the column defaults.
CREATE VIEW orbex.clausula_in AS
  SELECT chave, numero, data, caracter
    FROM orbex.clausula_in_sessao
   WHERE sessao = orbex.sessao_atual()
  WITH LOCAL CHECK OPTION;
