-- Fiscal reference rows every plant has: countries, tax types per country, the ICMS,
-- IPI and PIS/COFINS situations, the PIS/COFINS credit bases and types, and units.
INSERT INTO orbex_fis.pais (id_pais, codigo_pais, nome) VALUES
  (1058, '55', 'BRASIL'), (5860, '598', 'URUGUAI'), (5860 + 1, '595', 'PARAGUAI')
ON CONFLICT DO NOTHING;

INSERT INTO orbex_fis.tipo_imposto (codigo_tipo_imposto, descricao, entrada) VALUES
  (1, 'ICMS', 1), (2, 'IPI', 1), (3, 'PIS', 1), (4, 'COFINS', 1),
  (5, 'FUNRURAL', 1), (6, 'SENAR', 1), (7, 'FUNDEPEC', 1), (8, 'ISS', 1),
  (9, 'IRRF', 1), (10, 'INSS', 0), (11, 'ICMS ST', 1), (12, 'IVA', 1)
ON CONFLICT DO NOTHING;

INSERT INTO orbex_fis.pais_tipo_imposto (id_pais, codigo_tipo_imposto)
SELECT 1058, t FROM generate_series(1, 11) t
UNION ALL SELECT 5860, t FROM (VALUES (1), (2), (12)) v(t)
ON CONFLICT DO NOTHING;

INSERT INTO orbex_fis.situacao_tributaria
  (codigo_situacao_tributaria, descricao, codigo_tipo_tributacao, codigo_tipo_reducao, substituicao_tributaria, diferimento) VALUES
  ('000', 'Tributada integralmente', 1, 0, 0, 0),
  ('020', 'Com redução de base de cálculo', 1, 1, 0, 0),
  ('040', 'Isenta', 2, 0, 0, 0),
  ('041', 'Não tributada', 2, 0, 0, 0),
  ('051', 'Diferimento', 4, 1, 0, 1),
  ('060', 'ICMS cobrado anteriormente por substituição tributária', 5, 0, 1, 0),
  ('090', 'Outras', 3, 1, 0, 0)
ON CONFLICT DO NOTHING;

INSERT INTO orbex_fis.situacao_tributaria_ipi (codigo_situacao_ipi, descricao, codigo_tipo_tributacao, operacao) VALUES
  (0, 'Entrada com recuperação de crédito', 1, 'E'),
  (2, 'Entrada isenta', 2, 'E'),
  (3, 'Entrada não-tributada', 3, 'E'),
  (49, 'Outras entradas', 3, 'E'),
  (50, 'Saída tributada', 1, 'S'),
  (52, 'Saída isenta', 2, 'S'),
  (53, 'Saída não-tributada', 3, 'S'),
  (99, 'Outras saídas', 3, 'S')
ON CONFLICT DO NOTHING;

INSERT INTO orbex_fis.situacao_tributaria_pis_cofins
  (codigo_situacao_pis_cofins, descricao, operacao, codigo_tipo_tributacao, tributado_aliquota_zero) VALUES
  (1, 'Operação Tributável com Alíquota Básica', 'S', 1, 0),
  (50, 'Operação com Direito a Crédito - Vinculada Exclusivamente a Receita Tributada no Mercado Interno', 'E', 1, 0),
  (60, 'Crédito Presumido - Operação de Aquisição Vinculada Exclusivamente a Receita Tributada no Mercado Interno', 'E', 1, 1),
  (70, 'Operação de Aquisição sem Direito a Crédito', 'E', 2, 0),
  (73, 'Operação de Aquisição a Alíquota Zero', 'E', 1, 1),
  (98, 'Outras Operações de Entrada', 'E', 3, 0)
ON CONFLICT DO NOTHING;

INSERT INTO orbex_fis.base_credito_pis_cofins (codigo_credito, descricao) VALUES
  (1, 'Aquisição de bens para revenda'),
  (2, 'Aquisição de bens utilizados como insumo'),
  (3, 'Aquisição de serviços utilizados como insumo'),
  (13, 'Outras operações com direito a crédito')
ON CONFLICT DO NOTHING;

INSERT INTO orbex_fis.tipo_credito_pis_cofins (codigo_credito, descricao) VALUES
  (1, 'Alíquota Básica'),
  (2, 'Alíquotas Diferenciadas'),
  (6, 'Presumido da Agroindústria')
ON CONFLICT DO NOTHING;
