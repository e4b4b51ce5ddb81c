-- Categories of incoming invoices (what the entry is: cattle purchase, its
-- complement, freight, return ...). FRETE 1 marks freight categories;
-- GERA_FINANCEIRO 0 an entry without payables.
CREATE TABLE orbex_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric(10)  NOT NULL PRIMARY KEY,
  descricao                    varchar(100) NOT NULL,
  frete                        numeric(1)   DEFAULT 0,
  gera_financeiro              numeric(1)   DEFAULT 1,
  complemento                  numeric(1)   DEFAULT 0,
  ativa                        numeric(1)   DEFAULT 1
);
