-- Calls of the stand-in package routines of the purchase-order road, one row per
-- call, so that a test can see that the screens called them and with what.
CREATE TABLE orbex_pec.log_chamada_pacote (
  id_log_chamada_pacote bigint GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
  rotina                varchar(100) NOT NULL,
  argumentos            varchar(4000),
  usuario               varchar(63)  DEFAULT upper(session_user),
  data                  timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);
