-- Slaughter lots of a purchase order, in the day's slaughter sequence. A lot is
-- closed at slaughter (DATA_ENCERRAMENTO) and released for billing
-- (DATA_LIBERACAO_FAT, or DATA_LIBERACAO_FAT_WF through the workflow); only
-- released lots can go into a farmer's settlement. SITUACAO_LOTE 'C' marks a
-- lot of the ordinary billing, 'R' one of a real settlement. INTEGRAL 1 is a
-- whole lot, 0 a lot shared between settlements.
CREATE TABLE orbex_pec.lote_abate (
  id_lote_abate          numeric(10)   NOT NULL PRIMARY KEY,
  id_ordem_compra_gado   numeric(10)   NOT NULL,
  numero_lote            numeric(10),
  sequencia              numeric(5),
  data                   timestamp(0),   -- slaughter date
  data_inicio            timestamp(0),
  data_fim               timestamp(0),
  data_fechamento        timestamp(0),   -- the slaughter scale of the lot was closed
  situacao_lote          varchar(1)    DEFAULT 'C',
  integral               numeric(1)    DEFAULT 1,
  data_encerramento      timestamp(0),
  usuario_encerramento   varchar(30),
  data_liberacao_fat     timestamp(0),
  data_liberacao_fat_wf  timestamp(0),
  usuario_liberacao_fat  varchar(30),
  id_destino_abate       numeric(10),
  habilitado_ue          numeric(1)    DEFAULT 0,
  peso_fazenda           numeric(15,3),
  rendimento_negociado   numeric(9,4),
  observacoes            varchar(4000),
  observacoes_acerto     varchar(4000),
  -- the precocious-animal incentive of the batch (1 = precocious, 1 = already used)
  valor_incentivo        numeric(15,2) DEFAULT 0,
  eh_novilho_precoce     numeric(1)    DEFAULT 0,
  incentivo_utilizado    numeric(1)    DEFAULT 0,
  -- rendering of the batch: heads of each sex and the species they are invoiced as
  qtde_graxa_boi         numeric(10)   DEFAULT 0,
  qtde_graxa_vaca        numeric(10)   DEFAULT 0,
  id_especie_graxa_macho numeric(10),
  id_especie_graxa_femea numeric(10),
  -- animals of the lot dead on the trip and in the pens, confirmed at the lot's closing
  qtde_mortos_viagem     numeric(10),
  qtde_mortos_sequestro  numeric(10)
);
CREATE INDEX lote_abate_ordem ON orbex_pec.lote_abate (id_ordem_compra_gado);
CREATE INDEX lote_abate_data ON orbex_pec.lote_abate (data);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_lote_abate;
