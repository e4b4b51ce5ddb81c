-- 'J' legal entity, 'F' natural person; empty: the supplier's entity tells.
ALTER TABLE orbex_mat.fornecedor ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1);
