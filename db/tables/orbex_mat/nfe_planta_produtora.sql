-- Plants whose outgoing invoices state who produced the goods ("MERCADORIA
-- PRODUZIDA POR ... SIF ..."): the issuing company's CNPJ (digits) and the producer
-- name stated for it; an empty name states the company's own name.
CREATE TABLE orbex_mat.nfe_planta_produtora (
  cnpj          varchar(14)  NOT NULL PRIMARY KEY,
  nome_produtor varchar(100)
);
