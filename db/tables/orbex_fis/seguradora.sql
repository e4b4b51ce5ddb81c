-- Insurers of the cargo a CT-e carries, with the settings of their endorsement web
-- service: whether the insurer is reached through it, the plant's code and login at
-- it, and whether cancelled CT-e whose endorsement cancellation is still pending are
-- sent again (within `numero_dia_envio` days of the CT-e's emission).
CREATE TABLE orbex_fis.seguradora (
  id_seguradora                numeric(12) NOT NULL PRIMARY KEY,
  nome                         varchar(60),
  cnpj                         varchar(14),
  utiliza_web_service          numeric(1) DEFAULT 0,
  codigo_atm                   varchar(20),
  usuario_web_service          varchar(60),
  senha_web_service            varchar(60),
  bo_enviar_averbacao_pendente numeric(1) DEFAULT 0,
  numero_dia_envio             numeric(4)
);
