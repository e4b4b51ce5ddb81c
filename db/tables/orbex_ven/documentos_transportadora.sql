-- The declarations a payer of freight requires with the CT-e a company issues for it:
-- one row per company, payer entity and document model (ORBEX.MODELO_DOCUMENTO).
CREATE TABLE orbex_ven.documentos_transportadora (
  id_documentos_transportadora numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa               numeric(5) NOT NULL,
  id_entidade                  numeric(10) NOT NULL,
  id_modelo_documento          numeric(10) NOT NULL
);
CREATE INDEX documentos_transportadora_entidade ON orbex_ven.documentos_transportadora (codigo_empresa, id_entidade);
