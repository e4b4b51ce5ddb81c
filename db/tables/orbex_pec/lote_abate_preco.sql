-- Price rows of a slaughter lot: one per weighing classification, typification,
-- carcass quality, species and weight kind (TIPO_PESO 'M' carcass, 'V' live),
-- with heads, gross weight, the weight discount (DESCONTO percent, DESCONTO_PESO
-- kg), net weight and the unit price. With the purchase unit "@" a row is worth
-- PESO_LIQUIDO x VALOR_UNITARIO / 15. The rows are generated from the lot's
-- carcass weighings; VALOR_UNITARIO stays empty until the lot is priced.
CREATE TABLE orbex_pec.lote_abate_preco (
  id_lote_abate_preco            numeric(10)   NOT NULL PRIMARY KEY,
  id_lote_abate                  numeric(10)   NOT NULL,
  tipo_peso                      varchar(1)    DEFAULT 'M' NOT NULL,
  id_classificacao_pesagem       numeric(10),
  id_tipificacao_gado            numeric(10),
  id_qualidade_carcaca           numeric(10),
  id_especie_gado                numeric(10),   -- species weighed
  id_especie_gado_nota           numeric(10),   -- species of the invoice line
  especie_pauta                  numeric(10),   -- species of the tax-reference list
  id_idade                       numeric(10),
  quantidade                     numeric(10),
  quantidade_acerto              numeric(10),
  peso                           numeric(15,3),
  desconto                       numeric(9,4),
  desconto_peso                  numeric(15,3),
  peso_liquido                   numeric(15,3),
  percentual_aproveitamento      numeric(9,4),
  valor_unitario_original        numeric(15,6),
  valor_unitario                 numeric(15,6),
  valor_desconto_funrural        numeric(15,2) DEFAULT 0,
  tipo_bonus                     varchar(1),    -- 'V' value, 'P' percent
  valor_bonus                    numeric(15,4),
  rastreado                      numeric(1)    DEFAULT 0,
  situacao_aprovacao             varchar(1),
  justificativa_alteracao_valor  varchar(4000),
  id_lote_abate_preco_condenacao numeric(10),
  id_motivo_reclassificacao      numeric(10)    -- why the unit price was changed
);
CREATE INDEX lote_abate_preco_lote ON orbex_pec.lote_abate_preco (id_lote_abate, tipo_peso);
CREATE SEQUENCE IF NOT EXISTS orbex_pec.sq_lote_abate_preco;
