-- Daily rates of the currency indexes (ORBEX_FIN.VALOR_INDICE reads the latest rate
-- on or before a date).
CREATE TABLE orbex_fin.indice_valor (
  codigo_indice numeric(5)    NOT NULL,
  data          date          NOT NULL,
  valor         numeric(15,6) NOT NULL,
  PRIMARY KEY (codigo_indice, data)
);
ALTER TABLE orbex_fin.indice ADD COLUMN IF NOT EXISTS mascara varchar(30);
