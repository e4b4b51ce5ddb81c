-- ORBEX_FIS.VW_FORMATO_ICMS_ST_RETIDO: the forms in which ST was withheld before an
-- outgoing item ("Sem Aproveitamento de Crédito"), the item editor's list of formats
-- (ITEM_NOTA_SERVICO.FORMATO_ICMS_ST_RETIDO).
CREATE VIEW orbex_fis.vw_formato_icms_st_retido (codigo, descricao) AS
  VALUES (1::numeric, 'ICMS ST retido anteriormente pelo substituto'::varchar),
         (2::numeric, 'ICMS ST recolhido por antecipação'::varchar),
         (3::numeric, 'ICMS ST cobrado anteriormente por substituição'::varchar);
