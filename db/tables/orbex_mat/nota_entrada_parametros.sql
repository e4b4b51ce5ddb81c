-- Incoming-invoice parameters of a company; MASCARA_NUMERO_DOCUMENTO is the edit
-- mask of document numbers where the plant's country asks for one.
CREATE TABLE orbex_mat.nota_entrada_parametros (
  codigo_empresa           numeric(5)  NOT NULL PRIMARY KEY,
  mascara_numero_documento varchar(30)
);
