-- A small register on which the base forms are shown and exercised (the forms
-- gallery and their tests): a code, a name, a value that may not be negative, a date
-- and a note, with the checks a register of the plant usually has.
CREATE TABLE orbex.exemplo_cadastro (
  codigo     numeric(10)   NOT NULL PRIMARY KEY,
  nome       varchar(60)   NOT NULL,
  valor      numeric(14,2) DEFAULT 0 NOT NULL
             CONSTRAINT exemplo_cadastro_valor_ck CHECK (valor >= 0),
  data       timestamp(0),
  observacao varchar(400)
);
