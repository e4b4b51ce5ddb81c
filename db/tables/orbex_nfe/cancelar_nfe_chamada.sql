-- What ORBEX_NFE.PKG_NOTA_FISCAL.CANCELAR_NFE was called with, one row a call: the
-- stand-in keeps the plant's package's arguments (and the session user set before it)
-- so that the demo and the tests can see what the console handed over. The rows are
-- written inside the caller's transaction and go with its rollback.
CREATE TABLE orbex_nfe.cancelar_nfe_chamada (
  id_chamada               bigserial PRIMARY KEY,
  usuario                  varchar(30),
  id_nota_fiscal           numeric(12),
  reimprime_nota           numeric(1),
  justificativa            varchar(255),
  data_cancelamento        timestamp(0),
  motivo_cancelamento      varchar(1),
  id_recepcao_fisica       numeric(12),
  sequencia_pedido_destino numeric(12)
);
