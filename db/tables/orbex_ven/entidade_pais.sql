-- The country of a foreign entity (the NF-e's recipient abroad).
ALTER TABLE orbex_ven.entidade ADD COLUMN IF NOT EXISTS id_pais numeric(5);
