-- Budget commitments (accounts the module charges); TIPO_EMPENHO_FINANCEIRO 1 marks
-- those the financial titles may use. Under the unified chart of accounts the code
-- is the account (ORBEX_FIS.CONTA_CONTABIL.CONTA).
CREATE TABLE IF NOT EXISTS orbex_ger.empenho (
  codigo_empenho          numeric(10)  NOT NULL PRIMARY KEY,
  descricao               varchar(100) NOT NULL,
  ativo                   numeric(1)   DEFAULT 1,
  tipo_empenho_financeiro numeric(1)   DEFAULT 1,
  codigo_grupo_empenho numeric(10)
);
