-- Why customers return goods: the reasons a return records by code, with the
-- occurrence sector that looks after them. QUEBRA_PESO 1 marks a weight break, which
-- stays one once saved; CONFIRMAR_MOTIVO 1 asks the physical reception to confirm the
-- reason. The further settings say what a return of the reason does (stock entry,
-- abatement on the title, write-off code, sales quota, agent's commission debit, the
-- collection instructions with and without sending).
CREATE TABLE orbex_ven.setor_ocorrencia_devolucao (
  id_setor_ocorrencia_devolucao numeric(10)  NOT NULL PRIMARY KEY,
  descricao                     varchar(100) NOT NULL
);
CREATE TABLE orbex_ven.motivo_devolucao_venda (
  codigo_motivo_devolucao_venda numeric(10)  NOT NULL PRIMARY KEY,
  descricao                     varchar(100) NOT NULL,
  quebra_peso                   numeric(1)   DEFAULT 0 NOT NULL,
  confirmar_motivo              numeric(1)   DEFAULT 1 NOT NULL,
  id_setor_ocorrencia_devolucao numeric(10)  REFERENCES orbex_ven.setor_ocorrencia_devolucao,
  ativo                         numeric(1)   DEFAULT 1 NOT NULL,
  gera_entrada_estoque          numeric(1)   DEFAULT 0,
  efetua_abatimento_titulo      numeric(1)   DEFAULT 0,
  codigo_baixa_devolucao        numeric(10),
  deduzir_cota_venda            numeric(1)   DEFAULT 0,
  gera_debito_comissao_agente   numeric(1)   DEFAULT 0,
  instrucao_cobranca_com_envio  numeric(10),
  instrucao_cobranca_sem_envio  numeric(10)
);
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_motivo_devolucao_venda;
