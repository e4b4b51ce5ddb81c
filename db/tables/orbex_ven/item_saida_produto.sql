-- Product lines of the outgoing invoices of a shipping list. TIPO_UNIDADE_MEDIDA 'U'
-- sells by unit, 'P' by weight; DESCONTO is a percentage. The taxes as the NF-e
-- states them.
CREATE TABLE orbex_ven.item_saida_produto (
  id_item_saida_produto       numeric(12)   NOT NULL PRIMARY KEY,
  sequencial_nota_saida       numeric(12)   NOT NULL,
  sequencial_produto          numeric(10)   NOT NULL,
  quantidade                  numeric(15,3) DEFAULT 0,
  valor_unitario              numeric(15,6) DEFAULT 0,
  valor_unitario_pauta        numeric(15,4),
  tipo_unidade_medida         varchar(1)    DEFAULT 'U',
  codigo_unidade_medida       varchar(6),
  desconto                    numeric(9,4)  DEFAULT 0,
  peso                        numeric(15,3) DEFAULT 0,
  codigo_natureza_operacao    numeric(10),
  aliquota_icms               numeric(9,4)  DEFAULT 0,
  aliquota_reducao            numeric(9,4)  DEFAULT 0,
  codigo_situacao_tributaria  varchar(3),
  modalidade_icms             numeric(1),
  base_calculo_icms           numeric(15,2),
  valor_icms                  numeric(15,2),
  modalidade_icms_st          numeric(1),
  base_calculo_icms_st        numeric(15,2),
  aliquota_icms_st            numeric(9,4),
  valor_icms_st               numeric(15,2),
  situacao_tributaria_ipi     varchar(3),
  base_calculo_ipi            numeric(15,2),
  aliquota_ipi                numeric(9,4),
  valor_ipi                   numeric(15,2),
  situacao_tributaria_pis     varchar(3),
  base_calculo_pis            numeric(15,2),
  aliquota_pis                numeric(9,4),
  valor_pis                   numeric(15,2),
  situacao_tributaria_cofins  varchar(3),
  base_calculo_cofins         numeric(15,2),
  aliquota_cofins             numeric(9,4),
  valor_cofins                numeric(15,2)
);
CREATE INDEX item_saida_produto_nota ON orbex_ven.item_saida_produto (sequencial_nota_saida);

-- The batches a product line was shipped from, with their weights.
CREATE TABLE orbex_ven.item_saida_produto_lote (
  id_item_saida_produto_lote numeric(12)   NOT NULL PRIMARY KEY,
  id_item_saida_produto      numeric(12)   NOT NULL,
  lote                       varchar(30),
  peso                       numeric(15,3) DEFAULT 0
);
CREATE INDEX item_saida_produto_lote_item ON orbex_ven.item_saida_produto_lote (id_item_saida_produto);

-- MODO_EMBARQUE 'L': the item was shipped reading its boxes with the barcode reader.
ALTER TABLE orbex_ven.item_saida_produto ADD COLUMN IF NOT EXISTS modo_embarque varchar(1);

-- Keys of new product lines.
CREATE SEQUENCE IF NOT EXISTS orbex_ven.sq_item_saida_produto;
