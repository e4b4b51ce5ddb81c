-- ORBEX_FIN.V_MEIO_PAGAMENTO_NFE: the payment means an NF-e declares (the tax
-- authority's codes, two digits), with their names.
CREATE VIEW orbex_fin.v_meio_pagamento_nfe AS
  SELECT codigo::varchar(2) AS codigo, descricao::varchar(60) AS descricao
    FROM (VALUES ('01', 'Dinheiro'), ('02', 'Cheque'), ('03', 'Cartão de Crédito'), ('04', 'Cartão de Débito'),
                 ('05', 'Crédito Loja'), ('10', 'Vale Alimentação'), ('11', 'Vale Refeição'),
                 ('12', 'Vale Presente'), ('13', 'Vale Combustível'), ('15', 'Boleto Bancário'),
                 ('16', 'Depósito Bancário'), ('17', 'Pagamento Instantâneo (PIX)'),
                 ('18', 'Transferência bancária, Carteira Digital'), ('19', 'Programa de fidelidade, Cashback, Crédito Virtual'),
                 ('90', 'Sem pagamento'), ('99', 'Outros')) v(codigo, descricao);
