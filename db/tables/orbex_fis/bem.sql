-- The plant's fixed assets; DATA_BAIXA: the day the asset was written off (null while
-- it is held).
CREATE TABLE orbex_fis.bem (
  id_bem     numeric(10)  NOT NULL PRIMARY KEY,
  codigo_bem varchar(20)  NOT NULL,
  descricao  varchar(200) NOT NULL,
  data_baixa date
);

-- The kinds of an asset's write-off; CLASSIFICACAO 'T' those of a transfer.
CREATE TABLE orbex_fis.tipo_baixa_bem (
  id_tipo_baixa_bem numeric(10)  NOT NULL PRIMARY KEY,
  descricao         varchar(100) NOT NULL,
  classificacao     varchar(1)
);

-- The places assets stand in, of a cost object or of none.
CREATE TABLE orbex_fis.local (
  id_local            numeric(10)  NOT NULL PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  codigo_objeto_custo numeric(10)
);

-- Where an asset stands: its cost object, place, responsible person, status and the
-- note of its place (an invoice that sells or transfers it moves them; its
-- cancellation puts them back).
ALTER TABLE orbex_fis.bem
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo  numeric(10),
  ADD COLUMN IF NOT EXISTS id_local             numeric(10),
  ADD COLUMN IF NOT EXISTS responsavel          varchar(100),
  ADD COLUMN IF NOT EXISTS situacao             varchar(2),
  ADD COLUMN IF NOT EXISTS observacao_local     varchar(400);
