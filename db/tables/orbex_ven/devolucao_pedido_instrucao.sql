-- The collection instructions a goods return gave (ORBEX_VEN.PKG_DEVOLUCAO_PEDIDO.
-- RELACIONA_INSTRUCAO), so the return can find and withdraw them.
CREATE TABLE IF NOT EXISTS orbex_ven.devolucao_pedido_instrucao (
  id_devolucao                 numeric(12) NOT NULL,
  sequencial_instrucao_receber numeric(12) NOT NULL,
  PRIMARY KEY (id_devolucao, sequencial_instrucao_receber)
);
