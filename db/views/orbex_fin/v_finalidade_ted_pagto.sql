-- The purposes of a TED ("Finalidade TED") per bank.
CREATE VIEW orbex_fin.v_finalidade_ted_pagto AS
SELECT v.finalidade_ted::varchar(5) AS finalidade_ted,
       v.descricao_finalidade_ted::varchar(100) AS descricao_finalidade_ted,
       v.codigo_banco::numeric(5) AS codigo_banco
  FROM (VALUES
    ('00005', 'Pagamento a Fornecedores', 41), ('00010', 'Crédito em Conta', 41),
    ('00005', 'Pagamento a Fornecedores', 637), ('00010', 'Crédito em Conta', 637),
    ('00005', 'Pagamento a Fornecedores', 756), ('00010', 'Crédito em Conta', 756)
  ) AS v(finalidade_ted, descricao_finalidade_ted, codigo_banco);
