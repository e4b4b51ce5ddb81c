-- Per company and entry category: whether the entry generates payables
-- (GERA_FINANCEIRO 1) and the nature of operation it takes.
CREATE TABLE orbex_pec.parametros_natureza_operacao (
  codigo_empresa               numeric(5)  NOT NULL,
  sequencial_categoria_entrada numeric(10) NOT NULL,
  codigo_natureza_operacao     numeric(10),
  gera_financeiro              numeric(1)  DEFAULT 1,
  PRIMARY KEY (codigo_empresa, sequencial_categoria_entrada)
);
