-- The fields of the shipping-file layouts, with their layout's kind of file.
CREATE OR REPLACE VIEW orbex_ven.v_arquivo_expedicao AS
SELECT c.id_layout_arquivo_exp_rec, c.id_layout_exp_rec_campos, c.campo, c.formato, c.ordem,
       l.descricao descricao_layout, l.formato formato_layout, l.ativo, l.expedicao
  FROM orbex_ven.layout_exp_rec_campos c
  JOIN orbex_ven.layout_arquivo_exp_rec l ON l.id_layout_arquivo_exp_rec = c.id_layout_arquivo_exp_rec;
