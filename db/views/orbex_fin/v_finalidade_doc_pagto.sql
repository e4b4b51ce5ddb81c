-- The purposes ("Tipo do Serviço / Tipo do Pagamento") a bank accepts in its
-- electronic-payment files, for the banks whose lists live in the database.
CREATE VIEW orbex_fin.v_finalidade_doc_pagto AS
SELECT v.finalidade_doc::varchar(5) AS finalidade_doc,
       v.descricao_finalidade_doc::varchar(100) AS descricao_finalidade_doc,
       v.codigo_banco::numeric(5) AS codigo_banco
  FROM (VALUES
    ('20', 'Pagamento a Fornecedores', 41), ('30', 'Pagamento de Salários', 41), ('98', 'Diversos', 41),
    ('20', 'Pagamento a Fornecedores', 637), ('30', 'Pagamento de Salários', 637), ('98', 'Diversos', 637),
    ('20', 'Pagamento a Fornecedores', 756), ('22', 'Pagamento de Tributos', 756), ('98', 'Diversos', 756)
  ) AS v(finalidade_doc, descricao_finalidade_doc, codigo_banco);
