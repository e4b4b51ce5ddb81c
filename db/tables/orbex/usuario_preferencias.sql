-- A user's preferences of the e-doc console, one row per user (the employee's entity
-- of ORBEX_RH.FUNCIONARIO): whether documents go to a printer of the e-doc manager
-- (UTILIZA_IMPRESSAO_EDOC 1) and which one (a name of ORBEX_NFE.PARAMETROS.IMPRESSORAS_EDOC).
CREATE SEQUENCE orbex.sq_usuario_preferencias;
CREATE TABLE orbex.usuario_preferencias (
  id_usuario_preferencias numeric(10)  NOT NULL PRIMARY KEY,
  utiliza_impressao_edoc  numeric(1)   DEFAULT 0,
  impressora              varchar(200),
  id_entidade             numeric(10)  NOT NULL
);
CREATE UNIQUE INDEX ux_usuario_preferencias_entidade ON orbex.usuario_preferencias (id_entidade);
