-- Incoming invoices of a company: the invoice of a farmer settlement (written by
-- the settlement save), of suppliers, returns and condemnations. SITUACAO 'F'
-- normal, 'C' cancelled, 'R' denied; USO_INTERNO 'I' once printed; ORIGEM 'F' or
-- 'E'; TIPO 'D' return, 'C' condemnation. ID_NOTA_FISCAL is the invoice's NF-e in
-- ORBEX_NFE.NOTA_FISCAL. The key comes from ORBEX_MAT.SQ_NOTA_ENTRADA and the
-- password from ORBEX_MAT.SQ_SENHA_NOTA (both in sequences.sql).
CREATE TABLE orbex_mat.nota_entrada (
  sequencial_nota_entrada        numeric(12)   NOT NULL PRIMARY KEY,
  codigo_empresa                 numeric(5)    NOT NULL,
  codigo_fornecedor              numeric(10),
  nota_entrada                   numeric(12),
  serie                          varchar(3),
  especie                        varchar(10),
  senha                          numeric(12),
  documento                      varchar(60),
  data_emissao                   timestamp(0),
  data_entrada                   timestamp(0),
  data_livro                     timestamp(0),
  -- values
  total_produtos                 numeric(15,2) DEFAULT 0,
  valor_total                    numeric(15,2) DEFAULT 0,
  descontos                      numeric(15,2) DEFAULT 0,
  frete                          numeric(15,2) DEFAULT 0,
  despesas_acessorias            numeric(15,2) DEFAULT 0,
  custo_frete                    numeric(15,2) DEFAULT 0,
  desconto_tfsa                  numeric(15,2) DEFAULT 0,
  complemento                    numeric(1)    DEFAULT 0,
  numero_complemento             numeric(12),
  valor_transferido              numeric(15,2),
  -- ICMS and IPI
  base_icms                      numeric(15,2) DEFAULT 0,
  aliquota_icms                  numeric(9,4)  DEFAULT 0,
  valor_icms                     numeric(15,2) DEFAULT 0,
  isentos_icms                   numeric(15,2) DEFAULT 0,
  outras_icms                    numeric(15,2) DEFAULT 0,
  base_ipi                       numeric(15,2) DEFAULT 0,
  aliquota_ipi                   numeric(9,4)  DEFAULT 0,
  valor_ipi                      numeric(15,2) DEFAULT 0,
  isentos_ipi                    numeric(15,2) DEFAULT 0,
  outras_ipi                     numeric(15,2) DEFAULT 0,
  impressao_base_icms            numeric(1),
  -- state
  situacao                       varchar(1)    DEFAULT 'F',
  origem                         varchar(1)    DEFAULT 'F',
  tipo                           varchar(1),
  conferida                      varchar(1)    DEFAULT 'N',
  uso_interno                    varchar(1),
  acerto_pessoa_juridica         numeric(1)    DEFAULT 0,
  -- links
  id_nota_fiscal                 numeric(12),
  sequencial_categoria_entrada   numeric(10),
  codigo_objeto_custo            numeric(10),
  codigo_empenho                 numeric(10),
  sequencial_transportadora      numeric(10),
  id_propriedade_rural           numeric(10),
  id_ordem_compra_gado           numeric(10),
  codigo_indice                  numeric(5),
  sequencial_condicao_pagamento  numeric(10),
  sequencial_lancamento          numeric(12),
  codigo_cliente                 numeric(10),
  nota_saida                     numeric(12),
  nota_transferencia             numeric(12),
  numero_lote                    numeric(10),
  -- NF-e payment means (SEFAZ code, and its description for code 99 "Outros")
  forma_pgto_sefaz               varchar(2),
  desc_meio_pagamento_sefaz      varchar(100),
  -- the main invoice that a complement invoice completes
  nota_complemento               numeric(12),
  serie_complemento              varchar(3),
  -- transport
  tipo_frete                     varchar(1),
  peso_bruto                     numeric(15,3),
  peso_liquido                   numeric(15,3),
  especie_volumes                varchar(30),
  placa_veiculo                  varchar(10),
  uf_placa                       varchar(2),
  uf                             varchar(2),
  -- texts
  observacoes                    varchar(4000),
  observacoes_adicionais         varchar(4000),
  -- books and divergence
  ano_livros                     numeric(4),
  numero_livros                  numeric(10),
  usuario                        varchar(30),
  usuario_baixa_divergencia      varchar(30),
  data_baixa_divergencia         timestamp(0),
  justificativa_baixa_divergen   varchar(4000)
);
CREATE INDEX nota_entrada_empresa_emissao ON orbex_mat.nota_entrada (codigo_empresa, data_emissao);
CREATE INDEX nota_entrada_ordem ON orbex_mat.nota_entrada (id_ordem_compra_gado);
CREATE INDEX nota_entrada_fornecedor ON orbex_mat.nota_entrada (codigo_fornecedor);
-- The plant's own numbers of a series and species are unique per company. The
-- numbering reads MAX + 1 under a transaction-scoped lock; this index is the last
-- guard. Farmers' invoices (legal-entity settlements) carry the farmer's numbers.
CREATE UNIQUE INDEX nota_entrada_numero_proprio
  ON orbex_mat.nota_entrada (codigo_empresa, upper(especie), serie, nota_entrada)
  WHERE origem IN ('F', 'D') AND coalesce(acerto_pessoa_juridica, 0) = 0 AND nota_entrada IS NOT NULL;

-- The freight letter (ORBEX_FIS.CTE_CARTA_FRETE) an incoming invoice of a
-- subcontracted carrier was generated for.
ALTER TABLE orbex_mat.nota_entrada ADD COLUMN IF NOT EXISTS sequencial_carta_frete numeric(12);
