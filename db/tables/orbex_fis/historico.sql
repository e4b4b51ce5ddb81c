-- Accounting histories (standard texts of postings).
CREATE TABLE orbex_fis.historico (
  id_historico     numeric(10)  NOT NULL PRIMARY KEY,
  codigo_historico numeric(10)  NOT NULL UNIQUE,
  descricao        varchar(100) NOT NULL
);
