-- The prescription of a single-unit product (ORBEX_VEN.PRODUTO with QUANTIDADE_CAIXA 1)
-- for one culture: the pest it fights, the dose per area unit (UNIDADE_MEDIDA_AREA, of
-- ORBEX_MAT.UNIDADE_MEDIDA) in the dose unit, how and when it is applied, and the
-- management and recommendation texts printed on the form (several lines each).
CREATE TABLE orbex_agr.receituario (
  id_receituario      numeric(10)   NOT NULL PRIMARY KEY,
  sequencial_produto  numeric(10)   NOT NULL,
  id_cultura          numeric(10)   NOT NULL,
  id_praga            numeric(10),
  id_forma_aplicacao  numeric(10),
  unidade_medida_area varchar(6),
  dosagem             numeric(15,6),
  unidade_dosagem     varchar(6),
  numero_aplicacao    numeric(3),
  formulacao          varchar(60),
  concentracao        varchar(60),
  epoca_aplicacao     varchar(100),
  intervalo_seguranca varchar(60),
  manejo              text,
  recomendacao        text
);
CREATE INDEX receituario_produto ON orbex_agr.receituario (sequencial_produto, id_cultura);
