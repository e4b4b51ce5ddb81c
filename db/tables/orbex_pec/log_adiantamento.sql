-- Why a settlement was saved without deducting the order's advances.
CREATE TABLE orbex_pec.log_adiantamento (
  id_log_adiantamento numeric(10)  NOT NULL PRIMARY KEY,
  id_acerto           numeric(10)  NOT NULL,
  justificativa       varchar(400),
  usuario             varchar(30)  DEFAULT upper(session_user),
  data                timestamp(0) DEFAULT localtimestamp(0)
);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_log_adiantamento;
