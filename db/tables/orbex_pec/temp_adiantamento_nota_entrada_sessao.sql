-- Session-private rows behind the view ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA
-- (db/views): the advances a user chose for the invoice of the settlement in work,
-- until the save turns them into ADIANTAMENTO_NOTA_ENTRADA. The billing detail
-- empties the table when it closes; shared rows would let one workstation's
-- closing drop the advances another is about to save. Like ORBEX.CLAUSULA_IN
-- (db/tables/orbex/clausula_in_sessao.sql) each row carries its session.
CREATE TABLE orbex_pec.temp_adiantamento_nota_entrada_sessao (
  sessao                      varchar(80)   DEFAULT orbex.sessao_atual() NOT NULL,
  pid                         integer       DEFAULT pg_backend_pid() NOT NULL,
  id_adiantamento_compra_gado numeric(10),
  id_ordem_compra_gado        numeric(10),
  sequencial_nota_entrada     numeric(12),
  sequencial_titulo_pagar     numeric(12),
  codigo_empenho              numeric(10),
  -- "FINANCEIRO" for a financial advance; titulo_pagar 1 when id_adiantamento_compra_gado
  -- holds the advance's payable-title key rather than the advance's own id
  tipo                        varchar(20),
  titulo_pagar                numeric(1)    DEFAULT 0,
  deduz_acerto                numeric(1),
  valor_maximo                numeric(15,2),
  valor                       numeric(15,2)
);
CREATE INDEX temp_adiantamento_nota_entrada_sessao_sessao
  ON orbex_pec.temp_adiantamento_nota_entrada_sessao (sessao);
CREATE TRIGGER temp_adiantamento_nota_entrada_sessao_purga
  AFTER DELETE ON orbex_pec.temp_adiantamento_nota_entrada_sessao
  FOR EACH STATEMENT EXECUTE FUNCTION orbex.purga_sessoes_encerradas();
