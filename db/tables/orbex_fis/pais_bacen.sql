-- The central bank's country code (the NF-e's cPais of a foreign party).
ALTER TABLE orbex_fis.pais ADD COLUMN IF NOT EXISTS codigo_bacen numeric(5);
