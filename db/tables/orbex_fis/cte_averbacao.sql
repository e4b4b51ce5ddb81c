-- What the cargo-insurance endorsement reads of a CT-e: its type (0 normal, 1
-- complement of values, 2 annulment, 3 substitute; only a normal one is endorsed),
-- the XML the tax authority authorised and the XML of its cancellation, its emission
-- date (pending endorsement cancellations are retried within the insurer's day limit)
-- and its trip order.
ALTER TABLE orbex_fis.cte
  ADD COLUMN IF NOT EXISTS tipo_cte numeric(1),
  ADD COLUMN IF NOT EXISTS arquivo_cte text,
  ADD COLUMN IF NOT EXISTS xml_cancelamento text,
  ADD COLUMN IF NOT EXISTS data_emissao timestamp(0),
  ADD COLUMN IF NOT EXISTS id_cte_viagem_pedido numeric(12);
