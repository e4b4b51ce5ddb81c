-- The fields a shipping-file layout may take: a column of the shipping data view
-- (CAMPO) with the title the file gives it (DESCRICAO). Titles beginning with "Texto
-- Fixo", "Zeros" or "Data", or holding "HORA", choose how the writers format the value;
-- PERMITE_EDICAO 1: the layout's FORMATO of the field is typed by the user.
CREATE OR REPLACE VIEW orbex_ven.v_exp_expedicao_campos_disp AS
SELECT campo, descricao, permite_edicao
  FROM (VALUES
        ('NUMERO_NOTA', 'Número Nota', 1),
        ('SERIE', 'Série', 1),
        ('DATA_EMISSAO', 'Data Emissão', 1),
        ('CNPJ_EMPRESA', 'CNPJ Empresa', 1),
        ('CNPJ_CLIENTE', 'CNPJ Cliente', 1),
        ('NUMERO_PEDIDO', 'Pedido', 1),
        ('CODIGO_PRODUTO', 'Código Produto', 1),
        ('DESCRICAO_PRODUTO', 'Descrição Produto', 1),
        ('NUMERO_CAIXA', 'Número Caixa', 1),
        ('LOTE', 'Lote', 1),
        ('QUANTIDADE', 'Quantidade', 1),
        ('PESO_LIQUIDO', 'Peso Líquido', 1),
        ('PESO_EMBALAGEM', 'Peso Embalagem', 1),
        ('PESO_BRUTO', 'Peso Bruto', 1),
        ('DATA_PRODUCAO', 'Data Produção', 1),
        ('DATA_HORA_LEITURA', 'Hora Leitura', 1),
        ('PLACA_VEICULO', 'Placa', 1),
        ('TEXTO_FIXO_1', 'Texto Fixo 1', 1),
        ('TEXTO_FIXO_2', 'Texto Fixo 2', 1),
        ('ZEROS_1', 'Zeros 1', 1),
        ('ZEROS_2', 'Zeros 2', 1)) AS c (campo, descricao, permite_edicao);
