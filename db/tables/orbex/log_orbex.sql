-- The audit log: who did what on which form, written by GravaLogAuditoria.
CREATE TABLE orbex.log_orbex (
  usuario    varchar(30),
  data       timestamp(0),
  form       varchar(100),
  action     varchar(20),
  observacao varchar(4000)
);
CREATE INDEX log_orbex_data ON orbex.log_orbex (data);
