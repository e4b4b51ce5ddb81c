-- DATAVIGENCIANOTATECNICA(code, company, model, version, environment): when the version
-- of the fiscal technical note takes effect for the company, document model and
-- environment ('P' production, 'H' homologation), from ORBEX_PDV.NOTA_TECNICA_VIGENCIA;
-- null when the plant has not scheduled it (never in force).
CREATE OR REPLACE FUNCTION orbex_pdv.datavigencianotatecnica(codtecnico varchar, empresa numeric,
                                                           modelo_documento varchar, versao numeric,
                                                           ambiente varchar)
RETURNS timestamp
LANGUAGE sql STABLE AS $$
  SELECT v.data_vigencia FROM orbex_pdv.nota_tecnica_vigencia v
   WHERE v.codigo_tecnico = codtecnico AND v.codigo_empresa = empresa
     AND v.modelo_documento = datavigencianotatecnica.modelo_documento
     AND v.versao = datavigencianotatecnica.versao
     AND v.ambiente = upper(substr(datavigencianotatecnica.ambiente, 1, 1))
$$;
