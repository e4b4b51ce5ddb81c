-- Kinds of payable and receivable titles (duplicata, promissory note, ...).
CREATE TABLE IF NOT EXISTS orbex_fin.especie_titulo (
  sequencial_especie_titulo numeric(10)  NOT NULL PRIMARY KEY,
  descricao                 varchar(60)  NOT NULL,
  sigla                     varchar(5),
  ativo                     numeric(1)   DEFAULT 1,
  codigo_especie            varchar(5)   NOT NULL UNIQUE,
  contabilizar                   numeric(1)  DEFAULT 0,
  codigo_fornecedor              numeric(10),
  -- 1: a payable title of this kind must have its whole value apportioned.
  obrigatorio_rateio_custo_pagar numeric(1)  DEFAULT 0
);
CREATE TABLE orbex_fin.especie_titulo_usuario (
  id_especie_titulo numeric(10) NOT NULL,
  usuario           varchar(63) NOT NULL,
  PRIMARY KEY (id_especie_titulo, usuario)
);
-- 1: titles of this kind go to the bank in remittances (collection instructions).
ALTER TABLE orbex_fin.especie_titulo ADD COLUMN IF NOT EXISTS remessa_bancaria numeric(1) DEFAULT 0;
