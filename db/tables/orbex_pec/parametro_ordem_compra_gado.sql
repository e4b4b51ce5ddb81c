-- Purchase-order switches of a company (one row per company). UNIDADE_COMPRA is
-- the unit prices are negotiated in: 'A' the arroba (15 kg, shown as "@"),
-- 'K' the kilogram.
CREATE TABLE orbex_pec.parametro_ordem_compra_gado (
  codigo_empresa                 numeric(5)   NOT NULL PRIMARY KEY,
  unidade_compra                 varchar(2)   DEFAULT 'A' NOT NULL,
  categoria_entrada_ct           numeric(10),
  visualiza_compra_transferencia numeric(1)   DEFAULT 0,
  utiliza_liberacao_preco        numeric(1)   DEFAULT 0,
  programa_bonus                 numeric(1)   DEFAULT 0,
  valida_cadast_ambiental_rural  numeric(1)   DEFAULT 0,
  informar_comprador_oc          numeric(1)   DEFAULT 0,
  controle_desconto              numeric(1)   DEFAULT 0,
  conta_bancaria_favorecido      numeric(1)   DEFAULT 0,
  utiliza_fechamento_previsao    numeric(1)   DEFAULT 0,
  utiliza_integracao_niceplanet  numeric(1)   DEFAULT 0,
  niceplanet_codigo_unidade      varchar(30),
  niceplanet_id_api              numeric(10),  -- ORBEX_MAT.INTEGRACAO_API of the monitoring service
  visualiza_negociacao_peso_vivo numeric(1)   DEFAULT 0,
  validar_cota_oc                numeric(1)   DEFAULT 0,
  validar_cota_metodo            varchar(1),
  cota_abate_data_digitacao      numeric(1)   DEFAULT 0,
  aprovacao_preco_acima_wf       numeric(1)   DEFAULT 0,
  segmentar_acerto_vivo_destino  numeric(1)   DEFAULT 0,
  aceite_negociacao_futura       numeric(1)   DEFAULT 0,
  negociacao_peso_vivo_lote      numeric(1)   DEFAULT 0,
  informar_guia_recolhimento     numeric(1)   DEFAULT 0,
  acerto_por_idade_animal        numeric(1)   DEFAULT 0,
  termo_de_aceite                varchar(4000)
);
