-- Categories of incoming invoices (what the entry is: cattle purchase, its
-- complement, freight, return ...). FRETE 1 marks freight categories;
-- GERA_FINANCEIRO 0 an entry without payables.
CREATE TABLE orbex_mat.categoria_nota_entrada (
  sequencial_categoria_entrada numeric(10)  NOT NULL PRIMARY KEY,
  descricao                    varchar(100) NOT NULL,
  frete                        numeric(1)   DEFAULT 0,
  gera_financeiro              numeric(1)   DEFAULT 1,
  complemento                  numeric(1)   DEFAULT 0,
  ativa                        numeric(1)   DEFAULT 1,
  -- 'F' offered to the billing of cattle
  visibilidade                 varchar(1),
  -- 1: the plant prints its own invoice for entries of this category
  imprime_nota_devolucao       numeric(1)   DEFAULT 0,
  -- default NF-e payment means of the category (SEFAZ code and description)
  forma_pgto_sefaz             varchar(2),
  desc_meio_pagamento_sefaz    varchar(100),
  contabilizar                 numeric(1)   DEFAULT 0,
  id_modelo_documento_efd      numeric(10),
  -- the category of a farmer's complement invoice, as the settlement's invoice lines read it
  nota_complemento             numeric(1)   GENERATED ALWAYS AS (complemento) STORED
);

-- Stock of an entry: ATUALIZA_ESTOQUE_ENTRADA 'S' moves it; a category that does not
-- must name the movement type that reverses the goods ('ES' notes, cattle sent back).
ALTER TABLE orbex_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS atualiza_estoque_entrada        varchar(1) DEFAULT 'S',
  ADD COLUMN IF NOT EXISTS tipo_movimentacao_cancelamento  numeric(10);

-- The stored layout (ORBEX_FIS.LAYOUT_NOTA_FISCAL) the category's invoices print on
-- when the company does not transmit NF-e.
ALTER TABLE orbex_mat.categoria_nota_entrada ADD COLUMN IF NOT EXISTS id_layout_nota_fiscal numeric(10);
