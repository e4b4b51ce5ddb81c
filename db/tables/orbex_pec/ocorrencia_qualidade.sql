-- Quality occurrences the slaughter line records on a carcass (bruises, abscesses,
-- ...); those with a weight discount take kilos off the carcass.
CREATE TABLE orbex_pec.ocorrencia_qualidade (
  id_ocorrencia_qualidade numeric(10)  NOT NULL PRIMARY KEY,
  codigo                  varchar(10)  NOT NULL,
  descricao               varchar(100) NOT NULL,
  desconto_quilo          numeric(15,3) DEFAULT 0,
  ativo                   numeric(1)   DEFAULT 1
);

-- Typifications of the carcass read by the line (fat cover and finish), apart from
-- the purchase typification of the weighing.
CREATE TABLE orbex_pec.tipificacao_carcaca (
  id_tipificacao_carcaca numeric(10)  NOT NULL PRIMARY KEY,
  descricao              varchar(100) NOT NULL,
  sigla                  varchar(10),
  ativo                  numeric(1)   DEFAULT 1
);

-- Animal transit permits (GTA) that brought an order's cattle, per lot when known.
CREATE TABLE orbex_pec.gta (
  id_gta               numeric(10)  NOT NULL PRIMARY KEY,
  id_ordem_compra_gado numeric(10)  NOT NULL,
  id_lote_abate        numeric(10),
  numero_gta           varchar(20)  NOT NULL,
  serie                varchar(5),
  quantidade           numeric(10),
  valor_gta            numeric(15,2) DEFAULT 0
);
CREATE INDEX gta_ordem ON orbex_pec.gta (id_ordem_compra_gado);
