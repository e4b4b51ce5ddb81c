-- The registers the point-of-sale programs read under their own schema are the
-- plant's: the order categories (with the intermediary of their sales), the document
-- models of the digital bookkeeping and the natures of operation.
CREATE VIEW orbex_pdv.categoria_pedido AS
  SELECT c.sequencial_categoria_pedido, c.descricao, c.utiliza_intermediador, c.cnpj_intermediador,
         c.identificacao_perfil
    FROM orbex_ven.categoria_pedido c;
CREATE VIEW orbex_pdv.modelo_documento_efd AS
  SELECT m.id_modelo_documento_efd, m.codigo, m.descricao FROM orbex_fis.modelo_documento_efd m;
CREATE VIEW orbex_pdv.natureza_operacao AS
  SELECT n.codigo_natureza_operacao, n.descricao FROM orbex_mat.natureza_operacao n;
