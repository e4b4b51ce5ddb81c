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

-- The representative's own entity: a client that represents itself is a marchant.
ALTER TABLE orbex_fin.representante ADD COLUMN IF NOT EXISTS id_entidade numeric(10);

-- What an agent's orders take: the default sale form (VENDA_PADRAO), the agent's kind
-- ('S' and 'G' may type orders of other agents), the discounts the agent may grant
-- (1 each) and the order limit percentage.
ALTER TABLE orbex_fin.representante
  ADD COLUMN IF NOT EXISTS venda_padrao             numeric(5),
  ADD COLUMN IF NOT EXISTS tipo_agente              varchar(1),
  ADD COLUMN IF NOT EXISTS desconto_promocional     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_concedido       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto_especial        numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_limite_pedido numeric(9,4) DEFAULT 0;

-- The sales regions an agent serves and those a database user may see.
CREATE TABLE IF NOT EXISTS orbex_fin.regiao_representante (
  id_regiao_venda      numeric(10) NOT NULL,
  codigo_representante numeric(10) NOT NULL,
  PRIMARY KEY (id_regiao_venda, codigo_representante)
);
CREATE TABLE IF NOT EXISTS orbex_fin.regiao_usuario (
  id_regiao_venda numeric(10) NOT NULL,
  usuario         varchar(63) NOT NULL,
  PRIMARY KEY (id_regiao_venda, usuario)
);

-- The charging species an agent sells with, each with the agent's minimum order value.
CREATE TABLE IF NOT EXISTS orbex_fin.especie_cobranca_repres (
  codigo_representante numeric(10) NOT NULL,
  id_especie_cobranca  numeric(10) NOT NULL,
  pedido_minimo        numeric(15,2) DEFAULT 0,
  PRIMARY KEY (codigo_representante, id_especie_cobranca)
);
