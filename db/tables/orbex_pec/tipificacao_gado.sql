-- Typifications of a carcass (fat cover), with the weight discount in percent
-- that they carry; GRAXARIA 1 marks carcasses condemned to the rendering plant.
CREATE TABLE orbex_pec.tipificacao_gado (
  id_tipificacao_gado numeric(10)  NOT NULL PRIMARY KEY,
  descricao           varchar(100) NOT NULL,
  sigla               varchar(10),
  desconto            numeric(9,4) DEFAULT 0,
  graxaria            numeric(1)   DEFAULT 0,
  ativo               numeric(1)   DEFAULT 1,
  -- 1: the typification condemns the carcass (sequestered; with a discount it
  -- goes to the condemned section of the weighing report)
  condenacao          numeric(1)   DEFAULT 0,
  bonus               numeric(9,4) DEFAULT 0   -- bonus in percent of a carcass of this typification
);
