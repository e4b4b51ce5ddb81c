-- Employees; the rows with a database login carry the employee's rights.
CREATE TABLE orbex_rh.funcionario (
  codigo_funcionario   numeric(10) NOT NULL PRIMARY KEY,
  nome                 varchar(100),
  cpf                  varchar(14),
  username             varchar(63),   -- database login in upper case
  -- 0: may not bill (manifest) freight bills (CT-e); null or 1: may.
  cte_permitir_faturar numeric(1),
  codigo_empresa       numeric(5),
  -- 1: may change the farmer-bonus programme of a settlement, reopen closed
  -- settlements, change the unit prices of a carcass-weight lot.
  alterar_programa_bonus      numeric(1),
  liberar_acerto              numeric(1),
  permite_alterar_precos_lote numeric(1),
  -- Purchase orders, 1 = allowed: see the slaughter-lot tab, cancel an order,
  -- change an order's discount tables, change the negotiated values and terms of
  -- an approved order.
  permissao_ordem_compra_gado numeric(1),
  cancelar_ordem_compra_gado  numeric(1),
  altera_tab_desconto_gado    numeric(1),
  alterar_valor_negociado     numeric(1),
  -- the employee's entity (ORBEX_VEN.ENTIDADE): an inactive entity cannot buy
  id_entidade                 numeric(10),
  data_demissao               timestamp(0)
);
CREATE INDEX funcionario_username ON orbex_rh.funcionario (username);
-- Payable titles: 0 (or no employee row) sees only the titles the login created; not
-- 0 may alter the cost apportionment of approved titles.
ALTER TABLE orbex_rh.funcionario ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1);
ALTER TABLE orbex_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1);
-- Not 0: may add, alter and delete the cost rows of payable titles.
ALTER TABLE orbex_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1);
-- Occurrences of payable titles: 1 may delete them; 0 or no employee row may not.
ALTER TABLE orbex_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia numeric(1);
-- Receivables: 0 or none sees only the titles the user created; ALTERAR_TITULO '1'
-- may change a stored manual title's header.
ALTER TABLE orbex_rh.funcionario ADD COLUMN IF NOT EXISTS visualizar_titulo_receber numeric(1);
ALTER TABLE orbex_rh.funcionario ADD COLUMN IF NOT EXISTS alterar_titulo varchar(1);
-- Collection instructions of receivable titles: 1 may delete them; 0 or no employee
-- row may not.
ALTER TABLE orbex_rh.funcionario ADD COLUMN IF NOT EXISTS permite_excluir_instrucoes numeric(1);

-- 'V': the employee only views the documents the console and the boletos produce
-- (they open instead of printing).
ALTER TABLE orbex_rh.funcionario ADD COLUMN IF NOT EXISTS modo_emissao_documento_edoc varchar(1);

-- Receivable write-offs: 1 may cancel a settled write-off (the screen's second tab).
ALTER TABLE orbex_rh.funcionario ADD COLUMN IF NOT EXISTS cancelar_liquidacao numeric(1);

-- The invoices of a shipping list: 1 may cancel them (CANCELAR_PEDIDO) and may add,
-- alter and delete them (ALTERAR_NOTA_SAIDA); 0, null or no employee row may not.
ALTER TABLE orbex_rh.funcionario
  ADD COLUMN IF NOT EXISTS cancelar_pedido    numeric(1),
  ADD COLUMN IF NOT EXISTS alterar_nota_saida numeric(1);

-- Sales orders: 1 lets the user see every region's orders (and change an order's
-- payment condition), 1 lets the user alter orders.
ALTER TABLE orbex_rh.funcionario
  ADD COLUMN IF NOT EXISTS visualizar_pedidos numeric(1),
  ADD COLUMN IF NOT EXISTS alterar_pedidos    numeric(1);
