-- Outgoing invoices. NOTA_SAIDA is the invoice's number; ID_NOTA_FISCAL its
-- electronic document in ORBEX_NFE.NOTA_FISCAL, when it has one.
CREATE TABLE orbex_mat.nota_saida (
  sequencial_nota_saida numeric(12) NOT NULL PRIMARY KEY,
  codigo_empresa        numeric(5),
  nota_saida            numeric(12),
  serie                 varchar(3),
  data_emissao          timestamp(0),
  id_nota_fiscal        numeric(12),
  especie                     varchar(10),
  situacao                    varchar(1),   -- empty or 'G' generated, 'I' printed, 'C' cancelled, 'R' denied
  data_saida                  timestamp(0),
  valor_total                 numeric(15,2) DEFAULT 0,
  sequencial_categoria_pedido numeric(10),
  codigo_cliente              numeric(10),
  tipo                        varchar(1),   -- 'D' return
  observacoes                 varchar(4000)
);
