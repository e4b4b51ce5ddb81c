-- The complements of the service type ("Complemento Tipo Serviço") per bank.
CREATE VIEW orbex_fin.v_comp_tipo_servico_pagto AS
SELECT v.comp_tipo_servico::varchar(5) AS comp_tipo_servico,
       v.descricao_comp_tipo_servico::varchar(100) AS descricao_comp_tipo_servico,
       v.codigo_banco::numeric(5) AS codigo_banco
  FROM (VALUES
    ('01', 'Crédito em Conta', 41), ('07', 'Pagamento a Fornecedores', 41),
    ('01', 'Crédito em Conta', 637), ('07', 'Pagamento a Fornecedores', 637),
    ('01', 'Crédito em Conta', 756), ('07', 'Pagamento a Fornecedores', 756)
  ) AS v(comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco);
