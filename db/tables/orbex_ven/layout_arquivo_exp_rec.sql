-- Layouts of the shipping data files a client receives with its invoices: the kind of
-- file (FORMATO 'F' fixed width, 'T' comma-separated, 'P' semicolon-separated text,
-- 'J' JSON, 'E' CSV), whether it is active and whether it serves the shipping
-- (EXPEDICAO 1) or the reception. Its fields are columns of the shipping data view
-- (ORBEX_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC) in ORDEM, each with its mask or fixed text.
CREATE SEQUENCE orbex_ven.sq_layout_arquivo_exp_rec;
CREATE TABLE orbex_ven.layout_arquivo_exp_rec (
  id_layout_arquivo_exp_rec numeric(10)  NOT NULL PRIMARY KEY,
  descricao                 varchar(100) NOT NULL,
  formato                   varchar(1)   NOT NULL,
  ativo                     numeric(1)   DEFAULT 1 NOT NULL,
  expedicao                 numeric(1)   DEFAULT 1 NOT NULL,
  recepcao                  numeric(1)   DEFAULT 0 NOT NULL
);

CREATE SEQUENCE orbex_ven.sq_layout_exp_rec_campos;
CREATE TABLE orbex_ven.layout_exp_rec_campos (
  id_layout_exp_rec_campos  numeric(12)  NOT NULL PRIMARY KEY,
  id_layout_arquivo_exp_rec numeric(10)  NOT NULL REFERENCES orbex_ven.layout_arquivo_exp_rec,
  campo                     varchar(60)  NOT NULL,
  formato                   varchar(200),
  ordem                     numeric(5)   NOT NULL
);
CREATE INDEX layout_exp_rec_campos_layout ON orbex_ven.layout_exp_rec_campos (id_layout_arquivo_exp_rec, ordem);
