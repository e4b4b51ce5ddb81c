-- The preset text (ORBEX.AUTO_TEXTO) of the boleto e-mail of a company whose
-- ENVIAR_EMAIL_BOLETO is 1.
ALTER TABLE orbex_fin.parametros ADD COLUMN IF NOT EXISTS id_auto_texto numeric(10);
