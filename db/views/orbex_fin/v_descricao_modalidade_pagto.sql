-- The modality codes of the banks whose choosers read them from the database
-- (Banrisul 41, Sofisa 637, Sicoob 756): code, description, kind (C credit, B boleto,
-- T tax, P PIX) and whether the title's electronic-payment observation goes with it.
-- The column eviar_observacao keeps the spelling the payment screens read.
CREATE VIEW orbex_fin.v_descricao_modalidade_pagto AS
SELECT v.modalidade_pagamento::varchar(3) AS modalidade_pagamento,
       v.descricao_modalidade::varchar(100) AS descricao_modalidade,
       v.codigo_banco::numeric(5) AS codigo_banco,
       v.tipo::varchar(1) AS tipo,
       v.eviar_observacao::varchar(1) AS eviar_observacao
  FROM (VALUES
    ('01', 'Crédito em Conta Corrente', 41, 'C', 'S'),
    ('03', 'DOC/TED', 41, 'C', 'S'),
    ('05', 'Crédito em Conta Poupança', 41, 'C', 'S'),
    ('11', 'Pagamento de Contas e Tributos com Código de Barras', 41, 'B', 'N'),
    ('30', 'Liquidação de Títulos do Próprio Banco', 41, 'B', 'N'),
    ('31', 'Pagamento de Títulos de Outros Bancos', 41, 'B', 'N'),
    ('45', 'Transferências via PIX', 41, 'P', 'S'),
    ('01', 'Crédito em Conta Corrente', 637, 'C', 'S'),
    ('03', 'DOC/TED', 637, 'C', 'S'),
    ('11', 'Pagamento de Contas e Tributos com Código de Barras', 637, 'B', 'N'),
    ('31', 'Pagamento de Títulos de Outros Bancos', 637, 'B', 'N'),
    ('45', 'Pix Transferência', 637, 'P', 'S'),
    ('47', 'Pix QR-CODE', 637, 'P', 'N'),
    ('01', 'Crédito em Conta Corrente', 756, 'C', 'S'),
    ('03', 'DOC/TED', 756, 'C', 'S'),
    ('11', 'Pagamento de Contas e Tributos com Código de Barras', 756, 'B', 'N'),
    ('16', 'Tributo - DARF Normal', 756, 'T', 'N'),
    ('31', 'Pagamento de Títulos de Outros Bancos', 756, 'B', 'N')
  ) AS v(modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao);
