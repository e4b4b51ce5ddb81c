-- The history of the boleto homologation keys: one row ("B") per boleto generated
-- while its pair of charging species and current account was in homologation, so
-- the plant sees which title shaped the key that was finally frozen.
CREATE SEQUENCE orbex_fin.sq_historico_homologacao;
CREATE TABLE orbex_fin.historico_homologacao (
  id_historico_homologacao  numeric(15)  NOT NULL PRIMARY KEY,
  sequencial_conta_corrente numeric(10)  NOT NULL,
  id_especie_cobranca       numeric(10)  NOT NULL,
  tipo                      varchar(1)   NOT NULL,
  sequencial_titulo_receber numeric(15),
  usuario                   varchar(60),
  data                      timestamp(0)
);
CREATE INDEX historico_homologacao_par ON orbex_fin.historico_homologacao (id_especie_cobranca, sequencial_conta_corrente);
