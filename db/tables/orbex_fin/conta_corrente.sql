-- The plant's current accounts. The boleto checks show an account as
-- NUMERO_CONTA || '-' || DIGITO.
CREATE TABLE orbex_fin.conta_corrente (
  sequencial_conta_corrente numeric(10)  NOT NULL PRIMARY KEY,
  sequencial_agencia        numeric(10),
  numero_conta              varchar(20)  NOT NULL,
  digito                    varchar(2),
  nome                      varchar(100),
  codigo_empresa            numeric(5),
  seq_conta_correspondente  numeric(10),
  ativa                     varchar(1) DEFAULT 'S'
);
-- Boleto settings of an account: the assignor (name, beneficiary, address printed when
-- IMPRIME_ENDERECO_CEDENTE is 1, codes agreed with the bank), how the bank wants the
-- slip drawn, the guarantor, the outside COM component (UTILIZA_COBREBEMX 1), the
-- account's own observation text (used when UTILIZA_OBSERVACAO_BOLETO is 1) and its
-- nosso-número range: NOSSO_NUMERO_INI to NOSSO_NUMERO_FIM, the last number drawn per
-- account in NUMERO_BOLETO, and the warning QUANTIDADE_RESTA_MSG numbers before the
-- end when FLAG_MENSAGEM is 1.
ALTER TABLE orbex_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS id_tipo_conta                  varchar(5),
  ADD COLUMN IF NOT EXISTS nome_beneficiario              varchar(100),
  ADD COLUMN IF NOT EXISTS imprime_endereco_cedente       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS endereco                       varchar(100),
  ADD COLUMN IF NOT EXISTS numero                         varchar(10),
  ADD COLUMN IF NOT EXISTS bairro                         varchar(60),
  ADD COLUMN IF NOT EXISTS cidade                         varchar(60),
  ADD COLUMN IF NOT EXISTS uf                             varchar(2),
  ADD COLUMN IF NOT EXISTS cep                            varchar(10),
  ADD COLUMN IF NOT EXISTS codigo_cedente                 varchar(20),
  ADD COLUMN IF NOT EXISTS digito_cedente                 varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_empresa_banco           varchar(20),
  ADD COLUMN IF NOT EXISTS identificacao_empresa_cobranca varchar(30),
  ADD COLUMN IF NOT EXISTS uso_banco_cobranca             varchar(20),
  ADD COLUMN IF NOT EXISTS imprime_digito_verificador     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS nosso_numero_regra_padrao      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS aceite_cobranca                varchar(1),
  ADD COLUMN IF NOT EXISTS linha_digitavel_recib_pagador  varchar(1),
  ADD COLUMN IF NOT EXISTS utiliza_cobrebemx              numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS cip                            varchar(3),
  ADD COLUMN IF NOT EXISTS boleto_responsabilidade        varchar(1),
  ADD COLUMN IF NOT EXISTS imprime_sacador_avalista       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS sacador_avalista               varchar(100),
  ADD COLUMN IF NOT EXISTS cpf_cnpj_avalista              varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_convenio_pagamento      varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_operacao                varchar(20),
  ADD COLUMN IF NOT EXISTS posto_agencia                  varchar(10),
  ADD COLUMN IF NOT EXISTS observacao_boleto              varchar(4000),
  ADD COLUMN IF NOT EXISTS utiliza_observacao_boleto      numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gerar_obs_padrao_variaveis     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS prefixo_boleto                 varchar(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_ini               numeric(20),
  ADD COLUMN IF NOT EXISTS nosso_numero_fim               numeric(20),
  ADD COLUMN IF NOT EXISTS numero_boleto                  numeric(20) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS quantidade_resta_msg           numeric(10),
  ADD COLUMN IF NOT EXISTS flag_mensagem                  numeric(1) DEFAULT 0;
-- The assignor's name printed on the account's boletos, the smallest value a boleto
-- is drawn for and the bank's additional fee.
ALTER TABLE orbex_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS nome_cedente        varchar(100),
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_adicional      numeric(15,2);
-- How the account's boletos are registered: TIPO_REMESSA 'PM' or 'PA' registers and
-- fetches them at the boleto web service, anything else draws them in the module. The
-- service's print layout of the merged print is TIPO_IMPRESSAO_PLUGBOLETO.
ALTER TABLE orbex_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS tipo_remessa              varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_impressao_plugboleto numeric(2) DEFAULT 0;
