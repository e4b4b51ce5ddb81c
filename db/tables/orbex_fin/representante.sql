-- Sales representatives and their commission types; a commission type of
-- composition 'R' is paid on receipt, whose titles are not the invoice's billing.
CREATE TABLE orbex_fin.tipo_comissao (
  id_tipo_comissao numeric(10) NOT NULL PRIMARY KEY,
  descricao        varchar(100),
  composicao       varchar(1)
);
CREATE TABLE orbex_fin.representante (
  codigo_representante numeric(10)  NOT NULL PRIMARY KEY,
  nome                 varchar(100),
  id_tipo_comissao     numeric(10)
);
ALTER TABLE orbex_fin.representante ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
