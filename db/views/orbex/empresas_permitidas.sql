-- The companies the session's login may see (ORBEX.PERMISSAO_EMPRESA).
CREATE OR REPLACE VIEW orbex.empresas_permitidas AS
SELECT e.codigo_empresa FROM orbex_fis.empresa e WHERE orbex.permissao_empresa(e.codigo_empresa) = 1;
