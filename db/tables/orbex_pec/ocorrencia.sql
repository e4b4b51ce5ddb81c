-- Occurrences a settlement may carry: credits ('C') and debits ('D') to the
-- farmer, and statement-only lines ('M'); GERA_NOTA_COMPLEMENTO 1 when the occurrence is invoiced in a complement
-- invoice instead of the settlement's own.
CREATE TABLE orbex_pec.ocorrencia (
  codigo_ocorrencia     numeric(10)  NOT NULL PRIMARY KEY,
  descricao             varchar(100) NOT NULL,
  tipo                  varchar(1)   NOT NULL CHECK (tipo IN ('C', 'D', 'M')),
  descricao_tipo        varchar(20),
  gera_nota_complemento numeric(1)   DEFAULT 0,
  ativa                 numeric(1)   DEFAULT 1
);
