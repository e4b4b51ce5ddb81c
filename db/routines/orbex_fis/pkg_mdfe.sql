-- ORBEX_FIS.PKG_MDFE, as far as the console lists manifests: the words of a situation,
-- an emission form and an issuer type.
CREATE OR REPLACE FUNCTION orbex_fis.pkg_mdfe__descricao_situacao(p_situacao varchar)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_situacao WHEN 'D' THEN 'Digitação' WHEN 'P' THEN 'Processamento' WHEN 'A' THEN 'Autorizada'
                         WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada' WHEN 'E' THEN 'Encerrada'
                         ELSE p_situacao END
$$;

CREATE OR REPLACE FUNCTION orbex_fis.pkg_mdfe__descricao_forma_emissao(p_forma numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_forma WHEN 1 THEN 'Normal' WHEN 2 THEN 'Contingência' ELSE p_forma::text END
$$;

CREATE OR REPLACE FUNCTION orbex_fis.pkg_mdfe__descricao_tipo_emitente(p_tipo numeric)
RETURNS varchar LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE p_tipo WHEN 1 THEN 'Prestador de serviço de transporte' WHEN 2 THEN 'Carga própria'
                     WHEN 3 THEN 'Prestador de serviço de transporte (CT-e globalizado)' ELSE p_tipo::text END
$$;
