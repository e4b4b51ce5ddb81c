-- Report layouts on which companies without NF-e transmission print their invoices on
-- pre-printed paper. LAYOUT holds the report template in the report layer's own text
-- format (the JSON of platform/report/ReportTemplate); a template is found by DESCRICAO.
CREATE TABLE orbex_fis.layout_nota_fiscal (
  id_layout_nota_fiscal numeric(10)  NOT NULL PRIMARY KEY,
  descricao             varchar(100) NOT NULL,
  layout                bytea
);
CREATE SEQUENCE IF NOT EXISTS orbex_fis.sq_layout_nota_fiscal;
