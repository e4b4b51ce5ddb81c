-- The nosso-número range of a boleto account and of its bank, as the range warning
-- reads them. TIPO_NUMERACAO_BOLETO of the bank: numbers drawn per bank ('B', null read
-- so, the last in BANCO.NUMERO_BOLETO) or per account ('C', CONTA_CORRENTE.NUMERO_BOLETO).
-- The account's range runs from NOSSO_NUMERO_INI to NOSSO_NUMERO_FIM; with FLAG_MENSAGEM
-- 1 the user is warned QUANTIDADE_RESTA_MSG numbers before its end.
ALTER TABLE orbex_fin.banco
  ADD COLUMN IF NOT EXISTS tipo_numeracao_boleto varchar(1),
  ADD COLUMN IF NOT EXISTS numero_boleto         numeric(20) DEFAULT 0;
ALTER TABLE orbex_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS nosso_numero_ini     numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_fim     numeric(20),
  ADD COLUMN IF NOT EXISTS numero_boleto        numeric(20) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg numeric(10),
  ADD COLUMN IF NOT EXISTS flag_mensagem        numeric(1) DEFAULT 0;
