-- Boleto homologation per pair of charging species and current account. A pair
-- without a row may not print boletos at all. The rows and the switch HOMOLOGADO
-- ("0" or null: in homologation) are maintained outside the module; the boleto
-- screens write the key CHAVE_BOLETO and its date, user and version. The key is
-- stored scrambled, two hexadecimal digits per character of its 58 settings (the
-- bank's observation text among them), so it is not bounded by a text length.
CREATE TABLE orbex_fin.homologacao_boleto (
  id_homologacao_boleto     numeric(10)  NOT NULL PRIMARY KEY,
  id_especie_cobranca       numeric(10)  NOT NULL,
  sequencial_conta_corrente numeric(10)  NOT NULL,
  homologado                varchar(1),
  versao_patch              varchar(30),
  chave_boleto              text,
  data_chave_boleto         timestamp(0),
  usuario_chave_boleto      varchar(60),
  versao_chave_boleto       numeric(5),
  UNIQUE (id_especie_cobranca, sequencial_conta_corrente)
);
CREATE SEQUENCE IF NOT EXISTS orbex_fin.sq_homologacao_boleto;
