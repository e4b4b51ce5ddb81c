-- What the stand-in of ORBEX_VEN.PKG_SUPPLIER_PAY was called with, one row a call that
-- completed (the service lies outside the plant's database; the demo and the tests
-- read here what the console asked of it). The rows are written inside the caller's
-- transaction and go with its rollback.
CREATE TABLE orbex_ven.supplier_pay_chamada (
  id_chamada     bigserial PRIMARY KEY,
  rotina         varchar(30)  NOT NULL,
  id_nota_fiscal numeric(12)  NOT NULL,
  usuario        varchar(30),
  data           timestamp(0) DEFAULT LOCALTIMESTAMP(0)
);

-- The service's refusals as the stand-in plays them: a call of ROTINA for the note
-- raises MENSAGEM instead of completing (the demo's and the tests' own rows).
CREATE TABLE orbex_ven.supplier_pay_recusa (
  rotina         varchar(30)  NOT NULL,
  id_nota_fiscal numeric(12)  NOT NULL,
  mensagem       varchar(500) NOT NULL,
  PRIMARY KEY (rotina, id_nota_fiscal)
);
