-- Carriers, each an entity of the register: those that haul the cattle and those
-- named on the invoices.
CREATE TABLE IF NOT EXISTS orbex_ven.transportadora (
  sequencial_transportadora numeric(10)  NOT NULL PRIMARY KEY,
  id_entidade               numeric(10),
  razao_social              varchar(100) NOT NULL,
  cgc                       varchar(20),
  uf                        varchar(2),
  ativa                     numeric(1)   DEFAULT 1
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_transportadora;

-- What an NF-e names of its carrier.
ALTER TABLE orbex_ven.transportadora
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS endereco           varchar(200),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60);

-- 1: the carrier issues freight bills (CT-e) of its own.
ALTER TABLE orbex_ven.transportadora ADD COLUMN IF NOT EXISTS gerar_conhecimento_transporte numeric(1) DEFAULT 0;

-- 1: the carrier is told by e-mail which invoices its truck takes (the text
-- ID_AUTO_TEXTO of ORBEX.AUTO_TEXTO, to the addresses of its entity); 1: its trips
-- are followed at the trip-monitoring service.
ALTER TABLE orbex_ven.transportadora
  ADD COLUMN IF NOT EXISTS enviar_email_transportadora   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS id_auto_texto                 numeric(10),
  ADD COLUMN IF NOT EXISTS utiliza_sistema_monitoramento numeric(1) DEFAULT 0;

-- 1: a carrier that takes the subcontracting sentence in a freight bill's remark.
ALTER TABLE orbex_ven.transportadora ADD COLUMN IF NOT EXISTS aceita_obs_subcontrato numeric(1) DEFAULT 0;
