-- Electronic manifests of transported documents (MDF-e), as far as the console reads
-- them: the manifest's situation (D typing, P processing, A authorised, E closed, C
-- cancelled) and the invoices and CT-e it carries.
CREATE TABLE orbex_fis.mdfe (
  id_mdfe          numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa   numeric(5),
  numero_documento numeric(12),
  serie            varchar(3),
  chave_acesso     varchar(44),
  situacao_mdfe    varchar(1) NOT NULL DEFAULT 'D'
);

CREATE TABLE orbex_fis.mdfe_documento (
  id_mdfe_documento numeric(12) NOT NULL PRIMARY KEY,
  id_mdfe           numeric(12) NOT NULL REFERENCES orbex_fis.mdfe,
  id_nota_fiscal    numeric(12),
  id_cte            numeric(12)
);
CREATE INDEX mdfe_documento_nota ON orbex_fis.mdfe_documento (id_nota_fiscal);
CREATE INDEX mdfe_documento_cte ON orbex_fis.mdfe_documento (id_cte);

-- The complementary information the manifest prints.
ALTER TABLE orbex_fis.mdfe
  ADD COLUMN IF NOT EXISTS informacao_complementar varchar(5000);
